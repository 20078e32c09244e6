// The captain equipment popup of one slot: the worn piece first with its
// release, pieces above the captain's level last and not wearable, the
// higher grade first among equals, the question before a worn piece is
// replaced or a piece taken off another captain (a departed wearer stops
// it), the exact equip and release calls, and the slot's touch that opens it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_popup_captain_equipment.h"
#include "screens/commander/commander_seams.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"

namespace CaptainEquipmentPopupTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace MT = Zov::Scene::Ui::Content::Module::MotherTower::Popup;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

class CaptainEquipmentPopupTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainEquipment", "MessageBox"});
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // Weapons of levels 1, 5 and 20, and a helmet.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":160101,"KIND":16,"CODE":1601,"LEVEL":1,"_NAME":500013},
            {"KEY":160105,"KIND":16,"CODE":1601,"LEVEL":5,"_NAME":100201},
            {"KEY":160120,"KIND":16,"CODE":1601,"LEVEL":20,"_NAME":100200},
            {"KEY":160201,"KIND":16,"CODE":1602,"LEVEL":1}])",
        false));
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"bo","USE":1,"GRADE":3,"_NAME":100200},{"KEY":"cy","USE":1,"GRADE":3,"_NAME":100203}])", false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"bo_4","LIST_KEY":"bo","STAR":4},{"KEY":"cy_2","LIST_KEY":"cy","STAR":2}])", false));
  }
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    Zov::Scene::Ui::Content::Commander::CommanderSeamsOf().OpenCraftingCaptain = nullptr;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  struct Piece {
    const char* id;
    int32_t key;
    int32_t grade;
    const char* wearer;
  };
  // bo at level 10, cy at level 10; `cyFlags` 2 sends cy out with a fleet.
  void Post(const std::vector<Piece>& pieces, int32_t boFlags = 0, int32_t cyFlags = 0) {
    P::HeroInventory inventory;
    std::map<std::string, std::string> worn;
    for (const auto& p : pieces) {
      P::EquipItem piece;
      piece.id = p.id;
      piece.item_key = p.key;
      piece.grade = p.grade;
      piece.equip_hero_id = p.wearer;
      inventory.equips[p.id] = piece;
      if (*p.wearer) worn[p.wearer] = p.id;
    }
    std::vector<P::hero> heroes;
    for (const auto& [base, list, flags] :
         std::vector<std::tuple<const char*, const char*, int32_t>>{{"bo_4", "bo", boFlags}, {"cy_2", "cy", cyFlags}}) {
      P::hero h;
      h.hero_id = base;
      h.hero_name = list;
      h.level = 10;
      h.flags = flags;
      if (worn.count(list)) h.equips["1601"] = worn[list];
      heroes.push_back(h);
    }
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::HeroInventory>(inventory), std::make_shared<P::Heroes>(heroes)});
    StepFrames(2);
  }
  Ref<MT::UiPopupCaptainEquipment> OpenFor(const std::string& listKey, int32_t code = 1601) {
    auto popup = OpenPopup<MT::UiPopupCaptainEquipment>();
    auto heroes = Zov::Data::Manager::Common::HeroList();
    auto hero = heroes ? heroes->GetHeroByHeroListKey(listKey) : nullptr;
    if (popup && hero) popup->SetContent(*hero, code);
    StepFrames(3);
    return popup;
  }
  static std::vector<std::string> Ids(const Ref<MT::UiPopupCaptainEquipment>& popup) {
    std::vector<std::string> ids;
    for (const auto& row : popup->VisibleItems()) ids.push_back(row->EquipId());
    return ids;
  }
  static Ref<MT::UiPopupCaptainEquipmentItem> Row(const Ref<MT::UiPopupCaptainEquipment>& popup, const std::string& id) {
    for (const auto& row : popup->VisibleItems()) {
      if (row->EquipId() == id) return row;
    }
    return {};
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  static bool Grey(const Ref<DevKit_::Button_::ElementButton>& b) {
    auto scaler = b ? b->GetComponent<XUIGrayScaler>() : Ref<XUIGrayScaler>();
    return scaler && scaler->isGray();
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(CaptainEquipmentPopupTest, TheWornPieceLeadsThenUsableFreeOnesByLevelAndGradeAndTooHighOnesLast) {
  Post({{"high", 160120, 6, ""},
        {"low-g2", 160101, 2, ""},
        {"mid", 160105, 1, "cy"},
        {"low-g5", 160101, 5, ""},
        {"worn", 160101, 1, "bo"},
        {"helmet", 160201, 1, ""}});
  auto popup = OpenFor("bo");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(105043));
  EXPECT_EQ(Ids(popup), (std::vector<std::string>{"worn", "low-g5", "low-g2", "mid", "high"}))
      << "worn here; usable free by grade; usable worn elsewhere; above the level last";
  EXPECT_TRUE(Shown(popup->uiframeMoveItem)) << "the way to crafting ends the list";

  auto worn = Row(popup, "worn");
  EXPECT_FALSE(Shown(worn->buttonEquip));
  EXPECT_TRUE(Shown(worn->buttonRelease));
  EXPECT_EQ(worn->labelStatus->text(), ToLocalize(100200) + " " + ToLocalize(100184));
  EXPECT_EQ(worn->labelLevel->text(), Zov::Text::Format(ToLocalize(103026), 1));
  EXPECT_EQ(worn->labelSetName->text(), "[]") << "no recipe, no set";

  auto free = Row(popup, "low-g5");
  EXPECT_TRUE(Shown(free->buttonEquip));
  EXPECT_EQ(free->labelEquip->text(), ToLocalize(101879)) << "bo already wears a weapon: replace";
  EXPECT_EQ(free->labelStatus->text(), "");
  EXPECT_EQ(Row(popup, "mid")->labelEquip->text(), ToLocalize(101879));
  EXPECT_NE(Row(popup, "mid")->labelStatus->text().find(ToLocalize(100184)), std::string::npos);

  auto high = Row(popup, "high");
  EXPECT_TRUE(Grey(high->buttonEquip)) << "level 20 on a level-10 captain";
  TakeCalls();
  Tap(high->buttonEquip);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(CaptainEquipmentPopupTest, AFreePieceGoesOnAtOnceOrAfterTheReplaceBoxAndTheAnswerClosesThePopups) {
  Post({{"free", 160101, 3, ""}});
  auto popup = OpenFor("cy");
  ASSERT_TRUE(popup);
  auto row = Row(popup, "free");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->labelEquip->text(), ToLocalize(101665));
  answers["/api/user/account/hero/equip"] =
      R"({"status":0,"hero":{"hero_id":"cy_2","hero_name":"cy","level":10,"equips":{"1601":"free"}},
          "equip":{"id":"free","item_key":160101,"grade":3,"equip_hero_id":"cy"}})";
  TakeCalls();
  Tap(row->buttonEquip);
  EXPECT_TRUE(ui->BoxMessages().empty());
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/equip"});
  EXPECT_NE(bodies.back().find(R"("hero_id":"cy")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("item_id":"free")"), std::string::npos) << bodies.back();
  EXPECT_GE(ui->allPopupsClosed, 1);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(100637), ToLocalize(500013))});

  // bo wears a weapon: the OK box asks before the free one replaces it.
  Post({{"free", 160101, 3, ""}, {"old", 160101, 1, "bo"}});
  auto again = OpenFor("bo");
  ASSERT_TRUE(again);
  TakeCalls();
  Tap(Row(again, "free")->buttonEquip);
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(102126)});
  EXPECT_TRUE(TakeCalls().empty());
  ui->CloseLast(Result::Ok);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/equip"});
}

TEST_F(CaptainEquipmentPopupTest, APieceOnAnotherCaptainIsAskedForAndADepartedWearerOrCaptainStopsIt) {
  Post({{"on-cy", 160101, 2, "cy"}}, 0, 2);
  auto popup = OpenFor("bo");
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(Row(popup, "on-cy")->buttonEquip);
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{Zov::Text::Format(ToLocalize(101637), ToLocalize(100203))});
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(100642), ToLocalize(100203))});
  EXPECT_TRUE(TakeCalls().empty()) << "cy is out with a fleet";

  // The wearer back home: No keeps it, Yes moves it.
  Post({{"on-cy", 160101, 2, "cy"}});
  ui->toasts.clear();
  Tap(Row(popup, "on-cy")->buttonEquip);
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  Tap(Row(popup, "on-cy")->buttonEquip);
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/equip"});

  // The captain itself out with a fleet: a toast, no question, no call.
  Post({{"on-cy", 160101, 2, "cy"}, {"mine", 160101, 1, "bo"}}, 2, 0);
  ui->toasts.clear();
  const size_t boxes = ui->BoxMessages().size();
  Tap(Row(popup, "on-cy")->buttonEquip);
  Tap(Row(popup, "mine")->buttonRelease);
  Settle();
  EXPECT_EQ(ui->BoxMessages().size(), boxes);
  EXPECT_EQ(ui->toasts, (std::vector<std::string>(2, Zov::Text::Format(ToLocalize(104045), ToLocalize(100200)))));
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(CaptainEquipmentPopupTest, TheReleaseCallTakesTheWornPieceOffAndAnEmptySlotListsOnlyTheWayToCrafting) {
  Post({{"mine", 160105, 4, "bo"}});
  auto popup = OpenFor("bo");
  ASSERT_TRUE(popup);
  answers["/api/user/account/hero/release"] =
      R"({"status":0,"hero":{"hero_id":"bo_4","hero_name":"bo","level":10},
          "equip":{"id":"mine","item_key":160105,"grade":4,"equip_hero_id":""}})";
  TakeCalls();
  Tap(Row(popup, "mine")->buttonRelease);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/release"});
  EXPECT_NE(bodies.back().find(R"("hero_id":"bo")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("item_id":"mine")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(100638), ToLocalize(100201))});

  // The helmet slot holds nothing: the way to crafting alone, which runs the crafting node.
  int crafting = 0;
  Zov::Scene::Ui::Content::Commander::CommanderSeamsOf().OpenCraftingCaptain = [&] { ++crafting; };
  auto helmets = OpenFor("bo", 1602);
  ASSERT_TRUE(helmets);
  EXPECT_TRUE(helmets->VisibleItems().empty());
  ASSERT_TRUE(Shown(helmets->uiframeMoveItem));
  EXPECT_EQ(helmets->uiframeMoveItem->labelDescription->text(), ToLocalize(100636));
  const int closedBefore = ui->allPopupsClosed;
  Tap(helmets->uiframeMoveItem->buttonMove);
  EXPECT_EQ(crafting, 1);
  EXPECT_EQ(ui->allPopupsClosed, closedBefore + 1);
}

// An equip the server refuses leaves the popup open with its list, and
// neither closes the popups nor toasts.
TEST_F(CaptainEquipmentPopupTest, ARefusedEquipKeepsThePopupAndItsList) {
  Post({{"free", 160101, 3, ""}});
  auto popup = OpenFor("cy");
  ASSERT_TRUE(popup);
  answers["/api/user/account/hero/equip"] = R"({"status":1})";
  const int closed = ui->allPopupsClosed;
  TakeCalls();
  Tap(Row(popup, "free")->buttonEquip);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/equip"});
  EXPECT_EQ(ui->allPopupsClosed, closed);
  EXPECT_TRUE(ui->toasts.empty());
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_EQ(Ids(popup), std::vector<std::string>{"free"});
}

// A question stays up while the list is rebuilt from its pool (any change of
// the captains or the pieces), and the rebuild hands the rows out last first:
// the answer goes on the piece the question was about, not on whatever the
// row that asked shows by then.
TEST_F(CaptainEquipmentPopupTest, ABoxAnsweredAfterTheListWasRebuiltSendsThePieceItAskedAbout) {
  struct Case {
    const char* name;
    std::vector<Piece> pieces;
    const char* asked;
    Result answer;
  };
  const std::vector<Case> cases = {
      // free first, then cy's: Yes takes cy's piece for bo.
      {"taken from cy", {{"free", 160105, 1, ""}, {"on-cy", 160101, 2, "cy"}}, "on-cy", Result::Yes},
      // bo's own piece first: OK replaces it with the last free one.
      {"replacing bo's", {{"old", 160101, 1, "bo"}, {"a", 160105, 1, ""}, {"b", 160101, 2, ""}}, "b", Result::Ok},
  };
  for (const auto& c : cases) {
    Post(c.pieces);
    auto popup = OpenFor("bo");
    ASSERT_TRUE(popup) << c.name;
    auto asking = Row(popup, c.asked);
    ASSERT_TRUE(asking) << c.name;
    TakeCalls();
    const size_t boxes = ui->BoxMessages().size();
    Tap(asking->buttonEquip);
    ASSERT_EQ(ui->BoxMessages().size(), boxes + 1) << c.name;
    // A helmet comes: the weapons' list is rebuilt once.
    P::EquipItem helmet;
    helmet.id = "helmet";
    helmet.item_key = 160201;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::EquipItem>(helmet)});
    StepFrames(2);
    ASSERT_NE(Row(popup, c.asked), asking) << c.name << ": the row that asked shows another piece now";
    ui->CloseLast(c.answer);
    Settle();
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/equip"}) << c.name;
    EXPECT_NE(bodies.back().find(std::string(R"("item_id":")") + c.asked + "\""), std::string::npos)
        << c.name << ": " << bodies.back();
    EXPECT_NE(bodies.back().find(R"("hero_id":"bo")"), std::string::npos) << c.name << ": " << bodies.back();
    popup->Close();
    StepFrames(25);
  }
}

// The list is rebuilt from the pool when the inventory changes: the row that
// showed the piece tapped before shows the new piece alone, and the answer to
// that tap, come after, is not the row's business any more (it closes no
// popups), though the player is still told the tapped piece was put on; the
// row's button now puts the new piece on.
TEST_F(CaptainEquipmentPopupTest, ARowHandedOutForAnotherPieceDropsTheLastPiecesAnswerAndSendsTheNewOne) {
  const std::string path = "/api/user/account/hero/equip";
  Post({{"high", 160120, 2, ""}});
  auto popup = OpenFor("cy");
  ASSERT_TRUE(popup);
  auto row = Row(popup, "high");
  ASSERT_TRUE(row);
  EXPECT_TRUE(Grey(row->buttonEquip));

  Post({{"first", 160101, 3, ""}});
  ASSERT_EQ(Row(popup, "first"), row) << "the one row is handed out again";
  EXPECT_FALSE(Grey(row->buttonEquip)) << "nothing of the too high piece";
  unanswered.insert(path);
  TakeCalls();
  Tap(row->buttonEquip);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{path});
  const size_t held = http->Requests().size() - 1;

  Post({{"second", 160105, 1, ""}});
  ASSERT_EQ(Row(popup, "second"), row);
  const int closed = ui->allPopupsClosed;
  http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  Settle();

  EXPECT_EQ(ui->allPopupsClosed, closed) << "the first piece's answer closed the popups";
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(100637), ToLocalize(500013))});
  ui->toasts.clear();

  unanswered.erase(path);
  answers[path] =
      R"({"status":0,"hero":{"hero_id":"cy_2","hero_name":"cy","level":10,"equips":{"1601":"second"}},
          "equip":{"id":"second","item_key":160105,"grade":1,"equip_hero_id":"cy"}})";
  ASSERT_TRUE(Row(popup, "second"));
  Tap(Row(popup, "second")->buttonEquip);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{path});
  EXPECT_NE(bodies.back().find(R"("item_id":"second")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->allPopupsClosed, closed + 1);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(100637), ToLocalize(100201))});
}

// A question outlives the list it was asked over: the list rebuilt from the
// pool while the box is up hands the asked row another piece, and the answer
// still acts on the piece the player was asked about.
TEST_F(CaptainEquipmentPopupTest, TheAnswerToABoxActsOnThePieceAskedAboutAfterTheListIsRebuilt) {
  struct Case {
    const char* name;
    std::vector<Piece> asked;  // the pieces when the equip button is tapped
    std::vector<Piece> after;  // the pieces when the box is answered
    Result answer;
  };
  const std::vector<Case> cases = {
      {"taken off another captain", {{"on-cy", 160101, 2, "cy"}}, {{"other", 160105, 1, "cy"}}, Result::Yes},
      {"replacing the worn one",
       {{"free", 160101, 3, ""}, {"old", 160101, 1, "bo"}},
       {{"free2", 160105, 1, ""}, {"old", 160101, 1, "bo"}},
       Result::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Post(c.asked);
    auto popup = OpenFor("bo");
    ASSERT_TRUE(popup);
    const std::string tapped = c.asked.front().id;
    auto row = Row(popup, tapped);
    ASSERT_TRUE(row);
    TakeCalls();
    Tap(row->buttonEquip);
    ASSERT_EQ(ui->OpenBoxCount(), 1u);
    Post(c.after);
    ASSERT_FALSE(Row(popup, tapped)) << "the list no longer shows the piece asked about";
    ui->CloseLast(c.answer);
    Settle();
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/equip"});
    EXPECT_NE(bodies.back().find(R"("hero_id":"bo")"), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find(std::string(R"("item_id":")") + tapped + "\""), std::string::npos) << bodies.back();
    popup->Close();
    StepFrames(2);
  }
}

}  // namespace
}  // namespace CaptainEquipmentPopupTest

