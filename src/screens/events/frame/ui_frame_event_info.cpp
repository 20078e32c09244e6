/*
 * Ties the points block to the event last given to Set and lets its two buttons open a ranking
 * page or a reward popup. Awake writes the fixed captions and wires the buttons once. Set stores
 * the event and fills in numbers for the sector event alone; Refresh writes ready-made texts for
 * whichever event is shown. The click handlers look at the stored event when pressed, so the frame
 * can be given another event without new wiring.
 */
#include "screens/events/frame/ui_frame_event_info.h"

#include "data/state/progress/event_structures.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/ranking.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "screens/events/data/event_pages.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {

using EventInfoPages = Zov::Scene::Ui::Content::Event::Data::EventPages;

const bool kFrameEventInfoTypes = [] {
  Engine::TemplateTypes::Register<UiFrameEventInfo>(UiFrameEventInfo::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &UiFrameEventInfo::labelTitle)
      .Field("labelPointTitle", &UiFrameEventInfo::labelPointTitle)
      .Field("labelPoint", &UiFrameEventInfo::labelPoint)
      .Field("labelGradeTitle", &UiFrameEventInfo::labelGradeTitle)
      .Field("labelGrade", &UiFrameEventInfo::labelGrade)
      .Field("labelRanking", &UiFrameEventInfo::labelRanking)
      .Field("labelRankingReward", &UiFrameEventInfo::labelRankingReward)
      .Field("buttonRanking", &UiFrameEventInfo::buttonRanking)
      .Field("buttonRankingReward", &UiFrameEventInfo::buttonRankingReward);
  return true;
}();

// The title comes in as a text id and is localized only once the popup has opened; if none opens,
// nothing happens.
void EventInfoOpenRewards(int32_t title, int32_t code) {
  auto popup = Zov::UI_::OpenPopUp<Popup::UiEventRankingRewardPopup>();
  if (popup) popup->SetContens(Zov::Extension::ToLocalize(title), code);
}

}  // namespace

// The stored event is left out, so a clone has event code 0 until its own Set.
UiFrameEventInfo::UiFrameEventInfo(const UiFrameEventInfo& other)
    : UiFrame(other),
      labelTitle(other.labelTitle),
      labelPointTitle(other.labelPointTitle),
      labelPoint(other.labelPoint),
      labelGradeTitle(other.labelGradeTitle),
      labelGrade(other.labelGrade),
      labelRanking(other.labelRanking),
      labelRankingReward(other.labelRankingReward),
      buttonRanking(other.buttonRanking),
      buttonRankingReward(other.buttonRankingReward) {}

UiFrameEventInfo::~UiFrameEventInfo() = default;

void UiFrameEventInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelPointTitle), v(labelPoint), v(labelGradeTitle), v(labelGrade);
  v(labelRanking), v(labelRankingReward), v(buttonRanking), v(buttonRankingReward);
}

void UiFrameEventInfo::Awake() {
  UiFrame::Awake();
  (void)kFrameEventInfoTypes;
  using Zov::Scene::Ui::Extension::SetClickEvent;
  using Zov::Scene::Ui::Extension::SetLocalized;
  SetLocalized(labelTitle, kTextTitle);
  SetLocalized(labelRanking, kTextRanking);
  SetLocalized(labelRankingReward, kTextRankingReward);
  // The handlers hold a reference to the frame and test it at each press, because the button may
  // outlive the frame it was wired for.
  Engine::Ref<UiFrameEventInfo> self(this);
  if (buttonRanking) {
    SetClickEvent(buttonRanking, [self] {
      if (self) self->OnClickRanking();
    });
  }
  if (buttonRankingReward) {
    SetClickEvent(buttonRankingReward, [self] {
      if (self) self->OnClickRankingReward();
    });
  }
}

void UiFrameEventInfo::Set(const std::shared_ptr<Zov::Data::Target::BaseEvent>& event) {
  // The event is stored before the check because EventCode reads the stored one. Null is accepted
  // and simply clears it. For events other than the sector one, the captions and numbers stay as
  // they were.
  _PageEventData = event;
  if (EventCode() != Data::ToEventCode(EventInfoPages::eSector)) return;
  using Zov::Scene::Ui::Extension::SetLocalized;
  SetLocalized(labelPointTitle, kTextSectorPoint);
  SetLocalized(labelGradeTitle, kTextSectorGrade);
  // The event code does not prove the object's class, so the cast is checked. If it fails, the
  // sector captions are already set but the numbers are left alone.
  if (const auto sector = std::dynamic_pointer_cast<Zov::Data::Target::EventStructureForSectorData>(event)) {
    Zov::Scene::Ui::Extension::SetComma(labelPoint, sector->point);
    if (labelGrade) labelGrade->text(std::to_string(sector->grade_rank));
  }
}

// No event reads as 0, which spares the callers a null check of their own.
int32_t UiFrameEventInfo::EventCode() const { return _PageEventData ? _PageEventData->event_code : 0; }

// The texts are shown exactly as given, so number formatting is up to the caller. A later Set with
// a sector event overwrites them.
void UiFrameEventInfo::Refresh(const std::string& points, const std::string& grade) {
  if (labelPoint) labelPoint->text(points);
  if (labelGrade) labelGrade->text(grade);
}

void UiFrameEventInfo::OnClickRanking() {
  // There is a ranking request for the sector event only, so a press on another event's page ends
  // here.
  if (EventCode() != Data::ToEventCode(EventInfoPages::eSector)) return;
  // The answer posts the sector ranking to the data store; the ranking page,
  // found by its class name, shows it from there.
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Zov::Net::Web::Protocol::EventSectorRank>(), nullptr,
                               [](Zov::Net::Web::Protocol::EventSectorRank&) {
                                 // The page class is looked up by name at run time, so this code
                                 // does not depend on its type; an unknown name ends the call
                                 // quietly.
                                 const auto type = Zov::UI_::FrameClassByName(kRankingPage);
                                 if (!type) return;
                                 auto page = Zov::UI_::OpenContent(*type, nullptr);
                                 if (!page) return;
                                 // The list shows the sector ranking under its points caption.
                                 std::shared_ptr<Zov::Data::Target::Ranking::IRanking> ranking =
                                     Zov::Data::Manager::Ranking::RankingSector();
                                 // With the page known only by name, the data reaches it as a
                                 // "SetData" message. The pair is spelled out with the base
                                 // IRanking pointer, not the sector type, so keep that exact type
                                 // when changing the argument.
                                 Engine::Messages::Send(
                                     page->sceneObject(), "SetData",
                                     std::pair<std::shared_ptr<Zov::Data::Target::Ranking::IRanking>, std::string>(
                                         ranking, Zov::Extension::ToLocalize(kTextRankValue)));
                               });
}

// Each event has its own pair of title and rank code: a press on the sector page passes 104, one
// on the abandoned factory page 107. Any other event code opens nothing.
void UiFrameEventInfo::OnClickRankingReward() {
  if (EventCode() == Data::ToEventCode(EventInfoPages::eSector)) {
    EventInfoOpenRewards(kTextFirstPlace, kSectorRewardRankCode);
  } else if (EventCode() == Data::ToEventCode(EventInfoPages::eAbandonedFactory)) {
    EventInfoOpenRewards(kTextRankingReward, kFactoryRewardRankCode);
  }
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame
