#pragma once

#include <glm/vec2.hpp>
#include <memory>

namespace platform {
class Engine;
}

namespace prowler::window {

class ShaderProgram;
class VertexBuffer;

// Draws the running scene from its main camera: every shown object with a renderer or a
// collision volume as its shape (box, sphere, capsule, mesh bounds, wheels) in its material's
// colour, lit by the scene's lights (each along its object's forward; a default sun when the
// scene has none); trigger volumes translucent, line renderers as lines, live particle effects
// and shots in flight as points; a grid on the upward faces of static volumes so the ground reads.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the frame and draws; a scene without a main camera shows the clear colour only.
  void Draw(platform::Engine& engine, glm::ivec2 drawableSize);

 private:
  struct Meshes;
  struct Frame;

  void DrawShapes(const Frame& frame, bool translucent) const;
  void DrawLinesAndPoints(platform::Engine& engine, const Frame& frame);

  std::unique_ptr<ShaderProgram> shader_;
  std::unique_ptr<Meshes> meshes_;
  std::unique_ptr<VertexBuffer> dynamic_;  // lines and points, rebuilt each frame
};

}  // namespace prowler::window
