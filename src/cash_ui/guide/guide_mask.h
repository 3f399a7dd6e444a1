#pragma once

#include <vector>

#include "engine/ui/graphic.h"

class Canvas;

namespace Guider {

using Rects = std::vector<Ref<UiRect>>;

/// A hint, and the place to which it returns when its guide is over.
struct ContentInfo {
    explicit ContentInfo(UiRect& content);

    Ref<UiRect> me;
    Ref<Node> parent;
    int index = 0;
};

/// Dims a whole canvas but for some holes. Made and ended by `GuideManager`.
class GuideMask : public Graphic {
public:
    /// The holes follow their rectangles.
    bool isAutoRefresh = false;

    /// The pointer passes through `holes`, but not through `litHoles`. Without anything
    /// that lies on a canvas, the mask hides itself at once.
    void ShowGuide(const Rects& holes, const std::vector<ContentInfo>& hints, const Rects& litHoles,
                   bool autoRefresh);
    /// Puts the hints back and destroys the mask.
    void HideGuide();

    void OnPopulateMesh(UiMesh& mesh) const override;
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Spreads the mask over the canvas of what it guides to; false when there is none.
    bool checkComponents();
    void refreshView();
    bool isInnerTarget(Vec2 point) const;

    Rects targets;
    Rects appendTargets;
    std::vector<ContentInfo> guideContents;
    Ref<Canvas> _canvas;
    /// The holes, in the mask's own space.
    std::vector<Rect> bounds;
    /// A grid with a line along every edge of the mask and of its holes, row by row from the bottom.
    std::vector<std::vector<Vec2>> posList;
};

}  // namespace Guider
