// The preloaded-object registry and the loading tips.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "data/store/manager.h"
#include "data/state/signal_records.h"
#include "data/tables/manager.h"
#include "data/tables/table_services.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "startup/preload/loaded_object.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::PreLoad::LoadedObject;
using Kind = ::BundleDefine::bundleKind;

class LoadedObjectTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Data::Manager::EnsureCreated();
  }
};

TEST_F(LoadedObjectTest, AnExistingEntryIsNeverReplacedAndADestroyedObjectReadsAsNone) {
  auto first = Engine::SceneObject::Create("first");
  auto second = Engine::SceneObject::Create("second");
  auto parent = Engine::SceneObject::Create("mode");
  LoadedObject::Add("map", first, parent->transform());
  LoadedObject::Add("map", second);
  EXPECT_EQ(LoadedObject::Get(Kind::lobby, "map"), first);
  EXPECT_EQ(first->transform()->parent(), parent->transform());
  EXPECT_FALSE(second->transform()->parent());

  // Destroyed with its parent: the entry stays, reads as none and loads nothing new.
  Engine::Destroy(parent);
  StepFrame();
  EXPECT_TRUE(LoadedObject::Contains("map"));
  EXPECT_FALSE(LoadedObject::Get(Kind::lobby, "map"));
  EXPECT_TRUE(LoadedObject::Remove("map"));
  EXPECT_FALSE(LoadedObject::Remove("map"));
}

TEST_F(LoadedObjectTest, RemoveBeforeTheRegistryExistsDoesNotCreateIt) {
  EXPECT_FALSE(LoadedObject::Remove("map"));
  EXPECT_FALSE(LoadedObject::IsValid());
}

TEST_F(LoadedObjectTest, LeavingTheSessionEmptiesTheRegistryAndANewOneFollowsTheNextSession) {
  auto object = Engine::SceneObject::Create("colony");
  LoadedObject::Add("colony", object);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GoToIntroScene>()});
  StepFrame();
  EXPECT_FALSE(object);
  EXPECT_FALSE(LoadedObject::Contains("colony"));

  LoadedObject::Add("again", Engine::SceneObject::Create("again"));
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GoToPatchScene>()});
  StepFrame();
  EXPECT_FALSE(LoadedObject::Contains("again"));
}

TEST_F(LoadedObjectTest, AMissingTemplateRegistersNothing) {
  EXPECT_FALSE(LoadedObject::Get(Kind::lobby, "no_such_asset"));
  EXPECT_FALSE(LoadedObject::Contains("no_such_asset"));
}

TEST_F(LoadedObjectTest, EachOfTheTenTipsIsDrawnAsItsText) {
  using Zov::Scene::Ui::Content::Intro::TipStrings;
  std::string rows = "[";
  for (int32_t id : TipStrings::kTips) {
    rows += std::string(rows.size() > 1 ? "," : "") + R"({"KEY": )" + std::to_string(id) + R"(, "KOR": "tip )" +
            std::to_string(id) + R"(", "ENG": "tip )" + std::to_string(id) + R"("})";
  }
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(rows + "]", false));
  int next = 0;
  // The draw's upper bound is exclusive, so the last index is the last tip.
  Zov::Table::TableServices().randomRange = [&next](int min, int max) {
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 10);
    return next++ % max;
  };
  std::set<std::string> seen;
  for (int i = 0; i < 10; ++i) seen.insert(TipStrings::GetTip());
  Zov::Table::TableServices().randomRange = nullptr;
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen.count("tip 104253"), 1u);
}

}  // namespace
