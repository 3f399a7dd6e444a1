#pragma once

#include <string_view>

#include "services/identity/mono_singleton.h"

class Label;
class SizeFitter;

/// The toast. It brings its own canvas, so it works in any scene, and runs on unscaled time.
class HintPanel : public MonoSingleton<HintPanel> {
public:
    /// Replaces the toast on show, if there is one.
    void Show(std::string_view s);
    /// The phone's own toast.
    static void MakeToast(std::string_view info);

private:
    void BuildOverlay();
    void FitTo(std::string_view s);

    Ref<Node> ImageTween;
    Ref<Label> text;
    Ref<SizeFitter> ImageTer;
    Ref<SizeFitter> TextTer;
};

/// Shows the text on the `HintPanel`, unless the program is ending.
void Toast(std::string_view text);
