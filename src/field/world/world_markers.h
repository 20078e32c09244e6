#pragma once
// Small parts of the galaxy map scene: the route lines of moving fleets and
// the timer on the warp effects of station teleports.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

class QNLine;

namespace Zov::Scene::Field {

// Two pools of route lines, outward and return, each line tagged with the
// entity id of its fleet. A line is in use while its object is active; a
// free line keeps its last id until it is taken again. Pools only grow.
class WorldPathManager : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.WorldPathManager";
  WorldPathManager() = default;
  WorldPathManager(const WorldPathManager& other);

  // Templates of the two kinds of line, set in the scene.
  Engine::Ref<QNLine> line_renderer;
  Engine::Ref<QNLine> line_renderer_return;
  std::vector<Engine::Ref<QNLine>> path_list;
  std::vector<Engine::Ref<QNLine>> return_path_list;

  // The id's line in use, else a free one, (re)started with the points.
  Engine::Ref<QNLine> DrawPath(const std::string& id, const std::vector<Engine::Vector3>& positions,
                               Engine::Color color, bool isReturn);
  // Restarts the id's line in use with new points; nothing without one.
  void ResetPath(const std::string& id, const std::vector<Engine::Vector3>& positions, Engine::Color color,
                 bool isReturn);
  Engine::Ref<QNLine> FindLine(const std::string& id, bool isReturn) const;
  // The first free line of the pool; a new copy of the template when none is free.
  Engine::Ref<QNLine> NewLine(bool isReturn);
  // Frees the first line carrying the id, in use or not.
  void ReleasePath(const std::string& id, bool isReturn);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 private:
  std::vector<Engine::Ref<QNLine>>& Pool(bool isReturn) { return isReturn ? return_path_list : path_list; }
  const std::vector<Engine::Ref<QNLine>>& Pool(bool isReturn) const { return isReturn ? return_path_list : path_list; }
};

// How long a warp effect plays, with a callback at its event time and one at
// its end; the object switches itself off at the end unless told not to.
class FieldFxWarp : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.FieldFxWarp";
  FieldFxWarp() = default;
  FieldFxWarp(const FieldFxWarp& other);

  float play_time = 2.7f;
  float event_time = 0.0f;
  bool _AutoDisable = true;
  float update_time = 0.0f;
  std::function<void()> callback;
  std::function<void()> playend;
  bool is_wait = false;
  bool is_play = false;
  bool is_call_event = false;

  void Play(std::function<void()> onEvent, std::function<void()> onEnd);
  bool IsPlaying() const { return is_play; }
  // Free: neither playing nor marked as waited for.
  bool IsDirty() const { return !is_play && !is_wait; }
  void SetWait() { is_wait = true; }

 protected:
  void Update() override;

 private:
  // Counts the runs, so the end step sees a run its callback started.
  uint32_t _plays = 0;
};

}  // namespace Zov::Scene::Field
