#pragma once
// The popup part of the UI facade that the layers below the UI framework
// call: opening a popup by its class name with its content, and closing the
// open popup of a class. The UI framework installs its implementation with
// `UiPopups::SetSeam`; until then both do nothing. Tests install a recording
// one.
#include <memory>
#include <string>
#include <vector>

namespace Zov {

class IUiPopupSeam {
 public:
  virtual ~IUiPopupSeam() = default;
  // Opens the popup (full class name) and gives it its content (SetContent).
  virtual void OpenPopUp(const std::string& popupClass, const std::vector<std::string>& content) = 0;
  virtual void ClosePopUp(const std::string& popupClass) = 0;
};

class UiPopups {
 public:
  static void OpenPopUp(const std::string& popupClass, const std::vector<std::string>& content = {});
  static void ClosePopUp(const std::string& popupClass);
  // Installs the UI framework's implementation (null: none).
  static void SetSeam(std::shared_ptr<IUiPopupSeam> seam);
};

}  // namespace Zov
