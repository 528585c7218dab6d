// The mailbox: its screen classes and its controller.
#pragma once

void registerMailFeature();
