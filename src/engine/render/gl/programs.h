#pragma once

#include <array>

/// The shaders. Transforms and light are worked out beforehand, so that each does next to nothing a pixel.
class GlPrograms {
public:
    enum class Kind { Plain, Textured };

    /// The locations of the vertex attributes.
    static constexpr unsigned Position = 0;
    static constexpr unsigned Uv = 1;
    static constexpr unsigned Tint = 2;

    /// Throws `FatalError` when the driver rejects a shader.
    GlPrograms();
    ~GlPrograms();
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;

    void Use(Kind kind) const;

private:
    std::array<unsigned, 2> _programs;
};
