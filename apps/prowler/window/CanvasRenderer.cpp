/*
 * Draws a list of laid-out canvas items as rectangles, using one shader and one unit quad that is
 * placed and sized by uniforms. Draw sets the GL state and goes through the items in order, so
 * later ones cover earlier ones; Rect relies on that state. Labels take a longer path: the font
 * library renders the text to a surface, which becomes a texture cached by text and pixel size.
 * The constructor, Draw and the destructor all make GL calls, so each needs the window's context
 * to be current.
 */
#include "window/CanvasRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/packages/OnScreenButton.h"
#include "platform/packages/OnScreenJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "window/Gl.h"

namespace prowler::window {

namespace {

constexpr glm::vec4 kButtonColour{0.2f, 0.26f, 0.36f, 0.92f};
constexpr glm::vec4 kButtonPressedColour{0.35f, 0.45f, 0.62f, 0.95f};
constexpr glm::vec4 kButtonDisabledColour{0.32f, 0.32f, 0.32f, 0.6f};
constexpr glm::vec4 kPadColour{1.0f, 1.0f, 1.0f, 0.18f};
constexpr glm::vec4 kPadHeldColour{1.0f, 1.0f, 1.0f, 0.35f};
constexpr glm::vec4 kKnobColour{1.0f, 1.0f, 1.0f, 0.55f};
constexpr glm::vec4 kTrackColour{0.15f, 0.15f, 0.18f, 0.85f};
constexpr glm::vec4 kTrackFillColour{0.3f, 0.7f, 0.45f, 1.0f};
constexpr float kKnobShare = 0.4f;     // of the joystick's box
constexpr std::size_t kMaxTexts = 512;  // rendered labels kept before the cache starts afresh

// uRect holds the lower-left corner and the size in drawable pixels. On a 1920 x 1080 screen the
// point (960, 540) comes out as (0, 0), the middle of clip space.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec2 aUv;
uniform vec4 uRect;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  vec2 p = uRect.xy + aCorner * uRect.zw;
  gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
}
)";

// Text textures are white with the letter shapes in alpha, so the multiplication tints them with
// uColour.
const char* const kFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColour;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
  fragColour = uColour;
  if (uTextured == 1) fragColour *= texture(uTexture, vUv);
}
)";

// Corners of the unit square with texture coordinates, the texture's first row at the top.
constexpr float kQuad[] = {0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0, 0};

}  // namespace

// The shader and the quad are made before the font is tried, so a missing font costs only the
// labels. The opened probe is kept as the cached font of size 16.
CanvasRenderer::CanvasRenderer(const std::filesystem::path& fontFile, std::string& problem)
    : fontFile_(fontFile),
      shader_(std::make_unique<ShaderProgram>(kVertexShader, kFragmentShader)),
      quad_(std::make_unique<VertexBuffer>(kQuad, 6, 2, 2)) {
  if (TTF_Init() != 0) {
    problem = std::string("cannot start the font library: ") + TTF_GetError();
    // Keeps FontOfSize from opening fonts in a library that did not start.
    fontMissing_ = true;
    return;
  }
  if (TTF_Font* probe = TTF_OpenFont(fontFile_.c_str(), 16)) {
    fonts_[16] = probe;
  } else {
    problem = fontFile_.string() + ": cannot open the font: " + TTF_GetError() + "; labels are not drawn";
    fontMissing_ = true;
  }
}

CanvasRenderer::~CanvasRenderer() {
  ForgetTexts();
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (TTF_WasInit()) TTF_Quit();
}

// Frees the textures along with their entries; any Text pointer handed out by TextTexture dangles
// after this.
void CanvasRenderer::ForgetTexts() {
  for (auto& [key, text] : texts_) glDeleteTextures(1, &text.texture);
  texts_.clear();
}

// Opens each size once, on first use. A size that fails gives null and is not remembered, so the
// next call tries it again.
TTF_Font* CanvasRenderer::FontOfSize(int pixelSize) {
  if (fontMissing_) return nullptr;
  if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
  if (font) fonts_[pixelSize] = font;
  return font;
}

// The result points into the map, whose entries stay put as others are added, and holds until
// ForgetTexts runs. Null means the label cannot be drawn.
const CanvasRenderer::Text* CanvasRenderer::TextTexture(const std::string& text, int pixelSize) {
  const auto key = std::make_pair(text, pixelSize);
  if (auto found = texts_.find(key); found != texts_.end()) return &found->second;
  TTF_Font* font = FontOfSize(pixelSize);
  if (!font) return nullptr;
  // Rendered in white so that one texture serves every label colour; the colour is not part of the
  // cache key.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return nullptr;
  // On a little-endian machine this format lies in memory as R, G, B, A bytes, which is what
  // GL_RGBA with GL_UNSIGNED_BYTE reads.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  // Emptied before the new entry goes in, or the texture just made would be deleted with the rest.
  if (texts_.size() >= kMaxTexts) ForgetTexts();
  Text made;
  made.size = {static_cast<float>(rgba->w), static_cast<float>(rgba->h)};
  glGenTextures(1, &made.texture);
  glBindTexture(GL_TEXTURE_2D, made.texture);
  // A surface's rows may be padded, so GL is told their real length in pixels: the pitch in bytes
  // over 4 bytes a pixel. It is set back to 0 below because the setting applies to every later
  // upload.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // GL's default minifying filter expects mipmaps; none are made here, so without this the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  return &texts_.emplace(key, made).first->second;
}

// Needs the shader in use and uScreen and uTextured already set.
void CanvasRenderer::Rect(glm::vec2 min, glm::vec2 size, glm::vec4 colour) const {
  glUniform4f(shader_->Uniform("uRect"), min.x, min.y, size.x, size.y);
  glUniform4fv(shader_->Uniform("uColour"), 1, glm::value_ptr(colour));
  quad_->Draw(GL_TRIANGLES);
}

void CanvasRenderer::DrawLabel(const CanvasItem& item) {
  if (item.label->text.empty()) return;
  // A box 40 pixels high gives 40 * 0.8 + 0.5, cut to 32. Very small boxes still get size 6. The
  // width of the box plays no part, so long text runs past its sides.
  const int pixelSize = std::max(6, static_cast<int>(item.box.size.y * kLabelTextShare + 0.5f));
  const Text* text = TextTexture(item.label->text, pixelSize);
  if (!text) return;
  const glm::vec2 min = item.box.centre() - text->size * 0.5f;
  glUniform1i(shader_->Uniform("uTextured"), 1);
  glBindTexture(GL_TEXTURE_2D, text->texture);
  // Starting on a whole pixel keeps texels and pixels aligned, so the linear filter does not blur
  // the letters.
  Rect(glm::round(min), text->size, item.label->color);
  // Draw and Rect count on plain colour between labels.
  glUniform1i(shader_->Uniform("uTextured"), 0);
}

void CanvasRenderer::Draw(const std::vector<CanvasItem>& items, glm::ivec2 drawableSize, const CanvasItem* pressed) {
  screen_ = glm::vec2(drawableSize);
  glViewport(0, 0, drawableSize.x, drawableSize.y);
  // List order alone decides what covers what; the depth left by the 3D view must not hide the
  // canvases.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  shader_->Use();
  glUniform2f(shader_->Uniform("uScreen"), screen_.x, screen_.y);
  glUniform1i(shader_->Uniform("uTextured"), 0);
  glUniform1i(shader_->Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  for (const CanvasItem& item : items) {
    // Compared by object and not by item address, so `pressed` may come from another layout of the
    // same canvases.
    const bool isPressed = pressed && pressed->object == item.object;
    // An image replaces the control's own panel, so a button with a picture shows neither the
    // pressed nor the disabled colour. The fill grows from the left edge.
    if (item.image) {
      const glm::vec2 filled(item.box.size.x * item.image->fillAmount(), item.box.size.y);
      Rect(item.box.min, filled, item.image->color);
    } else if (item.button) {
      const glm::vec4 colour = !item.button->interactable ? kButtonDisabledColour
                               : isPressed                ? kButtonPressedColour
                                                          : kButtonColour;
      Rect(item.box.min, item.box.size, colour);
    } else if (item.onScreenButton) {
      Rect(item.box.min, item.box.size, item.onScreenButton->isHeld ? kPadHeldColour : kPadColour);
    } else if (item.joystick) {
      Rect(item.box.min, item.box.size, item.joystick->isHeld ? kPadHeldColour : kPadColour);
    } else if (item.slider) {
      const float range = item.slider->maxValue - item.slider->minValue;
      // An empty or reversed range shows an empty track. With a range of 0 to 200, the value 50
      // fills a quarter.
      const float share = range > 0.0f ? (item.slider->value() - item.slider->minValue) / range : 0.0f;
      Rect(item.box.min, item.box.size, kTrackColour);
      Rect(item.box.min, glm::vec2(item.box.size.x * std::clamp(share, 0.0f, 1.0f), item.box.size.y), kTrackFillColour);
    }
    // Outside the chain above, so a joystick with its own picture still gets a knob.
    if (item.joystick) {
      const glm::vec2 knob = item.box.size * kKnobShare;
      // While held, the knob is placed from the stored press position and not from the box: a
      // deflection of (1, 0) with a range of 50 puts it 50 pixels to the right of the press.
      const glm::vec2 centre = item.joystick->isHeld
                                   ? glm::vec2(item.joystick->pressPosition) +
                                         glm::vec2(item.joystick->deflection) * item.joystick->movementRange
                                   : item.box.centre();
      Rect(centre - knob * 0.5f, knob, kKnobColour);
    }
    if (item.label) DrawLabel(item);
  }
  glDisable(GL_BLEND);
}

}  // namespace prowler::window
