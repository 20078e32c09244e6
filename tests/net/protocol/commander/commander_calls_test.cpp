// The commander, equipment and VIP calls' own logic: the commander patches
// built from the held commander, the server id a one-argument lookup sends,
// the records taken only when present, the fleet preset's ship map on the
// wire and the VIP free box's notice.
#include "net/protocol/commander/commander_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/records/record_context.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/commander/commander_equipment_calls.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using Names = std::vector<std::vector<std::string>>;
using Strings = std::vector<std::string>;

class CommanderCallsTest : public ZovTest::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    // The commander as the client holds it: what every patch starts from.
    Packet::Commander::InstallTargetDataSource([] {
      Packet::Commander::TargetData held;
      held.Level = 12;
      held.Experience = 340;
      held.Nickname = "nick";
      held.Character = "c1";
      held.Nation = "north";
      held.TextProfile = "hello";
      held.PurchasedCharacters = {"c1", "c2"};
      held.VIPGrade = 3;
      held.VIPExperience = 50;
      held.VipEndTime = 1000;
      return held;
    });
  }

  std::shared_ptr<Packet::Commander> PostedCommander() const { return Posted<Packet::Commander>(0, 0); }
};

// Each patch changes only what its answer names; the rest is the held state.
TEST_F(CommanderCallsTest, PatchesChangeOnlyTheirFieldsOfTheHeldCommander) {
  {
    SCOPED_TRACE("buying a character already owned");
    PProtocol::CommanderBuyCharacter call(PProtocol::Str("c2"), 100);
    Answer(call, R"({"character":"c2","resources":{}})");
    ASSERT_EQ(PostedNames(), (Names{{"Commander", "Resource"}}));
    EXPECT_EQ(PostedCommander()->character, "c2");
    EXPECT_EQ(PostedCommander()->owned_character, (Strings{"c1", "c2"})) << "no duplicate";
    EXPECT_EQ(PostedCommander()->level, 12);
  }
  {
    SCOPED_TRACE("buying a new character");
    posts_.clear();
    PProtocol::CommanderBuyCharacter call(PProtocol::Str("c3"), 100);
    Answer(call, R"({"character":"c3","resources":{}})");
    EXPECT_EQ(PostedCommander()->owned_character, (Strings{"c1", "c2", "c3"}));
  }
  {
    SCOPED_TRACE("experience items");
    posts_.clear();
    PProtocol::CommanderExpUseItem call(Zov::X::Dict<int32_t>{{"501", 2}});
    EXPECT_EQ(ZovTest::JsonValueText(RequestJson(call), "item_info"), R"({"501":2})");
    Answer(call, R"({"level":13,"exp":7,"item_info":[{"item_id":"501","amount":1}]})");
    ASSERT_EQ(PostedNames(), (Names{{"Commander", "Items"}}));
    EXPECT_EQ(PostedCommander()->level, 13);
    EXPECT_EQ(PostedCommander()->exp, 7);
    EXPECT_EQ(PostedCommander()->character, "c1");
    EXPECT_EQ(Posted<Packet::Items>(0, 1)->items.size(), 1u);
  }
  {
    SCOPED_TRACE("a VIP item without an item in the answer");
    posts_.clear();
    PProtocol::VIPUseItem call(9001, 1);
    Answer(call, R"({"vip_grade":4,"vip_exp":5,"vip_end_time":2000,"vip_privilege_info":{}})");
    ASSERT_EQ(PostedNames(), (Names{{"Commander", "Items", "VIPPrivilegeInfo"}}));
    EXPECT_EQ(PostedCommander()->vip_grade, 4);
    EXPECT_EQ(PostedCommander()->vip_exp, 5);
    EXPECT_EQ(PostedCommander()->vip_end_time, 2000);
    EXPECT_EQ(PostedCommander()->nickname, "nick");
    EXPECT_TRUE(Posted<Packet::Items>(0, 1)->items.empty()) << "no item gives an empty Items";
  }
}

TEST_F(CommanderCallsTest, AnotherCommanderLookedUpByAccountAloneIsSearchedInThePlayersSector) {
  auto providers = Packet::RecordContext::Current();
  providers.MyServerId = [] { return int64_t{17}; };
  const auto previous = Packet::RecordContext::Install(providers);
  PProtocol::CommanderOtherInformation own(PProtocol::Str("acc-9"));
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(own), "server_id"), "17");
  PProtocol::CommanderOtherInformation other(PProtocol::Str("acc-9"), int64_t{4});
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(other), "server_id"), "4");
  Packet::RecordContext::Install(previous);
}

TEST_F(CommanderCallsTest, EquipmentTakesTheReleasedItemOnlyWhenTheAnswerHasOne) {
  struct Case {
    const char* name;
    std::string json;
    Names posts;
  };
  const std::vector<Case> cases = {
      {"nothing taken off", R"({"commander_equip_info":{"2301":"e1"},"equip":{}})", {{"CommanderEquipment", "EquipItem"}}},
      {"an item taken off", R"({"commander_equip_info":{"2301":"e1"},"equip":{},"released_equip_item":{}})",
       {{"CommanderEquipment", "EquipItem", "EquipItem"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    posts_.clear();
    PProtocol::CommanderEquip call(PProtocol::Str("2301"), PProtocol::Str("e1"));
    Answer(call, c.json);
    EXPECT_EQ(PostedNames(), c.posts);
  }
}

// The preset's ship map goes out as the caller gives it, keys in decimal.
TEST_F(CommanderCallsTest, TheFleetPresetsShipMapGoesOutAsGiven) {
  const std::vector<std::pair<Zov::X::IntDict<int32_t>, std::string>> cases = {
      {{}, "{}"},
      {{{101, 3}, {1102, 1}}, R"({"101":3,"1102":1})"},
  };
  for (const auto& [ships, wire] : cases) {
    SCOPED_TRACE(wire);
    PProtocol::CommanderSetFleetPresets call(2, PProtocol::Str("alpha"), Strings{"h1"}, std::nullopt, ships);
    const std::string json = RequestJson(call);
    EXPECT_EQ(ZovTest::JsonValueText(json, "departureShips"), wire);
    EXPECT_EQ(ZovTest::JsonValueText(json, "giantWarship"), "null");
    EXPECT_EQ(ZovTest::JsonValueText(json, "hero_ids"), R"(["h1"])");
  }
}

TEST_F(CommanderCallsTest, TheVipFreeBoxNoticeTakesEveryRewardKeyAndTheResourceAmounts) {
  PProtocol::VIPGetFreeBox call;
  Answer(call, R"({"reward":{"silver":500,"2001":1},"item_list":[{"item_id":"2001","amount":4}],"vip_privilege_info":{}})");
  ASSERT_EQ(PostedNames(), (Names{{"VIPPrivilegeInfo", "Items", "NotifyReceiveItems"}}));
  const auto notice = Posted<Packet::NotifyReceiveItems>(0, 2);
  EXPECT_EQ(notice->ReceiveSilver, 500);
  EXPECT_EQ(notice->ReceiveMineral, 0);
  EXPECT_EQ(notice->ReceiveGas, 0);
  ASSERT_TRUE(notice->ReceiveItems);
  Strings keys;
  for (const auto& item : *notice->ReceiveItems) keys.push_back(item.item_id + ":" + std::to_string(item.amount));
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (Strings{"2001:1", "silver:500"}));
}

}  // namespace
