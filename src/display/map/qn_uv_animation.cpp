/*
 * Animates a renderer's texture offset and an optional colour through its own property block.
 * OnEnable finds the renderer and creates the block, Update advances the three animated values
 * with Step and submits the block, and OnDisable replaces it with an empty one. Update does
 * nothing until OnEnable has found a renderer.
 */
#include "display/map/qn_uv_animation.h"

#include <cmath>

#include "platform/engine/frame_loop.h"
#include "platform/engine/renderer.h"
#include "platform/engine/template.h"

namespace QNGraphic {

namespace {
// Models carry the scrolling in their templates, settings by name.
const bool kUVanimationRegistered = [] {
  // Only the settings are registered; the renderer, the block and the running offsets are runtime
  // state.
  Engine::TemplateTypes::Register<UVanimation>(UVanimation::FullName)
      .Field("mode", &UVanimation::mode)
      .Field("U_scrollSpeed", &UVanimation::U_scrollSpeed)
      .Field("V_scrollSpeed", &UVanimation::V_scrollSpeed)
      .Field("U_Tiling", &UVanimation::U_Tiling)
      .Field("V_Tiling", &UVanimation::V_Tiling)
      .Field("ColorMode", &UVanimation::ColorMode)
      .Field("ColorName", &UVanimation::ColorName)
      .Field("colorSpeed", &UVanimation::colorSpeed)
      .Field("StartColor", &UVanimation::StartColor)
      .Field("EndColor", &UVanimation::EndColor);
  // The value itself carries no information; it gives the lambda a constant to initialise, so
  // registration runs during static initialisation.
  return true;
}();
}  // namespace

UVanimation::UVanimation() { (void)kUVanimationRegistered; }

// The running offsets are copied so the copy continues from the same point, but the renderer and
// block are not, so its OnEnable looks up its own.
UVanimation::UVanimation(const UVanimation& other)
    : Engine::Component(other),
      mode(other.mode),
      U_scrollSpeed(other.U_scrollSpeed),
      V_scrollSpeed(other.V_scrollSpeed),
      U_Tiling(other.U_Tiling),
      V_Tiling(other.V_Tiling),
      ColorMode(other.ColorMode),
      ColorName(other.ColorName),
      colorSpeed(other.colorSpeed),
      StartColor(other.StartColor),
      EndColor(other.EndColor),
      offsetX(other.offsetX),
      offsetY(other.offsetY),
      colorOffset(other.colorOffset) {}

void UVanimation::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(rend); }

float UVanimation::Step(StepKind kind, float value, float k, float dt, float time) {
  switch (kind) {
    case StepKind::Direct:
      // Speed 0.5 adds 0.05 per unit of time, so a cycle takes 20. On reaching 1 the value
      // restarts at exactly 0 and any excess is dropped: 0.99 plus 0.02 gives 0.
      value += k * dt / 10.0f;
      return value >= 1.0f ? 0.0f : value;
    case StepKind::Smooth:
      // Depends on engine time alone, not on the previous value, and swings between 0 and 1.
      return 0.5f + std::sin(time * k) * 0.5f;
    case StepKind::None:
      break;
  }
  // No motion means 1: a shift of one whole texture repeat for an offset, and EndColor for the
  // colour blend.
  return 1.0f;
}

void UVanimation::OnEnable() {
  // A second enable keeps the renderer and block found the first time.
  if (rend) return;
  rend = GetComponent<Engine::Renderer>();
  if (rend) {
    mpb = Engine::MaterialPropertyBlock();
    hasBlock = true;
  }
}

void UVanimation::Update() {
  if (!hasBlock || !rend) return;
  const auto& time = Engine::FrameLoop::Main().Time();
  const float dt = static_cast<float>(time.deltaTime);
  const float now = static_cast<float>(time.time);
  auto kindOf = [](eUVMode m, bool u) {
    // The flag u selects the axis. UscrollDirect therefore moves U directly, while V gets None and
    // rests at 1.
    if (m == eUVMode::AllDirect || m == (u ? eUVMode::UscrollDirect : eUVMode::VscrollDirect)) return StepKind::Direct;
    if (m == eUVMode::AllSmoth || m == (u ? eUVMode::UscrollSmoth : eUVMode::VscrollSmoth)) return StepKind::Smooth;
    return StepKind::None;
  };
  offsetX = Step(kindOf(mode, true), offsetX, U_scrollSpeed, dt, now);
  offsetY = Step(kindOf(mode, false), offsetY, V_scrollSpeed, dt, now);
  mpb.SetVector("_MainTex_ST",
                {static_cast<float>(U_Tiling), static_cast<float>(V_Tiling), offsetX, offsetY});
  if (!ColorName.empty()) {
    const int c = static_cast<int>(ColorMode);
    // A colour has no axes, so modes 1 to 3 all count as direct and 4 to 6 as smooth.
    const StepKind kind = c >= 1 && c <= 3 ? StepKind::Direct : c >= 4 && c <= 6 ? StepKind::Smooth : StepKind::None;
    colorOffset = Step(kind, colorOffset, colorSpeed, dt, now);
    mpb.SetColor(ColorName, Engine::Color::Lerp(StartColor, EndColor, colorOffset));
  }
  rend->SetPropertyBlock(mpb);
}

void UVanimation::OnDisable() {
  // Removes the overrides from the renderer. The member block is kept, so the next Update after
  // enabling submits it again.
  if (rend) rend->SetPropertyBlock(Engine::MaterialPropertyBlock());
}

}  // namespace QNGraphic
