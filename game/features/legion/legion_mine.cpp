// The player's own legion: the my-legion page with its members, the officers' member settings and approval popup,
// leaving, and another player's card.
#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/social_records.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_heroes.h"
#include "game/features/legion/legion_logic.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/tips.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using namespace Views;

// The enum is unnamed and unscoped with LanguageID as its underlying type, so its entries convert
// implicitly and go to text() and caption() without a cast.
enum : LanguageID {
    TEXT_NEVER = 900476,  // no last login known
    TEXT_NOT_RANKED = 900477,
    TEXT_PRESIDENT = 900484,
    TEXT_MEMBER = 900485,
    TEXT_VICE_PRESIDENT = 900523,
    TEXT_REMOVE_ASK = 900499,
    TEXT_LEAVE_ASK = 900502,
    TEXT_APPOINT_VICE = 900521,
    TEXT_DISMISS_VICE = 900522,
    TEXT_NONE = 100018,
};

// President and vice president share this colour in the member rows, so only the wording of the
// post label tells the two apart.
constexpr engine::Color kOfficerColour{255, 216, 90};
constexpr engine::Color kMemberColour{255, 255, 255};

// Places count from 1, so zero or less means no place: 12 gives "12", 0 gives the not-ranked text.
std::string rankingText(int ranking) {
    return ranking > 0 ? fmt::format("{}", ranking) : text(TEXT_NOT_RANKED);
}

// Zero marks an unknown login and gives the "never" text; any other value goes to the time
// formatter. Member rows and the player card both use this.
std::string lastTimeText(std::int64_t seconds) {
    return seconds != 0 ? Utils::getLastTime_htyn(static_cast<int>(seconds)) : text(TEXT_NEVER);
}

// The result 0 is ambiguous: the sender is no node, or its tag really is 0. Handlers whose tag is
// a character id can treat 0 as nothing, but a member row's tag is an index, where 0 is the first
// row, so that handler tests the cast itself.
int tagOf(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->tag() : 0;
}

// The character id a head icon carries.
int characterOf(engine::Object* userObject) {
    // A missing or differently typed box becomes 0, which callBackPlayerInfo1 takes as "no
    // character" and ignores.
    const int* id = engine::unbox<int>(userObject);
    return id ? *id : 0;
}

}  // namespace

// This selector has a blank after "onClick", so the handler is written out in full and registered
// here instead of going through ON_CLICK. The string has to keep that blank to match the layout.
void UILegionMine::bind(Binder& layout) {
    layout.button("onClick UILegionMineApprovalBtn:", &UILegionLogic::onClickButtonCallBack_UILegionMineApprovalBtn);
}

// Here the selector has no "onClick" prefix at all, which again calls for an explicit
// registration.
void UILegionMemberScrollView::bind(Binder& layout) {
    layout.button("UILegionMemberScrollViewCheckBtn:",
                  &UILegionLogic::onClickButtonCallBack_UILegionMemberScrollViewCheckBtn);
}

void UILegionApproval::bind(Binder& layout) {
    layout.button("onClick UILegionApprovalRefuseAllBtn:",
                  &UILegionLogic::onClickButtonCallBack_UILegionApprovalRefuseAllBtn);
}

// Events.

Events::EVENT_EXE UILegionLogic::onApplyListReceived(Events::EventInfo&) {
    // The flag tells a list requested with the approval button from one that arrives for another
    // reason. It is cleared before the popup opens, so the next list to arrive updates the tip
    // without opening the popup again.
    if (mine_.approvalAsked) {
        mine_.approvalAsked = false;
        showUILegionApproval();
    }
    refreshLegionMineApprovalTip();
    return Events::EVENT_EXE_DONE;
}

// Only the popup is redrawn here. The page's tip follows when the popup closes or the next
// applicant list arrives.
Events::EVENT_EXE UILegionLogic::onApprovalResult(Events::EventInfo&) {
    refreshUILegionApproval();
    return Events::EVENT_EXE_DONE;
}

// The legion screen closes on this event, not when the leave request is sent, so the page stays up
// until then.
Events::EVENT_EXE UILegionLogic::onQuitResult(Events::EventInfo&) {
    signoutLegion();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onDisbanded(Events::EventInfo& info) {
    // The removed member is not read: the legion is asked for again whatever it says.
    Events::payloadOf<Events::LegionDisbanded>(info);
    sendMyLegion();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onSeatResult(Events::EventInfo& info) {
    const auto seated = Events::payloadOf<Events::LegionSeatResult>(info);
    if (!seated) return Events::EVENT_EXE_DONE;
    seatLegion(seated->characterId);
    return Events::EVENT_EXE_DONE;
}

// The card is not shown from here: the request goes out, the legion screen is hidden, and
// onPlayerMessageReceived opens the card once the profile arrives.
Events::EVENT_EXE UILegionLogic::onPlayerMessageRequest(Events::EventInfo& info) {
    const auto asked = Events::payloadOf<Events::PlayerMessageRequest>(info);
    if (!asked) return Events::EVENT_EXE_DONE;
    sendPlayerMessage(asked->characterId);
    hideUILegion();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onPlayerMessageReceived(Events::EventInfo& info) {
    const auto received = Events::payloadOf<Events::PlayerMessageReceived>(info);
    // Both the payload and the card inside it can be absent, and showPlayerMessage would otherwise
    // open a card with nothing to fill it.
    if (!received || !received->card) return Events::EVENT_EXE_DONE;
    showPlayerMessage(received->card);
    return Events::EVENT_EXE_DONE;
}

// The page.

void UILegionLogic::bindMemberList() {
    // The local pointer serves only for the setup. The callbacks outlive this call, so they read
    // pages_.mine afresh each time and report no rows and an empty size once it is null.
    UILegionMine* page = pages_.mine;
    bindList<UILegionMemberScrollView>(
        page->list, this,
        {.count = [this] { return pages_.mine ? numberOfCellsInTableView(pages_.mine->list) : 0u; },
         .fill = [this](UILegionMemberScrollView& row, unsigned i) { setUILegionMemberScrollViewCellInfo(&row, i); },
         .size = [this](unsigned) { return pages_.mine ? cellSizeForTable(pages_.mine->list) : engine::Size{}; },
         .bar = {page->track, page->thumb}});
    if (page->list) page->list->setFillOrder(engine::FillOrder::TopDown);
}

void UILegionLogic::showUILegionMine() {
    // This has to be read before openPage, which fills pages_.mine. The list is then bound once
    // for each newly made page, and a page that is still held is only refilled.
    const bool first = !pages_.mine;
    UILegionMine* page = openPage(pages_.mine);
    if (!page) return;
    if (first) bindMemberList();
    refreshLegionMineApprovalTip();
    initUILegionMine();
    if (page->list) page->list->updateViewContent(true);
    pageShown(page);
}

void UILegionLogic::initUILegionMine() {
    // Refilling the page drops a pending wish to open the approval popup: an applicant list that
    // arrives after this only updates the tip. seatLegion comes through here too, so a seat result
    // has the same effect.
    mine_.approvalAsked = false;
    UILegionMine* page = pages_.mine;
    if (!page) return;
    LegionData* l = legion();
    showFlag(page->icon, l->getFlagId());
    setText(page->levelNum, fmt::format("{}", l->getGrade()));
    setText(page->name, l->getName());
    setText(page->notice, l->getManifesto());
    setText(page->memberNum, fmt::format("{}/{}", l->members.size(), l->getMaxAmount()));
    setText(page->goldNum, Utils::getNumber_B_M_K(l->getGold()));
    setText(page->prosperityNum, fmt::format("{}", l->getProsperity()));
    setText(page->donationRanking, rankingText(l->getFightRanking()));
    setText(page->donationNum, fmt::format("{}", l->getFightScore()));
    setText(page->activityRanking, rankingText(l->getActivityRanking()));
    setText(page->activityNum, fmt::format("{}", l->getActivityScore()));
    // Without a record of the player in the legion the page falls back to the rights of an
    // ordinary member: editing, approval and upgrade are off, leaving is on.
    const int post = ownRecord() ? ownPost() : kPostMember;
    setEnabled(page->changeDescBtn, post == kPostPresident);
    // The comparison relies on the officer posts having higher values than kPostMember; the member
    // settings handler relies on the same order.
    setEnabled(page->approvalBtn, post > kPostMember);
    // A president can leave only as the last member: with 5 members the button is off, with 1 it
    // is on. Everyone else can leave at any time.
    setEnabled(page->leaveBtn, post != kPostPresident || l->members.size() == 1);
    // A next cost of zero or less, in gold or in prosperity, turns the button off even for the
    // president.
    setEnabled(page->upgradeBtn, post == kPostPresident && l->getNextGold() > 0 && l->getNextProsperity() > 0);
}

// Applicant lists can arrive while the page has not been made, so both the page and its tip are
// checked before the count is written.
void UILegionLogic::refreshLegionMineApprovalTip() {
    if (pages_.mine && pages_.mine->approvalTip)
        pages_.mine->approvalTip->setNum(static_cast<int>(legion()->applicants.size()));
}

void UILegionLogic::setUILegionMemberScrollViewCellInfo(UILegionMemberScrollView* row, unsigned index) {
    // The index is checked again at fill time because the member list can be replaced between the
    // count and the fill.
    if (!pages_.mine || !row || index >= legion()->members.size()) return;
    const LegionMemberInfoData* member = legion()->members[index];
    // The boxed character id travels with the icon: a click reaches callBackPlayerInfo, which
    // unboxes the id and requests that player's card.
    if (row->icon)
        row->icon->initViewToAI(member->getHeadIconId(), member->getGrade(), 0, this,
                                &UILegionLogic::callBackPlayerInfo, engine::box(member->getCharacterId()), false);
    setText(row->name, member->getCharacterName());
    setText(row->lastLogin, lastTimeText(member->getLastOnlineTime()));
    setText(row->donateNum, fmt::format("{}", member->getFightScore()));
    setText(row->activityNum, fmt::format("{}", member->getActivityScore()));
    setText(row->force, fmt::format("{}", member->getZhanli()));
    if (row->post) {
        switch (member->getMemberType()) {
            case kPostPresident:
                row->post->setString(text(TEXT_PRESIDENT));
                row->post->setColor(kOfficerColour);
                break;
            case kPostVicePresident:
                row->post->setString(text(TEXT_VICE_PRESIDENT));
                row->post->setColor(kOfficerColour);
                break;
            case kPostMember:
                row->post->setString(text(TEXT_MEMBER));
                row->post->setColor(kMemberColour);
                break;
            default: row->post->setString(""); break;  // a recycled row keeps no other member's post
        }
    }
    if (row->checkBtn) {
        // The tag is the row's index in the member list, not a character id as on the approval
        // rows. It is written at each fill because a recycled row still carries the index of the
        // member it showed before.
        row->checkBtn->setTag(static_cast<int>(index));
        if (frame_ && frame_->closeBtn) row->checkBtn->setTouchPriority(frame_->closeBtn->touchPriority());
    }
}

// A change of president affects post labels in the rows as well as the player's own buttons, so
// the head and the whole list are redrawn and the id passed in is not needed.
void UILegionLogic::seatLegion(int) {
    initUILegionMine();
    if (pages_.mine && pages_.mine->list) pages_.mine->list->updateViewContent(true);
}

void UILegionLogic::signoutLegion() {
    hideUILegion();
}

ON_CLICK(UILegionLogic, UILegionMineChangeDescBtn) {
    showUILegionModify();
}

// Nothing is sent yet; the request goes out from Leaveoncallback_ok after the question is
// answered.
ON_CLICK(UILegionLogic, UILegionMineLeaveBtn) {
    UITips2::createAndShow(text(TEXT_LEAVE_ASK), this, &UILegionLogic::Leaveoncallback_ok, this);
}

void UILegionLogic::Leaveoncallback_ok(engine::Object* sender) {
    if (sender) sendSignoutLegion();
}

// The flag is set before sending, so onApplyListReceived finds it however soon the list comes
// back.
void UILegionLogic::onClickButtonCallBack_UILegionMineApprovalBtn(engine::Object*, engine::ControlEvent) {
    mine_.approvalAsked = true;
    sendLegionApproval();
}

ON_CLICK(UILegionLogic, UILegionMineEnterShopBtn) {
    Events::raise(Events::ShopRequest{.shop = kLegionShop});
}

// Member settings.

void UILegionLogic::onClickButtonCallBack_UILegionMemberScrollViewCheckBtn(engine::Object* sender,
                                                                           engine::ControlEvent) {
    // The row's member is kept by character id: a list fetched again while the settings are open may reorder it.
    const LegionMemberInfoData* member =
        dynamic_cast<engine::Node*>(sender) ? legion()->getLegionMemberInfoData(tagOf(sender)) : nullptr;
    const LegionMemberInfoData* own = ownRecord();
    // Ordinary members get no settings, and officers get none for their own row. Comparing
    // pointers is enough for the second case, as long as both lookups return the record held in
    // the legion's list.
    if (!own || !member || member == own || own->getMemberType() <= kPostMember) return;
    // The id must be stored before the popup opens, since showUILegionMemberSetting looks the
    // member up through it to choose the caption.
    mine_.settingMember = member->getCharacterId();
    showUILegionMemberSetting();
}

void UILegionLogic::showUILegionMemberSetting() {
    UILegionMemberSetting* setting = openRetained(mine_.setting);
    if (!setting) return;
    const LegionMemberInfoData* own = ownRecord();
    if (!own) return;
    // Handing over the presidency and changing the vice president are reserved for the president;
    // a vice president sees both buttons disabled.
    const bool president = own->getMemberType() == kPostPresident;
    setEnabled(setting->seatBtn, president);
    setEnabled(setting->viceBtn, president);
    if (const LegionMemberInfoData* member = settingMember()) {
        // An ordinary member gets the "appoint" caption and a vice president the "dismiss" one,
        // matching the flag that UILegionMemberSetting2Btn sends.
        caption(setting->viceBtn, member->getMemberType() == kPostMember ? TEXT_APPOINT_VICE : TEXT_DISMISS_VICE);
    }
}

// Clearing the id makes settingMember return null, so a confirmation that comes after the popup
// has closed sends nothing.
void UILegionLogic::hideUILegionMemberSetting() {
    closeScreen(mine_.setting);
    mine_.settingMember = 0;
}

// The record is looked up at each use instead of being kept, because a freshly fetched list may no
// longer hold it. Null means that no member is chosen or that the id was not found, and callers
// must check for it.
LegionMemberInfoData* UILegionLogic::settingMember() const {
    return mine_.settingMember != 0 ? legion()->getLegionMemberInfoDataForId(mine_.settingMember) : nullptr;
}

ON_CLICK(UILegionLogic, UILegionMemberSetting1Btn) {
    // The request must come before the hide, which clears the id that settingMember needs. The
    // other two settings actions follow the same order.
    if (const LegionMemberInfoData* member = settingMember()) senSeatLegion(member->getCharacterId());
    hideUILegionMemberSetting();
}

ON_CLICK(UILegionLogic, UILegionMemberSetting2Btn) {
    // The flag is true to appoint and false to dismiss: an ordinary member sends true, the present
    // vice president sends false.
    if (const LegionMemberInfoData* member = settingMember())
        sendVicepresidentLegion(member->getCharacterId(), member->getMemberType() != kPostVicePresident);
    hideUILegionMemberSetting();
}

// The settings popup stays open behind the question, so the chosen id is still there when
// oncallback_ok runs.
ON_CLICK(UILegionLogic, UILegionMemberSetting3Btn) {
    UITips2::createAndShow(text(TEXT_REMOVE_ASK), this, &UILegionLogic::oncallback_ok, this);
}

void UILegionLogic::oncallback_ok(engine::Object*) {
    if (const LegionMemberInfoData* member = settingMember()) sendDeleteLegion(member->getCharacterId());
    hideUILegionMemberSetting();
}

ON_CLICK(UILegionLogic, UILegionMemberSettingCloseBtn) {
    hideUILegionMemberSetting();
}

// Approvals.

void UILegionLogic::bindApprovalList() {
    // As with the member list, the callbacks go through mine_.approval and not this local pointer,
    // so a closed popup reports no rows.
    UILegionApproval* popup = mine_.approval;
    bindList<UILegionApprovalScrollView>(
        popup->list, this,
        {.count = [this] { return mine_.approval ? numberOfCellsInTableView(mine_.approval->list) : 0u; },
         .fill = [this](UILegionApprovalScrollView& row,
                        unsigned i) { setUILegionApprovalScrollViewCellInfo(&row, i); },
         .size = [this](unsigned) { return mine_.approval ? cellSizeForTable(mine_.approval->list) : engine::Size{}; },
         .bar = {popup->track, popup->thumb}});
    if (popup->list) popup->list->setFillOrder(engine::FillOrder::TopDown);
}

void UILegionLogic::showUILegionApproval() {
    // Taken before openRetained fills the pointer, so that the list is bound once per popup
    // object.
    const bool first = !mine_.approval;
    UILegionApproval* popup = openRetained(mine_.approval);
    if (!popup) return;
    if (first) bindApprovalList();
    // Each opening starts with no approval noted; hideUILegionApproval uses the flag to decide
    // whether the legion has to be requested.
    mine_.approvalAgreed = false;
    refreshUILegionApproval();
}

void UILegionLogic::refreshUILegionApproval() {
    if (!mine_.approval || !mine_.approval->list) return;
    mine_.approval->list->updateViewContent(true);
    // The count also sets the two buttons for all; an empty list asks for no cell, so ask here.
    numberOfCellsInTableView(mine_.approval->list);
}

void UILegionLogic::hideUILegionApproval() {
    // The early return keeps a second close from refreshing the tip and raising the event again.
    if (!mine_.approval) return;
    closeScreen(mine_.approval);
    refreshLegionMineApprovalTip();
    // The request is raised only if the flag was set while the popup was open, so closing it after
    // refusals alone, or after no action, does not raise it. The reset below keeps one approval
    // from counting at a later close.
    if (mine_.approvalAgreed) Events::raise(Events::CE_LEGION_REQUEST);
    mine_.approvalAgreed = false;
}

void UILegionLogic::setUILegionApprovalScrollViewCellInfo(UILegionApprovalScrollView* row, unsigned index) {
    if (!mine_.approval || !row || index >= legion()->applicants.size()) return;
    const LegionMemberInfoData* applicant = legion()->applicants[index];
    if (row->icon)
        row->icon->initViewToAI(applicant->getHeadIconId(), applicant->getGrade(), 0, this,
                                &UILegionLogic::callBackPlayerInfo, engine::box(applicant->getCharacterId()), false);
    setText(row->name, applicant->getCharacterName());
    for (engine::ControlButton* button : {row->agreeBtn.get(), row->refuseBtn.get()}) {
        if (!button) continue;
        // The tag is the character id and not the index, so an answer still names the right
        // applicant if the list has shifted since the row was filled.
        button->setTag(applicant->getCharacterId());
        if (mine_.approval->closeBtn) button->setTouchPriority(mine_.approval->closeBtn->touchPriority());
    }
}

// Character id 0 stands for all applicants at once, here and in the refuse-all handler.
ON_CLICK(UILegionLogic, UILegionApprovalAgreeAllBtn) {
    sendApprovalLegion(0, true);
}

void UILegionLogic::onClickButtonCallBack_UILegionApprovalRefuseAllBtn(engine::Object*, engine::ControlEvent) {
    sendApprovalLegion(0, false);
}

ON_CLICK(UILegionLogic, UILegionApprovalCloseBtn) {
    hideUILegionApproval();
}

ON_CLICK(UILegionLogic, UILegionApprovalScrollViewAgreeBtn) {
    // The test for 0 is essential: a sender without a usable tag would otherwise turn one
    // acceptance into an acceptance of everybody.
    if (const int id = tagOf(sender); id != 0) sendApprovalLegion(id, true);
}

ON_CLICK(UILegionLogic, UILegionApprovalScrollViewRefuseBtn) {
    // The same guard keeps a single refusal from refusing all applicants.
    if (const int id = tagOf(sender); id != 0) sendApprovalLegion(id, false);
}

// The player card.

void UILegionLogic::callBackPlayerInfo(engine::Object* icon) {
    auto* head = dynamic_cast<BaseAction*>(icon);
    if (head) callBackPlayerInfo1(head->userObject());
}

// Icons in the member list and in the approval popup both end here, and an id of 0 sends nothing.
void UILegionLogic::callBackPlayerInfo1(engine::Object* userObject) {
    if (const int id = characterOf(userObject); id != 0) sendPlayerMessage(id);
}

void UILegionLogic::showPlayerMessage(PlayerMessageData* profile) {
    // The card must be open before it is filled, because initPlayerMessage writes to card_.
    if (!openRetained(card_)) return;
    initPlayerMessage(profile);
}

void UILegionLogic::initPlayerMessage(PlayerMessageData* profile) {
    UILegionPlayerInfo* card = card_;
    if (!card || !profile) return;
    // No target or callback is passed, so the head on the card does not request the same card
    // again.
    if (card->playerIcon)
        card->playerIcon->initViewToAI(profile->getHeadId(), profile->getGrade(), 0, nullptr, {}, nullptr, false);
    setText(card->playerName, profile->getName());
    // The second number is the size of the local follower table, not part of the profile: 30
    // followers against a table of 120 read "30/120".
    setText(card->followerNum, fmt::format("{}/{}", profile->getFollowerNum(), model().getFollowerDatas().size()));
    setText(card->lastLogin, lastTimeText(profile->getLastLoginTime()));
    setText(card->legionName, profile->getGonghuiName().empty() ? text(TEXT_NONE) : profile->getGonghuiName());
    // No arena place is 0: such a player is unranked, as a legion without a place is.
    setText(card->arenaCode, rankingText(profile->getArenaCode()));
    setText(card->power, fmt::format("{}", profile->getPower()));
    DBManager* database = DBManager::getInstance();
    for (std::size_t k = 0; k < card->heroes.size(); ++k) {
        UICharacterClick* icon = card->heroes[k];
        if (!icon) continue;
        // The card has a fixed set of hero icons and the profile fills them from the front: with 3
        // ids, icons 0 to 2 show and the rest are hidden. Visibility is set both ways because the
        // same icons serve the next profile.
        const bool shown = k < profile->heroIds.size();
        icon->setVisible(shown);
        if (!shown) continue;
        const T_CHARACTER* row = database ? database->queryCharacter(profile->heroIds[k]) : nullptr;
        // Grades and stars are lists parallel to the ids. Either may be shorter, and a hero
        // without an entry gets 0 instead of a read past the end.
        const int level = k < profile->heroGrades.size() ? profile->heroGrades[k] : 0;
        const int star = k < profile->heroStars.size() ? profile->heroStars[k] : 0;
        // A hero whose id has no table row is still drawn, with 0 for icon, quality, occupation
        // and attribute.
        icon->initViewToAI(row ? row->iconId : 0, row ? row->quality : 0, level, star, nullptr, {}, nullptr);
        icon->setOccupation(row ? row->occupation : 0, true);
        icon->setAttribute(row ? row->attribute : 0, true);
    }
}

void UILegionLogic::hidePlayerMessage() {
    closeScreen(card_);
}

ON_CLICK(UILegionLogic, UILegionPlayerInfoCloseBtn) {
    hidePlayerMessage();
}
