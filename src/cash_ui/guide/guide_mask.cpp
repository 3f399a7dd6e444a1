#include "cash_ui/guide/guide_mask.h"

#include <algorithm>
#include <iterator>

#include "cash_ui/guide/guide_manager.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_tester.h"

namespace Guider {
namespace {

void AppendLiving(const Rects& from, Rects& to) {
    std::ranges::copy_if(from, std::back_inserter(to), [](const Ref<UiRect>& rect) { return bool(rect); });
}

}  // namespace

ContentInfo::ContentInfo(UiRect& content)
    : me(content), parent(content.GetNode().Parent()), index(content.GetNode().SiblingIndex()) {}

void GuideMask::OnCreate() {
    color = GuideManager::maskColor;
}

void GuideMask::ShowGuide(const Rects& holes, const std::vector<ContentInfo>& hints, const Rects& litHoles,
                          bool autoRefresh) {
    AppendLiving(holes, targets);
    AppendLiving(litHoles, appendTargets);
    std::ranges::copy_if(hints, std::back_inserter(guideContents),
                         [](const ContentInfo& content) { return bool(content.me); });
    isAutoRefresh = autoRefresh;
    if (!checkComponents()) {
        HideGuide();
        return;
    }
    refreshView();
    for (const ContentInfo& content : guideContents) {
        Log::Info(content.me->GetNode().Name());
        content.me->GetNode().SetParent(GetNode());
    }
}

void GuideMask::HideGuide() {
    for (const ContentInfo& content : guideContents) {
        if (!content.me || !content.parent) continue;
        content.me->GetNode().SetParent(content.parent);
        content.me->GetNode().SetSiblingIndex(content.index);
    }
    guideContents.clear();
    appendTargets.clear();
    targets.clear();
    GetNode().SetActive(false);
    GetNode().Destroy();
}

bool GuideMask::checkComponents() {
    if (targets.empty() && guideContents.empty()) return false;
    const Ref<UiRect> reference = targets.empty() ? guideContents.front().me : targets.front();
    const Ref<Canvas> root = reference ? Canvas::RootOf(reference->GetNode()) : nullptr;
    if (!root) return false;

    Node& node = GetNode();
    node.SetParent(root->GetNode(), Keep::Local);
    GetRect().SetPivot(Anchor::BottomLeft).Stretch();
    _canvas = node.GetOrAdd<Canvas>();
    _canvas->overrideSorting = true;
    _canvas->sortingOrder = GuideManager::sortOrder;
    node.GetOrAdd<HitTester>();
    return true;
}

void GuideMask::OnFrame() {
    if (isAutoRefresh) refreshView();
    if (_canvas) _canvas->sortingOrder = GuideManager::sortOrder + 1;
}

void GuideMask::refreshView() {
    bounds.clear();
    for (const Rects* holes : {&targets, &appendTargets}) {
        for (const Ref<UiRect>& hole : *holes) {
            if (hole) bounds.push_back(hole->BoundsIn(GetRect()));
        }
    }
    const auto cutsAlong = [this](int axis) {
        const Rect whole = GetRect().LocalRect();
        std::vector<float> cuts{whole.min[axis], whole.max[axis]};
        for (const Rect& box : bounds) cuts.insert(cuts.end(), {box.min[axis], box.max[axis]});
        std::ranges::sort(cuts);
        return cuts;
    };
    const std::vector<float> columns = cutsAlong(0);
    posList.clear();
    for (const float y : cutsAlong(1)) {
        std::vector<Vec2>& row = posList.emplace_back();
        for (const float x : columns) row.emplace_back(x, y);
    }
}

void GuideMask::OnPopulateMesh(UiMesh& mesh) const {
    if (bounds.empty()) {
        Graphic::OnPopulateMesh(mesh);
        return;
    }
    for (const std::vector<Vec2>& row : posList) {
        for (const Vec2& point : row) mesh.AddVertex(point, color);
    }
    const int rows = static_cast<int>(posList.size());
    const int columns = static_cast<int>(posList.front().size());
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            if (isInnerTarget((posList[row][column] + posList[row + 1][column + 1]) / 2.0f)) continue;
            const int corner = row * columns + column;
            mesh.AddTriangle(corner + columns, corner, corner + 1);
            mesh.AddTriangle(corner + columns, corner + 1, corner + columns + 1);
        }
    }
}

bool GuideMask::isInnerTarget(Vec2 point) const {
    return std::ranges::any_of(bounds, [point](const Rect& box) {
        return box.min.x < point.x && point.x < box.max.x && box.min.y < point.y && point.y < box.max.y;
    });
}

bool GuideMask::IsRaycastLocationValid(Vec2 screenPoint) const {
    return std::ranges::none_of(targets, [screenPoint](const Ref<UiRect>& target) {
        return target && target->ContainsScreenPoint(screenPoint);
    });
}

}  // namespace Guider
