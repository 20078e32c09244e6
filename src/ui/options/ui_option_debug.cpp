// The developer's switches page.
#include "ui/options/ui_option_debug.h"

#include "core/util/debug/debug_option.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_toggle.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Row = UiOptionDebugToggle;
using Page = UiOptionDebug;

// Initialising this constant registers both types with their template fields.
const bool kOptionDebugTypes = [] {
  Engine::TemplateTypes::Register<Row>(Row::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("toggleDebug", &Row::toggleDebug)
      .Field("labelTitle", &Row::labelTitle);
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("gridRoot", &Page::gridRoot)
      .Field("DebugToggle", &Page::DebugToggle);
  return true;
}();

}  // namespace

Row::UiOptionDebugToggle(const UiOptionDebugToggle& other)
    : UiFrame(other), toggleDebug(other.toggleDebug), labelTitle(other.labelTitle) {}

void Row::Awake() {
  UiFrame::Awake();
  Engine::Ref<Row> self(this);
  if (toggleDebug) {
    // The handler is looked up at each change, not when the listener is added, so AddDebugOption
    // can assign or replace OnToggleChanged later.
    toggleDebug->OnToggleChange.AddListener([self](bool on) {
      if (self && self->OnToggleChanged) self->OnToggleChanged(on);
    });
  }
}

bool Row::IsToggled() const { return toggleDebug && toggleDebug->IsToggle(); }

void Row::IsToggled(bool value) {
  if (toggleDebug) toggleDebug->SetToggle(value, true);
}

void Row::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggleDebug);
  v(labelTitle);
}

Page::UiOptionDebug(const UiOptionDebug& other)
    : UiPageForZov(other), gridRoot(other.gridRoot), DebugToggle(other.DebugToggle) {}

void Page::InitializePage() {
  UiPageForZov::InitializePage();
  // The template doubles as the first row. With three options the first opening uses it and clones
  // two more; later openings reuse those three.
  _debugToggles = {DebugToggle};
}

void Page::OnOpen() {
  UiPageForZov::OnOpen();
  Refresh();
}

void Page::Refresh() {
  // Being inactive is what marks a row as free for AddDebugOption, so all rows must be hidden
  // before the options are added.
  for (const auto& row : _debugToggles)
    if (row) row->sceneObject()->SetActive(false);
  AddDebugOption(Zov::Debug_::Localizing.PrefKey, "show string id.");
  AddDebugOption(Zov::Debug_::Field::MapGroup.PrefKey, "show field mapgroup.");
  AddDebugOption(Zov::Debug_::DisableWebView.PrefKey, "disable web view.");
  if (gridRoot) gridRoot->Reposition();
}

// Rows are hidden first and taken in order, so each option keeps its row on
// every opening.
void Page::AddDebugOption(const std::string& prefKey, const std::string& label) {
  Engine::Ref<Row> row;
  for (const auto& candidate : _debugToggles) {
    if (candidate && !candidate->sceneObject()->activeSelf()) {
      row = candidate;
      break;
    }
  }
  // Clones only when each existing row is already taken. With no template or grid to work from,
  // the option is skipped.
  if (!row && DebugToggle && gridRoot) {
    row = Engine::Instantiate(DebugToggle->sceneObject(), gridRoot->transform())->GetComponent<Row>();
    if (row) _debugToggles.push_back(row);
  }
  if (!row) return;
  // This also marks the row as taken; without it the next option would pick the same row.
  row->sceneObject()->SetActive(true);
  // A stored value above 0 counts as on. On a new row this runs before a handler is assigned, so
  // showing the state doesn't write the preference.
  row->IsToggled(Engine::PlayerPrefs::GetInt(prefKey) > 0);
  // Captures the key by value, since the reference passed in need not outlast this call. Each flip
  // is stored as 1 or 0 and saved immediately.
  row->OnToggleChanged = [prefKey](bool on) {
    Engine::PlayerPrefs::SetInt(prefKey, on ? 1 : 0);
    Engine::PlayerPrefs::Save();
  };
  X::SetText(row->labelTitle, label);
}

void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(gridRoot);
  v(DebugToggle);
  // Includes the rows cloned at run time, which no registered field refers to.
  for (auto& row : _debugToggles) v(row);
}

}  // namespace Zov::Scene::Ui::Content::Option
