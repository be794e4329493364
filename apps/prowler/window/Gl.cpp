/*
 * Wraps two kinds of OpenGL object, a linked shader program and an interleaved vertex buffer with
 * its vertex array. Constructors make the GL objects and destructors delete them, so a context
 * must be current at both ends of an object's life. A shader that fails to compile or link becomes
 * an exception carrying the driver's log.
 */
#include "window/Gl.h"

#include <stdexcept>

namespace prowler::window {

namespace {

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Attached shaders are merely flagged here; GL frees them once the program that holds them is
  // deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    // A throwing constructor never reaches the destructor, so the program has to be deleted here.
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

VertexBuffer::VertexBuffer(const float* data, int vertexCount, int positionSize, int attributeSize, bool dynamic)
    : vertexCount_(vertexCount), stride_(positionSize + attributeSize) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(float) * vertexCount * stride_), data,
               dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
  // stride_ counts floats, GL wants bytes: 3 position + 3 normal floats give stride_ 6, so 24
  // bytes per vertex with the normal starting at byte 12.
  const auto stride = static_cast<GLsizei>(sizeof(float) * stride_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, stride, nullptr);
  if (attributeSize > 0) {
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, attributeSize, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(sizeof(float) * positionSize));
  }
  glBindVertexArray(0);
}

VertexBuffer::~VertexBuffer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void VertexBuffer::Upload(const float* data, int vertexCount) {
  vertexCount_ = vertexCount;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Allocates new storage, so the count may grow or shrink. The vertex array still refers to the
  // same vbo_, so the attribute setup stays valid as long as the vertex layout is unchanged.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(float) * vertexCount * stride_), data, GL_DYNAMIC_DRAW);
}

void VertexBuffer::Draw(GLenum mode) const { Draw(mode, vertexCount_); }

void VertexBuffer::Draw(GLenum mode, int count) const {
  glBindVertexArray(vao_);
  glDrawArrays(mode, 0, count);
  glBindVertexArray(0);
}

}  // namespace prowler::window
