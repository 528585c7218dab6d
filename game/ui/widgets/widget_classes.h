// The widget library's layout classes, registered as one group.
#pragma once

class CCBLoader;

// Every widget class a layout may name: buttons, lists, labels, edit boxes and menus.
void registerWidgetClasses(CCBLoader& classes);
