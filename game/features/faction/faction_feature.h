// Registers the camp-war screen classes and their controller.
#pragma once

void registerFactionFeature();
