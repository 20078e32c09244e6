// The sector change page from its asset template against the fake web: the
// galaxy list fills one row per sector in the server's order (the player's
// own in its own style), a closed sector's button does nothing, and an open
// one asks, sends the move with the account and the sector, and an accepted
// move goes back through the login while a refused one leaves the page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "net/net_seams.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/table.h"
#include "platform/engine/transform.h"
#include "screens/field/galaxy/ui_change_sector.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace ChangeSectorTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace CS = Zov::Scene::Ui::Content::ChangeSector;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

constexpr const char* kList = "/api/portal_server/galaxy_info_list";
constexpr const char* kMove = "/api/commander/beginner_move_sector";

class ChangeSectorTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiChangeSector"});
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-1";
    account->server_id = 12;
    Zov::Data::Manager::UpdateSourceData({account});
    answers[kList] = R"({"status":0,"server_list":[
        {"server_id":11,"server_name":"Vega","server_flag":"KR","council_consul":"","condition":1},
        {"server_id":12,"server_name":"Alpha","server_flag":"US","council_consul":"Nova","condition":0},
        {"server_id":13,"server_name":"[ff0000]Rigel","server_flag":"JP","council_consul":"Orion","condition":2}]})";
    Zov::Net::Seams().GoToPatchAndAuth = [this] { ++backToLogin; };
  }
  Ref<CS::UiChangeSector> OpenPage() {
    auto page = Zov::UI_::OpenContent<CS::UiChangeSector>(ToLocalize(CS::UiChangeSector::kTextTitle));
    StepFrames(3);
    if (page) page->SetContent("item-7");
    Settle();
    // The list springs to its first row.
    StepFrames(60);
    return page;
  }
  static Ref<CS::UiSectorInfo> Shown(const Ref<CS::UiSelectSectorItem>& row) {
    return row->uiframeMySectorInfo->sceneObject()->activeSelf() ? row->uiframeMySectorInfo : row->uiframeOtherSectorInfo;
  }
  // The rows under the table: all of them, and those shown.
  static std::pair<int, int> RowObjects(const Ref<CS::UiChangeSector>& page) {
    int all = 0, shown = 0;
    const auto table = page->tableSectorRoot->transform();
    for (int i = 0; i < table->childCount(); ++i) {
      const auto child = table->GetChild(i);
      if (!child->sceneObject()->template GetComponent<CS::UiSelectSectorItem>()) continue;
      if (child->sceneObject() == page->uiframeSelectSectorItem->sceneObject()) continue;
      ++all;
      if (child->sceneObject()->activeSelf()) ++shown;
    }
    return {all, shown};
  }
  int backToLogin = 0;
};

TEST_F(ChangeSectorTest, TheGalaxyListFillsOneRowPerSectorInTheServersOrder) {
  auto page = OpenPage();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kList});
  const auto rows = page->Rows();
  ASSERT_EQ(rows.size(), 3u);
  struct Expect {
    bool own;
    std::string name;
    bool consulShown;
    std::string consul;
  };
  const Expect expect[] = {{false, "Vega#11", false, ""},
                           {true, "Alpha#12", true, "Nova"},
                           {false, Widgets::EscapeMarkup("[ff0000]Rigel#13"), true, "Orion"}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->uiframeMySectorInfo->sceneObject()->activeSelf(), expect[i].own);
    auto info = Shown(rows[i]);
    EXPECT_EQ(info->labelSever->text(), expect[i].name);
    EXPECT_EQ(info->labelConsulName->sceneObject()->activeSelf(), expect[i].consulShown);
    EXPECT_EQ(info->labelNoConsul->sceneObject()->activeSelf(), !expect[i].consulShown);
    if (expect[i].consulShown) {
      EXPECT_EQ(info->labelConsulName->text(), expect[i].consul);
    }
  }
  EXPECT_TRUE(rows[0]->uiframeOtherSectorInfo->widgetPossible->sceneObject()->activeSelf());
  EXPECT_TRUE(rows[2]->uiframeOtherSectorInfo->widgetImpossible->sceneObject()->activeSelf());
}

// The page given content again while open (the shortcut reaching an open
// page), and closed and opened again: each new list takes its rows from the
// ones already made, and no row of an earlier list stays on the table.
TEST_F(ChangeSectorTest, ANewListOrOpeningReusesTheRowsAndShowsNoneOfTheLastList) {
  auto page = OpenPage();
  ASSERT_EQ(page->Rows().size(), 3u);
  EXPECT_EQ(RowObjects(page), std::make_pair(3, 3));

  answers[kList] = R"({"status":0,"server_list":[{"server_id":14,"server_name":"Deneb","condition":1}]})";
  page->SetContent("item-8");
  Settle();
  ASSERT_EQ(page->Rows().size(), 1u);
  EXPECT_EQ(Shown(page->Rows()[0])->labelSever->text(), "Deneb#14");
  EXPECT_EQ(page->ItemId(), "item-8");
  EXPECT_EQ(RowObjects(page), std::make_pair(3, 1)) << "one row shown, taken from the three made";

  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    page->Close();
    StepFrames(3);
    page = OpenPage();
    ASSERT_TRUE(page && page->IsOpened());
    EXPECT_EQ(RowObjects(page), std::make_pair(3, 1)) << "no new rows for a list the made ones hold";
  }
}

TEST_F(ChangeSectorTest, AnAcceptedMoveGoesBackThroughTheLoginAndARefusedOneStays) {
  auto page = OpenPage();
  ASSERT_EQ(page->Rows().size(), 3u);
  // A closed sector's button does nothing.
  ui->boxes.clear();
  Tap(page->Rows()[2]->uiframeOtherSectorInfo->buttonSelected);
  EXPECT_EQ(ui->OpenBoxCount(), 0u);

  TakeCalls();
  answers[kMove] = R"({"status":0,"result":false})";
  Tap(page->Rows()[0]->uiframeOtherSectorInfo->buttonSelected);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->BoxMessages().back(), Zov::Text::Format(ToLocalize(CS::UiSectorInfo::kTextAskMove), "Vega", 11));
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "No sends nothing";

  Tap(page->Rows()[0]->uiframeOtherSectorInfo->buttonSelected);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kMove});
  EXPECT_NE(bodies.back().find(R"("account_id":"acc-1","server_id":"11")"), std::string::npos) << bodies.back();
  EXPECT_EQ(backToLogin, 0) << "a refused move keeps the player here";
  EXPECT_TRUE(page->IsOpened());

  answers[kMove] = R"({"status":0,"result":true})";
  Tap(page->Rows()[0]->uiframeOtherSectorInfo->buttonSelected);
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(backToLogin, 1);
}

}  // namespace
}  // namespace ChangeSectorTest
