/*
 * Runs the personal event page from the data held in the store. Waking, a reward notice and the
 * end of a countdown each send the same request, and the data event that follows calls Refresh,
 * which redraws the whole page. Clicks look the held data up again instead of keeping a copy from
 * the last drawing. Timer subscriptions share one composite, made in InitializePage, emptied by
 * each Refresh and on sleep, so initialisation has to come before any drawing.
 */
#include "screens/events/personal/ui_event_personal.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number/number.h"
#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/state/progress/event_structures.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/event.h"
#include "data/store/categories/ranking.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/popup/reward_group_preview.h"
#include "screens/events/popup/ui_event_get_point_popup.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "screens/events/reward/ui_progress_event_reward.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace DT = Zov::Data::Target;
using Zov::Extension::ToLocalize;

// Ids of localised texts. The two time texts are format strings with a slot for the remaining
// time, so a replacement needs that slot too.
constexpr int32_t kPerTextPointTitle = 102291, kPerTextSubTitle = 100719, kPerTextRanking = 101549;
constexpr int32_t kPerTextMyRanking = 101981, kPerTextDescription = 100623, kPerTextInfo = 101674;
constexpr int32_t kPerTextTimeLeft = 101562, kPerTextTimeSoon = 101561, kPerTextRewardTitle = 101548;
constexpr int32_t kPerTextRankValue = 101547;
// Index into the shared colour list, used for the time label while the event hasn't started.
constexpr int32_t kPerSoonColour = 9;
// The ranking page is found by this name at run time, so this file needs no header of it, and a
// wrong name shows only when the button is pressed.
constexpr const char* kPerRankingPage = "Zov.Scene.Ui.Content.Ranking.UiRankingList";

// Runs during static initialisation, before any page is made from a template. The bool exists only
// to give the lambda a place to run.
const bool kPersonalPageTypes = [] {
  using Engine::TemplateTypes;
  using Mission = UiFrameEventPersonalMission;
  // Each string names a field as the template knows it. A member that isn't listed here isn't
  // known to the template system under any name.
  TemplateTypes::Register<Mission>(Mission::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteBg", &Mission::spriteBg)
      .Field("labelTitle", &Mission::labelTitle)
      .Field("labelInfo", &Mission::labelInfo)
      .Field("buttonInfo", &Mission::buttonInfo)
      .Field("widgetLock", &Mission::widgetLock);
  using Page = UiEventPersonal;
  TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("widgetRoot", &Page::widgetRoot)
      .Field("webimageMain", &Page::webimageMain)
      .Field("labelTime", &Page::labelTime)
      .Field("spriteTime", &Page::spriteTime)
      .Field("labelPointTitle", &Page::labelPointTitle)
      .Field("labelPoint", &Page::labelPoint)
      .Field("uiprogressReward", &Page::uiprogressReward)
      .Field("labelSubTitle", &Page::labelSubTitle)
      .Field("uiframeMissions", &Page::uiframeMissions)
      .Field("buttonRanking", &Page::buttonRanking)
      .Field("labelRanking", &Page::labelRanking)
      .Field("buttonMyRanking", &Page::buttonMyRanking)
      .Field("labelMyRankingTitle", &Page::labelMyRankingTitle)
      .Field("labelMyRanking", &Page::labelMyRanking)
      .Field("labelDescription", &Page::labelDescription);
  // Lets the surrounding content page reach the help button's handler by message, without knowing
  // this class.
  Engine::Messages::Register<Page>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                   &Page::OnClickContentPageRightTopButton);
  return true;
}();

// Accepts an empty reference, so a template that lacks a widget doesn't stop the rest of the page
// from being drawn.
template <class W>
void PerShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Sends without a completion handler: the page learns of the answer through the data binding set
// up in OnWakeUp.
void PerSendGet() {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventPersonalGet>(),
                               Zov::Scene::Ui::LockType::Delayed);
}

bool PerHas(const std::vector<int32_t>& list, int32_t key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

// ---- a mission line ----

UiFrameEventPersonalMission::UiFrameEventPersonalMission(const UiFrameEventPersonalMission& other)
    : UiFrame(other),
      spriteBg(other.spriteBg),
      labelTitle(other.labelTitle),
      labelInfo(other.labelInfo),
      buttonInfo(other.buttonInfo),
      widgetLock(other.widgetLock) {}

UiFrameEventPersonalMission::~UiFrameEventPersonalMission() = default;

// A reference added to the class has to be added here as well, or the visitor doesn't see it.
void UiFrameEventPersonalMission::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBg), v(labelTitle), v(labelInfo), v(buttonInfo), v(widgetLock);
}

void UiFrameEventPersonalMission::Awake() {
  UiFrame::Awake();
  (void)kPersonalPageTypes;
  X::SetLocalized(labelInfo, kPerTextInfo);
  const Engine::Ref<UiFrameEventPersonalMission> self(this);
  // The callback is read at the moment of the click, not stored in the handler, so Set can replace
  // it later without binding the button again. With no callback set, a click does nothing.
  X::SetClickEvent(buttonInfo, [self] {
    if (self && self->onClickInfo) self->onClickInfo();
  });
}

// Fills the line and replaces its click action; returning the frame lets SetLock be chained on.
UiFrameEventPersonalMission& UiFrameEventPersonalMission::Set(const std::string& bgSpriteName, const std::string& desc,
                                                              std::function<void()> onClick) {
  if (spriteBg) spriteBg->spriteName = bgSpriteName;
  X::SetText(labelTitle, desc);
  onClickInfo = std::move(onClick);
  return *this;
}

UiFrameEventPersonalMission& UiFrameEventPersonalMission::SetLock(bool isLock) {
  PerShow(widgetLock, isLock);
  return *this;
}

// ---- the page ----

struct UiEventPersonal::Bindings {
  // Both handlers are created once and then bound and unbound with each wake and sleep.
  std::shared_ptr<Zov::Scene::Ui::IEventHandler> data, notify;
};

// Copies the widget references only. The composite and the bindings are held by shared_ptr, so
// copying them would let one page end the timers or event handlers of the other; a copy makes its
// own in InitializePage and OnWakeUp.
UiEventPersonal::UiEventPersonal(const UiEventPersonal& other)
    : UiPageForZov(other),
      widgetRoot(other.widgetRoot),
      webimageMain(other.webimageMain),
      labelTime(other.labelTime),
      spriteTime(other.spriteTime),
      labelPointTitle(other.labelPointTitle),
      labelPoint(other.labelPoint),
      uiprogressReward(other.uiprogressReward),
      labelSubTitle(other.labelSubTitle),
      uiframeMissions(other.uiframeMissions),
      buttonRanking(other.buttonRanking),
      labelRanking(other.labelRanking),
      buttonMyRanking(other.buttonMyRanking),
      labelMyRankingTitle(other.labelMyRankingTitle),
      labelMyRanking(other.labelMyRanking),
      labelDescription(other.labelDescription) {}

// Dispose closes the composite for good, where the Clear used in OnSleep and Refresh leaves it
// ready for new subscriptions.
UiEventPersonal::~UiEventPersonal() {
  if (disposables) disposables->Dispose();
}

void UiEventPersonal::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(webimageMain), v(labelTime), v(spriteTime), v(labelPointTitle), v(labelPoint);
  v(uiprogressReward), v(labelSubTitle), v(buttonRanking), v(labelRanking), v(buttonMyRanking);
  v(labelMyRankingTitle), v(labelMyRanking), v(labelDescription);
  for (auto& mission : uiframeMissions) v(mission);
}

const Zov::Table::event_baseTableItem* UiEventPersonal::EventBaseTableItem() const {
  return Zov::Table::Manager::event_base.GetItem(kEventCode);
}

// Can be null while no data is held; the callers in this file test for that.
std::shared_ptr<DT::EventStructureForPersonalData> UiEventPersonal::EventData() const {
  return Zov::Data::Manager::Event::Eventstructureforpersonaldata();
}

void UiEventPersonal::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kPersonalPageTypes;
  // Has to exist before the first Refresh, because SubscribeTimer adds to it without a test.
  disposables = std::make_shared<Rx::CompositeDisposable>();
  // Hides the content until Refresh has data to show, so the template's placeholder texts don't
  // appear.
  PerShow(widgetRoot, false);
  X::SetLocalized(labelPointTitle, kPerTextPointTitle);
  X::SetLocalized(labelSubTitle, kPerTextSubTitle);
  X::SetLocalized(labelRanking, kPerTextRanking);
  X::SetLocalized(labelMyRankingTitle, kPerTextMyRanking);
  X::SetLocalized(labelDescription, kPerTextDescription);
  const Engine::Ref<UiEventPersonal> self(this);
  X::SetClickEvent(buttonRanking, [] {
    if (auto popup = Zov::UI_::OpenPopUp<Popup::UiEventRankingRewardPopup>()) {
      popup->SetContens(ToLocalize(kPerTextRanking), kEventCode);
    }
  });
  X::SetClickEvent(buttonMyRanking, [self] {
    if (self) self->OnClickMyRanking();
  });
  if (uiprogressReward) {
    // The state passed by the bar is ignored; OnClickRewardBox decides from the data held when the
    // click comes.
    uiprogressReward->SetClickRewardEvent([self](int32_t key, RewardState) {
      if (self) self->OnClickRewardBox(key);
    });
  }
}

void UiEventPersonal::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  const Engine::Ref<UiEventPersonal> self(this);
  using Zov::Scene::Ui::EventHandlerExtensions;
  // Later wakes reuse the handlers made here, so an event isn't handled twice after the page has
  // slept and woken.
  if (!_bindings) {
    _bindings = std::make_shared<Bindings>();
    _bindings->data = EventHandlerExtensions::BindEvent<DT::EventStructureForPersonalData>(
        Engine::Ref<UiFrame>(), [self](const std::shared_ptr<DT::EventStructureForPersonalData>&) {
          if (self) self->OnRecvEventData();
        },
        Zov::Scene::Ui::EventBind::None);
    _bindings->notify = EventHandlerExtensions::BindEvent<DT::OnEventPersonalRewardNotifyData>(
        Engine::Ref<UiFrame>(), [self](const std::shared_ptr<DT::OnEventPersonalRewardNotifyData>&) {
          if (self) self->OnRecvRewardNotify();
        },
        Zov::Scene::Ui::EventBind::None);
  }
  _bindings->data->Bind();
  _bindings->notify->Bind();
  // Sent after both handlers are bound, so that the answer finds the page listening.
  PerSendGet();
}

// Stops the countdown and the event handlers, so a sleeping page neither redraws nor sends
// requests. The handlers exist only after a first wake, hence the test.
void UiEventPersonal::OnSleep() {
  if (disposables) disposables->Clear();
  if (_bindings) {
    _bindings->data->Unbind();
    _bindings->notify->Unbind();
  }
  UiPageForZov::OnSleep();
}

void UiEventPersonal::OnClose() {
  // Hidden again so that the next opening doesn't start with the old content.
  PerShow(widgetRoot, false);
  UiPageForZov::OnClose();
}

void UiEventPersonal::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(kHelpList); }

void UiEventPersonal::OnRecvEventData() { Refresh(); }

// The notice itself isn't read: it only triggers a new request, and the page changes when the new
// data comes in.
void UiEventPersonal::OnRecvRewardNotify() { PerSendGet(); }

// Shows the countdown to the end of a started event, or to the start of a coming one, and keeps it
// running. The two cases use different timers under the same event code. Refresh empties the
// composite first; without that, each redraw would add another pair of subscriptions.
void UiEventPersonal::SubscribeTimer(bool started) {
  const auto timer = started ? Zov::EventTimer::Instance()->Get(kEventCode)
                             : Zov::EventSoonTimer::Instance()->Get(kEventCode);
  if (!timer) {
    // No running time to show: nothing of an earlier run's either.
    if (labelTime) labelTime->text("");
    return;
  }
  const std::string format = ToLocalize(started ? kPerTextTimeLeft : kPerTextTimeSoon);
  const Engine::Ref<UiEventPersonal> self(this);
  // The format is looked up once and copied into the lambda, so the text table isn't searched each
  // second.
  auto draw = [self, format](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t || !self->labelTime) return;
    // Rounded up and held at zero: 59.2 seconds show as 60, and a timer slightly past its end
    // shows 0 instead of a negative time.
    const auto seconds = Zov::Number::CeilToInt64(std::max(0.0, t->RemainSeconds()));
    self->labelTime->text(Zov::Text::Format(format, X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds))));
  };
  // Drawn at once, as the first tick may be up to a second away.
  draw(timer);
  disposables->Add(timer->ObservableOnEverySecond().Subscribe(draw));
  // At the end of either countdown the page asks again. The Refresh that follows works out the
  // started state anew and so moves from the waiting timer to the running one.
  disposables->Add(timer->ObservableOnEnd().Subscribe([](const Vantel::Utility::ITimerPtr&) { PerSendGet(); }));
}

// Redraws everything from the held data and can be called any number of times. Without data it
// leaves the page as it is.
void UiEventPersonal::Refresh() {
  const auto data = EventData();
  if (!data) return;
  PerShow(widgetRoot, true);
  if (disposables) disposables->Clear();
  if (webimageMain) webimageMain->MainName(std::to_string(kEventCode));

  // Whole seconds are compared: with a start at 1000, a clock of 999.9 is cut to 999 and counts as
  // not started, and 1000.0 counts as started.
  const bool started = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond()) >= data->StartTime;
  if (spriteTime) spriteTime->spriteName = started ? "icon_timer_03" : "icon_lock_02";
  if (labelTime) {
    labelTime->color = started ? Engine::Color::white() : ::XUIColorList::SharedColor(kPerSoonColour);
  }
  SubscribeTimer(started);
  X::SetComma(labelPoint, data->Point);

  const auto* row = Zov::Table::Manager::event_personal.GetItem(data->MissionKey);
  // Without the mission's table row there are no thresholds or missions to show, so the page
  // closes itself.
  if (!row) {
    Close();
    return;
  }
  if (uiprogressReward) {
    // The keys 1 to 3 name the boxes, and the same keys come back in RewardIndex and in the click
    // event.
    uiprogressReward->Set(UiProgressEventReward::PointList{{1, row->POINT1}, {2, row->POINT2}, {3, row->POINT3}});
    uiprogressReward->SetPoint(data->Point);
    // Keys count from 1 and the bar's boxes from 0: key 3 sets box 2.
    for (int32_t key = 1; key <= 3; ++key) {
      // The server grants these by itself: a box is never claimable here.
      uiprogressReward->SetRewardState(static_cast<size_t>(key - 1),
                                       PerHas(data->RewardIndex, key) ? RewardState::Complete : RewardState::Disable);
    }
  }

  // All lines are hidden first, so a line filled by an earlier Refresh doesn't stay when there are
  // now fewer missions.
  for (const auto& frame : uiframeMissions) PerShow(frame, false);
  size_t next = 0;
  for (const auto& [missionCode, desc] : row->MissionList()) {
    if (next >= uiframeMissions.size()) break;  // more missions than lines
    const auto& frame = uiframeMissions[next++];
    if (!frame) continue;
    PerShow(frame, true);
    // C++17 doesn't let a lambda capture a structured binding, so the click handler captures this
    // plain copy.
    const int32_t code = missionCode;
    // The mission code selects the picture: code 12 gives the sprite name "personal_12". The same
    // code goes to the popup that lists where the points come from.
    frame->Set(Zov::Text::Format("personal_{0}", code), desc, [code] {
      if (auto popup = Zov::UI_::OpenPopUp<Popup::UiEventGetPointPopup>(true, true)) popup->SetContents(kEventCode, code);
    });
    frame->SetLock(!started);
  }
  // A rank below 1 means there is none to show and gives a dash; others get thousands separators,
  // so 1234 shows as "1,234".
  X::SetText(labelMyRanking, data->MyRank < 1 ? std::string("-") : X::ToNumberWithComma(data->MyRank));
}

// Opens a preview of one box's rewards and claims nothing. A box already granted opens no preview.
void UiEventPersonal::OnClickRewardBox(int32_t key) {
  const auto data = EventData();
  if (!data || PerHas(data->RewardIndex, key)) return;
  const auto* row = Zov::Table::Manager::event_personal.GetItem(data->MissionKey);
  if (!row) return;
  // One line per box, picked below with key - 1, so key 2 reads the P2 columns.
  const int32_t values[3][4] = {{row->P1_R1, row->P1_R2, row->P1_R3, row->P1_R4},
                                {row->P2_R1, row->P2_R2, row->P2_R3, row->P2_R4},
                                {row->P3_R1, row->P3_R2, row->P3_R3, row->P3_R4}};
  // Must stay ahead of the array access, which has room for keys 1 to 3 only.
  if (key < 1 || key > 3) return;
  const auto& k = values[key - 1];
  // The preview takes its values by position: the four reward columns, two zeros, then the reward
  // group in the seventh place.
  Popup::OpenRewardGroupPreview(ToLocalize(kPerTextRewardTitle),
                                std::vector<int32_t>{k[0], k[1], k[2], k[3], 0, 0, row->GetRewardGroup(key)});
}

void UiEventPersonal::OnClickMyRanking() {
  using Rank = Zov::Net::Web::Protocol::EventPersonalRank;
  // The ranking list opens whatever the answer: a failed request shows the
  // ranking held at that moment.
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Rank>(), Rank::OnComplete([](Rank&) {
                                 // The page class is looked up by name; if it is unknown or the
                                 // page doesn't open, the click ends without effect.
                                 const auto type = Zov::UI_::FrameClassByName(kPerRankingPage);
                                 if (!type) return;
                                 auto page = Zov::UI_::OpenContent(*type, nullptr);
                                 if (!page) return;
                                 std::shared_ptr<DT::Ranking::IRanking> ranking =
                                     Zov::Data::Manager::Ranking::RankingPersonal();
                                 // The receiver is known only by the message name and the type of
                                 // this pair. Changing either has to be matched in the ranking
                                 // page, and the compiler won't point it out.
                                 Engine::Messages::Send(page->sceneObject(), "SetData",
                                                        std::pair<std::shared_ptr<DT::Ranking::IRanking>, std::string>(
                                                            ranking, ToLocalize(kPerTextRankValue)));
                               }),
                               nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
}

}  // namespace Zov::Scene::Ui::Content::Event
