// The base of every feature controller: its event table, its life cycle, and opening and closing its screens.
#pragma once

#include <array>
#include <string_view>
#include <type_traits>

#include "engine/base/object.h"
#include "game/core/events/event_system.h"
#include "game/ui/screen/base_layer.h"

// One subscription of a controller: a kind of event, its id and the member that answers it.
template <class T>
struct EventRow {
    Events::EventType type;
    int id;
    Events::EventInterface::MemberHandler<T> handler;
};

template <class T>
constexpr EventRow<T> onEvent(Events::CallbackEventID id, Events::EventInterface::MemberHandler<T> handler) {
    return {Events::EVENT_TYPE_CALLBACK, id, handler};
}
template <class T>
constexpr EventRow<T> onPacket(Events::PacketID id, Events::EventInterface::MemberHandler<T> handler) {
    return {Events::EVENT_TYPE_PACKET, id, handler};
}
template <class T>
constexpr EventRow<T> onGame(Events::GameEventID id, Events::EventInterface::MemberHandler<T> handler) {
    return {Events::EVENT_TYPE_GAME, id, handler};
}

class UIBaseLogic : public engine::Object {
public:
    UIBaseLogic() = default;
    // Drops every subscription whose target is this controller, so that none reaches it afterwards.
    ~UIBaseLogic() override;

    virtual bool init() {
        registerEvent();
        return true;
    }
    virtual void registerEvent() {}

    // Where screens go: the game scene's layer (the running scene's child with kGameLayerTag), else the scene.
    static constexpr int kGameLayerTag = 123456789;
    static engine::Node* screenParent();

protected:
    // Loads the layout, hands this controller to its root, adds it under screenParent() and shows it on top. Null,
    // with a log line, when the file does not load or its root is not a T.
    template <class T>
    engine::Ref<T> openScreen(std::string_view path, engine::Node* parent = nullptr) {
        engine::Node* root = loadScreen(path);
        engine::Ref<T> screen(dynamic_cast<T*>(root));
        if (!screen) {
            wrongRoot(path, root, typeid(T));
            return nullptr;
        }
        showScreen(screen, parent);
        return screen;
    }
    // As above, into a member that may hold the screen already: an open screen is raised again, not loaded twice.
    template <class T>
    T* openScreen(engine::Ref<T>& holder, std::string_view path, engine::Node* parent = nullptr) {
        if (holder) {
            showScreen(holder, parent);
        } else {
            holder = openScreen<T>(path, parent);
        }
        return holder;
    }
    // The same for a screen class that names its own layout in kLayout.
    template <class T>
    requires requires { T::kLayout; }
    T* openScreen(engine::Ref<T>& holder, engine::Node* parent = nullptr) {
        return openScreen(holder, T::kLayout, parent);
    }
    // Hides the screen, takes it off its parent and lets it go; nothing when it is already closed.
    template <class T>
    void closeScreen(engine::Ref<T>& holder) {
        engine::Ref<T> closing = std::move(holder);
        holder = nullptr;
        hideScreen(closing);
    }

private:
    engine::Node* loadScreen(std::string_view path);
    void showScreen(UIBaseLayer* screen, engine::Node* parent);
    static void hideScreen(UIBaseLayer* screen);
    static void wrongRoot(std::string_view path, engine::Node* root, const std::type_info& wanted);
};

// A controller whose events are listed once, each beside its handler:
//   class UIShopLogic : public Controller<UIShopLogic> {
//       static constexpr auto events() { return eventTable(onPacket(GC_SHOP, &UIShopLogic::onShop), ...); }
//   };
// init() subscribes them all in the order of the table; the destructor drops them.
template <class Self, class Base = UIBaseLogic>
class Controller : public Base {
public:
    // The controller, held by the frame's pool, or null when its init() fails.
    static Self* create() { return engine::create<Self>(); }

    void registerEvent() override {
        Base::registerEvent();
        if constexpr (requires { Self::events(); }) {
            for (const auto& row : Self::events()) subscribe(row);
        }
    }

private:
    template <class T>
    void subscribe(const EventRow<T>& row) {
        auto* self = static_cast<Self*>(this);
        switch (row.type) {
            case Events::EVENT_TYPE_CALLBACK:
                Events::EventInterface::PushCallbackEvent<T>(static_cast<Events::CallbackEventID>(row.id), self,
                                                             row.handler);
                break;
            case Events::EVENT_TYPE_PACKET:
                Events::EventInterface::PushCallbackEvent_Packet<T>(row.id, self, row.handler);
                break;
            case Events::EVENT_TYPE_GAME:
                Events::EventInterface::PushCallbackEvent_Game<T>(static_cast<Events::GameEventID>(row.id), self,
                                                                  row.handler);
                break;
        }
    }
};

template <class T, class... Rows>
constexpr std::array<EventRow<T>, 1 + sizeof...(Rows)> eventTable(EventRow<T> first, Rows... rows) {
    return {first, EventRow<T>(rows)...};
}
