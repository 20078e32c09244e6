// The HUD menus as the player meets them: a menu's rows bound by their names
// in the table's order, each shown only while its frame has something to
// show, conditional rows that open once unlocked, the red dot of the fold
// toggle, and the top-right list folded and unfolded by its toggle.
#include "ui/hud/mainframe/ui_main_frame_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/template_file.h"
#include "data/records/guidance_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/engine/messages.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/hud/mainframe/ui_main_frame_corner_buttons.h"
#include "ui/hud/mainframe/ui_main_frame_event_buttons.h"
#include "ui/hud/mainframe/ui_main_frame_package_banner.h"
#include "ui/hud/mainframe/ui_main_frame_table_item.h"
#include "ui/kit/element_toggle.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/widgets/slots/ui_condition.h"

namespace HudMenusTest {
namespace {

using Engine::Ref;
using Vantel::Framework::UI::UiFrame;
namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;

// A row frame whose content the test decides; it reports as a real row
// frame does: a change of `IsShow` and its red dot, up the hierarchy.
template <int N>
class Probe : public UiFrame, public MF::IUiMainFrameTableItem {
 public:
  bool show = true;
  bool IsShow() override { return show; }
  void Show(bool value) {
    const bool before = show;
    show = value;
    if (before != show) {
      Engine::Messages::SendUpwards(sceneObject(), "OnChildChanged", {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  void Reddot(bool on) {
    Engine::Messages::SendUpwards(sceneObject(), on ? "OnChildShowReddot" : "OnChildHideReddot",
                                  std::type_index(typeid(*this)), Engine::SendMessageOptions::DontRequireReceiver);
  }
};
using ProbeA = Probe<1>;
using ProbeB = Probe<2>;
using ProbeC = Probe<3>;
using ProbeD = Probe<4>;
// A frame that cannot tell whether it has anything to show.
class PlainProbe : public UiFrame {};

const bool kProbeTypes = [] {
  const std::string ns = "Zov.Scene.Ui.Content.MainFrame.";
  Engine::TemplateTypes::Register<ProbeA>(ns + "UiMainFrameProbeA").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<ProbeB>(ns + "UiMainFrameProbeB").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<ProbeC>(ns + "UiMainFrameProbeC").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<ProbeD>(ns + "UiMainFrameProbeD").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<PlainProbe>(ns + "UiMainFramePlainProbe").Inherits<UiFrame>();
  return true;
}();

template <class T>
std::shared_ptr<Engine::Template> RowFrame(const std::string& name) {
  Engine::TemplateBuilder b(name);
  b.Active(false).template Add<T>().template Add<Widgets::Widget>({{"width", 160}, {"height", 80}});
  return b.Make();
}

// A top-right menu as a screen's layout authors it: its fold toggle and edge,
// the clipped list with the given rows, and the given conditional rows (with
// the menu's fields that name them).
std::string MenuFixtureJson(const std::string& name, const std::string& conditionFields, const std::string& rows,
                            const std::string& conditions) {
  return R"({
 "name": ")" + name + R"(", "layer": 5, "active": false,
 "components": [
  {"type": "Widgets.Panel", "fields": {"depth": 20}},
  {"type": "Zov.Scene.Ui.Content.MainFrame.UiMainFrameTopRightMenu", "fields": {
    "widgetEdge": {"ref": "edge", "type": "Widgets.Widget"},
    "toggleFold": {"ref": "fold", "type": "DevKit_.Toggle_.ElementToggle"},
    "widgetNew": {"ref": "fold/new", "type": "Widgets.Sprite"},
    "transformPanelMenu": {"ref": "clip", "type": "Engine.Transform"},
    "tableMenuList": {"ref": "clip/list", "type": "Widgets.Table"},)" +
         conditionFields + R"(
    "widgetUiConditions": {"ref": "conditions"}}}],
 "children": [
  {"name": "edge", "components": [{"type": "Widgets.Sprite", "fields": {"width": 180, "height": 300}}]},
  {"name": "fold", "layer": 5, "components": [
    {"type": "Engine.Transform", "fields": {"localPosition": {"vector3": [0, 200, 0]}}},
    {"type": "Widgets.Sprite", "fields": {"width": 80, "height": 40, "depth": 2}},
    {"type": "Widgets.BoxCollider", "fields": {"size": {"vector3": [80, 40, 0]}}},
    {"type": "Widgets.Button"},
    {"type": "DevKit_.Toggle_.ElementToggle", "fields": {"button": {"ref": "fold", "type": "Widgets.Button"}}}],
   "children": [{"name": "new", "active": false, "components": [{"type": "Widgets.Sprite", "fields": {"width": 16, "height": 16, "depth": 3}}]}]},
  {"name": "clip", "components": [{"type": "Widgets.Panel", "fields": {"depth": 21}}], "children": [
    {"name": "list", "components": [{"type": "Widgets.Table", "fields": {"columns": 1}}], "children": [)" +
         rows + R"(]}]},
  {"name": "conditions", "children": [)" +
         conditions + R"(]}]
})";
}

// A row of the list: a widget of a row's size.
std::string MenuRow(const std::string& name, int height = 80) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "Widgets.Widget", "fields": {"width": 160, "height": )" +
         std::to_string(height) + "}}]}";
}

// Three bound rows, a decoration, a row whose class is not built, a frame
// that cannot answer, and two conditional rows, hidden while locked: the
// supply ship's (ui_open key 5) and the fund centre's (key 6).
std::string MenuFixture() {
  return MenuFixtureJson(
      "FixtureTopRightMenu",
      R"(
    "uiframeConditionSupplyShip": {"ref": "conditions/conditionC", "type": "Zov.Scene.Ui.Content.UiCondition"},
    "uiframeConditionFund": {"ref": "conditions/conditionD", "type": "Zov.Scene.Ui.Content.UiCondition"},)",
      MenuRow("UIType_UiMainFrameProbeB") + "," + MenuRow("decoration", 10) + "," +
          MenuRow("UIType_UiMainFrameNotBuilt") + "," + MenuRow("UIType_UiMainFrameProbeA") + "," +
          MenuRow("UIType_UiMainFramePlainProbe") + R"(, {"name": "UIType_UiMainFrameProbeNoWidget"},)" +
          MenuRow("rowC") + "," + MenuRow("rowD"),
      R"(
    {"name": "conditionC", "components": [
      {"type": "Widgets.Widget", "fields": {"width": 2, "height": 2}},
      {"type": "Zov.Scene.Ui.Content.UiCondition", "fields": {"_anchorSceneObject": {"ref": "clip/list/rowC"}, "_uiKey": 5}}]},
    {"name": "conditionD", "components": [
      {"type": "Widgets.Widget", "fields": {"width": 2, "height": 2}},
      {"type": "Zov.Scene.Ui.Content.UiCondition", "fields": {"_anchorSceneObject": {"ref": "clip/list/rowD"}, "_uiKey": 6}}]})");
}

class MenusTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    (void)kProbeTypes;
    // The tutorial's trigger facts of an opened row go nowhere here.
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
    MF::UiMainFrameTopRightMenu::ResetFold();
    Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = [this] { return inLobby; };
    ASSERT_TRUE(Zov::Table::Manager::ui_open.LoadTable(
        R"([{"KEY":5, "UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameProbeC", "NOT_OPEN":"off"},
            {"KEY":6, "UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameProbeD", "NOT_OPEN":"off"}])", false));
    Zov::Data::Manager::Reset();
    Unlock<P::SourceUnlockedUISet>({});
    auto node = Vantel::Framework::TemplateFile::Read(Menu(), "menu fixture");
    ASSERT_TRUE(node);
    std::vector<std::shared_ptr<Engine::Template>> templates = {
        std::make_shared<Engine::Template>(std::move(*node)), RowFrame<ProbeA>("ProbeA"), RowFrame<ProbeB>("ProbeB"),
        RowFrame<ProbeC>("ProbeC"), RowFrame<ProbeD>("ProbeD"), RowFrame<PlainProbe>("PlainProbe")};
    // The client's own frames a fixture's rows name, from their templates in the assets.
    for (const auto& name : AssetFrames()) {
      auto t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      ASSERT_TRUE(t) << name;
      templates.push_back(t);
    }
    Install(templates);
    MakeRoots();
  }
  virtual std::string Menu() const { return MenuFixture(); }
  virtual std::vector<std::string> AssetFrames() const { return {}; }
  void TearDown() override {
    Zov::Table::Manager::ui_open.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = nullptr;
    Zov::Data::Manager::Reset();
    MF::UiMainFrameTopRightMenu::ResetFold();
    HudFramesFixture::TearDown();
  }
  bool inLobby = true;
  template <class TRecord>
  void Unlock(std::vector<int32_t> keys) {
    Zov::Data::Manager::UpdateSourceData(Zov::Data::SourceDatas{std::make_shared<TRecord>(std::move(keys))});
    StepFrames(2);
  }
  Ref<MF::UiMainFrameTopRightMenu> OpenMenu() {
    auto menu = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameTopRightMenu>(false);
    StepFrames(3);
    return menu;
  }
  static Ref<Engine::SceneObject> Row(const Ref<MF::UiMainFrameTopRightMenu>& menu, const std::string& name) {
    auto t = menu->tableMenuList->transform()->Find(name);
    return t ? t->sceneObject() : Ref<Engine::SceneObject>();
  }
  template <class T>
  static Ref<T> Opened(const Ref<MF::UiMainFrameTopRightMenu>& menu) {
    return menu->GetOpened<T>();
  }
  // The names of the table's rows that show, in order.
  static std::vector<std::string> ShownRows(const Ref<MF::UiMainFrameTopRightMenu>& menu) {
    std::vector<std::string> out;
    auto list = menu->tableMenuList->transform();
    for (int i = 0; i < list->childCount(); ++i) {
      if (list->GetChild(i)->sceneObject()->activeSelf()) out.push_back(list->GetChild(i)->sceneObject()->name());
    }
    return out;
  }
  static bool ButtonEnabled(const Ref<MF::UiMainFrameTopRightMenu>& menu) { return menu->toggleFold->button->isEnabled(); }
};

using V = std::vector<std::string>;

TEST_F(MenusTest, RowsBindByNameInTableOrderAndEachFrameCoversItsRow) {
  auto menu = OpenMenu();
  ASSERT_TRUE(menu);
  std::vector<std::type_index> bound;
  for (const auto& row : menu->Rows()) bound.emplace_back(row.UIType);
  EXPECT_EQ(bound, (std::vector<std::type_index>{typeid(ProbeB), typeid(ProbeA), typeid(PlainProbe)}));
  for (const auto& [type, name] : {std::pair<std::type_index, const char*>{typeid(ProbeA), "UIType_UiMainFrameProbeA"},
                                   {typeid(ProbeB), "UIType_UiMainFrameProbeB"}}) {
    auto frame = menu->GetOpened(type);
    ASSERT_TRUE(frame) << name;
    auto widget = frame->sceneObject()->GetComponent<Widgets::Widget>();
    for (const auto* side : {&widget->leftAnchor, &widget->bottomAnchor, &widget->rightAnchor, &widget->topAnchor}) {
      EXPECT_EQ(side->target, Row(menu, name)->transform()) << name;
      EXPECT_EQ(side->absolute, 0) << name;
    }
  }
  // Unbound children stay as authored; a frame that cannot answer never shows;
  // the locked conditional row stays hidden.
  EXPECT_EQ(ShownRows(menu), (V{"UIType_UiMainFrameProbeB", "decoration", "UIType_UiMainFrameNotBuilt",
                                "UIType_UiMainFrameProbeA", "UIType_UiMainFrameProbeNoWidget"}));
  EXPECT_FALSE(Opened<ProbeC>(menu));
  // What the running client reports of it, once.
  EXPECT_EQ(TakeHudLines(), V{"UiMainFrameTopRightMenu: rows UiMainFrameProbeB, UiMainFrameProbeA"});
}

TEST_F(MenusTest, ARowFollowsItsFrameAndAHiddenMenuLeavesItsRowsAlone) {
  auto menu = OpenMenu();
  auto b = Opened<ProbeB>(menu);
  ASSERT_TRUE(b);
  b->Show(false);
  EXPECT_FALSE(Row(menu, "UIType_UiMainFrameProbeB")->activeSelf());
  EXPECT_TRUE(b->sceneObject()->activeSelf()) << "the frame itself stays open";
  b->Show(true);
  EXPECT_TRUE(Row(menu, "UIType_UiMainFrameProbeB")->activeSelf());

  menu->sceneObject()->SetActive(false);
  b->show = false;
  menu->OnChildChanged();
  EXPECT_TRUE(Row(menu, "UIType_UiMainFrameProbeB")->activeSelf());
  // Waking up again re-reads every row.
  menu->sceneObject()->SetActive(true);
  menu->OnSleep();
  menu->OnWakeUp();
  EXPECT_FALSE(Row(menu, "UIType_UiMainFrameProbeB")->activeSelf());
}

TEST_F(MenusTest, AConditionalRowOpensItsFrameAndShowsOnceUnlocked) {
  auto menu = OpenMenu();
  EXPECT_FALSE(Row(menu, "rowC")->activeSelf());
  Unlock<P::SourceUnlockedUIAdd>({5});
  auto c = Opened<ProbeC>(menu);
  ASSERT_TRUE(c) << "the unlocked row's frame opens on the menu";
  EXPECT_TRUE(Row(menu, "rowC")->activeSelf());
  c->Show(false);
  EXPECT_FALSE(Row(menu, "rowC")->activeSelf());
}

TEST_F(MenusTest, TheFoldBadgeShowsWhileAnyRowReportsARedDot) {
  auto menu = OpenMenu();
  auto a = Opened<ProbeA>(menu);
  auto b = Opened<ProbeB>(menu);
  ASSERT_TRUE(a && b);
  const auto badge = [&] { return menu->widgetNew->sceneObject()->activeSelf(); };
  EXPECT_FALSE(badge());
  const struct {
    const char* step;
    std::function<void()> act;
    bool shown;
  } steps[] = {
      {"A shows", [&] { a->Reddot(true); }, true},
      {"A again", [&] { a->Reddot(true); }, true},
      {"B shows", [&] { b->Reddot(true); }, true},
      {"A hides once", [&] { a->Reddot(false); }, true},
      {"B hides", [&] { b->Reddot(false); }, false},
      {"B hides again", [&] { b->Reddot(false); }, false},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(badge(), s.shown) << s.step;
  }
  EXPECT_TRUE(menu->Reddots().empty());
}

TEST_F(MenusTest, TheFoldToggleClipsTheListToItsTopRowAndBack) {
  auto menu = OpenMenu();
  ASSERT_TRUE(menu->PanelMenu());
  const auto top = Row(menu, "UIType_UiMainFrameProbeB")->transform();
  const auto last = Row(menu, "UIType_UiMainFrameProbeNoWidget")->transform();
  EXPECT_EQ(menu->PanelMenu()->topAnchor.target, top);
  EXPECT_EQ(menu->PanelMenu()->topAnchor.absolute, MF::UiMainFrameTopRightMenu::kClipTopMargin);
  EXPECT_EQ(menu->PanelMenu()->bottomAnchor.target, last) << "unfolded, the clip spans every shown row";
  EXPECT_TRUE(ButtonEnabled(menu));
  EXPECT_TRUE(menu->widgetEdge->sceneObject()->activeSelf());

  Tap(menu->toggleFold);
  StepFrames(2);
  EXPECT_TRUE(MF::UiMainFrameTopRightMenu::IsFold());
  EXPECT_EQ(menu->PanelMenu()->bottomAnchor.target, top) << "folded, only the top row";

  // The fold is one for every menu and outlives this one.
  menu->Close();
  StepFrames(2);
  menu = OpenMenu();
  EXPECT_TRUE(menu->toggleFold->IsToggle());
  EXPECT_EQ(menu->PanelMenu()->bottomAnchor.target, Row(menu, "UIType_UiMainFrameProbeB")->transform());

  Tap(menu->toggleFold);
  StepFrames(2);
  EXPECT_FALSE(MF::UiMainFrameTopRightMenu::IsFold());
  EXPECT_EQ(menu->PanelMenu()->bottomAnchor.target, Row(menu, "UIType_UiMainFrameProbeNoWidget")->transform());
}

TEST_F(MenusTest, OneShownRowUnfoldsTheListAndNoneHidesItsEdge) {
  auto menu = OpenMenu();
  Tap(menu->toggleFold);
  StepFrames(2);
  ASSERT_TRUE(MF::UiMainFrameTopRightMenu::IsFold());
  // Leave only probe B: the authored rows go, and A stops showing.
  for (const char* name : {"decoration", "UIType_UiMainFrameNotBuilt", "UIType_UiMainFrameProbeNoWidget"}) {
    Row(menu, name)->SetActive(false);
  }
  Opened<ProbeA>(menu)->Show(false);
  StepFrames(2);
  EXPECT_FALSE(MF::UiMainFrameTopRightMenu::IsFold());
  EXPECT_FALSE(menu->toggleFold->IsToggle());
  EXPECT_FALSE(ButtonEnabled(menu));
  // A second row later enables the toggle and leaves the list unfolded.
  Opened<ProbeA>(menu)->Show(true);
  StepFrames(2);
  EXPECT_TRUE(ButtonEnabled(menu));
  EXPECT_FALSE(MF::UiMainFrameTopRightMenu::IsFold());

  Opened<ProbeA>(menu)->Show(false);
  Opened<ProbeB>(menu)->Show(false);
  StepFrames(2);
  EXPECT_FALSE(menu->widgetEdge->sceneObject()->activeSelf());
  EXPECT_FALSE(ButtonEnabled(menu));
}

// A top-right menu whose first two rows are the client's event-centre button
// and package banner, then two probe rows.
std::string PairMenuFixture() {
  return MenuFixtureJson("FixturePairTopRightMenu", "",
                         MenuRow("UIType_UiMainFrameEventCenterButton") + "," +
                             MenuRow("UIType_UiMainFramePackageBanner") + "," + MenuRow("UIType_UiMainFrameProbeA") +
                             "," + MenuRow("UIType_UiMainFrameProbeB"),
                         "");
}

class PairMenusTest : public MenusTest {
 protected:
  std::string Menu() const override { return PairMenuFixture(); }
  std::vector<std::string> AssetFrames() const override {
    return {"UiMainFrameEventCenterButton", "UiMainFramePackageBanner"};
  }
};

// Folded, the list keeps the event-centre button and the package banner out
// together while both show; with either gone it keeps the top row only.
TEST_F(PairMenusTest, FoldedTheEventCentreButtonAndThePackageBannerStayOutTogether) {
  auto menu = OpenMenu();
  ASSERT_TRUE(menu);
  auto center = Opened<MF::UiMainFrameEventCenterButton>(menu);
  auto banner = Opened<MF::UiMainFramePackageBanner>(menu);
  ASSERT_TRUE(center && banner);
  ASSERT_TRUE(center->IsShow() && banner->IsShow());
  EXPECT_EQ(ShownRows(menu), (V{"UIType_UiMainFrameEventCenterButton", "UIType_UiMainFramePackageBanner",
                                "UIType_UiMainFrameProbeA", "UIType_UiMainFrameProbeB"}));
  const auto row = [&](const char* name) { return Row(menu, name)->transform(); };
  EXPECT_EQ(menu->PanelMenu()->bottomAnchor.target, row("UIType_UiMainFrameProbeB")) << "unfolded: every row";

  Tap(menu->toggleFold);
  StepFrames(2);
  ASSERT_TRUE(MF::UiMainFrameTopRightMenu::IsFold());
  EXPECT_EQ(menu->PanelMenu()->topAnchor.target, row("UIType_UiMainFrameEventCenterButton"));
  EXPECT_EQ(menu->PanelMenu()->bottomAnchor.target, row("UIType_UiMainFramePackageBanner")) << "folded: the pair";

  // The banner has nothing to show: its row goes, and the fold keeps one row.
  banner->sceneObject()->SetActive(false);
  Engine::Messages::SendUpwards(Row(menu, "UIType_UiMainFramePackageBanner"), "OnChildChanged", {},
                                Engine::SendMessageOptions::DontRequireReceiver);
  StepFrames(2);
  EXPECT_FALSE(Row(menu, "UIType_UiMainFramePackageBanner")->activeSelf());
  EXPECT_EQ(menu->PanelMenu()->bottomAnchor.target, row("UIType_UiMainFrameEventCenterButton"))
      << "folded without the pair: the top row only";
}

// The bottom-left corner's background, from the client's templates: it
// shows once a conditional row opens the chat, captain, guild, mail or item
// frame, never for another frame, and goes when the corner closes.
constexpr const char* kCornerConditionRows = R"([
  {"KEY":7, "UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameMail", "NOT_OPEN":"off"},
  {"KEY":9, "UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameProbeC", "NOT_OPEN":"off"}])";

class BottomLeftTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::ui_open.LoadTable(kCornerConditionRows, false));
  }
  std::vector<std::string> AssetFrames() const override { return {"UiMainFrameBottomLeft", "UiMainFrameMail"}; }
  Ref<MF::UiMainFrameBottomLeft> OpenCorner() {
    auto corner = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameBottomLeft>(false);
    StepFrames(3);
    return corner;
  }
};

TEST_F(BottomLeftTest, TheCornersBackgroundShowsOnceABackedFrameOpensAndGoesWhenItCloses) {
  auto corner = OpenCorner();
  ASSERT_TRUE(corner && corner->spriteBg);
  const auto backed = [&] { return corner->spriteBg->sceneObject()->activeSelf(); };
  EXPECT_FALSE(backed()) << "nothing opened yet";
  Unlock<P::SourceUnlockedUIAdd>({9});
  ASSERT_TRUE(corner->GetOpened<ProbeC>());
  EXPECT_FALSE(backed()) << "a frame that is not one of the five";
  Unlock<P::SourceUnlockedUIAdd>({7});
  ASSERT_TRUE(corner->GetOpened<MF::UiMainFrameMail>());
  EXPECT_TRUE(backed());

  corner->Close();
  StepFrames(2);
  EXPECT_FALSE(corner->spriteBg->sceneObject()->activeSelf());
  // Opened again with the mail row unlocked: the background comes back with it.
  corner = OpenCorner();
  ASSERT_TRUE(corner);
  EXPECT_TRUE(corner->spriteBg->sceneObject()->activeSelf());
}

// Which conditional rows the top-right menu lets open: the supply ship's only
// in the home base, the fund centre's never in a closed beta build. Both rows
// are unlocked before the menu first opens, as at a session's start.
struct ConditionRowsCase {
  const char* name;
  bool inLobby;
  int cbtVersion;
  bool supplyShipOpens;
  bool fundOpens;
};

void PrintTo(const ConditionRowsCase& c, std::ostream* os) { *os << c.name; }

class MenuConditionRowsTest : public MenusTest, public ::testing::WithParamInterface<ConditionRowsCase> {};

TEST_P(MenuConditionRowsTest, TheModeAndTheBuildDecideWhichConditionalRowsOpen) {
  const auto& c = GetParam();
  inLobby = c.inLobby;
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"CBT_VERSION_TYPE","VALUE":")" + std::to_string(c.cbtVersion) + R"(","TYPE":"int"}])", false));
  Unlock<P::SourceUnlockedUIAdd>({5, 6});
  auto menu = OpenMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(static_cast<bool>(Opened<ProbeC>(menu)), c.supplyShipOpens);
  EXPECT_EQ(Row(menu, "rowC")->activeSelf(), c.supplyShipOpens);
  EXPECT_EQ(static_cast<bool>(Opened<ProbeD>(menu)), c.fundOpens);
  EXPECT_EQ(Row(menu, "rowD")->activeSelf(), c.fundOpens);
  // Reopening in the same mode changes nothing.
  menu->Close();
  StepFrames(2);
  menu = OpenMenu();
  EXPECT_EQ(static_cast<bool>(Opened<ProbeC>(menu)), c.supplyShipOpens);
  EXPECT_EQ(static_cast<bool>(Opened<ProbeD>(menu)), c.fundOpens);
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuConditionRowsTest,
                         ::testing::Values(ConditionRowsCase{"HomeBase", true, 0, true, true},
                                           ConditionRowsCase{"Field", false, 0, false, true},
                                           ConditionRowsCase{"ClosedBetaHomeBase", true, 1, true, false},
                                           ConditionRowsCase{"ClosedBetaField", false, 1, false, false}),
                         [](const ::testing::TestParamInfo<ConditionRowsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace HudMenusTest
