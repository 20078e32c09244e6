// The supply ship popup.
#include "screens/base/modules/supplyship/ui_popup_supply_ship.h"

#include <cmath>
#include <optional>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/x/x_date_time.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/number_format.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/kit/x/xui_label.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::SupplyShip {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
using Popup = UiPopupSupplyShip;
using SupplyShipData = Zov::Data::Target::SupplyShipData;

// The lambda runs once during static initialisation, and the bool exists only to give it a
// variable to initialise. Fields are registered under string names the compiler cannot check
// against anything, so renaming a member leaves its string as it was. The underscore fields are
// absent because InitializePage fills them.
const bool kSupplyTypes = [] {
  Engine::TemplateTypes::Register<Popup>(Popup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("widgetRewardNormal", &Popup::widgetRewardNormal)
      .Field("widgetItem", &Popup::widgetItem)
      .Field("spriteItemIconGrade", &Popup::spriteItemIconGrade)
      .Field("spriteItemIcon", &Popup::spriteItemIcon)
      .Field("labelRandombox", &Popup::labelRandombox)
      .Field("widgetItemPremium", &Popup::widgetItemPremium)
      .Field("spriteItemIconAll1", &Popup::spriteItemIconAll1)
      .Field("spriteItemIconAll2", &Popup::spriteItemIconAll2)
      .Field("spriteItemIconAll1Grade", &Popup::spriteItemIconAll1Grade)
      .Field("spriteItemIconAll2Grade", &Popup::spriteItemIconAll2Grade)
      .Field("widgetFxItemIconAll1Grade", &Popup::widgetFxItemIconAll1Grade)
      .Field("widgetFxItemIconAll2Grade", &Popup::widgetFxItemIconAll2Grade)
      .Field("labelRandomall", &Popup::labelRandomall)
      .Field("widgetRewardFirst", &Popup::widgetRewardFirst)
      .Field("buttonGetRewarded", &Popup::buttonGetRewarded)
      .Field("spriteGetRewardedButton", &Popup::spriteGetRewardedButton)
      .Field("labelGetRewardedButton", &Popup::labelGetRewardedButton)
      .Field("widgetBtnEffect", &Popup::widgetBtnEffect)
      .Field("widgetBenner01", &Popup::widgetBenner01)
      .Field("widgetBenner02", &Popup::widgetBenner02)
      .Field("buttonPermissions", &Popup::buttonPermissions)
      .Field("buttonBank", &Popup::buttonBank);
  return true;
}();

// A null reference is skipped, so a layout that leaves out an optional widget still works. It
// switches the whole scene object, not just the widget.
template <class W>
void ShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

void SetSprite(const Engine::Ref<Widgets::Sprite>& s, const std::string& name) {
  if (s) s->spriteName = name;
}

// The end moment itself counts as over: with a premium time of 12:00:00, the result is false at
// 11:59:59 and true at 12:00:00.
bool PremiumOver(const Engine::DateTime& premiumTime) { return premiumTime <= XDateTime::Now(); }

}  // namespace

Popup::UiPopupSupplyShip() = default;

// Copies the registered widget fields only. The label and gray scaler lists, the timer and the
// module id start empty in the copy, and InitializePage derives the lists again from the copied
// fields. A new widget field has to be added here, in the registration above and in
// VisitReferences.
Popup::UiPopupSupplyShip(const UiPopupSupplyShip& other)
    : PopupContent(other), widgetRewardNormal(other.widgetRewardNormal), widgetItem(other.widgetItem),
      spriteItemIconGrade(other.spriteItemIconGrade), spriteItemIcon(other.spriteItemIcon),
      labelRandombox(other.labelRandombox), widgetItemPremium(other.widgetItemPremium),
      spriteItemIconAll1(other.spriteItemIconAll1), spriteItemIconAll2(other.spriteItemIconAll2),
      spriteItemIconAll1Grade(other.spriteItemIconAll1Grade), spriteItemIconAll2Grade(other.spriteItemIconAll2Grade),
      widgetFxItemIconAll1Grade(other.widgetFxItemIconAll1Grade),
      widgetFxItemIconAll2Grade(other.widgetFxItemIconAll2Grade), labelRandomall(other.labelRandomall),
      widgetRewardFirst(other.widgetRewardFirst), buttonGetRewarded(other.buttonGetRewarded),
      spriteGetRewardedButton(other.spriteGetRewardedButton), labelGetRewardedButton(other.labelGetRewardedButton),
      widgetBtnEffect(other.widgetBtnEffect), widgetBenner01(other.widgetBenner01),
      widgetBenner02(other.widgetBenner02), buttonPermissions(other.buttonPermissions), buttonBank(other.buttonBank) {}

// Disposed here as well as in OnClose, so a popup destroyed without being closed leaves no premium
// timer pending.
Popup::~UiPopupSupplyShip() { _cancelablePremiumTimer.Dispose(); }

std::string Popup::GradeFrameName(int32_t grade) {
  std::string digits = std::to_string(grade);
  // Grade 3 gives "Bg_icontier_03" and 12 gives "Bg_icontier_12". A negative grade is never
  // padded, so -1 gives "Bg_icontier_-1".
  if (grade >= 0 && digits.size() < 2) digits = "0" + digits;
  return "Bg_icontier_" + digits;
}

// Looks up the components behind the widget fields, then wires the clicks, the countdown end and
// the module binding. The lookups come first because the countdown listeners are attached to the
// labels they find.
void Popup::InitializePage() {
  PopupContent::InitializePage();
  _xUiLabelGetRewardedButtons.clear();
  for (const auto& label : labelGetRewardedButton) {
    Engine::Ref<XUILabel> x = label ? label->sceneObject()->GetComponent<XUILabel>() : Engine::Ref<XUILabel>();
    // A null label still adds a null entry, which keeps this list index for index with
    // labelGetRewardedButton. Every loop over it therefore tests the entry.
    _xUiLabelGetRewardedButtons.push_back(x);
  }
  _grayScaleItems.clear();
  for (const auto& item : widgetItem) {
    _grayScaleItems.push_back(item ? item->sceneObject()->GetComponent<XUIGrayScaler>() : Engine::Ref<XUIGrayScaler>());
  }
  _grayScaleItemPremium =
      widgetItemPremium ? widgetItemPremium->sceneObject()->GetComponent<XUIGrayScaler>() : Engine::Ref<XUIGrayScaler>();
  Engine::Ref<Popup> self(this);
  for (const auto& label : _xUiLabelGetRewardedButtons) {
    if (!label) continue;
    // The end of the countdown switches the popup to its ready look without waiting for new data.
    // Several labels may each report the end; OnWaitTimeEnd then just sets the same values again.
    label->onTimerEnd.AddListener([self] {
      if (self) self->OnWaitTimeEnd();
    });
  }
  // The position in the vector decides the behaviour: the first button claims and leaves the popup
  // open, the second claims and closes it. Entries beyond the second get no click handler here,
  // though the grey and ready loops still cover them.
  if (!buttonGetRewarded.empty() && buttonGetRewarded[0]) {
    X::SetClickEvent(buttonGetRewarded[0].As<Widgets::Button>(), [self] {
      if (self) self->OnClickGetReward();
    });
  }
  if (buttonGetRewarded.size() > 1 && buttonGetRewarded[1]) {
    X::SetClickEvent(buttonGetRewarded[1].As<Widgets::Button>(), [self] {
      // Closing happens in the reply handler, not at the click, so the popup stays up while the
      // request is under way.
      Zov::Scene::Ui::SendFor(self, std::make_shared<Zov::Net::Web::Protocol::SupplyShipReceive>(), nullptr,
                                   [self](Zov::Net::Web::Protocol::SupplyShipReceive&) {
                                     self->Close();
                                   },
                                   nullptr, Zov::Scene::Ui::LockType::Force);
    });
  }
  // Both banner buttons share OnClickBanner and differ only in the node name and number they pass.
  if (buttonPermissions) X::SetClickEvent(buttonPermissions, [self] {
      if (self) self->OnClickBanner("Zov.Shortcut.Node.OpenUiAdvanceAuth", 200003);
    });
  if (buttonBank) X::SetClickEvent(buttonBank, [self] {
      if (self) self->OnClickBanner("Zov.Shortcut.Node.OpenUiBank", 200001);
    });
  // Data pushed for this module type takes the same route as data handed over by the opener, so
  // OnSupplyShipUpdate is the one place that draws it.
  EventHandlerExtensions::BindModuleEvent(
      Engine::Ref<UiFrame>(this), Data::EModuleType::supplyship,
      [self](const std::shared_ptr<Data::Target::ModuleData>& data) {
        if (self) self->OnSupplyShipUpdate(data);
      },
      EventBind::OpenAndClose);
}

void Popup::OnOpen() {
  PopupContent::OnOpen();
  // A fresh copy of the module; its answer arrives through the module binding.
  if (auto module = Data::Manager::Module::GetUnique(Data::EModuleType::supplyship)) {
    // With no supply ship module there is no id to ask for, and nothing is sent.
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::GetModule>(module->ModuleId()),
                                 Zov::Scene::Ui::LockType::None);
  }
}

void Popup::OnClose() {
  // Stops the premium timer so that it cannot update the banner of a closed popup.
  _cancelablePremiumTimer.Dispose();
  PopupContent::OnClose();
}

void Popup::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) {
  // The cast gives null for null content and for content of another type. Either way, or with no
  // module inside, the call changes nothing, whereas null data passed to SetContents closes the
  // popup.
  auto data = std::dynamic_pointer_cast<UiContentPage::ContentData>(content);
  if (data && data->ModuleData) OnSupplyShipUpdate(data->ModuleData);
}

void Popup::SetContents(const std::shared_ptr<SupplyShipData>& data) { OnSupplyShipUpdate(data); }

// Redraws the popup from one snapshot of the module: the countdown or ready state, the reward, the
// premium banner, then the first or normal reward panel. It can run many times while the popup is
// open, so each state has to undo what the other one set.
void Popup::OnSupplyShipUpdate(const std::shared_ptr<Data::Target::ModuleData>& moduleData) {
  auto data = std::dynamic_pointer_cast<SupplyShipData>(moduleData);
  // Null data and a module of another type both end up here, since the cast fails for either.
  if (!data) {
    Close();
    return;
  }
  // The id is kept instead of the data, so the premium timer can look up the module as it stands
  // when it fires.
  _moduleId = data->ModuleId();
  // Rounding down means 59.9 seconds count down from 59, and 0.4 seconds become 0 and show the
  // reward as ready at once. A time already past gives a negative number and is ready too.
  const int64_t left = Zov::Number::FloorToInt64((data->next_time - XDateTime::Now()).TotalSeconds());
  if (left > 0) {
    // The labels count down on the game clock, so the end is put on it: they
    // show the whole seconds left even where that clock and the date clock
    // disagree.
    const Engine::DateTime end = Vantel::Utility::Timer::Now().AddSeconds(static_cast<double>(left));
    for (const auto& label : _xUiLabelGetRewardedButtons) {
      if (label) label->SetTimeLeft(end);
    }
    // The waiting look touches the same sprites, buttons and effects that OnWaitTimeEnd sets.
    // Leaving one out would let it keep the ready look when an update starts a new wait.
    for (const auto& sprite : spriteGetRewardedButton) SetSprite(sprite, kSpriteWaiting);
    for (const auto& button : buttonGetRewarded) {
      if (button) button->SetGrayScaler(true);
    }
    for (const auto& fx : widgetBtnEffect) ShowW(fx, false);
  } else {
    OnWaitTimeEnd();
  }
  // The box's first item, its key a whole decimal id; a key that is not one
  // is told and shows no item, as an empty box does.
  std::optional<int32_t> rewardId;
  if (!data->reward_items.empty()) {
    const std::string& key = data->reward_items.begin()->first;
    rewardId = Engine::NumberFormat::TryParseInt32(key);
    if (!rewardId) Debug::LogError("UiPopupSupplyShip: the reward item is not an id: " + key);
  }
  if (rewardId) {
    const int32_t itemId = *rewardId;
    // An id without a table row still sets the icons, but with an empty name and grade 0, which
    // gives the frame "Bg_icontier_00".
    const auto* row = Table::Manager::item_base.GetItem(itemId);
    const std::string name = row ? ToLocalize(row->NAME_) : std::string();
    for (const auto& label : labelRandombox) X::SetText(label, name);
    X::SetText(labelRandomall, name);
    X::SetIconItem(spriteItemIconAll1, itemId);
    X::SetIconItem(spriteItemIconAll2, itemId);
    for (const auto& icon : spriteItemIcon) X::SetIconItem(icon, itemId);
    const std::string frame = GradeFrameName(row ? row->GRADE : 0);
    for (const auto& grade : spriteItemIconGrade) SetSprite(grade, frame);
    SetSprite(spriteItemIconAll1Grade, frame);
    SetSprite(spriteItemIconAll2Grade, frame);
  }
  UpdateBanner(PremiumOver(data->premium_time));
  if (!PremiumOver(data->premium_time)) {
    // Each update sets a new timer, so the previous one is dropped first; otherwise it would still
    // fire at the old end time.
    _cancelablePremiumTimer.Dispose();
    // The fraction is kept here, unlike in the countdown. Rounding 10.7 seconds down to 10 would
    // fire before the premium time, and since the callback tests the clock again, the banner would
    // stay in its premium state.
    const double seconds = (data->premium_time - XDateTime::Now()).TotalSeconds();
    Engine::Ref<Popup> self(this);
    _cancelablePremiumTimer = Rx::Timer(seconds).Subscribe([self](int64_t) {
      if (!self) return;
      // Reads the module again instead of using the captured snapshot, so a premium time extended
      // meanwhile keeps the banner as it is. A module that is gone counts as premium over.
      auto module = std::dynamic_pointer_cast<SupplyShipData>(Data::Manager::Module::Get(self->_moduleId));
      self->UpdateBanner(!module || PremiumOver(module->premium_time));
    });
  }
  // The two panels get opposite values, so exactly one of them is switched on when both exist.
  ShowW(widgetRewardFirst, data->IsFirst);
  ShowW(widgetRewardNormal, !data->IsFirst);
}

void Popup::OnClickGetReward() {
  // The popup stays open and follows the module's answer.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::SupplyShipReceive>());
}

// Puts the claim buttons into their ready look. It is reached from the labels' timer end and
// directly from OnSupplyShipUpdate when no whole second is left. It changes only the display and
// sends no request.
void Popup::OnWaitTimeEnd() {
  for (const auto& label : _xUiLabelGetRewardedButtons) {
    if (label) label->Set(ToLocalize(102170));
  }
  for (const auto& sprite : spriteGetRewardedButton) SetSprite(sprite, kSpriteReady);
  for (const auto& button : buttonGetRewarded) {
    if (button) button->SetGrayScaler(false);
  }
  for (const auto& fx : widgetBtnEffect) ShowW(fx, true);
}

// One flag drives every premium widget, so the two banners are never switched on together. With
// false, the normal items turn grey, both grade effects show and widgetBenner02 is on; with true,
// each of these flips.
void Popup::UpdateBanner(bool premiumOver) {
  for (const auto& gray : _grayScaleItems) {
    if (gray) gray->SetGrayScale(!premiumOver);
  }
  if (_grayScaleItemPremium) _grayScaleItemPremium->SetGrayScale(premiumOver);
  ShowW(widgetFxItemIconAll1Grade, !premiumOver);
  ShowW(widgetFxItemIconAll2Grade, !premiumOver);
  ShowW(widgetBenner01, premiumOver);
  ShowW(widgetBenner02, !premiumOver);
}

void Popup::OnClickBanner(const char* node, int32_t value) {
  // In this configuration the click only shows a message: the popup stays open and the shortcut is
  // not run.
  if (Table::Manager::game_config.GetInt("CBT_VERSION_TYPE") == 1) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(102780));
    return;
  }
  // The popup closes before the shortcut runs. After this call only the parameters are used, no
  // field of the popup. The number travels as decimal text, so 200001 is passed as "200001".
  Close();
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(node), std::to_string(value));
}

// Hands the visitor every Ref the popup holds: the registered fields and the three component
// members filled by InitializePage. The loops use a non-const reference so that the visitor gets
// the stored Ref and not a copy. A Ref added to the class but not here would stay unknown to the
// visitor.
void Popup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(widgetRewardNormal);
  for (auto& r : widgetItem) v(r);
  for (auto& r : spriteItemIconGrade) v(r);
  for (auto& r : spriteItemIcon) v(r);
  for (auto& r : labelRandombox) v(r);
  v(widgetItemPremium);
  v(spriteItemIconAll1);
  v(spriteItemIconAll2);
  v(spriteItemIconAll1Grade);
  v(spriteItemIconAll2Grade);
  v(widgetFxItemIconAll1Grade);
  v(widgetFxItemIconAll2Grade);
  v(labelRandomall);
  v(widgetRewardFirst);
  for (auto& r : buttonGetRewarded) v(r);
  for (auto& r : spriteGetRewardedButton) v(r);
  for (auto& r : labelGetRewardedButton) v(r);
  for (auto& r : widgetBtnEffect) v(r);
  v(widgetBenner01);
  v(widgetBenner02);
  v(buttonPermissions);
  v(buttonBank);
  // These point at components found at run time and are not registered by name, so they are easy
  // to forget when the widget fields change.
  for (auto& r : _xUiLabelGetRewardedButtons) v(r);
  for (auto& r : _grayScaleItems) v(r);
  v(_grayScaleItemPremium);
}

}  // namespace Zov::Scene::Ui::Content::Module::SupplyShip
