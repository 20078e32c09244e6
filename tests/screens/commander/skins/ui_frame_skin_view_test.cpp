// The skin views: the look a user applies (or the type's default when none
// is applied or it ran out), the stand-in for a group without a look, one
// load for one template, the error that names a missing template, and the
// skin page's preview, whose views of type 0 show the previewed group while
// views of their own type show the player's own skins. The looks come from
// the sample skin bundles.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/game/bundle_define.h"
#include "data/records/skin_records.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "support/log_capture.h"
#include "platform/engine/scene_object.h"
#include "core/ui/template_file.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"
#include "ui/content/skin/ui_frame_skin_view.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/common/common_fixture.h"

namespace SkinViewTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace S = Zov::Scene::Ui::Content::Skin;
using Engine::Ref;

constexpr int64_t kNow = 3'000'000;

class SkinViewTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(T::Manager::skin_kind.LoadTable(
        R"([{"KEY":1,"CATEGORY":101,"_NAME":591011,"RESOURCE_NAME":"skin_base"},
            {"KEY":2,"CATEGORY":101,"_NAME":591012,"RESOURCE_NAME":"skin_nametag"}])",
        false));
    // 10103 has no look of its own; 10104 names a template no bundle has.
    ASSERT_TRUE(T::Manager::skin_group.LoadTable(
        R"([{"KEY":10102,"KIND":1,"PREFAB":"skin_station_crimson"},
            {"KEY":10101,"KIND":1,"PREFAB":"skin_station_default"},
            {"KEY":10103,"KIND":1,"PREFAB":"none"},
            {"KEY":10104,"KIND":1,"PREFAB":"skin_station_lost"},
            {"KEY":10201,"KIND":2,"PREFAB":"skin_nametag_default"},
            {"KEY":10202,"KIND":2,"PREFAB":"skin_nametag_gold"}])",
        false));
    ASSERT_TRUE(T::Manager::skin_base.LoadTable(
        R"([{"KEY":101011,"GROUP":10101,"KIND":1},{"KEY":101021,"GROUP":10102,"KIND":1},
            {"KEY":101041,"GROUP":10104,"KIND":1},{"KEY":102021,"GROUP":10202,"KIND":2}])",
        false));
    Open({});
    // The skin bundles as the sample assets hold them, one folder a bundle.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      const auto bundle = BundleDefine::BundleName(kind);
      const std::string path = std::string(bundle ? *bundle : "") + "/" + name;
      ++loads[path];
      auto& kept = templates[path];
      if (!kept) kept = Vantel::Framework::TemplateFile::LoadTemplate(path);
      return kept ? kept->Prototype() : Ref<Engine::SceneObject>();
    };
    Zov::Data::Manager::Common::Account()->account_id = "me";
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSkinMine>(std::vector<P::PacketSkinInformation>{})});
  }
  void TearDown() override {
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    T::Manager::skin_kind.dicData.Clear();
    T::Manager::skin_group.dicData.Clear();
    T::Manager::skin_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // `owner` shows the skin; an expiry of 0 never runs out.
  static void Applies(const std::string& owner, const std::string& skinKey, int64_t expiry) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceViewSkins>(
        std::string(), owner, std::vector<P::PacketSkinInformation>{P::PacketSkinInformation(skinKey, expiry, true)})});
  }
  // A view of one skin type under the content root.
  Ref<S::UiFrameSkinView> View(int32_t type) {
    auto object = Engine::SceneObject::Create("view");
    object->transform()->SetParent(Zov::UI_::Root()->transform(), false);
    auto widget = object->AddComponent<Widgets::Widget>();
    widget->width(200), widget->height(100);
    auto view = object->AddComponent<S::UiFrameSkinView>();
    view->_skinTypeKey = type;
    return view;
  }
  static std::string Shown(const S::UiFrameSkinView& view) {
    return view.SkinObject() ? view.SkinObject()->sceneObject()->name() : std::string("(none)");
  }
  static std::string Shown(const Ref<S::UiFrameSkinView>& view) { return view ? Shown(*view.Get()) : std::string("(none)"); }
  std::map<std::string, int> loads;
  std::map<std::string, std::shared_ptr<Engine::Template>> templates;
};

TEST_F(SkinViewTest, AUserIsShownWithTheAppliedLookOrTheTypesDefault) {
  auto view = View(1);
  EXPECT_EQ(Shown(view->Set("rival", "")), "skin_station_default") << "nothing applied: the smallest group";
  Applies("rival", "101021", 0);
  EXPECT_EQ(Shown(view->Set("rival", "")), "skin_station_crimson");
  Applies("ally", "101021", kNow - 1);
  EXPECT_EQ(Shown(view->Set("ally", "")), "skin_station_default") << "an applied look that ran out";
  Applies("friend", "101021", kNow + 60);
  EXPECT_EQ(Shown(view->Set("friend", "")), "skin_station_crimson");
  EXPECT_EQ(Shown(view->SetOnView(10103, "")), "skin_station_default") << "a group without a look of its own";

  // A view of type 0 takes no user: only a given group fills it.
  auto free = View(0);
  EXPECT_EQ(Shown(free->Set("rival", "")), "(none)");
  EXPECT_EQ(Shown(free->SetOnView(10102, "")), "skin_station_crimson");
}

// A view handed to a user or group it finds no group for (a row missing from
// the tables) shows nothing of the look it showed before, as a fresh view
// shows nothing then.
TEST_F(SkinViewTest, AViewThatFindsNoGroupShowsNothingOfItsLastLook) {
  struct Case {
    const char* what;
    int32_t type;
    std::function<void(S::UiFrameSkinView&)> set;
  };
  const Case cases[] = {
      {"a group key with no row", 1, [](S::UiFrameSkinView& v) { v.SetOnView(99999, ""); }},
      {"no group given", 1, [](S::UiFrameSkinView& v) { v.SetOnView(std::shared_ptr<S::UiFrameSkinView::Group>(), ""); }},
      // Type 3 has no group at all, so no default either.
      {"a user of a type without groups", 3, [](S::UiFrameSkinView& v) { v.Set("rival", ""); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto view = View(c.type);
    view->SetOnView(10102, "");
    ASSERT_EQ(Shown(view), "skin_station_crimson");
    const auto last = view->SkinObject();
    c.set(*view.Get());
    StepFrames(1);
    EXPECT_EQ(Shown(view), "(none)");
    EXPECT_FALSE(last) << "the last look is destroyed";
  }
}

TEST_F(SkinViewTest, TheSameTemplateIsLoadedOnceAndAnotherReplacesIt) {
  auto view = View(1);
  view->SetOnView(10102, "");
  const auto first = view->SkinObject();
  view->SetOnView(10102, "");
  EXPECT_EQ(loads["ui_skin_skin_base/skin_station_crimson"], 1);
  EXPECT_EQ(view->SkinObject(), first) << "the shown look stays";
  view->SetOnView(10101, "");
  StepFrames(1);
  EXPECT_FALSE(first) << "the replaced look is destroyed";
  EXPECT_EQ(Shown(view), "skin_station_default");
  EXPECT_EQ(view->transform()->childCount(), 1);
}

TEST_F(SkinViewTest, AMissingTemplateLeavesTheViewEmptyAndNamesBundleAssetAndSuffix) {
  ZovTest::LogCapture log;
  auto view = View(1);
  view->SetOnView(10104, "_mail7");
  EXPECT_EQ(Shown(view), "(none)");
  // The bundle's own reader may report the missing file too; the view says
  // which skin it could not show.
  std::vector<std::string> mine;
  for (const auto& text : log.Texts(Engine::LogLevel::Error)) {
    if (text.rfind("UiFrameSkinView", 0) == 0) mine.push_back(text);
  }
  ASSERT_EQ(mine.size(), 1u);
  const std::string line = mine.front();
  for (const char* part : {"ui_skin_skin_base", "skin_station_lost", "_mail7"}) {
    EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
  }
}

TEST_F(SkinViewTest, ThePreviewShowsTheGroupInItsLayoutBesideThePlayersOwnSkins) {
  Applies("me", "102021", 0);
  auto object = Engine::SceneObject::Create("preview");
  object->transform()->SetParent(Zov::UI_::Root()->transform(), false);
  object->AddComponent<Widgets::Widget>();
  auto preview = object->AddComponent<S::UiFrameSkinType>();
  preview->Set(10102);
  ASSERT_TRUE(preview->SkinObject());
  std::map<int32_t, std::string> shown;
  for (const auto& view : preview->SkinObject()->sceneObject()->GetComponentsInChildren<S::UiFrameSkinView>(false)) {
    shown[view->SkinTypeKey()] = Shown(view);
  }
  EXPECT_EQ(shown, (std::map<int32_t, std::string>{{0, "skin_station_crimson"}, {2, "skin_nametag_gold"}}));

  // Each Set replaces the layout.
  const auto first = preview->SkinObject();
  preview->Set(10101);
  StepFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(preview->transform()->childCount(), 1);
}

}  // namespace
}  // namespace SkinViewTest
