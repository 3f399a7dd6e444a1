#include "cash_ui/guide/guide_steps.h"

#include <array>

#include "engine/platform/prefs.h"

namespace QMTOOL {
namespace {

std::string_view KeyOf(GUIDETYPE step) {
    constexpr std::array keys{"CITYHOME", "CITYCHAT", "GETHONGBAO", "GETHONGBAOHOME", "GETTIXIAN"};
    return keys.at(static_cast<std::size_t>(step));
}

}  // namespace

// The first step is stored as a text, the others as integers.

bool IsDone(GUIDETYPE step) {
    if (step == GUIDETYPE::CITYHOME) return !Prefs::GetString(KeyOf(step)).empty();
    return Prefs::GetInt(KeyOf(step)) != 0;
}

void MarkDone(GUIDETYPE step) {
    if (step == GUIDETYPE::CITYHOME) {
        Prefs::SetString(KeyOf(step), "1");
    } else {
        Prefs::SetInt(KeyOf(step), 1);
    }
    Prefs::Save();
}

}  // namespace QMTOOL
