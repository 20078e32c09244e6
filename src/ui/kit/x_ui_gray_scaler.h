#pragma once
// Shows a control as unavailable: every collected widget grey (the grey of
// its own colour's brightness) and, unless `colliderActivate`, its colliders
// off so it takes no touch; an overlay on another object shows while grey.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Widgets {
class BoxCollider;
class Widget;
}  // namespace Widgets

class XUIGrayScaler : public Engine::Component {
 public:
  static constexpr const char* FullName = "XUIGrayScaler";

  XUIGrayScaler() = default;
  XUIGrayScaler(const XUIGrayScaler&);
  ~XUIGrayScaler() override;

  bool colliderActivate = false;
  Engine::Ref<Widgets::Widget> overlay;

  // Collects the widget of this object and of every child (the overlay's
  // object left out) and every box collider of them, each once.
  void MakeList();
  // Grey look and colliders off, or the normal look and colliders on.
  void SetGrayScale(bool bgray);
  bool isGray() const { return isGray_; }

  const std::vector<Engine::Ref<Widgets::Widget>>& widgets() const { return widgets_; }
  const std::vector<Engine::Ref<Widgets::BoxCollider>>& colliders() const { return colliders_; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<Widgets::Widget>> widgets_;
  std::vector<Engine::Color> normalColors_;  // each widget's colour when it turned grey
  std::vector<Engine::Ref<Widgets::BoxCollider>> colliders_;
  bool isGray_ = false;
};
