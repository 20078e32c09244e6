/*
 * Checks the title-bar shell around content screens: how shells stack, which controls they show
 * and how they follow player data. The fixture installs small templates, then opens a mode page
 * with its main frame and, on a separate 3D root, a command ring. A test opens screens through the
 * content root, which wraps each in a shell; the shell is then reached as the screen's parent
 * page. Player data goes in through the shared data manager and tables, and the results are read
 * from the shell's labels, sprites and buttons. Recorded events pile up until Take is called, so
 * tests that compare them empty the record first.
 */
#include "ui/framework/ui_content_page.h"

#include <gtest/gtest.h>

#include "data/records/skin_records.h"
#include "data/records/module_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "core/pool/storage.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "framework_fixture.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "support/count_effect_template.h"
#include "support/recording_ui.h"
#include "support/widget_png.h"
#include "ui/kit/ui_sound_event.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_toast_page.h"

namespace UiFrameworkTest {
namespace {

using Zov::Scene::Ui::UiContentPage;
using Zov::Scene::Ui::UiContentsRoot;
using Zov::Scene::Ui::UiCover3d;
using Zov::Scene::Ui::UiModePage;
using Zov::Scene::Ui::UiRoot3d;
using Zov::Scene::Ui::UiRoot3dContentsRoot;
using EContentType = UiContentPage::EContentType;

// Adds nothing to UiModePage; it gives the fixture a concrete page type to register, put in a
// template and open.
class Mode : public UiModePage {};
class MainHud : public Vantel::Framework::UI::UiFrame {
 public:
  // The main frame and the ring both answer true here, while the two content screens keep the
  // answer of their base.
  bool IsEnableBackAction() override { return true; }
};
class MailScreen : public Vantel::Framework::UI::UiFrame {};
class ProfileScreen : public Vantel::Framework::UI::UiFrame {};
class RingCommand : public Vantel::Framework::UI::UiFrame {
 public:
  bool IsEnableBackAction() override { return true; }
};

// Nothing reads the value. Initialising the constant runs the lambda, which registers the types
// before a test builds templates that use them.
const bool kTypes = [] {
  using Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<Mode>("UiFrameworkTest.Mode").Inherits<Vantel::Framework::UI::UiPage>();
  Engine::TemplateTypes::Register<MainHud>("UiFrameworkTest.MainHud").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<MailScreen>("UiFrameworkTest.MailScreen").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<ProfileScreen>("UiFrameworkTest.ProfileScreen").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<RingCommand>("UiFrameworkTest.RingCommand").Inherits<UiFrame>();
  return true;
}();

// The shell's title bar: title, level badge, back and close, and the
// top-right controls, laid out so that a drawing shows which are up.
std::shared_ptr<Engine::Template> ShellTemplate() {
  using Engine::RefTo;
  using Engine::TemplateBuilder;
  // Returns the builder and not a finished template, so the caller can still add a component (Back
  // gets its sound) or children (Gold gets its value and effect anchor). The collider has to be
  // there for the tests that tap.
  auto button = [](const std::string& name, float x, float y, Engine::Color colour) {
    return TemplateBuilder(name)
        .Add<Widgets::Sprite>({{"width", 110}, {"height", 80}, {"color", colour}})
        .Add<Widgets::BoxCollider>()
        .Add<Widgets::Button>()
        .Add("Engine.Transform", {{"localPosition", Engine::Vector3{x, y, 0}}});
  };
  TemplateBuilder shell("UiContentPage");
  // Each reference is a path of child names from the shell's root, so "Gold" is the top-right
  // button while "Reset/Gold" is the small sprite inside the reset button. Rename a child below
  // and its path here must change too. Gold, SpriteButton, Info and Mail share the spot 170, 580,
  // which works because a content type in these tests shows at most one of them.
  shell.Active(false)
      .Add<UiContentPage>({{"buttonBack", RefTo<Widgets::Button>("Back")},
                           {"buttonClose", RefTo<Widgets::Button>("Close")},
                           {"labelTitle", RefTo<Widgets::Label>("Title")},
                           {"labelLevel", RefTo<Widgets::Label>("Level")},
                           {"spriteIconFrame", RefTo<Widgets::Sprite>("Badge")},
                           {"buttonRightTopResource", RefTo<Widgets::Button>("Gold")},
                           {"labelValue", RefTo<Widgets::Label>("Gold/Value")},
                           {"widgetFxPivotRightTopResource", RefTo<Widgets::Widget>("Gold/Fx")},
                           {"buttonRightTopSprite", RefTo<Widgets::Button>("SpriteButton")},
                           {"buttonInformation", RefTo<Widgets::Button>("Info")},
                           {"buttonNickNameChange", RefTo<Widgets::Button>("NickChange")},
                           {"spriteIconMail", RefTo<Widgets::Sprite>("Mail")},
                           {"buttonResetCommanderSkill", RefTo<Widgets::Button>("Reset")},
                           {"labelResetSkillConsumeCount", RefTo<Widgets::Label>("Reset/Cost")},
                           {"spriteResetSkillGold", RefTo<Widgets::Sprite>("Reset/Gold")},
                           {"spriteResetSkillTicket", RefTo<Widgets::Sprite>("Reset/Ticket")}})
      .Add<Widgets::Panel>()
      .Child(TemplateBuilder("Bar").Add<Widgets::Sprite>({{"width", 720}, {"height", 120}, {"color", Engine::Color{0.125f, 0.188f, 0.251f, 1.000f}}})
                 .Add("Engine.Transform", {{"localPosition", Engine::Vector3{0, 580, 0}}}))
      .Child(button("Back", -300, 580, Engine::Color{0.502f, 0.502f, 1.000f, 1.0f})
                 .Add<DevKit_::UI_::UISound_::UISoundEvent>())
      .Child(button("Close", 300, 580, Engine::Color{1.000f, 0.376f, 0.376f, 1.0f}))
      .Child(TemplateBuilder("Title").Add<Widgets::Label>({{"text", "-"}, {"width", 300}, {"height", 60}})
                 .Add("Engine.Transform", {{"localPosition", Engine::Vector3{-60, 580, 0}}}))
      .Child(TemplateBuilder("Badge").Add<Widgets::Sprite>({{"width", 60}, {"height", 60}, {"color", Engine::Color{1.000f, 0.816f, 0.251f, 1.000f}}})
                 .Add("Engine.Transform", {{"localPosition", Engine::Vector3{-230, 580, 0}}}))
      .Child(TemplateBuilder("Level").Add<Widgets::Label>({{"text", "-"}, {"width", 60}, {"height", 60}})
                 .Add("Engine.Transform", {{"localPosition", Engine::Vector3{-230, 580, 0}}}))
      .Child(button("Gold", 170, 580, Engine::Color{1.000f, 0.753f, 0.000f, 1.0f})
                 .Child(TemplateBuilder("Value")
                            .Add<Widgets::Label>({{"text", "0"}, {"width", 110}, {"height", 40}})
                            .Add<Widgets::TweenScale>({{"duration", 0.2}}, false))
                 .Child(TemplateBuilder("Fx").Add<Widgets::Widget>({{"depth", 3}})))
      .Child(button("SpriteButton", 170, 580, Engine::Color{0.376f, 1.000f, 0.376f, 1.0f}))
      .Child(button("Info", 170, 580, Engine::Color{0.376f, 1.000f, 1.000f, 1.0f}))
      .Child(button("NickChange", 0, 480, Engine::Color{1.000f, 0.376f, 1.000f, 1.0f}))
      .Child(TemplateBuilder("Mail").Add<Widgets::Sprite>({{"width", 60}, {"height", 60}})
                 .Add("Engine.Transform", {{"localPosition", Engine::Vector3{170, 580, 0}}}))
      .Child(button("Reset", 170, 480, Engine::Color{0.753f, 0.502f, 1.000f, 1.0f})
                 .Child(TemplateBuilder("Cost").Add<Widgets::Label>({{"text", "0"}, {"width", 60}, {"height", 40}}))
                 .Child(TemplateBuilder("Gold").Add<Widgets::Sprite>({{"width", 30}, {"height", 30}}))
                 .Child(TemplateBuilder("Ticket").Add<Widgets::Sprite>({{"width", 30}, {"height", 30}})));
  return shell.Make();
}

// Keeps two trees side by side: the 3D root with its contents root and ring, and the controllable
// layer of main with the mode page and main frame. Opening a content root on the mode page has to
// affect both, which is why both are built for each test.
class ContentPageTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    // Installed before any frame is opened, because the OpenUiFrame calls below and the screens
    // opened in the tests need these templates.
    Install({ShellTemplate(),
             Engine::TemplateBuilder("UiContentsRoot").Active(false).Add<UiContentsRoot>().Add<Widgets::Panel>().Make(),
             Engine::TemplateBuilder("Mode").Active(false).Add<Mode>().Make(),
             Engine::TemplateBuilder("MainHud").Active(false).Add<MainHud>().Make(),
             Engine::TemplateBuilder("MailScreen").Active(false).Add<MailScreen>().Make(),
             Engine::TemplateBuilder("ProfileScreen").Active(false).Add<ProfileScreen>().Make(),
             Engine::TemplateBuilder("RingCommand").Active(false).Add<RingCommand>().Make(),
             Engine::TemplateBuilder("UiRoot3dContentsRoot").Active(false).Add<UiRoot3dContentsRoot>().Make(),
             Engine::TemplateBuilder("UiCover3d").Active(false).Add<UiCover3d>().Make(),
             // The overlays a mode page opens.
             Engine::TemplateBuilder("UiToastPage").Active(false).Add<Zov::Scene::Ui::UiToastPage>().Make(),
             Engine::TemplateBuilder("UiOrderedToastPage").Active(false).Add<Zov::Scene::Ui::UiOrderedToastPage>().Make(),
             Engine::TemplateBuilder("UiGuideContentsPage").Active(false).Add<Zov::Scene::Ui::UiGuideContentsPage>().Make()});
    MakeRoots();
    auto root3dObject = RootObject("UiRoot3d", 8);
    root3d = root3dObject->AddComponent<UiRoot3d>();
    // This root is added straight to an object and not opened by a parent frame, so the fixture
    // makes the open and wake-up calls itself, in that order and before opening frames on it.
    root3d->OnOpen();
    root3d->OnWakeUp();
    // The 3D HUD: the module command ring on the 3D contents root.
    contents3d = root3d->OpenUiFrame<UiRoot3dContentsRoot>(false);
    ring = contents3d->OpenUiFrame<RingCommand>(false);
    mode = main->ControllerbleLayer->OpenUiFrame<Mode>(false);
    hud = mode->OpenUiFrame<MainHud>(true);
    // Throws away what the setup recorded, so the first Take in a test lists that test's events
    // alone.
    Take();
  }
  // While a content root is open this gives the same one again, so screens opened by repeated
  // calls stack in it. Once the root is gone, the next call opens a new one.
  Ref<UiContentsRoot> ContentRoot() { return mode->OpenUiFrame<UiContentsRoot>(true); }
  // Works for a covered screen as well: hiding a shell does not detach the screen from its parent
  // page.
  Ref<UiContentPage> ShellOf(const Ref<Vantel::Framework::UI::UiFrame>& screen) {
    return screen->ParentPage().As<UiContentPage>();
  }
  // Reads the button's own flag, not that of its parents, so a button in a hidden shell can still
  // count as up.
  static bool Up(const Ref<Widgets::Button>& b) { return b->sceneObject()->activeSelf(); }

  Ref<UiRoot3d> root3d;
  Ref<UiRoot3dContentsRoot> contents3d;
  // Stands for the 3D HUD that has to go away while content is open.
  Ref<RingCommand> ring;
  Ref<Mode> mode;
  // The main frame, hidden while a content root is up and shown again after the last Back.
  Ref<MainHud> hud;
};

// Opens mail, then profile over it, and walks back with two Back calls, checking the 2D and the 3D
// side at both ends.
TEST_F(ContentPageTest, ScreensStackInShellsAndTheLastBackBringsTheMainFrameAndThe3dHudBack) {
  auto mail = ContentRoot()->OpenContent<MailScreen>(UiContentsRoot::Data("Mail"));
  ASSERT_TRUE(mail);
  EXPECT_FALSE(hud->IsOpened());  // the content root hides the main frame
  EXPECT_FALSE(ring->IsOpened());  // the ring command took the 3D back ...
  EXPECT_TRUE(contents3d->GetOpened<UiCover3d>()->IsOpened());  // ... and the cover hides the rest
  // The frames hidden on the way leave no event of their own; a single open trigger is recorded.
  EXPECT_EQ(Take(), (V{"trigger Page Open"}));
  // The drawing is there to be looked at. Its result is not checked here, so a changed picture
  // does not fail the test.
  ZovTest::WriteDrawing(main->sceneObject(), "content_shell_mail");

  auto profile = ContentRoot()->OpenContent<ProfileScreen>(UiContentsRoot::Data("Profile", EContentType::commander));
  EXPECT_FALSE(ShellOf(mail)->IsOpened());  // only the newest shell is shown
  EXPECT_EQ(ShellOf(profile)->labelTitle->text(), "Profile");
  EXPECT_TRUE(Up(ShellOf(profile)->buttonNickNameChange));

  // Back pops one shell, then the other; the content root goes with the last.
  EXPECT_TRUE(main->ControllerbleLayer->Back());
  // The reference taken before the cover still serves: the mail shell was hidden, not closed and
  // made again.
  EXPECT_TRUE(ShellOf(mail)->IsOpened());
  EXPECT_EQ(ShellOf(mail)->labelTitle->text(), "Mail");
  EXPECT_TRUE(main->ControllerbleLayer->Back());
  // GetOpened gives nothing here, so the root has been closed and not merely hidden.
  EXPECT_FALSE(mode->GetOpened<UiContentsRoot>());
  EXPECT_TRUE(hud->IsOpened());
  EXPECT_FALSE(contents3d->GetOpened<UiCover3d>());
  // Covers everything since the first Take. Opening the second screen and popping it recorded
  // nothing, so the open and close triggers belong to the content root's coming and going, not to
  // each shell.
  EXPECT_EQ(Take(), (V{"trigger Page Close"}));
}

// A second request for a screen type that is already shown must not build another shell, while a
// different type still gets its own.
TEST_F(ContentPageTest, OpenContentOnceBringsBackTheShownScreenWithItsData) {
  auto root = ContentRoot();
  auto mail = root->OpenContentOnce<MailScreen>(UiContentsRoot::Data("Mail"));
  auto again = root->OpenContentOnce<MailScreen>(UiContentsRoot::Data("Other"));
  // Compares instance ids to prove it is the very same object and not an equal copy.
  EXPECT_EQ(again.InstanceId(), mail.InstanceId());
  // The data of the second call is dropped: the title stays "Mail" and does not become "Other".
  EXPECT_EQ(ShellOf(again)->labelTitle->text(), "Mail");
  EXPECT_EQ(root->OpenedUiFrames().Count(), 1u);
  auto profile = root->OpenContentOnce<ProfileScreen>(UiContentsRoot::Data("Profile"));
  EXPECT_NE(ShellOf(profile).InstanceId(), ShellOf(mail).InstanceId());
  EXPECT_EQ(root->OpenedUiFrames().Count(), 2u);
}

TEST_F(ContentPageTest, TheContentTypeChoosesTheTopRightControls) {
  // The flags follow the order of the checks in the loop; a new control needs a flag here, a value
  // in each row and a check below.
  struct Case {
    EContentType type;
    bool close, gold, sprite, info, nick, mail;
  };
  // The gold row is the one without a close button: its flags read close false, gold true, and the
  // rest false.
  const Case cases[] = {
      {EContentType::close, true, false, false, false, false, false},
      {EContentType::gold, false, true, false, false, false, false},
      {EContentType::sprite, true, false, true, false, false, false},
      {EContentType::commander, true, false, false, false, true, false},
      {EContentType::information, true, false, false, true, false, false},
      {EContentType::mail_list, true, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto data = UiContentsRoot::Data("T", c.type);
    // Set for each type to keep the loop simple, but read back just for the mail list, the type
    // that shows the mail sprite.
    data->SpriteName = "icon_mail";
    auto shell = ShellOf(ContentRoot()->OpenContent<MailScreen>(data));
    EXPECT_EQ(Up(shell->buttonClose), c.close);
    EXPECT_EQ(Up(shell->buttonRightTopResource), c.gold);
    EXPECT_EQ(Up(shell->buttonRightTopSprite), c.sprite);
    EXPECT_EQ(Up(shell->buttonInformation), c.info);
    EXPECT_EQ(Up(shell->buttonNickNameChange), c.nick);
    EXPECT_EQ(shell->spriteIconMail->sceneObject()->activeSelf(), c.mail);
    if (c.mail) {
      EXPECT_EQ(shell->spriteIconMail->spriteName, "icon_mail");
    }
    EXPECT_TRUE(Up(shell->buttonBack));  // never hidden
    // Closes the content root with its shell, so the next row starts with a new one and no control
    // state carries over.
    mode->CloseAllUiFrame();
  }
}

// Tests both sides of the limit: level 0 hides the number and its frame together and gives an
// empty shown level, level 1 brings up the number as "1".
TEST_F(ContentPageTest, TheLevelBadgeShowsFromLevelOne) {
  auto shell = ShellOf(ContentRoot()->OpenContent<MailScreen>(UiContentsRoot::Data("T")));
  shell->Level(0);
  EXPECT_FALSE(shell->labelLevel->sceneObject()->activeSelf());
  EXPECT_FALSE(shell->spriteIconFrame->sceneObject()->activeSelf());
  EXPECT_EQ(shell->ShownLevel(), "");
  shell->Level(1);
  EXPECT_TRUE(shell->labelLevel->sceneObject()->activeSelf());
  EXPECT_EQ(shell->labelLevel->text(), "1");
  // An empty title switches the label's object off instead of leaving an empty label up.
  shell->ContentTitle("");
  EXPECT_FALSE(shell->labelTitle->sceneObject()->activeSelf());
}

// Only the awake shell follows the gold: a covered one changes nothing.
TEST_F(ContentPageTest, TheGoldCounterFollowsCashWhileItsShellIsOnTop) {
  // The cash is set before the shell opens, so the counter starts from 1,200 and the later update
  // counts as a gain of 500.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::Cash>(1200)});
  auto gold = ShellOf(ContentRoot()->OpenContent<MailScreen>(UiContentsRoot::Data("Store", EContentType::gold)));
  EXPECT_EQ(gold->labelValue->text(), "1,200");
  auto tween = gold->labelValue->GetComponent<Widgets::TweenScale>();
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::Cash>(1700)});
  EXPECT_EQ(gold->labelValue->text(), "1,700");
  EXPECT_TRUE(tween->enabled());  // the gain plays the counter's tween
  // The template gives this tween a duration of 0.2 seconds, so half a second is enough for it to
  // finish and switch itself off.
  RunFor(0.5);
  EXPECT_FALSE(tween->enabled());

  // A second shell on top puts the gold shell to sleep, so the next update must leave its text and
  // tween alone.
  ContentRoot()->OpenContent<ProfileScreen>(UiContentsRoot::Data("Cover"));
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::Cash>(1500)});
  EXPECT_EQ(gold->labelValue->text(), "1,700");
  EXPECT_FALSE(tween->enabled());
  main->ControllerbleLayer->Back();  // the gold shell wakes and shows the cash of now
  EXPECT_EQ(gold->labelValue->text(), "1,500");
}

// A gold gain or loss plays the counter's effect under its anchor, from the
// state of its sign, with the signed amount; no change plays nothing.
TEST_F(ContentPageTest, AGoldChangePlaysTheCountersEffectWithItsSignedAmount) {
  namespace Fx = Zov::Effect::EffectFrame;
  using Core_::Manager_::Storage_::Pool;
  ZovTest::RegisterCountEffectTemplate("ContentPageTest/fx");
  std::vector<std::string> loads;
  // Notes each request as "kind/path" before answering it, which lets the end of the test count
  // the loads.
  Pool::SetBundleLoader([&loads](int kind, const std::string& path) {
    loads.push_back(std::to_string(kind) + "/" + path);
    return Engine::TemplateResources::Load("ContentPageTest/fx");
  });
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::Cash>(1200)});
  auto gold = ShellOf(ContentRoot()->OpenContent<MailScreen>(UiContentsRoot::Data("Store", EContentType::gold)));
  auto anchor = gold->widgetFxPivotRightTopResource->transform();
  struct Case {
    int64_t cash;
    const char* state;  // nullptr: no effect
    const char* count;
  } cases[] = {
      {1700, "ui_uitopesource_resources_plus", "+500"},
      {1500, "ui_uitopesource_resources_minus", "-200"},
      {1500, nullptr, ""},
  };
  // Effects already played stay under the anchor, so the expected child count only grows: 1200 to
  // 1700 makes one, 1700 to 1500 makes two, and 1500 again leaves two.
  int effects = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cash);
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::Cash>(c.cash)});
    if (!c.state) {
      EXPECT_EQ(anchor->childCount(), effects);
      continue;
    }
    // An assertion and not an expectation, because the next line takes the newest child by index
    // and needs it to exist.
    ASSERT_EQ(anchor->childCount(), ++effects);
    auto placed = anchor->GetChild(effects - 1);
    EXPECT_TRUE(placed->sceneObject()->activeInHierarchy());
    EXPECT_EQ(placed->GetComponent<Fx::Frames::EffectAnimation>()->startStateName(), c.state);
    EXPECT_EQ(placed->GetComponent<Fx::FrameData::FxUiUiTopResourceResourcesE01>()->labelValue->text(), c.count);
  }
  // Two effects were played but the loader was asked once: the pool served the second from what it
  // already had.
  EXPECT_EQ(loads, (std::vector<std::string>{"20/fx_ui_uitopesource_resources_e01"}));
  // The loader holds a reference to the local list and the pool outlives this test, so it must be
  // taken out before the list goes.
  Pool::SetBundleLoader(nullptr);
}

// A mine screen names the resource it was opened for; without one, the module's own name.
TEST_F(ContentPageTest, AMineScreensTitleNamesTheResourceItWasOpenedFor) {
  // The first text is a pattern: the resource's name fills {0}, so "Gas" gives "Gas Mine". The
  // other two rows are the names the cases need.
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
      R"([{"KEY":104645,"ENG":"{0} Mine"},{"KEY":100195,"ENG":"Metal"},{"KEY":100196,"ENG":"Gas"}])", false));
  // Selects the ENG column, the one language the rows above carry.
  Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
  auto metal = std::make_shared<Zov::Data::Source::Packet::mine_module>();
  metal->module_id = "m";
  metal->module_type = "mine";
  metal->level = 3;
  metal->resource_type = "metal";
  Zov::Data::Manager::Module::Resister(metal);
  Zov::Data::Manager::UpdateSourceData({metal});
  auto module = Zov::Data::Manager::Module::Get("m");
  // The title rule under test needs a mine, so the test stops here if the packet did not become
  // mine data.
  ASSERT_TRUE(std::dynamic_pointer_cast<Zov::Data::Target::MineData>(module));
  // The module itself produces metal. Asking for gas shows that the requested resource wins; none
  // shows the fall back to the module's own.
  const std::pair<Zov::Data::EResourceType, const char*> cases[] = {
      {Zov::Data::EResourceType::gas, "Gas Mine"},
      {Zov::Data::EResourceType::none, "Metal Mine"},
  };
  for (const auto& [resource, title] : cases) {
    SCOPED_TRACE(title);
    // This title must not appear: with module data present, the shell builds title and level from
    // the module.
    auto data = UiContentsRoot::Data("unused");
    data->ModuleData = module;
    data->ResourceType = resource;
    auto shell = ShellOf(ContentRoot()->OpenContent<MailScreen>(data));
    EXPECT_EQ(shell->labelTitle->text(), title);
    EXPECT_EQ(shell->labelLevel->text(), "3");
    mode->CloseAllUiFrame();
  }
}

// The reset costs one ticket while the inventory holds one, else the configured gold.
TEST_F(ContentPageTest, TheSkillResetCostIsATicketWhileOneIsHeldElseTheConfiguredGold) {
  // Makes 131301 a known item, the ticket that the reset looks for in the inventory.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":131301,"KIND":13,"CODE":1313}])", false));
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"COMMANDER_SP_RESET_CREDITS","VALUE":"1500","TYPE":"int"}])", false));
  // Opened once and kept awake for all rows, so each cost shown comes from following the inventory
  // and not from opening again.
  auto shell = ShellOf(ContentRoot()->OpenContent<MailScreen>(
      UiContentsRoot::Data("Skills", EContentType::commander_reset_skill)));
  ASSERT_TRUE(Up(shell->buttonResetCommanderSkill));
  struct Case {
    const char* name;
    int32_t held;  // the item in the inventory, 0 for none
    const char* cost;
    bool ticket;
  } cases[] = {{"no ticket", 0, "1,500", false}, {"a ticket", 131301, "1", true}, {"another item", 131302, "1,500", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new inventory replaces the old one in each row, so the ticket of the second row is not
    // still held in the third.
    auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
    if (c.held) inventory->Items[c.held] = std::make_shared<Zov::Data::Target::Item>(Zov::Data::Target::Item{c.held, 1});
    Zov::Data::Manager::Common::SetInventory(inventory);  // the awake shell follows it
    EXPECT_EQ(shell->labelResetSkillConsumeCount->text(), c.cost);
    // Checks the sprites' enabled flags, not their objects' active state. Exactly one of the two
    // may be on.
    EXPECT_EQ(shell->spriteResetSkillTicket->enabled(), c.ticket);
    EXPECT_EQ(shell->spriteResetSkillGold->enabled(), !c.ticket);
  }
}

TEST_F(ContentPageTest, TheCloseButtonGoesBackToTheMainScreenAndTheBackButtonOneStep) {
  // Installed before the click, so that the request for the main page is counted here.
  auto ui = ZovTest::RecordingUi::Install();
  auto shell = ShellOf(ContentRoot()->OpenContent<MailScreen>(UiContentsRoot::Data("T")));
  Take();
  // Runs the click handler directly, without a touch, so this test does not depend on layout or
  // colliders.
  shell->buttonClose->onClick.Execute();
  EXPECT_EQ(ui->mainPageOpened, 1);
  EXPECT_EQ(Take(), (V{"sound 301003"}));
  // The back button plays its own click sound.
  auto backSound = shell->buttonBack->GetComponent<DevKit_::UI_::UISound_::UISoundEvent>();
  ASSERT_TRUE(backSound);
  // The template adds this component without a key, so the 301010 checked here does not come from
  // the template's data.
  EXPECT_EQ(backSound->audioKey, 301010);
  shell->buttonBack->onClick.Execute();
  // There was a single shell, so one step back also closes the content root.
  EXPECT_FALSE(mode->GetOpened<UiContentsRoot>());
}

// As a player uses them: a tap on the top shell's back button returns to the
// shell below it, a tap on the close button goes back to the main screen.
TEST_F(ContentPageTest, TheShellsBackAndCloseButtonsAnswerTaps) {
  auto ui = ZovTest::RecordingUi::Install();
  auto mail = ContentRoot()->OpenContent<MailScreen>(UiContentsRoot::Data("Mail"));
  auto profile = ContentRoot()->OpenContent<ProfileScreen>(UiContentsRoot::Data("Profile", EContentType::commander));
  ASSERT_TRUE(mail && profile);
  // Both shells have their back button at the same place. The tap must reach the profile's, as the
  // mail shell below is hidden.
  Tap(ShellOf(profile)->buttonBack);
  EXPECT_FALSE(profile->IsOpened());
  ASSERT_TRUE(ShellOf(mail)->IsOpened());
  EXPECT_EQ(ui->mainPageOpened, 0);
  // Drops the events of opening the screens and going back, leaving the close button's sound alone
  // in the record.
  Take();
  // The mail shell is on top again and must take touches as before it was covered.
  Tap(ShellOf(mail)->buttonClose);
  EXPECT_EQ(ui->mainPageOpened, 1);
  EXPECT_EQ(Take(), (V{"sound 301003"}));
}

}  // namespace
}  // namespace UiFrameworkTest
