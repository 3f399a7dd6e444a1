#pragma once

#include <optional>

/// What the framework asks of the layers above it. It does nothing until one is connected.
class FrameworkPort {
public:
    virtual ~FrameworkPort() = default;

    static FrameworkPort& Get();
    /// The port must outlive every call made through it.
    static void Connect(FrameworkPort& port);

    /// One short vibration of the phone.
    virtual void ShockPhone() {}
    /// The level, from 0, that the scene's HUD shows; nothing when there is no HUD.
    virtual std::optional<int> HudLevel() { return std::nullopt; }
};
