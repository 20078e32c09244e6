#pragma once
// A tab of the event screens: a toggle whose labels all carry the tab's name,
// with a red dot.
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::Event::Center {

class UiFrameTabItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Center.UiFrameTabItem";
  UiFrameTabItem() = default;
  UiFrameTabItem(const UiFrameTabItem& other);
  ~UiFrameTabItem() override;

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleTabItem;
  std::vector<Engine::Ref<Widgets::Label>> labelName;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddot;

  UiFrameTabItem& SetText(const std::string& text);
  UiFrameTabItem& SetReddot(bool on);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Event::Center
