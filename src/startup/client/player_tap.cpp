#include "startup/client/player_tap.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_camera.h"
#include "startup/client/run_report.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_camera_extension.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_popup_page.h"

namespace Zov::Startup {

namespace {

using Zov::Scene::Ui::PopupContent;

// A press covered while the finger was down is made again this many times
// at most: on a loaded machine several answers can come in a row, each with
// its input lock.
constexpr int kTapPresses = 8;
// Closing a popup can bring the next of the queue: this many closings for
// one tap at most, so a popup that opens again as it closes cannot hold the
// run.
constexpr int kMostClosings = 8;

Engine::Ref<Engine::SceneObject> FirstHit(Engine::Vector2 at) {
  const auto hits = Widgets::UiCamera::RaycastAll(at);
  return hits.empty() ? Engine::Ref<Engine::SceneObject>() : hits.front().sceneObject;
}

bool IsSelfOrBelow(const Engine::Ref<Engine::SceneObject>& hit, const Engine::Ref<Engine::SceneObject>& target) {
  for (Engine::Ref<Engine::Transform> t = hit ? hit->transform() : Engine::Ref<Engine::Transform>(); t; t = t->parent()) {
    if (t->sceneObject() == target) return true;
  }
  return false;
}

// A player drags a list until the control shows: a widget inside a scroll
// view whose clip it lies outside of is moved to the middle of the clip,
// then the content is held within the view as a released drag leaves it.
void ScrollIntoView(const Engine::Ref<Engine::SceneObject>& object) {
  for (Engine::Ref<Engine::Transform> t = object->transform()->parent(); t; t = t->parent()) {
    auto view = t->sceneObject()->GetComponent<Widgets::ScrollView>();
    if (!view) continue;
    auto panel = view->panel();
    if (!panel) return;
    const auto corners = panel->worldCorners();  // bottom left, top left, top right, bottom right
    const Engine::Vector3 p = object->transform()->position();
    const bool inside = p.x >= corners[0].x && p.x <= corners[2].x && p.y >= corners[0].y && p.y <= corners[1].y;
    if (inside) return;
    const Engine::Vector3 middle((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[1].y) / 2, p.z);
    Engine::Vector3 move(0, 0, 0);
    if (view->canMoveHorizontally()) move.x = middle.x - p.x;
    if (view->canMoveVertically()) move.y = middle.y - p.y;
    view->MoveAbsolute(move);
    view->RestrictWithinBounds(true);
    return;
  }
}

// The widget's place on the screen through its UI camera; false while it is
// hidden or off the screen.
bool OnScreen(const Engine::Ref<Engine::SceneObject>& widget, Engine::Vector2* at) {
  if (!widget || !widget->activeInHierarchy()) return false;
  const auto camera = Widgets::UiCamera::FindCameraForLayer(widget->layer());
  if (!camera) return false;
  const Engine::Vector3 p = camera->WorldToScreenPoint(widget->transform()->position());
  *at = Engine::Vector2(p.x, p.y);
  const float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
  return p.x >= 0 && p.y >= 0 && p.x < w && p.y < h;
}

bool IsGameViewInput(const Engine::Ref<Engine::SceneObject>& hit) {
  return hit && hit->name().rfind("UiGameViewInput", 0) == 0;
}

// A finger at `at` that hits `hit` reaches the widget. The main root's
// game-view input stands for the 3D interface below it and hands its click
// to what the 3D interface's camera hits there, so a widget of that
// interface (a module's icon, the command ring) is reached when that ray
// meets it, and a widget of no UI camera (the world) whenever the game view
// takes the finger. A ring that moved away leaves the finger on the world,
// whose tap closes the ring.
bool Reaches(const Engine::Ref<Engine::SceneObject>& hit, const Engine::Ref<Engine::SceneObject>& widget,
             Engine::Vector2 at) {
  if (IsSelfOrBelow(hit, widget)) return true;
  if (!IsGameViewInput(hit) || !widget) return false;
  const auto camera = Widgets::UiCamera::FindCameraForLayer(widget->layer());
  if (!camera) return true;
  const auto uiCamera = camera->sceneObject()->GetComponent<Widgets::UiCamera>();
  if (!uiCamera) return true;  // drawn by a world camera: the game view gives it the click
  const auto through = Zov::Scene::Ui::UICameraExtension::Raycast(uiCamera, at);
  return IsSelfOrBelow(through, widget);
}

// The popup that a finger meant for `widget` reaches instead: the hit lies
// on the popup page (a popup, the touch blocker under the top one, the dim)
// and the widget is not within the top popup, the only one that takes
// touches.
Engine::Ref<PopupContent> PopupOver(const Engine::Ref<Engine::SceneObject>& hit,
                                    const Engine::Ref<Engine::SceneObject>& widget) {
  const auto page = Zov::UI_::PopupPage();
  if (!page || !hit || !IsSelfOrBelow(hit, page->sceneObject())) return {};
  const auto top = page->GetTop();
  auto* popup = dynamic_cast<PopupContent*>(top.Get());
  if (!popup || IsSelfOrBelow(widget, popup->sceneObject())) return {};
  return Engine::Ref<PopupContent>(popup);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// What a player closes the popup with: its shown button named for closing,
// the one nearest the popup's root.
Engine::Ref<Engine::SceneObject> CloseButtonOf(const Engine::Ref<PopupContent>& popup) {
  std::vector<Engine::Ref<Engine::Transform>> level{popup->transform()};
  while (!level.empty()) {
    std::vector<Engine::Ref<Engine::Transform>> next;
    for (const auto& t : level) {
      const auto object = t->sceneObject();
      if (!object->activeInHierarchy()) continue;
      if (object->GetComponent<Widgets::Button>() && Lower(object->name()).find("close") != std::string::npos) {
        return object;
      }
      for (int i = 0; i < t->childCount(); ++i) next.push_back(t->GetChild(i));
    }
    level = std::move(next);
  }
  return {};
}

// The path a script would give the object: its names from the scene's root.
std::string PathOf(const Engine::Ref<Engine::SceneObject>& object) {
  std::string path;
  for (Engine::Ref<Engine::Transform> t = object ? object->transform() : Engine::Ref<Engine::Transform>(); t;
       t = t->parent()) {
    path = path.empty() ? t->sceneObject()->name() : t->sceneObject()->name() + "/" + path;
  }
  return path;
}

std::string Place(Engine::Vector2 at) {
  return "(" + std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) + ")";
}

PlayerTapOutcome Tap(const Engine::Ref<Engine::SceneObject>& widget, const std::string& name, const PlayerTapRun& run,
                     int depth, std::string* failure);

// Steps frames until a finger reaches the widget, closing each popup that
// came over it on the way.
PlayerTapOutcome Reach(const Engine::Ref<Engine::SceneObject>& widget, const std::string& name,
                       const PlayerTapRun& run, int depth, Engine::Vector2* at, std::string* failure) {
  int closings = 0;
  for (;;) {
    const bool shown = OnScreen(widget, at);
    const auto hit = shown ? FirstHit(*at) : Engine::Ref<Engine::SceneObject>();
    if (shown && Reaches(hit, widget, *at)) return PlayerTapOutcome::Tapped;
    if (const auto popup = shown ? PopupOver(hit, widget) : Engine::Ref<PopupContent>()) {
      const std::string popupName = popup->sceneObject()->name();
      const auto close = CloseButtonOf(popup);
      if (!close || depth > 0 || closings == kMostClosings) {
        *failure = name + " is covered by the popup " + popupName +
                   (!close ? ", which shows no close button" : ", which does not stay closed");
        return PlayerTapOutcome::Failed;
      }
      ++closings;
      RunReport::Step(run.prefix + ": the popup " + popupName + " came over " + name + "; closed with its " +
                      close->name());
      std::string why;
      const auto closed = Tap(close, PathOf(close), run, depth + 1, &why);
      if (closed == PlayerTapOutcome::Stopped) return closed;
      if (closed == PlayerTapOutcome::Failed) {
        *failure = name + " is covered by the popup " + popupName + ", whose close button cannot be tapped: " + why;
        return closed;
      }
      continue;
    }
    if (run.stop && run.stop()) return PlayerTapOutcome::Stopped;
    if (run.expired()) {
      *failure = !shown ? name + " is not shown on the screen"
                        : name + " cannot be reached: a finger there " + Place(*at) + " reaches " +
                              (hit ? PathOf(hit) : std::string("nothing"));
      return PlayerTapOutcome::Failed;
    }
    run.frame();
  }
}

PlayerTapOutcome Tap(const Engine::Ref<Engine::SceneObject>& widget, const std::string& name, const PlayerTapRun& run,
                     int depth, std::string* failure) {
  if (widget) ScrollIntoView(widget);
  Engine::Vector2 at;
  if (const auto reached = Reach(widget, name, run, depth, &at, failure); reached != PlayerTapOutcome::Tapped) {
    return reached;
  }
  RunReport::Step(run.prefix + ": tap " + name);
  // A click is only made when the finger lifts over what it went down on: an
  // input lock that rises between the press and the release takes the
  // release, and the button never hears of it. So the tap counts once the
  // camera's click reached the widget, whatever the finger saw while down.
  // A widget of the 3D interface hears its click through the game view
  // before the camera tells of it; one that went (a ring closed by its own
  // button) took it when the finger was on it as it lifted.
  bool clicked = false;
  bool heldOnIt = false;
  auto& clicks = Widgets::UiCamera::onClick();
  const auto listener =
      clicks.AddListener([&clicked, &heldOnIt, &widget, &at](const Engine::Ref<Engine::SceneObject>& o) {
        const bool went = !widget || !widget->activeInHierarchy();
        if (Reaches(o, widget, at) || (IsGameViewInput(o) && heldOnIt && went)) clicked = true;
      });
  struct Unlisten {
    Engine::EngineEvent<Engine::Ref<Engine::SceneObject>>& event;
    Engine::EngineEvent<Engine::Ref<Engine::SceneObject>>::Handle handle;
    ~Unlisten() { event.RemoveListener(handle); }
  } unlisten{clicks, listener};
  for (int attempt = 1;; ++attempt) {
    Engine::Input::BeginTouch(0, at);
    run.frame();
    heldOnIt = OnScreen(widget, &at) && Reaches(FirstHit(at), widget, at);
    Engine::Input::EndTouch(0, at);
    run.frame();
    run.frame();
    if (clicked) return PlayerTapOutcome::Tapped;
    if (attempt == kTapPresses) {
      *failure = name + " was covered at each of " + std::to_string(kTapPresses) + " presses";
      return PlayerTapOutcome::Failed;
    }
    RunReport::Step(run.prefix + ": tap " + name + " again: something came over it while " +
                    (heldOnIt ? "the finger lifted" : "pressed"));
    if (const auto reached = Reach(widget, name, run, depth, &at, failure); reached != PlayerTapOutcome::Tapped) {
      return reached;
    }
  }
}

}  // namespace

PlayerTapOutcome TapAsPlayer(const Engine::Ref<Engine::SceneObject>& widget, const std::string& name,
                             const PlayerTapRun& run, std::string* failure) {
  return Tap(widget, name, run, 0, failure);
}

}  // namespace Zov::Startup
