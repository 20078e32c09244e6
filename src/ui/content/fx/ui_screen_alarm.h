#pragma once
// The screen alarm that fleets approaching the player's station raise, opened
// on the uncontrollable layer by the game modes. While open it follows the
// radar's approaches by itself: red with its top and bottom decorations while
// an attack or a scout approaches, green while only supports do, and it
// closes itself when no approach is left.
#include <memory>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"

namespace Widgets {
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class RadarApproachList;
class SituationDataList;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Fx::Screen {

class UiScreenAlarm : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Fx.Screen.UiScreenAlarm";
  UiScreenAlarm();
  UiScreenAlarm(const UiScreenAlarm& other);
  ~UiScreenAlarm() override;

  Engine::Ref<Widgets::Widget> widgetDecoTop;
  Engine::Ref<Widgets::Widget> widgetDecoBottom;
  Engine::Ref<Widgets::Sprite> spriteAlarm;
  Engine::Color COLOR_ATTACK_ALARM{178.0f / 255.0f, 0.0f, 0.0f, 1.0f};
  Engine::Color COLOR_SUPPORT_ALARM{0.0f, 178.0f / 255.0f, 9.0f / 255.0f, 1.0f};

  void OnRecvApproachList(const std::shared_ptr<Zov::Data::Target::RadarApproachList>& data);
  void OnRecvSituationDataList(const std::shared_ptr<Zov::Data::Target::SituationDataList>& data);
  bool IsEnableBackAction() override { return false; }

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Show(bool hostile);
  struct Callbacks;
  std::unique_ptr<Callbacks> _callbacks;
};

}  // namespace Zov::Scene::Ui::Content::Fx::Screen
