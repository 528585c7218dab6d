// A ranked player's card with the team, and the look-up of that player's treasures: a grid of seven a row and the
// detail of the chosen one.
#include "game/features/rankings/ranking_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <fmt/format.h>

#include "game/core/text/icons.h"
#include "game/data/model/ranking_data.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/packet.h"
#include "game/protocol/ranking.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

using namespace Views;

namespace {

enum : LanguageID { TEXT_TREASURES_OF = 900615 };
constexpr int kCloseSound = 1005;

// The attribute kinds a treasure line names, with their captions.
struct AttributeName {
    int type;
    LanguageID text;
};
constexpr AttributeName kAttributeNames[] = {{1, 900111}, {2, 900112},  {3, 900113},
                                             {4, 900114}, {19, 900125}, {20, 900126}};

LanguageID attributeName(int type) {
    for (const AttributeName& a : kAttributeNames)
        if (a.type == type) return a.text;
    return 0;
}

std::string attributeValue(std::uint8_t percentFlag, int value) {
    // A share is kept in hundredths of a percent.
    return percentFlag == 1 ? fmt::format("{:.1f}%", value / 100.0) : fmt::format("{}", value);
}

}  // namespace

// The card.

void UIRankingListLogic::showUIRankingPlayerInfo(RankingPlayerData* card) {
    if (!card) return;
    const bool loaded = card_;
    if (!openScreen(card_)) return;
    if (!loaded) card_->centerToParentWindow();
    treasure_.playerName = card->getName();
    setText(card_->name, card->getName());
    setText(card_->power, fmt::format("{}", card->getPower()));
    setText(card_->level, fmt::format("{}", card->getGrade()));
    setText(card_->followerCount, fmt::format("{}", card->getFollowerNum()));
    setText(card_->ranking, fmt::format("{}", card->getJJCRanking()));
    setText(card_->rankingNum, fmt::format("{}", card->getScore()));
    // A card without a head shows none, rather than the head of the card shown before.
    if (card_->icon)
        card_->icon->initViewToAI(card->getCharacterSetupId(), card->getGrade(), 0, nullptr, {}, nullptr, false);
    DBManager* db = DBManager::getInstance();
    for (std::size_t k = 0; k < card_->followers.size(); ++k) {
        UICharacterClick* slot = card_->followers[k];
        if (!slot) continue;
        const bool member = k < card->getAmount() && k < card->heroIds.size() && k < card->heroValues.size() &&
                            k < card->heroBytes.size();
        const T_CHARACTER* row = member && db ? db->queryCharacter(card->heroIds[k]) : nullptr;
        slot->setVisible(row != nullptr);
        if (!row) continue;
        slot->initViewToAI(row->iconId, row->quality, card->heroValues[k], card->heroBytes[k], nullptr, {}, nullptr);
        slot->setOccupation(row->occupation, true);
        slot->setAttribute(row->attribute, true);
    }
    if (card_->treasureBtn) {
        card_->treasureBtn->setVisible(kind_ == UI_TYPE_RANKING_TREASURE);
        card_->treasureBtn->setTag(card->getID());
    }
    card_->setIsClickAndVisible(true, true);
}

void UIRankingListLogic::hideUIRankingPlayerInfo() {
    treasure_.playerName.clear();
    closeScreen(card_);
}

ON_CLICK(UIRankingListLogic, UIRankingPlayerInfoCloseBtn) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(kCloseSound);
    hideUIRankingPlayerInfo();
}

ON_CLICK(UIRankingListLogic, UIRankingPlayerInfoTreasureBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    Packets::CGRankingPlayerOrnament request;
    request.playerId = button->tag();
    Packets::send(request);
}

// The treasures.

void UIRankingListLogic::showUIRankingTreasureLookup(const std::vector<engine::Ref<OrnamentItemData>>& treasures) {
    treasure_.list = treasures;
    const bool loaded = lookup_;
    if (!openScreen(lookup_)) return;
    if (!loaded) {
        lookup_->centerToParentWindow();
        if (lookup_->grid) lookup_->grid->setFillOrder(engine::FillOrder::TopDown);
        bindList<UIRankingTreasureScroll>(
            lookup_->grid, this,
            {.count =
                 [this] {
                     // Seven a row, and one row however few there are.
                     const int count = static_cast<int>(treasure_.list.size());
                     return unsigned((count - 1) / UIRankingTreasureScroll::kSlots + 1);
                 },
             .fill = [this](UIRankingTreasureScroll& row, unsigned index) { fillTreasureGridRow(row, index); },
             .perView = kGridRowsInView,
             .bar = {lookup_->track, lookup_->thumb}});
    }
    treasure_.selected = 0;
    treasure_.slot = nullptr;
    setText(lookup_->title, Language::GetText(TEXT_TREASURES_OF, "%s", treasure_.playerName.c_str()));
    // Shown first: the slots take the touch priority the showing gives.
    lookup_->setIsClickAndVisible(true, true);
    if (lookup_->grid) lookup_->grid->refreshViewContent(false);
    refreshTreasureDetail();
}

void UIRankingListLogic::hideUIRankingTreasureLookup() {
    treasure_.selected = 0;
    treasure_.slot = nullptr;
    closeScreen(lookup_);
}

ON_CLICK(UIRankingListLogic, UIRankingTreasureLookupCloseBtn) {
    hideUIRankingTreasureLookup();
}

void UIRankingListLogic::fillTreasureGridRow(UIRankingTreasureScroll& row, unsigned index) {
    if (!lookup_) return;
    const std::size_t base = std::size_t(UIRankingTreasureScroll::kSlots) * index;
    const std::size_t count = treasure_.list.size();
    // A row past the treasures keeps what its layout shows.
    if (base >= count) return;
    // Rows are made after the look-up was shown, so each slot takes the look-up's touch priority itself: a control
    // of a screen of priority P has 1 - P, its other touch takers -P.
    const int priority = lookup_->closeBtn ? lookup_->closeBtn->touchPriority() : 1;
    for (std::size_t j = 0; j < row.icons.size(); ++j) {
        UIItemClickSlider* slot = row.icons[j];
        if (!slot) continue;
        const std::size_t x = base + j;
        slot->setVisible(x < count);
        slot->setIconTouchEnabled(x < count, priority - 1);
        if (slot->button) slot->button->setTouchPriority(priority);
        if (x >= count) continue;
        const OrnamentItemData* treasure = treasure_.list[x];
        slot->initViewOrnament(treasure->getOrnamentRealId(), treasure->getOrnamentCount(), treasure->getQuality(),
                               this, &UIRankingListLogic::onGridTreasure, engine::box(static_cast<int>(x)));
        const bool chosen = static_cast<int>(x) == treasure_.selected;
        slot->setSelected(chosen);
        if (chosen) treasure_.slot = slot;
    }
}

void UIRankingListLogic::onGridTreasure(engine::Object* tapped) {
    auto* slot = dynamic_cast<UIItemClickSlider*>(tapped);
    const int* index = slot ? engine::unbox<int>(slot->userObject()) : nullptr;
    if (!index) return;
    if (treasure_.slot) treasure_.slot->setSelected(false);
    treasure_.slot = slot;
    slot->setSelected(true);
    treasure_.selected = *index;
    refreshTreasureDetail();
}

void UIRankingListLogic::refreshTreasureDetail() {
    if (!lookup_) return;
    if (treasure_.selected < 0 || treasure_.selected >= static_cast<int>(treasure_.list.size())) return;
    OrnamentItemData* treasure = treasure_.list[static_cast<std::size_t>(treasure_.selected)];
    if (lookup_->icon)
        lookup_->icon->initViewOrnament(treasure->getOrnamentRealId(), 0, treasure->getQuality(), nullptr, {}, nullptr);
    DBManager* db = DBManager::getInstance();
    if (const T_ORNAMENT* row = db ? db->queryOrnament(treasure->getOrnamentRealId()) : nullptr) {
        setText(lookup_->name, row->name);
        Utils::setTTFQualityColour(lookup_->name, treasure->getQuality());
        setText(lookup_->desc, row->desc);
        if (const T_CHARACTER* hero = row->exclusiveHero > 0 ? db->queryCharacter(row->exclusiveHero) : nullptr) {
            treasure->setExclusiveFollowerId(row->exclusiveHero);
            treasure->setExclusiveFollowerName(hero->name);
        }
    } else {
        // A treasure the tables do not know must not wear the name of the one shown before it.
        setText(lookup_->name, "");
        setText(lookup_->desc, "");
    }
    setText(lookup_->score, fmt::format("{}", treasure->getScroe()));
    const bool exclusive = treasure->getExclusiveFollowerId() > 0;
    setVisible(lookup_->exclusiveCaption, exclusive);
    setVisible(lookup_->exclusiveName, exclusive);
    setVisible(lookup_->anyHero, !exclusive);
    if (exclusive) setText(lookup_->exclusiveName, treasure->getExclusiveFollowerName());
    // Each attribute has its own line, its caption beside its number (none for a kind without one), as many as
    // the card has lines.
    const std::size_t attributes =
        std::min({static_cast<std::size_t>(std::max(0, treasure->getNewAmount())), treasure->kinds.size(),
                  treasure->properties.size(), treasure->amounts.size(), lookup_->attributeNames.size(),
                  lookup_->attributeValues.size()});
    for (std::size_t k = 0; k < lookup_->attributeNames.size() && k < lookup_->attributeValues.size(); ++k) {
        engine::Label* name = lookup_->attributeNames[k];
        engine::Label* value = lookup_->attributeValues[k];
        setVisible(name, k < attributes);
        setVisible(value, k < attributes);
        if (k >= attributes) continue;
        const LanguageID caption = attributeName(treasure->properties[k]);
        setText(name, caption ? text(caption) : std::string());
        setText(value, attributeValue(treasure->kinds[k], treasure->amounts[k]));
    }
}
