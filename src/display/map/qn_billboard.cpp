/*
 * Turns a list of points into one merged mesh when the component is enabled, and leaves attached
 * only the flasher that flashingType asks for. The board component hands that flasher the mesh,
 * the pace and the base colour. The flasher's Start then sizes its colour array to the mesh, and
 * its routine or Update rewrites the vertex colours through that array. Filter, board and flasher
 * hold the same mesh object, so a colour change needs no rebuild.
 */
#include "display/map/qn_billboard.h"

#include <algorithm>
#include <cmath>

#include "display/map/qn_map_procedural_tool.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"

// Copies the authored settings only. Mesh, filter, renderer and flasher references stay empty, so
// the copy makes or finds its own when it is enabled.
QNBillboard::QNBillboard(const QNBillboard& other)
    : Engine::Component(other),
      useColor(other.useColor),
      useCustomUV(other.useCustomUV),
      flashingType(other.flashingType),
      billboardFlashingSpeed(other.billboardFlashingSpeed),
      matchBillboard(other.matchBillboard),
      flashingInterval(other.flashingInterval),
      billboardUVOffset(other.billboardUVOffset),
      billboardSize(other.billboardSize),
      billboardColor(other.billboardColor),
      billboardMaterial(other.billboardMaterial),
      billboardPosition(other.billboardPosition) {}

void QNBillboard::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(billboardFilter);
  visitor(billboardRenderer);
  visitor(billboardSimpleFlashing);
  visitor(billboardFlashing);
  visitor(billboardFlashingInterval);
}

// Reuses a component already on the object, so enabling again does not stack a second filter,
// renderer or flasher.
template <class T>
Engine::Ref<T> QNBillboard::QNCheckComponent() {
  Engine::Ref<T> found = GetComponent<T>();
  return found ? found : sceneObject()->AddComponent<T>();
}

template <class T>
void QNBillboard::DestoyModule() {
  if (auto found = GetComponent<T>()) Engine::DestroyImmediate(found);
}

// With no positions it stops right after building the mesh and adds no filter, renderer or
// flasher.
void QNBillboard::OnEnable() {
  billboardMesh = useCustomUV
                      ? QNMapProceduralTool::CreateBillboard(billboardPosition, billboardSize, true, billboardUVOffset)
                      : QNMapProceduralTool::CreateBillboard(billboardPosition, billboardSize);
  if (billboardPosition.empty()) return;
  billboardFilter = QNCheckComponent<Engine::MeshFilter>();
  billboardRenderer = QNCheckComponent<Engine::MeshRenderer>();
  billboardRenderer->lightProbeUsage = Engine::LightProbeUsage::Off;
  billboardRenderer->reflectionProbeUsage = Engine::ReflectionProbeUsage::Off;
  billboardRenderer->shadowCastingMode = Engine::ShadowCastingMode::Off;
  billboardRenderer->receiveShadows = false;
  billboardRenderer->motionVectorGenerationMode = Engine::MotionVectorGenerationMode::ForceNoMotion;
  // Cleared before the switch so that afterwards only the chosen flasher's reference is set, or
  // none for FlashingType::None.
  billboardSimpleFlashing = {};
  billboardFlashing = {};
  billboardFlashingInterval = {};
  const Engine::Color base = useColor ? billboardColor : Engine::Color::white();
  // Each case removes the other kinds before it adds its own; two flashers on one mesh would
  // overwrite each other's colours.
  switch (flashingType) {
    case FlashingType::None:
      DestoyModule<QNBillboardSimpleFlashing>();
      DestoyModule<QNBillboardFlashing>();
      DestoyModule<QNBillboardFlashingInterval>();
      break;
    case FlashingType::SimpleFlashing: {
      DestoyModule<QNBillboardFlashing>();
      DestoyModule<QNBillboardFlashingInterval>();
      auto flasher = billboardSimpleFlashing = QNCheckComponent<QNBillboardSimpleFlashing>();
      // A flasher kept from an earlier enable still holds the previous mesh, so the new one is
      // handed over here.
      flasher->billboardMesh = billboardMesh;
      flasher->speed = billboardFlashingSpeed;
      flasher->interval = flashingInterval;
      flasher->meshColor = base;
      break;
    }
    case FlashingType::Flashing: {
      DestoyModule<QNBillboardSimpleFlashing>();
      DestoyModule<QNBillboardFlashingInterval>();
      auto flasher = billboardFlashing = QNCheckComponent<QNBillboardFlashing>();
      flasher->billboardMesh = billboardMesh;
      flasher->billboardRenderer = billboardRenderer;
      flasher->speed = billboardFlashingSpeed;
      flasher->interval = flashingInterval;
      flasher->meshColor = base;
      break;
    }
    case FlashingType::FlashingInterval: {
      DestoyModule<QNBillboardSimpleFlashing>();
      DestoyModule<QNBillboardFlashing>();
      auto flasher = billboardFlashingInterval = QNCheckComponent<QNBillboardFlashingInterval>();
      flasher->billboardMesh = billboardMesh;
      flasher->billboardRenderer = billboardRenderer;
      flasher->speed = billboardFlashingSpeed;
      // Groups of no points would never end a pass.
      flasher->matchBillboard = std::max(1, matchBillboard);
      flasher->interval = flashingInterval;
      flasher->meshColor = base;
      break;
    }
  }
  billboardRenderer->material = billboardMaterial;
  if (!billboardRenderer->material) {
    Engine::Material fallback(Engine::Shader::Find(kDefaultShader));
    fallback.name = "QN Billboard Default Material";
    billboardRenderer->material = fallback;
  }
  billboardFilter->mesh = billboardMesh;
  // The filter already shares this mesh, so the colours reach it too. They last until a flasher
  // first paints; without a flasher they stay.
  if (useColor) billboardMesh->colors.assign(billboardMesh->vertices.size(), billboardColor);
}

// Takes the filter's mesh where there is one, else keeps the mesh the board handed over. The
// colour array gets its length here, one entry per vertex, all transparent black.
void QNBillboardFlasherBase::Start() {
  if (auto filter = GetComponent<Engine::MeshFilter>(); filter && filter->mesh) billboardMesh = filter->mesh;
  vColor.assign(billboardMesh ? billboardMesh->vertices.size() : 0, Engine::Color{0, 0, 0, 0});
}

void QNBillboardFlasherBase::Paint(Engine::Color c) {
  std::fill(vColor.begin(), vColor.end(), c);
  if (billboardMesh) billboardMesh->colors = vColor;
}

// With length 2, t = 3 gives 3 within the cycle of 4, which folds back to 1. The sign of t is
// dropped, which is right for a mirrored wave, and a length of zero or less returns early because
// fmod by zero has no usable result.
float QNBillboardFlasherBase::PingPong(float t, float length) {
  if (length <= 0) return 0;
  const float cycle = std::fmod(std::fabs(t), 2 * length);
  return cycle <= length ? cycle : 2 * length - cycle;
}

void QNBillboardSimpleFlashing::Start() {
  QNBillboardFlasherBase::Start();
  StartCoroutine(Blink());
}

// Here speed is not a rate: it is the seconds the boards stay lit, and interval is the seconds
// they stay black.
Engine::Routine QNBillboardSimpleFlashing::Blink() {
  for (;;) {
    Paint(meshColor);
    co_await Engine::WaitForSeconds(speed);
    Paint(Engine::Color::black());
    co_await Engine::WaitForSeconds(interval);
  }
}

void QNBillboardFlashing::Update() {
  if (!billboardRenderer || !billboardRenderer->enabled()) return;
  const float t = static_cast<float>(Engine::FrameLoop::Main().Time().time);
  // Brightness falls from 1 as the wave rises. With speed 2 and interval 1, a time of 0.25 gives a
  // wave of 0.5 and half brightness. An interval of 0.5 never dims below half, while one above 1
  // holds the boards dark for part of the cycle.
  const float k = 1.0f - std::clamp(PingPong(t * speed, interval), 0.0f, 1.0f);
  Paint({meshColor.r * k, meshColor.g * k, meshColor.b * k, meshColor.a * k});
}

void QNBillboardFlashingInterval::Start() {
  QNBillboardFlasherBase::Start();
  // Each board has four vertices, so this is the number of boards.
  positionCount = static_cast<int>(vColor.size() / 4);
}

void QNBillboardFlashingInterval::Update() {
  if (!billboardRenderer || !billboardRenderer->enabled() || !billboardMesh) return;
  const float t = static_cast<float>(Engine::FrameLoop::Main().Time().time);
  const int match = std::max(1, matchBillboard);
  const int groups = positionCount / match;
  for (int g = 0; g < groups; ++g) {
    // Each group runs the same wave 1/speed seconds behind the one before it. With speed 1 and
    // interval 1, at time 3 group 0 is at 1 (dark) and group 1 at 0 (full), where group 0 was at
    // time 2.
    const float f = std::clamp(PingPong(static_cast<float>(g) - t * speed, interval), 0.0f, 1.0f);
    const Engine::Color c{meshColor.r * (1 - f), meshColor.g * (1 - f), meshColor.b * (1 - f), meshColor.a * (1 - f)};
    // With match 2, group 1 covers vertices 8 to 15. Boards beyond the last whole group are not
    // reached and keep the transparent black from Start.
    const size_t first = static_cast<size_t>(4 * match * g);
    for (size_t v = first; v < first + static_cast<size_t>(4 * match) && v < vColor.size(); ++v) vColor[v] = c;
  }
  billboardMesh->colors = vColor;
}
