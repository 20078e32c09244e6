/*
 * Drives two popups that report their outcome through a result callback handed over in
 * SetContents. The buttons either close the popup or pass Yes or No to OnReceiveEvent, so going to
 * the research or paying the gold is left to whoever receives the answer. The gold popup also
 * keeps the production's start and end ticks, which Update reads to move the bar and to close the
 * popup. Its advertisement path works apart from the callback: it sends the completion request
 * itself, and closes the popup only if the opening it was started from is still the current one.
 */
#include "screens/base/module/manufacture/popup/ui_popup_manufacture.h"

#include <algorithm>

#include "core/data/module_type.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/task_data.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/task.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/ui_popup_ad_end.h"

namespace Zov::Scene::Ui::Content::Module::Manufacture::Popup {

namespace {

using Check = UiPopupManufactureResearchCheck;
using Gold = UiPopupManufactureUseGold;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;

// The bool exists only so that the lambda runs during static initialization and registers both
// types. The field strings are separate from the member names, so renaming a member leaves the
// registered name as it was.
const bool kManufacturePopupTypes = [] {
  Engine::TemplateTypes::Register<Check>(Check::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("LabelTitle", &Check::LabelTitle)
      .Field("LabelDesc", &Check::LabelDesc)
      .Field("LabelSkillName", &Check::LabelSkillName)
      .Field("LabelButtonMove", &Check::LabelButtonMove)
      .Field("LabelButtonOk", &Check::LabelButtonOk)
      .Field("ButtonClose", &Check::ButtonClose)
      .Field("ButtonMove", &Check::ButtonMove)
      .Field("ButtonOk", &Check::ButtonOk);
  Engine::TemplateTypes::Register<Gold>(Gold::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("Progress", &Gold::Progress)
      .Field("buttonClose", &Gold::buttonClose)
      .Field("buttonCancel", &Gold::buttonCancel)
      .Field("buttonUseGold", &Gold::buttonUseGold)
      .Field("buttonAd", &Gold::buttonAd)
      .Field("labelTitle", &Gold::labelTitle)
      .Field("labelDesc", &Gold::labelDesc)
      .Field("labelProgress", &Gold::labelProgress)
      .Field("labelCancel", &Gold::labelCancel)
      .Field("labelGold", &Gold::labelGold)
      .Field("labelGoldValue", &Gold::labelGoldValue)
      .Field("labelAdDesc", &Gold::labelAdDesc)
      .Field("labelAd", &Gold::labelAd)
      .Field("itemIcon", &Gold::itemIcon)
      .Field("widgetAd", &Gold::widgetAd);
  return true;
}();

}  // namespace

// ---- research check ----

void Check::InitializePage() {
  PopupContent::InitializePage();
  // The handlers test this reference before using it, so a click that arrives when the popup is
  // gone does nothing.
  auto self = Engine::Ref<Check>(this);
  auto close = [self] {
    if (self) self->Close();
  };
  X::SetClickEvent(ButtonClose, close);
  // Confirming is a plain dismissal sharing the close handler; only the move button answers Yes.
  X::SetClickEvent(ButtonOk, close);
  X::SetClickEvent(ButtonMove, [self] {
    if (self) self->OnReceiveEvent(Result::Yes);
  });
  X::SetLocalized(LabelTitle, 101671);
}

void Check::SetContents(const std::string& message, const std::string& confirmLabel, const std::string& moveLabel,
                        const std::string& researchName, ResultCallback callback) {
  X::SetText(LabelDesc, message);
  X::SetText(LabelButtonMove, moveLabel);
  X::SetText(LabelButtonOk, confirmLabel);
  X::SetText(LabelSkillName, researchName);
  // An empty callback is not subscribed, so the popup can also serve as a mere notice.
  if (callback) SubscribeResult(std::move(callback));
}

void Check::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // This list is kept by hand beside the registration above: a reference member added to the class
  // belongs in both.
  for (auto* r : {&LabelTitle, &LabelDesc, &LabelSkillName, &LabelButtonMove, &LabelButtonOk}) v(*r);
  for (auto* r : {&ButtonClose, &ButtonMove, &ButtonOk}) v(*r);
}

// ---- finish with gold ----

void Gold::InitializePage() {
  PopupContent::InitializePage();
  auto self = Engine::Ref<Gold>(this);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  // Cancel answers No while the close button only closes, so the callback can tell a refusal from
  // a dismissal.
  X::SetClickEvent(buttonCancel, [self] {
    if (self) self->OnReceiveEvent(Result::No);
  });
  X::SetClickEvent(buttonUseGold, [self] {
    if (self) self->OnReceiveEvent(Result::Yes);
  });
  X::SetClickEvent(buttonAd, [self] {
    if (self) self->OnClickAD();
  });
  X::SetLocalized(labelTitle, kTextTitle);
  X::SetLocalized(labelAdDesc, kTextAdDesc);
}

void Gold::SetContents(const std::string& message, const std::string& confirmLabel, int64_t needGold, int32_t itemKey,
                       int64_t startTicks, int64_t endTicks, ResultCallback callback) {
  X::SetText(labelDesc, message);
  X::SetText(labelGold, confirmLabel);
  X::SetLocalized(labelCancel, kTextCancel);
  X::SetIconItem(itemIcon, itemKey);
  // The times must be stored before the direct call to Update, which then sets the bar for this
  // production at once instead of leaving the last one's value until the next frame.
  _start = startTicks;
  _end = endTicks;
  Update();
  auto cash = Data::Manager::Common::Cash();
  // With no cash data loaded the player counts as holding 0 gold.
  X::SetNeed(labelGoldValue, cash ? cash->gold : 0, needGold, 1);
  if (callback) SubscribeResult(std::move(callback));
  const auto* ad = Table::Manager::ad_ui.GetManufactureAD();
  auto adInfo = Data::Manager::Common::AdData();
  // The offer needs a table row with USE of at least 1, loaded advertisement data and that data's
  // consent; if one of them is missing the widget is hidden. The label below is filled either way,
  // with 0 standing in for a missing count or limit: 1 view of 3 ends in "1/3", no data and no row
  // in "0/0".
  const bool offer = ad && ad->USE >= 1 && adInfo && adInfo->ShouldShowManufactureAd();
  if (widgetAd) widgetAd->sceneObject()->SetActive(offer);
  X::SetText(labelAd, Zov::Text::Format("{0} {1}/{2}", ToLocalize(kTextAdCount),
                                        adInfo ? adInfo->ManufactureAdViewCount() : 0, ad ? ad->DAILY_LIMIT : 0));
}

// The bar follows the production's time; the offer goes away when the time is up.
void Gold::Update() {
  PopupContent::Update();
  // An empty span means there is nothing to time: both ticks are 0 until SetContents runs, and
  // they are made equal again once the time is up. It also keeps the division below from dividing
  // by zero.
  if (_end <= _start) return;
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  if (Progress) {
    // For example, start 1000, end 5000 and now 2000 give 1000 / 4000 = 0.25. The clamp holds the
    // bar at 0 before the start and at 1 after the end.
    Progress->value(std::clamp(static_cast<float>(static_cast<double>(now - _start) / static_cast<double>(_end - _start)),
                               0.f, 1.f));
  }
  if (now >= _end && IsOpened()) {
    // Emptying the span makes the guard above return on later frames, so Close is called once per
    // production. While the popup is not yet opened the span is kept, and the check repeats on the
    // next frame.
    _end = _start;
    Close();
  }
}

void Gold::OnClickAD() {
  auto self = Engine::Ref<Gold>(this);
  // Taken before the advertisement starts, so that the result is matched to the opening the player
  // tapped in and not to whichever is current when the result comes.
  const auto offer = Vantel::Framework::UI::Opening::Of(*this);
  WatchAd([self, offer](int32_t result) {
    // Result 0 finishes at once, 1 and 2 finish by way of the advert-end popup, and other values
    // change nothing.
    if (result == 0) {
      FinishByAd(self, offer);
      return;
    }
    if (result != 1 && result != 2) return;
    // An advertisement that failed to load or show still finishes the
    // production, once the advert-end popup has counted its waiting time down
    // and the player closes it: the popup is given that action as its content.
    // Without that popup there was no wait, so nothing is finished.
    auto popup = UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupAdEnd>(true, false);
    if (!popup) return;
    popup->SetContent([self, offer] { FinishByAd(self, offer); });
  });
}

void Gold::FinishByAd(const Engine::Ref<Gold>& self, const Vantel::Framework::UI::Opening& offer) {
  // The advertisement was watched: the production is finished whatever became
  // of the offer meanwhile.
  auto task = std::dynamic_pointer_cast<Data::Target::manufactureTask>(
      Data::Manager::Task::GetMain(Data::EModuleType::manufacture, Data::ETaskType::manufacture));
  // The cast yields null when there is no main manufacture task or it is of another type; no
  // completion is sent then, but the advertisement data is still requested.
  if (task) Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::ManufactureComplete>(task->TaskId(), 0, true));
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::CommonAdGet>());
  if (self && offer.IsCurrent()) self->Close();
}

void Gold::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(Progress);
  for (auto* r : {&buttonClose, &buttonCancel, &buttonUseGold, &buttonAd}) v(*r);
  for (auto* r : {&labelTitle, &labelDesc, &labelProgress, &labelCancel, &labelGold, &labelGoldValue, &labelAdDesc,
                  &labelAd}) {
    v(*r);
  }
  v(itemIcon);
  v(widgetAd);
}

}  // namespace Zov::Scene::Ui::Content::Module::Manufacture::Popup
