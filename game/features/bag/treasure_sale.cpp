// The treasure filter's marks and the filter they store, and the sale of every listed treasure of one quality.
#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/ornament_data.h"
#include "game/features/bag/bag_logic.h"
#include "game/protocol/packet.h"
#include "game/protocol/treasure.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/tips.h"

namespace {

// Runs two dialogs over the listed treasures: the filter and the sale by quality. Presses in the
// filter change only marks and button states; confirming turns these into the stored filter and
// lists the treasures again. The sale dialog takes the listed treasures of each quality when it
// opens, without the locked ones. A sell button asks first, and the answer sends the ids kept for
// that quality. Closing the sale dialog empties those lists, so a later answer sends nothing.
enum : LanguageID { TEXT_SELL_QUALITY = 900601 };
// The quality names that the sale's question puts in, for qualities 1-6.
constexpr std::array<LanguageID, 6> kQualityNames = {900144, 900143, 900142, 900141, 900140, 900139};
// These values serve both as the stored exclusive filter and as indexes into typeBtns, so the two
// orders must stay the same.
constexpr int kAll = 0, kMine = 1, kOther = 2;

// One press in a group of marks whose index 0 is "any": the last mark cannot be cleared, "any" clears the specific
// marks, and every specific mark chosen turns into "any".
template <std::size_t N>
void press(std::array<bool, N>& marks, std::array<Member<CCSpriteButton>, N>* buttons, int n) {
    // Without a dialog or a button only the marks change, so the rules below hold either way.
    const auto highlight = [&](std::size_t k, bool on) {
        if (buttons && (*buttons)[k]) (*buttons)[k]->setHighlighted(on);
    };
    if (n < 0 || static_cast<std::size_t>(n) >= N) return;
    const auto index = static_cast<std::size_t>(n);
    int set = 0;
    for (bool mark : marks) set += mark ? 1 : 0;
    // The pressed mark is the last one, so it stays set, and its highlight is put back in case the
    // press changed it. Pressing "any" while it is on ends here too.
    if (marks[index] && set <= 1) {
        highlight(index, true);
        return;
    }
    // For n 0 this stays true, so "any" goes on and the rest are cleared below. For a specific
    // mark it becomes true only if all of them are set: with N 3 and mark 1 on, pressing 2 leaves
    // just "any".
    bool all = true;
    if (n != 0) {
        marks[index] = !marks[index];
        highlight(index, marks[index]);
        for (std::size_t k = 1; k < N; ++k) all = all && marks[k];
    }
    // Choosing a specific mark while "any" is on clears "any" here, so "any" and specific marks
    // are never on together after a press.
    marks[0] = all;
    highlight(0, all);
    if (!all) return;
    for (std::size_t k = 1; k < N; ++k) {
        marks[k] = false;
        highlight(k, false);
    }
}

OrnamentData* treasures() {
    return DataManager::getInstance()->getOrnamentData();
}

}  // namespace

void UIPackageLogic::showUIPackageTreasureFilter() {
    if (!openScreen(filter_)) return;
    initUIPackageTreasureFilter();
}

void UIPackageLogic::hideUIPackageTreasureFilter() {
    closeScreen(filter_);
}

// The dialog opens on the filter in force.
void UIPackageLogic::initUIPackageTreasureFilter() {
    // The marks start empty and the stored filter is replayed as presses. These change marks and
    // buttons but not the filter lists, so looping over the lists is sound.
    numberMarks_ = {};
    qualityMarks_ = {};
    kindMarks_ = {};
    for (int n : numberFilter_) refreshUIPackageTreasureFilterAttribute(n);
    for (int n : qualityFilter_) refreshUIPackageTreasureFilterQuality(n);
    for (int n : kindFilter_) refreshUIMemberTreasureFilterPercentage(n);
    refreshUIMemberTreasureFilterExclusive(exclusiveFilter_);
}

void UIPackageLogic::refreshUIPackageTreasureFilterAttribute(int n) {
    press(numberMarks_, filter_ ? &filter_->numBtns : nullptr, n);
}

void UIPackageLogic::refreshUIPackageTreasureFilterQuality(int n) {
    press(qualityMarks_, filter_ ? &filter_->qualityBtns : nullptr, n);
}

void UIPackageLogic::refreshUIMemberTreasureFilterPercentage(int n) {
    press(kindMarks_, filter_ ? &filter_->kindBtns : nullptr, n);
}

// The chosen type is the disabled button; mine and other both chosen turn back into all.
void UIPackageLogic::refreshUIMemberTreasureFilterExclusive(int exclusive) {
    if (!filter_) return;
    auto& types = filter_->typeBtns;
    // The choice is kept only in the enabled states, so all three buttons are needed to hold it.
    if (!types[kAll] || !types[kMine] || !types[kOther]) return;
    const auto chooseAll = [&] {
        types[kAll]->setEnabled(false);
        types[kMine]->setEnabled(true);
        types[kOther]->setEnabled(true);
    };
    if (exclusive != kMine && exclusive != kOther) return chooseAll();
    types[kAll]->setEnabled(true);
    types[static_cast<std::size_t>(exclusive)]->setEnabled(false);
    // With mine already chosen, pressing other leaves both disabled, which stands for all.
    if (!types[kMine]->isEnabled() && !types[kOther]->isEnabled()) chooseAll();
}

// The filter is rebuilt from the marks: numbers and value kinds in rising order, qualities from the highest.
void UIPackageLogic::refreshUIPackageTreasureFilter() {
    numberFilter_.clear();
    // When "any" is set the specific marks are clear, so the list is just {0}.
    if (numberMarks_[0]) numberFilter_.push_back(0);
    for (int n = 1; n <= 6; ++n)
        if (numberMarks_[static_cast<std::size_t>(n)]) numberFilter_.push_back(n);
    qualityFilter_.clear();
    if (qualityMarks_[0]) {
        qualityFilter_.push_back(0);
    } else {
        // Marks 3 and 5 give {5, 3}.
        for (int q = 6; q >= 1; --q)
            if (qualityMarks_[static_cast<std::size_t>(q)]) qualityFilter_.push_back(q);
    }
    kindFilter_.clear();
    if (kindMarks_[0]) {
        kindFilter_.push_back(0);
    } else {
        for (int k = 1; k <= 2; ++k)
            if (kindMarks_[static_cast<std::size_t>(k)]) kindFilter_.push_back(k);
    }
    if (filter_) {
        // The type is read back from the disabled button. If no button is disabled, or the dialog
        // is missing, the stored type stays as it was.
        for (int e : {kAll, kMine, kOther}) {
            const auto& button = filter_->typeBtns[static_cast<std::size_t>(e)];
            if (button && !button->isEnabled()) {
                exclusiveFilter_ = e;
                break;
            }
        }
    }
    refreshTreasureLeftData();
}

// showItems applies the stored filter to the treasures it lists.
void UIPackageLogic::refreshTreasureLeftData() {
    treasures()->setFirstExclusiveFollowerId(0);
    treasures()->refreshOrnamentShowUIData(numberFilter_, qualityFilter_, 0, kindFilter_, exclusiveFilter_);
    showItems(tab_, -1);
}

void UIPackageLogic::showUITreasureSellAll() {
    if (!openScreen(sellAll_)) return;
    initUITreasureSellAll();
}

void UIPackageLogic::hideUITreasureSellAll() {
    // Emptied before closing, so a sale question still open finds no ids in onSendOrnamentSell.
    for (auto& list : saleLists_) list.clear();
    closeScreen(sellAll_);
}

// The listed treasures (after the filter) of each quality, but the locked ones, which are never sold; a quality with
// none cannot be sold.
void UIPackageLogic::initUITreasureSellAll() {
    if (!sellAll_) return;
    for (int q = 1; q <= 6; ++q) {
        const auto k = static_cast<std::size_t>(q - 1);
        // Quality q is kept at index q - 1. With five listed at quality 4 and two of them locked,
        // saleLists_[3] keeps three ids and the dialog shows "3".
        saleLists_[k] = treasures()->getOrnamentItemDataForQuality(q);
        std::erase_if(saleLists_[k], [](int onlyId) {
            const OrnamentItemData* treasure = treasures()->getOrnamentItemData(onlyId);
            return treasure && treasure->getIsLock() != 0;
        });
        if (sellAll_->nums[k]) sellAll_->nums[k]->setString(fmt::format("{}", saleLists_[k].size()));
        if (sellAll_->sellBtns[k]) sellAll_->sellBtns[k]->setEnabled(!saleLists_[k].empty());
    }
}

void UIPackageLogic::onSendOrnamentSell(engine::Object* boxed) {
    const int* quality = engine::unbox<int>(boxed);
    // The boxed number becomes an array index, so anything outside 1-6 is turned away first.
    if (!quality || *quality < 1 || *quality > 6) return;
    // The ids are read when the player agrees, not when the question opens, so a list emptied in
    // between sends no request.
    const std::vector<int> ids = saleLists_[static_cast<std::size_t>(*quality - 1)];
    if (ids.empty()) return;
    Packets::CGOrnamentSell request;
    request.onlyIds.assign(ids.begin(), ids.end());
    Packets::send(request);
}

namespace {

// Expects a quality of 1-6, which the buttons below pass as constants; quality 1 takes the first
// name and 6 the last. A quality with nothing to sell raises no question.
void askToSell(UIPackageLogic* logic, int quality) {
    if (logic->saleList(quality).empty()) return;
    UITips2::createAndShow(
        Language::GetText(TEXT_SELL_QUALITY, "%s",
                          Language::GetText(kQualityNames[static_cast<std::size_t>(quality - 1)]).c_str()),
        logic, &UIPackageLogic::onSendOrnamentSell, engine::box(quality));
}

}  // namespace

ON_CLICK(UIPackageLogic, UIPackageTreasureFilterBtn) { showUIPackageTreasureFilter(); }
ON_CLICK(UIPackageLogic, UIPackageTreasureSellAllBtn) { showUITreasureSellAll(); }
// The number passed is the index of the mark, with 0 as "any"; the quality buttons and the value
// kinds follow the same rule.
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterNumAllBtn) { refreshUIPackageTreasureFilterAttribute(0); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterNum1Btn) { refreshUIPackageTreasureFilterAttribute(1); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterNum2Btn) { refreshUIPackageTreasureFilterAttribute(2); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterNum3Btn) { refreshUIPackageTreasureFilterAttribute(3); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterNum4Btn) { refreshUIPackageTreasureFilterAttribute(4); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterNum5Btn) { refreshUIPackageTreasureFilterAttribute(5); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterNum6Btn) { refreshUIPackageTreasureFilterAttribute(6); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterQualityAllBtn) { refreshUIPackageTreasureFilterQuality(0); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterQuality1Btn) { refreshUIPackageTreasureFilterQuality(1); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterQuality2Btn) { refreshUIPackageTreasureFilterQuality(2); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterQuality3Btn) { refreshUIPackageTreasureFilterQuality(3); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterQuality4Btn) { refreshUIPackageTreasureFilterQuality(4); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterQuality5Btn) { refreshUIPackageTreasureFilterQuality(5); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterQuality6Btn) { refreshUIPackageTreasureFilterQuality(6); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterPercentAllBtn) { refreshUIMemberTreasureFilterPercentage(0); }
// Value kind 1 stands for plain numbers and 2 for percentages.
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterNumberBtn) { refreshUIMemberTreasureFilterPercentage(1); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterPercentBtn) { refreshUIMemberTreasureFilterPercentage(2); }
ON_CLICK(UIPackageLogic, UIMemberTreasureFilterTypeAllBtn) { refreshUIMemberTreasureFilterExclusive(kAll); }
ON_CLICK(UIPackageLogic, UIMemberTreasureFilterTypeMineBtn) { refreshUIMemberTreasureFilterExclusive(kMine); }
ON_CLICK(UIPackageLogic, UIMemberTreasureFilterTypeOtherBtn) { refreshUIMemberTreasureFilterExclusive(kOther); }
ON_CLICK(UIPackageLogic, UIPackageTreasureFilterConfirmBtn) {
    // Runs before the dialog closes, because the chosen type is read from the dialog's buttons.
    // Until this press the marks leave the stored filter as it is.
    refreshUIPackageTreasureFilter();
    hideUIPackageTreasureFilter();
}
ON_CLICK(UIPackageLogic, UITreasureSellAllCloseBtn) { hideUITreasureSellAll(); }
ON_CLICK(UIPackageLogic, UITreasureSellAllSellBtn1) { askToSell(this, 1); }
ON_CLICK(UIPackageLogic, UITreasureSellAllSellBtn2) { askToSell(this, 2); }
ON_CLICK(UIPackageLogic, UITreasureSellAllSellBtn3) { askToSell(this, 3); }
ON_CLICK(UIPackageLogic, UITreasureSellAllSellBtn4) { askToSell(this, 4); }
ON_CLICK(UIPackageLogic, UITreasureSellAllSellBtn5) { askToSell(this, 5); }
ON_CLICK(UIPackageLogic, UITreasureSellAllSellBtn6) { askToSell(this, 6); }
