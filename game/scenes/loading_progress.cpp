/*
 * Drives the loading bar frame by frame and works out which images to load. LoadingProgress queues
 * the names from firstAssetsFor; each update() loads one until the queue is used up, then runs one
 * stage per frame through stageStep(). Once the stages have ended, the bar has passed 98 and the
 * scene data are there, a countdown starts, and update() returns true once at its end. The loading
 * itself is left to the Steps callbacks.
 */
#include "game/scenes/loading_progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/layout/document.h"

namespace scenes {
namespace {

constexpr int kFactionBattle = 430002;
constexpr int kAssetShare = 45;  // percent of the bar the first assets fill

}  // namespace

std::optional<int> sceneTypeFor(int sceneId) {
    switch (sceneId) {
        case 400000: return 0;
        case 430001: return 3;
        case kFactionBattle: return 4;
        default: return std::nullopt;
    }
}

std::vector<std::string> firstAssetsFor(int sceneId) {
    std::vector<std::string> names{"images/effect/effect_number.plist", "images/npc/npc_1.plist",
                                   "20130603/ResourcesNew/Emoticons_1.plist", "images/ai/10000_1.plist",
                                   "images/ai/810001_1.plist"};
    if (sceneId == kFactionBattle) {
        // Both ends count, so this adds 50 sheets to the five above and the battle's queue takes
        // 55 frames.
        for (int hero = 10005; hero <= 10054; ++hero) names.push_back(fmt::format("images/ai/{}_1.plist", hero));
    }
    return names;
}

const std::vector<std::string>& hudTextures() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const char* name :
             {"UI_Main_i_1", "UI_n_VipLevel", "UI_Main_Back", "UI_Main_1", "UI_Main_b_1", "UI_Main_c_1", "UI_Main_e_1",
              "UI_Main_f_1", "UI_Main_g_1", "UI_Main_h_1", "effect1", "text1", "UI_Synthsis", "cover", "UI_Lottery"}) {
            list.push_back(fmt::format("20130603/ResourcesNew/{}.plist", name));
        }
        list.push_back("20130323/effectResources/NewBiuBiu_1.plist");
        for (const char* name : {"number1", "UI_uinew", "uinew2", "uinew3"}) {
            list.push_back(fmt::format("20130603/ResourcesNew/{}.plist", name));
        }
        for (int layer = 1; layer <= 3; ++layer)
            list.push_back(fmt::format("images/background/town_far_{}.jpg", layer));
        return list;
    }();
    return names;
}

std::vector<std::string> layoutTextures(const std::vector<std::string>& layouts) {
    std::vector<std::string> names;
    std::set<std::string, std::less<>> read;
    const auto add = [&](const engine::layout::Value& value) {
        const auto* picture = std::get_if<engine::layout::Picture>(&value);
        if (!picture) return;
        // With a sheet set, the sheet is the file to load and the frame a picture inside it;
        // without one, the frame itself names the file.
        const std::string& name = picture->sheet.empty() ? picture->frame : picture->sheet;
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    std::function<void(const std::string&)> visit = [&](const std::string& path) {
        // Marked as read before it is loaded, so layouts that nest each other end here instead of
        // recursing for ever.
        if (!read.insert(path).second) return;
        const std::optional<engine::layout::Document> document = engine::layout::load(path);
        if (!document) return;
        std::vector<std::string> nested;
        std::function<void(const engine::layout::Node&)> walk = [&](const engine::layout::Node& node) {
            for (const auto& property : node.properties) add(property.value);
            if (!node.nested.empty()) nested.push_back(node.nested);
            for (const auto& child : node.children) walk(child);
        };
        walk(document->root);
        // A timeline may change a picture as it plays.
        for (const auto& timeline : document->timelines) {
            for (const auto& track : timeline.tracks) {
                for (const auto& key : track.keys) add(key.value);
            }
        }
        // Nested layouts wait until this one's nodes and timelines are done, so the outer pictures
        // come first in the list.
        for (const std::string& inner : nested) visit(inner);
    };
    for (const std::string& layout : layouts) visit(layout);
    return names;
}

LoadingProgress::LoadingProgress(int sceneId, Steps steps)
    : steps_(std::move(steps)), queue_(firstAssetsFor(sceneId)) {}

void LoadingProgress::stageStep() {
    // After five assets the bar stands at 36, so the 63rd call brings it to 99; the stages end on
    // the sixth call, well before that.
    percent_ = std::min(100, percent_ + 1);
    switch (stage_) {
        case 0:
            if (steps_.prepareMap) steps_.prepareMap();
            stage_ = 1;
            break;
        case 1: stage_ = 2; break;  // the database needs no check
        case 2:
            if (!hudLoaded_) {
                hudLoaded_ = true;
                if (steps_.loadHudTextures) steps_.loadHudTextures();
            }
            stage_ = 3;
            break;
        case 3: stage_ = 28; break;
        case 28: stage_ = 29; break;
        default:
            // Nothing is awaited here, so the loading ends on the first frame of this stage.
            ended_ = true;
            break;
    }
}

bool LoadingProgress::update(float dt, bool sceneDataArrived) {
    if (handedOver_) return false;
    if (handOverIn_) {
        *handOverIn_ -= dt;
        // The tolerance takes up float rounding, so that a tiny remainder does not cost another
        // frame.
        if (*handOverIn_ > 1e-6f) return false;
        handedOver_ = true;
        return true;
    }
    if (next_ < queue_.size()) {
        // Multiplied before dividing, since these are whole numbers, and taken before next_ moves
        // on: the third of five assets shows 2 * 45 / 5 = 18.
        percent_ = static_cast<int>(next_ * kAssetShare / queue_.size());
        if (steps_.loadAsset) steps_.loadAsset(queue_[next_]);
        ++next_;
    } else {
        stageStep();
    }
    // Data that come late only delay this: the test is repeated each frame until it holds. The
    // countdown starts with the next frame's dt.
    if (ended_ && sceneDataArrived && percent_ > 98) handOverIn_ = kHandOverDelay;
    return false;
}

}  // namespace scenes
