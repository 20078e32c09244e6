#pragma once
// The press-and-hold tooltip of a widget: the title, text, display time and
// whether it shows at once, kept on the widget's object for the tooltip
// view to show when the widget is pressed.
#include <string>

#include "platform/engine/component.h"

namespace Zov::Scene::Ui::Content::Tooltip {

class UiFrameTooltip : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Tooltip.UiFrameTooltip";

  UiFrameTooltip() = default;
  UiFrameTooltip(const UiFrameTooltip&) = default;
  ~UiFrameTooltip() override;

  UiFrameTooltip& SetTitle(std::string title);
  UiFrameTooltip& SetMainText(std::string mainText);
  // Seconds the tooltip stays; 0 keeps it until it is closed.
  UiFrameTooltip& SetRemainTime(int seconds);
  // At once on a press, instead of after a 0.5-second hold.
  UiFrameTooltip& SetInstanceShow(bool instanceShow);

  const std::string& title() const { return title_; }
  const std::string& mainText() const { return mainText_; }
  int remainTime() const { return remainTime_; }
  bool instanceShow() const { return instanceShow_; }

 private:
  std::string title_;
  std::string mainText_;
  int remainTime_ = 0;
  bool instanceShow_ = true;
};

}  // namespace Zov::Scene::Ui::Content::Tooltip
