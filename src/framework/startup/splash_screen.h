#pragma once

#include <memory>

#include "engine/core/timer.h"
#include "engine/scene/component.h"

class VideoPlayer;
struct BackgroundLoad;

namespace Ferrobin::Framework {

/// Plays the opening video while the next scene loads behind it. That scene takes over shortly after the
/// video ends, or at `forceLoadTime` whatever has become of the video.
class SplashScreen : public Component {
public:
    Ref<VideoPlayer> videoPlayer;
    int sceneToLoad = 1;
    float waitTimeAfterVideoHasEnded = 0.1f;
    float forceLoadTime = 5;

private:
    void OnStart() override;
    void OnFrame() override;

    void OnVideoEnded();
    void BeginLoad();
    void ActivateScene();
    void ForceLoadScene();

    std::shared_ptr<BackgroundLoad> sceneLoad;
    Timer _activation;
    Timer _forcedLoad;
};

}  // namespace Ferrobin::Framework
