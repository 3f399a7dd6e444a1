#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"

/// One knife of the collection: a cheap value. Two knives with the same name are the same knife.
struct KnifeData {
    /// The picture on its shop button.
    Sprite Image;
    /// The model. The swipe and the previews move its first child and that child's first child.
    Template Prefab;
    /// Moves the rotator of a preview that shows this knife.
    Vec3 ShopOffset{0};
    /// The scale of the model's first child in a preview.
    Vec3 ShopScale{1};

    /// What the saved lists hold.
    const std::string& Name() const { return Prefab.name; }
    bool operator==(const KnifeData& other) const { return Name() == other.Name(); }

    /// Replaces whatever a preview's holder shows with a new model of this knife, centred and at its shop
    /// scale.
    Node& PlaceInPreview(Node& holder) const;
};

using KnifeDataList = std::vector<KnifeData>;

struct KnifeShopData {
    /// In shop order. Every player owns the first.
    KnifeDataList Knives;
};
