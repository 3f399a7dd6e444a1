#include "services/analytics/resource_event.h"

#include "engine/platform/phone.h"

void Analytics::Report(const ResourceEvent& event) {
    const std::string flow = event.flow == ResourceFlow::Source ? "Source" : "Sink";
    Phone::Call("resourceEvent", {flow, event.currency, event.amount, event.itemType, event.itemId});
}
