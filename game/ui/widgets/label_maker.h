// Makes a label of one of the widget library's label classes, which the engine builds over a font.
#pragma once

#include "engine/text/font.h"
#include "engine/text/label.h"

// Null when the font is missing, as engine::Label::create.
template <class T>
T* makeLabel(std::string_view text, std::string_view font, float size, engine::Size dimensions = {},
             engine::HAlign horizontal = engine::HAlign::Left, engine::VAlign vertical = engine::VAlign::Top) {
    engine::Font* found = engine::FontCache::instance().get(font, size);
    if (!found) return nullptr;
    T* label = engine::create<T>(found);
    if (!label) return nullptr;
    label->setFont(font, size);
    label->setDimensions(dimensions);
    label->setHorizontalAlignment(horizontal);
    label->setVerticalAlignment(vertical);
    label->setString(text);
    return label;
}
