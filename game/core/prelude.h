// The engine's basic types, under the plain names by which all of the game uses them.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/base/object.h"

using namespace engine;
