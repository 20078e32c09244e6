// Raising a captain skill: too few need items lead to where to get them and
// send nothing, exactly enough send the exact request, a captain out with a
// fleet is refused, a skill not owned shows its unlock star, and the answer
// plays the spent items flying off (touches wait for it), whose end closes
// the popup; a flight cut short by the player's close does not follow the
// popup into its next opening.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_popup_captain_upgrade_skill.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace CaptainUpgradeSkillTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Upgrade = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainUpgradeSkill;
using Engine::Ref;
using Zov::Extension::ToLocalize;

// Fixture with one captain, bo at star 2, who owns sk_a at level 1 and does not own sk_b; both
// skills are raised with item 4001. A test calls Post first to fill the store and then OpenOn.
// Posting again while the popup is open exercises its redraw.
class CaptainUpgradeSkillTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainUpgradeSkill", "UiPopupShortcutAcquire"});
    // Serves icons from template files and answers null for other bundle kinds. The function
    // captures the fixture, so it must be unset before the fixture goes away.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      // The reference into the map keeps the template for the whole test, so a second request for
      // the same name reuses it. A failed load leaves the entry null and is tried again on the
      // next request.
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // The spending effect comes from the assets, as the client's bundles give it.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int kind, const std::string& name) {
      // This loader gets the bundle kind as a plain int, hence the cast before comparing.
      if (kind != static_cast<int>(BundleDefine::bundleKind::effects_prefabs)) return Ref<Engine::SceneObject>();
      auto& kept = effects[name];
      if (!kept) kept = Vantel::Framework::TemplateFile::LoadTemplate("effects_prefabs/" + name);
      return kept ? kept->Prototype() : Ref<Engine::SceneObject>();
    });
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":4001,"KIND":40,"CODE":4001,"_NAME":100200}])", false));
    // Text 100200 is the captain's name here, and the refusal toast in the last test is built from
    // it.
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"bo","USE":1,"GRADE":3,"_NAME":100200}])", false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(R"([{"KEY":"bo_2","LIST_KEY":"bo","STAR":2}])", false));
    ASSERT_TRUE(T::Manager::skill_hero.LoadTable(
        R"([{"KEY":"sk_a","_NAME":100201,"MAX_LEVEL":3,"NEED_ITEM":4001},{"KEY":"sk_b","_NAME":100203,"MAX_LEVEL":3,"NEED_ITEM":4001}])",
        false));
    // The need goes by the current level: sk_a at level 1 reads NEED_NUM_1, which gives the "/5"
    // that the first test expects.
    ASSERT_TRUE(T::Manager::skill_hero_skill_need_num.LoadTable(
        R"([{"KEY":"sk_a","NEED_NUM_1":5,"NEED_NUM_2":9},{"KEY":"sk_b","NEED_NUM_1":5}])", false));
  }
  void TearDown() override {
    // Popups are closed while the tables, the store and the loaders are still in place, so nothing
    // still open has to draw from cleared data.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    // The loader captures this fixture and fills its effects map, so it must not stay installed in
    // the static pool after the test.
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    T::Manager::item_base.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::skill_hero.dicData.Clear();
    T::Manager::skill_hero_skill_need_num.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    // Unset after the base teardown, so icons can still be served while that runs. The icons map
    // is a member and is still alive at this point.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  // Posts bo and the held amount of item 4001 together, then steps frames so that an open popup
  // can follow. Only sk_a is put in the skills, which is what makes sk_b a skill not owned.
  // Nonzero flags are used to send the captain away.
  void Post(int32_t held, int32_t flags = 0) {
    P::hero h;
    h.hero_id = "bo_2";
    h.hero_name = "bo";
    h.level = 10;
    h.flags = flags;
    h.skills["sk_a"] = 1;
    P::Item item;
    item.item_id = "4001";
    item.amount = held;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{h}),
                                          std::make_shared<P::Items>(std::vector<P::Item>{item})});
    StepFrames(2);
  }
  // Opens the popup on a skill of bo. The star is the one that unlocks the skill: 1 is within bo's
  // star 2, while 3 is above it and gives the locked view.
  Ref<Upgrade> OpenOn(const std::string& skill, int32_t level, int32_t star) {
    auto popup = OpenPopup<Upgrade>();
    if (popup) popup->SetContent("bo_2", skill, level, star);
    StepFrames(3);
    return popup;
  }
  // Asks for activity in the hierarchy, so a widget under a hidden parent counts as hidden too, as
  // does a null one.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // The spending effects playing under the popup's effect pivot.
  static size_t Flying(const Ref<Upgrade>& popup) {
    return popup->widgetEffectPivot->GetComponentsInChildren<Zov::Effect::EffectFrame::Frames::EffectAnimation>().size();
  }
  // Templates kept by asset name for as long as the fixture lives, since the loaders hand out
  // prototypes taken from them.
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  std::map<std::string, std::shared_ptr<Engine::Template>> effects;
};

TEST_F(CaptainUpgradeSkillTest, OneItemShortLeadsToWhereToGetItAndExactlyEnoughSendsTheUpgrade) {
  Post(4);
  auto popup = OpenOn("sk_a", 1, 1);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->IsUpgradableSkill());
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(102453));
  EXPECT_TRUE(Shown(popup->widgetItem));
  EXPECT_TRUE(Shown(popup->widgetNext));
  EXPECT_FALSE(Shown(popup->widgetLock));
  // The short count carries markup around the held number, so only its end is matched. With enough
  // items the text is plain and can be compared whole, as in "5/5" below.
  EXPECT_NE(popup->labelCount->text().find("4[-]/5"), std::string::npos) << popup->labelCount->text();
  // Takes away the calls recorded so far, so the later check sees only what the tap caused.
  TakeCalls();
  Tap(popup->buttonUpgrade);
  auto acquire = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>();
  ASSERT_TRUE(acquire);
  EXPECT_TRUE(acquire->IsOpened());
  acquire->Close();
  // Gives the closed shortcut popup time to go before the upgrade button is touched again.
  StepFrames(25);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());

  // Posted while the popup stays open and without a new SetContent, so the new count can come only
  // from the store's change.
  Post(5);
  EXPECT_EQ(popup->labelCount->text(), "5/5") << "the count follows the inventory";
  Tap(popup->buttonUpgrade);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/level_up_skill"});
  // The body is searched for single fields, so their order and any further fields do not matter.
  EXPECT_NE(bodies.back().find(R"("hero_id":"bo_2")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("skill_id":"sk_a")"), std::string::npos) << bodies.back();

  // The store's notice of the raised skill plays the spent items flying
  // off; a touch meanwhile sends nothing, and their end closes the popup.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::NotifyHeroUpgradeSkill>("sk_a")});
  StepFrames(2);
  EXPECT_EQ(Flying(popup), 1u);
  Tap(popup->buttonUpgrade);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a second touch during the flight";
  EXPECT_TRUE(popup->IsOpened());
  // One second of running time is enough for the flight to end, and its end is what closes the
  // popup here.
  RunFor(1.0);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(CaptainUpgradeSkillTest, AFlightCutShortByTheCloseIsGoneFromTheNextOpening) {
  // Nine held against a need of five, so the tap goes straight to the request.
  Post(9);
  auto popup = OpenOn("sk_a", 1, 1);
  ASSERT_TRUE(popup);
  Tap(popup->buttonUpgrade);
  Settle();
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::NotifyHeroUpgradeSkill>("sk_a")});
  StepFrames(2);
  ASSERT_EQ(Flying(popup), 1u);
  // The player closes the popup while one effect is still flying, so the flight's end has not yet
  // come.
  Tap(popup->buttonClose);
  StepFrames(25);
  ASSERT_FALSE(popup->IsOpened());

  auto again = OpenOn("sk_b", 1, 1);
  ASSERT_EQ(again, popup) << "the pool hands the same popup out";
  EXPECT_EQ(Flying(again), 0u) << "nothing of the last raise flies over this one";
  // Runs twice as long as the first test needs for a flight to end, so a leftover end would have
  // closed this opening by now.
  RunFor(2.0);
  EXPECT_TRUE(again->IsOpened()) << "the last raise's flight does not close this opening";
}

TEST_F(CaptainUpgradeSkillTest, ACaptainAwayIsRefusedAndASkillNotOwnedShowsItsUnlockStar) {
  // Nine items are more than enough, so the refusal can come only from the flag that marks the
  // captain as away.
  Post(9, 2);
  auto popup = OpenOn("sk_a", 1, 1);
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->buttonUpgrade);
  Settle();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(104045), ToLocalize(100200))});
  EXPECT_TRUE(TakeCalls().empty());
  popup->Close();
  StepFrames(25);

  // Star 3 is above bo's star 2, so the popup names the star to reach and offers confirm in place
  // of upgrade.
  auto locked = OpenOn("sk_b", 1, 3);
  ASSERT_TRUE(locked);
  EXPECT_FALSE(locked->IsUpgradableSkill());
  EXPECT_EQ(locked->labelTitle->text(), ToLocalize(105746));
  EXPECT_TRUE(Shown(locked->widgetLock));
  EXPECT_EQ(locked->labelLock->text(), Zov::Text::Format(ToLocalize(105747), 3));
  EXPECT_FALSE(Shown(locked->buttonUpgrade));
  EXPECT_TRUE(Shown(locked->buttonConfirm));
  locked->Close();
  StepFrames(25);

  // The pooled popup on a skill without a row shows nothing of the last one.
  auto unknown = OpenOn("sk_none", 1, 1);
  // sk_none has no row in skill_hero. The popup still opens, but its name and description must be
  // empty after the two skills shown before.
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->labelSkillName->text(), "");
  EXPECT_EQ(unknown->labelCurrentDesc->text(), "");
  EXPECT_FALSE(Shown(unknown->widgetNext));
  EXPECT_FALSE(Shown(unknown->buttonUpgrade));
  EXPECT_TRUE(Shown(unknown->buttonConfirm));
}

}  // namespace
}  // namespace CaptainUpgradeSkillTest
