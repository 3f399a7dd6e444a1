#pragma once

#include <string>

namespace Analytics {

/// Whether the player gains or spends.
enum class ResourceFlow { Source, Sink };

/// A change in a currency of the game.
struct ResourceEvent {
    ResourceFlow flow = ResourceFlow::Source;
    std::string currency;
    int amount = 0;
    std::string itemType;
    std::string itemId;
};

/// Goes to the phone as "resourceEvent", with the fields in order and the flow as "Source" or "Sink".
void Report(const ResourceEvent& event);

}  // namespace Analytics
