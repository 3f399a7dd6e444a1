/*
 * Keeps the current port, at first a default whose methods do nothing, so callers need no null
 * check.
 */
#include "services/port.h"

namespace {
ServicesPort unconnected;
ServicesPort* connected = &unconnected;
}  // namespace

ServicesPort& ServicesPort::Get() {
    return *connected;
}

void ServicesPort::Connect(ServicesPort& port) {
    connected = &port;
}
