/*
 * Offers what the word being typed can become, from the command table, the scene, the type
 * registry and the expressions. Completions picks the sources by how many words stand before the
 * current one. AddMatching does the filtering, so a source may offer names that do not fit. The
 * mixed list at the end is sorted; the earlier ones already follow the order of the command map.
 */
#include "console/Completion.h"

#include <algorithm>

#include "console/Expressions.h"
#include "console/Suggestions.h"
#include "console/Tokenizer.h"

namespace prowler::console {

namespace {

void AddMatching(std::vector<std::string>& out, std::string_view word, const std::vector<std::string>& names) {
  // Several sources add to one list, so a name that is already in it is skipped.
  for (const std::string& name : names)
    if (name.starts_with(word) && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
}

// The paths one step below the typed part's folder; one with children ends in `/`, so completion
// goes on into it.
std::vector<std::string> PathCompletions(platform::Engine& engine, std::string_view word) {
  // `Canvas/Ti` gives the folder `Canvas` and candidates such as `Canvas/Title`. Without a slash
  // the folder is empty and the candidates are plain names.
  std::size_t slash = word.rfind('/');
  std::string_view folder = slash == std::string_view::npos ? std::string_view() : word.substr(0, slash);
  // An unknown folder ends here without candidates, so ChildrenAt is asked only about the empty
  // folder or one that was found.
  if (!folder.empty() && !engine.FindPath(folder)) return {};
  std::vector<std::string> paths;
  for (platform::GameObject* child : ChildrenAt(engine, folder))
    paths.push_back((folder.empty() ? "" : std::string(folder) + "/") + child->name() +
                    (child->children().empty() ? "" : "/"));
  return paths;
}

// `TYPE.` followed by the members a command may name there.
std::vector<std::string> MemberCompletions(const platform::Registry& registry, std::string_view word) {
  std::size_t dot = word.find('.');
  if (dot == std::string_view::npos) return {};
  const platform::TypeInfo* type = registry.Find(word.substr(0, dot));
  if (!type) return {};
  std::vector<std::string> members = FieldNames(*type);
  for (std::string& name : MethodNames(*type)) members.push_back(std::move(name));
  for (std::string& name : StaticNames(*type)) members.push_back(std::move(name));
  // AddMatching compares with the whole typed word, so each member needs the type and the dot in
  // front.
  std::string prefix(word.substr(0, dot + 1));
  for (std::string& name : members) name = prefix + name;
  return members;
}

}  // namespace

std::vector<std::string> Completions(Session& session, const CommandTable& commands, std::string_view before,
                                     std::string_view word) {
  std::vector<std::string> out;
  TokenizedLine earlier = Tokenize(before);
  if (!earlier.error.empty()) return out;
  const std::vector<std::string>& words = earlier.words;
  if (words.empty()) {
    AddMatching(out, word, commands.FirstWords());
    return out;
  }
  if (words.size() == 1) {
    std::vector<std::string> subWords;
    bool alone = false;  // the first word is a command by itself too (`call PATH`, `call static`)
    for (const std::string& name : commands.Names()) {
      if (name.starts_with(words[0] + " ")) subWords.push_back(name.substr(words[0].size() + 1));
      alone = alone || name == words[0];
    }
    AddMatching(out, word, subWords);
    // When no command bears just the first word, only a sub-word can follow it, so paths and types
    // are left out.
    if (!subWords.empty() && !alone) return out;
  }
  platform::Engine& engine = session.engine();
  AddMatching(out, word, PathCompletions(engine, word));
  AddMatching(out, word, MemberCompletions(engine.registry(), word));
  AddMatching(out, word, TypeNames(engine.registry()));
  AddMatching(out, word, ExpressionNames());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace prowler::console
