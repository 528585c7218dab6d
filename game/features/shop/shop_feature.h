// Registers the shop's screen classes and its controller.
#pragma once

void registerShopFeature();
