// The tech tree opened from its template on a category built from fixture
// tables: where each group's icon stands (rows of the category's lines, empty
// places kept), the branch from each group to the groups that need it with
// its length, which branches are grey until the group they lead into has a
// grade, and the icon's locked look only in the popups' plain form.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"
#include "core/ui/template_file.h"
#include "ui/framework/sprite_cache.h"
#include "ui/widgets/icons/ui_icon.h"
#include <map>

namespace TechTreeTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace L = Zov::Scene::Ui::Content::Module::Laboratory::TechTree;
using Engine::Ref;

class TechTreeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiLaboratoryTechTree"});
    // The icon bundle: the tree's icons come from the shared icon pool.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
      static std::map<std::string, std::shared_ptr<Engine::Template>> kept;
      auto& t = kept[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // 11 is needed by 12 and 13; 12 by 14. Line 2 has an empty middle place.
    ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(
        R"([{"KEY":1101,"GROUP":11,"GRADE":1,"CATEGORY":1},{"KEY":1102,"GROUP":11,"GRADE":2,"CATEGORY":1},
            {"KEY":1201,"GROUP":12,"GRADE":1,"CATEGORY":1,"PREVIOUS1":1101},
            {"KEY":1301,"GROUP":13,"GRADE":1,"CATEGORY":1,"PREVIOUS1":1101},
            {"KEY":1401,"GROUP":14,"GRADE":1,"CATEGORY":1,"PREVIOUS1":1201}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::skill_lab_preview.LoadTable(
        R"([{"KEY":1,"CATEGORY":1,"ORDER":1,"GROUP1":11},
            {"KEY":2,"CATEGORY":1,"ORDER":2,"GROUP1":12,"GROUP2":-1,"GROUP3":13},
            {"KEY":3,"CATEGORY":1,"ORDER":3,"GROUP1":14}])",
        false));
    Zov::Data::Manager::Common::Technology()->Initialize();
    auto lab = std::make_shared<P::laboratory_module>();
    lab->module_id = "lab";
    lab->module_type = "laboratory";
    lab->level = 5;
    Zov::Data::Manager::Module::Resister(lab);
    Zov::Data::Manager::UpdateSourceData({lab});
    Own({1101});
  }
  void TearDown() override {
    Zov::Table::Manager::skill_lab.dicData.Clear();
    Zov::Table::Manager::skill_lab_preview.dicData.Clear();
    Zov::Scene::Ui::UiIcon::ClearIconPool();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    CommonFixture::TearDown();
  }
  static void Own(const std::vector<int32_t>& keys) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OwnedTechnologies>(&keys)});
  }
  Ref<L::UiLaboratoryTechTree> OpenTree() {
    auto tree = Zov::UI_::OpenContent<L::UiLaboratoryTechTree>(std::string("Laboratory"));
    if (!tree) return tree;
    tree->Set(Zov::Data::Manager::Common::Technology()->Categories().Get(1).get());
    StepFrames(2);
    return tree;
  }
  static std::map<int32_t, std::pair<float, float>> Places(const Ref<L::UiLaboratoryTechTree>& tree) {
    std::map<int32_t, std::pair<float, float>> out;
    for (const auto& icon : tree->Icons()) {
      const auto p = icon->transform()->localPosition();
      out[icon->TechGroup->Id()] = {p.x, p.y};
    }
    return out;
  }
  static std::map<std::string, bool> Greys(const Ref<L::UiLaboratoryTechTree>& tree) {
    std::map<std::string, bool> out;
    for (const auto& b : tree->Branches()) {
      out[std::to_string(b->Parent->TechGroup->Id()) + ">" + std::to_string(b->Child->TechGroup->Id())] = b->IsGrey();
    }
    return out;
  }
};

TEST_F(TechTreeTest, IconsStandInTheRowsOfTheCategoryLines) {
  auto tree = OpenTree();
  ASSERT_TRUE(tree && tree->IsOpened());
  const std::map<int32_t, std::pair<float, float>> expected = {
      {11, {0, 76}}, {12, {-130, -224}}, {13, {130, -224}}, {14, {0, -524}}};
  EXPECT_EQ(Places(tree), expected);
  // The bottom margin ends the content at the lowest row.
  EXPECT_FLOAT_EQ(tree->widgetBottomMargin->transform()->localPosition().y, -524);
}

TEST_F(TechTreeTest, BranchesJoinEachGroupToTheGroupsThatNeedItAndGreyUntilTheyHaveAGrade) {
  auto tree = OpenTree();
  ASSERT_TRUE(tree);
  EXPECT_EQ(Greys(tree), (std::map<std::string, bool>{{"11>12", true}, {"11>13", true}, {"12>14", true}}));
  // 130 across and 300 down: 327 long, 55 left free at each icon.
  for (const auto& b : tree->Branches()) {
    EXPECT_EQ(b->Widget->height(), 217);
    const auto c = b->Child->transform()->localPosition();
    const auto o = b->transform()->localPosition();
    EXPECT_NEAR(std::hypot(o.x - c.x, o.y - c.y), 55.f, 0.01f) << "the line starts 55 from the needing icon";
  }
  // The technology change that gives 12 its first grade colours the branch into it.
  Own({1101, 1201});
  StepFrames(2);
  EXPECT_EQ(Greys(tree), (std::map<std::string, bool>{{"11>12", false}, {"11>13", true}, {"12>14", true}}));
}

TEST_F(TechTreeTest, ALockedGroupIsGreyOnlyInThePlainForm) {
  auto tree = OpenTree();
  ASSERT_TRUE(tree);
  Ref<L::UiIconTech> locked;
  for (const auto& icon : tree->Icons()) {
    if (icon->TechGroup->Id() == 14) locked = icon;
  }
  ASSERT_TRUE(locked);
  ASSERT_EQ(locked->TechGroup->state(), Zov::Data::TechnologyGroup::State::Lock);
  EXPECT_FALSE(locked->IsGrey());
  EXPECT_FALSE(locked->spriteNew->sceneObject()->activeSelf());
  EXPECT_EQ(locked->labelCount->text(), "0 / 1");
  locked->SetDetail(false).Set(locked->TechGroup);
  EXPECT_TRUE(locked->IsGrey());
  EXPECT_FALSE(locked->widgetNameParent->sceneObject()->activeSelf());
}

// The tree's icons come from the shared icon pool and go back there when it
// closes; whoever takes one next gets the plain form, not the tree's detail.
TEST_F(TechTreeTest, AnIconTheTreeGaveBackComesOutPlain) {
  auto tree = OpenTree();
  ASSERT_TRUE(tree);
  ASSERT_EQ(tree->Icons().size(), 4u);
  std::vector<Ref<L::UiIconTech>> shown = tree->Icons();
  EXPECT_TRUE(shown.front()->IsDetail());
  tree->Close();
  StepFrames(2);
  EXPECT_TRUE(tree->Icons().empty());
  auto handle = L::UiIconTech::Get();
  ASSERT_TRUE(handle && handle->Target());
  auto icon = handle->Target();
  EXPECT_NE(std::find(shown.begin(), shown.end(), icon), shown.end()) << "an icon the tree used";
  EXPECT_FALSE(icon->IsDetail());
  EXPECT_FALSE(icon->IsShowTimer());
  EXPECT_FALSE(icon->widgetNameParent->sceneObject()->activeSelf());
  EXPECT_EQ(icon->TechGroup, nullptr) << "it follows no group of its last use";
  handle->RestoreToPool();
}

// A reload of the technology tree replaces every group: icons the tree gave
// back must not read their old groups when they are shown again.
TEST_F(TechTreeTest, TheTreeOpensAgainAfterTheTechnologiesReload) {
  auto tree = OpenTree();
  ASSERT_TRUE(tree);
  tree->Close();
  StepFrames(2);
  Zov::Data::Manager::Common::Technology()->Initialize();
  Own({1101});
  tree = OpenTree();
  ASSERT_TRUE(tree);
  EXPECT_EQ(Places(tree).size(), 4u);
}

}  // namespace
}  // namespace TechTreeTest
