/*
 * Fills a material from catalogue properties and makes renamed copies of it. Configure applies
 * properties one by one, so when one is refused those read before it stay applied. ReadVector does
 * the checking for colours and texture vectors.
 */
#include "platform/media/Material.h"

#include <fmt/format.h>

namespace platform {

namespace {
// Reads a list of at least `minimum` numbers into the first components of `out`.
template <class Vec>
bool ReadVector(const nlohmann::json& json, Vec& out, std::size_t minimum) {
  constexpr auto kCount = static_cast<std::size_t>(Vec::length());
  if (!json.is_array() || json.size() < minimum || json.size() > kCount) return false;
  // All elements are checked before the first write, so a refused list leaves `out` untouched.
  for (const auto& n : json)
    if (!n.is_number()) return false;
  for (std::size_t i = 0; i < json.size(); ++i) out[static_cast<int>(i)] = json[i].get<float>();
  return true;
}
}  // namespace

std::string Material::Configure(const nlohmann::json& properties) {
  if (!properties.is_object()) return "expected an object of properties";
  for (const auto& [key, value] : properties.items()) {
    if (key == "color") {
      // Starting from ones gives [r, g, b] an alpha of 1 instead of the material's previous alpha.
      Color c{1.0f};
      if (!ReadVector(value, c, 3)) return "color: expected [r, g, b] or [r, g, b, a]";
      color = c;
    } else if (key == "mainTexture") {
      if (!value.is_string()) return "mainTexture: expected a texture name";
      mainTexture = value.get<std::string>();
    } else if (key == "mainTextureOffset") {
      if (!ReadVector(value, mainTextureOffset, 2)) return "mainTextureOffset: expected [x, y]";
    } else if (key == "mainTextureScale") {
      if (!ReadVector(value, mainTextureScale, 2)) return "mainTextureScale: expected [x, y]";
    } else {
      return fmt::format("unknown property \"{}\"", key);
    }
  }
  return {};
}

std::shared_ptr<Material> Material::Clone(std::string name) const {
  // Fields are copied one by one: a property added to the class must be added here too, or
  // renderers' own copies lose it.
  auto copy = std::make_shared<Material>(std::move(name));
  copy->color = color;
  copy->mainTexture = mainTexture;
  copy->mainTextureOffset = mainTextureOffset;
  copy->mainTextureScale = mainTextureScale;
  return copy;
}

}  // namespace platform
