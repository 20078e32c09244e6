#pragma once
// One event of a list: its name, and a move button that takes the player to
// the event's own screen and then runs what its owner asked for (a popup
// closes itself, say). The event centre's list and the daily briefing show
// their events through it.
#include <functional>
#include <memory>

#include "core/ui/ui_frame.h"
#include "data/state/progress/event_center.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Event::Center {

class UiFrameEventListItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Center.UiFrameEventListItem";
  // The shortcut node that opens an event's screen after its checks.
  static constexpr const char* kClickEventNode = "Zov.Shortcut.Node.ClickEvent";

  UiFrameEventListItem() = default;
  UiFrameEventListItem(const UiFrameEventListItem& other);
  ~UiFrameEventListItem() override;
  static void RegisterTypes();

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove;

  // Shows the event; none shows nothing.
  void Set(const Zov::Data::Target::EveneCenter::InformationPtr& information);
  void SetActiveMoveButton(bool active);
  void SetOnMoveEventPage(std::function<void()> action);
  const Zov::Data::Target::EveneCenter::InformationPtr& Information() const { return _information; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickMove();

  Zov::Data::Target::EveneCenter::InformationPtr _information;
  std::function<void()> _onMoveEventPage;
};

}  // namespace Zov::Scene::Ui::Content::Event::Center
