#pragma once
// The frame template list: one frame template per frame class, looked up by
// the frame's class (an asset), and its scene-component twin.
#include "core/pool/template_list.h"
#include "core/ui/ui_frame.h"

namespace Vantel::Framework::UI {

class UiFrameTemplateList : public TemplateList<UiFrameTemplateList, UiFrame> {};

class UiFrameTemplateManager : public TemplateManager<UiFrameTemplateManager, UiFrame> {
 public:
  UiFrameTemplateManager() = default;
  UiFrameTemplateManager(const UiFrameTemplateManager&) = default;
};

}  // namespace Vantel::Framework::UI
