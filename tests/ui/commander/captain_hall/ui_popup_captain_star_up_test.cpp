// A captain's next star: the stars before and after, the pieces held against
// the need (a star-up refused for too few pieces, the button appearing as
// pieces arrive), the exact star-up request, the recruitment of a captain not
// yet acquired, and the opening by class name that the information block uses.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/animator.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/commander/captain_hall/ui_popup_captain_star_up.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_captain.h"
#include "ui/widgets/icons/ui_icon_captain.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace CaptainStarUpTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using StarUp = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainStarUp;
using Engine::Ref;
using Zov::Extension::ToLocalize;

// Sets up two captains, one owned with a single star and one not owned, and opens the popup on
// either by its list key. Pieces are posted by each test, since their number decides which button
// is shown.
class CaptainStarUpTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainStarUp", "UiPopupShortcutAcquire", "UiPopupCaptainExchangePiece"});
    // Serves the sprite cache from template files: only the ui_frame bundle is answered, and
    // another kind gets an empty reference.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      // Each template is loaded once and then kept in the map, which holds it for as long as the
      // fixture lives. A failed load leaves the entry empty, so the next request tries again.
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":3001,"KIND":30,"CODE":3001,"_NAME":100200},{"KEY":3002,"KIND":30,"CODE":3001},
            {"KEY":3999,"KIND":30,"CODE":3001}])", false));
    // A maximum of 5 leaves the one-star captain room to rise; the top star test lowers it to 1.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"5"}])", false));
    // bo (owned, one star; its second star costs 5 of piece 3001; common piece 3999);
    // cy (not owned; recruited with 10 of piece 3002).
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"bo","USE":1,"GRADE":3,"_NAME":100200,"NEED_ITEM":3001,"COMMON_ITEM":3999},
            {"KEY":"cy","USE":1,"GRADE":3,"_NAME":100203,"NEED_ITEM":3002}])", false));
    // One row for each star of a captain. The key of the row to be reached, bo_2 or cy_1, is what
    // the requests below must carry.
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"bo_1","LIST_KEY":"bo","STAR":1,"NEED_ITEM":3001,"NEED_NUM":2},
            {"KEY":"bo_2","LIST_KEY":"bo","STAR":2,"NEED_ITEM":3001,"NEED_NUM":5},
            {"KEY":"cy_1","LIST_KEY":"cy","STAR":1,"NEED_ITEM":3002,"NEED_NUM":10}])", false));
    P::hero h;
    // The id names the row of the current star and the name is the captain's list key, so this
    // record alone says that bo is owned at one star.
    h.hero_id = "bo_1";
    h.hero_name = "bo";
    h.level = 30;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{h})});
    StepFrames(2);
  }
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    // The hook captures this fixture, so it must not outlive it. It is cleared after the base
    // teardown, which can then still load icons.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  // Posts the new total of a piece, not an addition: 4 and then 5 reads as 5 held. The frames let
  // an open popup take up the change.
  void Hold(int32_t key, int32_t amount) {
    P::Item item;
    item.item_id = std::to_string(key);
    item.amount = amount;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{item})});
    StepFrames(2);
  }
  // As the information block opens it: by class name and the message.
  Ref<StarUp> OpenOn(const std::string& listKey) {
    auto popup = OpenPopup<StarUp>(false, true);
    // The method is found by its name at run time, so renaming SetContent would still compile and
    // fail only here.
    if (popup) Engine::Messages::Send(popup->sceneObject(), "SetContent", listKey);
    StepFrames(3);
    return popup;
  }
  // An inactive parent hides a component as well. A null reference counts as not shown, so a check
  // that something is hidden also passes when the field is unset.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  static size_t ShownCount(const std::vector<Ref<Widgets::Sprite>>& stars) {
    size_t n = 0;
    for (const auto& s : stars) n += Shown(s) ? 1 : 0;
    return n;
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

// With 4 of the 5 pieces the popup offers only the way to more; the fifth swaps that button for
// the star-up.
TEST_F(CaptainStarUpTest, TooFewPiecesOnlyLeadToWhereToGetThemAndTheStarUpAppearsAsTheyArrive) {
  Hold(3001, 4);
  auto popup = OpenOn("bo");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(102425));
  EXPECT_EQ(ShownCount(popup->spriteStarBefore), 1u);
  EXPECT_EQ(ShownCount(popup->spriteStarAfter), 2u);
  ASSERT_EQ(popup->StarAnimators().size(), popup->spriteStarAfter.size());
  for (size_t i = 0; i < popup->StarAnimators().size(); ++i) {
    // Going from one star to two, the star being gained is the second, at index 1.
    EXPECT_EQ(popup->StarAnimators()[i]->enabled(), i == 1) << "only the star being gained plays, " << i;
  }
  EXPECT_TRUE(Shown(popup->widgetExchange)) << "an owned captain with a common piece";
  // While pieces are short the held number sits inside markup that ends in [-], so only this part
  // is looked for. With enough pieces the label is the plain 5/5 checked further down.
  EXPECT_NE(popup->labelCount->text().find("4[-]/5"), std::string::npos) << popup->labelCount->text();
  EXPECT_TRUE(Shown(popup->buttonMove));
  EXPECT_FALSE(Shown(popup->buttonStarUp));
  EXPECT_FALSE(Shown(popup->buttonObtain));

  TakeCalls();
  Tap(popup->buttonMove);
  auto acquire = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>();
  ASSERT_TRUE(acquire);
  EXPECT_TRUE(acquire->IsOpened());
  acquire->Close();
  StepFrames(25);
  // Pending work is finished before the calls are read, so a request sent late would be noticed
  // too.
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "one piece short sends nothing";

  // The fifth piece arrives while the popup is open.
  Hold(3001, 5);
  EXPECT_EQ(popup->labelCount->text(), "5/5");
  EXPECT_FALSE(Shown(popup->buttonMove));
  ASSERT_TRUE(Shown(popup->buttonStarUp));
  Tap(popup->buttonStarUp);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/upgrade_star"});
  EXPECT_NE(bodies.back().find(R"("hero_id":"bo_2")"), std::string::npos) << "the next star's row: " << bodies.back();
}

TEST_F(CaptainStarUpTest, TheCaptainCardShowsNeitherLevelNorStar) {
  // An owned captain at level 30 with one star, then one not yet recruited,
  // in the same popup reopened.
  for (const char* listKey : {"bo", "cy"}) {
    SCOPED_TRACE(listKey);
    auto popup = OpenOn(listKey);
    ASSERT_TRUE(popup && popup->captain);
    auto icon = popup->captain->IconCaptain();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(Shown(icon)) << "the card is shown";
    // The level may be hidden in three ways: no label at all, a disabled label, or an inactive
    // object. Each of them passes.
    EXPECT_FALSE(icon->labelLevel && icon->labelLevel->enabled() && Shown(icon->labelLevel)) << "no level";
    EXPECT_FALSE(Shown(icon->tableStarRoot)) << "no stars";
    // Closed and given frames to go, so that the second captain is set on a popup opened anew and
    // nothing of the first may remain.
    popup->Close();
    StepFrames(25);
  }
}

// No hero record is posted for cy, so the stars go from 0 to 1 and the first star's price, 10 of
// piece 3002, is exactly met.
TEST_F(CaptainStarUpTest, ACaptainNotYetOwnedIsRecruitedWithItsFirstStarsPieces) {
  Hold(3002, 10);
  auto popup = OpenOn("cy");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(102307));
  EXPECT_EQ(ShownCount(popup->spriteStarBefore), 0u);
  EXPECT_EQ(ShownCount(popup->spriteStarAfter), 1u);
  EXPECT_TRUE(popup->StarAnimators()[0]->enabled());
  // Unlike bo, this captain is not owned and its row names no common piece, so there is nothing to
  // exchange.
  EXPECT_FALSE(Shown(popup->widgetExchange));
  EXPECT_FALSE(Shown(popup->buttonStarUp));
  ASSERT_TRUE(Shown(popup->buttonObtain));
  TakeCalls();
  Tap(popup->buttonObtain);
  Settle();
  // Recruiting uses the same address as a star-up; the row key in the body, cy_1, is what tells
  // them apart.
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/upgrade_star"});
  EXPECT_NE(bodies.back().find(R"("hero_id":"cy_1")"), std::string::npos) << bodies.back();
}

TEST_F(CaptainStarUpTest, AtTheTopStarThereIsNoNextStarAndNothingIsSent) {
  // Lowers the maximum to the one star bo already has, before the popup opens.
  T::Manager::game_config.LoadTable(R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"1"}])", false);
  // Far more than the 5 pieces a second star costs, so a shortage cannot be the reason that
  // nothing is sent.
  Hold(3001, 50);
  auto popup = OpenOn("bo");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->NextHeroBaseItem(), nullptr);
  TakeCalls();
  // The button may be hidden or shown at the top star; if it is shown, pressing it must still send
  // no request.
  if (Shown(popup->buttonStarUp)) Tap(popup->buttonStarUp);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
}  // namespace CaptainStarUpTest
