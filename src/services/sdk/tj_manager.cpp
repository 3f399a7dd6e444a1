/*
 * Sends analytics events and level starts, finishes and failures to the phone by method name. The
 * three event overloads share one phone method and differ only in what follows the event id:
 * nothing, a label or a map of attributes.
 */
#include "services/sdk/tj_manager.h"

#include "engine/platform/phone.h"

namespace Qm {

void TjManager::TJCustomEvent(const std::string& eventId) {
    Phone::Call("TJCustomEvent", {eventId});
}

void TjManager::TJCustomEvent(const std::string& eventId, const std::string& label) {
    Phone::Call("TJCustomEvent", {eventId, label});
}

void TjManager::TJCustomEvent(const std::string& eventId, const Attributes& attributes) {
    Phone::Call("TJCustomEvent", {eventId, attributes});
}

void TjManager::StartLevel(const std::string& level) {
    Phone::Call("startLevel", {level});
}

void TjManager::FinishLevel(const std::string& level, const std::string& score) {
    Phone::Call("finishLevel", {level, score});
}

void TjManager::FailLevel(const std::string& level, const std::string& score) {
    Phone::Call("failLevel", {level, score});
}

}  // namespace Qm
