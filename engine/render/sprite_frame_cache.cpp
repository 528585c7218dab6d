/*
 * Maps frame names to SpriteFrames and remembers which names, texture and atlas places each sheet
 * brought. A sheet under a shared folder has its frames copied into that folder's SheetAtlas; when
 * the atlas refuses, or the folder is not shared, the frames show the sheet's own picture. On
 * removal, release takes the names out and hands the atlas both places and frames, so that it can
 * wait until no sprite uses them. Lookups of sheets and frames first call forgetOldContext, which
 * drops them all after a change of GL context. OwnSheets records the sheets it loaded itself.
 */
#include "engine/render/sprite_frame_cache.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/render/gl.h"
#include "engine/render/sheet.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

std::optional<SheetDescription> readSheet(std::string_view plist) {
    auto text = Files::read(plist);
    if (!text) return std::nullopt;
    return parseSheet(*text, plist);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Allocated and never deleted, so no destructor runs at program exit, when the GL context may
    // already be gone.
    static auto& cache = *new SpriteFrameCache;
    return cache;
}

void SpriteFrameCache::forgetOldContext() const {
    if (context_ == GlContext::current()) return;
    context_ = GlContext::current();
    frames_.clear();
    sheets_.clear();
    for (Shared& shared : shared_) shared.atlas->reset();
}

bool SpriteFrameCache::hasSheet(std::string_view plist) const {
    forgetOldContext();
    return sheets_.contains(plist);
}

bool SpriteFrameCache::addSheet(std::string_view plist) {
    if (hasSheet(plist)) return true;
    auto sheet = readSheet(plist);
    if (!sheet) return false;
    // The description read here only names the picture; the overload below reads the plist again
    // for its frames.
    Texture* texture = TextureCache::instance().get(sheetPicture(plist, *sheet));
    return texture && addSheet(plist, texture);
}

bool SpriteFrameCache::addSheet(std::string_view plist, Texture* texture) {
    if (hasSheet(plist)) return true;
    auto sheet = readSheet(plist);
    if (!sheet || !texture) return false;
    // Holds the texture while the cache drops it below, until the page takes its place.
    Ref<Texture> picture(texture);
    std::vector<Rect> places;
    if (Shared* shared = sharedFor(plist)) {
        std::vector<Rect> regions;
        for (const auto& frame : sheet->frames) regions.push_back(frame.rect);
        if (auto placed = shared->atlas->place(*texture, regions)) {
            places = std::move(*placed);
            // Nothing draws from the sheet's own picture any more; whoever else holds it keeps it.
            TextureCache::instance().remove(texture->name());
            picture = shared->atlas->page();
            TextureCache::instance().add(shared->cached(), picture);
        }
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sheet->frames.size(); ++i) {
        const auto& frame = sheet->frames[i];
        // places follows the order of the frames, so index i matches. A name that is already taken
        // now gives this sheet's frame.
        frames_[frame.name] = makeRef<SpriteFrame>(picture, places.empty() ? frame.rect : places[i], frame.rotated,
                                                   frame.offset, frame.sourceSize, sheet->scale);
        names.push_back(frame.name);
    }
    sheets_[std::string(plist)] = {std::move(names), picture, std::move(places)};
    return true;
}

void SpriteFrameCache::shareFolder(std::string folder, Size pixels) {
    // The match is a plain prefix test: a folder inside one already shared adds nothing, and
    // without a closing slash "unit" would also match "units/".
    if (sharedFor(folder)) return;
    const std::string name = folder + "atlas";
    shared_.push_back({std::move(folder),
                       std::make_shared<SheetAtlas>(name, static_cast<int>(pixels.width),
                                                    static_cast<int>(pixels.height)),
                       name});
}

void SpriteFrameCache::shareWith(std::string prefix, std::string_view folder) {
    const auto owner = std::find_if(shared_.begin(), shared_.end(),
                                    [&](const Shared& shared) { return shared.folder == folder; });
    if (owner == shared_.end() || sharedFor(prefix)) return;
    // Built before push_back, which may move the vector's storage and leave owner dangling. Both
    // entries then share one atlas and one cached name.
    Shared joined{std::move(prefix), owner->atlas, owner->name};
    shared_.push_back(std::move(joined));
}

std::shared_ptr<SheetAtlas> SpriteFrameCache::atlasOf(std::string_view folder) const {
    for (const Shared& shared : shared_) {
        if (shared.folder == folder) return shared.atlas;
    }
    return nullptr;
}

Ref<SpriteFrame> SpriteFrameCache::pictureFrame(std::string_view file) {
    forgetOldContext();
    TextureCache& textures = TextureCache::instance();
    // A picture placed in the atlas is booked as a sheet with one frame, both under the file's
    // name, so removeSheet with that name gives its place back.
    if (sheets_.contains(file)) {
        if (auto found = frames_.find(file); found != frames_.end()) {
            // A copy that was loaded again by its name (a layout's picture that the frame then replaces) is not kept
            // beside the atlas's.
            if (sharedFor(file)) textures.remove(file);
            return found->second;
        }
    }
    Texture* texture = textures.get(file);
    if (!texture) return nullptr;
    Shared* shared = sharedFor(file);
    if (!shared) return SpriteFrame::of(texture);
    const Rect whole(0, 0, static_cast<float>(texture->pixelWidth()), static_cast<float>(texture->pixelHeight()));
    auto placed = shared->atlas->place(*texture, std::span(&whole, 1));
    // This frame is not remembered, so the next call makes a new one and tries the atlas again.
    if (!placed) return SpriteFrame::of(texture);
    // Nothing draws from the picture's own texture any more; whoever else holds it keeps it.
    textures.remove(file);
    Ref<Texture> page(shared->atlas->page());
    textures.add(shared->cached(), page);
    auto frame = makeRef<SpriteFrame>(page, placed->front());
    frames_[std::string(file)] = frame;
    sheets_[std::string(file)] = {{std::string(file)}, page, std::move(*placed)};
    return frame;
}

bool SpriteFrameCache::isShared(std::string_view file) const {
    // Tells only where the file lies, not whether it found room in the atlas.
    return std::any_of(shared_.begin(), shared_.end(),
                       [file](const Shared& shared) { return file.starts_with(shared.folder); });
}

SpriteFrameCache::Shared* SpriteFrameCache::sharedFor(std::string_view plist) {
    // The first match in order of registration wins: with "a/b/" registered before "a/", the file
    // "a/b/x" goes to the former.
    for (Shared& shared : shared_) {
        if (plist.starts_with(shared.folder)) return &shared;
    }
    return nullptr;
}

void SpriteFrameCache::release(Sheet& sheet, std::string_view plist) {
    std::vector<Ref<Object>> holders;
    for (const auto& name : sheet.frames) {
        auto found = frames_.find(name);
        if (found == frames_.end()) continue;
        // The reference is taken before the map lets go of its own, so that a count of one later
        // means no sprite is left.
        if (!sheet.places.empty()) holders.emplace_back(found->second.get());
        frames_.erase(found);
    }
    if (sheet.places.empty()) return;
    Shared* shared = sharedFor(plist);
    if (!shared) return;
    // The places come back once no sprite shows their frames.
    shared->atlas->release(std::move(sheet.places), std::move(holders));
    // The page goes once its last place is back; the cache entry must not keep it alive after
    // that.
    if (!shared->atlas->page()) TextureCache::instance().remove(shared->cached());
}

void SpriteFrameCache::removeSheet(std::string_view plist) {
    auto sheet = sheets_.find(plist);
    if (sheet == sheets_.end()) return;
    release(sheet->second, plist);
    sheets_.erase(sheet);
}

Texture* SpriteFrameCache::sheetTexture(std::string_view plist) const {
    forgetOldContext();
    auto sheet = sheets_.find(plist);
    return sheet == sheets_.end() ? nullptr : sheet->second.texture.get();
}

SpriteFrame* SpriteFrameCache::get(std::string_view name) const {
    SpriteFrame* frame = find(name);
    if (!frame) Log::error("missing sprite frame \"{}\" ({} sheets loaded)", name, sheets_.size());
    return frame;
}

// The pointer is borrowed from the cache: whoever keeps it past the frame's removal must take a
// reference.
SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    forgetOldContext();
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::add(std::string_view name, SpriteFrame* frame) {
    forgetOldContext();
    if (frame) frames_[std::string(name)] = frame;
}

void SpriteFrameCache::remove(std::string_view name) {
    if (auto found = frames_.find(name); found != frames_.end()) frames_.erase(found);
}

void SpriteFrameCache::clear() {
    frames_.clear();
    sheets_.clear();
    for (Shared& shared : shared_) {
        // No waiting for holders here, unlike removeSheet: frames still held elsewhere keep the
        // old page through their own reference.
        shared.atlas->reset();
        TextureCache::instance().remove(shared.cached());
    }
}

bool OwnSheets::add(std::string_view plist) {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    // A sheet that is loaded already counts as success but is not noted, so removeAll leaves it to
    // whoever loaded it.
    if (frames.hasSheet(plist)) return true;
    if (!frames.addSheet(plist)) return false;
    sheets_.emplace_back(plist);
    return true;
}

void OwnSheets::removeAll() {
    for (const std::string& sheet : sheets_) SpriteFrameCache::instance().removeSheet(sheet);
    sheets_.clear();
}

}  // namespace engine
