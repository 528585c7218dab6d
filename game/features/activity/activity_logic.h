// The activity centre's controller: the window with its list of activities and the page of the one chosen, the
// popups that open outside it (notice, answer book, gift code, share, countdown), their timers, and the claims they
// send. Each family of pages has a source file of its own beside this controller's spine (activity_logic.cpp).
#pragma once

#include <string>
#include <vector>

#include "game/core/events/event_ids.h"
#include "game/data/model/activity_data.h"
#include "game/features/activity/activity_daily_screens.h"
#include "game/features/activity/activity_ladder_screens.h"
#include "game/features/activity/activity_popup_screens.h"
#include "game/features/activity/activity_offer_screens.h"
#include "game/features/activity/activity_purchase_screens.h"
#include "game/features/activity/activity_single_reward_screens.h"
#include "game/features/activity/activity_screens.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/widgets/scroll_bar.h"

// The page kinds of the activity centre, as the server's list names them.
enum UI_TYPE_ACTIVITY {
    UI_TYPE_ACTIVITY_7DAY = 1,
    UI_TYPE_ACTIVITY_SIGNIN = 2,
    UI_TYPE_ACTIVITY_VIP = 3,
    UI_TYPE_ACTIVITY_HERO = 4,
    UI_TYPE_ACTIVITY_INPUT_KEY = 5,
    UI_TYPE_ACTIVITY_ANNOUNCEMENT = 6,
    UI_TYPE_ACTIVITY_7DAY2 = 7,
    UI_TYPE_ACTIVITY_GRADE = 8,
    UI_TYPE_ACTIVITY_FORCE = 9,
    UI_TYPE_ACTIVITY_ARENA_LEVEL = 10,
    UI_TYPE_ACTIVITY_ARENA_TIME_LIMITED = 11,
    UI_TYPE_ACTIVITY_ZB_GROUP = 13,
    UI_TYPE_ACTIVITY_DAY_RECHARGE = 15,
    UI_TYPE_ACTIVITY_GIFT_PACK1 = 16,
    UI_TYPE_ACTIVITY_CUMULATIVE_RECHARGE = 18,
    UI_TYPE_ACTIVITY_GIFT_PACK2 = 21,
    UI_TYPE_ACTIVITY_LOTTERY_COUNT = 22,
    UI_TYPE_ACTIVITY_RECHARGE_ONE = 23,
    UI_TYPE_ACTIVITY_SERVER = 24,
    UI_TYPE_ACTIVITY_DAY_COST = 27,
    UI_TYPE_ACTIVITY_TOTAL_COST = 28,
    UI_TYPE_ACTIVITY_TIME_LIMIT = 29,
    UI_TYPE_ACTIVITY_CHAPTER_TALENT = 30,
};

// States of a ladder's tier and of a countdown's reward; only the server's pushes change them.
enum ActivityTierState { kTierNotReached = 0, kTierClaimable = 1, kTierClaimed = 2 };

// The two gift tabs of the activity shop window.
enum UI_TYPE_ACTIVITY_SHOP { UI_TYPE_ACTIVITY_SHOP_GIFT1 = 1, UI_TYPE_ACTIVITY_SHOP_GIFT2 = 2 };

class UIActivityLogic : public Controller<UIActivityLogic> {
public:
    static constexpr int kCloseSound = 1005;
    // Activities up to this id are built from what the client holds; later ones need their contents first.
    static constexpr int kLastLocalActivity = 6;
    static constexpr int kLeftRowHeight = 80;
    static constexpr int kHeroRewardItem = 10094;  // a reward that is a hero, shown by the hero screen
    static constexpr int kItemInfoMode = 0;
    static constexpr float kTimerSeconds = 1.0f;

    static constexpr auto events() {
        using L = UIActivityLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll),
                          onEvent(Events::CE_ACTIVITY_SHOW, &L::onActivityShow),
                          onEvent(Events::CE_ACTIVITY_HIDE, &L::onActivityHide),
                          onEvent(Events::CE_ACTIVITY_REWARD_RECEIVED, &L::onRewardReceived),
                          onEvent(Events::CE_ACTIVITY_LIST_REQUEST, &L::onListRequest),
                          onEvent(Events::CE_ACTIVITY_NEW_SHOW, &L::onActivityNewShow),
                          onEvent(Events::CE_ACTIVITY_DETAIL_RECEIVED, &L::onDetailReceived),
                          onEvent(Events::CE_ACTIVITY_COUNTDOWN_REQUEST, &L::onCountdownRequest),
                          onEvent(Events::CE_ACTIVITY_COUNTDOWN_RECEIVED, &L::onCountdownReceived),
                          onEvent(Events::CE_NOTICE_RECEIVED, &L::onNoticeReceived),
                          onEvent(Events::CE_AFFICHE_SHOW, &L::onAfficheShow),
                          onEvent(Events::CE_AFFICHE_HIDE, &L::onAfficheHide),
                          onEvent(Events::CE_INPUT_KEY_SHOW, &L::onInputKeyShow),
                          onEvent(Events::CE_INPUT_KEY_HIDE, &L::onInputKeyHide),
                          onEvent(Events::CE_ANSWER_BOOK_REFRESH, &L::onAnswerBookRefresh),
                          onEvent(Events::CE_ANSWER_BOOK_SHOW, &L::onAnswerBookShow),
                          onEvent(Events::CE_SHARE_SHOW, &L::onShareShow),
                          onEvent(Events::CE_FIRST_RECHARGE_SHOW, &L::onFirstRechargeShow),
                          onEvent(Events::CE_FIRST_RECHARGE2_SHOW, &L::onFirstRecharge2Show),
                          onEvent(Events::CE_FIRST_RECHARGE_HIDE, &L::onFirstRechargeHide),
                          onEvent(Events::CE_MONTH_PAY_SHOW, &L::onMonthPayShow),
                          onEvent(Events::CE_MONTH_PAY_DATA_RECEIVED, &L::onMonthPayData),
                          onEvent(Events::CE_ACTIVITY_SHOP_RECEIVED, &L::onActivityShopReceived),
                          onEvent(Events::CE_ACTIVITY_SHOP_SHOW, &L::onActivityShopShow));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onActivityShow(Events::EventInfo&);
    Events::EVENT_EXE onActivityHide(Events::EventInfo&);
    Events::EVENT_EXE onRewardReceived(Events::EventInfo&);
    Events::EVENT_EXE onListRequest(Events::EventInfo&);
    Events::EVENT_EXE onActivityNewShow(Events::EventInfo&);
    Events::EVENT_EXE onDetailReceived(Events::EventInfo& info);
    Events::EVENT_EXE onCountdownRequest(Events::EventInfo&);
    Events::EVENT_EXE onCountdownReceived(Events::EventInfo&);
    Events::EVENT_EXE onNoticeReceived(Events::EventInfo& info);
    Events::EVENT_EXE onAfficheShow(Events::EventInfo& info);
    Events::EVENT_EXE onAfficheHide(Events::EventInfo&) {
        hideUIAffiche(true);
        return Events::EVENT_EXE_DONE;
    }
    Events::EVENT_EXE onInputKeyShow(Events::EventInfo&) {
        showUIInputKey();
        return Events::EVENT_EXE_DONE;
    }
    Events::EVENT_EXE onInputKeyHide(Events::EventInfo&) {
        hideUIInputKey();
        return Events::EVENT_EXE_DONE;
    }
    Events::EVENT_EXE onAnswerBookRefresh(Events::EventInfo&);
    Events::EVENT_EXE onAnswerBookShow(Events::EventInfo&);
    Events::EVENT_EXE onShareShow(Events::EventInfo&);
    Events::EVENT_EXE onFirstRechargeShow(Events::EventInfo&);
    Events::EVENT_EXE onFirstRecharge2Show(Events::EventInfo&);
    Events::EVENT_EXE onFirstRechargeHide(Events::EventInfo&);
    Events::EVENT_EXE onMonthPayShow(Events::EventInfo&);
    Events::EVENT_EXE onMonthPayData(Events::EventInfo&);
    Events::EVENT_EXE onActivityShopReceived(Events::EventInfo&);
    Events::EVENT_EXE onActivityShopShow(Events::EventInfo&);

    // The window, its list and the page switch (activity_logic.cpp).
    void showUIActivity();
    void showUIActivityNew();
    // An open notice of the server stays above the centre that opens under it, so that it is closed first.
    void keepNoticeOnTop();
    void hideUIActivity();
    void deleteUI();
    void initUIActivityLeftItem(bool toTop, int idToShow);
    void selectLeftItem(int id, bool request);
    void showActivity(int kind);
    void hideUIActivityItems();
    void setUIActivityButtonInfo(UIActivityButton& row, unsigned index);
    void sendActivityList();
    void sendActivityContext(int id);
    void sendActivityRewardGet(int rewardId);
    // The badge of the selected left row after a page counted its claimable entries: the flag's value while some
    // entry can be claimed, else nothing, and the flag cleared.
    void refreshSelectedBadge(int claimable, bool flag, void (ActivityData::*clear)(bool));
    // The gift shop's kind; its window, when open, shows that kind's goods (activity_purchase.cpp).
    void setActivityType(UI_TYPE_ACTIVITY_SHOP kind);

    // Item icons of the pages: the first takes the item id as its user object, the second the icon itself.
    void callBackGoodItem(engine::Object* object);
    void callBack7DayItem(engine::Object* object);

    // Reward ladders (activity_ladder.cpp).
    void showUIActivityGrade();
    void showUIActivityForce();
    void showUIActivityArenaLevel();
    void showUIActivityCumulativeRecharge();
    void showUIActivityLotteryCount();
    void showUIActivityRechargeOne();
    void showDTLCActivity();
    void showUIActivityServer();
    void initUIActivityServer();
    // The tiers a ladder of the kind shows (kinds 27 to 30 share theirs), or null.
    static const RefList<ActivityItemData>* ladderTiers(int kind);

    void onClickButtonCallBack_UIGradeScrollViewGetBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIForceScrollViewGetBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIArenaLevelScrollViewGetBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UICumulativeRechargeScrollViewGetBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UILotteryCountScrollViewGetBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIRechargeOneScrollViewGotoBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityServerRechargeBtn(engine::Object*, engine::ControlEvent);

    // The sign-in calendar, the seven-day gifts and the newcomer carnival (activity_daily.cpp).
    void showUIActivitySignIn();
    void initSignInActivity();
    void setUISignInScrollViewBarInfo(UISignInScrollView& row, unsigned index);
    void callBackSignInItem(engine::Object* icon);
    void onCallBackSignIn(engine::Object*);
    void showUIActivity7Day();
    void init7DayActivity();
    void setUI7DayBarInfo(UI7DayScrollView& row, unsigned index);
    void showUIActivity7Day2();
    void initUIActivity7Day2();
    void onClickButtonCallBack_UI7DayScrollViewGetBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivity7Day2NextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivity7Day2VIPPreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UI7DayScrollView2GetBtn(engine::Object* sender, engine::ControlEvent);
    // The gift packs, the gift shop and the VIP page (activity_purchase.cpp).
    void showUIActivityGiftPack1();
    void showUIActivityGiftPack2();
    void initUIActivityGiftPack1();
    void initUIActivityGiftPack2();
    void refreshGiftPackGiftBuy();
    void giftPackGift2Buy(UI_TYPE_ACTIVITY_SHOP kind, int position);
    void showUIActivityShop(UI_TYPE_ACTIVITY_SHOP kind);
    void hideUIActivityShop();
    void createAndInitScrollBarwithActivityShop();
    void setUIActivityShopBarInfo(UIActivityShopBar* row, unsigned index);
    void sendActivityShopPurchase(int storeId);
    void showUIActivityVIP();
    void initVIPActivity();
    void initVip(int grade);
    void onClickButtonCallBack_UIActivityGiftPack1Gift1BuyBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityGiftPack1Gift2BuyBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityGiftPack2Gift1BuyBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityGiftPack2Gift2BuyBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityShopBarBuyBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityShopGift1Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityShopGift2Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityShopCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityVIPNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityVIPPreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityVIPRechargeBtn(engine::Object*, engine::ControlEvent);
    UIActivityGiftPack1* giftPack1Page() const { return purchase_.pack1; }
    UIActivityGiftPack2* giftPack2Page() const { return purchase_.pack2; }
    UIActivityShop* shopWindow() const { return shop_.window; }
    UIActivityVIP* vipPage() const { return purchase_.vip; }
    int vipPageGrade() const { return purchase_.vipGrade; }

    // The single-reward pages and the recharge rewards (activity_single_reward.cpp).
    void showUIActivityDayRecharge();
    void initUIActivityDayRecharge();
    void showUIActivityArenaTimeLimited();
    void initUIActivityArenaTimeLimited();
    void showUIActivityHero();
    void initHeroActivity();
    void createAndInitScrollBarwithHero();
    UIHeroScrollView* getUIHeroScrollView();
    void onClickButtonCallBack_UIActivityDayRechargeGetBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityArenaTimeLimitedGetBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIHeroScrollViewGotoBtn(engine::Object*, engine::ControlEvent);
    UIActivityDayRecharge* dayRechargePage() const { return single_.dayRecharge; }
    UIActivityArenaTimeLimited* arenaTimeLimitedPage() const { return single_.arena; }
    UIActivityHero* heroPage() const { return single_.hero; }

    // Recharge offers (activity_recharge_offers.cpp).
    void showUIFirstRecharge();
    void hideUIFirstRecharge();
    void setFirstRechargeReward() {}
    void showUIFirstRecharge2();
    void initUIFirstRecharge2();
    void hideUIFirstRecharge2();
    void showUIMonthPay();
    void refreshUIMonthPay();
    void hideUIMonthPay();
    void buyFirstRecharge2Tier(engine::Object* sender);
    // The recharge product marked as the month card, or -1 when none is.
    static int monthCardProduct();

    void onClickButtonCallBack_UIFirstRechargeCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFirstRechargeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFirstRechargeGetBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFirstRecharge2CloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFirstRecharge2Btn1(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIFirstRecharge2Btn2(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIFirstRecharge2Btn3(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIFirstRecharge2Btn4(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIFirstRecharge2Btn5(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIFirstRecharge2Btn6(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIMonthPayCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMonthPayBuyBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMonthPayGetBtn(engine::Object*, engine::ControlEvent);

    UIFirstRecharge* firstRechargePopup() const { return offers_.first; }
    UIFirstRecharge2* firstRecharge2Popup() const { return offers_.second; }
    UIMonthPay* monthPayPopup() const { return offers_.monthPay; }

    // The online gifts' countdown popup and look-up (activity_countdown.cpp).
    void sendActivityCountDown();
    void sendActivityCountDownGet();
    void showUIActivityCountdown();
    void initUIActivityCountdown();
    void hideUIActivityCountdown();
    void showUICountdownLookup();
    void initUICountdownLookup();
    void hideUICountdownLookup();
    void updateActivityCountDown(float);
    // The time to the chain's next gift: the time its last push reported, less the seconds since it arrived.
    int countdownSecondsLeft() const;
    void onClickButtonCallBack_UIActivityCountdownCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityCountdownGetBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityCountdownLookupBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UICountdownLookupCloseBtn(engine::Object*, engine::ControlEvent);

    // The information pages, gift codes and the answer book (activity_info.cpp).
    void showUIActivityAnnouncement();
    void initAnnouncementActivity(const std::string& title, const std::string& text);
    // The notice popup; its hide lets the login go on (285) when followUp is set, also when none was open.
    void showUIAffiche(const std::string& title, const std::string& text);
    void hideUIAffiche(bool followUp);
    void onClickButtonCallBack_UIAfficheCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIAfficheConfirmBtn(engine::Object*, engine::ControlEvent);
    void showUIActivityZBGroup();
    void showUIActivityInputKey();
    void showUIInputKey();
    void hideUIInputKey();
    void showUIAnswerBook();
    void initUIAnswerBook();
    void updateAskTime(float);
    void question();
    void magicCallBackDown();
    void hideUIAnswerBook();
    void showUIShare();
    void initUIShare();
    void hideUIShare();
    void onClickButtonCallBack_UIShareBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIShareCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInputKeyConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInputKeyCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIAnswerBookQuestionBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIAnswerBookCloseBtn(engine::Object*, engine::ControlEvent);

    void onClickButtonCallBack_UIActivityCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityDownBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityButtonBtn(engine::Object* sender, engine::ControlEvent);

    UIActivity* window() const { return frame_.window; }
    int selectedActivityId() const { return frame_.selectedId; }
    int selectedKind() const { return frame_.selectedKind; }
    int selectedRow() const { return frame_.selectedRow; }
    int firstRow() const { return frame_.firstRow; }
    UI_TYPE_ACTIVITY_SHOP shopKind() const { return shopKind_; }
    UIActivityGrade* gradePage() const { return ladder_.grade; }
    UIActivityForce* forcePage() const { return ladder_.force; }
    UIActivityRechargeOne* rechargeOnePage() const { return ladder_.rechargeOne; }
    UIActivityRechargeOne* sharedLadderPage() const { return ladder_.shared; }
    UIActivityServer* serverPage() const { return ladder_.server; }
    UIActivitySignIn* signInPage() const { return daily_.signIn; }
    UIActivity7Day* sevenDayPage() const { return daily_.sevenDay; }
    UIActivity7Day2* carnivalPage() const { return daily_.carnival; }
    int carnivalDay() const { return carnival_.day; }
    UIActivityCountdown* countdownPopup() const { return countdown_.popup; }
    UICountdownLookup* countdownLookup() const { return countdown_.lookup; }
    bool countdownRequested() const { return countdown_.requested; }
    UIActivityAnnouncement* announcementPage() const { return info_.announcement; }
    UIAffiche* noticePopup() const { return info_.notice; }
    UIActivityZBGroup* messengersPage() const { return info_.messengers; }
    UIActivityInputKey* codePage() const { return info_.codePage; }
    UIInputKey* codePopup() const { return info_.codePopup; }
    UIAnswerBook* answerBook() const { return info_.answerBook; }
    UIShare* sharePopup() const { return info_.share; }
    // The left row of a list index, while it is on screen.
    UIActivityButton* leftRow(int index) const;

protected:
    static ActivityData* activities();
    // Loads a page into the window the first time it is shown, places it in the page area and shows it; null
    // without a window. The pages go with the window.
    template <class Page>
    Page* showPage(engine::Ref<Page>& page) {
        if (!frame_.window) return nullptr;
        const bool first = !page;
        if (!openScreen(page, pageArea())) return nullptr;
        if (first) placePage(page, true);
        page->setVisible(true);
        return page;
    }
    // Popups stand over the game on their own and are centred there.
    template <class Popup>
    Popup* showPopup(engine::Ref<Popup>& popup) {
        const bool first = !popup;
        if (!openScreen(popup)) return nullptr;
        if (first) popup->centerToParentWindow();
        return popup;
    }
    void placePage(engine::Node* page, bool first);
    // Where the window holds its pages: its page area, or the window itself when the layout has none.
    engine::Node* pageArea() const;
    // The page of a kind, by its family's show call.
    void showPageOfKind(int kind);
    // Lets every page go with the window.
    void closePages();
    // The window on top again after its page changed.
    void raiseWindow();

private:
    // A ladder's claimable flag, by its getter and setter.
    struct LadderFlag {
        bool (ActivityData::*get)() const = nullptr;
        void (ActivityData::*set)(bool) = nullptr;
    };
    static LadderFlag ladderFlag(int kind);
    static std::size_t countOf(const RefList<ActivityItemData>* tiers);
    template <class Page, class Row>
    Page* showLadder(engine::Ref<Page>& page, int kind);
    template <class Page>
    void initLadder(Page& page, int kind);
    template <class Row>
    void fillLadderRow(Row& row, unsigned index, int kind);

    void fillCarnivalRow(UI7DayScrollView2& row, unsigned index);
    // The carnival's day tab, a step forward or back, round the seven days.
    void turnCarnivalDay(int step);

    struct Frame {
        engine::Ref<UIActivity> window;
        std::vector<engine::Node*> pages;  // children of the window, hidden when another page shows
        int selectedId = 0;
        int selectedKind = -1;
        int selectedRow = -1;
        int firstRow = 0;
    } frame_;
    UI_TYPE_ACTIVITY_SHOP shopKind_ = UI_TYPE_ACTIVITY_SHOP_GIFT1;
    // Pages of the window, which go with it.
    struct LadderPages {
        engine::Ref<UIActivityGrade> grade;
        engine::Ref<UIActivityForce> force;
        engine::Ref<UIActivityArenaLevel> arenaLevel;
        engine::Ref<UIActivityCumulativeRecharge> cumulativeRecharge;
        engine::Ref<UIActivityLotteryCount> lotteryCount;
        engine::Ref<UIActivityRechargeOne> rechargeOne;
        engine::Ref<UIActivityRechargeOne> shared;  // kinds 27 to 30
        engine::Ref<UIActivityServer> server;
    } ladder_;
    struct DailyPages {
        engine::Ref<UIActivitySignIn> signIn;
        engine::Ref<UIActivity7Day> sevenDay;
        engine::Ref<UIActivity7Day2> carnival;
    } daily_;
    // The carnival's day tab (1 to 7), and whether its next fill starts the list at the top.
    struct Carnival {
        int day = 1;
        bool toTop = true;
    } carnival_;
    // The online gifts' popups, outside the window; the countdown opens only when this controller asked for it.
    struct Countdown {
        engine::Ref<UIActivityCountdown> popup;
        engine::Ref<UICountdownLookup> lookup;
        bool requested = false;
    } countdown_;
    struct InfoScreens {
        engine::Ref<UIActivityAnnouncement> announcement;  // pages of the window
        engine::Ref<UIActivityZBGroup> messengers;
        engine::Ref<UIActivityInputKey> codePage;
        engine::Ref<UIInputKey> codePopup;  // popups
        engine::Ref<UIAffiche> notice;
        engine::Ref<UIAnswerBook> answerBook;
        engine::Ref<UIShare> share;
        // The last notice, asked for once a run unless it came empty.
        std::string noticeTitle;
        std::string noticeText;
    } info_;
    static int highestVipGrade();
    void buyShopEntry(const ActivityShopItemData& entry);
    // The purchase pages, which go with the window, and the gift shop, which stands on its own.
    struct PurchasePages {
        engine::Ref<UIActivityGiftPack1> pack1;
        engine::Ref<UIActivityGiftPack2> pack2;
        engine::Ref<UIActivityVIP> vip;
        int vipGrade = 0;
    } purchase_;
    struct ShopPopup {
        engine::Ref<UIActivityShop> window;
        engine::Ref<CustomScrollBar> bar;
    } shop_;
    // Pages of one reward each and the recharge rewards, which go with the window.
    struct SingleRewardPages {
        engine::Ref<UIActivityDayRecharge> dayRecharge;
        engine::Ref<UIActivityArenaTimeLimited> arena;
        engine::Ref<UIActivityHero> hero;
        engine::Ref<CustomScrollBar> heroBar;
    } single_;
    // The recharge offers, which stand outside the window.
    struct OfferPopups {
        engine::Ref<UIFirstRecharge> first;
        engine::Ref<UIFirstRecharge2> second;
        engine::Ref<UIMonthPay> monthPay;
    } offers_;
};
