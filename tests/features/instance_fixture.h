// A test of a controller of the instance feature over the built pack.
#pragma once

#include "game/features/instances/instances_feature.h"
#include "tests/features/controller_fixture.h"

template <class Logic>
class InstanceFeatureTest : public ControllerTest<Logic, registerInstanceFeature> {};
