// The icon family's layout classes, registered as one group.
#pragma once

class CCBLoader;

void registerIconClasses(CCBLoader& classes);
