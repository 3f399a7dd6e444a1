#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/physics/polygon.h"
#include "engine/platform/json_field.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

/// A kind of fruit, in world units about its centroid.
struct Fruit {
    std::string name;
    Sprite picture;
    /// Where the picture lies.
    Rect pictureArea;
    Polygon shape;
    Gradient juice;
    Gradient splash;

    static Fruit Read(std::string name, const JsonField& file);
    /// Every kind in assets/fruits, by name; read once.
    static const std::vector<Fruit>& All();
    /// The kind that the field names.
    static const Fruit& NamedBy(const JsonField& field);

    /// Its shape grows, not its node, so that its area counts as it looks.
    Fruit Scaled(float factor) const;

    /// Adds the cuttable body to `holder`. Its pieces become its siblings.
    Node& AddTo(Node& holder) const;
    /// A holder whose first child is the body.
    Template AsTemplate() const;
};
