#include "game/knives/knife_data.h"

Node& KnifeData::PlaceInPreview(Node& holder) const {
    for (const Ref<Node>& shown : holder.Children()) shown->Destroy();

    Node& model = Instantiate(Prefab, {.parent = holder});
    // The swipe destroys whatever is tagged as a weapon when the knife is changed.
    model.SetTag("Untagged");
    Node& pivot = model.Child(0);
    pivot.SetLocalPosition(Vec3(0));
    pivot.SetLocalScale(ShopScale);
    pivot.Child(0).SetLocalPosition(Vec3(0));
    return model;
}
