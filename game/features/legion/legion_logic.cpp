// The legion controller's state, events, requests, window and tabs, the tab click flag's timer, the tables told apart
// for their bindings, the shared edit-box delegate and the closing of every legion screen.
#include "game/features/legion/legion_logic.h"

#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/icons.h"
#include "game/data/model/data_manager.h"
#include "game/features/legion/legion_text.h"
#include "game/protocol/legion.h"
#include "game/protocol/legion_board.h"
#include "game/protocol/packet.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/view_helpers.h"

namespace {

// The timer is scheduled and unscheduled under this same key; if the two differed, the destructor
// would leave the timer running.
constexpr std::string_view kTabTimerKey = "refreshBtnValue";
// Points between the frame's top edge and its pages: room for the tab buttons.
constexpr float kPageTop = 136;

}  // namespace

// The timer's callback captures this, so it has to be removed before the controller is gone.
UILegionLogic::~UILegionLogic() {
    engine::Scheduler::instance().unschedule(this, kTabTimerKey);
}

bool UILegionLogic::init() {
    // The base class goes first, and if it fails no timer is started.
    if (!Controller::init()) return false;
    // A repeating fallback that opens the tab gate. Without it, a tab whose reply never comes
    // would leave the other tabs unclickable, since only a shown page opens the gate otherwise.
    engine::Scheduler::instance().schedule(this, kTabTimerKey, kTabClickSeconds,
                                           [this](float seconds) { refreshBtnValue(seconds); });
    return true;
}

// Fetched from the data manager on each call and not kept here, so the tables and pages read the
// current lists.
LegionData* UILegionLogic::legion() {
    return DataManager::getInstance()->getLegionData();
}

// Null both when there is no player data and when the player has no record among the members;
// callers have to test for it.
LegionMemberInfoData* UILegionLogic::ownRecord() {
    const PlayerData* player = DataManager::getInstance()->getPlayerData(false);
    return player ? legion()->getLegionMemberInfoDataForId(player->getCharacterId()) : nullptr;
}

// Without a record the player counts as an ordinary member, so checks of the form "above
// kPostMember" fail and no officer's step is taken.
int UILegionLogic::ownPost() {
    const LegionMemberInfoData* own = ownRecord();
    return own ? own->getMemberType() : kPostMember;
}

// Events.

Events::EVENT_EXE UILegionLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onHide(Events::EventInfo&) {
    hideUILegion();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onInfoReceived(Events::EventInfo&) {
    // Set before the window is shown, because showUILegion opens whichever tab is current.
    tab_.current = kTabMine;
    // A player whose own legion came has joined one: a directory still open under the window is out of date.
    hideUILegionList();
    showUILegion();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onLegionRequest(Events::EventInfo&) {
    sendMyLegion();
    return Events::EVENT_EXE_DONE;
}

// Requests.

void UILegionLogic::sendLegionCreate(const std::string& name, int flagId) {
    Packets::CGCreateLegion request;
    request.name = name;
    request.flagId = flagId;
    Packets::send(request);
}

void UILegionLogic::sendMyLegion() {
    Packets::send(Packets::CGMyLegion{});
}

void UILegionLogic::sendRetrievalLegion(const std::string& name) {
    Packets::CGRetrievalLegion request;
    request.text = name;
    Packets::send(request);
}

void UILegionLogic::sendApplyLegion(int legionId) {
    Packets::CGApplyLegion request;
    request.legionId = legionId;
    Packets::send(request);
}

void UILegionLogic::sendSignoutLegion() {
    Packets::send(Packets::CGSignoutLegion{});
}

void UILegionLogic::sendModifyLegion(const std::string& notice, int flagId) {
    Packets::CGModifyLegion request;
    request.manifesto = notice;
    request.flagId = flagId;
    Packets::send(request);
}

// One packet serves both directions: appoint is sent as 1 to give the post and 0 to take it away.
void UILegionLogic::sendVicepresidentLegion(int characterId, bool appoint) {
    Packets::CGVicepresidentLegion request;
    request.characterId = characterId;
    request.appoint = appoint ? 1 : 0;
    Packets::send(request);
}

void UILegionLogic::sendLegionApproval() {
    Packets::send(Packets::CGLegionApplyList{});
}

void UILegionLogic::senSeatLegion(int characterId) {
    Packets::CGSeatLegion request;
    request.characterId = characterId;
    Packets::send(request);
}

void UILegionLogic::sendDeleteLegion(int characterId) {
    Packets::CGDeleteLegion request;
    request.characterId = characterId;
    Packets::send(request);
}

void UILegionLogic::sendApprovalLegion(int characterId, bool agree) {
    // Only an agreement sets the flag. A later refusal does not clear it, so one agreement among
    // several answers is still remembered; deleteUI resets it.
    if (agree) mine_.approvalAgreed = true;
    Packets::CGApprovalLegion request;
    request.characterId = characterId;
    request.agree = agree ? 1 : 0;
    Packets::send(request);
}

void UILegionLogic::sendGetMessageLegion() {
    Packets::send(Packets::CGMessageLegion{});
}

void UILegionLogic::sendMessageLegion(const std::string& text) {
    Packets::CGSpeakLegion request;
    request.text = text;
    Packets::send(request);
}

// Takes the character id of the member who asked, not the row in the list; the row's click handler
// does the conversion.
void UILegionLogic::sendDonattonLegion(int characterId) {
    Packets::CGDonattonLegion request;
    request.characterId = characterId;
    Packets::send(request);
}

void UILegionLogic::sendDonattonLegionList() {
    Packets::send(Packets::CGDonattonLegionList{});
}

void UILegionLogic::sendRankingLegion(int kind) {
    Packets::CGRankingLegion request;
    // The kind travels as one byte, so values must stay within 0 to 255 to arrive unchanged.
    request.kind = static_cast<std::uint8_t>(kind);
    Packets::send(request);
}

void UILegionLogic::sendUpgradeLegion() {
    Packets::send(Packets::CGUpgradeLegion{});
}

// Silver and goods share one packet, so a caller fills in all three values even when giving only
// one kind.
void UILegionLogic::sendLegionDevote(int silver, int goodsId, int count) {
    Packets::CGDevoteLegion request;
    request.gold = silver;
    request.goodsId = goodsId;
    request.goodsCount = count;
    Packets::send(request);
}

void UILegionLogic::sendLegionDevoteRanking() {
    Packets::send(Packets::CGDevoteLegionRanking{});
}

void UILegionLogic::sendPlayerMessage(int characterId) {
    Packets::CGPlayerMessage request;
    request.characterId = characterId;
    Packets::send(request);
}

// The window.

void UILegionLogic::showUILegion() {
    // Nothing is chosen or requested when the window could not be opened.
    if (!openRetained(frame_)) return;
    setUILegionType(tab_.current);
    // Officers see the count of waiting applications on the page's approval button.
    if (ownRecord() && ownPost() > kPostMember) sendLegionApproval();
}

void UILegionLogic::hideUILegion() {
    closeScreen(frame_);
    // The frame's pages go with it, so every page pointer is dropped. The table functions then
    // match no page, and the next opening makes the pages anew.
    pages_ = {};
    popups_.rankingSelection = 0;
    // This points at a row of the ranking page, so it must not outlive the pages cleared above.
    popups_.rankingRow = nullptr;
    mine_.approvalAsked = false;
}

void UILegionLogic::placePage(engine::Node* page) const {
    if (!frame_ || !page) return;
    const engine::Size frame = frame_->contentSize();
    const engine::Size size = page->contentSize();
    // With the anchor at the lower left corner, the position below is that corner and not the
    // page's middle.
    page->setAnchorPoint({0, 0});
    // Centred across and hung kPageTop below the frame's top. In a 640 by 960 frame, a 600 by 700
    // page lands at x = 40 / 2 = 20 and y = 960 - 136 - 700 = 124.
    page->setPosition({(frame.width - size.width) / 2, frame.height - kPageTop - size.height});
}

void UILegionLogic::pageShown(engine::Node* page) {
    if (!page) return;
    page->setVisible(true);
    // A page that has appeared opens the gate at once, without waiting for the timer.
    tab_.clickable = true;
    if (frame_) frame_->setIsClickAndVisible(true, true);
}

void UILegionLogic::hideUIItems() {
    if (!frame_) return;
    for (const engine::Ref<engine::Node>& child : frame_->children()) {
        // Only children with the page tag are hidden; the tab buttons and the rest of the frame
        // stay visible.
        if (child->tag() == kPageTag) child->setVisible(false);
    }
}

void UILegionLogic::setUILegionType(int type) {
    if (!frame_) return;
    // Stored before anything is shown or sent, since refreshUIBttion and a later showUILegion read
    // it.
    tab_.current = type;
    hideUIItems();
    // Only the player's own legion is shown straight away. The other tabs send a request, and the
    // frame has no visible page until the reply's handler shows one. An unknown type leaves the
    // pages hidden.
    switch (type) {
        case kTabMine: showUILegionMine(); break;
        case kTabMessage: sendGetMessageLegion(); break;
        case kTabRanking: sendRankingLegion(Packets::LEGION_RANKING_POWER); break;
        case kTabApproval: sendLegionApproval(); break;
        case kTabDonation: sendDonattonLegionList(); break;
        case kTabDevote: sendLegionDevoteRanking(); break;
        default: break;
    }
    refreshUIBttion();
}

// The current tab's button is disabled so it cannot be chosen twice. The approval tab has no
// button here, so while it is current all five are enabled.
void UILegionLogic::refreshUIBttion() {
    if (!frame_) return;
    Views::setEnabled(frame_->myLegionBtn, tab_.current != kTabMine);
    Views::setEnabled(frame_->messageBtn, tab_.current != kTabMessage);
    Views::setEnabled(frame_->rankingBtn, tab_.current != kTabRanking);
    Views::setEnabled(frame_->donationBtn, tab_.current != kTabDonation);
    Views::setEnabled(frame_->devoteBtn, tab_.current != kTabDevote);
}

// Only ever opens the gate, and does so whether or not a reply is still awaited. The elapsed time
// is not needed.
void UILegionLogic::refreshBtnValue(float) {
    tab_.clickable = true;
}

void UILegionLogic::deleteUI() {
    // A logout closes what is open without asking for the legion again, whatever was agreed or changed.
    mine_.approvalAgreed = false;
    modify_.accepted = false;
    // The window goes first and takes its pages with it; the popups and dialogs are held apart
    // from pages_, so each needs its own hide call.
    hideUILegion();
    hideUILegionDevoteGold();
    hideUILegionDevoteItem();
    hideUILegionUpgrade();
    hideUILegionUpgradeResult();
    hideUILegionList();
    hideUILegionCreate();
    hidePlayerMessage();
    hideUILegionDonationResult();
    hideUILegionMessageInput();
    hideUILegionModify();
    hideUILegionApproval();
    hideUILegionMemberSetting();
    hideUILegionRewardRole();
    hideUILegionChooseFlag();
}

// The tables: each legion table is told by the screen that holds it.

unsigned UILegionLogic::numberOfCellsInTableView(const engine::TableView* table) {
    // Tables are told apart by comparing pointers with those of the open screens. A table that
    // belongs to none of them gets no cells.
    if (!table) return 0;
    if (pages_.mine && pages_.mine->list == table) return static_cast<unsigned>(legion()->members.size());
    if (mine_.approval && mine_.approval->list == table) {
        // Counting also sets the two buttons for answering everyone at once, so they follow the
        // list on each reload and are disabled when no application is left.
        const bool any = !legion()->applicants.empty();
        Views::setEnabled(mine_.approval->agreeAllBtn, any);
        Views::setEnabled(mine_.approval->refuseAllBtn, any);
        return static_cast<unsigned>(legion()->applicants.size());
    }
    if (pages_.message && pages_.message->list == table) return static_cast<unsigned>(legion()->messages.size());
    if (directory_.list && directory_.list->list == table) return static_cast<unsigned>(legion()->legions.size());
    // A fixed number of rows, as the flags do not come from the legion's data.
    if (chooser_.dialog && chooser_.dialog->table == table) return kFlagRows;
    if (pages_.donation && pages_.donation->list == table) return static_cast<unsigned>(legion()->donations.size());
    if (pages_.ranking && pages_.ranking->list == table && rankingShown())
        return static_cast<unsigned>(rankingList().size());
    // The tab number picks one of two rule lists: 0 asks with false, 1 with true. Any other value
    // falls through to no cells.
    if (popups_.rewardRule && popups_.rewardRule->list == table && (tab_.rewardRuleTab == 0 || tab_.rewardRuleTab == 1))
        return static_cast<unsigned>(legion()->getLegionRuleDatas(tab_.rewardRuleTab != 0).size());
    // The contribution's role ids set the number of rows.
    if (pages_.devote && pages_.devote->list == table)
        return static_cast<unsigned>(legion()->contribution.roleIds.size());
    return 0;
}

// Must know the same tables, under the same conditions, as numberOfCellsInTableView. A table added
// only there would have cells of no size.
engine::Size UILegionLogic::cellSizeForTable(const engine::TableView* table) {
    if (!table) return {};
    if (pages_.mine && pages_.mine->list == table) return kWideRow;
    if (mine_.approval && mine_.approval->list == table) return kApprovalRow;
    if (pages_.message && pages_.message->list == table) return kMessageRow;
    if (directory_.list && directory_.list->list == table) return kWideRow;
    if (chooser_.dialog && chooser_.dialog->table == table) {
        const engine::Size view = table->viewSize();
        // The height is shared out so that all the flag rows fit the view exactly, whatever size
        // the layout gives it.
        return {view.width, view.height / kFlagRows};
    }
    if (pages_.donation && pages_.donation->list == table) return kDonationRow;
    if (pages_.ranking && pages_.ranking->list == table && rankingShown()) return kWideRow;
    if (popups_.rewardRule && popups_.rewardRule->list == table && (tab_.rewardRuleTab == 0 || tab_.rewardRuleTab == 1))
        return kWideRow;
    if (pages_.devote && pages_.devote->list == table) {
        const engine::Size view = table->viewSize();
        // Here the divisor is the number of rows in view, not the number in the list, so a longer
        // list scrolls.
        return {view.width, view.height / kDevoteRowsInView};
    }
    return {};
}

// The shared edit-box delegate: the mirror label holds the text, the box only takes the typing.

namespace {

// Null when the kind is unknown or its dialog is not open, which lets the delegates below do
// nothing.
engine::Label* mirrorOf(UILegionMessageInput* input, UILegionModify* modify, int kind) {
    if (kind == UILegionLogic::kEditMessage && input) return input->text;
    if (kind == UILegionLogic::kEditNotice && modify) return modify->notice;
    return nullptr;
}

}  // namespace

void UILegionLogic::editBoxEditingDidBegin(engine::EditBox& box, int kind) {
    // The box is emptied after each edit, so the label's text is put back for the player to carry
    // on from.
    if (engine::Label* mirror = mirrorOf(board_.input, modify_.dialog, kind)) box.setText(mirror->string());
}

void UILegionLogic::editBoxReturn(engine::EditBox& box, int kind) {
    // Copied before the box is cleared on the next line, or the typing would be lost.
    std::string text = box.text();
    // Besides leaving the text to the label, the empty box tells editBoxEditingDidEnd that the
    // return has already been handled.
    box.setText("");
    engine::Label* mirror = mirrorOf(board_.input, modify_.dialog, kind);
    if (!mirror) return;
    // Only two kinds get this far, since mirrorOf gives null for others. As an example of the cut,
    // a limit of 10 bytes keeps three characters of three bytes each, 9 bytes in all.
    const std::size_t limit = kind == kEditMessage ? kMessageBytes : kNoticeBytes;
    // Cut by bytes, as the server counts them, but never inside a character.
    Legion::cutToBytes(text, limit);
    mirror->setString(text);
}

// If the return key came first, the box is already empty and nothing happens here. Without that
// test a second pass would overwrite the label with an empty string.
void UILegionLogic::editBoxEditingDidEnd(engine::EditBox& box, int kind) {
    // Typing that ends without the return key, by a tap elsewhere, is kept as the return would keep it.
    if (!box.text().empty()) editBoxReturn(box, kind);
}

void UILegionLogic::showFlag(engine::Sprite* sprite, int flagId) {
    if (!sprite) return;
    // The range includes kFirstFlag and stops just before kFirstFlag + kFlagCount. An id outside
    // it hides the sprite and loads no texture.
    const bool flag = flagId >= kFirstFlag && flagId < kFirstFlag + kFlagCount;
    // Set both ways, so a sprite hidden for one id comes back when it is given a proper one.
    sprite->setVisible(flag);
    if (flag) Utils::setTexture2DByIconID(sprite, flagId);
}

// Item icons.

void UILegionLogic::callBackGoodItem(engine::Object* icon) {
    // This callback is given the clicked icon itself, so the goods id has to be taken from its
    // user object; callBackArenaItem is handed that object directly.
    auto* clicked = dynamic_cast<BaseAction*>(icon);
    callBackArenaItem(clicked ? clicked->userObject() : nullptr);
}

void UILegionLogic::callBackArenaItem(engine::Object* userObject) {
    const int* goodsId = engine::unbox<int>(userObject);
    // An object that does not hold an int gives no id, and no item card is asked for.
    if (!goodsId) return;
    Events::raise(Events::ItemInfoShow{.kind = 0, .goodsId = *goodsId});
}

// The frame's tab buttons; all but the close are gated by the tab click flag.

ON_CLICK(UILegionLogic, UILegionCloseBtn) {
    hideUILegion();
}

ON_CLICK(UILegionLogic, UILegionMyLegionBtn) {
    if (!tab_.clickable) return;
    // The gate is shut before the tab is chosen. A page shown during that call opens it again
    // through pageShown, and shutting it afterwards would undo that until the timer's next run.
    tab_.clickable = false;
    setUILegionType(kTabMine);
}

ON_CLICK(UILegionLogic, UILegionMessageBtn) {
    if (!tab_.clickable) return;
    // This tab waits for a reply, so the gate stays shut until a page is shown or the timer runs,
    // which holds back a burst of quick clicks.
    tab_.clickable = false;
    setUILegionType(kTabMessage);
}

ON_CLICK(UILegionLogic, UILegionRankingBtn) {
    if (!tab_.clickable) return;
    tab_.clickable = false;
    setUILegionType(kTabRanking);
}

ON_CLICK(UILegionLogic, UILegionDonationBtn) {
    if (!tab_.clickable) return;
    // The way on is sendDonattonLegionList, then showUILegionDonation when the list comes, whose
    // pageShown opens the gate again.
    tab_.clickable = false;
    setUILegionType(kTabDonation);
}

ON_CLICK(UILegionLogic, UILegionDevoteBtn) {
    if (!tab_.clickable) return;
    tab_.clickable = false;
    setUILegionType(kTabDevote);
}

// Bound to no button: the approval tab without the gate.
void UILegionLogic::onClickButtonCallBack_UILegionApprovalBtn(engine::Object*, engine::ControlEvent) {
    // The click flag is neither read nor shut here, so this works even while another tab is
    // waiting for its reply.
    setUILegionType(kTabApproval);
}
