// The guild permissions popup as the management page's entry opens it: the
// view a member gets, the master's editing, and the masks the apply sends
// (hidden and fixed permissions keep what the guild holds).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/management/ui_guild_management.h"
#include "screens/guild/membership/permissions/ui_popup_guild_authority.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildAuthorityTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using GP = Zov::Data::Target::GuildPermission;

int64_t Bit(GP p) { return int64_t{1} << static_cast<int>(p); }

class GuildAuthorityTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildManagement", "UiPopupGuildAuthority"});
    // The sample permission table: one row per permission in their order;
    // the social rows hidden, leaving the guild always granted, disbanding
    // and handing over never.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    std::ifstream file(std::string(source ? source : ".") + "/assets/tables/guild_permission.txt");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_TRUE(Zov::Table::Manager::guild_permission.LoadTable(text.str(), false));
  }
  void TearDown() override {
    Zov::Table::Manager::guild_permission.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  void Join(int rank, std::vector<int64_t> masks) {
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->permissions = std::move(masks);
    answers["/api/guild/info"] = R"({"status":0,"guild":)" + Zov::X::XJsonParser::ToJson(*guild) + "}";
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, rank), guild});
  }
  Ref<G::UiPopupGuildAuthority> OpenFromManagement() {
    auto management = Zov::UI_::OpenContent<G::UiGuildManagement>(std::string("Options"));
    EXPECT_TRUE(management);
    if (!management) return {};
    StepFrames(25);
    Settle();
    for (const auto& cell : management->sceneObject()->GetComponentsInChildren<G::UiGuildManagementItem>(false)) {
      if (cell == management->itemTemplate || cell->label->text() != ToLocalize(101397)) continue;
      Tap(cell->button);
      StepFrames(25);
      break;
    }
    auto popup = Zov::UI_::GetTopPopup<G::UiPopupGuildAuthority>();
    EXPECT_TRUE(popup);
    return popup;
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeSelf(); }
};

TEST_F(GuildAuthorityTest, AMemberSeesTheGridWithConfirmAndTheLeaveRowHasNoMasterColumn) {
  Join(2, {Bit(GP::CHANGE_NATION), 0, 0, 0});
  auto popup = OpenFromManagement();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Shown(popup->buttonConfirm));
  EXPECT_FALSE(Shown(popup->buttonEdit));
  EXPECT_FALSE(Shown(popup->buttonApply));
  const auto& rows = popup->Rows();
  ASSERT_EQ(rows.size(), 38u);
  EXPECT_TRUE(Shown(rows[0]->spriteChecks[0])) << "rank 1 holds the flag change";
  EXPECT_FALSE(Shown(rows[0]->spriteChecks[1]));
  EXPECT_FALSE(Shown(rows[0]->buttonCheckBoxes[0])) << "no check box outside editing";
  EXPECT_FALSE(rows[static_cast<size_t>(GP::LEAVE)]->widgetMaster->activeSelf());
  EXPECT_TRUE(rows[static_cast<size_t>(GP::CHANGE_NATION)]->widgetMaster->activeSelf());
  EXPECT_FALSE(rows[static_cast<size_t>(GP::SOCIAL)]->sceneObject()->activeSelf()) << "a hidden row";
}

TEST_F(GuildAuthorityTest, TheMastersApplyKeepsHiddenAndFixedBitsAndSendsTheToggledOnes) {
  const int64_t stored2 = Bit(GP::SOCIAL) | Bit(GP::CHANGE_RANK_NAME);  // SOCIAL is a hidden row
  Join(5, {0, stored2, 0, 0});
  auto popup = OpenFromManagement();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Shown(popup->buttonEdit));
  Tap(popup->buttonEdit);
  EXPECT_TRUE(Shown(popup->buttonApply));
  const auto& rows = popup->Rows();
  auto rankNames = rows[static_cast<size_t>(GP::CHANGE_RANK_NAME)];
  ASSERT_TRUE(Shown(rankNames->buttonCheckBoxes[1]));
  EXPECT_TRUE(Shown(rankNames->spriteCheckBoxes[1])) << "checked as stored";
  EXPECT_TRUE(Shown(rows[static_cast<size_t>(GP::LEAVE)]->spriteFixedChecks[0])) << "always granted";
  // Twice on rank 2's rank-name box: back to the stored mask; once on rank 1's emblem box.
  Tap(rankNames->buttonCheckBoxes[1]);
  EXPECT_FALSE(Shown(rankNames->spriteCheckBoxes[1]));
  Tap(rankNames->buttonCheckBoxes[1]);
  Tap(rows[static_cast<size_t>(GP::CHANGE_EMBLEM)]->buttonCheckBoxes[0]);
  TakeCalls();
  Tap(popup->buttonApply);
  Settle();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "/api/guild/edit/permissions");
  const std::string& sent = bodies[bodies.size() - calls.size()];
  // Rank 1 gains the emblem and the leave bit it holds by the table (fixed columns
  // send what the guild stores: here nothing); rank 2 keeps the hidden bit.
  const std::string expected = "\"permissions\":[" + std::to_string(Bit(GP::CHANGE_EMBLEM)) + "," +
                               std::to_string(stored2) + ",0,0]";
  EXPECT_NE(sent.find(expected), std::string::npos) << sent << " wanted " << expected;
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103404));
}

// A guild that holds fewer than four masks fills only those ranks' columns;
// the others show what a first opening shows, whatever the popup showed the
// last time it was open, and the apply sends them as holding nothing.
TEST_F(GuildAuthorityTest, RanksWithoutAMaskShowNothingOfTheLastOpeningAndApplyAsNone) {
  const int64_t nation = Bit(GP::CHANGE_NATION);
  auto look = [](const Ref<G::UiGuildAuthorityItem>& row) {
    std::string s;
    for (size_t r = 0; r < 4; ++r) {
      s += Shown(row->spriteChecks[r]) ? 'v' : '.';
      s += Shown(row->buttonCheckBoxes[r]) ? 'b' : '.';
      s += Shown(row->spriteFixedChecks[r]) ? 'f' : '.';
      s += ' ';
    }
    return s;
  };
  Join(5, {nation});
  auto popup = OpenFromManagement();
  ASSERT_TRUE(popup);
  const std::string first = look(popup->Rows()[0]);
  EXPECT_EQ(first.substr(0, 4), "v.. ") << "rank 1 holds the flag change";
  popup->Close();
  StepFrames(25);
  Join(5, {nation, nation, nation, nation});
  popup = OpenFromManagement();
  ASSERT_TRUE(popup);
  Tap(popup->buttonEdit);
  popup->Close();  // left in edit mode
  StepFrames(25);
  Join(5, {nation});
  popup = OpenFromManagement();
  ASSERT_TRUE(popup);
  EXPECT_EQ(look(popup->Rows()[0]), first);
  Tap(popup->buttonEdit);
  TakeCalls();
  Tap(popup->buttonApply);
  Settle();
  ASSERT_FALSE(calls.empty());
  EXPECT_NE(bodies[bodies.size() - calls.size()].find("\"permissions\":[" + std::to_string(nation) + ",0,0,0]"),
            std::string::npos)
      << bodies[bodies.size() - calls.size()];
}

TEST_F(GuildAuthorityTest, AFailedApplyStaysInEditModeWithTheToggledBoxes) {
  Join(5, {0, 0, 0, 0});
  auto popup = OpenFromManagement();
  ASSERT_TRUE(popup);
  Tap(popup->buttonEdit);
  auto emblem = popup->Rows()[static_cast<size_t>(GP::CHANGE_EMBLEM)];
  Tap(emblem->buttonCheckBoxes[0]);
  answers["/api/guild/edit/permissions"] = R"({"status":-1})";
  Tap(popup->buttonApply);
  Settle();
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_TRUE(Shown(popup->buttonApply)) << "still editing";
  EXPECT_TRUE(Shown(emblem->spriteCheckBoxes[0])) << "the toggle kept";
  EXPECT_EQ(Zov::Data::Manager::Guild::GuildData()->permissions, (std::vector<int64_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace GuildAuthorityTest
