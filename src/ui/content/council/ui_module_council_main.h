#pragma once
// The council hub of one sector, as the screens that open it rely on it: it
// is opened as content after the sector's council information arrived and is
// told the sector. It shows the sector's name and id from the council record
// the store holds; the hub's tabs, coins and consul come with the council
// screens.
#include <cstdint>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui::Content::Council {

class UiModuleCouncilMain : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiModuleCouncilMain";
  UiModuleCouncilMain() = default;
  UiModuleCouncilMain(const UiModuleCouncilMain&) = default;

  Engine::Ref<Widgets::Label> labelServerNameValue;

  // Shows the council of the sector (-1 for the player's own).
  void SetContent(int64_t sectorId);
  void Refresh();
  int64_t ServerId() const { return _serverId; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int64_t _serverId = -1;
};

}  // namespace Zov::Scene::Ui::Content::Council
