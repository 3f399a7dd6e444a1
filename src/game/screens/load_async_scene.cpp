/*
 * Loads the next scene in the background while a slider and a percentage follow it, then lets it
 * take over.
 */
#include "game/screens/load_async_scene.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "services/analytics/hongbao_qun_tj.h"

void LoadAsyncScene::OnStart() {
    startTime = Time::HostNow();
    Log::Info("LoadAsyncScene");
    slider->SetValue(0);
    StartRoutine(Load());
}

Routine LoadAsyncScene::Load() {
    co_await EndOfFrame();
    const std::shared_ptr<BackgroundLoad> async = Scenes::LoadInBackground(nextSceneName);
    // Holds the loaded scene back, or it could replace this screen before the time is reported and
    // the full bar shown.
    async->allowSceneActivation = false;

    while (!async->isDone) {
        // Half of the ready mark shows as 50 %. The cap gives exactly 1 from the mark on, which
        // the equality test below relies on.
        const float progressValue = std::min(async->progress / BackgroundLoad::Ready, 1.0f);
        slider->SetValue(progressValue);
        progress->SetText(Format("加载中{0} %...", static_cast<int>(progressValue * 100)));
        if (progressValue == 1) {
            HongBaoQunTJ::self_loading_success(static_cast<float>(Time::HostNow() - startTime));
            // Activation takes effect at once, so first let the full bar be drawn.
            co_await EndOfFrame();
            async->allowSceneActivation = true;
        }
        co_await EndOfFrame();
    }
}
