// The guild building page as members and officers use it: which of an
// entry's buttons show for a placed, an unplaced and a missing building by
// the member's rank, a retrieve asked and sent tagged for the page's wait,
// and a placement handed to the map with the building's footprint.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/records/guild_records.h"
#include "data/records/guild_war_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/content/guild/guild_building/guild_building_seams.h"
#include "ui/content/guild/guild_building/ui_guild_building.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildBuildingPageTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace GB = Zov::Scene::Ui::Content::Guild::GuildBuilding;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Scene::Ui::Result;

class GuildBuildingPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildBuilding", "MessageBox"});
    // Two fortresses and a bank; the bank is missing from the guild.
    ASSERT_TRUE(Zov::Table::Manager::guild_building.LoadTable(
        R"([{"KEY":101,"_NAME":101785,"KIND":1,"SIZE":3,"IMAGE":"guild_building_1"},)"
        R"({"KEY":102,"_NAME":101785,"KIND":1,"SIZE":3,"IMAGE":"guild_building_1"},)"
        R"({"KEY":201,"_NAME":102976,"KIND":2,"SIZE":2,"IMAGE":"guild_building_2","GUILD_MEMBER":30}])",
        false));
    GB::GuildBuildingSeamsOf().StartStructurePlacement = [this] { ++placements; };
  }
  void TearDown() override {
    GB::GuildBuildingSeamsOf().StartStructurePlacement = nullptr;
    Zov::Table::Manager::guild_building.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The member of `rank`; the guild holds fortress 101 placed and 102 unplaced.
  Ref<GB::UiGuildBuilding> OpenPage(int rank) {
    // The list comes with the page's own read, after the rows were first filled.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, rank)});
    answers["/api/guild/building/get_all"] =
        R"({"status":0,"guild_building_info":[{"building_key":"101","kind":1,"hp":800,"hp_max":1000,"pos_x":12,"pos_y":34,"state":16,"entity_id":"gb-101"},)"
        R"({"building_key":"102","kind":1,"state":0}]})";
    auto page = Zov::UI_::OpenContent<GB::UiGuildBuilding>(std::string("Guild buildings"));
    if (page) page->SetContent(Engine::Vector3());
    Settle();
    return page;
  }
  static Ref<GB::UiGuildBuildingDetailItem> Entry(const Ref<GB::UiGuildBuilding>& page, const std::string& key) {
    for (const auto& row : page->item_list) {
      if (auto entry = row ? row->Get(key) : Ref<GB::UiGuildBuildingDetailItem>()) return entry;
    }
    return {};
  }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  int placements = 0;
};

TEST_F(GuildBuildingPageTest, AnEntrysButtonsFollowTheBuildingAndTheMembersRank) {
  struct Case {
    int rank;
    bool retrieve;    // on the placed fortress
    bool buildGray;   // on the unplaced one
  };
  for (const Case c : {Case{4, true, false}, Case{3, false, true}}) {
    SCOPED_TRACE(c.rank);
    auto page = OpenPage(c.rank);
    ASSERT_TRUE(page);
    auto placed = Entry(page, "101");
    auto unplaced = Entry(page, "102");
    ASSERT_TRUE(placed && unplaced) << "the fortress row opens first";
    EXPECT_TRUE(Shown(placed->BtnMove));
    EXPECT_EQ(Shown(placed->BtnCollection), c.retrieve);
    EXPECT_FALSE(Shown(placed->BtnBuild));
    EXPECT_EQ(placed->LabelCoordinate->text(), "X : 12 Y : 34");
    EXPECT_TRUE(Shown(unplaced->BtnBuild));
    EXPECT_FALSE(Shown(unplaced->BtnMove));
    EXPECT_FALSE(Shown(unplaced->BtnCollection));
    ASSERT_TRUE(unplaced->BtnBuild->grayscaler);
    EXPECT_EQ(unplaced->BtnBuild->grayscaler->isGray(), c.buildGray);
    page->Close();
    StepFrames(3);
  }
}

// An entry the guild cannot build (the bank it lacks) shows grey; a
// buildable one does not, and its place button keeps its own grey for a
// member below the officers' rank.
TEST_F(GuildBuildingPageTest, AnEntryTheGuildCannotBuildIsGreyAndAButtonKeepsItsOwnGrey) {
  auto page = OpenPage(3);
  ASSERT_TRUE(page);
  auto backdrop = [](const Ref<GB::UiGuildBuildingDetailItem>& entry) {
    return entry->transform()->Find("bg")->GetComponent<Widgets::Sprite>()->color;
  };
  const Engine::Color grey(0.5f, 0.5f, 0.5f, 1);
  auto unplaced = Entry(page, "102");
  ASSERT_TRUE(unplaced);
  EXPECT_NE(backdrop(unplaced), grey);
  EXPECT_EQ(unplaced->BtnBuild->GetComponent<Widgets::Sprite>()->color, grey) << "the place button stays grey";

  Ref<GB::UiGuildBuildingSimpleItem> banks;
  for (const auto& row : page->item_list) {
    if (row && row->building_kind == 2) banks = row;
  }
  ASSERT_TRUE(banks && banks->ToggleOpen);
  Tap(banks->ToggleOpen);
  auto bank = Entry(page, "201");
  ASSERT_TRUE(bank) << "the bank's row opens";
  EXPECT_EQ(backdrop(bank), grey) << "the entry the guild lacks is greyed";
  EXPECT_FALSE(Shown(bank->BtnBuild));
}

// The page is reused: opened again, its fortress row is expanded with the
// buildings of the list held at that moment, even when the new read of the
// list fails.
TEST_F(GuildBuildingPageTest, AReopenedPageFillsTheFortressRowFromTheListHeld) {
  auto page = OpenPage(4);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Entry(page, "101"));
  page->Close();
  StepFrames(3);

  answers["/api/guild/building/get_all"] = R"({"status":1})";
  TakeCalls();
  auto reopened = Zov::UI_::OpenContent<GB::UiGuildBuilding>(std::string("Guild buildings"));
  ASSERT_TRUE(reopened);
  ASSERT_EQ(reopened.Get(), page.Get()) << "the page object is reused";
  reopened->SetContent(Engine::Vector3());
  Settle();
  const V sent = TakeCalls();
  ASSERT_NE(std::find(sent.begin(), sent.end(), "/api/guild/building/get_all"), sent.end()) << "the list is read again";
  ASSERT_FALSE(reopened->item_list.empty());
  const auto fortresses = reopened->item_list.front();
  ASSERT_TRUE(fortresses);
  EXPECT_EQ(fortresses->building_kind, 1);
  EXPECT_TRUE(Shown(fortresses->Grid));
  EXPECT_EQ(fortresses->detail_list.size(), 2u) << "one entry per fortress of the table";
  auto placed = Entry(reopened, "101");
  auto unplaced = Entry(reopened, "102");
  ASSERT_TRUE(placed && unplaced);
  EXPECT_TRUE(Shown(placed));
  EXPECT_EQ(placed->LabelCoordinate->text(), "X : 12 Y : 34");
  EXPECT_TRUE(Shown(unplaced->BtnBuild));
}

TEST_F(GuildBuildingPageTest, AnOfficerRetrievesAFortressAfterTheQuestion) {
  auto page = OpenPage(4);
  ASSERT_TRUE(page);
  auto placed = Entry(page, "101");
  ASSERT_TRUE(placed);
  TakeCalls();
  Tap(placed->BtnCollection);
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].message, "Retrieve Fortress? Its stationed fleets return home.") << "a fortress asks the longer question";
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_EQ(TakeCalls(), V{});
  Tap(placed->BtnCollection);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/building/retrieve"});
  EXPECT_NE(bodies.back().find(R"("building_key":"101")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find("UiGuildBuilding"), std::string::npos) << "tagged for the page's wait: " << bodies.back();
  EXPECT_TRUE(page->IsWaiting());
}

TEST_F(GuildBuildingPageTest, PlacingHandsTheBuildingsFootprintToTheMap) {
  auto page = OpenPage(5);
  ASSERT_TRUE(page);
  auto unplaced = Entry(page, "102");
  ASSERT_TRUE(unplaced);
  Tap(unplaced->BtnBuild);
  EXPECT_EQ(placements, 1);
  auto pending = Zov::Data::Manager::Common::FieldStructInfo();
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->object_type, "building");
  EXPECT_EQ(pending->building_key, "102");
  EXPECT_EQ(pending->radius, 3);

  // A member below the officers' rank sees the place button grey, yet his
  // tap reaches it: he is told, and nothing is placed.
  page->Close();
  StepFrames(3);
  ui->toasts.clear();
  page = OpenPage(3);
  ASSERT_TRUE(page);
  unplaced = Entry(page, "102");
  ASSERT_TRUE(unplaced && unplaced->BtnBuild->grayscaler && unplaced->BtnBuild->grayscaler->isGray());
  EXPECT_EQ(unplaced->BtnBuild->GetComponent<Widgets::Sprite>()->color.r, 0.5f) << "the place button looks grey";
  Tap(unplaced->BtnBuild);
  EXPECT_EQ(placements, 1);
  ASSERT_EQ(ui->toasts.size(), 1u);
  EXPECT_EQ(ui->toasts[0], "Your rank may not remove guild flags.");
}

}  // namespace
}  // namespace GuildBuildingPageTest
