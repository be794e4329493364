#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

// A loaded scene: its name, build index and root objects, which it owns.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  [[nodiscard]] const std::string& name() const noexcept { return name_; }
  [[nodiscard]] int buildIndex() const noexcept { return buildIndex_; }
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& roots() const noexcept { return roots_; }

  // Takes detached trees as roots and wakes them (Awake, OnEnable) in tree order, types with a
  // lower execution priority first.
  void AttachRoots(std::vector<std::unique_ptr<GameObject>> roots);
  GameObject& AttachRoot(std::unique_ptr<GameObject> root);
  // Hands over a root, leaving it detached.
  std::unique_ptr<GameObject> ReleaseRoot(GameObject& root);

  [[nodiscard]] GameObject* FindRoot(std::string_view name) const;
  // "Canvas/TimerTxt": a root and then children by name.
  [[nodiscard]] GameObject* FindPath(std::string_view path) const;

 private:
  friend class Engine;
  std::string name_;
  int buildIndex_;
  bool persistent_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
