#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/PrefabLibrary.h"
#include "platform/core/SceneDocument.h"
#include "platform/core/SceneIndex.h"
#include "platform/core/Template.h"

namespace platform {

// A template described in a scene or template file: a template file's root object, an entry of a
// scene's "prefabs", or a scene object's own description (a scene object used as a template).
// Every Build makes a fresh detached tree from the description through the running engine's
// registry; the description is never changed.
class ObjectTemplate final : public Template {
 public:
  enum class Origin { Template, SceneObject };

  // A template file's root, or a scene's "prefabs" entry. Template names inside it are looked up
  // in the scene's own "prefabs" (when the document is a scene), then in `library`.
  ObjectTemplate(std::string name, std::shared_ptr<const SceneDocument> document,
                 const SceneDocument::Json& description, std::shared_ptr<PrefabLibrary> library);
  // A scene object's description. `scenePath` is where the object stood when the scene loaded;
  // paths that lead outside it resolve through `index`.
  ObjectTemplate(std::shared_ptr<const SceneDocument> document, const SceneDocument::Json& description,
                 std::string scenePath, std::shared_ptr<const SceneIndex> index,
                 std::shared_ptr<PrefabLibrary> library);

  // A template by name: the scene document's own "prefabs" first (when `document` is a scene),
  // then `library`. Null when neither has it; faults of a template file that does not parse are
  // added to `faults`.
  [[nodiscard]] static std::shared_ptr<const ObjectTemplate> Find(
      std::string_view name, const std::shared_ptr<const SceneDocument>& document,
      const std::shared_ptr<PrefabLibrary>& library, std::vector<std::string>& faults);

  [[nodiscard]] const std::string& name() const override { return name_; }
  [[nodiscard]] std::unique_ptr<GameObject> Build(std::vector<std::string>& faults) const override;

  [[nodiscard]] Origin origin() const noexcept { return origin_; }
  [[nodiscard]] const std::shared_ptr<const SceneDocument>& document() const noexcept { return document_; }
  [[nodiscard]] const SceneDocument::Json& description() const noexcept { return *description_; }
  [[nodiscard]] const std::shared_ptr<PrefabLibrary>& library() const noexcept { return library_; }
  [[nodiscard]] const std::string& scenePath() const noexcept { return scenePath_; }
  [[nodiscard]] const std::shared_ptr<const SceneIndex>& index() const noexcept { return index_; }

 private:
  Origin origin_;
  std::string name_;
  std::shared_ptr<const SceneDocument> document_;
  const SceneDocument::Json* description_;  // inside *document_
  std::shared_ptr<PrefabLibrary> library_;
  std::string scenePath_;
  std::shared_ptr<const SceneIndex> index_;
};

}  // namespace platform
