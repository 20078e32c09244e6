#pragma once
// The appointment page of one sector's council: told the sector, it asks
// for that sector's council information again and shows the sector and its
// consul from what the store then holds; the offices' lists come with the
// council screens.
#include <cstdint>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Council {

class UiCouncilAppointment : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilAppointment";
  UiCouncilAppointment() = default;
  UiCouncilAppointment(const UiCouncilAppointment&) = default;

  Engine::Ref<Widgets::Label> labelServerName;
  Engine::Ref<Widgets::Label> labelConsulName;
  // The sector settings, offered to the consul of the page's sector only.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonServer;
  Engine::Ref<Widgets::Label> labelServer;
  // The reward packages, offered to the consul and the elder.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReward;
  Engine::Ref<Widgets::Label> labelReward;
  // The consul's position: opens the position popup on its holder or none.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConsul;
  Engine::Ref<Widgets::Label> labelConsul;

  void SetContent(int64_t serverId);
  void Refresh();
  int64_t ServerId() const { return _serverId; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int64_t _serverId = -1;
};

}  // namespace Zov::Scene::Ui::Content::Council
