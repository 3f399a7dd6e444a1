#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace Zt {

using Event_CallBack = Listener<const std::any&>;

struct EventArg {
    enum class EventType { None, Video, Ready };

    std::string ArgName;
    Signal<const std::any&> CallBack;
};

/// Named events by which screens of different families signal each other.
class EventManager {
public:
    static EventManager eventManager;
    static EventManager& GetInstance() { return eventManager; }

    /// A listener that is there already moves to the end.
    void AddEventListener(std::string_view name, const Event_CallBack& listener);
    void RemoveEventListener(std::string_view name, const Event_CallBack& listener);
    /// Calls the listeners at once, in the order added.
    void DispatchEvent(std::string_view name, const std::any& payload = {});
    void RemoveAllEvent() { callbackList.clear(); }

private:
    std::vector<EventArg>::iterator Entry(std::string_view name);

    std::vector<EventArg> callbackList;
};

}  // namespace Zt
