#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "base/Checked.h"

namespace engine {

/// Whether a scene object or component is still in the scene. Shared by the thing and every reference to it, so that
/// a reference can tell after the thing has gone.
struct Life {
    bool alive = true;
};

/// Anything a `Ref` can point at: a scene object or a component.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    bool Alive() const { return alive_; }
    const std::shared_ptr<Life>& LifeOf() const { return life_; }

protected:
    void MarkDead() {
        alive_ = false;
        life_->alive = false;
    }

private:
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    /// The same as the shared flag, kept beside the object for the walks that ask it of everything.
    bool alive_ = true;
};

/// A weak reference to a scene object or a component. It tests false once its target is destroyed, and using it then
/// (or while it is empty) throws base::MissingError instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = target->LifeOf();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()) {
        if (target_) life_ = other.LifeOf();
    }

    explicit operator bool() const { return target_ && life_->alive; }
    T& operator*() const {
        if (!*this) base::ThrowMissing(typeid(T*));
        return *target_;
    }
    T* operator->() const { return &**this; }
    /// The target, or null when it is gone.
    T* Get() const { return *this ? target_ : nullptr; }
    const std::shared_ptr<Life>& LifeOf() const { return life_; }

    /// The target as a U, or an empty reference when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<Life> life_;
};

}  // namespace engine
