// The developer's switches page.
#include "screens/options/ui_option_debug.h"

#include "core/util/debug/debug_option.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using DebugRow = UiOptionDebugToggle;
using DebugPage = UiOptionDebug;

const bool kOptionDebugTypes = [] {
  Engine::TemplateTypes::Register<DebugRow>(DebugRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("toggleDebug", &DebugRow::toggleDebug)
      .Field("labelTitle", &DebugRow::labelTitle);
  Engine::TemplateTypes::Register<DebugPage>(DebugPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("gridRoot", &DebugPage::gridRoot)
      .Field("DebugToggle", &DebugPage::DebugToggle);
  return true;
}();

}  // namespace

// OnToggleChanged is left out, so a row cloned from one in use doesn't write to that row's
// preference. It has no handler until AddDebugOption gives it one.
DebugRow::UiOptionDebugToggle(const UiOptionDebugToggle& other)
    : UiFrame(other), toggleDebug(other.toggleDebug), labelTitle(other.labelTitle) {}

void DebugRow::Awake() {
  UiFrame::Awake();
  Engine::Ref<DebugRow> self(this);
  if (toggleDebug) {
    // Added once per row. It looks up OnToggleChanged at the moment of the change, so the page can
    // replace the handler on each refresh without piling up listeners.
    toggleDebug->OnToggleChange.AddListener([self](bool on) {
      if (self && self->OnToggleChanged) self->OnToggleChanged(on);
    });
  }
}

bool DebugRow::IsToggled() const { return toggleDebug && toggleDebug->IsToggle(); }

void DebugRow::IsToggled(bool value) {
  // The true makes the change handlers run, so a handler already set on this row is called from
  // here as well as by a tap.
  if (toggleDebug) toggleDebug->SetToggle(value, true);
}

void DebugRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggleDebug);
  v(labelTitle);
}

DebugPage::UiOptionDebug(const UiOptionDebug& other)
    : UiPageForZov(other), gridRoot(other.gridRoot), DebugToggle(other.DebugToggle) {}

void DebugPage::InitializePage() {
  UiPageForZov::InitializePage();
  // The template row is itself the first row, unlike a pattern that stays hidden. Three options
  // therefore need two clones, made on the first opening and reused after that.
  _debugToggles = {DebugToggle};
}

void DebugPage::OnOpen() {
  UiPageForZov::OnOpen();
  Refresh();
}

void DebugPage::Refresh() {
  // Parking makes the rows inactive, which is the mark AddDebugOption looks for when it picks a
  // free one.
  for (const auto& row : _debugToggles) DevKit_::UI_::ParkOwnClone(row);
  AddDebugOption(Zov::Debug_::Localizing.PrefKey, "show string id.");
  AddDebugOption(Zov::Debug_::Field::MapGroup.PrefKey, "show field mapgroup.");
  AddDebugOption(Zov::Debug_::DisableWebView.PrefKey, "disable web view.");
  if (gridRoot) gridRoot->Reposition();
}

// Rows are hidden first and taken in order, so each option keeps its row on
// every opening.
void DebugPage::AddDebugOption(const std::string& prefKey, const std::string& label) {
  Engine::Ref<DebugRow> row;
  for (const auto& candidate : _debugToggles) {
    if (candidate && !candidate->sceneObject()->activeSelf()) {
      row = candidate;
      break;
    }
  }
  // No inactive row is left, so one is cloned straight under the grid and remembered for later
  // openings.
  if (!row && DebugToggle && gridRoot) {
    row = Engine::Instantiate(DebugToggle->sceneObject(), gridRoot->transform())->GetComponent<DebugRow>();
    if (row) _debugToggles.push_back(row);
  }
  if (!row) return;
  DevKit_::UI_::HandOutOwnClone(row);
  // Set before the handler is assigned, so filling a new row writes nothing to the preferences. On
  // later openings the row still has the handler of the same option, which can only store the
  // state just read. Any value above 0 counts as on.
  row->IsToggled(Engine::PlayerPrefs::GetInt(prefKey) > 0);
  // The key is captured by value, since the handler outlives this call. Saving at once keeps the
  // switch even if the program ends soon after.
  row->OnToggleChanged = [prefKey](bool on) {
    Engine::PlayerPrefs::SetInt(prefKey, on ? 1 : 0);
    Engine::PlayerPrefs::Save();
  };
  X::SetText(row->labelTitle, label);
}

void DebugPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(gridRoot);
  v(DebugToggle);
  for (auto& row : _debugToggles) v(row);
}

}  // namespace Zov::Scene::Ui::Content::Option
