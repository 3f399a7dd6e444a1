#pragma once

#include <functional>
#include <string_view>

#include "engine/core/format.h"

enum class LogLevel { Info, Warning, Error };

/// The log. Any thread may write to it. With arguments, the text is a `Format` pattern.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view line);
/// Writes an error even while the log is switched off.
void Fault(std::string_view line);

template <class... Arguments>
void Info(std::string_view text, const Arguments&... arguments) {
    Write(LogLevel::Info, Format(text, arguments...));
}

template <class... Arguments>
void Warning(std::string_view text, const Arguments&... arguments) {
    Write(LogLevel::Warning, Format(text, arguments...));
}

template <class... Arguments>
void Error(std::string_view text, const Arguments&... arguments) {
    Write(LogLevel::Error, Format(text, arguments...));
}

void SetEnabled(bool enabled);
/// Replaces standard error as the place where lines go; an empty sink restores it. Calls are serialised.
void SetSink(Sink sink);

}  // namespace Log
