#pragma once

#include <vector>

#include "engine/physics/polygon.h"
#include "engine/platform/json_field.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

/// A knife as flat parts with a thickness. Its model and its picture are both made from these, so they match.
class KnifeDesign {
public:
    /// From the list "parts" of a knife's file.
    explicit KnifeDesign(const JsonField& parts);

    /// In world units, centred, with the tip up.
    Mesh Model() const;
    /// Square, with the knife across it.
    Sprite Picture() const;

private:
    /// In the file's coordinates: y runs down.
    struct Part {
        Ring outline;
        Color left;
        Color right;
        float depth = 0;
        float bevel = 0;
    };

    static Part ReadPart(const JsonField& field);

    /// Thinnest first, which is back to front.
    std::vector<Part> _parts;
    Rect _bounds;
};
