#pragma once
// Small animating and counting components of screen templates:
// - XWidgetSpriteAnimation steps a sprite through a list of sprite names,
//   with an optional pause on the last frame (and the first, in ping-pong);
// - XTextureAnimation steps a mesh's material through the cells of a
//   sprite-sheet texture, row by row;
// - XWidgetTweenAnimation replays a tween after random pauses;
// - XWidgetSpriteGauge shows the first N sprites of a list;
// - XWidgetSpriteNumber shows the N-th sprite name of a list.
// They run on the engine's smoothed frame time (Engine::SmoothDeltaTime), so
// one slow frame does not make an animation jump.
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class MeshRenderer;
}
namespace Widgets {
class Sprite;
class Tweener;
}  // namespace Widgets

class XWidgetSpriteAnimation : public Engine::Component {
 public:
  enum class EWrapMode { Once = 0, Loop = 1, PingPong = 2 };

  XWidgetSpriteAnimation() = default;
  XWidgetSpriteAnimation(const XWidgetSpriteAnimation&) = default;

  std::vector<std::string> sprite_list;
  Engine::Ref<Widgets::Sprite> sprite;
  float ani_time = 0.5f;
  float delay_time = 0.0f;
  bool play_on_awake = true;
  EWrapMode wrap_mode = EWrapMode::Loop;
  int cur_index = 0;
  float cur_time = 0.0f;
  float cur_delay_time = 0.0f;
  bool is_play = false;
  bool is_reverse = false;
  int max_count = 0;
  int max_index = 0;

  void PlayAni() { is_play = true; }
  // Shows frame `index`; an index outside the list shows nothing new.
  void UpdateFrame(int index);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Step();
};

class XTextureAnimation : public Engine::Component {
 public:
  enum class EWrapMode { Once = 0, Loop = 1, PingPong = 2 };

  XTextureAnimation() = default;
  XTextureAnimation(const XTextureAnimation&) = default;

  // The renderer whose material is animated; this object's when unset.
  Engine::Ref<Engine::MeshRenderer> mesh_renderer;
  int width_count = 2;
  int height_count = 2;
  int max_count = 4;
  float ani_time = 0.5f;
  bool play_on_awake = true;
  EWrapMode wrap_mode = EWrapMode::Loop;
  int cur_index = 0;
  float cur_time = 0.0f;
  bool is_play = false;
  bool is_reverse = false;
  // One cell's size in texture coordinates; the renderer's "_MainTex_ST"
  // (scale x, y, offset x, y) shows the current cell.
  Engine::Vector2 uv{1, 1};

  void PlayFX() { is_play = true; }
  // Moves the texture to frame `index`'s cell.
  void UpdateOffset(int index);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Step();
};

class XWidgetTweenAnimation : public Engine::Component {
 public:
  XWidgetTweenAnimation() = default;
  XWidgetTweenAnimation(const XWidgetTweenAnimation&) = default;

  Engine::Ref<Widgets::Tweener> tweener;
  float delay_min = 0.0f;
  float delay_max = 0.0f;
  float cur_delay = 0.0f;

  // Picks the next pause and restarts the tween.
  void Play();
  // delay_min when delay_max is 0 or less, else a draw in [min, max].
  void ResetDelay();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override { ResetDelay(); }
  void Update() override;
};

class XWidgetSpriteGauge : public Engine::Component {
 public:
  XWidgetSpriteGauge() = default;
  XWidgetSpriteGauge(const XWidgetSpriteGauge&) = default;

  std::vector<Engine::Ref<Widgets::Sprite>> spriteList;

  // Shows the first `num` sprites; ignored outside 0 .. the list's length.
  void SetNumber(int num);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class XWidgetSpriteNumber : public Engine::Component {
 public:
  XWidgetSpriteNumber() = default;
  XWidgetSpriteNumber(const XWidgetSpriteNumber&) = default;

  std::vector<std::string> nameList;
  // This object's sprite when unset.
  Engine::Ref<Widgets::Sprite> sprite;

  // Shows name `num` at its own pixel size, keeping the local scale; ignored
  // outside the list.
  void SetNumber(int num);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};
