#pragma once

// Registers the synthesis window's classes and its controller.
void registerSynthesisFeature();
