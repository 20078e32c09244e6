/*
 * Turns a captain's worn pieces into equipment set displays in two forms. The strip counts pieces
 * per set itself and shows an icon for a set once at least one of its options is reached; the
 * popup takes its rows and counts from the captain's own GetSetInfos. The strip's SetHero stores a
 * copy of the captain, and a click hands that copy to the popup, so SetHero has to come before a
 * click can open anything. The slot block works apart from both and passes the captain on to its
 * six slot frames.
 */
#include "screens/commander/captain_hall/ui_frame_captain_equipment_set_effect.h"

#include <algorithm>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/module/mother_tower/ui_frame_captain_equipment_slot.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using SlotBlock = UiFrameCaptainEquipmentSlots;
using SetStrip = UiFrameCaptainEquipmentSetEffect;
using SetLine = UiFrameCaptainEquipmentSetInformation;
using SetPopup = Popup::UiPopupCaptainEquipmentSetEffect;
using Zov::Data::Target::DataHero::Hero;
using Zov::Extension::ToLocalize;

// The initialiser runs for its side effect of registering the four types; the value true carries
// nothing. Fields filled at run time, such as _cachedSlots, _shownSets and the popup's two line
// lists, are left out of the registration.
const bool kSetEffectTypes = [] {
  Engine::TemplateTypes::Register<SlotBlock>(SlotBlock::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeWeapon", &SlotBlock::uiframeWeapon)
      .Field("uiframeArmor", &SlotBlock::uiframeArmor)
      .Field("uiframeGlove", &SlotBlock::uiframeGlove)
      .Field("uiframeHelmet", &SlotBlock::uiframeHelmet)
      .Field("uiframePants", &SlotBlock::uiframePants)
      .Field("uiframeAccesory", &SlotBlock::uiframeAccesory);
  Engine::TemplateTypes::Register<SetLine>(SetLine::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelLevel", &SetLine::labelLevel)
      .Field("labelName", &SetLine::labelName)
      .Field("spriteIcon", &SetLine::spriteIcon)
      .Field("widgetPart", &SetLine::widgetPart)
      .Field("widgetOn", &SetLine::widgetOn)
      .Field("widgetOff", &SetLine::widgetOff)
      .Field("labelTitleOn", &SetLine::labelTitleOn)
      .Field("labelTitleOff", &SetLine::labelTitleOff)
      .Field("labelDescOn", &SetLine::labelDescOn)
      .Field("labelDescOff", &SetLine::labelDescOff)
      .Field("labelValueOn", &SetLine::labelValueOn)
      .Field("labelValueOff", &SetLine::labelValueOff);
  Engine::TemplateTypes::Register<SetStrip>(SetStrip::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelSetName", &SetStrip::labelSetName)
      .Field("buttonSetInformation", &SetStrip::buttonSetInformation)
      .Field("grid", &SetStrip::grid)
      .Field("widgetSetIcon", &SetStrip::widgetSetIcon)
      .Field("spriteSetIcon", &SetStrip::spriteSetIcon);
  Engine::TemplateTypes::Register<SetPopup>(SetPopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &SetPopup::labelTitle)
      .Field("buttonClose", &SetPopup::buttonClose)
      .Field("uiframeSetInformation", &SetPopup::uiframeSetInformation)
      .Field("table", &SetPopup::table)
      .Field("widgetPool", &SetPopup::widgetPool);
  return true;
}();

template <class W>
void ShowSetPart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// The label lists may be shorter than the list of parts or have gaps, so a missing label is
// skipped instead of being indexed out of range.
template <class T>
void SetText(const std::vector<Engine::Ref<T>>& labels, size_t i, const std::string& text) {
  if (i < labels.size() && labels[i]) labels[i]->text(text);
}

// The set key of each worn piece, grouped with its piece count, first worn first.
std::vector<std::pair<int32_t, int32_t>> WornSets(const Hero& hero) {
  // A vector searched linearly keeps the order in which sets are first met, which a map would lose
  // and which later decides ties in the strip. Pieces with set keys 7, 9, 7 give {7, 2}, {9, 1}.
  std::vector<std::pair<int32_t, int32_t>> groups;
  const auto inventory = Data::Manager::Common::HeroInventory();
  for (const auto& [code, id] : hero.Equips()) {
    // Empty slots, ids the inventory does not know and pieces without a set are passed over. With
    // no inventory at all the result is empty.
    if (id.empty() || !inventory) continue;
    const auto* piece = inventory->GetEquipItem(id);
    if (!piece || piece->item_key == 0) continue;
    const auto* info = Table::Manager::item_captain_equip_info.GetItem(piece->item_key);
    if (!info || info->SET_KEY == 0) continue;
    auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == info->SET_KEY; });
    if (found == groups.end()) {
      groups.emplace_back(info->SET_KEY, 1);
    } else {
      ++found->second;
    }
  }
  return groups;
}

}  // namespace

// ---- the slot block ----

void SlotBlock::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeWeapon), v(uiframeArmor), v(uiframeGlove), v(uiframeHelmet), v(uiframePants), v(uiframeAccesory);
  // The cache holds its own refs beside the six fields and is copied with them by the defaulted
  // copy constructor, so the visitor has to be given both.
  for (auto& [code, slot] : _cachedSlots) v(slot);
}

const std::vector<std::pair<int32_t, Engine::Ref<UiFrameCaptainEquipmentSlot>>>& SlotBlock::slots() {
  // The pairs are stored even when a field is null, which is why callers test each slot. Once
  // built, the cache does not follow later changes to the fields.
  if (_cachedSlots.empty()) {
    _cachedSlots = {{1601, uiframeWeapon}, {1602, uiframeHelmet}, {1603, uiframeArmor},
                    {1605, uiframeGlove},  {1604, uiframePants},  {1606, uiframeAccesory}};
  }
  return _cachedSlots;
}

void SlotBlock::ActiveEquipSlots(const Hero& hero) {
  sceneObject()->SetActive(true);
  for (const auto& [code, slot] : slots()) {
    if (slot) slot->Set(hero, code);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

void SlotBlock::InActiveEquipSlots() { sceneObject()->SetActive(false); }

// Leaves the block's active state alone; only the slots are changed.
void SlotBlock::UnsetEquipSlots() {
  for (const auto& [code, slot] : slots()) {
    if (slot) slot->Unset();
  }
}

// ---- one set of the popup ----

void SetLine::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelLevel), v(labelName), v(spriteIcon);
  // The lists are reached by pointer so that the visitor gets the refs held in the fields; a
  // braced list of the vectors themselves would hand it copies.
  for (auto* list : {&widgetPart, &widgetOn, &widgetOff}) {
    for (auto& w : *list) v(w);
  }
  for (auto* list : {&labelTitleOn, &labelTitleOff, &labelDescOn, &labelDescOff, &labelValueOn, &labelValueOff}) {
    for (auto& l : *list) v(l);
  }
}

// One index ties an option to its part, its two looks and its labels. Parts beyond the options, or
// whose ability is not in the table, are hidden; options beyond the parts are not shown.
SetLine& SetLine::Set(const Table::item_captain_equip_setTableItem& setItem, int32_t setCount) {
  if (labelLevel) labelLevel->text(Extension::ToLevel(setItem.LEVEL));
  if (labelName) labelName->text(ToLocalize(setItem.NAME_));
  if (spriteIcon) Extension::SetIconItem(spriteIcon, setItem.ICON);
  const auto& options = setItem.Options();
  for (size_t i = 0; i < widgetPart.size(); ++i) {
    const auto* ability = i < options.size() ? Table::Manager::ability_base.GetItem(options[i].AbilityKey) : nullptr;
    ShowSetPart(widgetPart[i], ability != nullptr);
    if (!ability) continue;
    const auto& option = options[i];
    const std::string title = Zov::Text::Format(ToLocalize(kTextPieces), option.PieceCount);
    const std::string desc = ToLocalize(ability->DESC1_);
    // At most three decimals are kept and trailing zeros dropped, so 12.50 becomes 12.5 before the
    // suffix. A DESC2_ of 0 means no suffix text, so nothing is looked up for it.
    const std::string value = Zov::Text::FormatValues(
        "{0:0.###}{1}", option.AbilityValue, ability->DESC2_ == 0 ? std::string() : ToLocalize(ability->DESC2_));
    // Both looks get the same texts, so choosing between them below is just a matter of switching
    // widgets on and off.
    SetText(labelTitleOn, i, title), SetText(labelTitleOff, i, title);
    SetText(labelDescOn, i, desc), SetText(labelDescOff, i, desc);
    SetText(labelValueOn, i, value), SetText(labelValueOff, i, value);
    // The threshold is inclusive: with 3 pieces worn, an option for 2 shows its on look and one
    // for 4 its off look.
    const bool reached = setCount >= option.PieceCount;
    if (i < widgetOn.size()) ShowSetPart(widgetOn[i], reached);
    if (i < widgetOff.size()) ShowSetPart(widgetOff[i], !reached);
  }
  return *this;
}

// ---- the strip ----

void SetStrip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelSetName), v(buttonSetInformation), v(grid);
  for (auto& w : widgetSetIcon) v(w);
  for (auto& s : spriteSetIcon) v(s);
}

void SetStrip::Awake() {
  UiFrame::Awake();
  Extension::SetLocalized(labelSetName, kTextTitle);
  // The click handlers hold a ref to the strip and test it before use, as they can outlive this
  // call. The button and the icons share one handler; an icon opens the popup only if its scene
  // object carries a Button.
  Engine::Ref<SetStrip> self(this);
  const auto open = [self] {
    if (self) self->OpenPopup();
  };
  Extension::SetClickEvent(buttonSetInformation, open);
  for (const auto& icon : widgetSetIcon) {
    if (!icon) continue;
    if (auto button = icon->sceneObject()->GetComponent<Widgets::Button>()) {
      Extension::SetClickEvent(Engine::Ref<Widgets::Button>(button), open);
    }
  }
}

// Lays the icons out again on enabling, so icons switched while the strip was disabled are placed
// too.
void SetStrip::OnEnable() {
  UiFrame::OnEnable();
  if (grid) grid->Reposition();
}

void SetStrip::SetHero(const Hero& hero) {
  // A copy is kept so that a later click does not depend on the caller's object still being alive.
  _hero = std::make_shared<Hero>(hero);
  struct Shown {
    int32_t key;
    int32_t sort;
    const Table::item_captain_equip_setTableItem* row;
  };
  std::vector<Shown> sets;
  for (const auto& [key, count] : WornSets(hero)) {
    const auto* row = Table::Manager::item_captain_equip_set.GetItem(key);
    if (!row) continue;
    const auto& options = row->Options();
    // One reached option is enough to count the set as active. The count is captured by an
    // initialiser because C++17 does not allow a structured binding to be captured by name.
    const bool active = std::any_of(options.begin(), options.end(),
                                    [count = count](const auto& o) { return o.IsReachedBy(count); });
    if (active) sets.push_back({key, row->SORT, row});
  }
  // Higher SORT comes first, and the stable sort keeps equal ones in worn order: values 10, 30, 10
  // become 30, the first 10, the second 10.
  std::stable_sort(sets.begin(), sets.end(), [](const Shown& a, const Shown& b) { return a.sort > b.sort; });
  _shownSets.clear();
  for (const auto& s : sets) _shownSets.push_back(s.key);
  // Runs over the icon places, not the sets, so places left from an earlier captain with more sets
  // are switched off.
  for (size_t i = 0; i < widgetSetIcon.size(); ++i) {
    const bool shown = i < sets.size();
    ShowSetPart(widgetSetIcon[i], shown);
    if (shown && i < spriteSetIcon.size() && spriteSetIcon[i]) Extension::SetIconItem(spriteSetIcon[i], sets[i].row->ICON);
  }
  if (grid) grid->Reposition();
}

void SetStrip::OpenPopup() {
  if (!_hero) return;
  if (auto popup = Zov::UI_::OpenPopUp<SetPopup>(false, true)) popup->SetHero(*_hero);
}

// ---- the popup ----

namespace Popup {

void SetPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(uiframeSetInformation), v(table), v(widgetPool);
  for (auto& f : _visible) v(f);
  for (auto& f : _pooled) v(f);
}

void SetPopup::InitializePage() {
  PopupContent::InitializePage();
  // This frame is only the model that SetHero clones, so it stays hidden itself.
  ShowSetPart(uiframeSetInformation, false);
  Extension::SetLocalized(labelTitle, kTextTitle);
  Engine::Ref<SetPopup> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
}

// Can be called again on an open popup: the lines in use are parked first, then taken back as
// needed. Going from three sets to two parks three, reuses two and leaves one in the pool.
SetPopup& SetPopup::SetHero(const Hero& hero) {
  for (auto& frame : _visible) {
    if (!frame) continue;
    DevKit_::UI_::ParkOwnClone(frame);
    if (widgetPool) frame->transform()->SetParent(widgetPool->transform(), false);
    _pooled.push_back(frame);
  }
  _visible.clear();
  for (const auto& [row, count] : hero.GetSetInfos()) {
    if (!row) continue;
    Engine::Ref<SetFrame> frame;
    if (!_pooled.empty()) {
      frame = _pooled.back();
      _pooled.pop_back();
    } else if (uiframeSetInformation) {
      // A new line is cloned only when the pool is empty; without a model to clone, the set is
      // skipped.
      frame = Engine::Instantiate(uiframeSetInformation);
    }
    if (!frame) continue;
    frame->transform()->SetParent(table ? table->transform() : transform(), false);
    // Position and scale are reset because a reused line still carries those of its former place.
    frame->transform()->localPosition({0, 0, 0});
    frame->transform()->localScale({1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(frame);
    frame->Set(*row, count);

    _visible.push_back(frame);
  }
  // The layout runs once, after every line has its parent and its texts.
  if (table) table->Reposition();
  return *this;
}

}  // namespace Popup

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
