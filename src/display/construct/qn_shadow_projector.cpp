/*
 * Two independent components for projected shadows. QNShipShadowProjector builds a child object
 * with an orthographic projector at its first enabling and afterwards only switches that object on
 * and off. QNShadowProjector takes an existing projector, computes a matrix from it and from its
 * own renderer's placement, and writes it with a keyword into that renderer's material.
 */
#include "display/construct/qn_shadow_projector.h"

#include "display/map/qn_resources.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/projector.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/template.h"
#include "platform/engine/texture2d.h"
#include "platform/engine/transform.h"

namespace {

const bool kRegistered = [] {
  using S = QNShipShadowProjector;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Field("shadowPosition", &S::shadowPosition)
      .Field("shadowSize", &S::shadowSize)
      .Field("shadowLength", &S::shadowLength);
  Engine::TemplateTypes::Register<QNShadowProjector>(QNShadowProjector::FullName);
  return true;
}();

std::shared_ptr<Engine::Texture2D> FalloffTexture() {
  static const std::shared_ptr<Engine::Texture2D> falloff =
      QNGraphic::LoadTextureResource(QNShipShadowProjector::kFalloffTexture);
  return falloff;
}

}  // namespace

QNShipShadowProjector::QNShipShadowProjector() { (void)kRegistered; }

// The shadow object, its projector and the built material are not taken over, so a copy makes its
// own at its first enabling instead of switching the source's.
QNShipShadowProjector::QNShipShadowProjector(const QNShipShadowProjector& other)
    : Engine::Component(other),
      shadowTexture(other.shadowTexture),
      shadowPosition(other.shadowPosition),
      shadowSize(other.shadowSize),
      shadowLength(other.shadowLength) {}

// Built at the first call and kept, so a shadowTexture assigned later does not reach it.
const Engine::Material& QNShipShadowProjector::material() {
  if (!m_Material) {
    m_Material = Engine::Material(Engine::Shader::Find(kShader));
    m_Material->SetTexture("_ShadowTex", shadowTexture);
    m_Material->SetTexture("_FalloffTex", FalloffTexture());
  }
  return *m_Material;
}

void QNShipShadowProjector::Awake() {
  // Projectors saved with the model are dropped: the shadow is made here.
  for (const auto& projector : sceneObject()->GetComponentsInChildren<Engine::Projector>(false)) {
    // The object carrying the projector goes, not just the component. Awake precedes the first
    // OnEnable, so the projector made there is not caught.
    if (projector) Engine::Destroy(projector->sceneObject());
  }
}

void QNShipShadowProjector::OnEnable() {
  // Size, length and position are read only while building; later enablings reuse the object as it
  // is.
  if (!shadowObject) {
    shadowObject = Engine::SceneObject::Create(sceneObject()->name() + " Shadow Projector");
    shadowProjector = shadowObject->AddComponent<Engine::Projector>();
    shadowProjector->orthographic = true;
    shadowProjector->ignoreLayers = kIgnoreLayers;
    shadowProjector->orthographicSize = shadowSize;
    shadowProjector->farClipPlane = shadowLength;
    shadowProjector->material = material();
    const auto shadow = shadowObject->transform();
    shadow->position(transform()->position());
    shadow->rotation(transform()->rotation());
    shadow->SetParent(transform(), true);
    // Set after parenting because both local values are measured in the parent's frame. The
    // projection therefore tilts with this object.
    shadow->localPosition(shadowPosition);
    // Pointing down.
    shadow->localRotation(Engine::Quaternion::Euler(90, 0, 0));
  }
  shadowObject->SetActive(true);
}

void QNShipShadowProjector::OnDisable() {
  if (shadowObject) shadowObject->SetActive(false);
}

void QNShipShadowProjector::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(shadowObject);
  visitor(shadowProjector);
}

QNShadowProjector::QNShadowProjector() { (void)kRegistered; }

void QNShadowProjector::OnEnable() {
  if (!qnProjector) {
    enabled(false);
    return;
  }
  // The window below is 8s wide and centred on -2s, so the projector's own span of -s to s lands
  // on 0.25 to 0.75. With s = 1, x = -1 gives -1/4 + 1/2 = 0.25.
  const float s = qnProjector->orthographicSize;
  // The near and far planes trade places: the shader measures from the far end.
  const Engine::Matrix4x4 projection =
      Engine::Matrix4x4::Ortho(-6 * s, 2 * s, -6 * s, 2 * s, qnProjector->farClipPlane, qnProjector->nearClipPlane);
  if (!materialSet) materialSet = GetComponent<Engine::Renderer>();
  if (!materialSet || !materialSet->material) return;
  // Taken once: later moves of either object need another enabling.
  const Engine::Matrix4x4 matrix =
      projection * qnProjector->transform()->worldToLocalMatrix() * materialSet->transform()->localToWorldMatrix();
  // The product applies right to left: from the renderer's local space to the world, then to the
  // projector's space, then through the projection.
  materialSet->material->SetMatrix(kMatrixProperty, matrix);
  materialSet->material->EnableKeyword(kKeyword);
}

void QNShadowProjector::OnDisable() {
  if (qnProjector && materialSet && materialSet->material) materialSet->material->DisableKeyword(kKeyword);
}

// Does not ask for the projector, so the keyword also goes off when the projector vanished first.
void QNShadowProjector::OnDestroy() {
  if (materialSet && materialSet->material) materialSet->material->DisableKeyword(kKeyword);
}

void QNShadowProjector::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(qnProjector);
  visitor(materialSet);
}
