/*
 * Scrolls a line of text leftward through a panel, pass after pass, and can report when a given
 * number of passes is done. Init measures the panel and must run before Set, which starts a text;
 * Update then advances moved_range, from which PlaceLabel derives the position.
 */
#include "ui/kit/x/xui_slide_label.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<XUISlideLabel>()
      .Inherits<XUIComponent>()
      .Field("label", &XUISlideLabel::label)
      .Field("panel", &XUISlideLabel::panel)
      .Field("speed", &XUISlideLabel::speed)
      .Field("start_empty", &XUISlideLabel::start_empty)
      .Field("delay_time", &XUISlideLabel::delay_time)
      .Field("text", &XUISlideLabel::text);
  Engine::Messages::Register<XUISlideLabel>("Test", &XUISlideLabel::Test);
  return true;
}();
}  // namespace

void XUISlideLabel::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(label);
  v(panel);
}

void XUISlideLabel::Init() {
  if (!panel) panel = GetComponent<Widgets::Panel>();
  if (!label) label = GetComponentInChildren<Widgets::Label>(true);
  if (panel) bg_width = panel->baseClipRegion().z;
  if (label) {
    // With the pivot on the left, x is the text's left edge, and half the panel's width puts it at
    // the right border.
    label->pivot(Widgets::Pivot::Left);
    Engine::Vector3 start = label->transform()->localPosition();
    start.x = bg_width / 2;
    label_start_position = start;
    label->transform()->localPosition(start);
    label->overflowMethod(Widgets::Label::Overflow::ResizeFreely);
  }
}

void XUISlideLabel::Set(const std::string& _text, float _speed, int _count, std::function<void()> callbackEnd) {
  speed = _speed;
  // Without start_empty the text begins at the panel's left border: for a width of 400, x = 200 -
  // 400 = -200.
  moved_range = start_empty ? 0 : bg_width;
  if (label) {
    label->text(_text);
    // Measured after the text is set, since the pass length depends on it.
    label_width = static_cast<float>(label->width());
  }
  onSlideEnd = std::move(callbackEnd);
  wait_time = 0;
  slide_count = _count;
  // The new text stands at its start through the delay, not where the last
  // text had scrolled to.
  PlaceLabel();
}

void XUISlideLabel::PlaceLabel() {
  if (label) {
    label->transform()->localPosition(
        {label_start_position.x - moved_range, label_start_position.y, label_start_position.z});
  }
}

void XUISlideLabel::SetLabelColor(Engine::Color color) {
  if (label) label->color = color;
}

void XUISlideLabel::Test() {
  Init();
  Set(text, 10, 1, nullptr);
}

void XUISlideLabel::Update() {
  const auto dt = static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
  // wait_time is reset only in Set, so the delay comes before the first pass alone.
  if (wait_time < delay_time) {
    wait_time += dt;
    return;
  }
  moved_range += speed * dt;
  // A panel of 400 and a text of 600 take 1000 units until the text's end has left.
  if (moved_range > label_width + bg_width) {
    moved_range = 0;
    // A count of 0 or less scrolls endlessly without a callback; after the last counted pass the
    // text also keeps scrolling.
    if (slide_count >= 1) {
      --slide_count;
      if (slide_count == 0 && onSlideEnd) {
        // The callback may Set a new text (and a new callback) on this label.
        std::function<void()> end = onSlideEnd;
        end();
      }
    }
  }
  PlaceLabel();
}
