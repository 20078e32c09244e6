// The main-mission page, its lines and the recommended-change effect.
#include "screens/progress/mission/ui_mission.h"

#include <string>

#include "data/state/progress/mission_entry.h"
#include "data/state/progress/missions.h"
#include "data/store/categories/mission.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/progress/mission/ui_popup_mission_reward_general.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Mission {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace T = Zov::Data::Target;
namespace W = Zov::Net::Web::Protocol;
using Engine::TemplateTypes;
using DevKit_::ScrollView_::ElementScrollView;

// This constant exists for its initializer: the lambda runs once during static initialization and
// registers the three types under their FullName. Each widget reference of a type appears in three
// places, the Field list here, the copy constructor and VisitReferences, so a new one has to be
// added to all three.
const bool kMissionPageTypes = [] {
  TemplateTypes::Register<UiMissionItem>(UiMissionItem::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("widgetContents", &UiMissionItem::widgetContents)
      .Field("buttonMove", &UiMissionItem::buttonMove)
      .Field("buttonRecieve", &UiMissionItem::buttonRecieve)
      .Field("labelMove", &UiMissionItem::labelMove)
      .Field("labelRecieve", &UiMissionItem::labelRecieve)
      .Field("labelInfo", &UiMissionItem::labelInfo)
      .Field("labelProgress", &UiMissionItem::labelProgress)
      .Field("labelEmpty", &UiMissionItem::labelEmpty)
      .Field("spriteIcon", &UiMissionItem::spriteIcon)
      .Field("progressBar", &UiMissionItem::progressBar);
  TemplateTypes::Register<UiMissionRecommendedChangeEffect>(UiMissionRecommendedChangeEffect::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("effectAnimation", &UiMissionRecommendedChangeEffect::effectAnimation)
      .Field("widgetRecommendedInfo", &UiMissionRecommendedChangeEffect::widgetRecommendedInfo)
      .Field("widgetContents", &UiMissionRecommendedChangeEffect::widgetContents)
      .Field("spriteMove", &UiMissionRecommendedChangeEffect::spriteMove)
      .Field("spriteRecieve", &UiMissionRecommendedChangeEffect::spriteRecieve)
      .Field("spriteIcon", &UiMissionRecommendedChangeEffect::spriteIcon)
      .Field("labelMove", &UiMissionRecommendedChangeEffect::labelMove)
      .Field("labelRecieve", &UiMissionRecommendedChangeEffect::labelRecieve)
      .Field("labelInfo", &UiMissionRecommendedChangeEffect::labelInfo)
      .Field("labelProgress", &UiMissionRecommendedChangeEffect::labelProgress)
      .Field("labelEmpty", &UiMissionRecommendedChangeEffect::labelEmpty)
      .Field("progressBar", &UiMissionRecommendedChangeEffect::progressBar);
  // The private _progressBarCompleteAnimation has no Field entry because InitializePage looks it
  // up from the bar's scene object.
  TemplateTypes::Register<UiMission>(UiMission::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRewardBoxEffect", &UiMission::widgetRewardBoxEffect)
      .Field("buttonRewardBox", &UiMission::buttonRewardBox)
      .Field("spriteRewardBox", &UiMission::spriteRewardBox)
      .Field("effectRewardBox", &UiMission::effectRewardBox)
      .Field("labelDescription", &UiMission::labelDescription)
      .Field("progressBarComplete", &UiMission::progressBarComplete)
      .Field("labelComplete", &UiMission::labelComplete)
      .Field("uiMissionItemRecommended", &UiMission::uiMissionItemRecommended)
      .Field("uiRecommendedChangeEffect", &UiMission::uiRecommendedChangeEffect)
      .Field("labelRecommendedTitle", &UiMission::labelRecommendedTitle)
      .Field("labelGeneralTitle", &UiMission::labelGeneralTitle)
      .Field("scrollView", &UiMission::scrollView)
      .Field("itemTemplate", &UiMission::itemTemplate);
  // The value itself carries no meaning; returning something lets the registration run as an
  // initializer.
  return true;
}();

constexpr int32_t kTextRecieve = 101552;
constexpr int32_t kTextEmpty = 100982;
// Both ids label the same button: kTextMove when the mission has a shortcut to run, kTextMoveNone
// when a tap opens the reward popup instead.
constexpr int32_t kTextMove = 101854;
constexpr int32_t kTextMoveNone = 104521;

// Switches the whole scene object, not just the component. A null reference is skipped, so callers
// can pass widgets that were not bound without testing them first.
template <class C>
void MissionShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Returns 0 both for a mission without a table row and for a row without a shortcut; callers only
// test for non-zero, so the two cases behave alike.
int32_t ShortcutOf(const T::Mission& mission) {
  const auto* row = mission.BaseTableItem();
  return row ? row->SHORT_CUT1_() : 0;
}

// The icon comes from the mission_main row found by MissionId, not from BaseTableItem; without a
// row the name is empty.
std::string IconOf(const T::Mission& mission) {
  const auto* row = Zov::Table::Manager::mission_main.GetItem(mission.MissionId);
  return row ? row->ICON_TYPE : std::string();
}

// Icon, description, bar and "current/target" text, shared by the line and
// the effect; a ready mission shows its target on both sides and a full bar.
void FillProgress(const T::Mission& mission, const Engine::Ref<Widgets::Sprite>& icon,
                  const Engine::Ref<Widgets::Label>& info,
                  const Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt>& bar,
                  const Engine::Ref<Widgets::Label>& progress) {
  X::SetIconMission(icon, IconOf(mission));
  X::SetText(info, X::Description(mission));
  const int32_t target = X::MissionValue(mission);
  // For a ready mission CurrentValue is not consulted at all, so a stored counter that differs
  // from the target cannot show up. With target 1500 and a ready mission, current becomes 1500 and
  // the bar is set to 1500 in the range 0 to 1500.
  const int32_t current = mission.IsReadyToReward() ? target : mission.CurrentValue();
  if (bar) {
    // The range goes in before the value, because a reused line's bar still holds the range of the
    // mission it showed before.
    bar->SetMinMax(0, target);
    bar->SetValue(current);
  }
  // The bar takes the raw numbers, while the text passes both through MissionDisplayValue first.
  // If that leaves 300 and 1500 unchanged, the text reads "300/1,500".
  X::SetText(progress, X::ToNumberWithComma(X::MissionDisplayValue(mission, current)) + "/" +
                           X::ToNumberWithComma(X::MissionDisplayValue(mission, target)));
}

// The recommand flag is only handed on to the popup. When no popup is returned, the tap has no
// effect.
void OpenMissionRewardPopup(const MissionPtr& mission, bool recommand) {
  if (auto popup = UI_::OpenPopUp<UiPopupMissionRewardGeneral>()) popup->Set(mission, recommand);
}

}  // namespace

// ---- line ----

UiMissionItem::UiMissionItem(const UiMissionItem& other)
    : IScrollViewItem(other), widgetContents(other.widgetContents), buttonMove(other.buttonMove),
      buttonRecieve(other.buttonRecieve), labelMove(other.labelMove), labelRecieve(other.labelRecieve),
      labelInfo(other.labelInfo), labelProgress(other.labelProgress), labelEmpty(other.labelEmpty),
      spriteIcon(other.spriteIcon), progressBar(other.progressBar) {}

// Only the texts that are the same for every mission are set here; labelMove depends on the
// mission's shortcut and is written in Set.
void UiMissionItem::Awake() {
  IScrollViewItem::Awake();
  X::SetLocalized(labelRecieve, kTextRecieve);
  X::SetLocalized(labelEmpty, kTextEmpty);
}

// Turns the line into its placeholder: the mission is released, the contents give way to the empty
// label, and ShownMission returns null afterwards.
void UiMissionItem::SetEmpty() {
  _mission.reset();
  MissionShow(widgetContents, false);
  MissionShow(labelEmpty, true);
  // A reused line keeps no action of the mission it showed.
  X::SetClickEvent(sceneObject()->GetComponent<DevKit_::Button_::ElementButton>(), [] {});
}

// Fills the line for one mission and replaces the click handlers of its buttons, so it can be
// called repeatedly on a reused line. A null mission ends in SetEmpty. The handlers hold their own
// shared pointer to the mission, so a tap acts on the mission this call was given even if the page
// has rebuilt its list since.
void UiMissionItem::Set(const MissionPtr& mission, bool recommand,
                        std::function<void(const MissionPtr&)> OnClickButtonRecieve,
                        std::function<void(const MissionPtr&, bool)> OnClickMission) {
  if (!mission) {
    SetEmpty();
    return;
  }
  _mission = mission;
  // Both switches are needed on every call, since the line may have been empty before and would
  // otherwise keep its placeholder.
  MissionShow(widgetContents, true);
  MissionShow(labelEmpty, false);
  FillProgress(*mission, spriteIcon, labelInfo, progressBar, labelProgress);
  const bool ready = mission->IsReadyToReward();
  // The same flag drives both buttons in opposite directions, so exactly one of them is switched
  // on.
  MissionShow(buttonRecieve, ready);
  MissionShow(buttonMove, !ready);
  X::SetClickEvent(buttonRecieve, [mission, OnClickButtonRecieve] {
    // Either callback may be an empty std::function, and calling one would throw
    // std::bad_function_call, hence the test here and in the row handler below.
    if (OnClickButtonRecieve) OnClickButtonRecieve(mission);
  });
  // Worked out once and captured by the handler, so the button's text and its action cannot
  // disagree: with shortcut 0 the label is kTextMoveNone and the tap opens the popup, with any
  // other value it is kTextMove and the tap runs the shortcut.
  const bool hasShortcut = ShortcutOf(*mission) != 0;
  X::SetLocalized(labelMove, hasShortcut ? kTextMove : kTextMoveNone);
  X::SetClickEvent(buttonMove, [mission, recommand, hasShortcut] {
    if (hasShortcut) {
      mission->RunShortcut();
    } else {
      OpenMissionRewardPopup(mission, recommand);
    }
  });
  // A tap on the row outside its inner buttons is left to the owner through OnClickMission, which
  // also receives the recommand flag this line was set with.
  X::SetClickEvent(sceneObject()->GetComponent<DevKit_::Button_::ElementButton>(),
                   [mission, recommand, OnClickMission] {
                     if (OnClickMission) OnClickMission(mission, recommand);
                   });
}

// The mission is a shared_ptr, not an engine reference, so it is not passed to the visitor.
void UiMissionItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(widgetContents);
  v(buttonMove);
  v(buttonRecieve);
  // The loop goes over addresses so that the visitor gets the members themselves; a braced list of
  // the references would hand it copies.
  for (auto* label : {&labelMove, &labelRecieve, &labelInfo, &labelProgress, &labelEmpty}) v(*label);
  v(spriteIcon);
  v(progressBar);
}

// ---- recommended-change effect ----

UiMissionRecommendedChangeEffect::UiMissionRecommendedChangeEffect(const UiMissionRecommendedChangeEffect& other)
    : UiFrame(other), effectAnimation(other.effectAnimation), widgetRecommendedInfo(other.widgetRecommendedInfo),
      widgetContents(other.widgetContents), spriteMove(other.spriteMove), spriteRecieve(other.spriteRecieve),
      spriteIcon(other.spriteIcon), labelMove(other.labelMove), labelRecieve(other.labelRecieve),
      labelInfo(other.labelInfo), labelProgress(other.labelProgress), labelEmpty(other.labelEmpty),
      progressBar(other.progressBar) {}

// Turns off the automatic start and stops whatever is already running, so the animation waits for
// Play.
void UiMissionRecommendedChangeEffect::Awake() {
  UiFrame::Awake();
  if (effectAnimation) {
    effectAnimation->PlayOnAwake(false);
    effectAnimation->Kill();
  }
  X::SetLocalized(labelRecieve, kTextRecieve);
  X::SetLocalized(labelEmpty, kTextEmpty);
}

// Draws the given mission the way a line would, but with sprites in place of buttons, so nothing
// here reacts to taps. A null mission shows only the empty label and leaves the other widgets as
// they were. Returning the object allows the call to be chained with Play.
UiMissionRecommendedChangeEffect& UiMissionRecommendedChangeEffect::SetBeforeRecommendedMission(
    const MissionPtr& beforeMission) {
  MissionShow(widgetContents, beforeMission != nullptr);
  MissionShow(labelEmpty, beforeMission == nullptr);
  if (!beforeMission) return *this;
  FillProgress(*beforeMission, spriteIcon, labelInfo, progressBar, labelProgress);
  const bool ready = beforeMission->IsReadyToReward();
  MissionShow(spriteRecieve, ready);
  MissionShow(spriteMove, !ready);
  X::SetLocalized(labelMove, ShortcutOf(*beforeMission) != 0 ? kTextMove : kTextMoveNone);
  return *this;
}

void UiMissionRecommendedChangeEffect::Play() {
  // Stopping first makes a second call restart a running animation from a stopped state; the info
  // widget is then switched on before the animation plays on it.
  if (effectAnimation) effectAnimation->Kill();
  MissionShow(widgetRecommendedInfo, true);
  if (effectAnimation) effectAnimation->Play();
}

void UiMissionRecommendedChangeEffect::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(effectAnimation);
  v(widgetRecommendedInfo);
  v(widgetContents);
  v(spriteMove);
  v(spriteRecieve);
  v(spriteIcon);
  for (auto* label : {&labelMove, &labelRecieve, &labelInfo, &labelProgress, &labelEmpty}) v(*label);
  v(progressBar);
}

// ---- page ----

UiMission::UiMission(const UiMission& other)
    : UiPageForZov(other), IScrollViewController(other), widgetRewardBoxEffect(other.widgetRewardBoxEffect),
      buttonRewardBox(other.buttonRewardBox), spriteRewardBox(other.spriteRewardBox),
      effectRewardBox(other.effectRewardBox), labelDescription(other.labelDescription),
      progressBarComplete(other.progressBarComplete), labelComplete(other.labelComplete),
      uiMissionItemRecommended(other.uiMissionItemRecommended),
      uiRecommendedChangeEffect(other.uiRecommendedChangeEffect), labelRecommendedTitle(other.labelRecommendedTitle),
      labelGeneralTitle(other.labelGeneralTitle), scrollView(other.scrollView), itemTemplate(other.itemTemplate) {}

// InitializePage gave the scroll view this page as its controller. Taking it back here keeps the
// view from calling into a destroyed page if it outlives it.
UiMission::~UiMission() {
  if (scrollView) scrollView->SetController(nullptr);
}

void UiMission::InitializePage() {
  UiPageForZov::InitializePage();
  // The base call above runs each time, the rest once. Without this guard a second call would bind
  // the missions event again, and each change would refresh the page twice.
  if (_built) return;
  _built = true;
  MissionShow(uiRecommendedChangeEffect, false);
  if (progressBarComplete) {
    // The animation component sits on the bar's own scene object and may be absent, which is why
    // SetContent and OnClose test it before use.
    _progressBarCompleteAnimation =
        progressBarComplete->sceneObject()->GetComponent<DevKit_::ProgressBar_::ElementProgressBarAnimation>();
    // The bar only shows progress; it must not take the taps meant for the box.
    if (auto collider = progressBarComplete->sceneObject()->GetComponent<Widgets::BoxCollider>()) {
      collider->enabled(false);
    }
  }
  X::SetLocalized(labelRecommendedTitle, 100721);
  X::SetLocalized(labelGeneralTitle, 100722);
  X::SetLocalized(labelDescription, 100981);
  // The template is only the pattern that OnBuildScrollViewData hands to the scroll view, so it
  // must not appear as a line of its own.
  MissionShow(itemTemplate, false);
  // Has to come before the first Refresh, whose BuildAndRefresh relies on the page being the
  // view's controller.
  if (scrollView) scrollView->Initialize(this);
  Engine::Ref<UiMission> self(this);
  // The page depends on this event to redraw after a claim, because the reply handler in
  // OnClickButtonReward only clears the pending state.
  EventHandlerExtensions::BindEvent<T::Missions>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->OnChangeMissions(); },
      EventBind::OpenAndClose);
}

void UiMission::OnOpen() {
  UiPageForZov::OnOpen();
  ReportTriggerUI("UiMission", true);
}

// Undoes the opening steps in reverse: the bar animation and the report come before the base class
// closes the page.
void UiMission::OnClose() {
  if (_progressBarCompleteAnimation) _progressBarCompleteAnimation->PlayAnimation(false);
  ReportTriggerUI("UiMission", false);
  UiPageForZov::OnClose();
}

// The content argument is ignored, since the page reads everything from the mission store. The bar
// gets its values in Refresh before its animation is started.
void UiMission::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>&) {
  Refresh();
  if (_progressBarCompleteAnimation) _progressBarCompleteAnimation->PlayAnimation(true);
}

void UiMission::OnChangeMissions() { Refresh(); }

// Rebuilds the whole page from the current mission store and keeps nothing from the previous pass.
// Without a store the box uses a default MissionExtra, the recommended line is empty and the list
// has no rows.
void UiMission::Refresh() {
  auto missions = Zov::Data::Manager::Mission::Missions();
  const T::MissionExtra extra = missions ? missions->MissionExtra() : T::MissionExtra();
  const bool ready = extra.ShouldDone();
  MissionShow(widgetRewardBoxEffect, ready);
  MissionShow(effectRewardBox, ready);
  if (spriteRewardBox) spriteRewardBox->spriteName = ready ? "icon_box_open" : "icon_box_locked";
  Engine::Ref<UiMission> self(this);
  // The handler fetches the mission state again when tapped instead of using the one captured at
  // refresh, so the choice between the receiving and the confirming popup fits the moment of the
  // tap. Taps are dropped while a claim is outstanding.
  X::SetClickEvent(buttonRewardBox, [self] {
    if (!self || self->_onSend) return;
    auto now = Zov::Data::Manager::Mission::Missions();
    const T::MissionExtra current = now ? now->MissionExtra() : T::MissionExtra();
    if (current.ShouldDone()) {
      if (auto popup = UI_::OpenPopUp<UiPopupMissionRewardGeneralRecieve>()) popup->SetContent(current);
    } else if (auto popup = UI_::OpenPopUp<UiPopupMissionRewardGeneralConfirm>()) {
      popup->SetContent(current);
    }
  });
  const auto* row = extra.TableItem();
  // A missing row gives a goal of 0, so the text ends in "/0" and the bar's range is 0 to 0. With
  // a count of 3 and a MISSION_COUNT of 10 the text is "3/10" and the bar stands at 3 of 10.
  const int32_t goal = row ? row->MISSION_COUNT : 0;
  X::SetText(labelComplete, X::ToNumberWithComma(extra.mission_count) + "/" + X::ToNumberWithComma(goal));
  if (progressBarComplete) {
    progressBarComplete->SetMinMax(0, goal);
    progressBarComplete->SetValue(extra.mission_count);
  }

  const auto recommended = missions ? missions->GetSortedMissionList(Zov::Table::MissionKind::MainRecommanded)
                                    : nullptr;
  if (uiMissionItemRecommended) {
    // A null list and an empty one lead to the same placeholder; otherwise only the first entry of
    // the sorted list is shown.
    if (recommended && !recommended->empty()) {
      uiMissionItemRecommended->Set(
          recommended->front(), true, [self](const MissionPtr& m) { if (self) self->OnClickButtonReward(m); },
          [self](const MissionPtr& m, bool r) { if (self) self->OnClickMission(m, r); });
    } else {
      uiMissionItemRecommended->SetEmpty();
    }
  }

  // The order of the two loops is the order on screen: missions ready to be claimed come first.
  // With 2 ready ones and 5 from the second call the list holds 7, the latter starting at index 2.
  _missionList.clear();
  if (missions) {
    for (const auto& m : missions->GetReadyToRewardGeneralMission()) _missionList.push_back(m);
    for (const auto& m : missions->GetGeneralMission(5)) _missionList.push_back(m);
  }
  // Must follow the filling of _missionList, because the view calls back into the two scroll
  // methods below, which read it.
  if (scrollView) scrollView->BuildAndRefresh(ElementScrollView::Location::None);
}

// Claims the reward of one mission. A tap is ignored while an earlier claim is outstanding, so at
// most one claim from this page is under way.
void UiMission::OnClickButtonReward(const MissionPtr& mission) {
  if (_onSend || !mission) return;
  // Marked before the request goes out, so a second tap arriving before the reply is already
  // turned away.
  _onSend.Sent(*this);
  Engine::Ref<UiMission> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::MissionGetReward>(mission->MissionId),
      [self](W::MissionGetReward&) {
        self->_onSend.Clear();
      },
      nullptr, nullptr, LockType::None);
}

// Opens the preview only; it is held back during a claim just like the claim button.
void UiMission::OnClickMission(const MissionPtr& mission, bool recommand) {
  if (_onSend || !mission) return;
  OpenMissionRewardPopup(mission, recommand);
}

// Adds the same template once per mission, so row i of the view stands for _missionList[i].
// Without a template the list stays empty.
void UiMission::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!itemTemplate) return;
  for (size_t i = 0; i < _missionList.size(); ++i) buildMeta.push_back(itemTemplate);
}

void UiMission::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto line = item.As<UiMissionItem>();
  // The negative test must precede the cast, since -1 as size_t becomes the largest value. With 7
  // missions the indexes 0 to 6 pass and 7 is refused, as is an item of another type.
  if (!line || index < 0 || static_cast<size_t>(index) >= _missionList.size()) return;
  Engine::Ref<UiMission> self(this);
  line->Set(
      _missionList[static_cast<size_t>(index)], false,
      [self](const MissionPtr& m) { if (self) self->OnClickButtonReward(m); },
      [self](const MissionPtr& m, bool r) { if (self) self->OnClickMission(m, r); });
}

void UiMission::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRewardBoxEffect);
  v(buttonRewardBox);
  v(spriteRewardBox);
  v(effectRewardBox);
  v(labelDescription);
  v(progressBarComplete);
  v(labelComplete);
  v(uiMissionItemRecommended);
  v(uiRecommendedChangeEffect);
  v(labelRecommendedTitle);
  v(labelGeneralTitle);
  v(scrollView);
  v(itemTemplate);
  // Found at run time and not registered as a field, but still an engine reference, so it is
  // reported with the others.
  v(_progressBarCompleteAnimation);
}

}  // namespace Zov::Scene::Ui::Content::Mission
