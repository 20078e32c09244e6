// A dark-zone attack reports the opponent as the held structure knew it when
// the attack was sent, in the variant it was sent in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/event_records.h"
#include "data/state/progress/event_targets.h"
#include "data/store/manager.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/event/dark_zone_calls.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using Zov::Data::Manager;

// Checks which opponent a dark-zone battle result names. SetUp fills the store with a normal and a
// deep target list, Reported sends one battle call and joins the opponent's texts, and the test
// does so for both variants. The lists must be in the store before the call is built, because the
// answer itself says nothing about the opponent.
template <class TTarget>
TTarget Enemy(const std::string& id, const std::string& name) {
  TTarget target;
  target.account_id = id;
  target.name = name;
  target.guild_short_name = "G" + name;
  target.profile_image = "img-" + name;
  return target;
}

class DarkZoneBattleEnemyTest : public ZovTest::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    Manager::Reset();
    auto normal = std::make_shared<Packet::EventStructureForDarkZone>();
    // The entry with an empty id would be found if empty ids were matched, and the second "a"
    // would win if the search did not stop at the first.
    normal->target_list = {Enemy<Packet::DarkZoneTarget>("", "blank"), Enemy<Packet::DarkZoneTarget>("a", "Ann"),
                           Enemy<Packet::DarkZoneTarget>("a", "second")};
    auto deep = std::make_shared<Packet::EventStructureForDarkZoneDeep>();
    deep->target_list = {Enemy<Packet::DarkZoneDeepTarget>("d", "Dee")};
    Manager::UpdateSourceData({normal, deep});
  }
  // The opponent part of the posted result: guild / name / image.
  template <class TCall>
  std::string Reported(const std::string& accountId) {
    posts_.clear();
    TCall call(accountId, {}, {});
    Answer(call, R"({"status":0,"battle_result":1})");
    // The battle result is the fourth record of the update.
    const auto result = Posted<Packet::OnDarkZoneBattleResult>(0, 3);
    // Distinct from "//", so a missing record cannot pass for a result whose opponent is unknown.
    if (!result) return "no result";
    return result->guild_short_name + "/" + result->nickname + "/" + result->profile_image;
  }
};

TEST_F(DarkZoneBattleEnemyTest, TheFirstOpponentOfTheVariantWithThatIdIsReported) {
  EXPECT_EQ(Reported<PProtocol::EventDarkZoneBattle>("a"), "GAnn/Ann/img-Ann");
  EXPECT_EQ(Reported<PProtocol::EventDarkZoneBattle>(""), "//") << "an empty id matches no opponent";
  EXPECT_EQ(Reported<PProtocol::EventDarkZoneBattle>("d"), "//") << "the deep opponent is not a normal one";
  EXPECT_EQ(Reported<PProtocol::EventDarkZoneDeepBattle>("d"), "GDee/Dee/img-Dee");
  EXPECT_EQ(Reported<PProtocol::EventDarkZoneDeepBattle>("a"), "//");
}

}  // namespace
