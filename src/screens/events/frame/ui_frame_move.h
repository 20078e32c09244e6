#pragma once
// The buttons under an event page that take the player where the event is
// played: to the field (or the event's own place there), and for the
// festival to its exchange store. Neither goes anywhere once the event has
// ended.
#include <cstdint>
#include <memory>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class BaseEvent;
}

namespace Zov::Scene::Ui::Content::Event::Frame {

class UiFrameMove : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameMove";
  static constexpr int32_t kTextMoveField = 101854;
  static constexpr int32_t kTextMoveStore = 105403;
  static constexpr int32_t kTextEnded = 101559;
  // shortcut_base rows: the festival's and sunk ship's place, the pirate raid's.
  static constexpr int32_t kShortcutFestaField = 3003563;
  static constexpr int32_t kShortcutPirateRaid = 3003501;
  static constexpr const char* kGoToFieldNode = "Zov.Shortcut.Node.GoToField";
  static constexpr const char* kStorePage = "Zov.Scene.Ui.Content.Event.NocturnFesta.UiNocturnFestaStore";

  UiFrameMove() = default;
  UiFrameMove(const UiFrameMove& other);
  ~UiFrameMove() override;

  Engine::Ref<Widgets::Table> table;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMoveField, buttonMoveStore;
  Engine::Ref<Widgets::Label> labelMoveField, labelMoveStore;

  void Set(const std::shared_ptr<Zov::Data::Target::BaseEvent>& event);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // True (after its toast) when there is no event or it has ended.
  bool Ended() const;
  void OnClickMoveField();
  void OnClickMoveStore();

  std::shared_ptr<Zov::Data::Target::BaseEvent> _data;
};

}  // namespace Zov::Scene::Ui::Content::Event::Frame
