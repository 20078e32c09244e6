/*
 * Draws fleet routes from pools of reusable lines and times warp effects frame by frame. A route
 * is looked up by id among the active lines, then taken from the switched-off ones, and only then
 * copied from a template. The warp timer is started by Play and advanced by Update, which compares
 * the elapsed time with the end and event times and runs the callbacks.
 */
#include "field/world/world_markers.h"

#include "display/map/qn_line.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Field {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<WorldPathManager>(WorldPathManager::FullName)
      .Field("line_renderer", &WorldPathManager::line_renderer)
      .Field("line_renderer_return", &WorldPathManager::line_renderer_return);
  Engine::TemplateTypes::Register<FieldFxWarp>(FieldFxWarp::FullName)
      .Field("play_time", &FieldFxWarp::play_time)
      .Field("event_time", &FieldFxWarp::event_time)
      .Field("_AutoDisable", &FieldFxWarp::_AutoDisable);
  return true;
}();

// The object's active flag is the only record of use; switching a line's object off anywhere puts
// it back among the free ones.
bool InUse(const Engine::Ref<QNLine>& line) { return line && line->sceneObject() && line->sceneObject()->activeSelf(); }
}  // namespace

// The pools are left empty in the copy, so two managers never hand out the same line.
WorldPathManager::WorldPathManager(const WorldPathManager& other)
    : Engine::Component(other), line_renderer(other.line_renderer), line_renderer_return(other.line_renderer_return) {}

// Inactive lines are skipped because they still carry the id of their last fleet.
Engine::Ref<QNLine> WorldPathManager::FindLine(const std::string& id, bool isReturn) const {
  for (const auto& line : Pool(isReturn)) {
    if (InUse(line) && line->id() == id) return line;
  }
  return {};
}

// A free line is returned still switched off. The caller has to activate it, or the next call may
// hand out the same line.
Engine::Ref<QNLine> WorldPathManager::NewLine(bool isReturn) {
  auto& pool = Pool(isReturn);
  for (const auto& line : pool) {
    if (line && line->sceneObject() && !line->sceneObject()->activeSelf()) return line;
  }
  const auto& source = isReturn ? line_renderer_return : line_renderer;
  // Without a template nothing can be made, and DrawPath passes the empty result on to its caller.
  if (!source) return {};
  auto copy = Engine::Instantiate(source, transform());
  if (copy) pool.push_back(copy);
  return copy;
}

Engine::Ref<QNLine> WorldPathManager::DrawPath(const std::string& id, const std::vector<Engine::Vector3>& positions,
                                               Engine::Color color, bool isReturn) {
  auto line = FindLine(id, isReturn);
  if (!line) line = NewLine(isReturn);
  if (!line) return {};
  line->sceneObject()->SetActive(true);
  line->Init(id, positions, color);
  return line;
}

void WorldPathManager::ResetPath(const std::string& id, const std::vector<Engine::Vector3>& positions,
                                 Engine::Color color, bool isReturn) {
  if (auto line = FindLine(id, isReturn)) line->Init(id, positions, color);
}

// The line stays in its pool, switched off, ready for NewLine. An unknown id does nothing.
void WorldPathManager::ReleasePath(const std::string& id, bool isReturn) {
  for (const auto& line : Pool(isReturn)) {
    if (line && line->id() == id) {
      if (line->sceneObject()) line->sceneObject()->SetActive(false);
      return;
    }
  }
}

// Each reference the component holds is shown to the visitor; a new reference member needs a line
// here.
void WorldPathManager::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(line_renderer);
  visitor(line_renderer_return);
  for (auto& line : path_list) visitor(line);
  for (auto& line : return_path_list) visitor(line);
}

// Only the settings are copied. The copy starts idle, without callbacks and with its clock at
// zero.
FieldFxWarp::FieldFxWarp(const FieldFxWarp& other)
    : Engine::Component(other), play_time(other.play_time), event_time(other.event_time),
      _AutoDisable(other._AutoDisable) {}

// A call during a run starts over: the clock returns to zero, both callbacks are replaced and the
// event is due again.
void FieldFxWarp::Play(std::function<void()> onEvent, std::function<void()> onEnd) {
  sceneObject()->SetActive(true);
  update_time = 0.0f;
  callback = std::move(onEvent);
  playend = std::move(onEnd);
  is_play = true;
  is_call_event = false;
  ++_plays;
}

void FieldFxWarp::Update() {
  update_time += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
  if (play_time <= update_time) {
    // Copied first: the end callback may start the effect again, and a run
    // it starts is left whole (on, playing, its event still to come).
    const uint32_t run = _plays;
    if (auto end = playend) end();
    // If the first run's end callback calls Play, the count goes from 1 to 2, and the steps below
    // would switch the new run off.
    if (_plays != run) return;
    if (_AutoDisable && sceneObject()) sceneObject()->SetActive(false);
    is_play = false;
  }
  if (!is_call_event && event_time <= update_time) {
    // Set before the call, because a callback that plays the effect again resets this flag, and
    // that reset has to stand.
    is_call_event = true;
    if (auto event = callback) event();
  }
}

}  // namespace Zov::Scene::Field
