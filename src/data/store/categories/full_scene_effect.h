#pragma once
// The FullSceneEffect category of the client data store: whether a
// full-screen effect is playing. Automatic popups wait while one is.
#include <memory>

#include "data/records/account_records.h"
#include "data/store/manager.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

// Starts off. A change reports the TriggerActivated fact "FullSceneEffect"
// with the new value before it is stored.
class FullSceneEffect : public TargetOf<Source::Packet::PlayFullSceneEffect> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.FullSceneEffect";
  bool UpdateBy(const std::shared_ptr<Source::Packet::PlayFullSceneEffect>& source) override;
  bool IsActivated() const { return _isActivated; }
  void SetIsActivated(bool value) { _isActivated = value; }

 private:
  bool _isActivated = false;
};

}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::FullSceneEffect : public Manager::IDataCategory {
 public:
  FullSceneEffect() { Init(); }
  void Init() override;
  void Reset() override { Init(); }

  static bool IsActivated();
  // Posts a PlayFullSceneEffect record with the value.
  static void SetActivated(bool isActivated);
  static std::shared_ptr<Target::FullSceneEffect> Data();
};

}  // namespace Zov::Data
