#pragma once

#include "engine/scene/component.h"

class UiRect;

/// Makes a strip as large as the SDK's banner.
class BannerItem : public Component {
public:
    Ref<UiRect> bannerItem;
    /// The banner's height in density-independent pixels.
    int dpValue = 50;

private:
    void OnStart() override;

    bool isInited = false;
};
