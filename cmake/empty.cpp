// The source of targets that only gather other files.
