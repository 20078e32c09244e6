#include "data/store/categories/common.h"

#include "data/store/managed_data.h"
#include "data/store/signal_targets.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;

std::shared_ptr<IManagedData<T::OnAccountExtraInfo>> Manager::Common::_accountExtraInfo;
std::shared_ptr<IManagedData<T::OnRefreshTime>> Manager::Common::_onRefreshTime;

namespace {

template <class TTarget, class... TSource>
std::shared_ptr<ManagedData<TTarget, TSource...>> Make() {
  return ManagedData<TTarget, TSource...>::Create(std::make_shared<TTarget>());
}

template <class TTarget>
std::shared_ptr<TTarget> ValueOf(const std::shared_ptr<IManagedData<TTarget>>& data) {
  Manager::EnsureCreated();
  return data ? data->Value() : nullptr;
}

template <class TTarget>
void SetValueOf(const std::shared_ptr<IManagedData<TTarget>>& data, const std::shared_ptr<TTarget>& value) {
  Manager::EnsureCreated();
  if (data) data->SetValue(value);
}

}  // namespace

void Manager::Common::Init() {
  // Stored containers, in creation order.
  _accountExtraInfo = Make<T::OnAccountExtraInfo, P::AccountExtraInfo>();
  _onRefreshTime = Make<T::OnRefreshTime>();

  // Signal containers, kept only by the store.
  Make<T::OnShowMainUi>();
  Make<T::OnHideMainUi>();
  Make<T::OnStartMode, Source::StartMode>();
  Make<T::OnEndMode, Source::EndMode>();
  Make<T::OnGoToIntroScene, Source::GoToIntroScene>();
  Make<T::OnGoToPatchScene, Source::GoToPatchScene>();
  Make<T::OnLoadStart, Source::LoadStart>();
  Make<T::OnLoadEnd, Source::LoadEnd>();
  Make<T::OnApplicationResumed, Source::ApplicationResumed>();
  Make<T::OnTutorialCinematicEnd, Source::TutorialCinematicEnd>();
  Make<T::OnLobbyModuleCommandClosed>();
  Make<T::OnAllPopupClosed>();
  Make<T::Lobby::OnCloseLobbyModuleCommand>();
}

std::shared_ptr<T::OnAccountExtraInfo> Manager::Common::AccountExtraInfo() { return ValueOf(_accountExtraInfo); }
void Manager::Common::SetAccountExtraInfo(const std::shared_ptr<T::OnAccountExtraInfo>& value) {
  SetValueOf(_accountExtraInfo, value);
}
std::shared_ptr<T::OnRefreshTime> Manager::Common::RefreshTime() { return ValueOf(_onRefreshTime); }
void Manager::Common::SetRefreshTime(const std::shared_ptr<T::OnRefreshTime>& value) { SetValueOf(_onRefreshTime, value); }

}  // namespace Zov::Data
