/*
 * Links two shader programs from one vertex shader and two fragment colour expressions, throws
 * when either does not link, and makes one of them current on request.
 */
#include "engine/render/gl/programs.h"

#include <string>

#include <GLES3/gl3.h>

#include "engine/core/failures.h"

namespace {

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = position;
    uv = vertexUv;
    tint = vertexTint;
})";

constexpr const char* FragmentHead = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 color;
)";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and goes when its program does.
    glDeleteShader(shader);
}

GLuint Link(const std::string& colorExpression) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER,
           (FragmentHead + ("void main() { color = " + colorExpression + "; }")).c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Compile results are not read, because a shader that failed to compile makes the link fail
    // too; this one test covers both.
    if (!linked) {
        throw FatalError(
            "The graphics driver rejects OpenGL ES 3 shaders. Update it, or set LIBGL_ALWAYS_SOFTWARE=1.");
    }
    return program;
}

}  // namespace

// In the order of Kind, whose value is the index in Use: Plain is 0 and Textured is 1.
GlPrograms::GlPrograms() : _programs{Link("tint"), Link("tint * texture(picture, uv)")} {}

GlPrograms::~GlPrograms() {
    for (const GLuint program : _programs) glDeleteProgram(program);
}

void GlPrograms::Use(Kind kind) const {
    glUseProgram(_programs[static_cast<std::size_t>(kind)]);
}
