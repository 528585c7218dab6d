// Every screen class the registry holds, opened the way the game opens it (through its controller, or by its event
// where nothing else opens it) over the whole game and a new player with one hero, drawn, and closed again. A new
// screen joins by a row of openings(); a registered screen class with no row fails the census. Layouts without code
// of their own (UIDefaultPanel), icons, list cells and effects are no screens of their own; the pack's layout test
// loads and draws each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "engine/base/memory.h"
#include "game/app/application.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/ranking_data.h"
#include "game/data/model/follower_data.h"
#include "game/data/model/hang_data.h"
#include "game/data/model/instance_records.h"
#include "game/data/model/reward_task_data.h"
#include "game/data/model/social_records.h"
#include "game/data/model/task_data.h"
#include "game/features/arena/arena_logic.h"
#include "game/features/activity/activity_logic.h"
#include "game/features/bag/bag_logic.h"
#include "game/features/chapters/chapter_logic.h"
#include "game/features/equipment/equipment_logic.h"
#include "game/features/equipment/equipment_new_logic.h"
#include "game/features/guide/guide_logic.h"
#include "game/features/heroes/member_logic.h"
#include "game/features/idle/idle_logic.h"
#include "game/features/instances/battle_dialogs.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/ornament_logic.h"
#include "game/features/legion/legion_logic.h"
#include "game/features/reward_tasks/reward_task_logic.h"
#include "game/features/shop/shop_logic.h"
#include "game/features/recharge/recharge_logic.h"
#include "game/features/synthesis/synthesis_logic.h"
#include "game/features/tasks/achievement_logic.h"
#include "game/features/tasks/task_logic.h"
#include "game/features/town/main_logic.h"
#include "game/features/town/settings.h"
#include "game/ui/screen/base_layer.h"
#include "game/features/faction/faction_battle_logic.h"
#include "game/features/mail/mail_logic.h"
#include "game/features/team/team_logic.h"
#include "game/features/social/chat_logic.h"
#include "game/features/social/friend_logic.h"
#include "game/features/social/paged_mail_logic.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"
#include "game/ui/screen/ui_manager.h"
#include "tests/support/log_capture.h"
#include "tests/ui/pack_fixture.h"

namespace {

// Looks up the running controller of type L for a row. The rows use the result at once, so it is
// only for controllers that the application's start has already made; the battle, equipment and
// social ones have holders of their own below.
template <class L>
L* logic() {
    L* found = UIManager::getInstance()->logic<L>();
    EXPECT_NE(found, nullptr) << "the game starts its controller";
    return found;
}

// Raises an event without a payload: some rows open their screen by it, and CE_UI_DELETE_ALL goes
// out through it to clear the scene.
void raiseEvent(Events::CallbackEventID id) {
    Events::EventInterface::ExecuteCallbackEvent(id);
}

// How one registered class is reached. `open` opens it; a row without one says in `excuse` why the class has no
// showing of its own, and `partOf` names the opened screen it shows inside.
struct Opening {
    // The registered class name, which is also the key for the census, for the lookup on the scene
    // and for the name of the generated test. It therefore has to be unique, and for a row with an
    // `open` it may hold only letters, digits and underscores.
    std::string screen;
    // Left empty for parts and excused classes. The table is filtered on whether this function is
    // set, so a row without it never becomes a parameter of OpenEveryScreen.
    std::function<void()> open;
    std::string excuse;
    std::string partOf;
    // How it goes away again when the game's clearing of every screen does not take it.
    std::function<void()> close;
};

// Builds a row that gets a test of its own. Leave `close` out when CE_UI_DELETE_ALL takes the
// screen away; pass it when the screen survives that event, or the check after closing will find
// it still shown.
Opening opened(std::string screen, std::function<void()> open, std::function<void()> close = {}) {
    return {std::move(screen), std::move(open), "", "", std::move(close)};
}
// Builds a row for a class that shows inside another screen. It gets no test of its own; the
// census only checks that the parent has a row which opens it, so a part of a part is refused.
Opening part(std::string screen, std::string parent) {
    return {std::move(screen), {}, "", std::move(parent), {}};
}
// Builds a row for a registered screen that this table does not open. The reason must not be
// empty: the census accepts a row only if it has an opening, a parent or an excuse, and here the
// first two are missing.
Opening excused(std::string screen, std::string why) {
    return {std::move(screen), {}, std::move(why), "", {}};
}

// googletest finds this overload through the argument's namespace and uses it to print a failing
// parameter. Without it the report would show the raw bytes of the struct.
void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.screen;
}

// The first hero of a new role.
engine::Ref<FollowerData> hero() {
    // Every call makes a separate object, so the rows of the result screens can call this twice
    // for one hero before and one after. The id 10001 is also the follower id SetUp gives the
    // player.
    engine::Ref<FollowerData> made = engine::makeRef<FollowerData>();
    made->setFollowerId(10001);
    made->setCharacterSetupId(10001);
    return made;
}

// Controllers that the game only makes while it is in a battle; the rows that need one start it here.
engine::Ref<UIBattleLogic>& battleHolder() {
    // The reference is static so that the controller outlives the row's lambda: its dialogs are
    // still on the scene when the test looks for them and draws. TearDown empties it, so the next
    // test starts without one.
    static engine::Ref<UIBattleLogic> held;
    return held;
}
void battleDialogs() {
    // One controller per test is enough, and a second would answer the same events beside the
    // first.
    if (battleHolder()) return;
    battleHolder() = engine::makeRef<UIBattleLogic>();
    battleHolder()->init();
}

// The older equipment screens' controllers, which nothing in the game makes; the rows that open those screens by
// their events make them here.
engine::Ref<UIEquipmentNewLogic>& byOccupationHolder() {
    static engine::Ref<UIEquipmentNewLogic> held;
    return held;
}
engine::Ref<UIEquipmentLogic>& composeHolder() {
    static engine::Ref<UIEquipmentLogic> held;
    return held;
}
void equipmentControllers() {
    // Both are made whichever screen the row is after, and each only if its holder is empty, so a
    // row may call this freely before raising its event.
    if (!byOccupationHolder()) byOccupationHolder() = UIEquipmentNewLogic::create();
    if (!composeHolder()) composeHolder() = UIEquipmentLogic::create();
}
void dropEquipmentControllers() {
    // This also runs after tests that never made these controllers, hence the null checks. Each
    // clears its screens before the reference is dropped, because afterwards nothing here could
    // reach them.
    if (byOccupationHolder()) byOccupationHolder()->deleteUI();
    if (composeHolder()) composeHolder()->deleteUI();
    byOccupationHolder() = nullptr;
    composeHolder() = nullptr;
}

// The older social screens' controllers, which nothing in the game makes; their rows make them here.
struct SocialControllers {
    engine::Ref<UIChatLogic> chat;
    engine::Ref<UIMailLogic> mail;
    engine::Ref<UIFriendLogic> friends;
};
// Gives the holder as it is, without making anything. Cleaning up has to use this one, since
// social() would create whatever is missing only to delete it again.
SocialControllers& socialHolder() {
    static SocialControllers held;
    return held;
}
// Fills in the missing controllers and returns the holder. Repeated calls within a test get the
// same three, which the closing functions of the mail rows depend on: they reach the controller
// that opened the screen.
SocialControllers& social() {
    SocialControllers& held = socialHolder();
    if (!held.chat) held.chat = UIChatLogic::create();
    if (!held.mail) held.mail = UIMailLogic::create();
    if (!held.friends) held.friends = UIFriendLogic::create();
    return held;
}
void dropSocialControllers() {
    SocialControllers& held = socialHolder();
    if (held.chat) held.chat->deleteUI();
    if (held.mail) held.mail->deleteUI();
    if (held.friends) held.friends->deleteUI();
    held = {};
}
// The chat window with a line of another player's and one of the player's own.
void openChat() {
    // Both lines are handed to the controller before the window is asked for, so that it opens
    // with them. The sender id marks whose line it is: 7 for the other player, kOwnRoleId for the
    // player's own.
    UIChatLogic* chat = social().chat;
    chat->receiveChatInfo(0, CHAT_WORLD, 7, "Brynna", "To the mill!");
    chat->receiveChatInfo(0, CHAT_WORLD, UIChatLogic::kOwnRoleId, "Aldric", "On my way");
    Events::raise(Events::CE_CHAT_SHOW);
}

constexpr int kBlade = 353101;   // equipment of the first occupation
constexpr int kStrike = 100011;  // the first hero's cast skill

// Hands out the table, built once on the first call. googletest asks for it while registering
// tests, before any SetUp has started the game, so building it must not touch the game: whatever
// needs a controller or data goes inside a lambda. Being one static vector also lets the census
// take begin() and end() from separate calls.
const std::vector<Opening>& openings() {
    static const std::vector<Opening> rows = [] {
        std::vector<Opening> r;
        // The town and its popups.
        r.push_back(opened("UIMain", [] { Events::raise(Events::MainUiOpen{.mode = 0}); }));
        // A part is listed beside its parent for reading only; the census searches the whole table
        // for the parent, so the order of rows does not matter to it.
        r.push_back(part("UIMainScroll", "UIMain"));
        for (const char* building :
             {"UIMainBuildingArena", "UIMainBuildingCamp", "UIMainBuildingChapter", "UIMainBuildingFaction",
              "UIMainBuildingLegion", "UIMainBuildingShip", "UIMainBuildingShop", "UIMainBuildingTavern",
              "UIMainBuildingTower", "UIMainBuildingTreasure"})
            r.push_back(part(building, "UIMain"));
        r.push_back(opened("UISettingMain", [] { logic<UISettingLogic>()->showUISettingMain(); }));
        r.push_back(opened("UISettingBattle", [] { logic<UISettingLogic>()->showUISettingBattle(); }));
        r.push_back(opened("UIPlayerInfo", [] { logic<UIMainLogic>()->showUIPlayerInfo(); }));
        r.push_back(opened("UIPlayerInfoResult", [] { logic<UIMainLogic>()->showUIPlayerInfoResult(); }));
        r.push_back(part("UIPlayerInfoResultScrollView", "UIPlayerInfoResult"));
        r.push_back(opened("UIPlayerChooseIcon", [] { logic<UIMainLogic>()->showUIPlayerChooseIcon(1); }));
        r.push_back(part("UIPlayerChooseIconScrollView", "UIPlayerChooseIcon"));
        r.push_back(opened("UIPlayerInfoModifyName", [] { logic<UIMainLogic>()->showUIPlayerInfoModifyName(); }));
        r.push_back(opened("UIPlayerInfoBindAccount", [] { logic<UIMainLogic>()->showUIPlayerInfoBindAccount(); }));
        // The popup is opened over a town that is already showing. The two then leave by different
        // ways: the row's own close takes the popup, and the general clearing takes the town.
        r.push_back(opened(
            "UIPlayerLevelUpResultNew",
            [] {
                Events::raise(Events::MainUiOpen{.mode = 0});
                logic<UIMainLogic>()->showUIPlayerLevelUpResult();
            },
            // It outlives the town so that a new level is never lost; a new link closes it.
            [] { logic<UIMainLogic>()->hideUIPlayerLevelUpResult(true); }));
        r.push_back(opened("UIAssistant", [] { logic<UIMainLogic>()->showUIAssistant(); }));
        r.push_back(part("UIAssistantScrollView", "UIAssistant"));
        r.push_back(opened("UIManagerChooseInstance", [] { logic<UIMainLogic>()->showUIManagerChooseInstance(); }));
        r.push_back(opened("UIManagerResultNew", [] {
            // A result with nothing filled in is enough for this test, which checks that the page
            // appears, draws and goes away, not what it says. The local reference keeps the object
            // alive for the length of the call.
            engine::Ref<AssistantResultData> result = engine::makeRef<AssistantResultData>();
            logic<UIMainLogic>()->showUIManagerResult(result.get());
        }));
        r.push_back(opened("UISystemOpen", [] { logic<UIMainLogic>()->showUISystemOpen(1); }));
        // An excuse does not take a class out of the census: the name must still be registered and
        // still be a screen, so a row left behind after its class is removed fails there.
        r.push_back(excused("UIPowerUp", "registered for its layout; no code of the game opens it"));
        r.push_back(excused("UITaskTest", "a layout for trying out the task effects; the game never shows it"));
        r.push_back(excused("UILabelTest", "a layout for trying out labels; the game never shows it"));
        r.push_back(excused("UIMainWar",
                            "the battle's head-up display, made by the battle scene; the battle "
                            "journeys and the battle HUD tests draw it"));
        // Chapters and instances.
        r.push_back(opened("UIChapter", [] { logic<UIChapterLogic>()->showUIChapter(0); }));
        r.push_back(part("UIChapterBar", "UIChapter"));
        r.push_back(opened("UIChapterGameStart", [] {
            // The first-game flag goes out before the page is asked for, with i0 = 1 in the
            // payload, so the listeners have it when the page opens.
            Events::EVENTPARAM firstGame;
            firstGame.i0 = 1;
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_LOGIN_FIRST_GAME_FLAG, &firstGame);
            logic<UIChapterLogic>()->showUIChapterGameStart();
        }));
        r.push_back(opened("UIChapterDevilStart", [] { logic<UIChapterLogic>()->showUIChapterDevilStart(); }));
        r.push_back(opened("UIInstance", [] { logic<UIInstanceLogic>()->showUIInstance(); }));
        r.push_back(part("UIInstanceSelect", "UIInstance"));
        r.push_back(opened("UIInstanceBar", [] { logic<UIInstanceLogic>()->showUIInstanceBar(0); }));
        r.push_back(part("UIInstanceBarScrollView", "UIInstanceBar"));
        r.push_back(part("UIInstanceDifficulty", "UIInstanceBar"));
        r.push_back(opened("UIInstanceDialog", [] { logic<UIInstanceLogic>()->showUIInstanceDialog(700001, 1); }));
        r.push_back(opened("UIStartDialog", [] { logic<UIInstanceLogic>()->showUIStartDialog(500001, 1); }));
        r.push_back(opened("UIInstanceDialogGuide", [] { logic<UIInstanceLogic>()->showUIInstanceDialogGuide(); }));
        r.push_back(part("UIInstanceDialogScrollView1", "UIInstanceDialog"));
        r.push_back(part("UIInstanceDialogScrollView2", "UIInstanceDialog"));
        r.push_back(part("UIInstanceDialogScrollView3", "UIInstanceDialog"));
        r.push_back(opened("UIInstanceVictoryNew", [] {
            engine::Ref<InstanceResultData> result = engine::makeRef<InstanceResultData>();
            logic<UIInstanceLogic>()->showUIInstanceVictory(result.get());
        }));
        r.push_back(opened("UIInstanceLoseNew", [] { logic<UIInstanceLogic>()->showUIInstanceLose(0, 0); }));
        r.push_back(excused("UIInstanceVictory",
                            "the older victory, which the game no longer opens; the legacy "
                            "screens test loads and drives it"));
        r.push_back(excused("UIInstanceLose",
                            "the older defeat, which the game no longer opens; the legacy "
                            "screens test loads and drives it"));
        r.push_back(opened("UIInstanceRanking", [] { logic<UIInstanceLogic>()->showUIInstanceRanking(); }));
        r.push_back(part("UIInstanceRankingScrollView", "UIInstanceRanking"));
        r.push_back(opened("UITower", [] {
            engine::Ref<BabelData> data = engine::makeRef<BabelData>();
            logic<UIInstanceLogic>()->showUITower(data.get());
        }));
        r.push_back(part("UITowerScrollView", "UITower"));
        r.push_back(opened("UITowerBar", [] { logic<UIInstanceLogic>()->showUITowerBar(1); }));
        r.push_back(opened("UITowerRanking", [] { logic<UIInstanceLogic>()->showUITowerRanking(1); }));
        r.push_back(part("UITowerRankingScrollView", "UITowerRanking"));
        r.push_back(opened("UITowerReward", [] { logic<UIInstanceLogic>()->showUITowerReward(1); }));
        r.push_back(part("UITowerRewardScrollView", "UITowerReward"));
        r.push_back(opened("UIInstanceReport", [] { logic<UIInstanceLogic>()->showUIInstanceReport(); }));
        r.push_back(part("UIInstanceReportScrollView", "UIInstanceReport"));
        r.push_back(opened("UIInstanceResult", [] {
            engine::Ref<InstanceResultData_GuaJi> result = engine::makeRef<InstanceResultData_GuaJi>();
            logic<UIInstanceLogic>()->showUIInstanceResultGuaJi(0, result.get());
        }));
        r.push_back(opened("UIInstanceResultReport", [] { logic<UIInstanceLogic>()->showUIInstanceResultReport(); }));
        r.push_back(opened("UIOrnament", [] {
            engine::Ref<InstanceDataTypeItem> kind = InstanceDataTypeItem::create();
            kind->setInstanceTypeID(1);
            kind->setIsOpen(true);
            logic<UIOrnamentBarLogic>()->showUIOrnament({kind});
        }));
        r.push_back(part("UIOrnamentSelect", "UIOrnament"));
        r.push_back(opened("UIOrnamentBar", [] { logic<UIOrnamentBarLogic>()->showUIOrnamentBar(); }));
        r.push_back(part("UIOrnamentBarScrollView", "UIOrnamentBar"));
        // The early battle dialogs: nothing in the game raises their events any more, so they open by them.
        r.push_back(opened("UIBattleStart", [] {
            // The controller has to exist before the event is raised: events are answered by
            // whoever listens at that moment, and without the controller no dialog would appear.
            // The same order holds for the other three battle dialogs.
            battleDialogs();
            raiseEvent(Events::CE_BATTLE_START_SHOW);
        }));
        r.push_back(opened("UIBattleChapterGoal", [] {
            battleDialogs();
            raiseEvent(Events::CE_BATTLE_CHAPTER_GOAL_SHOW);
        }));
        r.push_back(opened("UIBattleLose", [] {
            battleDialogs();
            raiseEvent(Events::CE_BATTLE_LOSE_SHOW);
        }));
        r.push_back(opened("UIBattleWin", [] {
            battleDialogs();
            raiseEvent(Events::CE_BATTLE_WIN_SHOW);
        }));
        // Heroes.
        r.push_back(opened("UIMemberList", [] { logic<UIMemberLogic>()->showUIMemberList(); }));
        r.push_back(part("UIMemberListScrollView", "UIMemberList"));
        r.push_back(opened("UIMemberFilter", [] { logic<UIMemberLogic>()->showUIMemberFilter(); }));
        // The argument chooses a page of the hero screen: 0 here, and kPageEquipment, kPageSkill
        // or kPageTreasure in the rows further down. Several rows open the screen first in this
        // way and then ask for a popup over it.
        r.push_back(opened("UIMemberMain", [] { logic<UIMemberLogic>()->showUIFollowerMain(0); }));
        r.push_back(opened("UIMemberArribute", [] {
            logic<UIMemberLogic>()->showUIFollowerMain(0);
            logic<UIMemberLogic>()->showArribute();
        }));
        r.push_back(
            opened("UIMemberMainAttributeDesc", [] { logic<UIMemberLogic>()->showUIMemberMainAttributeDesc(); }));
        r.push_back(opened("UIComment", [] { logic<UIMemberLogic>()->showUIComment(); }));
        r.push_back(part("UICommentScroll", "UIComment"));
        r.push_back(opened("UICommentInput", [] { logic<UIMemberLogic>()->showUICommentInput(); }));
        r.push_back(opened("UIMemberStarUp", [] {
            logic<UIMemberLogic>()->showUIFollowerMain(0);
            logic<UIMemberLogic>()->showUIMemberStarUp();
        }));
        r.push_back(opened("UIMemberStarUpResultNew", [] {
            // Two separate objects with equal contents: the page takes a before and an after, and
            // the row only needs both to be there.
            engine::Ref<FollowerData> before = hero(), after = hero();
            logic<UIMemberLogic>()->showUIMemberStarUpResult(before.get(), after.get());
        }));
        r.push_back(opened("UIMemberGroup", [] { logic<UIMemberLogic>()->showUIMemberGroup(false); }));
        r.push_back(part("UIMemberGroupScrollView", "UIMemberGroup"));
        r.push_back(part("UIMemberGroupScrollView2", "UIMemberGroup"));
        r.push_back(opened("UIMemberGroupMemberClick", [] {
            // The point is the middle of the 1280 by 720 view that SetUp starts: half of 1280 is
            // 640 and half of 720 is 360.
            logic<UIMemberLogic>()->showUIMemberGroupMemberClick({640, 360});
        }));
        r.push_back(opened("UIMemberGroupFilter", [] { logic<UIMemberLogic>()->showUIMemberGroupFilter(); }));
        r.push_back(opened("UIMemberGroupUse", [] { logic<UIMemberLogic>()->showUIMemberGroupUse(); }));
        r.push_back(opened("UIMemberLevelUp", [] { logic<UIMemberLogic>()->showUIMemberLevelUp(0); }));
        r.push_back(opened("UIMemberLevelUpAll", [] { logic<UIMemberLogic>()->showUIMemberLevelUpAll(); }));
        r.push_back(opened("UIMemberLevelUpResultNew", [] {
            engine::Ref<FollowerData> before = hero(), after = hero();
            logic<UIMemberLogic>()->showUIMemberLevelUpResult(before.get(), after.get());
        }));
        r.push_back(opened("UIGetMember", [] { logic<UIMemberLogic>()->showUIGetMember(); }));
        r.push_back(opened("UIGetMemberResult", [] {
            logic<UIMemberLogic>()->showUIGetMemberResult(2, {330001, 320002}, {2, 5});
        }));
        r.push_back(part("UIGetMemberResultAni2", "UIGetMemberResult"));
        r.push_back(opened("UIBoxContent", [] { logic<UIMemberLogic>()->showUIBoxContent(); }));
        r.push_back(part("UIBoxContentScroll", "UIBoxContent"));
        r.push_back(opened("UIMemberQualityUp", [] {
            logic<UIMemberLogic>()->showUIFollowerMain(0);
            logic<UIMemberLogic>()->showUIMemberQualityUp();
        }));
        r.push_back(opened("UIMemberActiveNew", [] {
            DataManager::getInstance()->setGuideState(1,
                                                      true);  // the first guide, after which a new hero shows its card
            logic<UIMemberLogic>()->showUIMemberActive(10001, 0, 0);
        }));
        r.push_back(opened("UIMonsterInfo", [] { logic<UIMemberLogic>()->showUIMonsterInfo(0); }));
        r.push_back(opened("UIBuffInfo", [] { logic<UIMemberLogic>()->showUIBuffInfo(50000); }));
        // A hero's pages beside the attributes, and their popups.
        r.push_back(opened("UIMemberEquipment", [] { logic<UIMemberLogic>()->showUIFollowerMain(kPageEquipment); }));
        r.push_back(part("UIMemberEquiptmentTableView", "UIMemberEquipment"));
        r.push_back(opened("UIMemberSkill", [] { logic<UIMemberLogic>()->showUIFollowerMain(kPageSkill); }));
        r.push_back(part("UIMemberSkillScrollView", "UIMemberSkill"));
        r.push_back(opened("UISkillInfo", [] {
            logic<UIMemberLogic>()->showUIFollowerMain(kPageSkill);
            // The popup is asked for over the open skill page, with kStrike because it belongs to
            // the hero that SetUp gave the player.
            logic<UIMemberLogic>()->showUISkillInfo(kStrike, 1, 0);
        }));
        r.push_back(part("UISkillInfoScroll", "UISkillInfo"));
        r.push_back(opened("UICombineSkillList", [] {
            logic<UIMemberLogic>()->showUIFollowerMain(kPageSkill);
            logic<UIMemberLogic>()->showUICombineSkillList();
        }));
        r.push_back(part("UICombineSkillListScroll", "UICombineSkillList"));
        r.push_back(opened("UIMemberTreasure", [] { logic<UIMemberLogic>()->showUIFollowerMain(kPageTreasure); }));
        r.push_back(part("UIMemberTreasureTableView", "UIMemberTreasure"));
        r.push_back(opened("UIMemberTreasureClick", [] {
            engine::Ref<OrnamentItemData> ring(OrnamentItemData::create());
            ring->setOrnamentOnlyId(1);
            ring->setOrnamentRealId(1);
            ring->addEntry(0, 1, 40);
            ring->setNewAmount(1);
            // This comes last, when the ids, the one entry and the amount are set, so that it
            // works from the finished ring. The local reference then keeps the ring alive through
            // both calls that follow.
            ring->refreshData();
            logic<UIMemberLogic>()->showUIFollowerMain(kPageTreasure);
            logic<UIMemberLogic>()->showUIMemberTreasureClick(ring.get());
        }));
        r.push_back(opened("UIMemberTreasureFilter", [] {
            logic<UIMemberLogic>()->showUIFollowerMain(kPageTreasure);
            logic<UIMemberLogic>()->showUIMemberTreasureFilter();
        }));
        // Synthesis.
        r.push_back(opened("UISynthsis", [] { logic<UISynthsisLogic>()->showUISynthsis(); }));
        r.push_back(part("UISynthsisScrollView", "UISynthsis"));
        r.push_back(part("UISynthsisEffect", "UISynthsis"));
        // The older equipment screens, which nothing in the game opens: by their events.
        r.push_back(opened("UIEquipmentNew", [] {
            equipmentControllers();
            // The same event serves this row and the UIEquipmentList row: with an occupation alone
            // it opens this screen, and with a heroId of 10001 added it opens the list for that
            // hero.
            Events::raise(Events::EquipmentNewShow{.occupation = 1});
        }));
        r.push_back(part("UIEquipmentScrollViewNew", "UIEquipmentNew"));
        r.push_back(opened("UIEquipmentList", [] {
            equipmentControllers();
            Events::raise(Events::EquipmentNewShow{.occupation = 1, .heroId = 10001});
        }));
        r.push_back(part("UIEquipmentListScrollView", "UIEquipmentList"));
        r.push_back(part("UIEquipmentListBar", "UIEquipmentList"));
        r.push_back(opened("UIEquipMemberList", [] {
            equipmentControllers();
            Events::raise(Events::EquipMemberListShow{.goodsId = kBlade});
        }));
        r.push_back(part("UIEquipmentMemberListScrollView", "UIEquipMemberList"));
        r.push_back(part("UIEquipMemberListAction", "UIEquipMemberList"));
        r.push_back(opened("UIEquipment", [] {
            equipmentControllers();
            Events::raise(Events::EquipmentShow{.heroId = 0});
        }));
        r.push_back(part("UIEquipmentScrollView", "UIEquipment"));
        r.push_back(part("UIEquipmentMemberBar", "UIEquipment"));
        r.push_back(opened("UIEquipmentPart", [] {
            equipmentControllers();
            Events::raise(Events::EquipmentPartShow{.goodsId = 0});
        }));
        r.push_back(part("UIEquipmentPartScrollView", "UIEquipmentPart"));
        // The tutorial guide's steps, each by its event with its guide type.
        for (const auto& [layer, guide] :
             std::vector<std::pair<const char*, int>>{{"UIGuide001", UIGuideLogic::kTask},
                                                      {"UIGuide003", UIGuideLogic::kHero},
                                                      {"UIGuide004", UIGuideLogic::kLineUp},
                                                      {"UIGuide005", UIGuideLogic::kLineUpSlot},
                                                      {"UIGuide006", UIGuideLogic::kLevelUpAll},
                                                      {"UIGuide010", UIGuideLogic::kTaskGoto},
                                                      {"UIGuide011", UIGuideLogic::kInstanceBattle},
                                                      {"UIGuide028", UIGuideLogic::kTavern},
                                                      {"UIGuide029", UIGuideLogic::kRecruit}})
            r.push_back(opened(layer, [guide] { Events::raise(Events::GuideShow{.guide = guide}); }));
        // Reward tasks.
        r.push_back(opened("UIRewardTaskMain", [] { logic<UIRewardTaskLogic>()->showUIRewardTaskMain(); }));
        r.push_back(opened("UIRewardTask", [] {
            // The reward-task main screen is put up before the page. The publish, accept and
            // instruction rows do the same, while the lookup and release popups are opened with
            // nothing under them.
            logic<UIRewardTaskLogic>()->showUIRewardTaskMain();
            logic<UIRewardTaskLogic>()->showUIRewardTask();
        }));
        r.push_back(part("UIRewardTaskBar", "UIRewardTask"));
        r.push_back(opened("UIRewardTaskLookup", [] {
            engine::Ref<RewardTaskItemData> item = engine::makeRef<RewardTaskItemData>();
            item->setHeadId(100005);
            logic<UIRewardTaskLogic>()->showUIRewardTaskLookUp(item.get(), 0);
        }));
        r.push_back(opened("UIRewardTaskPublish", [] {
            logic<UIRewardTaskLogic>()->showUIRewardTaskMain();
            logic<UIRewardTaskLogic>()->showUIRewardTaskPublish();
        }));
        r.push_back(opened("UIRewardTaskRelease", [] { logic<UIRewardTaskLogic>()->showUIRewardTaskRelease(); }));
        r.push_back(part("UIRewardTaskReleaseBtn", "UIRewardTaskRelease"));
        r.push_back(opened("UIRewardTaskAccept", [] {
            logic<UIRewardTaskLogic>()->showUIRewardTaskMain();
            logic<UIRewardTaskLogic>()->showUIRewardTaskAccept();
        }));
        r.push_back(opened("UIRewardTaskInstruction", [] {
            logic<UIRewardTaskLogic>()->showUIRewardTaskMain();
            logic<UIRewardTaskLogic>()->showUIRewardTaskInstruction();
        }));
        r.push_back(part("UIRewardTaskInstructionScroll", "UIRewardTaskInstruction"));
        // Tasks and achievements.
        r.push_back(opened("UITask", [] { logic<UITaskLogic>()->showUITask(); }));
        r.push_back(part("UITaskBar", "UITask"));
        r.push_back(opened("UITaskRewardNew", [] { logic<UITaskLogic>()->showUITaskReward(TaskReward{}); }));
        r.push_back(opened("UIAchievement", [] { logic<UIAchievementLogic>()->showUIAchievement(); }));
        r.push_back(part("UIAchievementButton", "UIAchievement"));
        r.push_back(part("UIAchievementBar", "UIAchievement"));
        r.push_back(
            opened("UIAchievementRewardNew", [] { logic<UIAchievementLogic>()->showUIAchievementReward({}, {}); }));
        // The bag.
        r.push_back(opened("UIPackage", [] { logic<UIPackageLogic>()->showUIPackage(0); }));
        r.push_back(part("UIPackageScrollView", "UIPackage"));
        r.push_back(opened("UIItemInfo", [] { logic<UIPackageLogic>()->showItemInformation(0, 0); }));
        r.push_back(opened("UIItemTrade", [] { logic<UIPackageLogic>()->showItemTrade(0, 0); }));
        r.push_back(opened("UIUse", [] { logic<UIPackageLogic>()->showUIUse(); }));
        r.push_back(opened("UIGetItemNew", [] { logic<UIPackageLogic>()->showUIGetItem({}, {}, 0, 0, {}); }));
        r.push_back(opened("UIPackageTreasureFilter", [] {
            // This popup and the sell-all one in the next row are both asked for with the bag open
            // on its treasure tab, hence kTreasures.
            logic<UIPackageLogic>()->showUIPackage(UIPackageLogic::kTreasures);
            logic<UIPackageLogic>()->showUIPackageTreasureFilter();
        }));
        r.push_back(opened("UITreasureSellAll", [] {
            logic<UIPackageLogic>()->showUIPackage(UIPackageLogic::kTreasures);
            logic<UIPackageLogic>()->showUITreasureSellAll();
        }));
        // Idle battles and the shop.
        r.push_back(opened("UIHang", [] { logic<UIHangLogic>()->showUIHang(); }));
        r.push_back(opened("UIHangGetReward", [] { logic<UIHangLogic>()->showUIHangResult(); }));
        r.push_back(part("UIHangGetRewardTableView", "UIHangGetReward"));
        r.push_back(opened("UIHangAni01", [] {
            logic<UIHangLogic>()->showUIHang();
            logic<UIHangLogic>()->showUIHangAni01();
        }));
        r.push_back(opened("UIShop", [] { logic<UIShopLogic>()->showUIShop(0); }));
        r.push_back(part("UIShopBar", "UIShop"));
        // Team rooms and the mailbox.
        r.push_back(opened("UITeam", [] { logic<UITeamLogic>()->showUITeam(); }));
        r.push_back(part("UITeamButton", "UITeam"));
        r.push_back(part("UITeamScroll", "UITeam"));
        r.push_back(opened("UITeamCreate", [] { logic<UITeamLogic>()->showUITeamCreate(); }));
        r.push_back(part("UITeamCreateBtn", "UITeamCreate"));
        r.push_back(opened("UITeamMine", [] { logic<UITeamLogic>()->showUITeamMine(); }));
        r.push_back(excused("UITeamBar", "registered for layouts that hold one; no screen of the game loads it"));
        r.push_back(excused("UITeamBarButton", "a button of that bar; no screen of the game loads it"));
        r.push_back(opened("UIMailNew", [] { logic<UIMailNewLogic>()->showUIMail(); }));
        r.push_back(part("UIMailNewScrollView", "UIMailNew"));
        r.push_back(part("UIMailBarNew", "UIMailNew"));
        // The older social screens, which nothing in the game opens: through their controllers' calls and events.
        r.push_back(opened(
            "UIMail",
            [] {
                Packets::CEamilList::CEamilBar welcome;
                welcome.id = 1;
                welcome.secondText = "Old Maren";
                // The list and the total are set together, one mail and a total of 1, before the
                // window is opened.
                DataManager::getInstance()->mailBars = {welcome};
                DataManager::getInstance()->setEmailTotalNum(1);
                social().mail->showUIMail();
            },
            [] { social().mail->deleteUI(); }));
        r.push_back(part("UIMailBar", "UIMail"));
        // The mail rows bring their own close. TearDown then calls deleteUI() on the same
        // controller once more, so that method has to put up with being called when its screens
        // are already gone.
        r.push_back(opened(
            "UIMailPopup", [] { social().mail->showUIMailPopup({}); }, [] { social().mail->deleteUI(); }));
        r.push_back(opened("UIFriend", [] {
            // Called only for its effect: it makes the friend controller that answers the event on
            // the next line.
            social();
            Events::raise(Events::CE_FRIEND_SHOW);
        }));
        r.push_back(excused("UIFriendBar1", "a friend's row, made inside the friend list by no layout of the game"));
        r.push_back(excused("UIFriendBar2", "a search result's row, made inside the add tab by no layout of the game"));
        r.push_back(opened("UIChat", openChat));
        r.push_back(part("UIChatBar1", "UIChat"));
        r.push_back(part("UIChatBar2", "UIChat"));
        r.push_back(opened("UIChatInsert", [] {
            openChat();
            social().chat->ShowUIChatInsert();
        }));
        r.push_back(excused("UIChatInsertScrollView2", "a layer of the emotion list with no layout of its own"));
        r.push_back(excused("UIChatInsertScrollView2EmotionBar", "a face of the emotion list with no layout of its own"));
        r.push_back(opened("UIRecharge", [] { logic<UIRechargeLogic>()->showUIRecharge(); }));
        r.push_back(part("UIRechargeBar", "UIRecharge"));
        r.push_back(part("UIRechargeScrollView", "UIRecharge"));
        // Dialogs of the framework, each with its own way to go.
        r.push_back(opened(
            "UITips1", [] { UITips1::createAndShow("a notice"); }, [] { UITips1::hideUI(); }));
        // The framework's dialogs are shown and hidden by static functions of their own classes;
        // no controller is looked up for them.
        r.push_back(opened(
            "UITips2", [] { UITips2::createAndShow("a question", {}); }, [] { UITips2::hideUI(); }));
        r.push_back(excused("UITips3", "a text label and nothing else; no code of the game opens it"));
        r.push_back(opened(
            "UITips4", [] { UITips4::createAndShow("a choice", {}, {}, {}); }, [] { UITips4::hideUI(); }));
        r.push_back(opened(
            "UITipsWaiting", [] { UITipsWaiting::showUI(5); }, [] { UITipsWaiting::hideUI(); }));
        r.push_back(opened(
            "UITipsAnnouncement", [] { UITipsAnnouncement::showUI("an announcement"); },
            [] { UITipsAnnouncement::hideUI(); }));
        // The login scene's pages belong to the login scene's own controller, which lives only in that scene; the
        // login screens tests and every journey's login open them.
        for (const char* page : {"UILogin", "UIPassport", "UIServerList", "UIPlayerInputName", "UICreateRole",
                                 "UIMovie01-07", "UIMovieCloseBtn", "UIAgreementKR", "UILoginKRBind"})
            r.push_back(excused(page,
                                "a page of the login scene, which makes its own controller; the login "
                                "journeys open it"));
        // These sit inside pages that are themselves excused. part() would fail the census,
        // because it demands a parent that some row opens, so they get an excuse instead.
        for (const char* row :
             {"UIServerListScroll", "UIServerListButton", "UIAgreementKRScroll1", "UIAgreementKRScroll2"})
            r.push_back(excused(row, "a row of a login page's list"));
        r.push_back(excused("LoadingGameScene", "the loading scene's own layer, made with its scene"));
        // The camp war.
        r.push_back(opened("UIFactionBattleEnroll", [] { logic<UIFactionBattleLogic>()->showUIFactionBattleEnroll(); }));
        r.push_back(part("UIFactionBattleEnrollScrollView", "UIFactionBattleEnroll"));
        r.push_back(part("UIFactionBattleEnrollTableView", "UIFactionBattleEnroll"));
        r.push_back(opened("UIFactionBattle", [] { logic<UIFactionBattleLogic>()->showUIFactionBattle(); }));
        r.push_back(part("UIFactionBattleTableView", "UIFactionBattle"));
        r.push_back(opened("UIFactionBattleResult", [] { logic<UIFactionBattleLogic>()->showUIFactionBattleResult(); }));
        r.push_back(opened("UIFactionBattlePlayerReport",
                           [] { logic<UIFactionBattleLogic>()->showUIFactionBattlePlayerReport(); }));
        r.push_back(part("UIFactionBattlePlayerReportScrollView", "UIFactionBattlePlayerReport"));
        r.push_back(part("UIFactionBattlePlayerReportScrollView2", "UIFactionBattlePlayerReport"));
        r.push_back(opened("UIFactionBattlePlayerReportContent",
                           [] { logic<UIFactionBattleLogic>()->showUIFactionBattleFollowerReport(); }));
        r.push_back(part("UIFactionBattlePlayerReportContentScrollView", "UIFactionBattlePlayerReportContent"));
        r.push_back(opened("UILegion", [] { logic<UILegionLogic>()->showUILegion(); }));
        // The same call as in the UILegion row. One opening puts objects of both classes on the
        // scene, and each row looks for its own.
        r.push_back(opened("UILegionMine", [] { logic<UILegionLogic>()->showUILegion(); }));
        r.push_back(part("UILegionMemberScrollView", "UILegionMine"));
        r.push_back(opened("UILegionList", [] { logic<UILegionLogic>()->showUILegionList(); }));
        r.push_back(part("UILegionListScrollView", "UILegionList"));
        r.push_back(opened("UILegionCreate", [] { logic<UILegionLogic>()->showUILegionCreate(); }));
        r.push_back(opened("UILegionChooseFlag", [] { logic<UILegionLogic>()->showUILegionChooseFlag(); }));
        r.push_back(part("UILegionChooseFlagScrollView", "UILegionChooseFlag"));
        r.push_back(opened("UILegionModify", [] { logic<UILegionLogic>()->showUILegionModify(); }));
        r.push_back(opened("UILegionMemberSetting", [] { logic<UILegionLogic>()->showUILegionMemberSetting(); }));
        r.push_back(opened("UILegionApproval", [] { logic<UILegionLogic>()->showUILegionApproval(); }));
        r.push_back(part("UILegionApprovalScrollView", "UILegionApproval"));
        r.push_back(opened("UILegionPlayerInfo", [] {
            engine::Ref<PlayerMessageData> card = engine::makeRef<PlayerMessageData>();
            card->setHeadId(100005);
            card->heroIds = {10001};
            logic<UILegionLogic>()->showPlayerMessage(card);
        }));
        r.push_back(opened("UILegionMessage", [] {
            logic<UILegionLogic>()->showUILegion();
            // Three steps from the outside in: open the legion screen, switch it to the message
            // tab, then ask for the page on that tab.
            logic<UILegionLogic>()->setUILegionType(UILegionLogic::kTabMessage);
            logic<UILegionLogic>()->showUILegionMessage();
        }));
        r.push_back(part("UILegionMessageScrollView", "UILegionMessage"));
        r.push_back(opened("UILegionMessageInput", [] { logic<UILegionLogic>()->showUILegionMessageInput(); }));
        r.push_back(opened("UILegionDevote", [] {
            logic<UILegionLogic>()->showUILegion();
            logic<UILegionLogic>()->showUILegionDevote();
        }));
        r.push_back(part("UILegionDevoteScroll", "UILegionDevote"));
        r.push_back(opened("UILegionDevoteGold", [] { logic<UILegionLogic>()->showUILegionDevoteGold(); }));
        r.push_back(opened("UILegionDevoteItem", [] { logic<UILegionLogic>()->showUILegionDevoteItem(); }));
        r.push_back(opened("UILegionRanking", [] {
            logic<UILegionLogic>()->showUILegion();
            logic<UILegionLogic>()->showUILegionRanking();
        }));
        r.push_back(part("UILegionRankingScrollView", "UILegionRanking"));
        r.push_back(opened("UILegionRewardRole", [] {
            // The rules page is reached through the handler of its button, called directly with a
            // null first argument and an empty second one, so the handler must not depend on
            // either.
            logic<UILegionLogic>()->onClickButtonCallBack_UILegionRankingActivityRuleBtn(nullptr, {});
        }));
        r.push_back(part("UILegionRankingScrollView2", "UILegionRewardRole"));
        r.push_back(opened("UILegionDonation", [] {
            logic<UILegionLogic>()->showUILegion();
            logic<UILegionLogic>()->showUILegionDonation();
        }));
        r.push_back(part("UILegionDonationScrollView", "UILegionDonation"));
        r.push_back(opened("UILegionDonationResult", [] { logic<UILegionLogic>()->showUILegionDonationResult(); }));
        r.push_back(opened("UILegionUpgrade", [] { logic<UILegionLogic>()->showUILegionUpgrade(); }));
        r.push_back(
            opened("UILegionUpgradeResult", [] { logic<UILegionLogic>()->showUILegionUpgradeResult(1, 2, 20, 25); }));
        // The arena: the game's clearing does not close its screens, its controller does.
        const auto closeArena = [] { logic<UIArenaLogic>()->deleteUI(); };
        // The arrival of arena data is what opens the screen, so the row raises that event itself
        // with the ladder as its kind; no server takes part.
        r.push_back(opened(
            "UIArenaNew", [] { Events::raise(Events::ArenaInfoReceived{.kind = UI_TYPE_ARENA_LADDER}); }, closeArena));
        r.push_back(part("UIArenaNewBar", "UIArenaNew"));
        r.push_back(part("UIArenaNewRankTableView", "UIArenaNew"));
        r.push_back(excused("UIArenaNewRank", "a registered class of the rank table that no layout holds"));
        r.push_back(opened(
            "UIArenaNewCombatLog", [] { raiseEvent(Events::CE_ARENA_COMBAT_LOG_RECEIVED); }, closeArena));
        r.push_back(part("UIArenaNewCombatLogBar", "UIArenaNewCombatLog"));
        r.push_back(opened(
            "UIArenaNewRole",
            [] {
                // Nothing in the game opens the rules popup; it shows only for a level with a reward.
                ArenaData* arena = DataManager::getInstance()->getArenaData();
                // The lists below are filled in step: entry 0 stands for group 1, with a first
                // reward of 10 and a second of 0. The group id is set to 1 so that it names that
                // same entry.
                arena->setGroupId(1);
                arena->groupIds = {1};
                arena->firstRewards = {10};
                arena->secondRewards = {0};
                logic<UIArenaLogic>()->showUIArenaNewRole();
            },
            closeArena));
        r.push_back(part("UIArenaNewRoleBar", "UIArenaNewRole"));
        // The leaderboards.
        r.push_back(opened("UIRankingList", [] { raiseEvent(Events::CE_RANKING_RECEIVED); }));
        r.push_back(part("UIRankingListBar", "UIRankingList"));
        r.push_back(part("UIRankingTreasureBar", "UIRankingList"));
        r.push_back(part("UIRankingListButton", "UIRankingList"));
        r.push_back(opened("UIRankingPlayerInfo", [] {
            engine::Ref<RankingPlayerData> card = engine::makeRef<RankingPlayerData>();
            Events::raise(Events::RankingPlayerInfoReceived{.card = card.get()});
        }));
        r.push_back(opened("UIRankingTreasureLookup", [] {
            // The payload carries a pointer to a list, so an empty list is passed and not a null
            // pointer. It only has to live until raise() returns.
            const Events::Objects<OrnamentItemData> none;
            Events::raise(Events::RankingOrnamentReceived{.treasures = &none});
        }));
        r.push_back(part("UIRankingTreasureScroll", "UIRankingTreasureLookup"));
        // The activity centre.
        r.push_back(opened("UIActivity", [] { logic<UIActivityLogic>()->showUIActivity(); }));
        r.push_back(part("UIActivityButton", "UIActivity"));
        // Each entry gives a page, the scroll list inside it and the method that shows it, and
        // yields two rows: twelve entries make 24 rows. A new page of this shape needs only
        // another entry; its method must have the same signature as the others, since all are held
        // in one pointer type.
        for (auto [page, row, show] :
             {std::tuple{"UIActivityGrade", "UIGradeScrollView", &UIActivityLogic::showUIActivityGrade},
              {"UIActivityForce", "UIForceScrollView", &UIActivityLogic::showUIActivityForce},
              {"UIActivityArenaLevel", "UIArenaLevelScrollView", &UIActivityLogic::showUIActivityArenaLevel},
              {"UIActivityCumulativeRecharge", "UICumulativeRechargeScrollView",
               &UIActivityLogic::showUIActivityCumulativeRecharge},
              {"UIActivityLotteryCount", "UILotteryCountScrollView", &UIActivityLogic::showUIActivityLotteryCount},
              {"UIActivityRechargeOne", "UIRechargeOneScrollView", &UIActivityLogic::showUIActivityRechargeOne},
              {"UIActivityServer", "UIServerScrollView", &UIActivityLogic::showUIActivityServer},
              {"UIActivitySignIn", "UISignInScrollView", &UIActivityLogic::showUIActivitySignIn},
              {"UIActivity7Day", "UI7DayScrollView", &UIActivityLogic::showUIActivity7Day},
              {"UIActivity7Day2", "UI7DayScrollView2", &UIActivityLogic::showUIActivity7Day2},
              {"UIActivityZBGroup", "UIZBGroupScrollView", &UIActivityLogic::showUIActivityZBGroup},
              {"UIActivityAnnouncement", "UIAnnouncementScrollView", &UIActivityLogic::showUIActivityAnnouncement}}) {
            // `show` is captured by value because the lambda runs long after the loop. The
            // activity centre is opened first, and the page is then shown through the member
            // pointer on the same controller.
            r.push_back(opened(page, [show] {
                logic<UIActivityLogic>()->showUIActivity();
                (logic<UIActivityLogic>()->*show)();
            }));
            r.push_back(part(row, page));
        }
        r.push_back(opened("UIActivityCountdown", [] { logic<UIActivityLogic>()->showUIActivityCountdown(); }));
        r.push_back(opened("UICountdownLookup", [] { logic<UIActivityLogic>()->showUICountdownLookup(); }));
        r.push_back(part("UICountdownScrollView", "UICountdownLookup"));
        r.push_back(opened("UIActivityInputKey", [] {
            logic<UIActivityLogic>()->showUIActivity();
            logic<UIActivityLogic>()->showUIActivityInputKey();
        }));
        r.push_back(opened("UIInputKey", [] { raiseEvent(Events::CE_INPUT_KEY_SHOW); }));
        r.push_back(opened("UIAnswerBook", [] { raiseEvent(Events::CE_ANSWER_BOOK_SHOW); }));
        r.push_back(opened("UIShare", [] { raiseEvent(Events::CE_SHARE_SHOW); }));
        r.push_back(opened("UIAffiche", [] {
            // The event carries pointers to the two texts. Making them static keeps the pointers
            // valid even if the screen holds on to one after the event.
            static const std::string title = "Roads open", text = "The bridge stands again.";
            Events::raise(Events::AfficheShow{.title = &title, .content = &text});
        }));
        r.push_back(part("UIAfficheScrollView", "UIAffiche"));
        // The pages of one reward each and the recharge rewards.
        for (const auto& [page, show] :
             {std::pair{"UIActivityDayRecharge", &UIActivityLogic::showUIActivityDayRecharge},
              {"UIActivityGiftPack1", &UIActivityLogic::showUIActivityGiftPack1},
              {"UIActivityGiftPack2", &UIActivityLogic::showUIActivityGiftPack2},
              {"UIActivityVIP", &UIActivityLogic::showUIActivityVIP},
              {"UIActivityArenaTimeLimited", &UIActivityLogic::showUIActivityArenaTimeLimited},
              {"UIActivityHero", &UIActivityLogic::showUIActivityHero}}) {
            // Like the loop above without the scroll lists; the one page here that has a list,
            // UIActivityHero, gets its part after the loop.
            r.push_back(opened(page, [show] {
                logic<UIActivityLogic>()->showUIActivity();
                (logic<UIActivityLogic>()->*show)();
            }));
        }
        r.push_back(part("UIHeroScrollView", "UIActivityHero"));
        r.push_back(opened("UIActivityShop", [] { Events::raise(Events::CE_ACTIVITY_SHOP_SHOW); }));
        r.push_back(part("UIActivityShopBar", "UIActivityShop"));
        // The recharge offers, which the recharge controller and the town raise.
        r.push_back(opened("UIFirstRecharge", [] { Events::raise(Events::CE_FIRST_RECHARGE_SHOW); }));
        r.push_back(opened("UIFirstRecharge2", [] { Events::raise(Events::CE_FIRST_RECHARGE2_SHOW); }));
        r.push_back(opened("UIMonthPay", [] { Events::raise(Events::CE_MONTH_PAY_SHOW); }));
        return r;
    }();
    return rows;
}

// Classes whose nodes are parts of screens, not screens: icons, list cells and effects placed by their screens.
bool isPiece(const CCBLoader::ClassRow& row) {
    // Names listed here are left out of the census, so a class belongs in the set only if it is
    // drawn as part of other screens; a real screen put here by mistake would go unreported.
    static const std::set<std::string> pieces{"UIItemClick",
                                              "UIItemClickSlider",
                                              "UIItemClickSliderSignIn",
                                              "UIEquipmentClick",
                                              "UIEquipmentClickSlider",
                                              "UISkillClick",
                                              "UISkillClickSlider",
                                              "UISkillClickWar",
                                              "UISkillClickWarSlider",
                                              "UISkillClickBattle",
                                              "UINumTip",
                                              "UILockClickGroup",
                                              "UIChapterClick",
                                              "UIChapterClickSlider",
                                              "UILegionFlagActionClick",
                                              "UICharacterClick",
                                              "UICharacterClickSlider",
                                              "UICharacterClickSliderList",
                                              "UICharacterClickList",
                                              "UICharacterClickSliderInstance",
                                              "UICharacterClickGroup",
                                              "UICharacterClickGroupScroll",
                                              "UICharacterClickWar",
                                              "UIPlayerActionClick",
                                              "UICharacterActionClick1",
                                              "UICharacterActionClick",
                                              "UICharacterActionClickMain"};
    // Two families are recognised by prefix, EFF and Emoji, so a new effect or emoji class needs
    // no entry in the set. The match is on the start of the registered name and respects case.
    return pieces.count(row.name) || row.name.starts_with("EFF") || row.name.starts_with("Emoji");
}

// Decides by making a real node: the loader registered under the row's name creates one, and only
// a UIBaseLayer counts. The reference lets go of the node on return. A name without a loader is no
// screen, and neither is a row whose className is UIDefaultPanel or UIAnimationPanel.
bool isScreen(CCBLoader& classes, const CCBLoader::ClassRow& row) {
    engine::layout::Loader* loader = classes.getNodeLoaderLibrary().find(row.name);
    if (!loader) return false;
    engine::Ref<engine::Node> node(loader->create());
    return dynamic_cast<UIBaseLayer*>(node.get()) && row.className != "UIDefaultPanel" &&
           row.className != "UIAnimationPanel";
}

// Walks the tree depth first and adds each node of the row's class, parents before children. It
// goes on below a match, so instances nested in one another are all found. The pointers own
// nothing and are good only while the nodes exist.
void collect(engine::Node* node, const CCBLoader::ClassRow& row, std::vector<engine::Node*>& found) {
    if (!node) return;
    if (row.isInstance(node)) found.push_back(node);
    for (const engine::Ref<engine::Node>& child : node->children()) collect(child.get(), row, found);
}

// A node counts as shown only if it and all its ancestors are visible: a visible popup under a
// hidden panel gives false. It does not ask whether the node is on the scene or inside the view,
// so it is used on nodes that onScene() has found.
bool shown(engine::Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

// Runs the whole application over the built content pack with a small player record. Each test
// goes through a full start and stop, so no screen or controller is meant to carry over from one
// to the next.
class EveryScreenTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        // Must be set before startRenderer(), which calls it to get the start scene. It refers to
        // the fixture, so TearDown empties the plugins while the fixture still exists.
        GameApplication::plugins().runStartScene = [this]() -> engine::Object* { return logo.get(); };
        GameApplication::startRenderer(1280, 720);
        // The application points the search at the installed pack; the test's pack is the built one.
        engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
        // The loading scene puts the town's badges in place before any screen opens.
        engine::SpriteFrameCache::instance().addSheet("20130603/ResourcesNew/UI_Main_i_1.plist");
        // A player of a few levels, with nothing else yet.
        PlayerData* me = DataManager::getInstance()->getPlayerData(true);
        me->setCharacterId(100001);
        me->setName("Aldric");
        me->setHeadId(100001);
        me->setFollowerId(10001);
        me->setGrade(3);
        // and the hero the role was made with.
        engine::Ref<FollowerData> first = hero();
        first->setGrade(1);
        // The manager gets the hero in two places: as a record, and in an index by quality and
        // occupation. The index is filled only if the database has a row for 10001, because both
        // values come from that row.
        DataManager::getInstance()->addFollowerData(first);
        if (const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(10001))
            DataManager::getInstance()->addFollowerIndex(10001, row->quality, row->occupation);
        // One frame passes before the test body, so work that the start left for the next frame is
        // done and does not count as part of opening a screen.
        frame();
    }
    void TearDown() override {
        // The order matters. Screens are cleared while the controllers behind them still exist,
        // then the controllers made by hand are dropped, then a frame lets the removals finish,
        // and only after that does the application stop.
        raiseEvent(Events::CE_UI_DELETE_ALL);
        if (battleHolder()) battleHolder()->deleteUI();
        battleHolder() = nullptr;
        dropEquipmentControllers();
        dropSocialControllers();
        // Hidden whichever row ran, since the waiting dialog has its own way out and the general
        // clearing is not relied on to take it.
        UITipsWaiting::hideUI();
        frame();
        GameApplication::stop();
        GameApplication::plugins() = {};
        PackTest::TearDown();
    }

    // Searches from the scene root at the time of the call. Ask again after anything that opens or
    // closes screens, as the test does; an earlier result may point to nodes that are gone.
    std::vector<engine::Node*> onScene(const CCBLoader::ClassRow& row) {
        std::vector<engine::Node*> found;
        collect(scene, row, found);
        return found;
    }

    // The start scene callback hands out a bare pointer to this object, so the fixture holds the
    // reference for as long as the application runs.
    engine::Ref<engine::Object> logo = engine::makeRef<engine::Object>();
};

// Every registered class is a piece of a screen, a layout without code, or has its row; a row names a registered
// class once, and a part's screen is itself opened.
TEST_F(EveryScreenTest, EveryRegisteredScreenClassIsOpenedOrExcusedWithAReason) {
    CCBLoader& classes = *CCBLoader::GetMe();
    std::set<std::string> rows;
    for (const Opening& opening : openings()) {
        // insert() reports false for a name already in the set. A doubled name could also give two
        // tests the same name, which googletest does not accept.
        EXPECT_TRUE(rows.insert(opening.screen).second) << opening.screen << " has two rows";
        const CCBLoader::ClassRow* registered = classes.find(opening.screen);
        EXPECT_NE(registered, nullptr) << opening.screen << " is in the table but not registered";
        // The class check needs a registered row, so an unknown name is reported once, above, and
        // the remaining checks still run.
        if (registered) {
            EXPECT_TRUE(isScreen(classes, *registered)) << opening.screen << " is not a screen";
        }
        EXPECT_TRUE(opening.open || !opening.excuse.empty() || !opening.partOf.empty()) << opening.screen;
        if (!opening.partOf.empty()) {
            // The parent must be a row with an opening of its own. A name that is misspelt and a
            // parent that is itself a part or excused both end in the same message.
            const auto parent = std::find_if(openings().begin(), openings().end(),
                                             [&](const Opening& o) { return o.screen == opening.partOf; });
            EXPECT_TRUE(parent != openings().end() && parent->open)
                << opening.screen << " is part of " << opening.partOf << ", which no row opens";
        }
    }
    // Names are gathered first and compared once at the end, so a single failure lists every class
    // that still needs a row.
    std::vector<std::string> missing;
    int screens = 0;
    for (const CCBLoader::ClassRow& row : classes.rows()) {
        // This is the other direction, from the registry to the table. The loop above only proves
        // that the rows fit the registry, not that they cover it.
        if (!isScreen(classes, row) || isPiece(row)) continue;
        ++screens;
        if (!rows.count(row.name)) missing.push_back(row.name);
    }
    EXPECT_EQ(missing, std::vector<std::string>{}) << "a registered screen with neither an opening nor an excuse";
    // Guards the loop itself. If the registry were empty or isScreen() turned everything away,
    // nothing would be missing and the comparison above would pass; at least 141 screens have to
    // be counted.
    EXPECT_GT(screens, 140);
}

// One test for each row that has an opening. As a class of its own it leaves the census in
// EveryScreenTest to run once, not once per row.
class OpenEveryScreen : public EveryScreenTest, public testing::WithParamInterface<Opening> {};

// The screen shows, drawn without an error line, and the game's clearing (or its own way out) takes it off the scene.
TEST_P(OpenEveryScreen, OpensDrawsAndCloses) {
    const Opening& opening = GetParam();
    const CCBLoader::ClassRow* row = CCBLoader::GetMe()->find(opening.screen);
    ASSERT_NE(row, nullptr);
    // Draws the scene before the screen is opened, as the baseline. If that takes 12 draw calls,
    // the same scene with the screen on it has to take at least 13.
    draw();
    const int before = renderer->stats().drawCalls;
    // Capture starts after the baseline and is read before closing, so it judges what opening, one
    // frame and the second draw have logged.
    LogCapture log;
    opening.open();
    frame();
    std::vector<engine::Node*> found = onScene(*row);
    // Fatal, because the next check would fail on an empty list too, with the misleading message
    // that the screen is hidden.
    ASSERT_FALSE(found.empty()) << opening.screen << " is not on the scene";
    // One shown instance is enough, since a class may be on the scene several times with some
    // copies hidden.
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), shown)) << opening.screen << " is on the scene but hidden";
    draw();
    EXPECT_GT(renderer->stats().drawCalls, before) << opening.screen << " draws nothing";
    EXPECT_EQ(log.errors, std::vector<std::string>{});

    // Runs before the general clearing, which follows for every row. A screen the event takes
    // needs no close; one that outlives it would fail the last check without its own.
    if (opening.close) opening.close();
    raiseEvent(Events::CE_UI_DELETE_ALL);
    // The battle controller was made by the row and not by the game, so it is told directly to
    // drop its dialogs. TearDown does this again, so deleteUI() must stand a second call.
    if (battleHolder()) battleHolder()->deleteUI();
    frame();
    // The scene is searched afresh, because the nodes in `found` may be destroyed by now. Nodes
    // may stay on the scene as long as they are not shown, and an empty result passes.
    const std::vector<engine::Node*> left = onScene(*row);
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), shown)) << opening.screen << " stays shown after closing";
}

// Copies only the rows with something to run. Parts and excused classes are covered by the census,
// and as parameters they would call an empty std::function, which throws.
std::vector<Opening> openedRows() {
    std::vector<Opening> rows;
    std::copy_if(openings().begin(), openings().end(), std::back_inserter(rows),
                 [](const Opening& o) { return static_cast<bool>(o.open); });
    return rows;
}

// The screen's name becomes the test's name, so one screen can be run by a filter. googletest
// accepts letters, digits and underscores there; UIMovie01-07, with its dash, is in the table but
// excused, so it never gets here.
INSTANTIATE_TEST_SUITE_P(Rows, OpenEveryScreen, testing::ValuesIn(openedRows()),
                         [](const testing::TestParamInfo<Opening>& info) { return info.param.screen; });

}  // namespace
