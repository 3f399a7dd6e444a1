#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The kind of an envelope.
enum class RedType {
    NEW,
    LEVEL,
    DOUBLE,  ///< A level envelope paid a second time.
    SIGNINDOUBLE,
    ONLINEDOUBLE,
    FLOTAGEDOUBLE,
    CHOUJIANG,   ///< From the lottery wheel.
    CHOUJIANG0,  ///< This and the next two: the wheel's milestones.
    CHOUJIANG1,
    CHOUJIANG2,
    UNLOCKPHONE,  ///< From the publisher's lock screen.
    TIMELIMIT,
    REDEEMCODE,
};

/// The five dividend cards.
enum class CAISHENTYPE { FUSHEN, LUSHEN, SHOUSHEN, XISHEN, CAISHEN };

/// What a popup is opened with; each popup says what it expects. A float is yuan.
using PopupArgs = std::vector<std::variant<float, RedType, CAISHENTYPE, std::string>>;

/// Nothing when the argument is missing or of another type.
template <class T>
std::optional<T> Argument(const PopupArgs& args, std::size_t index) {
    const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}
