#pragma once
// Stands in for the HUD menu a row frame sits in: it counts the frame's
// "OnChildChanged" that reaches it up the parent chain.
#include "platform/engine/component.h"
#include "platform/engine/messages.h"
#include "platform/engine/template.h"

namespace HudFramesTest {

class MenuProbe : public Engine::Component {
 public:
  MenuProbe() = default;
  MenuProbe(const MenuProbe&) = default;
  void OnChildChanged() { ++heard; }
  int heard = 0;

  static void RegisterTypes() {
    static const bool registered = [] {
      Engine::TemplateTypes::Register<MenuProbe>("HudTestMenuProbe");
      Engine::Messages::Register<MenuProbe>("OnChildChanged", &MenuProbe::OnChildChanged);
      return true;
    }();
    (void)registered;
  }
};

}  // namespace HudFramesTest
