/*
 * Shows the statistics of the last battle in a panel with two pages, the team's totals and one
 * column for each hero. Opening the panel picks the team page; the two page buttons change
 * report_.teamPage, and all three paths then go through refreshUIInstanceReportData, which reads
 * the flag and fills the page. The heroes are gathered afresh on each refresh, but icons and
 * columns are built only while their container is empty. The damage rates of both pages come from
 * the same rounding helper.
 */
#include "game/features/instances/battle_report.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/widgets/list_binding.h"

namespace BattleReport {

double damagePerSecond(std::int64_t damage, int seconds) {
    // A battle time of zero or less counts as one second, which also prevents a division by zero.
    const std::int64_t time = std::max(seconds, 1);
    // Rounds up to a tenth in whole numbers: 1000 damage in 3 s gives (10000 + 2) / 3 = 3334
    // tenths, or 333.4. Negative damage counts as zero, and the result is at least 0.1, even for
    // no damage.
    const std::int64_t tenths = (std::max<std::int64_t>(damage, 0) * 10 + time - 1) / time;
    return std::max<std::int64_t>(tenths, 1) / 10.0;
}

std::string rateText(double rate) {
    // Six significant digits without trailing zeros: 50.0 reads "50" and 333.4 stays "333.4",
    // while 123456.7 loses its tenth and from a million on the text turns to exponent form.
    return fmt::format("{:.6g}", rate);
}

}  // namespace BattleReport

namespace {

void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The heroes of the current line-up that have statistics of the last battle, in line-up order.
std::vector<std::pair<FollowerData*, AIStatisticsData*>> reportedHeroes() {
    // Matches today's line-up to the statistics by set-up id, so a hero who fought but has since
    // left the team is missing from both pages and from the team's sums. The pointers are borrowed
    // from DataManager and meant for immediate use.
    std::vector<std::pair<FollowerData*, AIStatisticsData*>> heroes;
    DataManager* data = DataManager::getInstance();
    const RankData* team = data->getRankData(-1);
    if (!team) return heroes;
    for (const auto& member : team->Followers) {
        if (!member) continue;
        if (AIStatisticsData* statistics = data->getStatistics(member->getCharacterSetupId())) {
            heroes.emplace_back(member.get(), statistics);
        }
    }
    return heroes;
}

std::string number(std::int64_t value) {
    return fmt::format("{}", value);
}

}  // namespace

void UIInstanceReport::bind(Binder& layout) {
    layout.members("UIInstanceReportMemberNodeDescLabel{:02}", memberCaptions);
    layout.members("UIInstanceReportTeamNodeDescLabel{:02}", teamCaptions);
    layout.members("UIInstanceReportTeamNodeLabel{:02}", teamValues);
}

Events::EVENT_EXE UIInstanceLogic::onReportShow(Events::EventInfo&) {
    showUIInstanceReport();
    return Events::EVENT_EXE_DONE;
}

void UIInstanceLogic::showUIInstanceReport() {
    if (!openScreen(report_.screen)) return;
    UIInstanceReport* screen = report_.screen;
    screen->centerToParentWindow();
    // Set before the refresh, which reads it; the panel opens on the team page whatever page was
    // shown last.
    report_.teamPage = true;
    refreshUIInstanceReportData();
    attachScrollBar({screen->track, screen->thumb}, screen->members);
    screen->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::hideUIInstanceReport() {
    closeScreen(report_.screen);
}

void UIInstanceLogic::refreshUIInstanceReportData() {
    UIInstanceReport* screen = report_.screen;
    if (!screen) return;
    const bool teamPage = report_.teamPage;
    // The button of the page on show is disabled, so only the other page can be chosen.
    if (screen->memberBtn) screen->memberBtn->setEnabled(teamPage);
    if (screen->teamBtn) screen->teamBtn->setEnabled(!teamPage);
    show(screen->teamNode, teamPage);
    show(screen->memberNode, !teamPage);
    const auto heroes = reportedHeroes();
    const int seconds = DataManager::getInstance()->getStatisticsBattleTime();
    const auto fillIcon = [](UICharacterClickSliderInstance* icon, FollowerData* hero) {
        if (!icon) return;
        icon->initView(hero->getCharacterSetupId(), hero->getGrade(), hero->getStarLevel(), hero->getOccupation(),
                       false);
        icon->setMask(false);
    };

    if (teamPage) {
        CustomScrollView* strip = screen->team;
        // Built only while empty, so that switching pages back and forth does not add the icons
        // again.
        if (strip && strip->container() && strip->container()->children().empty()) {
            float width = 0, height = 0;
            for (std::size_t i = 0; i < heroes.size(); ++i) {
                auto* icon = dynamic_cast<UICharacterClickSliderInstance*>(
                    CCBLoader::GetMe()->GetNode(UICharacterClickSliderInstance::kPath, nullptr));
                if (!icon) continue;
                fillIcon(icon, heroes[i].first);
                width = icon->contentSize().width;
                height = icon->contentSize().height;
                icon->setPosition(float(i) * width, 0);
                strip->container()->addChild(icon);
            }
            // The strip is at least four icons wide: two heroes with icons 90 wide still give 360.
            strip->setContainerSize({float(std::max<std::size_t>(heroes.size(), 4)) * width, height});
            strip->setPageNum(static_cast<int>(heroes.size()));
            strip->setHideEvent(true);
        }
        if (strip) strip->leftContent();
        std::int64_t common = 0, skill = 0, combined = 0, combinedUses = 0, combinedCure = 0, taken = 0, cured = 0;
        for (const auto& [hero, statistics] : heroes) {
            common += statistics->getCommHurt();
            skill += statistics->getSkillHurt();
            combined += statistics->getCombinSkillHurt();
            combinedUses += statistics->getCombinSkillTime();
            combinedCure += statistics->getCombinSkillCure();
            taken += statistics->getAcceptHurt();
            cured += statistics->getAcceptCure();
        }
        // The team's damage includes the combined skills, while a hero's column below adds only
        // common and skill damage. With 600 common, 300 skill and 100 combined the team shows
        // 1000, but the columns add up to 900.
        const std::int64_t total = common + skill + combined;
        // The position in this list picks the label in teamValues, so the order must follow the
        // layout's captions.
        const std::array<std::string, 8> values = {
            number(total),    BattleReport::rateText(BattleReport::damagePerSecond(total, seconds)),
            number(common),   number(combinedUses),
            number(combined), number(combinedCure),
            number(taken),    number(cured)};
        for (std::size_t i = 0; i < values.size(); ++i) setText(screen->teamValues[i], values[i]);
        return;
    }
    CustomScrollView* columns = screen->members;
    if (columns && columns->container() && columns->container()->children().empty()) {
        float width = 0, height = 0;
        int filled = 0;
        for (const auto& [hero, statistics] : heroes) {
            auto* column = dynamic_cast<UIInstanceReportScrollView*>(
                CCBLoader::GetMe()->GetNode(UIInstanceReportScrollView::kLayout, nullptr));
            if (!column) continue;
            fillIcon(column->icon, hero);
            // Widened before the addition, so that the sum is made in 64 bits.
            const std::int64_t damage = std::int64_t(statistics->getSkillHurt()) + statistics->getCommHurt();
            const std::array<std::string, 8> values = {
                number(damage),
                BattleReport::rateText(BattleReport::damagePerSecond(damage, seconds)),
                number(statistics->getCommHurt()),
                number(statistics->getSkillTime()),
                number(statistics->getSkillHurt()),
                number(statistics->getSkillCure()),
                number(statistics->getAcceptHurt()),
                number(statistics->getAcceptCure())};
            for (std::size_t i = 0; i < values.size(); ++i) setText(column->values[i], values[i]);
            width = column->contentSize().width;
            height = column->contentSize().height;
            // Placed by the count of columns made, not by the hero's index, so a column that fails
            // to load leaves no gap.
            column->setPosition(float(filled) * width, 0);
            columns->container()->addChild(column);
            ++filled;
        }
        columns->setContainerSize({float(std::max(filled, 8)) * width, height});
        columns->setPageNum(filled);
        columns->setHideEvent(true);
    }
    // Runs on each visit to the page, so columns built earlier also start from the left again.
    if (columns) columns->leftContent();
}

ON_CLICK(UIInstanceLogic, UIInstanceReportCloseBtn) {
    hideUIInstanceReport();
}

ON_CLICK(UIInstanceLogic, UIInstanceReportMemberBtn) {
    report_.teamPage = false;
    refreshUIInstanceReportData();
}

ON_CLICK(UIInstanceLogic, UIInstanceReportTeamBtn) {
    report_.teamPage = true;
    refreshUIInstanceReportData();
}
