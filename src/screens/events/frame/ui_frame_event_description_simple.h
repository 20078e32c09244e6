#pragma once
// A title, a text and a row of captioned icons, as an event describes what
// it is about. The icons are pooled: a new content hides them all, and the
// next icons reuse the hidden ones before any is made.
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Grid;
class Label;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content::Event::Slot::Items::Item {
class UiEventDescriptionIcon;
}

namespace Zov::Scene::Ui::Content::Event {

class UiFrameEventDescriptionSimple : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiFrameEventDescriptionSimple";
  using Icon = Slot::Items::Item::UiEventDescriptionIcon;

  UiFrameEventDescriptionSimple() = default;
  UiFrameEventDescriptionSimple(const UiFrameEventDescriptionSimple& other);
  ~UiFrameEventDescriptionSimple() override;

  Engine::Ref<Widgets::Label> labelTitle, labelDescription;
  Engine::Ref<Widgets::Grid> gridIcon;
  Engine::Ref<Icon> iconTemplate;
  // The icons shown, in the order they were added.
  std::vector<Engine::Ref<Icon>> ActiveIconList;

  UiFrameEventDescriptionSimple& SetContent(const std::string& title, const std::string& description);
  UiFrameEventDescriptionSimple& SetTitle(const std::string& title);
  UiFrameEventDescriptionSimple& SetDescription(const std::string& description);
  UiFrameEventDescriptionSimple& AddIcon(const std::string& iconName, const std::string& title);
  void PushAll();
  size_t PooledCount() const { return _pooledIcons.size(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<Icon>> _pooledIcons;
};

}  // namespace Zov::Scene::Ui::Content::Event
