/*
 * Gives the game one place to report custom events and level progress, and hands each report
 * unchanged to the `TjAndroid` that the singleton base holds. The base runs `init` on that object
 * when the component is created. No method returns a result, so a caller cannot tell whether a
 * report arrived.
 */
#pragma once

#include <map>
#include <string>

#include "services/sdk/android.h"
#include "services/sdk/singleton.h"

namespace Qm {

/// The one outlet of every analytics event.
class TjManager : public Extend::MonoSingleton<TjManager, TjAndroid> {
public:
    using Attributes = std::map<std::string, std::string>;

    void TJCustomEvent(const std::string& eventId) { Platform().TJCustomEvent(eventId); }
    void TJCustomEvent(const std::string& eventId, const std::string& label) {
        Platform().TJCustomEvent(eventId, label);
    }
    void TJCustomEvent(const std::string& eventId, const Attributes& attributes) {
        Platform().TJCustomEvent(eventId, attributes);
    }

    void StartLevel(const std::string& level) { Platform().StartLevel(level); }
    // The score travels as text, so its format is up to the caller.
    void FinishLevel(const std::string& level, const std::string& score) {
        Platform().FinishLevel(level, score);
    }
    void FailLevel(const std::string& level, const std::string& score) { Platform().FailLevel(level, score); }
};

}  // namespace Qm
