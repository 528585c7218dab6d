// Registers the hero screens' classes and the hero controller.
#pragma once

void registerHeroesFeature();
