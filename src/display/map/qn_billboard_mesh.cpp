/*
 * Builds the merged board meshes and runs their blinking. Start calls Rebuild, which asks the
 * subclass's BuildMesh for a mesh and puts it on the filter. The subclasses compute corner offsets
 * and centres and pass them to AddBoard, then set bounds that allow for the board size. BuildMesh
 * does more than return a mesh: the array also starts or stops its flashing routine there, and the
 * cloud sets its light values on the renderer.
 */
#include "display/map/qn_billboard_mesh.h"

#include <cmath>
#include <stdexcept>

#include "core/util/debug/debug.h"
#include "display/map/qn_resources.h"
#include "platform/engine/mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/engine/texture2d.h"
#include "platform/engine/transform.h"

namespace QNGraphic {

namespace {

constexpr float kDeg2Rad = 0.017453292f;
// Listed in the same corner order as kCorners, so index k means the same corner in both;
// AddBoard's triangles rely on that order too.
constexpr Engine::Vector2 kCornerUV[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
constexpr Engine::Vector2 kCorners[4] = {BillboardBase::o1, BillboardBase::o2, BillboardBase::o3, BillboardBase::o4};

const bool kRegistered = [] {
  Engine::TemplateTypes::Register<BillboardSingle>(BillboardSingle::FullName)
      .Field("size", &BillboardSingle::size)
      .Field("angle", &BillboardSingle::angle)
      .Field("flash", &BillboardSingle::flash)
      .Field("signalSpeed", &BillboardSingle::signalSpeed)
      .Field("signalInterval", &BillboardSingle::signalInterval);
  Engine::TemplateTypes::Register<BillboardArray>(BillboardArray::FullName)
      .Field("delayType", &BillboardArray::delayType)
      .Field("billboardColor", &BillboardArray::billboardColor)
      .Field("billboardSize", &BillboardArray::billboardSize)
      .Field("matchBillboard", &BillboardArray::matchBillboard)
      .Field("signalSpeed", &BillboardArray::signalSpeed)
      .Field("signalInterval", &BillboardArray::signalInterval)
      .Field("UVOffset", &BillboardArray::UVOffset);
  Engine::TemplateTypes::Register<BillboardCloud>(BillboardCloud::FullName)
      .Field("cloudShape", &BillboardCloud::cloudShape)
      .Field("density", &BillboardCloud::density)
      .Field("size", &BillboardCloud::size)
      .Field("rotateVariation", &BillboardCloud::rotateVariation)
      .Field("radius", &BillboardCloud::radius)
      .Field("boxSize", &BillboardCloud::boxSize)
      .Field("randomState", &BillboardCloud::randomState)
      .Field("billboardColor", &BillboardCloud::billboardColor)
      .Field("lightColor", &BillboardCloud::lightColor)
      .Field("lightIntensity", &BillboardCloud::lightIntensity)
      .Field("lightSize", &BillboardCloud::lightSize);
  return true;
}();

Engine::Vector2 Scaled(Engine::Vector2 v, float s) { return {v.x * s, v.y * s}; }

// A uniform point inside the unit sphere, by rejection.
Engine::Vector3 InsideUnitSphere() {
  for (;;) {
    // Braced initialisers are evaluated left to right, so x, y and z are always drawn in that
    // order and a seeded cloud repeats. About half of the tries are kept, so the number of draws
    // per point varies.
    const Engine::Vector3 p{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                            Engine::Random::Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

}  // namespace

// ---- the base ----

Engine::Ref<Engine::MeshFilter> BillboardBase::mf() {
  // A failed lookup is not remembered, so a filter added later is still found by the next call.
  if (!_mf) _mf = GetComponent<Engine::MeshFilter>();
  return _mf;
}

Engine::Ref<Engine::MeshRenderer> BillboardBase::mr() {
  if (!_mr) _mr = GetComponent<Engine::MeshRenderer>();
  return _mr;
}

// A build that throws is logged here and the component goes on without a mesh. Code calling
// Rebuild directly gets the exception itself.
void BillboardBase::Start() {
  try {
    Rebuild();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

void BillboardBase::Rebuild() {
  const auto filter = mf();
  if (!filter) {
    Debug::LogError("QN Billboard: no mesh filter on " + sceneObject()->name());
    return;
  }
  // The old mesh is let go before the build, so if BuildMesh throws, the filter is left with no
  // mesh rather than an outdated one.
  filter->mesh.reset();
  filter->mesh = BuildMesh();
}

// Extents are half-widths, so adding size / 2 widens the box by the full size along each axis.
Engine::Bounds BillboardBase::ExtendBounds(Engine::Bounds orig, float size) {
  orig.extents = {orig.extents.x + size / 2, orig.extents.y + size / 2, orig.extents.z + size / 2};
  return orig;
}

// Turns counter-clockwise for a positive angle: (1, 0) by a quarter turn becomes (0, 1).
Engine::Vector2 BillboardBase::Rotate2D(Engine::Vector2 x, float rad) {
  return {std::cos(rad) * x.x - std::sin(rad) * x.y, std::cos(rad) * x.y + std::sin(rad) * x.x};
}

// The x and y of tileOffset scale, z and w shift. With {0.5, 0.5, 0.5, 0}, the corner (1, 1) maps
// to (1, 0.5), which selects one quarter of the texture.
Engine::Vector2 BillboardBase::TileOffset(Engine::Vector2 uv, Engine::Vector4 tileOffset) {
  return {tileOffset.z + uv.x * tileOffset.x, tileOffset.w + uv.y * tileOffset.y};
}

// The index of the first new vertex must be read before anything is appended. All four vertices
// sit on the centre, so the board has no area until the offsets in uv2 are applied.
void BillboardBase::AddBoard(Engine::Mesh& mesh, std::vector<int>& triangles, Engine::Vector3 centre,
                             const Engine::Vector2 (&uv)[4], const Engine::Vector2 (&offsets)[4]) {
  const int first = mesh.vertexCount();
  for (int k = 0; k < 4; ++k) {
    mesh.vertices.push_back(centre);
    mesh.uv.push_back(uv[k]);
    mesh.uv2.push_back(offsets[k]);
  }
  // Two triangles sharing the diagonal from top-right to bottom-left, both wound clockwise. The
  // second board in a mesh gets 4, 5, 6 and 7, 6, 5.
  for (int i : {first, first + 1, first + 2, first + 3, first + 2, first + 1}) triangles.push_back(i);
}

// Recalculated bounds see only the centres, and for a lone board they would be a single point.
// Centres from x = 0 to 10 with size 2 give a middle of 5 and an extent of 5, grown to 6, so the
// box runs from -1 to 11.
void BillboardBase::SetGrownBounds(Engine::Mesh& mesh, float size) {
  mesh.RecalculateBounds();
  Engine::Bounds b{{(mesh.boundsMin.x + mesh.boundsMax.x) / 2, (mesh.boundsMin.y + mesh.boundsMax.y) / 2,
                    (mesh.boundsMin.z + mesh.boundsMax.z) / 2},
                   {(mesh.boundsMax.x - mesh.boundsMin.x) / 2, (mesh.boundsMax.y - mesh.boundsMin.y) / 2,
                    (mesh.boundsMax.z - mesh.boundsMin.z) / 2}};
  b = ExtendBounds(b, size);
  mesh.boundsMin = {b.center.x - b.extents.x, b.center.y - b.extents.y, b.center.z - b.extents.z};
  mesh.boundsMax = {b.center.x + b.extents.x, b.center.y + b.extents.y, b.center.z + b.extents.z};
}

void BillboardBase::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(_mf);
  visitor(_mr);
}

// ---- one board ----

BillboardSingle::BillboardSingle() { (void)kRegistered; }

// The property block and the blink state are left out, and the base copies no cached filter or
// renderer, so a copy blinks on its own renderer.
BillboardSingle::BillboardSingle(const BillboardSingle& other)
    : BillboardBase(other),
      size(other.size),
      angle(other.angle),
      flash(other.flash),
      signalSpeed(other.signalSpeed),
      signalInterval(other.signalInterval) {}

std::shared_ptr<Engine::Mesh> BillboardSingle::BuildMesh() {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->name = "QN Billboard(Single)";
  Engine::Vector2 offsets[4];
  // The angle is baked into the offsets, so changing angle or size shows only after a Rebuild.
  for (int k = 0; k < 4; ++k) offsets[k] = Scaled(Rotate2D(kCorners[k], angle * kDeg2Rad), size);
  std::vector<int> triangles;
  AddBoard(*mesh, triangles, {0, 0, 0}, kCornerUV, offsets);
  mesh->triangles = std::make_shared<const std::vector<int>>(std::move(triangles));
  mesh->boundsMin = {-size / 2, -size / 2, -size / 2};
  mesh->boundsMax = {size / 2, size / 2, size / 2};
  return mesh;
}

void BillboardSingle::OnEnable() {
  const auto renderer = mr();
  if (renderer && renderer->enabled()) OnBecameVisible();
}

void BillboardSingle::OnDisable() { OnBecameInvisible(); }

// Any running blink is stopped first, so being reported visible twice, or once by OnEnable and
// once by a camera, still leaves one routine. flash is read only here: switching it takes effect
// the next time the board becomes visible.
void BillboardSingle::OnBecameVisible() {
  if (_blinking) StopCoroutine(_blink);
  _blinking = false;
  if (!flash) return;
  _blink = StartCoroutine(Blink());
  _blinking = true;
}

void BillboardSingle::OnBecameInvisible() {
  if (_blinking) StopCoroutine(_blink);
  _blinking = false;
}

Engine::Routine BillboardSingle::Blink() {
  for (;;) {
    // Starts with the lit half, so a restarted blink begins lit whatever value the stopped one
    // left in the block.
    mpb.SetFloat("_On", 1);
    if (const auto renderer = mr()) renderer->SetPropertyBlock(mpb);
    co_await Engine::WaitForSeconds(signalSpeed);
    mpb.SetFloat("_On", 0);
    if (const auto renderer = mr()) renderer->SetPropertyBlock(mpb);
    co_await Engine::WaitForSeconds(signalInterval);
  }
}

// ---- a row of boards ----

BillboardArray::BillboardArray() { (void)kRegistered; }

BillboardArray::BillboardArray(const BillboardArray& other)
    : BillboardBase(other),
      delayType(other.delayType),
      billboardColor(other.billboardColor),
      billboardSize(other.billboardSize),
      matchBillboard(other.matchBillboard),
      signalSpeed(other.signalSpeed),
      signalInterval(other.signalInterval),
      UVOffset(other.UVOffset) {}

// Refills and returns the same member list on every call, so a reference kept from an earlier call
// changes with it.
const std::vector<Engine::Vector3>& BillboardArray::positions() {
  _positions.clear();
  const auto t = transform();
  for (int i = 0; i < t->childCount(); ++i) _positions.push_back(t->GetChild(i)->localPosition());
  return _positions;
}

std::shared_ptr<Engine::Mesh> BillboardArray::BuildArrayMesh(bool withGroups) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->name = "QN Billboard";
  Engine::Vector2 uv[4];
  Engine::Vector2 offsets[4];
  // UVs and offsets are the same for all boards of the row, so they are worked out once.
  for (int k = 0; k < 4; ++k) {
    uv[k] = TileOffset(kCornerUV[k], UVOffset);
    offsets[k] = Scaled(kCorners[k], billboardSize);
  }
  std::vector<int> triangles;
  const auto& centres = positions();
  for (const auto& centre : centres) AddBoard(*mesh, triangles, centre, uv, offsets);
  mesh->colors.assign(mesh->vertices.size(), billboardColor);
  if (withGroups) {
    // The normals carry data here, not directions: signalSpeed, signalInterval and the group's
    // index.
    mesh->normals.assign(mesh->vertices.size(), Engine::Vector3{0, 0, 0});
    // Boards after the last whole group keep (0, 0, 0).
    const int match = std::max(1, matchBillboard);
    const int groups = static_cast<int>(centres.size()) / match;
    // Seven boards with a match of 3 make two groups: vertices 0 to 11 get index 0, 12 to 23 get
    // index 1, and the last four vertices are left out.
    for (int g = 0; g < groups; ++g) {
      for (int v = 4 * match * g; v < 4 * match * (g + 1); ++v) {
        mesh->normals[static_cast<size_t>(v)] = {signalSpeed, signalInterval, static_cast<float>(g)};
      }
    }
  }
  mesh->triangles = std::make_shared<const std::vector<int>>(std::move(triangles));
  SetGrownBounds(*mesh, billboardSize);
  return mesh;
}

std::shared_ptr<Engine::Mesh> BillboardArray::BuildMesh() {
  switch (delayType) {
    case DelayType::SimpleFlashing: {
      auto mesh = BuildArrayMesh(false);
      // The routine waits on these copies, so they must be set before it starts. Later edits to
      // signalSpeed or signalInterval take effect with the next build.
      cacheSpeed = signalSpeed;
      cacheInterval = signalInterval;
      StartFlashing(true);
      return mesh;
    }
    case DelayType::Interval: {
      auto mesh = BuildArrayMesh(true);
      // The pace travels in the mesh's normals in this mode, so no routine runs and one left from
      // an earlier build is stopped.
      cacheSpeed = cacheInterval = 0;
      StartFlashing(false);
      return mesh;
    }
    case DelayType::None:
    default: {
      auto mesh = BuildArrayMesh(false);
      cacheSpeed = cacheInterval = 0;
      StartFlashing(false);
      return mesh;
    }
  }
}

// Stops the running routine even when asked to start, so two routines never switch the same
// renderer at different paces.
void BillboardArray::StartFlashing(bool toggle) {
  if (_flashing) StopCoroutine(_routineFlashing);
  _flashing = false;
  if (!toggle) return;
  _routineFlashing = StartCoroutine(Flashing());
  _flashing = true;
}

Engine::Routine BillboardArray::Flashing() {
  for (;;) {
    // Fetched anew after each wait, so a missing renderer skips the switch without ending the
    // routine.
    if (const auto renderer = mr()) renderer->enabled(true);
    co_await Engine::WaitForSeconds(cacheSpeed);
    if (const auto renderer = mr()) renderer->enabled(false);
    co_await Engine::WaitForSeconds(cacheInterval);
  }
}

// Flashing may have been in its hidden half when it last touched the renderer; switching it on
// here makes the boards show again.
void BillboardArray::OnEnable() {
  if (const auto renderer = mr()) renderer->enabled(true);
}

// ---- a cloud ----

BillboardCloud::BillboardCloud() { (void)kRegistered; }

BillboardCloud::BillboardCloud(const BillboardCloud& other)
    : BillboardBase(other),
      cloudShape(other.cloudShape),
      density(other.density),
      size(other.size),
      rotateVariation(other.rotateVariation),
      radius(other.radius),
      boxSize(other.boxSize),
      randomState(other.randomState),
      lightPosition(other.lightPosition),
      billboardColor(other.billboardColor),
      lightColor(other.lightColor),
      lightIntensity(other.lightIntensity),
      lightSize(other.lightSize) {}

// Each board draws its position, then size, then angle, and changing that order would change
// existing clouds. Raising density from 10 to 20 keeps the first ten boards as they were. The seed
// goes to the shared Engine::Random, so a build also affects what other code draws from it
// afterwards.
std::shared_ptr<Engine::Mesh> BillboardCloud::BuildMesh() {
  // Seeded, so the same settings always give the same cloud.
  Engine::Random::InitState(static_cast<uint32_t>(randomState));
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->name = "QN Billboard";
  std::vector<int> triangles;
  for (int i = 0; i < density; ++i) {
    Engine::Vector3 centre{0, 0, 0};
    if (cloudShape == CloudShape::Box) {
      centre = {Engine::Random::Range(-boxSize.x / 2, boxSize.x / 2), Engine::Random::Range(-boxSize.y / 2, boxSize.y / 2),
                Engine::Random::Range(-boxSize.z / 2, boxSize.z / 2)};
    } else if (cloudShape == CloudShape::Sphere) {
      const Engine::Vector3 p = InsideUnitSphere();
      centre = {p.x * radius, p.y * radius, p.z * radius};
    }
    // size and rotateVariation are ranges, x the lower end and y the upper, the angle in degrees.
    const float s = Engine::Random::Range(size.x, size.y);
    const float a = Engine::Random::Range(rotateVariation.x, rotateVariation.y);
    Engine::Vector2 offsets[4];
    for (int k = 0; k < 4; ++k) offsets[k] = Scaled(Rotate2D(kCorners[k], a * kDeg2Rad), s);
    AddBoard(*mesh, triangles, centre, kCornerUV, offsets);
  }
  mesh->colors.assign(mesh->vertices.size(), billboardColor);
  mesh->triangles = std::make_shared<const std::vector<int>>(std::move(triangles));
  // The largest board a cloud can hold has size.y, so the bounds are grown by that.
  SetGrownBounds(*mesh, size.y);
  const Engine::MaterialPropertyBlock block = MaterialControl();
  if (const auto renderer = mr()) renderer->SetPropertyBlock(block);
  return mesh;
}

// Reads the light's position at the time of the call, so a light that moves needs the block built
// and set again. Without a light the block stays empty and the texture is not needed.
Engine::MaterialPropertyBlock BillboardCloud::MaterialControl() {
  Engine::MaterialPropertyBlock block;
  if (!lightPosition) return block;
  const Engine::Vector3 light = lightPosition->position();
  block.SetVector("_BillboardLightPosition", Engine::Vector4{light.x, light.y, light.z, 1});
  const auto attenuation = LoadTextureResource(kLightAttenuation);
  // The heights are checked as well because both are divisors in the aspect ratios below.
  if (!attenuation || attenuation->height() <= 0 || Engine::Screen::height() <= 0) {
    throw std::invalid_argument(std::string("no texture ") + kLightAttenuation);
  }
  // Fitted to the screen's aspect, centred.
  const float textureAspect = static_cast<float>(attenuation->width()) / static_cast<float>(attenuation->height());
  const float screenAspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
  Engine::Vector4 offset{1, 1, 0, 0};
  // The longer side of the texture is cropped evenly. A texture aspect of 2 on a screen of 1.6
  // gives x = 0.8 and z = 0.1, the middle 80 percent of the width. An aspect of 1 on a screen of 2
  // gives y = 0.5 and w = 0.25. Equal aspects keep the whole texture.
  if (textureAspect > screenAspect) {
    offset.x = screenAspect / textureAspect;
    offset.z = (1 - screenAspect / textureAspect) * 0.5f;
  } else if (textureAspect < screenAspect) {
    offset.y = textureAspect / screenAspect;
    offset.w = (1 - textureAspect / screenAspect) * 0.5f;
  }
  block.SetTexture("_LightAttenuation", attenuation);
  block.SetVector("_LightAttenuationOffset", offset);
  block.SetColor("_BillboardLightColor", Engine::Color{lightColor.r * lightIntensity, lightColor.g * lightIntensity,
                                                       lightColor.b * lightIntensity, lightColor.a * lightIntensity});
  // Sent reversed: a lightSize of 8 becomes 2, so a larger setting gives the shader a smaller
  // number, and one above 10 a negative number.
  block.SetFloat("_LightSize", 10 - lightSize);
  return block;
}

void BillboardCloud::VisitReferences(Engine::ReferenceVisitor& visitor) {
  BillboardBase::VisitReferences(visitor);
  visitor(lightPosition);
}

}  // namespace QNGraphic
