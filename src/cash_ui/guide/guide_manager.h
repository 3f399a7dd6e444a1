#pragma once

#include "cash_ui/guide/guide_mask.h"

namespace Guider {

/// Shows one guide at a time: collect its holes and hints, then call `ShowGuide`.
class GuideManager {
public:
    static constexpr int sortOrder = 10000;
    static constexpr Color maskColor{0, 0, 0, 0.5f};

    static GuideManager& inst();

    /// Holes that let the pointer through.
    GuideManager& SetGuide(const Rects& rects);
    /// Holes that only let the light through.
    GuideManager& AppendGuide(const Rects& rects);
    /// Hints to lift above the dimming.
    GuideManager& SetGuideContent(const Rects& contents);
    GuideManager& ShowGuide(bool autoRefresh);
    void HideGuide();

    bool isShowing() const;
    bool isAutoRefresh() const;
    void SetAutoRefresh(bool autoRefresh);
    const Rects& Targets() const { return targets; }

private:
    Ref<GuideMask> guide;
    Rects targets;
    Rects appendTargets;
    std::vector<ContentInfo> guideContents;
};

}  // namespace Guider
