#pragma once
// The game's own page bases, between the widget page model and every page
// of the game: plain pages (layers, popups, most screens) and shell pages
// (the content root, the content shells, the popup page).
#include "core/ui/ui_page_for_widget.h"
#include "core/ui/ui_shell_page_for_widget.h"

namespace Zov::Scene::Ui {

class UiPageForZov : public Vantel::Framework::UI::Widget::UiPageForWidget {
 public:
  UiPageForZov() = default;
  UiPageForZov(const UiPageForZov&) = default;
};

class UiShellPageForZov : public Vantel::Framework::UI::Widget::UiShellPageForWidget {
 public:
  UiShellPageForZov() = default;
  UiShellPageForZov(const UiShellPageForZov&) = default;
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace Zov::Scene::Ui
