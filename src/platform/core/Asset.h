#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/TypeTraits.h"

namespace platform {

// A named shared resource (material, sprite, sound clip, animation clip): one instance per kind
// and name. Its properties (a clip's length, a material's colour) come from the asset catalogue.
class Asset {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  virtual ~Asset() = default;
  [[nodiscard]] const std::string& name() const noexcept { return name_; }
  // Applies the catalogue entry of this asset; returns what was wrong, or an empty string.
  virtual std::string Configure(const nlohmann::json& /*properties*/) { return {}; }

 private:
  std::string name_;
};

// The engine's assets by kind and name, created on first use. The catalogue (data/assets.json,
// `{ "AudioClip": { "Siren": { "length": 2.5 } }, ... }`) gives their properties.
class AssetLibrary {
 public:
  // Loads a catalogue; faults are `FILE: PATH: message` lines.
  bool LoadCatalog(const std::string& path, std::vector<std::string>& faults);
  void SetCatalog(nlohmann::json catalog) { catalog_ = std::move(catalog); }

  // T needs a constructor from the name and a static `kKind` ("AudioClip").
  template <class T>
  std::shared_ptr<T> Get(std::string_view name) {
    auto key = std::make_pair(std::type_index(typeid(T)), std::string(name));
    auto it = assets_.find(key);
    if (it != assets_.end()) return std::static_pointer_cast<T>(it->second);
    auto asset = std::make_shared<T>(std::string(name));
    ApplyCatalog(*asset, T::kKind);
    assets_.emplace(std::move(key), asset);
    return asset;
  }

 private:
  void ApplyCatalog(Asset& asset, std::string_view kind);

  nlohmann::json catalog_ = nlohmann::json::object();
  std::string catalogPath_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> assets_;
};

namespace detail {
AssetLibrary* RunningAssets();
}

// Asset fields are written as the asset's name; `null` leaves them empty.
template <class T>
  requires std::is_base_of_v<Asset, T>
struct TypeTraits<std::shared_ptr<T>> {
  static TypeDescPtr Describe(const Registry& r) {
    auto d = std::make_shared<TypeDesc>();
    d->kind = ValueKind::String;
    d->cpp = typeid(std::shared_ptr<T>);
    d->registry = &r;
    d->assetKind = T::kKind;
    d->read = [](const void* p) -> Value {
      const auto& asset = *static_cast<const std::shared_ptr<T>*>(p);
      return asset ? Value(asset->name()) : Value();
    };
    d->write = [](void* p, const Value& v) -> std::string {
      auto& out = *static_cast<std::shared_ptr<T>*>(p);
      if (v.isNone()) return out.reset(), std::string();
      const auto* name = v.As<std::string>();
      if (!name) return detail::KindMismatch("an asset name", v);
      AssetLibrary* assets = detail::RunningAssets();
      if (!assets) return "no engine is running to hold assets";
      out = assets->Get<T>(*name);
      return {};
    };
    return d;
  }
};

}  // namespace platform
