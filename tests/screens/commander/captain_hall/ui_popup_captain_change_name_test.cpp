// Renaming a captain: the live check of what is typed (length after trailing
// blanks at the minimum, too long, a prohibited word split by spaces), the
// free first rename and the paid later ones, the gold store offered when the
// gold falls short, and the exact request of a rename.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_popup_captain_change_name.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CaptainRenameTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Rename = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainChangeName;
using Zov::Extension::ToLocalize;

class CaptainRenameTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"CHARACTER_NAME_NUM_MIN","VALUE":"2"},{"KEY":"CHARACTER_NAME_NUM_MAX","VALUE":"8"},
            {"KEY":"HERO_CHANGE_NAME_CREDITS","VALUE":"300"}])",
        false));
    ASSERT_TRUE(T::Manager::prohibit_word.LoadTable(R"([{"KEY":"badword","TYPE":1}])", false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(R"([{"KEY":"rin_2","LIST_KEY":"rin","STAR":2}])", false));
    Open({"UiPopupCaptainChangeName", "MessageBox"});
  }
  void TearDown() override {
    T::Manager::game_config.dicData.Clear();
    T::Manager::prohibit_word.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<Rename> OpenRename(int32_t changes) {
    auto popup = OpenPopup<Rename>();
    if (popup) popup->SetContent("rin_2", changes);
    StepFrames(2);
    return popup;
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(CaptainRenameTest, TheLiveCheckCountsTrailingBlanksOnlyAtTheMinimumAndFindsSplitWords) {
  auto popup = OpenRename(0);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Shown(popup->labelRule)) << "nothing typed yet";
  EXPECT_TRUE(Shown(popup->widgetDisable));
  struct Case {
    const char* typed;
    int32_t refusal;  // 0: correct
  };
  for (const auto& c : std::vector<Case>{{"a ", Rename::kTextTooShort},
                                         {"ab ", 0},
                                         {"ab", 0},
                                         {"abcdefgh", 0},
                                         {"abcdefghi", Rename::kTextTooLong},
                                         {"bad word", Rename::kTextProhibited}}) {
    SCOPED_TRACE(c.typed);
    Type(popup->inputName, c.typed);
    EXPECT_FALSE(Shown(popup->labelRule));
    EXPECT_EQ(Shown(popup->labelCorrect), c.refusal == 0);
    EXPECT_EQ(Shown(popup->labelIncorrect), c.refusal != 0);
    EXPECT_EQ(Shown(popup->widgetDisable), c.refusal != 0);
    if (c.refusal != 0) {
      EXPECT_EQ(popup->labelIncorrect->text(), ToLocalize(c.refusal));
    }
  }
}

// The tables are loaded again at each session start: the popup opened again
// after them checks the name by the limits they hold then.
TEST_F(CaptainRenameTest, ThePopupOpenedAgainChecksByTheLimitsTheTablesHoldThen) {
  auto popup = OpenRename(0);
  ASSERT_TRUE(popup);
  popup->Close();
  StepFrames(25);
  T::Manager::game_config.ResetTable();
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"CHARACTER_NAME_NUM_MIN","VALUE":"4"},{"KEY":"CHARACTER_NAME_NUM_MAX","VALUE":"5"},
          {"KEY":"HERO_CHANGE_NAME_CREDITS","VALUE":"300"}])",
      false));
  auto again = OpenRename(0);
  ASSERT_TRUE(again);
  EXPECT_EQ(again, popup) << "the pool hands the same popup out";
  EXPECT_EQ(again->inputName->MaxCharacterCount(), 10);
  Type(again->inputName, "abc");
  EXPECT_EQ(again->labelIncorrect->text(), ToLocalize(Rename::kTextTooShort)) << "three letters are too few now";
  Type(again->inputName, "abcdef");
  EXPECT_EQ(again->labelIncorrect->text(), ToLocalize(Rename::kTextTooLong)) << "six are too many now";
}

TEST_F(CaptainRenameTest, TheFirstRenameIsFreeAndSendsTheTrimmedName) {
  auto popup = OpenRename(0);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Shown(popup->buttonFree));
  EXPECT_FALSE(Shown(popup->buttonChange));
  Type(popup->inputName, "ab ");
  TakeCalls();
  answers["/api/user/account/hero/change_name"] =
      R"({"status":0,"change_count":1,"hero":{"hero_id":"rin_2","hero_name":"rin","custom_name":"ab","level":3}})";
  Tap(popup->buttonFree);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/change_name"});
  EXPECT_NE(bodies.back().find(R"("hero_id":"rin_2")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("custom_name":"ab")"), std::string::npos) << "sent without the blank";
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(Rename::kTextChanged)});
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

// A captain key with no row (the tables loaded again since the block asked)
// names nobody: the rename sends nothing rather than a call for no captain.
TEST_F(CaptainRenameTest, ACaptainKeyWithoutItsRowSendsNoRename) {
  auto popup = OpenPopup<Rename>();
  ASSERT_TRUE(popup);
  popup->SetContent("gone_2", 0);
  StepFrames(2);
  Type(popup->inputName, "Rook");
  ASSERT_FALSE(Shown(popup->widgetDisable)) << "the name itself is fine";
  TakeCalls();
  Tap(popup->buttonFree);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(ui->toasts.empty());
}

TEST_F(CaptainRenameTest, ALaterRenameCostsGoldAndOffersTheStoreWhenShort) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(int64_t{299})});
  auto popup = OpenRename(2);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Shown(popup->buttonFree));
  EXPECT_TRUE(Shown(popup->buttonChange));
  EXPECT_EQ(popup->labelPrice->text(), "300");
  // Too long or prohibited: nothing happens (a toast for the word).
  // The cover keeps the buttons from taps; the send path refuses on its own too.
  Type(popup->inputName, "abcdefghi");
  TakeCalls();
  popup->ChangeName(false);
  Type(popup->inputName, "bad word");
  popup->ChangeName(false);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(Rename::kTextProhibited)});
  Type(popup->inputName, "Rook");
  Tap(popup->buttonChange);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "short of gold: nothing is sent";
  EXPECT_TRUE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>()) << "the gold store offer";
  EXPECT_TRUE(popup->IsOpened());
}

}  // namespace
}  // namespace CaptainRenameTest
