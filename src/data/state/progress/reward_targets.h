#pragma once
// The reward centre's tabs, the online reward with its next-reward countdown
// and the last roaming ship's reward.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/guidance_records.h"
#include "data/records/mission_records.h"
#include "data/records/web_envelope.h"
#include "data/state/target_data.h"
#include "platform/rx/disposable.h"

namespace Zov::Data::Target {

class OnRewardCenterMenu : public TargetOf<Source::Packet::RewardCenterMenu> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnRewardCenterMenu";
  struct Item {
    Net::Web::event_plural_type EventPluralType = Net::Web::event_plural_type::none;
    int32_t EventType = 0;  // an event_base reward-centre code
    std::string EventId;
    std::string Icon;
    std::string Name;
  };
  std::vector<Item> Items;
  // Single events, then overlap events, sorted by code (stable).
  bool UpdateBy(const std::shared_ptr<Source::Packet::RewardCenterMenu>& source) override;
};

class OnlineRewardCaptainInfo : public TargetOf<Source::Packet::OnlineRewardCaptainData> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnlineRewardCaptainInfo";
  OnlineRewardCaptainInfo() = default;
  OnlineRewardCaptainInfo(const OnlineRewardCaptainInfo&) = delete;
  OnlineRewardCaptainInfo& operator=(const OnlineRewardCaptainInfo&) = delete;
  ~OnlineRewardCaptainInfo() override;
  // Cancels the next-reward countdown once a record armed it; the Mission
  // category runs it when a store reset replaces this target.
  void CancelCountdown();

  std::string eventID;
  int32_t kind = 0;
  int64_t endTime = 0;
  int32_t step = 0;
  std::vector<int32_t> rewardIndex;
  bool IsReceiveData = false;

  // Re-arms the next-reward countdown (cancelled once the time has passed);
  // its end asks the server again.
  bool UpdateBy(const std::shared_ptr<Source::Packet::OnlineRewardCaptainData>& source) override;

 private:
  std::vector<Rx::Disposable> _subscriptions;
};

class OnRoamerReward : public TargetOf<Source::Packet::RoamerReward> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnRoamerReward";
  Zov::X::Dict<int32_t> reward_info;
  bool UpdateBy(const std::shared_ptr<Source::Packet::RoamerReward>& source) override;
};

}  // namespace Zov::Data::Target
