/*
 * Evaluates the expressions that printing and checks are built on. Evaluate finds the entry of
 * kExpressions that the first words name, takes the required and optional words after it and
 * passes them to the entry's evaluator in an ExpressionContext. It returns the value with the
 * number of words used, so the caller can read an operator from the rest. The evaluators read the
 * running engine through the session and keep nothing between calls. Some missing things come back
 * as a word a script can check for, such as `absent` or `none`, while an unknown expression or
 * journal name is a CommandError.
 */
#include "console/Expressions.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <string_view>

#include "console/Calls.h"
#include "console/CommandError.h"
#include "console/Comparison.h"
#include "console/FieldReach.h"
#include "console/Listings.h"
#include "console/Lookup.h"
#include "console/Suggestions.h"
#include "platform/media/Animator.h"
#include "platform/ui/Image.h"

namespace prowler::console {

namespace {

// What one evaluation works with: `args` holds the words after the name, required ones first, cut
// to those the expression took. Object() reads args[0] unchecked, so only an expression with at
// least one required word may use it.
struct ExpressionContext {
  Session& session;
  std::span<const std::string> args;
  [[nodiscard]] platform::Engine& engine() const noexcept { return session.engine(); }
  [[nodiscard]] platform::GameObject& Object() const { return FindObject(engine(), args[0]); }
};

using Evaluator = platform::Value (*)(const ExpressionContext&);

// Optional words follow the required ones; one is taken when it is there and is not the
// operator of a check (`=`, `!=`, `contains`, `lacks`). `result` takes as many more as its method
// has parameters.
inline constexpr std::size_t kMethodArguments = static_cast<std::size_t>(-1);

struct Expression {
  std::string_view name;  // one word, or two ("count tag")
  std::size_t args = 0;
  std::string_view form;
  Evaluator evaluate = nullptr;
  std::size_t optional = 0;
};

// Given for a preference or animator parameter that does not exist, so `expect pref KEY = absent`
// can check for it instead of ending in an error.
constexpr std::string_view kAbsent = "absent";
// Journal refuses a name outside this list, and its message spells the list out again, so a new
// channel must be added in both places.
constexpr std::array<std::string_view, 6> kJournals = {"ads", "analytics", "notifications", "links", "device", "scenes"};

// Makes one list element per line, so that printing, `contains` and `lacks` work line by line. No
// lines give an empty list.
platform::Value Lines(std::vector<std::string> lines) {
  platform::ValueList out;
  for (std::string& line : lines) out.emplace_back(std::move(line));
  return out;
}

// A registered field of the first component of a type on the object at args[0].
platform::Value ComponentField(const ExpressionContext& c, std::string_view typeName, std::string_view field) {
  platform::Component& component = FindComponent(c.engine(), c.args[0], typeName);
  const platform::TypeInfo& type = FindComponentType(c.engine().registry(), typeName);
  FieldSlot slot = ReachField(component, type, field);
  return slot.Read();
}

// The visit passes the stored value on in its own type and not as text, because the kind of the
// value decides how Holds compares it.
platform::Value Pref(const ExpressionContext& c) {
  std::optional<platform::PrefValue> value = c.engine().prefs().Get(c.args[0]);
  if (!value) return std::string(kAbsent);
  return std::visit([](const auto& v) { return platform::Value(v); }, *value);
}

platform::Value Static(const ExpressionContext& c) {
  auto [typeName, reach] = SplitMember(c.args[0], "CLASS.MEMBER");
  FieldSlot slot = ReachStatic(FindType(c.engine().registry(), typeName), reach);
  return slot.Read();
}

platform::Value Field(const ExpressionContext& c) {
  auto [typeName, reach] = SplitMember(c.args[1], "TYPE.FIELD");
  const platform::TypeInfo& type = FindComponentType(c.engine().registry(), typeName);
  FieldSlot slot = ReachField(FindComponent(c.Object(), type), type, reach);
  return slot.Read();
}

platform::Value Active(const ExpressionContext& c) { return c.Object().activeSelf(); }
platform::Value Shown(const ExpressionContext& c) { return c.Object().activeInHierarchy(); }

// Uses FindPath and not Object(), which yields a reference and so cannot stand for a missing
// object. An object that is being destroyed counts as gone even while its path still resolves.
platform::Value Exists(const ExpressionContext& c) {
  platform::GameObject* object = c.engine().FindPath(c.args[0]);
  return object != nullptr && !object->IsDestroying();
}

platform::Value Enabled(const ExpressionContext& c) {
  return FindComponent(c.engine(), c.args[0], c.args[1]).enabled();
}

platform::Value Text(const ExpressionContext& c) { return ComponentField(c, "Label", "text"); }

platform::Value Fill(const ExpressionContext& c) {
  auto& image = dynamic_cast<platform::Image&>(FindComponent(c.engine(), c.args[0], "Image"));
  return image.fillAmount();
}

// A label's colour, else an image's.
platform::Value Colour(const ExpressionContext& c) {
  const platform::Registry& registry = c.engine().registry();
  platform::GameObject& object = c.Object();
  // FirstComponent gives null where there is none, and the search moves on; an object with both
  // types reports the label's colour.
  for (std::string_view typeName : {"Label", "Image"})
    if (FirstComponent(object, FindComponentType(registry, typeName))) return ComponentField(c, typeName, "color");
  throw CommandError(fmt::format("\"{}\" has no Label or Image", c.args[0]));
}

platform::Value Interactable(const ExpressionContext& c) { return ComponentField(c, "Button", "interactable"); }
platform::Value Muted(const ExpressionContext& c) { return ComponentField(c, "AudioSource", "mute"); }

platform::Value Playing(const ExpressionContext& c) {
  const platform::TypeInfo& type = FindComponentType(c.engine().registry(), "AudioSource");
  // forResult keeps its default of false here, so CallOn does not ask whether the method only
  // reads or returns a value.
  return CallMethod(c.engine(), FindComponent(c.Object(), type), type, "IsPlaying", {});
}

platform::Value Anim(const ExpressionContext& c) {
  auto& animator = dynamic_cast<platform::Animator&>(FindComponent(c.engine(), c.args[0], "Animator"));
  std::optional<platform::Value> value = animator.Parameter(c.args[1]);
  return value ? *value : platform::Value(std::string(kAbsent));
}

// The whole vector, or with a last word x, y or z one coordinate.
platform::Value Coordinates(const ExpressionContext& c, glm::vec3 vector) {
  if (c.args.size() < 2) return vector;
  static constexpr std::string_view kAxes = "xyz";
  // The length test comes first: it keeps an empty word from being indexed and `xy` from passing
  // as `x`. A `y` is found at 1 and picks vector[1].
  std::size_t axis = c.args[1].size() == 1 ? kAxes.find(c.args[1][0]) : std::string_view::npos;
  if (axis == std::string_view::npos) throw CommandError(fmt::format("expected x, y or z, got \"{}\"", c.args[1]));
  return vector[static_cast<glm::length_t>(axis)];
}

platform::Value Position(const ExpressionContext& c) { return Coordinates(c, c.Object().transform().position()); }
platform::Value Rotation(const ExpressionContext& c) {
  return Coordinates(c, c.Object().transform().localEulerAngles());
}
platform::Value Scale(const ExpressionContext& c) { return Coordinates(c, c.Object().transform().localScale()); }
platform::Value Layer(const ExpressionContext& c) { return static_cast<long long>(c.Object().layer()); }

platform::Value Has(const ExpressionContext& c) {
  const platform::TypeInfo& type = FindComponentType(c.engine().registry(), c.args[1]);
  return FirstComponent(c.Object(), type) != nullptr;
}

// A method that only reads, called for its value.
platform::Value Result(const ExpressionContext& c) {
  auto [typeName, method] = SplitMember(c.args[1], "TYPE.METHOD");
  // The general lookup comes first because the type may be GameObject, whose methods run on the
  // object itself. For any other type the component lookup follows, and the method runs on that
  // component.
  const platform::TypeInfo& type = FindType(c.engine().registry(), typeName);
  std::span<const std::string> args = c.args.subspan(2);
  if (type.cpp == typeid(platform::GameObject))
    return CallObjectMethod(c.engine(), c.Object(), type, method, args, true);
  const platform::TypeInfo& component = FindComponentType(c.engine().registry(), typeName);
  return CallMethod(c.engine(), FindComponent(c.Object(), component), component, method, args, true);
}

platform::Value Parent(const ExpressionContext& c) {
  platform::GameObject* parent = c.Object().parent();
  // `none` lets a check ask for an object without a parent, as SceneName does for a scene without
  // a name.
  return parent ? parent->Path() : std::string("none");
}

platform::Value CountTag(const ExpressionContext& c) {
  return static_cast<long long>(c.engine().FindGameObjectsWithTag(c.args[0]).size());
}

platform::Value TimeScale(const ExpressionContext& c) { return c.engine().time().timeScale; }
// Times read as the game reads them, in single precision.
platform::Value GameTime(const ExpressionContext& c) { return static_cast<float>(c.engine().time().time); }
platform::Value RealTime(const ExpressionContext& c) { return static_cast<float>(c.engine().time().unscaledTime); }

platform::Value SceneName(const ExpressionContext& c) {
  const std::string& name = c.engine().activeScene().name();
  return name.empty() ? std::string("none") : name;
}

platform::Value LogLines(const ExpressionContext& c) { return Lines(c.engine().log().Lines()); }

std::vector<std::string> Journal(const ExpressionContext& c) {
  // A misspelt channel must not read as an empty one, or a `lacks` check on it would hold for the
  // wrong reason.
  if (std::find(kJournals.begin(), kJournals.end(), c.args[0]) == kJournals.end())
    throw CommandError(fmt::format("unknown journal \"{}\" (ads, analytics, notifications, links, device, scenes){}",
                                   c.args[0], DidYouMean(c.args[0], {kJournals.begin(), kJournals.end()})));
  return c.engine().journal().Lines(c.args[0]);
}

platform::Value JournalLines(const ExpressionContext& c) { return Lines(Journal(c)); }

// Counts lines, not occurrences: the line `shop shop` counts once for `shop`. An empty text is
// found in every line.
long long Holding(const std::vector<std::string>& lines, std::string_view text) {
  return std::count_if(lines.begin(), lines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

platform::Value CountJournal(const ExpressionContext& c) { return Holding(Journal(c), c.args[1]); }
platform::Value CountLog(const ExpressionContext& c) { return Holding(c.engine().log().Lines(), c.args[0]); }

std::string_view OptionalWord(const ExpressionContext& c) { return c.args.empty() ? "" : std::string_view(c.args[0]); }

platform::Value Children(const ExpressionContext& c) { return Lines(ChildLines(c.engine(), OptionalWord(c))); }
platform::Value Components(const ExpressionContext& c) {
  return Lines(ComponentLines(c.engine().registry(), c.Object()));
}
platform::Value Members(const ExpressionContext& c) {
  return Lines(MemberLines(FindType(c.engine().registry(), c.args[0])));
}
platform::Value Types(const ExpressionContext& c) { return Lines(TypeLines(c.engine().registry(), OptionalWord(c))); }
platform::Value Tree(const ExpressionContext& c) { return Lines(TreeLines(c.engine(), OptionalWord(c))); }

// FindExpression takes the first entry that matches, so a one-word name placed before a two-word
// name with the same first word would hide it. Entries that share a first word, like the `count`
// ones, must stay next to each other, because ExpressionNames drops only neighbouring duplicates.
constexpr std::array kExpressions = {
    Expression{"pref", 1, "pref KEY", &Pref},
    Expression{"static", 1, "static CLASS.MEMBER", &Static},
    Expression{"field", 2, "field PATH TYPE.FIELD", &Field},
    Expression{"active", 1, "active PATH", &Active},
    Expression{"shown", 1, "shown PATH", &Shown},
    Expression{"exists", 1, "exists PATH", &Exists},
    Expression{"enabled", 2, "enabled PATH TYPE", &Enabled},
    Expression{"text", 1, "text PATH", &Text},
    Expression{"fill", 1, "fill PATH", &Fill},
    Expression{"color", 1, "color PATH", &Colour},
    Expression{"interactable", 1, "interactable PATH", &Interactable},
    Expression{"playing", 1, "playing PATH", &Playing},
    Expression{"muted", 1, "muted PATH", &Muted},
    Expression{"anim", 2, "anim PATH PARAM", &Anim},
    Expression{"position", 1, "position PATH [x|y|z]", &Position, 1},
    Expression{"rotation", 1, "rotation PATH [x|y|z]", &Rotation, 1},
    Expression{"scale", 1, "scale PATH [x|y|z]", &Scale, 1},
    Expression{"layer", 1, "layer PATH", &Layer},
    Expression{"has", 2, "has PATH TYPE", &Has},
    Expression{"result", 2, "result PATH TYPE.METHOD [ARG...]", &Result, kMethodArguments},
    Expression{"parent", 1, "parent PATH", &Parent},
    Expression{"count tag", 1, "count tag TAG", &CountTag},
    Expression{"count journal", 2, "count journal NAME TEXT", &CountJournal},
    Expression{"count log", 1, "count log TEXT", &CountLog},
    Expression{"timescale", 0, "timescale", &TimeScale},
    Expression{"time", 0, "time", &GameTime},
    Expression{"realtime", 0, "realtime", &RealTime},
    Expression{"scene", 0, "scene", &SceneName},
    Expression{"log", 0, "log", &LogLines},
    Expression{"journal", 1, "journal CHANNEL", &JournalLines},
    Expression{"children", 0, "children [PATH]", &Children, 1},
    Expression{"components", 1, "components PATH", &Components},
    Expression{"fields", 1, "fields TYPE", &Members},
    Expression{"types", 0, "types [FILTER]", &Types, 1},
    Expression{"tree", 0, "tree [PATH]", &Tree, 1},
};

// Needs at least one word, which Evaluate has made sure of. `count tag Enemy` matches on two words
// and sets nameWords to 2, while `count` alone matches nothing. nameWords is left as it was when
// the result is null.
const Expression* FindExpression(std::span<const std::string> words, std::size_t& nameWords) {
  for (const Expression& e : kExpressions) {
    std::size_t space = e.name.find(' ');
    if (space == std::string_view::npos && words[0] == e.name) return nameWords = 1, &e;
    if (space != std::string_view::npos && words.size() >= 2 && words[0] == e.name.substr(0, space) &&
        words[1] == e.name.substr(space + 1))
      return nameWords = 2, &e;
  }
  return nullptr;
}

// How many words the method named by `result`'s second word takes.
std::size_t MethodArgumentCount(Session& session, std::span<const std::string> args) {
  auto [typeName, methodName] = SplitMember(args[1], "TYPE.METHOD");
  const platform::MethodInfo* method = FindType(session.engine().registry(), typeName).FindMethod(methodName);
  // An unknown method counts as taking no words and raises no error here; the call itself then
  // reports it with a suggestion.
  return method ? method->params.size() : 0;
}

std::size_t OptionalWords(Session& session, const Expression& expression, std::span<const std::string> args) {
  // The method decides how many words are its own: if IsOpen has no parameters, `result Door
  // Door.IsOpen = true` leaves `= true` for the check. The minimum caps the count at the words
  // present, and with too few the call reports the wrong number. The subtraction needs the two
  // required words, which Evaluate has checked.
  if (expression.optional == kMethodArguments) return std::min(MethodArgumentCount(session, args), args.size() - 2);
  std::size_t taken = 0;
  // `position Player x = 3` takes `x` and stops at its limit of one; `position Player = 3` takes
  // none, because `=` names a check.
  while (taken < expression.optional && expression.args + taken < args.size() &&
         !CheckNamed(args[expression.args + taken]))
    ++taken;
  return taken;
}

}  // namespace

Evaluation Evaluate(Session& session, std::span<const std::string> words) {
  if (words.empty()) throw CommandError("expected an expression");
  std::size_t nameWords = 0;
  const Expression* expression = FindExpression(words, nameWords);
  if (!expression)
    throw CommandError(fmt::format("unknown expression \"{}\"{}", words[0], DidYouMean(words[0], ExpressionNames())));
  // Must come before OptionalWords, which reads and counts beyond the required words without
  // checking that they are there.
  if (words.size() < nameWords + expression->args) throw CommandError(fmt::format("usage: {}", expression->form));
  auto args = words.subspan(nameWords);
  std::size_t taken = expression->args + OptionalWords(session, *expression, args);
  ExpressionContext context{session, args.first(taken)};
  // For `position Player x = 3` this is 1 name word plus 2 taken, so the caller finds `=` at index
  // 3.
  return {expression->evaluate(context), nameWords + taken};
}

std::vector<std::string> ExpressionNames() {
  std::vector<std::string> names;
  for (const Expression& e : kExpressions) names.emplace_back(e.name.substr(0, e.name.find(' ')));
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// Matches on the first word: `count` gives the forms of all its entries, and an empty name gives
// every form.
std::vector<std::string> ExpressionForms(std::string_view name) {
  std::vector<std::string> forms;
  for (const Expression& e : kExpressions)
    if (name.empty() || e.name.substr(0, e.name.find(' ')) == name) forms.emplace_back(e.form);
  return forms;
}

}  // namespace prowler::console
