/*
 * Cuts the handler name out of a button selector and holds the one list of registered rows.
 */
#include "game/ui/screen/named_buttons.h"

std::string_view NamedButtons::nameOf(std::string_view selector) {
    constexpr std::string_view kHead = "onClick";
    // "onClick:" has 8 characters, exactly the limit, so a selector without a name gives empty.
    if (selector.size() <= kHead.size() + 1 || !selector.starts_with(kHead) || !selector.ends_with(':')) return {};
    return selector.substr(kHead.size(), selector.size() - kHead.size() - 1);
}

std::vector<const NamedButtons::Row*>& NamedButtons::listed() {
    // Local to the function because ON_CLICK calls add() during static initialisation, when a
    // global list might not exist yet.
    static std::vector<const Row*> rows;
    return rows;
}
