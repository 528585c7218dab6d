// Registers the recharge window's screen classes and its controller.
#pragma once

void registerRechargeFeature();
