#pragma once

#include <exception>
#include <stdexcept>

#include "engine/core/ref.h"

/// A fault that the program cannot run with: no display, a missing asset, a bad setting. It passes
/// through `Guarded` and ends the program with its message, which should name the remedy.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Failures {

/// Callbacks ended by an exception so far.
int Count();
void Report(const Owner& owner, const std::exception& error);

}  // namespace Failures

/// Runs a callback for the frame loop. An exception is logged with the owner's path, counted, and ends
/// that callback only; the result is then false.
template <class Callback>
bool Guarded(const Owner& owner, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Failures::Report(owner, error);
        return false;
    }
}
