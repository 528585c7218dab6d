// The item detail popup: how each mode fills it, and what its buttons do.
#include <algorithm>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "engine/base/log.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/icons.h"
#include "game/core/text/language.h"
#include "game/core/text/names.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/goods_records.h"
#include "game/data/model/ornament_data.h"
#include "game/data/tables/db_manager.h"
#include "game/features/bag/bag_logic.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/show_msg.h"
#include "game/ui/screen/view_helpers.h"

namespace {

// Fills the item detail popup and answers its buttons. showItemInformation opens the screen, and
// refreshItemInformationData then picks the treasure filler or the goods filler by mode. A filler
// that runs to its end stores currentId_ and detailMode_, and the buttons later act on currentId_.
// What that id means follows the mode: a goods id, a treasure's own id or, for the shop, an index
// into the shop's entries. A filler with nothing to show calls hideDetail, which also holds back
// the opened event.
enum : LanguageID {
    TEXT_FIND = 910728,
    TEXT_RECRUIT = 900320,
    TEXT_STONES_TO_RECRUIT = 911073,
    TEXT_STONES_TO_STAR = 911074,
    TEXT_LEVEL_TIP = 900637,
    TEXT_THIS_FEATURE = 900638,
    TEXT_INSTANCE = 900388,
    TEXT_TOWER = 910923,
    TEXT_ARENA = 910077,
    TEXT_STORY_TIP = 911039,
    TEXT_RECRUITMENT = 900640,
};
constexpr int kCloseSound = 1005, kEquipSound = 1012;
constexpr int kSoulStone = 2, kEquipmentType = 53;
// Goods of this type with a stack of one stand for a currency (their money type) in lists of goods: the player holds
// them as money, never in the bag.
constexpr int kCurrencyType = 1;

// The money a goods stands for, or 0 for a goods held in the bag.
int currencyOf(const T_GOODMODEL& model) {
    // Both conditions must hold: type 1 with a stack of one and money type 2 gives 2, while the
    // same goods with a stack of 50 gives 0 and is counted in the bag.
    return model.type == kCurrencyType && model.stack == 1 ? model.moneyType : 0;
}
constexpr int kTaskPlot = 301;  // the plot a task's source opens at
constexpr int kLevelTipKind = 5;
constexpr const char* kUnnamedType = "kong";  // what the type names give for a type without a name
// The auto makes this a std::initializer_list; at namespace scope its backing array lives as long
// as the program, so it can be passed around freely.
constexpr auto kAllStates = {engine::ControlState::Normal, engine::ControlState::Highlighted,
                             engine::ControlState::Disabled, engine::ControlState::Selected};

DataManager* data() {
    return DataManager::getInstance();
}
DBManager* database() {
    return DBManager::getInstance();
}

// Like the two helpers after it, this skips a missing widget, so a layout without one of the parts
// still fills the rest.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void enable(engine::ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}
void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}
void title(engine::ControlButton* button, LanguageID text) {
    setTitleForAllStates(button, Language::GetText(text));
}

}  // namespace

Events::EVENT_EXE UIPackageLogic::onItemInfoShow(Events::EventInfo& info) {
    // An event without this payload changes nothing but still counts as handled.
    const auto shown = Events::payloadOf<Events::ItemInfoShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    engine::Log::info("item_nuiid_{}", shown->goodsId);
    // Stored before the popup is filled; UIItemInfoEquipBtn reads it to choose between equipping
    // this hero at once and asking for a member.
    if (shown->kind == kEquip) equipHeroId_ = shown->heroId;
    showItemInformation(shown->kind, shown->goodsId);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIPackageLogic::onItemInfoHide(Events::EventInfo&) {
    hideItemInformation();
    return Events::EVENT_EXE_DONE;
}

void UIPackageLogic::showItemInformation(int mode, int id) {
    // The bag's own re-selection refills a popup in sight where it is; any other opening brings it on top, so that
    // an icon of a popup above the detail (the rewards) still shows its item.
    const bool wasShown = info_ && info_->isVisible();
    // A re-selection skips openScreen, so the popup keeps its place in the stack. kLook from a
    // reward icon is not one, so it goes through openScreen even when the detail is already in
    // sight.
    const bool reselected = wasShown && (mode == kBagGoods || mode == kTreasure);
    if (!reselected && !openScreen(info_)) return;
    refreshItemInformationData(mode, id);
    // The sell-all panel stays above a detail that opens under it.
    if (!wasShown && sellAll_ && sellAll_->isVisible()) openScreen(sellAll_);
    // The opened event is for a popup that has just come into sight with something in it: a refill
    // raises nothing, and neither does a filler that ended in hideDetail.
    if (!info_ || detailHidden_ || wasShown) return;
    Events::raise(Events::CE_ITEM_INFO_OPENED);
}

void UIPackageLogic::hideItemInformation() {
    closeScreen(info_);
}

// Goods without a stack in the bag count as 0, so callers need no null check.
int UIPackageLogic::heldOf(int goodsId) const {
    const PackageData* stack = data()->getPackageData(goodsId);
    return stack ? stack->getAmount() : 0;
}

void UIPackageLogic::refreshItemInformationData(int mode, int id) {
    if (!info_) return;
    // Cleared before each fill, since showItemInformation reads the flag afterwards and must see
    // the result of this fill, not of an earlier one.
    detailHidden_ = false;
    if (mode == kTreasure) {
        fillTreasureDetail(id);
    } else {
        fillGoodsDetail(mode, id);
    }
}

// A detail that has nothing to show goes out of sight, so that no button acts on what it showed before.
void UIPackageLogic::hideDetail() {
    // currentId_ and detailMode_ are not touched here. They keep what the last complete fill
    // stored, unless the caller has moved currentId_ itself.
    detailHidden_ = true;
    setDetailVisible(false);
}

// Needs info_ to be set, which refreshItemInformationData checks. The id is the treasure's own id;
// the name, the text and the icon come from the ornament record that its real id leads to.
void UIPackageLogic::fillTreasureDetail(int id) {
    UIItemInfo& popup = *info_;
    for (engine::Node* node : {popup.backNode.get(), popup.buyNode.get(), popup.saleNode.get(), popup.goodsNode.get(),
                               popup.attributeNode.get()}) {
        show(node, false);
    }
    show(popup.treasureNode, true);
    OrnamentItemData* treasure = data()->getOrnamentData()->getOrnamentItemData(id);
    const T_ORNAMENT* kind = treasure ? database()->queryOrnament(treasure->getOrnamentRealId()) : nullptr;
    // Either the treasure is gone or its record is unknown. Leaving here, before any field is
    // read, also protects the uses of treasure below, because kind is null whenever treasure is.
    if (!kind) return hideDetail();
    setText(popup.treasureName, kind->name);
    Utils::setTTFQualityColour(popup.treasureName, treasure->getQuality());
    setText(popup.treasureDesc, kind->desc);
    if (popup.treasureIcon) {
        popup.treasureIcon->initViewOrnament(kind->id, 0, treasure->getQuality(), nullptr, {}, nullptr);
        popup.treasureIcon->setExclusive(false);
    }
    setText(popup.treasureScore, fmt::format("{}", treasure->getScroe()));
    const bool exclusive = treasure->getExclusiveFollowerId() > 0;
    // The caption and the hero's name stand in for the "every hero" label, so exactly one of the
    // two sides is on.
    show(popup.exclusiveCaption, exclusive);
    show(popup.exclusiveHero, exclusive);
    show(popup.everyHero, !exclusive);
    if (exclusive) setText(popup.exclusiveHero, treasure->getExclusiveFollowerName());
    setPictureForStates(popup.lockBtn, treasure->getIsLock() != 0 ? "UI_Lock_Locked.png" : "UI_Lock_Open.png",
                        kAllStates);
    // All rows are hidden before filling, so a treasure with two bonuses does not keep the third
    // row of the one shown before it.
    for (auto& row : popup.treasureAttributes) show(row, false);
    for (auto& row : popup.treasureNums) show(row, false);
    // The count is held between 0 and the size of the arrays: a negative amount gives no rows, and
    // one above the array size cannot read past the end.
    const auto bonuses =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(treasure->getNewAmount(), 0)), treasure->kinds.size());
    for (std::size_t i = 0; i < bonuses; ++i) {
        const LanguageID name = Utils::getPropertyTextId(treasure->properties[i]);
        // A property without a text id gets an empty name, but still takes a row, so names and
        // numbers stay side by side.
        setText(Views::nextHiddenLabel(popup.treasureAttributes), name ? Language::GetText(name) : std::string());
        const int amount = treasure->amounts[i];
        // Percentages are kept in hundredths: an amount of 1250 shows as "12.50%", while a plain
        // amount of 1250 shows as "1250".
        setText(Views::nextHiddenLabel(popup.treasureNums), treasure->kinds[i] == OrnamentItemData::kPercentage
                                                                ? fmt::sprintf("%.2f%%", amount / 100.0)
                                                                : fmt::format("{}", amount));
    }
    detailMode_ = kTreasure;
    currentId_ = id;
}

// Needs info_ to be set. In kShop the id is an index into the shop's entries, so the goods id is
// looked up into item; in the other modes the two are the same.
void UIPackageLogic::fillGoodsDetail(int mode, int id) {
    UIItemInfo& popup = *info_;
    // Brings back the nodes that a treasure fill hides, as both kinds of detail share one popup.
    show(popup.backNode, true);
    show(popup.goodsNode, true);
    show(popup.attributeNode, true);
    show(popup.treasureNode, false);
    // Goods ids start at 1, but 0 is the shop's first entry, so kShop is let through and does its
    // own range check.
    if (id < 1 && mode != kShop) return;
    show(popup.backNode, mode != kBagGoods);
    // The title and tag go back to "find" on each fill. Otherwise a recruit button set by
    // fillSoulStones would carry its hero over to the next goods.
    title(popup.locationBtn, TEXT_FIND);
    if (popup.locationBtn) popup.locationBtn->setTag(0);
    int item = id, iconCount = 0, held = heldOf(id);
    if (mode == kLook) {
        show(popup.buyNode, false);
        show(popup.saleNode, false);
    } else if (mode == kShop) {
        show(popup.buyNode, true);
        show(popup.saleNode, false);
        const auto& entries = data()->getShopData()->getShopDataItems();
        const ShopDataItem* entry =
            id >= 0 && id < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(id)].get() : nullptr;
        // This covers an index outside the list as well as an empty entry.
        if (!entry) return hideDetail();
        item = entry->getGoodsId();
        iconCount = entry->getAmount();
        // The first count was made with the entry's index, so it is taken again with the real
        // goods id.
        held = heldOf(item);
        setText(popup.buyPriceNum, fmt::format("{}", entry->getPrice()));
        if (popup.buyPriceIcon)
            popup.buyPriceIcon->setSpriteFrame(fmt::format("UI_Main_Icon_Coin_{}.png", entry->getMoneyType()));
    } else {
        show(popup.buyNode, false);
        show(popup.saleNode, true);
        // Hidden by default; fillSoulStones turns them on again for soul stones whose hero is
        // known, so it must run after this.
        show(popup.stoneCount, false);
        show(popup.stoneCaption, false);
    }
    const T_GOODMODEL* model = database()->queryGoodModel(item);
    if (!model) return hideDetail();
    const bool equipment = model->type == kEquipmentType;
    // Goods can be sold when the player holds some, they have a sale value and the bag is not open
    // for a hero.
    const bool saleAllowed = held > 0 && model->sale > 0 && heroId_ == 0;
    switch (mode) {
        case kBagGoods: {
            if (model->type == kSoulStone) fillSoulStones(item, held);
            show(popup.useBtn, !equipment);
            show(popup.equipBtn, false);
            show(popup.locationBtn, false);
            enable(popup.saleBtn, saleAllowed);
            // While the bag is open for a hero, held goods count as usable even if their record
            // does not say so.
            const bool usable = held > 0 && (model->usable == 1 || heroId_ > 0);
            enable(popup.useBtn, usable);
            // The find button takes over when the goods cannot be used, and works only if the
            // record names a source. For soul stones it may already carry the recruit title and
            // tag.
            if (!usable) {
                show(popup.locationBtn, true);
                enable(popup.locationBtn, model->sourceKind >= 1);
            }
            // The last one is gone, so the id moves to the goods now at the selected place. The
            // clamp covers a list that got shorter: index 4 in a list of four gives 3. With an
            // empty list the id stays.
            if (held == 0) {
                const std::vector<int>& list = shownList();
                if (!list.empty()) {
                    currentId_ = list[static_cast<std::size_t>(
                        std::clamp(selectedIndex_, 0, static_cast<int>(list.size()) - 1))];
                }
            }
            break;
        }
        case kNoCaller:
            show(popup.useBtn, !equipment);
            show(popup.equipBtn, equipment);
            enable(popup.useBtn, held > 0);
            enable(popup.equipBtn, held > 0);
            enable(popup.saleBtn, false);
            break;
        case kEquip:
            show(popup.useBtn, false);
            show(popup.locationBtn, false);
            show(popup.equipBtn, true);
            enable(popup.equipBtn, held > 0);
            enable(popup.saleBtn, saleAllowed);
            break;
        case kPart:
            show(popup.useBtn, false);
            show(popup.equipBtn, false);
            show(popup.locationBtn, true);
            enable(popup.saleBtn, saleAllowed);
            break;
        default: break;
    }
    // Must come before currentId_ is set at the end, which would overwrite the neighbour chosen
    // above with the goods that ran out.
    if (held == 0 && mode == kBagGoods) return hideDetail();
    setText(popup.goodsLevel, fmt::format("{}", model->grade));
    // Diamonds and silver are money: the popup shows what the player has, not a bag count that is always none.
    const PlayerData* player = data()->getPlayerData(false);
    const int currency = currencyOf(*model);
    // Goods that are no currency, or a player not yet loaded, fall back to the bag count.
    setText(popup.goodsCount, fmt::format("{}", currency && player ? player->getMoneyNum(currency) : held));
    std::string typeName = Utils::getTypeName(model->type);
    if (typeName == kUnnamedType) typeName.clear();
    setText(popup.goodsType, typeName);
    // The icon shows a count in the shop only, where it is the amount one purchase gives;
    // elsewhere iconCount is still 0.
    if (popup.icon) popup.icon->initView(item, iconCount, nullptr, {}, nullptr);
    setText(popup.name, database()->queryGoodName(item));
    Utils::setTTFQualityColour(popup.name, model->quality);
    setText(popup.goodsDesc, model->desc);
    show(popup.goodsBind, model->bind == 1);
    show(popup.attributeNode, equipment);
    if (equipment) {
        // Equipment shows no bonuses here: its rows stay hidden.
        for (auto& row : popup.attributes) show(row, false);
        for (auto& row : popup.attributeNums) show(row, false);
    }
    // Stores the id as it was passed, not item: UIItemInfoBuyBtn needs the shop index back. The
    // early returns above skip this.
    currentId_ = id;
    detailMode_ = mode;
}

// The soul stones of a hero: held against what the next star needs, or what recruiting needs; enough to recruit
// turns the find button into the recruit button.
void UIPackageLogic::fillSoulStones(int goodsId, int held) {
    UIItemInfo& popup = *info_;
    const T_CHARACTER* hero = database()->queryCharacterForHunshi(goodsId);
    if (!hero) return;
    show(popup.stoneCount, true);
    show(popup.stoneCaption, true);
    const FollowerData* owned = data()->getFollowerData(hero->id);
    int needed = hero->soulStoneNeed;
    // A hero with a grade of at least 1 counts as recruited, so the stones go towards the next
    // star. Otherwise they go towards recruiting.
    if (owned && owned->getGrade() >= 1) {
        T_STAR_LEVEL star;
        star.quality = hero->quality;
        star.starLevel = owned->getStarLevel();
        // The quality and star level set above are the key for the query; the stones needed are
        // read from the same record after it.
        database()->queryStartLevel(star);
        needed = star.soulStoneNeed;
        setText(popup.stoneCaption, Language::GetText(TEXT_STONES_TO_STAR));
    } else {
        setText(popup.stoneCaption, Language::GetText(TEXT_STONES_TO_RECRUIT));
        if (held >= needed && popup.locationBtn) {
            // The tag is what makes a press recruit: UIItemInfoLocationBtn sends it as the
            // character id.
            popup.locationBtn->setTag(hero->id);
            title(popup.locationBtn, TEXT_RECRUIT);
        }
    }
    // The held part stops at the need: with 20 needed, 12 held shows "12/20" and 35 held shows
    // "20/20".
    setText(popup.stoneCount, fmt::format("{}/{}", std::min(held, needed), needed));
}

ON_CLICK(UIPackageLogic, UIItemInfoCloseBtn) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(kCloseSound);
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

ON_CLICK(UIPackageLogic, UIItemInfoSaleBtn) {
    Events::raise(Events::ItemTradeShow{.mode = kTradeSale, .goodsId = currentId_});
}

ON_CLICK(UIPackageLogic, UIItemInfoUseBtn) {
    // With a type filter set, the goods go into strengthening. Otherwise a stack of several opens
    // the use dialog, and a single one is used at once.
    if (goodsTypeFilter_ != 0) {
        sendEquipmentStrengthen(currentId_);
    } else if (heldOf(currentId_) > 1) {
        showUIUse();
    } else {
        sendUseGoods(currentId_, 1);
    }
}

ON_CLICK(UIPackageLogic, UIItemInfoEquipBtn) {
    // Without a hero to equip, the member list is asked to choose one and the detail stays open.
    if (equipHeroId_ < 1) {
        Events::raise(Events::EquipMemberListShow{.goodsId = currentId_});
        return;
    }
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(kEquipSound);
    Events::raise(Events::CE_EQUIPMENT_NEW_FROM_ITEM);
    sendEquipmentUp(equipHeroId_, currentId_);
    hideItemInformation();
}

ON_CLICK(UIPackageLogic, UIItemInfoBuyBtn) {
    ShopData* shop = data()->getShopData();
    const auto& entries = shop->getShopDataItems();
    // currentId_ is an index here and is checked again, since the shop's entries may have changed
    // while the popup was open. The popup closes whether or not a request went out.
    if (currentId_ >= 0 && currentId_ < static_cast<int>(entries.size())) {
        if (const ShopDataItem* entry = entries[static_cast<std::size_t>(currentId_)].get()) {
            sendBuyGoods(entry->getId(), shop->getBatch(), shop->getStoreType());
        }
    }
    hideItemInformation();
}

ON_CLICK(UIPackageLogic, UIItemInfoLocationBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Tag 0 is the plain find button; a tag from 1 up is the hero that fillSoulStones offered for
    // recruiting.
    if (button && button->tag() >= 1) {
        Events::raise(Events::FollowerActivationRequest{.characterId = button->tag()});
        return;
    }
    showOutPutGoods();
}

ON_CLICK(UIPackageLogic, UIItemInfoTreasureClickLockBtn) {
    // In a treasure detail currentId_ is the treasure's own id, not its record's.
    sendOrnamentLock(currentId_);
}

ON_CLICK(UIPackageLogic, UIItemInfoTreasureClickSaleBtn) {
    if (sender) Events::raise(Events::TreasureTradeShow{.onlyId = currentId_});
}

ON_CLICK(UIPackageLogic, UIItemInfoTreasureClickGetBtn) {
    PlayerData* player = data()->getPlayerData(false);
    // A player below the ornament grade, or none loaded, gets the tip and the bag stays open.
    if (!player || player->getGrade() < player->getOrnamentGrade()) return levelTip(TEXT_THIS_FEATURE);
    Events::raise(Events::CE_ORNAMENT_TYPE_REQUEST);
    hideUIPackage();
}

void UIPackageLogic::levelTip(int featureText) {
    UIShowMsg tip(TEXT_LEVEL_TIP);
    tip.type = kLevelTipKind;
    tip << Language::GetText(featureText) << UIShowMsg::UISHOWMSG_SHOW;
}

// The route is raised first, while the bag is still open; the bag is hidden once the event call
// returns.
void UIPackageLogic::closeBagTo(Events::CallbackEventID route) {
    Events::raise(route);
    hideUIPackage();
}

// Where the shown goods can be won: the goods model's source kind names the place; a place above the player's level
// gives a tip and leaves the bag open.
void UIPackageLogic::showOutPutGoods() {
    const T_GOODMODEL* model = database()->queryGoodModel(currentId_);
    PlayerData* player = data()->getPlayerData(false);
    if (!model || !player) return hideUIPackage();
    const int grade = player->getGrade();
    // Reaching the needed level is enough: with 20 needed, grade 20 takes the route and closes the
    // bag, while grade 19 only gets the tip.
    auto gated = [&](int needed, Events::CallbackEventID route, LanguageID place) {
        if (grade >= needed) return closeBagTo(route);
        levelTip(place);
    };
    switch (model->sourceKind) {
        case 1:
            Events::raise(Events::ChapterShow{.plot = kTaskPlot});
            // Source 1 turns the automatic task opening off and source 8 turns it on. Both set it
            // after their event and before the bag closes.
            data()->setAutomaticOpenTask(false);
            return hideUIPackage();
        case 2: return gated(player->getInstanceGrade(), Events::CE_INSTANCE_TYPE_OPEN_REQUEST, TEXT_INSTANCE);
        case 3: return gated(player->getInstanceGrade(), Events::CE_BABEL_REQUEST, TEXT_TOWER);
        case 4: return gated(player->getArenaGrade(), Events::CE_ARENA_SHOW, TEXT_ARENA);
        case 5: return gated(player->getGameWarGrade(), Events::CE_FACTION_BATTLE_REQUEST, TEXT_THIS_FEATURE);
        case 6: return gated(player->getOrnamentGrade(), Events::CE_ORNAMENT_TYPE_REQUEST, TEXT_THIS_FEATURE);
        case 7:
            // Unlike the gated places, this one depends on a guide flag and closes the bag even
            // when only the tip is shown.
            if (StaticVariable::s_bGuideGetKa) return closeBagTo(Events::CE_GET_MEMBER_REQUEST);
            UIShowMsg(TEXT_STORY_TIP) << Language::GetText(TEXT_RECRUITMENT) << UIShowMsg::UISHOWMSG_SHOW;
            return hideUIPackage();
        case 8:
            Events::raise(Events::CE_TASK_SHOW);
            data()->setAutomaticOpenTask(true);
            return hideUIPackage();
        default: return hideUIPackage();
    }
}
