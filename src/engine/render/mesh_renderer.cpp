/*
 * Checks meshes, shades their vertices on the CPU and hands them to the draw list one sub-mesh at
 * a time. `SetMesh` validates a mesh and stores it with its bounds in a `Shape`, which copies of
 * the renderer share. The first `Draw` of a `Shape` adds its outline edges. Each `Draw` then works
 * colour and light into the vertices for the current camera; these steps index without checks and
 * rely on the validation.
 */
#include "engine/render/mesh_renderer.h"

#include <stdexcept>

#include <glm/ext/quaternion_common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"

namespace {

// One light, fixed to the camera: from the upper left, over the viewer's shoulder.
const Vec3 ToLight = glm::normalize(Vec3(-0.45f, 0.6f, -0.66f));
// Halfway between the directions to the light and to the viewer, who looks along +z in view space.
// A normal along it gives the strongest highlight.
const Vec3 Halfway = glm::normalize(ToLight + Vec3(0, 0, -1));
constexpr float Ambient = 0.58f;
constexpr float Diffuse = 0.5f;
constexpr float Shininess = 24;

Color Shade(Color color, Vec3 viewNormal, float gloss) {
    // Runs from 0.58 for a normal turned away from the light to 1.08 for one facing it, so a
    // bright colour can pass 1 even before the highlight.
    const float light = Ambient + Diffuse * std::max(0.0f, glm::dot(viewNormal, ToLight));
    const float shine = gloss * std::pow(std::max(0.0f, glm::dot(viewNormal, Halfway)), Shininess);
    return {color.r * light + shine, color.g * light + shine, color.b * light + shine, color.a};
}

// A mask of (0.5, 0.5, 0) gives the mean of the first two colours. The weights are not normalised,
// so a white mask adds up all three. Alpha comes from the mask alone.
Color Mix(Color mask, const std::array<Color, 3>& colors) {
    const auto mix = [&](float Color::*channel) {
        return mask.r * colors[0].*channel + mask.g * colors[1].*channel + mask.b * colors[2].*channel;
    };
    return {mix(&Color::r), mix(&Color::g), mix(&Color::b), mask.a};
}

void Validate(const Mesh& mesh) {
    const std::size_t count = mesh.positions.size();
    for (const std::size_t length : {mesh.normals.size(), mesh.uvs.size(), mesh.colors.size()}) {
        if (length != 0 && length != count) throw std::invalid_argument("A mesh's lists differ in length");
    }
    for (const Mesh::Indices& indices : mesh.subMeshes) {
        // Emptiness is tested first because `max` needs at least one element.
        if (indices.size() % 3 != 0 || (!indices.empty() && std::ranges::max(indices) >= count)) {
            throw std::invalid_argument("A mesh has a broken triangle");
        }
    }
}

/// By sub-mesh. They are looked for in the whole mesh, so that a seam between two is no outline.
std::vector<std::vector<MeshEdge>> EdgesOf(const Mesh& mesh) {
    Mesh::Indices all;
    std::vector<std::size_t> partOf(mesh.positions.size());
    for (std::size_t part = 0; part < mesh.subMeshes.size(); ++part) {
        for (const std::uint32_t index : mesh.subMeshes[part]) {
            all.push_back(index);
            partOf[index] = part;
        }
    }
    // Has an entry for each sub-mesh, even one without edges, since `Draw` indexes it by part.
    std::vector<std::vector<MeshEdge>> edges(mesh.subMeshes.size());
    for (const MeshEdge& edge : FindOutlineEdges(mesh.positions, all))
        edges[partOf[edge.opposite]].push_back(edge);
    return edges;
}

/// The mesh's vertices with the material's colour and light worked in.
void Paint(const Mesh& mesh, const Material& material, const glm::mat3& normalToView,
           std::vector<Vertex>& vertices) {
    vertices.clear();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        Color color = mesh.colors.empty() ? Colors::White : mesh.colors[i];
        if (material.channelColors) color = Mix(color, *material.channelColors);
        color = color * material.color;
        if (material.lit && !mesh.normals.empty()) {
            color = Shade(color, Normalized(normalToView * mesh.normals[i]), material.gloss);
        }
        // Without texture coordinates, each vertex takes the middle of the sprite.
        vertices.push_back({mesh.positions[i], mesh.uvs.empty() ? Vec2(0.5f) : mesh.uvs[i], color});
    }
}

}  // namespace

struct MeshRenderer::Shape {
    Mesh mesh;
    Bounds bounds;
    /// Found when first drawn.
    std::vector<std::vector<MeshEdge>> edges;
};

MeshRenderer::MeshRenderer() : MeshRenderer(Mesh()) {}

MeshRenderer::MeshRenderer(Mesh mesh, Material surface) {
    material = std::move(surface);
    SetMesh(std::move(mesh));
}

const Mesh& MeshRenderer::GetMesh() const {
    return _shape->mesh;
}

void MeshRenderer::SetMesh(Mesh mesh) {
    // Comes before the assignment, so a mesh that throws leaves the old one in place.
    Validate(mesh);
    const Bounds bounds = mesh.GetBounds();
    // Makes a new `Shape` instead of changing the old one, which copies of this renderer may still
    // hold.
    _shape = std::make_shared<Shape>(Shape{std::move(mesh), bounds});
}

Bounds MeshRenderer::LocalBounds() const {
    return _shape->bounds;
}

void MeshRenderer::Draw(DrawList& list, const Camera& camera) const {
    const Mesh& mesh = _shape->mesh;
    // `Draw` is const but what `_shape` points to is not, so the edges can be kept here, for the
    // copies as well.
    if (_shape->edges.empty()) _shape->edges = EdgesOf(mesh);
    // The conjugate undoes the camera's rotation, and the inverse transpose keeps normals square
    // to surfaces that are scaled unevenly.
    const glm::mat3 normalToView = glm::mat3_cast(glm::conjugate(camera.GetNode().Rotation())) *
                                   glm::transpose(glm::inverse(glm::mat3(GetNode().LocalToWorld())));
    // Keeps its memory between calls; `Paint` clears it. It is shared by all mesh renderers, so
    // two must not draw at the same time.
    static std::vector<Vertex> vertices;
    for (std::size_t part = 0; part < mesh.subMeshes.size(); ++part) {
        Material surface = part > 0 && part <= extraMaterials.size() ? extraMaterials[part - 1] : material;
        Paint(mesh, surface, normalToView, vertices);
        // `Paint` has already multiplied this colour into the vertices, and it must not count
        // twice.
        surface.color = Colors::White;
        list.AddSmoothTriangles(surface, vertices, mesh.subMeshes[part], _shape->edges[part]);
    }
}
