/*
 * Drives small screen animations from the smoothed frame time and switches sprites to show a
 * number. The two frame animations gather time in Update, and once ani_time is reached they move
 * cur_index through the shared StepIndex and then display the result. The tween component instead
 * counts a delay down and restarts its tweener. The gauge and number components have no Update and
 * change only when SetNumber is called.
 */
#include "ui/kit/x/x_widget_animations.h"

#include <algorithm>

#include "platform/engine/mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/smooth_delta_time.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/sprite.h"

namespace {
// Only settings and the starting cur_index are registered as fields. Running values such as
// cur_time, is_play and cur_delay are not, so a new member that templates should set needs its own
// Field line.
const bool kRegistered = [] {
  using S = XWidgetSpriteAnimation;
  Engine::TemplateTypes::Register<S>("XWidgetSpriteAnimation")
      .Field("sprite_list", &S::sprite_list)
      .Field("sprite", &S::sprite)
      .Field("ani_time", &S::ani_time)
      .Field("delay_time", &S::delay_time)
      .Field("play_on_awake", &S::play_on_awake)
      .Field("wrap_mode", &S::wrap_mode)
      .Field("cur_index", &S::cur_index);
  using T = XTextureAnimation;
  Engine::TemplateTypes::Register<T>("XTextureAnimation")
      .Field("mesh_renderer", &T::mesh_renderer)
      .Field("width_count", &T::width_count)
      .Field("height_count", &T::height_count)
      .Field("max_count", &T::max_count)
      .Field("ani_time", &T::ani_time)
      .Field("play_on_awake", &T::play_on_awake)
      .Field("wrap_mode", &T::wrap_mode)
      .Field("cur_index", &T::cur_index);
  Engine::TemplateTypes::Register<XWidgetTweenAnimation>("XWidgetTweenAnimation")
      .Field("tweener", &XWidgetTweenAnimation::tweener)
      .Field("delay_min", &XWidgetTweenAnimation::delay_min)
      .Field("delay_max", &XWidgetTweenAnimation::delay_max);
  Engine::TemplateTypes::Register<XWidgetSpriteGauge>("XWidgetSpriteGauge")
      .Field("spriteList", &XWidgetSpriteGauge::spriteList);
  Engine::TemplateTypes::Register<XWidgetSpriteNumber>("XWidgetSpriteNumber")
      .Field("nameList", &XWidgetSpriteNumber::nameList)
      .Field("sprite", &XWidgetSpriteNumber::sprite);
  return true;
}();

// The texture's scale (x, y) and offset (z, w), as the renderer's own
// property block holds it.
void SetMainTexST(Engine::MeshRenderer& renderer, Engine::Vector2 scale, Engine::Vector2 offset) {
  // Looked up on the first call only and kept for all renderers.
  static const int kMainTexST = Engine::PropertyToID("_MainTex_ST");
  // Starting from the renderer's current block keeps other properties already set in it when the
  // block is written back.
  Engine::MaterialPropertyBlock block = renderer.propertyBlock();
  block.SetVector(kMainTexST, {scale.x, scale.y, offset.x, offset.y});
  renderer.SetPropertyBlock(block);
}

// The engine's smoothed frame time, which every animation shares.
float SmoothFrameTime() { return static_cast<float>(Engine::SmoothDeltaTime()); }

// One step of a frame animation of `count` frames. Lists shorter than a
// ping-pong needs stay on their first frame. Returns whether the new frame
// is an end that pauses (the last going forwards, the first going back).
template <class Mode>
bool StepIndex(Mode mode, int count, int& index, bool& reverse, bool& playing) {
  const int last = count - 1;
  switch (mode) {
    case Mode::Once:
      // Running past the end goes back to frame 0 and stops, so three frames show 0, 1, 2, 0.
      // Playing again then starts from the first frame.
      if (++index >= count) {
        index = 0;
        playing = false;
      }
      return false;
    case Mode::Loop:
      if (++index >= count) index = 0;
      // True on arriving at the last frame, not on wrapping. A list of one frame arrives there on
      // each step.
      return index == last;
    case Mode::PingPong:
      // With a single frame, the turn below would set the index to count - 2 = -1.
      if (count < 2) {
        index = 0;
        return false;
      }
      if (!reverse) {
        // The turn skips the frame just shown, so an end is not shown twice in a row: three frames
        // run 0, 1, 2, 1, 0, 1.
        if (++index >= count) {
          index = count - 2;
          reverse = true;
          return false;
        }
        return index == last;
      }
      if (--index < 0) {
        index = 1;
        reverse = false;
        return false;
      }
      return index == 0;
  }
  return false;
}
}  // namespace

// ---- sprite animation ----

void XWidgetSpriteAnimation::Start() {
  // Update and Step use this stored count, not the list's current size, so a list changed after
  // Start is still stepped with the old count.
  max_count = static_cast<int>(sprite_list.size());
  max_index = max_count - 1;
  // Shows the starting frame at once, even when the animation waits for PlayAni.
  UpdateFrame(cur_index);
  if (play_on_awake) {
    is_play = true;
    is_reverse = false;
  }
}

void XWidgetSpriteAnimation::Update() {
  const float dt = SmoothFrameTime();
  if (!is_play || max_count == 0) return;
  // cur_time stands still during the pause, so an end frame stays for the pause and then a full
  // ani_time: with 1 and 0.5 seconds, about 1.5 in all.
  if (cur_delay_time > 0) {
    cur_delay_time -= dt;
    return;
  }
  cur_time += dt;
  if (cur_time < ani_time) return;
  // The overshoot is dropped, so one Update moves at most one frame. With an ani_time of 0.1, a
  // 0.25 second frame still makes a single step.
  cur_time = 0;
  Step();
  UpdateFrame(cur_index);
}

void XWidgetSpriteAnimation::Step() {
  // StepIndex changes the index, the direction and the play flag through references; its result
  // only says whether to pause. A delay_time of 0 lets the next Update go on counting without a
  // pause.
  const bool pause = StepIndex(wrap_mode, max_count, cur_index, is_reverse, is_play);
  if (pause && wrap_mode != EWrapMode::Once) cur_delay_time = delay_time;
}

void XWidgetSpriteAnimation::UpdateFrame(int index) {
  if (!sprite || index < 0 || index >= static_cast<int>(sprite_list.size())) return;
  sprite->spriteName = sprite_list[static_cast<size_t>(index)];
}

// ---- texture animation ----

void XTextureAnimation::VisitReferences(Engine::ReferenceVisitor& v) { v(mesh_renderer); }

void XTextureAnimation::Start() {
  if (!mesh_renderer) mesh_renderer = GetComponent<Engine::MeshRenderer>();
  // One over the number of cells, so a 2 x 2 sheet gives 0.5 by 0.5. The lower limit of 1 avoids
  // dividing by zero. Must be set before UpdateOffset, which multiplies by it.
  uv = {1.0f / static_cast<float>(std::max(width_count, 1)), 1.0f / static_cast<float>(std::max(height_count, 1))};
  UpdateOffset(cur_index);
  if (play_on_awake) is_play = true;
}

void XTextureAnimation::Update() {
  const float dt = SmoothFrameTime();
  // max_count is a setting here, not width times height, so a 4 x 2 sheet with seven used cells
  // can wrap after the seventh.
  if (!is_play || max_count <= 0) return;
  cur_time += dt;
  if (cur_time < ani_time) return;
  cur_time = 0;
  Step();
  UpdateOffset(cur_index);
}

// The result is ignored because this animation has no pause at its ends.
void XTextureAnimation::Step() { StepIndex(wrap_mode, max_count, cur_index, is_reverse, is_play); }

void XTextureAnimation::UpdateOffset(int index) {
  if (!mesh_renderer) return;
  const int per_row = std::max(width_count, 1);
  // Frames are numbered along the rows. Frame 5 of a 4 x 2 sheet is row 1, column 1, at offset
  // (0.25, 0.5).
  const int row = index / per_row;
  const int column = index - row * per_row;
  SetMainTexST(*mesh_renderer.Get(), uv, {uv.x * static_cast<float>(column), uv.y * static_cast<float>(row)});
}

// ---- tween replay ----

void XWidgetTweenAnimation::VisitReferences(Engine::ReferenceVisitor& v) { v(tweener); }

void XWidgetTweenAnimation::ResetDelay() {
  cur_delay = delay_max <= 0 ? delay_min : Engine::Random::Range(delay_min, delay_max);
}

void XWidgetTweenAnimation::Play() {
  // Drawn before the tweener check, so the countdown restarts even without a tweener. The delay
  // runs from one start of the tween to the next, so one shorter than the tween cuts it off.
  ResetDelay();
  if (!tweener) return;
  tweener->ResetToBeginning();
  tweener->PlayForward();
}

void XWidgetTweenAnimation::Update() {
  // Start has already drawn a delay, so the first replay also waits for it.
  cur_delay -= SmoothFrameTime();
  if (cur_delay <= 0) Play();
}

// ---- sprite counters ----

void XWidgetSpriteGauge::VisitReferences(Engine::ReferenceVisitor& v) {
  for (auto& s : spriteList) v(s);
}

void XWidgetSpriteGauge::SetNumber(int num) {
  // num is a count, so the list's full length is allowed and 0 hides them all.
  if (num < 0 || num > static_cast<int>(spriteList.size())) return;
  for (size_t i = 0; i < spriteList.size(); ++i) {
    // An empty slot still takes up its position: if slot 1 is empty, a num of 2 shows only sprite
    // 0.
    if (spriteList[i]) spriteList[i]->sceneObject()->SetActive(static_cast<int>(i) < num);
  }
}

void XWidgetSpriteNumber::Awake() {
  if (!sprite) sprite = GetComponent<Widgets::Sprite>();
}

void XWidgetSpriteNumber::SetNumber(int num) {
  // Here num is an index, so the list's length itself is already out of range.
  if (!sprite || num < 0 || num >= static_cast<int>(nameList.size())) return;
  // Saved before MakePixelPerfect and written back after it, so that resizing to the new sprite
  // cannot alter the scale set on the object.
  const Engine::Vector3 scale = sprite->transform()->localScale();
  sprite->spriteName = nameList[static_cast<size_t>(num)];
  sprite->MakePixelPerfect();
  sprite->transform()->localScale(scale);
}

// sprite_list holds names, so the sprite is the only reference to report.
void XWidgetSpriteAnimation::VisitReferences(Engine::ReferenceVisitor& v) { v(sprite); }

void XWidgetSpriteNumber::VisitReferences(Engine::ReferenceVisitor& v) { v(sprite); }
