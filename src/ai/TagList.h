#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/TypeTraits.h"

namespace AIPackage {

// A list of scene-object tags that more than one holder can share: a character's detection
// settings and its sensor read and change one list. A copy holds a list of its own, as every
// other record field does; ShareListOf is the one way to make two holders share.
class TagList {
 public:
  TagList() = default;
  TagList(std::initializer_list<std::string> tags) : tags_(std::make_shared<std::vector<std::string>>(tags)) {}
  TagList(const TagList& other) : tags_(std::make_shared<std::vector<std::string>>(*other.tags_)) {}
  TagList& operator=(const TagList& other) {
    if (this != &other) tags_ = std::make_shared<std::vector<std::string>>(*other.tags_);
    return *this;
  }

  // From now on this holder reads and changes the list `other` holds.
  void ShareListOf(const TagList& other) { tags_ = other.tags_; }
  [[nodiscard]] bool SharesListWith(const TagList& other) const noexcept { return tags_ == other.tags_; }

  [[nodiscard]] bool Contains(std::string_view tag) const;
  [[nodiscard]] bool empty() const noexcept { return tags_->empty(); }
  void Add(std::string tag) { tags_->push_back(std::move(tag)); }
  // Removes every occurrence of the tag.
  void Remove(std::string_view tag);

  [[nodiscard]] std::vector<std::string>& tags() noexcept { return *tags_; }
  [[nodiscard]] const std::vector<std::string>& tags() const noexcept { return *tags_; }

 private:
  std::shared_ptr<std::vector<std::string>> tags_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace AIPackage

namespace platform {

// Scene data, the console and the registry see a tag list as a plain list of strings.
template <>
struct TypeTraits<AIPackage::TagList> {
  static TypeDescPtr Describe(const Registry& r);
};

}  // namespace platform
