// The preloaded-object registry and the loading tips.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/store/manager.h"
#include "data/state/signal_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "startup/preload/loaded_object.h"
#include "core/data/module_type.h"
#include "lobby/lobby_module_manager.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::PreLoad::LoadedObject;
using BundleDefineKind = ::BundleDefine::bundleKind;

// Creates the data stores before each test, since the session signals are sent through them. The
// registry itself is not created here; the test of removing before it exists depends on that.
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
  // Added with a parent, the object is hung under it; the second Add uses the same key and is
  // ignored.
  LoadedObject::Add("map", first, parent->transform());
  LoadedObject::Add("map", second);
  // The entry is found by its key before anything is loaded, so the bundle kind passed here plays
  // no part.
  EXPECT_EQ(LoadedObject::Get(BundleDefineKind::lobby, "map"), first);
  EXPECT_EQ(first->transform()->parent(), parent->transform());
  // The object that was turned away is not moved either: it still has no parent.
  EXPECT_FALSE(second->transform()->parent());

  // Destroyed with its parent: the entry stays, reads as none and loads nothing new.
  Engine::Destroy(parent);
  StepFrame();
  // Contains answers for the key and Get for a living object, so the two differ once the object is
  // destroyed.
  EXPECT_TRUE(LoadedObject::Contains("map"));
  EXPECT_FALSE(LoadedObject::Get(BundleDefineKind::lobby, "map"));
  // Removing works on such an entry too and frees the key; the second call finds nothing and says
  // so.
  EXPECT_TRUE(LoadedObject::Remove("map"));
  EXPECT_FALSE(LoadedObject::Remove("map"));
}

// Module objects are keyed by their asset names ("commandcenter",
// "mineplatform_2", "mine_metal"), hang under the home base's module manager,
// and a second object for a key is not taken.
TEST_F(LoadedObjectTest, ModuleObjectsAreKeyedByTheirAssetNamesUnderTheModuleManager) {
  using Module = LoadedObject::Module;
  using Zov::Data::EModuleType;
  using Zov::Data::EResourceType;
  auto center = Engine::SceneObject::Create("center");
  auto platform = Engine::SceneObject::Create("platform");
  auto mine = Engine::SceneObject::Create("mine");
  // The three overloads build different keys: a module type gives its own name, a plain number
  // goes behind "mineplatform_", and a resource type goes behind "mine_".
  Module::AddModule(EModuleType::commandcenter, center);
  Module::AddModule(2, platform);
  Module::AddModule(EResourceType::metal, mine);
  // The key is taken by now, so this object is dropped; the loop below still finds the first one.
  Module::AddModule(EModuleType::commandcenter, Engine::SceneObject::Create("second"));
  // An empty reference is not registered, so radar stays unknown rather than becoming an entry
  // that reads as none.
  Module::AddModule(EModuleType::radar, Engine::Ref<Engine::SceneObject>());

  const auto manager = Zov::Scene::Lobby::Module::Manager::Instance()->transform();
  struct Case {
    const char* key;
    Engine::Ref<Engine::SceneObject> object;
  };
  for (const Case& c : {Case{"commandcenter", center}, Case{"mineplatform_2", platform}, Case{"mine_metal", mine}}) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(LoadedObject::Contains(c.key));
    // Looks up by the plain string what was added by type or number, which ties both forms to one
    // key.
    EXPECT_EQ(Module::GetModule(c.key), c.object);
    EXPECT_EQ(c.object->transform()->parent(), manager);
  }
  EXPECT_TRUE(Module::Contains(EModuleType::commandcenter));
  EXPECT_TRUE(Module::Contains(2));
  // The number is part of the key: registering platform 2 says nothing about platform 3.
  EXPECT_FALSE(Module::Contains(3));
  EXPECT_TRUE(Module::Contains(EResourceType::metal));
  EXPECT_FALSE(Module::Contains(EModuleType::radar));
  EXPECT_EQ(Module::GetModule(EResourceType::metal), mine);
  // A module with no registration nor template gives none and registers nothing.
  EXPECT_FALSE(Module::GetModule(EModuleType::radar));
  EXPECT_FALSE(Module::Contains(EModuleType::radar));
}

TEST_F(LoadedObjectTest, RemoveBeforeTheRegistryExistsDoesNotCreateIt) {
  // Remove must look for the registry without making it; the next check would otherwise find one
  // that nobody needed.
  EXPECT_FALSE(LoadedObject::Remove("map"));
  EXPECT_FALSE(LoadedObject::IsValid());
}

TEST_F(LoadedObjectTest, LeavingTheSessionEmptiesTheRegistryAndANewOneFollowsTheNextSession) {
  auto object = Engine::SceneObject::Create("colony");
  LoadedObject::Add("colony", object);
  // The signal goes through the data stores, and the registry has reacted by the end of the next
  // frame.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GoToIntroScene>()});
  StepFrame();
  // The registered object is destroyed as well, so a reference held elsewhere reads as none.
  EXPECT_FALSE(object);
  EXPECT_FALSE(LoadedObject::Contains("colony"));

  // Adding after the registry was emptied works without any set-up call, and what is added now is
  // dropped by the next signal, here the one for the patch scene.
  LoadedObject::Add("again", Engine::SceneObject::Create("again"));
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GoToPatchScene>()});
  StepFrame();
  EXPECT_FALSE(LoadedObject::Contains("again"));
}

// A scene object that carries the registering component, as a scene or a
// template sets it: keyed by its asset name, else by its own name; a key that
// is taken leaves the second object where it was.
TEST_F(LoadedObjectTest, AnObjectCarryingTheRegisteringComponentRegistersItselfWhenCreated) {
  using Zov::Scene::PreLoad::AddToLoadedObject;
  ZovTest::LogCapture log;
  // The objects are created under this holder, so a changed parent shows which of them the
  // registry took over.
  auto holder = Engine::SceneObject::Create("holder");
  // Builds a template that carries just the registering component with the given field values, and
  // creates one object from it under the holder.
  const auto make = [&](const char* name, std::vector<Engine::TemplateField> fields) {
    return Engine::TemplateBuilder(name).Add(AddToLoadedObject::FullName, std::move(fields)).Make()->Instantiate(
        holder->transform());
  };
  auto named = make("root_named", {{"assetName", "graphic"}, {"bundleKind", BundleDefineKind::scene_gamemodefield}});
  auto plain = make("root_plain", {});
  // Asks for the key "graphic", which the first object already holds.
  auto second = make("root_second", {{"assetName", "graphic"}});
  // A taken key is an ordinary case and is not logged as an error.
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>{});

  ASSERT_TRUE(named && plain && second);
  ASSERT_TRUE(named->GetComponent<AddToLoadedObject>());
  EXPECT_EQ(named->GetComponent<AddToLoadedObject>()->bundleKind, BundleDefineKind::scene_gamemodefield);
  // With no fields given, the bundle kind is lobby.
  EXPECT_EQ(plain->GetComponent<AddToLoadedObject>()->bundleKind, BundleDefineKind::lobby);
  const auto registry = LoadedObject::Instance()->transform();
  // Registered with the kind scene_gamemodefield but fetched with lobby: the kind is not part of
  // the key.
  EXPECT_EQ(LoadedObject::Get(BundleDefineKind::lobby, "graphic"), named);
  EXPECT_EQ(named->transform()->parent(), registry);
  // The key is read from the object instead of being written out, so the check holds whatever name
  // instantiation gives it.
  EXPECT_EQ(LoadedObject::Get(BundleDefineKind::lobby, plain->name()), plain);
  EXPECT_EQ(plain->transform()->parent(), registry);
  EXPECT_EQ(second->transform()->parent(), holder->transform());
}

TEST_F(LoadedObjectTest, AMissingTemplateRegistersNothing) {
  // A failed load leaves no empty entry behind; one would hold the key against a later Add.
  EXPECT_FALSE(LoadedObject::Get(BundleDefineKind::lobby, "no_such_asset"));
  EXPECT_FALSE(LoadedObject::Contains("no_such_asset"));
}

TEST_F(LoadedObjectTest, EachOfTheTenTipsIsDrawnAsItsText) {
  using Zov::Scene::Ui::Content::Intro::TipStrings;
  // Builds a JSON array with one row per tip, whose text is "tip " and its id in both language
  // columns, so each tip has a text that no other shares.
  std::string rows = "[";
  for (int32_t id : TipStrings::kTips) {
    // The string holds just "[" before the first row, so a length above 1 means that a row
    // precedes this one and a comma is due.
    rows += std::string(rows.size() > 1 ? "," : "") + R"({"KEY": )" + std::to_string(id) + R"(, "KOR": "tip )" +
            std::to_string(id) + R"(", "ENG": "tip )" + std::to_string(id) + R"("})";
  }
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(rows + "]", false));
  int next = 0;
  // The draw's upper bound is exclusive, so the last index is the last tip.
  Zov::Table::TableServices().randomRange = [&next](int min, int max) {
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 10);
    // Replaces chance by counting: ten draws return 0, 1, 2 and so on up to 9, so each index comes
    // up once.
    return next++ % max;
  };
  std::set<std::string> seen;
  for (int i = 0; i < 10; ++i) seen.insert(TipStrings::GetTip());
  // The replacement refers to the local counter, so it is taken out before the counter goes out of
  // scope.
  Zov::Table::TableServices().randomRange = nullptr;
  // A set drops repeats, so ten entries from ten draws mean that no tip came twice and none was
  // missed.
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen.count("tip 104253"), 1u);
}

}  // namespace
