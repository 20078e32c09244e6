#include "startup/client/script_run.h"

#include <map>
#include <sstream>

#include "core/data/module_type.h"
#include "core/util/scene/find_scene_object.h"
#include "data/state/signal_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "field/objects/field_object.h"
#include "field/objects/field_object_manager.h"
#include "field/world/se_camera_game_mod.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/touchable_object.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_camera.h"
#include "startup/client/player_tap.h"
#include "startup/client/run_report.h"
#include "startup/mode/game_mode_manager.h"
#include "ui/kit/element_input.h"

namespace Zov::Startup {

namespace {

using Kind = ScriptStep::Kind;

// A printed line longer than this is kept cut, so a runaway print cannot
// grow the kept lines without bound.
constexpr size_t kMaxLineBytes = 16u << 10;

struct Printed {
  std::vector<std::string> lines;
  std::string partial;
};

Printed& P() {
  static Engine::ResettableStatic<Printed> state("Zov.Startup.ScriptPrintedLines");
  return *state;
}


ssize_t TeeWrite(void* cookie, const char* data, size_t size) {
  auto* to = static_cast<std::FILE*>(cookie);
  const size_t written = std::fwrite(data, 1, size, to);
  std::fflush(to);
  auto& p = P();
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      p.lines.push_back(std::move(p.partial));
      p.partial.clear();
    } else if (p.partial.size() < kMaxLineBytes) {
      p.partial.push_back(data[i]);
    }
  }
  return static_cast<ssize_t>(written);
}

// Each home-base module's state as last printed, so a change shows as a line
// a script can wait for.
struct ModuleStates {
  std::map<std::string, Zov::Scene::Lobby::Module::ModuleState> shown;
  void Note() {
    for (const auto& [id, module] : Zov::Scene::Lobby::Module::Manager::LobbyModules()) {
      if (!module) continue;
      const auto state = module->MainState();
      auto it = shown.find(id);
      if (it != shown.end() && it->second == state) continue;
      const bool first = it == shown.end();
      shown[id] = state;
      if (first) continue;
      RunReport::Step("home base: module " + id + " " + std::string(Zov::Data::ModuleTypeName(module->ModuleType())) +
                      " " + std::string(Zov::Scene::Lobby::Module::ModuleStateName(state)));
    }
  }
};

void Report(const ScriptStep& step, const std::string& text) {
  RunReport::Step("script: line " + std::to_string(step.line) + ": " + text);
}

// Steps frames until `done`; false after `seconds` of the loop's clock or on `stop`.
bool StepUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& frame,
               const std::function<bool()>& stop, bool* stopped) {
  const auto& time = Engine::FrameLoop::Main().Time();
  const double until = time.realtimeSinceStartup + seconds;
  while (!done()) {
    if (stop && stop()) {
      *stopped = true;
      return false;
    }
    if (time.realtimeSinceStartup >= until) return false;
    frame();
  }
  return true;
}

// The home-base object on the object or an ancestor that a tap picks.
Zov::Scene::Lobby::ITouchableObject* TouchableOf(const Engine::Ref<Engine::SceneObject>& object) {
  for (Engine::Ref<Engine::Transform> t = object->transform(); t; t = t->parent()) {
    for (const auto& component : t->sceneObject()->AllComponents()) {
      if (auto* touchable = dynamic_cast<Zov::Scene::Lobby::ITouchableObject*>(component.Get())) return touchable;
    }
  }
  return nullptr;
}

// A tap on a widget goes through its UI camera as a finger would; a
// home-base object is told it was touched, as the base camera's pick does.
// "find:TYPE:ID" names an object as the game's guides find it (a ring button
// by its type, "find:MenuRingCommand:ModuleUpgrade"); anything else is a path.
// "field:ID" is the galaxy map's object of the map entity ID while it is loaded.
constexpr std::string_view kScriptFieldPrefix = "field:";

Engine::Ref<Engine::SceneObject> FindObject(const std::string& text) {
  if (text.rfind(kScriptFieldPrefix, 0) == 0) {
    auto found = Zov::Scene::Field::Object::Manager::Find(text.substr(kScriptFieldPrefix.size()));
    return found && found->sceneObject()->activeInHierarchy() ? found->sceneObject()
                                                              : Engine::Ref<Engine::SceneObject>();
  }
  constexpr std::string_view kFind = "find:";
  if (text.rfind(kFind, 0) != 0) return Engine::SceneObject::Find(text);
  const std::string rest = text.substr(kFind.size());
  const size_t colon = rest.find(':');
  if (colon == std::string::npos) return {};
  auto found = Zov::Scene::FindSceneObject::FindSceneObject::Get(rest.substr(colon + 1), rest.substr(0, colon));
  return found && found->activeInHierarchy() ? found : Engine::Ref<Engine::SceneObject>();
}

// What a finger at the screen point reaches first, or none.
Engine::Ref<Engine::SceneObject> FirstHit(Engine::Vector2 at) {
  const auto hits = Widgets::UiCamera::RaycastAll(at);
  return hits.empty() ? Engine::Ref<Engine::SceneObject>() : hits.front().sceneObject;
}

// A tap on a map object: once the object lies on the screen as the field
// camera shows it and a finger there would reach the map (no control or popup
// over it), it is picked as the field camera picks what a finger touches: the
// open command closes and the object's command opens.
bool TapFieldObject(const ScriptStep& step, double limit, const std::function<void()>& frame,
                    const std::function<bool()>& stop, bool* stopped) {
  const std::string id = step.text.substr(kScriptFieldPrefix.size());
  Engine::Ref<Zov::Scene::Field::Object::FieldObject> object;
  Engine::Vector2 at;
  auto onScreen = [&] {
    object = Zov::Scene::Field::Object::Manager::Find(id).As<Zov::Scene::Field::Object::FieldObject>();
    auto mode = Zov::Scene::Mode::GameModeManager::FieldCamera();
    auto camera = mode ? mode->GameCamera() : Engine::Ref<Engine::Camera>();
    if (!object || !object->sceneObject()->activeInHierarchy() || !camera) return false;
    const Engine::Vector3 p = camera->WorldToScreenPoint(object->transform()->position());
    at = Engine::Vector2(p.x, p.y);
    const float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
    return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < w && p.y < h;
  };
  auto reachable = [&] {
    if (!onScreen()) return false;
    const auto hit = FirstHit(at);
    return !hit || hit->name().rfind("UiGameViewInput", 0) == 0;
  };
  if (!StepUntil(reachable, limit, frame, stop, stopped)) {
    if (*stopped) return false;
    if (!object) {
      Report(step, "no map object " + id);
    } else {
      const auto hit = onScreen() ? FirstHit(at) : Engine::Ref<Engine::SceneObject>();
      Report(step, step.text + " cannot be reached: " +
                       (hit ? "a finger there reaches " + hit->name()
                            : "it lies off the screen (at " + std::to_string(static_cast<int>(at.x)) + ", " +
                                  std::to_string(static_cast<int>(at.y)) + ")"));
    }
    return false;
  }
  RunReport::Step("script: tap " + step.text + " at (" + std::to_string(static_cast<int>(at.x)) + ", " +
                  std::to_string(static_cast<int>(at.y)) + ")");
  auto show = std::make_shared<Zov::Data::Source::ShowFieldCommand>();
  show->Selected = Engine::Ref<Zov::Scene::Field::Object::IFieldObjectSelectable>(object);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::HideFieldCommand>(), show});
  frame();
  return true;
}

// A tap on a widget goes through its UI camera as a finger would, once the
// finger would reach it (a lock overlay passes first; a popup the game
// opened over it is closed, see player_tap.h); a home-base object is told it
// was touched, as the base camera's pick does.
bool Tap(const ScriptStep& step, double limit, const std::function<void()>& frame, const std::function<bool()>& stop,
         bool* stopped) {
  if (step.text.rfind(kScriptFieldPrefix, 0) == 0) return TapFieldObject(step, limit, frame, stop, stopped);
  auto object = FindObject(step.text);
  if (!object) {
    Report(step, "no shown object at " + step.text);
    return false;
  }
  if (Widgets::UiCamera::FindCameraForLayer(object->layer())) {
    const auto& time = Engine::FrameLoop::Main().Time();
    const double until = time.realtimeSinceStartup + limit;
    PlayerTapRun run{"script", frame, [&time, until] { return time.realtimeSinceStartup >= until; }, stop};
    std::string failure;
    switch (TapAsPlayer(object, step.text, run, &failure)) {
      case PlayerTapOutcome::Tapped:
        return true;
      case PlayerTapOutcome::Stopped:
        *stopped = true;
        return false;
      case PlayerTapOutcome::Failed:
        Report(step, failure);
        return false;
    }
  }
  if (auto* touchable = TouchableOf(object)) {
    if (!touchable->TouchEnabled()) {
      Report(step, step.text + " takes no touch now");
      return false;
    }
    RunReport::Step("script: tap " + step.text);
    touchable->OnTouch();
    frame();
    return true;
  }
  Report(step, step.text + " is neither a widget nor a home-base object");
  return false;
}

}  // namespace


const std::vector<std::string>& PrintedLines() { return P().lines; }
void AddPrintedLine(const std::string& line) { P().lines.push_back(line.substr(0, kMaxLineBytes)); }
void ClearPrintedLines() {
  P().lines.clear();
  P().partial.clear();
}

std::FILE* TeeOutput(std::FILE* to) {
  cookie_io_functions_t io{};
  io.write = TeeWrite;
  std::FILE* tee = fopencookie(to, "w", io);
  // Line-buffered, so each line is kept (and shown) as soon as it ends.
  if (tee) std::setvbuf(tee, nullptr, _IOLBF, 0);
  return tee;
}

int RunScript(const std::vector<ScriptStep>& steps, const ScriptRunOptions& options,
              const std::function<void()>& frame, const std::function<bool()>& stop) {
  constexpr int kFailed = 5;
  constexpr int kStopped = 4;
  double limit = options.timeoutSeconds;
  // Expect looks only at lines after the one the previous expect matched,
  // so two expects of one text need two lines.
  size_t seen = 0;
  bool stopped = false;
  ModuleStates modules;
  modules.Note();
  const std::function<void()> step = [&frame, &modules] {
    frame();
    modules.Note();
  };
  for (const ScriptStep& line : steps) {
    bool ok = true;
    switch (line.kind) {
      case Kind::Tap:
        ok = Tap(line, limit, step, stop, &stopped);
        break;
      case Kind::Wait: {
        StepUntil([] { return false; }, line.seconds, step, stop, &stopped);
        break;
      }
      case Kind::Timeout:
        limit = line.seconds;
        break;
      case Kind::Say:
        RunReport::Step("script: " + line.text);
        break;
      case Kind::Type: {
        ok = StepUntil([&] { return static_cast<bool>(FindObject(line.text)); }, limit, step, stop, &stopped);
        if (!ok) {
          if (!stopped) Report(line, line.text + " not shown");
          break;
        }
        auto input = FindObject(line.text)->GetComponent<DevKit_::Input_::ElementInput>();
        if (!input) {
          Report(line, line.text + " is not a text field");
          ok = false;
          break;
        }
        RunReport::Step("script: type " + line.text);
        input->SetValue(line.typed, true);
        step();
        break;
      }
      case Kind::WaitText: {
        std::string shown;
        bool isLabel = true;
        ok = StepUntil(
            [&] {
              auto object = FindObject(line.text);
              auto label = object ? object->GetComponent<Widgets::Label>() : Engine::Ref<Widgets::Label>();
              isLabel = !object || label;
              if (!label) return false;
              shown = label->text();
              return shown.find(line.typed) != std::string::npos;
            },
            limit, step, stop, &stopped);
        if (!ok && !stopped) {
          Report(line, !isLabel ? line.text + " is not a label"
                                : line.text + " shows '" + shown + "', not '" + line.typed + "', after " +
                                      std::to_string(static_cast<int>(limit)) + " s");
        }
        break;
      }
      case Kind::WaitFor:
      case Kind::WaitGone: {
        const bool gone = line.kind == Kind::WaitGone;
        ok = StepUntil([&] { return static_cast<bool>(FindObject(line.text)) != gone; }, limit, step,
                       stop, &stopped);
        if (!ok && !stopped) Report(line, line.text + (gone ? " still shown" : " not shown") + " after " +
                                              std::to_string(static_cast<int>(limit)) + " s");
        break;
      }
      case Kind::Expect: {
        auto found = [&] {
          const auto& lines = PrintedLines();
          for (size_t i = seen; i < lines.size(); ++i) {
            if (lines[i].find(line.text) != std::string::npos) {
              seen = i + 1;
              return true;
            }
          }
          return false;
        };
        ok = StepUntil(found, limit, step, stop, &stopped);
        if (!ok && !stopped) Report(line, "no line with '" + line.text + "' after " +
                                              std::to_string(static_cast<int>(limit)) + " s");
        break;
      }
    }
    if (stopped) {
      Report(line, "stopped");
      return kStopped;
    }
    if (!ok) return kFailed;
  }
  RunReport::Step("script: all " + std::to_string(steps.size()) + " steps passed");
  // What the player holds after the steps, so a run can be checked against
  // what the account and the answers gave (an answer read wrongly empties it).
  const auto resources = Zov::Data::Manager::Common::Resources();
  const auto cash = Zov::Data::Manager::Common::Cash();
  RunReport::Step("script: the player holds mineral " + std::to_string(resources->mineral.Quantity()) + ", metal " +
                  std::to_string(resources->metal.Quantity()) + ", gas " + std::to_string(resources->gas.Quantity()) +
                  ", silver " + std::to_string(resources->silver.Quantity()) + ", gold " + std::to_string(cash->gold));
  return 0;
}

}  // namespace Zov::Startup
