/*
 * Searches and prunes a tag list, and describes it to the registry as a plain list of strings.
 * Describe copies the string vector's description and routes its accessors through tags(), so an
 * edit made that way reaches all holders sharing the list.
 */
#include "ai/TagList.h"

#include <algorithm>

#include "platform/core/Registry.h"

namespace AIPackage {

bool TagList::Contains(std::string_view tag) const {
  return std::find(tags_->begin(), tags_->end(), tag) != tags_->end();
}

void TagList::Remove(std::string_view tag) { std::erase(*tags_, tag); }

}  // namespace AIPackage

namespace platform {

TypeDescPtr TypeTraits<AIPackage::TagList>::Describe(const Registry& r) {
  using Strings = std::vector<std::string>;
  const TypeDescPtr strings = DescribeType<Strings>(r);
  auto items = [](void* p) -> Strings& { return static_cast<AIPackage::TagList*>(p)->tags(); };
  auto constItems = [](const void* p) -> const Strings& { return static_cast<const AIPackage::TagList*>(p)->tags(); };
  // The string list's description, reached through the holder's shared list.
  auto d = std::make_shared<TypeDesc>(*strings);
  // Replaces the vector's type identity that came with the copy.
  d->cpp = typeid(AIPackage::TagList);
  d->read = [strings, constItems](const void* p) { return strings->read(&constItems(p)); };
  d->write = [strings, items](void* p, const Value& v) { return strings->write(&items(p), v); };
  d->size = [constItems](const void* p) { return constItems(p).size(); };
  // The pointer leads into the vector, so growing the list can invalidate it.
  d->at = [items](void* p, std::size_t i) -> void* { return &items(p)[i]; };
  d->resize = [items](void* p, std::size_t n) { items(p).resize(n); };
  return d;
}

}  // namespace platform
