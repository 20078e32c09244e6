// The select-item popup: picking one reward of a selectable box and opening
// boxes with it through the facade, against the fake web; and the confirm
// mode that only shows the rewards.
#include <gtest/gtest.h>

#include <optional>

#include "data/state/base/inventory_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "support/fake_http_client.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/item_popups/ui_popup_select_item.h"
#include "item_popups_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Data::Target::Inventory;
using Zov::Data::Target::Item;
using Zov::Scene::Ui::Content::Popup::UiPopupSelectItem;

constexpr int32_t kBox = 50;       // three rewards
constexpr int32_t kOtherBox = 51;  // one reward
constexpr int32_t kEmptyBox = 52;  // no item_use row

// The tests run the popup against loaded box tables, an inventory set by Own and a fake web
// client. A pick and a tap on the open button go through to a request, which the fixture records
// and either answers at once or holds back.
class UiPopupSelectItemTest : public ItemPopupsFixture {
 protected:
  void SetUp() override {
    ItemPopupsFixture::SetUp();
    namespace T = Zov::Table;
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":50,"KIND":19,"CODE":1902,"_THAN":"MORE","LEVEL":0},{"KEY":51,"KIND":19,"CODE":1902,"_THAN":"MORE","LEVEL":0},
            {"KEY":52,"KIND":19,"CODE":1902},
            {"KEY":101,"_NAME":101668,"_DESC":101654},{"KEY":102,"_NAME":101656,"_DESC":101671},
            {"KEY":103,"_NAME":100001,"_DESC":100002},{"KEY":104,"_NAME":101813}])",
        false));
    // A box finds its rewards through three tables. Box 50 has the value 40 here, row 40 of the
    // group rewards names group 70, and the item group rows with code 70 are items 101, 102 and
    // 103. Box 51 leads through 41 and 71 to item 104, while box 52 has no row here and so no
    // rewards.
    ASSERT_TRUE(T::Manager::item_use.LoadTable(R"([{"KEY":50,"VALUE":40},{"KEY":51,"VALUE":41}])", false));
    ASSERT_TRUE(T::Manager::item_group.LoadTable(
        R"([{"KEY":1,"CODE":70,"ITEM":101,"NUM":1},{"KEY":2,"CODE":70,"ITEM":102,"NUM":5},
            {"KEY":3,"CODE":70,"ITEM":103,"NUM":2},{"KEY":4,"CODE":71,"ITEM":104,"NUM":9}])",
        false));
    ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(R"([{"KEY":40,"GROUP1":70},{"KEY":41,"GROUP1":71}])", false));
    InstallFrames({"ui_frame/UiIconItem", "ui_frame/UiPopupSelectItem"});
    // The trigger reports become trace lines such as "trigger ItemUsePopup:50 true", which lets a
    // test check when the box's popup counts as up.
    Zov::Data::StateSeamsOf().ReportTriggerActivated = [](const std::string& target, bool on) {
      Trace("trigger " + target + (on ? " true" : " false"));
    };
    http = ZovTest::FakeHttpClient::Install();
    // Each request is recorded before it is answered. Returning no response leaves it open, and
    // the test can answer it later through Respond.
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      // Only the part from "/api" on is kept. A request without it would make substr throw, as
      // find would give no valid position.
      urls.push_back(r.url.substr(r.url.find("/api")));
      if (hold) return std::nullopt;
      return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
    });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);
  }
  void TearDown() override {
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Table::Manager::item_use.dicData.Clear();
    Zov::Table::Manager::item_group.dicData.Clear();
    Zov::Table::Manager::item_group_reward.dicData.Clear();
    ItemPopupsFixture::TearDown();
  }
  // Replaces the whole inventory with one that holds just this item, so owning the other box also
  // takes the first one away.
  void Own(int32_t id, int32_t count) {
    auto inventory = std::make_shared<Inventory>();
    inventory->Items[id] = std::make_shared<Item>(Item{id, count});
    Zov::Data::Manager::Common::SetInventory(inventory);
  }
  static std::vector<int> Keys(const Ref<UiPopupSelectItem>& popup) {
    std::vector<int> keys;
    for (const auto& cell : popup->ItemButtons()) keys.push_back(cell->IconItem()->ItemKey());
    return keys;
  }
  // A button without a gray scaler counts as not grey, so the check is safe on a null scaler.
  static bool Grey(const Ref<DevKit_::Button_::ElementButton>& button) {
    return button->grayScaler && button->grayScaler->isGray();
  }
  // Reads the object's own switch and ignores its parents, so it tells what the popup set on this
  // widget itself.
  static bool Shown(const Ref<Widgets::Widget>& w) { return w->sceneObject()->activeSelf(); }
  static bool Shown(const Ref<Widgets::Label>& w) { return w->sceneObject()->activeSelf(); }
  // The index is not checked, so a test must know the number of cells before it calls this.
  static bool Highlighted(const Ref<UiPopupSelectItem>& popup, size_t i) {
    return popup->ItemButtons()[i]->Selected->activeSelf();
  }

  std::shared_ptr<ZovTest::FakeHttpClient> http;
  // The paths requested so far, in order. An empty list proves that a tap sent nothing.
  std::vector<std::string> urls;
  // Read anew at each request, so a test can set it after opening the popup and just before the
  // tap whose answer it wants to delay.
  bool hold = false;
};

TEST_F(UiPopupSelectItemTest, PickingARewardMovesTheHighlightAndTheDescriptionAndOpensTheBoxWithIt) {
  Own(kBox, 5);
  auto popup = OpenPopup<UiPopupSelectItem>();
  ASSERT_TRUE(popup);
  // The result is true when the box has rewards to show. For a box without them it is false and
  // the popup is closed.
  ASSERT_TRUE(popup->SetContentChange(kBox));
  StepFrames(2);
  EXPECT_EQ(Keys(popup), (std::vector<int>{101, 102, 103}));
  EXPECT_EQ(popup->labelTitle->text(), "Choose a Reward");
  EXPECT_TRUE(Shown(popup->labelSelectItem));
  EXPECT_FALSE(Shown(popup->widgetSelectItemDesc));
  EXPECT_TRUE(Grey(popup->buttonOpen));
  // Five owned: the slider runs from 1 to 5 and starts at 1.
  EXPECT_TRUE(popup->sliderUseCount->sceneObject()->activeSelf());
  EXPECT_EQ(popup->sliderUseCount->max(), 5);
  EXPECT_EQ(popup->sliderUseCount->value(), 1);
  // Grey and deaf until a reward is picked.
  Tap(popup->buttonOpen);
  EXPECT_TRUE(urls.empty());
  EXPECT_TRUE(popup->IsOpened());

  // Cell 1 is item 102, whose name and description texts read "OK" and "Notice" below.
  Tap(popup->ItemButtons()[1]->IconItem());
  EXPECT_EQ(popup->CurrentSelectedItemIndex(), 1);
  EXPECT_TRUE(Highlighted(popup, 1));
  EXPECT_FALSE(Highlighted(popup, 0));
  EXPECT_FALSE(Shown(popup->labelSelectItem));
  EXPECT_TRUE(Shown(popup->widgetSelectItemDesc));
  EXPECT_EQ(popup->labelItemName->text(), "OK");
  EXPECT_EQ(popup->labelItemDesc->text(), "Notice");
  EXPECT_FALSE(Grey(popup->buttonOpen));
  // A second pick must take the highlight off the cell picked before, so both cells are checked.
  Tap(popup->ItemButtons()[2]->IconItem());
  EXPECT_TRUE(Highlighted(popup, 2));
  EXPECT_FALSE(Highlighted(popup, 1));
  EXPECT_EQ(popup->labelItemName->text(), "Command Center");

  // One step raises the count from 1 to 2, the number expected in the request below.
  Tap(popup->sliderUseCount->ButtonPlus());
  EXPECT_EQ(popup->sliderUseCount->value(), 2);
  Tap(popup->buttonOpen);
  StepFrames(3);
  ASSERT_EQ(urls, (V{"/api/user/account/item/inventory/box_item/use"}));
  const std::string data = RequestData(*http, 0);
  // The fields are looked up one by one, so their order and any further fields do not matter. The
  // ids are sent as text and the count as a number, and the selected item is 103 because the last
  // pick counts.
  for (const char* field : {"\"item_id\":\"50\"", "\"item_count\":2", "\"selected_item\":\"103\""}) {
    EXPECT_NE(data.find(field), std::string::npos) << field << " in " << data;
  }
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupSelectItemTest, OneBoxOwnedOpensOneAndReopeningShowsOnlyTheNewBox) {
  Own(kBox, 1);
  auto popup = OpenPopup<UiPopupSelectItem>();
  ASSERT_TRUE(popup->SetContentChange(kBox));
  // With one box there is no count to choose, so the slider is hidden and the request below must
  // still carry a count of 1.
  EXPECT_FALSE(popup->sliderUseCount->sceneObject()->activeSelf());
  // Each call empties the trace through Take, so the second call sees only what happened after the
  // first. That separates the line for opening from the one for closing.
  auto facts = [this] {
    V out;
    for (const auto& line : Take()) {
      if (line.rfind("trigger ItemUsePopup", 0) == 0) out.push_back(line);
    }
    return out;
  };
  EXPECT_EQ(facts(), (V{"trigger ItemUsePopup:50 true"})) << "while the box's popup is up";
  ASSERT_TRUE(popup->Close());
  EXPECT_EQ(facts(), (V{"trigger ItemUsePopup:50 false"}));

  Own(kOtherBox, 1);
  auto again = OpenPopup<UiPopupSelectItem>();
  // The same object comes back from the pool, so the checks below really test that the earlier
  // box's cells and pick are gone.
  ASSERT_EQ(again.Get(), popup.Get());
  ASSERT_TRUE(again->SetContentChange(kOtherBox));
  StepFrames(2);
  EXPECT_EQ(Keys(again), (std::vector<int>{104}));
  // An index of -1 means that nothing is picked.
  EXPECT_EQ(again->CurrentSelectedItemIndex(), -1);
  EXPECT_FALSE(Highlighted(again, 0));
  Tap(again->ItemButtons()[0]->IconItem());
  Tap(again->buttonOpen);
  StepFrames(3);
  // Index 0 is right although two boxes were shown, because the first was closed without being
  // opened and sent no request.
  EXPECT_NE(RequestData(*http, 0).find("\"item_count\":1"), std::string::npos);

  // A box without rewards closes the popup and gives the opener nothing.
  auto none = OpenPopup<UiPopupSelectItem>();
  EXPECT_FALSE(none->SetContentChange(kEmptyBox));
  EXPECT_FALSE(none->IsOpened());
}

TEST_F(UiPopupSelectItemTest, ABoxOpenedAnsweredAfterThePopupWasReopenedForAnotherBoxClosesNothing) {
  Own(kBox, 1);
  auto popup = OpenPopup<UiPopupSelectItem>();
  ASSERT_TRUE(popup->SetContentChange(kBox));
  StepFrames(2);
  Tap(popup->ItemButtons()[0]->IconItem());
  // Set before the tap, so the request goes out but stays unanswered while the popup is closed and
  // opened again.
  hold = true;
  Tap(popup->buttonOpen);
  StepFrames(2);
  ASSERT_EQ(urls.size(), 1u);
  ASSERT_TRUE(popup->Close());
  Own(kOtherBox, 1);
  auto again = OpenPopup<UiPopupSelectItem>();
  ASSERT_EQ(again.Get(), popup.Get()) << "the pool hands the same popup out";
  ASSERT_TRUE(again->SetContentChange(kOtherBox));
  // The answer to the first box's request arrives only now, when the same popup object already
  // shows the other box.
  http->Respond(0, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  StepFrames(3);
  EXPECT_TRUE(again->IsOpened()) << "the first box's answer closes no later opening";
  EXPECT_EQ(Keys(again), (std::vector<int>{104}));
}

// Opened again after the player emptied or typed into the count and closed
// it, the popup's count reads as a new popup's: the box's first count.
TEST_F(UiPopupSelectItemTest, ReopenedAfterTypingTheCountReadsTheFirstCountAgain) {
  Own(kBox, 5);
  // The two texts cover a field without any number and one with a valid count that is not the
  // first.
  for (const std::string& typed : {std::string(""), std::string("4")}) {
    SCOPED_TRACE("typed '" + typed + "'");
    auto popup = OpenPopup<UiPopupSelectItem>();
    ASSERT_TRUE(popup && popup->SetContentChange(kBox));
    StepFrames(2);
    ASSERT_TRUE(popup->sliderUseCount->Input());
    popup->sliderUseCount->Input()->SetValue(typed, true);  // what the keypad leaves
    StepFrames(2);
    ASSERT_TRUE(popup->Close());
    StepFrames(25);
    auto again = OpenPopup<UiPopupSelectItem>();
    ASSERT_EQ(again.Get(), popup.Get());
    ASSERT_TRUE(again->SetContentChange(kBox));
    StepFrames(2);
    // The slider's number and the field's text are checked separately, because the number could be
    // back at 1 while the field still showed what was typed.
    EXPECT_EQ(again->sliderUseCount->value(), 1);
    EXPECT_EQ(again->sliderUseCount->Input()->Value(), "1");
    ASSERT_TRUE(again->Close());
    StepFrames(25);
  }
}

// The pooled cells come back to the confirm mode, which sets no highlight:
// none may keep the one a pick gave it in an earlier opening.
TEST_F(UiPopupSelectItemTest, AConfirmOpeningAfterAPickShowsNoHighlight) {
  Own(kBox, 1);
  auto popup = OpenPopup<UiPopupSelectItem>();
  ASSERT_TRUE(popup && popup->SetContentChange(kBox));
  StepFrames(2);
  Tap(popup->ItemButtons()[1]->IconItem());
  // Makes sure the highlight was there before the close. Without it the checks after reopening
  // would pass without proving anything.
  ASSERT_TRUE(Highlighted(popup, 1));
  ASSERT_TRUE(popup->Close());
  auto again = OpenPopup<UiPopupSelectItem>();
  ASSERT_EQ(again.Get(), popup.Get()) << "the pool hands the same popup out";
  ASSERT_TRUE(again->SetContentShowItem(kBox));
  StepFrames(2);
  // Asserted first because the loop below indexes three cells without a check of its own.
  ASSERT_EQ(again->ItemButtons().size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Highlighted(again, i)) << i;
}

TEST_F(UiPopupSelectItemTest, TheConfirmModeOnlyShowsTheRewards) {
  auto popup = OpenPopup<UiPopupSelectItem>();
  ASSERT_TRUE(popup->SetContentShowItem(kBox));
  StepFrames(2);
  EXPECT_EQ(popup->labelTitle->text(), "Contents");
  EXPECT_EQ(popup->labelButtonopen->text(), "OK");
  // In this mode the button works from the start, whereas picking a reward for a box keeps it grey
  // until a cell is tapped.
  EXPECT_FALSE(Grey(popup->buttonOpen));
  EXPECT_FALSE(Shown(popup->widgetItemdesc));
  // The same tap would highlight the cell and show its description in the picking mode. Here it
  // only removes the prompt.
  Tap(popup->ItemButtons()[0]->IconItem());
  EXPECT_FALSE(Shown(popup->labelSelectItem)) << "the prompt goes";
  EXPECT_FALSE(Shown(popup->widgetSelectItemDesc));
  EXPECT_FALSE(Highlighted(popup, 0));
  Tap(popup->buttonOpen);
  EXPECT_FALSE(popup->IsOpened());
  // The button closes the popup without using the box, so no request may have gone out.
  EXPECT_TRUE(urls.empty());
  // A box without rewards closes at once.
  auto none = OpenPopup<UiPopupSelectItem>();
  EXPECT_FALSE(none->SetContentShowItem(kEmptyBox));
  EXPECT_FALSE(none->IsOpened());
}

}  // namespace
}  // namespace UiWidgetsTest
