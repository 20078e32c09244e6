// The locker's commander equipment popup: what it shows of a stored or worn
// piece, equipping (asked first when the slot is taken, refused below the
// piece's level), taking off, the compose refusals, and decomposing with
// its confirmation and its result popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/locker/ui_popup_locker_equip_commander.h"
#include "screens/commander/locker/ui_popup_locker_equip_decompose_result.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_item.h"

namespace CommanderLockerTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Popup = Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipCommander;
using DecomposeResult = Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipDecomposeResult;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

// Fixture with one commander of level 10 who wears w-worn under equip code 2301. w-spare and
// w-high have the same code and so compete for that taken slot, while h-top has code 2302, whose
// slot is empty. The tests pick a piece by the state they need: taken slot, too high a level,
// worn, or top grade.
class LockerEquipCommanderTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // The result popup is named here as well, because a successful decompose opens it from inside
    // the popup under test.
    Open({"UiPopupLockerEquipCommander", "UiPopupLockerEquipDecomposeResult"});
    // Two weapons (level 5 and level 30) and a helmet.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":230105,"KIND":23,"CODE":2301,"LEVEL":5,"_NAME":500013},
            {"KEY":230130,"KIND":23,"CODE":2301,"LEVEL":30,"_NAME":500015},
            {"KEY":230205,"KIND":23,"CODE":2302,"LEVEL":5,"_NAME":500017}])",
        false));
    // Two rows share ITEM_KEY 230105, so a level-5 weapon shows two skill rows. The helmet 230205
    // has no row here and shows none.
    ASSERT_TRUE(T::Manager::skill_equip.LoadTable(
        R"([{"KEY":1,"ITEM_KEY":230105,"_DESC1":100331},{"KEY":2,"ITEM_KEY":230105,"_DESC1":100337}])", false));
    // The ASEMBLE of 4 is the number the decompose question is expected to carry for a piece of
    // item 230105.
    ASSERT_TRUE(T::Manager::item_combine.LoadTable(R"([{"KEY":9,"RESULT":230105,"ASEMBLE":4}])", false));
    P::HeroInventory inventory;
    // A piece holds only its id, item key and grade; its level, code and name come from the
    // item_base row of that key. Grade 6 on h-top is what makes the compose refusal for the top
    // grade reachable.
    for (const auto& [id, key, grade] : std::vector<std::tuple<std::string, int32_t, int32_t>>{
             {"w-worn", 230105, 2}, {"w-spare", 230105, 3}, {"w-high", 230130, 1}, {"h-top", 230205, 6}}) {
      P::EquipItem piece;
      piece.id = id;
      piece.item_key = key;
      piece.grade = grade;
      inventory.equips[id] = piece;
    }
    auto commander = std::make_shared<P::Commander>();
    // Level 10 lies between the two weapon levels: a level-5 piece may be equipped, the level-30
    // one is refused.
    commander->level = 10;
    Zov::X::Dict<std::string> worn;
    // The key is the item's CODE as text and the value is the id of the piece, not its item key.
    // Two pieces of item 230105 can so be told apart as worn and spare.
    worn["2301"] = "w-worn";
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory), commander,
                                          std::make_shared<P::CommanderEquipment>(worn)});
  }
  // The tables and the store are static, so rows left here would still be loaded when the next
  // test in the same process starts.
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::skill_equip.dicData.Clear();
    T::Manager::item_combine.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Opens the popup and gives it the piece by id, then steps two frames so that the widgets are
  // drawn before they are read. An empty reference comes back when the popup did not open, so
  // callers assert on the result before using it.
  Ref<Popup> OpenOn(const std::string& id) {
    auto popup = OpenPopup<Popup>();
    if (popup) popup->SetContent(id);
    StepFrames(2);
    return popup;
  }
  // Asks for activity in the hierarchy, so a widget under a hidden parent counts as hidden. An
  // empty reference counts as hidden too.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Plain text search in the posted JSON: the field has to be written exactly as it is serialised,
  // with no space after the colon and with quotes around text values only.
  static void Has(const std::string& body, const std::string& field) {
    EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
  }
};

TEST_F(LockerEquipCommanderTest, AStoredPieceOffersEquipAndSwapsIntoATakenSlotOnlyAfterAYes) {
  auto popup = OpenOn("w-spare");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(Popup::kTextTitle));
  EXPECT_EQ(popup->labelName->text(), ToLocalize(500013));
  EXPECT_EQ(popup->labelLevel->text(), Zov::Text::Format(ToLocalize(Popup::kTextLevel), 5));
  EXPECT_FALSE(Shown(popup->labelState));
  EXPECT_FALSE(Shown(popup->buttonRelease));
  ASSERT_TRUE(Shown(popup->buttonMount));
  EXPECT_EQ(popup->labelMount->text(), ToLocalize(Popup::kTextSwap)) << "the weapon slot is taken";
  // An assert, not an expect, because the next lines index into the list. The popup keeps four
  // rows whatever the item has; with two skills the rows 0 and 1 are shown and the rest hidden.
  ASSERT_EQ(popup->widgetSkill.size(), 4u);
  EXPECT_TRUE(Shown(popup->widgetSkill[0]));
  EXPECT_TRUE(Shown(popup->widgetSkill[1]));
  EXPECT_FALSE(Shown(popup->widgetSkill[2]));
  EXPECT_EQ(popup->labelDetail[1]->text(), ToLocalize(100337));

  // Empties the record of calls, so that the check after No sees only what the tap and the answer
  // caused.
  TakeCalls();
  Tap(popup->buttonMount);
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(Popup::kTextAskSwap)});
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "No sends nothing";

  // The answer holds the new map of worn pieces and both pieces touched: w-spare now under 2301,
  // and w-worn with an empty hero id.
  answers["/api/commander/equip/equip"] =
      R"({"status":0,"commander_equip_info":{"2301":"w-spare"},"equip":{"id":"w-spare","item_key":230105,"grade":3,"equip_hero_id":"commander"},
          "released_equip_item":{"id":"w-worn","item_key":230105,"grade":2,"equip_hero_id":""}})";
  // The question was closed by No, so a second tap is needed to open a new one for the Yes.
  Tap(popup->buttonMount);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/equip/equip"});
  Has(bodies.back(), R"("equip_code":"2301")");
  Has(bodies.back(), R"("equip_id":"w-spare")");
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(Popup::kTextEquipped), ToLocalize(500013))});
  // The worn equipment changed: the open popup shows the piece worn.
  EXPECT_TRUE(Shown(popup->labelState));
  EXPECT_TRUE(Shown(popup->buttonRelease));
  EXPECT_FALSE(Shown(popup->buttonMount));
}

// w-high needs level 30 and the commander has 10. Its slot is taken as well, so an empty list of
// boxes shows that the level is checked before the swap question.
TEST_F(LockerEquipCommanderTest, EquipBelowThePiecesLevelIsRefusedBeforeAnyQuestionOrCall) {
  auto popup = OpenOn("w-high");
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->buttonMount);
  Settle();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(Popup::kTextLevelShort)});
  EXPECT_TRUE(ui->BoxMessages().empty());
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(LockerEquipCommanderTest, AWornPieceOffersTakeOffAndRefusesComposeAndDecompose) {
  auto popup = OpenOn("w-worn");
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Shown(popup->labelState));
  EXPECT_FALSE(Shown(popup->buttonMount));
  Tap(popup->buttonCompose);
  Tap(popup->buttonDecompose);
  // Two toasts in the order of the two taps. The outer parentheses are needed because the macro
  // would otherwise split its arguments at the comma inside the braces.
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(Popup::kTextComposeWorn), ToLocalize(102637)}));
  EXPECT_TRUE(ui->BoxMessages().empty());

  TakeCalls();
  // The empty map of worn pieces is what frees the slot 2301; the label checked at the end follows
  // from it.
  answers["/api/commander/equip/un_equip"] =
      R"({"status":0,"commander_equip_info":{},"released_equip_item":{"id":"w-worn","item_key":230105,"grade":2,"equip_hero_id":""}})";
  Tap(popup->buttonRelease);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/equip/un_equip"});
  Has(bodies.back(), R"("equip_code":"2301")");
  Has(bodies.back(), R"("equip_id":"w-worn")");
  EXPECT_EQ(ui->toasts.back(), Zov::Text::Format(ToLocalize(Popup::kTextReleased), ToLocalize(500013)));
  EXPECT_TRUE(Shown(popup->buttonMount));
  EXPECT_EQ(popup->labelMount->text(), ToLocalize(Popup::kTextEquip)) << "the slot is free now";
}

// The toast of a taken-off or equipped piece is the player's answer: closing
// the popup before the server answers does not lose it.
TEST_F(LockerEquipCommanderTest, ThePiecesToastIsShownWhenThePopupClosedBeforeTheAnswer) {
  // The order of the cases matters. The first one takes w-worn off and leaves slot 2301 empty, so
  // the tap on w-spare in the second sends its call at once. With the slot still taken it would
  // open the swap question and send nothing.
  const struct {
    const char* piece;
    const char* path;
    const char* answer;
    int32_t toast;
  } cases[] = {
      {"w-worn", "/api/commander/equip/un_equip",
       R"({"status":0,"commander_equip_info":{},"released_equip_item":{"id":"w-worn","item_key":230105,"grade":2,"equip_hero_id":""}})",
       Popup::kTextReleased},
      {"w-spare", "/api/commander/equip/equip",
       R"({"status":0,"commander_equip_info":{"2301":"w-spare"},"equip":{"id":"w-spare","item_key":230105,"grade":3,"equip_hero_id":"commander"}})",
       Popup::kTextEquipped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece);
    auto popup = OpenOn(c.piece);
    ASSERT_TRUE(popup);
    // Toasts pile up over the rounds, so they are cleared for the exact comparison at the end of
    // the round.
    ui->toasts.clear();
    TakeCalls();
    // Keeps the call to this path pending, so that the popup can be closed while the request is
    // still out.
    unanswered.insert(c.path);
    // A worn piece shows the release button and a stored one the mount button, so one line serves
    // both cases.
    Tap(Shown(popup->buttonRelease) ? popup->buttonRelease : popup->buttonMount);
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{c.path});
    Tap(popup->buttonClose);
    StepFrames(25);
    EXPECT_FALSE(popup->IsOpened());
    unanswered.clear();
    // The pending request is the newest one, hence the last index. It is answered by hand only
    // after the popup is seen to be closed.
    http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(c.answer));
    Settle();
    EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(c.toast), ToLocalize(500013))});
  }
}

TEST_F(LockerEquipCommanderTest, ATopGradePieceCannotBeComposed) {
  auto popup = OpenOn("h-top");
  ASSERT_TRUE(popup);
  // The taken slot 2301 has no effect here: the helmet's code is 2302, so the label reads equip
  // and not swap.
  EXPECT_EQ(popup->labelMount->text(), ToLocalize(Popup::kTextEquip)) << "no helmet is worn";
  EXPECT_FALSE(Shown(popup->widgetSkill[0])) << "no skill rows";
  Tap(popup->buttonCompose);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(Popup::kTextComposeTop)});
}

TEST_F(LockerEquipCommanderTest, DecomposingAsksWithThePiecesCountAndShowsWhatCameBack) {
  auto popup = OpenOn("w-spare");
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->buttonDecompose);
  ASSERT_EQ(ui->BoxMessages(),
            std::vector<std::string>{Zov::Text::Format(ToLocalize(102632), 4, T::item_baseTableItem::GradeToString(3))});
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(popup->IsOpened());

  // The dissolve list maps item keys to counts. Its two entries, with counts 3 and 1, are expected
  // as two cards: one for an entry, not one for a unit.
  answers["/api/user/station/crafting/dissolve"] =
      R"({"status":0,"hero_inventory":{"equips":{}},"dissolve_list":{"230205":3,"230130":1},"inventory":{"items":{}}})";
  Tap(popup->buttonDecompose);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/dissolve"});
  Has(bodies.back(), R"("equip_id":"w-spare")");
  // Gives the old popup time to close and the result time to open before either is looked at.
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened()) << "the result replaces the popup";
  auto result = Zov::UI_::GetTopPopup<DecomposeResult>();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->labelTitle->text(), ToLocalize(DecomposeResult::kTextTitle));
  EXPECT_EQ(result->Cards().size(), 2u);
  for (const auto& card : result->Cards()) EXPECT_TRUE(Shown(card));
  EXPECT_FALSE(Shown(result->item)) << "the template stays hidden";
}

// A decompose the server refuses leaves the piece's popup open and opens no
// result; the next Yes asks the server again for the same piece.
TEST_F(LockerEquipCommanderTest, ARefusedDecomposeKeepsThePopupAndOpensNoResult) {
  auto popup = OpenOn("w-spare");
  ASSERT_TRUE(popup);
  TakeCalls();
  // The second round taps the same popup without a new SetContent, which shows that the first
  // refusal did not drop its piece.
  for (const char* status : {"1", "3001"}) {
    SCOPED_TRACE(status);
    // The refused answer still lists items that came back, so a result opened from the list
    // without a look at the status would fail the test.
    answers["/api/user/station/crafting/dissolve"] =
        R"({"status":)" + std::string(status) + R"(,"hero_inventory":{"equips":{}},"dissolve_list":{"230205":3}})";
    Tap(popup->buttonDecompose);
    ui->CloseLast(Result::Yes);
    Settle();
    StepFrames(25);
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/dissolve"});
    Has(bodies.back(), R"("equip_id":"w-spare")");
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_FALSE(Zov::UI_::GetPopUp<DecomposeResult>());
    EXPECT_TRUE(Shown(popup->buttonDecompose));
  }
}

}  // namespace
}  // namespace CommanderLockerTest
