/*
 * Awake copies the renderer's material into the widget and keeps it in _rendererSharedMaterial.
 * Enabling blanks the renderer, LateUpdate then moves the widget's draw call settings onto it, and
 * disabling puts the kept material back.
 */
#include "ui/kit/element_particle.h"

#include "platform/engine/particle_system.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace DevKit_::Particle_ {

namespace {
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<ElementParticle>().Inherits<Widgets::Widget>();
  return true;
}();
}  // namespace

// Passes on just the widget part; the component references, the kept material and _drawsInCall
// start empty until Awake fills in what it finds.
ElementParticle::ElementParticle(const ElementParticle& other) : Widgets::Widget(other) {}

const Engine::Material& ElementParticle::EmptyMaterial() {
  static const Engine::Material _emptyMaterial{"Unlit/SpritesEmpty"};
  return _emptyMaterial;
}

void ElementParticle::VisitReferences(Engine::ReferenceVisitor& visitor) {
  Widgets::Widget::VisitReferences(visitor);
  visitor(_renderer);
  visitor(_particle);
}

std::string ElementParticle::drawingName() const {
  Engine::Ref<Engine::SceneObject> object = sceneObject();
  return "particle " + (object ? object->name() : std::string());
}

void ElementParticle::Awake() {
  Widgets::Widget::Awake();
  _renderer = GetComponent<Engine::Renderer>();
  _particle = GetComponent<Engine::ParticleSystem>();
  if (_renderer) {
    _rendererSharedMaterial = _renderer->material.Value();
    material = _rendererSharedMaterial;
  }
  WriteQuad();
}

// Replaces the widget's own enable step (its anchoring) as well.
void ElementParticle::OnEnable() {
  // Awake must have read the material before this line, or the empty one would be kept as the
  // renderer's own and given back on disable.
  if (_renderer) _renderer->material = EmptyMaterial();
}

void ElementParticle::OnDisable() {
  Widgets::Widget::OnDisable();
  if (_renderer) _renderer->material = _rendererSharedMaterial;
  _drawsInCall = false;
}

void ElementParticle::LateUpdate() {
  WriteQuad();  // follows size and pivot changes
  Widgets::Widget::LateUpdate();
  OnWillRenderObject();
}

void ElementParticle::WriteQuad() {
  const Engine::Vector4 d = drawingDimensions();
  customGeometry = true;
  // Corners run bottom-left, top-left, top-right, bottom-right, the order OnFill's uvs rely on.
  // With d = (-50, -20, 50, 20) they are (-50, -20), (-50, 20), (50, 20), (50, -20).
  vertices = {{d.x, d.y, 0}, {d.x, d.w, 0}, {d.z, d.w, 0}, {d.z, d.y, 0}};
}

void ElementParticle::OnFill(std::vector<Engine::Vector3>& positions, std::vector<Engine::Vector2>& uvs,
                             std::vector<Engine::Color>& colors) const {
  const Engine::Vector4 d = drawingDimensions();
  positions.insert(positions.end(), {{d.x, d.y, 0}, {d.x, d.w, 0}, {d.z, d.w, 0}, {d.z, d.y, 0}});
  uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  colors.insert(colors.end(), 4, Engine::Color{1, 1, 1, 0});
}

void ElementParticle::OnWillRenderObject() {
  if (!_renderer) return;
  if (std::optional<Widgets::DrawCall> call = drawCall()) {
    // Written only on a difference, so a frame in which the draw call stays the same leaves the
    // renderer untouched.
    if (_renderer->material != call->material) _renderer->material = call->material;
    if (_renderer->sortingOrder != call->sortingOrder) _renderer->sortingOrder = call->sortingOrder;
    _drawsInCall = true;
  } else if (_drawsInCall || _renderer->material != _rendererSharedMaterial) {
    // Materials are values here: a draw call's copy can equal the renderer's
    // own, so having drawn in a call counts as "not its own" too.
    _renderer->sortingOrder = 0;
    _renderer->material = EmptyMaterial();
    _drawsInCall = false;
  }
}

}  // namespace DevKit_::Particle_
