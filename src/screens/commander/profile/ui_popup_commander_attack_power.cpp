/*
 * Shows the commander's power values in rows and lets a popup switch between that breakdown and
 * the battle record. The breakdown frame clones one row per ItemList value, caches the rows by
 * that value and rewrites their numbers at each wake-up. Two switch functions translate an
 * ItemList value into its store figure and its guide action, so the enum, ITEM_TITLES and both
 * switches have to change together. The popup holds at most one tab frame in _currentFrame,
 * replaces it on a tab change and drops it on closing.
 */
#include "screens/commander/profile/ui_popup_commander_attack_power.h"

#include <iterator>
#include <memory>
#include <string>
#include <typeindex>

#include "data/store/categories/commander.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "screens/commander/profile/ui_frame_commander_battle_record.h"
#include "screens/commander/profile/ui_popup_commander_attack_power_upgrade.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using PowerItem = UiFrameCommanderAttackPowerItem;
using PowerFrame = UiFrameCommanderAttackPower;
using PowerPopup = UiPopupCommanderAttackPower;
using Upgrade = UiPopupCommanderAttackPowerUpgrade;
using Zov::Extension::ToLocalize;

// Registers row, frame and popup in one initializer that runs before any of them is created. The
// strings are the template's field names, so renaming a member must leave its string matching the
// template.
const bool kAttackPowerTypes = [] {
  using Base = Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<PowerItem>(PowerItem::FullName)
      .Inherits<Base>()
      .Field("labelTitle", &PowerItem::labelTitle)
      .Field("labelValue", &PowerItem::labelValue)
      .Field("buttonInformation", &PowerItem::buttonInformation);
  Engine::TemplateTypes::Register<PowerFrame>(PowerFrame::FullName)
      .Inherits<Base>()
      .Field("tableItems", &PowerFrame::tableItems)
      .Field("uiframeCommanderattackpoweritem", &PowerFrame::uiframeCommanderattackpoweritem);
  Engine::TemplateTypes::Register<PowerPopup>(PowerPopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &PowerPopup::labelTitle)
      .Field("buttonClose", &PowerPopup::buttonClose)
      .Field("togglegroupMenu", &PowerPopup::togglegroupMenu)
      .Field("labelAttackPowerOn", &PowerPopup::labelAttackPowerOn)
      .Field("labelAttackPowerOff", &PowerPopup::labelAttackPowerOff)
      .Field("labelBattleRecordOn", &PowerPopup::labelBattleRecordOn)
      .Field("labelBattleRecordOff", &PowerPopup::labelBattleRecordOff)
      .Field("buttonConfirm", &PowerPopup::buttonConfirm)
      .Field("labelConfirm", &PowerPopup::labelConfirm);
  return true;
}();

// The single place that pairs a part with its store figure; both the rows and the guides read
// through it, so they take their numbers from the same source.
int32_t AttackPowerValue(PowerFrame::ItemList item) {
  using C = Data::Manager::Commander;
  switch (item) {
    case PowerFrame::ItemList::TotalAttackPower: return C::TotalPower();
    case PowerFrame::ItemList::CommanderAttackPower: return C::CommanderPower();
    case PowerFrame::ItemList::ShipAttackPower: return C::ShipPower();
    case PowerFrame::ItemList::ModuleAttackPower: return C::ModulePower();
    case PowerFrame::ItemList::LaboratorySkillAttackPower: return C::ResearchPower();
    case PowerFrame::ItemList::CaptainAttackPower: return C::CaptainPower();
  }
  // Reached only by a value outside the enum, which then shows as 0.
  return 0;
}

// The guide of one part, or nothing for the total.
std::function<void()> AttackPowerInformation(PowerFrame::ItemList item) {
  using K = Upgrade::EAttackPowerUpgrade;
  K kind{};
  switch (item) {
    // A null action becomes an empty std::function, and SetOnClickInformation hides the button for
    // it.
    case PowerFrame::ItemList::TotalAttackPower: return nullptr;
    case PowerFrame::ItemList::CommanderAttackPower: kind = K::Commander; break;
    case PowerFrame::ItemList::ShipAttackPower: kind = K::Ship; break;
    case PowerFrame::ItemList::ModuleAttackPower: kind = K::Module; break;
    case PowerFrame::ItemList::LaboratorySkillAttackPower: kind = K::Research; break;
    case PowerFrame::ItemList::CaptainAttackPower: kind = K::Captain; break;
  }
  // Captures the part and not its number, so the figure is read when the button is clicked. For
  // ShipAttackPower the guide gets K::Ship and the ShipPower() of that moment, even if the row was
  // built long before.
  return [kind, item] {
    if (auto guide = UI_::OpenPopUp<Upgrade>(false, true)) guide->SetContent(kind, AttackPowerValue(item));
  };
}

}  // namespace

// ---- a row ----

PowerItem::UiFrameCommanderAttackPowerItem() { (void)kAttackPowerTypes; }
// The information action is not copied, so a cloned row has none until SetOnClickInformation is
// called on it.
PowerItem::UiFrameCommanderAttackPowerItem(const UiFrameCommanderAttackPowerItem& other)
    : UiFrame(other), IUiFrameHandler(other), labelTitle(other.labelTitle), labelValue(other.labelValue),
      buttonInformation(other.buttonInformation) {}
PowerItem::~UiFrameCommanderAttackPowerItem() = default;

void PowerItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelValue), v(buttonInformation);
}

void PowerItem::Awake() {
  UiFrame::Awake();
  Engine::Ref<PowerItem> self(this);
  if (buttonInformation) {
    // Looks up the stored action on each click, so SetOnClickInformation can change it without
    // wiring the button again.
    buttonInformation->onClick.Set([self] {
      if (self && self->_onClickInformation) self->_onClickInformation();
    });
  }
}

PowerItem& PowerItem::SetTitle(const std::string& title) {
  if (labelTitle) labelTitle->text(title);
  return *this;
}

PowerItem& PowerItem::SetValue(const std::string& value) {
  if (labelValue) labelValue->text(value);
  return *this;
}

// Stores the action even when the row has no button. An empty function switches the button's
// object off, and a later call with a real action switches it on again.
PowerItem& PowerItem::SetOnClickInformation(std::function<void()> action) {
  _onClickInformation = std::move(action);
  if (buttonInformation) buttonInformation->sceneObject()->SetActive(static_cast<bool>(_onClickInformation));
  return *this;
}

// ---- the breakdown ----

PowerFrame::UiFrameCommanderAttackPower() = default;
// The row cache is left out, so a copied frame builds rows of its own under its own table.
PowerFrame::UiFrameCommanderAttackPower(const UiFrameCommanderAttackPower& other)
    : UiFrame(other), tableItems(other.tableItems), uiframeCommanderattackpoweritem(other.uiframeCommanderattackpoweritem) {}
PowerFrame::~UiFrameCommanderAttackPower() = default;

void PowerFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(tableItems), v(uiframeCommanderattackpoweritem);
  // The cached rows are made at run time and are no template fields, so they are visited
  // separately.
  for (auto& [key, item] : _cachedItems) v(item);
}

void PowerFrame::Awake() {
  UiFrame::Awake();
  // Keeps the template row out of sight; BuildItems activates each clone itself.
  if (uiframeCommanderattackpoweritem) uiframeCommanderattackpoweritem->sceneObject()->SetActive(false);
}

void PowerFrame::BuildItems() {
  // Both Item and OnWakeUp call this, so a filled cache ends it at once and no row is made twice.
  // Without a template row the cache stays empty and the next call tries again.
  if (!_cachedItems.empty() || !uiframeCommanderattackpoweritem) return;
  const auto parent = tableItems ? tableItems->transform() : transform();
  // The index serves as enum value and as position in ITEM_TITLES, so both must keep the same
  // order without gaps. For i = 2 the row is ShipAttackPower with title 103230.
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(ITEM_TITLES)); ++i) {
    const auto key = static_cast<ItemList>(i);
    auto row = Engine::Instantiate(uiframeCommanderattackpoweritem).As<PowerItem>();
    if (!row) continue;
    row->transform()->SetParent(parent, false);
    row->transform()->localScale({1, 1, 1});
    // The index is appended to the clone's name to tell the rows apart; the row for i = 3 gets a
    // name ending in 3.
    row->sceneObject()->name(row->sceneObject()->name() + std::to_string(i));
    row->sceneObject()->SetActive(true);
    row->SetTitle(ToLocalize(ITEM_TITLES[i])).SetOnClickInformation(AttackPowerInformation(key));
    _cachedItems[key] = row;
  }
  // Requests the layout through the table's flag once all rows are in place, instead of arranging
  // it after each row.
  if (tableItems) tableItems->repositionNow = true;
}

Engine::Ref<PowerItem> PowerFrame::Item(ItemList item) {
  // Building first lets a caller ask for a row before the frame has ever woken up. An empty
  // reference comes back if that row could not be made.
  BuildItems();
  auto found = _cachedItems.find(item);
  return found == _cachedItems.end() ? Engine::Ref<PowerItem>() : found->second;
}

void PowerFrame::OnWakeUp() {
  UiFrame::OnWakeUp();
  BuildItems();
  // Titles and actions stay as built; only the numbers are written again, formatted with commas.
  for (auto& [key, row] : _cachedItems) {
    if (row) row->SetValue(Extension::ToNumberWithComma(AttackPowerValue(key)));
  }
}

// ---- the popup ----

PowerPopup::UiPopupCommanderAttackPower() = default;
// _currentFrame is not copied, so a copy starts with no tab open and does not hold the frame of
// its source.
PowerPopup::UiPopupCommanderAttackPower(const UiPopupCommanderAttackPower& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      togglegroupMenu(other.togglegroupMenu), labelAttackPowerOn(other.labelAttackPowerOn),
      labelAttackPowerOff(other.labelAttackPowerOff), labelBattleRecordOn(other.labelBattleRecordOn),
      labelBattleRecordOff(other.labelBattleRecordOff), buttonConfirm(other.buttonConfirm),
      labelConfirm(other.labelConfirm) {}
PowerPopup::~UiPopupCommanderAttackPower() = default;

void PowerPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // _currentFrame is visited along with the template fields, since the popup refers to it while a
  // tab is open.
  v(labelTitle), v(buttonClose), v(togglegroupMenu), v(labelAttackPowerOn), v(labelAttackPowerOff),
      v(labelBattleRecordOn), v(labelBattleRecordOff), v(buttonConfirm), v(labelConfirm), v(_currentFrame);
}

void PowerPopup::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetLocalized(labelTitle, kTextAttackPower);
  Extension::SetLocalized(labelConfirm, kTextConfirm);
  Extension::SetLocalized(labelAttackPowerOn, kTextAttackPower);
  Extension::SetLocalized(labelAttackPowerOff, kTextAttackPower);
  Extension::SetLocalized(labelBattleRecordOn, kTextBattleRecord);
  Extension::SetLocalized(labelBattleRecordOff, kTextBattleRecord);
  Engine::Ref<PowerPopup> self(this);
  // One closure serves both the close and the confirm button; confirming does nothing more than
  // close.
  auto close = [self] {
    if (self) self->Close();
  };
  if (buttonClose) buttonClose->onClick.Set(close);
  if (buttonConfirm) buttonConfirm->onClick.Set(close);
  if (togglegroupMenu) {
    // Tab changes arrive here as an index, which OnChangeMenu turns into a frame type.
    togglegroupMenu->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnChangeMenu(index);
    });
  }
}

void PowerPopup::OnOpen() {
  PopupContent::OnOpen();
  // Every opening starts on the breakdown.
  if (togglegroupMenu) {
    // Selects the first toggle and then runs its change callback explicitly. Should
    // OnChangeMenu(0) be reached twice, the second call finds the frame already open and returns.
    togglegroupMenu->Select(0, false);
    togglegroupMenu->ExecuteOnToggleChange(0, true);
  } else {
    // Without a toggle group nothing would report a change, so the first tab is opened directly.
    OnChangeMenu(0);
  }
}

void PowerPopup::OnClose() {
  PopupContent::OnClose();
  // Dropping the reference matters for the next opening: if it stayed, OnChangeMenu(0) could take
  // the old breakdown for the current tab and open nothing.
  _currentFrame = {};
}

void PowerPopup::OnChangeMenu(int index) {
  // Index 0 means the breakdown, and every other index leads to the battle record.
  const std::type_index wanted =
      index == 0 ? std::type_index(typeid(PowerFrame)) : std::type_index(typeid(UiFrameCommanderBattleRecord));
  // typeid on the dereferenced frame gives its run-time type, not UiFrame, so choosing the tab
  // already shown leaves it untouched.
  if (_currentFrame && std::type_index(typeid(*_currentFrame.Get())) == wanted) return;
  // The old frame closes before the new one opens, so two tabs are not open together. If opening
  // yields no frame, _currentFrame is empty and the next choice of that tab tries again.
  if (_currentFrame) _currentFrame->Close();
  _currentFrame = OpenUiFrame(wanted, true);
}

}  // namespace Zov::Scene::Ui::Content::Commander
