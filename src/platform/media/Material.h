#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Value.h"

namespace platform {

// Surface properties a renderer draws with. One shared asset per name; a renderer hands out its
// own copy when the game changes its material (Renderer::material). The catalogue entry is
// `{ "color": [r, g, b, a], "mainTexture": "Road", "mainTextureOffset": [x, y],
//    "mainTextureScale": [x, y] }`, every key optional.
class Material final : public Asset {
 public:
  static constexpr const char* kKind = "Material";
  using Asset::Asset;

  std::string Configure(const nlohmann::json& properties) override;

  // A new material with these properties under another name.
  [[nodiscard]] std::shared_ptr<Material> Clone(std::string name) const;

  Color color{1.0f};                  // RGBA, 0..1
  std::string mainTexture;            // texture name; empty for none
  glm::vec2 mainTextureOffset{0.0f};  // in texture widths
  glm::vec2 mainTextureScale{1.0f};   // repeats across the surface
};

}  // namespace platform
