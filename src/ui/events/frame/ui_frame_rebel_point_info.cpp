/*
 * Shows the points and ranks of a player and of their alliance for one event, with a ranking and a
 * rewards button for each side. Awake writes the fixed captions and installs the click handlers;
 * Set writes the four figures and can run again with newer data. The ranking buttons send a web
 * request and open their page from the answer's callback, while the reward buttons open a popup at
 * once. The registration, the copy constructor and VisitReferences list the same 18 widget fields
 * and have to be kept in step.
 */
#include "ui/events/frame/ui_frame_rebel_point_info.h"

#include "data/state/progress/event_structures.h"
#include "data/tables/to_localize.h"
#include "net/protocol/ranking/ranking_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/events/popup/ui_event_ranking_reward_popup.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {

constexpr int32_t kRebelPointTextPersonal = 100463, kRebelPointTextPersonalPoint = 101582, kRebelPointTextPersonalRank = 101572;
// Used for both sides: the personal and the alliance buttons carry the same two captions.
constexpr int32_t kRebelPointTextRanking = 101543, kRebelPointTextRewards = 101549;
constexpr int32_t kRebelPointTextAlliance = 100366, kRebelPointTextAlliancePoint = 101328, kRebelPointTextAllianceRank = 103120;
// Titles handed to the rewards popup, not captions on the frame itself.
constexpr int32_t kRebelPointTextPersonalRewards = 101575, kRebelPointTextAllianceRewards = 101576;

// The lambda runs once, during static initialisation, and is there for its registration; the bool
// only gives the result somewhere to go. Awake names the constant so that it counts as used.
const bool kFrameRebelPointInfoTypes = [] {
  using F = UiFrameRebelPointInfo;
  Engine::TemplateTypes::Register<F>(F::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelPersonalTitle", &F::labelPersonalTitle)
      .Field("labelPersonalPointTitle", &F::labelPersonalPointTitle)
      .Field("labelPersonalRankTitle", &F::labelPersonalRankTitle)
      .Field("labelAllianceTitle", &F::labelAllianceTitle)
      .Field("labelAlliancePointTitle", &F::labelAlliancePointTitle)
      .Field("labelAllianceRankTitle", &F::labelAllianceRankTitle)
      .Field("labelPersonalPoint", &F::labelPersonalPoint)
      .Field("labelPersonalRank", &F::labelPersonalRank)
      .Field("labelAlliancePoint", &F::labelAlliancePoint)
      .Field("labelAllianceRank", &F::labelAllianceRank)
      .Field("labelPersonalRankButton", &F::labelPersonalRankButton)
      .Field("labelAllianceRankButton", &F::labelAllianceRankButton)
      .Field("labelPersonalRewardButton", &F::labelPersonalRewardButton)
      .Field("labelAllianceRewardButton", &F::labelAllianceRewardButton)
      .Field("buttonPersonalRank", &F::buttonPersonalRank)
      .Field("buttonAllianceRank", &F::buttonAllianceRank)
      .Field("buttonPersonalReward", &F::buttonPersonalReward)
      .Field("buttonAllianceReward", &F::buttonAllianceReward);
  return true;
}();

// The ranking page belongs to the rankings' screens, found by its class
// name; it shows the ranking the answer posted to the data store.
void RebelPointOpenRanking() {
  // A class name that is not found gives an empty result, and the click then opens nothing.
  if (auto page = Zov::UI_::FrameClassByName(UiFrameRebelPointInfo::kRankingPage)) Zov::UI_::OpenContent(*page, nullptr);
}

// The title travels as a text id and is resolved at the click; the code is handed to the popup
// unchanged.
void RebelPointOpenRewards(int32_t title, int32_t code) {
  auto popup = Zov::UI_::OpenPopUp<Popup::UiEventRankingRewardPopup>();
  if (popup) popup->SetContens(Zov::Extension::ToLocalize(title), code);
}

}  // namespace

// A member left out of a hand-written copy constructor is default-constructed without a compile
// error, so a field missing here would be lost in each copied frame.
UiFrameRebelPointInfo::UiFrameRebelPointInfo(const UiFrameRebelPointInfo& other)
    : UiFrame(other),
      labelPersonalTitle(other.labelPersonalTitle),
      labelPersonalPointTitle(other.labelPersonalPointTitle),
      labelPersonalRankTitle(other.labelPersonalRankTitle),
      labelAllianceTitle(other.labelAllianceTitle),
      labelAlliancePointTitle(other.labelAlliancePointTitle),
      labelAllianceRankTitle(other.labelAllianceRankTitle),
      labelPersonalPoint(other.labelPersonalPoint),
      labelPersonalRank(other.labelPersonalRank),
      labelAlliancePoint(other.labelAlliancePoint),
      labelAllianceRank(other.labelAllianceRank),
      labelPersonalRankButton(other.labelPersonalRankButton),
      labelAllianceRankButton(other.labelAllianceRankButton),
      labelPersonalRewardButton(other.labelPersonalRewardButton),
      labelAllianceRewardButton(other.labelAllianceRewardButton),
      buttonPersonalRank(other.buttonPersonalRank),
      buttonAllianceRank(other.buttonAllianceRank),
      buttonPersonalReward(other.buttonPersonalReward),
      buttonAllianceReward(other.buttonAllianceReward) {}

UiFrameRebelPointInfo::~UiFrameRebelPointInfo() = default;

void UiFrameRebelPointInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  // The base goes first so that its own references are reported as well.
  UiFrame::VisitReferences(v);
  v(labelPersonalTitle), v(labelPersonalPointTitle), v(labelPersonalRankTitle), v(labelAllianceTitle);
  v(labelAlliancePointTitle), v(labelAllianceRankTitle), v(labelPersonalPoint), v(labelPersonalRank);
  v(labelAlliancePoint), v(labelAllianceRank), v(labelPersonalRankButton), v(labelAllianceRankButton);
  v(labelPersonalRewardButton), v(labelAllianceRewardButton), v(buttonPersonalRank), v(buttonAllianceRank);
  v(buttonPersonalReward), v(buttonAllianceReward);
}

void UiFrameRebelPointInfo::Awake() {
  UiFrame::Awake();
  (void)kFrameRebelPointInfoTypes;
  using Zov::Scene::Ui::Extension::SetClickEvent;
  using Zov::Scene::Ui::Extension::SetLocalized;
  SetLocalized(labelPersonalTitle, kRebelPointTextPersonal);
  SetLocalized(labelPersonalPointTitle, kRebelPointTextPersonalPoint);
  SetLocalized(labelPersonalRankTitle, kRebelPointTextPersonalRank);
  SetLocalized(labelAllianceTitle, kRebelPointTextAlliance);
  SetLocalized(labelAlliancePointTitle, kRebelPointTextAlliancePoint);
  SetLocalized(labelAllianceRankTitle, kRebelPointTextAllianceRank);
  // The braced list gives both labels one text in a single call, here id 101543.
  SetLocalized({labelPersonalRankButton, labelAllianceRankButton}, kRebelPointTextRanking);
  SetLocalized({labelPersonalRewardButton, labelAllianceRewardButton}, kRebelPointTextRewards);
  namespace W = Zov::Net::Web::Protocol;
  if (buttonPersonalRank) {
    SetClickEvent(buttonPersonalRank, [] {
      // The page opens in the answer's callback and not straight after Send, because it reads what
      // the answer stored; opened earlier it could show a previous ranking. Neither lambda
      // captures the frame, so an answer that comes after the frame has closed does not touch it.
      Zov::Net::Web::Manager::Send(std::make_shared<W::RankingeRebelStrikesBack>(), nullptr,
                                   [](W::RankingeRebelStrikesBack&) { RebelPointOpenRanking(); });
    });
  }
  if (buttonAllianceRank) {
    SetClickEvent(buttonAllianceRank, [] {
      // Both requests end in the same page, so the request sent here is what decides that the
      // alliance ranking is shown.
      Zov::Net::Web::Manager::Send(std::make_shared<W::RankingeRebelStrikesBackGuild>(), nullptr,
                                   [](W::RankingeRebelStrikesBackGuild&) { RebelPointOpenRanking(); });
    });
  }
  if (buttonPersonalReward) {
    // No request is sent here: the popup gets title id 101575 and the personal reward code.
    SetClickEvent(buttonPersonalReward, [] { RebelPointOpenRewards(kRebelPointTextPersonalRewards, kPersonalRewardRankCode); });
  }
  if (buttonAllianceReward) {
    SetClickEvent(buttonAllianceReward, [] { RebelPointOpenRewards(kRebelPointTextAllianceRewards, kAllianceRewardRankCode); });
  }
}

// The event argument is accepted but not read. A null record writes 0 to all four labels, so
// figures from an earlier call do not stay on show.
void UiFrameRebelPointInfo::Set(const std::shared_ptr<Zov::Data::Target::BaseEvent>&,
                                const std::shared_ptr<Zov::Data::Target::EventStructureForRebelStrikesBackData>& rebel) {
  using Zov::Scene::Ui::Extension::SetComma;
  SetComma(labelPersonalPoint, rebel ? rebel->personal_point : 0);
  SetComma(labelPersonalRank, rebel ? rebel->personal_rank : 0);
  SetComma(labelAlliancePoint, rebel ? rebel->guild_point : 0);
  SetComma(labelAllianceRank, rebel ? rebel->guild_rank : 0);
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame
