/*
 * Holds one process-wide set of provider functions and answers each question by calling the
 * matching one, or by a default when it is empty. Answers are asked for anew on each call, so a
 * newly installed set takes effect at once.
 */
#include "data/records/record_context.h"

#include <stdexcept>
#include <utility>

#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Source::Packet {

namespace {
// A function-local static is built on first use, so the set can be reached even while other files'
// globals are being initialised.
RecordContext::Providers& Slot() {
  static RecordContext::Providers providers;
  return providers;
}
}  // namespace

// The whole set is swapped: a member left empty in `providers` returns to its default and does not
// keep the earlier function.
RecordContext::Providers RecordContext::Install(Providers providers) {
  return std::exchange(Slot(), std::move(providers));
}

const RecordContext::Providers& RecordContext::Current() { return Slot(); }

double RecordContext::SynchronizedSecond() {
  const auto& p = Slot().SynchronizedSecond;
  return p ? p() : Vantel::Utility::Timer::SynchronizedSecond();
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

// Only the range error is turned into the epoch; other exceptions pass through.
// PathRoute::WayPoints relies on this to keep a point whose pass_time is out of range.
Engine::DateTime RecordContext::ToDate(int64_t seconds) {
  try {
    return Vantel::Utility::Timer::ToEpochFromSeconds(seconds);
  } catch (const std::out_of_range&) {
    Debug::LogErrorFormat("RecordContext.ToDate: {0} seconds lie outside the range of dates", seconds);
    return Vantel::Utility::Timer::Epoch;
  }
}

// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

// Reads the set at the time of the visit, so it reflects the latest Install.
void ListProviders(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = RecordContext::Current();
  ZOV_SEAM_MEMBER(visitor, seams, MyAccountId);
  ZOV_SEAM_MEMBER(visitor, seams, MyServerId);
  ZOV_SEAM_MEMBER(visitor, seams, MyGuildId);
  ZOV_SEAM_MEMBER(visitor, seams, ShelterShipCount);
  ZOV_SEAM_MEMBER(visitor, seams, LastReadSectorAchievementLogIndex);
  visitor.Member("SynchronizedSecond", true);  // has a default of its own
}
const Engine::SeamGroup kProvidersGroup("Zov::Data::Source::Packet::RecordContext::Current()", &ListProviders, sizeof(RecordContext::Providers), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Data::Source::Packet
