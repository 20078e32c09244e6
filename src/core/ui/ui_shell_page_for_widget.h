#pragma once
// The widget-toolkit shell: the shell behaviour on a widget page.
#include "core/ui/ui_page_for_widget.h"
#include "core/ui/ui_shell_page.h"

namespace Vantel::Framework::UI::Widget {

class UiShellPageForWidget : public UiShell<UiPageForWidget> {
 public:
  UiShellPageForWidget() = default;
  UiShellPageForWidget(const UiShellPageForWidget&) = default;
};

}  // namespace Vantel::Framework::UI::Widget
