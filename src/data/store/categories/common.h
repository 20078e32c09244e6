#pragma once
// The Common category: the account-wide client state most screens read, and
// the containers of the app-wide signals (reached through the store by
// target name).
#include <memory>

#include "data/store/manager.h"

namespace Zov::Data::Target {
class OnAccountExtraInfo;
class OnRefreshTime;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Common : public Manager::IDataCategory {
 public:
  Common() { Init(); }
  void Init() override;
  void Reset() override { Init(); }

  // Stored targets: reading gives the target held now; writing replaces it
  // and runs the container's change callbacks at once (also for the same object).
  static std::shared_ptr<Target::OnAccountExtraInfo> AccountExtraInfo();
  static void SetAccountExtraInfo(const std::shared_ptr<Target::OnAccountExtraInfo>& value);
  static std::shared_ptr<Target::OnRefreshTime> RefreshTime();
  static void SetRefreshTime(const std::shared_ptr<Target::OnRefreshTime>& value);

 private:
  static std::shared_ptr<IManagedData<Target::OnAccountExtraInfo>> _accountExtraInfo;
  static std::shared_ptr<IManagedData<Target::OnRefreshTime>> _onRefreshTime;
};

}  // namespace Zov::Data
