/*
 * Rolls a strip of grade numbers upward and switches between the VIP and SVIP markers on the way.
 * InitializePage must come first, because it derives _maxVIPGradeLevel, the border between the two
 * kinds, from the skill table. SetData stores the grades and PlayEffectLevelUp builds the strip,
 * then starts a coroutine that waits, moves the grid with a tween and finishes the popup.
 * _tweenLevel doubles as the sign that the roll is running: its completion, Skip and ResetUI all
 * empty it, and the coroutine waits for that.
 */
#include "ui/content/fx/ui_popup_vip_level_up.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/content/fx/effect_popup_frames.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Fx::VIPLevelUp {

namespace {
// Runs during static initialization. The two timing values are registered along with the
// references, so a template can override their defaults of one second.
const bool kVIPLvUpTypes = [] {
  Engine::TemplateTypes::Register<UiFrameVIPLevelItem>(UiFrameVIPLevelItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeLevelItem", &UiFrameVIPLevelItem::uiframeLevelItem)
      .Field("labelLevel", &UiFrameVIPLevelItem::labelLevel);
  using P = UiPopupVIPLevelUp;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<PopupContent>()
      .Field("effectanimationRoot", &P::effectanimationRoot)
      .Field("buttonSkip", &P::buttonSkip)
      .Field("widgetPooledParent", &P::widgetPooledParent)
      .Field("gridLevels", &P::gridLevels)
      .Field("uiframeLevelItem", &P::uiframeLevelItem)
      .Field("widgetPivotVip", &P::widgetPivotVip)
      .Field("widgetPivotSvip", &P::widgetPivotSvip)
      .Field("labelInfo", &P::labelInfo)
      .Field("labelTouch", &P::labelTouch)
      .Field("labelTouchLoop", &P::labelTouchLoop)
      .Field("_levelAnimationDelay", &P::_levelAnimationDelay)
      .Field("_levelAnimationDuration", &P::_levelAnimationDuration);
  return true;
}();

void ShowVIPMarker(const Engine::Ref<Widgets::Widget>& marker, bool shown) {
  if (marker) marker->sceneObject()->SetActive(shown);
}
}  // namespace

// ---- one grade ----

UiFrameVIPLevelItem::UiFrameVIPLevelItem(const UiFrameVIPLevelItem& other)
    : UiFrame(other), uiframeLevelItem(other.uiframeLevelItem), labelLevel(other.labelLevel) {
  (void)kVIPLvUpTypes;
}

UiFrameVIPLevelItem::~UiFrameVIPLevelItem() = default;

void UiFrameVIPLevelItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeLevelItem);
  v(labelLevel);
}

Engine::Ref<UiFrameVIPLevelItem> UiFrameVIPLevelItem::Set(int32_t level) {
  char text[16];
  // The buffer holds any int32_t: the longest text has 11 characters plus the terminator.
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(level));
  Extension::SetText(labelLevel, text);
  return Engine::Ref<UiFrameVIPLevelItem>(this);
}

// ---- the popup ----

UiPopupVIPLevelUp::UiPopupVIPLevelUp() { (void)kVIPLvUpTypes; }

// Copies the registered fields, timing included. Grades, items, tween, sound and routine belong to
// one run and start empty in the copy, and _steps is built anew on the copy's own members.
UiPopupVIPLevelUp::UiPopupVIPLevelUp(const UiPopupVIPLevelUp& other)
    : PopupContent(other),
      effectanimationRoot(other.effectanimationRoot),
      buttonSkip(other.buttonSkip),
      widgetPooledParent(other.widgetPooledParent),
      gridLevels(other.gridLevels),
      uiframeLevelItem(other.uiframeLevelItem),
      widgetPivotVip(other.widgetPivotVip),
      widgetPivotSvip(other.widgetPivotSvip),
      labelInfo(other.labelInfo),
      labelTouch(other.labelTouch),
      labelTouchLoop(other.labelTouchLoop),
      _levelAnimationDelay(other._levelAnimationDelay),
      _levelAnimationDuration(other._levelAnimationDuration) {}

UiPopupVIPLevelUp::~UiPopupVIPLevelUp() = default;

void UiPopupVIPLevelUp::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(effectanimationRoot);
  v(buttonSkip);
  v(widgetPooledParent);
  v(gridLevels);
  v(uiframeLevelItem);
  v(widgetPivotVip);
  v(widgetPivotSvip);
  v(labelInfo);
  v(labelTouch);
  v(labelTouchLoop);
  for (auto& item : _visibleItems) v(item);
  for (auto& item : _poolItems) v(item);
}

void UiPopupVIPLevelUp::InitializePage() {
  PopupContent::InitializePage();
  // Starts from 0 again so that a repeated call does not keep an old maximum. If no ordinary row
  // is found it stays 0, and every positive grade counts as SVIP.
  _maxVIPGradeLevel = 0;
  for (const auto& entry : Table::Manager::skill_vip_list.dicData) {
    const auto* row = entry.value;
    if (!row) continue;
    std::string name = row->NAME;
    // Works on a copy of the name, so the table row keeps its case. The unsigned char parameter
    // matters because std::tolower is undefined for negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // Tests for the absence of "svip", since "vip" is also part of "svip" and would match both
    // kinds.
    if (name.find("svip") == std::string::npos) _maxVIPGradeLevel = std::max(_maxVIPGradeLevel, row->GROUP);
  }
  if (uiframeLevelItem) uiframeLevelItem->sceneObject()->SetActive(false);
  Extension::SetText(labelInfo, Zov::Extension::ToLocalize(kTextInfo));
  Extension::SetText(labelTouch, Zov::Extension::ToLocalize(kTextTouch));
  Extension::SetText(labelTouchLoop, Zov::Extension::ToLocalize(kTextTouch));
  Engine::Ref<UiPopupVIPLevelUp> self(this);
  Extension::AddClickEvent(buttonSkip, [self] {
    if (self) self->Skip();
  });
  OnOpenEvent.AddListener([self] {
    if (self) self->_effectState = State::Play;
  });
  OnCloseEvent.AddListener([self] {
    if (self) self->ResetUI();
  });
}

// The empty case has to be caught here: the methods behind PlayEffectLevelUp call front() and
// back() and compute count - 1 without a check of their own.
Engine::Ref<UiPopupVIPLevelUp> UiPopupVIPLevelUp::SetData(const std::vector<int32_t>& grades) {
  _vipLevels = grades;
  if (_vipLevels.empty()) {
    _steps.Finish(*this);
  } else {
    PlayEffectLevelUp();
  }
  return Engine::Ref<UiPopupVIPLevelUp>(this);
}

void UiPopupVIPLevelUp::SetMarkers(int32_t grade) {
  const bool vip = grade <= _maxVIPGradeLevel;
  ShowVIPMarker(widgetPivotVip, vip);
  ShowVIPMarker(widgetPivotSvip, !vip);
}

void UiPopupVIPLevelUp::PlayEffectLevelUp() {
  // Stops the previous roll and returns its items before new ones are taken, so the strip holds
  // just the grades of this run.
  ResetUI();
  for (int32_t grade : _vipLevels) {
    // SVIP numbers start again at 1. With an ordinary maximum of 10, grade 10 shows as 10 and
    // grade 12 as 02.
    if (auto item = PopItem()) item->Set(grade > _maxVIPGradeLevel ? grade - _maxVIPGradeLevel : grade);
  }
  if (gridLevels) {
    auto t = gridLevels->transform();
    // The previous roll left the grid at its final height. Without this reset a second run would
    // start with the strip already scrolled.
    t->localPosition(Engine::Vector3(0, 0, 0));
    t->localRotation(Engine::Quaternion::identity());
    t->localScale(Engine::Vector3(1, 1, 1));
    gridLevels->Reposition();
  }
  SetMarkers(_vipLevels.front());
  if (effectanimationRoot) {
    effectanimationRoot->SetPlayData(nullptr);
    effectanimationRoot->Play();
  }
  _routineVIPLevelRollingEffect = StartCoroutine(PlayVIPLevelRollingEffect());
}

Engine::Routine UiPopupVIPLevelUp::PlayVIPLevelRollingEffect() {
  co_await Engine::WaitForSeconds(_levelAnimationDelay);
  const size_t count = _vipLevels.size();
  const float cell = gridLevels ? gridLevels->cellHeight : 0.0f;
  // One cell per grade after the first: three grades with a cell height of 80 move the grid by
  // 160. A single grade gives 0, so the tween runs its full time without moving anything.
  const float target = std::max(0.0f, cell * static_cast<float>(count - 1));
  _audioHandler = StoppableUiSound::Play(kSoundRolling);
  if (gridLevels) {
    Engine::Ref<UiPopupVIPLevelUp> self(this);
    auto grid = gridLevels->transform();
    _tweenLevel = Tweening::Tween::LocalMoveY(grid, target, _levelAnimationDuration)
                      .SetEase(Tweening::Ease::Linear)
                      .SetLink(sceneObject())
                      .OnComplete([self, grid, target] {
                        // Emptying _tweenLevel releases the WaitUntil below. The height is then
                        // written exactly, and the marker is taken from the last grade whatever
                        // was showing before.
                        if (!self) return;
                        self->_tweenLevel = Tweening::Tween();
                        if (grid) {
                          Engine::Vector3 p = grid->localPosition();
                          p.y = target;
                          grid->localPosition(p);
                        }
                        self->SetMarkers(self->_vipLevels.back());
                      });
  }
  // Set after the tween is stored, so that the action in Skip has a roll to complete.
  _effectState = State::EnableSkip;

  const int32_t first = _vipLevels.front();
  const int32_t last = _vipLevels.back();
  // Runs only when the strip crosses from ordinary to SVIP grades. That needs two different
  // grades, so count - 1 below is at least 1.
  if (first <= _maxVIPGradeLevel && _maxVIPGradeLevel < last) {
    // The moment the strip passes the first SVIP grade. Grades that jump over
    // it switch at the first grade above the ordinary ones.
    size_t index = 0;
    while (index < count && _vipLevels[index] <= _maxVIPGradeLevel) ++index;
    const auto exact = std::find(_vipLevels.begin(), _vipLevels.end(), _maxVIPGradeLevel + 1);
    if (exact != _vipLevels.end()) index = static_cast<size_t>(exact - _vipLevels.begin());
    // The ease is linear, so each row takes the same time. Grades 9, 10, 11, 12 with a maximum of
    // 10 and a duration of 1 second give index 2 and a wait of 1 / 3 * 2, about 0.67 seconds. For
    // 9, 10, 12 the index is also 2, but the wait is the full second.
    co_await Engine::WaitForSeconds(_levelAnimationDuration / static_cast<float>(count - 1) *
                                    static_cast<float>(index));
    ShowVIPMarker(widgetPivotVip, false);
    ShowVIPMarker(widgetPivotSvip, true);
  }
  // Also true at once when there is no grid, as no tween was made then.
  std::function<bool()> rolled = [this] { return !_tweenLevel; };
  co_await Engine::WaitUntil(rolled);
  _effectState = State::CompleteAnimation;
  co_await Engine::WaitForSeconds(LoopToEndTime());
  _routineVIPLevelRollingEffect = {};
  _steps.Finish(*this);
}

void UiPopupVIPLevelUp::StopRoutine() { _steps.StopWait(); }

// Called before each run and when the popup closes. The member is emptied before the kill, so
// IsRolling is already false by then. Kill(false) ends the tween without completing it, which
// leaves the markers and height as they are.
void UiPopupVIPLevelUp::ResetUI() {
  if (effectanimationRoot) effectanimationRoot->Kill();
  _audioHandler.Stop();
  auto tween = _tweenLevel;
  _tweenLevel = Tweening::Tween();
  tween.Kill(false);
  StopRoutine();
  AllPush();
}

void UiPopupVIPLevelUp::Skip() {
  // _steps decides what a tap does, and the action passed here is the part that ends the roll
  // early.
  _steps.Skip(*this, [this] {
    _effectState = State::CompleteAnimation;
    // Its completion sets the final height and the markers of the last grade.
    auto tween = _tweenLevel;
    // Killed through a local copy because the completion callback assigns to _tweenLevel while the
    // kill is still running.
    tween.Kill(true);
    _tweenLevel = Tweening::Tween();
    _audioHandler.Stop();
  });
}

bool UiPopupVIPLevelUp::Back() {
  // A refused request returns true and does not reach PopupContent.
  if (_steps.RefusesBack()) return true;
  return PopupContent::Back();
}

// Items come from the pool or the hidden template and go under the grid. They are taken in the
// order of the grades, and the caller has to call Reposition afterwards to lay them out.
Engine::Ref<UiFrameVIPLevelItem> UiPopupVIPLevelUp::PopItem() {
  return PopEffectPopupFrame(_poolItems, _visibleItems, uiframeLevelItem, gridLevels);
}

// The counterpart of PopItem: shown items go back to the pool, under widgetPooledParent instead of
// the grid.
void UiPopupVIPLevelUp::AllPush() { PushEffectPopupFrames(_poolItems, _visibleItems, widgetPooledParent); }

}  // namespace Zov::Scene::Ui::Content::Fx::VIPLevelUp
