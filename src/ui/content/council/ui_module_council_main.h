#pragma once
// The council hub of one sector: opened as content after the sector's
// council information arrived and told the sector. Its header shows the
// sector's name and flag, the council's and the player's noble coins, and the
// consul; while there is none, the master of the guild holding the centre
// council sees the election's countdown and the appointment button.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/time/itimer.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace Rx {
class CompositeDisposable;
}  // namespace Rx
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}  // namespace Zov::Scene::Ui
namespace DevKit_::Button_ {
class ElementButton;
}  // namespace DevKit_::Button_
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}

namespace Zov::Data::Target {
class OnNotifyCouncilHackingGatherResourceInfo;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Council {

class UiCouncilGatherNobleCoinItem;

class UiModuleCouncilMain : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiModuleCouncilMain";
  UiModuleCouncilMain();
  UiModuleCouncilMain(const UiModuleCouncilMain&);
  ~UiModuleCouncilMain() override;

  Engine::Ref<Widgets::Label> labelServerNovelCoin;
  Engine::Ref<UiCouncilGatherNobleCoinItem> uiframeServerGatherCoin;
  Engine::Ref<Widgets::Label> labelServerNovelCoinValue;
  Engine::Ref<Widgets::Label> labelPersonalNovelCoinValue;
  Engine::Ref<Widgets::Label> labelPersonalNovelCoin;
  Engine::Ref<UiCouncilGatherNobleCoinItem> uiframePersonalGatherCoin;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonContribution;
  Engine::Ref<Widgets::Label> labelContribution;
  Engine::Ref<Widgets::Sprite> spriteFlag;
  Engine::Ref<Widgets::Label> labelServerNameValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAppointmentConsul;
  Engine::Ref<Widgets::Label> labelAppointmentConsul;
  Engine::Ref<Widgets::Label> labelAppointmentConsulTimeleft;
  Engine::Ref<Widgets::Sprite> spriteIconSymbol;
  Engine::Ref<Widgets::Label> labelConsulName;
  Engine::Ref<UiCommanderProfile> commanderConsul;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupTabBtn;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleAssembly;
  std::vector<Engine::Ref<Widgets::Label>> labelAssembly;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleAffairs;
  std::vector<Engine::Ref<Widgets::Label>> labelAffairs;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleHacking;
  std::vector<Engine::Ref<Widgets::Label>> labelHacking;

  // Shows the council of the sector (-1 for the player's own) and asks the
  // server for it and for the centre council's occupation.
  void SetContent(int64_t sectorId);
  void Refresh();
  // Tab 0 the assembly, 1 the affairs, 2 the hacking: opened alone on the
  // page and told to load; any other index does nothing.
  void TogglegroupTabBtn_onToggleChangeToTrue(int index);
  // A coin theft changed the council's and the player's coins: both badges play.
  void UpdateOnNotifyCouncilHackingGatherResourceInfo(
      const std::shared_ptr<Data::Target::OnNotifyCouncilHackingGatherResourceInfo>& notice);
  int64_t ServerId() const { return _serverId; }
  // The countdown running now (the election's or the conquest's), or null.
  const Vantel::Utility::ITimerPtr& RunningTimer() const { return _timer; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopTimer();
  void HideAppointment();
  Vantel::Utility::ITimerPtr _timer;
  std::shared_ptr<Rx::CompositeDisposable> _cancelables;
  int64_t _serverId = -1;
};

}  // namespace Zov::Scene::Ui::Content::Council
