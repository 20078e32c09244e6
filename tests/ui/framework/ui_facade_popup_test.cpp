// The facade's popups on the one popup page, and the toasts it posts.
#include <gtest/gtest.h>

#include "data/records/commander_records.h"
#include "data/store/local/toast_message.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/store/local_manager.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/framework/ui_popup_page.h"
#include "ui_facade_fixture.h"

namespace UiFacadeTest {
namespace {

using UiFrameworkTest::PopupA;
using UiFrameworkTest::PopupB;
using UiFrameworkTest::PopupC;
using Zov::UI_;

// Fixture with the basic frame list installed before each test, so popups can be opened at once.
// Take returns what has been traced since the last Take, and is therefore also called just to drop
// the entries made while opening.
class FacadePopupTest : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    Install(Basic());
  }
};

// Opening does not look for an existing popup: two calls give two instances, and the getter
// returns the later one. GetOrOpenPopUp is the form that reuses, so its second call returns the
// instance the first one made.
TEST_F(FacadePopupTest, PopupsStackOnOnePageAndTheGettersFindThem) {
  EXPECT_FALSE(UI_::IsOpenedPopup());
  auto first = UI_::OpenPopUp<PopupA>();
  auto second = UI_::OpenPopUp<PopupA>();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.InstanceId(), second.InstanceId()) << "every call opens a further popup";
  EXPECT_TRUE(UI_::IsOpenedPopup());
  EXPECT_EQ(UI_::GetTopPopup<PopupA>().InstanceId(), second.InstanceId());
  // The getters go by class, so an open PopupA is not returned when PopupB is asked for.
  EXPECT_FALSE(UI_::GetTopPopup<PopupB>());
  EXPECT_FALSE(UI_::GetPopUp<PopupB>());
  auto b = UI_::GetOrOpenPopUp<PopupB>();
  ASSERT_TRUE(b);
  EXPECT_EQ(UI_::GetOrOpenPopUp<PopupB>().InstanceId(), b.InstanceId()) << "an open one is found";
  // The popup page hands each its property: the defaults show the dim and
  // close on a touch on it.
  auto page = UI_::PopupPage();
  ASSERT_TRUE(page);
  auto top = page->CurrentTopPage().Value();
  // The page keeps the content under a base type, so the cast also checks that the popup on top
  // was handed a popup page property at all.
  auto property = std::dynamic_pointer_cast<Zov::Scene::Ui::UiPopupPage::Property>(top->Content);
  ASSERT_TRUE(property);
  EXPECT_FALSE(property->IsHideBackground);
  EXPECT_TRUE(property->IsCloseOnClickBackground);
}

// ClosePopUp works in two ways, depending on where the popup lies. PopupC is on top and is closed
// as the back key would, with sound and answer. PopupA lies under PopupB and is taken out by its
// id, which leaves PopupB open and on top.
TEST_F(FacadePopupTest, ClosePopUpTakesTheTopAsTheBackKeyAndOneBelowByItsId) {
  auto a = UI_::OpenPopUp<PopupA>();
  auto b = UI_::OpenPopUp<PopupB>();
  auto c = UI_::OpenPopUp<PopupC>();
  ASSERT_TRUE(a && b && c);
  // Follow has the popup's answer written into the trace under this label, so that it can be told
  // whose answer came.
  a->Follow("a");
  c->Follow("c");
  // Drops the entries from opening, as the next comparison is with the whole trace.
  Take();
  UI_::ClosePopUp<PopupC>();
  // The back key's way: the close sound and the Closed answer.
  EXPECT_EQ(Take(), (UiFrameworkTest::V{"sound 301003", "c answer 0"}));
  EXPECT_FALSE(c->IsOpened());
  UI_::ClosePopUp<PopupA>();
  EXPECT_FALSE(a->IsOpened());
  EXPECT_TRUE(b->IsOpened()) << "the top popup is not touched";
  EXPECT_EQ(UI_::GetTopPopup<PopupB>().InstanceId(), b.InstanceId());
  // PopupC was closed above, so this call finds none of its class and must not fall back to
  // closing whatever is on top.
  UI_::ClosePopUp<PopupC>();  // none open: nothing
  EXPECT_TRUE(b->IsOpened());
}

// With two of one class the topmost is meant. The trace holds a single answer, from "top", so the
// one below was neither closed nor told anything.
TEST_F(FacadePopupTest, ClosePopUpWithTwoOfOneClassOpenClosesTheTopOneAsTheBackKey) {
  auto below = UI_::OpenPopUp<PopupA>();
  auto top = UI_::OpenPopUp<PopupA>();
  ASSERT_TRUE(below && top);
  below->Follow("below");
  top->Follow("top");
  Take();
  UI_::ClosePopUp<PopupA>();
  EXPECT_EQ(Take(), (UiFrameworkTest::V{"sound 301003", "top answer 0"}));
  EXPECT_FALSE(top->IsOpened());
  EXPECT_TRUE(below->IsOpened());
  EXPECT_EQ(UI_::GetTopPopup<PopupA>().InstanceId(), below.InstanceId());
}

// Closing by class name (the store's seam) closes every popup of the class,
// the top one first, and leaves the others.
TEST_F(FacadePopupTest, ClosingByClassNameClosesEveryOneOfTheClass) {
  // The order from the bottom is A, B, A, A. With PopupB in between, the closing has to go on past
  // a popup of another class to reach the lowest PopupA; stopping at the first mismatch would
  // leave it open.
  auto first = UI_::OpenPopUp<PopupA>();
  auto other = UI_::OpenPopUp<PopupB>();
  auto second = UI_::OpenPopUp<PopupA>();
  auto third = UI_::OpenPopUp<PopupA>();
  ASSERT_TRUE(first && other && second && third);
  // The class is named as text, with a dot between namespace and class and not the C++ double
  // colon.
  Zov::UiFacadeSeam().ClosePopupByClass("UiFrameworkTest.PopupA");
  EXPECT_FALSE(first->IsOpened());
  EXPECT_FALSE(second->IsOpened());
  EXPECT_FALSE(third->IsOpened());
  EXPECT_TRUE(other->IsOpened());
}

TEST_F(FacadePopupTest, CloseAllPopUpClosesEveryPopupAndThePage) {
  UI_::CloseAllPopUp();  // no popup page: nothing
  auto a = UI_::OpenPopUp<PopupA>();
  // Opened with flags given instead of the defaults, to show that closing all does not depend on
  // how a popup was opened.
  auto b = UI_::OpenPopUp<PopupB>(true, false);
  ASSERT_TRUE(a && b);
  Take();
  UI_::CloseAllPopUp();
  EXPECT_FALSE(a->IsOpened());
  EXPECT_FALSE(b->IsOpened());
  EXPECT_FALSE(UI_::IsOpenedPopup());
  const auto trace = Take();
  // The close entry is searched for and not compared with the whole trace, since the closing of
  // the two popups may leave entries of its own.
  EXPECT_NE(std::find(trace.begin(), trace.end(), "trigger Popup Close"), trace.end());
}

// Popups are opened on the main root's controllable layer. With the system root alone there is no
// such layer, so opening gives an empty reference, and the two closing calls have to get by
// without a popup page.
TEST_F(FacadePopupTest, WithoutAControllableLayerNothingOpens) {
  Install({SystemRoot()});
  EXPECT_FALSE(UI_::OpenPopUp<PopupA>());
  EXPECT_FALSE(UI_::GetOrOpenPopUp<PopupA>());
  EXPECT_FALSE(UI_::IsOpenedPopup());
  UI_::ClosePopUp<PopupA>();
  UI_::CloseAllPopUp();
}

// ---- toasts ----

namespace Toast = Zov::Data::Local::ToastMessage;
namespace Views = Zov::Scene::Ui::Content::ToastMessage;

// A received-items toast's records as (id, amount) and its resources as
// (type, count), in their order.
std::vector<std::pair<std::string, int32_t>> FacadeToastItems(const Views::ToastMessageRewardItems::Data& data) {
  std::vector<std::pair<std::string, int32_t>> out;
  for (const auto& item : data.RewardItems) out.emplace_back(item.item_id, item.amount);
  return out;
}
std::vector<std::pair<int32_t, int32_t>> FacadeToastResources(const Views::ToastMessageRewardItems::Data& data) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const auto& [type, resource] : data.RewardResources) out.emplace_back(type, resource->_count);
  return out;
}

// The category decides the queue and the view decides how the toast is drawn. The plain toast and
// the item toast share the centre queue, which therefore counts 2, while the ship toast goes to
// the bottom one.
TEST_F(FacadePopupTest, ToastsAreQueuedUnderTheirViewsAndCategories) {
  UI_::ShowToastMessage("Saved");
  UI_::ShowToastMessageBottomShip(3001, "Ships ready");
  UI_::ShowToastMessageItem(101, 2, "Got it");
  // Reading by category gives the oldest entry: "Saved" was posted before the item toast and is
  // the one returned.
  auto centre = Toast::ToastMessage::GetData(Toast::ToastCategory::CenterScroll);
  ASSERT_TRUE(centre);
  // An entry names its view in UiType and carries the view's data under a base type. The name has
  // to fit before the cast on the next line makes sense.
  EXPECT_EQ(centre->UiType->Name, Views::ToastMessageCenterScroll::FullName);
  EXPECT_EQ(std::dynamic_pointer_cast<Views::ToastMessageCenterScroll::Data>(centre->Data)->text, "Saved");
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::CenterScroll), 2);
  auto bottom = Toast::ToastMessage::GetData(Toast::ToastCategory::BottomScroll);
  ASSERT_TRUE(bottom);
  auto ship = std::dynamic_pointer_cast<Views::ToastMessageBottomScroll::Data>(bottom->Data);
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->ShipId, 3001);
  EXPECT_EQ(ship->text, "Ships ready");
}

// The four numbers after the items are amounts for the resource types 1 to 4 in order, and zero
// amounts are left out. So 0, 0, 5, 0 gives the single pair of type 3 and count 5, and four zeros
// with no items post no toast at all.
TEST_F(FacadePopupTest, TheReceivedItemsToastHoldsOnlyWhatWasReceived) {
  using Pairs = std::vector<std::pair<std::string, int32_t>>;
  UI_::ShowToastReceiveItems(Pairs{}, 0, 0, 0, 0);
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::OverlapEffect), 0) << "nothing to show";
  UI_::ShowToastReceiveItems(Pairs{}, 0, 0, 5, 0);
  auto data = Toast::ToastMessage::GetData<Views::ToastMessageRewardItems::Data>();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->RewardItems.empty());
  EXPECT_EQ(FacadeToastResources(*data), (std::vector<std::pair<int32_t, int32_t>>{{3, 5}}));
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::OverlapEffect), 1);
}

TEST_F(FacadePopupTest, EveryFormOfTheReceivedItemsToastGivesTheSameToast) {
  using Pairs = std::vector<std::pair<std::string, int32_t>>;
  using Resources = std::vector<std::pair<int32_t, int32_t>>;
  using Zov::Data::EResourceType;
  // Two things are in deliberate disorder. In group 500 the row with KEY 2 stands before the one
  // with KEY 1, yet item 1001 of KEY 1 is expected first, so the rows of a group go by key.
  ASSERT_TRUE(Zov::Table::Manager::item_group.LoadTable(
      R"([{"KEY":2,"CODE":500,"ITEM":1002,"NUM":3},{"KEY":1,"CODE":500,"ITEM":1001,"NUM":1},{"KEY":3,"CODE":600,"ITEM":2001,"NUM":7}])",
      false));
  // Row 90 names group 600 first and 500 second, so the toast lists 2001 before 1001 and 1002,
  // although 500 is the smaller code.
  ASSERT_TRUE(Zov::Table::Manager::item_group_reward.LoadTable(R"([{"KEY":90,"GROUP1":600,"GROUP2":500}])", false));
  Zov::Data::Source::Packet::Item packet;
  packet.item_id = "1001";
  packet.amount = 2;
  // This map keeps the order of insertion. 1002 is put in first and is expected first in the
  // toast, where a std::map would have sorted 1001 ahead of it.
  Zov::X::OrderedMap<std::string, int32_t> byId;
  byId["1002"] = 4;
  byId["1001"] = 1;
  // One way of posting, with the items and resources its toast should hold. The forms take their
  // items as records, as a map or as the key of a reward group.
  struct Case {
    const char* form;
    std::function<void()> post;
    Pairs items;
    Resources resources;
  } cases[] = {
      {"server records", [&] { UI_::ShowToastReceiveItems(std::vector<Zov::Data::Source::Packet::Item>{packet}, 0, 9, 0, 0); },
       {{"1001", 2}}, {{2, 9}}},
      {"maps, amounts held to 32 bits",
       [&] {
         // 2^32 + 6 would become 6 if the upper bits were cut off; held to the range it shows
         // 2,147,483,647. Mineral comes out as type 1 and silver as type 4. Titanium is given too
         // but is not expected in the toast, which leaves it out.
         UI_::ShowToastReceiveItems(byId, std::map<EResourceType, int64_t>{{EResourceType::silver, (int64_t{1} << 32) + 6},
                                                                            {EResourceType::mineral, 8},
                                                                            {EResourceType::titanium, 5}});
       },
       {{"1002", 4}, {"1001", 1}}, {{1, 8}, {4, 2147483647}}},
      {"reward group, its groups in order", [] { UI_::ShowToastReceiveItems(90, 0, 0, 1, 0); },
       {{"2001", 7}, {"1001", 1}, {"1002", 3}}, {{3, 1}}},
      {"reward group without a row", [] { UI_::ShowToastReceiveItems(91, 0, 0, 1, 0); }, {}, {{3, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    // Empties the queue of the previous case, so that a count of 1 means this form posted exactly
    // one toast.
    Zov::Data::Local::Manager::Reset();
    c.post();
    ASSERT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::OverlapEffect), 1);
    auto data = Toast::ToastMessage::GetData<Views::ToastMessageRewardItems::Data>();
    ASSERT_TRUE(data);
    EXPECT_EQ(FacadeToastItems(*data), c.items);
    EXPECT_EQ(FacadeToastResources(*data), c.resources);
  }
  Zov::Data::Local::Manager::Reset();
  // The same missing row 91 as in the last case, which still posted a toast because of its amount
  // of 1. With no amounts either there is nothing left to show.
  UI_::ShowToastReceiveItems(91, 0, 0, 0, 0);
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::OverlapEffect), 0) << "no row and no amounts: nothing";
  // The tables are shared by the whole test program, so the rows loaded here are taken out again.
  Zov::Table::Manager::item_group.dicData.Clear();
  Zov::Table::Manager::item_group_reward.dicData.Clear();
}

}  // namespace
}  // namespace UiFacadeTest
