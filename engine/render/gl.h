// The one include for OpenGL ES 2.0, so that every drawing file sees the same declarations.
#pragma once

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
