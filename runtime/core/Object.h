#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace rt {

/// The base of everything that is shared by counting references. Main thread only.
///
/// `make` and `create` hand out objects that live to the end of the frame; whoever wants one for longer holds
/// it in a `Ref`. Derive from it first: the script bindings do not adjust pointers.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++references_; }
    void release();
    int references() const { return references_; }

    /// Keeps the object alive until the frame ends, whoever lets go of it before.
    void holdForFrame();

    /// Lets go of everything that was held for this frame. The director calls it.
    static void endFrame();

    /// A flag that outlives the object and turns false when its destruction begins.
    std::shared_ptr<const bool> lifeSign() const;

private:
    int references_ = 0;
    mutable std::shared_ptr<bool> alive_;
};

/// Holds an object.
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(T* object) : object_(object), counted_(object) {
        if (counted_) counted_->retain();
    }
    Ref(std::nullptr_t) {}
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) {
        if (counted_) counted_->retain();
    }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    Object* counted_ = nullptr; // Kept apart so that a member can hold a type that is only declared.
};

/// Watches an object without holding it: reads as null once the object is gone.
template <class T>
class Weak final {
public:
    Weak() = default;
    Weak(T* object) : object_(object), alive_(object ? object->lifeSign() : nullptr) {}
    Weak(std::nullptr_t) {}
    Weak(const Ref<T>& object) : Weak(object.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Constructs an object that lives to the end of the frame unless something holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->holdForFrame();
    return object;
}

/// Like `make` for a type whose set-up can fail: passes the arguments to its `init`, and gives null, with the
/// object destroyed, when that returns false.
template <class T, class... Args>
T* create(Args&&... args) {
    Ref<T> object = new T();
    if (!object->init(std::forward<Args>(args)...)) return nullptr;
    object->holdForFrame();
    return object;
}

/// Wraps a callback so that it does nothing once `owner` is gone, and keeps `owner` alive while it runs.
template <class Callback>
auto whileAlive(Object* owner, Callback callback) {
    return [watched = Weak<Object>(owner), callback = std::move(callback)](auto&&... args) {
        if (const Ref<Object> held = watched.get()) callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace rt
