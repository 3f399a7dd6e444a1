#pragma once

#include <optional>

#include "engine/ui/graphic.h"

/// Where a partly filled image grows from. The round ones start at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A picture over its rectangle, or plain colour without one. A sprite that has a border is sliced: only its
/// middle stretches. Show a camera's target or a download as `Sprite(texture)`.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite picture, Color tint = {}) : sprite(std::move(picture)) { color = tint; }
    explicit Image(Color plain) { color = plain; }

    Sprite sprite;
    /// Shown in place of `sprite` unless empty.
    Sprite overrideSprite;
    /// Fits the whole picture, unsliced, into the middle of the rectangle.
    bool keepAspect = false;
    /// Units a sprite pixel, for the border of a sliced picture.
    float borderScale = 1;
    /// Shades an unsliced image from `color` at the top to this at the bottom; `color`'s alpha fades both.
    std::optional<Color> bottomColor;
    /// A partly filled picture is cut off; a sliced one is shortened, and so keeps its round ends.
    FillMethod fillMethod = FillMethod::FromLeft;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    void OnPopulateMesh(UiMesh& mesh) const override;
    void Draw(DrawList& list, const Mat4& transform, Color tint) const override;

private:
    Rect Area() const;

    float _fillAmount = 1;
};
