#include "services/sdk/ad_manager.h"

#include "engine/core/screen.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "services/sdk/sound.h"

namespace Qm {
namespace {

constexpr float ReadinessPollSeconds = 1;

/// Screen pixels from the top left.
struct NativeArea {
    glm::ivec2 size;
    glm::ivec2 corner;
};

std::optional<NativeArea> ConvertNativeParam(const UiRect& rectangle) {
    const Ref<Canvas> canvas = Canvas::RootOf(rectangle.GetNode());
    if (!canvas) return std::nullopt;
    const UiRect& root = UiRect::Of(canvas->GetNode());
    const Rect window = root.LocalRect();
    if (window.IsEmpty()) return std::nullopt;

    const Rect bounds = rectangle.BoundsIn(root);
    const Vec2 corner(bounds.min.x - window.min.x, window.max.y - bounds.max.y);
    Log::Info("ConvertNativeParam: width:{0} height:{1} x:{2} y:{3} windowWidth:{4} windowHeight:{5}",
              bounds.Width(), bounds.Height(), corner.x, corner.y, window.Width(), window.Height());

    // Keeps a length that has come out as 149.99999 from losing a pixel to the truncation.
    constexpr float RoundingSlack = 0.01f;
    const Vec2 factor = Screen::Size() / window.Size();
    return NativeArea{glm::ivec2(bounds.Size() * factor + RoundingSlack),
                      glm::ivec2(corner * factor + RoundingSlack)};
}

}  // namespace

void ADManager::OpenAd(const std::string& placement, ADCallback callback) {
    Log::Info("ADManger OpenAd : {0}", placement);
    if (!IsAdReady(placement)) {
        callback(ADResult::NotReady, {});
        return;
    }
    if (callback) {
        Sound::SoundMute();
        callFunDt[placement].Add(std::move(callback));
    }
    Platform().OpenAd(placement);
}

bool ADManager::IsAdReady(const std::string& placement) {
    return Application::IsEditor() || Platform().IsAdReady(placement);
}

bool ADManager::IsAdBeOpenInLevel(const std::string& placement, int level) {
    return Platform().IsAdBeOpenInLevel(placement, level);
}

void ADManager::CloseAd(const std::string& placement) {
    Log::Info("ADManger CloseAd : {0}", placement);
    if (auto waiting = ysEnumDics.extract(placement)) waiting.mapped().routine.Stop();
    Platform().CloseAd(placement);
}

void ADManager::OpenYsAd(const UiRect& rectangle, const std::string& placement) {
    const std::optional<NativeArea> area = ConvertNativeParam(rectangle);
    if (!area) {
        Log::Warning("{0} is on no canvas, so it cannot hold the advert {1}", rectangle.Describe(),
                     placement);
        return;
    }
    const auto [size, corner] = *area;
    Log::Info("OpenYsAd: width:{0} height:{1} x:{2} y:{3}", size.x, size.y, corner.x, corner.y);
    Platform().OpenYsAd(placement, size.x, size.y, corner.x, corner.y);
}

void ADManager::OpenYsAdWhenReady(Ref<UiRect> rectangle, const std::string& placement) {
    WaitingAdvert& waiting = ysEnumDics[placement];
    if (waiting.routine.IsRunning() && waiting.rectangle) {
        Log::Warning("Don't open same positionName repeated!");
        return;
    }
    // A wait whose rectangle went with its scene gives way.
    waiting.routine.Stop();
    waiting = {rectangle, StartRoutine(ExecuteWhenAdReady(rectangle, placement))};
}

Routine ADManager::ExecuteWhenAdReady(Ref<UiRect> rectangle, std::string placement) {
    while (rectangle && !IsAdReady(placement)) co_await Seconds(ReadinessPollSeconds);
    if (!rectangle) co_return;
    Log::Info("ExecuteWhenAdReady callback");
    OpenYsAd(*rectangle, placement);
}

void ADManager::OnPhoneMessage(std::string_view method, const std::string& text) {
    if (method == "VideoCallBack") VideoCallBack(text);
}

void ADManager::VideoCallBack(const std::string& reply) {
    const ADParam param(reply);
    // Taken out first, since a callback may open the same placement again.
    const auto callbacks = callFunDt.extract(param.GetPositionName());
    if (!callbacks) return;
    Sound::SoundOpen();
    callbacks.mapped()(param.GetResult(), param);
}

}  // namespace Qm
