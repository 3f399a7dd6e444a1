/*
 * Lets a tester switch the background gradient and the shadows, and recolour the background. The
 * two switches are saved and applied again at the next start, while a colour lasts only as long as
 * the material that it is set on.
 */
#include "game/devtools/background_debug.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/scene/find.h"
#include "engine/ui/toggle.h"

namespace {

constexpr const char* GradientKey = "DEBUG_GRADIENT";
constexpr const char* ShadowsKey = "DEBUG_SHADOWS";
constexpr const char* BackgroundPath = "RenderCam/BG";
constexpr const char* GradientPath = "RenderCam/BG/Gradient";

}  // namespace

void BackgroundDebug::OnStart() {
    TryGetService(_saveMan);
    const bool gradient = _saveMan->GetValue(GradientKey, true);
    const bool shadows = _saveMan->GetValue(ShadowsKey, true);
    gradientToggle->SetOn(gradient);
    shadowsToggle->SetOn(shadows);
    // Setting the toggles is not relied on to change the scene, so the handlers are called
    // directly. They also write the values back, which stores the default of true on a first run.
    EnableDisableGradient(gradient);
    OnToggleShadows(shadows);
}

void BackgroundDebug::EnableDisableGradient(bool enable) {
    _saveMan->SetValue(GradientKey, enable);
    // A gradient that was switched off is inactive, and has to be found to be switched on again.
    if (const Ref<Node> gradient = FindNode(GradientPath, Include::Inactive)) {
        gradient->SetActive(enable);
    } else {
        Log::Error("Cannot find gradient object: the scene has no {0}", GradientPath);
    }
}

void BackgroundDebug::OnToggleShadows(bool shadows) {
    _saveMan->SetValue(ShadowsKey, shadows);
    Quality::SetLevel(shadows ? 1 : 0);
}

void BackgroundDebug::ChangeColor(const std::string& hex) {
    // Accepts the digits with or without a leading `#` and adds full opacity: `ff8800` and
    // `#ff8800` both become `#ff8800FF`. The `min` covers text with nothing but `#`, where the
    // search finds no position.
    const std::string text = Format("#{0}FF", hex.substr(std::min(hex.find_first_not_of('#'), hex.size())));
    const std::optional<Color> color = Color::Parse(text);
    // Text that is no colour leaves the background as it is.
    if (!color) return;
    Log::Info("Requested color: {0}, New color: {1}", text,
              Format("({0:0.###}, {1:0.###}, {2:0.###}, {3:0.###})", color->r, color->g, color->b, color->a));

    const Ref<Node> background = FindNode(BackgroundPath);
    const Ref<MeshRenderer> renderer = background ? background->Get<MeshRenderer>() : nullptr;
    if (!renderer) return;
    for (const char* channel : {"_ColorR", "_ColorG", "_ColorB"})
        renderer->material.SetColor(channel, *color);
}
