// The mailbox page opened as the HUD's mail button opens it: tiles by
// category from the mail table (the dark-zone category left out), counts
// from the stored badges at once and again from the server's answer, a tap
// on a tile running the category's list node, and a failed answer that
// leaves the counts as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/mail/main/ui_mail_main.h"
#include "screens/mail/lists/ui_mail_menu_frames.h"
#include "screens/mail/mail_fixture.h"

namespace MailMainTest {
namespace {

using Engine::Ref;
namespace MM = Zov::Scene::Ui::Content::Mail::MailMain;

class MailMainTest : public MailTest::MailFixture {
 protected:
  Ref<MM::UiMailMain> OpenMailbox() {
    auto page = Zov::UI_::OpenContent<MM::UiMailMain>();
    StepFrames(2);
    return page;
  }
  // Every tile in use, top group first, by its category id.
  static std::vector<std::string> TileIds(const Ref<MM::UiMailMain>& page) {
    std::vector<std::string> ids;
    if (auto top = page->TopGroup()) {
      for (auto& item : top->Items()) ids.push_back(item->ID());
    }
    for (auto& row : page->Rows()) {
      for (auto& item : row->Items()) ids.push_back(item->ID());
    }
    return ids;
  }
  static Ref<MM::UiFrameMenuItem> Tile(const Ref<MM::UiMailMain>& page, const std::string& id) {
    std::vector<Ref<MM::UiFrameMenuItem>> all;
    if (auto top = page->TopGroup()) all = top->Items();
    for (auto& row : page->Rows()) {
      for (auto& item : row->Items()) all.push_back(item);
    }
    for (auto& item : all) {
      if (item->ID() == id) return item;
    }
    return {};
  }
};

TEST_F(MailMainTest, TilesFollowTheTableOrderTwoOnTopThenRowsOfThree) {
  auto page = OpenMailbox();
  ASSERT_TRUE(page);
  EXPECT_EQ(TileIds(page), (std::vector<std::string>{"system", "battle", "report", "private_message", "guild",
                                                     "event"}))
      << "the dark-zone category is not in the default view";
  const auto rows = page->Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(page->TopGroup()->Order(), 0);
  EXPECT_EQ(rows[0]->Order(), 1);
  EXPECT_EQ(rows[1]->Order(), 2);
  EXPECT_EQ(rows[1]->Items().size(), 1u) << "the last row holds what is left";
  // The table stacks them by order: the top group above the rows.
  const float top = page->TopGroup()->transform()->position().y;
  EXPECT_GT(top, rows[0]->transform()->position().y);
  EXPECT_GT(rows[0]->transform()->position().y, rows[1]->transform()->position().y);
  auto system = Tile(page, "system");
  ASSERT_TRUE(system);
  EXPECT_EQ(system->labelTitle->text(), "System");
  EXPECT_EQ(system->spriteIcon->spriteName, "mail_system");
}

// A tile shows one picture with one name: its banner, drawn at its
// picture's own size (the sample atlas's cell, as the tile makes it pixel
// perfect), is a strip across the tile's top, lower than the icon and inside
// the tile, never a second copy of the icon standing out above it.
TEST_F(MailMainTest, EachTilesBannerIsAStripInsideTheTileNotASecondIcon) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/assets/resources/ui_atlas_base/_base_0.json");
  std::stringstream atlasText;
  atlasText << in.rdbuf();
  const std::string atlas = atlasText.str();
  auto page = OpenMailbox();
  ASSERT_TRUE(page);
  for (const std::string id : {"system", "battle", "report", "private_message", "guild", "event"}) {
    SCOPED_TRACE(id);
    auto tile = Tile(page, id);
    ASSERT_TRUE(tile && tile->spriteBanner && tile->spriteIcon && tile->widget);
    const std::string& banner = tile->spriteBanner->spriteName;
    std::smatch cell;
    ASSERT_TRUE(std::regex_search(atlas, cell, std::regex("\"" + banner + " [0-9]+ [0-9]+ ([0-9]+) ([0-9]+)\"")))
        << banner << " has no cell in the sample atlas";
    const float width = std::stof(cell[1]), height = std::stof(cell[2]);
    EXPECT_LT(height, static_cast<float>(tile->spriteIcon->height()) / 2) << "a strip, not an icon's square";
    // The banner's place in the tile, drawn at the cell's size.
    const Engine::Vector3 at = tile->spriteBanner->transform()->localPosition();
    const float halfW = static_cast<float>(tile->widget->width()) / 2, halfH = static_cast<float>(tile->widget->height()) / 2;
    EXPECT_LE(at.y + height / 2, halfH) << "the banner stands out above its tile";
    EXPECT_LE(std::abs(at.x) + width / 2, halfW) << "the banner stands out beside its tile";
  }
}

// The first rebuild shows what is stored (nothing yet); the badge answer,
// keyed by the categories' table keys, rebuilds it with the counts.
TEST_F(MailMainTest, OpeningSendsOneBadgeRequestAndItsAnswerShowsTheCounts) {
  auto page = Zov::UI_::OpenContent<MM::UiMailMain>();
  ASSERT_TRUE(page);
  EXPECT_EQ(Tile(page, "system")->labelCount->text(), "0");
  const auto firstSystem = Tile(page, "system");
  EXPECT_FALSE(Tile(page, "system")->widgetRedDot->sceneObject()->activeSelf());
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kBadges});
  const std::string body = bodies.back();
  EXPECT_EQ(body.find("category"), std::string::npos) << "no fields of its own: " << body;
  EXPECT_EQ(Tile(page, "system")->labelCount->text(), "2");
  EXPECT_TRUE(Tile(page, "system")->widgetRedDot->sceneObject()->activeSelf());
  EXPECT_EQ(Tile(page, "report")->labelCount->text(), "0") << "a count of 0 still reads";
  EXPECT_EQ(Tile(page, "system").Get(), firstSystem.Get()) << "the same key keeps its tile";
  EXPECT_FALSE(Tile(page, "report")->widgetRedDot->sceneObject()->activeSelf());

  // Closing and opening again asks once more.
  page->Close();
  StepFrames(2);
  page = OpenMailbox();
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kBadges});
  EXPECT_EQ(Tile(page, "guild")->labelCount->text(), "1");
}

TEST_F(MailMainTest, ARebuildKeepsEveryRowAndTileWhereItWasSoAGuideHeadingForOneStillReachesIt) {
  auto page = OpenMailbox();
  Settle();
  const auto rows = page->Rows();
  ASSERT_EQ(rows.size(), 2u);
  const auto guild = Tile(page, "guild");
  ASSERT_TRUE(guild);
  namespace F = Zov::Scene::FindSceneObject;
  for (int i = 0; i < 2; ++i) {
    page->RefreshCategory(nullptr);
    StepFrames(1);
    EXPECT_EQ(page->Rows(), rows) << "the rows come back in their order, rebuild " << i;
    EXPECT_EQ(Tile(page, "guild").Get(), guild.Get()) << "rebuild " << i;
    EXPECT_TRUE(guild->sceneObject()->activeInHierarchy()) << "rebuild " << i;
    EXPECT_EQ(F::FindSceneObject::Get<F::FindTypes::MenuMailCategory>("guild"), guild->sceneObject());
  }
  Tap(guild->button);
  ASSERT_EQ(shortcutRuns.size(), 1u);
  EXPECT_EQ(shortcutRuns[0].second, "guild");
}

TEST_F(MailMainTest, AFailedBadgeAnswerKeepsTheCounts) {
  auto page = OpenMailbox();
  Settle();
  ASSERT_EQ(Tile(page, "system")->labelCount->text(), "2");
  page->Close();
  StepFrames(2);
  answers[kBadges] = R"({"status":3001,"message":"busy"})";
  page = OpenMailbox();
  Settle();
  EXPECT_EQ(Tile(page, "system")->labelCount->text(), "2");
  EXPECT_TRUE(Tile(page, "system")->widgetRedDot->sceneObject()->activeSelf());
}

TEST_F(MailMainTest, ATapOnATileRunsTheListNodeWithItsCategoryAndGuidesFindIt) {
  auto page = OpenMailbox();
  Settle();
  auto guild = Tile(page, "guild");
  ASSERT_TRUE(guild);
  Tap(guild->button);
  ASSERT_EQ(shortcutRuns.size(), 1u);
  EXPECT_EQ(shortcutRuns[0].first, "Zov.Shortcut.Node.OpenUiMailList");
  EXPECT_EQ(shortcutRuns[0].second, "guild");
  namespace F = Zov::Scene::FindSceneObject;
  EXPECT_EQ(F::FindSceneObject::Get<F::FindTypes::MenuMailCategory>("guild"), guild->sceneObject());
  EXPECT_FALSE(F::FindSceneObject::Get<F::FindTypes::MenuMailCategory>(""));
  EXPECT_FALSE(F::FindSceneObject::Get<F::FindTypes::MenuMailCategory>("dark_zone_battle"));
  // Each tile of the top group after the two rebuilds opens its own category.
  for (const char* id : {"system", "battle"}) {
    shortcutRuns.clear();
    auto tile = Tile(page, id);
    ASSERT_TRUE(tile);
    Tap(tile->button);
    ASSERT_EQ(shortcutRuns.size(), 1u) << id;
    EXPECT_EQ(shortcutRuns[0].second, id);
  }
}

// The number of categories against the top group's two slots: no row at
// exactly two, then rows of three, the last one partly filled.
TEST_F(MailMainTest, RowsForEachNumberOfCategories) {
  struct Case {
    int categories;
    std::vector<size_t> rows;
  };
  const Case cases[] = {{0, {}}, {2, {}}, {3, {1}}, {5, {3}}, {6, {3, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.categories);
    std::string rows = "[";
    for (int i = 1; i <= c.categories; ++i) {
      rows += (i > 1 ? "," : "") + std::string(R"({"KEY":)") + std::to_string(i) + R"(,"KIND":1,"CATEGORY":"c)" +
              std::to_string(i) + R"(","SORT":)" + std::to_string(i) + R"(,"VIEW_BIT":)" + (i == 1 ? "0" : "1") + "}";
    }
    rows += "]";
    ASSERT_TRUE(Zov::Table::Manager::mail_base.LoadTable(rows, false));
    Zov::Data::Manager::Reset();
    auto page = OpenMailbox();
    ASSERT_TRUE(page);
    std::vector<size_t> shown;
    for (auto& row : page->Rows()) shown.push_back(row->Items().size());
    EXPECT_EQ(shown, c.rows);
    ASSERT_TRUE(page->TopGroup());
    EXPECT_EQ(page->TopGroup()->Items().size(), static_cast<size_t>(std::min(c.categories, 2)))
        << "a category without view bits is shown";
    page->Close();
    StepFrames(2);
  }
}

}  // namespace
}  // namespace MailMainTest
