"""The steps that build the content pack; each module with a build(context) is one."""
