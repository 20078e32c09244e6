/*
 * Holds reward state taken from incoming records: the reward center's menu, the online reward's
 * progress and one reward record. The menu is rebuilt from two event lists into one sorted list.
 * The online reward turns its end time into a countdown under a shared TaskTimer key, and a check
 * is sent when that ends.
 */
#include "data/state/progress/reward_targets.h"

#include <algorithm>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/ui/reward_center_icon.h"
#include "core/util/text/text_parser.h"
#include "data/state/progress/common_targets.h"
#include "data/state/state_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/rx/observable.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;
using Vantel::Utility::Timer;

// A null source is accepted here: it empties the menu and still reports an update.
bool OnRewardCenterMenu::UpdateBy(const std::shared_ptr<P::RewardCenterMenu>& source) {
  Items.clear();
  if (!source) return true;
  for (const int32_t code : source->event_list) {
    Item item;
    item.EventPluralType = Net::Web::event_plural_type::none;
    item.EventType = code;
    item.EventId = EventCodeText(code);
    item.Icon = Scene::Ui::Extension::RewardCenterIconName(code);
    if (const auto* row = Zov::Table::Manager::event_base.GetItem(code)) item.Name = row->NAME();
    Items.push_back(std::move(item));
  }
  for (const auto& plural : source->plural_event_list) {
    Item item;
    item.EventPluralType = Net::Web::event_plural_type::overlap;
    item.EventType = plural.type;
    item.EventId = plural.id;
    item.Icon = plural.icon;
    item.Name = Utility::TextParser::TextParser::ParseParam(plural.name, nullptr, false).Text;
    Items.push_back(std::move(item));
  }
  // Stability keeps single events ahead of plural ones with the same type: singles 5 and 3 with a
  // plural of type 3 give single 3, plural 3, single 5.
  std::stable_sort(Items.begin(), Items.end(), [](const Item& a, const Item& b) { return a.EventType < b.EventType; });
  return true;
}

OnlineRewardCaptainInfo::~OnlineRewardCaptainInfo() {
  for (const auto& subscription : _subscriptions) subscription.Dispose();
}

void OnlineRewardCaptainInfo::CancelCountdown() {
  for (const auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  // The timer is added only by UpdateBy, so before the first record there is nothing of this
  // object's to cancel.
  if (IsReceiveData) TaskTimer::Instance()->Cancel(TaskTimer::Key::OnlineRewardNextRewardTime);
}

bool OnlineRewardCaptainInfo::UpdateBy(const std::shared_ptr<P::OnlineRewardCaptainData>& source) {
  if (!source) return false;
  IsReceiveData = true;
  eventID = source->event_id;
  kind = source->event_kind;
  endTime = source->keep_end_time;
  step = source->step;
  rewardIndex = source->reward_index;
  // Old subscriptions go first; otherwise repeated records could pile them up and send several
  // checks for one ending.
  for (const auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();

  auto timers = TaskTimer::Instance();
  const double left = static_cast<double>(endTime) - Timer::SynchronizedSecond();
  // An end time already reached stops the countdown without sending a check; an end 60 seconds
  // ahead starts one of 60.
  if (left <= 0) {
    timers->Cancel(TaskTimer::Key::OnlineRewardNextRewardTime);
    return true;
  }
  const auto timer = timers->AddOrSetWithSeconds(TaskTimer::Key::OnlineRewardNextRewardTime, left);
  if (timer) _subscriptions.push_back(timer->ObservableOnEnd().Subscribe([](const auto&) { SendOnlineRewardCheck(); }));
  return true;
}

bool OnRoamerReward::UpdateBy(const std::shared_ptr<P::RoamerReward>& source) {
  if (!source) return false;
  reward_info = source->reward_info;
  return true;
}

}  // namespace Zov::Data::Target
