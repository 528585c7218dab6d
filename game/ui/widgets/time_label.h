// Labels that count a remaining time down, second by second, as hours:minutes:seconds with days in front.
#pragma once

#include <string>

#include "engine/text/label.h"

// Idle after init, counting after onVisible(true) with time left, empty once the time has run out. Hidden, it goes
// on counting, so that shown again it shows the time that really remains.
class CustomTimeLabel : public engine::Label {
public:
    static constexpr float kTickSeconds = 1;

    explicit CustomTimeLabel(engine::Font* font) : Label(font) {}
    ~CustomTimeLabel() override;

    // Null for a negative time; an empty text for 0.
    static CustomTimeLabel* create(long long seconds, const char* fontName, float fontSize);
    static CustomTimeLabel* create(const char* text, const char* fontName, float fontSize);
    // Restarts the label; false for a negative time.
    bool init(long long seconds, const char* fontName, float fontSize);

    void onVisible(bool show);
    void setTime(int seconds) { remaining_ = seconds < 0 ? 0.f : static_cast<float>(seconds); }
    float remaining() const { return remaining_; }
    bool isRunning() const { return running_; }
    static std::string timeFormatting(long long seconds);
    void updateTime(float seconds);

private:
    bool running_ = false;
    float remaining_ = 0;
};
