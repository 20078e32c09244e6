// The nickname change popup as the player types and taps: the verdict line
// while typing, the cost by the rename item or gold, the one request with
// its exact fields, the close when the store reports the new name, and the
// refusals that send nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/commander/profile/ui_popup_commander_nickname_change.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CommanderProfileTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Nickname = Zov::Scene::Ui::Content::Commander::UiPopupCommanderNicknameChange;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr const char* kPath = "/api/commander/nickname/change";

class NicknameChangeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"CHARACTER_NAME_NUM_MIN","VALUE":"3"},{"KEY":"CHARACTER_NAME_NUM_MAX","VALUE":"8"},
            {"KEY":"NICKNAME_CHANGE_CREDITS","VALUE":"500"}])",
        false));
    ASSERT_TRUE(T::Manager::prohibit_word.LoadTable(R"([{"KEY":"badword","TYPE":1}])", false));
    Open({"UiPopupCommanderNicknameChange", "MessageBox"});
    answers[kPath] = R"({"status":0,"nickname":"Rook","item":{"item_id":"130601","amount":0,"expire_time":0}})";
  }
  void TearDown() override {
    T::Manager::game_config.dicData.Clear();
    T::Manager::prohibit_word.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  void Gold(int64_t gold) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(gold)});
    StepFrames(2);
  }
  void RenameItems(int32_t count) {
    P::Item item;
    item.item_id = std::to_string(Nickname::NAME_CHANGE_ITEM_KEY);
    item.amount = count;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{item})});
    StepFrames(2);
  }
  Ref<Nickname> OpenNickname() {
    auto popup = OpenPopup<Nickname>(false, true);
    TakeCalls();
    return popup;
  }
  static bool Covered(const Ref<Nickname>& p) { return p->widgetButtonDisable->sceneObject()->activeInHierarchy(); }
};

TEST_F(NicknameChangeTest, TheVerdictFollowsTheTypedName) {
  auto popup = OpenNickname();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(100192));
  EXPECT_EQ(popup->inputNickname->DefaultText(), ToLocalize(100700));
  EXPECT_EQ(popup->inputNickname->MaxCharacterCount(), 13) << "five past the limit, so too long can show";
  EXPECT_EQ(popup->labelDescription->text(), ToLocalize(103136));
  EXPECT_EQ(popup->labelDescription->color, Nickname::EMPTY_INPUT_COLOR);
  EXPECT_TRUE(Covered(popup));
  struct Case {
    const char* typed;
    int32_t text;
    bool green;
  };
  const Engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  for (const auto& c : std::vector<Case>{{"ab", 100707, false},
                                         {"ab ", 100707, false},  // the minimum with a trailing blank
                                         {"abc", 103134, true},
                                         {"abcdefgh", 103134, true},
                                         {"abcdefghi", 103137, false},
                                         {"b a d w o r d", 103132, false},
                                         {"Vexbadword", 103132, false}}) {
    SCOPED_TRACE(c.typed);
    Type(popup->inputNickname, c.typed);
    EXPECT_EQ(popup->labelDescription->text(), ToLocalize(c.text));
    EXPECT_EQ(popup->labelDescription->color, c.green ? green : red);
    EXPECT_EQ(Covered(popup), !c.green);
  }
}

// The tables are loaded again at each session start: the popup opened again
// after them judges the name by the limits they hold then.
TEST_F(NicknameChangeTest, ThePopupOpenedAgainJudgesByTheLimitsTheTablesHoldThen) {
  auto popup = OpenNickname();
  ASSERT_TRUE(popup);
  popup->Close();
  StepFrames(25);
  T::Manager::game_config.ResetTable();
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"CHARACTER_NAME_NUM_MIN","VALUE":"2"},{"KEY":"CHARACTER_NAME_NUM_MAX","VALUE":"5"},
          {"KEY":"NICKNAME_CHANGE_CREDITS","VALUE":"500"}])",
      false));
  auto again = OpenNickname();
  ASSERT_TRUE(again);
  EXPECT_EQ(again, popup) << "the pool hands the same popup out";
  EXPECT_EQ(again->inputNickname->MaxCharacterCount(), 10);
  Type(again->inputNickname, "ab");
  EXPECT_EQ(again->labelDescription->text(), ToLocalize(103134)) << "two letters are enough now";
  Type(again->inputNickname, "abcdef");
  EXPECT_EQ(again->labelDescription->text(), ToLocalize(103137)) << "six are too many now";
}

// The table's limit is outside input: one at the top of the 32-bit range
// still caps the input (at that top), it never wraps to "no limit".
TEST_F(NicknameChangeTest, ALimitAtTheTopOfTheRangeStillCapsTheInput) {
  T::Manager::game_config.ResetTable();
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"CHARACTER_NAME_NUM_MIN","VALUE":"3"},{"KEY":"CHARACTER_NAME_NUM_MAX","VALUE":"2147483647"}])", false));
  auto popup = OpenNickname();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->inputNickname->MaxCharacterCount(), std::numeric_limits<int32_t>::max());
  Type(popup->inputNickname, "abcdefghij");
  EXPECT_EQ(popup->labelDescription->text(), ToLocalize(103134));
}

TEST_F(NicknameChangeTest, WithARenameItemTheItemIsSpentAndTheNewNameClosesThePopup) {
  RenameItems(1);
  Gold(0);
  auto popup = OpenNickname();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPrice->text(), "1");
  Type(popup->inputNickname, "Rook   ");
  // The answer held back: a second press while the first is on its way sends nothing.
  std::vector<std::string> held;
  http->SetResponder([&held](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    held.push_back(ZovTest::WebCallData(r.body));
    return std::nullopt;
  });
  Tap(popup->buttonNicknameChange);
  Tap(popup->buttonNicknameChange);
  Settle();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_TRUE(popup->IsSending());
  http->Respond(0, ZovTest::FakeHttpClient::Ok(answers[kPath]));
  Settle();
  const std::string& body = held.back();
  EXPECT_NE(body.find(R"("nickname":"Rook")"), std::string::npos) << "trailing blanks trimmed: " << body;
  EXPECT_NE(body.find(R"("use_item":true)"), std::string::npos) << body;
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103133)}));
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

// The new name is told also when the player closed the popup while the
// change was on its way.
TEST_F(NicknameChangeTest, AChangeAnsweredAfterThePopupClosedIsStillTold) {
  Gold(600);
  auto popup = OpenNickname();
  ASSERT_TRUE(popup);
  Type(popup->inputNickname, "Rook");
  unanswered.insert(kPath);
  Tap(popup->buttonNicknameChange);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kPath}));
  Tap(popup->buttonClose);
  StepFrames(25);
  ASSERT_FALSE(popup->IsOpened());
  unanswered.clear();
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(answers[kPath]));
  Settle();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103133)}));
}

TEST_F(NicknameChangeTest, ARefusedChangeKeepsThePopupOpenAndLetsThePlayerTryAgain) {
  Gold(600);
  answers[kPath] = R"({"status":3001})";
  auto popup = OpenNickname();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPrice->text(), "500");
  Type(popup->inputNickname, "Rook");
  Tap(popup->buttonNicknameChange);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kPath}));
  EXPECT_NE(bodies.back().find(R"("use_item":false)"), std::string::npos) << bodies.back();
  StepFrames(25);
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_FALSE(popup->IsSending());
  EXPECT_TRUE(ui->toasts.empty());
  Tap(popup->buttonNicknameChange);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kPath})) << "the player can try again";
}

TEST_F(NicknameChangeTest, RefusalsSendNothing) {
  // Gold enough for the price: only the name's own checks may stop these.
  Gold(500);
  auto popup = OpenNickname();
  ASSERT_TRUE(popup);
  // Empty, too short once trimmed, too long: the verdict says why, nothing else.
  for (const char* typed : {"", "ab ", "abcdefghi"}) {
    Type(popup->inputNickname, typed);
    Tap(popup->buttonNicknameChange);
    Settle();
    EXPECT_TRUE(TakeCalls().empty()) << typed;
    EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>()) << typed;
  }
  EXPECT_EQ(ui->toasts.size(), 0u);
  // A prohibited word with blanks between its letters is found on the press too.
  Type(popup->inputNickname, "bad word");
  Tap(popup->buttonNicknameChange);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103132)}));
  // Short of gold without an item: the gold store offer.
  // The cost is judged at each opening.
  Gold(499);
  Tap(popup->buttonClose);
  StepFrames(25);
  popup = OpenNickname();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPrice->color, Engine::Color(1, 0, 0, 1)) << "499 gold cannot pay 500";
  Type(popup->inputNickname, "Rook");
  Tap(popup->buttonNicknameChange);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>()) << "the gold store offer";
}

}  // namespace
}  // namespace CommanderProfileTest
