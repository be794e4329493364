/*
 * Turns a JSON description inside a parsed document into a template that can be built many times.
 * Find resolves a name, scene entries before library files, and Build passes the template to a new
 * SceneLoader working on the running engine's registry. The template shares ownership of the
 * document because its description is a bare pointer into it.
 */
#include "platform/core/ObjectTemplate.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"

namespace platform {

namespace {
// Takes what follows the last slash: "Yard/Gate/Lamp" gives "Lamp", and a path without a slash is
// returned whole.
std::string LastName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// `description` must lie inside `document`: only its address is kept, and holding the document is
// what keeps that address valid.
ObjectTemplate::ObjectTemplate(std::string name, std::shared_ptr<const SceneDocument> document,
                               const SceneDocument::Json& description, std::shared_ptr<PrefabLibrary> library)
    : origin_(Origin::Template),
      name_(std::move(name)),
      document_(std::move(document)),
      description_(&description),
      library_(std::move(library)) {}

ObjectTemplate::ObjectTemplate(std::shared_ptr<const SceneDocument> document, const SceneDocument::Json& description,
                               std::string scenePath, std::shared_ptr<const SceneIndex> index,
                               std::shared_ptr<PrefabLibrary> library)
    : origin_(Origin::SceneObject),
      name_(LastName(scenePath)),
      document_(std::move(document)),
      description_(&description),
      library_(std::move(library)),
      scenePath_(std::move(scenePath)),
      index_(std::move(index)) {}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Find(std::string_view name,
                                                           const std::shared_ptr<const SceneDocument>& document,
                                                           const std::shared_ptr<PrefabLibrary>& library,
                                                           std::vector<std::string>& faults) {
  if (document)
    if (const SceneDocument::Json* local = document->LocalPrefab(name))
      return std::make_shared<const ObjectTemplate>(std::string(name), document, *local, library);
  if (!library) return nullptr;
  std::shared_ptr<const SceneDocument> file = library->Find(name, faults);
  if (!file) return nullptr;
  // A template file's whole JSON is its root object, so no entry has to be picked out of it.
  return std::make_shared<const ObjectTemplate>(file->name(), file, file->json(), library);
}

std::unique_ptr<GameObject> ObjectTemplate::Build(std::vector<std::string>& faults) const {
  Engine* engine = Engine::TryInstance();
  // The registry comes from the engine, so without one the build ends in a fault and a null
  // result.
  if (!engine) {
    faults.push_back(fmt::format("{}: {}: no engine is running to build the template", document_->fileName(), name_));
    return nullptr;
  }
  return SceneLoader(engine->registry(), library_).BuildTemplate(*this, faults);
}

}  // namespace platform
