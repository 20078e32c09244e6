/*
 * Runs one focus session: it searches the scene for the targets of a list of steps, opens a focus
 * frame on each when all are found, and ends by telling the caller Success or Fail. FindTarget
 * makes a first pass at once and then one per frame until SearchPass finds everything or gives up;
 * EndSearch then opens the frames or reports the failure. Endings started here go through EndWith,
 * while a close from outside is answered by OnClose. Options last for one opening, so they are set
 * after the page opens, and callbacks before FindTarget.
 */
#include "screens/progress/focus/ui_focus.h"

#include <algorithm>
#include <typeindex>
#include <utility>

#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/device/build_option.h"
#include "core/util/scene/find_scene_object.h"
#include "data/tables/to_localize.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/element_button.h"
#include "screens/progress/focus/ui_focus_object.h"
#include "screens/progress/focus/ui_frame_background.h"

namespace Zov::Scene::Ui::Content::Focus {

namespace {

const bool kFocusTypes = [] {
  Engine::TemplateTypes::Register<UiFocus>(UiFocus::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("buttonBg", &UiFocus::buttonBg)
      .Field("uiframeBackground", &UiFocus::uiframeBackground)
      .Field("widgetCover", &UiFocus::widgetCover);
  Engine::TemplateTypes::Register<UiFrameNotFindMessage>(UiFrameNotFindMessage::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("labelTitle", &UiFrameNotFindMessage::labelTitle)
      .Field("buttonClose", &UiFrameNotFindMessage::buttonClose)
      .Field("labelDesc", &UiFrameNotFindMessage::labelDesc)
      .Field("buttonConfirm", &UiFrameNotFindMessage::buttonConfirm)
      .Field("labelConfirm", &UiFrameNotFindMessage::labelConfirm);
  return true;
}();

constexpr int32_t kFocusTextNotFindTitle = 101671;
constexpr int32_t kFocusTextConfirm = 101656;

float FocusFrameTime() { return static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime); }

// Frames are compared by Id, and a null on either side counts as different.
bool FocusSameFrame(const Engine::Ref<Vantel::Framework::UI::IUiFrame>& a, const Vantel::Framework::UI::UiFrame* b) {
  return a && b && a->Id() == b->Id();
}

}  // namespace

UiFocus::UiFocus() = default;

// Copies the template references alone; this class's other members take their defaults, so a clone
// does not inherit a running search, its callbacks or its press listener.
UiFocus::UiFocus(const UiFocus& other)
    : UiPageForZov(other),
      buttonBg(other.buttonBg),
      uiframeBackground(other.uiframeBackground),
      widgetCover(other.widgetCover) {}

UiFocus::~UiFocus() = default;

void UiFocus::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonBg);
  v(uiframeBackground);
  v(widgetCover);
  // Opened frames and found targets are references picked up at run time, so the visitor has to be
  // given them along with the template fields.
  for (auto& o : _openedUiFocusObjects) v(o);
  for (auto& f : _found) v(f.object);
}

void UiFocus::InitializePage() {
  (void)kFocusTypes;
  UiPageForZov::InitializePage();
  Engine::Ref<UiFocus> self(this);
  Zov::Scene::Ui::Extension::SetClickEvent(buttonBg, [self] {
    if (self) self->OnClickBg();
  });
}

void UiFocus::OnOpen() {
  UiPageForZov::OnOpen();
  _isFindAllFocusObject = false;
  Engine::Ref<UiFocus> self(this);
  // The handle guards against a second registration; OnClose and OnDestroy both remove the
  // listener and reset it.
  if (!_pressHandle) {
    _pressHandle =
        Widgets::UiCamera::onPress().AddListener([self](Engine::Ref<Engine::SceneObject> pressed, bool isDown) {
          if (!self || !isDown || !self->_isCloseOnBgClick || !self->IsOpened()) return;
          auto page = pressed ? pressed->GetComponentInParent<Vantel::Framework::UI::UiPage>(true)
                              : Engine::Ref<Vantel::Framework::UI::UiPage>();
          // A press whose nearest page is a UiFocus is left to that page's own handlers. Any other
          // press, including one that hit nothing, ends the session with Fail.
          if (!page || !dynamic_cast<UiFocus*>(page.Get())) self->EndWith(Shortcut::ResultEndProcess::Fail);
        });
  }
}

void UiFocus::StopRoutines() {
  // Setting an empty disposable cancels the running subscription but leaves the holder usable for
  // the next opening. OnDestroy calls Dispose instead, after which the holder accepts no new work.
  _search->Set(Rx::Disposable());
  _endTime->Set(Rx::Disposable());
  _delayedBackground->Set(Rx::Disposable());
}

void UiFocus::OnClose() {
  StopRoutines();
  _openedUiFocusObjects.clear();
  _found.clear();
  _steps.clear();
  _findObjectCount = 0;
  // A pooled page starts its next use with no option of this one.
  _group = 0;
  _isCloseOnBgClick = false;
  // Closed by its parent page rather than by an ending of its own: the caller
  // still hears Fail, or a tutorial step waiting on it would never end.
  auto unanswered = _ending ? nullptr : std::move(_onClose);
  _onClose = nullptr;
  _onCompleteFindObject = nullptr;
  _isFindAllFocusObject = false;
  if (_pressHandle) {
    Widgets::UiCamera::onPress().RemoveListener(*_pressHandle);
    _pressHandle.reset();
  }
  UiPageForZov::OnClose();
  // Called last, after the state has been cleared and the base class has closed, so the clearing
  // above cannot wipe options that the callback sets for a new session.
  if (unanswered) unanswered(Shortcut::ResultEndProcess::Fail);
}

void UiFocus::OnDestroy() {
  _search->Dispose();
  _endTime->Dispose();
  _delayedBackground->Dispose();
  if (_pressHandle) {
    Widgets::UiCamera::onPress().RemoveListener(*_pressHandle);
    _pressHandle.reset();
  }
  UiPageForZov::OnDestroy();
}

// ---- options ----

UiFocus& UiFocus::SetWaitingTime(float seconds) {
  _endTime->Set(Rx::Disposable());
  // Zero or a negative time means no automatic end; an earlier countdown has already been
  // cancelled above.
  if (seconds <= 0.0f) return *this;
  Engine::Ref<UiFocus> self(this);
  // Counts down only once every target was found; a failed search never starts it.
  _endTime->Set(Rx::EveryUpdate().Subscribe([self, seconds](const int64_t&) {
    if (!self || !self->_isFindAllFocusObject) return;
    // Replaces the per-frame check with a single timer in the same holder, which also ends the
    // check. With 3 seconds and targets found 2 seconds after opening, the page closes about 5
    // seconds after opening.
    self->_endTime->Set(Rx::Timer(seconds).Subscribe([self](const int64_t&) {
      if (self) self->EndWith(Shortcut::ResultEndProcess::Success);
    }));
  }));
  return *this;
}

UiFocus& UiFocus::SetShowBackground(bool value) {
  if (!uiframeBackground) return *this;
  uiframeBackground->sceneObject()->SetActive(value);
  if (value) {
    // The order matters: RefreshBackground cancels any pending delayed refresh, so scheduling the
    // later one first would lose it.
    RefreshBackground();
    RefreshBackgroundLater();
  }
  return *this;
}

UiFocus& UiFocus::SetCloseOnBgClick(bool value) {
  _isCloseOnBgClick = value;
  return *this;
}

UiFocus& UiFocus::SetInactivateBg(bool value) {
  // The flag is inverted here, true hiding the button, whereas SetInactiveTouchTarget passes its
  // value on and true switches widgetCover on.
  if (buttonBg) buttonBg->sceneObject()->SetActive(!value);
  return *this;
}

UiFocus& UiFocus::SetInactiveTouchTarget(bool value) {
  if (widgetCover) widgetCover->sceneObject()->SetActive(value);
  return *this;
}

UiFocus& UiFocus::SetOnClose(std::function<void(Shortcut::ResultEndProcess)> onClose) {
  _onClose = std::move(onClose);
  return *this;
}

UiFocus& UiFocus::SetOnCompleteFindObject(std::function<void(bool)> onComplete) {
  // Must be set before FindTarget, whose first pass can finish the search and call this before
  // FindTarget returns. The same holds for the close callback when that pass fails.
  _onCompleteFindObject = std::move(onComplete);
  return *this;
}

// ---- the search ----

void UiFocus::FindTarget(int32_t group, float searchingTimeLimit, bool ignoreNotFound) {
  _group = group;
  FindTarget(searchingTimeLimit, ignoreNotFound, FocusGroupSteps(group));
}

void UiFocus::FindTarget(float searchingTimeLimit, bool ignoreNotFound, std::vector<FocusData> steps) {
  // Counts steps, while _found keeps one entry per key, so the keys must be distinct for the two
  // numbers to meet.
  _findObjectCount = static_cast<int32_t>(steps.size());
  _steps = std::move(steps);
  _search->Set(Rx::Disposable());
  _found.clear();
  _elapsed = 0.0f;
  _searchingTimeLimit = searchingTimeLimit;
  _ignoreNotFound = ignoreNotFound;
  // A search that ends in this pass never subscribes, and _elapsed stays 0, which EndSearch uses
  // to recognise an immediate success.
  if (SearchPass()) return;
  Engine::Ref<UiFocus> self(this);
  _search->Set(Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    if (!self) return;
    self->_elapsed += FocusFrameTime();
    self->SearchPass();
  }));
}

// One pass; true when the search ended.
bool UiFocus::SearchPass() {
  for (const auto& step : _steps) {
    auto entry = std::find_if(_found.begin(), _found.end(), [&step](const Found& f) { return f.key == step.Key; });
    // A target already accepted is not tested again while its object lives, so it may be covered
    // later without holding up the search for the others.
    if (entry != _found.end() && entry->object) continue;
    auto object = FindSceneObject::FindSceneObject::Get(step.ObjectId, step.ObjectType);
    if (!object) continue;
    // An object that exists but is covered is recorded with an empty reference. It is tried again
    // on the next pass, and the entry lets EndSearch tell "covered" from "not found".
    auto shown = IsTopMost(object) ? object : Engine::Ref<Engine::SceneObject>();
    if (entry != _found.end()) {
      entry->object = shown;
    } else {
      _found.push_back({step.Key, shown});
    }
  }
  // An empty step list passes this test, 0 == 0, and ends the search at once as a success.
  const bool allFound = static_cast<int32_t>(_found.size()) == _findObjectCount &&
                        std::all_of(_found.begin(), _found.end(), [](const Found& f) { return f.object; });
  // A limit of 0 searches without end, a negative one gives up after the first pass, and a
  // positive one gives up once the elapsed time exceeds it: with a limit of 2, a pass at exactly
  // 2.0 seconds still continues.
  const bool giveUp = _searchingTimeLimit != 0.0f && (_searchingTimeLimit < 0.0f || _elapsed > _searchingTimeLimit);
  if (!allFound && !giveUp) return false;
  // Cancelled before EndSearch, because a callback run there may start a new search, whose
  // subscription would be lost if this came afterwards.
  _search->Set(Rx::Disposable());
  EndSearch();
  return true;
}

void UiFocus::EndSearch() {
  _isFindAllFocusObject = static_cast<int32_t>(_found.size()) == _findObjectCount &&
                          std::all_of(_found.begin(), _found.end(), [](const Found& f) { return f.object; });
  if (_onCompleteFindObject) _onCompleteFindObject(_isFindAllFocusObject);
  // The callback may have closed the page.
  if (!IsOpened()) return;
  if (_isFindAllFocusObject) {
    Engine::Ref<UiFocus> self(this);
    for (const auto& found : _found) {
      auto step = std::find_if(_steps.begin(), _steps.end(), [&found](const FocusData& s) { return s.Key == found.key; });
      auto object = OpenNewUiFrame<UiFocusObject>(false);
      if (!object || step == _steps.end()) continue;
      // Each frame reports back to the page: a moved target rectangle redraws the background, and
      // a click ends the session with Success.
      object->SetTarget(found.object, *step)
          .SetOnChangeTargetRect([self] {
            if (self) self->RefreshBackground();
          })
          .SetOnClickTarget([self](int32_t shortcut, int32_t shortcutType) {
            if (self) self->OnClickTarget(shortcut, shortcutType);
          });
      _openedUiFocusObjects.push_back(object);
    }
    // Done after the loop, so that the newly opened frames are part of the hierarchy being
    // adjusted.
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    // A search that succeeded at once lets the new frames lay themselves out first.
    if (_elapsed != 0.0f) {
      RefreshBackground();
    } else {
      RefreshBackgroundLater();
    }
    return;
  }
  if (_ignoreNotFound) {
    EndWith(Shortcut::ResultEndProcess::Fail);
    return;
  }
  std::string message;
  for (const auto& step : _steps) {
    auto entry = std::find_if(_found.begin(), _found.end(), [&step](const Found& f) { return f.key == step.Key; });
    if (entry != _found.end() && entry->object) continue;
    message += "[" + step.ObjectType + "] " + step.ObjectId + "\n";
    // No entry means that no pass ever found the object; an entry with an empty reference means
    // that it was found but is not usable now.
    message += entry == _found.end() ? "The object was not found.\n" : "The object is not the top-most element.\n";
  }
  if (isShowErrorPopup()) {
    auto page = Zov::UI_::OpenGuideContent<UiFrameNotFindMessage>();
    if (page) {
      Engine::Ref<UiFocus> self(this);
      page->Set(message, [self] {
        if (self) self->EndWith(Shortcut::ResultEndProcess::Fail);
      });
      // The session stays open behind the message and ends with Fail when the message is closed.
      // If the message may not be shown or cannot be opened, the text is logged and the session
      // ends at once.
      return;
    }
  }
  Debug::LogError("UiFocus : " + message);
  EndWith(Shortcut::ResultEndProcess::Fail);
}

bool UiFocus::IsTopMost(const Engine::Ref<Engine::SceneObject>& object) {
  using Vantel::Framework::UI::UiFrame;
  auto focusPages = Zov::UI_::GetOpenedAllGuideContent(std::type_index(typeid(UiFocus)));
  // Requires exactly one open UiFocus; with two open, no target counts as top-most and both
  // searches keep waiting or give up.
  if (!focusPages || focusPages->size() != 1) return false;
  if (!object) return false;
  auto frames = object->GetComponentsInParent<UiFrame>(true);
  // A target outside any UI frame, such as an object in the world, counts as top-most while no
  // page or popup is open.
  if (frames.empty()) return !Zov::UI_::IsOpenedPageOrPopup();
  bool verdict = false;
  // Walks from the nearest frame outwards, and each recognised container overwrites the verdict,
  // so the outermost one decides. If none is recognised the answer stays false.
  for (size_t i = 0; i < frames.size(); ++i) {
    UiFrame* frame = frames[i].Get();
    if (auto* popup = dynamic_cast<Zov::Scene::Ui::PopupContent*>(frame)) {
      auto page = Zov::UI_::PopupPage();
      verdict = page && FocusSameFrame(page->GetTop(), popup);
    } else if (auto* mode = dynamic_cast<Zov::Scene::Ui::UiModePage*>(frame)) {
      // frames[i - 1] is the frame just inside the mode page and has to be the one on top of it. A
      // target whose nearest frame is the mode page itself has i = 0 and is refused.
      verdict = !Zov::UI_::IsOpenedPopup() && i > 0 && FocusSameFrame(mode->GetTop(), frames[i - 1].Get());
    } else if (dynamic_cast<Zov::Scene::Ui::UiRoot3dContentsRoot*>(frame)) {
      verdict = !Zov::UI_::IsOpenedPageOrPopup();
    }
  }
  return verdict;
}

bool UiFocus::isShowErrorPopup() {
  auto option = Zov::Utility::Option::BuildOption::GetBuildOption();
  // Without a build option the popup is shown; with one, just the "dev" and "test" patch types
  // show it.
  if (!option) return true;
  return option->patch_type == "dev" || option->patch_type == "test";
}

// ---- the background ----

void UiFocus::RefreshBackground() {
  // This refresh makes a pending delayed one redundant, so that one is dropped even when the
  // background is inactive and nothing gets drawn.
  _delayedBackground->Set(Rx::Disposable());
  if (!uiframeBackground || !uiframeBackground->sceneObject()->activeInHierarchy()) return;
  FitToScreen(uiframeBackground->sceneObject()->GetComponent<Widgets::Widget>());
  std::vector<RectInt> rects;
  for (const auto& object : _openedUiFocusObjects) {
    if (object) rects.push_back(object->TargetRect());
  }
  uiframeBackground->SetBackground(rects);
}

void UiFocus::RefreshBackgroundLater() {
  Engine::Ref<UiFocus> self(this);
  _delayedBackground->Set(Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self) self->RefreshBackground();
  }));
}

// ---- endings ----

void UiFocus::OnClickTarget(int32_t shortcut, int32_t shortcutType) {
  // The page closes and the caller hears Success before the shortcut runs, so whatever the
  // shortcut opens is not covered by this session. A shortcut of 0 means there is none.
  EndWith(Shortcut::ResultEndProcess::Success);
  if (shortcut != 0) Zov::Scene::Ui::RunShortcut(shortcutType, shortcut);
}

void UiFocus::OnClickBg() {
  if (_isCloseOnBgClick) EndWith(Shortcut::ResultEndProcess::Fail);
}

// Returns false, with no callback, when the page is not open or has no parent to close it;
// otherwise it counts as a Fail.
bool UiFocus::Close() {
  if (!IsOpened() || !ParentPage()) return false;
  EndWith(Shortcut::ResultEndProcess::Fail);
  return true;
}

void UiFocus::EndWith(Shortcut::ResultEndProcess result) {
  _search->Set(Rx::Disposable());
  _endTime->Set(Rx::Disposable());
  // Closing drops the callbacks: the caller's is taken first.
  auto onClose = _onClose;
  _ending = true;
  if (auto parent = ParentPage()) parent->CloseUiFrame(Id());
  _ending = false;
  // Runs with the page closed and _ending lowered again, so a session that the callback starts
  // gets normal answers from OnClose.
  if (onClose) onClose(result);
}

// ---- the developer page ----

void UiFrameNotFindMessage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  v(labelDesc);
  v(buttonConfirm);
  v(labelConfirm);
}

void UiFrameNotFindMessage::InitializePage() {
  UiPageForZov::InitializePage();
  if (labelTitle) labelTitle->text(Zov::Extension::ToLocalize(kFocusTextNotFindTitle));
  if (labelConfirm) labelConfirm->text(Zov::Extension::ToLocalize(kFocusTextConfirm));
  Engine::Ref<UiFrameNotFindMessage> self(this);
  auto close = [self] {
    if (self) self->OnClickClose();
  };
  Zov::Scene::Ui::Extension::SetClickEvent(buttonClose, close);
  Zov::Scene::Ui::Extension::SetClickEvent(buttonConfirm, close);
}

UiFrameNotFindMessage& UiFrameNotFindMessage::Set(const std::string& message, std::function<void()> onClickClose) {
  if (labelDesc) labelDesc->text(message);
  _onClickClose = std::move(onClickClose);
  return *this;
}

void UiFrameNotFindMessage::OnClickClose() {
  // Taken out and cleared before closing, so the action runs at most once even if both buttons are
  // pressed. It follows the close because it goes on to end the focus page.
  auto action = std::move(_onClickClose);
  _onClickClose = nullptr;
  if (auto parent = ParentPage()) parent->CloseUiFrame(Id());
  if (action) action();
}

}  // namespace Zov::Scene::Ui::Content::Focus
