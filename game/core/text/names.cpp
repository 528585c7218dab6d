/*
 * Maps the game's small integer codes to display texts, colours, positions and ids. Most name
 * functions search constant tables and pass the text id they find to Language, so the names follow
 * the source installed there. The rest is arithmetic and switches that keep no state, except that
 * getTargetItemNum puts its question to the event system.
 */
#include "game/core/text/names.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/text/language.h"

namespace Utils {

namespace {

// Both ends are inclusive, and a single code is written as the same number twice. Searches run
// from the front and take the first match, so rows need no order, but an overlapping later row
// would be hidden.
struct Range {
    int first, last;
    LanguageID text;
};

// The text of the range that holds the value, or the fallback.
std::string lookup(std::span<const Range> ranges, int value, const char* fallback) {
    for (const Range& range : ranges) {
        if (value >= range.first && value <= range.last) return Language::GetText(range.text);
    }
    return fallback;
}

constexpr Range kQualities[] = {{1, 1, 900144}, {2, 2, 900143}, {3, 3, 900142}, {4, 4, 900141},
                                {5, 5, 900140}, {6, 6, 900139}, {8, 8, 900138}};

constexpr Range kProperties[] = {{1, 1, 900111}, {2, 2, 900112},   {3, 3, 900113},
                                 {4, 4, 900114}, {19, 19, 900125}, {20, 20, 900126}};

constexpr Range kAchievements[] = {{1, 1, 900534}, {2, 2, 900535}, {3, 3, 900536}, {4, 4, 900388},
                                   {5, 5, 900537}, {6, 6, 900538}, {7, 7, 900218}, {9, 9, 900219}};

constexpr Range kElements[] = {{1, 1, 910546}, {2, 2, 910547}, {3, 3, 910543}, {4, 4, 910544}, {5, 5, 910545}};

// Rows are grouped by text rather than by code: 2 and 68 share 900257, and 35 to 51 all give
// 900359.
constexpr Range kGoods[] = {
    {1, 1, 900203},   {2, 2, 900257},   {68, 68, 900257}, {3, 3, 900352},   {4, 4, 900350},   {52, 52, 900350},
    {10, 10, 900362}, {11, 11, 900363}, {12, 12, 900364}, {13, 13, 900366}, {14, 14, 900365}, {15, 15, 900369},
    {58, 61, 900369}, {16, 16, 900372}, {17, 17, 900349}, {18, 18, 900351}, {19, 19, 900375}, {20, 20, 900344},
    {21, 21, 900353}, {54, 54, 900353}, {22, 22, 900354}, {23, 23, 900370}, {24, 24, 900373}, {26, 26, 900347},
    {27, 28, 900346}, {29, 29, 900371}, {30, 30, 900356}, {31, 31, 900357}, {32, 32, 900358}, {33, 33, 900355},
    {34, 34, 900345}, {35, 51, 900359}, {53, 53, 900260}, {55, 55, 900361}, {56, 56, 900368}, {71, 72, 900368},
    {57, 57, 900343}, {62, 62, 900473}, {63, 66, 900472}, {69, 70, 900472}, {67, 67, 900501}, {73, 73, 900614},
    {74, 75, 911064},
};

// Indexed by the value of QualityColour, so the entries must stay in the order of that enum.
constexpr std::array<engine::Color, 7> kQualityColours{
    {{62, 232, 25}, {255, 61, 45}, {54, 48, 42}, {26, 131, 255}, {202, 68, 255}, {239, 142, 35}, {255, 246, 43}}};

}  // namespace

std::string getQualityString(int quality) {
    return lookup(kQualities, quality, "");
}

std::string getArributeName(int attribute) {
    // Codes 0 to 11 map onto consecutive text ids, so 4 gives 900115; the later ones need a table.
    // Property codes are numbered differently: attribute 0 and property 1 both give 900111.
    if (attribute >= 0 && attribute <= 11) return Language::GetText(900111 + attribute);
    static constexpr Range kRest[] = {{12, 12, 900125}, {13, 13, 900126}, {14, 14, 900123}, {15, 15, 900124}};
    return lookup(kRest, attribute, "kong");
}

int getPropertyTextId(int property) {
    for (const Range& range : kProperties) {
        if (property >= range.first && property <= range.last) return range.text;
    }
    return 0;
}

std::string getPropertyName(int property) {
    return lookup(kProperties, property, "kong");
}

std::string getTypeName(int goodsType) {
    return lookup(kGoods, goodsType, "kong");
}

std::string getAchievementTypeForName(int type) {
    return lookup(kAchievements, type, "kong");
}

std::string getOccupationName(int occupation) {
    // Codes 1 to 4 take the ids 900307 to 900310.
    return occupation >= 1 && occupation <= 4 ? Language::GetText(900306 + occupation) : "";
}

std::string getGenderName(int gender) {
    return Language::GetText(gender == 0 ? 900213 : gender == 1 ? 900212 : 900214);
}

std::string getAttributeName(int element) {
    return lookup(kElements, element, "");
}

engine::Color qualityColour(QualityColour entry) {
    return kQualityColours[static_cast<std::size_t>(entry)];
}

// On false `colour` is left as it was, so the caller's own default survives.
bool qualityLabelColour(int quality, engine::Color& colour) {
    static constexpr std::array<QualityColour, 8> kByQuality{
        QualityColour::White,     QualityColour::White,     QualityColour::Green,  QualityColour::Blue,
        QualityColour::Purple,    QualityColour::Orange,    QualityColour::Yellow, QualityColour::Red};
    if (quality < 0 || quality > 7) return false;
    colour = qualityColour(kByQuality[quality]);
    return true;
}

engine::Color getColorForID(int id) {
    return qualityColour(id == 1 ? QualityColour::Green : id == 2 ? QualityColour::Red : QualityColour::White);
}

// Index 3 gives 6, and index 7 gives 2 * 7 - 9 = 5.
int IndexToUIPotion(int index) {
    return index > 4 ? 2 * index - 9 : 2 * index;
}

// Undoes IndexToUIPotion for positions 0 to 9: 5 gives 5 / 2 + 5 = 7, and 6 gives 3.
int UIPotionToIndex(int position) {
    return position % 2 ? position / 2 + 5 : position / 2;
}

// Brings the level onto a scale of 18, picks a band of three levels, and lets the step decide
// within the band. Level 5 of 10 scales to 9, in the band 7 to 9; step 2 makes r = 1, so the
// quality is 4. A scaled level outside 1 to 18 gives 1.
int getOrnamentQuality(int level, int step, int maxLevel) {
    // A maximum level of 0 would divide by nothing: such an ornament counts in 18 steps already.
    if (maxLevel > 0 && maxLevel <= 17) level = static_cast<int>(static_cast<float>(level) * 18.f / maxLevel);
    // Steps repeat in threes: 1, 2 and 3 give 0, 1 and 2, and step 4 starts again at 0.
    const int r = (step - 1) % 3;
    int quality;
    if (level >= 1 && level <= 3) {
        quality = r + 1;
    } else if (level >= 4 && level <= 6) {
        quality = r + 2;
    } else if (level >= 7 && level <= 9) {
        quality = r + 3;
    } else if (level >= 10 && level <= 12) {
        quality = r + 4;
    } else if (level >= 13 && level <= 15) {
        // In this band steps alternate instead: odd ones give 5, even ones 6.
        quality = (step - 1) % 2 + 5;
    } else if (level >= 16 && level <= 18) {
        quality = 6;
    } else {
        quality = 1;
    }
    // A step below 1 gives a negative remainder; the quality stays within its range.
    return std::clamp(quality, 1, 6);
}

int getTargetItemNum(int itemId) {
    const auto answered = Events::ask(Events::QueryTargetItemNum{.itemId = itemId});
    return answered ? answered->count : 0;
}

// Any value other than 0, 1 and 2 maps to 1, so the result does not reveal an unknown faction.
int conversionLocalFactionIdToServer(int faction) {
    switch (faction) {
        case 0: return 4;
        case 1: return 2;
        case 2: return 3;
        default: return 1;
    }
}

bool isQunGongSkill(int skillId) {
    return skillId == 51013 || skillId == 51023 || skillId == 51033 || skillId == 51043;
}

// Job 2 with index 3 gives 20 + 51000 + 3 = 51023. Indexes 4 and 5 ignore the job, and 0 means
// there is no such index. The job itself is not checked.
int getForJobForIndexToID(int job, int index) {
    if (index >= 1 && index <= 3) return job * 10 + 51000 + index;
    if (index == 4) return 52002;
    if (index == 5) return 52003;
    return 0;
}

// Undoes getForJobForIndexToID for jobs 1 to 4. Ids of index 1, such as 51011, reach the default
// together with unknown ids, so a result of 1 does not prove a known skill.
int getSkillForIndex(int skillId) {
    switch (skillId) {
        case 51012:
        case 51022:
        case 51032:
        case 51042: return 2;
        case 51013:
        case 51023:
        case 51033:
        case 51043: return 3;
        case 52002: return 4;
        case 52003: return 5;
        default: return 1;
    }
}

int getWingLevel(int level) {
    // Levels 1 to 4 give 1, 5 to 9 give 2, 10 to 14 give 3, 15 to 19 give 4, and 20 gives 5.
    // Levels outside the table, 0 and below included, also give 5.
    static constexpr int kWings[20] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5};
    return level >= 1 && level <= 20 ? kWings[level - 1] : 5;
}

std::string iconPath(int iconId) {
    if (iconId == -1) return "";
    // Ids from 900000 up have their own subfolder. Apart from folder and id the name is constant:
    // 1001 gives "images/icon1/1001-09_0_00_00_00_0_0_1_0.png".
    const char* folder = iconId >= 900000 ? "images/icon1/900000/" : "images/icon1/";
    return fmt::sprintf("%s%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", folder, iconId, 9, 0, 0, 0, 0, 0, 0, 1, 0);
}

float getGameSC(engine::Size frame) {
    const float w = frame.width / 1280;
    const float h = frame.height / 720;
    // A frame of 1024 by 768 gives 0.8 / 1.0667 = 0.75, and a 16:9 frame gives 1. An empty frame
    // also gives 1 instead of dividing by zero.
    return std::max(w, h) > 0 ? std::min(w, h) / std::max(w, h) : 1;
}

}  // namespace Utils
