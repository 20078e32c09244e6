// The research donation popup and its donation buttons.
#include "screens/guild/cooperation/research/ui_popup_guild_research_donation.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/records/resource_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/research/ui_guild_research_donation_info.h"
#include "screens/guild/cooperation/research/ui_popup_guild_research_donation_immediate.h"
#include "ui/kit/element_button.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildResearch::Popup {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace P = Zov::Data::Source::Packet;
using DonateButton = UiGuildResearchDonationButton;
using Donation = UiPopupGuildResearchDonation;

// The lambda runs during static initialization, so both types are registered under their FullName
// without a call from elsewhere. The bool only gives that initializer something to set.
const bool kResearchDonationTypes = [] {
  Engine::TemplateTypes::Register<DonateButton>(DonateButton::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("button", &DonateButton::button)
      .Field("labelObtain", &DonateButton::labelObtain)
      .Field("labelResearchPoint", &DonateButton::labelResearchPoint)
      .Field("labelHonorPoint", &DonateButton::labelHonorPoint)
      .Field("labelCost", &DonateButton::labelCost)
      .Field("spriteResource", &DonateButton::spriteResource);
  Engine::TemplateTypes::Register<Donation>(Donation::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &Donation::labelTitle)
      .Field("buttonClose", &Donation::buttonClose)
      .Field("widgetBottom", &Donation::widgetBottom)
      .Field("widgetTime", &Donation::widgetTime)
      .Field("labelTime", &Donation::labelTime)
      .Field("uiframeButton1", &Donation::uiframeButton1)
      .Field("uiframeButton2", &Donation::uiframeButton2)
      .Field("uiframeButton3", &Donation::uiframeButton3)
      .Field("buttonInstant", &Donation::buttonInstant)
      .Field("labelInstant", &Donation::labelInstant)
      .Field("labelEmpty", &Donation::labelEmpty)
      .Field("uiframeInfo", &Donation::uiframeInfo);
  return true;
}();

// A template, so that labels, sprites and plain widgets can all be passed. An empty reference is
// skipped, which lets callers show or hide a part without testing for it first.
template <class C>
void DonationShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Null both when the store has no research state object and when that object holds no record yet.
// The pointer is borrowed: nothing returned here keeps the record alive, so read it at once and do
// not store it.
const P::GuildResearchState* DonationState() {
  auto state = Zov::Data::Manager::Guild::GuildResearchState();
  return state ? state->Last<P::GuildResearchState>().get() : nullptr;
}

// A missing state counts as not over time, so the answer is true only when the store positively
// says so.
bool DonationOverTime() {
  auto state = Zov::Data::Manager::Guild::GuildResearchState();
  return state && state->HasOverTimeDonation();
}

}  // namespace

// ---- donation button ----

DonateButton::UiGuildResearchDonationButton(const UiGuildResearchDonationButton& other)
    : UiFrame(other), button(other.button), labelObtain(other.labelObtain),
      labelResearchPoint(other.labelResearchPoint), labelHonorPoint(other.labelHonorPoint),
      labelCost(other.labelCost), spriteResource(other.spriteResource) {}

// Only the fixed caption is set here. Everything that depends on the research or the price is
// filled by Set, which runs again on each refresh of a research below its maximum level.
void DonateButton::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelObtain, 102307);
}

void DonateButton::Set(int32_t buttonIndex, int32_t researchKey, const ResearchButtonData* resource,
                       std::function<void(const ResearchButtonData&)> action) {
  if (resource) {
    if (button) button->SetGrayScaler(false);
    const auto type = Zov::Data::EnumExtension::ToResourceType(resource->type);
    X::SetIconResource(spriteResource, type);
    DonationShow(spriteResource, true);
    X::SetCount(labelCost, resource->value, 2);
    auto resources = Zov::Data::Manager::Common::Resources();
    // The colour is only a hint. Donate tests the amount again on the click, since the player's
    // resources can change after this was drawn. Without a resource store the price is shown as
    // not affordable.
    if (resources && resources->IsEnough(type, resource->value)) {
      X::SetColorEnough(labelCost);
    } else {
      X::SetColorNotEnough(labelCost);
    }
    // The click comes later than this call, and `resource` points into a map the caller does not
    // own. The handler keeps its own copy, so it passes on the same type and value that the label
    // was given.
    const ResearchButtonData entry = *resource;
    X::SetClickEvent(button, [action = std::move(action), entry] {
      if (action) action(entry);
    });
  } else {
    if (button) button->SetGrayScaler(true);
    DonationShow(spriteResource, false);
    X::SetText(labelCost, "???");
  }
  // `buttonIndex` counts from 1 to 3, as Refresh passes it. A research key without a table row
  // shows 0 points.
  const auto* row = Zov::Table::Manager::skill_guild.GetItem(researchKey);
  X::SetComma(labelResearchPoint, row ? row->GetResearchPoint(buttonIndex) : 0);
  X::SetComma(labelHonorPoint, row ? row->GetHonorPoint(buttonIndex) : 0);
}

void DonateButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(button);
  // The loop goes over addresses so that the visitor receives the fields themselves and not copies
  // of them.
  for (auto* ref : {&labelObtain, &labelResearchPoint, &labelHonorPoint, &labelCost}) v(*ref);
  v(spriteResource);
}

// ---- popup ----

Donation::UiPopupGuildResearchDonation(const UiPopupGuildResearchDonation& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      widgetBottom(other.widgetBottom), widgetTime(other.widgetTime), labelTime(other.labelTime),
      uiframeButton1(other.uiframeButton1), uiframeButton2(other.uiframeButton2),
      uiframeButton3(other.uiframeButton3), buttonInstant(other.buttonInstant), labelInstant(other.labelInstant),
      labelEmpty(other.labelEmpty), uiframeInfo(other.uiframeInfo) {}

// Sets what stays the same for any research: fixed texts, the close and instant buttons, and the
// two store bindings that lead back to Refresh. The research itself arrives later through
// SetContent, so the handlers read `_researchData` when they run and capture no record here.
void Donation::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelEmpty, 102447);
  X::SetLocalized(labelInstant, 101084);
  Engine::Ref<Donation> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildResearchState>(
      Engine::Ref<UiFrame>(this), [self](const auto& state) { if (self && state) self->OnResearchStateCallback(*state); },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildResearchButtonState>(
      Engine::Ref<UiFrame>(this), [self](const auto& state) { if (self && state) self->OnResearchButtonStateCallback(*state); },
      EventBind::OpenAndClose);
  X::SetClickEvent(buttonInstant, [self] {
    if (!self) return;
    if (auto popup = UI_::OpenPopUp<UiPopupGuildResearchDonationImmediate>()) popup->SetContent(self->_researchData);
  });
}

// The timer and its subscriptions end with the opening. Otherwise they would go on writing to the
// label of a closed popup.
void Donation::OnClose() {
  PopupContent::OnClose();
  ClearTimer();
}

// Keeps a copy, because later answers and store updates replace the record while the popup stays
// open.
void Donation::SetContent(const P::GuildResearch& researchData) {
  _researchData = researchData;
  Refresh();
}

// Builds a record for a research that has none in the guild's list, so that Refresh can treat it
// like a started one. The maximum is the product of three table columns; EXP_DEVISION multiplies
// here, whatever its name suggests. With 100, 5 and 3 the maximum is 1500. Without a table row
// `max_point` keeps the record's default.
void Donation::SetContent(int32_t researchKey) {
  P::GuildResearch record;
  record.research_key = researchKey;
  record.guild_id = "0";
  if (const auto* row = Zov::Table::Manager::skill_guild.GetItem(researchKey)) {
    // Table values multiplied in 64 bits and held to the record's range: a
    // large row must not wrap into a negative maximum.
    record.max_point = Zov::Number::ClampTo<int32_t>(
        Zov::Number::Multiply(Zov::Number::Multiply(row->EXP, row->EXP_FACTOR), row->EXP_DEVISION));
  }
  _researchData = record;
  Refresh();
}

// The subscriptions are dropped before the timer is stopped, so nothing Stop does can reach their
// callbacks. `_timer` may be null here, as it is on the first Refresh.
void Donation::ClearTimer() {
  _everySecond.Dispose();
  _everySecond = {};
  _timerEnd.Dispose();
  _timerEnd = {};
  if (_timer) _timer->Stop();
  _timer.reset();
}

// Redraws the whole popup from `_researchData` and the current store. It runs after SetContent,
// donation answers and store events, so it may run many times in one opening. It clears the old
// timer first, or each run would leave another one ticking on the same label.
void Donation::Refresh() {
  ClearTimer();
  const auto* row = Zov::Table::Manager::skill_guild.GetItem(_researchData.research_key);
  X::SetText(labelTitle, row ? ToLocalize(row->NAME_) : std::string());
  if (uiframeInfo) uiframeInfo->Set(_researchData);

  const P::GuildResearchState* state = DonationState();
  // Three cases, tested in this order: over time counts down to `end_time` in the warning colour;
  // no state or a zero start hides the time; otherwise donation time is being used up and counts
  // down in white.
  if (DonationOverTime() && state) {
    DonationShow(widgetTime, true);
    X::SetColorNotEnough(labelTime);
    _timer = Vantel::Utility::Timer::CreateFromSeconds(int64_t{state->start_time}, int64_t{state->end_time},
                                                       int64_t{0});
  } else if (!state || state->start_time == 0) {
    DonationShow(widgetTime, false);
    X::SetText(labelTime, "");
  } else {
    DonationShow(widgetTime, true);
    X::SetText(labelTime, "");
    if (labelTime) labelTime->color = Engine::Color::white();
    // The end is the start plus the accumulated time: a start of 1000 and 600 accumulated seconds
    // end at 1600. The start is widened to 64 bits before the sum, so the addition cannot wrap in
    // 32 bits.
    _timer = Vantel::Utility::Timer::CreateFromSeconds(
        int64_t{state->start_time}, int64_t{state->start_time} + state->accumulated_time, int64_t{0});
  }
  // Only the two counting cases created a timer. Both subscriptions are made before Start, so that
  // no early tick or end is missed.
  if (_timer) {
    Engine::Ref<Donation> self(this);
    _everySecond = _timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
      if (self && t) X::SetDHMSFromSeconds(self->labelTime, t->RemainSeconds());
    });
    // The end only changes the display. Whether the player is over time is read from the store
    // again at the next refresh or click.
    _timerEnd = _timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (!self) return;
      DonationShow(self->widgetTime, false);
      X::SetText(self->labelTime, "");
    });
    _timer->Start();
  }

  // At the highest level there is nothing left to donate to, so the notice replaces the buttons
  // and they are not filled. A research without a table row is not taken as finished and goes on
  // below.
  if (row && _researchData.level == row->MAX_LEVEL) {
    DonationShow(widgetBottom, false);
    DonationShow(labelEmpty, true);
    return;
  }
  // Set back explicitly, because an earlier refresh may have hidden the buttons for a finished
  // research.
  DonationShow(widgetBottom, true);
  DonationShow(labelEmpty, false);
  auto buttons = Zov::Data::Manager::Guild::GuildResearchButtonState();
  const Engine::Ref<DonateButton> frames[] = {uiframeButton1, uiframeButton2, uiframeButton3};
  Engine::Ref<Donation> self(this);
  // The number counts from 1 because the server's keys, the table and the donation call use it
  // that way; only the array counts from 0. For i = 2 the frame is frames[1] and the key is
  // "button_state_2".
  for (int32_t i = 1; i <= 3; ++i) {
    const auto& frame = frames[i - 1];
    if (!frame) continue;
    // Stays null when the store or the key is missing, which Set shows as a button without a
    // price.
    const P::ResearchButtonData* entry = nullptr;
    if (buttons) {
      auto it = buttons->button_info.find("button_state_" + std::to_string(i));
      if (it != buttons->button_info.end()) entry = &it->second;
    }
    frame->Set(i, _researchData.research_key, entry, [self, i](const P::ResearchButtonData& data) {
      if (self) self->Donate(i, data);
    });
  }
}

// A click ends in one of three ways: over time it only tries the release, with enough resources it
// sends the donation, and otherwise it opens the shortage dialog. Over time is tested first, so no
// price is checked and nothing is sent in that state.
void Donation::Donate(int32_t buttonIndex, const P::ResearchButtonData& entry) {
  if (DonationOverTime()) {
    if (auto state = Zov::Data::Manager::Guild::GuildResearchState()) state->TryReleaseOverTime();
    return;
  }
  auto resources = Zov::Data::Manager::Common::Resources();
  if (resources && resources->IsEnough(entry.type, entry.value)) {
    Engine::Ref<Donation> self(this);
    // The store's update may close the popup (the points became full) before
    // the donation's toast shows: the toast is told whatever is open, and the
    // popup's own part of the answer belongs to this opening alone.
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
        std::make_shared<W::GuildActionResearchDonate>(_researchData.research_key, buttonIndex, entry.type,
                                                       entry.value),
        &DonationToast,
        [self](W::GuildActionResearchDonate& call) { self->OnGuildActionResearchDonate(call); });
    return;
  }
  ShowResourceMesageBox(Zov::Data::EnumExtension::ToResourceType(entry.type), entry.value);
}

// Static and built only from the call's own sent values, so it needs no popup and names the right
// points even if another research is on screen by then.
void Donation::DonationToast(W::GuildActionResearchDonate& call, const Vantel::Framework::UI::Opening&) {
  if (!call.IsSuccess()) return;
  const int32_t buttonNum = call.Send.button_num;
  if (const auto* row = Zov::Table::Manager::skill_guild.GetItem(call.Send.research_key)) {
    Zov::UI::ShowToastMessage(
        Zov::Text::Format(ToLocalize(102642), row->GetResearchPoint(buttonNum), row->GetManagePoint(buttonNum)));
  }
}

void Donation::OnGuildActionResearchDonate(W::GuildActionResearchDonate& call) {
  // A popup closed, or opened again for another research, is not filled
  // with this answer (its callbacks are dropped then).
  if (!call.IsSuccess()) return;
  // A successful answer may come without a record; the popup then keeps the one it has.
  if (call.Receive && call.Receive->research) _researchData = *call.Receive->research;
  Refresh();
  // Last, because it may close this popup and open the next one.
  CheckCompleteResearch();
}

// The guild's list decides what is shown: a record found there replaces the popup's copy, and a
// research missing from it is rebuilt from the table as not started.
void Donation::OnResearchStateCallback(const Zov::Data::Target::GuildResearchState&) {
  auto list = Zov::Data::Manager::Guild::GuildResearch();
  if (auto record = list ? list->GetData(_researchData.research_key) : nullptr) {
    _researchData = *record;
    Refresh();
  } else {
    SetContent(_researchData.research_key);
  }
  CheckCompleteResearch();
}

// Button entries change prices and not points, so no completion check is needed.
void Donation::OnResearchButtonStateCallback(const Zov::Data::Target::GuildResearchButtonState&) { Refresh(); }

// Both the donation's answer and the store's update lead here, in either order. The first to find
// the points full closes the popup, and the open test then makes the other do nothing.
void Donation::CheckCompleteResearch() {
  if (!IsOpened()) return;
  // With a maximum of 100, 99 points keep the popup open and 100 or more hand over.
  if (_researchData.now_point < _researchData.max_point) return;
  auto list = Zov::Data::Manager::Guild::GuildResearch();
  // Copied before Close, so that what the next popup receives does not depend on what closing does
  // to this one.
  const auto record = _researchData;
  Close();
  // If the upgrade is already running, the popup just closes.
  if (list && list->HasUpgradeProrgress(record.research_key)) return;
  if (auto popup = UI_::OpenPopUp<UiPopupGuildResearchDonationProgress>()) popup->SetContent(record);
}

// Gold has its own purchase popup, which is not told the amount. Other resources go through the
// shortage dialog, and a Yes there closes this popup before the store shortcut runs with the
// resource's name and the needed amount as text.
void Donation::ShowResourceMesageBox(Zov::Data::EResourceType resouceType, int64_t need) {
  if (resouceType == Zov::Data::EResourceType::gold) {
    UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  Engine::Ref<Donation> self(this);
  UI_::OpenLackOfResourcePopup([self, resouceType, need](Result result) {
    if (result != Result::Yes) return;
    if (self) self->Close();
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, "Zov.Shortcut.Node.OpenUiResourceStore",
                  std::vector<std::string>{std::string(Zov::Data::ResourceTypeName(resouceType)),
                                           std::to_string(need)});
  });
}

// A new reference field has to be added here, in the Register list above and in the copy
// constructor.
void Donation::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  v(widgetBottom);
  v(widgetTime);
  v(labelTime);
  v(uiframeButton1);
  v(uiframeButton2);
  v(uiframeButton3);
  v(buttonInstant);
  v(labelInstant);
  v(labelEmpty);
  v(uiframeInfo);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildResearch::Popup
