/*
 * Makes an offscreen framebuffer from a colour texture and a depth buffer, checks that it is
 * complete, clears its colour to transparent, and deletes all three GL objects at the end.
 */
#include "engine/render/gl/surface.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/core/format.h"
#include "engine/render/gl/texture_store.h"

GlTarget::GlTarget(int width, int height)
    : _surface{.width = width, .height = height}, _texture(MakeGlTexture(width, height, nullptr)) {
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &_surface.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _surface.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // No destructor runs for a constructor that throws, so the objects are deleted by hand.
        Release();
        throw std::runtime_error(
            Format("The graphics driver cannot draw a picture of {0}x{1}", width, height));
    }
    constexpr float Transparent[4] = {};
    // The scissor test would limit the clear to its rectangle, and outside it the texture, made
    // without pixels, would stay undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, Transparent);
}

GlTarget::~GlTarget() {
    Release();
}

void GlTarget::Release() {
    glDeleteFramebuffers(1, &_surface.framebuffer);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteTextures(1, &_texture);
}
