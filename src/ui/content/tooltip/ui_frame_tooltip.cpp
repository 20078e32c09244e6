/*
 * Holds the settings of one tooltip: each setter overwrites a single field and returns the same
 * component, so calls chain in any order, and a skipped setter leaves its field's default.
 */
#include "ui/content/tooltip/ui_frame_tooltip.h"

namespace Zov::Scene::Ui::Content::Tooltip {

UiFrameTooltip::~UiFrameTooltip() = default;

UiFrameTooltip& UiFrameTooltip::SetTitle(std::string title) {
  title_ = std::move(title);
  return *this;
}

UiFrameTooltip& UiFrameTooltip::SetMainText(std::string mainText) {
  mainText_ = std::move(mainText);
  return *this;
}

UiFrameTooltip& UiFrameTooltip::SetRemainTime(int seconds) {
  remainTime_ = seconds;
  return *this;
}

UiFrameTooltip& UiFrameTooltip::SetInstanceShow(bool instanceShow) {
  instanceShow_ = instanceShow;
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Tooltip
