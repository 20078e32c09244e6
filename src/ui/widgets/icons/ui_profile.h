#pragma once
// The small profile page: the commander's experience bar, refreshed while
// the page is awake, and a widget shown only while it is open.
#include <memory>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class CommanderInformation;
}

namespace Zov::Scene::Ui::Content {

class UiProfile : public UiPageForZov {
 public:
  UiProfile() = default;
  UiProfile(const UiProfile& other)
      : UiPageForZov(other), spriteExp(other.spriteExp), widgetUiConditions(other.widgetUiConditions) {}
  ~UiProfile() override;

  // A filled sprite.
  Engine::Ref<Widgets::Sprite> spriteExp;
  Engine::Ref<Widgets::Widget> widgetUiConditions;

  void InitializePage() override;
  // The bar fills to the whole percent of experience (57.9 fills 0.57); the
  // argument is not read.
  void UpdateCommander(const std::shared_ptr<Data::Target::CommanderInformation>& information);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Subscribe();
  void Unsubscribe();

  struct Binding;
  std::shared_ptr<Binding> _binding;
};

}  // namespace Zov::Scene::Ui::Content
