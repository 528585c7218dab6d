// The base of every screen, popup, list row and icon built from a layout file: showing, placing, binding.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/binding.h"
#include "engine/scene/layer.h"
#include "game/ui/screen/binder.h"

// Live UIBaseLayer objects; a leak check compares it before and after.
extern int baseLayercount;

// The only way screens are shown and hidden. Showing with `manage` raises the node above everything shown before and
// gives it the newest touch priority (when it has a parent); hiding shrinks it to scale 0 and leaves it in its parent.
void setIsClickAndVisible(engine::Node* node, bool show, bool manage);

class UIBaseLayer : public engine::Layer,
                    public engine::layout::MemberBinder,
                    public engine::layout::SelectorResolver,
                    public engine::layout::LoadedListener {
public:
    UIBaseLayer();
    ~UIBaseLayer() override;

    // A plain layer, held by the frame's pool.
    static UIBaseLayer* createLayer();

    virtual void sortCCArray(engine::Object* items) { (void)items; }
    // How a controller hands itself to its screen. Screen<> keeps it when it is of the screen's controller class.
    virtual void setUILogic(engine::Object* logic);
    engine::Object* uiLogic() const { return logic_; }

    virtual void setIsClickAndVisible(bool show, bool manage) { ::setIsClickAndVisible(this, show, manage); }
    virtual void setIsClickAndVisible(engine::Node* node, bool show, bool manage) {
        ::setIsClickAndVisible(node, show, manage);
    }
    void changeVisibleState() { setIsClickAndVisible(!isVisible(), true); }
    // Sets the touch priority of each direct child that takes touches; grandchildren are left alone.
    void setBTouchPriority(int priority);

    // Placement by the lower-left corner within the parent's content size, or the window without a parent.
    virtual void centerToParentWindow();
    virtual void leftToParentWindow(bool outside);
    virtual void rightToParentWindow(bool outside);
    virtual void rightUpToParentWindow();
    void centerToParent(const engine::Node* other);
    engine::Vec2 getCenterToWindow() const;

    // Full-screen popups get a dark backdrop at their first showing; Screen<> answers from the class's kCover.
    virtual bool isCover() const { return false; }
    // A layer that keeps the back key from closing the windows drawn under it: a cover, or one that says so.
    virtual bool holdsBackKey() const { return isCover(); }

    // One member declared with its layout name (Member<>, Members<>); bind walks it as the class's bind() would.
    struct MemberSlot {
        std::string_view name;
        void* slot;
        void (*bind)(Binder& layout, std::string_view name, void* slot);
    };
    void addMember(MemberSlot slot) { members_.push_back(slot); }

    // The members and buttons of the class: those declared with their names, then Screen<>'s walk of bind().
    virtual void declare(Binder& layout) {
        for (const MemberSlot& member : members_) member.bind(layout, member.name, member.slot);
    }
    // What bind() declares, with what the load bound; after the load, the names that stayed unbound.
    std::vector<Binder::Declared> declaredBindings();
    const std::vector<std::string>& unbound() const { return unbound_; }
    const std::string& layoutPath() const { return layoutPath_; }

    bool bindMember(std::string_view name, engine::Node* node, const engine::layout::LoadInfo& info) override;
    // A menu item's selector resolves to nothing: the screens answer their controls alone.
    engine::ControlHandler resolveControlSelector(std::string_view selector) override;
    std::function<void(engine::Node*)> resolveTimelineCallback(std::string_view selector) override;
    void onNodeLoaded(const engine::layout::LoadInfo& info) override;

protected:
    // Called once the file is built and bound and checked, for a screen to set itself up.
    virtual void onLoaded() {}

    engine::Object* logic_ = nullptr;  // borrowed: controllers outlive their screens

private:
    engine::Size parentArea() const;

    std::vector<MemberSlot> members_;
    std::vector<std::string> usedSelectors_;  // during a load
    std::vector<std::string> unbound_;
    std::string layoutPath_;
};

// A layer for layout classes without code of their own: it binds nothing and its buttons call nothing.
class UIDefaultPanel final : public UIBaseLayer {
public:
    static UIDefaultPanel* create() { return engine::create<UIDefaultPanel>(); }
};

// A layer for the pack's animation layouts: one sprite, named "<root>Sprite", that the layout's timeline steps.
class UIAnimationPanel final : public UIBaseLayer {
public:
    static UIAnimationPanel* create() { return engine::create<UIAnimationPanel>(); }
    bool bindMember(std::string_view name, engine::Node* node, const engine::layout::LoadInfo& info) override {
        if (!sprite_ && name.ends_with("Sprite")) {
            sprite_ = node;
            return true;
        }
        return UIBaseLayer::bindMember(name, node, info);
    }
    engine::Node* sprite() const { return sprite_.get(); }

private:
    engine::Ref<engine::Node> sprite_;
};
