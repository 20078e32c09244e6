#include "ui/content/event/ui_web_image.h"

#include "platform/engine/template.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {
const bool kUiWebImageTypes = [] {
  Engine::TemplateTypes::Register<UiWebImage>(UiWebImage::FullName);
  return true;
}();
}  // namespace

void UiWebImage::RegisterTypes() { (void)kUiWebImageTypes; }

UiWebImage::~UiWebImage() = default;

std::string UiWebImage::ImageFileName() const {
  if (_mainName.empty()) return {};
  return _mainName + "_" + _part + ".png";
}

}  // namespace Zov::Scene::Ui::Content::Event
