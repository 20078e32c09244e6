// The guide book as a player reads it: the list asks for the book states on
// waking, shows the share of collected books and the covers in book order,
// the overview lists every book's rewards (five at most), a cover opens its
// book with the pages in order and the reward last, the reading time counted
// down before the server hears the book was read, and the claim afterwards;
// a refused claim changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/guidance_records.h"
#include "data/state/progress/game_guide.h"
#include "data/store/categories/game_guide.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"

#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "platform/engine/template.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/progress/guide/ui_guide_book.h"
#include "screens/progress/guide/ui_guide_book_list.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "support/recording_ui.h"

namespace GuideBookTest {
namespace {

using Engine::Ref;
namespace G = Zov::Scene::Ui::Content::Guide;
namespace P = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;
// These paths serve both as keys into answers, where a test sets the reply to a request, and as
// the expected entries when TakeCalls reports which requests went out.
constexpr const char* kInfo = "/api/user/event/game_guide/info";
constexpr const char* kComplete = "/api/user/event/game_guide/complete";
constexpr const char* kReward = "/api/user/event/game_guide/reward";

// A null part counts as not shown, and so does an active part under an inactive parent.
// EXPECT_FALSE(Shown(x)) therefore passes for a missing part as well as for a hidden one.
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->sceneObject()->activeInHierarchy();
}

// Each test starts from the same four books, reward tables and server states, then changes only
// what it needs. SetUp fills static tables and a shared loader hook that outlive the fixture
// object, so TearDown has to undo both.
class GuideBookTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuideBookList", "UiPopupRewardInformation", "UiGuideBook", "UiIconItem"});
    Zov::Data::Manager::Reset();
    // Four books listed out of key order; book 3 has seven rewards, one of
    // them unknown to the item table. Book 1 has a text and a picture page.
    ASSERT_TRUE(Zov::Table::Manager::event_guide.LoadTable(
        R"([{"KEY":4,"ICON":"g4","_DESC":102285,"REWARD":1},{"KEY":2,"ICON":"g2","_DESC":102285,"REWARD":1},)"
        R"({"KEY":1,"ICON":"g1","_DESC":102285,"REWARD":1},{"KEY":3,"ICON":"g3","_DESC":102285,"REWARD":2}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::event_guide_contents.LoadTable(
        R"([{"KEY":1,"STEP":1,"SORT":1,"TYPE":1,"_DESC":"102285"},{"KEY":2,"STEP":1,"SORT":2,"TYPE":2,"_DESC":"pic_2"}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::event_config.LoadTable(
        R"([{"KEY":"GUIDE_EVENT_REWARD_NEED_TIME","VALUE":"3","TYPE":"float"}])", false));
    // A book's REWARD selects a KEY here, and GROUP1 selects the item_group rows with that CODE.
    // Book 3 has REWARD 2, which leads to code 12 and its eight rows; the other books lead to code
    // 11 and its single row.
    ASSERT_TRUE(Zov::Table::Manager::item_group_reward.LoadTable(
        R"([{"KEY":1,"GROUP1":11},{"KEY":2,"GROUP1":12}])", false));
    std::string groups = R"([{"KEY":1101,"CODE":11,"ITEM":11010001,"NUM":5})";
    for (int i = 0; i < 8; ++i) {
      // Row i holds item 11010001 + i with a count of i + 1, except i = 3, which names 99999999.
      // The list thus runs 11010001, 11010002, 11010003, the unknown item, then 11010005 to
      // 11010008.
      groups += R"(,{"KEY":)" + std::to_string(1201 + i) + R"(,"CODE":12,"ITEM":)" +
                std::to_string(i == 3 ? 99999999 : 11010001 + i) + R"(,"NUM":)" + std::to_string(i + 1) + "}";
    }
    ASSERT_TRUE(Zov::Table::Manager::item_group.LoadTable(groups + "]", false));
    std::string items = "[";
    // Items 11010001 to 11010008 get a row and 99999999 gets none, which is what makes it unknown
    // to the item table.
    for (int i = 0; i < 8; ++i) {
      items += std::string(i ? "," : "") + R"({"KEY":)" + std::to_string(11010001 + i) + R"(,"KIND":11,"CODE":1101,"GRADE":1})";
    }
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(items + "]", false));
    // State 2 means the reward is collected, 1 means read but not collected, and 0 means not read.
    // Books 3 and 4 are left out of the answer, so the screens must also cope with books that have
    // no state.
    answers[kInfo] = R"({"status":0,"game_guide_info":{"1":2,"2":1}})";
    // The item icons come from their bundle: the icon template of the assets.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind, const std::string& name) {
      // The reference points into the map, so a template is loaded on first request and reused
      // afterwards. The fixture's map keeps the template alive while icons are made from its
      // prototype. A name that fails to load gives a null object.
      auto& t = iconTemplates[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  void TearDown() override {
    // Popups are closed and given frames to finish before the data and tables they read are reset.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    // The hook captures this fixture, and gtest destroys the fixture after each test, so a hook
    // left in place would hold a dangling pointer.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    Zov::Data::Manager::Reset();
    // The unary plus turns each captureless lambda into a plain function pointer. Without it every
    // lambda has its own type and the braced list could not be deduced.
    for (auto* reset : {+[] { Zov::Table::Manager::event_guide.ResetTable(); },
                        +[] { Zov::Table::Manager::event_guide_contents.ResetTable(); },
                        +[] { Zov::Table::Manager::event_config.ResetTable(); },
                        +[] { Zov::Table::Manager::item_group_reward.ResetTable(); },
                        +[] { Zov::Table::Manager::item_group.ResetTable(); },
                        +[] { Zov::Table::Manager::item_base.ResetTable(); }}) {
      reset();
    }
    CommonFixture::TearDown();
  }
  // By the time this returns, the states request has gone out and its answer has been applied. The
  // page may be null, so callers assert it before use.
  Ref<G::UiGuideBookList> OpenList() {
    auto page = Zov::UI_::OpenContent<G::UiGuideBookList>(std::string());
    Settle();
    StepFrames(3);
    return page;
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> iconTemplates;
  // Feeds states straight into the data manager, as if an answer had arrived, without any request.
  // Call it after OpenList, otherwise the answer to the list's own request would overwrite the
  // same books.
  static void States(std::map<std::string, int32_t> states) {
    Zov::X::Dict<int32_t> dict;
    for (const auto& [id, state] : states) dict[id] = state;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GameGuideStates>(&dict)});
  }
};

TEST_F(GuideBookTest, TheListAsksForTheStatesAndShowsTheCollectedShareAndTheCoversInBookOrder) {
  auto list = OpenList();
  ASSERT_TRUE(list && list->IsOpened());
  EXPECT_EQ(TakeCalls(), V{kInfo}) << "asked for on waking";
  EXPECT_EQ(list->labelProgressValue->text(), "25%") << "one of four books collected";
  const auto& covers = list->VisibleItems();
  ASSERT_EQ(covers.size(), 4u);
  V order;
  for (const auto& cover : covers) order.push_back(std::to_string(cover->Index()));
  // The table rows were loaded as 4, 2, 1, 3, so this order can only come from sorting by key.
  EXPECT_EQ(order, (V{"1", "2", "3", "4"}));
  EXPECT_FALSE(Shown(list->uiframeBookCover)) << "the template is hidden";
  // Collected: "read again" and no badge; read but not collected: still badged.
  EXPECT_EQ(covers[0]->labelButton->text(), ToLocalize(104775));
  EXPECT_EQ(covers[0]->spriteButton->spriteName, "btn_small_03");
  EXPECT_FALSE(Shown(covers[0]->reddotButton));
  EXPECT_EQ(covers[1]->labelButton->text(), ToLocalize(104774));
  EXPECT_EQ(covers[1]->spriteButton->spriteName, "btn_small_02");
  EXPECT_TRUE(Shown(covers[1]->reddotButton));
  EXPECT_EQ(covers[1]->labelTitle->text(), "Book 2");

  // A new state refills the same screen; a failed request keeps the last.
  States({{"2", 2}, {"3", 2}, {"4", 2}});
  StepFrames(3);
  // The update does not name book 1, so reaching four of four shows that its earlier state 2 was
  // kept: new states are merged in, not swapped for the old set.
  EXPECT_EQ(list->labelProgressValue->text(), "100%");
  EXPECT_EQ(list->VisibleItems().size(), 4u) << "covers come back from the pool, none added";

  struct Case {
    int read, total;
    const char* text;
  };
  // The share is cut to one decimal, not rounded: 2 of 3 is 66.66 and shows 66.6%, not 66.7%.
  // Whole values drop the decimal, and a total of zero gives 0% instead of a division by zero.
  for (const Case& c : {Case{0, 4, "0%"}, Case{3, 4, "75%"}, Case{2, 3, "66.6%"}, Case{1, 3, "33.3%"},
                        Case{1, 2, "50%"}, Case{0, 0, "0%"}}) {
    EXPECT_EQ(G::UiGuideBookList::ProgressText(c.read, c.total), c.text) << c.read << "/" << c.total;
  }
}

TEST_F(GuideBookTest, TheOverviewListsEveryBookWithAtMostFiveRewardsAndItsCollectedMark) {
  auto list = OpenList();
  ASSERT_TRUE(list);
  Tap(list->buttonStatus);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<G::UiPopupRewardInformation>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(102084));
  const auto& rows = popup->VisibleItems();
  ASSERT_EQ(rows.size(), 4u);
  Ref<G::UiFrameRewardByBookRead> first, third;
  // Rows are picked by their book index, not their position, so the checks below do not depend on
  // the order of the overview.
  for (const auto& row : rows) {
    if (row->Index() == 1) first = row;
    if (row->Index() == 3) third = row;
  }
  ASSERT_TRUE(first && third);
  EXPECT_TRUE(Shown(first->widgetCompleted));
  EXPECT_FALSE(Shown(third->widgetCompleted));
  EXPECT_TRUE(Shown(first->widgetIcon[0]));
  EXPECT_FALSE(Shown(first->widgetIcon[1])) << "one reward, one slot";
  // Seven known items of eight: five slots, the item unknown to the table skipped.
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(Shown(third->widgetIcon[i])) << i;
  // Slots count from zero. The first three hold 11010001 to 11010003, and the skipped item leaves
  // no gap, so slot 3 holds 11010005 and slot 4 holds 11010006. The last two known items do not
  // fit.
  ASSERT_TRUE(third->Icon(3));
  EXPECT_EQ(third->Icon(3)->ItemKey(), 11010005) << "the fourth item has no row and is skipped";
  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());
}

// A reading time in the settings past the count's range shows the end of
// the range, not a negative count.
TEST_F(GuideBookTest, AReadingTimeBeyondTheRangeCountsFromItsEnd) {
  // 1e30 is a valid float but far above the largest 32-bit integer, 2147483647. The few frames run
  // below take nothing noticeable off it, so the label still shows that limit.
  ASSERT_TRUE(Zov::Table::Manager::event_config.LoadTable(
      R"([{"KEY":"GUIDE_EVENT_REWARD_NEED_TIME","VALUE":"1e30","TYPE":"float"}])", false));
  auto list = OpenList();
  ASSERT_TRUE(list);
  // The server's answer marked book 1 as collected, and a collected book shows no countdown.
  // Setting it back to 0 makes it unread again.
  States({{"1", 0}, {"2", 1}});
  RunFor(1.0);
  Tap(list->VisibleItems().at(0)->buttonStart);
  StepFrames(25);
  auto book = Zov::UI_::GetTopContent<G::UiGuideBook>();
  ASSERT_TRUE(book && book->IsOpened());
  EXPECT_EQ(book->uiframeReward->labelRewardReceived->text(),
            ToLocalize(102286) + "(" + ToLocalize(101636) + " : 2147483647)");
}

TEST_F(GuideBookTest, ABookCountsItsReadingTimeThenTellsTheServerAndOffersTheClaim) {
  auto list = OpenList();
  ASSERT_TRUE(list);
  States({{"1", 0}, {"2", 1}});
  RunFor(1.0);  // the row centres its first cover
  // Drops the list's own states request, so the later checks see only what the open book sends.
  TakeCalls();
  Tap(list->VisibleItems().at(0)->buttonStart);
  StepFrames(25);
  auto book = Zov::UI_::GetTopContent<G::UiGuideBook>();
  ASSERT_TRUE(book && book->IsOpened());
  EXPECT_EQ(book->labelTitle->text(), "Book 1");
  const auto& pages = book->VisibleItems();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0]->PagetNumber(), 1);
  EXPECT_TRUE(Shown(pages[0]->widgetContentType1));
  EXPECT_FALSE(Shown(pages[0]->widgetContentType2));
  EXPECT_EQ(pages[0]->labelDescription->text(), ToLocalize(102285));
  EXPECT_TRUE(Shown(pages[1]->widgetContentType2));
  const auto laidOut = book->table->GetChildList();
  ASSERT_FALSE(laidOut.empty());
  EXPECT_EQ(laidOut.back(), book->uiframeReward->transform()) << "the reward frame comes last";

  auto reward = book->uiframeReward;
  EXPECT_FALSE(Shown(reward->buttonReward)) << "not read yet";
  const std::string counting = ToLocalize(102286) + "(" + ToLocalize(101636) + " : ";
  StepFrames(2);
  // Three seconds from the page's opening, the rest cut.
  EXPECT_EQ(reward->labelRewardReceived->text(), counting + "2)");
  // A little of the three seconds had already passed when the label showed 2, so one more second
  // leaves between 1 and 2, which is cut to 1.
  RunFor(1.0, 0.1);
  EXPECT_EQ(reward->labelRewardReceived->text(), counting + "1)");
  EXPECT_EQ(TakeCalls(), V{}) << "nothing before the reading time";
  // The answer must be in place before the countdown ends, because the request goes out during the
  // run below. That run brings the time to 2.8 seconds plus the frames already stepped, which
  // takes it past three.
  answers[kComplete] = R"({"status":0,"game_guide_info":{"1":1,"2":1}})";
  RunFor(1.8, 0.1);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kComplete});
  EXPECT_NE(bodies.back().find(R"("game_guide_index":"1")"), std::string::npos) << bodies.back();
  ASSERT_TRUE(Shown(reward->buttonReward)) << "the server's answer marks the book read";
  EXPECT_FALSE(Shown(reward->labelRewardReceived));

  // The server refuses the claim: nothing changes.
  answers[kReward] = R"({"status":7})";
  // Only the request itself is expected here. The book stays in state 1, so the button remains and
  // the claim can be tried again.
  Tap(reward->buttonReward);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kReward});
  EXPECT_NE(bodies.back().find(R"("game_guide_index":"1")"), std::string::npos) << bodies.back();
  EXPECT_TRUE(Shown(reward->buttonReward));

  answers[kReward] = R"({"status":0,"game_guide_info":{"1":2,"2":1},"reward":{"11010001":5},"item_info":[]})";
  // The same button sends a second request, and this time the answer moves book 1 to state 2. That
  // hides the button and brings back the label, now with the collected text in place of the
  // countdown.
  Tap(reward->buttonReward);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kReward});
  EXPECT_FALSE(Shown(reward->buttonReward));
  EXPECT_TRUE(Shown(reward->labelRewardReceived));
  EXPECT_EQ(reward->labelRewardReceived->text(), ToLocalize(101551));
}

}  // namespace
}  // namespace GuideBookTest
