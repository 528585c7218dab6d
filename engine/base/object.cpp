#include "engine/base/object.h"

#include <vector>

#include "engine/base/scheduler.h"

namespace engine {
namespace {

// Far from zero, so that a reference taken and dropped inside a destructor does not destroy the object again.
constexpr int kDying = 1 << 30;

std::vector<Ref<Object>>& pool() {
    static auto& objects = *new std::vector<Ref<Object>>;
    return objects;
}

}  // namespace

Object::~Object() {
    if (hasTimers_) Scheduler::instance().unscheduleAll(this);
}

void Object::release() const {
    if (--references_ > 0) return;
    references_ = kDying;
    delete this;
}

void keepUntilFrameEnd(Object* object) {
    if (object) pool().emplace_back(object);
}

void drainPool() {
    // Destructors may pool further objects.
    while (!pool().empty()) std::exchange(pool(), {});
}

}  // namespace engine
