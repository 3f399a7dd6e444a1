#include "content/knives/knife_collection.h"

#include "content/knives/knife_design.h"
#include "content/world/fields.h"
#include "engine/render/mesh_renderer.h"
#include "game/scene_names.h"

namespace {

/// How far the tip reaches beyond the start of the cut.
constexpr float TipOverhang = 1.3f;
/// Turned a little about its length, a knife shows its thickness.
const Vec3 Roll{0, -10, 0};

/// The root sits on the swipe's tool, whose y axis points along the cut; "Swing" turns as the cut is made.
Template KnifeTemplate(std::string name, Mesh mesh) {
    const float tip = mesh.GetBounds().max.y;
    // Every instance is a copy of this renderer, and so shares its mesh.
    MeshRenderer renderer(std::move(mesh), {.lit = true, .gloss = 0.45f});
    renderer.castsShadow = true;
    return {std::move(name), [tip, shared = std::make_shared<const MeshRenderer>(renderer)](Node& root) {
                root.SetTag(Tags::Weapon);
                Node& model = root.AddChild("Swing").AddChild("Model");
                model.SetLocalPosition({0, TipOverhang - tip, 0});
                model.SetLocalRotation(FromEuler(Roll));
                model.Add<MeshRenderer>(*shared);
            }};
}

}  // namespace

KnifeData ReadKnife(std::string name, const JsonField& file) {
    file.AllowOnly({"parts", "shopScale", "shopOffset"});
    const KnifeDesign design(file["parts"]);
    const std::optional<JsonField> offset = file.Find("shopOffset");
    return {.Image = design.Picture(),
            .Prefab = KnifeTemplate(std::move(name), design.Model()),
            .ShopOffset = offset ? Vec3(ReadPoint(*offset), 0) : Vec3(0),
            .ShopScale = Vec3(ReadPositive(file, "shopScale", 1))};
}

KnifeShopData ReadKnifeCollection(const JsonField& file) {
    file.AllowOnly({"knives"});
    KnifeDataList knives;
    for (const JsonField& name : SomeItems(file["knives"])) {
        KnifeData knife = ReadKnife(name.As<std::string>(), OpenNamed(name, "knives"));
        if (std::ranges::count(knives, knife) > 0) name.Fail("is in the list already");
        knives.push_back(std::move(knife));
    }
    return {std::move(knives)};
}

const KnifeShopData& KnifeCollection() {
    static const KnifeShopData collection =
        ReadKnifeCollection(JsonField::LoadAsset("knives/collection.json"));
    return collection;
}
