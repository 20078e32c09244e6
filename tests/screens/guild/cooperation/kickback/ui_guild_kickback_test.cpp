// The kickback page and the reward list: entries in item order with their
// time left, one reward received with its exact fields and the rewards shown,
// receive-all only with the VIP ability and entries, and the reward list's
// order of resources then items.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/guild_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/daily_quest/ui_popup_reward_all.h"
#include "screens/guild/cooperation/kickback/ui_guild_kickback.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildKickbackTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace K = Zov::Scene::Ui::Content::Guild::GuildBribery;
namespace Q = Zov::Scene::Ui::Content::Guild::GuildDailyQuest;
using Engine::Ref;
using V = std::vector<std::string>;

// Expiry times are built from this fixed second, so results do not depend on the machine's clock.
// It still fits 32 bits, which Entry needs for its cast.
constexpr int64_t kNow = 1'750'000'000;

// The clock is set to kNow before a page opens, the entries are posted to the store with expiries
// relative to it, and the tests then let time run or tap a row. A receive answer feeds both the
// page's list and the reward popup, so the tests look at the two together.
class GuildKickbackTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildKickback", "UiPopupRewardAll"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static void Post(std::vector<P::GuildKickbackStatusData> list) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildKickbackStatus>(std::move(list))});
  }
  // expiresIn counts seconds from kNow, and a negative value makes an entry that has already
  // expired: -5 gives kNow - 5. The sum is narrowed to 32 bits, so expiresIn may be 397,483,647 at
  // most.
  static P::GuildKickbackStatusData Entry(int key, int count, int64_t expiresIn) {
    P::GuildKickbackStatusData e;
    e.item_key = key;
    e.item_count = count;
    e.expire_time = static_cast<int32_t>(kNow + expiresIn);
    return e;
  }
  // False for a null reference as well as for an object hidden itself or by a parent.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // A snapshot of the live cells in list order; take a new one when the number of entries has
  // changed.
  static std::vector<Ref<K::UiGuildKickbackItem>> Rows(const Ref<K::UiGuildKickback>& page) {
    std::vector<Ref<K::UiGuildKickbackItem>> rows;
    for (int i = 0; i < page->scrollView->ItemCount(); ++i) {
      if (auto o = page->scrollView->GetSceneObjectByIndex(i)) rows.push_back(o->GetComponent<K::UiGuildKickbackItem>());
    }
    return rows;
  }
};

TEST_F(GuildKickbackTest, EntriesComeInItemOrderAndOneIsReceived) {
  // Posted out of key order and with one entry 5 seconds past its expiry, so both the sorting and
  // the leaving out are seen.
  Post({Entry(11010003, 1, 3600), Entry(11010001, 5, 90), Entry(11010002, 2, -5)});
  auto page = Zov::UI_::OpenContent<K::UiGuildKickback>(std::string("Kickback"));
  StepFrames(3);
  ASSERT_TRUE(page);
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 2u) << "the expired entry is not listed";
  EXPECT_EQ(rows[0]->Data().item_key, 11010001);
  EXPECT_EQ(rows[1]->Data().item_key, 11010003);
  EXPECT_FALSE(Shown(page->widgetBottom)) << "no VIP ability: no receive-all";
  RunFor(1.1);
  EXPECT_FALSE(rows[0]->labelTime->text().empty());

  // The answer leaves 11010003 in the list and grants five of 11010001. The first cell, which
  // showed the 90-second entry, is therefore refilled with the hour-long one.
  answers["/api/guild/action/kickback/receive"] =
      R"({"status":0,"kickback_status":[{"item_key":11010003,"item_count":1,"expire_time":)" +
      std::to_string(kNow + 3600) + R"(}],"reward_list":{"11010001":5},"item_list":[]})";
  // Copied before the tap, because the same cell's label is rewritten once the answer arrives.
  const std::string soonText = rows[0]->labelTime->text();
  TakeCalls();
  Tap(rows[0]->buttonReceive);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/kickback/receive"});
  ASSERT_EQ(Rows(page).size(), 1u) << "the answer's list";
  const std::string hourText = Rows(page)[0]->labelTime->text();
  // rfind with position 0 tests for a prefix. A little over a second has run, so about 3598
  // seconds are left, 00:59:58; a label left from the old entry would read about 00:01:28.
  EXPECT_EQ(hourText.rfind("00:59:", 0), 0u)
      << hourText << ": the cell now holding the hour-long entry shows its own time at once, not " << soonText;
  // The key is sent as a quoted string, although the record holds it as a number.
  EXPECT_NE(bodies.back().find(R"("item_id":"11010001")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("is_all":false)"), std::string::npos) << bodies.back();
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<Q::UiPopupRewardAll>();
  ASSERT_TRUE(popup);
  // One line only: reward_list names one key and item_list is empty.
  ASSERT_EQ(popup->Items().size(), 1u);
  EXPECT_EQ(popup->Items()[0].key, 11010001);
  EXPECT_EQ(popup->Items()[0].count, 5);
  EXPECT_EQ(Rows(page).size(), 1u) << "the answer's list";
  Tap(popup->buttonConfirm);
  StepFrames(3);
  EXPECT_FALSE(popup->IsOpened()) << "no claim action: confirm only closes";
}

// A row filled at its entry's exact expiry second gets the empty timer; when
// the list changes, the same row shows the next entry's countdown and asks
// for the list again at that entry's expiry.
TEST_F(GuildKickbackTest, ARowFilledAtItsEntrysExpirySecondCountsTheNextEntryDown) {
  const std::string next = R"({"status":0,"kickback_status":[{"item_key":11010002,"item_count":1,"expire_time":)" +
                           std::to_string(kNow + 91) + "}]}";
  // Set before the page opens, because the page asks for the list as soon as it meets the expired
  // entry.
  answers["/api/guild/action/kickback/info"] = next;
  Post({Entry(11010001, 5, 1)});
  RunFor(1.0);  // the page opens in the entry's last second
  TakeCalls();
  auto page = Zov::UI_::OpenContent<K::UiGuildKickback>(std::string("Kickback"));
  ASSERT_TRUE(page);
  StepFrames(3);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/action/kickback/info"}) << "the expired entry asks for the list at once";
  const auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0]->Data().item_key, 11010002) << "the row recycled for the next entry";
  // About 3.2 seconds have passed since kNow, which leaves about 87 of the 91. The prefix
  // "00:01:2" accepts 80 to 89 seconds, so a few frames more or less do not matter.
  RunFor(2.1);
  EXPECT_EQ(rows[0]->labelTime->text().rfind("00:01:2", 0), 0u) << rows[0]->labelTime->text();
  EXPECT_TRUE(TakeCalls().empty());
  answers["/api/guild/action/kickback/info"] = R"({"status":0,"kickback_status":[]})";
  // 1.0, 2.1 and 89.0 seconds add up to 92.1, just past the expiry at 91. The answer set above is
  // empty, so no further entry starts another countdown.
  RunFor(89.0);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/action/kickback/info"}) << "the next entry's expiry asks for the list again";
}

// The reward list is pooled: a box another page offered to claim and the
// player closed unclaimed is not claimed by the kickback list's confirm.
TEST_F(GuildKickbackTest, TheRewardListsConfirmNeverRunsALastOpenersUnclaimedAction) {
  auto offered = OpenPopup<Q::UiPopupRewardAll>();
  ASSERT_TRUE(offered);
  int claimed = 0;
  // The handler holds claimed by reference, and the count would rise if a later confirm still ran
  // it.
  offered->SetData(true, Zov::X::OrderedMap<std::string, int32_t>{}).SetOnGetItemClick([&] { ++claimed; });
  Tap(offered->buttonClose);
  StepFrames(25);
  ASSERT_FALSE(offered->IsOpened());

  Post({Entry(11010001, 5, 90)});
  auto page = Zov::UI_::OpenContent<K::UiGuildKickback>(std::string("Kickback"));
  StepFrames(3);
  ASSERT_TRUE(page);
  answers["/api/guild/action/kickback/receive"] =
      R"({"status":0,"kickback_status":[],"reward_list":{"11010001":5},"item_list":[]})";
  // at() throws on an empty list, so a page without rows fails here instead of reading past the
  // end.
  Tap(Rows(page).at(0)->buttonReceive);
  Settle();
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<Q::UiPopupRewardAll>();
  ASSERT_TRUE(popup);
  // Without this check the test could pass on a new popup that never had the handler.
  ASSERT_EQ(popup.Get(), offered.Get()) << "the pooled popup again";
  Tap(popup->buttonConfirm);
  StepFrames(3);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(claimed, 0);
}

TEST_F(GuildKickbackTest, AnEmptyListTellsSoWithoutReceiveAll) {
  Post({});
  auto page = Zov::UI_::OpenContent<K::UiGuildKickback>(std::string("Kickback"));
  StepFrames(3);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->labelEmpty));
  EXPECT_EQ(page->labelEmpty->text(), "No rewards to receive.");
  EXPECT_FALSE(Shown(page->widgetBottom));
}

TEST_F(GuildKickbackTest, TheRewardListPutsResourcesFirstThenItemsByKey) {
  auto popup = OpenPopup<Q::UiPopupRewardAll>();
  ASSERT_TRUE(popup);
  // Items are given as 500 then 300, and gas before mineral, so an unsorted list would not match
  // the order expected below.
  std::vector<Zov::Data::Target::Item> items(2);
  items[0].Id = 500;
  items[0].Count = 1;
  items[1].Id = 300;
  items[1].Count = 2;
  // Three billion is above the 32-bit limit of 2,147,483,647, so the amount must stay 64-bit all
  // the way to the row. The false passed first is what greys the confirm.
  popup->SetData(false, items,
                 {{Zov::Data::EResourceType::gas, int64_t{3'000'000'000}}, {Zov::Data::EResourceType::mineral, 7}});
  const auto& rows = popup->Items();
  ASSERT_EQ(rows.size(), 4u);
  // Resources appear under item keys of their own, and those larger numbers still come before
  // items 300 and 500.
  EXPECT_EQ(rows[0].key, 110101) << "mineral";
  EXPECT_EQ(rows[1].key, 110301) << "gas";
  EXPECT_EQ(rows[1].count, int64_t{3'000'000'000});
  EXPECT_EQ(rows[2].key, 300);
  EXPECT_EQ(rows[3].key, 500);
  bool claimed = false;
  popup->SetOnGetItemClick([&claimed] { claimed = true; });
  Tap(popup->buttonConfirm);
  EXPECT_FALSE(claimed) << "a grey confirm takes no touch";
}

}  // namespace
}  // namespace GuildKickbackTest
