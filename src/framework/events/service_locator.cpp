/*
 * The part of the locator that needs no template: the single instance and the table from interface
 * type to entry, which the header's templates fill and search.
 */
#include "framework/events/service_locator.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Ferrobin::Framework {

ServiceLocator& ServiceLocator::Instance() {
    // Never destroyed: components may still reach a service while the program ends.
    static auto* instance = new ServiceLocator;
    return *instance;
}

// Adding an object twice keeps one entry, so a single removal undoes it. The list holds bare
// addresses and owns nothing.
void ServiceLocator::AddToIndestructible(const void* object) {
    if (std::ranges::count(indestructibleInstances, object) == 0) indestructibleInstances.push_back(object);
}

void ServiceLocator::RemoveFromNonDestroyable(const void* object) {
    std::erase(indestructibleInstances, object);
}

void ServiceLocator::Register(const std::type_info& type, Entry entry) {
    if (registeredServices.try_emplace(type, std::move(entry)).second) return;
    Log::Warning("Service of type {0} already registered!", TypeName(type));
}

const ServiceLocator::Entry* ServiceLocator::Find(const std::type_info& type) const {
    const auto found = registeredServices.find(type);
    // The pointer stays valid through later registrations, because an unordered_map does not move
    // its elements when it grows.
    if (found != registeredServices.end()) return &found->second;
    Log::Warning("Service of type {0} not found!", TypeName(type));
    return nullptr;
}

}  // namespace Ferrobin::Framework
