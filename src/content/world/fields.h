#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/physics/polygon.h"
#include "engine/platform/json_field.h"
#include "engine/render/sprite.h"

// Checked readers for the values that levels, fruits and zones have in common.

Vec2 ReadPoint(const JsonField& field);
std::vector<Vec2> ReadPoints(const JsonField& field, std::size_t atLeast);
float ReadPositive(const JsonField& field);
/// Of a member that may be left out.
float ReadPositive(const JsonField& object, std::string_view key, float fallback);
Color ReadColor(const JsonField& field);
Gradient ReadGradient(const JsonField& field);
Sprite ReadPicture(const JsonField& field);
/// A circle or SVG path data.
Ring ReadRing(const JsonField& field);
/// Fails the field unless the shape has an area, no crossing edges, and its holes inside.
void CheckShape(const JsonField& field, const Polygon& shape);

/// A list that must not be empty.
std::vector<JsonField> SomeItems(const JsonField& field);
/// The items of a list that may be left out.
std::vector<JsonField> ItemsOf(const JsonField& object, std::string_view key);
/// The file in `folder` that the field names.
JsonField OpenNamed(const JsonField& field, std::string_view folder);
