/*
 * Drives the HUD's mission banner, its pool of mission rows, and the parts each row switches
 * between. `Awake` sizes and clones the rows once; after that, mission updates and unfold
 * animations refill the same rows through `RefreshMission`. A row hands its mission to its parts
 * and shows the one that fits the mission's kind and readiness. A tap on a reward part comes back
 * through the `claim` callback to the banner, which sends the request. The fold flag is shared by
 * the banners and must be chosen before an animation starts, because the end of the animation
 * compares against it.
 */
#include "ui/hud/mainframe/ui_main_frame_mission_shortcut.h"

#include <charconv>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_opening.h"
#include "core/util/game/option_extension.h"
#include "core/util/scene/component_extension.h"
#include "core/x/x_util.h"
#include "data/state/progress/mission_entry.h"
#include "data/state/progress/missions.h"
#include "data/store/categories/mission.h"
#include "data/store/settings/option.h"
#include "data/store/settings/system_data.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/web_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/messages.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/mainframe/ui_frame_bottom_mission_shortcut_guide.h"
#include "ui/framework/ui_send.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

namespace T = Data::Target;
using Self = UiMainFrameMissionShortcut;
using Vantel::Framework::Extension::SetShown;
using Vantel::Framework::UI::UiFrame;

// The registration runs as a side effect of initialising this constant; the value itself carries
// nothing. `RegisterTypes` names the constant so that a caller refers to this unit, which keeps a
// linker from dropping it out of a static library.
const bool kMissionShortcutTypes = [] {
  using Engine::TemplateTypes;
  // A new template field of the banner has to be added here, in the copy constructor and in
  // `VisitReferences`.
  TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<UiFrame>()
      .Field("widgetRoot", &Self::widgetRoot)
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
      .Field("scrollview", &Self::scrollview)
      .Field("uiframeMissionItem", &Self::uiframeMissionItem)
      .Field("tableMission", &Self::tableMission)
      .Field("uiframeGuide", &Self::uiframeGuide);
  // The two labels live in the common base, which is not registered here, so they are listed again
  // for each concrete part. The lambda is generic because `Register` is instantiated with a
  // different class at each call.
  auto sub = [](auto registration) {
    return registration.template Inherits<UiFrame>()
        .Field("labelTitle", &UiBottomMissionShortcutSubItem::labelTitle)
        .Field("labelValue", &UiBottomMissionShortcutSubItem::labelValue);
  };
  sub(TemplateTypes::Register<UiBottomMissionShortcutRecommandItem>(UiBottomMissionShortcutRecommandItem::FullName))
      .Field("scrollviewitemRecommand", &UiBottomMissionShortcutRecommandItem::scrollviewitemRecommand);
  sub(TemplateTypes::Register<UiBottomMissionShortcutRecommandRewardItem>(
          UiBottomMissionShortcutRecommandRewardItem::FullName))
      .Field("scrollviewitemRecommandReward", &UiBottomMissionShortcutRecommandRewardItem::scrollviewitemRecommandReward);
  sub(TemplateTypes::Register<UiBottomMissionShortcutCommonItem>(UiBottomMissionShortcutCommonItem::FullName))
      .Field("scrollviewitemCommon", &UiBottomMissionShortcutCommonItem::scrollviewitemCommon);
  sub(TemplateTypes::Register<UiBottomMissionShortcutCommonRewardItem>(UiBottomMissionShortcutCommonRewardItem::FullName))
      .Field("scrollviewitemCommonReward", &UiBottomMissionShortcutCommonRewardItem::scrollviewitemCommonReward);
  TemplateTypes::Register<UiBottomMissionShortcutItem>(UiBottomMissionShortcutItem::FullName)
      .Inherits<UiFrame>()
      .Field("uiframeRecommand", &UiBottomMissionShortcutItem::uiframeRecommand)
      .Field("uiframeRecommandReward", &UiBottomMissionShortcutItem::uiframeRecommandReward)
      .Field("uiframeCommonReward", &UiBottomMissionShortcutItem::uiframeCommonReward)
      .Field("uiframeCommon", &UiBottomMissionShortcutItem::uiframeCommon);
  return true;
}();

// Looked up by name when a mission without a shortcut is tapped; if no class is found under it,
// the tap does nothing.
constexpr const char* kMissionPopup = "Zov.Scene.Ui.Content.Mission.UiPopupMissionRewardGeneral";

// One fold state for every banner, folded until the first banner reads the
// device's preference.
struct FoldState {
  bool isFold = true;
};
// Built on the first call, so its users do not depend on the order in which static objects of
// different units are initialised.
FoldState& Shared() {
  static Engine::ResettableStatic<FoldState> state("Zov.Scene.Ui.Content.MainFrame.UiMainFrameMissionShortcut");
  return *state;
}

// A fold or unfold the player or a shortcut asked for, as it starts: the
// shared flag and the device's preference together.
void ChooseFold(bool fold) {
  Shared().isFold = fold;
  Data::SystemData::SetMissionFold(fold ? 1 : 0);
}

// These spellings are also the second half of the ids that `FindSceneObject` accepts, so renaming
// one breaks lookups by id. A flag not listed gives an empty string.
const char* FlagName(T::Mission::FlagType flag) {
  using F = T::Mission::FlagType;
  switch (flag) {
    case F::None: return "None";
    case F::Processing: return "Processing";
    case F::ReadyToReward: return "ReadyToReward";
    case F::Complete: return "Complete";
    case F::PassedRewardPeriod: return "PassedRewardPeriod";
    default: return "";
  }
}

// A missing widget becomes an empty reference, so the guide can be initialised even when the
// template lacks a pivot.
Engine::Ref<Engine::Transform> TransformOf(const Engine::Ref<Widgets::Widget>& widget) {
  return widget ? widget->transform() : Engine::Ref<Engine::Transform>();
}

}  // namespace

// ---- the banner ----

void UiMainFrameMissionShortcut::RegisterTypes() { (void)kMissionShortcutTypes; }

bool UiMainFrameMissionShortcut::IsFold() { return Shared().isFold; }
// Resets the flag alone and leaves the device's preference as it is; the next banner's `Awake`
// loads the flag from that preference again.
void UiMainFrameMissionShortcut::ResetFold() { Shared().isFold = true; }

// Copies the template's fields and nothing gathered at run time: the cloned rows, the animator,
// the current missions and the waiting callbacks are left out, and `Awake` builds the copy's own
// rows and finds its own animator.
UiMainFrameMissionShortcut::UiMainFrameMissionShortcut(const UiMainFrameMissionShortcut& other)
    : UiFrame(other),
      widgetRoot(other.widgetRoot),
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
      scrollview(other.scrollview),
      uiframeMissionItem(other.uiframeMissionItem),
      tableMission(other.tableMission),
      uiframeGuide(other.uiframeGuide) {}

UiMainFrameMissionShortcut::~UiMainFrameMissionShortcut() = default;

void UiMainFrameMissionShortcut::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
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
  v(scrollview);
  v(uiframeMissionItem);
  v(tableMission);
  v(uiframeGuide);
  // The rows and the animator are obtained in `Awake` and are not registered fields, yet the
  // banner holds references to them, so they are visited as well.
  for (auto& row : _missionGOList) v(row);
  v(_unfoldAnimator);
}

// Prepares everything that lasts for the banner's life: texts, click handlers, the row pool and
// the event bindings. The callbacks outlive this call, so those that use the banner hold a
// reference and test it first.
void UiMainFrameMissionShortcut::Awake() {
  UiFrame::Awake();
  if (labelMission) labelMission->text(Zov::Extension::ToLocalize(kTextMissions));
  if (widgetUnfoldAnim) _unfoldAnimator = widgetUnfoldAnim->sceneObject()->GetComponent<Engine::Animator>();
  Extension::SetClickEvent(buttonInnerMission, [] {
    auto type = UI_::FrameClassByName(kMissionPage);
    if (!type) return;
    auto page = UI_::OpenContent(
        *type, UI_::ContentDataOf(Zov::Extension::ToLocalize(kTextMissions), UI_::EContentType::close));
    if (page) page->SetContent(nullptr);
  });
  // A stored 1 means folded and any other value means unfolded, matching the 1 and 0 that
  // `ChooseFold` writes.
  Shared().isFold = Data::SystemData::MissionFold() == 1;
  Engine::Ref<Self> self(this);
  // The player's choice is stored as it is made, with the shared flag: a
  // banner made during the half-second animation reads it from the device
  // and shows what the banners already open show.
  Extension::SetClickEvent(buttonMissionUnfold, [self] {
    // The flag changes as soon as a tap is accepted, so a second tap during the animation finds it
    // already unfolded and starts nothing. The fold button below has the mirrored test.
    if (!self || !IsFold()) return;
    ChooseFold(false);
    self->MissionToggleAnim(true, false);
  });
  Extension::SetClickEvent(buttonMissionFold, [self] {
    if (!self || IsFold()) return;
    ChooseFold(true);
    self->MissionToggleAnim(false, false);
  });
  SetShown(widgetUnfoldAnim, false);
  if (uiframeMissionItem) {
    // The template's own row serves as the source of the copies and does not join the list of
    // usable rows.
    uiframeMissionItem->sceneObject()->SetActive(false);
    auto missions = Data::Manager::Mission::Missions();
    // The pool is sized once. With 2 recommended and 3 normal missions it gets 5 rows; without
    // mission data it gets 1 plus the configured normal count. A negative normal count is taken as
    // 0.
    const int32_t normal = missions ? missions->PresentMissionCount()
                                    : static_cast<int32_t>(Table::Manager::game_config.GetInt(kNormalCountKey));
    const int32_t rows = (missions ? missions->PresentRecommandMissionCount() : 1) + std::max(0, normal);
    auto parent = tableMission ? tableMission->transform() : uiframeMissionItem->transform()->parent();
    for (int32_t i = 0; i < rows; ++i) {
      auto copy = Engine::ObjectOps::Instantiate(uiframeMissionItem->sceneObject(), parent);
      // A failed copy is left out, so the list can be shorter than `rows`; users of the list check
      // its size rather than this count.
      if (!copy) continue;
      copy->name("mission" + std::to_string(i));
      // Keeps the sibling order equal to the list order, so mission i appears in the i-th place
      // under the parent.
      copy->transform()->SetAsLastSibling();
      _missionGOList.push_back(copy->GetComponent<UiBottomMissionShortcutItem>());
    }
  }
  if (uiframeGuide) {
    uiframeGuide->Initialize(TransformOf(widgetPivotUnfoldGuide), TransformOf(widgetPivotUnfoldGuideCharacter),
                             TransformOf(widgetPivotFoldGuide), TransformOf(widgetPivotFoldGuideCharacter));
  }
  const Engine::Ref<UiFrame> frame(this);
  EventHandlerExtensions::BindEvent<T::Missions>(
      frame, [self](const auto& m) { if (self) self->OnUpdateMissions(m); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::Option>(
      frame, [self](const auto& o) { if (self) self->OnOptionChanged(o); }, EventBind::OpenAndClose);
  OnOpenEvent.AddListener([self] {
    if (!self) return;
    // The state is replayed only if the banner's root is active. An unfolded banner goes to the
    // instant open state, while a folded one runs the closing path, whose end calls `Fold`.
    if (self->widgetRoot && self->widgetRoot->sceneObject()->activeInHierarchy()) {
      const bool open = !IsFold();
      self->MissionToggleAnim(open, open);
    }
    // The handler ignores its argument and reads the option itself, so null is fine here.
    self->OnOptionChanged(nullptr);
  });
  // Waking up recounts the claimable rewards but leaves the rows alone.
  OnWakeUpEvent.AddListener([self] {
    if (self) self->RefreshRewardMission();
  });
}

// The argument is not used; both refreshes fetch the missions from the manager, so they can also
// be called without an event.
void UiMainFrameMissionShortcut::OnUpdateMissions(const std::shared_ptr<T::Missions>&) {
  RefreshMission();
  RefreshRewardMission();
}

void UiMainFrameMissionShortcut::OnOptionChanged(const std::shared_ptr<T::Option>&) {
  SetShown(widgetRoot, OptionExtension::IsOn(Data::SystemOptionType::ui_missionbanner));
}

// The callback runs once the banner counts as unfolded: at once if the flag already says so,
// otherwise when the animation ends. A single callback is kept, so a second call replaces one that
// is still waiting.
void UiMainFrameMissionShortcut::UnfoldImmediately(std::function<void()> onEndUnfold) {
  _onEndUnfold = std::move(onEndUnfold);
  if (IsFold()) {
    ChooseFold(false);
    MissionToggleAnim(true, true);
    return;
  }
  // The member is emptied before the callback runs, so a callback that asks for another unfold can
  // store its own without having it wiped afterwards.
  auto action = std::exchange(_onEndUnfold, nullptr);
  if (action) action();
}

// Mirror of `UnfoldImmediately`, with a callback slot of its own, so a waiting unfold callback is
// not replaced by a fold request.
void UiMainFrameMissionShortcut::FoldImmediately(std::function<void()> onEndFold) {
  _onEndFold = std::move(onEndFold);
  if (!IsFold()) {
    ChooseFold(true);
    MissionToggleAnim(false, true);
    return;
  }
  auto action = std::exchange(_onEndFold, nullptr);
  if (action) action();
}

// Puts the banner in its settled folded state without animation. After a timed close the flag and
// preference already hold these values, and writing them again changes nothing.
void UiMainFrameMissionShortcut::Fold() {
  Shared().isFold = true;
  Data::SystemData::SetMissionFold(1);
  SetShown(widgetFold, true);
  SetShown(widgetUnfold, false);
  ReportHudFrame("UiMainFrameMissionShortcut", "folded");
}

// Sets the flag and preference itself because `SetShorcutSelectRecommandMission` calls it
// directly, with no `ChooseFold` before it.
void UiMainFrameMissionShortcut::UnFold() {
  Shared().isFold = false;
  Data::SystemData::SetMissionFold(0);
  SetShown(widgetFold, false);
  SetShown(widgetUnfold, true);
  ReportHudFrame("UiMainFrameMissionShortcut", "unfolded");
}

// Plays the change but does not choose it: the shared flag must already match `open`, or the end
// skips settling. Suppose an unfold starts at 0 s and a fold is chosen at 0.2 s, with a
// half-second animation. The unfold's timer, at about 0.5 s, finds the flag folded and leaves the
// widgets alone; the fold's timer, at about 0.7 s, calls `Fold`. Each still runs its own callback.
void UiMainFrameMissionShortcut::MissionToggleAnim(bool open, bool instance) {
  Engine::Ref<Self> self(this);
  // Neither step is cancelled by a later toggle or by closing, but an end
  // settles the banner only while its state is still the one chosen and the
  // opening that started it lasts: a fold or unfold chosen since (a tap, a
  // shortcut) is not undone by the end of an earlier animation, so the
  // stored preference and every banner, open or made later, keep the last
  // choice, and a banner opened again shows the state its own opening
  // replays. The end's callback runs either way.
  const auto opening = Vantel::Framework::UI::Opening::Of(*this);
  if (!open) {
    if (_unfoldAnimator) _unfoldAnimator->Play(kStateClose);
    Rx::Timer(kToggleSeconds).Subscribe([self, opening](const int64_t&) {
      if (!self) return;
      if (IsFold() && opening.IsCurrent()) {
        SetShown(self->widgetUnfoldAnim, false);
        self->Fold();
      }
      auto action = std::exchange(self->_onEndFold, nullptr);
      if (action) action();
    });
    return;
  }
  // The animated widget is shown first and its state is played one frame later, so the animator is
  // started on an object that is already active.
  SetShown(widgetUnfoldAnim, true);
  Rx::NextFrame().Subscribe([self, instance, opening](const Rx::Unit&) {
    if (!self) return;
    if (self->_unfoldAnimator) self->_unfoldAnimator->Play(instance ? kStateOpenInstance : kStateOpen);
    // Refills the rows as the animation begins, so it unfolds with the current missions.
    self->RefreshMission();
    // The depths are adjusted for the whole mode page rather than for this banner, and the step is
    // skipped when there is no mode.
    if (auto mode = UI_::Mode()) {
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(
          Engine::Ref<UiFrame>(mode.Get()));
    }
    // Started inside the next-frame step, so the wait is measured from the start of the animation
    // and not from the call.
    Rx::Timer(kToggleSeconds).Subscribe([self, opening](const int64_t&) {
      if (!self) return;
      if (!IsFold() && opening.IsCurrent()) {
        self->UnFold();
        // Asks for a new layout after `UnFold` has switched the widgets; the request made in
        // `RefreshMission` came before that switch.
        if (self->tableMission) self->tableMission->repositionNow = true;
      }
      auto action = std::exchange(self->_onEndUnfold, nullptr);
      if (action) action();
    });
  });
}

// Unfolds without the animation and calls `endProcess` on the next frame, when the switched
// widgets have had a frame to take effect. The callback does not depend on the banner still
// existing.
void UiMainFrameMissionShortcut::SetShorcutSelectRecommandMission(std::function<void()> endProcess) {
  UnFold();
  Rx::NextFrame().Subscribe([endProcess = std::move(endProcess)](const Rx::Unit&) {
    if (endProcess) endProcess();
  });
}

// Reassigns the pooled rows from scratch. Mission i goes to row i, a pairing `FindSceneObject`
// relies on. With 5 rows and 3 missions, rows 0 to 2 are handed out and 3 and 4 stay parked; with
// 7 missions, the last two get no row.
void UiMainFrameMissionShortcut::RefreshMission() {
  auto missions = Data::Manager::Mission::Missions();
  _missions = missions ? missions->PresentMission() : std::vector<std::shared_ptr<T::Mission>>{};
  // Set even when the list is empty; it records that a refresh has happened, and until then
  // `FindSceneObject` finds nothing.
  _missionsShown = true;
  // Every row is parked before any is handed out, so a row whose mission has gone does not stay in
  // use.
  for (auto& row : _missionGOList) DevKit_::UI_::ParkOwnClone(row);
  Engine::Ref<Self> self(this);
  auto claim = [self](const std::shared_ptr<T::Mission>& mission) {
    if (self) self->OnClickRecieveReward(mission);
  };
  std::string shown;
  for (size_t i = 0; i < _missions.size() && i < _missionGOList.size(); ++i) {
    auto& row = _missionGOList[i];
    // A missing mission leaves its row parked without shifting the later ones, so the indexes of
    // both lists stay paired.
    if (!row || !_missions[i]) continue;
    DevKit_::UI_::HandOutOwnClone(row);
    row->Set(_missions[i], claim);
    shown += (shown.empty() ? "" : ", ") + std::to_string(_missions[i]->MissionId) + " " + FlagName(_missions[i]->Flag());
  }
  if (tableMission) tableMission->repositionNow = true;
  ReportHudFrame("UiMainFrameMissionShortcut", shown.empty() ? "no missions" : "missions " + shown);
}

// Puts the number of claimable rewards on the badge: 2 general, 1 recommended and 1 extra give 4.
// With no mission data the count is 0 and the badge is hidden.
void UiMainFrameMissionShortcut::RefreshRewardMission() {
  auto missions = Data::Manager::Mission::Missions();
  int64_t n = 0;
  if (missions) {
    // Widening the first operand makes the whole sum 64-bit, so adding the counts cannot overflow
    // a 32-bit integer.
    n = int64_t{missions->GetMissionReadyToRewardCount(Table::MissionKind::MainGeneral)} +
        missions->GetMissionReadyToRewardCount(Table::MissionKind::MainRecommanded) +
        missions->GetMissionExtraReadyToRewardCount();
  }
  SetShown(spriteNew, n > 0);
  if (labelNew) labelNew->text(std::to_string(n));
}

// Claims one reward at a time for the whole banner: while a request is out, taps on any row's
// reward are dropped.
void UiMainFrameMissionShortcut::OnClickRecieveReward(const std::shared_ptr<T::Mission>& mission) {
  if (isSending || !mission) return;
  // Marked before the request is made, so a callback clears a mark that is already there, however
  // early it comes.
  isSending.Sent(*this);
  Engine::Ref<Self> self(this);
  using Call = Net::Web::Protocol::MissionGetReward;
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<Call>(mission->MissionId), [self](Call&) { self->isSending.Answered(); },
      [self](Call&) { self->isSending.Clear(); },
      // A refused or lost claim must not block every later claim from the
      // banner, which the HUD keeps for the session: the player may tap again.
      [self](Call&) { self->isSending.Clear(); }, LockType::None);
}

// Finds the object to point at for an id of the form "<mission id>:<flag>", with anything after a
// second colon ignored. "1203:ReadyToReward:x" matches mission 1203 only while its flag is
// ReadyToReward; once the flag changes, the same id finds nothing.
Engine::Ref<Engine::SceneObject> UiMainFrameMissionShortcut::FindSceneObject(const std::string&, const std::string& id) {
  const size_t colon = id.find(':');
  if (colon == std::string::npos || !_missionsShown) return {};
  const std::string first = id.substr(0, colon);
  std::string second = id.substr(colon + 1);
  // Without a second colon `find` returns `npos`, and `substr` then keeps the whole remainder.
  second = second.substr(0, second.find(':'));
  int32_t missionId = 0;
  const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), missionId);
  // The whole first part must be a number in range: "12a", an empty part and a value too large for
  // 32 bits are all rejected.
  if (error != std::errc() || end != first.data() + first.size()) return {};
  for (size_t i = 0; i < _missions.size(); ++i) {
    const auto& mission = _missions[i];
    if (!mission || mission->MissionId != missionId || second != FlagName(mission->Flag())) continue;
    // The mission may exist without a row, since there can be more missions than pooled rows.
    if (i >= _missionGOList.size() || !_missionGOList[i]) return {};
    return _missionGOList[i]->GetActiveSceneObject();
  }
  return {};
}

// ---- a row ----

UiBottomMissionShortcutItem::UiBottomMissionShortcutItem(const UiBottomMissionShortcutItem& other)
    : UiFrame(other),
      uiframeRecommand(other.uiframeRecommand),
      uiframeRecommandReward(other.uiframeRecommandReward),
      uiframeCommonReward(other.uiframeCommonReward),
      uiframeCommon(other.uiframeCommon) {}

UiBottomMissionShortcutItem::~UiBottomMissionShortcutItem() = default;

void UiBottomMissionShortcutItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeRecommand);
  v(uiframeRecommandReward);
  v(uiframeCommonReward);
  v(uiframeCommon);
}

// Gives the mission to every part but shows at most one, picked by kind and by whether the reward
// is ready. A null mission, or a kind other than the two tested, leaves the row with no part
// showing.
void UiBottomMissionShortcutItem::Set(const std::shared_ptr<T::Mission>& mission,
                                      std::function<void(const std::shared_ptr<T::Mission>&)> onClickRecieveReward) {
  // The order matters, as the parts are picked by index below: 0 and 1 are the recommended pair, 2
  // and 3 the common pair, with the reward part second. A common mission ready to claim therefore
  // shows `parts[3]`.
  const std::vector<Engine::Ref<UiBottomMissionShortcutSubItem>> parts = {
      uiframeRecommand.As<UiBottomMissionShortcutSubItem>(), uiframeRecommandReward.As<UiBottomMissionShortcutSubItem>(),
      uiframeCommon.As<UiBottomMissionShortcutSubItem>(), uiframeCommonReward.As<UiBottomMissionShortcutSubItem>()};
  for (const auto& part : parts) {
    if (!part) continue;
    // Rows are reused, so the part shown for the previous mission must go first; otherwise two
    // parts could be active and `GetActiveSceneObject` would return the earlier one.
    part->sceneObject()->SetActive(false);
    // The callback is copied, not moved, because each part needs its own.
    part->Set(mission, onClickRecieveReward);
  }
  const auto* row = mission ? mission->BaseTableItem() : nullptr;
  const int32_t kind = row ? row->KIND_() : 0;
  const bool ready = mission && mission->IsReadyToReward();
  if (kind == static_cast<int32_t>(Table::MissionKind::MainRecommanded)) {
    SetShown(ready ? parts[1] : parts[0], true);
  } else if (kind == static_cast<int32_t>(Table::MissionKind::MainGeneral)) {
    SetShown(ready ? parts[3] : parts[2], true);
  }
}

// Returns the button's object of the part that `Set` activated, or the part itself if it has no
// button; empty when no part is active.
Engine::Ref<Engine::SceneObject> UiBottomMissionShortcutItem::GetActiveSceneObject() const {
  const std::vector<Engine::Ref<UiBottomMissionShortcutSubItem>> parts = {
      uiframeRecommand.As<UiBottomMissionShortcutSubItem>(), uiframeRecommandReward.As<UiBottomMissionShortcutSubItem>(),
      uiframeCommon.As<UiBottomMissionShortcutSubItem>(), uiframeCommonReward.As<UiBottomMissionShortcutSubItem>()};
  for (const auto& part : parts) {
    // Tests the part's own active state, so the part is found even while a parent, such as a
    // folded banner, is hidden.
    if (part && part->sceneObject()->activeSelf()) {
      auto tappable = part->Tappable();
      return tappable ? tappable->sceneObject() : part->sceneObject();
    }
  }
  return {};
}

// ---- a row's part ----

UiBottomMissionShortcutSubItem::UiBottomMissionShortcutSubItem(const UiBottomMissionShortcutSubItem& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelValue(other.labelValue) {}

UiBottomMissionShortcutSubItem::~UiBottomMissionShortcutSubItem() = default;

void UiBottomMissionShortcutSubItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(labelValue);
}

void UiBottomMissionShortcutSubItem::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiBottomMissionShortcutSubItem> self(this);
  // `Tappable` is virtual and answered by the concrete part, which is why the click is bound here
  // and not in a constructor, where the derived override would not be reached.
  if (auto tappable = Tappable()) {
    Extension::SetClickEvent(tappable, [self] {
      if (self) self->OnClick();
    });
  }
}

void UiBottomMissionShortcutSubItem::Set(const std::shared_ptr<T::Mission>& mission,
                                         std::function<void(const std::shared_ptr<T::Mission>&)> onClickRecieveReward) {
  // Stored before the null test, so a part given no mission also ignores taps; its labels keep
  // their earlier text.
  _mission = mission;
  _onClickRecieveReward = std::move(onClickRecieveReward);
  if (!mission) return;
  if (labelTitle) labelTitle->text(Extension::Description(*mission));
  const int32_t target = Extension::MissionDisplayValue(*mission, Extension::MissionValue(*mission));
  // A reward part shows the target on both sides, whatever the counter says. With display values 4
  // and 10, an ongoing part reads "4 / 10" and a reward part "10 / 10".
  const int32_t current = IsRewardPart() ? target : Extension::MissionDisplayValue(*mission, mission->CurrentValue());
  if (labelValue) {
    labelValue->text(XUtil::GetStrNumberWithComma(current) + " / " + XUtil::GetStrNumberWithComma(target));
  }
}

// A reward part passes its mission to the claim callback and stops there. Any other part runs the
// mission's shortcut if its table row has one, and otherwise opens the mission popup.
void UiBottomMissionShortcutSubItem::OnClick() {
  if (!_mission) return;
  if (IsRewardPart()) {
    if (_onClickRecieveReward) _onClickRecieveReward(_mission);
    return;
  }
  const auto* row = _mission->BaseTableItem();
  // A shortcut value of 0, or a missing table row, counts as having no shortcut and falls through
  // to the popup.
  if (row && row->SHORT_CUT1_() != 0) {
    _mission->RunShortcut();
    return;
  }
  auto type = UI_::FrameClassByName(kMissionPopup);
  if (!type) return;
  if (auto popup = UI_::OpenPopUp(*type)) {
    // The popup shows the mission in its recommended style.
    Engine::Messages::Send(popup->sceneObject(), "SetRecommandMission", _mission,
                           Engine::SendMessageOptions::DontRequireReceiver);
  }
}

// Defines the three overrides in which the parts differ: their button, the visit of that button
// after the base's labels, and whether they claim a reward. A further part would need a line here,
// its registration above and a place in both `parts` lists of the row.
#define ZOV_MISSION_SUB_ITEM_MEMBERS(Name, field, reward)                            \
  Engine::Ref<Widgets::Button> Name::Tappable() const { return field; }              \
  void Name::VisitReferences(Engine::ReferenceVisitor& v) {                         \
    UiBottomMissionShortcutSubItem::VisitReferences(v);                             \
    v(field);                                                                       \
  }                                                                                 \
  bool Name::IsRewardPart() const { return reward; }
ZOV_MISSION_SUB_ITEM_MEMBERS(UiBottomMissionShortcutRecommandItem, scrollviewitemRecommand, false)
ZOV_MISSION_SUB_ITEM_MEMBERS(UiBottomMissionShortcutRecommandRewardItem, scrollviewitemRecommandReward, true)
ZOV_MISSION_SUB_ITEM_MEMBERS(UiBottomMissionShortcutCommonItem, scrollviewitemCommon, false)
ZOV_MISSION_SUB_ITEM_MEMBERS(UiBottomMissionShortcutCommonRewardItem, scrollviewitemCommonReward, true)
#undef ZOV_MISSION_SUB_ITEM_MEMBERS

}  // namespace Zov::Scene::Ui::Content::MainFrame
