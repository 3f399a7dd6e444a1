#pragma once

/// A rectangle of a GL framebuffer, in pixels from its bottom left.
struct GlSurface {
    unsigned framebuffer = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A texture with a depth buffer, to draw into. Like everything in this folder, it needs a current GL
/// context for all its life.
class GlTarget {
public:
    /// Throws when the graphics driver cannot make one of this size.
    GlTarget(int width, int height);
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    const GlSurface& Surface() const { return _surface; }
    unsigned TextureName() const { return _texture; }

private:
    void Release();

    GlSurface _surface;
    unsigned _texture = 0;
    unsigned _depth = 0;
};
