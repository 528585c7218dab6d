// The engine tests' GL surface helpers, built into this program too.
#include "tests/engine/gl_fixture.cpp"  // NOLINT(bugprone-suspicious-include)
