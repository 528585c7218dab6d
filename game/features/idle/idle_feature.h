#pragma once

// The idle battle's screens and its controller.
void registerIdleFeature();
