#pragma once
// Drives the fill amount of the sprite on its object, and a percentage text.
#include "platform/engine/component.h"
#include "platform/engine/text_mesh.h"
#include "platform/widgets/sprite.h"

class UiFillScript : public Engine::Component {
 public:
  UiFillScript() = default;
  UiFillScript(const UiFillScript& other) : Engine::Component(other), fillAmount(other.fillAmount), percent(other.percent) {}

  float fillAmount = 1.0f;
  // Shows fillAmount x 100 as plain number text (no percent sign).
  Engine::Ref<Engine::TextMesh> percent;

  void VisitReferences(Engine::ReferenceVisitor& v) override { v(percent); }

 protected:
  void Awake() override { mWidget = GetComponent<Widgets::Sprite>(); }
  // Changes of 0.01 or less are not written.
  void Update() override;

 private:
  Engine::Ref<Widgets::Sprite> mWidget;
};
