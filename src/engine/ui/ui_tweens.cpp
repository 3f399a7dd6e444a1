/*
 * Builds tweens for UI values by handing a getter and a setter to the generic `Float` and `Vector`
 * tweens. The lambdas hold the component's `Ref` and go through its own accessors where it has
 * them, so side effects such as layout updates happen at each step.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/image.h"
#include "engine/ui/visibility_group.h"

namespace Tweens {

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return Float(
        graphic, [graphic] { return graphic->color.a; }, [graphic](float value) { graphic->color.a = value; },
        alpha, seconds);
}

// `SetAlpha` clamps, so a value beyond 0..1 is cut off at the limit.
Tween Fade(Ref<VisibilityGroup> group, float alpha, float seconds) {
    return Float(
        group, [group] { return group->Alpha(); }, [group](float value) { group->SetAlpha(value); }, alpha,
        seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
    return Float(
        image, [image] { return image->FillAmount(); }, [image](float value) { image->SetFillAmount(value); },
        amount, seconds);
}

Tween AnchoredMove(Ref<UiRect> rect, Vec2 to, float seconds) {
    return Vector(
        rect->GetNode(), [rect] { return Vec3(rect->AnchoredPosition(), 0); },
        [rect](Vec3 value) { rect->SetAnchoredPosition(value); }, {to, 0}, seconds);
}

Tween AnchoredMove(Ref<UiRect> rect, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    const auto get = [rect, index] { return Vec3(rect->AnchoredPosition(), 0)[index]; };
    // The other axis is read afresh at each step, so a tween on x and one on y can run together
    // without undoing each other.
    const auto set = [rect, index](float value) {
        Vec3 position(rect->AnchoredPosition(), 0);
        position[index] = value;
        rect->SetAnchoredPosition(position);
    };
    return Float(rect->GetNode(), get, set, to, seconds);
}

}  // namespace Tweens
