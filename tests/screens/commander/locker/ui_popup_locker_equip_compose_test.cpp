// Composing commander equipment: the four slots with the compose button
// usable only when all are filled, the pick popup's candidates (same level,
// kind and grade, any code, none already slotted, worn ones last and taken
// off after a Yes), the compose request of the four ids and the result
// popup with its share rule.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/locker/ui_popup_locker_equip_commander.h"
#include "screens/commander/locker/ui_popup_locker_equip_compose.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_equip.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/ui_popup_share.h"

namespace CommanderComposeTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Compose = Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipCompose;
using Pick = Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipPick;
using ComposeResult = Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipComposeResult;
using EquipPopup = Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipCommander;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

// Fixture built around the piece base, a stored level-5 weapon of grade 2. w2 and w3 are like it,
// helm differs in code, worn is the one being worn, w-grade3 differs in grade and w-level10 in
// level. The pick popup's rule can so be read from which ids it offers.
class LockerComposeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // The pick popup, the result and the share box are opened by the code under test, so they are
    // named here beside the compose popup.
    Open({"UiPopupLockerEquipCommander", "UiPopupLockerEquipCompose", "UiPopupLockerEquipPick",
          "UiPopupLockerEquipComposeResult", "UiPopupShare"});
    // Level-5 weapons and a level-5 helmet (all kind 23), a level-10 weapon.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":230105,"KIND":23,"CODE":2301,"LEVEL":5,"_NAME":500013},{"KEY":230205,"KIND":23,"CODE":2302,"LEVEL":5,"_NAME":500015},
            {"KEY":230110,"KIND":23,"CODE":2301,"LEVEL":10,"_NAME":500017}])",
        false));
    P::HeroInventory inventory;
    for (const auto& [id, key, grade] : std::vector<std::tuple<std::string, int32_t, int32_t>>{
             {"base", 230105, 2}, {"w2", 230105, 2}, {"worn", 230105, 2}, {"helm", 230205, 2},
             {"w-grade3", 230105, 3}, {"w-level10", 230110, 2}, {"w3", 230105, 2}}) {
      // The key of the map and the id inside the piece are kept the same, as requests and answers
      // name a piece by that id.
      inventory.equips[id] = Piece(id, key, grade);
    }
    Zov::X::Dict<std::string> worn;
    // Marks the piece worn as being in the slot of code 2301; this is what puts it last in the
    // pick list and makes choosing it ask first.
    worn["2301"] = "worn";
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::HeroInventory>(inventory), std::make_shared<P::CommanderEquipment>(worn)});
  }
  // Builds a piece with the three fields these tests depend on and leaves the others at their
  // defaults. It needs no store, so a result popup can be given a piece that is in no inventory.
  static P::EquipItem Piece(const std::string& id, int32_t key, int32_t grade) {
    P::EquipItem piece;
    piece.id = id;
    piece.item_key = key;
    piece.grade = grade;
    return piece;
  }
  // Clears the static table and the store before the base fixture goes down, so the next test
  // starts without these pieces.
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Tells whether the compose button is drawn as unusable. A button without a gray scaler counts
  // as usable. The popup itself must be open, as it is not checked here.
  static bool Grey(const Ref<Compose>& popup) {
    return popup->buttonCompose->grayScaler && popup->buttonCompose->grayScaler->isGray();
  }
  // Taps slot s and answers the pick popup with the candidate of `id`.
  Ref<Pick> OpenSlot(const Ref<Compose>& popup, size_t slot) {
    // Only an empty slot shows its button, so the slot must not be filled yet. An index past the
    // last slot makes at() throw.
    Tap(popup->buttonSlot.at(slot));
    StepFrames(25);
    // The reference is empty when the top popup is not the pick popup; the tests assert on it
    // before they choose.
    return Zov::UI_::GetTopPopup<Pick>();
  }
  // Taps the card at the index where the id stands, which relies on ShownIds and Cards having the
  // same order. It returns right after the tap, because the pick popup may be closed by then and
  // its list should not be walked further.
  void Choose(const Ref<Pick>& pick, const std::string& id) {
    for (size_t i = 0; i < pick->ShownIds().size(); ++i) {
      if (pick->ShownIds()[i] == id) {
        Tap(pick->Cards()[i]);
        StepFrames(25);
        return;
      }
    }
    // Records a failure without ending the test, so the checks that follow still run and show what
    // state the popup is in.
    ADD_FAILURE() << id << " is not offered";
  }
};

TEST_F(LockerComposeTest, TheEquipmentPopupOpensComposeOnItsPieceWithThreeSlotsToFill) {
  auto equip = OpenPopup<EquipPopup>();
  ASSERT_TRUE(equip);
  equip->SetContent("base");
  Tap(equip->buttonCompose);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<Compose>();
  ASSERT_TRUE(popup);
  // The list has four places, and an empty string stands for an empty slot. The piece handed over
  // by the equipment popup takes place 0.
  EXPECT_EQ(popup->PickedEquipList(), (std::vector<std::string>{"base", "", "", ""}));
  // A slot shows either its button or its item: slot 0 is filled and shows the item, slot 1 is
  // empty and shows the button.
  EXPECT_FALSE(Shown(popup->buttonSlot[0]));
  EXPECT_TRUE(Shown(popup->itemSlot[0]));
  EXPECT_TRUE(Shown(popup->buttonSlot[1]));
  EXPECT_FALSE(Shown(popup->itemSlot[1]));
  EXPECT_TRUE(Grey(popup)) << "three slots are empty";
  EXPECT_EQ(popup->labelLevel->text(), "Lv.5");
}

TEST_F(LockerComposeTest, PickingFillsTheSlotsAndComposeSendsTheFourIds) {
  auto popup = OpenPopup<Compose>();
  ASSERT_TRUE(popup);
  popup->SetContent("base");
  StepFrames(2);

  auto pick = OpenSlot(popup, 1);
  ASSERT_TRUE(pick);
  // The notice names what a candidate needs, read from the base piece: level 5 from its item row
  // and the name of grade 2.
  EXPECT_EQ(pick->labelNeedDesc->text(),
            Zov::Text::Format(ToLocalize(Pick::kTextNeed), 5, T::item_baseTableItem::GradeToString(2)));
  // Same level, kind and grade, any code; the worn weapon last; the base piece not offered.
  EXPECT_EQ(pick->ShownIds(), (std::vector<std::string>{"w2", "w3", "helm", "worn"}));
  EXPECT_FALSE(Shown(pick->labelEmpty));
  // Choosing the helmet shows that a piece of another code is accepted into a slot beside weapons.
  Choose(pick, "helm");
  EXPECT_EQ(popup->PickedEquipList(), (std::vector<std::string>{"base", "helm", "", ""}));
  EXPECT_TRUE(Shown(popup->itemSlot[1]));
  EXPECT_TRUE(Grey(popup));

  pick = OpenSlot(popup, 2);
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->ShownIds(), (std::vector<std::string>{"w2", "w3", "worn"})) << "a slotted piece is not offered";
  Choose(pick, "w2");

  // The worn piece asks first; No leaves the slot empty and the pick open.
  pick = OpenSlot(popup, 3);
  ASSERT_TRUE(pick);
  // This tap only raises the question. The slot is filled after a Yes, once the piece has been
  // taken off.
  Choose(pick, "worn");
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(Pick::kTextAskRelease)});
  ui->CloseLast(Result::No);
  StepFrames(3);
  // The same pick popup is tapped again below, so it has to be still open after the No.
  EXPECT_TRUE(pick->IsOpened());
  EXPECT_EQ(popup->PickedEquipList()[3], "");
  TakeCalls();
  // The piece worn is taken off through the same call the equipment popup uses; the empty map in
  // the answer means nothing is worn any more.
  answers["/api/commander/equip/un_equip"] =
      R"({"status":0,"commander_equip_info":{},"released_equip_item":{"id":"worn","item_key":230105,"grade":2,"equip_hero_id":""}})";
  Choose(pick, "worn");
  ui->CloseLast(Result::Yes);
  // First the answer has to come in, then the pick popup needs its frames to close; the filled
  // slot is read after both.
  Settle();
  StepFrames(25);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/equip/un_equip"});
  EXPECT_EQ(popup->PickedEquipList(), (std::vector<std::string>{"base", "helm", "w2", "worn"}));
  EXPECT_FALSE(Grey(popup)) << "all four slots are filled";

  // The new piece is of item 230105, hence the name 500013 on the result, and of grade 3, hence
  // the share button.
  answers["/api/user/station/crafting/combine"] =
      R"({"status":0,"hero_inventory":{"equips":{"new":{"id":"new","item_key":230105,"grade":3,"equip_hero_id":""}}},
          "hero_equip":{"new":{"id":"new","item_key":230105,"grade":3,"equip_hero_id":""}}})";
  Tap(popup->buttonCompose);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/combine"});
  // The number in the field name follows the slot: place 0 of the list is sent as equip_id_1 and
  // place 3 as equip_id_4.
  for (const char* field : {R"("equip_id_1":"base")", R"("equip_id_2":"helm")", R"("equip_id_3":"w2")",
                            R"("equip_id_4":"worn")"}) {
    EXPECT_NE(bodies.back().find(field), std::string::npos) << field << " in " << bodies.back();
  }
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened()) << "every popup closes";
  auto result = Zov::UI_::GetTopPopup<ComposeResult>();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->labelName->text(), ToLocalize(500013));
  EXPECT_TRUE(Shown(result->buttonShare)) << "grade 3 can be shared";

  // Outside a guild the share goes out at once, to everyone.
  Tap(result->buttonShare);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/share/equip"});
  EXPECT_NE(bodies.back().find(R"("equip_id":"new")"), std::string::npos);
  EXPECT_NE(bodies.back().find(R"("guild":0)"), std::string::npos);
}

// A compose the server refuses changes nothing shown: the popup stays open
// with its four pieces and a usable button, no result opens, and the next tap
// sends the same four ids again.
TEST_F(LockerComposeTest, ARefusedComposeKeepsTheFilledSlotsAndOpensNoResult) {
  auto popup = OpenPopup<Compose>();
  ASSERT_TRUE(popup);
  popup->SetContent("base");
  StepFrames(2);
  // Slot 0 already holds base. The piece worn is left out on purpose of the three others, so no
  // take-off question or call gets between the picks and the compose.
  for (const auto& [slot, id] : std::vector<std::pair<size_t, std::string>>{{1, "w2"}, {2, "w3"}, {3, "helm"}}) {
    auto pick = OpenSlot(popup, slot);
    ASSERT_TRUE(pick);
    Choose(pick, id);
  }
  ASSERT_EQ(popup->PickedEquipList(), (std::vector<std::string>{"base", "w2", "w3", "helm"}));
  TakeCalls();
  for (const char* status : {"1", "3001"}) {
    SCOPED_TRACE(status);
    // The refused answer still carries a finished piece, so a result opened from it without a look
    // at the status would be noticed.
    answers["/api/user/station/crafting/combine"] =
        R"({"status":)" + std::string(status) +
        R"(,"hero_equip":{"new":{"id":"new","item_key":230105,"grade":3,"equip_hero_id":""}}})";
    Tap(popup->buttonCompose);
    Settle();
    StepFrames(25);
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/combine"});
    EXPECT_NE(bodies.back().find(R"("equip_id_4":"helm")"), std::string::npos) << bodies.back();
    EXPECT_TRUE(popup->IsOpened());
    // Compares the references: it has to be the very popup that was filled, not a new one opened
    // in its place.
    EXPECT_EQ(Zov::UI_::GetTopPopup<Compose>(), popup);
    EXPECT_FALSE(Zov::UI_::GetPopUp<ComposeResult>());
    EXPECT_EQ(popup->PickedEquipList(), (std::vector<std::string>{"base", "w2", "w3", "helm"}));
    EXPECT_FALSE(Grey(popup));
  }
}

TEST_F(LockerComposeTest, APieceWithoutMatchesShowsTheEmptyNoticeAndLowGradesAreNotShared) {
  auto popup = OpenPopup<Compose>();
  ASSERT_TRUE(popup);
  // w-level10 is the one piece of level 10 in the inventory, and the base piece is not offered for
  // its own slots, so the list of candidates is empty.
  popup->SetContent("w-level10");
  StepFrames(2);
  auto pick = OpenSlot(popup, 1);
  ASSERT_TRUE(pick);
  EXPECT_TRUE(pick->ShownIds().empty());
  EXPECT_TRUE(Shown(pick->labelEmpty));
  EXPECT_EQ(pick->labelEmpty->text(), ToLocalize(Pick::kTextEmpty));

  auto result = OpenPopup<ComposeResult>();
  ASSERT_TRUE(result);
  // The result takes the piece itself and not an id, so it need not be in the store. Grade 2 hides
  // the share button, where the grade 3 of the compose test above shows it.
  result->SetContent(Piece("low", 230105, 2));
  EXPECT_FALSE(Shown(result->buttonShare));
}

// In a guild the new piece is shared through the share box: everybody sends
// guild 0, the guild sends guild 1, and closing the box sends nothing.
TEST_F(LockerComposeTest, InAGuildTheShareBoxPicksEverybodyOrTheGuildAndClosingSendsNothing) {
  // With a guild record in the store, the share button opens the share box instead of sending at
  // once.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1)});
  answers["/api/user/share/equip"] = R"({"status":0})";
  using Share = Zov::Scene::Ui::Content::Popup::UiPopupShare;
  // The button is given as a function because a new box opens in each round, and the buttons
  // belong to that box. A null guild marks the case where no call is expected.
  struct Case {
    const char* name;
    std::function<Ref<Widgets::Button>(Share&)> button;
    const char* guild;
  } cases[] = {
      {"everybody", [](Share& box) { return Ref<Widgets::Button>(box.buttonShareAll.Get()); }, R"("guild":0)"},
      {"the guild", [](Share& box) { return Ref<Widgets::Button>(box.buttonShareGuild.Get()); }, R"("guild":1)"},
      {"closed", [](Share& box) { return Ref<Widgets::Button>(box.buttonClose.Get()); }, nullptr},
  };
  // One result popup serves the three rounds; it has to stay usable after a share as well as after
  // a closed box.
  auto result = OpenPopup<ComposeResult>();
  ASSERT_TRUE(result);
  result->SetContent(Piece("new", 230105, 3));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TakeCalls();
    Tap(result->buttonShare);
    StepFrames(25);
    auto box = Zov::UI_::GetTopPopup<Share>();
    ASSERT_TRUE(box) << "in a guild the player chooses whom to share with";
    EXPECT_TRUE(TakeCalls().empty()) << "nothing goes out before the choice";
    Tap(c.button(*box.Get()));
    Settle();
    if (!c.guild) {
      EXPECT_TRUE(TakeCalls().empty());
      // The closed case ends here: no call went out, so there is no body to look at, and its guild
      // is null and must not reach the search below.
      continue;
    }
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/share/equip"});
    EXPECT_NE(bodies.back().find(R"("equip_id":"new")"), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find(c.guild), std::string::npos) << bodies.back();
  }
}

}  // namespace
}  // namespace CommanderComposeTest
