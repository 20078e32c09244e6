// The random box's contents popup against fixture tables: the box's reward
// group read through item_use and item_group_reward, the rows as stored, and
// the description padded to its four lines.
#include <gtest/gtest.h>

#include "../widgets_fixture.h"
#include "core/ui/template_file.h"
#include "data/tables/manager_decl.h"
#include "data/tables/item_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/string_tables.h"
#include "ui/framework/sprite_cache.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_info/ui_popup_item_probability.h"

namespace UiWidgetsTest {
namespace {

namespace TTable = Zov::Table;
using Zov::Scene::Ui::Content::Popup::UiPopupItemProbability;
using Zov::Scene::Ui::Content::Popup::UiPopupItemProbabilityItem;

// Box 900 (a one-line description) draws from group 31, box 901 (a long
// one) from group 32, box 902 from a group without rows; the names and
// descriptions are string-table texts.
class UiPopupItemProbabilityTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    ASSERT_TRUE(TTable::Manager::item_base.LoadTable(R"([
      {"KEY": 900, "_NAME": 100001, "_DESC": 100003},
      {"KEY": 901, "_NAME": 100003, "_DESC": 100002},
      {"KEY": 902, "_NAME": 100003, "_DESC": 100003},
      {"KEY": 200301, "_NAME": 100001, "_DESC": 100001},
      {"KEY": 200302, "_NAME": 100003, "_DESC": 100003}])", false));
    ASSERT_TRUE(TTable::Manager::item_use.LoadTable(R"([
      {"KEY": 900, "KIND": 5, "VALUE": 77}, {"KEY": 901, "KIND": 5, "VALUE": 78}, {"KEY": 902, "KIND": 5, "VALUE": 79}])",
                                               false));
    ASSERT_TRUE(TTable::Manager::item_group_reward.LoadTable(R"([
      {"KEY": 77, "GROUP1": 31, "GROUP2": 32}, {"KEY": 78, "GROUP1": 32}, {"KEY": 79, "GROUP1": 33}])", false));
    ASSERT_TRUE(TTable::Manager::item_group.LoadTable(R"([
      {"KEY": 1, "CODE": 31, "ITEM": 200301, "NUM": 1500, "DICE": 2.5},
      {"KEY": 2, "CODE": 32, "ITEM": 200302, "NUM": 1, "DICE": 60},
      {"KEY": 3, "CODE": 31, "ITEM": 200302, "NUM": 0, "DICE": 10},
      {"KEY": 4, "CODE": 31, "ITEM": 555, "NUM": 3, "DICE": 0.05}])", false));
    // Item slots take their icons from the pool, which loads the icon
    // templates through the sprite cache as start-up wires it.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = kept[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    InstallFrames({"ui_frame/UiPopupItemProbability"});
  }
  void TearDown() override {
    for (auto* table : std::initializer_list<TTable::ITable*>{&TTable::Manager::item_base, &TTable::Manager::item_use,
                                                              &TTable::Manager::item_group_reward, &TTable::Manager::item_group}) {
      table->LoadTable("[]", false);
    }
    WidgetsFixture::TearDown();
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> kept;

  Ref<UiPopupItemProbability> Open(int32_t box, int32_t count) {
    auto popup = OpenPopup<UiPopupItemProbability>();
    if (popup) popup->SetContents(box, count);
    StepFrames(2);
    return popup;
  }
  // The live rows in index order: icon's item, name, amount and chance.
  static V Rows(const Ref<UiPopupItemProbability>& popup) {
    std::vector<std::pair<int, std::string>> rows;
    for (const auto& a : popup->scrollview->ActivateItems()) {
      auto row = a.Instance.As<UiPopupItemProbabilityItem>();
      if (!row || !row->sceneObject()->activeInHierarchy()) continue;
      auto icon = row->itemIcon->IconItem();
      rows.emplace_back(a.Index, std::to_string(icon ? icon->ItemKey() : 0) + " | " + row->labelName->text() + " | " +
                                     row->labelValue->text() + " | " + row->labelProbability->text());
    }
    std::sort(rows.begin(), rows.end());
    V out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
};

TEST_F(UiPopupItemProbabilityTest, ShowsTheBoxAndItsFirstGroupsRowsAsStored) {
  auto popup = Open(900, 12);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), "Notice");
  EXPECT_EQ(popup->labelConform->text(), "OK");
  EXPECT_EQ(popup->labelProbability->text(), "Chance");
  EXPECT_EQ(popup->labelItemName->text(), "Command Center");
  auto box = popup->itemIcon->IconItem();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->ItemKey(), 900);
  // Only the first group column; chances as stored, amounts with separators,
  // a content item without an item_base row without a name.
  EXPECT_EQ(Rows(popup), (V{"200301 | Command Center | 1,500 | 2.5%", "200302 | Radar | 0 | 10%", "555 |  | 3 | 0.05%"}));

  // Reopened for another box, its rows replace the others; a group without
  // rows lists nothing.
  popup->SetContents(901, 1);
  StepFrames(2);
  EXPECT_EQ(Rows(popup), (V{"200302 | Radar | 1 | 60%"}));
  popup->SetContents(902, 1);
  StepFrames(2);
  EXPECT_TRUE(popup->items().empty());
  EXPECT_TRUE(Rows(popup).empty());
}

TEST_F(UiPopupItemProbabilityTest, TheDescriptionAlwaysTakesAtLeastFourLines) {
  struct Case {
    int32_t box;
    const char* description;  // as the table gives it
  };
  const Case cases[] = {{900, "Radar"}, {901, "The heart of the station. Its level limits every other module."},
                        {123, ""}};  // a box without an item_base row
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    auto popup = Open(c.box, 1);
    ASSERT_TRUE(popup);
    const std::string text = popup->labelItemInfo->text();
    ASSERT_EQ(text.rfind(c.description, 0), 0u) << text;
    // Padding only adds lines: one that already wraps to four or more keeps its text.
    EXPECT_GE(popup->labelItemInfo->lineCount(), UiPopupItemProbability::kInfoLines);
    const std::string padding = text.substr(std::string(c.description).size());
    for (size_t i = 0; i < padding.size(); i += 2) EXPECT_EQ(padding.substr(i, 2), "\n ");
    if (c.box == 123) {
      EXPECT_EQ(popup->labelItemName->text(), "");
    }
  }

  // The exact amounts: a one-line text gains three breaks, a five-line one none.
  auto popup = OpenPopup<UiPopupItemProbability>();
  TTable::Manager::str_table.LoadTable(R"([{"KEY": 1, "ENG": "One line"}, {"KEY": 2, "ENG": "a\nb\nc\nd\ne"}])", false);
  TTable::Manager::item_base.LoadTable(R"([{"KEY": 1, "_NAME": 1, "_DESC": 1}, {"KEY": 2, "_NAME": 1, "_DESC": 2}])", false);
  popup->SetContents(1, 1);
  EXPECT_EQ(popup->labelItemInfo->text(), "One line\n \n \n ");
  popup->SetContents(2, 1);
  EXPECT_EQ(popup->labelItemInfo->text(), "a\nb\nc\nd\ne");
}

TEST_F(UiPopupItemProbabilityTest, BothButtonsCloseThePopup) {
  for (auto button : {&UiPopupItemProbability::buttonClose, &UiPopupItemProbability::buttonConform}) {
    auto popup = Open(900, 1);
    ASSERT_TRUE(popup);
    Tap((*popup.Get()).*button);
    EXPECT_FALSE(popup->IsOpened());
  }
}

}  // namespace
}  // namespace UiWidgetsTest
