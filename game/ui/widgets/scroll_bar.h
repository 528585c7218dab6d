// A scroll indicator beside a scroll view or table: a track and a thumb whose length shows the share of the content
// in view and whose place follows the offset every frame, shrinking against the track's end while the content bounces.
#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/nine_slice_sprite.h"

namespace engine {
class ScrollView;
}

enum SclBarDirection { SclBarVertical = 1, SclBarHorizontal = 2 };

// The bar sits at (0, 0) of the screen layer, so track and thumb keep the places the layout gave them; both are
// expected anchored at their lower left along the bar. The view is borrowed and must outlive the bar. The bar hides
// itself while the whole content fits in the view.
class CustomScrollBar : public engine::Layer {
public:
    static constexpr float kMinimumShrink = 0.5f;

    static CustomScrollBar* create(engine::NineSliceSprite* track, engine::NineSliceSprite* thumb,
                                   engine::ScrollView* view, SclBarDirection dir);
    static CustomScrollBar* create(const char* trackFile, const char* thumbFile, engine::ScrollView* view,
                                   SclBarDirection dir);
    bool init(engine::NineSliceSprite* track, engine::NineSliceSprite* thumb, engine::ScrollView* view,
              SclBarDirection dir);

    void updateSlider();
    void update(float seconds) override;

    engine::NineSliceSprite* track() const { return track_; }
    engine::NineSliceSprite* thumb() const { return thumb_; }
    float baseScale() const { return baseScale_; }

private:
    engine::ScrollView* view_ = nullptr;
    engine::Ref<engine::NineSliceSprite> track_;
    engine::Ref<engine::NineSliceSprite> thumb_;
    SclBarDirection direction_ = SclBarVertical;
    engine::Size content_;
    engine::Size viewSize_;
    float baseScale_ = 0;
};
