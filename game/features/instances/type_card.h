// The card of an instance type in a list of types: its back, icon, name and kind, opening times, description and the
// time it stays open, with the cover of a type not open to the player.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/core/text/language.h"
#include "game/data/model/instance_records.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/time_label.h"

// The members of a card, bound under the names of its layout.
template <class Self, class Logic>
class TypeCard : public Screen<Self, Logic> {
public:
    static constexpr float kHeight = 110;  // the cards' pitch in the list

    // The layout's names: "<prefix>Back1" ... and the rest under the prefix, but for the four named apart.
    struct Names {
        std::string_view prefix, button, name, icon;
    };

    std::array<engine::Ref<engine::NineSliceSprite>, 3> backs;
    engine::Ref<CustomControlButton> button;
    engine::Ref<engine::Label> name, type, desc02, endTime, desc;
    engine::Ref<UIChapterClickSlider> icon;
    engine::Ref<engine::Sprite> activityFlag;
    engine::Ref<engine::Node> notOpen;

    void setLock(bool locked) {
        if (notOpen) notOpen->setVisible(locked);
    }

protected:
    void bindCard(Binder& layout, const Names& names) {
        const std::string prefix(names.prefix);
        layout.members(prefix + "Back{}", backs);
        layout.member(names.button, button);
        layout.member(names.name, name);
        layout.member(names.icon, icon);
        layout.member(prefix + "ActivityFlag", activityFlag);
        layout.member(prefix + "Type", type);
        layout.member(prefix + "Desc02", desc02);
        layout.member(prefix + "EndTime", endTime);
        layout.member(prefix + "Desc", desc);
        layout.member(prefix + "NotOpen", notOpen);
    }
};

namespace InstanceLists {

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
