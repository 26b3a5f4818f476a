#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace pennaro {

/// Anything that a Handle can point at or that can own a signal connection.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Expires when this object is gone.
    std::weak_ptr<const void> Lifetime() const { return lifetime; }

private:
    std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

[[noreturn]] void FailOnEmptyHandle();

/// A weak reference: it tests false once its object is gone, and never dangles.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target(target), lifetime(target ? target->Lifetime() : std::weak_ptr<const void>()) {}
    Handle(T& target) : Handle(&target) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return lifetime.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!*this)
            FailOnEmptyHandle();
        return *target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<const void> lifetime;
};

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto WhileAlive(const Object& owner, Callback callback)
{
    return [lifetime = owner.Lifetime(), callback = std::move(callback)](auto&&... arguments) {
        if (!lifetime.expired())
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace pennaro
