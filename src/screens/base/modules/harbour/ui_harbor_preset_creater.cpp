// The fleet preset creator, its count setting, captain slots and rename popup.
#include "screens/base/modules/harbour/ui_harbor_preset_creater.h"

#include <algorithm>
#include <typeindex>
#include <utility>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/fleet_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/data_helper.h"
#include "data/store/local/local_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/module/mother_tower/ui_captain_select.h"
#include "screens/field/dispatch/ui_depart_setting_panels.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/scroll_view.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_frame_number_key_pad.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/content/commander/ui_popup_captain_info.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/ui_buff_item_use.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Harbor {

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
using Page = UiHarborPresetCreater;
using Slot = UiHarborSelectedCaptainItem;
using NameSet = UiPopupHarborFleetNameSet;
using Row = Field::Depart::UiHarborPresetCreaterItem;

// The bool exists so that its initialiser runs: the three types are registered during static
// initialisation, before a template can ask for them by FullName. A widget field added to one of
// the classes needs its own Field entry here, under the name the template uses.
const bool kCreatorTypes = [] {
  Engine::TemplateTypes::Register<Slot>(Slot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelDesc1", &Slot::labelDesc1)
      .Field("labelDesc2", &Slot::labelDesc2)
      .Field("labelLevel", &Slot::labelLevel)
      .Field("labelName", &Slot::labelName)
      .Field("widgetEmpty", &Slot::widgetEmpty)
      .Field("widgetCaptain", &Slot::widgetCaptain)
      .Field("spriteIcon", &Slot::spriteIcon)
      .Field("spriteGrade", &Slot::spriteGrade)
      .Field("spriteKind", &Slot::spriteKind)
      .Field("stars", &Slot::stars)
      .Field("buttonInfo", &Slot::buttonInfo);
  Engine::TemplateTypes::Register<NameSet>(NameSet::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &NameSet::labelTitle)
      .Field("labelDesc", &NameSet::labelDesc)
      .Field("labelChange", &NameSet::labelChange)
      .Field("input", &NameSet::input)
      .Field("buttonChange", &NameSet::buttonChange)
      .Field("buttonClose", &NameSet::buttonClose);
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelNumber", &Page::labelNumber)
      .Field("labelName", &Page::labelName)
      .Field("labelBattlePower", &Page::labelBattlePower)
      .Field("labelBattlePowerCaption", &Page::labelBattlePowerCaption)
      .Field("labelShipCount", &Page::labelShipCount)
      .Field("labelShipCountCaption", &Page::labelShipCountCaption)
      .Field("labelLoadage", &Page::labelLoadage)
      .Field("labelLoadageCaption", &Page::labelLoadageCaption)
      .Field("labelEmptyShip", &Page::labelEmptyShip)
      .Field("labelSubLock", &Page::labelSubLock)
      .Field("buttonRename", &Page::buttonRename)
      .Field("buttonSave", &Page::buttonSave)
      .Field("buttonSaveDisabled", &Page::buttonSaveDisabled)
      .Field("buttonCancel", &Page::buttonCancel)
      .Field("buttonReset", &Page::buttonReset)
      .Field("buttonLoadageInfo", &Page::buttonLoadageInfo)
      .Field("buttonShipOption", &Page::buttonShipOption)
      .Field("buttonPackage", &Page::buttonPackage)
      .Field("widgetSubLock", &Page::widgetSubLock)
      .Field("mainCaptain", &Page::mainCaptain)
      .Field("subCaptain", &Page::subCaptain)
      .Field("scrollView", &Page::scrollView)
      .Field("itemTemplate", &Page::itemTemplate);
  return true;
}();

template <class W>
void ShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Null for an id the table lacks; callers then treat the ship as grade 0 or leave it out of the
// sums.
const Table::unit_shipTableItem* ShipRow(int32_t id) { return Table::Manager::unit_ship.GetItem(id); }

// Saved presets and the captain picker name a captain by list key, the slots by base key, hence
// two lookups. Both give null for an empty key, an unknown one, or a captain the player has not
// acquired, so an unowned captain is shown as an empty slot.
std::shared_ptr<Data::Target::DataHero::Hero> OwnedByListKey(const std::string& listKey) {
  if (listKey.empty()) return nullptr;
  auto heroes = Data::Manager::Common::HeroList();
  auto hero = heroes ? heroes->GetHeroByHeroListKey(listKey) : nullptr;
  return hero && hero->IsAccquired() ? hero : nullptr;
}

std::shared_ptr<Data::Target::DataHero::Hero> OwnedByBaseKey(const std::string& baseKey) {
  if (baseKey.empty()) return nullptr;
  auto heroes = Data::Manager::Common::HeroList();
  auto hero = heroes ? heroes->GetHeroByHeroBaseKey(baseKey) : nullptr;
  return hero && hero->IsAccquired() ? hero : nullptr;
}

// Passes null through, so a lookup that found no captain can be chained straight into a null table
// row, which the page reads as "no captain".
const Table::hero_baseTableItem* BaseOf(const std::shared_ptr<Data::Target::DataHero::Hero>& hero) {
  return hero ? hero->BaseItem() : nullptr;
}

// White space taken off both ends.
std::string Trim(const std::string& text) {
  // Text of white space alone gives an empty string; spaces inside the text stay. For "  Red Fleet
  // \n" first is 2 and last is 10, so 9 characters are kept.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Callers pass the preset number plus one, since presets count from 0 and players see them from 1:
// preset 0 becomes "<prefix> 1".
std::string SlotName(const std::string& prefix, int32_t number) {
  return Zov::Text::Format("{0} {1}", prefix, number);
}

}  // namespace

// ---- counts ----

ShipDepartSetting::ShipDepartSetting() {
  // The lambda holds this object's own address, so a copied setting would carry a function that
  // still changes the source. The page's copy constructor therefore leaves the setting out and
  // lets the new page build its own.
  OnShipValueChanged = [this](int32_t shipId, int32_t requested, const ResultCallback& result) {
    onShipValueChanged(shipId, requested, result);
  };
}

// Replaces the cap and the ship list on each call, but the counts only when presetCounts is given;
// with null the earlier counts stay. The list holds ships whose preset() is above zero, and its
// order is the row order of the scroll view.
void ShipDepartSetting::SetShipSetting(int32_t maximum, const std::map<int32_t, int32_t>* presetCounts) {
  _shipMaxCount = maximum;
  _shipList.clear();
  if (auto ships = Data::Manager::Common::Ships()) {
    for (const auto& ship : ships->ship_list) {
      if (ship.preset() > 0) _shipList.push_back(ship);
    }
  }
  // Highest grade first, then highest id; a ship without a table row sorts as grade 0. Ships 10
  // (grade 3), 20 and 21 (both grade 5) come out as 21, 20, 10.
  std::stable_sort(_shipList.begin(), _shipList.end(), [](const P::Ship& a, const P::Ship& b) {
    const auto* ra = ShipRow(a.ship_id);
    const auto* rb = ShipRow(b.ship_id);
    const int32_t ga = ra ? ra->GRADE : 0;
    const int32_t gb = rb ? rb->GRADE : 0;
    if (ga != gb) return ga > gb;
    return a.ship_id > b.ship_id;
  });
  if (presetCounts) _shipDepartData = *presetCounts;
}

// A ship that was never set reads as 0, and asking does not add an entry, unlike the operator[]
// used when a count changes.
int32_t ShipDepartSetting::GetShipCount(int32_t shipId) const {
  const auto it = _shipDepartData.find(shipId);
  return it == _shipDepartData.end() ? 0 : it->second;
}

// Accepts as much of the request as the fleet cap leaves room for, stores it and reports the
// stored value before returning, so the caller can put the slider back to it.
void ShipDepartSetting::onShipValueChanged(int32_t shipId, int32_t requested, const ResultCallback& result) {
  // A new ship gets an entry of 0 here, before the total is taken, so subtracting the entry leaves
  // the sum of the other ships in both cases.
  int32_t& entry = _shipDepartData[shipId];
  // The counts of a saved preset are the server's: summed in 64 bits.
  const int64_t others = TotalCount64() - entry;
  int32_t value = requested;
  // With a cap of 100 and 70 taken by other ships, a request for 50 becomes 30. If a weaker
  // captain has lowered the cap below what the others hold, say 120 against 100, the difference is
  // negative and the result is 0.
  if (others + value > _shipMaxCount) value = static_cast<int32_t>(std::max<int64_t>(_shipMaxCount - others, 0));
  entry = value;
  if (result) result(value);
}

int64_t ShipDepartSetting::TotalCount64() const {
  int64_t total = 0;
  for (const auto& [id, count] : _shipDepartData) total += count;
  return total;
}

// The sum can exceed 32 bits, so it is clamped and does not wrap: 3,000,000,000 gives
// 2,147,483,647. A wrapped sum could come out as 0 and make a filled draft look empty to
// OnCheckSave.
int32_t ShipDepartSetting::ShipTotalCount() const {
  return Zov::Number::ClampTo<int32_t>(TotalCount64());
}

// ---- captain slot ----

void Slot::Awake() {
  UiFrame::Awake();
  // The whole slot takes the tap: its button is found on it or added.
  auto button = sceneObject()->GetComponent<Widgets::Button>();
  if (!button) button = sceneObject()->AddComponent<Widgets::Button>();
  // The handler reads _callback and _heroKey when the tap comes, so Set can change both later
  // without wiring the button again. The reference is tested first because the handler can be
  // called after the slot is gone.
  Engine::Ref<Slot> self(this);
  if (button) X::SetClickEvent(button, [self] {
      if (self && self->_callback) self->_callback(self->_heroKey);
    });
}

// Takes a base key. The captions, key and callback are stored before the captain is looked up, so
// an empty slot still answers a tap and can open the picker; the captain's own widgets are left
// untouched when there is none to show.
void Slot::Set(HeroSlotType type, const std::string& heroKey, std::function<void(const std::string&)> callback) {
  const bool main = type == HeroSlotType::Main;
  X::SetLocalized(labelDesc1, main ? 105901 : 105902);
  X::SetLocalized(labelDesc2, main ? 105971 : 105972);
  _heroKey = heroKey;
  _callback = std::move(callback);
  auto hero = OwnedByBaseKey(heroKey);
  ShowW(widgetEmpty, !hero);
  ShowW(widgetCaptain, hero != nullptr);
  if (!hero) return;
  const auto* list = hero->ListItem();
  // Without a list row the icon name is cleared, and the frame falls back to tier 1 and the kind
  // to 0. The slot widget is reused for one captain after another, so each sprite must be set even
  // then, or the previous captain's picture would remain.
  if (spriteIcon) spriteIcon->spriteName = list ? list->ICON : std::string();
  if (spriteGrade) spriteGrade->spriteName = Zov::Text::Format("Bg_icontier_{0}", list ? list->GRADE : 1);
  if (spriteKind) spriteKind->spriteName = Zov::Text::Format("icon_captain_kind_{0}", list ? list->KIND : 0);
  const auto* base = hero->BaseItem();
  const int32_t star = base ? base->STAR : 0;
  // The first STAR widgets are shown and the rest hidden: with 3 stars and 5 widgets, indexes 0 to
  // 2 are on, 3 and 4 off. Hiding matters when a captain with fewer stars follows one with more.
  for (size_t i = 0; i < stars.size(); ++i) ShowW(stars[i], static_cast<int32_t>(i) < star);
  X::SetText(labelLevel, X::ToLevel(hero->Level()));
  // The name may be a nickname, so markup characters in it are escaped and appear as plain text in
  // the label.
  X::SetText(labelName, Widgets::EscapeMarkup(hero->NickOrDefaultName()));
  if (buttonInfo) {
    // Copied into the handler, so the popup is given the captain shown by this call and does not
    // depend on the slot still existing.
    const std::string key = heroKey;
    // The popup is pooled: it is told whose information to show every time,
    // or it would show the captain it showed last.
    X::SetClickEvent(buttonInfo, [key] {
      if (auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupCaptainInfo>()) popup->SetContent(key);
    });
  }
}

// Reports the engine references this slot holds, base class first. A new reference field has to be
// added here too, or the visitor will not see it.
void Slot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelDesc1);
  v(labelDesc2);
  v(labelLevel);
  v(labelName);
  v(widgetEmpty);
  v(widgetCaptain);
  v(spriteIcon);
  v(spriteGrade);
  v(spriteKind);
  for (auto& s : stars) v(s);
  v(buttonInfo);
}

// ---- rename popup ----

NameSet::UiPopupHarborFleetNameSet(const UiPopupHarborFleetNameSet& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelDesc(other.labelDesc), labelChange(other.labelChange),
      input(other.input), buttonChange(other.buttonChange), buttonClose(other.buttonClose) {}

// Sets the fixed texts and wires the controls; the name, number and callback come later through
// SetContent. The handlers hold a reference and test it, since they can be called after the popup
// is gone.
void NameSet::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, 102776);
  X::SetLocalized(labelDesc, 102518);
  X::SetLocalized(labelChange, 101404);
  Engine::Ref<NameSet> self(this);
  if (buttonClose) X::SetClickEvent(buttonClose, [self] {
      if (self) self->Close();
    });
  if (buttonChange) X::SetClickEvent(buttonChange.As<Widgets::Button>(), [self] {
      if (self) self->OnClickChange();
    });
  if (input) input->OnChange.AddListener([self] {
      if (self) self->OnInputChanged();
    });
}

// Prepares the popup for one preset. The input starts empty with the current name as its
// placeholder, so the old name is seen without having to be deleted. presetNumber counts from 0.
void NameSet::SetContent(const std::string& currentName, int32_t presetNumber,
                         std::function<void(const std::string&)> callback) {
  _currentName = currentName;
  _presetNumber = presetNumber;
  _callback = std::move(callback);
  if (input) {
    input->SetValue("", false);
    // The placeholder label reads markup: the name (a player's text) is escaped for it.
    input->DefaultText(Widgets::EscapeMarkup(currentName));
  }
  // Nothing has been typed yet, so the button starts grey; OnInputChanged decides from then on.
  if (buttonChange) buttonChange->SetGrayScaler(true);
}

// Greys the button while the trimmed text equals the current name. With "Alpha" as the name,
// "Alpha " stays grey and "Beta" lights it; so does clearing the input, because an empty text asks
// for the default name.
void NameSet::OnInputChanged() {
  const std::string trimmed = input ? Trim(input->Value()) : std::string();
  if (buttonChange) buttonChange->SetGrayScaler(trimmed == _currentName);
}

void NameSet::OnClickChange() {
  std::string text = input ? Trim(input->Value()) : std::string();
  // An empty or blank input means the default name, numbered from 1: preset 0 gets the localized
  // prefix followed by 1. The callback therefore does not receive a blank name, unless the prefix
  // and format give one.
  if (text.empty()) text = SlotName(ToLocalize(103141), _presetNumber + 1);
  // Copied before Close, so the call below does not depend on what closing does to the popup's own
  // state.
  auto callback = _callback;
  Close();
  if (callback) callback(text);
  if (input) input->SetValue(text, false);
}

void NameSet::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(labelDesc);
  v(labelChange);
  v(input);
  v(buttonChange);
  v(buttonClose);
}

// ---- page ----

Page::UiHarborPresetCreater() = default;

// Copies the widget references alone. The draft (preset, captains, names, counts) starts at its
// defaults, and the ship setting is built anew so that its change function points at this page.
Page::UiHarborPresetCreater(const UiHarborPresetCreater& other)
    : UiPageForZov(other), labelNumber(other.labelNumber), labelName(other.labelName),
      labelBattlePower(other.labelBattlePower), labelBattlePowerCaption(other.labelBattlePowerCaption),
      labelShipCount(other.labelShipCount), labelShipCountCaption(other.labelShipCountCaption),
      labelLoadage(other.labelLoadage), labelLoadageCaption(other.labelLoadageCaption),
      labelEmptyShip(other.labelEmptyShip), labelSubLock(other.labelSubLock), buttonRename(other.buttonRename),
      buttonSave(other.buttonSave), buttonSaveDisabled(other.buttonSaveDisabled), buttonCancel(other.buttonCancel),
      buttonReset(other.buttonReset), buttonLoadageInfo(other.buttonLoadageInfo),
      buttonShipOption(other.buttonShipOption), buttonPackage(other.buttonPackage),
      widgetSubLock(other.widgetSubLock), mainCaptain(other.mainCaptain), subCaptain(other.subCaptain),
      scrollView(other.scrollView), itemTemplate(other.itemTemplate) {}

// The focus helper was given a lambda holding a bare pointer to this page, so it has to be stopped
// before the page goes, even where OnDisable or OnDestroy did not run.
Page::~UiHarborPresetCreater() { _keypadFocus.Stop(); }

// The base key, or an empty string for an empty slot. Slot::Set takes the empty string as "no
// captain", and the cap calculation is given it in the same way.
std::string Page::captainKey() const { return _hero_base_item ? _hero_base_item->KEY : std::string(); }
std::string Page::subCaptainKey() const { return _sub_hero_base_item ? _sub_hero_base_item->KEY : std::string(); }

int32_t Page::SubSlotOpenLevel() const { return Table::Manager::game_config.GetInt("DEPART_SUB_HERO_SLOT_OPEN"); }

// Closed while there is no command centre, open from the configured level on: with a setting of
// 10, level 9 is closed and level 10 is open.
bool Page::IsSubSlotOpen() const {
  auto center = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  return center && center->Level() >= SubSlotOpenLevel();
}

// Sets the texts that do not depend on a preset and wires the buttons. The draft and the rows are
// filled by SetContent. The handlers capture a counted reference and test it before use.
void Page::InitializePage() {
  UiPageForZov::InitializePage();
  // Both save buttons get the same caption because they take each other's place: SetSaveOnOff
  // shows one and hides the other.
  for (const auto& b : {buttonSave, buttonSaveDisabled}) {
    if (b) {
      if (auto label = b->sceneObject()->GetComponentInChildren<Widgets::Label>()) label->text(ToLocalize(102519));
    }
  }
  auto labelOf = [](const Engine::Ref<Widgets::Button>& b, int32_t id) {
    if (!b) return;
    if (auto label = b->sceneObject()->GetComponentInChildren<Widgets::Label>()) label->text(ToLocalize(id));
  };
  labelOf(buttonCancel, 101654);
  labelOf(buttonReset, 102522);
  labelOf(buttonPackage, 103002);
  X::SetLocalized(labelShipCountCaption, 102265);
  X::SetLocalized(labelLoadageCaption, 103328);
  X::SetLocalized(labelBattlePowerCaption, 105968);
  X::SetText(labelSubLock, Zov::Text::Format(ToLocalize(102872), SubSlotOpenLevel()));
  X::SetLocalized(labelEmptyShip, 102981);
  ShowW(buttonPackage, Table::Manager::game_config.GetInt("CBT_VERSION_TYPE") != 1);
  // The template is the pattern for the rows and must not appear as a row itself; Rows() leaves it
  // out for the same reason.
  ShowW(itemTemplate, false);
  // The page supplies the rows through OnBuildScrollViewData and OnUpdateScrollViewInstance, so
  // the view has to know the page before RebuildList asks it to build.
  if (scrollView) scrollView->Initialize(this);
  Engine::Ref<Page> self(this);
  // Sends _fleetName, not the shown name. For a saved preset without a name that is still the
  // empty string, although the label shows a default.
  if (buttonSave) X::SetClickEvent(buttonSave, [self] {
      if (self) self->Save(self->_fleetName, false);
    });
  if (buttonCancel) X::SetClickEvent(buttonCancel, [self] {
      if (self) self->Close();
    });
  // Reset concerns the ship counts; the captains and the fleet name stay as chosen.
  if (buttonReset) X::SetClickEvent(buttonReset, [self] {
      if (!self) return;
      self->_shipDepartSetting.Clear();
      self->RefreshShipInfo();
      self->RefreshList();
    });
  if (buttonLoadageInfo) X::SetClickEvent(buttonLoadageInfo, [] { Zov::UI::OpenMessageBoxOk(ToLocalize(102502)); });
  if (buttonShipOption) X::SetClickEvent(buttonShipOption, [] {
      auto page = Zov::UI_::OpenContent<UiBuffItemUse>(ToLocalize(100968), Zov::UI_::EContentType::gold);
      if (page) page->SetContent(10, ToLocalize(101164));
    });
  if (buttonPackage) X::SetClickEvent(buttonPackage, [] {
      // Without the shortcut row the store is still asked for, with an empty parameter.
      const auto* row = Table::Manager::shortcut_base.GetItem(3004603);
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string("Zov.Shortcut.Node.OpenUiPackageStore"),
                    row ? row->PARAMETER1 : std::string());
    });
  if (buttonRename) X::SetClickEvent(buttonRename, [self] {
      if (!self) return;
      auto popup = Zov::UI_::OpenPopUp<NameSet>(false, true);
      if (!popup) return;
      // The popup gets the unescaped shown name, default included, and escapes it itself for its
      // placeholder; passing the label's text would escape it twice.
      popup->SetContent(self->_shownName, self->_presetNumber,
                        [self](const std::string& name) {
                          if (!self) return;
                          self->ShowName(name);
                          self->_fleetName = name;
                          // The request carries the whole draft, so a rename also saves the
                          // captains and ship counts as they stand on the page, including changes
                          // not saved before.
                          self->Save(name, true);
                        });
    });
  // Until a preset is loaded the slots are empty and have no callback, so a tap does nothing.
  // RefreshCaptainInfo gives them their callbacks.
  if (mainCaptain) mainCaptain->Set(Slot::HeroSlotType::Main, "", nullptr);
  if (subCaptain) subCaptain->Set(Slot::HeroSlotType::Sub, "", nullptr);
}

// The draft is loaded first because building the list reads the ships that UpdateFleet puts in the
// setting. The overload for an empty preset keeps the same order.
void Page::SetContent(const FleetPreset& preset) {
  UpdateFleet(&preset);
  RebuildList();
}

void Page::SetContent(int32_t index) {
  // Must be set before the update: without a preset, UpdateFleet takes the number from this field
  // for the title and the default name.
  _presetNumber = index;
  UpdateFleet(nullptr);
  RebuildList();
}

// Shows the saved preset at this index, or an empty draft with that number when none is saved or
// the preset data is not there.
void Page::TogglegroupFleet_OnToggleChangeToTrue(int32_t index) {
  auto presets = Data::Manager::Common::FleetPresets();
  const auto preset = presets ? presets->GetPreset(index) : std::nullopt;
  if (preset) {
    SetContent(*preset);
  } else {
    SetContent(index);
  }
}

// Starts a new draft from a saved preset, or an empty one for null, and refreshes the captain and
// ship displays. It does not touch the rows: callers follow it with RebuildList, or with
// RefreshList after a save.
void Page::UpdateFleet(const FleetPreset* preset) {
  if (preset) {
    // Kept as a copy of its own, since the argument may point into a server answer that is freed
    // afterwards. OnCheckSave compares the draft with this copy.
    _fleet = std::make_unique<FleetPreset>(*preset);
    _presetNumber = preset->preset_number;
  } else {
    _fleet.reset();
  }
  _presetNumberShown = _presetNumber;
  X::SetText(labelNumber, std::to_string(_presetNumber + 1));
  // A draft just loaded has no changes, so saving starts out disabled.
  SetSaveOnOff(false);
  auto ships = Data::Manager::Common::Ships();
  if (preset) {
    // An unnamed preset shows a default name, but _fleetName keeps the empty one, so saving other
    // changes does not turn the default into a real name.
    ShowName(preset->fleet_name.empty() ? SlotName(ToLocalize(103141), _presetNumber + 1) : preset->fleet_name);
    _fleetName = preset->fleet_name;
    // Position 0 is the main captain and position 1 the sub captain. A missing entry, or a captain
    // the player does not own, leaves the slot empty.
    _hero_base_item = !preset->hero_ids.empty() ? BaseOf(OwnedByListKey(preset->hero_ids[0])) : nullptr;
    _sub_hero_base_item = preset->hero_ids.size() >= 2 ? BaseOf(OwnedByListKey(preset->hero_ids[1])) : nullptr;
    std::map<int32_t, int32_t> counts;
    for (const auto& [key, count] : preset->departure_ships) {
      // Ship ids arrive as text. stoi alone would read "12a" as 12, so the characters used (2) are
      // compared with the length (3) and the key is refused. Such a key, like "abc" or a number
      // too large for int, is logged and skipped, and the other ships still load.
      try {
        size_t used = 0;
        const int32_t id = std::stoi(key, &used);
        if (used != key.size()) throw std::invalid_argument(key);
        counts[id] = count;
      } catch (const std::exception&) {
        Debug::LogError("invalid shipkey : " + key);
      }
    }
    // The captains must be set by now, because the cap is worked out from their keys. The parsed
    // counts replace whatever the setting held before.
    _shipDepartSetting.SetShipSetting(Data::Helper::CalcTeamMaxShipCount(captainKey(), subCaptainKey()), &counts);
    ShowW(labelEmptyShip, !ships || ships->TotalAnchorCount() == 0);
  } else {
    // Here the default name is also the draft's name, so saving a new preset without renaming it
    // sends this text.
    _fleetName = SlotName(ToLocalize(102513), _presetNumber + 1);
    ShowName(_fleetName);
    _hero_base_item = nullptr;
    _sub_hero_base_item = nullptr;
    // The counts the page held last stay.
    _shipDepartSetting.SetShipSetting(Data::Helper::CalcTeamMaxShipCount("", ""), nullptr);
    ShowW(labelEmptyShip, !ships || ships->TotalPresetCount() == 0);
  }
  RefreshCaptainInfo();
  RefreshShipInfo();
}

// Puts the escaped name in the label and keeps the plain one for the rename popup. The move comes
// last, since it leaves the parameter without a value to rely on.
void Page::ShowName(std::string name) {
  X::SetText(labelName, Widgets::EscapeMarkup(name));
  _shownName = std::move(name);
}

void Page::RebuildList() {
  if (!scrollView) return;
  scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
  // The rebuilt content is measured during this frame; the view goes back to
  // its start once it has been.
  Engine::Ref<Page> self(this);
  Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    // A frame has passed, so the page or its scroll view may be gone by now.
    if (!self || !self->scrollView) return;
    if (auto view = self->scrollView->ScrollView()) view->ResetPosition();
  });
}

// Updates the rows without moving the view back to its start as RebuildList does, so the player
// keeps their place after a save or a reset. Before the view has started there is nothing to
// refresh.
void Page::RefreshList() {
  if (scrollView && scrollView->IsStarted()) scrollView->RefreshContents();
}

// Gives the rows now present in the view, from high y to low: heights 100, 300 and 200 come out as
// 300, 200, 100. The children are sorted by position because their order in the hierarchy need not
// match what is on screen.
std::vector<Engine::Ref<Field::Depart::UiHarborPresetCreaterItem>> Page::Rows() const {
  std::vector<Engine::Ref<Field::Depart::UiHarborPresetCreaterItem>> rows;
  if (!scrollView) return rows;
  for (auto& row : scrollView->GetComponentsInChildren<Field::Depart::UiHarborPresetCreaterItem>(false)) {
    if (row && row != itemTemplate) rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a->transform()->position().y > b->transform()->position().y;
  });
  return rows;
}

void Page::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  // The row is its own scroll item.
  Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> row = itemTemplate;
  if (!row) return;
  // The same template is entered once per ship, so three ships give three entries. Entry i stands
  // for ShipList()[i], which is how OnUpdateScrollViewInstance finds its ship.
  for (size_t i = 0; i < _shipDepartSetting.ShipList().size(); ++i) buildMeta.push_back(row);
}

void Page::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  const auto& ships = _shipDepartSetting.ShipList();
  // The ship list can be replaced while the view still holds entries built from the old one, so
  // the index is checked against the present list.
  if (!item || index < 0 || static_cast<size_t>(index) >= ships.size()) return;
  auto row = item->sceneObject()->GetComponent<Field::Depart::UiHarborPresetCreaterItem>();
  if (!row) return;
  const auto& ship = ships[static_cast<size_t>(index)];
  Engine::Ref<Page> self(this);
  // A row can be handed another ship as the view reuses it, so the id, count, limit and both
  // handlers are given afresh. The count comes from the draft, which keeps changes made to rows
  // that have since scrolled away.
  row->Set(ship.ship_id, _shipDepartSetting.GetShipCount(ship.ship_id), ship.preset(),
           [self](int32_t shipId, int32_t value, const auto&) {
             if (self) self->OnChangeShipSlider(shipId, value);
           },
           [self](const Engine::Ref<Engine::SceneObject>& focused) {
             if (self) self->OnFocusItem(focused);
           });
}

void Page::OnEnable() {
  UiPageForZov::OnEnable();
  // The view is looked up when the helper asks, so it gets the current one, or none if the page
  // has no scroll view. The bare this in the lambda is why OnDisable, OnDestroy and the destructor
  // each call Stop.
  _keypadFocus.Follow(*this, [this] { return scrollView ? scrollView->ScrollView() : Engine::Ref<Widgets::ScrollView>(); });
}

void Page::OnDisable() {
  // Stopped before the base class disables the page, so the helper no longer follows a page that
  // is being taken down.
  _keypadFocus.Stop();
  UiPageForZov::OnDisable();
}

void Page::OnDestroy() {
  _keypadFocus.Stop();
  UiPageForZov::OnDestroy();
}

void Page::OnFocusItem(const Engine::Ref<Engine::SceneObject>& row) {
  if (row) _keypadFocus.Focus(row->transform());
}

// Shows the draft's captains in the two slots and brings the fleet cap in line with them. The
// slots pass back their key on a tap, but it is ignored, as the page already holds both captains.
void Page::RefreshCaptainInfo() {
  Engine::Ref<Page> self(this);
  if (mainCaptain) mainCaptain->Set(Slot::HeroSlotType::Main, captainKey(), [self](const std::string&) {
      if (self) self->OnClickChangeCaptain();
    });
  if (subCaptain) subCaptain->Set(Slot::HeroSlotType::Sub, subCaptainKey(), [self](const std::string&) {
      if (self) self->OnClickChangeSubCaptain();
    });
  // The lock is only a picture over the slot: the slot keeps its callback, and OpenCaptainPicker
  // tells the player which level is needed.
  ShowW(widgetSubLock, !IsSubSlotOpen());
  // A weaker captain lowers the cap; the counts already set stay.
  _shipDepartSetting.SetShipMaxCount(Data::Helper::CalcTeamMaxShipCount(captainKey(), subCaptainKey()));
}

// Works out the three totals from the draft, so it has to run after a change of captains or counts
// has been stored.
void Page::RefreshShipInfo() {
  const int32_t maximum = Data::Helper::CalcTeamMaxShipCount(captainKey(), subCaptainKey());
  auto ships = Data::Manager::Common::Ships();
  int64_t counted = 0;
  int64_t loadage = 0;
  double power = 0;
  for (const auto& [id, count] : _shipDepartSetting.ShipDepartData()) {
    const auto ship = ships ? ships->GetShip(id) : std::nullopt;
    // A ship the player data no longer lists adds nothing to the totals, though its entry stays in
    // the draft.
    if (!ship) continue;
    // A saved count above the ship's present limit is counted up to that limit: 50 saved with a
    // preset() of 30 adds 30.
    counted += std::min(count, ship->preset());
    if (const auto* row = ShipRow(id)) {
      // Server counts times table loads: held at the 64-bit end, as the power is.
      loadage = Zov::Number::Add(loadage, Zov::Number::Multiply(count, row->LOADGE));
      power += static_cast<double>(count) * static_cast<double>(row->INF);
    }
  }
  X::SetText(labelShipCount, X::ToNumberWithComma(counted) + "/" + X::ToNumberWithComma(maximum));
  X::SetText(labelLoadage, X::ToNumberWithComma(loadage));
  // The power is added up as a double and its fraction is cut off at the end, not per ship: two
  // ships worth 1.5 each show 3, where cutting each first would give 2.
  X::SetText(labelBattlePower, X::ToNumberWithComma(Zov::Number::TruncToInt64(power)));
}

void Page::OnChangeShipSlider(int32_t shipId, int32_t value) {
  Engine::Ref<Page> self(this);
  // The callback runs inside this call, so the accepted count is stored and the slider corrected
  // before the totals and the save state are worked out below.
  _shipDepartSetting.OnShipValueChanged(shipId, value, [self, shipId](int32_t accepted) {
    if (!self) return;
    for (const auto& row : self->Rows()) {
      // A request above the free room is cut, and the slider is moved back to what was accepted. A
      // row outside the view needs nothing, as it reads its count from the draft when it is next
      // filled.
      if (row && row->ShipKey() == shipId) row->SetSlider(accepted, false);
    }
  });
  RefreshShipInfo();
  OnCheckSave(false);
}

// Swaps the two save buttons, so one of them is shown at a time and the enabled one appears only
// when there is something to save.
void Page::SetSaveOnOff(bool on) {
  ShowW(buttonSaveDisabled, !on);
  ShowW(buttonSave, on);
}

// Compares the draft with the saved copy and switches the save button to match. With force the
// result is "changed" whatever the comparison says.
void Page::OnCheckSave(bool force) {
  bool changed = force;
  const auto& counts = _shipDepartSetting.ShipDepartData();
  if (_fleet) {
    const auto& heroes = _fleet->hero_ids;
    if (heroes.empty()) {
      changed = changed || _hero_base_item != nullptr;
    } else {
      // The saved id is a list key, so it is compared with LIST_KEY and not with the base key that
      // captainKey() gives.
      changed = changed || !_hero_base_item || heroes[0] != _hero_base_item->LIST_KEY;
    }
    if (heroes.size() <= 1) {
      changed = changed || _sub_hero_base_item != nullptr;
    } else {
      // The saved sub captain is turned into a base key through the owned captains. One the player
      // does not own becomes an empty key and so equals an empty slot, which is how UpdateFleet
      // loaded it.
      const auto* owned = BaseOf(OwnedByListKey(heroes[1]));
      changed = changed || (owned ? owned->KEY : std::string()) != subCaptainKey();
    }
    for (const auto& [id, count] : counts) {
      // The saved counts are keyed by the id as text. With "12" saved as 5, a draft of 5 for ship
      // 12 is unchanged and 6 is a change; a ship with no saved entry is a change even at 0.
      const auto saved = _fleet->departure_ships.find(std::to_string(id));
      if (saved == _fleet->departure_ships.end() || saved->second != count) changed = true;
    }
  } else {
    // With nothing saved, a captain in either slot or a total other than 0 is enough to allow
    // saving.
    changed = changed || _hero_base_item || _sub_hero_base_item || _shipDepartSetting.ShipTotalCount() != 0;
  }
  SetSaveOnOff(changed);
}

// Sends the draft to the server. The saved copy is replaced only when a good answer arrives, so a
// failed save leaves the draft ready to be sent again. rename changes just the message shown
// afterwards.
void Page::Save(const std::string& name, bool rename) {
  std::vector<std::string> heroes;
  // Main captain first, sub captain second, with empty slots left out, so the list has no blank
  // keys. These are base keys, while the presets that come back name captains by list key.
  if (!captainKey().empty()) heroes.push_back(captainKey());
  if (!subCaptainKey().empty()) heroes.push_back(subCaptainKey());
  Zov::X::IntDict<int32_t> ships;
  for (const auto& [id, count] : _shipDepartSetting.ShipDepartData()) ships.insert_or_assign(id, count);
  Engine::Ref<Page> self(this);
  // Taken now, because the page may show another preset by the time the answer comes; the answer
  // is searched for the number that was sent.
  const int32_t number = _presetNumber;
  auto call = std::make_shared<Zov::Net::Web::Protocol::CommanderSetFleetPresets>(number, name, heroes,
                                                                                    subCaptainKey(), ships);
  // The preset is the player's once the server has it: told whatever is open
  // by then, while the world it was saved in is up. Only this opening shows
  // the saved preset.
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
      call,
      [self, rename, number, own = Vantel::Framework::UI::Opening::Of(*this)](
          Zov::Net::Web::Protocol::CommanderSetFleetPresets& answer) {
        // A failed answer leaves the page as it is; the request pipeline tells the player.
        if (!answer.IsSuccess() || !answer.Receive) return;
        Zov::UI::ShowToastMessage(ToLocalize(rename ? 103142 : 102520));
        if (!self || !own.IsCurrent()) return;
        // The answer carries a list of presets. Loading the matching one makes it the new saved
        // copy and disables the save button again.
        for (const auto& preset : answer.Receive->presets) {
          if (preset.preset_number != number) continue;
          self->UpdateFleet(&preset);
          self->RefreshList();
          break;
        }
      });
}

void Page::OnClickChangeCaptain() { OpenCaptainPicker(false); }

void Page::OnClickChangeSubCaptain() { OpenCaptainPicker(true); }

void Page::OpenCaptainPicker(bool sub) {
  // The lock covers the sub slot alone. The level is checked at the tap, so a command centre
  // upgraded while the page is open counts at once.
  if (sub && !IsSubSlotOpen()) {
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(102872), SubSlotOpenLevel()));
    return;
  }
  using Picker = Zov::Scene::Ui::Content::Module::MotherTower::UiCaptainSelect;
  auto picker = Zov::UI_::OpenContent<Picker>();
  if (!picker) return;
  // The picker works with list keys, the page with base rows; an empty slot is passed as an empty
  // string.
  const auto listKeyOf = [](const Table::hero_baseTableItem* row) { return row ? row->LIST_KEY : std::string(); };
  Engine::Ref<Page> self(this);
  picker
      ->SetCaptains(listKeyOf(_hero_base_item), listKeyOf(_sub_hero_base_item),
                    sub ? Picker::CaptainSlotType::Sub : Picker::CaptainSlotType::Main, Picker::SortType::StatusATK,
                    [](const Data::Target::DataHero::Hero& hero) { return !hero.IsDeparted(); })
      .SetCategory(Picker::Category::Status)
      .SetOnSelected([self](const std::string& main, const std::string& subKey) {
        // The picker is a page of its own and may answer after this one has closed, when the
        // reference can still be valid; the choice is then dropped.
        if (self && self->IsOpened()) self->ChangeCaptain(main, subKey);
      });
}

// Replaces both captains together, so a choice that moves a captain from one slot to the other
// cannot leave them in both. An empty or unowned key clears its slot.
void Page::ChangeCaptain(const std::string& mainListKey, const std::string& subListKey) {
  _hero_base_item = BaseOf(OwnedByListKey(mainListKey));
  _sub_hero_base_item = BaseOf(OwnedByListKey(subListKey));
  // Sets the new cap before anything else changes a count. Counts above it are kept, so the ship
  // label can show more than its maximum until the player lowers them.
  RefreshCaptainInfo();
  RefreshShipInfo();
  OnCheckSave(false);
}

void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelNumber);
  v(labelName);
  v(labelBattlePower);
  v(labelBattlePowerCaption);
  v(labelShipCount);
  v(labelShipCountCaption);
  v(labelLoadage);
  v(labelLoadageCaption);
  v(labelEmptyShip);
  v(labelSubLock);
  v(buttonRename);
  v(buttonSave);
  v(buttonSaveDisabled);
  v(buttonCancel);
  v(buttonReset);
  v(buttonLoadageInfo);
  v(buttonShipOption);
  v(buttonPackage);
  v(widgetSubLock);
  v(mainCaptain);
  v(subCaptain);
  v(scrollView);
  v(itemTemplate);
  // The focus helper holds references of its own, which have to be visited along with the page's
  // widgets.
  _keypadFocus.VisitReferences(v);
}

}  // namespace Zov::Scene::Ui::Content::Module::Harbor
