#pragma once
// The council war event's page: the rules of the fight for the sector's
// council seat in fixed texts, the council's current occupant with the time
// left in the conquest term, and the way to the council on the field.
#include <vector>
#include <cstdint>
#include <memory>

#include "core/time/itimer.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}
namespace Zov::Data::Target {
class EventCouncilWarData;
}

namespace Zov::Scene::Ui::Content::Event {

class UiEventCouncilWar : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiEventCouncilWar";
  static constexpr int32_t kEventCode = 7;
  // The council stands at this cell of the player's own sector.
  static constexpr int32_t kCouncilX = 600, kCouncilY = 600;
  static constexpr const char* kSelectFieldPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";

  UiEventCouncilWar() = default;
  UiEventCouncilWar(const UiEventCouncilWar& other);
  ~UiEventCouncilWar() override;

  Engine::Ref<Event::UiWebImage> eventimageBanner;
  Engine::Ref<Widgets::Label> labelState, labelStateTime, labelCurrent;
  Engine::Ref<Widgets::Sprite> spriteNoConsul;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Widget> widgetName;
  Engine::Ref<Widgets::Label> labelGuild, labelName;
  Engine::Ref<Widgets::Label> labelConsulTitle, labelConsulContent;
  // The six descriptions of the consul's rights, in order.
  std::vector<Engine::Ref<Widgets::Label>> labelConsulDesc;
  Engine::Ref<Widgets::Label> labelOccupiedTitle, labelCouncilTitle, labelCouncilDesc, labelTurretTitle,
      labelTurretDesc;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove;
  Engine::Ref<Widgets::Label> labelMove;

  // Keeps the event and asks for the council war's record.
  void SetContents(int32_t eventCode);
  void RefreshEventData(const std::shared_ptr<Zov::Data::Target::EventCouncilWarData>& data);
  int32_t SelectEventData() const { return _selectEventData; }

  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Unbind();
  void EndTimer();
  void OnClickMove();

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  int32_t _selectEventData = 0;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _updateDisposable;
};

}  // namespace Zov::Scene::Ui::Content::Event
