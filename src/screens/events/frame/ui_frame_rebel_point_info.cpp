/*
 * Shows the rebel event's points and ranks for the player and the guild, and opens the ranking
 * lists and reward pop-ups behind its four buttons. Awake writes the fixed captions and binds the
 * taps, while Set fills in the four numbers and can be called again whenever the data changes. A
 * ranking tap sends a request first, and its answer callback reads the ranking from the data store
 * and hands it to the page seam. A reward tap needs no request: it opens the pop-up directly with
 * a title and a rank code.
 */
#include "screens/events/frame/ui_frame_rebel_point_info.h"

#include "data/state/progress/event_structures.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/ranking.h"
#include "data/tables/to_localize.h"
#include "net/protocol/ranking/ranking_calls.h"
#include "net/web_manager.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "screens/events/timed_page_seams.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {

// Keys for SetLocalized and ToLocalize. The personal and alliance rank keys serve twice: as
// captions on this frame, and as the ranking type name handed over when a list opens.
constexpr int32_t kRebelPointTextPersonal = 100463, kRebelPointTextPersonalPoint = 101582, kRebelPointTextPersonalRank = 101572;
constexpr int32_t kRebelPointTextRanking = 101543, kRebelPointTextRewards = 101549;
constexpr int32_t kRebelPointTextAlliance = 100366, kRebelPointTextAlliancePoint = 101328, kRebelPointTextAllianceRank = 103120;
constexpr int32_t kRebelPointTextPersonalRewards = 101575, kRebelPointTextAllianceRewards = 101576;
constexpr int32_t kRebelPointTextRankValue = 101547;

// The lambda runs once, while this source file's statics are initialised, and registers the class
// under FullName with its fields by name. The strings have to keep matching whatever refers to
// these fields by name, so renaming a member alone does not rename its field, and the spelling
// "Aliance" is part of the name.
const bool kFrameRebelPointInfoTypes = [] {
  using F = UiFrameRebelPointInfo;
  Engine::TemplateTypes::Register<F>(F::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelPersonal", &F::labelPersonal)
      .Field("labelRankPersonalPoint", &F::labelRankPersonalPoint)
      .Field("labelRankPersonal", &F::labelRankPersonal)
      .Field("labelAliance", &F::labelAliance)
      .Field("labelRankAliancePoint", &F::labelRankAliancePoint)
      .Field("labelRankAliance", &F::labelRankAliance)
      .Field("labelRankPersonalPointValue", &F::labelRankPersonalPointValue)
      .Field("labelRankPersonalValue", &F::labelRankPersonalValue)
      .Field("labelRankAliancePointValue", &F::labelRankAliancePointValue)
      .Field("labelRankAlianceValue", &F::labelRankAlianceValue)
      .Field("labelRankTitle", &F::labelRankTitle)
      .Field("labelRank", &F::labelRank)
      .Field("labelReward", &F::labelReward)
      .Field("buttonRankPersonal", &F::buttonRankPersonal)
      .Field("buttonRankAliance", &F::buttonRankAliance)
      .Field("buttonRewardPersonal", &F::buttonRewardPersonal)
      .Field("buttonRewardAliance", &F::buttonRewardAliance);
  return true;
}();

// The ranking page belongs to the council area's screens, above these: it
// shows the ranking the answer posted to the data store, under the points
// caption, no page title and the side's ranking caption.
void RebelPointOpenRanking(std::shared_ptr<Zov::Data::Target::Ranking::IRanking> ranking, int32_t rankingTypeName) {
  TimedPageRankingList content;
  content.data = std::move(ranking);
  content.columnValueName = Zov::Extension::ToLocalize(kRebelPointTextRankValue);
  content.rankingTypeName = Zov::Extension::ToLocalize(rankingTypeName);
  ZOV_CALL_SEAM(TimedPageSeamsOf().OpenRankingList, content);
}

// The title is a text key and the code selects the rewards: 108 from the personal button, 109 from
// the alliance one. The pop-up reference is tested before use, so when none opens the tap does
// nothing.
void RebelPointOpenRewards(int32_t title, int32_t code) {
  auto popup = Zov::UI_::OpenPopUp<Popup::UiEventRankingRewardPopup>();
  if (popup) popup->SetContens(Zov::Extension::ToLocalize(title), code);
}

}  // namespace

// Copies the registered references only. This constructor, the registration and VisitReferences
// list the same 17 fields, so a new reference field has to be added to all three.
UiFrameRebelPointInfo::UiFrameRebelPointInfo(const UiFrameRebelPointInfo& other)
    : UiFrame(other),
      labelPersonal(other.labelPersonal),
      labelRankPersonalPoint(other.labelRankPersonalPoint),
      labelRankPersonal(other.labelRankPersonal),
      labelAliance(other.labelAliance),
      labelRankAliancePoint(other.labelRankAliancePoint),
      labelRankAliance(other.labelRankAliance),
      labelRankPersonalPointValue(other.labelRankPersonalPointValue),
      labelRankPersonalValue(other.labelRankPersonalValue),
      labelRankAliancePointValue(other.labelRankAliancePointValue),
      labelRankAlianceValue(other.labelRankAlianceValue),
      labelRankTitle(other.labelRankTitle),
      labelRank(other.labelRank),
      labelReward(other.labelReward),
      buttonRankPersonal(other.buttonRankPersonal),
      buttonRankAliance(other.buttonRankAliance),
      buttonRewardPersonal(other.buttonRewardPersonal),
      buttonRewardAliance(other.buttonRewardAliance) {}

UiFrameRebelPointInfo::~UiFrameRebelPointInfo() = default;

// The base class reports its own references first. The two vectors are passed whole, so their
// labels need no loop here.
void UiFrameRebelPointInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelPersonal), v(labelRankPersonalPoint), v(labelRankPersonal), v(labelAliance);
  v(labelRankAliancePoint), v(labelRankAliance), v(labelRankPersonalPointValue), v(labelRankPersonalValue);
  v(labelRankAliancePointValue), v(labelRankAlianceValue), v(labelRankTitle);
  v(labelRank), v(labelReward), v(buttonRankPersonal), v(buttonRankAliance);
  v(buttonRewardPersonal), v(buttonRewardAliance);
}

// Needs no event data: everything set here is fixed text or a tap handler, so it does not matter
// whether Set has already run.
void UiFrameRebelPointInfo::Awake() {
  UiFrame::Awake();
  (void)kFrameRebelPointInfoTypes;
  using Zov::Scene::Ui::Extension::SetClickEvent;
  using Zov::Scene::Ui::Extension::SetLocalized;
  SetLocalized(labelPersonal, kRebelPointTextPersonal);
  SetLocalized(labelRankPersonalPoint, kRebelPointTextPersonalPoint);
  SetLocalized(labelRankPersonal, kRebelPointTextPersonalRank);
  SetLocalized(labelAliance, kRebelPointTextAlliance);
  SetLocalized(labelRankAliancePoint, kRebelPointTextAlliancePoint);
  SetLocalized(labelRankAliance, kRebelPointTextAllianceRank);
  SetLocalized(labelRankTitle, kRebelPointTextRanking);
  // labelRank and labelReward are vectors, so one call captions both buttons of a pair. The
  // ranking buttons carry the same text as labelRankTitle.
  SetLocalized(labelRank, kRebelPointTextRanking);
  SetLocalized(labelReward, kRebelPointTextRewards);
  namespace W = Zov::Net::Web::Protocol;
  // Each button is optional: a layout that leaves one out simply gets no handler for it.
  if (buttonRankPersonal) {
    // The handler holds a Ref to this frame rather than a bare pointer, and passes it to SendFor
    // as the owner of the request. The list opens inside the answer callback because the ranking
    // is read from the data store, which holds the new standings only once the answer has arrived;
    // reading it at the tap would show the earlier ones.
    SetClickEvent(buttonRankPersonal, [owner = Engine::Ref<Engine::Component>(this)] {
      Zov::Scene::Ui::SendFor(owner, std::make_shared<W::RankingeRebelStrikesBack>(), nullptr,
                                   [](W::RankingeRebelStrikesBack&) {
                                     RebelPointOpenRanking(Zov::Data::Manager::Ranking::Rankingerebelstrikesback(),
                                                           kRebelPointTextPersonalRank);
                                   });
    });
  }
  if (buttonRankAliance) {
    // Same path as the personal button, with the guild request, the guild ranking and the alliance
    // caption. The three must be changed together, or the list would show one side's ranking under
    // the other's name.
    SetClickEvent(buttonRankAliance, [owner = Engine::Ref<Engine::Component>(this)] {
      Zov::Scene::Ui::SendFor(owner, std::make_shared<W::RankingeRebelStrikesBackGuild>(), nullptr,
                                   [](W::RankingeRebelStrikesBackGuild&) {
                                     RebelPointOpenRanking(Zov::Data::Manager::Ranking::Rankingerebelstrikesbackguild(),
                                                           kRebelPointTextAllianceRank);
                                   });
    });
  }
  if (buttonRewardPersonal) {
    // The lambda captures nothing because the title and code are constants, so it does not depend
    // on this frame when it runs.
    SetClickEvent(buttonRewardPersonal, [] { RebelPointOpenRewards(kRebelPointTextPersonalRewards, kPersonalRewardRankCode); });
  }
  if (buttonRewardAliance) {
    SetClickEvent(buttonRewardAliance, [] { RebelPointOpenRewards(kRebelPointTextAllianceRewards, kAllianceRewardRankCode); });
  }
}

void UiFrameRebelPointInfo::Set(const std::shared_ptr<Zov::Data::Target::BaseEvent>&,
                                const std::shared_ptr<Zov::Data::Target::EventStructureForRebelStrikesBackData>& rebel) {
  using Zov::Scene::Ui::Extension::SetComma;
  // Without event data all four values are written as 0, which also clears numbers left by an
  // earlier call. The event argument is unnamed because nothing here reads it.
  SetComma(labelRankPersonalPointValue, rebel ? rebel->personal_point : 0);
  SetComma(labelRankPersonalValue, rebel ? rebel->personal_rank : 0);
  SetComma(labelRankAliancePointValue, rebel ? rebel->guild_point : 0);
  SetComma(labelRankAlianceValue, rebel ? rebel->guild_rank : 0);
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame
