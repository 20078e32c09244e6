/*
 * Checks how a UIAppearanceLoader turns a named template into a shown UIAppearance, and how idle
 * instances are pooled, shared between loaders and dropped when a scene unloads. The fixture
 * builds templates in memory and installs a bundle loader that serves them by path and records
 * each request, so the size of loads tells a pooled instance from a fresh load. Tests make a
 * loader, ask it for a name, and look up the instance's components by names derived from their
 * object names. Fixed values travel with the variables: a label takes a text id, and a button
 * takes a shortcut group number that ends up in groupsRun when it is clicked.
 */
#include "ui/kit/ui_appearance.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/ui/template_file.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/ui_variable.h"

namespace {

using DevKit_::UI_::AssetUIVariable;
using DevKit_::UI_::UIVariable;
using DevKit_::UI_::_Appearance::UIAppearance;
using DevKit_::UI_::_Appearance::UIAppearanceLoader;
using Core_::Manager_::Storage_::Pool;

class UIAppearanceTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The table holds a single row, and systemLanguage below answers "ENG", so text id 100100
    // resolves to "Event calendar".
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":100100,"ENG":"Event calendar"}])", false));
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    Zov::Scene::Ui::FrameworkSeamsOf().RunShortcutGroup = [this](int32_t group) { groupsRun.push_back(group); };
    // Kind and path are joined into one entry such as "34/event_calendar". An unknown path is
    // looked up with find, which adds no entry, and returns a null ref; the missing-template tests
    // depend on that.
    Pool::SetBundleLoader([this](int kind, const std::string& path) {
      loads.push_back(std::to_string(kind) + "/" + path);
      auto it = templates.find(path);
      return it == templates.end() ? Engine::Ref<Engine::SceneObject>() : it->second;
    });
    // The holder has to be inactive before MakeTemplate puts anything below it, or the templates'
    // components would wake while they are being built.
    holder = Engine::SceneObject::Create("[Bundle]");
    holder->SetActive(false);  // templates never wake
    MakeTemplate("event_calendar");
    MakeTemplate("rescue_signal");
  }
  void TearDown() override {
    // The bundle loader is static and its function captures this fixture, so it is cleared before
    // the fixture goes.
    Pool::SetBundleLoader(nullptr);
    LoopFixture::TearDown();
  }

  // Builds one object at a slash-separated path below root, gives it a T component, and registers
  // that component in the asset with its fixed value. The returned ref is the template's
  // component, not that of a later instance.
  template <class T>
  Engine::Ref<T> Add(const Engine::Ref<Engine::SceneObject>& root, AssetUIVariable& asset, const std::string& path,
                     const std::string& value = {}) {
    Engine::Ref<Engine::Transform> parent = root->transform();
    std::string rest = path;
    // Each pass takes one leading segment and leaves the leaf name in rest. For
    // "list/label:count[0]" the slash is at 4, so parent becomes "list" and rest becomes
    // "label:count[0]".
    for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1)) {
      auto next = parent->Find(rest.substr(0, slash));
      // A parent is created only when it is absent, so the two label:count objects end up under
      // the same "list".
      if (!next) {
        auto o = Engine::SceneObject::Create(rest.substr(0, slash));
        o->transform()->SetParent(parent, false);
        next = o->transform();
      }
      parent = next;
    }
    // The leaf is created without a lookup, so adding the same path twice would give two objects
    // of that name.
    auto object = Engine::SceneObject::Create(rest);
    object->transform()->SetParent(parent, false);
    auto component = object->AddComponent<T>();
    // Every label starts with a recognisable text, which lets a test tell a label that kept its
    // text from one that received a fixed value.
    if (auto label = component.template As<Widgets::Label>()) label->text("template text");
    UIVariable v;
    v.Component = component;
    v.Value = value;
    asset.UiVariables().push_back(v);
    return component;
  }

  // Builds one template covering the kinds of fixed value: a text id, none at all, the id 0, a
  // word that is no number, and a group number for a button.
  void MakeTemplate(const std::string& name) {
    auto root = Engine::SceneObject::Create(name);
    // The root goes under the inactive holder before any component is added to it, so none of them
    // wakes.
    root->transform()->SetParent(holder->transform(), false);
    root->AddComponent<Widgets::Widget>();
    auto asset = std::make_shared<AssetUIVariable>();
    asset->RootSceneObject = root;
    Add<Widgets::Label>(root, *asset, "fixedlabel:title", "100100");
    Add<Widgets::Label>(root, *asset, "list/label:count[0]");
    Add<Widgets::Label>(root, *asset, "list/label:count[1]");
    Add<Widgets::Label>(root, *asset, "fixedlabel:zero", "0");
    Add<Widgets::Label>(root, *asset, "fixedlabel:word", "title");
    // The blanks around the 7 are deliberate input: the click test expects plain group 7 from
    // them.
    Add<Widgets::Button>(root, *asset, "$uibutton:go", " 7 ");
    root->AddComponent<UIAppearance>()->_variable = asset;
    templates[name] = root;
  }

  // Makes a loader on an active object of its own. A non-empty fixed must be a key of templates,
  // because the ref found there is dereferenced at once.
  Engine::Ref<UIAppearanceLoader> MakeLoader(const std::string& fixed = {}) {
    auto object = Engine::SceneObject::Create("Area");
    object->AddComponent<Widgets::Widget>()->SetDimensions(300, 200);
    // The object sleeps while the loader is set up, so _fixedAppearance is already in place when
    // SetActive(true) wakes it. Added to an active object, the loader would wake before the field
    // is set.
    object->SetActive(false);
    auto loader = object->AddComponent<UIAppearanceLoader>();
    if (!fixed.empty()) loader->_fixedAppearance = templates[fixed]->GetComponent<UIAppearance>();
    object->SetActive(true);
    return loader;
  }

  // Inactive parent of all templates; it keeps them asleep.
  Engine::Ref<Engine::SceneObject> holder;
  // Template roots by the path the bundle loader is asked for.
  std::map<std::string, Engine::Ref<Engine::SceneObject>> templates;
  // One "kind/path" entry per call of the bundle loader, failed lookups included.
  std::vector<std::string> loads;
  // Group numbers passed to RunShortcutGroup, in call order.
  std::vector<int32_t> groupsRun;
};

TEST_F(UIAppearanceTest, AnInstanceGetsItsFixedValuesAndHandsOutComponentsByName) {
  auto loader = MakeLoader();
  auto shown = loader->LoadAndGet("event_calendar");
  ASSERT_TRUE(shown);
  EXPECT_EQ(loads, (std::vector<std::string>{"34/event_calendar"}));
  EXPECT_EQ(shown->sceneObject()->name(), "event_calendar");
  EXPECT_EQ(shown->transform()->parent().Get(), loader->transform().Get());
  EXPECT_TRUE(shown->sceneObject()->activeInHierarchy());
  // The 300 is the width MakeLoader gives its own widget; MakeTemplate sets no size on the
  // template's root.
  EXPECT_EQ(shown->widget()->width(), 300) << "stretched over the loader's area";

  // The lookup name comes from the object name: "fixedlabel:title" gives "fixedLabel" from the
  // declaration and "Title" from the part after the colon.
  EXPECT_EQ(shown->Get<Widgets::Label>("fixedLabelTitle")->text(), "Event calendar");
  EXPECT_EQ(shown->Get<Widgets::Label>("fixedLabelZero")->text(), "") << "text id 0 is the empty text";
  EXPECT_EQ(shown->Get<Widgets::Label>("fixedLabelWord")->text(), "template text") << "not a number: kept";

  // "label:count[0]" and "label:count[1]" both lose their index and become labelCount. GetArray
  // returns the two in index order, and Get returns the first of them.
  const auto counts = shown->GetArray<Widgets::Label>("labelCount");
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[0]->sceneObject()->name(), "label:count[0]");
  EXPECT_EQ(counts[1]->sceneObject()->name(), "label:count[1]");
  EXPECT_EQ(shown->Get<Widgets::Label>("labelCount").Get(), counts[0].Get());
  EXPECT_TRUE(counts[0]->transform()->IsChildOf(shown->transform())) << "the instance's, not the template's";
  // A name that exists but holds another component type yields a null ref.
  EXPECT_FALSE(shown->Get<Widgets::Button>("labelCount")) << "not a button";
  EXPECT_TRUE(shown->Get("nothing").empty());
  // Comparing addresses shows that both calls return a reference to the same stored list, not a
  // new one per call.
  EXPECT_EQ(&shown->Get("labelCount"), &shown->Get("labelCount")) << "computed once";

  shown->Get<Widgets::Button>("fixedUibuttonGo")->onClick.Execute();
  EXPECT_EQ(groupsRun, (std::vector<int32_t>{7}));
  // Fixed values must be written to the instance alone, since the template is the source of later
  // instances.
  EXPECT_EQ(templates["event_calendar"]->transform()->Find("fixedlabel:title")->sceneObject()
                ->GetComponent<Widgets::Label>()->text(),
            "template text")
      << "the template itself is left as it is";
}

TEST_F(UIAppearanceTest, TheLoaderShowsOneAppearanceAndPoolsTheOthersUntilASceneUnload) {
  auto loader = MakeLoader();
  auto first = loader->LoadAndGet("event_calendar");
  EXPECT_EQ(loader->LoadAndGet("event_calendar").Get(), first.Get()) << "asked again: the same one";
  EXPECT_EQ(loads.size(), 1u);

  // Asking for a second name hides the first appearance, because a loader shows one at a time.
  auto second = loader->Get("rescue_signal");
  ASSERT_TRUE(second);
  EXPECT_FALSE(first->sceneObject()->activeSelf()) << "the shown one went back to the pool";
  EXPECT_EQ(loader->Get("event_calendar").Get(), first.Get()) << "taken from the pool again";
  EXPECT_EQ(loads.size(), 2u);

  // The first loader is showing event_calendar again, so the rescue_signal instance is idle and
  // another loader can take it.
  auto other = MakeLoader();
  auto shared = other->Get("rescue_signal");
  EXPECT_EQ(shared.Get(), second.Get()) << "pools are shared across loaders";
  EXPECT_EQ(loads.size(), 2u);
  // The count is of names, not of idle instances: both appearances are on show at this point and
  // both names are still counted.
  EXPECT_EQ(UIAppearanceLoader::PooledNameCount(), 2);

  // Extra is created after the loaders and holds nothing of theirs; its unload empties the pool
  // all the same.
  Engine::SceneManager::CreateScene("Extra");
  ASSERT_TRUE(Engine::SceneManager::UnloadScene("Extra"));
  EXPECT_EQ(UIAppearanceLoader::PooledNameCount(), 0);
  auto fresh = MakeLoader()->Get("rescue_signal");
  EXPECT_EQ(loads.size(), 3u) << "the template is loaded afresh after an unload";
  EXPECT_NE(fresh.Get(), second.Get());
}

// An appearance given back stays under the loader that showed it; when that
// loader's object goes, the idle instance goes with it. The next loader that
// asks for the name still gets one to show.
TEST_F(UIAppearanceTest, AnIdleAppearanceDestroyedWithItsLastLoaderIsReplaced) {
  auto first = MakeLoader();
  auto calendar = first->LoadAndGet("event_calendar");
  // Showing rescue_signal makes the calendar idle without moving it to another parent, which ties
  // its life to this loader's object.
  ASSERT_TRUE(first->LoadAndGet("rescue_signal"));
  ASSERT_EQ(calendar->transform()->parent().Get(), first->transform().Get()) << "idle, under its last loader";
  Engine::Destroy(first->sceneObject());
  // Destruction waits for the end of the frame, so the refs turn null only after a step.
  StepFrame();
  // The ref is still in scope but tests false: holding one does not keep a destroyed object alive.
  ASSERT_FALSE(calendar);

  auto next = MakeLoader();
  auto shown = next->LoadAndGet("event_calendar");
  ASSERT_TRUE(shown) << "a new instance replaces the destroyed one";
  EXPECT_EQ(shown->transform()->parent().Get(), next->transform().Get());
  EXPECT_EQ(shown->Get<Widgets::Label>("fixedLabelTitle")->text(), "Event calendar");
  // The two loads are the ones the first loader made, one for each name.
  EXPECT_EQ(loads.size(), 2u) << "the template is still pooled: no new load";
}

// An appearance template file gives its fixed values beside its variables,
// one text per variable in list order ("" for one without a value).
TEST_F(UIAppearanceTest, AFixedValueWrittenInTheTemplateFileIsApplied) {
  // refs and strings pair up by position: the title gets "100100", the count gets "" and keeps its
  // text, and the button gets "9".
  const char* text = R"({"name": "collect_legacy", "components": [
      {"type": "Widgets.Widget"},
      {"type": "DevKit_.UI_._Appearance.UIAppearance", "fields": {
        "_variable": {"refs": [{"ref": "fixedlabel:title", "type": "Widgets.Label"},
                               {"ref": "label:count", "type": "Widgets.Label"},
                               {"ref": "$uibutton:go", "type": "Widgets.Button"}]},
        "_variableValues": {"strings": ["100100", "", "9"]}}}],
    "children": [
      {"name": "fixedlabel:title", "components": [{"type": "Widgets.Label", "fields": {"text": "template text"}}]},
      {"name": "label:count", "components": [{"type": "Widgets.Label", "fields": {"text": "template text"}}]},
      {"name": "$uibutton:go", "components": [{"type": "Widgets.Button"}]}]})";
  auto node = Vantel::Framework::TemplateFile::Read(text, "collect_legacy");
  ASSERT_TRUE(node);
  auto file = std::make_shared<Engine::Template>(std::move(*node));
  // Instantiated under the inactive holder, the parsed copy stays asleep and can serve as a
  // template like those of MakeTemplate.
  templates["collect_legacy"] = file->Instantiate(holder->transform());

  // The loader's ref is only a temporary here; its object stays in the scene, and the shown
  // instance with it.
  auto shown = MakeLoader()->LoadAndGet("collect_legacy");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Get<Widgets::Label>("fixedLabelTitle")->text(), "Event calendar");
  EXPECT_EQ(shown->Get<Widgets::Label>("labelCount")->text(), "template text");
  shown->Get<Widgets::Button>("fixedUibuttonGo")->onClick.Execute();
  EXPECT_EQ(groupsRun, (std::vector<int32_t>{9}));
}

TEST_F(UIAppearanceTest, AFixedAppearanceIsShownWhateverNameIsAsked) {
  auto loader = MakeLoader("rescue_signal");
  // Nothing has been asked for yet: this request comes from the loader waking, with the name of
  // its fixed appearance.
  EXPECT_EQ(loads, (std::vector<std::string>{"34/rescue_signal"})) << "shown as the loader wakes";
  // The asked name is ignored, so rescue_signal stays on show and no request for event_calendar is
  // made.
  auto shown = loader->Get("event_calendar");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->sceneObject()->name(), "rescue_signal");
  EXPECT_EQ(loads.size(), 1u);
}

TEST_F(UIAppearanceTest, AMissingTemplateIsLoggedAndShowsNothing) {
  ZovTest::LogCapture log;
  auto loader = MakeLoader();
  EXPECT_FALSE(loader->LoadAndGet("collect_legacy_reward_item"));
  EXPECT_TRUE(log.Has("UIAppearanceLoader: no appearance template 'collect_legacy_reward_item'"));
  // A failed load leaves no empty entry for the name in the pool.
  EXPECT_EQ(UIAppearanceLoader::PooledNameCount(), 0);
}

// A screen's look through the loader on its own object: a screen whose
// template has no loader gets none (and no look) unless it asks for one to be
// added; the loader found or added is kept and used from then on.
TEST_F(UIAppearanceTest, AScreensLookComesFromTheLoaderOnItsObjectAddedOnlyWhenAskedFor) {
  using DevKit_::UI_::_Appearance::LoadAppearanceOn;
  using DevKit_::UI_::_Appearance::LoaderOnObject;
  // Counts the loaders on the object itself, so that a second one added by mistake would show up.
  const auto loadersOn = [](const Engine::Ref<Engine::SceneObject>& object) {
    int count = 0;
    for (const auto& c : object->AllComponents()) count += dynamic_cast<UIAppearanceLoader*>(c.Get()) != nullptr;
    return count;
  };
  auto screen = Engine::SceneObject::Create("Screen");
  auto owner = screen->AddComponent<Widgets::Widget>();
  Engine::Ref<UIAppearanceLoader> kept;
  // Without the last argument the call only searches, and it leaves kept null when there is no
  // loader.
  EXPECT_FALSE(LoadAppearanceOn(*owner.Get(), kept, "event_calendar"));
  EXPECT_FALSE(kept);
  EXPECT_EQ(loadersOn(screen), 0) << "an existing loader is only looked for";
  EXPECT_TRUE(loads.empty());

  // AddIfMissing puts a loader on the screen's object and hands it back through kept, which the
  // next call uses.
  auto shown = LoadAppearanceOn(*owner.Get(), kept, "event_calendar", LoaderOnObject::AddIfMissing);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept.Get(), screen->GetComponent<UIAppearanceLoader>().Get());
  EXPECT_EQ(shown->transform()->parent().Get(), screen->transform().Get()) << "shown under the screen";
  EXPECT_EQ(LoadAppearanceOn(*owner.Get(), kept, "event_calendar", LoaderOnObject::AddIfMissing).Get(), shown.Get());
  EXPECT_EQ(loadersOn(screen), 1) << "the kept loader is used again, none added";
  EXPECT_EQ(loads.size(), 1u);

  // A template's own loader is found; a missing look through it is none.
  auto area = MakeLoader();
  // A separate ref is needed, since kept already holds the screen's loader and would be used in
  // place of this area's.
  Engine::Ref<UIAppearanceLoader> found;
  EXPECT_TRUE(LoadAppearanceOn(*area.Get(), found, "rescue_signal"));
  EXPECT_EQ(found.Get(), area.Get());
  ZovTest::LogCapture log;
  // The template file test adds collect_legacy to its own fixture's map only, so the name is
  // unknown here.
  EXPECT_FALSE(LoadAppearanceOn(*area.Get(), found, "collect_legacy"));
  EXPECT_TRUE(log.Has("UIAppearanceLoader: no appearance template 'collect_legacy'"));
}

}  // namespace
