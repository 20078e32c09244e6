// Component skins as an element shows them: the owner's applied skin of the
// element's category, its template loaded once for every element, anchored
// to the element, and loaded again after a scene unload.
#include "display/skin/component_skin.h"

#include <gtest/gtest.h>

#include "core/pool/storage.h"
#include "core/util/game/bundle_define.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Skin::ComponentSkin;
using Zov::Scene::Skin::Category::BaseUiSkin;
using Core_::Manager_::Storage_::Pool;

// Runs the skin lookup against one skin row, one registered template and a bundle loader that
// records each request before answering it. Element builds an object ready to ask for a skin,
// Applies gives an owner one, and GetOrLoad then joins the two, so a test can read from loads
// whether a call reached the bundle. The table, loader and scene registrations are static and
// outlive a test, which is why TearDown clears the first two.
class ComponentSkinTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Data::Manager::Reset();
    // Kind 4 (profile frames), group 3.
    ASSERT_TRUE(Zov::Table::Manager::skin_base.LoadTable(R"([{"KEY": 4003, "KIND": 4, "GROUP": 3}])", false));
    Engine::TemplateResources::Register("SkinTest/frame_profile.3",
                                        Engine::TemplateBuilder("frame_profile.3").Add<BaseUiSkin>().Make());
    Pool::SetBundleLoader([this](int kind, const std::string& path) {
      loads.push_back(std::to_string(kind) + "/" + path);
      return Engine::TemplateResources::Load("SkinTest/" + path);
    });
    Engine::SceneManager::RegisterSceneContent("a", [](Engine::Scene) {});
    Engine::SceneManager::RegisterSceneContent("b", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("a");
  }
  void TearDown() override {
    // The loader holds this fixture's pointer, so it must go before the fixture is destroyed.
    Pool::SetBundleLoader(nullptr);
    Zov::Table::Manager::skin_base.dicData.Clear();
    LoopFixture::TearDown();
  }
  // Stores a list holding one skin for the owner. Key 4003 is the row loaded in SetUp, whose KIND
  // 4 equals the category Element sets.
  void Applies(const std::string& owner, int32_t key) {
    Zov::Data::Source::Packet::DataSkinInformation skin;
    skin.Key = key;
    skin.OwnerAccountId = owner;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::SourceViewSkins>(
        std::vector<Zov::Data::Source::Packet::DataSkinInformation>{skin})});
  }
  Engine::Ref<ComponentSkin> Element(const std::string& name) {
    auto o = Engine::SceneObject::Create(name);
    o->AddComponent<Widgets::Widget>();
    auto skin = o->AddComponent<ComponentSkin>();
    skin->_category = 4;
    return skin;
  }
  std::vector<std::string> loads;
};

TEST_F(ComponentSkinTest, TheOwnersSkinIsLoadedOnceAndAnchoredToEachElement) {
  auto a = Element("profile_a");
  auto b = Element("profile_b");
  // Asked on the same element that succeeds below, so a miss must not be remembered.
  EXPECT_FALSE(a->GetOrLoad("frame_profile", "player-1")) << "no skin applied: nothing loads";
  EXPECT_TRUE(loads.empty());

  Applies("player-1", 4003);
  auto first = a->GetOrLoad("frame_profile", "player-1");
  auto second = b->GetOrLoad("frame_profile", "player-1");
  ASSERT_TRUE(first && second);
  // One load serves both elements, yet each gets its own instance, since an instance can be
  // anchored to one element only.
  EXPECT_NE(first.InstanceId(), second.InstanceId());
  const std::string skins = std::to_string(static_cast<int>(BundleDefine::bundleKind::ui_skin));
  EXPECT_EQ(loads, (std::vector<std::string>{skins + "/frame_profile.3"})) << "the ui_skin bundle, once";
  EXPECT_TRUE(first->GetComponent<Widgets::Widget>()) << "a skin root without a widget gets one";
  // Each instance is stretched over its own element: every side anchored to
  // the element's transform at no offset.
  for (const auto& [skin, element] : {std::pair{first, a}, std::pair{second, b}}) {
    auto widget = skin->GetComponent<Widgets::Widget>();
    ASSERT_TRUE(widget);
    for (const auto* side : {&widget->leftAnchor, &widget->rightAnchor, &widget->bottomAnchor, &widget->topAnchor}) {
      EXPECT_EQ(side->target, element->sceneObject()->transform()) << element->sceneObject()->name();
      EXPECT_EQ(side->absolute, 0);
    }
  }

  // This element already has a skin from the call above; the changed category must still decide
  // the result.
  b->_category = 9;
  EXPECT_FALSE(b->GetOrLoad("frame_profile", "player-1")) << "another category has no skin applied";

  Engine::SceneManager::LoadScene("b");  // unloads "a"
  StepFrame();
  auto c = Element("profile_c");
  c->GetOrLoad("frame_profile", "player-1");
  // One load came before the scene change and one after. The count would stay at 1 if the template
  // were still held after the unload.
  EXPECT_EQ(loads.size(), 2u) << "loaded again after a scene unload";
}

}  // namespace
