#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

/// Names one life of one tracked object. Slots are reused; generations are not.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const Identity&) const = default;
};

/// Base of everything that a `Ref` can point at or that can own a callback. Main thread only.
/// A copy is a new object: handles to the original never see it.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Identity GetIdentity() const { return _identity; }

    /// What the log calls this object.
    virtual std::string Describe() const;

protected:
    /// Empties every handle now, ahead of the destructor.
    void Expire();

private:
    Identity _identity;
};

/// A type's qualified name with dots between its parts: "Ferrobin.Framework.EventManager".
std::string TypeName(const std::type_info& type);

class EmptyRefError : public std::logic_error {
public:
    EmptyRefError();
};

/// A checked handle. It reads as empty once its target is destroyed, and throws `EmptyRefError` when
/// followed then. `T` may be incomplete wherever the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _identity(target ? target->GetIdentity() : Identity{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    /// The target or null. Do not keep the pointer beyond the current call.
    T* Get() const { return _identity.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _identity.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_identity.IsAlive()) throw EmptyRefError();
        return *_target;
    }

    /// All empty handles are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    Identity _identity;
};

/// Whose life a callback, tween or request is tied to.
class Owner {
public:
    /// Nobody: reads as already gone.
    Owner() = default;
    Owner(const Tracked* object) : _object(object) {}
    Owner(const Tracked& object) : _object(object) {}
    template <class T>
    Owner(const Ref<T>& object) : _object(object.Get()) {}

    /// For static functions and objects that live as long as the process.
    static Owner Process();

    bool IsAlive() const { return static_cast<bool>(_object); }
    std::string Describe() const;
    bool operator==(const Owner&) const = default;

private:
    Ref<const Tracked> _object;
};
