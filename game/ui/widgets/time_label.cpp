/*
 * Counts a remaining time down and writes it as text. init sets the time, onVisible(true) starts a
 * one-second tick, and the tick feeds updateTime, which subtracts and rewrites the string until
 * nothing is left. setTime changes only the stored time, so the text follows at the next update.
 */
#include "game/ui/widgets/time_label.h"

#include <cmath>

#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/core/utils/strings.h"
#include "game/ui/widgets/label_maker.h"

namespace {

constexpr std::string_view kTickKey = "time_label.tick";
constexpr long long kDay = 86400;
// "%d days %s": the day count and the clock.
constexpr LanguageID kDaysText = 900598;

}  // namespace

CustomTimeLabel::~CustomTimeLabel() {
    // The tick's callback captures this, so it has to go before the label does.
    unschedule(kTickKey);
}

CustomTimeLabel* CustomTimeLabel::create(long long seconds, const char* fontName, float fontSize) {
    if (seconds < 0) return nullptr;
    auto* label = makeLabel<CustomTimeLabel>("", fontName ? fontName : "", fontSize);
    if (label && !label->init(seconds, fontName, fontSize)) return nullptr;
    return label;
}

CustomTimeLabel* CustomTimeLabel::create(const char* text, const char* fontName, float fontSize) {
    return makeLabel<CustomTimeLabel>(text ? text : "", fontName ? fontName : "", fontSize);
}

bool CustomTimeLabel::init(long long seconds, const char* fontName, float fontSize) {
    remaining_ = static_cast<float>(seconds);
    if (remaining_ < 0) return false;
    if (fontName) setFont(fontName, fontSize);
    setString(remaining_ > 0 ? timeFormatting(seconds) : std::string());
    return true;
}

std::string CustomTimeLabel::timeFormatting(long long seconds) {
    seconds = std::max(seconds, 0LL);
    // 90061 seconds give 1 day and a rest of 3661, so the clock reads 01:01:01.
    const long long days = seconds / kDay;
    const long long rest = seconds % kDay;
    const std::string clock = fmt::format("{:02d}:{:02d}:{:02d}", rest / 3600, rest % 3600 / 60, rest % 60);
    if (days == 0) return clock;
    // The day text's two places take the day count and the clock, in order.
    return Utils::fillPlaceholders(Language::GetText(kDaysText), {std::to_string(days), clock});
}

void CustomTimeLabel::onVisible(bool show) {
    if (!show) {
        // Only the text and the flag are reset; the tick stays scheduled, which is what lets the
        // time run on while the label is hidden.
        if (running_) {
            setString("");
            running_ = false;
        }
        setVisible(false);
        return;
    }
    if (remaining_ <= 0) return;
    // A step of 0 takes nothing off and just writes the present time, so the label does not wait a
    // second for its first text.
    updateTime(0);
    setVisible(true);
    schedule(kTickKey, kTickSeconds, [this](float seconds) { updateTime(seconds); });
    running_ = true;
}

void CustomTimeLabel::updateTime(float seconds) {
    // Whole seconds only: a hitch of 2.6 s takes 2.
    remaining_ -= std::trunc(seconds);
    if (remaining_ <= 0) {
        setString("");
        running_ = false;
        return;
    }
    setString(timeFormatting(static_cast<long long>(std::trunc(remaining_))));
}
