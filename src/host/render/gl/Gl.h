#pragma once

// Private to the host: no public header includes this one.

#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "host/math/Math.h"

namespace Host::Gl {

/// Owns one GL object. The context must be current for as long as it lives.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &_id); }
    ~Handle() { Delete(1, &_id); }
    Handle(Handle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A linked pair of shaders. The version line, a high default precision and the defines are put before both sources.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint _id;
};

/// Binds the buffer and replaces its contents.
template <class T>
void Upload(GLenum target, const Buffer& buffer, std::span<const T> items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Describes one attribute of the bound array buffer. Integers are read as fractions.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

/// A bound texture of one level, filtered linearly and clamped, with undefined contents.
Texture MakeTexture(GLenum format, const Int2& size);

} // namespace Host::Gl
