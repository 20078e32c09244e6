// Commander portraits: the picture rule, the player's own portrait on a new
// icon, the slots hiding and showing their one portrait, the silhouette,
// and the click and hold notices.
#include "ui/widgets/icons/ui_icon_profile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "data/records/commander_records.h"
#include "data/state/state_seams.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "icon_fixture.h"
#include "platform/engine/messages.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/skin/ui_frame_skin_view.h"
#include "ui/widgets/icons/ui_profile.h"
#include "ui/kit/element_button.h"

namespace IconsTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::UiCommanderProfile;
using Zov::Scene::Ui::UiCommanderProfileBig;
using Zov::Scene::Ui::UiIconProfile;
namespace TTable = Zov::Table;

// Works on one UiCommanderProfile placed on the slot's own object, backed by a commander table of
// a single row. That row decides the picture: "c_kira" has one and takes its PROFILE_IMAGE, while
// a text without a row gets a name built from the text itself.
class UiIconProfileTest : public IconFixture {
 protected:
  void SetUp() override {
    IconFixture::SetUp();
    // A failed load ends SetUp here, and gtest then skips the test body, so no test runs against a
    // missing row or a null profile.
    ASSERT_TRUE(TTable::Manager::commander_list.LoadTable(
        R"([{"KEY":"c_kira","PROFILE_IMAGE":"icon_commander_kira_01"}])", false));
    profile = slot->sceneObject()->AddComponent<UiCommanderProfile>();
  }
  void TearDown() override {
    // The table is static and outlives the fixture; left filled, "c_kira" would still resolve in
    // whichever test runs next.
    TTable::Manager::commander_list.dicData.Clear();
    IconFixture::TearDown();
  }
  Ref<UiCommanderProfile> profile;
};

TEST_F(UiIconProfileTest, ThePictureRuleAndTheSlotsOnePortrait) {
  const struct {
    const char* text;
    const char* sprite;
  } cases[] = {{"c_kira", "icon_commander_kira_01"}, {"abc", "icon_commander_abc"}};
  // "c_kira" finds its row and shows icon_commander_kira_01. "abc" has no row, so the text goes
  // behind the "icon_commander_" prefix and gives icon_commander_abc.
  for (const auto& c : cases) {
    profile->Set(std::string(c.text));
    auto icon = profile->IconProfile();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->sceneObject()->activeSelf());
    EXPECT_EQ(icon->SpriteIcon->spriteName, c.sprite) << c.text;
  }
  // This reference is kept through the calls below, so the end of the test can tell whether the
  // slot still uses the same portrait.
  auto icon = profile->IconProfile();
  EXPECT_EQ(icon->transform()->parent(), slot->transform()) << "no icon root: the slot itself";

  // Hiding deactivates the portrait's object and keeps it, which is why the next Set can bring the
  // same one back.
  profile->Set(std::string());
  EXPECT_FALSE(icon->sceneObject()->activeSelf()) << "an empty text hides the portrait";
  // The second argument is the account id handed on to the skin frame. The same call has to undo
  // the hiding done just before.
  profile->Set(std::string("c_kira"), std::string("acc-7"));
  EXPECT_TRUE(icon->sceneObject()->activeSelf());
  ASSERT_TRUE(icon->skinview);
  EXPECT_EQ(icon->skinview->accountId(), "acc-7");
  // An empty URL is treated differently from an empty text given to Set: the sprite changes to the
  // empty picture, and the account id on the frame is left alone.
  profile->SetOnlyProfileURL(std::string());
  EXPECT_EQ(icon->SpriteIcon->spriteName, "icon_commander_empty");
  EXPECT_EQ(icon->skinview->accountId(), "acc-7") << "the frame stays";
  profile->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(icon->SpriteIcon->alpha(), 0.5f);
  // After several texts, a hide and a show, the slot must still hold the first portrait. The load
  // count backs this up: the template was asked for once, so no call made another.
  EXPECT_EQ(profile->IconProfile().Get(), icon.Get());
  EXPECT_EQ(loads["UiIconProfile"], 1);
}

TEST_F(UiIconProfileTest, ANewPortraitShowsThePlayersOwn) {
  // The store is global to the process, so the test starts from an empty one and empties it again
  // at the end to keep "me-1" from reaching later tests.
  Zov::Data::Manager::Reset();
  auto account = Zov::Data::Manager::Common::Account();
  auto own = Zov::Data::Manager::Common::AccountProfile();
  ASSERT_TRUE(account && own);
  // Both values are written straight into the store's own objects. This has to happen before
  // Get(), because a portrait takes the player's picture and frame when it is handed out, with no
  // Set call.
  account->account_id = "me-1";
  own->ProfileURL = "c_kira";
  auto icon = UiIconProfile::Get();
  ASSERT_TRUE(icon && icon->Target());
  // ProfileURL holds a commander key here and goes through the same picture rule as Set, so
  // "c_kira" ends as icon_commander_kira_01.
  EXPECT_EQ(icon->Target()->SpriteIcon->spriteName, "icon_commander_kira_01");
  EXPECT_EQ(icon->Target()->skinview->accountId(), "me-1");
  Zov::Data::Manager::Reset();
}

// A portrait handed out again is the new owner's alone: no click or hold
// action, skin frame, picture or fade of the one who had it before.
TEST_F(UiIconProfileTest, APortraitTakenAgainKeepsNothingOfItsLastOwner) {
  Zov::Data::Manager::Reset();
  // Only the account id is filled in. The frame of a reused portrait can then be checked against
  // "me-1", which differs from the "acc-7" its first owner sets.
  Zov::Data::Manager::Common::Account()->account_id = "me-1";
  auto first = UiIconProfile::Get();
  ASSERT_TRUE(first && first->Target());
  auto icon = first->Target();
  // The picture a portrait starts with is recorded here, so the later check compares with the real
  // starting state and not with a fixed name.
  const std::string madePicture = icon->SpriteIcon->spriteName;
  int clicks = 0, holds = 0;
  // Each of these five calls changes one thing that the checks after the second Get() look at:
  // picture, frame, fade, click action and hold action.
  icon->Set("c_kira");
  icon->SetSkin("acc-7");
  icon->SetAlpha(0.5f);
  icon->SetClickEvent([&clicks] { ++clicks; });
  icon->SetHoldEvent([&holds] { ++holds; });
  first->RestoreToPool();

  auto again = UiIconProfile::Get();
  ASSERT_TRUE(again);
  // This must be the very same object. A different portrait from the pool would pass all the
  // checks below without showing that anything had been cleared.
  ASSERT_EQ(again->Target().Get(), icon.Get());
  // The notices go to the object by method name, as a real tap or hold would send them. An action
  // left over from the first owner would raise its counter.
  Engine::Messages::Send(icon->sceneObject(), "OnClick", {}, Engine::SendMessageOptions::DontRequireReceiver);
  Engine::Messages::Send(icon->sceneObject(), "OnTooltip", true, Engine::SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(holds, 0);
  EXPECT_EQ(icon->skinview->accountId(), "me-1") << "the player's own frame, as on a new portrait";
  EXPECT_EQ(icon->SpriteIcon->spriteName, madePicture);
  EXPECT_FLOAT_EQ(icon->SpriteIcon->alpha(), 1.0f);
  Zov::Data::Manager::Reset();
}

// A picture given by its sprite name (the radar's reports carry the
// server's name): no name shows the empty portrait, at both sizes.
TEST_F(UiIconProfileTest, APictureByItsSpriteNameAndNoNameShowsTheEmptyPortrait) {
  auto small = UiIconProfile::Get();
  auto big = Zov::Scene::Ui::UIIconProfileBig::Get();
  ASSERT_TRUE(small && small->Target() && big && big->Target());
  // The named picture comes first, so in the second round the empty name has to replace a picture
  // already drawn on both icons.
  for (const auto& [name, want] : {std::pair<std::string, std::string>{"icon_commander_kira_01", "icon_commander_kira_01"},
                                   {"", "icon_commander_empty"}}) {
    // The name is used as it stands, without the commander rule. Run through that rule it would
    // come out as icon_commander_icon_commander_kira_01.
    small->Target()->SetBySpriteName(name);
    big->Target()->SetBySpriteName(name);
    EXPECT_EQ(small->Target()->SpriteIcon->spriteName, want) << "small, '" << name << "'";
    EXPECT_EQ(big->Target()->SpriteIcon->spriteName, want) << "big, '" << name << "'";
  }
}

TEST_F(UiIconProfileTest, TheBigPortraitsSilhouetteAndItsEmptyState) {
  auto big = slot->sceneObject()->AddComponent<UiCommanderProfileBig>();
  // The flag asks for the silhouette, which is the ordinary picture with its colour turned black;
  // the sprite name is the same as without it.
  big->Set(std::string("c_kira"), true);
  auto icon = big->IconProfile();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->SpriteIcon->spriteName, "icon_commander_kira_01");
  EXPECT_EQ(icon->SpriteIcon->color.r, 0.0f) << "a black silhouette";
  // The icon is reused, so a plain Set must also put the colour back. Red goes from 0 to 1;
  // otherwise the commander would stay black.
  big->Set(std::string("c_kira"));
  EXPECT_EQ(icon->SpriteIcon->color.r, 1.0f);
  // The big portrait empties itself by switching off its sprite component, whereas the small one
  // deactivates its whole object.
  big->SetEmpty();
  EXPECT_FALSE(icon->SpriteIcon->enabled());
  EXPECT_TRUE(icon->sceneObject()->activeSelf()) << "the big icon stays active";
}

TEST_F(UiIconProfileTest, ClickAndHoldNotices) {
  profile->Set(std::string("abc"));
  auto icon = profile->IconProfile();
  int clicks = 0, holds = 0;
  icon->SetClickEvent([&clicks] { ++clicks; });
  icon->SetHoldEvent([&holds] { ++holds; });
  // Messages are delivered by name. OnTooltip carries a bool, true for showing and false for
  // hiding, but the hold action takes no argument and runs for both, hence the count of two.
  Engine::Messages::Send(icon->sceneObject(), "OnClick", {}, Engine::SendMessageOptions::DontRequireReceiver);
  Engine::Messages::Send(icon->sceneObject(), "OnTooltip", true, Engine::SendMessageOptions::DontRequireReceiver);
  Engine::Messages::Send(icon->sceneObject(), "OnTooltip", false, Engine::SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(holds, 2) << "the hiding notice calls it too";

  int slotClicks = 0;
  profile->SetClickAction([&slotClicks] { ++slotClicks; });
  // The slot's click action lives on a button on the slot's own object, apart from the portrait's
  // click event above. The button is looked up after SetClickAction, which is the call that needs
  // it.
  auto button = slot->sceneObject()->GetComponent<DevKit_::Button_::ElementButton>();
  ASSERT_TRUE(button);
  EXPECT_TRUE(slot->autoResizeBoxCollider);
  button->onClick.Execute();
  EXPECT_EQ(slotClicks, 1);
}

}  // namespace
}  // namespace IconsTest

namespace IconsTest {
namespace {

// Drives the profile page from the data store. The commander is fixed at level 2, where the table
// gives 10000 experience, so a hundred points make one percent of the bar.
class UiProfileTest : public IconFixture {
 protected:
  void SetUp() override {
    IconFixture::SetUp();
    ASSERT_TRUE(TTable::Manager::commander_exp.LoadTable(R"([{"LEVEL":2,"EXP":10000,"EXP_STACK":0}])", false));
    // A top level of 3 keeps the level 2 commander below the maximum, so the bar shows a share of
    // the level.
    ASSERT_TRUE(TTable::Manager::game_config.LoadTable(R"([{"KEY":"COMMANDER_MAX_LEVEL","VALUE":"3","TYPE":"int"}])", false));
    Zov::Data::Manager::Reset();
    auto& seams = Zov::Data::StateSeamsOf();
    // Level and trigger reports are replaced with functions that do nothing, so posting a
    // commander here reports to no one.
    seams.ReportTriggerLevel = [](const std::string&, int32_t) {};
    seams.ReportTriggerActivated = [](const std::string&, bool) {};
  }
  void TearDown() override {
    TTable::Manager::commander_exp.dicData.Clear();
    TTable::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    IconFixture::TearDown();
  }
  // Sends the change through UpdateSourceData, so a listening page is told of it by the store; the
  // tests don't have to call the page for a refresh.
  static void PostExperience(int32_t exp) {
    auto commander = std::make_shared<Zov::Data::Source::Packet::Commander>();
    commander->level = 2;
    commander->exp = exp;
    Zov::Data::Manager::UpdateSourceData({commander});
  }
};

TEST_F(UiProfileTest, TheBarFollowsTheWholePercentWhileAwakeAndTheConditionsWhileOpen) {
  // Posted before the page exists, so the first refresh in OnWakeUp already has a commander to
  // draw.
  PostExperience(5790);
  auto object = Engine::SceneObject::Create("UiProfile");
  auto bar = Engine::SceneObject::Create("spriteExp")->AddComponent<Widgets::Sprite>();
  auto conditions = Engine::SceneObject::Create("conditions")->AddComponent<Widgets::Widget>();
  // The object is inactive while the component is added, which holds back its wake-up until both
  // fields are set. Added to an active object, it would set itself up with no bar and no
  // conditions.
  object->SetActive(false);
  auto page = object->AddComponent<Zov::Scene::Ui::Content::UiProfile>();
  page->spriteExp = bar;
  page->widgetUiConditions = conditions;
  object->SetActive(true);  // wakes the component: the page sets itself up
  EXPECT_FALSE(conditions->sceneObject()->activeSelf());

  // Two pairs of calls are at work. OnOpen and OnClose show and hide the conditions, while
  // OnWakeUp and OnSleep start and stop the bar following the store.
  page->OnOpen();
  EXPECT_TRUE(conditions->sceneObject()->activeSelf());
  page->OnWakeUp();
  // 5790 of 10000 is 57.9 percent; the fraction is cut to 57, so the bar fills to 0.57.
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.57f) << "57.9 percent";
  // Nothing is called on the page here: the post alone must move the bar. 99.99 percent is cut to
  // 99, where rounding would draw a full bar before the level is reached.
  PostExperience(9999);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.99f) << "99.99 percent";
  page->OnSleep();
  // 2000 would draw 0.20, so a bar still at 0.99 shows that the sleeping page did not react.
  PostExperience(2000);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.99f) << "asleep: no refresh";
  page->OnClose();
  EXPECT_FALSE(conditions->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace IconsTest
