#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "window/CanvasLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace prowler::window {

class ShaderProgram;
class VertexBuffer;

// Draws the canvases over the 3D view: images as rectangles in their colour up to their fill,
// buttons without a picture as plain panels (greyed when not interactable, lit while pressed),
// on-screen joysticks as a base and a knob that follows the drag, sliders as a track filled up to
// their value, and labels in a TrueType font
// centred in their boxes and tinted by their colour.
class CanvasRenderer {
 public:
  // A font that cannot be opened is reported in `problem` ("FILE: cannot open the font: ...");
  // labels are then not drawn and everything else is.
  CanvasRenderer(const std::filesystem::path& fontFile, std::string& problem);
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // `pressed` is the item under a held pointer, or null.
  void Draw(const std::vector<CanvasItem>& items, glm::ivec2 drawableSize, const CanvasItem* pressed);

 private:
  struct Text {
    unsigned texture = 0;
    glm::vec2 size{0.0f};
  };

  void Rect(glm::vec2 min, glm::vec2 size, glm::vec4 colour) const;
  void DrawLabel(const CanvasItem& item);
  const Text* TextTexture(const std::string& text, int pixelSize);
  TTF_Font* FontOfSize(int pixelSize);
  void ForgetTexts();

  std::filesystem::path fontFile_;
  bool fontMissing_ = false;
  std::unique_ptr<ShaderProgram> shader_;
  std::unique_ptr<VertexBuffer> quad_;
  glm::vec2 screen_{1.0f};
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<std::string, int>, Text> texts_;  // rendered labels by text and size
};

}  // namespace prowler::window
