// Writes layout documents in the pack's binary form, so that tests can put layout files on disk.
#pragma once

#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/layout/document.h"

// Writes the body first and collects each distinct text on the way. Only then is the number of
// texts known, so the table is built last and put in front of the body, where a reader meets it
// before any index into it.
class LayoutWriter {
public:
    static std::string encode(const engine::layout::Document& document) {
        LayoutWriter w;
        w.node(document.root);
        w.varint(document.timelines.size());
        for (const auto& timeline : document.timelines) {
            w.text(timeline.name);
            w.real(timeline.duration);
            w.varint(timeline.tracks.size());
            for (const auto& track : timeline.tracks) {
                // Tracks refer to nodes by their depth-first number, the order in which node()
                // writes the tree.
                w.varint(static_cast<std::uint32_t>(track.node));
                w.text(track.property);
                w.varint(track.keys.size());
                for (const auto& key : track.keys) {
                    w.real(key.time);
                    w.byte(static_cast<int>(key.easing));
                    w.real(key.rate);
                    w.value(key.value);
                }
            }
            w.varint(timeline.callbacks.size());
            for (const auto& callback : timeline.callbacks) {
                w.real(callback.time);
                w.text(callback.selector);
            }
        }
        w.text(document.autoplay);
        // Used only as a byte buffer for the table; its own list of texts plays no part.
        LayoutWriter table;
        table.body_.clear();
        table.varint(w.order_.size());
        for (const std::string& value : w.order_) {
            table.varint(value.size());
            table.body_ += value;
        }
        // The length is given because the header ends in a zero byte, which would otherwise cut
        // the string short.
        return std::string("BRLY\1\0", 6) + table.body_ + w.body_;
    }

private:
    // The first text is always the empty one.
    LayoutWriter() : strings_{{"", 0}}, order_{""} {}

    void byte(int value) { body_ += static_cast<char>(value); }
    // Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes AC
    // 02.
    void varint(std::uint64_t value) {
        while (value >= 0x80) {
            byte(static_cast<int>((value & 0x7f) | 0x80));
            value >>= 7;
        }
        byte(static_cast<int>(value));
    }
    void real(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        // Lowest byte first whatever the machine's order: 1.0 is written as 00 00 80 3F.
        for (int i = 0; i < 4; ++i) byte(static_cast<int>((bits >> 8 * i) & 0xff));
    }
    void text(const std::string& value) {
        // A text already known keeps its first index, since emplace does not replace; a new one
        // gets the next, so "shop" used twice is stored once.
        auto [at, added] = strings_.emplace(value, static_cast<std::uint32_t>(order_.size()));
        if (added) order_.push_back(value);
        varint(at->second);
    }
    void value(const engine::layout::Value& value) {
        using namespace engine;
        using namespace engine::layout;
        // The index of the alternative is the type tag, so reordering the types in Value changes
        // the format. One alternative is held at a time, so just one of the branches below writes.
        byte(static_cast<int>(value.index()));
        if (const auto* b = std::get_if<bool>(&value)) byte(*b ? 1 : 0);
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            // Folds the sign into the lowest bit to keep small negative numbers short: 0, -1, 1,
            // -2 become 0, 1, 2, 3.
            varint((static_cast<std::uint32_t>(*i) << 1) ^ static_cast<std::uint32_t>(*i >> 31));
        }
        if (const auto* f = std::get_if<float>(&value)) real(*f);
        if (const auto* s = std::get_if<std::string>(&value)) text(*s);
        if (const auto* p = std::get_if<Vec2>(&value)) real(p->x), real(p->y);
        if (const auto* s = std::get_if<Size>(&value)) real(s->width), real(s->height);
        if (const auto* c = std::get_if<Color>(&value)) byte(c->r), byte(c->g), byte(c->b), byte(c->a);
        if (const auto* p = std::get_if<Picture>(&value)) text(p->sheet), text(p->frame);
        if (const auto* i = std::get_if<Insets>(&value)) real(i->left), real(i->bottom), real(i->right), real(i->top);
    }
    void node(const engine::layout::Node& node) {
        text(node.className);
        text(node.kind);
        text(node.member);
        text(node.nested);
        varint(node.properties.size());
        for (const auto& property : node.properties) {
            text(property.name);
            value(property.value);
        }
        varint(node.selectors.size());
        for (const auto& selector : node.selectors) {
            text(selector.property);
            text(selector.selector);
            varint(selector.events);
        }
        varint(node.children.size());
        // The parameter hides the method of the same name, hence this->.
        for (const auto& child : node.children) this->node(child);
    }

    std::string body_;
    std::map<std::string, std::uint32_t> strings_;
    std::vector<std::string> order_;
};
