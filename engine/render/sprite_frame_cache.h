// Sprite frames by name, filled from sheets. Sprites hold their frames, so removing a sheet never takes a picture
// away from a sprite that shows it. Sheets of a shared folder copy their frames into one atlas, so that sprites of
// different sheets of it draw in one batch.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/render/sheet_atlas.h"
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

    // Sheets added from now on whose names start with `folder` copy their frames into one atlas of that size in
    // pixels (its texture is cached as "<folder>atlas"), and their own pictures leave the texture cache. A sheet
    // that finds the atlas full keeps its own picture.
    void shareFolder(std::string folder, Size pixels);
    // Sheets and pictures whose names start with `prefix` go into the atlas of the shared `folder` too, so that what is
    // drawn among that folder's frames joins their batches. Nothing when the folder is not shared.
    void shareWith(std::string prefix, std::string_view folder);
    // The atlas of a shared folder, for others that draw among its frames (the glyphs); null when it is not shared.
    std::shared_ptr<SheetAtlas> atlasOf(std::string_view folder) const;

    // A whole single picture as a frame. One of a shared folder is copied into its atlas at the first asking (its own
    // texture leaves the texture cache) and kept there, as a sheet of that name with one frame, until removeSheet
    // takes it out; it keeps its own texture when the atlas is full. Null, with one log line, when it is missing.
    Ref<SpriteFrame> pictureFrame(std::string_view file);
    // True when the picture lies in a shared folder.
    bool isShared(std::string_view file) const;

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
        std::vector<Rect> places;  // in the atlas, when its frames were copied there
    };
    struct Shared {
        std::string folder;
        std::shared_ptr<SheetAtlas> atlas;
        std::string name;  // of the atlas in the texture cache
        const std::string& cached() const { return name; }
    };
    Shared* sharedFor(std::string_view plist);
    void release(Sheet& sheet, std::string_view plist);

    mutable std::map<std::string, Sheet, std::less<>> sheets_;
    mutable std::vector<Shared> shared_;
    mutable std::uint64_t context_ = 0;
};

// The sheets one owner brought into the cache, removed again when it ends or lets them go; a sheet that was in
// before it came stays. Sheets of a shared folder so give back their places in the atlas with the owner.
class OwnSheets {
public:
    OwnSheets() = default;
    OwnSheets(const OwnSheets&) = delete;
    OwnSheets& operator=(const OwnSheets&) = delete;
    ~OwnSheets() { removeAll(); }

    // Adds the sheet, and takes it as this owner's when it was not in yet. False as SpriteFrameCache::addSheet.
    bool add(std::string_view plist);
    void removeAll();

private:
    std::vector<std::string> sheets_;
};

}  // namespace engine
