// The engine tests' off-screen GL fixture, compiled in here too, for the tests that draw the world's scenes.
#include "tests/engine/gl_fixture.cpp"
