/*
 * Builds flag toggles from the country table and reports the chosen code to a callback.
 * InitializePage hides the template and sets the handlers, and OnOpen builds the flags. SetContent
 * has to come after both, since it searches the built flags and InitializePage clears its
 * callback. The toggle group and _visibleCountryFlagItemList share one index, which is how a
 * toggle turns into a code. Copying a page takes over its widget references but not the built
 * flags, the selection or the callback, so a copy builds its own.
 */
#include "screens/field/countryflag/ui_country_flag_change.h"

#include <cmath>

#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "ui/framework/parts_destroyed.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/ui_rect.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"

namespace Zov::Scene::Ui::Content::CountryFlag {

namespace {
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;

#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kTypes = [] {
  using I = UiFrameCountryFlagItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>() ZOV_FIELD(I, spriteFlag) ZOV_FIELD(I, labelLanguage);
  using P = UiCountryFlagChange;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<UiPageForZov>()
      ZOV_FIELD(P, uiscrollview) ZOV_FIELD(P, uiframeFlag) ZOV_FIELD(P, togglegroup) ZOV_FIELD(P, buttonFlagUse)
      ZOV_FIELD(P, labelFlagUse);
  return true;
}();
#undef ZOV_FIELD
}  // namespace

// ---- a flag ----

void UiFrameCountryFlagItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& s : spriteFlag) v(s);
  for (auto& l : labelLanguage) v(l);
  v(toggleFlag);
}

void UiFrameCountryFlagItem::Awake() {
  UiFrame::Awake();
  // toggleFlag is not among the registered fields, so it is looked up on the item's own object.
  toggleFlag = GetComponent<DevKit_::Toggle_::ElementToggle>();
}

// FlagCode keeps the code for SetContent's search and for the choice OnToggleSelect records.
void UiFrameCountryFlagItem::Set(const std::string& flagCode) {
  FlagCode = flagCode;
  for (const auto& label : labelLanguage) SetText(label, flagCode);
  for (const auto& sprite : spriteFlag) Extension::SetIconFlag(sprite, flagCode);
}

// ---- the page ----

UiCountryFlagChange::UiCountryFlagChange(const UiCountryFlagChange& other)
    : UiPageForZov(other),
      uiscrollview(other.uiscrollview),
      uiframeFlag(other.uiframeFlag),
      togglegroup(other.togglegroup),
      buttonFlagUse(other.buttonFlagUse),
      labelFlagUse(other.labelFlagUse) {}

void UiCountryFlagChange::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollview), v(uiframeFlag), v(togglegroup), v(buttonFlagUse), v(labelFlagUse);
  for (auto& item : _visibleCountryFlagItemList) v(item);
}

void UiCountryFlagChange::InitializePage() {
  UiPageForZov::InitializePage();
  _selectFlagCode.clear();
  _inputFlagCode.clear();
  _onSelectFlag = nullptr;
  SetText(labelFlagUse, ToLocalize(kTextUse));
  if (buttonFlagUse) {
    // The grey look only tells the flag is already in use: the button still takes touches.
    DevKit_::Button_::KeepTouchesWhenGrey(buttonFlagUse);
    // The callback has to run before Close, because OnClose drops it.
    buttonFlagUse->onClick.Set([this] {
      if (_onSelectFlag) _onSelectFlag(_selectFlagCode);
      Close();
    });
  }
  if (uiframeFlag && togglegroup) {
    uiframeFlag->sceneObject()->SetActive(false);
    togglegroup->SetOnToggleChangeToTrue([this](int index) { OnToggleSelect(index); });
  }
}

void UiCountryFlagChange::OnOpen() {
  UiPageForZov::OnOpen();
  BuildFlags();
}

// The flags are built at the first opening and kept (an opening only moves
// the selection), and built again once the tables were loaded again (each
// session start): a flag built before would show a country the tables no
// longer hold.
void UiCountryFlagChange::BuildFlags() {
  const uint64_t loads = Table::Manager::LoadCount();
  if (_flagsBuilt && _flagsLoads == loads) return;
  // Leaving before _flagsBuilt is set lets a page that lacks these widgets try again at its next
  // opening.
  if (!uiframeFlag || !togglegroup) return;
  _flagsBuilt = true;
  _flagsLoads = loads;
  DestroyParts(_visibleCountryFlagItemList);
  for (const auto& [key, row] : Table::Manager::country.dicData) {
    (void)key;
    if (!row) continue;
    auto item = Engine::Instantiate(uiframeFlag, togglegroup->transform());
    if (!item) continue;
    // The template was hidden in InitializePage, so its clone is switched on explicitly.
    item->sceneObject()->SetActive(true);
    item->Set(row->CODE);
    // Skipped rows leave no gap, so the index counts built flags and not table rows: if the second
    // row is null, the third row's flag gets index 1.
    _visibleCountryFlagItemList.push_back(item);
  }
  // Layout and group are brought up to date once, after the last clone is in place.
  if (auto table = togglegroup->GetComponent<Widgets::Table>()) table->Reposition();
  togglegroup->Refresh();
}

void UiCountryFlagChange::OnClose() {
  UiPageForZov::OnClose();
  // Keeps a later opening from reporting to an earlier caller, and lets go of whatever the
  // callback captured.
  _onSelectFlag = nullptr;
}

void UiCountryFlagChange::SetContent(const std::string& flagCode, OnSelect onSelectFlag) {
  // Stored before anything is selected, because OnToggleSelect compares against it to set the grey
  // look.
  _inputFlagCode = flagCode;
  _onSelectFlag = std::move(onSelectFlag);
  // An empty or unknown code falls back to the first flag; if a code occurs twice, the first match
  // wins.
  int index = 0;
  if (!flagCode.empty()) {
    for (size_t i = 0; i < _visibleCountryFlagItemList.size(); ++i) {
      if (_visibleCountryFlagItemList[i]->FlagCode == flagCode) {
        index = static_cast<int>(i);
        break;
      }
    }
  }
  if (togglegroup) {
    togglegroup->Select(index, true);
    togglegroup->ExecuteOnToggleChangeOfSelectToggle();
  }
  // Called directly as well, so the code and the grey look are set even without a toggle group. A
  // repeated call with the same index just writes the same values.
  OnToggleSelect(index);
  // With no flags built, index 0 fails this test and there is nothing to scroll to.
  if (index < static_cast<int>(_visibleCountryFlagItemList.size())) {
    FocusScrollView(_visibleCountryFlagItemList[static_cast<size_t>(index)]);
  }
}

void UiCountryFlagChange::OnToggleSelect(int index) {
  // An index outside the list leaves the previous code and button look as they are.
  if (index < 0 || index >= static_cast<int>(_visibleCountryFlagItemList.size())) return;
  _selectFlagCode = _visibleCountryFlagItemList[static_cast<size_t>(index)]->FlagCode;
  if (!buttonFlagUse) return;
  // With "US" as the current code, choosing "US" greys the button and choosing "FR" lifts it.
  // Without a current code no choice greys it.
  const bool grey = !_inputFlagCode.empty() && _selectFlagCode == _inputFlagCode;
  buttonFlagUse->SetGrayScaler(grey);
}

// Centres the target unless it lies within half a view of either end, where the list is aligned to
// its first or last flag instead. With content 1000 high and a view of 400, c is 0.2: a flag at y
// -150 gives 0.15 and goes to the front, -850 gives 0.85, above 0.8, and goes to the back, and
// -500 is centred.
void UiCountryFlagChange::FocusScrollView(const Engine::Ref<UiFrameCountryFlagItem>& target) {
  if (!uiscrollview || !target || _visibleCountryFlagItemList.empty()) return;
  const float content = uiscrollview->bounds().size().y;
  auto panel = uiscrollview->sceneObject()->GetComponent<Widgets::Panel>();
  // The height is a divisor below, so an empty scroll area has to leave here.
  if (content <= 0.0f || !panel) return;
  const float a = std::fabs(target->transform()->localPosition().y) / content;
  const float c = panel->GetViewSize().y * 0.5f / content;
  if (a < c) {
    ExtensionUIScrollView::SmoothFocus(uiscrollview, _visibleCountryFlagItemList.front()->transform(), false,
                                       Location::Front);
  } else if (a > 1.0f - c) {
    ExtensionUIScrollView::SmoothFocus(uiscrollview, _visibleCountryFlagItemList.back()->transform(), false,
                                       Location::Back);
  } else {
    ExtensionUIScrollView::SmoothFocus(uiscrollview, target->transform(), false, Location::Center);
  }
}

}  // namespace Zov::Scene::Ui::Content::CountryFlag
