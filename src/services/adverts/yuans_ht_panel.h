#pragma once

#include "engine/scene/component.h"

class UiRect;

/// The two rectangles over which the SDK draws native adverts. The switches act on the panel created
/// last and do nothing in a scene without one.
class YuansHTPanel : public Component {
public:
    /// The large slot under dialogs. Its node carries a transparency group, as does the strip's.
    Ref<UiRect> Yuans;
    /// The strip.
    Ref<UiRect> Ht;

    static Ref<YuansHTPanel> Instance();

    static void SetYuans(bool shown);
    static void SetHT(bool shown);
    /// The slot was opened last, not closed, so that screens can keep their controls clear of it.
    static bool IsYuansShown();

private:
    void OnCreate() override;
};
