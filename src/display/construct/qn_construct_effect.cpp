/*
 * Switches the construct looks of structures and ships, pulses a structure's emission and turns a
 * part. A status request passes the checks in SetStatus, is recorded, makes sure tempMaterial
 * exists and runs one look function, which rewrites that copy and hands it to the renderer through
 * ApplyToRenderer. The helpers at the top hold the blend, tag and queue values the two effects
 * share. Of these two, only the structure effect needs frame updates: they find its renderer and
 * drive the sparks. The pulse and the rotation work apart from the statuses.
 */
#include "display/construct/qn_construct_effect.h"

#include <cmath>
#include <string>

#include "core/util/debug/debug.h"
#include "display/map/qn_resources.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/template.h"
#include "platform/engine/texture2d.h"
#include "platform/engine/transform.h"

namespace {

using StructureStatus = QNStructureConstructEffect::ConstructStatus;
using ShipStatus = QNShipConstructEffect::ConstructStatus;

// Blend factors in the engine's numbers.
constexpr float kOne = 1, kZero = 0, kSrcAlpha = 5, kOneMinusSrcAlpha = 10;
// The shader's own queue.
constexpr int kShaderQueue = -1;
constexpr int kTransparentQueue = 3000;

// Runs once while the file's statics are initialized. Each string is the key of the member beside
// it, odd spellings included, so renaming a member alone leaves its key as it was.
const bool kRegistered = [] {
  using S = QNStructureConstructEffect;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Field("transparent", &S::transparent)
      .Field("constructGridTile", &S::constructGridTile)
      .Field("constructUnavailableColor", &S::constructUnavailableColor)
      .Field("constructUnavailableTransparent", &S::constructUnavailableTransparent)
      .Field("constructAvailableColor", &S::constructAvailableColor)
      .Field("constructingGridTile", &S::constructingGridTile)
      .Field("ConstructingTransparent", &S::ConstructingTransparent)
      .Field("constructingColor", &S::constructingColor)
      .Field("contructCompleteTile", &S::contructCompleteTile)
      .Field("contructCompleteSpeed", &S::contructCompleteSpeed)
      .Field("contructCompleteColor", &S::contructCompleteColor)
      .Field("ModuleSelectTile", &S::ModuleSelectTile)
      .Field("ModuleSelectSpeed", &S::ModuleSelectSpeed)
      .Field("ModuleSelectColor", &S::ModuleSelectColor);
  using P = QNShipConstructEffect;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Field("transparent", &P::transparent)
      .Field("constructGridTile", &P::constructGridTile)
      .Field("constructUnavailableColor", &P::constructUnavailableColor)
      .Field("constructAvailableColor", &P::constructAvailableColor)
      .Field("constructProgress", &P::constructProgress)
      .Field("constructDetailTile", &P::constructDetailTile)
      .Field("contructCompleteTile", &P::contructCompleteTile)
      .Field("contructCompleteSpeed", &P::contructCompleteSpeed)
      .Field("contructCompleteColor", &P::contructCompleteColor);
  Engine::TemplateTypes::Register<QNStructureWorking>(QNStructureWorking::FullName)
      .Field("speed", &QNStructureWorking::speed)
      .Field("emissionRange", &QNStructureWorking::emissionRange);
  Engine::TemplateTypes::Register<QNStructureRotate>(QNStructureRotate::FullName)
      .Field("rotateSpeed", &QNStructureRotate::rotateSpeed)
      .Field("rotateSpace", &QNStructureRotate::rotateSpace);
  return true;
}();

// When the shader is not found, the material keeps the one it had and the calling look still
// writes its other values.
void SetShader(Engine::Material& material, const char* name) {
  if (auto shader = Engine::Shader::Find(name)) {
    material.shader = std::move(shader);
  } else {
    Debug::LogError(std::string("Shader not found: ") + name);
  }
}

// With one and zero the object's colour replaces what is behind it. With source alpha and its
// complement the two mix: at alpha 0.8 the result is 0.8 of the object and 0.2 of the background.
void SetBlend(Engine::Material& material, float src, float dst, float zWrite) {
  material.SetFloat("_SrcBlend", src);
  material.SetFloat("_DstBlend", dst);
  material.SetFloat("_ZWrite", zWrite);
}

// The placement grid, read once for the process.
std::shared_ptr<Engine::Texture2D> GridTexture() {
  // Loaded at the first call, not at program start. Whatever that load returned is kept, so it is
  // not tried a second time.
  static const std::shared_ptr<Engine::Texture2D> grid = QNGraphic::LoadTextureResource(QNConstructLook::kGridTexture);
  return grid;
}

// The effect looks that turn the object into a see-through placement grid.
void PlacementLook(Engine::Material& m, const char* shader, float alpha, Engine::Color color, float tile) {
  m.SetOverrideTag("RenderType", "Transparent");
  SetShader(m, shader);
  SetBlend(m, kSrcAlpha, kOneMinusSrcAlpha, kZero);
  m.SetFloat("_Alpha", alpha);
  m.SetFloat("_Emission", 0);
  m.SetColor("_ConstructColor", color);
  m.SetFloat("_Tiling", tile);
  m.SetTexture("_ConstructGrid", GridTexture());
  m.renderQueue = kTransparentQueue;
}

// The normal look: shader first, then the tag, as the other looks undo it.
void NormalLook(Engine::Material& m, const char* shader) {
  SetShader(m, shader);
  m.SetOverrideTag("RenderType", "");
  SetBlend(m, kOne, kZero, kOne);
  m.SetFloat("_Emission", 1);
  m.SetColor("_ConstructColor", Engine::Color::clear());
  m.renderQueue = kShaderQueue;
}

// The flowing highlight of a finished or selected object.
void HighlightLook(Engine::Material& m, const char* shader, Engine::Color color, float tile, float speed) {
  m.SetOverrideTag("RenderType", "");
  SetShader(m, shader);
  SetBlend(m, kOne, kZero, kOne);
  m.SetFloat("_Emission", 1);
  m.SetColor("_CompleteColor", color);
  m.SetFloat("_Tiling", tile);
  m.SetFloat("_Speed", speed);
  m.renderQueue = kShaderQueue;
}

// Asks for an owning object that is active together with its parents, and for an enabled
// component. SetStatus drops a request when this fails.
bool IsLive(const Engine::Component& c) {
  const auto object = c.sceneObject();
  return object && object->activeInHierarchy() && c.enabled();
}

float DeltaTime() { return static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime); }

}  // namespace

// ---- the structure effect ----

QNStructureConstructEffect::QNStructureConstructEffect() { (void)kRegistered; }

void QNStructureConstructEffect::Initalize() { _Renderer = GetComponent<Engine::Renderer>(); }

void QNStructureConstructEffect::MaterialInitialize() {
  // The object's own copy: made on the first request, the same one after.
  if (tempMaterial) return;
  // Without a renderer or a source material a blank one stands in, because the look functions
  // dereference tempMaterial unchecked.
  tempMaterial = (_Renderer && _Renderer->material) ? *_Renderer->material : Engine::Material();
}

// The looks edit tempMaterial first, so an edit reaches the renderer with this call. It must come
// before tempMaterial is reset, or there is nothing to hand over.
void QNStructureConstructEffect::ApplyToRenderer() {
  if (_Renderer && tempMaterial) _Renderer->material = *tempMaterial;
}

// A request is recorded only after it has passed all three checks. One that comes too early, or
// while the object is inactive, leaves OldconstructStatus as it was, so the caller can send the
// same status again and have it applied.
void QNStructureConstructEffect::SetStatus(ConstructStatus status) {
  if (status == OldconstructStatus) return;
  // The renderer is found at the first frame update; before it nothing is switched.
  if (!_Renderer) return;
  if (!IsLive(*this)) return;
  constructStatus = status;
  OldconstructStatus = status;
  MaterialInitialize();
  switch (status) {
    case ConstructStatus::None: MaterialClear(); break;
    case ConstructStatus::ConstructUnavailable: ConstructUnavailable(); break;
    case ConstructStatus::ConstructAvailable: ConstructAvailable(); break;
    case ConstructStatus::Constructing: Constructing(); break;
    case ConstructStatus::ConstructComplete: ConstructComplete(); break;
    case ConstructStatus::ModuleSelect: ModuleSelect(); break;
    // Max and values outside the enum end here with the normal look. The value has been recorded
    // by now, so repeating it logs no second error.
    default:
      MaterialClear();
      Debug::LogError("QNStructureConstructEffect: the building status is wrong: " +
                      std::to_string(static_cast<int>(status)));
      break;
  }
  // Decided after the switch, so the status alone settles it, whatever MaterialClear did to the
  // flag. Any status but Constructing stops the spark work in Update.
  updatespake = status == ConstructStatus::Constructing;
}

void QNStructureConstructEffect::MaterialClear() {
  bsparkMove = false;
  updatespake = false;
  // No copy means no effect look is on, so disabling an object in its normal look leaves the
  // renderer's material untouched.
  if (!tempMaterial) return;
  NormalLook(*tempMaterial, QNConstructLook::kStructureNormal);
  ApplyToRenderer();
  tempMaterial.reset();
}

void QNStructureConstructEffect::ConstructUnavailable() {
  // The unavailable grid has an opacity of its own here; the ship effect uses one value for both
  // placement looks.
  PlacementLook(*tempMaterial, QNConstructLook::kStructureAvailable, constructUnavailableTransparent,
                constructUnavailableColor, constructGridTile);
  ApplyToRenderer();
}

void QNStructureConstructEffect::ConstructAvailable() {
  PlacementLook(*tempMaterial, QNConstructLook::kStructureAvailable, transparent, constructAvailableColor,
                constructGridTile);
  ApplyToRenderer();
}

// Shares the placement shader and grid texture, but is drawn with the replacing blend and depth
// writes, with its own tiling and colour. The sparks are added later by Update.
void QNStructureConstructEffect::Constructing() {
  auto& m = *tempMaterial;
  m.SetOverrideTag("RenderType", "");
  SetShader(m, QNConstructLook::kStructureAvailable);
  SetBlend(m, kOne, kZero, kOne);
  m.SetFloat("_Alpha", ConstructingTransparent);
  m.SetFloat("_Emission", 0);
  m.SetColor("_ConstructColor", constructingColor);
  m.SetFloat("_Tiling", constructingGridTile);
  m.renderQueue = kTransparentQueue;
  m.SetTexture("_ConstructGrid", GridTexture());
  m.renderQueue = kShaderQueue;
  ApplyToRenderer();
}

void QNStructureConstructEffect::ConstructComplete() {
  HighlightLook(*tempMaterial, QNConstructLook::kStructureComplete, contructCompleteColor, contructCompleteTile,
                contructCompleteSpeed);
  ApplyToRenderer();
}

void QNStructureConstructEffect::ModuleSelect() {
  HighlightLook(*tempMaterial, QNConstructLook::kStructureComplete, ModuleSelectColor, ModuleSelectTile,
                ModuleSelectSpeed);
  ApplyToRenderer();
}

// The time beyond the limit is dropped, not carried over. With a limit of 0.2, a stored 0.19 and a
// frame of 0.05 give 0.24, which ends the phase and restarts at 0. A phase therefore ends on the
// first frame that reaches its limit.
bool QNStructureConstructEffect::UpdateCheckCoolTime(float elapsedTime) {
  _FindCoolTime += elapsedTime;
  if (_FindCoolTime < _FindCoolMAX) return false;
  _FindCoolTime = 0;
  return true;
}

// Looks for the renderer every frame until one is found, since SetStatus refuses requests without
// it. While building, lit phases of 0.05 to 0.2 seconds alternate with dark ones of 0.2 to 2
// seconds. bsparkMove tells that a spark is lit now, and each change draws the length of the phase
// it begins. With the initial limit of 1 the first spark comes after about a second.
void QNStructureConstructEffect::Update() {
  if (!_Renderer) Initalize();
  if (!updatespake || !tempMaterial) return;
  if (!UpdateCheckCoolTime(DeltaTime())) return;
  if (bsparkMove) {
    // A dark pause between sparks.
    tempMaterial->SetVector("_Spark", Engine::Vector4{0, 0, 0, 0});
    _FindCoolMAX = Engine::Random::Range(0.2f, 2.0f);
    bsparkMove = false;
  } else {
    const float x = Engine::Random::Range(0.0f, 1.0f);
    const float y = Engine::Random::Range(0.0f, 1.0f);
    // At least 0.1, so a lit spark always differs from the zeros of the dark pause.
    const float s = Engine::Random::Range(0.1f, 1.0f);
    tempMaterial->SetVector("_Spark", Engine::Vector4{x, y, s, 0});
    _FindCoolMAX = Engine::Random::Range(0.05f, 0.2f);
    bsparkMove = true;
  }
  // Reached only when a phase changes, so the renderer's material is not replaced on every frame.
  ApplyToRenderer();
}

void QNStructureConstructEffect::OnDisable() { MaterialClear(); }

void QNStructureConstructEffect::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_Renderer); }

// ---- the ship effect ----

QNShipConstructEffect::QNShipConstructEffect() { (void)kRegistered; }

void QNShipConstructEffect::Initalize() { _Renderer = GetComponent<Engine::Renderer>(); }

void QNShipConstructEffect::MaterialInitialize() {
  if (tempMaterial) return;
  tempMaterial = (_Renderer && _Renderer->material) ? *_Renderer->material : Engine::Material();
}

void QNShipConstructEffect::ApplyToRenderer() {
  if (_Renderer && tempMaterial) _Renderer->material = *tempMaterial;
}

// Unlike the structure effect, this looks up the renderer on each changed request, so it needs no
// frame update beforehand. A missing renderer does not stop it: the status is recorded, and
// ApplyToRenderer then does nothing.
void QNShipConstructEffect::SetStatus(ConstructStatus status) {
  if (status == OldconstructStatus) return;
  Initalize();
  if (!IsLive(*this)) return;
  constructStatus = status;
  OldconstructStatus = status;
  MaterialInitialize();
  switch (status) {
    case ConstructStatus::None: MaterialClear(); break;
    case ConstructStatus::ConstructUnavailable: ConstructUnavailable(); break;
    case ConstructStatus::ConstructAvailable: ConstructAvailable(); break;
    case ConstructStatus::Constructing: Constructing(); break;
    case ConstructStatus::ConstructComplete: ConstructComplete(); break;
    default:
      MaterialClear();
      Debug::LogError("QNShipConstructEffect: the ship status is wrong: " + std::to_string(static_cast<int>(status)));
      break;
  }
}

void QNShipConstructEffect::MaterialClear() {
  // Makes a copy even when no effect look is on, so a disable always writes the normal look to the
  // renderer. The structure effect skips that case.
  MaterialInitialize();
  NormalLook(*tempMaterial, QNConstructLook::kShipNormal);
  ApplyToRenderer();
  tempMaterial.reset();
}

void QNShipConstructEffect::ConstructUnavailable() {
  PlacementLook(*tempMaterial, QNConstructLook::kShipAvailable, transparent, constructUnavailableColor,
                constructGridTile);
  ApplyToRenderer();
}

void QNShipConstructEffect::ConstructAvailable() {
  PlacementLook(*tempMaterial, QNConstructLook::kShipAvailable, transparent, constructAvailableColor,
                constructGridTile);
  ApplyToRenderer();
}

void QNShipConstructEffect::Constructing() {
  auto& m = *tempMaterial;
  m.SetOverrideTag("RenderType", "");
  SetShader(m, QNConstructLook::kShipConstructing);
  SetBlend(m, kOne, kZero, kOne);
  m.SetFloat("_Emission", 0);
  // Read once, on entering this look. Set constructProgress before SetStatus, as a repeated
  // Constructing request returns early and does not write it again.
  m.SetFloat("_ConstructProgress", constructProgress);
  m.SetTexture("_ConstructGrid", GridTexture());
  m.SetFloat("_Tiling", constructDetailTile);
  m.renderQueue = kShaderQueue;
  ApplyToRenderer();
}

void QNShipConstructEffect::ConstructComplete() {
  auto& m = *tempMaterial;
  m.SetOverrideTag("RenderType", "");
  SetShader(m, QNConstructLook::kShipComplete);
  SetBlend(m, kOne, kZero, kOne);
  m.SetFloat("_Emission", 1);
  m.SetFloat("_Tiling", contructCompleteTile);
  m.SetFloat("_Speed", contructCompleteSpeed);
  m.SetColor("_CompleteColor", contructCompleteColor);
  m.renderQueue = kShaderQueue;
  ApplyToRenderer();
}

void QNShipConstructEffect::OnDisable() { MaterialClear(); }

void QNShipConstructEffect::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_Renderer); }

// ---- working pulse and rotation ----

void QNStructureWorking::OnEnable() {
  // The renderer is looked up at the first enabling only. When none was found, Update and
  // OnDisable do nothing.
  if (_prepared) return;
  _prepared = true;
  mpb = Engine::MaterialPropertyBlock();
  structureRenderer = GetComponent<Engine::MeshRenderer>();
}

void QNStructureWorking::Update() {
  if (!structureRenderer) return;
  const float now = static_cast<float>(Engine::FrameLoop::Main().Time().time);
  // Moves the sine from -1..1 to 0..1. With the range 1 to 3, a sine of -1 gives emission 1, 0
  // gives 2 and 1 gives 3. Speed counts radians a second, so at 1 a pulse takes about 6.28
  // seconds. The shared clock keeps structures of equal speed in step.
  const float t = 0.5f + 0.5f * std::sin(now * speed);
  mpb.SetFloat("_Emission", Engine::Mathf::Lerp(emissionRange.x, emissionRange.y, t));
  structureRenderer->SetPropertyBlock(mpb);
}

void QNStructureWorking::OnDisable() {
  // An empty block replaces the pulsed one, so the last emission value does not stay on the
  // renderer.
  if (structureRenderer) structureRenderer->SetPropertyBlock(Engine::MaterialPropertyBlock());
}

void QNStructureWorking::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(structureRenderer); }

void QNStructureRotate::Start() {
  // Sets the world rotation outright, so any tilt the part had before is replaced by a pure turn
  // about the world's up axis.
  transform()->rotation(Engine::Quaternion::AngleAxis(Engine::Random::Range(1.0f, 360.0f), Engine::Vector3::up()));
}

void QNStructureRotate::Update() {
  // Scaled by the frame time to keep the speed independent of the frame rate: 90 degrees a second
  // over 0.02 seconds turns 1.8 degrees.
  const auto turn = Engine::Quaternion::AngleAxis(rotateSpeed * DeltaTime(), Engine::Vector3::up());
  const auto t = transform();
  if (rotateSpace == Space::Self) {
    // The order of the factors picks the axis. The turn on the right goes about the part's own up
    // axis; on the left, as below, about the world's.
    t->localRotation(t->localRotation() * turn);
  } else {
    t->rotation(turn * t->rotation());
  }
}
