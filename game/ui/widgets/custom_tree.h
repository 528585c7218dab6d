// An accordion list from a property list: a column of parent buttons, each opening the list of child buttons under
// it and moving the parents below it down by that list's height.
#pragma once

#include <string>
#include <vector>

#include "engine/controls/control_button.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/layer.h"

// The file's "frames" dictionary maps each parent title to a dictionary whose values are the child titles.
class CustomTree : public engine::Layer {
public:
    static constexpr float kIndent = 25;
    static constexpr engine::Size kViewSize{500, 350};

    // Null when the file cannot be read.
    static CustomTree* createWithPlist(std::string_view path);
    bool initTree(std::string_view path);

    static void setLayerVisibleAndTouch(engine::Node* layer, bool shown);
    const std::vector<engine::Ref<engine::ControlButton>>& parents() const { return parents_; }
    const std::vector<engine::Ref<engine::Layer>>& childLayers() const { return children_; }
    void onClickParent(engine::ControlButton* button);

private:
    engine::ControlButton* button(const std::string& title);

    std::vector<engine::Ref<engine::ControlButton>> parents_;
    std::vector<engine::Ref<engine::Layer>> children_;
    engine::Ref<engine::Layer> content_;
    engine::Ref<engine::ScrollView> view_;
};
