/*
 * Drives a renderer's property block in two stages: enabling finds the renderer, fills the block
 * with the fixed values and applies it, and later updates write only the pattern colour into that
 * same block and apply it again. The block is a member, so textures and floats set at the start
 * survive the colour writes. With mode None the fixed stage is skipped, but the update still sends
 * the colour.
 */
#include "display/map/qn_uv_panner.h"

#include "display/map/qn_uv_animation.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/template.h"
#include "platform/engine/texture.h"

namespace QNGraphic {

namespace {
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<UvPanner>(UvPanner::FullName)
      .Field("ColorMode", &UvPanner::ColorMode)
      .Field("colorSpeed", &UvPanner::colorSpeed)
      .Field("StartColor", &UvPanner::StartColor)
      .Field("EndColor", &UvPanner::EndColor)
      .Field("mode", &UvPanner::mode)
      .Field("Rotator", &UvPanner::Rotator)
      .Field("Speed", &UvPanner::Speed)
      .Field("renderQueue", &UvPanner::renderQueue);
  return true;
}();
}  // namespace

UvPanner::UvPanner() { (void)kRegistered; }

// The renderer references, the block and its flag are left out, so a copy finds its own renderer
// and builds its own block when enabled.
UvPanner::UvPanner(const UvPanner& other)
    : Engine::Component(other),
      ColorMode(other.ColorMode),
      colorOffset(other.colorOffset),
      colorSpeed(other.colorSpeed),
      StartColor(other.StartColor),
      EndColor(other.EndColor),
      mode(other.mode),
      Pattern(other.Pattern),
      BaseTexture2D(other.BaseTexture2D),
      sprite(other.sprite),
      Rotator(other.Rotator),
      Speed(other.Speed),
      renderQueue(other.renderQueue) {}

void UvPanner::StepColor() {
  const auto& time = Engine::FrameLoop::Main().Time();
  // A colour mode other than Direct or Smoth maps to None.
  const auto kind = ColorMode == eColorMode::Direct  ? UVanimation::StepKind::Direct
                    : ColorMode == eColorMode::Smoth ? UVanimation::StepKind::Smooth
                                                     : UVanimation::StepKind::None;
  colorOffset = UVanimation::Step(kind, colorOffset, colorSpeed, static_cast<float>(time.deltaTime),
                                  static_cast<float>(time.time));
  // An offset of 0 gives StartColor, 1 gives EndColor and 0.25 lies a quarter of the way.
  mpb.SetColor("_pattern_color", Engine::Color::Lerp(StartColor, EndColor, colorOffset));
}

void UvPanner::OnEnable() {
  // Enabling again keeps the block already built; the next update applies it anew.
  if (rend) return;
  rend = GetComponent<Engine::Renderer>();
  if (!rend) return;
  mpb = Engine::MaterialPropertyBlock();
  _hasBlock = true;
  SetUp();
}

void UvPanner::SetUp() {
  if (mode == eUVMode::None || !_hasBlock) return;
  if (mode == eUVMode::Sprite) {
    if (!spriteRenderer) spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    if (spriteRenderer) spriteRenderer->sprite = sprite;
    mpb.SetTexture("_ui_pattern", Pattern);
    mpb.SetTexture("_MainTex", sprite ? std::shared_ptr<Engine::Texture>(sprite->texture) : nullptr);
  } else {
    mpb.SetTexture("_ui_pattern", Pattern);
    mpb.SetTexture("_MainTex", BaseTexture2D);
  }
  mpb.SetFloat("_Rotator", Rotator);
  mpb.SetFloat("_Speed", Speed);
  StepColor();
  rend->SetPropertyBlock(mpb);
  rend->sortingOrder = renderQueue;
}

void UvPanner::Update() {
  if (!_hasBlock || !rend) return;
  StepColor();
  rend->SetPropertyBlock(mpb);
}

void UvPanner::OnDisable() {
  // Only the renderer's overrides are emptied; mpb keeps its values for a later enable.
  if (rend) rend->SetPropertyBlock(Engine::MaterialPropertyBlock());
}

void UvPanner::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(rend);
  visitor(spriteRenderer);
}

}  // namespace QNGraphic
