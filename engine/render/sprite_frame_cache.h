// Sprite frames by name, filled from sheets. Sprites hold their frames, so removing a sheet never takes a picture
// away from a sprite that shows it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/render/sprite_frame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Reads the sheet and its picture (through the texture cache). A sheet already added is not read again. False,
    // with one log line naming the file, when the sheet or its picture is missing or damaged.
    bool addSheet(std::string_view plist);
    // With a texture that is already loaded, for sheets whose picture arrived asynchronously.
    bool addSheet(std::string_view plist, Texture* texture);
    bool hasSheet(std::string_view plist) const;
    // Forgets the frames that came from the sheet.
    void removeSheet(std::string_view plist);
    // The picture of a sheet that was added, or null.
    Texture* sheetTexture(std::string_view plist) const;

    // Null, with one log line naming the frame, when no sheet holds it.
    SpriteFrame* get(std::string_view name) const;
    // Null without a log line.
    SpriteFrame* find(std::string_view name) const;
    void add(std::string_view name, SpriteFrame* frame);
    void remove(std::string_view name);
    void clear();

private:
    SpriteFrameCache() = default;
    // Frames of an earlier GL context are no use in this one.
    void forgetOldContext() const;

    mutable std::map<std::string, Ref<SpriteFrame>, std::less<>> frames_;
    struct Sheet {
        std::vector<std::string> frames;
        Ref<Texture> texture;
    };
    mutable std::map<std::string, Sheet, std::less<>> sheets_;
    mutable std::uint64_t context_ = 0;
};

}  // namespace engine
