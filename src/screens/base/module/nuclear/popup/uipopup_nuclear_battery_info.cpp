/*
 * Fills one popup with either a battery or a convergence, and passes button clicks on to the
 * opener's actions. SetContents clears the previous contents, looks up the key in the tables or in
 * the player's nuclear module data, and builds one line per ability through AddEffect. Lines move
 * between a visible list and a pool, so refilling the popup reuses them. Both actions last until
 * the popup closes, and a click closes the popup before its action runs.
 */
#include "screens/base/module/nuclear/popup/uipopup_nuclear_battery_info.h"

#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "core/util/game/game_enums.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/value_format.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/vip.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/nuclear/ui_catalytic_effect_info_item.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp {

namespace {

using BatteryInfo = UipopupNuclearBatteryInfo;
using Zov::Extension::ToLocalize;

// Runs during static initialisation, before a template can ask for the class. The strings are the
// field names that template data is matched against, so renaming a member must leave its string
// alone. A new template field needs an entry here, in the copy constructor and in VisitReferences.
const bool kBatteryInfoTypes = [] {
  Engine::TemplateTypes::Register<BatteryInfo>(BatteryInfo::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &BatteryInfo::buttonClose)
      .Field("labelTitle", &BatteryInfo::labelTitle)
      .Field("spriteIcon", &BatteryInfo::spriteIcon)
      .Field("labelName", &BatteryInfo::labelName)
      .Field("widgetMiddle", &BatteryInfo::widgetMiddle)
      .Field("labelAbilitiesTitle", &BatteryInfo::labelAbilitiesTitle)
      .Field("gridAbilities", &BatteryInfo::gridAbilities)
      .Field("uiframeEffectItem", &BatteryInfo::uiframeEffectItem)
      .Field("widgetChange", &BatteryInfo::widgetChange)
      .Field("buttonChange", &BatteryInfo::buttonChange)
      .Field("labelChangeButton", &BatteryInfo::labelChangeButton)
      .Field("widgetChangeAndFavorite", &BatteryInfo::widgetChangeAndFavorite)
      .Field("buttonFavorite", &BatteryInfo::buttonFavorite)
      .Field("labelFavoriteButton", &BatteryInfo::labelFavoriteButton);
  return true;
}();

template <class C>
void BatteryInfoShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// A DESC2_ of 0 means the row has no unit, so the value is shown bare.
std::string BatteryInfoUnit(const Table::skill_buffspTableItem& row) {
  return row.DESC2_ == 0 ? std::string() : ToLocalize(row.DESC2_);
}

// Whether one of the player's VIP buffs gives the convergence shortcut.
bool BatteryInfoHasFavorites() {
  // Null buffs and buffs without an ability row are skipped, and the first match ends the search.
  for (const auto* buff : Data::Manager::VIP::Buffs()) {
    const auto* ability = buff ? Table::Manager::ability_base.GetItem(buff->ABILITY_KEY) : nullptr;
    if (ability && ability->AbilityKey() == Data::Ability::Key::buffsp_list_shortcut) return true;
  }
  return false;
}

}  // namespace

BatteryInfo::UipopupNuclearBatteryInfo() { (void)kBatteryInfoTypes; }
// Copies only the fields a template fills. The actions, the visible lines and the pool start
// empty, so a copy never shares lines or callbacks with its source.
BatteryInfo::UipopupNuclearBatteryInfo(const UipopupNuclearBatteryInfo& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle), spriteIcon(other.spriteIcon),
      labelName(other.labelName), widgetMiddle(other.widgetMiddle), labelAbilitiesTitle(other.labelAbilitiesTitle),
      gridAbilities(other.gridAbilities), uiframeEffectItem(other.uiframeEffectItem), widgetChange(other.widgetChange),
      buttonChange(other.buttonChange), labelChangeButton(other.labelChangeButton),
      widgetChangeAndFavorite(other.widgetChangeAndFavorite), buttonFavorite(other.buttonFavorite),
      labelFavoriteButton(other.labelFavoriteButton) {}
BatteryInfo::~UipopupNuclearBatteryInfo() = default;

void BatteryInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(labelTitle), v(spriteIcon), v(labelName), v(widgetMiddle), v(labelAbilitiesTitle),
      v(gridAbilities), v(uiframeEffectItem), v(widgetChange), v(widgetChangeAndFavorite), v(buttonFavorite),
      v(labelFavoriteButton);
  for (auto& b : buttonChange) v(b);
  for (auto& l : labelChangeButton) v(l);
  for (auto& e : _visibleEffectItems) v(e);
}

void BatteryInfo::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetLocalized(labelTitle, 101671);
  Extension::SetLocalized(labelAbilitiesTitle, 100480);
  Extension::SetLocalized(labelFavoriteButton, 101860);
  // This item is the model that AddEffect clones, so it stays hidden itself.
  if (uiframeEffectItem) uiframeEffectItem->sceneObject()->SetActive(false);
  Engine::Ref<BatteryInfo> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  // The action is taken before the close drops it.
  for (const auto& button : buttonChange) {
    if (!button) continue;
    button->onClick.Set([self] {
      if (!self) return;
      auto action = self->_onClickOkButton;
      self->Close();
      if (action) action();
    });
  }
  if (buttonFavorite) {
    buttonFavorite->onClick.Set([self] {
      if (!self) return;
      auto action = self->_onClickFavoriteButton;
      self->Close();
      if (action) action();
    });
  }
}

// Dropping the actions releases whatever they captured, and a later opening cannot run an action
// left from this one.
void BatteryInfo::OnClose() {
  PopupContent::OnClose();
  _onClickOkButton = nullptr;
  _onClickFavoriteButton = nullptr;
}

void BatteryInfo::AddEffect(const std::string& title, const std::string& value) {
  Engine::Ref<EffectItem> line;
  // References that have become null while pooled are discarded until a live line turns up or the
  // pool is empty.
  while (!line && !_poolEffectItems.empty()) {
    line = _poolEffectItems.top();
    _poolEffectItems.pop();
  }
  // Without a grid the lines hang directly under the popup.
  const Engine::Ref<Engine::Transform> parent = gridAbilities ? gridAbilities->transform() : transform();
  if (!line && uiframeEffectItem) line = Engine::Instantiate(uiframeEffectItem, parent);
  if (!line) return;
  _visibleEffectItems.push_back(line);
  // A pooled line still sits under widgetMiddle, so it is moved back for every use, and its local
  // transform is reset after the move because it is relative to the new parent.
  line->transform()->SetParent(parent, false);
  Vantel::Framework::Extension::ComponentExtension::SetLocalTransformDefault(line);
  DevKit_::UI_::HandOutOwnClone(line);
  line->Set(title, value);
}

// The key is a skill_buffsp2_list key for a battery and a convergence key otherwise. An unknown
// key leaves the name empty and adds no lines, but the buttons are still set up.
void BatteryInfo::SetContents(eType type, int32_t key, const std::string& okText, std::function<void()> onClickOk,
                              std::function<void()> onClickFavorite) {
  Extension::SetText(labelName, std::string());
  if (spriteIcon) spriteIcon->spriteName.clear();
  BatteryInfoShow(widgetChange, false);
  BatteryInfoShow(widgetChangeAndFavorite, false);
  // Lines are parked front to back, so the last one ends on top of the pool: after A, B, C the
  // next fill takes C first. This is harmless because AddEffect sets title and value anew.
  while (!_visibleEffectItems.empty()) {
    auto line = _visibleEffectItems.front();
    _visibleEffectItems.erase(_visibleEffectItems.begin());
    if (!line) continue;
    DevKit_::UI_::ParkOwnClone(line);
    // Takes the parked line out of the grid, so that the Reposition below does not have to place
    // it.
    if (widgetMiddle) line->transform()->SetParent(widgetMiddle->transform(), false);

    _poolEffectItems.push(line);
  }
  if (type == eType::battery) {
    if (const auto* row = Table::Manager::skill_buffsp2_list.GetItem(key)) {
      Extension::SetText(labelName, row->NAME());
      Extension::SetIconSkill(spriteIcon, std::to_string(row->ICON));
      for (const auto* ability : row->GetAllAbility()) {
        // Only the plus sign is added by hand, since a negative number brings its own minus. With
        // the unit "%", 5 becomes "+5%", -5 becomes "-5%" and 0 becomes "0%".
        AddEffect(ability->DESC1(), Zov::Text::FormatValues("{0}{1}{2}", ability->VALUE > 0 ? "+" : "",
                                                            ability->VALUE, BatteryInfoUnit(*ability)));
      }
    }
    BatteryInfoShow(widgetChange, true);
  } else {
    const auto nuclear = std::dynamic_pointer_cast<Data::Target::nuclearData>(
        Data::Manager::Module::GetUnique(Data::EModuleType::nuclear));
    // A null at any step, be it the module data, the convergence or its row, ends in a null row
    // and skips the block.
    const auto convergence = nuclear ? nuclear->GetConvergence(key) : nullptr;
    if (const auto* row = convergence ? convergence->TableItem() : nullptr) {
      Extension::SetText(labelName, row->NAME_());
      Extension::SetIconSkill(spriteIcon, row->ICON_());
      for (const int32_t abilityKey : convergence->BuffSpTableItemKeys()) {
        if (const auto* ability = Table::Manager::skill_buffsp.GetItem(abilityKey)) {
          // Convergence values get no plus sign: 5 with the unit "%" reads "5%".
          AddEffect(ability->DESC1(), Zov::Text::FormatValues("{0}{1}", ability->VALUE, BatteryInfoUnit(*ability)));
        }
      }
    }
    // Exactly one of the two button groups is shown for a convergence.
    const bool favorites = BatteryInfoHasFavorites();
    BatteryInfoShow(widgetChangeAndFavorite, favorites);
    BatteryInfoShow(widgetChange, !favorites);
  }
  // Laid out once, after all lines are in place.
  if (gridAbilities) gridAbilities->Reposition();
  // All the labels get the text, so it is right whichever button group is visible.
  for (const auto& label : labelChangeButton) Extension::SetText(label, okText);
  _onClickOkButton = std::move(onClickOk);
  _onClickFavoriteButton = std::move(onClickFavorite);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp
