#include "engine/render/sprite_frame_cache.h"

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
    static auto& cache = *new SpriteFrameCache;
    return cache;
}

void SpriteFrameCache::forgetOldContext() const {
    if (context_ == GlContext::current()) return;
    context_ = GlContext::current();
    frames_.clear();
    sheets_.clear();
}

bool SpriteFrameCache::hasSheet(std::string_view plist) const {
    forgetOldContext();
    return sheets_.contains(plist);
}

bool SpriteFrameCache::addSheet(std::string_view plist) {
    if (hasSheet(plist)) return true;
    auto sheet = readSheet(plist);
    if (!sheet) return false;
    Texture* texture = TextureCache::instance().get(sheetPicture(plist, *sheet));
    return texture && addSheet(plist, texture);
}

bool SpriteFrameCache::addSheet(std::string_view plist, Texture* texture) {
    if (hasSheet(plist)) return true;
    auto sheet = readSheet(plist);
    if (!sheet || !texture) return false;
    std::vector<std::string> names;
    for (const auto& frame : sheet->frames) {
        frames_[frame.name] =
            makeRef<SpriteFrame>(texture, frame.rect, frame.rotated, frame.offset, frame.sourceSize, sheet->scale);
        names.push_back(frame.name);
    }
    sheets_[std::string(plist)] = {std::move(names), texture};
    return true;
}

void SpriteFrameCache::removeSheet(std::string_view plist) {
    auto sheet = sheets_.find(plist);
    if (sheet == sheets_.end()) return;
    for (const auto& name : sheet->second.frames) remove(name);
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
}

}  // namespace engine
