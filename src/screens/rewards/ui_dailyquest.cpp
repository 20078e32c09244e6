// The daily quest frame, its lines, the point bar and its boxes.
#include "screens/rewards/ui_dailyquest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number/number.h"
#include "core/time/task_timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/progress/mission_entry.h"
#include "data/state/progress/missions.h"
#include "data/store/categories/mission.h"
#include "data/store/signal_targets.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/rewards/ui_popup_daily_quest_item_info.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/framework/ui_send.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using Box = QuestProgress::UiFrameQuestProgressItem;
using Bar = QuestProgress::UiFrameQuestProgress;
using Line = SlotItem::UiDailyquestSlotItem;
using Quests = UiDailyquest;
using BoxState = Box::eState;

// The constant exists only to run the lambda during static initialisation, before any code of this
// program's main. Each Field call ties a text name to a member pointer, so renaming a member
// leaves the text as it is, while changing the text changes the key under which the member is
// registered.
const bool kDailyquestTypes = [] {
  TemplateTypes::Register<Box>(Box::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelPoint", &Box::labelPoint)
      .Field("labelValue", &Box::labelValue)
      .Field("buttonBox", &Box::buttonBox)
      .Field("widgetIconRoot", &Box::widgetIconRoot)
      .Field("widgetEffectPivot", &Box::widgetEffectPivot)
      .Field("spriteBox", &Box::spriteBox)
      .Field("spriteOverlay", &Box::spriteOverlay);
  TemplateTypes::Register<Bar>(Bar::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollView", &Bar::scrollView)
      .Field("widgetItemRoot", &Bar::widgetItemRoot)
      .Field("progressBar", &Bar::progressBar)
      .Field("itemTemplate", &Bar::itemTemplate);
  TemplateTypes::Register<Line>(Line::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &Line::labelName)
      .Field("labelCount", &Line::labelCount)
      .Field("labelPoint", &Line::labelPoint)
      .Field("labelGauge", &Line::labelGauge)
      .Field("labelReceive", &Line::labelReceive)
      .Field("spriteIcon", &Line::spriteIcon)
      .Field("spriteComplete", &Line::spriteComplete)
      .Field("progressBar", &Line::progressBar)
      .Field("buttonReceive", &Line::buttonReceive);
  TemplateTypes::Register<Quests>(Quests::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &Quests::widgetRoot)
      .Field("widgetParking", &Quests::widgetParking)
      .Field("labelMyPoint", &Quests::labelMyPoint)
      .Field("labelRefreshTime", &Quests::labelRefreshTime)
      .Field("labelTitle", &Quests::labelTitle)
      .Field("uiframeQuestProgress", &Quests::uiframeQuestProgress)
      .Field("scrollView", &Quests::scrollView)
      .Field("table", &Quests::table)
      .Field("itemTemplate", &Quests::itemTemplate);
  return true;
}();

// Accepts an empty reference and then does nothing, so callers can pass optional widgets without a
// check of their own.
template <class C>
void QuestShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Clones are reused, so position and scale left from an earlier use have to be cleared after the
// parent changes. Neither argument is checked here; callers test both before the call.
void QuestReset(const Engine::Ref<Engine::Transform>& t, const Engine::Ref<Engine::Transform>& parent) {
  t->SetParent(parent, false);
  t->localPosition(Engine::Vector3{0, 0, 0});
  t->localScale(Engine::Vector3{1, 1, 1});
}

// Gives an empty reference when the widget is missing, so users of the result must test it before
// touching the tween.
Engine::Ref<Widgets::Tweener> QuestTween(const Engine::Ref<Widgets::Widget>& widget) {
  return widget ? widget->sceneObject()->GetComponent<Widgets::TweenScale>() : Engine::Ref<Widgets::Tweener>();
}

}  // namespace

// ---- reward box ----

namespace QuestProgress {

// Copies only the widget references. The table row, the state, the tween and the effect handle are
// left at their defaults, so destroying a copy cannot kill the effect that its source is playing.
UiFrameQuestProgressItem::UiFrameQuestProgressItem(const UiFrameQuestProgressItem& other)
    : UiFrame(other), labelPoint(other.labelPoint), labelValue(other.labelValue), buttonBox(other.buttonBox),
      widgetIconRoot(other.widgetIconRoot), widgetEffectPivot(other.widgetEffectPivot), spriteBox(other.spriteBox),
      spriteOverlay(other.spriteOverlay) {}

// The effect is held by a handle of its own, so it is stopped explicitly when the box goes away.
UiFrameQuestProgressItem::~UiFrameQuestProgressItem() { StopEffect(); }

// Runs the one-time setup: the scale tween is looked up here and Set later switches it on and off.
// The click handler reads the box's row and state when clicked, so it needs no new binding when
// the box is reused for another row.
void UiFrameQuestProgressItem::Awake() {
  UiFrame::Awake();
  QuestShow(spriteOverlay, false);
  _tweenBox = QuestTween(widgetIconRoot);
  Engine::Ref<UiFrameQuestProgressItem> self(this);
  X::SetClickEvent(buttonBox, [self] { if (self) self->OnClickBox(); });
}

int32_t UiFrameQuestProgressItem::Point() const { return _missionDailyRewardItem ? _missionDailyRewardItem->POINT : 0; }

// Dropping the handle after Kill makes a second call harmless, which matters because Set calls
// this on every refresh of a box that cannot be opened.
void UiFrameQuestProgressItem::StopEffect() {
  if (_boxEffectHandler) _boxEffectHandler->Kill();
  _boxEffectHandler.reset();
}

// Chooses the look and the state from the row's points, the player's points and the claimed flag.
// With a row of 60 points, 59 points give eLOCK, 60 give eCANOPEN, and a claimed row gives eEMPTY
// whatever the points are. The row is stored first because Point() reads it.
Engine::Ref<UiFrameQuestProgressItem> UiFrameQuestProgressItem::Set(const Zov::Table::mission_daily_rewardTableItem* row,
                                                                    int32_t myPoint, bool claimed) {
  Engine::Ref<UiFrameQuestProgressItem> self(this);
  _missionDailyRewardItem = row;
  const int32_t point = Point();
  X::SetText(labelPoint, Zov::Text::Format(ToLocalize(101006), point));
  if (!claimed && myPoint >= point) {
    _state = BoxState::eCANOPEN;
    QuestShow(spriteOverlay, false);
    if (spriteBox) spriteBox->spriteName = "icon_box_open";
    X::SetLocalized(labelValue, 101875);
    // A refresh of an openable box keeps the one effect it plays.
    if (!_boxEffectHandler || !_boxEffectHandler->IsPlaying()) {
      auto effect = Zov::Effect::EffectFrame::EffectPool::Get<Zov::Effect::EffectFrame::Frames::EffectParticlePlayData>(
          "fx_ui_reward_box_e01", true);
      // The handle is kept only once the effect has really been attached and started. If the pool
      // gives nothing usable or the pivot is missing, the next Set tries again.
      if (effect && effect->IsValid() && widgetEffectPivot) {
        effect->SetParent(widgetEffectPivot->transform());
        effect->Play();
        _boxEffectHandler = effect;
      }
    }
    if (_tweenBox) _tweenBox->enabled(true);
    return self;
  }
  if (claimed) {
    _state = BoxState::eEMPTY;
    QuestShow(spriteOverlay, true);
    if (spriteBox) spriteBox->spriteName = "icon_box_empty";
    X::SetLocalized(labelValue, 101875);
  } else {
    _state = BoxState::eLOCK;
    QuestShow(spriteOverlay, false);
    if (spriteBox) spriteBox->spriteName = "icon_box_locked";
    X::SetText(labelValue, Zov::Text::Format(ToLocalize(101006), point));
  }
  // Both closed states end here. Switching the tween off can leave the icon at whatever scale it
  // had reached, so the scale is put back to 1 by hand.
  StopEffect();
  if (_tweenBox) _tweenBox->enabled(false);
  if (widgetIconRoot) widgetIconRoot->transform()->localScale(Engine::Vector3{1, 1, 1});
  return self;
}

// Acts by state: an openable box sends the claim, a locked one opens a preview of its rewards, and
// eEMPTY and eWILLEMPTY ignore the click.
void UiFrameQuestProgressItem::OnClickBox() {
  const auto* row = _missionDailyRewardItem.Get();
  if (!row) return;
  if (_state == BoxState::eCANOPEN) {
    // Set before the request goes out, so a second click while the reply is pending matches
    // neither branch and sends nothing.
    _state = BoxState::eWILLEMPTY;
    Engine::Ref<UiFrameQuestProgressItem> self(this);
    Zov::Scene::Ui::SendFor(*this,
        std::make_shared<W::DailymissionPointReward>(row->KEY),
        [self](W::DailymissionPointReward& call) {
          // A failed claim makes the box openable again, but only if it is still waiting. A Set
          // that ran in the meantime may have chosen a newer state, and that one must stand. On
          // success the state stays eWILLEMPTY until the next Set.
          if (!call.IsSuccess() && self->_state == BoxState::eWILLEMPTY) self->_state = BoxState::eCANOPEN;
        },
        nullptr, nullptr, LockType::Delayed);
    return;
  }
  if (_state == BoxState::eLOCK) {
    if (auto popup = UI_::OpenPopUp<PopUp::UiPopupRewardGroupInfo>()) {
      popup->SetContents(Zov::Text::Format(ToLocalize(101007), row->GRADE), *row);
    }
  }
}

// Reports the base's references first, then the box's own, including the tween found in Awake,
// which is not a registered field. A new Ref member needs its own line here to reach the visitor.
void UiFrameQuestProgressItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelPoint);
  v(labelValue);
  v(buttonBox);
  v(widgetIconRoot);
  v(widgetEffectPivot);
  v(spriteBox);
  v(spriteOverlay);
  v(_tweenBox);
}

// ---- point bar ----

UiFrameQuestProgress::UiFrameQuestProgress(const UiFrameQuestProgress& other)
    : UiFrame(other), scrollView(other.scrollView), widgetItemRoot(other.widgetItemRoot),
      progressBar(other.progressBar), itemTemplate(other.itemTemplate) {}

void UiFrameQuestProgress::Awake() {
  UiFrame::Awake();
  // The template serves only as the source for clones made in Set, so it must not appear as a box
  // itself.
  QuestShow(itemTemplate, false);
}

// Moves the boxes to the pool from front to back, and Set takes them from the pool's front again.
// With no spare boxes in the pool and the same number of rows, each box therefore returns to its
// former place, and an openable one can keep its running effect. Empty references are dropped on
// the way.
void UiFrameQuestProgress::AllPush() {
  while (!_visibleItems.empty()) {
    auto box = _visibleItems.front();
    _visibleItems.erase(_visibleItems.begin());
    if (!box) continue;
    DevKit_::UI_::ParkOwnClone(box);
    _poolItems.push_back(box);
  }
}

// Rebuilds the whole bar: all boxes go back to the pool, the fill is computed, then one box per
// reward row of the given level is taken out, placed and filled, and finally the view scrolls to
// the box of most interest.
void UiFrameQuestProgress::Set(int32_t myPoint, int32_t dailyMissionLevel) {
  AllPush();
  auto missions = Zov::Data::Manager::Mission::Missions();
  // A copy of the claimed grades. Without mission data the list is empty, so no box counts as
  // claimed.
  const std::vector<int32_t> claimed = missions && missions->DailyMissionInfo
                                           ? missions->DailyMissionInfo->daily_reward_index
                                           : std::vector<int32_t>();
  const auto& rows = Zov::Table::Manager::mission_daily_reward.FindItem(dailyMissionLevel);
  int32_t max = 0;
  for (const auto* row : rows) max = std::max(max, row->POINT);
  // A level without rows has no bar to fill.
  const float denominator = max > 0 ? static_cast<float>(max) : 1.0f;
  // The bar runs from 0 to 1, where 1 stands for the highest row. With rows of 20, 60 and 100
  // points and 50 points earned, the fill is 50 / 100 = 0.5.
  if (progressBar) {
    progressBar->SetMinMax(0.0f, 1.0f);
    progressBar->SetValue(static_cast<float>(myPoint) / denominator);
  }
  for (const auto* row : rows) {
    Engine::Ref<UiFrameQuestProgressItem> box;
    // Pooled boxes are used up before new ones are cloned. With an empty pool and no template the
    // box stays empty and its row is skipped.
    if (!_poolItems.empty()) {
      box = _poolItems.front();
      _poolItems.pop_front();
    } else if (itemTemplate) {
      box = Engine::Instantiate(itemTemplate->sceneObject())->GetComponent<UiFrameQuestProgressItem>();
    }
    if (!box) continue;
    _visibleItems.push_back(box);
    // Has to come before the x position is set below, since it moves the box back to the origin of
    // its parent.
    if (widgetItemRoot) QuestReset(box->transform(), widgetItemRoot->transform());
    DevKit_::UI_::HandOutOwnClone(box);
    if (progressBar) {
      // Uses the same denominator as the fill, so a box lines up with the point where the fill
      // reaches it: the 20 point row of a 100 point bar is placed at 0.2.
      const float x = progressBar->GetPositionByValue(static_cast<float>(row->POINT) / denominator);
      const auto p = box->transform()->localPosition();
      box->transform()->localPosition(Engine::Vector3{x, p.y, p.z});
    }
    // Claimed rewards are matched by the row's GRADE, whereas the claim request in OnClickBox
    // sends the row's KEY. The two must not be swapped.
    box->Set(row, myPoint, std::find(claimed.begin(), claimed.end(), row->GRADE) != claimed.end());
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  // The view goes to the first box ready to be claimed, else to the first locked one, else back to
  // its start. With rows of 20, 40 and 100 points, 50 points earned and the first claimed, that is
  // the 40 box; once it is claimed too, the 100 box. The states tested here come from the Set
  // calls above, so this step has to follow them.
  Engine::Ref<UiFrameQuestProgressItem> focus;
  for (const auto& box : _visibleItems) {
    if (box->IsReadyToReward()) {
      focus = box;
      break;
    }
  }
  if (!focus) {
    for (const auto& box : _visibleItems) {
      if (box->IsLocked()) {
        focus = box;
        break;
      }
    }
  }
  if (focus) {
    ExtensionUIScrollView::SmoothFocusRestrictPanel(scrollView, focus->transform(), false,
                                                    ExtensionUIScrollView::Location::Center);
  } else if (scrollView) {
    scrollView->ResetPosition();
  }
}

void UiFrameQuestProgress::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView);
  v(widgetItemRoot);
  v(progressBar);
  v(itemTemplate);
  // Parked boxes are reported as well as visible ones, because the pool holds them for later use.
  for (auto& box : _visibleItems) v(box);
  for (auto& box : _poolItems) v(box);
}

}  // namespace QuestProgress

// ---- mission line ----

namespace SlotItem {

// Copies the widget references only; the mission and the reward callback stay empty until Set and
// SetOnClickReward are called on the copy.
UiDailyquestSlotItem::UiDailyquestSlotItem(const UiDailyquestSlotItem& other)
    : UiFrame(other), labelName(other.labelName), labelCount(other.labelCount), labelPoint(other.labelPoint),
      labelGauge(other.labelGauge), labelReceive(other.labelReceive), spriteIcon(other.spriteIcon),
      spriteComplete(other.spriteComplete), progressBar(other.progressBar), buttonReceive(other.buttonReceive) {}

// Binds two clicks that exclude each other by mission state: the line itself opens the info popup
// while the mission is still in progress, and the receive button reports a claim once it is ready.
// Both look at _mission at the time of the click, so a line reused for another mission needs no
// new binding.
void UiDailyquestSlotItem::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelReceive, 101552);
  Engine::Ref<UiDailyquestSlotItem> self(this);
  X::SetClickEvent(sceneObject()->GetComponent<DevKit_::Button_::ElementButton>(), [self] {
    if (!self || !self->_mission || self->_mission->IsComplete() || self->_mission->IsReadyToReward()) return;
    if (auto popup = UI_::OpenPopUp<PopUp::UiPopupDailyQuestItemInfo>()) popup->SetDailyMission(self->_mission);
  });
  X::SetClickEvent(buttonReceive, [self] {
    if (!self || !self->_mission || !self->_mission->IsReadyToReward() || !self->_onClickReward) return;
    self->_onClickReward(self->_mission->MissionId);
  });
}

// Fills the line from the mission and its table row. Without a row it returns before touching the
// widgets, but still returns the line itself, so the SetOnClickReward chained on in Refresh works
// in either case.
Engine::Ref<UiDailyquestSlotItem> UiDailyquestSlotItem::Set(const std::shared_ptr<Zov::Data::Target::DailyMission>& mission) {
  Engine::Ref<UiDailyquestSlotItem> self(this);
  _mission = mission;
  const auto* row = mission ? mission->TableItem() : nullptr;
  if (!row) return self;
  const std::string name = ToLocalize(row->DESC1_);
  // The name is used as a format pattern only when the row has a target above 0; otherwise it is
  // shown unchanged.
  X::SetText(labelName, row->TARGET_INT > 0 ? Zov::Text::Format(name, X::ToResourceText(row->TARGET_INT)) : name);
  // Both sides of the count go through the same conversion for display, so they stay in one unit.
  // The progress bar below uses the raw values on both sides instead.
  X::SetText(labelCount, X::ToNumberWithComma(X::MissionDisplayValue(*mission, mission->CurrentValue())) + "/" +
                             X::ToNumberWithComma(X::MissionDisplayValue(*mission, row->VALUE)));
  if (spriteIcon) spriteIcon->spriteName = row->ICON_TYPE;
  X::SetText(labelPoint, Zov::Text::Format(ToLocalize(101006), X::ToCount(row->GET_POINT, 1)));
  const bool ready = mission->IsReadyToReward();
  // One flag drives both widgets: a ready mission hides its progress bar and shows the receive
  // button, any other shows the bar and hides the button.
  QuestShow(progressBar, !ready);
  if (progressBar) {
    progressBar->SetMinMax(0, row->VALUE);
    progressBar->SetValue(mission->CurrentValue());
  }
  // Rounded down, so a rate of 0.996 reads 99% and 100% does not appear before the goal is met.
  X::SetText(labelGauge, std::to_string(Zov::Number::FloorToInt64(mission->AchievementRate() * 100.0f)) + "%");
  QuestShow(buttonReceive, ready);
  QuestShow(spriteComplete, mission->IsComplete());
  return self;
}

// Replaces the callback of the line's previous use. The callback receives the mission id, so the
// line needs to know nothing about the page or the request.
Engine::Ref<UiDailyquestSlotItem> UiDailyquestSlotItem::SetOnClickReward(std::function<void(int32_t)> action) {
  _onClickReward = std::move(action);
  return Engine::Ref<UiDailyquestSlotItem>(this);
}

void UiDailyquestSlotItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // The list holds addresses so that the visitor gets the members themselves; a list of the
  // references would hand it temporary copies.
  for (auto* label : {&labelName, &labelCount, &labelPoint, &labelGauge, &labelReceive}) v(*label);
  v(spriteIcon);
  v(spriteComplete);
  v(progressBar);
  v(buttonReceive);
}

}  // namespace SlotItem

// ---- frame ----

Quests::UiDailyquest(const UiDailyquest& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), widgetParking(other.widgetParking),
      labelMyPoint(other.labelMyPoint), labelRefreshTime(other.labelRefreshTime), labelTitle(other.labelTitle),
      uiframeQuestProgress(other.uiframeQuestProgress), scrollView(other.scrollView), table(other.table),
      itemTemplate(other.itemTemplate) {}

// The timer callbacks are ended together with the page, even if OnSleep did not run before.
Quests::~UiDailyquest() { ClearDisposables(); }

void Quests::ClearDisposables() {
  for (auto& d : _disposables) d.Dispose();
  _disposables.clear();
}

// The base part runs on every call, the rest only once, since binding the events again would make
// each signal refresh the page twice. The root is hidden here and stays so until the first Refresh
// shows it.
void Quests::InitializePage() {
  UiPageForZov::InitializePage();
  if (_built) return;
  _built = true;
  QuestShow(widgetRoot, false);
  QuestShow(itemTemplate, false);
  X::SetLocalized(labelTitle, 101290);
  Engine::Ref<Quests> self(this);
  EventHandlerExtensions::BindEvent<T::Missions>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<T::OnRefreshTime>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->RefreshRemainTime(); },
      EventBind::WakeUpAndSleep);
}

void Quests::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Clears a claim still marked as pending from an earlier showing, which would otherwise block
  // the reward buttons.
  _isSendMissionReward = false;
  RefreshRemainTime();
  Net::Web::Manager::Send(std::make_shared<W::MissionList>(), LockType::Delayed);
}

void Quests::OnSleep() {
  UiPageForZov::OnSleep();
  ClearDisposables();
  // Hiding the root also marks the next Refresh as a first show, which is what makes the list
  // start at its top again.
  QuestShow(widgetRoot, false);
}

// Redraws the page from the current mission data: lines return to the pool, the daily missions are
// collected and sorted, one line is handed out for each, and the points of completed missions are
// passed on to the reward bar. It runs on each Missions signal while the page is awake.
void Quests::Refresh() {
  while (!_visibleItems.empty()) {
    auto line = _visibleItems.front();
    _visibleItems.erase(_visibleItems.begin());
    if (!line) continue;
    DevKit_::UI_::ParkOwnClone(line);
    // Taken out from under the table, so that the Reposition below deals with the lines in use and
    // not with spare ones.
    if (widgetParking) line->transform()->SetParent(widgetParking->transform(), false);
    _poolItems.push_back(line);
  }
  bool firstShow = false;
  if (widgetRoot && !widgetRoot->sceneObject()->activeSelf()) {
    widgetRoot->sceneObject()->SetActive(true);
    firstShow = true;
  }
  auto missions = Zov::Data::Manager::Mission::Missions();
  std::vector<std::shared_ptr<T::DailyMission>> daily;
  // Without mission data the list stays empty and the rest still runs, so the page shows 0 points
  // and no lines.
  if (const auto* list = missions ? missions->GetMissionList(Zov::Table::MissionKind::Daily) : nullptr) {
    for (const auto& mission : *list) {
      if (auto entry = std::dynamic_pointer_cast<T::DailyMission>(mission)) daily.push_back(entry);
    }
  }
  // Ready missions get key 0 and others the number of their flag; the lower key comes first.
  // Within a key the higher rate leads, then the lower id: rates 0.8 and 0.5 keep that order, and
  // at equal rates id 3 comes before id 7. The id as last criterion keeps the order steady between
  // refreshes.
  std::stable_sort(daily.begin(), daily.end(), [](const auto& a, const auto& b) {
    const int ka = a->IsReadyToReward() ? 0 : static_cast<int>(a->Flag());
    const int kb = b->IsReadyToReward() ? 0 : static_cast<int>(b->Flag());
    if (ka != kb) return ka < kb;
    if (a->AchievementRate() != b->AchievementRate()) return a->AchievementRate() > b->AchievementRate();
    return a->MissionId < b->MissionId;
  });
  Engine::Ref<Quests> self(this);
  for (const auto& mission : daily) {
    Engine::Ref<Line> line;
    // Taken from the back, unlike the boxes of the bar, so a line often comes back for a different
    // mission and must be given both its content and its callback anew.
    if (!_poolItems.empty()) {
      line = _poolItems.back();
      _poolItems.pop_back();
    } else if (itemTemplate) {
      line = Engine::Instantiate(itemTemplate->sceneObject())->GetComponent<Line>();
    }
    if (!line) continue;
    _visibleItems.push_back(line);
    if (table) QuestReset(line->transform(), table->transform());
    DevKit_::UI_::HandOutOwnClone(line);
    line->Set(mission)->SetOnClickReward([self](int32_t id) { if (self) self->OnClickMissionReward(id); });
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(transform());
  // Laid out only after all lines have been placed under the table.
  if (table) table->Reposition();
  // The list starts at its top when the frame first shows it; placed after
  // the lines, so the start is that of the lines shown.
  if (firstShow && scrollView) scrollView->ResetPosition();
  // Points count once a mission is claimed.
  float points = 0;
  for (const auto& mission : daily) {
    if (mission->IsComplete()) points += mission->HavePoint();
  }
  // Rounded down once after adding, so fractions are not lost per mission: 10.5 and 10.5 would
  // give 21, not 20.
  const auto myPoint = Zov::Number::FloorToInt32(points);
  X::SetText(labelMyPoint, Zov::Text::Format(ToLocalize(101288), myPoint));
  // Level 0 stands in when there is no daily info; the bar then looks up the rows for level 0.
  const int32_t level = missions && missions->DailyMissionInfo ? missions->DailyMissionInfo->daily_level : 0;
  if (uiframeQuestProgress) uiframeQuestProgress->Set(myPoint, level);
}

// Old subscriptions are dropped first, so repeated calls from OnWakeUp, the refresh time signal or
// the timer's end never leave two countdowns writing the same label. Without a running timer the
// label shows a remaining time of zero.
void Quests::RefreshRemainTime() {
  ClearDisposables();
  auto timer = Zov::TaskTimer::Instance()->Get(Zov::TaskTimer::Key::RefreshTime);
  if (!timer || !timer->IsWorking()) {
    X::SetText(labelRefreshTime, Zov::Text::Format(ToLocalize(101289), X::ToDHMS(Engine::TimeSpan::FromTicks(0))));
    return;
  }
  Engine::Ref<Quests> self(this);
  _disposables.push_back(timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    X::SetText(self->labelRefreshTime, Zov::Text::Format(ToLocalize(101289),
                                                         X::ToDHMS(Engine::TimeSpan::FromTicks(t->RemainTicks()))));
  }));
  _disposables.push_back(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (!self) return;
    // The new mission list is requested from the message box's result callback. That callback
    // captures nothing, so it does not depend on the page still being there.
    UI_::OpenMessageBoxOk(ToLocalize(101671), ToLocalize(101292), [](Result) {
      Net::Web::Manager::Send(std::make_shared<W::MissionList>(), LockType::Delayed);
    });
    // Looks the timer up again: if it is already running anew, the countdown continues from it,
    // otherwise the label falls to zero.
    self->RefreshRemainTime();
  }));
}

// One flag covers the whole page, so while a claim is pending, clicks on other lines are ignored
// too. The reply frees the flag whatever its result and changes no line itself; lines are redrawn
// by Refresh.
void Quests::OnClickMissionReward(int32_t missionId) {
  if (_isSendMissionReward) return;
  _isSendMissionReward = true;
  Engine::Ref<Quests> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::DailymissionReward>(missionId),
      [self](W::DailymissionReward&) {
        self->_isSendMissionReward = false;
      },
      nullptr, nullptr, LockType::Delayed);
}

void Quests::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(widgetParking);
  v(labelMyPoint);
  v(labelRefreshTime);
  v(labelTitle);
  v(uiframeQuestProgress);
  v(scrollView);
  v(table);
  v(itemTemplate);
  // As with the boxes of the bar, lines waiting in the pool are reported along with those shown.
  for (auto& line : _visibleItems) v(line);
  for (auto& line : _poolItems) v(line);
}

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
