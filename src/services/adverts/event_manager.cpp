/*
 * Keeps one entry per event name in a vector, searched from the front by Entry. An entry is made
 * with its first listener and erased when RemoveEventListener takes out the last one.
 */
#include "services/adverts/event_manager.h"

namespace Zt {

EventManager EventManager::eventManager;

void EventManager::AddEventListener(std::string_view name, const Event_CallBack& listener) {
    const auto entry = Entry(name);
    EventArg& event = entry == callbackList.end() ? callbackList.emplace_back(std::string(name)) : *entry;
    // Removing first means that a listener added twice is still called once per dispatch.
    event.CallBack.Remove(listener);
    event.CallBack.Add(listener);
}

void EventManager::RemoveEventListener(std::string_view name, const Event_CallBack& listener) {
    const auto entry = Entry(name);
    if (entry == callbackList.end()) return;
    entry->CallBack.Remove(listener);
    if (entry->CallBack.IsEmpty()) callbackList.erase(entry);
}

void EventManager::DispatchEvent(std::string_view name, const std::any& payload) {
    const auto entry = Entry(name);
    // A name that nobody listens to is ignored, and its payload is dropped.
    if (entry != callbackList.end()) entry->CallBack(payload);
}

std::vector<EventArg>::iterator EventManager::Entry(std::string_view name) {
    return std::ranges::find(callbackList, name, &EventArg::ArgName);
}

}  // namespace Zt
