#pragma once

#include <string_view>

#include "engine/scene/component.h"

// Entry points of advert and logging services that the game does not use.

class TessalineAdManager : public Component {
public:
    static inline int showAdsAfterLevel = 0;

    static void SetAdsAfterLevel(int level) { showAdsAfterLevel = level; }
    static void InitInterstitialABTestingParameters(int, int, int) {}

private:
    static constexpr int AdvertFreeLevels = 5;

    void OnStart() override { SetAdsAfterLevel(AdvertFreeLevels); }
};

class RangersAppLog {
public:
    static void Init(std::string_view /*appId*/, std::string_view /*appName*/) {}
};
