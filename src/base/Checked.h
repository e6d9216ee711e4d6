#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

namespace base {

/// Thrown on use of something that is not there: an empty reference, a missing row, a missing record.
class MissingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowMissing(const std::type_info& type);

/// A pointer that owns nothing and may be empty, and that throws instead of touching null. Look-ups return it.
template <class T>
class Checked {
public:
    constexpr Checked() = default;
    constexpr Checked(std::nullptr_t) {}
    constexpr Checked(T* pointer) : pointer_(pointer) {}
    template <class U>
    requires std::convertible_to<U*, T*>
    constexpr Checked(Checked<U> other) : pointer_(other.Get()) {}

    T& operator*() const {
        if (!pointer_) ThrowMissing(typeid(T*));
        return *pointer_;
    }
    T* operator->() const { return &**this; }
    constexpr T* Get() const { return pointer_; }

    constexpr explicit operator bool() const { return pointer_ != nullptr; }
    friend constexpr bool operator==(Checked, Checked) = default;

private:
    T* pointer_ = nullptr;
};

}  // namespace base
