/*
 * Runs two popups that work as a pair: one edits a working copy of an equipment preset, the other
 * lists candidates and reports the chosen one through a callback. The editor opens the chooser
 * from a slot, and the returned id or key changes the copy, redraws the slots and sums the effects
 * again. In the chooser, the current toggle decides both the selection and the effect lines, and
 * confirming closes the popup before the callback runs. Both act as controller of their own scroll
 * view, so each keeps a list whose index matches the shown lines. InitializePage has to run before
 * content is set, because it attaches the scroll views and finds the grid.
 */
#include "screens/commander/equipment/ui_popup_commander_equipment_preset_change_equip.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/data/module_type.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/value_format.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/nuclear/ui_skill_icon_equip.h"
#include "screens/commander/equipment/ui_commander_equipment.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using ChangeEquipLine = UiPopupCommanderEquipmentPresetChangeEffectItem;
using ChangeEquipEditor = UiPopupCommanderEquipmentPresetChangeEquip;
using ChangeEquipChooser = UiPopupCommanderEquipmentPresetChangeEquipPreview;
using ChangeEquipEntry = UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot;
using ChangeEquipLocation = DevKit_::ScrollView_::ElementScrollView::Location;
using Zov::Extension::ToLocalize;
namespace ChangeEquipWeb = Net::Web::Protocol;

constexpr int32_t kChangeEquipTextBattery = 102780;
constexpr int32_t kChangeEquipTextSaved = 103297;

// Builds the registered string from the member name itself, so renaming a member in the header
// also changes the name it is registered under.
#define ZOV_CHANGE_EQUIP_FIELD(Type, name) .Field(#name, &Type::name)
// The lambda runs once during static initialization and registers the four types under their
// FullName. The value is always true; what counts is the side effect. A new template field needs
// an entry here as well as in VisitReferences and the copy constructor.
const bool kChangeEquipTypes = [] {
  Engine::TemplateTypes::Register<ChangeEquipLine>(ChangeEquipLine::FullName)
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipLine, labelSkillEffect) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipLine, labelSkillValue);
  Engine::TemplateTypes::Register<ChangeEquipEditor>(ChangeEquipEditor::FullName)
      .Inherits<PopupContent>()
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEditor, labelTitle) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEditor, buttonClose)
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEditor, widgetEquipment) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEditor, labelEquipment)
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEditor, uiframeCommanderEquipment) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEditor, labelEffect)
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEditor, scrollview) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEditor, scrollviewitem)
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEditor, buttonRelease) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEditor, labelRelease)
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEditor, buttonSave) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEditor, labelSave);
  Engine::TemplateTypes::Register<ChangeEquipEntry>(ChangeEquipEntry::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEntry, itemIcon) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEntry, uiframeBattery)
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipEntry, spriteNuclear);
  Engine::TemplateTypes::Register<ChangeEquipChooser>(ChangeEquipChooser::FullName)
      .Inherits<PopupContent>()
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipChooser, labelTitle) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipChooser, buttonClose)
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipChooser, labelSelect) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipChooser, widgetItems)
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipChooser, uiframeItem) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipChooser, uiscrollviewItems)
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipChooser, togglegroupItems) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipChooser, labelEffect)
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipChooser, scrollview) ZOV_CHANGE_EQUIP_FIELD(ChangeEquipChooser, scrollviewitem)
      ZOV_CHANGE_EQUIP_FIELD(ChangeEquipChooser, buttonSelect);
  return true;
}();
#undef ZOV_CHANGE_EQUIP_FIELD

// A missing button is skipped, so a template without it still initializes.
void ChangeEquipClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> onClick) {
  if (button) button->onClick.Set(std::move(onClick));
}

template <class C>
void ChangeEquipShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// A stored key text: empty (or not a number) is none.
int32_t ChangeEquipKey(const std::string& text) {
  // std::stol throws on empty text, so the common "none" case is answered without an exception.
  if (text.empty()) return 0;
  try {
    size_t used = 0;
    const long value = std::stol(text, &used);
    // stol stops at the first character that is no digit, so the count of used characters has to
    // equal the length: "12a" uses 2 of 3 and gives 0. The range test matters where long is 64
    // bits wide, as the cast would otherwise cut the value.
    if (used != text.size() || value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int32_t>(value);
  } catch (const std::exception&) {
    return 0;
  }
}

// Follows the same reading rules as ChangeEquipKey but keeps "0" apart from unreadable text: "0"
// returns true with key 0, while "x" returns false and leaves key untouched.
bool ChangeEquipParses(const std::string& text, int32_t& key) {
  if (text.empty()) return false;
  try {
    size_t used = 0;
    const long value = std::stol(text, &used);
    if (used != text.size() || value < INT32_MIN || value > INT32_MAX) return false;
    key = static_cast<int32_t>(value);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The result is null when the module is absent or is of another type, so callers test it before
// use.
std::shared_ptr<Data::Target::nuclearData> ChangeEquipNuclear() {
  return std::dynamic_pointer_cast<Data::Target::nuclearData>(
      Data::Manager::Module::GetUnique(Data::EModuleType::nuclear));
}

// Text key 0 stands for "no unit" and gives an empty string without a lookup.
std::string ChangeEquipDesc2(int32_t desc2) { return desc2 == 0 ? std::string() : ToLocalize(desc2); }

}  // namespace

// ---- an effect line ----

void ChangeEquipLine::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelSkillEffect), v(labelSkillValue);
}

// Both texts are replaced together, because a line instance can be filled again for another index.
void ChangeEquipLine::Set(const std::string& effect, const std::string& value) {
  Extension::SetText(labelSkillEffect, effect);
  Extension::SetText(labelSkillValue, value);
}

// ---- the editor ----

ChangeEquipEditor::UiPopupCommanderEquipmentPresetChangeEquip() { (void)kChangeEquipTypes; }
// Copies the template references only. The working copy, the keys and the effect lists start from
// their defaults, so a copied editor holds no preset until SetContent runs.
ChangeEquipEditor::UiPopupCommanderEquipmentPresetChangeEquip(const UiPopupCommanderEquipmentPresetChangeEquip& other)
    : PopupContent(other), IScrollViewController(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      widgetEquipment(other.widgetEquipment), labelEquipment(other.labelEquipment),
      uiframeCommanderEquipment(other.uiframeCommanderEquipment), labelEffect(other.labelEffect),
      scrollview(other.scrollview), scrollviewitem(other.scrollviewitem), buttonRelease(other.buttonRelease),
      labelRelease(other.labelRelease), buttonSave(other.buttonSave), labelSave(other.labelSave) {}
ChangeEquipEditor::~UiPopupCommanderEquipmentPresetChangeEquip() = default;

// Base references come first, then the editor's own. A Ref field added to the class has to be
// added here too, or the visitor will not see it.
void ChangeEquipEditor::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(widgetEquipment), v(labelEquipment), v(uiframeCommanderEquipment), v(labelEffect),
      v(scrollview), v(scrollviewitem), v(buttonRelease), v(labelRelease), v(buttonSave), v(labelSave);
}

void ChangeEquipEditor::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<ChangeEquipEditor> self(this);
  // The handler holds a Ref instead of a bare this and tests it when clicked, as the click comes
  // long after this method has returned. The other callbacks in both popups follow the same
  // pattern.
  ChangeEquipClick(buttonClose, [self] {
    if (self) self->Close();
  });
  Extension::SetLocalized(labelRelease, 103225);
  Extension::SetLocalized(labelSave, 103226);
  Extension::SetLocalized(labelEquipment, 100300);
  Extension::SetLocalized(labelEffect, 103228);
  Extension::SetLocalized(labelTitle, 103227);
  // The line is a template that OnBuildScrollViewData hands to the scroll view, so the original
  // itself is hidden.
  ChangeEquipShow(scrollviewitem, false);
  // Makes this editor the controller, which is how the scroll view reaches OnBuildScrollViewData
  // and OnUpdateScrollViewInstance. It has to happen before the first BuildAndRefresh.
  if (scrollview) scrollview->Initialize(this);
}

void ChangeEquipEditor::SetContent(const Data::Source::Packet::CommanderEquipPreset& presetData, int32_t presetCount) {
  // A pooled editor starts from this preset alone.
  _presetData = presetData;
  _presetCount = presetCount;
  // Emptied before the copy, or slots of the previous preset that the new one lacks would remain
  // and later be saved with it.
  _presetEquip.clear();
  for (const auto& [code, id] : presetData.equip_info) _presetEquip[code] = id;
  // Both keys arrive as text and are held as numbers, with 0 for none. Empty or unreadable text
  // therefore shows no convergence or battery.
  _presetNuclear = ChangeEquipKey(presetData.convergence);
  _presetBattery = ChangeEquipKey(presetData.battery);
  Engine::Ref<ChangeEquipEditor> self(this);
  if (uiframeCommanderEquipment) {
    // Passes three click handlers: an equipment slot opens the chooser for its code, the
    // convergence slot opens it for convergences, and the battery slot only shows a message. Each
    // chooser result returns through an OnSelect method.
    uiframeCommanderEquipment->Set(
        [self](CodeType code) {
          if (self) self->OnClickEquipSlot(code);
        },
        [self] {
          if (!self) return;
          if (auto chooser = UI_::OpenPopUp<ChangeEquipChooser>()) {
            chooser->SetConvergence([self](int32_t key) {
              if (self) self->OnSelectNuclearItem(key);
            });
          }
        },
        [] { UI::ShowToastMessage(ToLocalize(kChangeEquipTextBattery)); }, false, false, true);
  }
  ChangeEquipClick(buttonSave, [self] {
    if (self) self->OnClickSave();
  });
  ChangeEquipClick(buttonRelease, [self] {
    if (self) self->OnClickRelease();
  });
  // Both refreshes read the working copy, so they come after all of it has been filled. Every
  // change to the copy ends with this same pair of calls.
  RefreshSlots();
  RefreshEffectData();
}

// Hands over the address of the live map along with the two keys, so the slot set is drawn from
// the working copy and not from the stored preset.
void ChangeEquipEditor::RefreshSlots() {
  if (uiframeCommanderEquipment) uiframeCommanderEquipment->Refresh(&_presetEquip, _presetNuclear, _presetBattery);
}

// The clicked code only filters the candidates. Where the chosen piece goes is decided later by
// OnSelectEquipItem.
void ChangeEquipEditor::OnClickEquipSlot(CodeType code) {
  Engine::Ref<ChangeEquipEditor> self(this);
  if (auto chooser = UI_::OpenPopUp<ChangeEquipChooser>()) {
    chooser->SetEquip(code, [self](const std::string& id) {
      if (self) self->OnSelectEquipItem(id);
    });
  }
}

void ChangeEquipEditor::OnSelectEquipItem(const std::string& id) {
  // The chooser reports an empty id when no candidate was highlighted; the slot then keeps its
  // present piece.
  if (id.empty()) return;
  const auto heroes = Data::Manager::Common::HeroInventory();
  const auto* piece = heroes ? heroes->GetEquipItem(id) : nullptr;
  // The id is looked up again in the inventory, and a piece or table row that can't be found
  // leaves the preset unchanged.
  if (!piece) return;
  const auto* row = Table::Manager::item_base.GetItem(piece->item_key);
  if (!row) return;
  // The slot key is the CODE of the piece's own table row written as decimal text, so a row with
  // CODE 2303 lands under "2303", the form OnClickSave looks up. An earlier piece in that slot is
  // replaced.
  _presetEquip[std::to_string(row->CODE)] = id;
  RefreshSlots();
  RefreshEffectData();
}

void ChangeEquipEditor::OnSelectNuclearItem(int32_t key) {
  // The chooser's selection is 0 until a convergence is highlighted, so 0 means nothing was
  // picked, not "remove". Removal goes through OnClickRelease.
  if (key == 0) return;
  _presetNuclear = key;
  RefreshSlots();
  RefreshEffectData();
}

void ChangeEquipEditor::OnSelectBatteryItem(const std::string& key) {
  if (key.empty()) return;
  // The key comes as text here, unlike the convergence key. Text that is no number becomes 0, the
  // same as no battery.
  _presetBattery = ChangeEquipKey(key);
  RefreshSlots();
  RefreshEffectData();
}

// Rebuilds the sums from nothing on each change: the worn pieces first, then the battery, then the
// convergence. That order also fixes the line order, since an ability keeps the place where it was
// first met.
void ChangeEquipEditor::RefreshEffectData() {
  effectDictionary.clear();
  // Adds one ability to the totals. If key 7 comes with 1.5 from one piece and 2.0 from another,
  // the first call appends a line and the second turns its value into 3.5 without adding a line.
  // The linear search keeps the insertion order that a sorted map would lose.
  auto merge = [this](int32_t key, float value, std::string name, std::string unit) {
    auto found = std::find_if(effectDictionary.begin(), effectDictionary.end(),
                              [key](const auto& entry) { return entry.first == key; });
    if (found == effectDictionary.end()) {
      effectDictionary.emplace_back(key, EffectData(std::move(name), value, std::move(unit)));
      return;
    }
    // The latest name and unit win; the values add up.
    found->second = EffectData(std::move(name), found->second.value + value, std::move(unit));
  };
  if (const auto heroes = Data::Manager::Common::HeroInventory()) {
    for (const auto& [code, id] : _presetEquip) {
      const auto* piece = id.empty() ? nullptr : heroes->GetEquipItem(id);
      // An empty slot, or an id the inventory doesn't know, adds nothing to the sums. The id
      // itself stays in the working copy.
      if (!piece) continue;
      for (const auto* line : Table::Manager::skill_equip.GetSkillEquip(piece->item_key)) {
        if (!line) continue;
        // The value of an equipment line depends on the grade of the piece, so it is worked out
        // per piece. Battery and convergence abilities below carry a fixed VALUE.
        merge(line->ABILITY_KEY, line->GetAbilityValue(piece->grade), ToLocalize(line->DESC1_),
              ChangeEquipDesc2(line->DESC2_));
      }
    }
  }
  if (_presetBattery != 0) {
    // Battery keys and convergence keys are looked up in two different tables, so the two fields
    // must not be swapped.
    if (const auto* battery = Table::Manager::skill_buffsp2_list.GetItem(_presetBattery)) {
      for (const auto* ability : battery->GetAllAbility()) {
        merge(ability->ABILITY_KEY, ability->VALUE, ability->DESC(), ChangeEquipDesc2(ability->DESC2_));
      }
    }
  }
  if (_presetNuclear != 0) {
    if (const auto* convergence = Table::Manager::skill_buffsp_list.GetItem(_presetNuclear)) {
      for (const auto* ability : convergence->GetAllAbility()) {
        merge(ability->ABILITY_KEY, ability->VALUE, ability->DESC(), ChangeEquipDesc2(ability->DESC2_));
      }
    }
  }
  // effectList is filled by OnBuildScrollViewData. Without a scroll view nothing would call it, so
  // it is called directly with a throwaway vector and EffectList() still matches the sums.
  if (scrollview) {
    scrollview->BuildAndRefresh(ChangeEquipLocation::None);
  } else {
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>> unused;
    OnBuildScrollViewData(unused);
  }
}

// Flattens the totals into effectList and pushes the line template once per effect, so that
// position i in buildMeta belongs to effectList[i]. The list is filled even when the template is
// missing.
void ChangeEquipEditor::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  effectList.clear();
  for (const auto& [key, effect] : effectDictionary) {
    effectList.push_back(effect);
    if (scrollviewitem) buildMeta.push_back(scrollviewitem);
  }
}

void ChangeEquipEditor::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto line = item.As<ChangeEquipLine>();
  // The cast yields nothing for an item of another type, and an index outside the present list is
  // ignored, so the read below stays in range.
  if (!line || index < 0 || index >= static_cast<int>(effectList.size())) return;
  const auto& effect = effectList[static_cast<size_t>(index)];
  // One decimal followed by the unit text: 3.5 with the unit "%" reads "3.5%", and 12 without a
  // unit reads "12.0".
  line->Set(effect.effect, Zov::Text::FormatValues("{0:f1}{1}", effect.value, effect.desc2));
}

void ChangeEquipEditor::OnClickSave() {
  // Tells a slot that has no entry (nullopt) from one whose stored id is empty, which is passed on
  // as an empty string.
  auto piece = [this](const char* code) -> std::optional<std::string> {
    auto found = _presetEquip.find(code);
    if (found == _presetEquip.end()) return std::nullopt;
    return found->second;
  };
  // The six codes are passed in slot order, so their sequence must stay as it is. The name comes
  // from the untouched _presetData, and a missing convergence or battery is sent as "0".
  auto call = std::make_shared<ChangeEquipWeb::CommanderEquipPresetSave>(
      _presetCount, _presetData.preset_name, piece("2301"), piece("2302"), piece("2303"), piece("2304"),
      piece("2305"), piece("2306"), std::to_string(_presetNuclear), std::to_string(_presetBattery));
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      call,
      [](ChangeEquipWeb::CommanderEquipPresetSave& done, const Vantel::Framework::UI::Opening&) {
        if (done.IsSuccess()) UI::ShowToastMessage(ToLocalize(kChangeEquipTextSaved));
      });
}

// Empties the working copy only. The server learns of it when the player saves, which then sends
// six absent pieces and "0" for both keys.
void ChangeEquipEditor::OnClickRelease() {
  _presetEquip.clear();
  _presetNuclear = 0;
  _presetBattery = 0;
  RefreshSlots();
  RefreshEffectData();
}

// ---- a candidate entry ----

ChangeEquipEntry::UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot() = default;
// Copies the three icon references and leaves the keys and the action at their defaults, so a new
// clone can't run the action of the entry it was copied from.
ChangeEquipEntry::UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot(
    const UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot& other)
    : UiFrame(other), IUiFrameHandler(other), itemIcon(other.itemIcon), uiframeBattery(other.uiframeBattery),
      spriteNuclear(other.spriteNuclear) {}
ChangeEquipEntry::~UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot() = default;

void ChangeEquipEntry::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemIcon), v(uiframeBattery), v(spriteNuclear);
}

// Entries are pooled and may have shown another kind before, so each setter switches all three
// icons and not just its own. The id is stored instead of the pointer, and SelectEquip looks the
// piece up again.
ChangeEquipEntry& ChangeEquipEntry::SetEquip(const Data::Source::Packet::EquipItem* item) {
  _equipId = item ? item->id : std::string();
  ChangeEquipShow(spriteNuclear, false);
  ChangeEquipShow(uiframeBattery, false);
  ChangeEquipShow(itemIcon, true);
  // Without a piece the icon gets item key 0 and grade 1.
  if (itemIcon) itemIcon->SetGrade(item ? item->item_key : 0, item ? item->grade : 1);
  return *this;
}

// A key of another kind may remain from earlier use of the entry. It does no harm, because the
// action set along with this key reads ConvergenceKey() alone.
ChangeEquipEntry& ChangeEquipEntry::SetConvergence(int32_t convergenceKey, const std::string& iconName) {
  _convergenceKey = convergenceKey;
  ChangeEquipShow(uiframeBattery, false);
  ChangeEquipShow(itemIcon, false);
  ChangeEquipShow(spriteNuclear, true);
  Extension::SetIconSkill(spriteNuclear, iconName);
  return *this;
}

ChangeEquipEntry& ChangeEquipEntry::SetBattery(const std::string& batteryKey) {
  _batteryKey = batteryKey;
  // All icons are hidden first and the battery icon is shown only after the key parses, so an
  // unreadable key leaves the entry blank instead of showing the icon of its previous use.
  ChangeEquipShow(uiframeBattery, false);
  ChangeEquipShow(itemIcon, false);
  ChangeEquipShow(spriteNuclear, false);
  int32_t key = 0;
  if (ChangeEquipParses(batteryKey, key)) {
    ChangeEquipShow(uiframeBattery, true);
    if (uiframeBattery) uiframeBattery->Set(key);
  }
  return *this;
}

// Replaces the earlier action, which on a pooled entry belongs to a former list. The setters
// return the entry so that key and action can be set in one chain.
ChangeEquipEntry& ChangeEquipEntry::SetOnExcute(std::function<void(ChangeEquipEntry&)> action) {
  _onExcute = std::move(action);
  return *this;
}

// Passes the entry itself, so one kind of handler serves all candidates and reads the key from its
// argument.
void ChangeEquipEntry::Excute() {
  if (_onExcute) _onExcute(*this);
}

// ---- the chooser ----

ChangeEquipChooser::UiPopupCommanderEquipmentPresetChangeEquipPreview() { (void)kChangeEquipTypes; }
// Copies the template references only. The callbacks, the selection, the pool and _gridItems start
// empty, and InitializePage finds the grid again.
ChangeEquipChooser::UiPopupCommanderEquipmentPresetChangeEquipPreview(const UiPopupCommanderEquipmentPresetChangeEquipPreview& other)
    : PopupContent(other), IScrollViewController(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      labelSelect(other.labelSelect), widgetItems(other.widgetItems), uiframeItem(other.uiframeItem),
      uiscrollviewItems(other.uiscrollviewItems), togglegroupItems(other.togglegroupItems),
      labelEffect(other.labelEffect), scrollview(other.scrollview), scrollviewitem(other.scrollviewitem),
      buttonSelect(other.buttonSelect) {}
ChangeEquipChooser::~UiPopupCommanderEquipmentPresetChangeEquipPreview() = default;

// Besides the template fields this visits _gridItems and the entries in use, which are references
// gained at run time.
void ChangeEquipChooser::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose);
  for (auto& label : labelSelect) v(label);
  v(widgetItems), v(uiframeItem), v(uiscrollviewItems), v(togglegroupItems), v(labelEffect), v(scrollview),
      v(scrollviewitem), v(buttonSelect), v(_gridItems);
  for (auto& item : _visibleItems) v(item);
}

void ChangeEquipChooser::InitializePage() {
  PopupContent::InitializePage();
  ChangeEquipShow(uiframeItem, false);
  ChangeEquipShow(scrollviewitem, false);
  // There may be several select labels, and each gets the same text.
  for (const auto& label : labelSelect) Extension::SetLocalized(label, 101850);
  Extension::SetLocalized(labelEffect, 103228);
  Extension::SetLocalized(labelTitle, 103227);
  Engine::Ref<ChangeEquipChooser> self(this);
  ChangeEquipClick(buttonClose, [self] {
    if (self) self->Close();
  });
  ChangeEquipClick(buttonSelect, [self] {
    if (self) self->OnClickSelect();
  });
  if (scrollview) scrollview->Initialize(this);
  if (togglegroupItems) {
    // The grid is a component on the toggle group's own object. If either is missing, _gridItems
    // stays null and the methods below work without it.
    _gridItems = togglegroupItems->GetComponent<Widgets::Grid>();
    // Switching a toggle on is the one route by which a candidate gets highlighted; OnToggleOn
    // then asks that entry to run its action.
    togglegroupItems->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnToggleOn(index);
    });
  }
  if (_gridItems) {
    // The scroll position is reset after the grid has moved its children, because a list with
    // fewer entries could otherwise stay scrolled past its end.
    _gridItems->onReposition.AddListener([self] {
      if (self) ExtensionUIScrollView::ResetPositionDelayed(self->uiscrollviewItems);
    });
  }
}

// Returns the entries in use to the pool. Moving them from the grid to widgetItems keeps them out
// of the next Reposition, which should place only entries taken for the new list.
void ChangeEquipChooser::AllPush() {
  // Front first, so the first entry is taken back last.
  for (const auto& entry : _visibleItems) {
    if (!entry) continue;
    DevKit_::UI_::ParkOwnClone(entry);
    if (widgetItems) entry->transform()->SetParent(widgetItems->transform(), false);
    _poolItems.push(entry);
  }
  _visibleItems.clear();
}

// Brings a reused chooser back to its empty state. The Set methods call it before storing their
// callback, since it drops all three; the selection is reset as well, so an old key can't be
// reported to a new caller.
void ChangeEquipChooser::Clear() {
  _onSelectEquip = nullptr;
  _onSelectConvergence = nullptr;
  _onSelectBattery = nullptr;
  _selectedEquipId.clear();
  _selectedConvergenceKey = 0;
  _selectedBatteryKey.clear();
  AllPush();
  effectList.clear();
}

Engine::Ref<ChangeEquipEntry> ChangeEquipChooser::TakeItem() {
  Engine::Ref<ChangeEquipEntry> entry;
  // A pooled reference may have become null in the meantime, so the loop drops such entries until
  // it finds a live one or the pool is empty.
  while (!entry && !_poolItems.empty()) {
    entry = _poolItems.top();
    _poolItems.pop();
  }
  if (!entry && uiframeItem) {
    // A new clone is made only when the pool has nothing to give, so the number of clones follows
    // the longest list shown so far.
    entry = Engine::Instantiate(uiframeItem, _gridItems ? _gridItems->transform() : transform());
  }
  // Null is returned when the pool is empty and there is no template. Callers test the result and
  // skip that candidate.
  if (!entry) return entry;
  _visibleItems.push_back(entry);
  if (_gridItems) entry->transform()->SetParent(_gridItems->transform(), false);
  // Position and scale are set afresh because the entry may come from another parent or an earlier
  // layout. The grid places it afterwards in LayOut.
  entry->transform()->localPosition(Engine::Vector3());
  entry->transform()->localScale(Engine::Vector3(1, 1, 1));
  DevKit_::UI_::HandOutOwnClone(entry);
  return entry;

}

// Call this after all entries have been taken. The grid is arranged first, then the toggle group
// collects its toggles anew, and only then is the first one switched on, so that a candidate is
// highlighted without a click.
void ChangeEquipChooser::LayOut() {
  if (_gridItems) {
    _gridItems->Reposition();
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(_gridItems->transform());
  }
  if (togglegroupItems) {
    togglegroupItems->Refresh();
    // An empty list has no toggle 0 to switch on.
    if (!togglegroupItems->Toggles().empty()) togglegroupItems->SetToggle(0, true, false);
    togglegroupItems->ExecuteOnToggleChange(0, true);
  } else {
    // Without a toggle group no entry can be found, so this call just empties the effect list and
    // refreshes its view.
    OnToggleOn(0);
  }
}

void ChangeEquipChooser::SetEquip(CodeType code, std::function<void(const std::string&)> onSelectEquip) {
  Clear();
  _onSelectEquip = std::move(onSelectEquip);
  std::vector<const Data::Source::Packet::EquipItem*> pieces;
  if (const auto heroes = Data::Manager::Common::HeroInventory()) {
    const int32_t level = Data::Manager::Commander::Level();
    for (const auto* piece : heroes->GetSortedCommanderEquipList(static_cast<int32_t>(code))) {
      const auto* row = piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
      // A piece is offered only if its row exists and the commander has reached its level: at
      // level 30 a row with LEVEL 30 passes and one with 31 does not. The comparator below relies
      // on this, as it reads the row without a null test.
      if (row && row->LEVEL <= level) pieces.push_back(piece);
    }
  }
  // Worn first, then the higher required level, then the higher grade.
  std::stable_sort(pieces.begin(), pieces.end(), [](const auto* a, const auto* b) {
    const bool wornA = !a->equip_hero_id.empty(), wornB = !b->equip_hero_id.empty();
    if (wornA != wornB) return wornA;
    const int32_t levelA = Table::Manager::item_base.GetItem(a->item_key)->LEVEL;
    const int32_t levelB = Table::Manager::item_base.GetItem(b->item_key)->LEVEL;
    if (levelA != levelB) return levelA > levelB;
    return a->grade > b->grade;
  });
  Engine::Ref<ChangeEquipChooser> self(this);
  for (const auto* piece : pieces) {
    if (auto entry = TakeItem()) {
      entry->SetEquip(piece).SetOnExcute([self](ChangeEquipEntry& chosen) {
        if (self) self->SelectEquip(chosen);
      });
    }
  }
  LayOut();
}

void ChangeEquipChooser::SetConvergence(std::function<void(int32_t)> onSelectConvergence) {
  Clear();
  _onSelectConvergence = std::move(onSelectConvergence);
  Engine::Ref<ChangeEquipChooser> self(this);
  if (const auto nuclear = ChangeEquipNuclear()) {
    using State = Data::Target::nuclearData::ConvergenceState;
    for (const auto& convergence : nuclear->ConvergenceList()) {
      if (!convergence) continue;
      // Only convergences that are active or could be activated are offered; other states get no
      // entry.
      if (convergence->State != State::Activation && convergence->State != State::CanBeActivated) continue;
      const auto* row = convergence->TableItem();
      if (auto entry = TakeItem()) {
        // A convergence without a table row is still listed, with an empty icon name.
        entry->SetConvergence(convergence->Key(), row ? row->ICON_() : std::string())
            .SetOnExcute([self](ChangeEquipEntry& chosen) {
              if (self) self->SelectConvergence(chosen);
            });
      }
    }
  }
  LayOut();
}

void ChangeEquipChooser::SetBattery(std::function<void(const std::string&)> onSelectBattery) {
  Clear();
  _onSelectBattery = std::move(onSelectBattery);
  Engine::Ref<ChangeEquipChooser> self(this);
  if (const auto nuclear = ChangeEquipNuclear()) {
    // The key stays text from here through the entry to the callback. It is parsed only for the
    // icon and for the effect lookup.
    for (const auto& [key, count] : nuclear->paid_battery_buffs) {
      (void)count;
      if (auto entry = TakeItem()) {
        entry->SetBattery(key).SetOnExcute([self](ChangeEquipEntry& chosen) {
          if (self) self->SelectBattery(chosen);
        });
      }
    }
  }
  LayOut();
}

void ChangeEquipChooser::OnToggleOn(int index) {
  // The Select methods append to effectList, so it is emptied first, or the lines of the previous
  // candidate would stay above the new ones.
  effectList.clear();
  if (togglegroupItems && index >= 0 && index < static_cast<int>(togglegroupItems->Toggles().size())) {
    // The entry is found through the toggle's own object and not by indexing _visibleItems, so the
    // result doesn't depend on both lists having the same order.
    const auto& toggle = togglegroupItems->Toggles()[static_cast<size_t>(index)];
    if (auto entry = toggle ? toggle->GetComponent<ChangeEquipEntry>() : Engine::Ref<ChangeEquipEntry>()) entry->Excute();
  }
  // Comes after the entry's action, which has by then filled effectList.
  if (scrollview) scrollview->BuildAndRefresh(ChangeEquipLocation::None);
}

void ChangeEquipChooser::SelectEquip(ChangeEquipEntry& entry) {
  // The id is recorded before the lookup, so the candidate counts as selected even when no effect
  // lines can be shown for it.
  _selectedEquipId = entry.EquipId();
  const auto heroes = Data::Manager::Common::HeroInventory();
  const auto* piece = heroes ? heroes->GetEquipItem(_selectedEquipId) : nullptr;
  if (!piece) return;
  for (const auto* line : Table::Manager::skill_equip.GetSkillEquip(piece->item_key)) {
    // Lines are shown one by one with ready-made value text. Nothing is merged by ability here,
    // unlike the editor's totals.
    if (line) effectList.emplace_back(ToLocalize(line->DESC1_), line->GetAbilityString(piece->grade));
  }
}

void ChangeEquipChooser::SelectConvergence(ChangeEquipEntry& entry) {
  _selectedConvergenceKey = entry.ConvergenceKey();
  const auto nuclear = ChangeEquipNuclear();
  // The row is reached through the module's own convergence data and not straight from the table;
  // a null at any step leaves the effect list empty.
  const auto convergence = nuclear ? nuclear->GetConvergence(_selectedConvergenceKey) : nullptr;
  const auto* row = convergence ? convergence->TableItem() : nullptr;
  if (!row) return;
  for (const auto* ability : row->GetAllAbility()) {
    effectList.emplace_back(ability->DESC1(), Zov::Text::FormatValues("{0}", ability->VALUE));
  }
}

void ChangeEquipChooser::SelectBattery(ChangeEquipEntry& entry) {
  _selectedBatteryKey = entry.BatteryKey();
  int32_t key = 0;
  // An unreadable key stays selected as text but yields no effect lines.
  if (!ChangeEquipParses(_selectedBatteryKey, key)) return;
  const auto* row = Table::Manager::skill_buffsp2_list.GetItem(key);
  if (!row) return;
  for (const auto* ability : row->GetAllAbility()) {
    effectList.emplace_back(ability->DESC(), Zov::Text::FormatValues("{0}", ability->VALUE));
  }
}

void ChangeEquipChooser::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitem) return;
  // effectList was already filled by the selected entry's action, so only one template per line is
  // pushed here.
  for (size_t i = 0; i < effectList.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void ChangeEquipChooser::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto line = item.As<ChangeEquipLine>();
  // The same guard as in the editor: an item of another type or an index beyond the present list
  // is ignored.
  if (!line || index < 0 || index >= static_cast<int>(effectList.size())) return;
  line->Set(effectList[static_cast<size_t>(index)].effect, effectList[static_cast<size_t>(index)].value);
}

void ChangeEquipChooser::OnClickSelect() {
  // Taken before the close, which a pooled popup may follow with a reuse.
  auto onEquip = _onSelectEquip;
  auto onConvergence = _onSelectConvergence;
  auto onBattery = _onSelectBattery;
  const std::string equipId = _selectedEquipId;
  const int32_t convergenceKey = _selectedConvergenceKey;
  const std::string batteryKey = _selectedBatteryKey;
  Close();
  // Clear followed by a single assignment in each Set method leaves at most one callback set, so
  // one of these calls runs at most. An empty id or a 0 key is passed on as it is, and the editor
  // ignores it.
  if (onEquip) onEquip(equipId);
  if (onConvergence) onConvergence(convergenceKey);
  if (onBattery) onBattery(batteryKey);
}

}  // namespace Zov::Scene::Ui::Content::Commander
