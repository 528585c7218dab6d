// Registers the chapter map's screen classes and its controller.
#pragma once

void registerChapterFeature();
