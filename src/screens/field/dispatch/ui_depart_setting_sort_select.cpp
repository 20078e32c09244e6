/*
 * Offers the ways to fill a fleet, four sort modes or a saved preset, in two forms: a panel
 * switched on in place and a popup. Both wire their buttons once; each opening then refreshes the
 * preset buttons from FleetPresets and makes the opener's callback the one tracked listener of
 * onSelectSortType. A tap becomes a SortType, is sent to the listeners, and the form closes, which
 * drops the opener's callback. The popup alone first checks that a preset's captains and ships are
 * available, and asks the player when they are not.
 */
#include "screens/field/dispatch/ui_depart_setting_sort_select.h"

#include "platform/widgets/player_text.h"

#include <string>
#include <utility>

#include "core/number/number.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/fleet_records.h"
#include "data/state/base/ship_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"

namespace Zov::Scene::Ui::Content::Field::Depart {

namespace {

using Zov::Extension::ToLocalize;
using Panel = UiDepartSettingSortSelect;
using Popup = UiPopupDepartSettingSortSelect;

// The preset_buttons lists are not registered: each form fills its own from the numbered fields,
// in SetUp or InitializePage.
const bool kSortSelectTypes = [] {
  Engine::TemplateTypes::Register<Panel>(Panel::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("background", &Panel::background)
      .Field("btn_optimize", &Panel::btn_optimize)
      .Field("btn_loadge", &Panel::btn_loadge)
      .Field("btn_grade", &Panel::btn_grade)
      .Field("btn_speed", &Panel::btn_speed)
      .Field("btn_preset1", &Panel::btn_preset1)
      .Field("btn_preset2", &Panel::btn_preset2)
      .Field("btn_preset3", &Panel::btn_preset3)
      .Field("btn_preset4", &Panel::btn_preset4)
      .Field("btn_preset5", &Panel::btn_preset5);
  Engine::TemplateTypes::Register<Popup>(Popup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("spriteBackground", &Popup::spriteBackground)
      .Field("buttonClose", &Popup::buttonClose)
      .Field("labelTitle", &Popup::labelTitle)
      .Field("buttonOptimize", &Popup::buttonOptimize)
      .Field("buttonLoadge", &Popup::buttonLoadge)
      .Field("buttonGrade", &Popup::buttonGrade)
      .Field("buttonSpeed", &Popup::buttonSpeed)
      .Field("buttonPreset1", &Popup::buttonPreset1)
      .Field("buttonPreset2", &Popup::buttonPreset2)
      .Field("buttonPreset3", &Popup::buttonPreset3)
      .Field("buttonPreset4", &Popup::buttonPreset4)
      .Field("buttonPreset5", &Popup::buttonPreset5)
      .Field("buttonPreset6", &Popup::buttonPreset6)
      .Field("buttonPreset7", &Popup::buttonPreset7);
  return true;
}();

void Label(const Engine::Ref<XUIButton>& button, int32_t text) {
  if (button) button->SetMainLabel(ToLocalize(text));
}

void Height(const Engine::Ref<Widgets::Sprite>& sprite, int32_t presets) {
  if (sprite) sprite->height(SortSelectBackgroundHeight(presets));
}

// Takes a position counted from 0: 0 gives Preset1 and 2 gives the value two above it. The preset
// enumerators must stay consecutive, and the range is not checked here.
SortType PresetMode(int32_t number) { return static_cast<SortType>(static_cast<int32_t>(SortType::Preset1) + number); }

}  // namespace

// Presets stand two to a row, and adding 1 before halving rounds an odd count up: 0 presets take 0
// rows, 1 and 2 take one, 5 take three. The base height is added once.
int32_t SortSelectBackgroundHeight(int32_t presetCount) {
  // The count is the server's: the height is formed in 64 bits and held to the widget's range.
  return Zov::Number::ClampTo<int32_t>((int64_t{presetCount} + 1) / 2 * kSortSelectRowHeight + kSortSelectBaseHeight);
}

// ---- the panel --------------------------------------------------------------------------------

void Panel::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(background);
  // Listed by address so that the visitor works on the members themselves; a plain list of Refs
  // would hand it copies.
  for (auto* b : {&btn_optimize, &btn_loadge, &btn_grade, &btn_speed, &btn_preset1, &btn_preset2, &btn_preset3,
                  &btn_preset4, &btn_preset5}) {
    v(*b);
  }
  for (auto& b : preset_buttons) v(b);
}

void Panel::Start() { SetUp(); }

void Panel::SetUp() {
  // An opener may open the panel before its first frame: whichever comes first sets it up.
  if (_setUp) return;
  // Set before the wiring, so that Start after an early Open, or a second Open, does not build the
  // button list or the handlers again.
  _setUp = true;
  Engine::Ref<Panel> self(this);
  const std::pair<Engine::Ref<XUIButton>, std::pair<int32_t, SortType>> modes[] = {
      {btn_optimize, {kTextSortOptimize, SortType::Optimize}},
      {btn_loadge, {kTextSortLoadge, SortType::Loadge}},
      {btn_grade, {kTextSortGrade, SortType::Grade}},
      {btn_speed, {kTextSortSpeed, SortType::Speed}},
  };
  for (const auto& [button, mode] : modes) {
    if (!button) continue;
    Label(button, mode.first);
    // The mode is copied into the handler, because the table it comes from is local and gone when
    // the button is tapped.
    button->SetEvent([self, sort = mode.second] {
      if (self) self->Report(sort);
    });
  }
  preset_buttons.clear();
  // The panel counts presets from 1 and OnClickButtonPreset takes the 1 off again: btn_preset3
  // sends 3, which becomes PresetMode(2).
  int32_t index = 1;
  for (const auto& button : {btn_preset1, btn_preset2, btn_preset3, btn_preset4, btn_preset5}) {
    // An unset button is stored too, and the index advances past it, so that a position in the
    // list always matches the preset's number.
    preset_buttons.push_back(button);
    if (button) {
      button->SetEvent([self, index] {
        if (self) self->OnClickButtonPreset(index);
      });
    }
    ++index;
  }
}

// SetUp has to come first, since the loop below runs over the list it builds. Without preset data
// the height is that of zero presets and the preset buttons are turned off.
void Panel::Open(Callback callback) {
  SetUp();
  sceneObject()->SetActive(true);
  const auto presets = Data::Manager::Common::FleetPresets();
  Height(background, presets ? presets->preset_count : 0);
  for (int32_t i = 0; i < static_cast<int32_t>(preset_buttons.size()); ++i) {
    const auto& button = preset_buttons[static_cast<size_t>(i)];
    const auto preset = presets ? presets->GetPreset(i) : std::nullopt;
    if (!button) continue;
    // The panel is kept between openings: a preset deleted since the last
    // one must not leave its button behind.
    if (!preset) {
      button->SetEnable(false);
      continue;
    }
    button->SetEnable(true);
    // An unnamed preset is labelled by its number counted from 1, so the first reads "Preset 1". A
    // name is the player's own text and is escaped, so that markup in it shows as typed.
    button->SetMainLabel(preset->fleet_name.empty() ? Zov::Text::Format("Preset {0}", i + 1)
                                                     : Widgets::EscapeMarkup(preset->fleet_name));
  }
  // One listener at a time: a second opening replaces the first one's, or
  // the earlier opener would hear every later choice too.
  if (_callback) onSelectSortType.RemoveListener(*_callback);
  _callback.reset();
  // Opening without a callback is allowed and leaves the panel with no opener's listener at all.
  if (callback) _callback = onSelectSortType.AddListener(std::move(callback));
}

// Can be called when already closed: the listener is removed only if one is held. The result is
// always true.
bool Panel::Close() {
  if (_callback) onSelectSortType.RemoveListener(*_callback);
  _callback.reset();
  if (sceneObject()) sceneObject()->SetActive(false);
  return true;
}

void Panel::OnClickButtonPreset(int32_t index) { Report(PresetMode(index - 1)); }

// The choice goes out before Close, because Close removes the listener that is waiting for it. The
// panel is shut right after the listeners return, so none of them can keep it open.
void Panel::Report(SortType mode) {
  onSelectSortType.Invoke(mode);
  Close();
}

// ---- the popup --------------------------------------------------------------------------------

void Popup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(spriteBackground), v(buttonClose), v(labelTitle);
  for (auto* b : {&buttonOptimize, &buttonLoadge, &buttonGrade, &buttonSpeed, &buttonPreset1, &buttonPreset2,
                  &buttonPreset3, &buttonPreset4, &buttonPreset5, &buttonPreset6, &buttonPreset7}) {
    v(*b);
  }
  for (auto& b : preset_buttons) v(b);
}

void Popup::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<Popup> self(this);
  // Tied to the close event and not to the buttons, so the opener's listener is dropped however
  // the closing came about.
  OnCloseEvent.AddListener([self] {
    if (!self || !self->_callback) return;
    self->onSelectSortType.RemoveListener(*self->_callback);
    self->_callback.reset();
  });
  if (labelTitle) labelTitle->SetByTableKey(kTextSortTitle);
  const std::pair<Engine::Ref<XUIButton>, std::pair<int32_t, SortType>> modes[] = {
      {buttonOptimize, {kTextSortOptimize, SortType::Optimize}},
      {buttonLoadge, {kTextSortLoadge, SortType::Loadge}},
      {buttonGrade, {kTextSortGrade, SortType::Grade}},
      {buttonSpeed, {kTextSortSpeed, SortType::Speed}},
  };
  for (const auto& [button, mode] : modes) {
    if (!button) continue;
    Label(button, mode.first);
    button->SetEvent([self, sort = mode.second] {
      if (self) self->OnSelectSortType(sort);
    });
  }
  preset_buttons = {buttonPreset1, buttonPreset2, buttonPreset3, buttonPreset4,
                    buttonPreset5, buttonPreset6, buttonPreset7};
  // Counted from 0 here, unlike the panel, so i goes to PresetMode unchanged. The subscript is
  // unchecked: kPresetButtons must not exceed the number of buttons listed above.
  for (int32_t i = 0; i < kPresetButtons; ++i) {
    const auto& button = preset_buttons[static_cast<size_t>(i)];
    if (!button) continue;
    button->SetEvent([self, i] {
      if (self) self->OnClickButtonPreset(i);
    });
  }
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
}

// Refreshes the popup for a new opener. What InitializePage wired stays; only the height, the
// preset buttons and the listener change.
void Popup::SetContent(Callback callback) {
  sceneObject()->SetActive(true);
  const float base = static_cast<float>(Table::Manager::game_config.GetInt("TEAM_PRESET_MAX_BASE_VALUE"));
  const float bonus = Data::Manager::Ability::Get(Data::Ability::Key::team_preset_max);
  const auto presets = Data::Manager::Common::FleetPresets();
  // The allowance, config base plus ability bonus, works as a switch and not as a cap: with 3
  // presets a sum of 0 shows none, and any sum above 0 shows all 3.
  const int32_t shown = presets && bonus + base > 0.0f ? presets->preset_count : 0;
  Height(spriteBackground, shown);
  for (int32_t i = 0; i < static_cast<int32_t>(preset_buttons.size()); ++i) {
    const auto& button = preset_buttons[static_cast<size_t>(i)];
    if (!button) continue;
    // The popup is kept between openings: buttons past the count are hidden
    // again, or a lost preset allowance would leave them on.
    button->SetEnable(i < shown);
    // Reading presets without a test holds here because shown is above 0 only when presets is set.
    if (i < shown) button->SetMainLabel(Widgets::EscapeMarkup(presets->GetPresetName(i)));
  }
  // The former opener's listener goes before the new one is added, the same rule as in the panel.
  if (_callback) onSelectSortType.RemoveListener(*_callback);
  _callback.reset();
  if (callback) _callback = onSelectSortType.AddListener(std::move(callback));
}

// Tells whether a preset could leave now: none of its captains is already out, and enough ships of
// each type lie at anchor. A preset listing neither passes.
bool Popup::CheckPresetEnable(const Data::Source::Packet::FleetPreset& preset) {
  const auto heroes = Data::Manager::Common::HeroList();
  for (const auto& key : preset.hero_ids) {
    const auto hero = heroes ? heroes->GetHeroByHeroListKey(key) : nullptr;
    // A captain missing from the list does not block the preset; only one found and departed does.
    if (hero && hero->IsDeparted()) return false;
  }
  const auto ships = Data::Manager::Common::Ships();
  for (const auto& [key, count] : preset.departure_ships) {
    int32_t id = 0;
    // Ship types arrive as text keys. std::stoi throws when there is no number to read or it does
    // not fit an int, and both exceptions derive from std::exception.
    try {
      id = std::stoi(key);
    } catch (const std::exception&) {
      return false;  // a key that names no ship type cannot be sent
    }
    const auto ship = ships ? ships->GetShip(id) : std::nullopt;
    // An unknown ship type, or no ship data at all, counts as not ready. Having exactly enough
    // passes: 50 at anchor serve a count of 50, but 49 do not.
    if (!ship || ship->anchor < count) return false;
  }
  return true;
}

// Fetches the preset again at the tap, since the data may have changed after SetContent labelled
// the buttons.
void Popup::OnClickButtonPreset(int32_t index) {
  const auto presets = Data::Manager::Common::FleetPresets();
  const auto preset = presets ? presets->GetPreset(index) : std::nullopt;
  if (!preset) {
    Close();
    Zov::UI::OpenMessageBoxOk(ToLocalize(kTextBoxTitle), ToLocalize(kTextNoPreset), nullptr);
    return;
  }
  if (CheckPresetEnable(*preset)) {
    OnSelectSortType(PresetMode(index));
    return;
  }
  Engine::Ref<Popup> self(this);
  // The answer comes later, so the handler tests the Ref before using the popup. Yes uses the
  // preset although it is not ready, No closes the popup, and any other result leaves it open.
  Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextBoxTitle), ToLocalize(kTextPresetNotReady),
                               [self, index](Zov::Scene::Ui::Result r) {
                                 if (!self) return;
                                 if (r == Zov::Scene::Ui::Result::Yes) self->OnSelectSortType(PresetMode(index));
                                 if (r == Zov::Scene::Ui::Result::No) self->Close();
                               });
}

// Listeners are told first, since closing drops the opener's. A preset choice is then confirmed by
// a toast with its name; the four sort modes close without one.
void Popup::OnSelectSortType(SortType mode) {
  onSelectSortType.Invoke(mode);
  const int32_t value = static_cast<int32_t>(mode);
  if (value >= static_cast<int32_t>(SortType::Preset1) && value <= static_cast<int32_t>(SortType::Preset7)) {
    const auto presets = Data::Manager::Common::FleetPresets();
    // Undoes PresetMode: Preset3 minus Preset1 gives 2, the position GetPresetName expects.
    const std::string name = presets ? presets->GetPresetName(value - static_cast<int32_t>(SortType::Preset1)) : "";
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextPresetChosen), Widgets::EscapeMarkup(name)));
  }
  Close();
}

}  // namespace Zov::Scene::Ui::Content::Field::Depart
