#pragma once
// A ticker: one line of text scrolls from right to left through a clipping
// panel, a given number of passes, then calls back and keeps scrolling until
// its owner hides it or sets a new text. A pass runs from the text's left
// edge at the panel's right edge until its right edge has left on the left.
#include <functional>
#include <string>

#include "platform/engine/math.h"
#include "ui/kit/x/xui_component.h"

namespace Widgets {
class Label;
class Panel;
}  // namespace Widgets

class XUISlideLabel : public XUIComponent {
 public:
  XUISlideLabel() = default;
  XUISlideLabel(const XUISlideLabel& other) = default;

  Engine::Ref<Widgets::Label> label;
  Engine::Ref<Widgets::Panel> panel;
  float speed = 10;  // local units per second
  float moved_range = 0;
  float label_width = 0;
  float bg_width = 0;
  // The first pass starts with the text outside the panel.
  bool start_empty = false;
  // Seconds held still after each Set.
  float delay_time = 0;
  float wait_time = 0;
  Engine::Vector3 label_start_position{0, 0, 0};
  std::string text;
  // Passes left before onSlideEnd; 0 or less: endless.
  int slide_count = 0;
  std::function<void()> onSlideEnd;

  void Init();
  void Set(const std::string& _text, float _speed, int _count, std::function<void()> callbackEnd);
  void SetLabelColor(Engine::Color color);
  void Test();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override { Init(); }
  void Update() override;

 private:
  // The text at its place for `moved_range`.
  void PlaceLabel();
};
