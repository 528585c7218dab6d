// The enrolment window: its rules, enrolment and history pages, enrolling in a camp, and the rows of past wars.
#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/faction/faction_battle_logic.h"
#include "game/protocol/faction.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"

namespace {

// Runs the enrolment window from its opening to the sending of a camp choice, showing what the
// shared FactionEnrollData holds. Opening and the page buttons both go through
// changeUIFactionBattleEnroll, which picks the page and then calls
// refreshUIFactionBattleEnrollData; newly received data enters at that refresh. The refresh also
// sets enrolled_, which enrol reads as its guard. The three camp buttons meet in enrol, which
// sends the request at once or puts a confirmation before it. History rows are filled by a
// callback bound to the list, each from one position across parallel columns.
enum : LanguageID {
    TEXT_ENROLLED = 900405,
    TEXT_CHOOSE_CAMP = 900412,
    TEXT_WAR_NUMBER = 900418,
    TEXT_ENDED = 900452,
    TEXT_ENROLLING = 900453,
    TEXT_FIGHTING = 900454,
    TEXT_WON = 900461,
    TEXT_LOST = 945900,  // 900462 is the refused pay order's text
    TEXT_DRAW = 900463,
    TEXT_CONFIRM_CAMP = 900599,
    TEXT_ANY_CAMP = 900600,
    TEXT_ANGELS = 100002,
    TEXT_DEMONS = 100003,
};

// The columns of a war in the history, in the order of its message.
enum Column {
    // These values index the enrolment columns directly, from 1 up to 11 for kDemonWins. An entry
    // added in the middle would move each later name onto another column's figures.
    kAngelPeople = 1,
    kDemonPeople,
    kState,
    kOutcome,
    kAngelPower,
    kDemonPower,
    kAngelHurt,
    kDemonHurt,
    kWinnerSurvivors,
    kAngelWins,
    kDemonWins
};
// States of a war: enrolling for it, fighting it, over.
constexpr int kEnrolling = 0, kFighting = 1;
constexpr int kDemonsWon = 0, kAngelsWon = 1, kDraw = 2;

// Takes a null label and drops the text, so the page code can write to parts of the layout without
// a test at each.
void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

void UIFactionBattleLogic::showUIFactionBattleEnroll() {
    // Read before openScreen gets enroll_ to fill. A window that was already there keeps its list
    // and scroll bars, so they are not bound a second time.
    const bool loaded = enroll_;
    if (!openScreen(enroll_)) return;
    if (!loaded) {
        enroll_->centerToParentWindow();
        // The row count is read when the callback runs, not when it is bound. A negative count
        // becomes 0 first, since -1 cast to a 32-bit unsigned would ask for 4294967295 rows. The
        // fill callback holds this, so the controller must outlive the list.
        bindList<UIFactionBattleEnrollTableView>(
            enroll_->history, this,
            {.count = [] { return static_cast<unsigned>(std::max(enrolment()->historyCount, 0)); },
             .fill = [this](UIFactionBattleEnrollTableView& row,
                            unsigned i) { setUIFactionBattleEnrollTableViewBtnInfo(row, i); },
             .perView = kRowsInHistory,
             .bar = {enroll_->historyTrack, enroll_->historyThumb}});
        attachScrollBar({enroll_->rulesTrack, enroll_->rulesThumb}, enroll_->rules);
    }
    // Runs on each opening, not just the first, so the window comes up on enrolment whatever page
    // was left, and is filled before it is shown.
    changeUIFactionBattleEnroll(kEnrol);
    enroll_->setIsClickAndVisible(true, true);
}

void UIFactionBattleLogic::hideUIFactionBattleEnroll() {
    closeScreen(enroll_);
}

// Exactly one page node shows for a valid page, and that page's button is disabled so it can't be
// picked again. With no window it returns before page_ changes.
void UIFactionBattleLogic::changeUIFactionBattleEnroll(int page) {
    if (!enroll_) return;
    page_ = page;
    UIFactionBattleEnroll& e = *enroll_;
    if (e.ruleBtn) e.ruleBtn->setEnabled(page != kRules);
    if (e.enrollBtn) e.enrollBtn->setEnabled(page != kEnrol);
    if (e.historyBtn) e.historyBtn->setEnabled(page != kHistory);
    show(e.ruleNode, page == kRules);
    show(e.enrollNode, page == kEnrol);
    show(e.historyNode, page == kHistory);
    refreshUIFactionBattleEnrollData(page);
}

// Fills the given page without switching to it, so the page may differ from page_: the data event
// passes its own kind. The enrolled flag and the win totals are brought up to date whichever page
// is named.
void UIFactionBattleLogic::refreshUIFactionBattleEnrollData(int page) {
    if (!enroll_) return;
    UIFactionBattleEnroll& e = *enroll_;
    const FactionEnrollData* data = enrolment();
    // Any state other than 0 counts as enrolled. This comes before the branches because the tip
    // and the camp buttons below depend on it.
    enrolled_ = data->enrolState != 0;
    if (page == kRules) {
        if (e.rules) e.rules->topContent();
    } else if (page == kEnrol) {
        setText(e.tip, Language::GetText(enrolled_ ? TEXT_ENROLLED : TEXT_CHOOSE_CAMP));
        for (CCSpriteButton* button : {e.angelBtn.get(), e.demonBtn.get(), e.randomBtn.get()}) {
            if (button) button->setEnabled(!enrolled_);
        }
        show(e.joinedNone, data->getFlag() == Faction::kAnyCamp);
        show(e.joinedAngel, data->getFlag() == Faction::kAngels);
        show(e.joinedDemon, data->getFlag() == Faction::kDemons);
    } else if (page == kHistory) {
        if (e.history) e.history->refreshViewContent(true);
    }
    const int wars = data->historyCount;
    // Columns run from the oldest war to the newest, so the last element is the newest war's. An
    // empty column gives 0, because back() needs at least one element.
    const auto newest = [&](int column) {
        const auto& list = data->enrolment[static_cast<std::size_t>(column)];
        return list.empty() ? 0 : list.back();
    };
    // With no wars at all the totals are blank rather than 0.
    setText(e.angelCount, wars > 0 ? fmt::format("{}", newest(kAngelWins)) : "");
    setText(e.demonCount, wars > 0 ? fmt::format("{}", newest(kDemonWins)) : "");
}

// While the player's flag is kAnyCamp the choice is confirmed first and onEnrollok sends it; with
// a camp already set the request goes out directly. Sending does not set enrolled_: the refresh
// does that from the data.
void UIFactionBattleLogic::enrol(int camp) {
    if (enrolled_) return;
    if (enrolment()->getFlag() != Faction::kAnyCamp) {
        Packets::CGFactionBattleEnroll request;
        request.camp = static_cast<std::uint8_t>(camp);
        Packets::send(request);
        return;
    }
    const LanguageID name = camp == Faction::kAngels   ? TEXT_ANGELS
                            : camp == Faction::kDemons ? TEXT_DEMONS
                                                       : TEXT_ANY_CAMP;
    // The camp travels as a boxed int because the callback takes an engine::Object; onEnrollok
    // unboxes it.
    UITips2::createAndShow(Language::GetText(TEXT_CONFIRM_CAMP, "%s", Language::GetText(name).c_str()), this,
                           &UIFactionBattleLogic::onEnrollok, engine::box(camp));
}

void UIFactionBattleLogic::onEnrollok(engine::Object* camp) {
    // The cast gives null both for a null object and for one that is not a boxed int, and then
    // nothing is sent.
    const auto* boxed = dynamic_cast<engine::Boxed<int>*>(camp);
    if (!boxed) return;
    Packets::CGFactionBattleEnroll request;
    request.camp = static_cast<std::uint8_t>(boxed->value);
    Packets::send(request);
}

// Fills one history row. Past the guard on war, each label and button is set even when blank or
// hidden, so a row filled earlier keeps nothing of its former war.
void UIFactionBattleLogic::setUIFactionBattleEnrollTableViewBtnInfo(UIFactionBattleEnrollTableView& row,
                                                                    unsigned index) {
    const FactionEnrollData* data = enrolment();
    const int count = data->historyCount;
    // Rows run newest first, the columns oldest first. With 8 wars, row 0 is war 7 and row 7 is
    // war 0; an index of 8 gives -1 and leaves the row untouched.
    const int war = count - 1 - static_cast<int>(index);
    if (war < 0) return;
    // A position outside the column reads as 0. For kState that equals kEnrolling, so a war whose
    // state is lacking shows no kills and no result. The column must be one of Column's values.
    const auto wide = [&](int column, int at) -> std::int64_t {
        const auto& list = data->enrolment[static_cast<std::size_t>(column)];
        return at >= 0 && at < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(at)] : 0;
    };
    // Narrows to int for states, counts and damage; the two powers go through wide to keep their
    // 64 bits.
    const auto value = [&](int column, int at) { return static_cast<int>(wide(column, at)); };
    const int state = value(kState, war);
    const int outcome = value(kOutcome, war);
    const int angels = value(kAngelPeople, war), demons = value(kDemonPeople, war);
    // The number comes from the running win totals. With 4 angel and 3 demon wins a war past
    // enrolment is number 7, and one still enrolling gets 1 more, so 8.
    setText(row.count, Language::GetText(TEXT_WAR_NUMBER, "%d",
                                         value(kAngelWins, war) + value(kDemonWins, war) + (state == kEnrolling)));
    setText(row.flag, Language::GetText(state == kEnrolling  ? TEXT_ENROLLING
                                        : state == kFighting ? TEXT_FIGHTING
                                                             : TEXT_ENDED));
    setText(row.angelPower, fmt::format("{}", wide(kAngelPower, war)));
    setText(row.demonPower, fmt::format("{}", wide(kDemonPower, war)));
    setText(row.angelPeople, fmt::format("{}", angels));
    setText(row.demonPeople, fmt::format("{}", demons));
    // A war still calling its camps has had no fight: no kills, no deaths and no result yet.
    const bool fought = state != kEnrolling;
    // The first argument is true for a draw as well as for an angel win.
    const Faction::KillsAndDeaths figures =
        fought ? Faction::killsAndDeaths(outcome != kDemonsWon, angels, demons, value(kWinnerSurvivors, war))
               : Faction::KillsAndDeaths{};
    setText(row.angelKills, fmt::format("{}", figures.angelKills));
    setText(row.demonKills, fmt::format("{}", figures.demonKills));
    setText(row.angelDeaths, fmt::format("{}", figures.angelDeaths));
    setText(row.demonDeaths, fmt::format("{}", figures.demonDeaths));
    setText(row.angelHurt, fmt::format("{}", value(kAngelHurt, war)));
    setText(row.demonHurt, fmt::format("{}", value(kDemonHurt, war)));
    // Any outcome other than kAngelsWon or kDraw reads as a demon win, so the two texts stay
    // mirrored.
    const LanguageID angelResult = outcome == kAngelsWon ? TEXT_WON : outcome == kDraw ? TEXT_DRAW : TEXT_LOST;
    const LanguageID demonResult = outcome == kAngelsWon ? TEXT_LOST : outcome == kDraw ? TEXT_DRAW : TEXT_WON;
    setText(row.angelResult, fought ? Language::GetText(angelResult) : std::string());
    setText(row.demonResult, fought ? Language::GetText(demonResult) : std::string());
    setText(row.angelWins, fmt::format("{}", value(kAngelWins, war)));
    setText(row.demonWins, fmt::format("{}", value(kDemonWins, war)));
    // Only the war that can be watched has its buttons: the newest, or the one before it while the newest enrols.
    const bool watchable = war == count - 1 || (war == count - 2 && value(kState, count - 1) == kEnrolling);
    // State 2 is a war that is over. With 8 wars, war 7 is watchable, and war 6 too while war 7
    // enrols. State then picks the buttons: look while fighting, check and content once over, none
    // while enrolling.
    show(row.checkBtn, watchable && state == 2);
    show(row.contentBtn, watchable && state == 2);
    show(row.lookBtn, watchable && state == kFighting);
    // The row's buttons take touches as the window does, above its shield.
    const int priority = enroll_ && enroll_->closeBtn ? enroll_->closeBtn->touchPriority() : 0;
    // The casts give the braced list a single element type. Without a window or close button the
    // priority is 0.
    for (engine::ControlButton* button : {static_cast<engine::ControlButton*>(row.checkBtn.get()),
                                          static_cast<engine::ControlButton*>(row.contentBtn.get()),
                                          static_cast<engine::ControlButton*>(row.lookBtn.get())}) {
        if (button) button->setTouchPriority(priority);
    }
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleEnrollCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(CustomAudio::kCloseSound);
    hideUIFactionBattleEnroll();
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleEnrollRuleBtn) {
    changeUIFactionBattleEnroll(kRules);
}

// Switches at once and shows the data already held; the answer reaches the page later through the
// received-data event.
ON_CLICK(UIFactionBattleLogic, UIFactionBattleEnrollBtn) {
    Packets::send(Packets::CGFactionBattleEnrolldata{});
    changeUIFactionBattleEnroll(kEnrol);
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleEnrollHistoryBtn) {
    Packets::send(Packets::CGFactionBattleHistorydata{});
    changeUIFactionBattleEnroll(kHistory);
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleEnrollAngelBtn) {
    enrol(Faction::kAngels);
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleEnrollDemonBtn) {
    enrol(Faction::kDemons);
}

// kAnyCamp serves both as the choice sent here and as the flag of a player without a camp.
ON_CLICK(UIFactionBattleLogic, UIFactionBattleEnrollRandomBtn) {
    enrol(Faction::kAnyCamp);
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleShopBtn) {
    Events::raise(Events::ShopRequest{.shop = kCampShop});
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleEnrollTableViewLookBtn) {
    Packets::send(Packets::CGFactionBattleSituation{});
}

// The same request as the look button sends. It names no war, which fits these buttons showing on
// watchable rows alone.
ON_CLICK(UIFactionBattleLogic, UIFactionBattleEnrollTableViewCheckBtn) {
    Packets::send(Packets::CGFactionBattleSituation{});
}

// Sends the request that onPlayerReportShow also sends when the report is asked for from the
// result.
ON_CLICK(UIFactionBattleLogic, UIFactionBattleEnrollTableViewContentBtn) {
    Packets::send(Packets::CGFactionBattleEnrollPersonal{});
}
