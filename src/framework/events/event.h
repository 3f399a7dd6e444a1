#pragma once

#include <concepts>
#include <type_traits>

namespace Ferrobin {

/// Marks a small value as a record that the event bus carries.
struct IEvent {};

template <class T>
concept EventRecord = std::derived_from<T, IEvent> && std::copyable<T>;

/// An enum whose values name events without a payload. If its namespace has a `NameOf(value)`, the bus's
/// warnings use it.
template <class T>
concept EventKey = std::is_enum_v<T>;

}  // namespace Ferrobin
