/*
 * Sizes the strip once, to the screen's width and to a height in pixels worked out from the
 * display density.
 */
#include "services/adverts/banner_item.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/phone.h"
#include "engine/ui/ui_rect.h"

void BannerItem::OnStart() {
    if (std::exchange(isInited, true)) return;
    const float density = Phone::Ask<float>("getDisplayDensity");
    Log::Info("获取设备像素高度 scale = {0}", density);
    // At density 3 the default 50 gives 150.5.
    const float height = density * static_cast<float>(dpValue) + 0.5f;
    bannerItem->SetSizeDelta({Screen::Width(), height});
    Log::Info("获取设备像素高度 height = {0}", height);
}
