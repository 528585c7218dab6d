/*
 * Builds all rows once from the property list; after that a click only moves, shows and hides
 * them. Each entry adds one parent button and one child layer, so the two vectors share an index,
 * which the parent button also carries as its tag. A click uses that tag to find the layer and
 * then places the whole column again, leaving at most one layer open.
 */
#include "game/ui/widgets/custom_tree.h"

#include "engine/assets/plist.h"
#include "engine/base/log.h"
#include "engine/scene/nine_slice_sprite.h"
#include "game/core/text/names.h"

CustomTree* CustomTree::createWithPlist(std::string_view path) {
    engine::Ref<CustomTree> tree(new CustomTree);
    if (!tree->initTree(path)) return nullptr;
    engine::keepUntilFrameEnd(tree);
    return tree;
}

void CustomTree::setLayerVisibleAndTouch(engine::Node* layer, bool shown) {
    if (!layer) return;
    layer->setVisible(shown);
    // The scale of 0 shrinks a hidden layer to a point, so its buttons take up no area either.
    layer->setScale(shown ? 1.0f : 0.0f);
}

engine::ControlButton* CustomTree::button(const std::string& title) {
    engine::ControlButton* made = engine::ControlButton::create(
        title, "default", 30, engine::NineSliceSprite::create(Utils::kTransparentPicture));
    made->setAnchorPoint({0, 0.5f});
    return made;
}

bool CustomTree::initTree(std::string_view path) {
    const std::optional<engine::Plist::Value> file = engine::Plist::read(path);
    const engine::Plist::Value* frames = file ? file->find("frames") : nullptr;
    const auto* tree = frames ? frames->get<engine::Plist::Dict>() : nullptr;
    // A missing "frames" entry, or one that is not a dictionary, fails like an unreadable file; an
    // empty dictionary succeeds with no rows.
    if (!tree) return false;
    content_ = engine::create<engine::Layer>();
    content_->setAnchorPoint({0, 0});
    content_->setContentSize(kViewSize);
    engine::Layer* list = engine::create<engine::Layer>();
    for (std::size_t i = 0; i < tree->size(); ++i) {
        const auto& [title, childValues] = (*tree)[i];
        engine::ControlButton* parent = button(title);
        parent->setTag(static_cast<int>(i));
        parent->addHandler(32, [this, parent](engine::Object*, engine::ControlEvent) { onClickParent(parent); });
        const float height = parent->contentSize().height;
        parent->setPosition(0, kViewSize.height - static_cast<float>(i) * height);
        list->addChild(parent, 0);
        parents_.emplace_back(parent);
        engine::Layer* under = engine::create<engine::Layer>();
        float width = 0, total = 0;
        if (const auto* entries = childValues.get<engine::Plist::Dict>()) {
            for (std::size_t j = 0; j < entries->size(); ++j) {
                engine::ControlButton* child = button((*entries)[j].second.asString());
                child->setTag(static_cast<int>(i * 10 + j));
                // Children stack upwards, the last one on top. With three of height 40 the layer
                // is 120 high and the last centre lies at 80, so its top edge is 20 below the
                // layer's top, which sits at the parent's centre: just under a parent of equal
                // height.
                child->setPosition(0, static_cast<float>(j) * child->contentSize().height);
                under->addChild(child, 0);
                width = child->contentSize().width;
                total += child->contentSize().height;
            }
        }
        under->setContentSize({width, total});
        under->setAnchorPoint({0, 1});
        under->setPosition(kIndent, parent->position().y);
        setLayerVisibleAndTouch(under, false);
        children_.emplace_back(under);
        list->addChild(under);
    }
    // Buttons are anchored at half their height, so the first would stick out above the content by
    // that half; the list moves down to make up for it.
    if (!parents_.empty()) list->setPosition(0, -(parents_.front()->contentSize().height * 0.5f));
    content_->addChild(list);
    view_ = engine::ScrollView::create(kViewSize, content_);
    view_->setDirection(engine::ScrollDirection::Vertical);
    addChild(view_);
    return true;
}

// Rows are spaced by the clicked button's height, so all parents must be equally high. With height
// 40, opening a 120 high layer under row 1 leaves rows 0 and 1 at 350 and 310 and puts row 2 at
// 350 - 80 - 120 = 150. A click on the open row closes it.
void CustomTree::onClickParent(engine::ControlButton* button) {
    const auto t = static_cast<std::size_t>(button->tag());
    if (t >= children_.size()) return;
    engine::Layer* opened = children_[t];
    const float top = content_->contentSize().height;
    const float height = button->contentSize().height;
    engine::Log::info("Paren click {}|| tag = {}", button->titleForState(engine::ControlState::Normal), t);
    if (!opened->isVisible()) {
        for (std::size_t k = 0; k < parents_.size(); ++k) {
            float y = top - static_cast<float>(k) * height;
            if (k > t) y -= opened->contentSize().height;
            parents_[k]->setPosition(0, y);
            setLayerVisibleAndTouch(children_[k], k == t);
            children_[k]->setPosition(kIndent, y);
        }
        return;
    }
    for (std::size_t k = 0; k < parents_.size(); ++k) {
        const float y = top - static_cast<float>(k) * height;
        parents_[k]->setPosition(0, y);
        setLayerVisibleAndTouch(children_[k], false);
        children_[k]->setPosition(kIndent, y);
    }
}
