// Soul-stone donations: the page of the members' requests with the way to ask and to give, and the popup of who
// gave to the player's own request.
#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/features/legion/legion_donation_screens.h"
#include "game/features/legion/legion_logic.h"
#include "game/protocol/legion_board.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using namespace Views;

enum : LanguageID {
    TEXT_REQUEST_SO_FAR = 900585,
};

// The result is the amount in the player's own stack. No stack counts as zero, so callers can
// compare or print it without a null check.
int bagAmount(int goodsId) {
    const PackageData* stack = model().getPackageData(goodsId);
    return stack ? stack->getAmount() : 0;
}

// With no player data this gives 0, so the lookups and comparisons below still run, just with that
// id.
int ownId() {
    const PlayerData* own = player();
    return own ? own->getCharacterId() : 0;
}

}  // namespace

// Of donated out of asked, in single precision; a request that asks for none shows nothing given, with nothing to
// give.
float UILegionLogic::donationPercent(const LegionDonationData& request) {
    // Keeps the division below away from zero. Otherwise 3 given out of 8 asked works out as 3 *
    // 100 / 8 = 37.5.
    if (request.getGoodTotalNum() <= 0) return 0.0F;
    return static_cast<float>(request.getGoodNum()) * 100.0F / static_cast<float>(request.getGoodTotalNum());
}

// Choosing the donation tab only sends the list request; the page is opened or refreshed from
// here, once the list has come.
Events::EVENT_EXE UILegionLogic::onDonationListReceived(Events::EventInfo&) {
    showUILegionDonation();
    return Events::EVENT_EXE_DONE;
}

// Asks for the whole list again instead of patching one row, so counts, order and button states
// are all rebuilt from the same data.
Events::EVENT_EXE UILegionLogic::onDonationChanged(Events::EventInfo&) {
    sendDonattonLegionList();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onDonationResultReceived(Events::EventInfo&) {
    showUILegionDonationResult();
    return Events::EVENT_EXE_DONE;
}

void UILegionLogic::showUILegionDonation() {
    if (!frame_) return;
    // Must be read before openPage fills the pointer. It makes the table binding happen once per
    // page, and again after hideUILegion has cleared pages_ and a new page is opened.
    const bool first = !pages_.donation;
    UILegionDonation* page = openPage(pages_.donation);
    if (!page) return;
    if (first) {
        // The callbacks look up pages_.donation on each call instead of capturing the local
        // pointer. After hideUILegion has cleared it they answer with no cells and an empty size.
        bindList<UILegionDonationScrollView>(
            page->list, this,
            {.count = [this] { return pages_.donation ? numberOfCellsInTableView(pages_.donation->list) : 0u; },
             .fill = [this](UILegionDonationScrollView& row,
                            unsigned i) { setUILegionDonationScrollViewCellInfo(&row, i); },
             .size =
                 [this](unsigned) {
                     return pages_.donation ? cellSizeForTable(pages_.donation->list) : engine::Size{};
                 },
             .bar = {page->track, page->thumb}});
        if (page->list) page->list->setFillOrder(engine::FillOrder::TopDown);
    }
    // Runs on every show, not just the first, since an already open page has to pick up a changed
    // list.
    if (page->list) page->list->updateViewContent(true);
    // Hiding comes before showing: hideUIItems hides every child of the frame with the page tag,
    // so in the other order it could hide this page too.
    hideUIItems();
    pageShown(page);
    const LegionDonationData* own = legion()->getLegionDonationDataForId(ownId());
    // The record of donors can be asked for only once the player's own request exists and has
    // received at least one stone.
    setEnabled(page->recordBtn, own && own->getGoodNum() > 0);
}

void UILegionLogic::setUILegionDonationScrollViewCellInfo(UILegionDonationScrollView* row, unsigned index) {
    // The list can be replaced between the table's count and this fill, so the index is checked
    // again before it is used.
    if (!row || !pages_.donation || !frame_ || index >= legion()->donations.size()) return;
    const LegionDonationData& request = *legion()->donations[index];
    const int held = bagAmount(request.getGoodId());
    const float percent = donationPercent(request);
    if (row->playerIcon)
        row->playerIcon->initViewToAI(request.getHeadIconId(), request.getGrade(), 0, this,
                                      &UILegionLogic::callBackPlayerInfo, engine::box(request.getCharacterId()), false);
    setText(row->playerName, request.getCharacterName());
    if (row->icon)
        row->icon->initView(request.getGoodId(), 0, this, &UILegionLogic::callBackGoodItem,
                            engine::box(request.getGoodId()));
    if (DBManager* database = DBManager::getInstance())
        setText(row->cardName, database->queryGoodName(request.getGoodId()));
    // This label is how many the player holds in the bag; the progress of the request goes in the
    // percentage label.
    setText(row->count, fmt::format("{}", held));
    setText(row->num, fmt::format("{:.1f}%", percent));
    // At 37.5 percent the scale is 0.375 * 0.246 = 0.09225, and a full request reaches kBarFull.
    if (row->bar) row->bar->setScaleX(percent / 100.0F * UILegionDonationScrollView::kBarFull);
    if (row->giveBtn) {
        // The click handler knows its row by this tag alone, so it must be set on every fill, as a
        // row may be reused for another index.
        row->giveBtn->setTag(static_cast<int>(index));
        row->giveBtn->setVisible(request.getCharacterId() != ownId());
        // The total is tested separately because donationPercent gives 0 for a request that asks
        // for nothing, which would otherwise pass the test for being below 100.
        row->giveBtn->setEnabled(request.getIsDonation() && held >= 1 && request.getGoodTotalNum() > 0 &&
                                 percent < 100.0F);
    }
}

ON_CLICK(UILegionLogic, UILegionDonationAskBtn) {
    Events::raise(Events::CE_MEMBER_LIST_REQUEST_FOR_DONATION);
}

ON_CLICK(UILegionLogic, UILegionDonationScrollViewBtn) {
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    if (!button) return;
    const int index = button->tag();
    // The row number is checked against the list as it is at the click, which may be shorter than
    // when the row was filled. The packet then carries the requester's id, not the row.
    if (index < 0 || static_cast<std::size_t>(index) >= legion()->donations.size()) return;
    sendDonattonLegion(legion()->donations[index]->getCharacterId());
}

// Only asks for the donors; the popup opens later, from onDonationResultReceived.
ON_CLICK(UILegionLogic, UILegionDonationRecordBtn) {
    Packets::send(Packets::CGDonattonLegionResult{});
}

// Bound to no button: the card of the player whose id the button carries.
void UILegionLogic::onClickButtonCallBack_UILegionDonationScrollViewCheckBtn(engine::Object* sender,
                                                                             engine::ControlEvent) {
    if (const auto* button = dynamic_cast<const engine::Node*>(sender)) sendPlayerMessage(button->tag());
}

void UILegionLogic::showUILegionDonationResult() {
    if (!openRetained(popups_.donationResult)) return;
    initUILegionDonationResult();
}

void UILegionLogic::initUILegionDonationResult() {
    UILegionDonationResult* popup = popups_.donationResult;
    const LegionDonationData* own = legion()->getLegionDonationDataForId(ownId());
    if (!popup || !own) return;
    caption(popup->descLabel02, TEXT_REQUEST_SO_FAR);
    if (popup->itemIcon)
        popup->itemIcon->initView(own->getGoodId(), own->getGoodNum(), this, &UILegionLogic::callBackArenaItem,
                                  engine::box(own->getGoodId()));
    const auto& donors = legion()->donationResults;
    // The popup has a fixed set of slots: with 2 donors, slots 0 and 1 are filled and 2 to 4
    // hidden. Donors past the fifth are not shown.
    for (int k = 0; k < UILegionDonationResult::kDonors; ++k) {
        UICharacterActionClick1* icon = popup->donors[k];
        if (!icon) continue;
        const bool shown = static_cast<std::size_t>(k) < donors.size();
        icon->setVisible(shown);
        if (!shown) continue;
        // Donors share the type of the requests but are read through its Result getters, which are
        // separate from those used for the rows.
        const LegionDonationData& donor = *donors[k];
        icon->initViewToAI(donor.getHeadIconIdResult(), 0, donor.getGradeResult(), this,
                           &UILegionLogic::callBackPlayerInfo1, engine::box(donor.getCharacterIdResult()));
    }
}

void UILegionLogic::hideUILegionDonationResult() {
    closeScreen(popups_.donationResult);
}

ON_CLICK(UILegionLogic, UILegionDonationResultConfirmBtn) {
    hideUILegionDonationResult();
}

ON_CLICK(UILegionLogic, UILegionDonationResultCloseBtn) {
    hideUILegionDonationResult();
}
