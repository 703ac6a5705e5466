/*
 * Wraps the GL calls that build shader programs, describe vertex attributes and make textures. A
 * Program attaches its two compiled stages and links them in its constructor, and a failure in
 * either step throws a FatalError with GL's log, so a constructed Program is a linked one.
 */
#include "host/render/gl/Gl.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "host/base/Fault.h"

namespace Host::Gl {

namespace {

constexpr std::size_t LogLength = 512;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // GLSL wants the version line before everything else, so the defines can only follow it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    // With null for the lengths GL reads up to the terminating zero, which the std::string
    // provides.
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint isCompiled = GL_FALSE;
    std::array<char, LogLength> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // A longer log is cut to 511 characters and the terminator.
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // An attached shader is only marked here; GL frees it once the program is deleted, so nobody
    // has to keep its id.
    glDeleteShader(shader);
    if (!isCompiled) {
        throw FatalError(fmt::format("a shader does not compile: {}", log.data()));
    }
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(_id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_id);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    // Two shaders that compile can still fail to link, for instance when a fragment input has no
    // matching vertex output.
    if (!isLinked) {
        std::array<char, LogLength> log{};
        glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
        throw FatalError(fmt::format("a shader does not link: {}", log.data()));
    }
}

Program::~Program() {
    glDeleteProgram(_id);
}

void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // All types but GL_FLOAT are normalized: an unsigned byte of 255 and an unsigned short of
    // 65535 both arrive as 1.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Texture MakeTexture(GLenum format, const Int2& size) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    // This storage cannot be resized, so another size takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace Host::Gl
