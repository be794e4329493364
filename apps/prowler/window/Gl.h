#pragma once

// OpenGL 3.3 core entry points, resolved by the system's libGL (GLVND exports every core
// function, so no loader is needed).
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <string>

namespace prowler::window {

// A linked shader program; the constructor throws std::runtime_error with the compiler's log.
class ShaderProgram {
 public:
  ShaderProgram(const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

// Vertex data on the GPU: positions and normals (or texture coordinates) interleaved, drawn as
// triangles, lines or points.
class VertexBuffer {
 public:
  // `components` floats per vertex: 3 position + 3 normal, or 2 position + 2 texture coordinate.
  VertexBuffer(const float* data, int vertexCount, int positionSize, int attributeSize, bool dynamic = false);
  ~VertexBuffer();
  VertexBuffer(const VertexBuffer&) = delete;
  VertexBuffer& operator=(const VertexBuffer&) = delete;

  // Replaces the contents (dynamic buffers: lines and points).
  void Upload(const float* data, int vertexCount);
  void Draw(GLenum mode) const;
  void Draw(GLenum mode, int count) const;

 private:
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  int vertexCount_ = 0;
  int stride_ = 0;
};

}  // namespace prowler::window
