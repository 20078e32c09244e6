/*
 * Registers the plain and shell page bases as kinds of UiPage during static initialization, and
 * passes the shell page's open and close to its widget base.
 */
#include "ui/framework/ui_page_for_zov.h"

#include "platform/engine/template.h"

namespace Zov::Scene::Ui {

namespace {
const bool kTypes = [] {
  using Vantel::Framework::UI::UiPage;
  Engine::TemplateTypes::Register<UiPageForZov>().Inherits<UiPage>();
  Engine::TemplateTypes::Register<UiShellPageForZov>().Inherits<UiPage>();
  return true;
}();
}  // namespace

void UiShellPageForZov::OnOpen() { UiShellPageForWidget::OnOpen(); }
void UiShellPageForZov::OnClose() { UiShellPageForWidget::OnClose(); }

}  // namespace Zov::Scene::Ui
