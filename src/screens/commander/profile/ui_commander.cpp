/*
 * Runs the commander's main page: experience, energy, attack power, slogan, nation, the
 * illustration and the buttons that lead to other screens. InitializePage wires the clicks and
 * binds the update methods to data targets; OnOpenPage then draws the first state by calling the
 * same methods with null. Those methods ignore their argument and read the data store, so a null
 * call and a real change draw alike. Between opening and closing the page may hold two things that
 * must be given back, the illustration's stage and the energy timer's subscription, and
 * OnClosePage lets go of both. Attack power and the camera size are brought up to date again at
 * each wake-up.
 */
#include "screens/commander/profile/ui_commander.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/time/task_timer.h"
#include "core/ui/ui_seam.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/progress/achievement_list.h"
#include "data/store/account_state.h"
#include "data/store/categories/achievement.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/date_time.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "screens/commander/equipment/ui_frame_commander_equip_slot.h"
#include "screens/commander/profile/commander_ilust.h"
#include "screens/commander/profile/commander_profile_actions.h"
#include "screens/commander/profile/ui_frame_commander_nuclear_slot.h"
#include "screens/commander/profile/ui_popup_commander_nickname_change.h"
#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/widgets/slots/ui_condition.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using Page = UiCommander;
using Zov::Extension::ToLocalize;
using EquipCode = Table::item_baseTableItem::CodeType;
namespace T = Data::Target;
namespace X = Extension;

// These screens are looked up by class name at the tap. A name that finds no class makes the tap
// do nothing.
constexpr const char* kAchievementClass = "Zov.Scene.Ui.Content.Achievement.UiAchievement";
constexpr const char* kOptionClass = "Zov.Scene.Ui.Content.Option.UiOptionMain";
constexpr const char* kDetailInfoClass = "Zov.Scene.Ui.Content.Commander.UiCommanderDetailInfo";
constexpr const char* kAttackPowerClass = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderAttackPower";

// The registered name is made from the member's own name, so the two cannot drift apart. Renaming
// a member therefore also changes the name it is registered under.
#define ZOV_COMMANDER_PAGE_FIELD(name) .Field(#name, &Page::name)
const bool kCommanderPageTypes = [] {
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<UiPageForZov>()
      ZOV_COMMANDER_PAGE_FIELD(textureCommanderIlust) ZOV_COMMANDER_PAGE_FIELD(toggleEquipView)
      ZOV_COMMANDER_PAGE_FIELD(widgetCommanderInfoRoot) ZOV_COMMANDER_PAGE_FIELD(labelExperienceTitle)
      ZOV_COMMANDER_PAGE_FIELD(progressbarExperience) ZOV_COMMANDER_PAGE_FIELD(labelExperienceValue)
      ZOV_COMMANDER_PAGE_FIELD(buttonExperienceAdd) ZOV_COMMANDER_PAGE_FIELD(reddotExperience)
      ZOV_COMMANDER_PAGE_FIELD(labelEnergyTitle) ZOV_COMMANDER_PAGE_FIELD(progressbarEnergy)
      ZOV_COMMANDER_PAGE_FIELD(labelEnergyValue) ZOV_COMMANDER_PAGE_FIELD(buttonEnergyAdd)
      ZOV_COMMANDER_PAGE_FIELD(labelAttackPowerTitle) ZOV_COMMANDER_PAGE_FIELD(labelAttackPowerValue)
      ZOV_COMMANDER_PAGE_FIELD(tableAttackPower) ZOV_COMMANDER_PAGE_FIELD(buttonAttackPower)
      ZOV_COMMANDER_PAGE_FIELD(buttonEdit1) ZOV_COMMANDER_PAGE_FIELD(buttonEdit2)
      ZOV_COMMANDER_PAGE_FIELD(labelProfileText) ZOV_COMMANDER_PAGE_FIELD(buttonLocality)
      ZOV_COMMANDER_PAGE_FIELD(spriteLocality) ZOV_COMMANDER_PAGE_FIELD(buttonDetailInfo)
      ZOV_COMMANDER_PAGE_FIELD(labelDetailInfoButton1) ZOV_COMMANDER_PAGE_FIELD(labelDetailInfoButton2)
      ZOV_COMMANDER_PAGE_FIELD(buttonAchievement) ZOV_COMMANDER_PAGE_FIELD(labelAchievement1)
      ZOV_COMMANDER_PAGE_FIELD(labelAchievement2) ZOV_COMMANDER_PAGE_FIELD(reddotAchievement)
      ZOV_COMMANDER_PAGE_FIELD(buttonOption) ZOV_COMMANDER_PAGE_FIELD(labelOptionButton1)
      ZOV_COMMANDER_PAGE_FIELD(labelOptionButton2) ZOV_COMMANDER_PAGE_FIELD(reddotOption)
      ZOV_COMMANDER_PAGE_FIELD(widgetPivotNuclear) ZOV_COMMANDER_PAGE_FIELD(widgetPivotBattery)
      ZOV_COMMANDER_PAGE_FIELD(widgetUiConditions) ZOV_COMMANDER_PAGE_FIELD(uiframeConditionWeapon)
      ZOV_COMMANDER_PAGE_FIELD(uiframeConditionArmor) ZOV_COMMANDER_PAGE_FIELD(uiframeConditionGlove)
      ZOV_COMMANDER_PAGE_FIELD(uiframeConditionHelmet) ZOV_COMMANDER_PAGE_FIELD(uiframeConditionPants)
      ZOV_COMMANDER_PAGE_FIELD(uiframeConditionAccesory)
      ZOV_COMMANDER_PAGE_FIELD(_ilustOrthCameraOrthographicSize);
  // Ties the content page's right top button to this page by message name, so no click handler is
  // set for it in InitializePage.
  Engine::Messages::Register<Page>(UiContentPage::kRightTopButtonMessage, &Page::OnClickContentPageRightTopButton);
  return true;
}();
#undef ZOV_COMMANDER_PAGE_FIELD

template <class C>
void CommanderPageShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

void CommanderPageClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> onClick) {
  if (button) button->onClick.Set(std::move(onClick));
}

// A page of another area, opened by its class name with a title.
void CommanderPageOpenByName(const char* name, int32_t title) {
  // The title is localized at the tap, not when the button is wired.
  if (auto type = UI_::FrameClassByName(name)) UI_::OpenContent(*type, UI_::ContentDataOf(ToLocalize(title)));
}

// Joins value and maximum for the labels: 40 and 100 give "40 / 100". The value is not limited to
// the maximum.
std::string CommaPair(int64_t value, int64_t max) {
  return X::ToNumberWithComma(value) + " / " + X::ToNumberWithComma(max);
}

}  // namespace

Page::UiCommander() = default;
// The list is written out so that the illustration's stage and the energy timer's subscription
// stay out of it. A copy that shared them could hand back a stage, or dispose a subscription, that
// the source page still uses. A new template field has to be added here as well as in the
// registration, and in VisitReferences too when it is a reference; otherwise copies of the page
// come without it.
Page::UiCommander(const UiCommander& other)
    : UiPageForZov(other),
      textureCommanderIlust(other.textureCommanderIlust),
      toggleEquipView(other.toggleEquipView),
      widgetCommanderInfoRoot(other.widgetCommanderInfoRoot),
      labelExperienceTitle(other.labelExperienceTitle),
      progressbarExperience(other.progressbarExperience),
      labelExperienceValue(other.labelExperienceValue),
      buttonExperienceAdd(other.buttonExperienceAdd),
      reddotExperience(other.reddotExperience),
      labelEnergyTitle(other.labelEnergyTitle),
      progressbarEnergy(other.progressbarEnergy),
      labelEnergyValue(other.labelEnergyValue),
      buttonEnergyAdd(other.buttonEnergyAdd),
      labelAttackPowerTitle(other.labelAttackPowerTitle),
      labelAttackPowerValue(other.labelAttackPowerValue),
      tableAttackPower(other.tableAttackPower),
      buttonAttackPower(other.buttonAttackPower),
      buttonEdit1(other.buttonEdit1),
      buttonEdit2(other.buttonEdit2),
      labelProfileText(other.labelProfileText),
      buttonLocality(other.buttonLocality),
      spriteLocality(other.spriteLocality),
      buttonDetailInfo(other.buttonDetailInfo),
      labelDetailInfoButton1(other.labelDetailInfoButton1),
      labelDetailInfoButton2(other.labelDetailInfoButton2),
      buttonAchievement(other.buttonAchievement),
      labelAchievement1(other.labelAchievement1),
      labelAchievement2(other.labelAchievement2),
      reddotAchievement(other.reddotAchievement),
      buttonOption(other.buttonOption),
      labelOptionButton1(other.labelOptionButton1),
      labelOptionButton2(other.labelOptionButton2),
      reddotOption(other.reddotOption),
      widgetPivotNuclear(other.widgetPivotNuclear),
      widgetPivotBattery(other.widgetPivotBattery),
      widgetUiConditions(other.widgetUiConditions),
      uiframeConditionWeapon(other.uiframeConditionWeapon),
      uiframeConditionArmor(other.uiframeConditionArmor),
      uiframeConditionGlove(other.uiframeConditionGlove),
      uiframeConditionHelmet(other.uiframeConditionHelmet),
      uiframeConditionPants(other.uiframeConditionPants),
      uiframeConditionAccesory(other.uiframeConditionAccesory),
      _ilustOrthCameraOrthographicSize(other._ilustOrthCameraOrthographicSize) {}
// Mentioning the constant counts as a use of it; the expression itself has no effect.
Page::~UiCommander() { (void)kCommanderPageTypes; }

void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(textureCommanderIlust), v(toggleEquipView), v(widgetCommanderInfoRoot), v(labelExperienceTitle);
  v(progressbarExperience), v(labelExperienceValue), v(buttonExperienceAdd), v(reddotExperience);
  v(labelEnergyTitle), v(progressbarEnergy), v(labelEnergyValue), v(buttonEnergyAdd), v(labelAttackPowerTitle);
  v(labelAttackPowerValue), v(tableAttackPower), v(buttonAttackPower), v(buttonEdit1), v(buttonEdit2);
  v(labelProfileText), v(buttonLocality), v(spriteLocality), v(buttonDetailInfo), v(labelDetailInfoButton1);
  v(labelDetailInfoButton2), v(buttonAchievement), v(labelAchievement1), v(labelAchievement2), v(reddotAchievement);
  v(buttonOption), v(labelOptionButton1), v(labelOptionButton2), v(reddotOption), v(widgetPivotNuclear);
  v(widgetPivotBattery), v(widgetUiConditions), v(uiframeConditionWeapon), v(uiframeConditionArmor);
  v(uiframeConditionGlove), v(uiframeConditionHelmet), v(uiframeConditionPants), v(uiframeConditionAccesory);
  // The stage is not a template field, but the page holds a reference to it while it is shown, so
  // it is visited with the others.
  v(_commanderIlustModel);
}

void Page::InitializePage() {
  UiPageForZov::InitializePage();
  _commanderIlustModel = {};
  CommanderPageShow(buttonEdit2, false);
  // The equipment conditions stay hidden until OnOpenPage shows them, and OnClosePage hides them
  // again.
  CommanderPageShow(widgetUiConditions, false);
  X::SetLocalized(labelEnergyTitle, kTextEnergy);
  X::SetLocalized(labelAttackPowerTitle, kTextAttackPower);
  X::SetLocalized(labelDetailInfoButton1, kTextDetailInfo);
  X::SetLocalized(labelAchievement1, kTextAchievement);
  X::SetLocalized(labelOptionButton1, kTextOption);

  Engine::Ref<Page> self(this);
  // Turns a member function into a click or event handler that first tests the page reference. The
  // inner lambda captures its own copies of `self` and `action`, so it remains valid after this
  // method returns.
  auto run = [self](void (Page::*action)()) {
    return [self, action] {
      if (self) ((*self.Get()).*action)();
    };
  };
  CommanderPageClick(buttonExperienceAdd, run(&Page::OnClickExperienceAdd));
  CommanderPageClick(buttonEnergyAdd, run(&Page::OnClickEnergyAdd));
  CommanderPageClick(buttonLocality, run(&Page::OnClickLocality));
  // This handler and those for detail info, option and attack power use nothing of the page, so
  // they need no reference to it.
  CommanderPageClick(buttonAchievement, [] { CommanderPageOpenByName(kAchievementClass, kTextAchievement); });
  CommanderPageClick(buttonDetailInfo, [] { CommanderPageOpenByName(kDetailInfoClass, kTextDetailTitle); });
  CommanderPageClick(buttonOption, [] { CommanderPageOpenByName(kOptionClass, kTextOption); });
  CommanderPageClick(buttonEdit1, run(&Page::OnClickEditSlogan));
  CommanderPageClick(buttonEdit2, run(&Page::OnClickEditSlogan));
  CommanderPageClick(buttonAttackPower, [] {
    if (auto type = UI_::FrameClassByName(kAttackPowerClass)) UI_::OpenPopUp(*type, false, true);
  });

  if (toggleEquipView) {
    toggleEquipView->OnToggleChange.AddListener([self](bool on) {
      if (!self) return;
      // Shown before the value is updated: UpdateForceValue lays its table out only while the
      // table is active in the hierarchy, so the other order would skip the layout.
      CommanderPageShow(self->widgetCommanderInfoRoot, on);
      if (on) self->UpdateForceValue(nullptr);
    });
    // Set after the listener is added, so that a change raised by this call finds it in place.
    toggleEquipView->SetToggle(true, true);
  }

  // Each condition frame opens its equipment slot; the slot learns its code here.
  const std::pair<Engine::Ref<UiCondition>, EquipCode> conditions[] = {
      {uiframeConditionWeapon, EquipCode::CommanderWeapon}, {uiframeConditionArmor, EquipCode::CommanderArmor},
      {uiframeConditionGlove, EquipCode::CommanderGloves},  {uiframeConditionHelmet, EquipCode::CommanderHelmet},
      {uiframeConditionPants, EquipCode::CommanderPants},   {uiframeConditionAccesory, EquipCode::CommanderAccessory},
  };
  for (const auto& [condition, code] : conditions) {
    if (!condition) continue;
    // `code = code` makes a plain copy, because a structured binding cannot be captured by name in
    // C++17. The frame handed in may be of another class; then the cast fails and no code is set.
    condition->SetOnOpenUI([code = code](const Engine::Ref<Vantel::Framework::UI::UiFrame>& opened) {
      if (auto slot = opened.As<Frame::UiFrameCommanderEquipSlot>()) slot->SetCode(code);
    });
  }

  OnOpenEvent.AddListener(run(&Page::OnOpenPage));
  OnCloseEvent.AddListener(run(&Page::OnClosePage));
  // The bindings are given the page as its base frame type, while the handlers keep the page type
  // to reach its own methods.
  const Engine::Ref<UiFrame> frame(this);
  EventHandlerExtensions::BindEvent<T::CommanderInformation>(
      frame, [self](const auto& t) { if (self) self->UpdateByCommanderInformation(t); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::CommanderActionPoint>(
      frame, [self](const auto& t) { if (self) self->UpdateByCommanderActionPoint(t); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::AchievementList>(
      frame, [self](const auto& t) { if (self) self->UpdateByAchievement(t); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::Inventory>(
      frame, [self](const auto& t) { if (self) self->UpdateByInventory(t); }, EventBind::OpenAndClose);
  // Bound to a different span from the four targets above. The wake-up listener below reads the
  // value once more, so the label does not depend on a change arriving while the page is awake.
  EventHandlerExtensions::BindEvent<T::ForceValue>(
      frame, [self](const auto& t) { if (self) self->UpdateForceValue(t); }, EventBind::WakeUpAndSleep);
  OnWakeUpEvent.AddListener([self] {
    if (!self) return;
    self->UpdateForceValue(nullptr);
    // IlustStage::Show sets the camera size only when the page is already awake. A stage taken
    // during opening, before the wake-up, gets its size here.
    self->ResizeCommanderIlust();
  });
}

// Draws everything the bound targets would otherwise draw only at their next change. The
// experience dot needs no call of its own, since UpdateByCommanderInformation ends by refreshing
// it, and attack power is left to the wake-up listener.
void Page::OnOpenPage() {
  UpdateByCommanderInformation(nullptr);
  UpdateByCommanderActionPoint(nullptr);
  UpdateByAchievement(nullptr);
  // Here "dot" goes with a false answer, the reverse of the experience and achievement dots, which
  // get it on true.
  if (reddotOption) reddotOption->Set(std::string(HasOtherLoginInfoWithoutGuest() ? "0" : "dot"));
  // The special slots pin themselves to their anchors on the page.
  const std::pair<Engine::Ref<UiFrame>, Engine::Ref<Widgets::Widget>> slots[] = {
      {OpenUiFrame<Frame::UiFrameCommanderNuclearSlot>(false).As<UiFrame>(), widgetPivotNuclear},
      {OpenUiFrame<Frame::UiFrameCommanderBatterySlot>(false).As<UiFrame>(), widgetPivotBattery},
  };
  for (const auto& [slot, pivot] : slots) {
    if (!slot || !pivot) continue;
    // A slot with a widget is anchored to its pivot with zero offsets on all four sides; one
    // without a widget becomes a child of the pivot. If the slot did not open or the pivot is not
    // set, the pair is skipped and the other one is still placed.
    if (auto widget = slot->sceneObject()->GetComponent<Widgets::Widget>()) {
      widget->SetAnchor(pivot->sceneObject(), 0, 0, 0, 0);
    } else {
      slot->transform()->SetParent(pivot->transform(), false);
    }
  }
  CommanderPageShow(widgetUiConditions, true);
}

void Page::OnClosePage() {
  ReleaseCommanderIlust();
  // Without this the timer would go on writing the energy label of a closed page. The empty
  // assignment lets the next opening start without an old subscription.
  _disposableActionPoint.Dispose();
  _disposableActionPoint = {};
  CommanderPageShow(widgetUiConditions, false);
}

void Page::UpdateByCommanderInformation(const std::shared_ptr<T::CommanderInformation>&) {
  using Data::Manager;
  const int64_t experience = Manager::Commander::Experience();
  const int64_t maxExperience = Manager::Commander::MaxExperience();
  // The range goes in before the value, so the new experience is measured against the new maximum,
  // as after a level change.
  if (progressbarExperience) progressbarExperience->SetMinMax(0, maxExperience).SetValue(experience);
  X::SetText(labelExperienceValue, CommaPair(experience, maxExperience));
  X::SetText(labelExperienceTitle, X::ToLevel(Manager::Commander::Level()));
  X::SetIconFlag(spriteLocality, Manager::Commander::Nation());
  // Slogan and nickname are written by players, so their markup is escaped and shown as typed and
  // cannot format the label.
  X::SetText(labelProfileText, Widgets::EscapeMarkup(Manager::Commander::TextProfile()));
  // The title belongs to the surrounding content page. When the page does not sit inside one, only
  // the title is left out and the rest of the update goes on.
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    auto data = std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::commander;
    data->Title = Widgets::EscapeMarkup(Manager::Commander::Nickname());
    shell->SetContent(data);
  }
  // Runs at every change of the commander's information, not just at a new character. Show hands
  // the held stage back before taking the next, so repeated updates never pile up stages.
  RefreshCommanderIlust(Manager::Commander::Character());
  RefreshReddotExperience();
}

void Page::UpdateByCommanderActionPoint(const std::shared_ptr<T::CommanderActionPoint>&) {
  // The old subscription goes first, whichever way the method then leaves. Repeated updates thus
  // keep at most one subscription, and none once the energy is full.
  _disposableActionPoint.Dispose();
  _disposableActionPoint = {};
  const int64_t current = Data::Manager::Commander::CurrentActionPoint();
  const int32_t max = Data::Manager::Commander::MaxActionPoint();
  // With 130 points and a maximum of 100 the bar gets 100, while the label still says "130 / 100".
  // The clamp works on 64 bits and comes before the cast, so a large stock cannot be cut to a
  // wrong 32-bit number.
  if (progressbarEnergy) {
    // The bar holds 32-bit points; a stock above the maximum fills it.
    progressbarEnergy->SetMinMax(0, max).SetValue(static_cast<int32_t>(std::clamp<int64_t>(current, 0, max)));
  }
  auto timers = TaskTimer::Instance();
  // With full energy or no charge running there is no time to count down, so the label is written
  // once without the bracket and nothing is subscribed.
  if (current >= static_cast<int64_t>(max) || !timers->IsWorking(TaskTimer::Key::ActionPointCharge)) {
    WriteActionPoint(std::string());
    return;
  }
  auto timer = timers->Get(TaskTimer::Key::ActionPointCharge);
  if (!timer) return;
  Engine::Ref<Page> self(this);
  _disposableActionPoint = timer->ObservableOnUpdate().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    // A timer that is already past its end would give a negative time, so the floor is 0.
    // Fractions are dropped: 59.9 seconds left count as 59.
    const auto seconds = Zov::Number::TruncToInt64(std::max(0.0, t->RemainSeconds()));
    // WriteActionPoint reads the points from the store again at each tick, so the number beside
    // the countdown is current as well.
    self->WriteActionPoint(X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds)));
  });
}

void Page::WriteActionPoint(const std::string& remain) {
  std::string text = CommaPair(Data::Manager::Commander::CurrentActionPoint(), Data::Manager::Commander::MaxActionPoint());
  // The time is appended in square brackets after the pair; an empty `remain` means no countdown
  // and adds nothing.
  if (!remain.empty()) text += " [" + remain + "]";
  X::SetText(labelEnergyValue, text);
}

void Page::UpdateByAchievement(const std::shared_ptr<T::AchievementList>&) {
  if (reddotAchievement) {
    reddotAchievement->Set(std::string(Data::Manager::Achievement::ExistReadyToRewardAchievement() ? "dot" : "0"));
  }
}

void Page::UpdateForceValue(const std::shared_ptr<T::ForceValue>&) {
  const auto force = Data::Manager::Common::ForceValue();
  // A store without a force value shows 0, not the number drawn last.
  X::SetText(labelAttackPowerValue, X::ToNumberWithComma(force ? force->Force : int64_t{0}));
  // The number's width may have changed, so the table is laid out again. An inactive table is
  // skipped; the toggle's listener calls this method once the info root is shown again.
  if (tableAttackPower && tableAttackPower->sceneObject()->activeInHierarchy()) tableAttackPower->Reposition();
}

// Of all that this page shows, the experience dot is what depends on the stock of items.
void Page::UpdateByInventory(const std::shared_ptr<T::Inventory>&) { RefreshReddotExperience(); }

void Page::RefreshReddotExperience() {
  if (!reddotExperience) return;
  const auto inventory = Data::Manager::Common::Inventory();
  // Owning the item is not enough: the dot also needs a commander who can still take experience. A
  // missing inventory counts as owning none.
  const bool dot = Data::Manager::Commander::IsAbleAddExperience() && inventory &&
                   inventory->HasItemByCode(kCommanderExperienceCode);
  reddotExperience->Set(std::string(dot ? "dot" : "0"));
}

// Passes the page's wake state along, so that a change of character on an awake page sets the
// camera size at once, with no wake-up to wait for.
void Page::RefreshCommanderIlust(const std::string& character) {
  IlustStage::Show(_commanderIlustModel, character, textureCommanderIlust, _isWakedUp,
                       _ilustOrthCameraOrthographicSize);
}

void Page::ReleaseCommanderIlust() { IlustStage::Release(_commanderIlustModel); }

void Page::ResizeCommanderIlust() { IlustStage::Resize(_commanderIlustModel, _ilustOrthCameraOrthographicSize); }

// A tap ends in one of three ways: a toast when no experience can be added, the item page when a
// fitting item is owned, or else the popup for acquiring one. The first two checks match those
// behind the red dot, so a dot on the button means that the tap leads to the item page.
void Page::OnClickExperienceAdd() {
  using Item = UiCommanderUseExperienceOrActionPointItem;
  if (!Data::Manager::Commander::IsAbleAddExperience()) {
    UI::ShowToastMessage(ToLocalize(kTextCannotAddExperience));
    return;
  }
  const auto inventory = Data::Manager::Common::Inventory();
  if (inventory && inventory->HasItemByCode(kCommanderExperienceCode)) {
    if (auto page = UI_::OpenContent<Item>(ToLocalize(kTextExperienceItems))) page->SetUseItemType(Item::Type::Experience);
    return;
  }
  // The popup is given the key of the first table item with this code. If the table has none, the
  // key is 0 and the popup opens all the same.
  const auto* first = Table::Manager::item_base.GetItemCodeFirst(kCommanderExperienceCode);
  if (auto popup = UI_::OpenPopUp<Popup::UiPopupShortcutAcquire>()) popup->SetContent(first ? first->KEY : 0);
}

void Page::OnClickEnergyAdd() {
  using Item = UiCommanderUseExperienceOrActionPointItem;
  // The same page class as for experience items, so the type has to be set after opening to tell
  // the two uses apart.
  if (auto page = UI_::OpenContent<Item>(ToLocalize(kTextEnergy))) page->SetUseItemType(Item::Type::ActionPoint);
}

void Page::OnClickLocality() { ProfileActions::OpenNationChange(); }

// Both edit buttons lead here, so whichever is visible opens the same slogan editor.
void Page::OnClickEditSlogan() { ProfileActions::OpenSloganEdit(); }

void Page::OnClickContentPageRightTopButton() { UI_::OpenPopUp<UiPopupCommanderNicknameChange>(false, true); }

}  // namespace Zov::Scene::Ui::Content::Commander
