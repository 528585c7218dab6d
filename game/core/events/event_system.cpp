/*
 * Delivers integer events synchronously to member functions of registered objects. EventInterface
 * calls find the list for one kind through the EventSystem singleton, built on first use, and a
 * raise runs the matching handlers in registration order before it returns. Deletion just clears a
 * record's valid flag, and a later Tick of that kind frees it. That split, with the depth counter,
 * lets handlers push, delete and raise again while a walk over the same list is running.
 */
#include "game/core/events/event_system.h"

#include "engine/base/log.h"

namespace Events {

namespace {

EventSystem* g_pEventSystem = nullptr;

}  // namespace

void CallbackEvent::Tick(unsigned) {
    DelAllInvalidEvent();
}

// The target is called without a check, so its registrations must be deleted before it is
// destroyed. Pushing the same target and handler twice makes two records, and both run.
void CallbackEvent::PushEvent(int id, engine::Object* target, Handler handler, const EVENTPARAM* param) {
    CUSTOMEVENT& record = events_.emplace_back();
    record.id = id;
    record.target = target;
    record.handler = handler;
    if (param) record.param = *param;
    // Makes the dispatches already running pass the new record by. Pushed at depth 2, it starts
    // with skipDepth 2; the inner walk skips it and lowers that to 1, the outer walk skips it and
    // lowers it to 0, and the next raise can run it.
    record.skipDepth = depth_;
    record.pushDepth = depth_;
}

int CallbackEvent::ExecuteEvent(int id, EVENTPARAM* param) {
    ++depth_;
    int count = 0;
    // A std::list walk visits records appended while it runs, and no record is freed while a dispatch runs.
    for (CUSTOMEVENT& record : events_) {
        // A raise nested deeper than the push may still run the record: pushed at depth 1, it is
        // eligible at depth 2, since 1 < 2.
        const bool eligible = record.pushDepth == 0 || record.skipDepth < depth_;
        if (eligible && record.valid && ExecuteCondition(record, id)) {
            EventInfo info;
            // Handlers see the id they registered with, which for game events can differ from the
            // raised one.
            info.id = record.id;
            info.stored = &record.param;
            info.param = param;
            const int result = (record.target->*record.handler)(info);
            if (result == EVENT_EXE_DONE_REMOVE || result == EVENT_EXE_DONE) ++count;
            if (result == EVENT_EXE_DONE_REMOVE || result == EVENT_EXE_SKIP_REMOVE) {
                record.valid = false;
                ++removed_;
            }
        }
        if (record.skipDepth >= depth_) --record.skipDepth;
    }
    --depth_;
    return count;
}

int CallbackEvent::GetEventCount(int id) const {
    int count = 0;
    for (const CUSTOMEVENT& record : events_) count += record.valid && record.id == id;
    return count;
}

int CallbackEvent::GetEventCountByMemberFunc(int id, const engine::Object* target, Handler handler) const {
    int count = 0;
    for (const CUSTOMEVENT& record : events_) {
        count += record.valid && record.id == id && record.target == target && record.handler == handler;
    }
    return count;
}

template <class Test>
int CallbackEvent::removeWhere(Test test) {
    int count = 0;
    for (CUSTOMEVENT& record : events_) {
        // Records already cleared are passed over, so the result counts just those removed by this
        // call. A running walk tests valid too and skips what a handler has deleted ahead of it.
        if (record.valid && test(record)) {
            record.valid = false;
            ++count;
        }
    }
    removed_ += count;
    return count;
}

int CallbackEvent::DelEvent(int id) {
    return removeWhere([&](const CUSTOMEVENT& record) { return record.id == id; });
}

int CallbackEvent::DelEventByMemberFunc(int id, const engine::Object* target, Handler handler) {
    return removeWhere([&](const CUSTOMEVENT& record) {
        return record.id == id && record.target == target && record.handler == handler;
    });
}

int CallbackEvent::DelEventByObject(const engine::Object* target) {
    return removeWhere([&](const CUSTOMEVENT& record) { return record.target == target; });
}

int CallbackEvent::DelEventByParam(int id, const engine::Object* target, Handler handler, const EVENTPARAM* param) {
    return removeWhere([&](const CUSTOMEVENT& record) {
        return record.id == id && record.target == target && record.handler == handler &&
               (!param || record.param == *param);
    });
}

// Returns the oldest match. The pointer leads into the list, so it must not be kept past the
// record's removal and sweep.
const CallbackEvent::CUSTOMEVENT* CallbackEvent::GetEventByParam(int id, const engine::Object* target, Handler handler,
                                                                 const EVENTPARAM* param) const {
    for (const CUSTOMEVENT& record : events_) {
        if (record.valid && record.id == id && record.target == target && record.handler == handler &&
            (!param || record.param == *param)) {
            return &record;
        }
    }
    return nullptr;
}

void CallbackEvent::DelAllInvalidEvent() {
    // Freeing inside a dispatch would pull records from under the running walk; the next tick frees them.
    if (depth_ > 0 || removed_ == 0) return;
    events_.remove_if([](const CUSTOMEVENT& record) { return !record.valid; });
    removed_ = 0;
}

// Sweeps first, so records that handlers remove during GE_TICK wait for a later sweep. The
// handlers share one param block and see each other's changes to it.
void GameEvent::Tick(unsigned value) {
    CallbackEvent::Tick(value);
    EVENTPARAM param;
    param.i60 = static_cast<std::int32_t>(value);
    ExecuteEvent(GE_TICK, &param);
}

// After Release, the next call builds a new system with no registrations.
EventSystem* EventSystem::GetMe() {
    if (!g_pEventSystem) {
        g_pEventSystem = new EventSystem;
        g_pEventSystem->Init();
    }
    return g_pEventSystem;
}

// Must not run from inside a handler, as it destroys the list being walked.
void EventSystem::Release() {
    delete g_pEventSystem;
    g_pEventSystem = nullptr;
}

bool EventSystem::Init() {
    // This is also the tick order: the callback and packet lists are swept before the game kind
    // raises GE_TICK.
    kinds_.push_back(std::make_unique<CallbackEvent>());
    kinds_.push_back(std::make_unique<PacketEvent>());
    kinds_.push_back(std::make_unique<GameEvent>());
    for (const auto& kind : kinds_) {
        if (!kind->Init()) engine::Log::error("assertion in game/core/events/event_system Init: a kind failed");
    }
    return true;
}

CallbackEvent* EventSystem::kind(EventType type) const {
    for (const auto& kind : kinds_) {
        if (kind->GetType() == type) return kind.get();
    }
    return nullptr;
}

void EventSystem::Tick(unsigned value) {
    for (const auto& kind : kinds_) kind->Tick(value);
}

void EventInterface::push(EventType type, int id, engine::Object* target, Handler handler, const EVENTPARAM* param) {
    if (CallbackEvent* kind = EventSystem::GetMe()->kind(type)) kind->PushEvent(id, target, handler, param);
}

int EventInterface::execute(EventType type, int id, EVENTPARAM* param) {
    CallbackEvent* kind = EventSystem::GetMe()->kind(type);
    return kind ? kind->ExecuteEvent(id, param) : 0;
}

int EventInterface::count(EventType type, int id) {
    CallbackEvent* kind = EventSystem::GetMe()->kind(type);
    return kind ? kind->GetEventCount(id) : 0;
}

int EventInterface::countBy(EventType type, int id, const engine::Object* target, Handler handler) {
    CallbackEvent* kind = EventSystem::GetMe()->kind(type);
    return kind ? kind->GetEventCountByMemberFunc(id, target, handler) : 0;
}

int EventInterface::del(EventType type, int id) {
    CallbackEvent* kind = EventSystem::GetMe()->kind(type);
    return kind ? kind->DelEvent(id) : 0;
}

int EventInterface::delBy(EventType type, int id, const engine::Object* target, Handler handler) {
    CallbackEvent* kind = EventSystem::GetMe()->kind(type);
    return kind ? kind->DelEventByMemberFunc(id, target, handler) : 0;
}

int EventInterface::delObject(EventType type, const engine::Object* target) {
    CallbackEvent* kind = EventSystem::GetMe()->kind(type);
    return kind ? kind->DelEventByObject(target) : 0;
}

void EventInterface::Tick(unsigned value) {
    EventSystem::GetMe()->Tick(value);
}

void EventInterface::Release() {
    EventSystem::Release();
}

}  // namespace Events
