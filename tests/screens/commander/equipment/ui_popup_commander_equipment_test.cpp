// The commander's equipment choice for one slot: the owned pieces of the
// code with the worn one first, take-off for the commander's own piece,
// replace with a question when the slot is taken, the calls' exact fields,
// the close when the worn equipment changes, and the crafting entry last.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/commander/commander_seams.h"
#include "screens/commander/equipment/ui_popup_commander_equipment.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderEquipmentTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Popup = Zov::Scene::Ui::Content::Commander::UiPopupCommanderEquipment;
using Code = Zov::Table::item_baseTableItem::CodeType;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

class CommanderEquipmentPopupTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCommanderEquipment"});
    // Three weapons: level 1, 5 and 30 (above the commander's level 10).
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":230101,"KIND":23,"CODE":2301,"LEVEL":1,"_NAME":500013},
            {"KEY":230105,"KIND":23,"CODE":2301,"LEVEL":5,"_NAME":500015},
            {"KEY":230130,"KIND":23,"CODE":2301,"LEVEL":30,"_NAME":500017}])",
        false));
    auto commander = std::make_shared<P::Commander>();
    commander->level = 10;
    Zov::Data::Manager::UpdateSourceData({commander});
    Stock({{"w-low", 230101, false}, {"w-high", 230130, false}, {"w-mid", 230105, true}});
    Wear("w-mid");
    kept = Zov::Scene::Ui::Content::Commander::CommanderSeamsOf().OpenCraftingCommander;
    Zov::Scene::Ui::Content::Commander::CommanderSeamsOf().OpenCraftingCommander = [this](int32_t code) {
      crafting.push_back(code);
    };
    answers["/api/commander/equip/un_equip"] =
        R"({"status":0,"commander_equip_info":{},"released_equip_item":{"id":"w-mid","item_key":230105,"grade":2,"equip_hero_id":""}})";
    answers["/api/commander/equip/equip"] =
        R"({"status":0,"commander_equip_info":{"2301":"w-low"},"equip":{"id":"w-low","item_key":230101,"grade":2,"equip_hero_id":"commander"},"released_equip_item":{"id":"w-mid","item_key":230105,"grade":2,"equip_hero_id":""}})";
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Commander::CommanderSeamsOf().OpenCraftingCommander = kept;
    T::Manager::item_base.dicData.Clear();
    T::Manager::skill_equip.dicData.Clear();
    T::Manager::skill_equip_value.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The inventory's pieces (id, item key, worn by the commander), all of grade 2.
  static void Stock(const std::vector<std::tuple<const char*, int32_t, bool>>& pieces) {
    auto inventory = std::make_shared<P::HeroInventory>();
    for (const auto& [id, key, worn] : pieces) {
      P::EquipItem piece;
      piece.id = id;
      piece.item_key = key;
      piece.grade = 2;
      if (worn) piece.equip_hero_id = "commander";
      inventory->equips[id] = piece;
    }
    Zov::Data::Manager::UpdateSourceData({inventory});
  }
  static void Wear(const std::string& id) {
    Zov::X::Dict<std::string> info;
    info["2301"] = id;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderEquipment>(info)});
  }
  Ref<Popup> OpenFor(Code code) {
    auto popup = OpenPopup<Popup>();
    if (popup) popup->SetContent(code);
    StepFrames(3);
    TakeCalls();
    return popup;
  }
  static std::vector<std::string> Ids(const Ref<Popup>& popup) {
    std::vector<std::string> ids;
    for (const auto& entry : popup->Items()) ids.push_back(entry->EquipmentId());
    return ids;
  }
  static Ref<Zov::Scene::Ui::Content::Commander::UiPopupCommanderEquipmentItem> Entry(const Ref<Popup>& popup,
                                                                                      const std::string& id) {
    for (const auto& entry : popup->Items()) {
      if (entry->EquipmentId() == id) return entry;
    }
    return {};
  }
  template <class TW>
  static bool Shown(const Ref<TW>& w) {
    return w && w->sceneObject()->activeInHierarchy();
  }
  std::function<void(int32_t)> kept;
  std::vector<int32_t> crafting;
};

TEST_F(CommanderEquipmentPopupTest, ListsTheWornPieceFirstAndTakesItOff) {
  auto popup = OpenFor(Code::CommanderWeapon);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(100300));
  EXPECT_EQ(Ids(popup), (std::vector<std::string>{"w-mid", "w-low", "w-high"}));
  auto worn = Entry(popup, "w-mid");
  EXPECT_FALSE(Shown(worn->buttonEquip));
  EXPECT_TRUE(Shown(worn->buttonRelease));
  EXPECT_TRUE(Shown(worn->widgetMounting));
  EXPECT_EQ(worn->labelEquipRequireCommanderLevel->text(), Zov::Text::Format(ToLocalize(101374), 5));
  EXPECT_EQ(Entry(popup, "w-low")->labelEquip->text(), ToLocalize(101879)) << "the slot is taken: replace";
  EXPECT_TRUE(Shown(popup->uiframeMove));
  EXPECT_EQ(popup->uiframeMove->transform()->GetSiblingIndex() + 1, popup->table->transform()->childCount())
      << "the crafting entry stands last";

  Tap(worn->buttonRelease);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{"/api/commander/equip/un_equip"}));
  EXPECT_NE(bodies.back().find(R"("equip_code":"2301")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("equip_id":"w-mid")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{Zov::Text::Format(ToLocalize(100638), ToLocalize(500015))}));
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened()) << "the change of the worn equipment closes the popup";
}

TEST_F(CommanderEquipmentPopupTest, ReplacingAsksFirstAndOnlyOkSends) {
  auto popup = OpenFor(Code::CommanderWeapon);
  ASSERT_TRUE(popup);
  Tap(Entry(popup, "w-low")->buttonEquip);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes.back().title, ToLocalize(101671));
  EXPECT_EQ(ui->boxes.back().message, ToLocalize(102126));
  ui->CloseLast(Result::Closed);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "closing the box sends nothing";

  Tap(Entry(popup, "w-low")->buttonEquip);
  ui->CloseLast(Result::Ok);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{"/api/commander/equip/equip"}));
  EXPECT_NE(bodies.back().find(R"("equip_id":"w-low")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{Zov::Text::Format(ToLocalize(100637), ToLocalize(500013))}));
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

// The replace question is about the piece tapped: when the popup is given its
// list again while the box is up (a piece came in meanwhile), the entry
// tapped shows another piece, and the Ok still equips the one asked about.
TEST_F(CommanderEquipmentPopupTest, AnOkAfterTheListWasDealtAgainEquipsThePieceAskedAbout) {
  auto popup = OpenFor(Code::CommanderWeapon);
  ASSERT_TRUE(popup);
  auto tapped = Entry(popup, "w-low");
  ASSERT_TRUE(tapped);
  Tap(tapped->buttonEquip);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);

  // A second level-5 weapon sorts before the level-1 one.
  Stock({{"w-low", 230101, false}, {"w-high", 230130, false}, {"w-mid", 230105, true}, {"w-new", 230105, false}});
  popup->SetContent(Code::CommanderWeapon);
  StepFrames(3);
  ASSERT_EQ(Ids(popup), (std::vector<std::string>{"w-mid", "w-new", "w-low", "w-high"}));
  ASSERT_NE(tapped->EquipmentId(), "w-low") << "the entry tapped shows another piece now";

  ui->CloseLast(Result::Ok);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{"/api/commander/equip/equip"}));
  EXPECT_NE(bodies.back().find(R"("equip_id":"w-low")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("equip_code":"2301")"), std::string::npos) << bodies.back();
}

// A take-off or a replace the server refuses changes nothing shown: no toast,
// the popup stays open on the same pieces with the same one worn, and the
// next tap sends the same request again. The refusal's equipment is not taken.
TEST_F(CommanderEquipmentPopupTest, ARefusedTakeOffOrReplaceKeepsThePopupAndItsPieces) {
  auto popup = OpenFor(Code::CommanderWeapon);
  ASSERT_TRUE(popup);
  const std::string taken =
      R"(,"commander_equip_info":{"2301":"w-low"},"equip":{"id":"w-low","item_key":230101,"grade":2,"equip_hero_id":"commander"},"released_equip_item":{"id":"w-mid","item_key":230105,"grade":2,"equip_hero_id":""}})";
  for (const char* status : {"1", "3001"}) {
    SCOPED_TRACE(status);
    answers["/api/commander/equip/un_equip"] = R"({"status":)" + std::string(status) + taken;
    answers["/api/commander/equip/equip"] = R"({"status":)" + std::string(status) + taken;
    Tap(Entry(popup, "w-mid")->buttonRelease);
    Settle();
    StepFrames(25);
    ASSERT_EQ(TakeCalls(), (std::vector<std::string>{"/api/commander/equip/un_equip"}));
    EXPECT_NE(bodies.back().find(R"("equip_id":"w-mid")"), std::string::npos) << bodies.back();

    Tap(Entry(popup, "w-low")->buttonEquip);
    ui->CloseLast(Result::Ok);
    Settle();
    StepFrames(25);
    ASSERT_EQ(TakeCalls(), (std::vector<std::string>{"/api/commander/equip/equip"}));
    EXPECT_NE(bodies.back().find(R"("equip_id":"w-low")"), std::string::npos) << bodies.back();

    EXPECT_TRUE(ui->toasts.empty());
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(Ids(popup), (std::vector<std::string>{"w-mid", "w-low", "w-high"}));
    EXPECT_TRUE(Shown(Entry(popup, "w-mid")->buttonRelease));
    EXPECT_TRUE(Shown(Entry(popup, "w-low")->buttonEquip));
  }
}

// Each entry lists the piece's effect lines up to the lines it has room for;
// a piece above the commander's level reads in the not-enough colour with
// the kit's grey equip button, which takes no tap. An entry handed out again
// shows only its new piece's lines, in the enough colour, ungreyed.
TEST_F(CommanderEquipmentPopupTest, EffectLinesFitTheEntryAndAPieceAboveTheLevelIsGreyed) {
  // The level-30 weapon has four lines, the level-1 weapon one.
  ASSERT_TRUE(T::Manager::skill_equip.LoadTable(
      R"([{"KEY":1,"ITEM_KEY":230130,"ABILITY_KEY":7,"VALUE":"A1","_DESC1":100331,"_DESC2":0},
          {"KEY":2,"ITEM_KEY":230130,"ABILITY_KEY":8,"VALUE":"A1","_DESC1":100337,"_DESC2":0},
          {"KEY":3,"ITEM_KEY":230130,"ABILITY_KEY":9,"VALUE":"A1","_DESC1":100340,"_DESC2":0},
          {"KEY":4,"ITEM_KEY":230130,"ABILITY_KEY":10,"VALUE":"A1","_DESC1":100341,"_DESC2":0},
          {"KEY":5,"ITEM_KEY":230101,"ABILITY_KEY":7,"VALUE":"A1","_DESC1":100331,"_DESC2":0}])",
      false));
  ASSERT_TRUE(T::Manager::skill_equip_value.LoadTable(R"([{"KEY":1002,"A1":1.5}])", false));
  auto shownLines = [](const Ref<Zov::Scene::Ui::Content::Commander::UiPopupCommanderEquipmentItem>& entry) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < entry->widgetEquipEffect.size(); ++i) {
      if (Shown(entry->widgetEquipEffect[i])) {
        lines.push_back(entry->labelEquipEffect[i]->text() + "=" + entry->labelEquipEffectValue[i]->text());
      }
    }
    return lines;
  };
  auto popup = OpenFor(Code::CommanderWeapon);
  ASSERT_TRUE(popup);
  auto high = Entry(popup, "w-high");
  ASSERT_TRUE(high);
  ASSERT_EQ(high->widgetEquipEffect.size(), 3u) << "the entry has room for three lines";
  EXPECT_EQ(shownLines(high), (std::vector<std::string>{ToLocalize(100331) + "=1.5", ToLocalize(100337) + "=1.5",
                                                        ToLocalize(100340) + "=1.5"}));
  EXPECT_EQ(high->labelEquipName->color, XUIColorList::SharedColor(0)) << "not enough level";
  EXPECT_EQ(Entry(popup, "w-low")->labelEquipName->color, XUIColorList::SharedColor(8));
  ASSERT_TRUE(high->buttonEquip->grayScaler);
  EXPECT_TRUE(high->buttonEquip->grayScaler->isGray());
  EXPECT_FALSE(Entry(popup, "w-low")->buttonEquip->grayScaler && Entry(popup, "w-low")->buttonEquip->grayScaler->isGray());
  // The kit's grey state takes the tap away.
  const size_t boxes = ui->boxes.size();
  Tap(high->buttonEquip);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(ui->boxes.size(), boxes);
  popup->Close();
  StepFrames(25);

  // Opened again with the level-1 weapon alone: it takes a pooled entry back.
  P::HeroInventory inventory;
  P::EquipItem low;
  low.id = "w-low";
  low.item_key = 230101;
  low.grade = 2;
  inventory.equips["w-low"] = low;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
  StepFrames(2);
  popup = OpenFor(Code::CommanderWeapon);
  ASSERT_TRUE(popup);
  ASSERT_EQ(Ids(popup), (std::vector<std::string>{"w-low"}));
  auto entry = Entry(popup, "w-low");
  EXPECT_EQ(shownLines(entry), (std::vector<std::string>{ToLocalize(100331) + "=1.5"}));
  EXPECT_EQ(entry->labelEquipName->color, XUIColorList::SharedColor(8));
  EXPECT_FALSE(entry->buttonEquip->grayScaler && entry->buttonEquip->grayScaler->isGray());
}

TEST_F(CommanderEquipmentPopupTest, ACodeWithoutPiecesShowsOnlyTheCraftingEntryWhichLeadsToCrafting) {
  auto popup = OpenFor(Code::CommanderHelmet);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->Items().empty());
  ASSERT_TRUE(Shown(popup->uiframeMove));
  Tap(popup->uiframeMove->buttonMove);
  EXPECT_EQ(crafting, (std::vector<int32_t>{2302}));
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

}  // namespace
}  // namespace CommanderEquipmentTest
