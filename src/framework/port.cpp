/*
 * Holds the one connected port, with a do-nothing default before `Connect` is called.
 */
#include "framework/port.h"

namespace {

FrameworkPort unconnected;
FrameworkPort* connected = &unconnected;

}  // namespace

FrameworkPort& FrameworkPort::Get() {
    return *connected;
}

void FrameworkPort::Connect(FrameworkPort& port) {
    connected = &port;
}
