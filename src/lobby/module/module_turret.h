#pragma once
// The turret module: three activatable abilities, each shown by a turret of
// its own (entry i of turret_list serves ability i). The module is working
// while any ability runs; it shows one badge and one plate per running or
// cooling ability, beside its own at pivot 0.
#include <memory>
#include <string>
#include <vector>

#include "lobby/module/module_fix.h"

namespace Zov::Data {
enum class eTurret_Type : int32_t;
}

namespace Zov::Scene::Lobby::Module {

namespace Controller {
class TurretController;
}

class ModuleTurret : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleTurret";
  ModuleTurret();
  ModuleTurret(const ModuleTurret& other);
  ~ModuleTurret() override;

  // Set on the template: the turrets in ability order.
  std::vector<Engine::Ref<Controller::TurretController>> turret_list;

  // Work while any ability's active period runs, else the fixed kind's rule.
  ModuleState NextStateByModuleData() override;
  void Initalize(const std::string& moduleId) override;
  void Clear() override;
  void RefreshModule() override;
  // Plate 0 is the module's own; plate i (1 to 3) shows the countdown of
  // ability i - 1 over its own anchor.
  Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud> OpenHud(int32_t index) override;
  using LobbyModule::OpenHud;

  void OnRefreshModule(const std::shared_ptr<Zov::Data::Target::ModuleData>& changed);
  // The badge and plate of turret `index` (both at pivot index + 1).
  void RefreshHudState(int32_t index);
  // Asks the server to activate the ability.
  void Use(Zov::Data::eTurret_Type type);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  Engine::Ref<BaseStateIcon> OnOpenSubState(const Engine::Ref<BaseStateIcon>& opened) override;
  void SetHudContents(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring) override;

 private:
  struct Watch;
  std::unique_ptr<Watch> _watch;
};

}  // namespace Zov::Scene::Lobby::Module
