#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

/// A callback that ends with its owner: once the owner is gone, calling it does nothing.
///
///     button->onClick.Add({this, &Shop::Close});
///     After(0.2f, {this, [this] { Close(); }});
///
/// Two listeners are equal when they have the same owner and the same method, function or lambda
/// expression.
template <class... Args>
class Listener {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Listener(T* object, Method method)
        : _owner(object),
          _type(&typeid(Method)),
          _call([object, method](Args... args) { (object->*method)(args...); }) {
        Remember(method);
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Listener(const Ref<T>& object, Method method)
        : Listener(&*object, method) {}

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Listener(Owner owner, Function function)
        : _owner(owner), _type(&typeid(Function)), _call(function) {
        if constexpr (std::is_pointer_v<Function>) Remember(function);
    }

    /// False when empty or when the owner is gone.
    explicit operator bool() const { return _owner.IsAlive(); }

    void operator()(Args... args) const {
        // The callee may replace this very listener, so a copy makes the call.
        if (!*this) return;
        const auto call = _call;
        call(args...);
    }

    bool operator==(const Listener& other) const {
        return _owner == other._owner && *_type == *other._type && _address == other._address;
    }

    const Owner& GetOwner() const { return _owner; }

    /// The printable type of the method or function.
    std::string CallableName() const { return TypeName(*_type); }

private:
    template <class...>
    friend class Signal;

    template <class Pointer>
    void Remember(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _address);
        std::memcpy(_address.data(), &pointer, sizeof pointer);
    }

    Owner _owner;
    const std::type_info* _type = &typeid(void);
    std::array<std::uintptr_t, 2> _address{};
    std::function<void(Args...)> _call;
};

/// A multicast action. Raising it allocates nothing and calls the listeners as they stood when it began,
/// in the order added. An exception ends the round and reaches the caller.
template <class... Args>
class Signal {
public:
    using Handler = Listener<Args...>;

    Signal() = default;
    /// A copied component starts without the original's listeners.
    Signal(const Signal&) {}
    Signal(Signal&&) noexcept = default;
    Signal& operator=(const Signal&) = delete;
    Signal& operator=(Signal&&) noexcept = default;

    /// Appends the listener, also when it is there already.
    void Add(Handler listener) {
        List list = Living();
        list.push_back(std::move(listener));
        _listeners = std::make_shared<const List>(std::move(list));
    }

    /// Makes this the only listener.
    void Set(Handler listener) {
        Clear();
        Add(std::move(listener));
    }

    /// Removes the last copy of the listener; false when there is none.
    bool Remove(const Handler& listener) {
        List list = Living();
        const auto last = std::find(list.rbegin(), list.rend(), listener);
        if (last == list.rend()) return false;
        list.erase(std::next(last).base());
        _listeners = std::make_shared<const List>(std::move(list));
        return true;
    }

    void Clear() { _listeners.reset(); }

    int Count(const Handler& listener) const {
        return _listeners ? static_cast<int>(std::count(_listeners->begin(), _listeners->end(), listener))
                          : 0;
    }

    bool IsEmpty() const { return Living().empty(); }

    void operator()(Args... args) const {
        const std::shared_ptr<const List> round = _listeners;
        if (!round) return;
        for (const Handler& listener : *round) {
            if (listener) listener._call(args...);
        }
    }

private:
    using List = std::vector<Handler>;

    List Living() const {
        List list = _listeners ? *_listeners : List();
        std::erase_if(list, [](const Handler& listener) { return !listener; });
        return list;
    }

    std::shared_ptr<const List> _listeners;
};
