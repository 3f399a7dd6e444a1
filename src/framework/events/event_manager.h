#pragma once

#include <map>
#include <string>

#include "engine/core/signal.h"
#include "framework/events/event.h"

namespace Ferrobin {

/// The event bus. A send calls the handlers as they stood when it began, in the order of connection,
/// before it returns; a handler's exception reaches the sender. A handler ends with its owner.
///
///     _evMan->Connect<OnLevelChanged>({this, &Hud::SetLevel});
///     _evMan->Connect(GenericGameEvents::ReviveRequest, {this, &Hud::Revive});
///     _evMan->Send(OnLevelChanged(3));
///
/// Connecting twice and disconnecting what is not connected log a warning. Main thread only.
class IEventManager {
public:
    virtual ~IEventManager() = default;

    template <EventRecord T>
    void Connect(Listener<const T&> handler);
    /// Removes one copy of the handler, the last.
    template <EventRecord T>
    void Disconnect(const Listener<const T&>& handler);
    template <EventRecord T>
    void Send(T data);

    template <EventKey TEnum>
    void Connect(TEnum eventKey, Listener<> handler);
    template <EventKey TEnum>
    void Disconnect(TEnum eventKey, const Listener<>& handler);
    template <EventKey TEnum>
    void SendEnum(TEnum eventKey);

protected:
    IEventManager() = default;
};

namespace Framework {

/// The handlers live in one process-wide table for each type, so a typed send looks nothing up and every
/// `EventManager` is the same bus.
class EventManager : public IEventManager {
    friend class IEventManager;

    template <class T>
    struct EventTypeHandler {
        static inline Signal<const T&> handler;
    };

    template <class TEnum>
    struct SimpleEventTypeHandler {
        static inline std::map<TEnum, Signal<>> SimpleEventMap;
    };

    enum class Misuse {
        RecordConnectedTwice,
        RecordNotConnected,
        KeyConnectedTwice,
        KeyUnknown,
        KeyNotConnected
    };

    static void Warn(Misuse misuse, const std::string& handler, const std::string& event);

    template <class... Args>
    static std::string Printed(const Listener<Args...>& handler) {
        return handler.GetOwner().Describe() + "." + handler.CallableName();
    }

    template <EventKey TEnum>
    static std::string Printed(TEnum eventKey) {
        const std::string type = TypeName(typeid(TEnum)) + " >> ";
        if constexpr (requires { NameOf(eventKey); }) {
            return type + std::string(NameOf(eventKey));
        } else {
            return type + std::to_string(static_cast<long long>(eventKey));
        }
    }
};

}  // namespace Framework

template <EventRecord T>
void IEventManager::Connect(Listener<const T&> handler) {
    using Bus = Framework::EventManager;
    auto& handlers = Bus::EventTypeHandler<T>::handler;
    for (int copies = handlers.Count(handler); copies > 0; --copies) {
        Bus::Warn(Bus::Misuse::RecordConnectedTwice, Bus::Printed(handler), TypeName(typeid(T)));
    }
    handlers.Add(std::move(handler));
}

template <EventRecord T>
void IEventManager::Disconnect(const Listener<const T&>& handler) {
    using Bus = Framework::EventManager;
    if (Bus::EventTypeHandler<T>::handler.Remove(handler)) return;
    Bus::Warn(Bus::Misuse::RecordNotConnected, Bus::Printed(handler), TypeName(typeid(T)));
}

template <EventRecord T>
void IEventManager::Send(T data) {
    Framework::EventManager::EventTypeHandler<T>::handler(data);
}

template <EventKey TEnum>
void IEventManager::Connect(TEnum eventKey, Listener<> handler) {
    using Bus = Framework::EventManager;
    Signal<>& handlers = Bus::SimpleEventTypeHandler<TEnum>::SimpleEventMap[eventKey];
    for (int copies = handlers.Count(handler); copies > 0; --copies) {
        Bus::Warn(Bus::Misuse::KeyConnectedTwice, Bus::Printed(handler), Bus::Printed(eventKey));
    }
    handlers.Add(std::move(handler));
}

template <EventKey TEnum>
void IEventManager::Disconnect(TEnum eventKey, const Listener<>& handler) {
    using Bus = Framework::EventManager;
    auto& map = Bus::SimpleEventTypeHandler<TEnum>::SimpleEventMap;
    const auto entry = map.find(eventKey);
    if (entry == map.end()) {
        Bus::Warn(Bus::Misuse::KeyUnknown, Bus::Printed(handler), Bus::Printed(eventKey));
    } else if (!entry->second.Remove(handler)) {
        Bus::Warn(Bus::Misuse::KeyNotConnected, Bus::Printed(handler), Bus::Printed(eventKey));
    } else if (entry->second.IsEmpty()) {
        map.erase(entry);
    }
}

template <EventKey TEnum>
void IEventManager::SendEnum(TEnum eventKey) {
    const auto& map = Framework::EventManager::SimpleEventTypeHandler<TEnum>::SimpleEventMap;
    if (const auto entry = map.find(eventKey); entry != map.end()) entry->second();
}

}  // namespace Ferrobin
