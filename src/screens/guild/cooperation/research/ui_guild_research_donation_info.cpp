// The research information frame and the research upgrade popup.
#include "screens/guild/cooperation/research/ui_guild_research_donation_info.h"

#include <algorithm>
#include <memory>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/research/research_figures.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildResearch::Popup {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace P = Zov::Data::Source::Packet;
using Info = UiGuildResearchDonationInfo;
using Progress = UiPopupGuildResearchDonationProgress;

// Initialising this constant runs the lambda once, during static initialisation, and that run
// registers both types with the template system. The bool only gives the lambda something to
// initialise. Each Field call pairs a name string with a member pointer, so a new widget reference
// needs an entry here as well as in the copy constructor and VisitReferences.
const bool kResearchInfoTypes = [] {
  Engine::TemplateTypes::Register<Info>(Info::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &Info::spriteIcon)
      .Field("labelLevel", &Info::labelLevel)
      .Field("spriteRecommend", &Info::spriteRecommend)
      .Field("buttonRecommend", &Info::buttonRecommend)
      .Field("buttonWithdraw", &Info::buttonWithdraw)
      .Field("labelRecommend", &Info::labelRecommend)
      .Field("labelWithdraw", &Info::labelWithdraw)
      .Field("starEmpty", &Info::starEmpty)
      .Field("starFull", &Info::starFull)
      .Field("starGlow", &Info::starGlow)
      .Field("widgetCurrent", &Info::widgetCurrent)
      .Field("widgetNext", &Info::widgetNext)
      .Field("labelCurrentTitle", &Info::labelCurrentTitle)
      .Field("labelCurrentValue", &Info::labelCurrentValue)
      .Field("labelCurrentEffect", &Info::labelCurrentEffect)
      .Field("labelNextTitle", &Info::labelNextTitle)
      .Field("labelNextValue", &Info::labelNextValue)
      .Field("labelNextEffect", &Info::labelNextEffect)
      .Field("progressGauge", &Info::progressGauge)
      .Field("tableProgress", &Info::tableProgress)
      .Field("labelGauge", &Info::labelGauge);
  Engine::TemplateTypes::Register<Progress>(Progress::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &Progress::labelTitle)
      .Field("buttonClose", &Progress::buttonClose)
      .Field("widgetPromote", &Progress::widgetPromote)
      .Field("buttonPromote", &Progress::buttonPromote)
      .Field("labelPromote", &Progress::labelPromote)
      .Field("labelDescription", &Progress::labelDescription)
      .Field("uiframeInfo", &Progress::uiframeInfo);
  return true;
}();

// Accepts a null reference and does nothing, so callers can toggle optional widgets without
// testing them first.
template <class C>
void InfoShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Reads the guild state on every call, so a changed permission shows at the next Refresh. With no
// guild data the answer is false, which hides the controls that need it.
bool InfoHasResearchPermission() {
  auto guild = Zov::Data::Manager::Guild::GuildData();
  return guild && guild->HasPermission(Zov::Data::Target::GuildPermission::RESEARCH);
}

}  // namespace

// ---- information frame ----

Info::UiGuildResearchDonationInfo(const UiGuildResearchDonationInfo& other)
    : UiFrame(other), spriteIcon(other.spriteIcon), labelLevel(other.labelLevel),
      spriteRecommend(other.spriteRecommend), buttonRecommend(other.buttonRecommend),
      buttonWithdraw(other.buttonWithdraw), labelRecommend(other.labelRecommend), labelWithdraw(other.labelWithdraw),
      starEmpty(other.starEmpty), starFull(other.starFull), starGlow(other.starGlow),
      widgetCurrent(other.widgetCurrent), widgetNext(other.widgetNext), labelCurrentTitle(other.labelCurrentTitle),
      labelCurrentValue(other.labelCurrentValue), labelCurrentEffect(other.labelCurrentEffect),
      labelNextTitle(other.labelNextTitle), labelNextValue(other.labelNextValue),
      labelNextEffect(other.labelNextEffect), progressGauge(other.progressGauge), tableProgress(other.tableProgress),
      labelGauge(other.labelGauge) {}

// The subscription is dropped before the timer stops, so the per-second callback is gone by the
// time the frame is destroyed.
Info::~UiGuildResearchDonationInfo() {
  _everySecond.Dispose();
  if (_timer) _timer->Stop();
}

void Info::Awake() {
  UiFrame::Awake();
  for (const auto& star : starEmpty) InfoShow(star, false);
  X::SetLocalized(labelRecommend, 102135);
  X::SetLocalized(labelWithdraw, 102655);
}

// Clears all three star layers. Refresh calls it before lighting stars because it only ever
// switches stars on; without it, stars from an earlier level would stay lit.
void Info::HideStar() {
  for (auto* list : {&starEmpty, &starFull, &starGlow}) {
    for (const auto& star : *list) InfoShow(star, false);
  }
}

// Takes a copy of the record, replaces the timer with one spanning the record's start and end
// times, then redraws. The timer must exist before Refresh runs, because Refresh subscribes to it
// for a running upgrade.
void Info::Set(const P::GuildResearch& researchData) {
  _researchData = researchData;
  if (_timer) _timer->Stop();
  _timer = Vantel::Utility::Timer::CreateFromSeconds(int64_t{researchData.start_time},
                                                     int64_t{researchData.end_time}, int64_t{0});
  if (_timer) _timer->Start();
  Engine::Ref<Info> self(this);
  X::SetClickEvent(buttonRecommend, [self] {
    if (!self) return;
    auto list = Zov::Data::Manager::Guild::GuildResearch();
    // The limit applies to the whole guild's list, not to this research: with two recommendations
    // already made, a third click shows a toast and sends nothing. If the list is not available
    // the request goes out unchecked. Withdrawing has no such limit.
    if (list && list->GetRecommandCount() >= 2) {
      Zov::UI::ShowToastMessage(ToLocalize(102656));
      return;
    }
    self->SendRecommend(true);
  });
  X::SetClickEvent(buttonWithdraw, [self] { if (self) self->SendRecommend(false); });
  Refresh();
}

// Serves both buttons, with the flag telling recommend from withdraw. The key is read from
// _researchData at the time of the click, so it belongs to the research now on display.
void Info::SendRecommend(bool recommend) {
  Engine::Ref<Info> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildActionResearchRecommend>(_researchData.research_key, recommend),
      [self](W::GuildActionResearchRecommend& call) {
        // A failed call or a reply without a record leaves the frame as it was.
        if (!call.IsSuccess() || !call.Receive || !call.Receive->research) return;
        // The reply's record replaces the local copy, and Refresh then swaps the two buttons by
        // its is_recommended value. The timer made by Set stays in use.
        self->_researchData = *call.Receive->research;
        self->Refresh();
      },
      nullptr, nullptr, LockType::Delayed);
}

void Info::Refresh() {
  const auto& r = _researchData;
  const auto* row = Zov::Table::Manager::skill_guild.GetItem(r.research_key);
  const int32_t maxLevel = row ? row->MAX_LEVEL : 0;
  // Without a table row maxLevel is 0, so a research at level 0 counts as being at its maximum and
  // offers neither button.
  const bool atMax = r.level == maxLevel;
  const bool canRecommend = InfoHasResearchPermission() && !atMax;
  // The two buttons exclude each other: withdraw shows only for a recommended research, recommend
  // only for one that is not. Both need the permission and a level other than the maximum.
  InfoShow(buttonWithdraw, canRecommend && r.is_recommended == 1);
  InfoShow(buttonRecommend, canRecommend && r.is_recommended != 1);
  InfoShow(spriteRecommend, r.is_recommended == 1);
  X::SetText(labelLevel, Zov::Text::Format("{0}/{1}", r.level, maxLevel));
  X::SetLocalized(labelCurrentTitle, 102454);
  X::SetText(labelCurrentValue, std::to_string(r.level));
  // Level 0 has no effect to describe yet, so it gets a fixed text instead of a table description.
  if (r.level > 0 && row) {
    X::SetText(labelCurrentEffect, row->GetDesc(r.level));
  } else {
    X::SetLocalized(labelCurrentEffect, 101158);
  }
  if (row) X::SetIconAbility(spriteIcon, *row);
  X::SetLocalized(labelNextTitle, 101937);
  // The level is the server's: the next one counted in 64 bits.
  const int64_t nextLevel = int64_t{r.level} + 1;
  X::SetText(labelNextValue, std::to_string(nextLevel));
  HideStar();
  // Ends the countdown of the previous Refresh first. Otherwise its callback would go on writing
  // the remaining time into labelGauge, over the point figures or beside a second subscription.
  _everySecond.Dispose();
  _everySecond = {};
  // At the top level there is no next step: with a maximum of 5, level 5 gives nextLevel 6 and
  // hides the next-level widgets and the gauge, while level 4 gives 5 and shows them.
  if (maxLevel < nextLevel) {
    InfoShow(widgetNext, false);
    InfoShow(progressGauge, false);
    InfoShow(labelGauge, false);
  } else {
    InfoShow(widgetNext, true);
    InfoShow(progressGauge, true);
    InfoShow(labelGauge, true);
    if (row) X::SetText(labelNextEffect, row->GetDesc(static_cast<int32_t>(nextLevel)));  // at most the table's top
    const int64_t unit = row ? ResearchStarUnit(row->EXP, row->EXP_FACTOR, r.level) : 0;
    // The gauge covers one star's share of the points, not the whole level. The test for a zero
    // divisor, like the one for unit below, avoids a division by zero and falls back to 0.
    const int64_t number = row && row->EXP_DEVISION != 0 ? int64_t{r.max_point} / row->EXP_DEVISION : 0;
    const int64_t rest = unit > 0 ? int64_t{r.now_point} % unit : 0;
    if (r.is_upgrading == 1) {
      if (P::RecordContext::IsPassed(r.end_time)) {
        X::SetLocalized(labelGauge, 102633);
      } else if (_timer) {
        Engine::Ref<Info> self(this);
        _everySecond = _timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
          if (!self || !t) return;
          X::SetText(self->labelGauge, Zov::Text::Format(ToLocalize(102646),
                                                         X::ToDHMS(Engine::TimeSpan::FromTicks(t->RemainTicks()))));
        });
      }
      // During an upgrade the bar stays empty, and labelGauge carries the countdown or the
      // finished text instead of points.
      if (progressGauge) progressGauge->SetMinMax(0, 1).SetValue(0);
    } else {
      // With a unit of 100, max_point 500 and EXP_DEVISION 5, number is 100. At 230 points the
      // gauge reads 30 / 100. At 500 points the remainder would be 0 and look empty, so the full
      // 100 is shown instead.
      const int64_t value = r.now_point == r.max_point ? number : rest;
      if (progressGauge) {
        progressGauge->SetMinMax(0, static_cast<float>(number)).SetValue(static_cast<float>(value));
      }
      X::SetText(labelGauge, X::ToNumberWithComma(value) + " / " + X::ToNumberWithComma(number));
    }
    // The shortest of the three lists sets the slot count, so lists of 5, 5 and 4 stars give 4 and
    // one index suits every layer.
    const auto slots = static_cast<int32_t>(std::min({starEmpty.size(), starFull.size(), starGlow.size()}));
    const ResearchStars stars = CountResearchStars(r.now_point, r.max_point, unit, slots);
    for (int32_t i = 0; i < stars.empty; ++i) InfoShow(starEmpty[static_cast<size_t>(i)], true);
    for (int32_t i = 0; i < stars.full; ++i) InfoShow(starFull[static_cast<size_t>(i)], true);
    // A negative glow index means that no star glows.
    if (stars.glow >= 0) InfoShow(starGlow[static_cast<size_t>(stars.glow)], true);
  }
  // Runs last, once the visibility of the gauge widgets is settled, so that the table lays out
  // their final state.
  if (tableProgress) tableProgress->Reposition();
}

// Passes the base class's references and then every widget reference of this frame to the visitor.
// The record, the timer and the subscription are not visited.
void Info::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  v(labelLevel);
  v(spriteRecommend);
  v(buttonRecommend);
  v(buttonWithdraw);
  v(labelRecommend);
  v(labelWithdraw);
  for (auto* list : {&starEmpty, &starFull, &starGlow}) {
    for (auto& star : *list) v(star);
  }
  v(widgetCurrent);
  v(widgetNext);
  for (auto* ref : {&labelCurrentTitle, &labelCurrentValue, &labelCurrentEffect, &labelNextTitle, &labelNextValue,
                    &labelNextEffect, &labelGauge}) {
    v(*ref);
  }
  v(progressGauge);
  v(tableProgress);
}

// ---- upgrade popup ----

Progress::UiPopupGuildResearchDonationProgress(const UiPopupGuildResearchDonationProgress& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      widgetPromote(other.widgetPromote), buttonPromote(other.buttonPromote), labelPromote(other.labelPromote),
      labelDescription(other.labelDescription), uiframeInfo(other.uiframeInfo) {}

// Binds the popup to changes of the guild's research list, for the time between open and close, so
// that it follows updates made outside it.
void Progress::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelPromote, 100100);
  Engine::Ref<Progress> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildResearch>(
      Engine::Ref<UiFrame>(this), [self](const auto& list) { if (self && list) self->OnUpdateGuildResearch(*list); },
      EventBind::OpenAndClose);
}

void Progress::OnClose() {
  PopupContent::OnClose();
  ClearTimer();
}

// The end subscription goes first, so nothing is listening when the timer stops. Safe to repeat,
// as both members are left empty.
void Progress::ClearTimer() {
  _timerEnd.Dispose();
  _timerEnd = {};
  if (_timer) _timer->Stop();
  _timer.reset();
}

void Progress::SetContent(const P::GuildResearch& researchData) {
  _researchData = researchData;
  Refresh();
}

// If the list has no record for this research, the last known one is kept and drawn again.
void Progress::OnUpdateGuildResearch(const Zov::Data::Target::GuildResearch& list) {
  if (auto record = list.GetData(_researchData.research_key)) _researchData = *record;
  Refresh();
}

// Rebuilds the whole popup from _researchData. The outcome depends on the permission, on whether
// an upgrade is running and on whether its end time has passed. SetContent, list updates and the
// end of the timer all lead here.
void Progress::Refresh() {
  const auto& r = _researchData;
  // The information frame gets its own copy and runs its own timer for the countdown; the timer
  // below only reports the end of the upgrade.
  if (uiframeInfo) uiframeInfo->Set(r);
  if (_timer) _timer->Stop();
  _timer = Vantel::Utility::Timer::CreateFromSeconds(int64_t{r.start_time}, int64_t{r.end_time}, int64_t{0});
  if (_timer) _timer->Start();
  const auto* row = Zov::Table::Manager::skill_guild.GetItem(r.research_key);
  X::SetText(labelTitle, row ? ToLocalize(row->NAME_) : std::string());
  const int32_t maxLevel = row ? row->MAX_LEVEL : 0;
  const bool upgrading = r.is_upgrading == 1;
  // Means something only together with upgrading, since an idle research can also carry an end
  // time in the past. The branches below therefore test upgrading first.
  const bool ended = P::RecordContext::IsPassed(r.end_time);
  Engine::Ref<Progress> self(this);
  const int32_t key = r.research_key;
  // Refreshes once the upgrade time has run out, so the popup follows it.
  const auto refreshAtEnd = [this, self] {
    _timerEnd.Dispose();
    _timerEnd = {};
    if (!_timer) return;
    _timerEnd = _timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->Refresh();
    });
  };
  if (InfoHasResearchPermission()) {
    // With a maximum of 5, an idle research at level 4 can be upgraded and gets the button; at
    // level 5 it falls to the next branch, which hides it.
    if (!upgrading && r.level < maxLevel) {
      InfoShow(widgetPromote, true);
      X::SetLocalized(labelDescription, 102644);
      X::SetClickEvent(buttonPromote, [key] {
        // No reply handler is passed, so the popup stays open and redraws when the research list
        // next changes.
        Net::Web::Manager::Send(std::make_shared<W::GuildActionResearchUpgrade>(key), nullptr, nullptr, nullptr,
                                LockType::Delayed);
      });
    } else if (!upgrading) {
      InfoShow(widgetPromote, false);
      X::SetLocalized(labelDescription, 101702);
    } else if (ended) {
      InfoShow(widgetPromote, true);
      X::SetLocalized(labelDescription, 102640);
      // The same button now sends the completion request instead of the upgrade request. Each
      // branch that shows the button must therefore set its own click handler.
      X::SetClickEvent(buttonPromote, [self, key] {
        Zov::Scene::Ui::SendFor(self,
            std::make_shared<W::GuildActionResearchUpgradeComplete>(key),
            [self](W::GuildActionResearchUpgradeComplete& call) {
              // Only a successful completion closes the popup; after a failure it stays open and
              // the button can be pressed again.
              if (call.IsSuccess()) self->Close();
            },
            nullptr, nullptr, LockType::Delayed);
      });
    } else {
      // Nothing can be pressed while the upgrade runs, so the button is hidden until the timer's
      // end triggers another Refresh.
      InfoShow(widgetPromote, false);
      refreshAtEnd();
      X::SetLocalized(labelDescription, 102645);
    }
    return;
  }
  // Members without the permission never see the button. An idle and a finished upgrade share one
  // text, and a running one still needs the end subscription so that its text changes in time.
  InfoShow(widgetPromote, false);
  if (!upgrading || ended) {
    X::SetLocalized(labelDescription, 102643);
  } else {
    refreshAtEnd();
    X::SetLocalized(labelDescription, 102645);
  }
}

// The child frame uiframeInfo is visited here as a single reference; its own widgets are covered
// by its own VisitReferences.
void Progress::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  v(widgetPromote);
  v(buttonPromote);
  v(labelPromote);
  v(labelDescription);
  v(uiframeInfo);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildResearch::Popup
