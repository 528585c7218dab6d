/*
 * Decides how a battle stands and how it is scored, as plain functions of their arguments with no
 * shared state. A Situation gives a Verdict; the star functions turn survivors or elapsed time
 * into three marks, and starsCountSurvivors tells which of the two applies. The rest prepares the
 * clock text, wave lists, bar shares and the closing report.
 */
#include "game/features/battle/battle_rules.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/utils/md5.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/text_split.h"

namespace BattleRules {

// The order of the tests settles ties: in kSurvive a player dead at timeLeft 0 loses, and in
// kKillAll a last kill at 0 comes too late. The arena goal ignores bossLeft.
Verdict judge(const Situation& s) {
    const bool inTime = s.timeLeft >= 1;
    switch (s.judgeType) {
        case kKillAll:
            if (!inTime || !s.playerAlive) return Verdict::Lose;
            return s.normalLeft == 0 && s.bossLeft == 0 ? Verdict::Win : Verdict::Continue;
        case kSurvive:
            if (!s.playerAlive) return Verdict::Lose;
            return !inTime || s.normalLeft == 0 ? Verdict::Win : Verdict::Continue;
        case kProtect:
            if (!s.playerAlive || s.normalLeft == 0) return Verdict::Lose;
            return inTime ? Verdict::Continue : Verdict::Win;
        case kEscort:
            if (!inTime || !s.playerAlive || s.normalLeft == 0) return Verdict::Lose;
            return s.reached ? Verdict::Win : Verdict::Continue;
        case kArena:
            if (!inTime || !s.playerAlive) return Verdict::Lose;
            return s.normalLeft == 0 ? Verdict::Win : Verdict::Continue;
        default: return Verdict::Continue;
    }
}

Stars starsBySurvivors(int living, int teamSize) {
    if (teamSize <= 0) return {};
    // Whole numbers avoid rounding: a team of 5 needs 4 living for the second mark, since 12
    // reaches 10 and 9 does not.
    return {living >= teamSize, living * 3 >= 2 * teamSize, living >= 1};
}

Stars starsByTime(int elapsed, const std::array<int, 3>& limits) {
    // With limits {180, 120, 60}, 100 seconds earn two and one but not three. The limits must not
    // ascend, or a higher mark could stand without a lower one.
    return {elapsed <= limits[2], elapsed <= limits[1], elapsed <= limits[0]};
}

bool starsCountSurvivors(int sceneType, int judgeType) {
    constexpr int kTreasureScene = 5;
    return sceneType == kTreasureScene || judgeType != kKillAll;
}

std::string clockText(int seconds) {
    return Utils::getTimeMinuteSecond(std::max(seconds, 0));
}

// For "11*3,12*2;13*1" scene 0 gives (11, 3) and (12, 2). atoi turns text that is no number into
// 0, which the check on team and count drops.
std::vector<std::pair<int, int>> wavesOfScene(const std::string& waveText, int sceneIndex) {
    std::vector<std::pair<int, int>> teams;
    const std::vector<std::string> scenes = splitText(waveText, ';');
    if (sceneIndex < 0 || static_cast<std::size_t>(sceneIndex) >= scenes.size()) return teams;
    for (const std::string& entry : splitText(scenes[static_cast<std::size_t>(sceneIndex)], ',')) {
        const std::vector<std::string> parts = splitText(entry, '*');
        if (parts.size() < 2) continue;
        const int team = std::atoi(parts[0].c_str());
        const int count = std::atoi(parts[1].c_str());
        if (team > 0 && count > 0) teams.emplace_back(team, count);
    }
    return teams;
}

float share(std::int64_t value, std::int64_t total) {
    if (total <= 0) return 0;
    return std::clamp(static_cast<float>(static_cast<double>(value) / static_cast<double>(total)), 0.0f, 1.0f);
}

Report makeReport(Result result, int seconds, int livingHeroes, const std::string& killedIds, int killCount,
                  const std::string& signedText) {
    Report report;
    report.digest = UtilMd5::hex(signedText);
    report.result = result;
    report.seconds = seconds;
    // Clamped before the cast, since 300 would otherwise wrap to 44.
    report.livingHeroes = static_cast<std::uint8_t>(std::clamp(livingHeroes, 0, 255));
    // The last character is cut without a look at it, so a filled list must end in a separator.
    report.killedIds = killedIds.empty() ? killedIds : killedIds.substr(0, killedIds.size() - 1);
    report.killCount = killCount;
    return report;
}

}  // namespace BattleRules
