// What the instance panels share: the enemy teams and reward goods an instance shows, and the card of an instance
// type with its opening time.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/core/text/language.h"
#include "game/data/model/instance_records.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/widgets/time_label.h"

namespace InstanceLists {

// The fighting teams of the instance's first scene, in the scene's order; teams that only stand about are left out.
std::vector<int> enemyTeams(const T_INSTANCE& instance);
// The ids of a goods list ("id#count" or plain ids, "," between), ascending, each once.
std::vector<int> goodsIds(const std::string& list);
// (id, count) pairs of a goods list, "id#count" entries separated by ","; an entry without both parts is skipped.
std::vector<std::pair<int, int>> goodsWithCounts(const std::string& list);

constexpr int kCountdownTag = 999;
constexpr int kPermanent = -1;  // remaining seconds of a type that never closes
constexpr LanguageID TEXT_PERMANENT = 900559;

// What a card shows of its type's row.
struct CardLook {
    std::string name, kind;
    int iconId = 0;
    int back = 1;  // 1-3
};

// Fills a type card: the back, the icon with its lock, the texts and the time it stays open, which counts down in a
// label of its own beside the end-time label. False when the type's time is over.
template <class Card, class Owner>
bool fillTypeCard(Card& card, const InstanceDataTypeItem& entry, const CardLook& look, Owner* owner,
                  void (Owner::*onIcon)(engine::Object*)) {
    auto show = [](engine::Node* node, bool shown) {
        if (node) node->setVisible(shown);
    };
    auto setText = [](engine::Label* label, std::string_view text) {
        if (label) label->setString(text);
    };
    for (std::size_t b = 0; b < card.backs.size(); ++b) show(card.backs[b], int(b) + 1 == look.back);
    if (card.icon) {
        card.icon->initView(look.iconId, 0, owner, onIcon, engine::box(entry.getInstanceTypeID()));
        card.icon->setLock(!entry.getIsOpen());
    }
    setText(card.name, look.name);
    setText(card.type, look.kind);
    setText(card.desc, entry.getOpenTimeStr());
    setText(card.desc02, entry.getDesc());
    card.setLock(!entry.getIsOpen());

    const int remaining = entry.getRemainingTime();
    auto* countdown = dynamic_cast<CustomTimeLabel*>(card.childByTag(kCountdownTag));
    const float size = card.endTime ? card.endTime->fontSize() : 20;
    if (countdown) {
        countdown->init(std::max(remaining, 0), nullptr, size);
    } else if ((countdown = CustomTimeLabel::create(std::max(remaining, 0), nullptr, size))) {
        card.addChild(countdown, 0, kCountdownTag);
    }
    if (remaining >= 1) {
        if (countdown && card.endTime) {
            countdown->setColor(card.endTime->color());
            countdown->setAnchorPoint(card.endTime->anchorPoint());
            countdown->setPosition(card.endTime->position());
        }
        show(countdown, true);
        if (countdown) countdown->onVisible(true);
        show(card.endTime, false);
        return true;
    }
    show(card.endTime, remaining == kPermanent);
    if (remaining == kPermanent) setText(card.endTime, Language::GetText(TEXT_PERMANENT));
    show(countdown, false);
    return remaining == kPermanent;
}

}  // namespace InstanceLists
