// The hero controller: one class behind every hero screen (roster, detail and its pages, comments, formation,
// level-up, skills, treasures, recruitment, star-up, quality-up and activation). Its state is grouped by topic and
// each topic has its own source file; the event table below lists every event the controller hears, each beside the
// function that answers it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "game/core/events/event_ids.h"
#include "game/features/heroes/comment_screens.h"
#include "game/features/heroes/detail_screens.h"
#include "game/features/heroes/equipment_screens.h"
#include "game/features/heroes/formation_screens.h"
#include "game/features/heroes/level_up_screens.h"
#include "game/features/heroes/monster_info_screens.h"
#include "game/features/heroes/quality_up_screens.h"
#include "game/features/heroes/recruit_screens.h"
#include "game/features/heroes/roster_screens.h"
#include "game/features/heroes/skill_screens.h"
#include "game/features/heroes/star_up_screens.h"
#include "game/features/heroes/treasure_screens.h"
#include "game/protocol/message_list.h"
#include "game/ui/screen/base_logic.h"

// Holds the state of the hero screens and the controller that works on it. An event or a button
// enters through a handler, which leads to show, refresh and send methods; a server answer comes
// back as a table event or through sendCallBack and leads to the next show or refresh. The pages
// share currentHeroId_, against which late hero answers are compared. Ref members hold a screen
// while it is open; the raw pointers in the state structs borrow icons or rows that live in a cell
// or a screen and must not be used after it is gone.
class CustomScrollBar;
class UICharacterClickGroupScroll;
class FollowerData;
class OrnamentItemData;
class SkillData;

// The pages of the detail screen (UI_TYPE_MEMBER).
enum MemberPage : int {
    // Unscoped and based on int, so the values go straight into the int page parameters of
    // showUIFollowerMain and showUIMemberMainRight and into DetailState::page.
    kPageAttribute = 0,
    kPageSkill = 1,
    kPageEquipment = 2,
    kPageTreasure = 3,
    kPageQualityUp = 4,
    kPageStarUp = 5,
};

// The roster and its filter popup.
struct RosterState {
    // The mark for no narrowing differs by list: 0 for occupations and qualities, 7 for
    // attributes. FormationState starts its attributes from this constant too.
    static constexpr int kAllAttributes = 7;
    int rule = 0;        // DB_TPYE_FOLLOWER_ARRANGEMENT_RULE: 0 grade, 1 power, 2 star, 3 quality
    int activation = 0;  // DB_TPYE_FOLLOWER_ACTIVATION: 0 all, 1 owned, 2 not owned
    // Starts with the all entry 0 instead of being empty, so a roster that was not filtered yet
    // hides no occupation; qualities start the same way.
    std::vector<int> occupations{0};
    std::vector<int> qualities{0};
    // The roster builder narrows by attribute too: 7 stands for every attribute, so that nothing is hidden.
    std::vector<int> attributes{kAllAttributes};
    // One place per button of the filter popup: all and four occupations here, all and six
    // qualities below. These are the popup's marks; the lists above are what the roster is
    // narrowed by.
    std::array<bool, 5> occupationToggles{};
    std::array<bool, 7> qualityToggles{};
    // Eight places, 0 to 7, so that kAllAttributes is itself a valid index.
    std::array<bool, 8> attributeToggles{};
    int filterActivation = 0;  // the popup's radio choice until Confirm
    bool donation = false;
    engine::Ref<UIMemberList> screen;
    engine::Ref<UIMemberFilter> filter;
    UICharacterClickSliderList* selected = nullptr;  // borrowed: the icon lives in its row
    std::vector<engine::Ref<SkillData>> skills;
};

// The detail screen and the walk of previous and next.
struct DetailState {
    // The answer handlers open the screen with this value, so the wanted page has to be stored
    // before the hero request goes out.
    int page = kPageAttribute;
    // Tells, with fromFormation, which list previous and next walk through; -1 while no team is
    // given. setDetailSource takes the two together.
    int teamId = -1;
    bool fromFormation = false;
    bool combinationMode = false;
    std::vector<int> combinationIds;
    int guideHeroId = 0;
    // Null while the detail screen is closed. The answer handlers test it together with
    // refreshOnly to tell a screen closed meanwhile from one not opened yet.
    engine::Ref<UIMemberMain> screen;
    // A page inside the detail screen; deleteUI sets it to null after closing that screen, as it
    // does with the star-up and treasure pages.
    engine::Ref<UIMemberArribute> attribute;
    engine::Ref<UIMemberMainAttributeDesc> attributeDesc;
    float useButtonX = 0;  // the use button's layout place, kept so that repeated refreshes move it once
    // A separate flag, since 0 is a possible coordinate and useButtonX alone cannot tell whether
    // the place has been read.
    bool useButtonPlaced = false;
    // The pending hero request came from previous/next: its answers repaint the open screen and never reopen a
    // screen closed in the meantime.
    bool refreshOnly = false;
};

struct CommentState {
    engine::Ref<UIComment> screen;
    engine::Ref<UICommentInput> input;
};

struct StarUpState {
    engine::Ref<UIMemberStarUp> page;
    engine::Ref<UIMemberStarUpResultNew> result;
    int litStars = 0;  // stars lit so far by the chain after a rise
};

// The formation screen and its popups; the formation's filter lists only owned heroes.
struct FormationState {
    int rule = 0;
    // In the codes of RosterState::activation 1 means owned; the roster itself starts at 0, all.
    int activation = 1;
    std::vector<int> occupations{0};
    std::vector<int> qualities{0};
    std::vector<int> attributes{RosterState::kAllAttributes};
    // deleteUI puts this back to 0 and changed to false before it hides the formation, so that
    // path leaves no pending change behind.
    int shownRank = 0;
    bool changed = false;
    // Decides where setGroupFolloerUp puts a hero: into the shown line-up while true, else into
    // the main one.
    bool open = false;
    int selectedSlot = -1;
    int selectedMember = 0;  // the hero picked in the slots; Info and Leave act on it
    engine::Ref<UIMemberGroup> screen;
    engine::Ref<UIMemberGroupMemberClick> memberClick;
    engine::Ref<UIMemberGroupUse> use;
    // The drag of a slot: the floating card, the slot icon hidden under it, and the UI positions where the drag began
    // and that it hovers now.
    engine::Ref<UICharacterClickGroup> dragCard;
    UICharacterClickGroup* hovered = nullptr;  // borrowed: one of the screen's slot icons
    // Both positions start at -1, which is no position. While a card taken from 2 hovers over 5,
    // dragOrigin stays 2 and dragCurrent is 5.
    int dragOrigin = -1;
    int dragCurrent = -1;
    engine::Vec2 dragStart;
    // Slot number (1-10) + 100 x (k + 1) -> the k-th combination skill of that slot's hero.
    std::map<int, int> combinations;
    // The keys of the map above work both ways: slot 3 with k = 1 gives 3 + 100 x 2 = 203, and
    // from 203 come 203 % 100 = 3 and 203 / 100 - 1 = 1. Slots stay below 100, so two pairs cannot
    // share a key.
    int combinationRows = 0;
    // The filter popup's toggles: occupations 0 (all) ... 4 and qualities 0 (all) ... 6.
    std::array<bool, 5> occupationToggles{};
    std::array<bool, 7> qualityToggles{};
    engine::Ref<UIMemberGroupFilter> filter;
};

// Two independent parts: the queue of results shown after a rise, and the plan of the one-hero
// popup. hideUIMemberLevelUpResult drops what is left of the queue; the plan belongs to heroId and
// target.
struct LevelUpState {
    int resultCount = 0;
    int resultShown = 0;
    // Parallel lists: before[i] and after[i] are the same hero on both sides of the rise, the pair
    // that showUIMemberLevelUpResult takes. Adding to one without the other would compare two
    // different heroes.
    std::vector<engine::Ref<FollowerData>> before, after;
    std::string levelText;
    engine::Ref<UIMemberLevelUpAll> all;
    engine::Ref<UIMemberLevelUpResultNew> result;
    // The popup of one hero: its hero, the level asked (0 until the first plan), the highest level the bag reaches,
    // the level the planned potions reach, and the potions as sent ("id*count," each).
    engine::Ref<UIMemberLevelUp> popup;
    int heroId = 0;
    // Since 0 doubles as no plan yet, it has to be put back to 0 when the popup opens for another
    // hero.
    int target = 0;
    int maxTarget = 0;
    int reached = 0;
    // With 3 of goods 501 and 1 of goods 502 the text is 501*3,502*1, where the comma closes each
    // entry, the last one too.
    std::string items;
};

// One experience potion kind of the bag: its goods id, how many the bag holds and what one gives.
struct ExperienceStack {
    int goodsId = 0;
    int amount = 0;
    // 64-bit, so that amount * experience is computed in 64 bits without a cast: 100000 potions of
    // 50000 make 5000000000, past the 2147483647 that a 32-bit int holds.
    std::int64_t experience = 0;
};

struct SkillState {
    // The place of the selected skill in the list, so it has to go back to 0 when the hero
    // changes; refreshUI does that for kind 6 before it loads the new skills.
    int selected = 0;
    std::vector<engine::Ref<SkillData>> skills;
    // The skill page: made by its first showing, forgotten when the detail screen closes; the strip icon drawn as
    // selected (it lives in its cell) and the strip row that selects itself when its cell is filled.
    engine::Ref<UIMemberSkill> page;
    engine::Ref<CustomScrollBar> bar;
    UISkillClickWarSlider* selectedIcon = nullptr;
    // A row number and not an icon, because a row outside the view may have no cell yet; the
    // selection is finished when the cell is filled.
    int pending = 0;
    // The skill popup and the combination list; the skill whose combination either shows (0 for none), the list's
    // selected row and its row layer (it lives in its cell).
    engine::Ref<UISkillInfo> info;
    engine::Ref<UICombineSkillList> combineList;
    engine::Ref<CustomScrollBar> combineBar;
    // Shared by the skill popup and the combination list, so setting it for one also changes what
    // the other refers to.
    int shownSkill = 0;
    int combineRow = 0;
    UICombineSkillListScroll* combineSelected = nullptr;
};

// The treasure page, its popups and the list's filter. Each filter list whose first entry is 0 stands for all.
struct TreasureState {
    int selectedSlot = 0;   // the worn slot shown, and the one an equip replaces
    int exclusiveMode = 0;  // UI_ORNAMENT_ALL_EXCLUSIVE: 0 all, 1 the shown hero's own, 2 bound to nobody
    // A list says all by its first entry and not by being empty: {0} lets everything through, {2,
    // 3} narrows to 2 and 3.
    std::vector<int> numbers{0}, qualities{0}, kinds{0};  // attribute places, qualities, value kinds (1 fixed, 2 share)
    // The filter popup's options while it is open: option 0 of each group is its all option.
    std::array<bool, 7> numberToggles{}, qualityToggles{};
    // Three places: 0 all, 1 fixed, 2 share, the codes that kinds uses. The number and quality
    // groups have an all button and six more, hence their seven places.
    std::array<bool, 3> kindToggles{};
    // The popup's own choice in the codes of exclusiveMode, 0 to 2, while the popup is open.
    int ownershipChoice = 0;
    engine::Ref<UIMemberTreasure> page;
    engine::Ref<UIMemberTreasureClick> click;
    engine::Ref<UIMemberTreasureFilter> filter;
};

struct EquipmentState {
    int goodsKind = 0;  // DB_TYPE_GOOD of the goods list
    engine::Ref<UIMemberEquipment> page;
    // Set once the page's scroll bar exists, so that showing the goods list again does not add a
    // second one.
    bool barMade = false;
};

struct RecruitState {
    engine::Ref<UIGetMember> screen;
    engine::Ref<UIGetMemberResult> result;
    engine::Ref<UIBoxContent> contents;
    // Seconds that run on between two server answers; updateTime is the timer callback of this
    // topic, and ticking tells whether it runs.
    std::array<int, 3> countdowns{};  // live seconds to each box's next free draw
    // Keeps the draw while the player answers the prompt: oncallback_ok is given no type or count
    // of its own, yet sendLotteryed needs both.
    int pendingType = 0;
    int pendingCount = 0;
    bool ticking = false;
};

struct ActivationState {
    engine::Ref<UIMemberQualityUp> qualityUp;
    engine::Ref<UIMemberActiveNew> card;
    // Parallel lists: entry i of the three makes one activation, the heroId, flag and value that
    // showUIMemberActive takes. They have to grow and be cleared together, or a card would show
    // another hero's value.
    std::vector<int> heroIds, flags, values;
    // The place in the three lists above, so it has to stay below their common size and go back to
    // 0 when they are cleared.
    std::size_t position = 0;
};

// Passes itself to Controller as the template argument, so the base can reach events() at compile
// time without a virtual call. The state structs are private; the accessors give them out as const
// references, so outside code changes them through the methods.
class UIMemberLogic : public Controller<UIMemberLogic> {
public:
    // Names handlers declared further down, which works because a member function's body is
    // compiled as if the class were complete. A new event needs a row here and a handler of the
    // same form: EventInfo& in, EVENT_EXE out.
    static constexpr auto events() {
        using L = UIMemberLogic;
        // CE_MEMBER_GROUP_HIDE and CE_MEMBER_GROUP_CLOSE share onGroupHide. The replies that
        // awaitAnswer waits for are not in the table: they are subscribed per request and dropped
        // after one reply.
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll),
                          onEvent(Events::CE_MEMBER_UPDATE_SHOW, &L::onUpdateShow),
                          onEvent(Events::CE_MEMBER_LIST_RECEIVED, &L::onListReceived),
                          onEvent(Events::CE_MEMBER_GROUP_SHOW, &L::onGroupShow),
                          onEvent(Events::CE_GUIDE_MEMBER_GROUP_SHOW, &L::onGuideGroupShow),
                          onEvent(Events::CE_MEMBER_GROUP_HIDE, &L::onGroupHide),
                          onEvent(Events::CE_MEMBER_GROUP_CLOSE, &L::onGroupHide),
                          onEvent(Events::CE_FOLLOWER_DATA_CHANGED, &L::onFollowerDataChanged),
                          onEvent(Events::CE_FOLLOWER_ACTIVATED, &L::onFollowerActivated),
                          onEvent(Events::CE_SKILL_DATA_CHANGED, &L::onSkillDataChanged),
                          onEvent(Events::CE_MEMBER_MAIN_RIGHT_REFRESH, &L::onMainRightRefresh),
                          onEvent(Events::CE_MEMBER_MAIN_RIGHT_SHOW, &L::onMainRightShow),
                          onEvent(Events::CE_GET_MEMBER_REQUEST, &L::onGetMemberRequest),
                          onEvent(Events::CE_GET_MEMBER_SHOW, &L::onGetMemberShow),
                          onEvent(Events::CE_GET_MEMBER_RESULT, &L::onGetMemberResult),
                          onEvent(Events::CE_MEMBER_LIST_REQUEST, &L::onListRequest),
                          onEvent(Events::CE_MEMBER_LIST_REQUEST_FOR_DONATION, &L::onListRequestForDonation),
                          onEvent(Events::CE_LINEUP_ADJUST_RESULT, &L::onLineupAdjustResult),
                          onEvent(Events::CE_LINEUP_DEFAULT_RESULT, &L::onLineupDefaultResult),
                          onEvent(Events::CE_MEMBER_ACTIVE_SHOW, &L::onActiveShow),
                          onEvent(Events::CE_ITEM_INFO_OPENED, &L::onItemInfoOpened),
                          onEvent(Events::CE_LOSE_TIP_SKILL, &L::onLoseTipSkill),
                          onEvent(Events::CE_LOSE_TIP_MEMBER, &L::onLoseTipMember),
                          onEvent(Events::CE_SKILL_INFO_SHOW, &L::onSkillInfoShow),
                          onEvent(Events::CE_MEMBER_LEVEL_UP_RESULT, &L::onLevelUpResult),
                          onEvent(Events::CE_MEMBER_STAR_UP_RESULT, &L::onStarUpResult),
                          onEvent(Events::CE_MONSTER_INFO_SHOW, &L::onMonsterInfoShow),
                          onEvent(Events::CE_EQUIPMENT_INQUIRY_RECEIVED, &L::onEquipmentInquiryReceived),
                          onEvent(Events::CE_TREASURE_CHANGED, &L::onTreasureChanged),
                          onEvent(Events::CE_ORNAMENT_SELL_REQUEST, &L::onOrnamentSellRequest),
                          onEvent(Events::CE_TREASURE_CLICK_SHOW, &L::onTreasureClickShow),
                          onEvent(Events::CE_TREASURE_CLICK_HIDE, &L::onTreasureClickHide),
                          onEvent(Events::CE_LOSE_TIP_EQUIPMENT, &L::onLoseTipEquipment),
                          onEvent(Events::CE_MEMBER_LIST_HIDE, &L::onListHide),
                          onEvent(Events::CE_FOLLOWER_INFO_REQUEST, &L::onFollowerInfoRequest),
                          onEvent(Events::CE_FOLLOWER_MESSAGE_REQUEST, &L::onFollowerMessageRequest),
                          onEvent(Events::CE_FOLLOWER_STAR_UP_ITEMS_RECEIVED, &L::onStarUpItemsReceived),
                          onEvent(Events::CE_FOLLOWER_MAIN_HIDE, &L::onFollowerMainHide),
                          onEvent(Events::CE_GUIDE_GROUP_FOLLOWER_SELECT, &L::onGuideGroupFollowerSelect),
                          onEvent(Events::CE_GUIDE_GROUP_FOLLOWER_SELECT_2, &L::onGuideGroupFollowerSelect2),
                          onEvent(Events::CE_MEMBER_LEVEL_UP_ALL_SHOW, &L::onLevelUpAllShow),
                          onEvent(Events::CE_TREASURE_LEFT_SHOW, &L::onTreasureLeftShow),
                          onEvent(Events::CE_MEMBER_EQUIPMENT_ADD, &L::onEquipmentAdd),
                          onEvent(Events::CE_MEMBER_GROUP_INFO_CLICK, &L::onGroupInfoClick),
                          onEvent(Events::CE_MEMBER_MAIN_TREASURE_CLICK, &L::onMainTreasureClick),
                          onEvent(Events::CE_MEMBER_MAIN_EQUIPMENT_CLICK, &L::onMainEquipmentClick),
                          onEvent(Events::CE_MEMBER_MAIN_SKILL_CLICK, &L::onMainSkillClick),
                          onEvent(Events::CE_MEMBER_SKILL_SCROLL_UP, &L::onSkillScrollUp),
                          onEvent(Events::CE_MEMBER_RESERVED_422, &L::onReserved),
                          onEvent(Events::CE_MEMBER_GROUP_LEAVE, &L::onGroupLeave),
                          onEvent(Events::CE_REINCARNATION_RESULT, &L::onReincarnationResult),
                          onEvent(Events::CE_COMMENT_LIST_REQUEST, &L::onCommentListRequest),
                          onEvent(Events::CE_COMMENT_LIST_RECEIVED, &L::onCommentListReceived),
                          onEvent(Events::CE_BOX_CONTENT_RECEIVED, &L::onBoxContentReceived),
                          onEvent(Events::CE_LOTTERYED_SHOW, &L::onLotteryedShow),
                          onEvent(Events::CE_MEMBER_ATTRIBUTE_STAR_UP, &L::onAttributeStarUp),
                          onEvent(Events::CE_MEMBER_ATTRIBUTE_DESC_SHOW, &L::onAttributeDescShow),
                          onEvent(Events::CE_GET_MEMBER_DATA_REFRESH, &L::onGetMemberDataRefresh),
                          onEvent(Events::CE_SHOW_MSG_2691, &L::onShowMsg2691),
                          onEvent(Events::CE_SHOW_MSG_2433, &L::onShowMsg2433),
                          onEvent(Events::CE_FOLLOWER_ACTIVATION_REQUEST, &L::onFollowerActivationRequest));
    }

    // Defined in the source file, since some Ref members point to classes that are only
    // forward-declared above, such as FollowerData, SkillData and CustomScrollBar.
    ~UIMemberLogic() override;
    bool init() override;

    // ---- frame (member_logic.cpp)
    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onFollowerDataChanged(Events::EventInfo& info);
    // Takes effect when the payload's followerId is the current hero, whose id is then replaced by
    // the payload's value: with hero 12 shown, followerId 12 and value 40, the screens go on with
    // hero 40.
    Events::EVENT_EXE onFollowerActivated(Events::EventInfo& info);
    // Answers DONE and not DONE_REMOVE, so the event stays subscribed although nothing is done for
    // it.
    Events::EVENT_EXE onReserved(Events::EventInfo&) { return Events::EVENT_EXE_DONE; }
    // The one-shot answers of the five requests that wait for one reply each; always drops its subscription.
    Events::EVENT_EXE sendCallBack(Events::EventInfo& info);
    // Closes the main screens and resets page and selection state, then runs the hide methods, two
    // of them for the second time. A new screen of this controller needs its hide call here, or it
    // stays open when CE_UI_DELETE_ALL arrives.
    void deleteUI();
    // Handles the kinds 0, 1, 3, 5 and 6; others change nothing. It calls the refreshers without
    // asking which screen is open, so they have to cope with a closed one themselves.
    void refreshUI(int kind);
    // The float is ignored; with it the method has the form of a timer callback, and direct calls
    // pass 0.
    void updateGuide(float);
    // Expects a boxed goods id; when there is none, or it is below 1, no item info is shown.
    void callBackGoodItem(engine::Object* boxedId);
    // Takes the boxed id out of the icon's user object and goes on through callBackGoodItem, so
    // the same checks apply. An object that is no BaseAction yields no id and shows nothing.
    void callBackGoodItem_(engine::Object* icon);
    void endPrompt(engine::Object*) {}

    bool getIsShowUIMemberList() const { return isShowUIMemberList_; }
    void setIsShowUIMemberList(bool on) { isShowUIMemberList_ = on; }
    bool getIsShowUIGetMember() const { return isShowUIGetMember_; }
    void setIsShowUIGetMember(bool on) { isShowUIGetMember_ = on; }
    bool getIsPenSkill() const { return isPenSkill_; }
    void setIsPenSkill(bool on) { isPenSkill_ = on; }
    bool getIsPenEquipment() const { return isPenEquipment_; }
    void setIsPenEquipment(bool on) { isPenEquipment_ = on; }
    bool getIsOpenMain() const { return isOpenMain_; }
    // Has to be on before the hero list's answer arrives: onFollowerListAnswer drops the answer
    // while this is false, and the detail screen does not open.
    void setIsOpenMain(bool on) { isOpenMain_ = on; }
    bool getEditGroup() const { return editGroup_; }
    void setEditGroup(bool on) { editGroup_ = on; }
    int currentHeroId() const { return currentHeroId_; }
    // Stores the id and repaints nothing. Answers still on their way for the former hero no longer
    // match and are dropped.
    void setCurrentHeroId(int id) { currentHeroId_ = id; }

    // Rows per table of the hero screens: how many cells each shows for a count of entries.
    static unsigned rowsFor(unsigned entries, unsigned perRow) { return (entries + perRow - 1) / perRow; }

    // ---- roster (roster.cpp)
    Events::EVENT_EXE onListRequest(Events::EventInfo&);
    Events::EVENT_EXE onListRequestForDonation(Events::EventInfo&);
    Events::EVENT_EXE onListReceived(Events::EventInfo&);
    Events::EVENT_EXE onListHide(Events::EventInfo&);
    void sendMyFollower();
    void showUIMemberList();
    // deleteUI calls it after closeScreen has already handled the roster, so it has to work with
    // no roster open.
    void hideUIMemberList();
    void showUIMemberListForType(int type);
    void refreshUIFollowerData(bool reload);
    // Needed after an activation, which changes how many heroes are owned; refreshUI calls it for
    // kind 6 and not for the other kinds.
    void refreshUIFollowerTotalNumData();
    // One cell is a row of several heroes, counted by rowsFor: 13 heroes at 4 a row give (13 + 3)
    // / 4 = 4 rows, the last with a single hero, so a partly empty row has to be expected here.
    // With no heroes the count is 0.
    void setUIMemberListTableViewCellInfo(UIMemberListScrollView& row, unsigned index);
    void setUIMemberListTableViewCellInfo2(UISkillClickWarSlider& slider, unsigned index);
    void callBackFollowerItem(engine::Object* icon);
    void followerSelectedID(int id);
    void refreshUIFollowerListItem(int id);
    void selectUIFollowerListItem(int id);
    void activationUICharacterItem();
    void filterListForJob(int occupation, bool formation);
    void changeZhanli();
    void showUIMemberFilter();
    void initUIMemberFilter();
    void hideUIMemberFilter();
    // Uses the codes of RosterState::activation and stands for a single choice, kept in
    // filterActivation; occupations and qualities are toggles, where several can be on at once.
    void refreshUIMemberFilterActivation(int activation);
    // The occupation runs from 0 (all) to 4 and, in the next method, the quality from 0 (all) to
    // 6, as far as the toggle arrays reach.
    void refreshUIMemberFilterOccupation(int occupation);
    void refreshUIMemberFilterQuality(int quality);
    void refreshUIMemberFilter();
    void sendDonation(int goodsId);
    void callBackUIKillInfo(engine::Object* skill);
    // Gives read access: the reference is const, so filters are changed through the controller's
    // methods.
    const RosterState& roster() const { return roster_; }
    // A borrowed pointer, null while the roster is closed; ask again after an event instead of
    // keeping it. The same goes for the other screen accessors below.
    UIMemberList* rosterScreen() const { return roster_.screen; }
    UIMemberFilter* rosterFilter() const { return roster_.filter; }
    void rebuildRoster();
    // The part after the prefix is the button's layout name: the level-up popup's
    // UIMemberLevelUpPlusBtn belongs to onClickButtonCallBack_UIMemberLevelUpPlusBtn.
    void onClickButtonCallBack_UIMemberListInfoBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberListToBattleBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberListRequireBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberListFilterAllBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberListFilterAttackBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberListFilterHealBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberListFilterSummonBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberListFilterDefenceBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberListFilterBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberListFilterOtherBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberListMyMemberBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberListPrisonerBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberListCloseBtn(engine::Object* sender, engine::ControlEvent event);
    // The three activity buttons match the activation codes in this order: 0 all, 1 owned, 2 not
    // owned.
    void onClickButtonCallBack_UIMemberFilterActivityAllBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterActivityBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterNotActivityBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterOccupationAllBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterOccupationAttackBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterOccupationHealBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterOccupationAssitantBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterOccupationDefenceBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterQualityAllBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterQuality1Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterQuality2Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterQuality3Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterQuality4Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterQuality5Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterQuality6Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberFilterConfirmBtn(engine::Object* sender, engine::ControlEvent event);

    // ---- detail screen (detail.cpp)
    Events::EVENT_EXE onUpdateShow(Events::EventInfo&);
    Events::EVENT_EXE onMainRightRefresh(Events::EventInfo&);
    Events::EVENT_EXE onMainRightShow(Events::EventInfo&);
    Events::EVENT_EXE onFollowerInfoRequest(Events::EventInfo& info);
    Events::EVENT_EXE onFollowerMessageRequest(Events::EventInfo& info);
    Events::EVENT_EXE onStarUpItemsReceived(Events::EventInfo& info);
    Events::EVENT_EXE onFollowerMainHide(Events::EventInfo&);
    // Called by three answers: the hero list when the ornaments are known, the ornament search and
    // the equipment inquiry. It therefore has to repaint a screen that is already open as well as
    // make one that is not.
    void showUIFollowerMain(int page);
    // In deleteUI it runs after the detail screen was already closed, so a null screen is a normal
    // case here.
    void hideUIFollowerMain();
    // Runs for kinds 0, 1 and 6 without a check in refreshUI, so a closed screen has to be noticed
    // here.
    void refreshUIMain();
    // The skill list's answer comes here with kPageSkill and flag 1, provided the detail screen is
    // still visible.
    void showUIMemberMainRight(int page, int flag);
    void sendFollower(int heroId, bool open);
    // One request can name several heroes, but its answer opens the detail screen just for the
    // entry that matches currentHeroId_; the others are skipped.
    void sendFollowerList(const std::vector<int>& heroIds);
    void sendFollowerStartUpdate(int heroId);
    // The second link of the opening chain, sent when the hero's ornaments have not come over the
    // net yet; skipping it would open the screen without them.
    void sendOrnamentSearchRetinue(int heroId);
    void lookFollowerMessage(engine::Object* boxedId);
    void callBackPlayerInfo(engine::Object* boxedId);
    void setGuideForFollowerId(int heroId);
    // Empty, like hideUIMemberUpdate: a call changes nothing.
    void showUIMemberUpdate() {}
    void hideUIMemberUpdate() {}
    // Previous (-1) or next (+1) in the list the screen was opened from.
    void stepFollower(int direction);
    const DetailState& detail() const { return detail_; }
    UIMemberMain* detailScreen() const { return detail_.screen; }
    // To be called before the player can step: stepFollower needs to know which list to walk, the
    // one of a team in the formation or the roster.
    void setDetailSource(int teamId, bool fromFormation);
    void onClickButtonCallBack_UIMemberMainAttributeBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainSkillBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainEquipmentBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainTreasureBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainQualityUpBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainStarUpBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainCommentBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainMemberAttributeDescBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainUseItemBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainCloseBtn(engine::Object* sender, engine::ControlEvent event);
    // Previous and next correspond to stepFollower with -1 and +1.
    void onClickButtonCallBack_UIMemberMainPreviousBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainNextBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainOtherPlayerAddBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainOtherPlayerDeleteBtn(engine::Object* sender, engine::ControlEvent event);

    // ---- attribute page (attribute.cpp)
    Events::EVENT_EXE onAttributeDescShow(Events::EventInfo&);
    void showArribute();
    // Redraws the page kept in DetailState::attribute; after deleteUI has set that to null there
    // is nothing to draw on.
    void refreshUIArribute(bool reload);
    void showUIMemberMainAttributeDesc();
    void hideUIMemberMainAttributeDesc();
    UIMemberArribute* attributePage() const { return detail_.attribute; }
    UIMemberMainAttributeDesc* attributeDesc() const { return detail_.attributeDesc; }
    void onClickButtonCallBack_UIMemberArributeLevelupBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberMainAttributeDescCloseBtn(engine::Object* sender, engine::ControlEvent event);

    // ---- comments (comments.cpp)
    Events::EVENT_EXE onCommentListRequest(Events::EventInfo&);
    Events::EVENT_EXE onCommentListReceived(Events::EventInfo&);
    // The answer arrives as CE_COMMENT_LIST_RECEIVED from the event table; sendCallBack has no
    // case for comments.
    void sendCommentList(int heroId);
    void sendComment(const std::string& text);
    void sendCommentLike(int commentId);
    void showUIComment();
    void hideUIComment();
    void showUICommentInput();
    void hideUICommentInput();
    void setUICommentScrollCellInfo(UICommentScroll& row, unsigned index);
    void callBackCommentLike(engine::Object* row);
    UIComment* commentScreen() const { return comments_.screen; }
    UICommentInput* commentInput() const { return comments_.input; }
    void onClickButtonCallBack_UICommentScrollBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UICommentCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UICommentAddBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UICommentInputCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UICommentInputConfirmBtn(engine::Object* sender, engine::ControlEvent event);

    // ---- star-up and summoning (star_up.cpp)
    Events::EVENT_EXE onStarUpResult(Events::EventInfo& info);
    Events::EVENT_EXE onAttributeStarUp(Events::EventInfo&);
    Events::EVENT_EXE onFollowerActivationRequest(Events::EventInfo& info);
    void showUIMemberStarUp();
    void refreshUIMemberStarUp();
    // Takes the hero twice, as it was and as it is, because the rise can only be shown by
    // comparing the two.
    void showUIMemberStarUpResult(FollowerData* before, FollowerData* after);
    void hideUIMemberStarUpResult();
    void memberArributeStarup();
    void sendFollowerActivation(int characterId);
    void onCallBackForWannengHunshi(engine::Object* sender);
    // The stars light up one by one: litStars counts them, and hideUIMemberStarAnimation is given
    // the effect node of a star to take it away again.
    void showUIMemberStarAnimation(int star);
    void hideUIMemberStarAnimation(engine::Node* effect);
    // The soul stones of a hero that the bag holds.
    static int getPackageHunShiNum(int characterId);
    // The soul stones the next star needs, with the silver it costs; for kNotOwned, those that activate the hero. An
    // owned hero starts at star 0, which has its own star row.
    static constexpr int kNotOwned = -1;
    // The stones are returned and the silver goes out through silverCost. With starLevel 0 the
    // answer is for an owned hero's step to star 1; kNotOwned (-1) asks for the activation, so 0
    // must not stand for a hero the player lacks.
    static int getGradeUpHunshiNum(int characterId, int starLevel, int* silverCost);
    UIMemberStarUp* starUpPage() const { return starUp_.page; }
    UIMemberStarUpResultNew* starUpResult() const { return starUp_.result; }
    int litStars() const { return starUp_.litStars; }
    void onClickButtonCallBack_UIMemberStarUpBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberStarUpResultNewCloseBtn(engine::Object* sender, engine::ControlEvent event);

    // ---- equipment (equipment.cpp)
    Events::EVENT_EXE onEquipmentInquiryReceived(Events::EventInfo&);
    Events::EVENT_EXE onEquipmentAdd(Events::EventInfo&);
    Events::EVENT_EXE onMainEquipmentClick(Events::EventInfo&);
    void showUIEquipmentItem(int equipmentId, int quality);
    void showEquipment(int flag);
    // The whole reaction to kind 3; the other kinds do not call it, and kind 6 uses
    // refreshUIEquipmentData instead.
    void refreshEquipment();
    void refreshUIEquipmentData();
    void refreshUIMainForEquipment();
    void sendFollowerEquipment();
    // On its answer sendCallBack draws nothing and just ends the wait, so a redraw has to come
    // from elsewhere.
    void sendEquipmentList(int kind, int id);
    void sendEquipmentDown(int heroId);
    void onClickEquipmentItem(engine::Object* sender);
    void hideEquipmentLeft();
    void showEquipmentLeft(int goodsKind);
    void selectEquipmentItem() {}
    void showUIEquipmentItemName() {}
    void setUIMemberEquiptmentTableViewCellInfo(UIMemberEquiptmentTableView& row, unsigned index);
    void createAndInitScrollBarWithUIMemberEquipment();
    // The goods type of the bag that strengthens an attribute kind.
    static int getEquipmentType(int kind);
    // The colour of the required hero level: red while the hero is below a requirement.
    static engine::Color requireLevelColour(int required, int heroGrade);
    // The upgrade is open when the requirement is set and met, both bonuses are full, the goods are held and the
    // piece's grade is below the hero's.
    static bool canUpgrade(int required, int heroGrade, bool bonusesFull, int owned, int need, int equipmentGrade);
    UIMemberEquipment* equipmentPage() const { return equipment_.page; }
    void onClickButtonCallBack_UIMemberEquipmentAddBtn1(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberEquipmentAddBtn2(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberEquipmentUpGradeBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberEquipmentTableViewCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberEquipButton(engine::Object* sender, engine::ControlEvent event);

    // ---- formation (formation.cpp)
    Events::EVENT_EXE onGroupShow(Events::EventInfo&);
    Events::EVENT_EXE onGuideGroupShow(Events::EventInfo&);
    Events::EVENT_EXE onGroupHide(Events::EventInfo&);
    Events::EVENT_EXE onLineupAdjustResult(Events::EventInfo& info);
    Events::EVENT_EXE onLineupDefaultResult(Events::EventInfo& info);
    Events::EVENT_EXE onLoseTipEquipment(Events::EventInfo&);
    Events::EVENT_EXE onLoseTipSkill(Events::EventInfo&);
    Events::EVENT_EXE onLoseTipMember(Events::EventInfo&);
    Events::EVENT_EXE onGuideGroupFollowerSelect(Events::EventInfo&);
    Events::EVENT_EXE onGuideGroupFollowerSelect2(Events::EventInfo&);
    Events::EVENT_EXE onGroupLeave(Events::EventInfo&);
    Events::EVENT_EXE onGroupInfoClick(Events::EventInfo&);
    // The guide flag tells the two ways in apart, CE_MEMBER_GROUP_SHOW and
    // CE_GUIDE_MEMBER_GROUP_SHOW.
    void showUIMemberGroup(bool guide);
    void hideUIMemberGroup();
    void showUIMemberGroupUse();
    void hideUIMemberGroupUse();
    UIMemberGroupUse* groupUse() const { return formation_.use; }
    void onClickButtonCallBack_UIMemberGroupUseBtn1(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupUseBtn2(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupUseCancelBtn(engine::Object* sender, engine::ControlEvent event);
    void hideUIMemberGroupMemberClick();
    void hideUIMemberGroupFilter();
    // The outcome of the change comes back through onLineupAdjustResult; setDefaultRank pairs with
    // onLineupDefaultResult in the same way.
    void confirmAdjustment(int teamId);
    void setDefaultRank(int teamId);
    // Stands for the line-up, while refreshUIMemberGroupFollowerData stands for the heroes to
    // choose from; refreshUI runs both for kinds 1 and 5.
    void refreshUIMemberGroupData();
    void refreshUIMemberGroupFollowerData(bool reload);
    // Puts a hero into the shown line-up while the formation is open, else into the main one; the hero's team-id
    // list after a join, else "".
    std::string setGroupFolloerUp(int heroId);
    void setUIMemberGroupCellInfo(UIMemberGroupScrollView& row, unsigned index);
    // The formation's counterpart of rebuildRoster: it has its own lists in FormationState, so
    // filtering here leaves the roster's filter alone.
    void rebuildFormationPool();
    void setUIMemberGroupCellInfo2(UIMemberGroupScrollView2& row, unsigned index);
    void filterFormationForJob(int occupation);
    void refreshLatticeLock();
    void setUILockClickGroupTouchManager();
    void callBackLockLatticeTouch(engine::Object* boxedSlot);
    // Slot icon k (1-10), slot background k (1-10), lock i (0-7); null when closed or out of range.
    UICharacterClickGroup* getGroupItem(int k) const;
    // Counts from 1 like the slot icons, so index 0 is out of range and gives null.
    engine::Sprite* getGroupBgItem(int k) const;
    // Counts from 0, and there are eight locks against ten slots, so a lock number must not be
    // used as a slot number.
    UILockClickGroup* getLockGroupItem(int i) const;
    void callBackGroupItem(engine::Object* icon);
    void callBackGroupItem2(engine::Object* icon);
    void movedUIMemberGroupBttion(engine::Object* touch);
    void endedUIMemberGroupBttion(engine::Object* touch);
    void createUICharacterClickGroup();
    void callBackGroupFollowerItem(engine::Object* icon);
    void joinFromPool(int heroId, UICharacterClickGroupScroll* icon);
    // Decides on whom the Info and Leave handlers act, through selectedMember; a click gives them
    // no hero id of their own.
    void selectGroupMember(int heroId);
    void guideJoinFirst();
    void callBackGroupFollowerItem2(engine::Object* icon);
    void refreshUIGroupEditBtns();
    void sendRankLined();
    void sendTeamOpen();
    void changeGroupZhanli();
    void refreshUIMemberGroupRule();
    void showUIMemberGroupMemberClick(engine::Vec2 at);
    void showUIMemberGroupFilter();
    void initUIMemberGroupFilter();
    // Works on FormationState's toggles and not on the roster's: the two popups offer the same
    // occupations and qualities but keep separate state.
    void refreshUIMemberGroupFilterOccupation(int occupation);
    void refreshUIMemberGroupFilterQuality(int quality);
    void refreshUIMemberGroupFilter();
    UIMemberGroupFilter* formationFilter() const { return formation_.filter; }
    void onClickButtonCallBack_UIMemberGroupFilterOccupationAllBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterOccupationAttackBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterOccupationHealBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterOccupationAssitantBtn(engine::Object* sender,
                                                                        engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterOccupationDefenceBtn(engine::Object* sender,
                                                                       engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterQualityAllBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterQuality1Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterQuality2Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterQuality3Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterQuality4Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterQuality5Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterQuality6Btn(engine::Object* sender, engine::ControlEvent event);
    // Concerns occupations and qualities; activation stays at 1, as the formation lists owned
    // heroes and its popup has no activity buttons.
    void onClickButtonCallBack_UIMemberGroupFilterConfirmBtn(engine::Object* sender, engine::ControlEvent event);
    // The lock text of a closed slot: the chapter and instance that open it.
    static std::string latticeLockText(int slot);
    // Cuts a text to at most `bytes` bytes without splitting a character.
    static std::string cutWhole(const std::string& text, std::size_t bytes);
    const FormationState& formation() const { return formation_; }
    UIMemberGroup* formationScreen() const { return formation_.screen; }
    UIMemberGroupMemberClick* memberClickPopup() const { return formation_.memberClick; }
    void onClickButtonCallBack_UIMemberGroupCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupDefaultBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterAttackBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterHealBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterSummonBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterDefenceBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupLevelUpBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupPreviousBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupNextBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupFilterOtherBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupLeaveBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupInfoBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupConfirmBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupLookupMemberBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupMemberClickInfoBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupMemberClickLeaveBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberGroupMemberClickCloseBtn(engine::Object* sender, engine::ControlEvent event);

    // ---- level-up (level_up.cpp)
    Events::EVENT_EXE onLevelUpResult(Events::EventInfo& info);
    Events::EVENT_EXE onLevelUpAllShow(Events::EventInfo&);
    // The hero is kept in LevelUpState, since the plus, minus and confirm handlers are given no
    // hero of their own.
    void showUIMemberLevelUp(int heroId);
    void showUIMemberLevelUpAll();
    // deleteUI calls it twice in one pass, so the second call has to cope with a popup that is
    // already closed.
    void hideUIMemberLevelUp();
    // Closes the level-up result and drops the results still queued behind it.
    void hideUIMemberLevelUpResult();
    void hideUIMemberLevelUpAll();
    void initUIMemberLevelUpAll();
    // Brings the plan in LevelUpState up to date: maxTarget, reached and the items text. It has to
    // run again when the hero or the bag changes, as sendRoleUpgrade relies on the last plan.
    void refreshUILevelUpData(int heroId);
    UIItemClick* getUIMemberLevelUpItem(int index) const;
    void plusUIMemberLevelUp();
    void minusUIMemberLevelUp();
    // Typed levels can be 0, for text that is no number, or as large as 99999999, so the value has
    // to be brought into the range that ends at maxTarget.
    void changeUIMemberLevelUp(int level);
    // Takes no arguments: the hero and the potions come from the last plan in LevelUpState, so the
    // plan has to match what the popup shows when Confirm is pressed.
    void sendRoleUpgrade();
    // The experience of the whole bag, amount times experience over the potion stacks: 10 potions
    // of 1000 and 3 of 5000 make 25000. Static, so it depends on no open screen.
    static std::int64_t getPackageExp();
    UIMemberLevelUp* levelUpScreen() const { return levelUp_.popup; }
    void onClickButtonCallBack_UIMemberLevelUpPlusBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberLevelUpMinusBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberLevelUpCancelBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberLevelUpCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberLevelUpConfirmBtn(engine::Object* sender, engine::ControlEvent event);
    void showUIMemberLevelUpResult(FollowerData* before, FollowerData* after);
    // The bag's experience potions, in the order of the experience table.
    static std::vector<ExperienceStack> getPackageExpForPackageData();
    UIMemberLevelUpAll* levelUpAllScreen() const { return levelUp_.all; }
    UIMemberLevelUpResultNew* levelUpResultScreen() const { return levelUp_.result; }
    const LevelUpState& levelUp() const { return levelUp_; }
    void onClickButtonCallBack_UIMemberLevelUpAllConfirmBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberLevelUpAllCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberLevelUpAllCancelBtn(engine::Object* sender, engine::ControlEvent event);
    // The button ends one result, and others may be queued behind it; hideUIMemberLevelUpResult
    // ends the whole queue at once.
    void onClickButtonCallBack_UIMemberLevelUpResultNewCloseBtn(engine::Object* sender, engine::ControlEvent event);

    // ---- skills, combination skills, buffs and monsters (skills.cpp)
    Events::EVENT_EXE onSkillInfoShow(Events::EventInfo& info);
    Events::EVENT_EXE onSkillDataChanged(Events::EventInfo& info);
    Events::EVENT_EXE onMainSkillClick(Events::EventInfo&);
    Events::EVENT_EXE onSkillScrollUp(Events::EventInfo&);
    Events::EVENT_EXE onMonsterInfoShow(Events::EventInfo& info);
    void showSkill();
    // The index is a place in SkillState::skills. For kind 6 refreshUI calls it with 0 right after
    // resetting selected, so the two agree.
    void refreshSkillData(int index);
    void refreshUISkillData();
    void setUIMemberSkillTableViewCellInfo2(UISkillClickWarSlider& icon, unsigned index);
    void callBackUIKillButton(engine::Object* icon);
    void selectSkillItem(int index, bool toTop);
    void createAndInitScrollBarWithUIMemberSkill();
    void sendSkillUpgrade(int heroId, int skillId);
    UIMemberSkill* skillPage() const { return skills_.page; }
    const SkillState& skillState() const { return skills_; }
    void onClickButtonCallBack_UIMemberSkillScrollViewUpBtn(engine::Object* sender, engine::ControlEvent event);
    // Handlers that no layout binds; the last acts as the upgrade button.
    void onClickButtonCallBack_UIMemberSkillButton(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillUpgradeButton(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillBarButton(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillUpBtn(engine::Object* sender, engine::ControlEvent event);
    void showUISkillInfo(int skillId, int level, int kind);
    void refreshUISkillInfo(int skillId, int level, int unused);
    void callBackUIKillInfo1(engine::Object* skill);
    void hideUISkillInfo();
    void refreshComSkillInfo(int skillId, int level, bool toTop);
    // The overloads differ by the pane: here the caller says where the combination is drawn, which
    // lets one drawing routine serve more than one screen.
    void refreshComSkillInfo(int skillId, int level, UISkillInfoScroll* pane, bool toTop);
    UISkillInfo* skillInfo() const { return skills_.info; }
    void onClickButtonCallBack_UISkillInfoCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISkillInfoJoinTeamBtn1(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISkillInfoJoinTeamBtn2(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISkillInfoJoinTeamBtn3(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISkillInfoJoinTeamBtn4(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISkillInfoJoinTeamBtn5(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISkillInfoJoinTeamBtn6(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISkillInfoJoinTeamBtn7(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISkillInfoJoinTeamBtn8(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISkillInfoJoinTeamBtn9(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISkillInfoJoinTeamBtn10(engine::Object* sender, engine::ControlEvent event);
    void showUICombineSkillList();
    void hideUICombineSkillList();
    void createAndInitScrollBarWithUICombineSkillList();
    void setUICombineSkillListScrollCellInfo(UICombineSkillListScroll& row, unsigned index);
    void selectCombineSkillItem(UICombineSkillListScroll* row);
    UICombineSkillList* combineSkillList() const { return skills_.combineList; }
    void onClickButtonCallBack_UICombineSkillListCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UICombineSkillListScrollBtn(engine::Object* sender, engine::ControlEvent event);
    void showUIBuffInfo(int effectId);
    void hideUIBuffInfo();
    UIBuffInfo* buffInfo() const { return buffInfo_; }
    void onClickButtonCallBack_UIBuffInfoCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillScrollViewBuffIcon01Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillScrollViewBuffIcon02Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillScrollViewBuffIcon03Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillScrollViewBuffIcon04Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillScrollViewBuffIcon05Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillScrollViewBuffIcon06Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillScrollViewBuffIcon07Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillScrollViewBuffIcon08Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillScrollViewBuffIcon09Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberSkillScrollViewBuffIcon10Btn(engine::Object* sender, engine::ControlEvent event);
    void showUIMonsterInfo(int monsterTeam);
    void hideUImonsterInfo();
    void initUIMonsterInfo(int monsterTeam);
    void lookMonsterKillInfo(engine::Object* skill);
    UIMonsterInfo* monsterInfo() const { return monsterInfo_; }
    void onClickButtonCallBack_UIMonsterInfoCloseBtn(engine::Object* sender, engine::ControlEvent event);
    // The answer leads to showUIMemberMainRight(kPageSkill, 1), but just while the detail screen
    // is visible; an answer after closing is dropped.
    void sendSkillList(int heroId, bool own);

    // ---- treasures (treasure.cpp)
    Events::EVENT_EXE onTreasureChanged(Events::EventInfo&);
    Events::EVENT_EXE onOrnamentSellRequest(Events::EventInfo& info);
    Events::EVENT_EXE onTreasureClickShow(Events::EventInfo& info);
    Events::EVENT_EXE onTreasureClickHide(Events::EventInfo&);
    Events::EVENT_EXE onTreasureLeftShow(Events::EventInfo&);
    Events::EVENT_EXE onMainTreasureClick(Events::EventInfo&);
    void setMainTreasure();
    void callBackMainOrnamentItem(engine::Object* icon);
    void showTreasure(int flag);
    void refreshTreasure();
    void hideUIMemberTreasureClick();
    void hideUIMemberTreasureFilter();
    void sendOrnamentSell(int treasureId);
    void initTreasureData();
    // Redrawn for kinds 0 and 1. refreshUI does not call it for kind 6, although the hero's other
    // pages are redrawn there.
    void refreshTreasureRight();
    void selectOrnamentItem(int slot);
    void selectUIOrnamentItem(int slot);
    engine::Label* getUIMemberTreasureDesc();
    engine::Label* getUIMemberTreasureNum();
    void hideUIMemberTreasureDesAndNumItems();
    void showTreasureLeft();
    void hideTreasureLeft();
    void refreshTreasureLeftDataAndButton();
    // Takes a pointer where setUIMemberListTableViewCellInfo takes a reference, so a null row has
    // to be expected here.
    void setUIMemberTreasureTableViewCellInfo(UIMemberTreasureTableView* row, unsigned index);
    void createAndInitScrollBarWithUIMemberTreasure();
    // Gets a boxed slot number, whereas callBacPackageOrnamentItem gets the icon itself, so the
    // two cannot stand in for each other as callbacks.
    void callBackOrnamentItem(engine::Object* boxedSlot);
    void callBacPackageOrnamentItem(engine::Object* icon);
    // Equips a treasure in place of the one in selectedSlot; sendOrnamentUnload takes a worn one
    // off, so it needs the id of the treasure being worn.
    void sendOrnamentDress(int heroId, int treasureId);
    void sendOrnamentUnload(int heroId, int treasureId);
    void sendAllOrnamentInfo();
    void refreshUIMemberTreasure() {}
    void showUIMemberTreasureClick(int treasureId);
    // Overloaded with the id version: a call with the literal 0 picks the id, as 0 is an int, and
    // nullptr picks this one.
    void showUIMemberTreasureClick(OrnamentItemData* treasure);
    void initUIMemberTreasureClick(int treasureId);
    void initUIMemberTreasureClick(OrnamentItemData* treasure);
    // Takes a reference, so the treasure has to be looked up and checked for null before the call.
    void fillTreasureClickLines(const OrnamentItemData& treasure);
    engine::Label* getUIMemberTreasureClickDesc();
    engine::Label* getUIMemberTreasureClickNum();
    void hideUIMemberTreasureClickDesAndNumItems();
    // Previous (false) or next (true) in the treasure list.
    void stepTreasureClick(bool next);
    void showUIMemberTreasureFilter();
    void initUIMemberTreasureFilter();
    void refreshUIMemberTreasureFilterAttribute(int number);
    void refreshUIMemberTreasureFilterQuality(int quality);
    // Uses the codes of TreasureState::kinds: 0 all, 1 fixed value, 2 share.
    void refreshUIMemberTreasureFilterPercentage(int kind);
    // A single choice among three modes, kept in ownershipChoice; the other groups hold one toggle
    // per option.
    void refreshUIMemberTreasureFilterExclusive(int mode);
    void refreshUIMemberTreasureFilter();
    const TreasureState& treasureState() const { return treasures_; }
    void onClickButtonCallBack_UIMemberTreasureRemoveBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureTableViewCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureGotoBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureClickCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureClickPreviousBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureClickNextBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureClickEquiptBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureClickSaleBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterConfirmBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterNumAllBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterNum1Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterNum2Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterNum3Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterNum4Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterNum5Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterNum6Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterQualityAllBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterQuality1Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterQuality2Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterQuality3Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterQuality4Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterQuality5Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterQuality6Btn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterisPercentAllBtn(engine::Object* sender,
                                                                     engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterNumberBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterPercentBtn(engine::Object* sender, engine::ControlEvent event);
    // All, Mine and Other match modes 0, 1 and 2. Other means bound to nobody, so a treasure bound
    // to a different hero shows up under All alone.
    void onClickButtonCallBack_UIMemberTreasureFilterTypeAllBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterTypeMineBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberTreasureFilterTypeOtherBtn(engine::Object* sender, engine::ControlEvent event);

    // ---- recruitment (recruit.cpp)
    Events::EVENT_EXE onGetMemberRequest(Events::EventInfo&);
    Events::EVENT_EXE onGetMemberShow(Events::EventInfo&);
    Events::EVENT_EXE onGetMemberResult(Events::EventInfo& info);
    Events::EVENT_EXE onBoxContentReceived(Events::EventInfo&);
    Events::EVENT_EXE onLotteryedShow(Events::EventInfo&);
    Events::EVENT_EXE onGetMemberDataRefresh(Events::EventInfo&);
    Events::EVENT_EXE onShowMsg2691(Events::EventInfo&);
    Events::EVENT_EXE onShowMsg2433(Events::EventInfo&);
    // Called twice by deleteUI, first early and then among the other hide methods, so the second
    // call finds the screen already gone.
    void hideUIGetMember();
    void hideUIGetMemberResult();
    void hideUIBoxContent();
    void sendGetMember();
    void showUIGetMember();
    void refreshGetMemberTime();
    int refreshGetMemberData();
    void updateTime(float);
    // Asks the player before anything is drawn; the request goes out with sendLotteryed after
    // oncallback_ok, with the type and count kept in RecruitState.
    void showLotteryed(int type, int count);
    void oncallback_ok(engine::Object*);
    void oncallback_no(engine::Object*);
    void sendLotteryed(int type, int count);
    void showUIRechargeGoldKey(engine::Object*);
    void showUIRechargeDiamonds(engine::Object*);
    // The two lists are parallel: amounts[i] belongs to ids[i], so they have to be equally long.
    void showUIGetMemberResult(int type, const std::vector<int>& ids, const std::vector<int>& amounts);
    void refreshGetMemberResultData(int type, const std::vector<int>& ids, const std::vector<int>& amounts);
    // The contents come back as CE_BOX_CONTENT_RECEIVED, so the popup can be filled then and not
    // at the click.
    void sendBoxContent(int boxType);
    void showUIBoxContent();
    void initUIBoxContent();
    void setUIBoxContentScrollCellInfo(UIBoxContentScroll& row, unsigned index);
    unsigned boxContentPages() const;
    const RecruitState& recruitState() const { return recruit_; }
    void onClickButtonCallBack_UIGetMemberCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberSilverKeyBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberGoldKeyBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberBox1BuyBtn1(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberBox1BuyBtn2(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberBox2BuyBtn1(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberBox2BuyBtn2(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberBox3BuyBtn1(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberBox3BuyBtn2(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberBox4BuyBtn1(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberBox4BuyBtn2(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberBox1BuyBoxBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberBox2BuyBoxBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberBox3BuyBoxBtn(engine::Object* sender, engine::ControlEvent event);
    // Four buttons whose handlers do nothing: a click on them has no effect.
    void onClickButtonCallBack_UIGetMemberCopperButton(engine::Object*, engine::ControlEvent) {}
    void onClickButtonCallBack_UIGetMemberGoldButton(engine::Object*, engine::ControlEvent) {}
    void onClickButtonCallBack_UIGetMemberFriendCoinButton(engine::Object*, engine::ControlEvent) {}
    void onClickButtonCallBack_UIGetMemberBindCoinButton(engine::Object*, engine::ControlEvent) {}
    void onClickButtonCallBack_UIGetMemberResultAgainBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGetMemberResultConfirmBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBoxContentCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBoxContentPreviousBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBoxContentNextBtn(engine::Object* sender, engine::ControlEvent event);

    // ---- quality-up and activation results (quality_up.cpp)
    Events::EVENT_EXE onActiveShow(Events::EventInfo& info);
    Events::EVENT_EXE onItemInfoOpened(Events::EventInfo&);
    Events::EVENT_EXE onReincarnationResult(Events::EventInfo& info);
    void showUIMemberQualityUp();
    void hideUIMemberActive();
    void initUIMemberQualityUp();
    void reincarnation(bool removeOld, int oldId, int newId);
    void showUIMemberActive(int heroId, int flag, int value);
    void refreshUIMemberActive(int heroId, int flag, int value);
    const ActivationState& activationState() const { return activation_; }
    void onClickButtonCallBack_UIMemberQualityUpStarupBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberActiveCloseBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberActiveShareBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMemberActiveNewCharacterBtn(engine::Object* sender, engine::ControlEvent event);

private:
    // Subscribes sendCallBack to one reply id unless it already waits for it.
    void awaitAnswer(int packetId);
    // Casts the packet itself and drops one of another type. It opens the screen, or asks for the
    // ornaments first and leaves opening to onOrnamentSearchAnswer.
    void onFollowerListAnswer(const Packets::Packet* answer);
    void onOrnamentSearchAnswer(const Packets::Packet* answer);

    // A flag beside roster_.screen, set through its setter and cleared by deleteUI; it does not
    // follow the screen by itself.
    bool isShowUIMemberList_ = false;
    bool isShowUIGetMember_ = false;
    bool isPenSkill_ = false;
    bool isPenEquipment_ = false;
    // Cleared by onFollowerListAnswer when the screen of a previous/next step was closed before
    // the answer came.
    bool isOpenMain_ = false;
    bool editGroup_ = true;
    // The one id that refreshUI and the answer handlers share. It has to change before a request
    // is sent or a refresh runs; changed later, the answer would be dropped as one for another
    // hero.
    int currentHeroId_ = 0;

    // Held by value, so the state structs live as long as the controller and outlast the screens.
    // A field that is to start over at the next opening has to be reset by code; deleteUI itself
    // does that for just a few of them.
    RosterState roster_;
    DetailState detail_;
    CommentState comments_;
    StarUpState starUp_;
    FormationState formation_;
    LevelUpState levelUp_;
    SkillState skills_;
    TreasureState treasures_;
    EquipmentState equipment_;
    RecruitState recruit_;
    ActivationState activation_;
    // No struct for these two, as each is a single popup without further state.
    engine::Ref<UIMonsterInfo> monsterInfo_;
    engine::Ref<UIBuffInfo> buffInfo_;
};
