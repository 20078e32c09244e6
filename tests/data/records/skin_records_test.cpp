/*
 * Checks the skin records from a single skin up to the lists built from many, and then the store
 * and privilege records that are read from JSON. A packet skin holds its key as text and turns it
 * into a number on demand. A DataSkinInformation joins the skin's account with a suffix into one
 * owner key, and SourceSkinMine and SourceViewSkins build their lists of such entries. The JSON
 * tests at the end pin down which lists the reader fills and which stay empty although the text
 * has entries for them.
 */
#include "data/records/skin_records.h"

#include <gtest/gtest.h>

#include "record_test_support.h"
#include "support/log_capture.h"

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

// The account is set afterwards because the constructor does not take it. The flag comes before
// the expiry here, while the constructor wants the expiry first.
PacketSkinInformation Skin(const std::string& key, const std::string& account, bool apply = false,
                           int64_t expire = 0) {
  PacketSkinInformation skin(key, expire, apply);
  skin.account_id = account;
  return skin;
}

// Key() only reports the cached number, and SkinKey() parses the text when nothing is cached yet.
// A change to skin_key after the first SkinKey() call therefore has no effect on the answer.
TEST(SkinRecordsTest, SkinKeyIsParsedOnceAndCached) {
  auto skin = Read<PacketSkinInformation>(R"({"skin_key": "4101", "expire_time": 9, "account_id": "a", "apply": true})");
  EXPECT_EQ(skin->Key(), SkinInformation::kNotParsed);
  EXPECT_EQ(skin->SkinKey(), 4101);
  skin->skin_key = "5000";
  EXPECT_EQ(skin->SkinKey(), 4101);  // the cached key answers
  EXPECT_EQ(skin->Key(), 4101);

  // The marker for "not parsed" must differ from 0. Otherwise a skin with key 0 would be parsed
  // again and would answer 12 after the change below.
  auto zero = Read<SkinInformation>(R"({"skin_key": "0"})");
  EXPECT_EQ(zero->SkinKey(), 0);
  zero->skin_key = "12";
  EXPECT_EQ(zero->SkinKey(), 0);  // 0 is cached like any other key

  SkinInformation keyed("77", 5);
  EXPECT_EQ(keyed.Key(), 77);  // the keyed constructor parses at once
  // This overwrites the cached number, so SkinKey() answers 3 without going back to the text "77".
  keyed.Key(3);
  EXPECT_EQ(keyed.SkinKey(), 3);
}

// The failed parse is cached as 0 like a real key. The second call is answered from the cache and
// logs nothing, which keeps a bad key from filling the log.
TEST(SkinRecordsTest, KeyThatIsNoNumberGivesZeroAndOneErrorLine) {
  ZovTest::LogCapture log;
  SkinInformation skin;
  skin.skin_key = "skin_a";
  EXPECT_EQ(skin.SkinKey(), 0);
  EXPECT_EQ(skin.SkinKey(), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("skin_a"));
}

// Two skins are equal when key text and expiry match. Their hash codes must then match as well,
// even though account and applied flag differ.
TEST(SkinRecordsTest, EqualityIgnoresAccountAndAppliedFlag) {
  auto a = Skin("10", "acc1", true, 100);
  auto b = Skin("10", "acc2", false, 100);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a.HashCode(), b.HashCode());
  SkinInformation plain("10", 100);
  EXPECT_TRUE(plain.Equals(a));  // a derived skin compares as a skin
  EXPECT_FALSE(a.Equals(Skin("10", "acc1", true, 101)));
  // "010" and "10" are the same number but not the same text, so these skins are not equal.
  EXPECT_FALSE(a.Equals(Skin("010", "acc1", true, 100)));  // the key texts are compared

  auto copy = PacketSkinInformation::CopyFrom(a);
  EXPECT_EQ(copy.skin_key, "10");
  EXPECT_TRUE(copy.apply);
  EXPECT_EQ(copy.expire_time, 100);
  EXPECT_EQ(copy.account_id, "");  // not copied
}

// The owner key is the account followed by the suffix: "acc" with "m-12" gives "accm-12". When an
// owner is given it replaces the skin's account, so "other" with "RankingUserForce" gives
// "otherRankingUserForce". The suffix is the first argument and the owner the second.
TEST(SkinRecordsTest, OwnerKeysOfTheSkinViews) {
  auto skin = Skin("7", "acc", true, 55);
  const struct {
    DataSkinInformation data;
    const char* owner;
  } cases[] = {
      {DataSkinInformation(skin), "acc"},
      {DataSkinInformation("m-12", skin), "accm-12"},
      {DataSkinInformation("RankingUserForce", "other", skin), "otherRankingUserForce"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.data.OwnerAccountId, c.owner);
    EXPECT_EQ(c.data.Key, 7);
    EXPECT_TRUE(c.data.Apply);
    EXPECT_EQ(c.data.ExpireTime, 55);
  }
}

// The player's account id is appended to each skin's own account. "me" becomes "meme", and the
// skin without an account becomes plain "me" and stays in the list.
TEST(SkinRecordsTest, OwnSkinsTakeTheAccountIdAsSuffix) {
  RecordContext::Providers providers;
  providers.MyAccountId = [] { return std::string("me"); };
  // The answers have to be in place before SourceSkinMine is built, since its constructor already
  // works out the owner keys.
  ZovTest::ScopedRecordContext context(std::move(providers));
  SourceSkinMine mine({Skin("1", "me"), Skin("2", "")});
  ASSERT_EQ(mine.ActivateSkins.size(), 2u);
  EXPECT_EQ(mine.ActivateSkins[0].OwnerAccountId, "meme");
  EXPECT_EQ(mine.ActivateSkins[1].OwnerAccountId, "me");
  EXPECT_EQ(mine.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.SourceSkinMine"});
}

// Hands out a reference to its own vector, so a holder has to outlive any use of what Skins()
// returns.
struct Holder : IPacketSkinInformationContainer {
  std::vector<PacketSkinInformation> skins;
  const std::vector<PacketSkinInformation>& Skins() const override { return skins; }
};

// A skin without an account has nobody to belong to and is left out. Under an explicit owner the
// account is not used, so such a skin is kept.
TEST(SkinRecordsTest, ViewSkinsDropSkinsWithoutAccountExceptUnderAnOwner) {
  std::vector<PacketSkinInformation> skins{Skin("1", "a"), Skin("2", ""), Skin("3", "c")};
  // Flattens a view to "owner/key" texts, so one comparison covers the content, the order and the
  // dropped skins.
  auto owners = [](const SourceViewSkins& view) {
    std::vector<std::string> out;
    for (const auto& s : view.Skins) out.push_back(s.OwnerAccountId + "/" + std::to_string(s.Key));
    return out;
  };
  EXPECT_EQ(owners(SourceViewSkins(skins)), (std::vector<std::string>{"a/1", "c/3"}));
  EXPECT_EQ(owners(SourceViewSkins("x", skins)), (std::vector<std::string>{"ax/1", "cx/3"}));
  // The arguments are suffix "x" and owner "me", so all three skins get "mex", including skin 2,
  // which the two views above drop.
  EXPECT_EQ(owners(SourceViewSkins("x", "me", skins)), (std::vector<std::string>{"mex/1", "mex/2", "mex/3"}));

  Holder first, second;
  first.skins = {Skin("4", "d"), Skin("5", "")};
  second.skins = {Skin("6", "f")};
  // The null entry must be skipped without ending the walk: skin 6 comes from the container after
  // it. Skin 5 has no account and is dropped as in a plain list.
  std::vector<const IPacketSkinInformationContainer*> containers{&first, nullptr, &second};
  EXPECT_EQ(owners(SourceViewSkins(containers)), (std::vector<std::string>{"d/4", "f/6"}));
  EXPECT_EQ(owners(SourceViewSkins("JourneyWarRanking", containers)),
            (std::vector<std::string>{"dJourneyWarRanking/4", "fJourneyWarRanking/6"}));
}

TEST(SkinRecordsTest, TimeBoxListCopiesItsBoxesAndKeepsItsKey) {
  TimeBoxList none(std::vector<TimeBox>{});
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.TimeBoxList"});
  std::vector<TimeBox> boxes(2);
  // The value marks the second box, so the check after clear() shows that the list holds copies of
  // the contents and not just the right number of boxes.
  boxes[1].slot = 4;
  TimeBoxList list(boxes);
  boxes.clear();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].slot, 4);
}

// These keys are the bare type names. Constructor arguments such as the 1, 5 and 3 below do not
// become part of them, unlike the ids in most task keys.
TEST(SkinRecordsTest, DataKeysAreTheFullNames) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {SourceViewSkins().DataKeys(), "Zov.Data.Source.Packet.SourceViewSkins"},
      {VIPPrivilegeInfo().DataKeys(), "Zov.Data.Source.Packet.VIPPrivilegeInfo"},
      {StoreVIPBuyList().DataKeys(), "Zov.Data.Source.Packet.StoreVIPBuyList"},
      {StoreConsumeProductList().DataKeys(), "Zov.Data.Source.Packet.StoreConsumeProductList"},
      {StoreBuffProductList().DataKeys(), "Zov.Data.Source.Packet.StoreBuffProductList"},
      {CreditStoreProductList().DataKeys(), "Zov.Data.Source.Packet.CreditStoreProductList"},
      {PackageStoreProductList().DataKeys(), "Zov.Data.Source.Packet.PackageStoreProductList"},
      {PackageFreebox(1).DataKeys(), "Zov.Data.Source.Packet.PackageFreebox"},
      {Cash(5).DataKeys(), "Zov.Data.Source.Packet.Cash"},
      {SourcePromotions().DataKeys(), "Zov.Data.Source.Packet.SourcePromotions"},
      {AddNuclearFavorite(3).DataKeys(), "Zov.Data.Source.Packet.AddNuclearFavorite"},
      {BroadcastCenterInfo().DataKeys(), "Zov.Data.Source.Packet.BroadcastCenterInfo"},
  };
  for (const auto& [keys, expected] : cases) EXPECT_EQ(keys, std::vector<std::string>{expected});
}

TEST(SkinRecordsJsonTest, PackageStoreListWithItsCreatedLists) {
  // Two classes differ only in spelling: PackageStoreProudctList is read from the JSON here, and
  // PackageStoreProductList is built from its lists further down.
  auto list = Read<PackageStoreProudctList>(R"({"reward_free_box": 1,
      "category_list": [{"ID": 2, "NAME": "tab", "SHOW": [{"CATEGORY_ID": 2, "SHOW_ID": 31, "ORDER": 1, "POPUP": 0}]}],
      "show_list": [{"ID": 31, "NAME": "pack", "SALE_PER": 40, "CURRENT": [1, 2],
                     "ITEM": [{"COM_ID": 1, "ITEM_ID": 1001, "AMOUNT": 5, "ACCENT": 1}], "ORDER": 3}]})");
  EXPECT_EQ(list->reward_free_box, 1);
  ASSERT_EQ(list->category_list.size(), 1u);
  ASSERT_EQ(list->category_list[0].SHOW.size(), 1u);
  EXPECT_EQ(list->category_list[0].SHOW[0].SHOW_ID, 31);
  ASSERT_EQ(list->show_list.size(), 1u);
  EXPECT_EQ(list->show_list[0].CURRENT, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(list->show_list[0].ITEM[0].ACCENT, 1);
  // The posted record takes over both lists, and its time is the 99 passed here, not a value from
  // the JSON.
  PackageStoreProductList posted(list->category_list, list->show_list, 99);
  EXPECT_EQ(posted.product_list[0].SALE_PER, 40);
  EXPECT_EQ(posted.time, 99);
}

TEST(SkinRecordsJsonTest, CreatedListsAreReadAndTheOthersAreNot) {
  auto credit = Read<CreditStoreProductList>(R"({"time": 8, "product_list": [{"KEY": 1, "CREDIT": 500, "ICON": "i"}]})");
  ASSERT_EQ(credit->product_list.size(), 1u);  // created by the record
  EXPECT_EQ(credit->product_list[0].CREDIT, 500);

  // item_id keeps the comma-separated text as it is. discount_result stays empty although the JSON
  // has an entry for it, while the plain fields beside it are read.
  auto discount = Read<DiscountInfo>(R"({"id": 3, "item_id": "1001,1002", "discount_value": 20,
      "discount_result": {"1001": 80}})");
  EXPECT_EQ(discount->item_id, "1001,1002");
  EXPECT_TRUE(discount->discount_result.empty());

  // Both members have entries in the JSON and remain empty, so code that uses this record cannot
  // expect them to arrive with the answer.
  auto store = Read<StoreConsumeProductList>(R"({"TableItems": {"1": {"ITEM": 2}}, "DiscountInfos": [{"id": 1}]})");
  EXPECT_TRUE(store->TableItems.empty());
  EXPECT_TRUE(store->DiscountInfos.empty());

  auto privilege = Read<VIPPrivilegeInfo>(R"({"next_free_box_time": 0, "special_box_purchase_list": [4, 5]})");
  EXPECT_EQ(privilege->special_box_purchase_list, (std::vector<int32_t>{4, 5}));
  auto center = Read<BroadcastCenterInfo>(R"({"last_time": 3, "now_broadcast_center_key": 2, "reward_list": [1]})");
  EXPECT_EQ(center->reward_list, std::vector<int32_t>{1});
  EXPECT_TRUE(Read<AddNuclearFavorite>(R"({"add_convergence_keys": [1]})")->add_convergence_keys.empty());
}

}  // namespace
