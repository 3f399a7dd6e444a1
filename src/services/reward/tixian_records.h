#pragma once

#include <string>

namespace Grellow {

/// A tier that the player may withdraw.
struct TixianConfigActivity {
    int type = 0;
    /// Yuan.
    float amount = 0;
    bool isComplete = false;
    std::string desc;

    bool operator==(const TixianConfigActivity&) const = default;
};

/// A withdrawal that has been paid.
struct TixianHistory {
    std::string date;
    /// As shown: "0.3元".
    std::string amount;
    std::string desc;
};

}  // namespace Grellow
