#include "ui/content/skin/ui_frame_skin_view.h"

#include "platform/engine/template.h"

namespace Zov::Scene::Ui::Content::Skin {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiFrameSkinView>().Inherits<Vantel::Framework::UI::UiFrame>();
  return true;
}();
}  // namespace

Engine::Ref<UiFrameSkinView> UiFrameSkinView::Set(const std::string& accountId, const std::string& suffix) {
  accountId_ = accountId;
  suffix_ = suffix;
  return Engine::Ref<UiFrameSkinView>(this);
}

}  // namespace Zov::Scene::Ui::Content::Skin
