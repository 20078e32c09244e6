/*
 * Runs the page on which the player browses the skill sets and makes one of them active. The menu
 * owns the selection, a set key and a category. A slot tap or a tab change ends in OnTab, which
 * updates the headings and calls back to the page, and the page then rebuilds the tree from the
 * menu's selection. Data events take a lighter path that redraws the same selection. The menu's
 * Set has to come before SetSkillCategory, because Set stores the callback through which the tree
 * is first filled.
 */
#include "screens/commander/skills/ui_commander_skill.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/commander/skills/ui_frame_skill_tree.h"
#include "screens/commander/skills/ui_popup_commander_change_skill_set_by_gold.h"
#include "screens/commander/skills/ui_popup_commander_reset_point.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/ui_sound_event.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using SetSlot = UiFrameSkillSetSlot;
using SkillMenu = UiFrameSkillMenu;
using SkillPage = UiCommanderSkill;
using Zov::Extension::ToLocalize;
namespace DT = Data::Target;
// The UI sound a set slot of the menu plays when tapped.
constexpr int kSkillPageSetSlotSound = 301002;


// The registered name is made from the member's own name, so the two cannot drift apart when a
// field is renamed.
#define ZOV_SKILL_PAGE_FIELD(Type, name) .Field(#name, &Type::name)
const bool kSkillPageTypes = [] {
  using Base = Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<SetSlot>(SetSlot::FullName).Inherits<Base>() ZOV_SKILL_PAGE_FIELD(SetSlot, widgetSlotState);
  Engine::TemplateTypes::Register<SkillMenu>(SkillMenu::FullName)
      .Inherits<Base>()
      ZOV_SKILL_PAGE_FIELD(SkillMenu, labelSkillPoint) ZOV_SKILL_PAGE_FIELD(SkillMenu, buttonResetSkill)
      ZOV_SKILL_PAGE_FIELD(SkillMenu, spriteResetSkillButtonIcon) ZOV_SKILL_PAGE_FIELD(SkillMenu, spritePresetNumber)
      ZOV_SKILL_PAGE_FIELD(SkillMenu, labelPresetName) ZOV_SKILL_PAGE_FIELD(SkillMenu, uiframeSkillSetSlot)
      ZOV_SKILL_PAGE_FIELD(SkillMenu, togglegroupSkillCategory) ZOV_SKILL_PAGE_FIELD(SkillMenu, labelCategoryTitle)
      ZOV_SKILL_PAGE_FIELD(SkillMenu, labelCategorySkillPoint);
  Engine::TemplateTypes::Register<SkillPage>(SkillPage::FullName)
      .Inherits<UiPageForZov>()
      ZOV_SKILL_PAGE_FIELD(SkillPage, uiframeSkillMenu) ZOV_SKILL_PAGE_FIELD(SkillPage, uiframeSkillTree)
      ZOV_SKILL_PAGE_FIELD(SkillPage, buttonApply) ZOV_SKILL_PAGE_FIELD(SkillPage, labelApplyButton);
  return true;
}();
#undef ZOV_SKILL_PAGE_FIELD

// Gives the zero-based position of a set key, or -1 for an unknown or empty-handed lookup. The
// same position picks the lock state, the number sprite and the set's name.
int SkillSetIndex(const std::string& key) {
  const auto& keys = DT::CommanderSkillList::SKILL_PRESET_KEYS();
  auto found = std::find(keys.begin(), keys.end(), key);
  return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

void SkillPageToast(int32_t text) { UI::ShowToastMessage(ToLocalize(text)); }

}  // namespace

// ---- a set slot ----

SetSlot::UiFrameSkillSetSlot() { (void)kSkillPageTypes; }
// The key, the state and the tap callback are not copied: a copied slot is locked and silent until
// Set and Refresh are called on it.
SetSlot::UiFrameSkillSetSlot(const UiFrameSkillSetSlot& other) : UiFrame(other), widgetSlotState(other.widgetSlotState) {}
SetSlot::~UiFrameSkillSetSlot() = default;

void SetSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& w : widgetSlotState) v(w);
}

void SetSlot::Awake() {
  UiFrame::Awake();
  Engine::Ref<SetSlot> self(this);
  if (auto button = GetComponent<DevKit_::Button_::ElementButton>()) {
    button->onClick.Set([self] {
      // Key, state and callback are read at the time of the tap, so Set may run before or after
      // Awake. Until Set has supplied a callback the tap does nothing.
      if (self && self->_onClick) self->_onClick(self->_skillSetKey, self->_currentSlotState);
    });
    if (auto sound = GetComponent<DevKit_::UI_::UISound_::UISoundEvent>()) sound->SetCustomAudioKey(kSkillPageSetSlotSound);
  }
}

// Stores the values without redrawing; the slot's look follows at the next Refresh.
void SetSlot::Set(const std::string& skillSetKey, std::function<void(const std::string&, SlotState)> onClick) {
  _skillSetKey = skillSetKey;
  _onClick = std::move(onClick);
}

void SetSlot::Refresh(const std::string& selectedSkillSetKey) {
  const int index = SkillSetIndex(_skillSetKey);
  // Selection is tested first, so the chosen set shows as Selected whatever the unlocked count
  // says. An empty selection matches no slot.
  if (!selectedSkillSetKey.empty() && selectedSkillSetKey == _skillSetKey) {
    _currentSlotState = SlotState::Selected;
  } else if (index >= 0 && index < CommanderUnlockedSkillSetCount()) {
    _currentSlotState = SlotState::Unlock;
  } else {
    _currentSlotState = SlotState::Lock;
  }
  // The numeric value of the state is the index of the widget to show, so reordering SlotState
  // would also mean reordering the template's list.
  for (size_t i = 0; i < widgetSlotState.size() && i < 3; ++i) {
    if (widgetSlotState[i]) widgetSlotState[i]->sceneObject()->SetActive(static_cast<int>(i) == static_cast<int>(_currentSlotState));
  }
  // The active mark is independent of the three looks: the active set keeps it while the player is
  // looking at another set.
  if (widgetSlotState.size() > 3 && widgetSlotState[3]) {
    widgetSlotState[3]->sceneObject()->SetActive(_skillSetKey == Data::Manager::Commander::ActivatedSkillPresetKey());
  }
}

// ---- the menu ----

SkillMenu::UiFrameSkillMenu() = default;
// Copies the template fields alone. Selection, callback and inventory binding belong to one
// instance and are set up again by Set and Awake.
SkillMenu::UiFrameSkillMenu(const UiFrameSkillMenu& other)
    : UiFrame(other), labelSkillPoint(other.labelSkillPoint), buttonResetSkill(other.buttonResetSkill),
      spriteResetSkillButtonIcon(other.spriteResetSkillButtonIcon), spritePresetNumber(other.spritePresetNumber),
      labelPresetName(other.labelPresetName), uiframeSkillSetSlot(other.uiframeSkillSetSlot),
      togglegroupSkillCategory(other.togglegroupSkillCategory), labelCategoryTitle(other.labelCategoryTitle),
      labelCategorySkillPoint(other.labelCategorySkillPoint) {}
SkillMenu::~UiFrameSkillMenu() = default;

void SkillMenu::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelSkillPoint), v(buttonResetSkill), v(spriteResetSkillButtonIcon), v(labelPresetName),
      v(togglegroupSkillCategory);
  for (auto& s : spritePresetNumber) v(s);
  for (auto& s : uiframeSkillSetSlot) v(s);
  for (auto& l : labelCategoryTitle) v(l);
  for (auto& l : labelCategorySkillPoint) v(l);
}

void SkillMenu::Awake() {
  UiFrame::Awake();
  // Titles and text ids are paired by position, and the shorter of the two lists ends the loop.
  for (size_t i = 0; i < labelCategoryTitle.size() && i < std::size(CATEGORY_NAME_ARRAY); ++i) {
    Extension::SetLocalized(labelCategoryTitle[i], CATEGORY_NAME_ARRAY[i]);
  }
  Engine::Ref<SkillMenu> self(this);
  if (buttonResetSkill) {
    buttonResetSkill->onClick.Set([] {
      // With two or more sets unlocked the player first picks which to reset. Otherwise there is
      // no choice to make, and the price popup opens directly for set "1".
      if (CommanderUnlockedSkillSetCount() >= 2) {
        UI_::OpenPopUp<UiPopupCommanderSelectResetSkillSet>(false, true);
      } else if (auto price = UI_::OpenPopUp<UiPopupCommanderResetPoint>(false, true)) {
        price->SetContent({"1"});
      }
    });
  }
  const auto& keys = DT::CommanderSkillList::SKILL_PRESET_KEYS();
  // Slots take their keys by position. A slot beyond the key list gets neither key nor callback.
  for (size_t j = 0; j < uiframeSkillSetSlot.size() && j < keys.size(); ++j) {
    if (uiframeSkillSetSlot[j]) {
      uiframeSkillSetSlot[j]->Set(keys[j], [self](const std::string& key, SetSlot::SlotState state) {
        if (self) self->OnSlot(key, state);
      });
    }
  }
  if (togglegroupSkillCategory) {
    togglegroupSkillCategory->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnTab(index);
    });
  }
  // EventBind::None leaves the binding to this class: the handle is kept so that OnEnable and
  // OnDisable can switch it on and off.
  _inventoryBinding = EventHandlerExtensions::BindEvent<DT::Inventory>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->RefreshResetIcon(); }, EventBind::None);
}

void SkillMenu::OnEnable() {
  UiFrame::OnEnable();
  if (_inventoryBinding) _inventoryBinding->Bind();
  // Inventory changes are not followed while the menu is disabled, so the icon is brought up to
  // date once on return.
  RefreshResetIcon();
}

void SkillMenu::OnDisable() {
  if (_inventoryBinding) _inventoryBinding->Unbind();
  UiFrame::OnDisable();
}

// Only records the starting point. Nothing is drawn and the callback is not run until a tab is
// handled, for example through SetSkillCategory.
SkillMenu& SkillMenu::Set(const std::string& firstSkillSetKey, delegateOnChangeMenu onChangeMenu) {
  _selectSkillSetKey = firstSkillSetKey;
  _selectCategory = ECategory::Battle;
  _onChangeMenu = std::move(onChangeMenu);
  return *this;
}

SkillMenu& SkillMenu::SetSkillCategory(ECategory category) {
  // A page made before the commander's skills arrived starts on the active set.
  if (_selectSkillSetKey.empty()) _selectSkillSetKey = Data::Manager::Commander::ActivatedSkillPresetKey();
  const int index = static_cast<int>(category) - static_cast<int>(ECategory::Battle);
  // Without a toggle group the count is 0, so the range check fails and the group is not touched.
  // Battle maps to tab 0 and the next category to tab 1; a category below Battle gives a negative
  // index and is turned away.
  const int tabs = togglegroupSkillCategory ? static_cast<int>(togglegroupSkillCategory->TogglesData().size()) : 0;
  if (index >= 0 && index < tabs) {
    togglegroupSkillCategory->Select(index, false);
    togglegroupSkillCategory->ExecuteOnToggleChange(index, true);
  }
  return *this;
}

void SkillMenu::OnTab(int index) {
  // An unknown key gives -1, which equals no sprite index and fails the name's range check, so the
  // number and the name both go blank.
  const int set = SkillSetIndex(_selectSkillSetKey);
  for (size_t i = 0; i < spritePresetNumber.size(); ++i) {
    if (spritePresetNumber[i]) spritePresetNumber[i]->enabled(static_cast<int>(i) == set);
  }
  Extension::SetText(labelPresetName, set >= 0 && set < static_cast<int>(std::size(SKILL_SET_SLOT_NAME_ARRAY))
                                          ? ToLocalize(SKILL_SET_SLOT_NAME_ARRAY[set])
                                          : std::string());
  // Reverses the mapping in SetSkillCategory. It has to be stored before the callback runs,
  // because the page ignores the callback's arguments and reads the selection back from the menu.
  _selectCategory = static_cast<ECategory>(index + static_cast<int>(ECategory::Battle));
  Refresh();
  if (_onChangeMenu) _onChangeMenu(_selectSkillSetKey, _selectCategory);
}

void SkillMenu::OnSlot(const std::string& key, SetSlot::SlotState state) {
  switch (state) {
    case SetSlot::SlotState::Unlock:
      // The key is stored before the tab is handled, since OnTab reads it for the headings, the
      // points and the callback. Choosing a set also returns the player to the first category.
      _selectSkillSetKey = key;
      if (togglegroupSkillCategory) {
        togglegroupSkillCategory->Select(0, false);
        togglegroupSkillCategory->ExecuteOnToggleChange(0, true);
      } else {
        // Without a toggle group there is no tab to highlight, but the set change still has to
        // reach the page.
        OnTab(0);
      }
      return;
    case SetSlot::SlotState::Lock:
      // The message depends on which locked set was tapped; the selection stays as it was.
      SkillPageToast(key == "2" ? 103291 : 103292);
      return;
    case SetSlot::SlotState::Selected:
      return;
  }
}

void SkillMenu::Refresh() {
  // There may be no preset for the key, for instance while the key is still empty. The used points
  // then count as 0 and the whole total shows as remaining.
  const auto preset = Data::Manager::Commander::GetSkillPreset(_selectSkillSetKey);
  // Label i shows the category Battle + i, which relies on the three categories having consecutive
  // values.
  for (int i = 0; i < 3 && i < static_cast<int>(labelCategorySkillPoint.size()); ++i) {
    Extension::SetCount(labelCategorySkillPoint[static_cast<size_t>(i)],
                        preset ? preset->GetUsedSkillPointByCategory(static_cast<int32_t>(ECategory::Battle) + i) : 0, 1);
  }
  // Each set is charged against the same total, so the remainder depends on the chosen set: with
  // 50 points, a set using 12 leaves 38 and an unused one leaves 50. Widening first keeps the
  // subtraction in 64 bits.
  const int64_t remain = int64_t{Data::Manager::Commander::SkillPoint()} - (preset ? preset->UsedSkillPoint() : 0);
  const std::string points = Zov::Text::FormatValues("[FFA800FF]{0:N0}[-]", remain);
  // The localized text is itself the format string and receives the number with its own colour,
  // nested inside the colour of the sentence.
  Extension::SetText(labelSkillPoint, Zov::Text::Format("[83909DFF]" + ToLocalize(103203) + "[-]", points));
  for (auto& slot : uiframeSkillSetSlot) {
    if (slot) slot->Refresh(_selectSkillSetKey);
  }
}

// Shows the reset ticket while the inventory holds one and gold otherwise, including when the item
// table or the inventory gives nothing.
void SkillMenu::RefreshResetIcon() {
  const auto* ticket = Table::Manager::item_base.GetItemCodeFirst(Table::item_baseTableItem::CodeType::CommanderResetSkillPoint);
  const auto inventory = Data::Manager::Common::Inventory();
  if (ticket && inventory && inventory->HasItem(ticket->KEY)) {
    Extension::SetIconItem(spriteResetSkillButtonIcon, ticket->KEY);
  } else {
    Extension::SetIconResource(spriteResetSkillButtonIcon, Data::EResourceType::gold);
  }
}

// ---- the page ----

SkillPage::UiCommanderSkill() = default;
// The grey scaler is not copied; InitializePage finds or adds one for the copy's own button.
SkillPage::UiCommanderSkill(const UiCommanderSkill& other)
    : UiPageForZov(other), uiframeSkillMenu(other.uiframeSkillMenu), uiframeSkillTree(other.uiframeSkillTree),
      buttonApply(other.buttonApply), labelApplyButton(other.labelApplyButton) {}
SkillPage::~UiCommanderSkill() = default;

void SkillPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframeSkillMenu), v(uiframeSkillTree), v(buttonApply), v(labelApplyButton), v(applyButtonGrayScaler);
}

void SkillPage::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<SkillPage> self(this);
  // Each opening goes back to the Battle tab but keeps the chosen set. This also runs the tab's
  // handling, which fills the tree.
  OnOpenEvent.AddListener([self] {
    if (self && self->uiframeSkillMenu) self->uiframeSkillMenu->SetSkillCategory(SkillMenu::ECategory::Battle);
  });
  const Engine::Ref<UiFrame> frame(this);
  // Both events may change points or unlocked sets but not what the player is looking at, hence
  // the refresh without a rebuild.
  EventHandlerExtensions::BindEvent<DT::CommanderSkillList>(
      frame, [self](const auto&) { if (self) self->Refresh(false); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<DT::VIPBuff>(
      frame, [self](const auto&) { if (self) self->Refresh(false); }, EventBind::OpenAndClose);
  // The chosen set starts as the active one and stays what the player last chose.
  if (uiframeSkillMenu) {
    uiframeSkillMenu->Set(Data::Manager::Commander::ActivatedSkillPresetKey(), [self](const std::string&, SkillMenu::ECategory) {
      if (self) self->Refresh(true);
    });
  }
  Extension::SetLocalized(labelApplyButton, 101673);
  if (buttonApply) {
    applyButtonGrayScaler = buttonApply->GetComponent<XUIGrayScaler>();
    // A scaler added here records the button's widgets and collider, so
    // its grey shows and takes no taps.
    if (!applyButtonGrayScaler) {
      applyButtonGrayScaler = buttonApply->sceneObject()->AddComponent<XUIGrayScaler>();
      if (applyButtonGrayScaler) applyButtonGrayScaler->MakeList();
    }
    buttonApply->onClick.Set([self] {
      if (self) self->OnClickApply();
    });
  }
}

// True rebuilds the tree for the menu's current set and category; false redraws the icons and
// lines already there. The menu and the apply button are updated either way.
void SkillPage::Refresh(bool isChangeSkillSetKey) {
  if (uiframeSkillTree && uiframeSkillMenu) {
    if (isChangeSkillSetKey) {
      uiframeSkillTree->Set(uiframeSkillMenu->SelectSkillSetKey(),
                            static_cast<int32_t>(uiframeSkillMenu->SelectCategory()));
    } else {
      uiframeSkillTree->Refresh();
    }
  }
  if (uiframeSkillMenu) uiframeSkillMenu->Refresh();
  if (applyButtonGrayScaler && uiframeSkillMenu) {
    // Grey means that the chosen set is already the active one, so there is nothing to apply. Two
    // empty keys also compare equal.
    applyButtonGrayScaler->SetGrayScale(uiframeSkillMenu->SelectSkillSetKey() ==
                                        Data::Manager::Commander::ActivatedSkillPresetKey());
  }
}

// Without a scaler the button counts as not grey.
bool SkillPage::IsApplyGrey() const { return applyButtonGrayScaler && applyButtonGrayScaler->isGray(); }

// There is no test here for the set being active already; that rests on the grey button taking no
// taps. Without a menu an empty key is passed on.
void SkillPage::OnClickApply() {
  ApplySkillSet(Engine::Ref<Engine::Component>(this), uiframeSkillMenu ? uiframeSkillMenu->SelectSkillSetKey() : std::string(), nullptr);
}

}  // namespace Zov::Scene::Ui::Content::Commander
