#pragma once
// A widget that lets a particle system of the same object draw inside the
// widget toolkit's draw order: the widget takes the renderer's material, so
// it gets a draw call of its own, and the renderer then draws with that draw
// call's material and sorting order. Until the widget has a draw call the
// renderer draws with a material that shows nothing.
#include <optional>

#include "platform/engine/material.h"
#include "platform/widgets/widget.h"

namespace Engine {
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace DevKit_::Particle_ {

class ElementParticle : public Widgets::Widget {
 public:
  static constexpr const char* FullName = "DevKit_.Particle_.ElementParticle";

  ElementParticle() = default;
  ElementParticle(const ElementParticle& other);

  static const Engine::Material& EmptyMaterial();
  Engine::Ref<Engine::ParticleSystem> Particle() const { return _particle; }
  Engine::Ref<Engine::Renderer> renderer() const { return _renderer; }
  const std::optional<Engine::Material>& rendererSharedMaterial() const { return _rendererSharedMaterial; }

  // The renderer follows the widget's draw call; run before the renderer is
  // drawn (here: each late update, once the draw order is settled).
  void OnWillRenderObject();

  std::string drawingName() const override;
  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // The batch's quad: uvs over the whole texture, every vertex white with
  // alpha 0, so the draw call it makes shows nothing of its own.
  void OnFill(std::vector<Engine::Vector3>& positions, std::vector<Engine::Vector2>& uvs,
              std::vector<Engine::Color>& colors) const override;

 private:
  // The invisible quad over the drawing rectangle that gives the widget a
  // draw call.
  void WriteQuad();

  Engine::Ref<Engine::Renderer> _renderer;
  Engine::Ref<Engine::ParticleSystem> _particle;
  std::optional<Engine::Material> _rendererSharedMaterial;
  bool _drawsInCall = false;
};

}  // namespace DevKit_::Particle_
