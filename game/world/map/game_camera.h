// The camera of the map layer: the point of the map at the bottom-left corner of the view. Moving it scrolls the
// map; the effect layer and the figures' touches convert points through it.
#pragma once

#include "engine/scene/node.h"

namespace world {

class GameCamera {
public:
    static GameCamera& getInstance();

    // The origin while no camera is set.
    engine::Vec2 getCameraPoint() const { return node_ ? node_->cameraOffset() : engine::Vec2(); }
    void setCameraPoint(engine::Vec2 point) {
        if (node_) node_->setCameraOffset(point);
    }
    // The node whose drawing the camera moves.
    void setCamera(engine::Node* node) { node_ = node; }
    engine::Node* camera() const { return node_.get(); }

private:
    engine::Ref<engine::Node> node_;
};

}  // namespace world
