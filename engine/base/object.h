// Counted objects, the references that own them, and the pool that holds new ones until the end of the frame.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

// Counts are not atomic: an object belongs to the rendering thread.
class Object {
public:
    Object() = default;
    // A copy is a new object, with no owner yet.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    int referenceCount() const { return references_; }

private:
    template <class>
    friend class Ref;
    friend class Scheduler;

    void retain() const { ++references_; }
    void release() const;

    mutable int references_ = 0;
    bool hasTimers_ = false;
};

// An owning pointer. It converts to and from a plain pointer, which only borrows. T may be incomplete wherever the
// reference is merely held, copied or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : pointer_(other.pointer_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }
    void reset() { *this = nullptr; }

private:
    void retain() const {
        if (counted_) counted_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(counted_, other.counted_);
    }

    T* pointer_ = nullptr;
    const Object* counted_ = nullptr;
};

// A hold on the object for the length of a call that may drop its last owner. An object with no owner yet (on the
// stack, or still being built) cannot be held, and gives an empty hold.
template <class T>
Ref<T> holdDuringCall(T* object) {
    return object && object->referenceCount() > 0 ? Ref<T>(object) : Ref<T>();
}

// Keeps an object alive until the pool is next drained, which the director does after every frame.
void keepUntilFrameEnd(Object* object);
void drainPool();

// Constructs a T and runs its init(), if it has one. Null when that fails.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    if constexpr (requires { !object->init(); }) {
        if (!object->init()) return nullptr;
    }
    return object;
}

// Like makeRef, but the pool is the first owner: the object dies with the frame unless another takes it.
template <class T, class... Args>
T* create(Args&&... args) {
    Ref<T> object = makeRef<T>(std::forward<Args>(args)...);
    keepUntilFrameEnd(object);
    return object;
}

// A plain value as an object, for crossing an event or riding on a node: Boxed<std::string>, Boxed<std::vector<int>>.
template <class T>
struct Boxed final : Object {
    explicit Boxed(T initial = {}) : value(std::move(initial)) {}
    T value;
};

template <class T>
Boxed<T>* box(T value) {
    return create<Boxed<T>>(std::move(value));
}

// Null unless the object is a Boxed<T>.
template <class T>
T* unbox(Object* object) {
    auto* boxed = dynamic_cast<Boxed<T>*>(object);
    return boxed ? &boxed->value : nullptr;
}

}  // namespace engine
