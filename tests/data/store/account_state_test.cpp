// The account's small client-state classes: what changes notify, the visit
// counts' day rule, the profile fallback and the guild fact of an account.
#include "data/store/account_state.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/guild_records.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/records/socket/notice_messages.h"
#include "platform/engine/date_time.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::MakeCallback;
using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;

// Starts each test with a reset Manager and offers Count to see how often a target announces a
// change.
class AccountStateTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Manager::Reset();
  }
  template <class TTarget>
  int* Count() {
    // The counter is shared between the callback and keep, so the returned raw pointer stays valid
    // until the fixture goes away.
    auto counter = std::make_shared<int>(0);
    auto cb = MakeCallback<TTarget>([counter](const std::shared_ptr<TTarget>&) { ++*counter; });
    // Holds the callback for the whole test, beyond the end of this function.
    keep.push_back(cb);
    keep.push_back(counter);
    Manager::AddOnChangeTargetDataCallback<TTarget>(cb);
    return counter.get();
  }
  // A shared_ptr to const void can hold any type and still destroys it correctly, so callbacks and
  // counters fit in one list.
  std::vector<std::shared_ptr<const void>> keep;
};

TEST_F(AccountStateTest, ForceNotifiesOnlyANewValueThatIsNotNegative) {
  int* told = Count<T::ForceValue>();
  auto extra = std::make_shared<Zov::Net::Web::Extra>();
  // The first 100 notifies, the second is no change, -5 is refused and 120 notifies again, which
  // makes two.
  for (int64_t force : {int64_t{100}, int64_t{100}, int64_t{-5}, int64_t{120}}) {
    extra->force_value = force;
    Manager::UpdateSourceData({extra});
  }
  EXPECT_EQ(*told, 2);
  EXPECT_EQ(Manager::GetTargetData<T::ForceValue>()->Force, 120);
}

TEST_F(AccountStateTest, EveryRefreshFlagButZeroNotifies) {
  int* told = Count<T::RefreshFlag>();
  auto notice = std::make_shared<Zov::Net::Socket::Protocol::REFRESH_INFO_NOTIFY>();
  notice->refresh_flag = 3;
  Manager::UpdateSourceData({notice});
  // The same flag a second time notifies again, unlike the force value: a flag is a request to
  // refresh and not a state to compare.
  Manager::UpdateSourceData({notice});
  auto extra = std::make_shared<Zov::Net::Web::Extra>();
  extra->refresh_flag = 0;
  Manager::UpdateSourceData({extra});
  EXPECT_EQ(*told, 2);
  // The zero arrived through another kind of record. It notified nobody, yet the flag reads 0
  // afterwards and no longer 3.
  EXPECT_EQ(Manager::GetTargetData<T::RefreshFlag>()->Flag, 0);
}

TEST_F(AccountStateTest, VisitCountsAndTheirDayRule) {
  T::VisitCountData visits;
  // The smallest date falls on the 1st of January: a fresh target still asks
  // for its counts on that day.
  Engine::WallClock::SetFake(Engine::DateTime(2027, 1, 1, 9, 0, 0));
  EXPECT_TRUE(visits.NeedRefresh()) << "a fresh target has never been filled";
  Engine::WallClock::SetFake(Engine::DateTime(2026, 3, 5, 10, 0, 0));
  EXPECT_TRUE(visits.NeedRefresh());
  // A record without a dictionary counts as an answer with no visits: the list is empty and the
  // day is marked as filled, so no new request follows today.
  visits.UpdateBy(std::make_shared<Zov::Data::Source::VisitCount>(nullptr));
  EXPECT_TRUE(visits.Visits().empty());
  EXPECT_FALSE(visits.NeedRefresh());
  // A name without an entry reads as 0.
  EXPECT_EQ(visits.VisitCount("pirate"), 0);
  Engine::WallClock::SetFake(Engine::DateTime(2027, 3, 5, 10, 0, 0));
  EXPECT_FALSE(visits.NeedRefresh()) << "only the day of the year counts";
  // Midnight is enough: the 6th of March is day 65 of the year, while the counts were filled on
  // day 64.
  Engine::WallClock::SetFake(Engine::DateTime(2027, 3, 6, 0, 0, 0));
  EXPECT_TRUE(visits.NeedRefresh());
  visits.UpdateBy(std::make_shared<Zov::Data::Source::VisitCount>(
      std::make_shared<Zov::X::Dict<int32_t>>(Zov::X::Dict<int32_t>{{"pirate", 4}})));
  EXPECT_EQ(visits.VisitCount("pirate"), 4);
}

TEST_F(AccountStateTest, TheProfileFallsBackToTheCharacter) {
  T::AccountProfile profile;
  auto commander = std::make_shared<P::Commander>();
  commander->character = "hero_3";
  // The character comes from the commander record and the image from the account record, so the
  // profile must keep each part when the other arrives.
  profile.UpdateBy(commander);
  auto account = std::make_shared<P::Account>();
  profile.UpdateBy(account);
  // The account has no image yet, so the character is given.
  EXPECT_EQ(profile.ProfileURLOrCharacter(), "hero_3");
  account->profile_image = "http://img";
  profile.UpdateBy(account);
  // Once there is an image it wins over the character.
  EXPECT_EQ(profile.ProfileURLOrCharacter(), "http://img");
}

TEST_F(AccountStateTest, AnAccountReportsItsGuildFactAndPostsItsMembership) {
  std::vector<std::string> facts;
  Zov::Data::Local::LocalSeamsOf().ReportActivated = [&facts](const std::string& target, bool on) {
    facts.push_back(target + (on ? ":on" : ":off"));
  };
  std::vector<int32_t> guilds;
  auto event = std::make_shared<Zov::Data::UpdateEvent>(
      [&guilds](const Zov::Data::SourceDataPtr& record) {
        // The static cast relies on the event being registered for the MyGuild name alone; a
        // record of another type would be misread here.
        guilds.push_back(std::static_pointer_cast<P::MyGuild>(record)->guild_id);
        return false;
      },
      nullptr);
  // Registered before the first account is sent, so the membership post for guild 0 is caught as
  // well.
  Manager::ResisterUpdateEvent({P::MyGuild::FullName}, event);
  auto account = std::make_shared<P::Account>();
  account->account_id = "me";
  Manager::UpdateSourceData({account});
  account->guild_id = 42;
  Manager::UpdateSourceData({account});
  // An account without a guild reports too: guild id 0 gives off and a post of 0, then 42 gives on
  // and a post of 42.
  EXPECT_EQ(facts, (std::vector<std::string>{"ClanJoin:off", "ClanJoin:on"}));
  EXPECT_EQ(guilds, (std::vector<int32_t>{0, 42}));
  EXPECT_TRUE(Manager::Common::Account()->IsMe("me"));
  // The event writes to guilds, a local of this test, so it must be removed before the test
  // returns.
  Manager::UnresisterUpdateEvent({P::MyGuild::FullName}, event);
}

}  // namespace
