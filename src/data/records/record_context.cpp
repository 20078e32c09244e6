#include "data/records/record_context.h"

#include <utility>

namespace Zov::Data::Source::Packet {

namespace {
RecordContext::Providers& Slot() {
  static RecordContext::Providers providers;
  return providers;
}
}  // namespace

RecordContext::Providers RecordContext::Install(Providers providers) {
  return std::exchange(Slot(), std::move(providers));
}

const RecordContext::Providers& RecordContext::Current() { return Slot(); }

double RecordContext::SynchronizedSecond() {
  const auto& p = Slot().SynchronizedSecond;
  return p ? p() : 0.0;
}

std::string RecordContext::MyAccountId() {
  const auto& p = Slot().MyAccountId;
  return p ? p() : std::string();
}

int64_t RecordContext::MyServerId() {
  const auto& p = Slot().MyServerId;
  return p ? p() : 0;
}

int32_t RecordContext::MyGuildId() {
  const auto& p = Slot().MyGuildId;
  return p ? p() : 0;
}

int32_t RecordContext::ShelterShipCount(int32_t ship_key) {
  const auto& p = Slot().ShelterShipCount;
  return p ? p(ship_key) : 0;
}

int32_t RecordContext::LastReadSectorAchievementLogIndex() {
  const auto& p = Slot().LastReadSectorAchievementLogIndex;
  return p ? p() : 0;
}

}  // namespace Zov::Data::Source::Packet
