/*
 * Draws the rescue prisoner event from its record and its table row: story and description texts,
 * two mobs, a countdown, the points and a row of reward boxes. Set asks the server for the record,
 * OnWakeUp subscribes to it and redraws from one already held, and RefreshEventData does the whole
 * redraw. The countdown's end sends the same request again, so each drawn answer starts the next
 * countdown. A tap on a box goes to OnClickBox, which previews or claims by the points held at
 * that moment. OnSleep ends both the countdown and the subscription.
 */
#include "screens/events/rescueprisoner/ui_event_rescue_prisoner.h"

#include <algorithm>
#include <string>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/state/progress/event_center.h"
#include "data/state/progress/event_structures.h"
#include "data/state/target_data.h"
#include "data/store/categories/event.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_progress_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/popup/reward_group_preview.h"
#include "screens/events/reward/ui_progress_event_reward.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

using Zov::Data::Target::PrisonerEventInfo;
using Zov::Extension::ToLocalize;

// Registers the fields by name, among them rewardBoxes, a list whose order decides which box shows
// which threshold.
const bool kRescuePrisonerTypes = [] {
  using Page = UiEventRescuePrisoner;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("widgetRoot", &Page::widgetRoot)
      .Field("spriteBanner", &Page::spriteBanner)
      .Field("eventimageMain", &Page::eventimageMain)
      .Field("widgetStory", &Page::widgetStory)
      .Field("widgetDescription", &Page::widgetDescription)
      .Field("labelStoryTitle", &Page::labelStoryTitle)
      .Field("labelStory", &Page::labelStory)
      .Field("labelNext", &Page::labelNext)
      .Field("labelDescTitle", &Page::labelDescTitle)
      .Field("labelMob1Name", &Page::labelMob1Name)
      .Field("labelMob1Desc", &Page::labelMob1Desc)
      .Field("labelMob2Name", &Page::labelMob2Name)
      .Field("labelMob2Desc", &Page::labelMob2Desc)
      .Field("labelPrev", &Page::labelPrev)
      .Field("spriteMob1", &Page::spriteMob1)
      .Field("spriteMob2", &Page::spriteMob2)
      .Field("buttonNext", &Page::buttonNext)
      .Field("buttonPrev", &Page::buttonPrev)
      .Field("buttonMove", &Page::buttonMove)
      .Field("labelMove", &Page::labelMove)
      .Field("labelMissionTitle", &Page::labelMissionTitle)
      .Field("labelRemainTime", &Page::labelRemainTime)
      .Field("labelPoint", &Page::labelPoint)
      .Field("rewardBoxes", &Page::rewardBoxes);
  Engine::Messages::Register<Page>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                   &Page::OnClickContentPageRightTopButton);
  UiWebImage::RegisterTypes();
  return true;
}();

// Switches the scene object the part sits on; a part the template left empty is passed over.
template <class C>
void RescueShow(const Engine::Ref<C>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

void RescueText(const Engine::Ref<Widgets::Label>& label, int32_t text) {
  if (label) label->text(ToLocalize(text));
}

// The reward rows of an event, by threshold.
std::vector<const Zov::Table::event_reward_pointTableItem*> RescueRewardRows(int32_t eventCode) {
  std::vector<const Zov::Table::event_reward_pointTableItem*> rows;
  for (const auto* row : Zov::Table::Manager::event_reward_point.GetPointList(eventCode)) {
    if (row) rows.push_back(row);
  }
  // The position in this result is the box index: thresholds 300, 100, 200 in the table fill boxes
  // 0, 1 and 2 as 100, 200, 300. The sort is stable, so rows with the same threshold keep the
  // table's order and the boxes do not swap between redraws.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->POINT1 < b->POINT1; });
  return rows;
}

}  // namespace

// Holds the registered callback for as long as the page is awake, so that Unbind can remove that
// very one.
struct UiEventRescuePrisoner::Bindings {
  Zov::Data::Callback<PrisonerEventInfo> record;
};

// Carries over the template's references only. The event code, the UI row, the countdown and the
// subscription are not copied.
UiEventRescuePrisoner::UiEventRescuePrisoner(const UiEventRescuePrisoner& other)
    : UiPageForZov(other),
      widgetRoot(other.widgetRoot),
      spriteBanner(other.spriteBanner),
      eventimageMain(other.eventimageMain),
      widgetStory(other.widgetStory),
      widgetDescription(other.widgetDescription),
      labelStoryTitle(other.labelStoryTitle),
      labelStory(other.labelStory),
      labelNext(other.labelNext),
      labelDescTitle(other.labelDescTitle),
      labelMob1Name(other.labelMob1Name),
      labelMob1Desc(other.labelMob1Desc),
      labelMob2Name(other.labelMob2Name),
      labelMob2Desc(other.labelMob2Desc),
      labelPrev(other.labelPrev),
      spriteMob1(other.spriteMob1),
      spriteMob2(other.spriteMob2),
      buttonNext(other.buttonNext),
      buttonPrev(other.buttonPrev),
      buttonMove(other.buttonMove),
      labelMove(other.labelMove),
      labelMissionTitle(other.labelMissionTitle),
      labelRemainTime(other.labelRemainTime),
      labelPoint(other.labelPoint),
      rewardBoxes(other.rewardBoxes) {}

// Covers a page destroyed without having slept; after OnSleep both calls find nothing to do.
UiEventRescuePrisoner::~UiEventRescuePrisoner() {
  Unbind();
  EndTimer();
}

void UiEventRescuePrisoner::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(spriteBanner), v(eventimageMain), v(widgetStory), v(widgetDescription);
  v(labelStoryTitle), v(labelStory), v(labelNext), v(labelDescTitle), v(labelMob1Name), v(labelMob1Desc);
  v(labelMob2Name), v(labelMob2Desc), v(labelPrev), v(spriteMob1), v(spriteMob2);
  v(buttonNext), v(buttonPrev), v(buttonMove), v(labelMove), v(labelMissionTitle), v(labelRemainTime), v(labelPoint);
  for (auto& box : rewardBoxes) v(box);
}

void UiEventRescuePrisoner::Awake() {
  UiPageForZov::Awake();
  (void)kRescuePrisonerTypes;
  // Hidden until RefreshEventData has a record and a UI row to draw from.
  RescueShow(widgetRoot, false);
  // Without the family's event row the page stays hidden and inert.
  if (!Zov::Table::Manager::event_base.GetItem(kEventCode)) return;
  const Engine::Ref<UiEventRescuePrisoner> self(this);
  if (buttonNext) {
    // Story and description take the same place in turn: this button shows the description, and
    // buttonPrev goes back to the story.
    buttonNext->onClick.Set([self] {
      if (!self) return;
      RescueShow(self->widgetStory, false);
      RescueShow(self->widgetDescription, true);
    });
  }
  if (buttonPrev) {
    buttonPrev->onClick.Set([self] {
      if (!self) return;
      RescueShow(self->widgetStory, true);
      RescueShow(self->widgetDescription, false);
    });
  }
  if (buttonMove) {
    buttonMove->onClick.Set([self] {
      if (!self) return;
      // Read before the page closes. It is 0 as long as no record with a UI row has been drawn.
      const int32_t shortcut = self->_uiData ? self->_uiData->BTN3_SHORTCUT : 0;
      self->Close();
      ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutByPush, shortcut);
    });
  }
}

UiEventRescuePrisoner& UiEventRescuePrisoner::Set(int32_t eventCode) {
  // Kept for later as well: RefreshEventData takes the boxes' thresholds from this code, and
  // OnClickBox falls back on it when there is no record.
  _eventCode = eventCode;
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::RescuePrisonerInfo>(eventCode),
                               Zov::Scene::Ui::LockType::Delayed);
  return *this;
}

std::shared_ptr<PrisonerEventInfo> UiEventRescuePrisoner::EventData() {
  return Zov::Data::Manager::Event::PrisonerEventInfodata();
}

void UiEventRescuePrisoner::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(kHelpList); }

void UiEventRescuePrisoner::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Drops a subscription left by an earlier wake, so that one record does not redraw the page
  // twice.
  Unbind();
  // The same test as in Awake: where the buttons got no handlers, the page does not subscribe
  // either.
  if (!Zov::Table::Manager::event_base.GetItem(kEventCode)) return;
  // Each waking starts on the description, whichever of the two was shown before.
  RescueShow(widgetStory, false);
  RescueShow(widgetDescription, true);
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiEventRescuePrisoner> self(this);
  _bindings->record = Zov::Data::MakeCallback<PrisonerEventInfo>([self](const std::shared_ptr<PrisonerEventInfo>& data) {
    if (self) self->RefreshEventData(data);
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<PrisonerEventInfo>(_bindings->record);
  // Sleep stopped the countdown: woken again the page counts on from the
  // record it holds (an opening's own answer redraws it again).
  if (const auto data = EventData()) RefreshEventData(data);
}

void UiEventRescuePrisoner::OnSleep() {
  // The countdown's end handler sends its request without looking at the page, so a timer left
  // running would go on asking for a sleeping one.
  EndTimer();
  Unbind();
  UiPageForZov::OnSleep();
}

void UiEventRescuePrisoner::OnClose() {
  // Hidden again on closing, so the next opening shows nothing until a record has been drawn.
  RescueShow(widgetRoot, false);
  UiPageForZov::OnClose();
}

// The callback is removed before it is destroyed; with no bindings there is nothing to remove.
void UiEventRescuePrisoner::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<PrisonerEventInfo>(_bindings->record);
  _bindings.reset();
}

// Clears the tick and end subscriptions along with the timer. The container stays in use, as
// RefreshEventData adds the next pair to it right after calling this.
void UiEventRescuePrisoner::EndTimer() {
  if (_refreshTimer) _refreshTimer->Stop();
  _refreshTimer.reset();
  disposables.Clear();
}

void UiEventRescuePrisoner::RefreshEventData(const std::shared_ptr<PrisonerEventInfo>& data) {
  if (!data) return;
  // Looked up by the record's own code, not the page's. Without a row the method ends here: texts,
  // boxes and a running countdown stay as they were, and the move button falls back to shortcut 0.
  _uiData = Zov::Table::Manager::event_ui_rescueprisoner.GetItem(data->eventCode);
  if (!_uiData) return;
  const auto& ui = *_uiData;
  RescueText(labelDescTitle, ui.SUB_TITLE1);
  RescueText(labelNext, ui.BTN1_STRING);
  RescueText(labelPrev, ui.BTN2_STRING);
  if (spriteMob1) spriteMob1->spriteName = ui.MOB1_ICON;
  if (spriteMob2) spriteMob2->spriteName = ui.MOB2_ICON;
  RescueText(labelMob1Name, ui.MOB1_NAME);
  RescueText(labelMob1Desc, ui.MOB1_DESC);
  RescueText(labelMob2Name, ui.MOB2_NAME);
  RescueText(labelMob2Desc, ui.MOB2_DESC);
  RescueText(labelStoryTitle, ui.SUB_TITLE2);
  RescueText(labelStory, ui.DESC1_);
  RescueText(labelMissionTitle, ui.POINT_TITLE);
  RescueText(labelMove, ui.BTN3_STRING);

  const int32_t code = data->eventCode;
  // The title bar belongs to a content page further up the hierarchy. A page placed without one
  // skips this and draws the rest.
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    if (!shell->Contents) shell->Contents = std::make_shared<UiContentPage::ContentData>();
    shell->Contents->ContentType = UiContentPage::EContentType::information;
    const auto center = Zov::Data::Manager::Event::EventCenter();
    const auto event = center ? center->GetEvent(code) : nullptr;
    // The name from the event centre serves as the fallback, and it is empty when the centre does
    // not hold the event.
    shell->Contents->Title = event ? event->Name() : std::string();
    // The event table's name wins where it has one.
    if (const auto* row = Zov::Table::Manager::event_base.GetItem(code)) shell->Contents->Title = row->NAME();
    shell->Refresh();
  }
  RescueShow(widgetRoot, true);
  // The old countdown goes before the new one is made; otherwise both would reach their end and
  // send a request each.
  EndTimer();
  if (eventimageMain) {
    eventimageMain->Part("page");
    eventimageMain->MainName(std::to_string(code));
  }

  const int64_t now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  // A refresh time the server still gives as passed would end the countdown
  // at once and ask again with every answer: it is asked again a second later.
  const bool passed = data->nextRefreshTime <= now;
  // With now at 1000, a refresh time of 1090 counts down 90 seconds. One of 1000 or less counts as
  // passed and gets the one-second timer instead.
  _refreshTimer = passed ? Vantel::Utility::Timer::CreateFromSeconds(int64_t{1}, int64_t{0}, false)
                         : Vantel::Utility::Timer::CreateFromSeconds(now, data->nextRefreshTime, int64_t{0});
  _refreshTimer->Start();
  const Engine::Ref<UiEventRescuePrisoner> self(this);
  // While the short retry timer runs the label stays at zero, rather than showing a second that is
  // not part of the event's time. Otherwise the time left is held at 0 or above.
  auto show = [self, passed](const Vantel::Utility::ITimerPtr& t) {
    if (self && t && self->labelRemainTime) {
      Zov::Scene::Ui::Extension::SetDHMSFromSeconds(self->labelRemainTime, passed ? 0.0 : std::max(0.0, t->RemainSeconds()));
    }
  };
  // Called once by hand, so the label is right before the first tick.
  show(_refreshTimer);
  disposables.Add(_refreshTimer->ObservableOnEverySecond().Subscribe(show));
  // Takes the code by value and not the page, so the request is for the event that was drawn, even
  // if Set has changed _eventCode since.
  disposables.Add(_refreshTimer->ObservableOnEnd().Subscribe([code](const Vantel::Utility::ITimerPtr&) {
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::RescuePrisonerInfo>(code),
                                 Zov::Scene::Ui::LockType::Delayed);
  }));

  if (labelPoint) {
    labelPoint->text(Zov::Text::Format("[B9C6CEFF]{0} [FF8F00FF]{1}", ToLocalize(ui.POINT_NAME), data->point));
  }
  // Thresholds and handlers from the page's event, states from the record's.
  const auto rows = RescueRewardRows(_eventCode);
  // The boxes past the event's rows stay as placed, but empty: no threshold,
  // state or tap of the box they were for an earlier record.
  for (size_t j = rows.size(); j < rewardBoxes.size(); ++j) {
    const auto& box = rewardBoxes[j];
    if (!box) continue;
    box->SetState(RewardState::Disable);
    box->SetClickEvent(nullptr);
    if (box->labelPoint) box->labelPoint->text("");
  }
  // Stops at the shorter of the two lists. With 3 rows and 5 boxes, boxes 0 to 2 are set here and
  // boxes 3 and 4 were emptied above; rows beyond the last box are not shown.
  for (size_t j = 0; j < rows.size() && j < rewardBoxes.size(); ++j) {
    const auto& box = rewardBoxes[j];
    if (!box) continue;
    // A starting state, which the record's loop below replaces for the boxes it reaches.
    box->SetState(RewardState::Disable);
    box->SetLabelPoint(rows[j]->POINT1);
    // Copied out of the row, so the handler carries its own numbers and does not hold on to the
    // table.
    const int32_t key = rows[j]->KEY, point1 = rows[j]->POINT1, group = rows[j]->REWARD_GROUP;
    box->SetClickEvent([self, key, point1, group](RewardState state) {
      if (self) self->OnClickBox(key, point1, group, static_cast<int32_t>(state));
    });
  }
  // Sorted in the same way as the rows above, so when both codes are equal index i means the same
  // box and the same threshold in both loops.
  const auto recordRows = RescueRewardRows(code);
  for (size_t i = 0; i < recordRows.size() && i < rewardBoxes.size(); ++i) {
    const auto& box = rewardBoxes[i];
    if (!box) continue;
    box->SetSprite(ui.BOX_EMPTY, ui.BOX_OPEN, ui.BOX_LOCKED);
    const auto* row = recordRows[i];
    const bool taken = std::find(data->reward_info.begin(), data->reward_info.end(), row->KEY) != data->reward_info.end();
    // Points are tested before the taken keys. With 250 points, thresholds 100, 200 and 300, and
    // the key of the first in reward_info, the boxes become Complete, Enable and Disable. Reaching
    // a threshold exactly is enough to enable it.
    box->SetState(data->point < row->POINT1 ? RewardState::Disable
                  : taken                   ? RewardState::Complete
                                            : RewardState::Enable);
  }
}

// Goes by the points of the current record rather than the state drawn on the box, so a tap
// follows a record that changed since the redraw. With no record the points are 0, and a box with
// a positive threshold opens its preview.
void UiEventRescuePrisoner::OnClickBox(int32_t rewardKey, int32_t point1, int32_t rewardGroup, int32_t state) {
  const auto data = EventData();
  const int32_t point = data ? data->point : 0;
  if (point < point1) {
    // A preview of the box's reward group.
    Popup::OpenRewardGroupPreview(Zov::Extension::ToLocalize(kTextRewardPreview), rewardGroup);
    return;
  }
  // A reward already taken neither previews nor sends a request.
  if (state == static_cast<int32_t>(RewardState::Complete)) return;
  // The record's code comes first, since the box states were drawn from that record.
  const int32_t code = data ? data->eventCode : _eventCode;
  Zov::Net::Web::Manager::Send(
      std::make_shared<Zov::Net::Web::Protocol::RescuePrisonerReward>(code, std::to_string(rewardKey)),
      Zov::Scene::Ui::LockType::Delayed);
}

}  // namespace Zov::Scene::Ui::Content::Event
