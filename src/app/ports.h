#pragma once

/// Connects each layer's port to the layers above it.
void ConnectPorts();
