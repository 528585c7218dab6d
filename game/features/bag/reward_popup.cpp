// The popup of rewards won: up to ten goods and treasures in one centred row, with the experience and gold gained.
#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/director.h"
#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/ornament_data.h"
#include "game/data/tables/db_manager.h"
#include "game/features/bag/bag_logic.h"

namespace {

// Fills the popup of won rewards and answers presses on its icons. An event's lists go through
// showUIGetItem, which opens the screen, to refreshUIGetItem, which lays goods and then treasures
// into the fixed slots. Each icon carries a boxed id that comes back to one of the two callbacks,
// and these raise the event for the matching detail.
constexpr float kSlotStep = 120, kIconOffset = 50;

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

Events::EVENT_EXE UIPackageLogic::onRewardShow(Events::EventInfo& info) {
    const auto reward = Events::payloadOf<Events::ItemsRewardShow>(info);
    if (!reward) return Events::EVENT_EXE_DONE;
    // Lists the event leaves out are replaced by this empty one, so the code below never meets a
    // null list.
    static const std::vector<int> none;
    showUIGetItem(reward->goodsIds ? *reward->goodsIds : none, reward->amounts ? *reward->amounts : none, reward->exp,
                  reward->gold, reward->ornamentIds ? *reward->ornamentIds : none);
    return Events::EVENT_EXE_DONE;
}

void UIPackageLogic::showUIGetItem(const std::vector<int>& goodsIds, const std::vector<int>& amounts, int exp, int gold,
                                   const std::vector<int>& treasureIds) {
    if (!openScreen(reward_)) return;
    refreshUIGetItem(goodsIds, amounts, exp, gold, treasureIds);
}

// Can refill a popup that is already open. Goods take the first slots and treasures follow, so
// with 3 goods, slot 4 holds treasureIds[1].
void UIPackageLogic::refreshUIGetItem(const std::vector<int>& goodsIds, const std::vector<int>& amounts, int exp,
                                      int gold, const std::vector<int>& treasureIds) {
    if (!reward_) return;
    UIGetItemNew& popup = *reward_;
    DBManager* database = DBManager::getInstance();
    OrnamentData* treasures = DataManager::getInstance()->getOrnamentData();
    const std::size_t rewards = goodsIds.size() + treasureIds.size();
    // The row is centred by the slots really in use, so rewards beyond the last slot are dropped
    // without pushing the row to the left.
    const std::size_t shown = std::min<std::size_t>(rewards, UIGetItemNew::kSlots);
    const float half = engine::Director::instance().visibleSize().width / 2;
    for (std::size_t j = 0; j < UIGetItemNew::kSlots; ++j) {
        UIItemClick* icon = popup.icons[j];
        engine::Label* name = popup.names[j];
        show(icon, j < rewards);
        show(name, j < rewards);
        if (j >= rewards) continue;
        if (j < goodsIds.size()) {
            const int id = goodsIds[j];
            // The amounts run parallel to the goods; a list that is too short gives 0 for the
            // rest.
            const int amount = j < amounts.size() ? amounts[j] : 0;
            const bool known = database->queryGoodModel(id) != nullptr;
            show(icon, known);
            show(name, known);
            // An unknown goods leaves a gap: its slot is hidden but still counted in the row's
            // width, so the others do not move.
            if (!known) continue;
            if (icon) icon->initView(id, amount, this, &UIPackageLogic::callBackGoodItem, engine::box(id));
            if (name) name->setString(database->queryGoodName(id));
        } else {
            const int onlyId = treasureIds[j - goodsIds.size()];
            const OrnamentItemData* treasure = treasures->getOrnamentItemData(onlyId);
            const T_ORNAMENT* kind = treasure ? database->queryOrnament(treasure->getOrnamentRealId()) : nullptr;
            show(icon, kind != nullptr);
            show(name, kind != nullptr);
            if (!kind) continue;
            if (icon) {
                // The slot carries the treasure's own id, not the record's, because
                // callBackOrnamentItem looks the treasure up again by it.
                icon->initViewOrnament(kind->id, 0, treasure->getQuality(), this, &UIPackageLogic::callBackOrnamentItem,
                                       engine::box(onlyId));
                icon->showAnimation(treasure->hasEdge());
            }
            if (name) name->setString(kind->name);
        }
        // Spreads the slots evenly around the middle: with half at 500 and three shown, x is 380,
        // 500 and 620. The icon sits 50 to the left of that; the heights stay as the layout set
        // them.
        const float x =
            half - (kSlotStep / 2 * static_cast<float>(shown) - kSlotStep / 2) + kSlotStep * static_cast<float>(j);
        if (name) name->setPosition({x, name->position().y});
        if (icon) icon->setPosition({x - kIconOffset, icon->position().y});
    }
    show(popup.expMark, exp != 0);
    show(popup.expNum, exp != 0);
    if (popup.expNum) popup.expNum->setString(fmt::format("{}", exp));
    show(popup.goldMark, gold != 0);
    show(popup.goldNum, gold != 0);
    if (popup.goldNum) popup.goldNum->setString(fmt::format("{}", gold));
}

void UIPackageLogic::hideUIGetItem() {
    closeScreen(reward_);
}

ON_CLICK(UIPackageLogic, UIGetItemNewBtn) {
    hideUIGetItem();
}

// The popup's slots fire with their own user object: the goods id, or the treasure's own id.
void UIPackageLogic::callBackGoodItem(engine::Object* boxed) {
    // kLook shows the goods without the buy and sale parts, as a reward is only looked at here.
    const int* id = engine::unbox<int>(boxed);
    if (id) Events::raise(Events::ItemInfoShow{.kind = kLook, .goodsId = *id});
}

void UIPackageLogic::callBackOrnamentItem(engine::Object* boxed) {
    const int* id = engine::unbox<int>(boxed);
    if (!id) return;
    // The treasure is looked up at the press, since it may have gone after the popup was filled;
    // then nothing opens.
    if (OrnamentItemData* treasure = DataManager::getInstance()->getOrnamentData()->getOrnamentItemData(*id)) {
        Events::raise(Events::TreasureClickShow{.treasure = treasure});
    }
}
