#pragma once

#include <map>
#include <string>

#include "services/sdk/singleton.h"

namespace Qm {

/// The one outlet of every analytics event.
class TjManager : public Extend::MonoSingleton<TjManager> {
public:
    using Attributes = std::map<std::string, std::string>;

    void TJCustomEvent(const std::string& eventId);
    void TJCustomEvent(const std::string& eventId, const std::string& label);
    void TJCustomEvent(const std::string& eventId, const Attributes& attributes);

    void StartLevel(const std::string& level);
    void FinishLevel(const std::string& level, const std::string& score);
    void FailLevel(const std::string& level, const std::string& score);
};

}  // namespace Qm
