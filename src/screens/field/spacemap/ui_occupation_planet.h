#pragma once
// One occupation-planet zone on the space map: a button with at most one war
// mark (attacking, attacked, defending, open to capture), a trade mark and
// the holder guild's short name.
#include <string>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Field::SpaceMap {

class UiOccupationPlanet : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.SpaceMap.UiOccupationPlanet";
  UiOccupationPlanet() = default;
  UiOccupationPlanet(const UiOccupationPlanet&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonPlanet;
  Engine::Ref<Widgets::Widget> widgetAttack;
  Engine::Ref<Widgets::Widget> widgetDefense02;
  Engine::Ref<Widgets::Widget> widgetDefense01;
  Engine::Ref<Widgets::Widget> widgetScramble;
  Engine::Ref<Widgets::Widget> widgetTrade;
  Engine::Ref<Widgets::Widget> widgetGuildName;
  Engine::Ref<Widgets::Label> labelGuildName;

  // Every setter returns the marker, so that the space map chains them.
  // Every mark hidden.
  Engine::Ref<UiOccupationPlanet> Init();
  // The four war marks hidden.
  void ResetState();
  // Each hides the other war marks first: one war mark at a time.
  Engine::Ref<UiOccupationPlanet> SetAttack(bool value);
  Engine::Ref<UiOccupationPlanet> SetAttacked(bool value);
  Engine::Ref<UiOccupationPlanet> SetDefence(bool value);
  Engine::Ref<UiOccupationPlanet> SetScramble(bool value);
  Engine::Ref<UiOccupationPlanet> SetTrade(bool value);
  // An empty name hides the tag.
  Engine::Ref<UiOccupationPlanet> SetName(const std::string& name);
  const Engine::Ref<DevKit_::Button_::ElementButton>& Button() const { return buttonPlanet; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Field::SpaceMap
