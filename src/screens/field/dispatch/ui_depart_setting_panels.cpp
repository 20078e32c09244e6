/*
 * Drives four small frames used while a fleet is being put together: a captain slot, a departure
 * summary, a target summary and a ship-count row. Their widget fields are registered by name with
 * the template system; Awake or Initialize then sets the fixed texts and click handlers, and a Set
 * call fills in the data. The slot and the row also remember a key and the callbacks of their
 * owner, and player input leaves through those callbacks. The two summaries keep no data beyond
 * their widgets, and their buttons lead to static handlers that open a shortcut, a message box or
 * an item list.
 */
#include "screens/field/dispatch/ui_depart_setting_panels.h"

#include <memory>
#include <utility>

#include "core/util/debug/debug.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_utility.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "core/ui/ui_frame_extension.h"
#include "data/tables/ship_tables.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/content/commander/ui_popup_captain_info.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"

namespace Zov::Scene::Ui::Content::Field::Depart {

namespace {

using Zov::Extension::ToLocalize;
using Slot = UiFrameDepartSelectedCaptainItem;
using DepartInfo = UiDepartSettingDepartInfo;
using TargetPanel = UiDepartSettingTargetInfo;
using Type = UiDepartSetting::EntityType;
using Action = UiDepartSetting::EActionType;

// The lambda runs during static initialization, and the bool exists only to give that call a place
// to run. The compiler does not check that a field's string and its member pointer agree, so a
// renamed or added widget needs its line here kept in step by hand.
const bool kPanelTypes = [] {
  Engine::TemplateTypes::Register<Slot>(Slot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeCaptain", &Slot::uiframeCaptain)
      .Field("widgetEmptySlot", &Slot::widgetEmptySlot)
      .Field("labelEmptyTitle", &Slot::labelEmptyTitle)
      .Field("labelEmptyDesc", &Slot::labelEmptyDesc)
      .Field("labelHeroName", &Slot::labelHeroName)
      .Field("captainSlot", &Slot::captainSlot)
      .Field("SpriteIcon", &Slot::SpriteIcon)
      .Field("widgetDetail", &Slot::widgetDetail)
      .Field("spriteSkill", &Slot::spriteSkill)
      .Field("labelLevel", &Slot::labelLevel)
      .Field("spriteRate", &Slot::spriteRate)
      .Field("widgetStarRoot", &Slot::widgetStarRoot)
      .Field("buttonCaptainInfo", &Slot::buttonCaptainInfo)
      .Field("widgetLock", &Slot::widgetLock)
      .Field("labelLockDesc", &Slot::labelLockDesc)
      .Field("spriteStar", &Slot::spriteStar);
  Engine::TemplateTypes::Register<DepartInfo>(DepartInfo::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("label_static_ship_count", &DepartInfo::label_static_ship_count)
      .Field("label_count", &DepartInfo::label_count)
      .Field("label_static_loadge_count", &DepartInfo::label_static_loadge_count)
      .Field("label_loadage", &DepartInfo::label_loadage)
      .Field("img_loadage", &DepartInfo::img_loadage)
      .Field("label_static_action_point", &DepartInfo::label_static_action_point)
      .Field("label_actionpoint", &DepartInfo::label_actionpoint);
  Engine::TemplateTypes::Register<TargetPanel>(TargetPanel::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("label_battle_point", &TargetPanel::label_battle_point)
      .Field("BtnBuff", &TargetPanel::BtnBuff)
      .Field("labelTarget", &TargetPanel::labelTarget)
      .Field("label_target_name", &TargetPanel::label_target_name)
      .Field("widgetNotice", &TargetPanel::widgetNotice)
      .Field("label_notice", &TargetPanel::label_notice);
  Engine::TemplateTypes::Register<UiHarborPresetCreaterItem>(UiHarborPresetCreaterItem::FullName)
      .Field("scrollviewitem", &UiHarborPresetCreaterItem::scrollviewitem)
      .Field("widgetShip", &UiHarborPresetCreaterItem::widgetShip)
      .Field("labelShipName", &UiHarborPresetCreaterItem::labelShipName)
      .Field("slider", &UiHarborPresetCreaterItem::slider);
  return true;
}();

// Switches the whole scene object, while Enable below goes through the label's own SetEnable. An
// unset widget, or one without a scene object, is passed over.
template <class T>
void Show(const Engine::Ref<T>& widget, bool on) {
  if (widget && widget->sceneObject()) widget->sceneObject()->SetActive(on);
}

void Enable(const Engine::Ref<XUILabel>& label, bool on) {
  if (label) label->SetEnable(on);
}

// Sends the shortcut node three strings: the kind in decimal, the fixed word "Depart", and "1" or
// "0" for unfolded. OnClickCountPlus therefore sends "10", "Depart", "1", and OnClickBuff sends
// "0", "Depart", "0".
void RunStationBuff(int32_t kind, bool unfolded) {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(DepartInfo::kStationBuffNode),
                std::vector<std::string>{std::to_string(kind), "Depart", unfolded ? "1" : "0"});
}

}  // namespace

// ---- the captain slot ---------------------------------------------------------------------------

void Slot::VisitReferences(Engine::ReferenceVisitor& v) {
  // A Ref member added to the class has to be added here too, or the visitor never meets it.
  UiFrame::VisitReferences(v);
  v(uiframeCaptain), v(widgetEmptySlot), v(labelEmptyTitle), v(labelEmptyDesc), v(labelHeroName), v(captainSlot), v(SpriteIcon);
  v(widgetDetail), v(spriteSkill), v(labelLevel), v(spriteRate), v(widgetStarRoot), v(buttonCaptainInfo);
  v(widgetLock), v(labelLockDesc);
  // Taken by reference, so the visitor is handed the stored element and not a copy of it.
  for (auto& star : spriteStar) v(star);
}

void Slot::Awake() {
  UiFrame::Awake();
  if (!uiframeCaptain) uiframeCaptain = Engine::Ref<Slot>(this);
  // A slot that carries its own button reports its taps as a selection.
  if (auto own = sceneObject()->GetComponent<Widgets::Button>()) {
    // The handler goes through a Ref and tests it at each tap, so a Ref that no longer resolves
    // turns the tap into nothing.
    Engine::Ref<Slot> self(this);
    Extension::SetClickEvent(own, [self] {
      if (self) self->OnClick();
    });
  }
  if (labelHeroName) labelHeroName->SetByTableKey(kTextEmptyName);
  if (labelLockDesc) {
    // The opening level comes from the game config and is read once, here; Set does not refresh
    // it. A config value of 12 reads "Lv.12".
    labelLockDesc->Set("Lv." + std::to_string(Table::Manager::game_config.GetInt("DEPART_SUB_HERO_SLOT_OPEN")));
  }
}

// Chooses one of three looks: locked, empty or filled. The lock is tested first, so a closed slot
// shows only its lock even when a key is passed in.
void Slot::Set(const std::string& heroKey, bool isOpened) {
  // Stored before the branches, so HeroKey, OnClick and the info popup see the new key even if the
  // slot is locked or the key finds no captain.
  _heroKey = heroKey;
  if (!isOpened) {
    Show(captainSlot, false);
    Show(widgetEmptySlot, false);
    Show(widgetLock, true);
    Show(labelHeroName, false);
  } else if (heroKey.empty()) {
    Show(captainSlot, false);
    Show(widgetEmptySlot, true);
    Show(widgetLock, false);
    Show(labelHeroName, false);
  } else {
    Show(captainSlot, true);
    const auto heroes = Data::Manager::Common::HeroList();
    // A key no longer in the list leaves the portrait as it was.
    if (const auto hero = heroes ? heroes->GetHeroByHeroBaseKey(heroKey) : nullptr) {
      // The name label, hidden by the locked and empty looks, is switched on again only inside
      // SetProfileUI.
      SetProfileUI(hero->BaseItem(), hero->Level());
    }
    Show(widgetEmptySlot, false);
    Show(widgetLock, false);
  }
  Engine::Ref<Slot> self(this);
  // The popup's key is read from the slot at the tap, not captured here, so it shows whichever
  // captain the slot holds by then.
  Extension::SetClickEvent(buttonCaptainInfo, [self] {
    if (!self) return;
    if (auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupCaptainInfo>()) {
      popup->SetContent(self->_heroKey);
    }
  });
}

// Writes the texts only. Whether the empty look is visible is decided by Set, so the two may be
// called in either order.
void Slot::SetEmptySlot(const std::string& title, const std::string& description) {
  if (labelEmptyTitle) labelEmptyTitle->Set(title);
  if (labelEmptyDesc) labelEmptyDesc->Set(description);
}

// Shares the label that carries the captain's name: a later Set that finds its captain overwrites
// the comment, and this call does not make a hidden label visible.
void Slot::SetComment(const std::string& text) {
  if (labelHeroName) labelHeroName->Set(text);
}

// Keeps a single callback; a second call replaces the first, and an empty one silences the slot.
void Slot::AddOnSelectHero(ClickEvent onSelectHero) { _onSelectHero = std::move(onSelectHero); }

// Reports the key whatever look is showing, so the callback receives an empty string from a slot
// set without a captain and must expect it.
void Slot::OnClick() {
  if (_onSelectHero) _onSelectHero(_heroKey);
}

// Fills the portrait from two tables: the base row gives the stars and the key into hero_list,
// which gives icon, grade, kind and name. A null row changes nothing. _heroKey is not touched
// here, so taps keep reporting the key of the last Set.
void Slot::SetProfileUI(const Table::hero_baseTableItem* row, int32_t level) {
  if (!row) return;
  const auto* list = Table::Manager::hero_list.GetItem(row->LIST_KEY);
  // A missing hero_list row falls back to an empty icon name, grade 1, kind 0 and text key 0, so
  // what a previous captain left in these widgets is still overwritten.
  Extension::SetIconCaptain(SpriteIcon, list ? list->ICON : std::string());
  Extension::SetIconCaptainGrade(spriteRate, list ? list->GRADE : 1);
  Extension::SetIconCaptainKind(spriteSkill, list ? list->KIND : 0);
  if (labelLevel) labelLevel->Set("Lv." + std::to_string(level));
  Show(widgetStarRoot, true);
  // With STAR at 3 and five sprites, indexes 0 to 2 are shown and 3 and 4 hidden. Hiding matters
  // as much as showing, since the slot may have held a captain with more stars.
  for (size_t i = 0; i < spriteStar.size(); ++i) Show(spriteStar[i], static_cast<int32_t>(i) < row->STAR);
  if (labelHeroName) {
    Show(labelHeroName, true);
    labelHeroName->SetByTableKey(list ? list->NAME_ : 0);
  }
  // Repeated for callers that come here directly instead of through Set.
  Show(captainSlot, true);
  if (sceneObject()) sceneObject()->SetActive(true);
}

// ---- the departure panel ------------------------------------------------------------------------

void DepartInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(label_static_ship_count), v(label_count), v(label_static_loadge_count), v(label_loadage), v(img_loadage);
  v(label_static_action_point), v(label_actionpoint);
}

// Sets the fixed captions, hides the value labels until Set has numbers for them, and returns the
// frame itself so that the call can be chained.
Engine::Ref<DepartInfo> DepartInfo::Initialize() {
  if (label_static_ship_count) label_static_ship_count->SetByTableKey(kTextShips);
  if (label_static_loadge_count) label_static_loadge_count->SetByTableKey(kTextLoading);
  if (label_static_action_point) label_static_action_point->SetByTableKey(kTextActionPoints);
  // The handlers are static members, so plain function pointers are enough and no reference to the
  // frame is held.
  const std::pair<Engine::Ref<XUILabel>, void (*)()> values[] = {
      {label_count, &OnClickCountPlus}, {label_loadage, &OnClickLoadgeInfo}, {label_actionpoint, &OnClickActionPointPlus}};
  for (const auto& [label, click] : values) {
    if (!label) continue;
    label->SetEnable(false);
    // A value label that carries a button leads to its shortcut.
    if (auto button = label->GetComponent<Widgets::Button>()) Extension::SetClickEvent(button, click);
  }
  return Engine::Ref<DepartInfo>(this);
}

// Shows the ship count, then either the action-point cost or the loading capacity, never both. The
// cost is tested first: 10 points show "10" and hide the capacity, while 0 goes on to the capacity
// rules.
void DepartInfo::Set(int32_t currentShips, int32_t maxShips, int32_t actionPoints, Action actionType, int64_t loadage,
                     const UiDepartSetting::TargetInfo* target) {
  if (label_count) {
    label_count->SetEnable(true);
    label_count->SetParamsOf(currentShips, maxShips);
  }
  if (actionPoints >= 1) {
    Enable(label_actionpoint, true);
    if (label_actionpoint) label_actionpoint->Set(std::to_string(actionPoints));
    Enable(label_loadage, false);
    return;
  }
  Enable(label_actionpoint, false);
  const auto a = static_cast<int32_t>(actionType);
  // Compared by number, so reordering the enumerators of EActionType would change which actions
  // show no capacity.
  if (a >= 5 && a <= 8) {
    Enable(label_loadage, false);
    return;
  }
  Enable(label_loadage, true);
  if (!target) return;
  const std::string capacity = Zov::Utility::String::Format::ToFormattedNumber(loadage);
  // A target with a resource shows that resource's icon. Without one, only a station shows a
  // capacity, with the general icon, and not when the action is defence_join; anything else hides
  // the label again.
  if (target->ResourceType() != Data::EResourceType::none) {
    if (label_loadage) label_loadage->Set(capacity);
    if (img_loadage) img_loadage->spriteName = GetLoadageIconName(target->ResourceType());
  } else if (actionType != Action::defence_join && target->type == Type::station) {
    if (label_loadage) label_loadage->Set(capacity);
    if (img_loadage) img_loadage->spriteName = "icon_capacity";
  } else {
    Enable(label_loadage, false);
  }
}

// An unlisted type gives an empty sprite name. Set screens out only none before calling, so a
// resource type added to the enum needs its case here.
std::string DepartInfo::GetLoadageIconName(Data::EResourceType type) {
  switch (type) {
    case Data::EResourceType::mineral: return "icon_work_11";
    case Data::EResourceType::metal: return "icon_work_12";
    case Data::EResourceType::gas: return "icon_work_13";
    case Data::EResourceType::silver: return "icon_work_14";
    case Data::EResourceType::gold: return "icon_work_15";
    default: return std::string();
  }
}

void DepartInfo::OnClickCountPlus() { RunStationBuff(kBuffDepartCount, true); }

void DepartInfo::OnClickLoadgeInfo() {
  Zov::UI::OpenMessageBoxOk(ToLocalize(kTextBoxTitle), ToLocalize(kTextLoadingInfo), nullptr);
}

void DepartInfo::OnClickActionPointPlus() { OpenActionPointItems(); }

// ---- the target panel ---------------------------------------------------------------------------

void TargetPanel::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(label_battle_point), v(BtnBuff), v(labelTarget), v(label_target_name), v(widgetNotice), v(label_notice);
}

// Sets what stays the same for the frame's whole life; the values that change with the target are
// left to ClearAll and Set.
void TargetPanel::Awake() {
  UiFrame::Awake();
  if (labelTarget) labelTarget->SetByTableKey(kTextTarget);
  if (BtnBuff) {
    BtnBuff->SetMainLabel(ToLocalize(kTextBuff));
    BtnBuff->SetEvent(&OnClickBuff);
  }
}

Engine::Ref<TargetPanel> TargetPanel::Initialize() {
  ClearAll();
  return Engine::Ref<TargetPanel>(this);
}

// Puts neutral values in place until the first Set, which decides afresh whether the notice is
// shown.
void TargetPanel::ClearAll() {
  if (label_battle_point) label_battle_point->Set("0");
  if (label_target_name) label_target_name->Set(std::string());
  Enable(label_notice, false);
}

// Picks at most one notice. A monster with an expectation text comes first, even for a rally join;
// a monster with an empty text falls through to the join test, and with neither the notice widget
// is hidden.
Engine::Ref<TargetPanel> TargetPanel::Set(Type targetType, Action actionType, const std::string& targetName,
                                          const std::string& expectText, int64_t battlePower) {
  if (targetType == Type::monster && !expectText.empty()) {
    Show(widgetNotice, true);
    Enable(label_notice, true);
    if (label_notice) label_notice->Set(expectText);
  } else if (actionType == Action::assemble_join) {
    Show(widgetNotice, true);
    Enable(label_notice, true);
    if (label_notice) label_notice->SetByTableKey(kTextRallyJoin);
  } else {
    Show(widgetNotice, false);
  }
  // Power and name are written whichever notice branch ran, so nothing of the former target
  // remains.
  if (label_battle_point) label_battle_point->Set(Zov::Utility::String::Format::ToFormattedNumber(battlePower));
  // A player's name may hold markup: shown as the letters it is.
  if (label_target_name) label_target_name->Set(Widgets::EscapeMarkup(targetName));
  return Engine::Ref<TargetPanel>(this);
}

void TargetPanel::OnClickBuff() { RunStationBuff(0, false); }

// ---- the preset editor's ship row --------------------------------------------------------------

using PresetRow = UiHarborPresetCreaterItem;

// The members are listed by hand: one added to the class and not to this list starts at its
// default in a copy. The ship key is left out as well, so a copy reports 0 until its own Set.
PresetRow::UiHarborPresetCreaterItem(const UiHarborPresetCreaterItem& other)
    : IScrollViewItem(other),
      scrollviewitem(other.scrollviewitem),
      widgetShip(other.widgetShip),
      labelShipName(other.labelShipName),
      slider(other.slider),
      MaxCount(other.MaxCount) {}

// Defined here, where UiIconShip is a complete type; the header itself only declares that class by
// name.
PresetRow::~UiHarborPresetCreaterItem() = default;

void PresetRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(scrollviewitem), v(widgetShip), v(labelShipName), v(slider), v(_iconShip);
}

// Wires the slider once for the life of the row. The listeners call members that read the current
// callbacks, so Set can replace those callbacks without wiring again.
void PresetRow::Awake() {
  IScrollViewItem::Awake();
  if (!scrollviewitem) scrollviewitem = Engine::Ref<PresetRow>(this);
  if (!slider) return;
  Engine::Ref<PresetRow> self(this);
  // The value passed in is ignored: OnSliderChanged reads the slider through CurrentCount, so a
  // report and a direct query give the same number.
  slider->AddOnChange([self](int64_t) {
    if (self) self->OnSliderChanged();
  });
  if (auto input = slider->Input()) {
    input->OnFocus.AddListener([self](bool focused) {
      if (self) self->OnInputFocus(focused);
    });
  }
  slider->SetMinMaxValue(0, 1, 0, false);
}

int32_t PresetRow::CurrentCount() const { return slider ? static_cast<int32_t>(slider->value()) : 0; }

// May be called again for another ship type: key, callbacks, name and slider range are all
// replaced, while the icon widget is kept.
void PresetRow::Set(int32_t shipKey, int32_t current, int32_t max, OnChangeSlider onChangeSlider,
                    OnFocused onFocused) {
  MaxCount = max;
  _ship_key = shipKey;
  _onChangeSlider = std::move(onChangeSlider);
  _onFocused = std::move(onFocused);
  // The icon is taken from the pool on the first Set and reused by later ones. If the pool gave
  // nothing, the handle stays empty and the next Set asks again.
  if (!_pooledIconShip) {
    _pooledIconShip = UiIconShip::Get();
    _iconShip = _pooledIconShip ? _pooledIconShip->Target() : Engine::Ref<UiIconShip>();
    if (_iconShip) {
      _iconShip->sceneObject()->SetActive(true);
      // The icon goes under widgetShip, or under the row itself when the template has none. The
      // depth is adjusted after that, because only then does the icon belong to this row.
      Utility::Extensions::SetParentFit(_iconShip, widgetShip ? widgetShip->transform() : transform());
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    }
  }
  if (_iconShip) _iconShip->Set(shipKey);
  if (labelShipName) {
    const auto* row = Table::Manager::unit_ship.GetItem(shipKey);
    labelShipName->Set(row ? ToLocalize(row->NAME_) : std::string());
  }
  // Quietly: filling the row is not a change of the player's.
  auto changed = std::move(_onChangeSlider);
  if (slider) slider->SetMinMaxValue(0, max, current, false);
  // Put back only once the slider has moved; any earlier and filling the row could reach the owner
  // as an edit.
  _onChangeSlider = std::move(changed);
}

// The slider is told to notify in both cases; what differs is whether a callback is there to hear
// it. SetSlider(30, false) takes the callback out first, so the slider moves to 30 and
// OnSliderChanged finds nothing to call. With force a copy is taken and the callback stays in
// place.
void PresetRow::SetSlider(int32_t value, bool force) {
  if (!slider) return;
  auto changed = force ? _onChangeSlider : std::exchange(_onChangeSlider, nullptr);
  slider->SetValue(value, true);
  _onChangeSlider = std::move(changed);
}

// Hands over the slider itself along with key and count, so the owner can tell which control the
// change came from.
void PresetRow::OnSliderChanged() {
  if (_onChangeSlider) _onChangeSlider(_ship_key, CurrentCount(), slider);
}

// Only gaining focus is reported; losing it is dropped here.
void PresetRow::OnInputFocus(bool focused) {
  if (focused && _onFocused) _onFocused(sceneObject());
}

}  // namespace Zov::Scene::Ui::Content::Field::Depart
