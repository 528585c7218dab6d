// The legion's one controller: the window with its tabs and the tab click flag's timer, the directory and creation,
// the player's own legion with its members, posts and approvals, the player card, the message board, and every legion
// request. It tells the legion tables apart for their bindings, and is the delegate of the legion's two free texts.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/geometry.h"
#include "engine/controls/table_view.h"
#include "game/core/events/event_ids.h"
#include "game/data/model/legion_data.h"
#include "game/features/legion/legion_devote_screens.h"
#include "game/features/legion/legion_donation_screens.h"
#include "game/features/legion/legion_ranking_screens.h"
#include "game/features/legion/legion_screens.h"
#include "game/features/legion/legion_upgrade_screens.h"
#include "game/ui/screen/base_logic.h"

class PlayerMessageData;

class UILegionLogic : public Controller<UILegionLogic> {
public:
    // The tabs of the window (UI_TYPE_LEGION); the approval tab has no button of its own.
    enum Tab : int { kTabMine = 0, kTabMessage = 1, kTabRanking = 2, kTabApproval = 3, kTabDonation = 4, kTabDevote = 5 };
    // Posts of a member record.
    enum Post : int { kPostMember = 0, kPostPresident = 1, kPostVicePresident = 2 };
    // The two free texts that the controller is the delegate of.
    enum EditKind : int { kEditMessage = 0, kEditNotice = 1 };

    static constexpr float kTabClickSeconds = 1.5f;
    // Pages of the window carry this tag, so that a tab switch hides every page whatever its class.
    static constexpr int kPageTag = 4710;
    // Flags 301-320, shown in rows of seven.
    static constexpr int kFirstFlag = 301;
    static constexpr int kFlagCount = 20;
    static constexpr int kFlagRows = 3;
    // Bytes the mirror labels keep of a message and of a notice.
    static constexpr std::size_t kMessageBytes = 120;
    static constexpr std::size_t kNoticeBytes = 150;
    // A directory or create name past kNameCheckBytes is cut to kNameKeepBytes.
    static constexpr std::size_t kNameCheckBytes = 18;
    static constexpr std::size_t kNameKeepBytes = 24;
    // The legion's own shop.
    static constexpr int kLegionShop = 204;
    // Cell sizes of the legion tables, in points.
    static constexpr engine::Size kWideRow{1080, 80};
    static constexpr engine::Size kApprovalRow{600, 100};
    static constexpr engine::Size kMessageRow{520, 80};
    // The donation table's rows, and the contribution table's share of its view's height.
    static constexpr engine::Size kDonationRow{520, 80};
    static constexpr int kDevoteRowsInView = 8;
    // Silver is devoted in steps of this; goods of this id one by one.
    static constexpr int kSilverStep = 10'000;
    static constexpr int kDevoteGoods = 2001;

    static constexpr auto events() {
        using L = UILegionLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll),
                          onEvent(Events::CE_LEGION_SEARCH_REQUEST, &L::onSearchRequest),
                          onEvent(Events::CE_LEGION_SEARCH_RECEIVED, &L::onSearchReceived),
                          onEvent(Events::CE_LEGION_HIDE, &L::onHide),
                          onEvent(Events::CE_LEGION_CREATE_HIDE, &L::onCreateHide),
                          onEvent(Events::CE_LEGION_CREATED, &L::onCreated),
                          onEvent(Events::CE_LEGION_INFO_RECEIVED, &L::onInfoReceived),
                          onEvent(Events::CE_LEGION_REQUEST, &L::onLegionRequest),
                          onEvent(Events::CE_LEGION_MESSAGES_RECEIVED, &L::onMessagesReceived),
                          onEvent(Events::CE_LEGION_APPLY_LIST_RECEIVED, &L::onApplyListReceived),
                          onEvent(Events::CE_LEGION_APPROVAL_RESULT, &L::onApprovalResult),
                          onEvent(Events::CE_LEGION_QUIT_RESULT, &L::onQuitResult),
                          onEvent(Events::CE_LEGION_DISBANDED, &L::onDisbanded),
                          onEvent(Events::CE_LEGION_SEAT_RESULT, &L::onSeatResult),
                          onEvent(Events::CE_LEGION_FLAG_CHOSEN, &L::onFlagChosen),
                          onEvent(Events::CE_LEGION_MODIFY, &L::onModify),
                          onEvent(Events::CE_PLAYER_MESSAGE_RECEIVED, &L::onPlayerMessageReceived),
                          onEvent(Events::CE_LEGION_APPLY_RESULT, &L::onApplyResult),
                          onEvent(Events::CE_LEGION_SPEAK_RESULT, &L::onSpeakResult),
                          onEvent(Events::CE_LEGION_MODIFY_RESULT, &L::onModifyResult),
                          onEvent(Events::CE_PLAYER_MESSAGE_REQUEST, &L::onPlayerMessageRequest),
                          onEvent(Events::CE_LEGION_FLAG_CHOOSE_SHOW, &L::onFlagChooseShow),
                          onEvent(Events::CE_LEGION_DONATION_LIST_RECEIVED, &L::onDonationListReceived),
                          onEvent(Events::CE_LEGION_RANKING_RECEIVED, &L::onRankingReceived),
                          onEvent(Events::CE_LEGION_DONATION_RESULT, &L::onDonationResultReceived),
                          onEvent(Events::CE_LEGION_DONATION_CHANGED, &L::onDonationChanged),
                          onEvent(Events::CE_LEGION_DONATION_LIST_REQUEST, &L::onDonationChanged),
                          onEvent(Events::CE_LEGION_REFRESH, &L::onLegionRefresh),
                          onEvent(Events::CE_LEGION_UPGRADE_RESULT, &L::onUpgradeResult),
                          onEvent(Events::CE_LEGION_DEVOTE_RANKING_RECEIVED, &L::onDevoteRankingReceived));
    }

    UILegionLogic() = default;
    ~UILegionLogic() override;
    bool init() override;

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onSearchRequest(Events::EventInfo&);
    Events::EVENT_EXE onSearchReceived(Events::EventInfo& info);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onCreateHide(Events::EventInfo&);
    Events::EVENT_EXE onCreated(Events::EventInfo&);
    Events::EVENT_EXE onInfoReceived(Events::EventInfo&);
    Events::EVENT_EXE onLegionRequest(Events::EventInfo&);
    Events::EVENT_EXE onMessagesReceived(Events::EventInfo&);
    Events::EVENT_EXE onApplyListReceived(Events::EventInfo&);
    Events::EVENT_EXE onApprovalResult(Events::EventInfo&);
    Events::EVENT_EXE onQuitResult(Events::EventInfo&);
    Events::EVENT_EXE onDisbanded(Events::EventInfo& info);
    Events::EVENT_EXE onSeatResult(Events::EventInfo& info);
    Events::EVENT_EXE onFlagChosen(Events::EventInfo& info);
    Events::EVENT_EXE onModify(Events::EventInfo&);
    Events::EVENT_EXE onPlayerMessageReceived(Events::EventInfo& info);
    Events::EVENT_EXE onApplyResult(Events::EventInfo&);
    Events::EVENT_EXE onSpeakResult(Events::EventInfo& info);
    Events::EVENT_EXE onModifyResult(Events::EventInfo&);
    Events::EVENT_EXE onPlayerMessageRequest(Events::EventInfo& info);
    Events::EVENT_EXE onFlagChooseShow(Events::EventInfo& info);
    Events::EVENT_EXE onDonationListReceived(Events::EventInfo&);
    Events::EVENT_EXE onRankingReceived(Events::EventInfo& info);
    Events::EVENT_EXE onDonationResultReceived(Events::EventInfo&);
    Events::EVENT_EXE onDonationChanged(Events::EventInfo&);
    Events::EVENT_EXE onLegionRefresh(Events::EventInfo&);
    Events::EVENT_EXE onUpgradeResult(Events::EventInfo& info);
    Events::EVENT_EXE onDevoteRankingReceived(Events::EventInfo&);

    // Requests.
    void sendLegionCreate(const std::string& name, int flagId);
    void sendMyLegion();
    void sendRetrievalLegion(const std::string& name);
    void sendApplyLegion(int legionId);
    void sendSignoutLegion();
    void sendModifyLegion(const std::string& notice, int flagId);
    void sendVicepresidentLegion(int characterId, bool appoint);
    void sendLegionApproval();
    void senSeatLegion(int characterId);
    void sendDeleteLegion(int characterId);
    void sendApprovalLegion(int characterId, bool agree);
    void sendGetMessageLegion();
    void sendMessageLegion(const std::string& text);
    void sendDonattonLegion(int characterId);
    void sendDonattonLegionList();
    void sendRankingLegion(int kind);
    void sendUpgradeLegion();
    void sendLegionDevote(int silver, int goodsId, int count);
    void sendLegionDevoteRanking();
    void sendPlayerMessage(int characterId);

    // The window and its tabs (legion_logic.cpp).
    void showUILegion();
    void hideUILegion();
    void setUILegionType(int type);
    void hideUIItems();
    void refreshUIBttion();
    void refreshBtnValue(float);
    void deleteUI();
    // Rows and cell size of a legion table, told apart by identity; 0 and no size for a table of no legion screen.
    unsigned numberOfCellsInTableView(const engine::TableView* table);
    engine::Size cellSizeForTable(const engine::TableView* table);
    // The shared delegate of the message input and the notice dialog.
    void editBoxEditingDidBegin(engine::EditBox& box, int kind);
    void editBoxReturn(engine::EditBox& box, int kind);
    void editBoxEditingDidEnd(engine::EditBox& box, int kind);
    // A legion's flag on the sprite; an id that is no flag hides it.
    static void showFlag(engine::Sprite* sprite, int flagId);
    // Item icons of reward and donation rows: the bag's item popup for the goods id the icon carries.
    void callBackGoodItem(engine::Object* icon);
    void callBackArenaItem(engine::Object* userObject);

    // The directory, creation, the flag chooser and the notice dialog (legion_directory.cpp).
    void showUILegionList();
    void hideUILegionList();
    void setUILegionListScrollViewCellInfo(UILegionListScrollView* row, unsigned index);
    void refreshUILegionListScrollView();
    void selectLegionList(UILegionListScrollView* row);
    void setUILegionListMessage(int index);
    void showUILegionCreate();
    void initUILegionCreate();
    void hideUILegionCreate();
    void showUILegionChooseFlag(int unused = -1);
    void hideUILegionChooseFlag();
    void setUILegionChooseFlagScrollViewCellInfo(UILegionChooseFlagScrollView* row, unsigned index);
    void selectUILegionChooseFlag(UILegionFlagActionClick* icon);
    void callBackChooseFlag(engine::Object* icon);
    void showUILegionModify();
    void hideUILegionModify();
    void refreshUILegionFlagId(int flagId);
    void modifyLegion();

    // The player's own legion, members, posts, approvals, leaving and the player card (legion_mine.cpp).
    void showUILegionMine();
    void initUILegionMine();
    void refreshLegionMineApprovalTip();
    void setUILegionMemberScrollViewCellInfo(UILegionMemberScrollView* row, unsigned index);
    void showUILegionMemberSetting();
    void hideUILegionMemberSetting();
    void oncallback_ok(engine::Object* sender);
    void seatLegion(int characterId);
    void showUILegionApproval();
    void hideUILegionApproval();
    void setUILegionApprovalScrollViewCellInfo(UILegionApprovalScrollView* row, unsigned index);
    void refreshUILegionApproval();
    void Leaveoncallback_ok(engine::Object* sender);
    void signoutLegion();
    void callBackPlayerInfo(engine::Object* icon);
    void callBackPlayerInfo1(engine::Object* userObject);
    void showPlayerMessage(PlayerMessageData* profile);
    void initPlayerMessage(PlayerMessageData* profile);
    void hidePlayerMessage();
    void hideUILegionPlayerInfo() { hidePlayerMessage(); }

    // The message board (legion_board.cpp).
    void showUILegionMessage();
    void initUILegionMessage();
    void setUILegionMessageScrollViewCellInfo(UILegionMessageScrollView* row, unsigned index);
    void showUILegionMessageInput();
    void hideUILegionMessageInput();

    // Devotion and the contribution page (legion_devote.cpp).
    void refreshUIlegion();
    void showUILegionDevote();
    void initUILegionDevote();
    void setUILegionDevoteScrollCellInfo(UILegionDevoteScroll* row, unsigned index);
    void showUILegionDevoteGold();
    void initUILegionDevoteGold();
    void refreshUIlegionDevoteGold();
    void changeUILegionDevoteGold(int typed);
    void hideUILegionDevoteGold();
    void showUILegionDevoteItem();
    void initUILegionDevoteItem();
    void refreshUIlegionDevoteItem();
    void changeUILegionDevoteItem(int typed);
    void hideUILegionDevoteItem();

    // The rankings and their reward rules (legion_ranking.cpp).
    void showUILegionRanking();
    void initUILegionRanking();
    void refreshUIRankingBttion();
    void setUILegionRankingScrollViewCellInfo(UILegionRankingScrollView* row, unsigned index);
    void selectLegionRanking(UILegionRankingScrollView* row);
    void showUILegionRewardRole();
    void initUILegionRewardRole();
    void hideUILegionRewardRole();
    void setUILegionRankingScrollView2CellInfo(UILegionRankingScrollView2* row, unsigned index);

    // Soul-stone donations (legion_donation.cpp).
    void showUILegionDonation();
    void setUILegionDonationScrollViewCellInfo(UILegionDonationScrollView* row, unsigned index);
    void showUILegionDonationResult();
    void initUILegionDonationResult();
    void hideUILegionDonationResult();
    // Donated out of asked, in per cent.
    static float donationPercent(const LegionDonationData& request);

    // The upgrade (legion_upgrade.cpp).
    void showUILegionUpgrade();
    void initUILegionUpgrade();
    void hideUILegionUpgrade();
    void showUILegionUpgradeResult(int oldGrade, int newGrade, int oldCapacity, int newCapacity);
    void initUILegionUpgradeResult(int oldGrade, int newGrade, int oldCapacity, int newCapacity);
    void hideUILegionUpgradeResult();

    // The frame's buttons.
    void onClickButtonCallBack_UILegionCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMyLegionBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMessageBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionRankingBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDonationBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionApprovalBtn(engine::Object*, engine::ControlEvent);
    // The directory's, the create dialog's, the chooser's and the notice dialog's.
    void onClickButtonCallBack_UILegionListCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionListSearchButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionListJoinBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UILegionListCreateBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionListScrollViewCheckBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UILegionCreateConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionCreateCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionCreateChangeFlagBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionChooseFlagConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionChooseFlagCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionModifyChangeIconBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionModifyConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionModifyCloseBtn(engine::Object*, engine::ControlEvent);
    // The my-legion page's, the member settings', the approval popup's and the player card's.
    void onClickButtonCallBack_UILegionMineChangeDescBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMineLeaveBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMineApprovalBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMineUpgradeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMineEnterShopBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMemberScrollViewCheckBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMemberSetting1Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMemberSetting2Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMemberSetting3Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMemberSettingCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionApprovalAgreeAllBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionApprovalRefuseAllBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionApprovalCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionApprovalScrollViewAgreeBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UILegionApprovalScrollViewRefuseBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UILegionPlayerInfoCloseBtn(engine::Object*, engine::ControlEvent);
    // The message board's.
    void onClickButtonCallBack_UILegionMessagePublishBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMessageInputConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMessageInputCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionMessageScrollViewCheckBtn(engine::Object*, engine::ControlEvent);
    // The contribution page's and the devotion dialogs'.
    void onClickButtonCallBack_UILegionDevoteGoldBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteItemBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteGoldAllBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteGoldPlusBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteGoldMinusBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteGoldConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteGoldCancelBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteGoldCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteItemAllBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteItemPlusBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteItemMinusBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteItemConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteItemCancelBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDevoteItemCloseBtn(engine::Object*, engine::ControlEvent);
    // The ranking page's and the reward popup's.
    void onClickButtonCallBack_UILegionRankingForceBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionRankingDonationBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionRankingActivityBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionRankingActivityRuleBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionRankingScrollViewCheckBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UILegionRewardRole1Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionRewardRole2Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_onClickUILegionRewardRoleCloseBtn(engine::Object*, engine::ControlEvent);
    // The donation page's and the donors popup's.
    void onClickButtonCallBack_UILegionDonationAskBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDonationRecordBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDonationScrollViewBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDonationScrollViewCheckBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDonationResultConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionDonationResultCloseBtn(engine::Object*, engine::ControlEvent);
    // The upgrade dialog's and its result's.
    void onClickButtonCallBack_UILegionUpgradeConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionUpgradeCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionUpgradeResultConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILegionUpgradeResultCloseBtn(engine::Object*, engine::ControlEvent);

    // What is on show, for tests and the census.
    int currentTab() const { return tab_.current; }
    bool tabClickable() const { return tab_.clickable; }
    int joinWait() const { return directory_.joinWait; }
    int newLegionFlagId() const { return create_.flagId; }
    int chooserFlagId() const { return chooser_.flagId; }
    int chooserSelectedFlagId() const { return chooser_.selectedFlagId; }
    int modifyFlagId() const { return modify_.flagId; }
    int selectedLegionIndex() const { return directory_.selectedIndex; }
    int memberSettingId() const { return mine_.settingMember; }
    bool approvalAsked() const { return mine_.approvalAsked; }
    bool approvalAgreed() const { return mine_.approvalAgreed; }
    UILegion* frame() const { return frame_; }
    UILegionMine* minePage() const { return pages_.mine; }
    UILegionMessage* messagePage() const { return pages_.message; }
    UILegionList* directory() const { return directory_.list; }
    UILegionCreate* createDialog() const { return create_.dialog; }
    UILegionChooseFlag* flagChooser() const { return chooser_.dialog; }
    UILegionModify* modifyDialog() const { return modify_.dialog; }
    UILegionMemberSetting* memberSetting() const { return mine_.setting; }
    UILegionApproval* approval() const { return mine_.approval; }
    UILegionPlayerInfo* playerCard() const { return card_; }
    UILegionMessageInput* messageInput() const { return board_.input; }
    int rankingKind() const { return tab_.rankingKind; }
    int rewardRuleTab() const { return tab_.rewardRuleTab; }
    int rankingSelection() const { return popups_.rankingSelection; }
    int devoteAmount() const { return devote_.amount; }
    UILegionDevote* devotePage() const { return pages_.devote; }
    UILegionRanking* rankingPage() const { return pages_.ranking; }
    UILegionDonation* donationPage() const { return pages_.donation; }
    UILegionDevoteGold* devoteGold() const { return popups_.devoteGold; }
    UILegionDevoteItem* devoteItem() const { return popups_.devoteItem; }
    UILegionRewardRole* rewardRule() const { return popups_.rewardRule; }
    UILegionDonationResult* donationResult() const { return popups_.donationResult; }
    UILegionUpgrade* upgradeDialog() const { return popups_.upgrade; }
    UILegionUpgradeResult* upgradeResult() const { return popups_.upgradeResult; }

private:
    static LegionData* legion();
    // The player's own member record, or null: no record, no rights.
    static LegionMemberInfoData* ownRecord();
    // The member the open settings act on, while that character is still in the list.
    LegionMemberInfoData* settingMember() const;
    static int ownPost();
    // A retained screen opened with the shared steps: loaded once, put under the game layer and centred at its first
    // showing, then shown on top.
    template <class T>
    T* openRetained(engine::Ref<T>& holder);
    // A page of the window: loaded into the frame at its first showing after the frame opened, and tagged as a page.
    template <class Page>
    Page* openPage(engine::Ref<Page>& page);
    // The page on show, the tab click flag set again, and the frame raised.
    void pageShown(engine::Node* page);
    // A page's place in the frame: centred across, below the tab buttons.
    void placePage(engine::Node* page) const;
    void selectLegionRow(UILegionListScrollView* row, int index);
    void bindMemberList();
    void bindApprovalList();
    // The ranking list of the kind on show: kinds 1 and 2 share one.
    RefList<LegionInfoData>& rankingList();
    bool rankingShown() const;

    struct Tabs {
        int current = kTabMine;  // survives the frame's closing; an own-legion reply starts on kTabMine
        bool clickable = true;   // a gated tab button acts only while set
        int rankingKind = -1;
        int rewardRuleTab = -1;
    } tab_;
    engine::Ref<UILegion> frame_;
    // Children of the frame, dropped with it.
    struct Pages {
        engine::Ref<UILegionMine> mine;
        engine::Ref<UILegionMessage> message;
        engine::Ref<UILegionDonation> donation;
        engine::Ref<UILegionRanking> ranking;
        engine::Ref<UILegionDevote> devote;
    } pages_;
    struct Directory {
        engine::Ref<UILegionList> list;
        int selectedIndex = 0;
        UILegionListScrollView* selectedRow = nullptr;  // borrowed from the list's cells
        int joinWait = 0;                               // seconds before the player may apply again
    } directory_;
    struct Create {
        engine::Ref<UILegionCreate> dialog;
        int flagId = kFirstFlag;
    } create_;
    struct Chooser {
        engine::Ref<UILegionChooseFlag> dialog;
        int flagId = 0;
        int selectedFlagId = 0;
        UILegionFlagActionClick* selectedIcon = nullptr;  // borrowed from the table's rows
    } chooser_;
    struct Modify {
        engine::Ref<UILegionModify> dialog;
        int flagId = -1;
        std::string notice;
        bool accepted = false;  // the server took the change: closing asks for the legion again
    } modify_;
    struct Mine {
        engine::Ref<UILegionApproval> approval;
        engine::Ref<UILegionMemberSetting> setting;
        int settingMember = 0;        // the character id of the member the settings act on
        bool approvalAsked = false;   // the page's button asked for the popup
        bool approvalAgreed = false;  // an application was agreed since the popup opened
    } mine_;
    engine::Ref<UILegionPlayerInfo> card_;
    struct Board {
        engine::Ref<UILegionMessageInput> input;
        bool posted = false;
    } board_;
    struct Popups {
        engine::Ref<UILegionDonationResult> donationResult;
        engine::Ref<UILegionRewardRole> rewardRule;
        engine::Ref<UILegionDevoteGold> devoteGold;
        engine::Ref<UILegionDevoteItem> devoteItem;
        engine::Ref<UILegionUpgrade> upgrade;
        engine::Ref<UILegionUpgradeResult> upgradeResult;
        int rankingSelection = -1;
        engine::Node* rankingRow = nullptr;  // borrowed from the ranking table's cells
    } popups_;
    // The amount being devoted, silver or goods, which the two dialogs share, and the goods of the goods dialog.
    struct Devote {
        int amount = 0;
        int goodsId = 0;
    } devote_;
};

template <class T>
T* UILegionLogic::openRetained(engine::Ref<T>& holder) {
    const bool loaded = holder;
    if (!openScreen(holder)) return nullptr;
    if (!loaded) holder->centerToParentWindow();
    return holder;
}

template <class Page>
Page* UILegionLogic::openPage(engine::Ref<Page>& page) {
    if (!frame_) return nullptr;
    const bool first = !page;
    if (!openScreen(page, frame_.get())) return nullptr;
    if (first) {
        page->setTag(kPageTag);
        placePage(page);
    }
    return page;
}
