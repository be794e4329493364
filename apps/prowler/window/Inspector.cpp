/*
 * Draws the debugging overlay anew each frame and applies edits to the running game as the widgets
 * report them. Draw lays out the time controls and the object tree; DrawTree sets selected_, which
 * DrawSelected then uses in the same frame to list the components. Pause and step requests are
 * left in the RunControl for the caller to act on. Field edits go through the console's slot and
 * word functions, whose CommandError ends up in lastError_.
 */
#include "window/Inspector.h"

#include <imgui.h>

#include <array>
#include <cstring>

#include "console/CommandError.h"
#include "console/FieldReach.h"
#include "console/WordValue.h"
#include "platform/core/Engine.h"

namespace prowler::window {

namespace {

// Fields shown as text: every kind the console writes as one word. Lists, records and hooks are
// shown but not edited here (the console edits them one element at a time).
bool Editable(const platform::Value& value) {
  switch (value.kind()) {
    case platform::ValueKind::List:
    case platform::ValueKind::Record:
    case platform::ValueKind::Hook: return false;
    default: return true;
  }
}

}  // namespace

void Inspector::Draw(platform::Engine& engine, RunControl& control) {
  ImGui::SetNextWindowSize(ImVec2(420, 560), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
  if (!ImGui::Begin("Inspector")) {
    // ImGui needs End even when Begin returns false for a collapsed window; the same holds for
    // EndChild below.
    ImGui::End();
    return;
  }
  float scale = engine.time().timeScale;
  if (ImGui::SliderFloat("time scale", &scale, 0.0f, 4.0f)) engine.time().timeScale = scale;
  ImGui::Checkbox("pause", &control.paused);
  ImGui::SameLine();
  // The button is tested first so that it is drawn even while the game runs; a click then counts
  // only when paused.
  if (ImGui::Button("step") && control.paused) ++control.stepsWanted;
  ImGui::SameLine();
  ImGui::Text("frame %llu  t %.2f s", static_cast<unsigned long long>(engine.time().frameCount), engine.time().time);
  ImGui::Separator();
  if (ImGui::BeginChild("tree", ImVec2(0, 220), true)) {
    for (const auto& root : engine.activeScene().roots()) DrawTree(*root);
    for (const auto& root : engine.persistentScene().roots()) DrawTree(*root);
  }
  ImGui::EndChild();
  DrawSelected(engine);
  ImGui::End();
}

void Inspector::DrawTree(platform::GameObject& object) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (object.children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected_.Get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
  if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.55f, 1.0f));
  // The object's address serves as the ImGui id, so siblings sharing a name still open and close
  // separately.
  const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name().c_str());
  if (!object.activeInHierarchy()) ImGui::PopStyleColor();
  // A click on the arrow opens or closes the node without changing the selection.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) {
    selected_ = platform::Ref<platform::GameObject>(&object);
    // Labels in edits_ hold a field name and a component index but not the object, so text left
    // over could appear in the same field of the next selection.
    edits_.clear();
    lastError_.clear();
  }
  if (open) {
    for (const auto& child : object.children()) DrawTree(*child);
    // TreeNodeEx pushes an id level when it returns true, leaves included, so the pop belongs
    // inside this branch.
    ImGui::TreePop();
  }
}

void Inspector::DrawSelected(platform::Engine& engine) {
  platform::GameObject* object = selected_.Get();
  if (!object) {
    ImGui::TextUnformatted("select an object");
    return;
  }
  ImGui::Text("%s", object->Path().c_str());
  bool active = object->activeSelf();
  if (ImGui::Checkbox("active", &active)) object->SetActive(active);
  ImGui::SameLine();
  ImGui::Text("tag %s  layer %d", object->tag().c_str(), object->layer());
  if (!lastError_.empty()) ImGui::TextColored(ImVec4(1.0f, 0.4f, 0.4f, 1.0f), "%s", lastError_.c_str());
  int index = 0;
  // Components may be added while the game runs; iterate by index.
  for (std::size_t i = 0; i < object->components().size(); ++i)
    DrawComponent(engine, *object->components()[i], index++);
}

void Inspector::DrawComponent(platform::Engine& engine, platform::Component& component, int index) {
  const platform::TypeInfo* type = engine.registry().TypeOf(component);
  // ImGui hides what follows "##" but uses it in the id, so two components of one type, say at
  // index 0 and 2, show the same title and fold independently.
  const std::string title = (type ? type->qualifiedName : std::string("(unregistered)")) + "##" + std::to_string(index);
  // An unregistered component gets its header and nothing more, as there is no type to list fields
  // from.
  if (!ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen) || !type) return;
  bool enabled = component.enabled();
  if (ImGui::Checkbox(("enabled##" + std::to_string(index)).c_str(), &enabled)) component.SetEnabled(enabled);
  // Goes from the component's own type up through its bases, so inherited fields come after its
  // own.
  for (const platform::TypeInfo* t = type; t; t = t->Base()) {
    for (const platform::FieldInfo& field : t->fields) {
      const std::string label = field.name + "##" + std::to_string(index);
      // Caught per field, so one that cannot be read or written does not stop the rest from being
      // drawn. The message shows from the next frame, because DrawSelected prints lastError_
      // before the components.
      try {
        const console::FieldSlot slot = console::ReachField(component, *type, field.name);
        const platform::Value value = slot.Read();
        if (const bool* flag = value.As<bool>()) {
          bool edited = *flag;
          if (ImGui::Checkbox(label.c_str(), &edited)) console::WriteWord(slot, edited ? "true" : "false", engine, field.name);
          continue;
        }
        const std::string text = value.ToString();
        if (!Editable(value)) {
          ImGui::TextWrapped("%s: %s", field.name.c_str(), text.c_str());
          continue;
        }
        std::array<char, 256> buffer{};
        auto typed = edits_.find(label);
        // Text being typed takes precedence over the live value, which the game may change in
        // every frame.
        const std::string& shown = typed != edits_.end() ? typed->second : text;
        // Copies at most 255 characters into the zeroed buffer, so the last byte remains a
        // terminator.
        std::strncpy(buffer.data(), shown.c_str(), buffer.size() - 1);
        // Enter commits the text. If WriteWord throws, both the erase and the clearing of the
        // error are skipped.
        if (ImGui::InputText(label.c_str(), buffer.data(), buffer.size(), ImGuiInputTextFlags_EnterReturnsTrue)) {
          console::WriteWord(slot, buffer.data(), engine, field.name);
          edits_.erase(label);
          lastError_.clear();
        } else if (ImGui::IsItemActive()) {
          edits_[label] = buffer.data();
        } else {
          // Leaving the field without Enter drops the typed text, and the live value shows again.
          edits_.erase(label);
        }
      } catch (const console::CommandError& error) {
        lastError_ = field.name + ": " + error.what();
      }
    }
  }
}

}  // namespace prowler::window
