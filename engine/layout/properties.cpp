#include "engine/layout/properties.h"

#include <map>

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace engine::layout {

namespace {

struct Kind {
    std::string base;
    std::map<std::string, Setter, std::less<>> setters;
};

using Table = std::map<std::string, Kind, std::less<>>;

void add(Table& table, std::string_view kind, std::string_view base,
         std::vector<std::pair<std::string, Setter>> setters) {
    Kind& entry = table[std::string(kind)];
    if (!base.empty()) entry.base = base;
    for (auto& [name, set] : setters) entry.setters[name] = std::move(set);
}

Table& kinds() {
    static auto& table = []() -> Table& {
        auto& filled = *new Table;
        for (KindRows& rows : builtInKinds()) add(filled, rows.kind, rows.base, std::move(rows.setters));
        return filled;
    }();
    return table;
}

}  // namespace

void addKind(std::string_view kind, std::string_view base, std::vector<std::pair<std::string, Setter>> setters) {
    add(kinds(), kind, base, std::move(setters));
}

bool hasKind(std::string_view kind) {
    return kinds().contains(kind);
}

Applied applyProperty(std::string_view kind, engine::Node& node, std::string_view name, const Value& value) {
    const auto& table = kinds();
    // A bounded walk, so that a kind that names itself as its base cannot hang the reader.
    for (int depth = 0; depth < 16; ++depth) {
        const auto entry = table.find(kind);
        if (entry == table.end()) break;
        if (const auto set = entry->second.setters.find(name); set != entry->second.setters.end()) {
            return set->second(node, value) ? Applied::Done : Applied::WrongType;
        }
        if (entry->second.base.empty()) break;
        kind = entry->second.base;
    }
    return Applied::UnknownName;
}

std::optional<float> number(const Value& value) {
    if (const auto* f = std::get_if<float>(&value)) return *f;
    if (const auto* i = std::get_if<std::int32_t>(&value)) return static_cast<float>(*i);
    return std::nullopt;
}

SpriteFrame* frameOf(const Picture& picture) {
    if (picture.frame.empty()) return nullptr;
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    if (!picture.sheet.empty()) {
        if (!frames.addSheet(picture.sheet)) return nullptr;
        return frames.get(picture.frame);
    }
    if (SpriteFrame* frame = frames.find(picture.frame)) return frame;
    // A picture of a shared folder draws from its place in the atlas, as the same picture set by code does, so that no
    // second copy of it stays cached beside the atlas's.
    if (frames.isShared(picture.frame)) {
        Ref<SpriteFrame> shared = frames.pictureFrame(picture.frame);
        if (!shared) return nullptr;
        // A full atlas leaves the picture its own texture: kept under its name, as below.
        if (!frames.find(picture.frame)) frames.add(picture.frame, shared.get());
        return frames.find(picture.frame);
    }
    Texture* texture = TextureCache::instance().get(picture.frame);
    if (!texture) return nullptr;
    // Kept by the frame cache under the file's name, as a sheet's frames are.
    Ref<SpriteFrame> whole = SpriteFrame::of(texture);
    frames.add(picture.frame, whole);
    return whole;
}

}  // namespace engine::layout
