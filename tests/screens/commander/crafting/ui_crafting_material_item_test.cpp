// A recipe's material slot: the held count against the need (coloured when
// short), a touch that tells the material and the slot, the count redrawn
// against the kept need, a missing item row logged and left alone, and the
// lock of a slot the recipe does not use.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/log_capture.h"
#include "screens/commander/crafting/ui_crafting_material_item.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace CraftingMaterialItemTest {
namespace {

namespace T = Zov::Table;
using Engine::Ref;
using Material = Zov::Scene::Ui::Content::Module::Crafting::UiCraftingMaterialItem;

class CraftingMaterialItemTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiCraftingMaterialItem"});
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":17010003,"KIND":17,"CODE":1701,"GRADE":3,"_NAME":100200},
            {"KEY":17010004,"KIND":17,"CODE":1701,"GRADE":4,"_NAME":100201}])",
        false));
  }
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    CommonFixture::TearDown();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(CraftingMaterialItemTest, ASlotCountsItsMaterialAgainstTheNeedAndATouchTellsWhichSlot) {
  auto slot = Zov::UI_::Controllable()->OpenUiFrame<Material>(false);
  ASSERT_TRUE(slot);
  StepFrames(2);
  std::vector<std::pair<int32_t, int32_t>> touched;
  slot->SetMaterialItem(17010003, 10, 4, 2, [&touched](int32_t key, int32_t index) {
    touched.emplace_back(key, index);
  });
  StepFrames(2);
  EXPECT_NE(slot->Label->text().find("4[-]/10"), std::string::npos) << "short: the held count coloured "
                                                                     << slot->Label->text();
  EXPECT_FALSE(Shown(slot->Lock));
  ASSERT_TRUE(slot->BaseItem());
  EXPECT_EQ(slot->BaseItem()->KEY, 17010003);
  Tap(slot->BtnItem);
  EXPECT_EQ(touched, (std::vector<std::pair<int32_t, int32_t>>{{17010003, 2}}));

  // Another grade of the code, held in plenty: the need stays the slot's.
  slot->UpdateMaterialItem(17010004, 12);
  EXPECT_EQ(slot->Label->text(), "12/10");
  ASSERT_TRUE(slot->BaseItem());
  EXPECT_EQ(slot->BaseItem()->KEY, 17010004);

  // A material without an item row is logged; the slot keeps what it shows.
  {
    ZovTest::LogCapture log;
    slot->SetMaterialItem(17099999, 3, 1, 0, nullptr);
    EXPECT_TRUE(log.Contains("17099999")) << "the error names the material";
  }
  EXPECT_EQ(slot->Label->text(), "12/10");
  EXPECT_EQ(slot->BaseItem()->KEY, 17010004);

  slot->SetLock();
  EXPECT_TRUE(Shown(slot->Lock));
  EXPECT_FALSE(Shown(slot->Label));
  EXPECT_EQ(slot->BaseItem(), nullptr);
}

TEST_F(CraftingMaterialItemTest, ALockedSlotTellsNothingOfTheMaterialItShowedBefore) {
  auto slot = Zov::UI_::Controllable()->OpenUiFrame<Material>(false);
  ASSERT_TRUE(slot);
  StepFrames(2);
  std::vector<std::pair<int32_t, int32_t>> touched;
  slot->SetMaterialItem(17010003, 10, 4, 2, [&touched](int32_t key, int32_t index) {
    touched.emplace_back(key, index);
  });
  slot->SetLock();
  Tap(slot->BtnItem);
  EXPECT_TRUE(touched.empty()) << "a slot the recipe does not use selects no material";
}

}  // namespace
}  // namespace CraftingMaterialItemTest
