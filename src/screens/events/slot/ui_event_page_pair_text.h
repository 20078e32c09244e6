#pragma once
// A title and a value on one line; a label whose text is empty is hidden,
// so a line with no value shows its title alone.
#include <string>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

class UiEventPagePairText : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.Items.UiEventPagePairText";
  UiEventPagePairText() = default;
  UiEventPagePairText(const UiEventPagePairText& other);
  ~UiEventPagePairText() override;

  Engine::Ref<Widgets::Label> labelTitle, labelValue;

  void Set(const std::string& title, const std::string& value);
  void Set(const std::string& title) { Set(title, std::string()); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
