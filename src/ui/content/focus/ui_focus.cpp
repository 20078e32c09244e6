/*
 * Searches the scene for the targets of a focus group and turns the outcome into one close result.
 * FindTarget tries once at once, then polls each frame; EndSearch stops the polling, reports the
 * outcome and may start the waiting time. Taps and timers go through CloseWith, which stores the
 * result that OnClose hands to the callback. The callbacks and options are best set before
 * FindTarget, because the search can end inside that call.
 */
#include "ui/content/focus/ui_focus.h"

#include <utility>

#include "core/util/debug/debug.h"
#include "core/util/scene/find_scene_object.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Ui::Content::Focus {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiFocus>(UiFocus::FullName).Inherits<Vantel::Framework::UI::UiFrame>();
  return true;
}();
}  // namespace

UiFocus::~UiFocus() = default;

UiFocus& UiFocus::SetOnClose(std::function<void(Shortcut::ResultEndProcess)> onClose) {
  (void)kTypes;
  _onClose = std::move(onClose);
  return *this;
}

UiFocus& UiFocus::SetOnCompleteFindObject(std::function<void(bool)> onComplete) {
  _onCompleteFindObject = std::move(onComplete);
  return *this;
}

// Read when the search ends, so a value set after that starts no timer for it.
UiFocus& UiFocus::SetWaitingTime(float seconds) {
  _waitingTime = seconds;
  return *this;
}

UiFocus& UiFocus::SetCloseOnBgClick(bool value) {
  _closeOnBgClick = value;
  return *this;
}

UiFocus& UiFocus::SetShowBackground(bool value) {
  _showBackground = value;
  return *this;
}

UiFocus& UiFocus::SetInactiveTouchTarget(bool value) {
  _inactiveTouchTarget = value;
  return *this;
}

UiFocus& UiFocus::SetInactivateBg(bool value) {
  _inactivateBg = value;
  return *this;
}

void UiFocus::FindTarget(int32_t group, float timeLimit, bool ignoreNotFound) {
  _group = group;
  _ignoreNotFound = ignoreNotFound;
  // Cleared here because Search leaves the flag alone when it stops at a missing target.
  _isFindAllFocusObject = false;
  _search->Set(Rx::Disposable());
  _limit->Set(Rx::Disposable());
  // The first pass runs at once. With a limit of -1 its outcome is final; with 0 the polling goes
  // on without a timer; with 3 it ends as not found after three seconds.
  if (Search() || timeLimit < 0.0f) {
    EndSearch(_isFindAllFocusObject);
    return;
  }
  Engine::Ref<UiFocus> self(this);
  _search->Set(Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    if (self && self->Search()) self->EndSearch(true);
  }));
  if (timeLimit > 0.0f) {
    _limit->Set(Rx::Timer(timeLimit).Subscribe([self](const int64_t&) {
      if (self) self->EndSearch(false);
    }));
  }
}

// Every row of the group names a target; a group without rows finds nothing.
bool UiFocus::Search() {
  // Counts the matching rows so that an empty group is not taken for a complete one: 0 rows gives
  // false, 2 rows with both objects present gives true.
  int rows = 0;
  for (const auto& entry : Table::Manager::object_focus.dicData) {
    const auto& row = *entry.value;
    if (row.GROUP != _group) continue;
    ++rows;
    if (!FindSceneObject::FindSceneObject::Get(row.OBJECT_ID, row.OBJECT_TYPE)) return false;
  }
  _isFindAllFocusObject = rows > 0;
  return _isFindAllFocusObject;
}

void UiFocus::EndSearch(bool allFound) {
  // Both subscriptions are dropped first, so the time limit cannot end a search that has already
  // ended.
  _search->Set(Rx::Disposable());
  _limit->Set(Rx::Disposable());
  _isFindAllFocusObject = allFound;
  if (_onCompleteFindObject) _onCompleteFindObject(allFound);
  // The callback above may have closed the overlay; then there is nothing left to close or time.
  if (!IsOpened()) return;
  if (!allFound) {
    if (_ignoreNotFound) {
      CloseWith(Shortcut::ResultEndProcess::Fail);
    } else {
      Debug::LogErrorFormat("UiFocus : the targets of the focus group {0} are not on the screen", _group);
    }
    return;
  }
  if (_waitingTime > 0.0f) {
    Engine::Ref<UiFocus> self(this);
    _wait->Set(Rx::Timer(_waitingTime).Subscribe([self](const int64_t&) {
      if (self) self->CloseWith(Shortcut::ResultEndProcess::Success);
    }));
  }
}

void UiFocus::ClickTarget() {
  // Taps do nothing while the search still runs or after it failed.
  if (_isFindAllFocusObject) CloseWith(Shortcut::ResultEndProcess::Success);
}

void UiFocus::ClickBackground() {
  if (_closeOnBgClick) CloseWith(Shortcut::ResultEndProcess::Fail);
}

void UiFocus::CloseWith(Shortcut::ResultEndProcess result) {
  // Stored before Close, since OnClose reads it from there.
  _result = result;
  Close();
}

// Any close but a tap or the waiting time reports Fail; the result is told once.
void UiFocus::OnClose() {
  _search->Set(Rx::Disposable());
  _limit->Set(Rx::Disposable());
  _wait->Set(Rx::Disposable());
  UiFrame::OnClose();
  // Resets the stored result to Fail, so a Success does not carry over to a later close.
  const auto result = std::exchange(_result, Shortcut::ResultEndProcess::Fail);
  // Moved out before the call, so a close from inside the callback does not run it again.
  if (auto onClose = std::move(_onClose)) onClose(result);
  _onClose = nullptr;
}

void UiFocus::OnDestroy() {
  _search->Dispose();
  _limit->Dispose();
  _wait->Dispose();
  UiFrame::OnDestroy();
}

}  // namespace Zov::Scene::Ui::Content::Focus
