// Registers the instance screens' classes and the instance controller.
#pragma once

void registerInstanceFeature();
