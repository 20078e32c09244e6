// Guild territory areas: centred on their target (the higher side takes the
// odd cell), replaced only when something but the target's size changes,
// and kept in the culling index of their sector.
#include "field/world/area_data.h"

#include <gtest/gtest.h>

#include "field/world/cull_entities.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Field::Area::AreaData;
using Zov::Scene::Field::CullEntities;

class AreaDataTest : public ZovTest::LoopFixture {
 protected:
  static std::shared_ptr<AreaData> Only() {
    const auto saved = AreaData::Saved();
    return saved.size() == 1 ? saved[0] : nullptr;
  }
};

TEST_F(AreaDataTest, AnAreaIsCentredOnItsTargetAndReplacedOnlyWhenItChanges) {
  struct Case {
    int32_t targetSize;
    float from;
  };
  // A target size from the server at the bottom of its range: the offset is
  // taken in 64 bits, so the area still lies half that size away.
  for (const Case& c : {Case{2, 96.0f}, Case{3, 97.0f}, Case{-2147483647 - 1, static_cast<float>(100 - 1073741829)}}) {
    AreaData::Add("fort", c.targetSize, Zov::FieldPosition(0, 100, 100), 5, 10, AreaData::Layer::Guild,
                  AreaData::Type::MyGuild, 7);
    ASSERT_TRUE(Only());
    EXPECT_EQ(Only()->AreaRect, Engine::Rect(c.from, c.from, 10, 10)) << c.targetSize;
    AreaData::Remove("fort");
  }
  EXPECT_TRUE(AreaData::Saved().empty());

  CullEntities::Build(0);
  AreaData::Add("fort", 2, Zov::FieldPosition(0, 100, 100), 5, 10, AreaData::Layer::Guild, AreaData::Type::MyGuild, 7);
  const auto first = Only();
  EXPECT_EQ(first->Id(), "0_field_area_fort");
  EXPECT_EQ(CullEntities::Get(Engine::Vector2Int{96, 105}).size(), 1u);
  EXPECT_TRUE(CullEntities::Get(Engine::Vector2Int{106, 100}).empty());
  AreaData::Add("fort", 4, Zov::FieldPosition(0, 100, 100), 5, 10, AreaData::Layer::Guild, AreaData::Type::MyGuild, 7);
  EXPECT_EQ(Only().get(), first.get()) << "only the target's size changed: the same area";
  AreaData::Add("fort", 2, Zov::FieldPosition(0, 100, 100), 5, 10, AreaData::Layer::Guild, AreaData::Type::OtherGuild, 7);
  EXPECT_NE(Only().get(), first.get()) << "a new type replaces it";
  EXPECT_EQ(CullEntities::Get(Engine::Vector2Int{96, 105}).size(), 1u) << "one carrier in the index";
  AreaData::Remove("fort");
  EXPECT_TRUE(CullEntities::Get(Engine::Vector2Int{96, 105}).empty());
}

}  // namespace
