#include "services/adverts/event_manager.h"

namespace Zt {

EventManager EventManager::eventManager;

void EventManager::AddEventListener(std::string_view name, const Event_CallBack& listener) {
    const auto entry = Entry(name);
    EventArg& event = entry == _callbackList.end() ? _callbackList.emplace_back(std::string(name)) : *entry;
    event.CallBack.Remove(listener);
    event.CallBack.Add(listener);
}

void EventManager::RemoveEventListener(std::string_view name, const Event_CallBack& listener) {
    const auto entry = Entry(name);
    if (entry == _callbackList.end()) return;
    entry->CallBack.Remove(listener);
    if (entry->CallBack.IsEmpty()) _callbackList.erase(entry);
}

void EventManager::DispatchEvent(std::string_view name, const std::any& payload) {
    const auto entry = Entry(name);
    if (entry != _callbackList.end()) entry->CallBack(payload);
}

std::vector<EventArg>::iterator EventManager::Entry(std::string_view name) {
    return std::ranges::find(_callbackList, name, &EventArg::ArgName);
}

}  // namespace Zt
