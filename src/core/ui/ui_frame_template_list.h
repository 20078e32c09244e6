#pragma once
// The frame template list: one frame template per frame class, looked up by
// the frame's class (an asset), and its scene-component twin.
//
// Lists are files: a list resource names the template resources it holds,
//   { "templates": ["ui_frame/MessageBox", "ui_frame/UiLoadingPopup"] }
// and each template resource is a template file (core/ui/template_file.h)
// whose root carries the frame's component. The two lists of the client are
// "UiIntroFrameTemplateList" (built in) and "UiFrameTemplateList" of the
// bundle "ui_frame" (the resource "ui_frame/UiFrameTemplateList").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool/template_list.h"
#include "core/ui/ui_frame.h"

namespace Vantel::Framework::UI {

class UiFrameTemplateList : public TemplateList<UiFrameTemplateList, UiFrame> {
 public:
  // The names of the two lists' resources.
  static constexpr const char* kIntroListResource = "UiIntroFrameTemplateList";
  static constexpr const char* kBundleListResource = "ui_frame/UiFrameTemplateList";
  // At most this many templates in one list.
  static constexpr size_t kMaxTemplates = 4096;

  // The list read from a list resource: none (with an error line) when the
  // resource is missing or does not read. A listed template that does not
  // read or whose root holds no frame is left out with an error line
  // "Template list '<list>': ...", as is a frame class listed twice.
  static std::shared_ptr<UiFrameTemplateList> Load(const std::string& resourceName);
  // The same from the list's text.
  static std::shared_ptr<UiFrameTemplateList> FromText(std::string_view text, const std::string& name);

  // The list's name (its resource) and the template resources it was read
  // from, in order, those left out included.
  std::string Name;
  std::vector<std::string> TemplateResources;
};

class UiFrameTemplateManager : public TemplateManager<UiFrameTemplateManager, UiFrame> {
 public:
  UiFrameTemplateManager() = default;
  UiFrameTemplateManager(const UiFrameTemplateManager&) = default;
};

}  // namespace Vantel::Framework::UI
