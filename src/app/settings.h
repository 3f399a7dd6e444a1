#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/application.h"
#include "services/settings.h"
#include "standins/phone/phone_options.h"

class StandInBackend;

/// The settings file, as docs/settings.md describes it.
struct Settings {
    /// The defaults for an empty path. A fault is a `FatalError` that names the field.
    static Settings Load(const std::filesystem::path& file);

    /// Points every host and URL that was left out at the stand-in.
    void FallBackOn(const StandInBackend& backend);

    ServiceSettings services;
    /// For `GdprManager`, which no scene of this game creates.
    std::string consentUrl;
    PhoneOptions phone;
    Platform platform = Platform::Android;
};
