// The screen manager: it starts the feature controllers and gives every shown screen the next drawing order and
// touch priority from one counter, so that the screen shown last is drawn on top and asked first.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/node.h"
#include "game/ui/screen/base_logic.h"

class UIManager : public engine::Object {
public:
    // The counter after construction; the first screen shown gets one more.
    static constexpr int kFirstPriority = 10;
    // Reaching this renumbers the screens from kFirstPriority, keeping their order.
    static constexpr int kRenumberAt = 1000000;

    static UIManager* getInstance();
    static void purgeSharedUIManager();

    // The controllers in their start order: app/ adds one for each feature, before the first getInstance().
    //   UIManager::addLogic<UIShopLogic>("UIShopLogic");
    template <class T>
    static void addLogic(std::string_view name) {
        addLogic(name, [] { return static_cast<UIBaseLogic*>(T::create()); });
    }
    static void addLogic(std::string_view name, std::function<UIBaseLogic*()> make);
    // Whether a controller of that name is in the list.
    static bool hasLogic(std::string_view name);
    static void clearLogicList();
    // The order controllers start in, by name, whatever the order they were added in; those it does not name
    // start after them, in the order added. Handlers of one event run in the order their controllers started.
    static void setStartOrder(std::vector<std::string> names);

    bool init();
    void initUILogic();
    const std::vector<engine::Ref<UIBaseLogic>>& controllers() const { return controllers_; }
    // The first controller that is a T, or null.
    template <class T>
    T* logic() const {
        for (const auto& controller : controllers_) {
            if (auto* typed = dynamic_cast<T*>(controller.get())) return typed;
        }
        return nullptr;
    }

    void addUI(engine::Node* parent, engine::Node* node);
    void updateUI(engine::Node* parent, engine::Node* node);
    void removeUI(engine::Node* node, bool detach);
    // A top layer stays above the managed list's other layers.
    void addUITop(engine::Node* parent, engine::Node* node, bool top);
    void removeUITop(engine::Node* node, bool detach, bool clearTop);
    // Puts a node at the end of the managed list, or before the top layer when that is last.
    void manage(engine::Node* node);
    void removeAllUI();

    // The touch priority of the current counter for the node and everything below it.
    void setTouchPriority(engine::Node* node);
    // Controls get 1 - P, other touch takers -P, other nodes keep theirs; true when one was set.
    bool setNodeTouchPriority(engine::Node* node);

    std::vector<engine::Ref<engine::Node>>& getUIList() { return uiList_; }
    std::vector<engine::Ref<engine::Node>>& getUIListCache() { return uiListCache_; }
    const std::vector<engine::Ref<engine::Node>>& managed() const { return managed_; }
    engine::Node* topLayer() const { return topLayer_; }
    void setTouchAndShowPriority(int priority) { showPriority_ = priority; }
    int getTouchAndShowPriority() const { return showPriority_; }

private:
    void renumber(engine::Node* parent, engine::Node* added);
    void setTouchPriority(engine::Node* node, int priority);

    int showPriority_ = kFirstPriority;
    std::vector<engine::Ref<engine::Node>> managed_;
    std::vector<engine::Ref<engine::Node>> uiList_;
    std::vector<engine::Ref<engine::Node>> uiListCache_;
    engine::Node* topLayer_ = nullptr;  // borrowed; cleared when it leaves the manager
    std::vector<engine::Ref<UIBaseLogic>> controllers_;
};

// Re-registration of the touch-enabled menus of a subtree after a change of priorities.
namespace UITouchManager {
bool isUpdateTouchDispatcher(engine::Node* layer);
void relocateTouchDispatcher(engine::Node* node, bool enable);
void updateTouchDispatcher(engine::Node* node, bool enable);
}  // namespace UITouchManager
