/*
 * Loads the next scene in the background while a video plays, and holds it back until a timer lets
 * it take over. OnFrame starts the load once the video is playing, and the video's end starts a
 * short wait. The forced timer covers a video that is missing or never ends.
 */
#include "framework/startup/splash_screen.h"

#include "engine/scene/scenes.h"
#include "engine/video/video_player.h"

namespace Ferrobin::Framework {

void SplashScreen::OnStart() {
    _forcedLoad = After(forceLoadTime, {this, &SplashScreen::ForceLoadScene});
    if (!videoPlayer) return;
    videoPlayer->onEnded.Add({this, &SplashScreen::OnVideoEnded});
    videoPlayer->Play();
}

void SplashScreen::OnFrame() {
    if (videoPlayer && videoPlayer->IsPlaying()) BeginLoad();
}

void SplashScreen::OnVideoEnded() {
    _activation = After(waitTimeAfterVideoHasEnded, {this, &SplashScreen::ActivateScene});
}

void SplashScreen::BeginLoad() {
    if (sceneLoad) return;
    sceneLoad = Scenes::LoadInBackground(sceneToLoad);
    sceneLoad->allowSceneActivation = false;
}

void SplashScreen::ActivateScene() {
    if (!sceneLoad) return;
    sceneLoad->allowSceneActivation = true;
    _forcedLoad.Cancel();
}

void SplashScreen::ForceLoadScene() {
    BeginLoad();
    // BeginLoad has filled sceneLoad by now, even if no video ever played.
    sceneLoad->allowSceneActivation = true;
    _activation.Cancel();
}

}  // namespace Ferrobin::Framework
