#pragma once
// The X framework's button: one toolkit button, a caption and two sub labels
// (costs and times), a cover shown while the button is disabled, and a small
// layout rule that stacks the labels (off unless `ignore_pivot` is cleared).
// Screens set its single click action with SetEvent and show or hide the
// whole button with SetEnable.
#include <cstdint>
#include <functional>

#include "platform/engine/date_time.h"
#include "platform/widgets/event_delegate.h"
#include "ui/kit/x/xui_component.h"

namespace Widgets {
class Button;
}
class XUILabel;

class XUIButton : public XUIComponent {
 public:
  XUIButton() = default;
  XUIButton(const XUIButton& other) = default;

  Engine::Ref<Widgets::Button> button;
  Engine::Ref<XUILabel> main_label;
  Engine::Ref<XUILabel> sub_label1;  // sub label index 0
  Engine::Ref<XUILabel> sub_label2;  // sub label index 1
  // Horizontal offset of the sub labels when both show.
  int pivotX = 0;
  // Vertical offset between the caption and the sub labels.
  int pivotY = 0;
  Engine::Ref<XUIComponent> disable_overlay;
  bool ignore_pivot = true;
  bool is_call_cache_Default_color = false;

  void SetMainLabel(const std::string& _text);
  // Index 0 or 1; any other index changes no label.
  void SetSubLabel(int index, const std::string& text, bool reset);
  void SetSubLabelCount(int index, int count, int type, bool reset);
  void SetSubLabelNeed(int index, int64_t count, int64_t need, int type);
  void SetSubLabelTime(int index, const Engine::DateTime& time, int type);
  // Hides both sub labels and puts the labels back at the centre.
  void ResetLabel();
  void ResetLabelPosition(bool breset);
  void TestLabelPosition() { ResetLabelPosition(false); }

  // Appends a handler to the click list; the handle removes it again.
  Widgets::EventDelegateList::Handle AddEvent(std::function<void()> action);
  // The click list becomes this one action.
  void SetEvent(std::function<void()> action);
  void RemoveEvent(Widgets::EventDelegateList::Handle eventDel);

  // The first call records the button's default colour (where its hover and
  // press tints start) before graying.
  void SetGrayScale(bool bgray) override;
  // Shows or hides the whole button; the cover shows while it is disabled,
  // and the sub labels stay hidden until a sub-label setter shows them.
  void SetEnable(bool benable) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<XUILabel> SubLabel(int index) const;
};
