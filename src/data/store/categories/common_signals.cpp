// The Common category's signal containers: app-wide signals that listeners
// reach through the store by target name, kept only by the store's registries.
#include "data/store/categories/common.h"

#include "data/state/base/common_targets.h"
#include "data/state/base/radar_data.h"
#include "data/state/commander/common_targets.h"
#include "data/store/account_state.h"
#include "data/store/managed_data.h"
#include "data/store/push_shortcut.h"
#include "data/store/signal_targets.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;

// Each Create result is discarded, so Common has no handle or accessor for these signals, unlike
// the notices. make_shared needs the complete target type, so a new signal also needs the header
// that defines it included above. Running this again builds a new container and a new target for
// each signal.
void Manager::Common::InitSignals() {
  ManagedData<T::RefreshFlag>::Create(std::make_shared<T::RefreshFlag>());
  ManagedData<T::OnShowMainUi>::Create(std::make_shared<T::OnShowMainUi>());
  ManagedData<T::OnHideMainUi>::Create(std::make_shared<T::OnHideMainUi>());
  // From here some signals name a source type after the target. This one comes from Source itself,
  // while the packet types come from Source::Packet through the alias P. Start and end have
  // separate targets and separate source types, so a listener can tell them apart by target alone.
  ManagedData<T::OnStartMode, Source::StartMode>::Create(std::make_shared<T::OnStartMode>());
  ManagedData<T::OnEndMode, Source::EndMode>::Create(std::make_shared<T::OnEndMode>());
  ManagedData<T::OnGoToIntroScene, Source::GoToIntroScene>::Create(std::make_shared<T::OnGoToIntroScene>());
  ManagedData<T::OnGoToPatchScene, Source::GoToPatchScene>::Create(std::make_shared<T::OnGoToPatchScene>());
  ManagedData<T::OnLoadStart, Source::LoadStart>::Create(std::make_shared<T::OnLoadStart>());
  ManagedData<T::OnLoadEnd, Source::LoadEnd>::Create(std::make_shared<T::OnLoadEnd>());
  ManagedData<T::OnApplicationResumed, Source::ApplicationResumed>::Create(std::make_shared<T::OnApplicationResumed>());
  // The source is a socket protocol message type, which lives outside Zov::Data and is therefore
  // written with its full path.
  ManagedData<T::OnSocketLogIn, Zov::Net::Socket::Protocol::RESPONSE_LOGIN>::Create(std::make_shared<T::OnSocketLogIn>());
  ManagedData<T::OnInstantMessageRecieve, Zov::Net::Socket::Protocol::INSTANCE_MESSAGE_NOTIFY>::Create(
      std::make_shared<T::OnInstantMessageRecieve>());
  // The profile image has no packet type of its own here: it is tied to the account packet, so a
  // change to P::Account concerns this target too.
  ManagedData<T::ProfileImageData, P::Account>::Create(std::make_shared<T::ProfileImageData>());
  // Request and completion are separate signals, for upgrading and for destroying a module, which
  // makes four containers. Code that waits for the finished result has to name the Complete
  // target.
  ManagedData<T::OnResponseModuleUpgradeRequest, Source::ResponseModuleUpgradeRequest>::Create(std::make_shared<T::OnResponseModuleUpgradeRequest>());
  ManagedData<T::OnResponseModuleUpgradeComplete, Source::ResponseModuleUpgradeComplete>::Create(std::make_shared<T::OnResponseModuleUpgradeComplete>());
  ManagedData<T::OnResponseModuleDestroyRequest, Source::ResponseModuleDestroyRequest>::Create(std::make_shared<T::OnResponseModuleDestroyRequest>());
  ManagedData<T::OnResponseModuleDestroyComplete, Source::ResponseModuleDestroyComplete>::Create(std::make_shared<T::OnResponseModuleDestroyComplete>());
  ManagedData<T::SituationDataList, P::SituationList>::Create(std::make_shared<T::SituationDataList>());
  ManagedData<T::OnResourcesGatherNotify>::Create(std::make_shared<T::OnResourcesGatherNotify>());
  ManagedData<T::OnCreditGatherNotify>::Create(std::make_shared<T::OnCreditGatherNotify>());
  // Names a source type, unlike the two gather signals just above, which are created with the
  // target alone.
  ManagedData<T::OnShipCoastNotify, Net::Web::Extra>::Create(std::make_shared<T::OnShipCoastNotify>());
  ManagedData<T::DataHero::OnHeroGachaResultNotify, P::HeroGachaResult>::Create(std::make_shared<T::DataHero::OnHeroGachaResultNotify>());
  ManagedData<T::DataHero::OnNotifyHeroStarUpResult, P::NotifyHeroStarUp>::Create(std::make_shared<T::DataHero::OnNotifyHeroStarUpResult>());
  ManagedData<T::DataHero::OnNotifyHeroUpgradeSkill, P::NotifyHeroUpgradeSkill>::Create(std::make_shared<T::DataHero::OnNotifyHeroUpgradeSkill>());
  ManagedData<T::DataHero::OnNotifyHeroAddExp, P::NotifyHeroAddExp>::Create(std::make_shared<T::DataHero::OnNotifyHeroAddExp>());
  ManagedData<T::OnNotifyReceiveItems>::Create(std::make_shared<T::OnNotifyReceiveItems>());
  ManagedData<T::OnUiRefresh>::Create(std::make_shared<T::OnUiRefresh>());
  ManagedData<T::OnPushShortcut>::Create(std::make_shared<T::OnPushShortcut>());
  ManagedData<T::OnTutorialCinematicEnd, Source::TutorialCinematicEnd>::Create(std::make_shared<T::OnTutorialCinematicEnd>());
  ManagedData<T::OnPaidWorkbenchActivated>::Create(std::make_shared<T::OnPaidWorkbenchActivated>());
  ManagedData<T::OnAddBattleInEntities>::Create(std::make_shared<T::OnAddBattleInEntities>());
  ManagedData<T::OnRemoveBattleInEntities>::Create(std::make_shared<T::OnRemoveBattleInEntities>());
  ManagedData<T::OnLobbyModuleCommandClosed>::Create(std::make_shared<T::OnLobbyModuleCommandClosed>());
  ManagedData<T::OnAllPopupClosed>::Create(std::make_shared<T::OnAllPopupClosed>());
  ManagedData<T::NofityPurchaseDataChanged>::Create(std::make_shared<T::NofityPurchaseDataChanged>());
  // A different type from T::OnLobbyModuleCommandClosed above, with a container of its own, so a
  // listener has to name the one it means.
  ManagedData<T::Lobby::OnCloseLobbyModuleCommand>::Create(std::make_shared<T::Lobby::OnCloseLobbyModuleCommand>());
}

}  // namespace Zov::Data
