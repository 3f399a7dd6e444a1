#pragma once

#include "engine/scene/component.h"

/// Applies the stored quality level, and lowers it for good when the game's first level runs slowly.
class AndroidQualitySettings : public Component {
public:
    float LowQualityFPSThreshold = 20;
    /// The quality drops after more slow frames in a row than this.
    int QualityCheckFrameCount = 30;

    bool IsAndroidLowQuality() const { return _lowQualityActivated; }
    void ActivateCheck();

private:
    void OnStart() override;
    void OnFrame() override;

    int _lowFPSFrames = 0;
    bool _checkActivated = false;
    bool _lowQualityActivated = false;
};
