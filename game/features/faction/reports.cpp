// The personal report with its records and their heroes, and the report of one hero: whom it beat, who beat it.
#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/core/utils/random.h"
#include "game/core/utils/strings.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/features/faction/faction_battle_logic.h"
#include "game/protocol/faction.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/widgets/list_binding.h"

namespace {

enum : LanguageID { TEXT_RECORD_NAME = 900563, TEXT_BEAT_LINE = 900410, TEXT_KILLER_LINE = 900411 };

constexpr int kRecordsInView = 4;
constexpr int kLinesInView = 6;
// The killer's line stands out from the others.
constexpr engine::Color kLineColour{102, 59, 0}, kKillerColour{255, 0, 0};

// A label the layout does not provide is skipped, so callers pass their fields unchecked.
void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}

// No character before a report has named one.
const T_CHARACTER* characterOf(int id) {
    DBManager* db = DBManager::getInstance();
    return db && id > 0 ? db->queryCharacter(id) : nullptr;
}

}  // namespace

// Falls back to 0 while the personal report or its close button is missing.
int UIFactionBattleLogic::touchPriority() const {
    return playerReport_ && playerReport_->closeBtn ? playerReport_->closeBtn->touchPriority() : 0;
}

void UIFactionBattleLogic::showUIFactionBattlePlayerReport() {
    // Has to be read before openScreen(), which sets playerReport_. Read afterwards it would be
    // true every time, and the lists would never be bound.
    const bool loaded = playerReport_;
    if (!openScreen(playerReport_)) return;
    if (!loaded) {
        playerReport_->centerToParentWindow();
        UIFactionBattlePlayerReport& r = *playerReport_;
        // The functions read heroReports anew at each call, so new data needs only a reload of the
        // list and no second binding.
        bindList<UIFactionBattlePlayerReportScrollView2>(
            r.records, this,
            {.count = [] { return static_cast<unsigned>(enrolment()->heroReports.size()); },
             .fill =
                 [this](UIFactionBattlePlayerReportScrollView2& row, unsigned i) {
                     const auto& reports = enrolment()->heroReports;
                     setText(row.name, Language::GetText(TEXT_RECORD_NAME, "%d", reports[i].number));
                     setText(row.count, fmt::format("{}", reports[i].first.size()));
                     if (row.button) {
                         // The click handler learns the record from this tag alone, so it is
                         // written at every fill together with the row's texts.
                         row.button->setTag(static_cast<int>(i));
                         row.button->setTouchPriority(touchPriority());
                     }
                     if (row.selected) row.selected->setVisible(static_cast<int>(i) == selected_);
                 },
             .perView = kRecordsInView,
             .bar = {r.recordTrack, r.recordThumb}});
        bindList<UIFactionBattlePlayerReportScrollView>(
            r.heroes, this,
            {.count =
                 [this] {
                     const auto& reports = enrolment()->heroReports;
                     // Must come before the indexing below: with no records selected_ is still 0,
                     // and there is no element 0.
                     if (reports.empty()) return 0u;
                     // The size is turned into an int before 1 is taken off, since an unsigned 0
                     // would wrap round. No heroes give -1 / 4 + 1 = 1 row, 4 heroes give 1 and 5
                     // give 2.
                     const auto heroes = reports[static_cast<std::size_t>(selected_)].first.size();
                     // A record without heroes still has its one row, empty.
                     return static_cast<unsigned>((static_cast<int>(heroes) - 1) / 4 + 1);
                 },
             .fill = [this](UIFactionBattlePlayerReportScrollView& row,
                            unsigned i) { setUIFactionBattlePlayerReportScrollViewInfo(row, i); },
             .perView = 4,
             .bar = {r.heroTrack, r.heroThumb}});
    }
    // Set ahead of the refresh, because the record rows are reloaded there before
    // selectBattlePlayerItem() runs, and their fill already compares with selected_.
    selected_ = 0;
    refreshUIFactionBattlePlayerReportData();
    playerReport_->setIsClickAndVisible(true, true);
}

void UIFactionBattleLogic::hideUIFactionBattlePlayerReport() {
    closeScreen(playerReport_);
}

void UIFactionBattleLogic::refreshUIFactionBattlePlayerReportData() {
    if (!playerReport_) return;
    UIFactionBattlePlayerReport& r = *playerReport_;
    const FactionEnrollData* data = enrolment();
    if (const PlayerData* me = DataManager::getInstance()->getPlayerData(false); me && r.head) {
        r.head->initViewToAI(me->getHeadId(), me->getGrade(), me->getVipGrade(), nullptr, {}, nullptr, false);
    }
    setText(r.wins, fmt::format("{}/{}", data->getWarWinAmount(), data->getWarAmount()));
    setText(r.badges, fmt::format("{}", data->getWarBadge()));
    setText(r.defeated, fmt::format("{}", data->getBeatCharacterAmount()));
    setText(r.kills, fmt::format("{}", data->getBeatFollowerAmount()));
    setText(r.hurt, fmt::format("{}", data->getPlayerMaxHarm()));
    if (r.records) {
        r.records->reloadData();
        r.records->scrollToEdge(engine::ScrollEdge::Top);
    }
    selectBattlePlayerItem(0);
}

void UIFactionBattleLogic::selectBattlePlayerItem(int index) {
    // An index outside the records changes nothing. Without records that includes the 0 which the
    // refresh passes.
    if (index < 0 || !playerReport_ || index >= static_cast<int>(enrolment()->heroReports.size())) return;
    selected_ = index;
    // Both lists depend on selected_: the records move their mark, the heroes change their number
    // and icons.
    if (playerReport_->records) playerReport_->records->refreshViewContent(true);
    if (playerReport_->heroes) playerReport_->heroes->refreshViewContent(false);
}

void UIFactionBattleLogic::setUIFactionBattlePlayerReportScrollViewInfo(UIFactionBattlePlayerReportScrollView& row,
                                                                        unsigned index) {
    const auto& reports = enrolment()->heroReports;
    // All icons are hidden first and shown again only once filled, so a slot past the last hero,
    // or one whose hero is not in the tables, does not keep an earlier picture.
    for (UICharacterClickSlider* icon : row.icons) {
        if (icon) icon->setVisible(false);
    }
    if (reports.empty() || selected_ >= static_cast<int>(reports.size())) return;
    const FactionEnrollData::HeroReport& record = reports[static_cast<std::size_t>(selected_)];
    for (int k = 0; k < UIFactionBattlePlayerReportScrollView::kIcons; ++k) {
        // Row 1, icon 2 is hero 6 of the record.
        const std::size_t j = 4 * index + static_cast<std::size_t>(k);
        UICharacterClickSlider* icon = row.icons[static_cast<std::size_t>(k)];
        if (j >= record.first.size() || !icon) continue;
        const T_CHARACTER* hero = characterOf(record.first[j]);
        if (!hero) continue;
        // The two lists of a record run in parallel: second[j] belongs to the hero first[j], so
        // they need the same length. The hero's id travels with the icon as a boxed int, which
        // onClickChoiceFollower() takes out again.
        icon->initViewToAI(hero->iconId, hero->quality, record.second[j], hero->attribute, this,
                           &UIFactionBattleLogic::onClickChoiceFollower, engine::box(record.first[j]));
        icon->setVisible(true);
        if (icon->button) icon->button->setTouchPriority(touchPriority());
    }
}

// Only sends the request, with the record's number and the hero's id; it does not open the hero
// report. An icon of another type or without a boxed int is ignored.
void UIFactionBattleLogic::onClickChoiceFollower(engine::Object* icon) {
    const auto* slider = dynamic_cast<UICharacterClickSlider*>(icon);
    const auto* hero = slider ? dynamic_cast<engine::Boxed<int>*>(slider->userObject()) : nullptr;
    const auto& reports = enrolment()->heroReports;
    if (!hero || selected_ >= static_cast<int>(reports.size())) return;
    Packets::CGFactionBattleEnrollFollower request;
    request.number = reports[static_cast<std::size_t>(selected_)].number;
    request.followerId = hero->value;
    Packets::send(request);
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattlePlayerReportCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(CustomAudio::kCloseSound);
    hideUIFactionBattlePlayerReport();
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattlePlayerReportScrollView2Btn) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) selectBattlePlayerItem(button->tag());
}

// The hero report.

void UIFactionBattleLogic::showUIFactionBattleFollowerReport() {
    // The same order as for the personal report: note whether the screen was there, open it, bind
    // the list once, fill it, then show it. The hero's data has to be in enrolment() by then.
    const bool loaded = followerReport_;
    if (!openScreen(followerReport_)) return;
    if (!loaded) {
        followerReport_->centerToParentWindow();
        bindList<UIFactionBattlePlayerReportContentScrollView>(
            followerReport_->lines, this,
            {.count = [this] { return static_cast<unsigned>(heroLines_.size()); },
             .fill =
                 [this](UIFactionBattlePlayerReportContentScrollView& row, unsigned i) {
                     if (!row.label) return;
                     row.label->setString(heroLines_[i]);
                     // The killer's line is the last one, and heroKiller_ tells whether there is
                     // one; without the flag the last beaten hero would turn red. Adding 1 to i
                     // avoids subtracting from an unsigned size.
                     const bool killer = heroKiller_ && i + 1 == heroLines_.size();
                     row.label->setColor(killer ? kKillerColour : kLineColour);
                 },
             .perView = kLinesInView,
             .bar = {followerReport_->lineTrack, followerReport_->lineThumb}});
    }
    refreshUIFactionBattleFollowerReportData();
    followerReport_->setIsClickAndVisible(true, true);
}

void UIFactionBattleLogic::hideUIFactionBattleFollowerReport() {
    closeScreen(followerReport_);
}

// Turns the hero's data into heroLines_ and heroKiller_, which the list's functions read, so both
// have to be complete before the reload at the end.
void UIFactionBattleLogic::refreshUIFactionBattleFollowerReportData() {
    if (!followerReport_) return;
    UIFactionBattlePlayerReportContent& r = *followerReport_;
    const FactionEnrollData* data = enrolment();
    // Cleared before the hero is looked up: for an unknown hero the list becomes empty, while the
    // figures and the card keep what they showed.
    heroLines_.clear();
    heroKiller_ = false;
    const T_CHARACTER* hero = characterOf(data->getFollowerId());
    std::vector<std::string> entries;
    Utils::split(data->getEliminateFollowerIds(), ",", entries);
    // A hero the tables do not know leaves the report as it was.
    if (hero) {
        setText(r.kills, fmt::format("{}", entries.size()));
        setText(r.hurt, fmt::format("{}", data->getMaxHarm()));
        if (r.icon) {
            // The report carries no stars: the card shows a fresh draw of them.
            r.icon->initViewToAI(hero->iconId, hero->quality, data->getGrade(), Utils::getRand(1, 8), nullptr, {},
                                 nullptr);
            r.icon->setOccupation(hero->occupation, true);
            r.icon->setAttribute(hero->attribute, true);
        }
        for (const std::string& entry : entries) {
            const std::size_t star = entry.find('*');
            // An entry is a name, an asterisk and a hero id. In "Player*12" the asterisk is at 6,
            // so the name is the first 6 characters and the id is read from the 12. Text that is
            // no number reads as 0, which characterOf() turns into no hero, and the entry is
            // skipped.
            if (star == std::string::npos) continue;
            const T_CHARACTER* beaten = characterOf(std::atoi(entry.c_str() + star + 1));
            if (!beaten) continue;
            // The string made by substr() lives until the end of the whole statement, so its
            // c_str() is still valid during the call.
            heroLines_.push_back(Language::GetText(TEXT_BEAT_LINE, "%s%s%s", hero->name.c_str(),
                                                   entry.substr(0, star).c_str(), beaten->name.c_str()));
        }
        if (const T_CHARACTER* killer = characterOf(data->getKillerFollowerId())) {
            // Has to be the last line added, since the fill function finds the killer by position.
            heroLines_.push_back(Language::GetText(TEXT_KILLER_LINE, "%s%s%s", hero->name.c_str(),
                                                   data->getKillerCharacterName().c_str(), killer->name.c_str()));
            heroKiller_ = true;
        }
    }
    // Outside the hero's block, so that the emptied list is redrawn for an unknown hero as well.
    if (r.lines) {
        r.lines->reloadData();
        r.lines->scrollToEdge(engine::ScrollEdge::Top);
    }
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattlePlayerReportContentCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(CustomAudio::kCloseSound);
    hideUIFactionBattleFollowerReport();
}
