// The event bus: synchronous dispatch of integer events to member functions of subscribed objects.
#pragma once

#include <list>
#include <memory>

#include "engine/base/object.h"
#include "game/core/events/event_ids.h"
#include "game/core/events/event_param.h"

namespace Events {

enum EventType : int {
    EVENT_TYPE_CALLBACK = 0,
    EVENT_TYPE_PACKET = 1,
    EVENT_TYPE_GAME = 2,
};

// What a handler returns. Any value other than these four counts as "not handled, keep".
enum EVENT_EXE : int {
    EVENT_EXE_DONE_REMOVE = 0,  // handled; drop this registration
    EVENT_EXE_DONE = 1,         // handled; keep it
    EVENT_EXE_SKIP_REMOVE = 2,  // not handled; drop it
    EVENT_EXE_SKIP = 3,         // not handled; keep it
};

// What a handler receives for one call.
struct EventInfo {
    virtual ~EventInfo() = default;

    int id = -1;
    const EVENTPARAM* stored = nullptr;  // the block given at registration
    EVENTPARAM* param = nullptr;         // the raiser's block, null when it gave none; query answers go here
};

using Handler = EVENT_EXE (engine::Object::*)(EventInfo&);

// One kind of event with its own registrations. The target of a registration is not owned.
class CallbackEvent {
public:
    struct CUSTOMEVENT {
        bool valid = true;
        int id = 0;
        engine::Object* target = nullptr;
        Handler handler = nullptr;
        EVENTPARAM param;
        int skipDepth = 0;
        int pushDepth = 0;
    };

    virtual ~CallbackEvent() = default;

    virtual bool Init() { return true; }
    virtual EventType GetType() const { return EVENT_TYPE_CALLBACK; }
    // Frees removed registrations; the frame tick calls it.
    virtual void Tick(unsigned value);

    void PushEvent(int id, engine::Object* target, Handler handler, const EVENTPARAM* param);
    // Returns how many handlers took the event (returned 0 or 1).
    int ExecuteEvent(int id, EVENTPARAM* param);
    int GetEventCount(int id) const;
    int GetEventCountByMemberFunc(int id, const engine::Object* target, Handler handler) const;
    int DelEvent(int id);
    int DelEventByMemberFunc(int id, const engine::Object* target, Handler handler);
    int DelEventByObject(const engine::Object* target);
    // A null param matches any stored block.
    int DelEventByParam(int id, const engine::Object* target, Handler handler, const EVENTPARAM* param);
    const CUSTOMEVENT* GetEventByParam(int id, const engine::Object* target, Handler handler,
                                       const EVENTPARAM* param) const;
    void DelAllInvalidEvent();
    std::size_t registrationCount() const { return events_.size(); }

protected:
    virtual bool ExecuteCondition(const CUSTOMEVENT& record, int raisedId) const { return record.id == raisedId; }

private:
    template <class Test>
    int removeWhere(Test test);

    std::list<CUSTOMEVENT> events_;
    int depth_ = 0;
    // Records marked removed and not yet freed: a tick with none spares itself the walk of every registration.
    std::size_t removed_ = 0;
};

class PacketEvent final : public CallbackEvent {
public:
    EventType GetType() const override { return EVENT_TYPE_PACKET; }
};

// Every registration of this kind runs for every game event.
class GameEvent final : public CallbackEvent {
public:
    EventType GetType() const override { return EVENT_TYPE_GAME; }
    void Tick(unsigned value) override;

protected:
    bool ExecuteCondition(const CUSTOMEVENT&, int) const override { return true; }
};

class EventSystem {
public:
    static EventSystem* GetMe();
    static void Release();

    bool Init();
    // Null for a kind that has no list.
    CallbackEvent* kind(EventType type) const;
    void Tick(unsigned value);

private:
    std::list<std::unique_ptr<CallbackEvent>> kinds_;
};

// The seven calls of one kind of event, with the kind's suffix on their names (none for callback events).
#define BRENMOOR_EVENT_KIND_CALLS(Suffix, IdType, Type)                                                          \
    template <class T>                                                                                           \
    static void PushCallbackEvent##Suffix(IdType id, T* target, MemberHandler<T> handler,                        \
                                          const EVENTPARAM* param = nullptr) {                                   \
        push(Type, id, target, erase(handler), param);                                                           \
    }                                                                                                            \
    static int ExecuteCallbackEvent##Suffix(IdType id, EVENTPARAM* param = nullptr) {                            \
        return execute(Type, id, param);                                                                         \
    }                                                                                                            \
    static int GetCallbackEventCount##Suffix(IdType id) {                                                        \
        return count(Type, id);                                                                                  \
    }                                                                                                            \
    template <class T>                                                                                           \
    static int GetCallbackEventCountByMemberFunc##Suffix(IdType id, const T* target, MemberHandler<T> handler) { \
        return countBy(Type, id, target, erase(handler));                                                        \
    }                                                                                                            \
    static int DelCallbackEvent##Suffix(IdType id) {                                                             \
        return del(Type, id);                                                                                    \
    }                                                                                                            \
    template <class T>                                                                                           \
    static int DelCallbackEventByMemberFunc##Suffix(IdType id, const T* target, MemberHandler<T> handler) {      \
        return delBy(Type, id, target, erase(handler));                                                          \
    }                                                                                                            \
    static int DelCallbackEventByObject##Suffix(const engine::Object* target) {                                  \
        return delObject(Type, target);                                                                          \
    }

// The facade that all code uses. Handlers are member functions of the target's class.
class EventInterface {
public:
    template <class T>
    using MemberHandler = EVENT_EXE (T::*)(EventInfo&);

    BRENMOOR_EVENT_KIND_CALLS(, CallbackEventID, EVENT_TYPE_CALLBACK)
    BRENMOOR_EVENT_KIND_CALLS(_Packet, PacketID, EVENT_TYPE_PACKET)
    BRENMOOR_EVENT_KIND_CALLS(_Game, GameEventID, EVENT_TYPE_GAME)

    // Whole seconds of the frame's delta time, truncated.
    static void Tick(unsigned value);
    static void Release();

private:
    template <class T>
    static Handler erase(MemberHandler<T> handler) {
        return static_cast<Handler>(handler);
    }

    static void push(EventType type, int id, engine::Object* target, Handler handler, const EVENTPARAM* param);
    static int execute(EventType type, int id, EVENTPARAM* param);
    static int count(EventType type, int id);
    static int countBy(EventType type, int id, const engine::Object* target, Handler handler);
    static int del(EventType type, int id);
    static int delBy(EventType type, int id, const engine::Object* target, Handler handler);
    static int delObject(EventType type, const engine::Object* target);
};

}  // namespace Events
