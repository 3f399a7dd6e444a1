#include "engine/ui/layout.h"

namespace {

float Flexibility(const UiRect& member, ChildSize sizing) {
    if (sizing == ChildSize::Own) return 0;
    const Ref<LayoutElement> element = member.GetNode().Get<LayoutElement>();
    if (element && element->IsEnabled() && element->flexible > 0) return element->flexible;
    return sizing == ChildSize::Fill ? 1 : 0;
}

float LengthOf(int count, float cell, float spacing) {
    return count > 0 ? static_cast<float>(count) * (cell + spacing) - spacing : 0;
}

}  // namespace

std::vector<UiRect*> LayoutGroup::Members() const {
    std::vector<UiRect*> members;
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        const Node& child = GetNode().Child(i);
        if (!child.IsActive() || child.IsDoomed()) continue;
        const Ref<LayoutElement> element = child.Get<LayoutElement>();
        if (element && element->IsEnabled() && element->ignoreLayout) continue;
        if (UiRect* rect = child.Get<UiRect>().Get()) members.push_back(rect);
    }
    return members;
}

float LayoutGroup::AlignedStart(int axis, float size) const {
    const float spare = GetRect().Size()[axis] - Padding(axis) - size;
    return axis == 0 ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

void LayoutGroup::Put(UiRect& member, int axis, float start, float size) {
    Vec2 sizes = member.Size();
    sizes[axis] = size;
    Vec2 position = member.AnchoredPosition();
    const Vec2 pivot = member.Pivot();
    position[axis] = axis == 0 ? start + size * pivot.x : -start - size * (1 - pivot.y);
    member.SetAnchors(Anchor::TopLeft, Anchor::TopLeft).SetSizeDelta(sizes).SetAnchoredPosition(position);
}

float LineLayout::WantedSize(const UiRect& member, int axis) const {
    const Ref<SizeFitter> fitter = member.GetNode().Get<SizeFitter>();
    const bool fitted = fitter && fitter->IsEnabled() && fitter->Fits(axis);
    return Sizing(axis) == ChildSize::Own && !fitted ? member.Size()[axis]
                                                     : Layout::PreferredSize(member, axis);
}

float LineLayout::PreferredSize(int axis) const {
    const std::vector<UiRect*> members = Members();
    float size = axis == _mainAxis ? LengthOf(static_cast<int>(members.size()), 0, spacing) : 0;
    for (const UiRect* member : members) {
        const float wanted = WantedSize(*member, axis);
        size = axis == _mainAxis ? size + wanted : std::max(size, wanted);
    }
    return size + Padding(axis);
}

void LineLayout::Arrange(int axis) {
    axis == _mainAxis ? ArrangeAlong() : ArrangeAcross();
}

void LineLayout::ArrangeAlong() {
    const int axis = _mainAxis;
    const std::vector<UiRect*> members = Members();
    float fixedLength = LengthOf(static_cast<int>(members.size()), 0, spacing);
    float shares = 0;
    for (const UiRect* member : members) {
        const float flexibility = Flexibility(*member, Sizing(axis));
        shares += flexibility;
        if (flexibility == 0) fixedLength += WantedSize(*member, axis);
    }
    const float spare = shares > 0 ? std::max(0.0f, GetRect().Size()[axis] - Padding(axis) - fixedLength) : 0;
    float start = AlignedStart(axis, fixedLength + spare);
    for (UiRect* member : members) {
        const float flexibility = Flexibility(*member, Sizing(axis));
        const float size = flexibility > 0 ? spare * flexibility / shares : WantedSize(*member, axis);
        Put(*member, axis, start, size);
        start += size + spacing;
    }
}

void LineLayout::ArrangeAcross() {
    const int axis = 1 - _mainAxis;
    const float room = GetRect().Size()[axis] - Padding(axis);
    for (UiRect* member : Members()) {
        const float size = Sizing(axis) == ChildSize::Fill ? room : WantedSize(*member, axis);
        Put(*member, axis, AlignedStart(axis, size), size);
    }
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    constexpr float Slack = 0.01f;
    const float room = GetRect().Width() - Padding(0) + spacing.x + Slack;
    return std::max(1, static_cast<int>(room / std::max(1.0f, cellSize.x + spacing.x)));
}

float GridLayout::PreferredSize(int axis) const {
    const int count = static_cast<int>(Members().size());
    const int across = ColumnCount();
    const int cells = axis == 0 ? std::min(count, across) : (count + across - 1) / across;
    return LengthOf(cells, cellSize[axis], spacing[axis]) + Padding(axis);
}

void GridLayout::Arrange(int axis) {
    const float start = AlignedStart(axis, PreferredSize(axis) - Padding(axis));
    const int across = ColumnCount();
    int index = 0;
    for (UiRect* member : Members()) {
        const int cell = axis == 0 ? index % across : index / across;
        Put(*member, axis, start + static_cast<float>(cell) * (cellSize + spacing)[axis], cellSize[axis]);
        ++index;
    }
}
