/*
 * Runs the mission banner and its folding. The two toggle buttons flip the shared fold flag at
 * once and start MissionToggleAnim; when the animation time is over, Fold or UnFold swaps the two
 * panels and saves the preference. Steps that wait for a frame or a timer hold a reference to the
 * banner and stop if it is gone. The mission list is a snapshot that RefreshMission replaces,
 * while RefreshRewardMission counts collectable rewards straight from the mission store.
 */
#include "ui/widgets/hud/ui_bottom_mission_shortcut.h"

#include <charconv>

#include "core/ui/ui_frame_extension.h"
#include "core/util/scene/component_extension.h"
#include "data/state/progress/mission_entry.h"
#include "data/state/progress/missions.h"
#include "data/store/categories/mission.h"
#include "data/store/settings/system_data.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/web_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content {

namespace {
using Self = UiBottomMissionShortcut;
// Registration is a side effect of initialising this constant; the value itself says nothing. The
// same sixteen fields appear in the copy constructor and in VisitReferences, so a new widget field
// belongs in all three.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeMissionShortcut", &Self::uiframeMissionShortcut)
      .Field("spriteCommon", &Self::spriteCommon)
      .Field("buttonInnerMission", &Self::buttonInnerMission)
      .Field("spriteNew", &Self::spriteNew)
      .Field("labelNew", &Self::labelNew)
      .Field("widgetUnfold", &Self::widgetUnfold)
      .Field("widgetPivotUnfoldGuide", &Self::widgetPivotUnfoldGuide)
      .Field("widgetPivotUnfoldGuideCharacter", &Self::widgetPivotUnfoldGuideCharacter)
      .Field("buttonMissionFold", &Self::buttonMissionFold)
      .Field("widgetFold", &Self::widgetFold)
      .Field("widgetPivotFoldGuide", &Self::widgetPivotFoldGuide)
      .Field("widgetPivotFoldGuideCharacter", &Self::widgetPivotFoldGuideCharacter)
      .Field("buttonMissionUnfold", &Self::buttonMissionUnfold)
      .Field("labelMission", &Self::labelMission)
      .Field("widgetUnfoldAnim", &Self::widgetUnfoldAnim)
      .Field("tableMission", &Self::tableMission);
  return true;
}();

constexpr int32_t kTextMissions = 100926;
constexpr const char* kMissionPage = "Zov.Scene.Ui.Content.Mission.UiMission";

// One fold state for every banner; folded until the first banner reads the
// device's preference.
struct FoldState {
  bool isFold = true;
};
// Built on first use and handed out by reference, so a write by one banner is what the next banner
// reads.
FoldState& Shared() {
  static Engine::ResettableStatic<FoldState> state("Zov.Scene.Ui.Content.UiBottomMissionShortcut");
  return *state;
}

using Vantel::Framework::Extension::SetShown;

// Gives the text that FindSceneObject compares with the second part of an id. A flag outside the
// list gives an empty string rather than null, which keeps the comparison with a std::string
// valid.
const char* FlagName(Data::Target::Mission::FlagType flag) {
  using F = Data::Target::Mission::FlagType;
  switch (flag) {
    case F::None: return "None";
    case F::Processing: return "Processing";
    case F::ReadyToReward: return "ReadyToReward";
    case F::Complete: return "Complete";
    case F::PassedRewardPeriod: return "PassedRewardPeriod";
    default: return "";
  }
}
}  // namespace

// Copies the widget references only. The outstanding request, the mission snapshot, the animator
// and the waiting callback start out fresh, so a copy neither blocks on the other banner's request
// nor runs its callback; Awake finds the animator again.
UiBottomMissionShortcut::UiBottomMissionShortcut(const UiBottomMissionShortcut& other)
    : UiFrame(other),
      uiframeMissionShortcut(other.uiframeMissionShortcut),
      spriteCommon(other.spriteCommon),
      buttonInnerMission(other.buttonInnerMission),
      spriteNew(other.spriteNew),
      labelNew(other.labelNew),
      widgetUnfold(other.widgetUnfold),
      widgetPivotUnfoldGuide(other.widgetPivotUnfoldGuide),
      widgetPivotUnfoldGuideCharacter(other.widgetPivotUnfoldGuideCharacter),
      buttonMissionFold(other.buttonMissionFold),
      widgetFold(other.widgetFold),
      widgetPivotFoldGuide(other.widgetPivotFoldGuide),
      widgetPivotFoldGuideCharacter(other.widgetPivotFoldGuideCharacter),
      buttonMissionUnfold(other.buttonMissionUnfold),
      labelMission(other.labelMission),
      widgetUnfoldAnim(other.widgetUnfoldAnim),
      tableMission(other.tableMission) {}

UiBottomMissionShortcut::~UiBottomMissionShortcut() { (void)kTypes; }

bool UiBottomMissionShortcut::IsFold() { return Shared().isFold; }

void UiBottomMissionShortcut::Awake() {
  UiFrame::Awake();
  if (labelMission) labelMission->text(::Zov::Extension::ToLocalize(kTextMissions));
  if (widgetUnfoldAnim) _unfoldAnimator = widgetUnfoldAnim->sceneObject()->GetComponent<Engine::Animator>();
  Extension::SetClickEvent(buttonInnerMission, [] {
    auto type = UI_::FrameClassByName(kMissionPage);
    if (!type) return;
    // The page fills its list when it is given its content, not as it opens.
    auto page = UI_::OpenContent(*type, UI_::ContentDataOf(::Zov::Extension::ToLocalize(kTextMissions)));
    if (page) page->SetContent(nullptr);
  });
  // Only a stored 1 means folded; any other value leaves the banner unfolded. Each banner that
  // wakes reads the preference again into the shared flag.
  Shared().isFold = Data::SystemData::MissionFold() == 1;
  Engine::Ref<Self> self(this);
  // The flag is flipped before the animation starts, so a second tap on the same button fails the
  // IsFold check and starts nothing. The preference is written only when the animation settles, in
  // UnFold or Fold.
  Extension::SetClickEvent(buttonMissionUnfold, [self] {
    if (!self || !IsFold()) return;
    Shared().isFold = false;
    self->MissionToggleAnim(true, false);
  });
  Extension::SetClickEvent(buttonMissionFold, [self] {
    if (!self || IsFold()) return;
    Shared().isFold = true;
    self->MissionToggleAnim(false, false);
  });
  SetShown(widgetUnfoldAnim, false);
  // The pending steps are not kept (nothing cancels them); each checks that
  // the banner still exists.
  Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (!self) return;
    const bool open = !IsFold();
    self->MissionToggleAnim(open, open);
  });
}

void UiBottomMissionShortcut::UnfoldImmediately(std::function<void()> onEndUnfold) {
  // Stored before the branch because the settling timer in MissionToggleAnim picks it up from the
  // member. There is one slot, so a later call replaces a callback that is still waiting.
  _onEndUnfold = std::move(onEndUnfold);
  if (IsFold()) {
    Shared().isFold = false;
    Data::SystemData::SetMissionFold(0);
    MissionToggleAnim(true, true);
    return;
  }
  // The callback is moved out and the member emptied before it runs, so a callback that calls
  // UnfoldImmediately again can store a new one without losing it. The explicit null is needed
  // because a moved-from std::function has an unspecified content.
  auto action = std::move(_onEndUnfold);
  _onEndUnfold = nullptr;
  if (action) action();
}

// The settled folded state, reached without animation: flag, preference and panels change
// together. UnFold is its mirror, and both may be called directly or at the end of
// MissionToggleAnim.
void UiBottomMissionShortcut::Fold() {
  Shared().isFold = true;
  Data::SystemData::SetMissionFold(1);
  SetShown(widgetFold, true);
  SetShown(widgetUnfold, false);
}

void UiBottomMissionShortcut::UnFold() {
  Shared().isFold = false;
  Data::SystemData::SetMissionFold(0);
  SetShown(widgetFold, false);
  SetShown(widgetUnfold, true);
}

void UiBottomMissionShortcut::MissionToggleAnim(bool open, bool instance) {
  Engine::Ref<Self> self(this);
  // Closing plays first and hides the animated panel only after kToggleSeconds, as hiding it at
  // once would leave nothing to see. Opening goes the other way: the panel is shown now and its
  // state plays on the next frame, so UnFold comes one frame plus 0.5 seconds after the call.
  if (!open) {
    if (_unfoldAnimator) _unfoldAnimator->Play(kStateClose);
    Rx::Timer(kToggleSeconds).Subscribe([self](const int64_t&) {
      if (!self) return;
      SetShown(self->widgetUnfoldAnim, false);
      self->Fold();
    });
    return;
  }
  SetShown(widgetUnfoldAnim, true);
  Rx::NextFrame().Subscribe([self, instance](const Rx::Unit&) {
    if (!self) return;
    if (self->_unfoldAnimator) self->_unfoldAnimator->Play(instance ? kStateOpenInstance : kStateOpen);
    // The missions are read again at every animated opening, so the snapshot is never older than
    // the panel the player sees.
    self->RefreshMission(::DevKit_::ScrollView_::ElementScrollView::Location::Front);
    if (auto mode = UI_::Mode()) {
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(
          Engine::Ref<Vantel::Framework::UI::UiFrame>(mode.Get()));
    }
    Rx::Timer(kToggleSeconds).Subscribe([self](const int64_t&) {
      if (!self) return;
      // UnFold comes before the callback, so whoever waited for the unfolding finds the flag, the
      // preference and the panels already settled.
      self->UnFold();
      if (self->tableMission) self->tableMission->repositionNow = true;
      auto action = std::move(self->_onEndUnfold);
      self->_onEndUnfold = nullptr;
      if (action) action();
    });
  });
}

void UiBottomMissionShortcut::SetShorcutSelectRecommandMission(std::function<void()> endProcess) {
  // Bypasses MissionToggleAnim: no animator state plays and a callback waiting in _onEndUnfold is
  // left alone. The unfolded state is still saved as the player's preference.
  UnFold();
  Rx::NextFrame().Subscribe([endProcess = std::move(endProcess)](const Rx::Unit&) {
    if (endProcess) endProcess();
  });
}

Engine::Ref<Engine::SceneObject> UiBottomMissionShortcut::FindSceneObject(const std::string&, const std::string& id) {
  const size_t colon = id.find(':');
  if (colon == std::string::npos || !_missionsRead) return {};
  const std::string first = id.substr(0, colon);
  std::string second = id.substr(colon + 1);
  // Anything after a second colon is dropped: "12:Processing:3" gives "12" and "Processing".
  second = second.substr(0, second.find(':'));
  int32_t missionId = 0;
  const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), missionId);
  // The whole first part has to be a number. "12a" stops before its end, an empty part is an
  // error, and a value beyond int32_t is out of range; each of them ends the search.
  if (error != std::errc() || end != first.data() + first.size()) return {};
  for (const auto& mission : _missions) {
    if (mission && mission->MissionId == missionId && second == FlagName(mission->Flag())) break;
  }
  // Which object a guide should point at for that mission is not settled;
  // the banner shows no row of its own for it.
  return {};
}

void UiBottomMissionShortcut::RefreshMission(::DevKit_::ScrollView_::ElementScrollView::Location) {
  auto missions = Data::Manager::Mission::Missions();
  // Without a mission store the list becomes empty instead of keeping old entries. _missionsRead
  // is set either way, which tells an empty list from one that was never read.
  _missions = missions ? missions->PresentMission() : std::vector<std::shared_ptr<Data::Target::Mission>>{};
  _missionsRead = true;
}

void UiBottomMissionShortcut::RefreshRewardMission() {
  auto missions = Data::Manager::Mission::Missions();
  int64_t n = 0;
  if (missions) {
    // The first count is widened to int64_t, so the additions that follow are done in 64 bits too.
    // Counts of 2, 1 and 3 show "6"; a sum of 0 hides the sprite, though the label still receives
    // "0".
    n = int64_t{missions->GetMissionReadyToRewardCount(::Zov::Table::MissionKind::MainGeneral)} +
        missions->GetMissionReadyToRewardCount(::Zov::Table::MissionKind::MainRecommanded) +
        missions->GetMissionExtraReadyToRewardCount();
  }
  SetShown(spriteNew, n > 0);
  if (labelNew) labelNew->text(std::to_string(n));
}

void UiBottomMissionShortcut::OnClickRecieveReward(const std::shared_ptr<Data::Target::Mission>& mission) {
  // Both checks come before the request is marked as sent, so a null mission cannot leave the
  // banner waiting for an answer that was never asked for.
  if (isSending || !mission) return;
  isSending.Sent(*this);
  Engine::Ref<Self> self(this);
  using Call = Net::Web::Protocol::MissionGetReward;
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<Call>(mission->MissionId), [self](Call&) { self->isSending.Answered(); },
      [self](Call&) { self->isSending.Clear(); },
      // A refused or lost request must not block every later claim from the
      // banner: the player may tap again, as on the mission page.
      [self](Call&) { self->isSending.Clear(); }, LockType::None);
}

void UiBottomMissionShortcut::VisitReferences(Engine::ReferenceVisitor& v) {
  // The base reports its own references first. Every Engine::Ref member of this class follows,
  // including _unfoldAnimator, which is looked up in Awake and therefore is not among the
  // registered fields.
  UiFrame::VisitReferences(v);
  v(uiframeMissionShortcut);
  v(spriteCommon);
  v(buttonInnerMission);
  v(spriteNew);
  v(labelNew);
  v(widgetUnfold);
  v(widgetPivotUnfoldGuide);
  v(widgetPivotUnfoldGuideCharacter);
  v(buttonMissionFold);
  v(widgetFold);
  v(widgetPivotFoldGuide);
  v(widgetPivotFoldGuideCharacter);
  v(buttonMissionUnfold);
  v(labelMission);
  v(widgetUnfoldAnim);
  v(tableMission);
  v(_unfoldAnimator);
}

}  // namespace Zov::Scene::Ui::Content
