// The hint before a hard monster, as the dispatch page opens it on a depart
// tap: when it opens (the enemy's level, the expected outcome, how often it
// has been shown, never for a rally), what its opening tells the server, and
// its three buttons (depart once after closing, the shortcut groups, close).
#include "dispatch_fixture.h"

#include "data/state/base/radar_data.h"
#include "data/state/local_records.h"
#include "data/store/categories/common.h"
#include "screens/field/dispatch/ui_popup_depart_power_up.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"

namespace DispatchTest {
namespace {

using Zov::Scene::Ui::Content::Field::Depart::UiPopupDepartPowerUp;

class DepartPowerUpTest : public DepartSettingTest {
 protected:
  void SetUp() override {
    DepartSettingTest::SetUp();
    auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
    saved_ = seams;
    seams.RunShortcutGroup = [this](int32_t group) { groups.push_back(group); };
    // The popup page reports "Page" and "Popup" too: only the hint's own are kept.
    seams.ReportTriggerUI = [this](const std::string& target, bool open) {
      if (target == UiPopupDepartPowerUp::kTriggerName) triggers.push_back(target + (open ? ":Open" : ":Close"));
    };
    ASSERT_TRUE(T::Manager::enemy_group.LoadTable(
        R"([{"KEY":"pirates-5","KIND":1,"LEVEL":5},{"KEY":"pirates-12","KIND":1,"LEVEL":12}])", false));
    Config(10, 1, 3);
    ShownBefore(0);
  }
  void TearDown() override {
    Zov::Scene::Ui::FrameworkSeamsOf() = saved_;
    DepartSettingTest::TearDown();
  }
  // The hint's limits: the enemy's highest level, the lowest expected grade
  // and how often it may have been shown.
  static void Config(int32_t level, int32_t grade, int32_t count) {
    auto row = [](const char* key, int32_t value) {
      return std::string(R"({"KEY":")") + key + R"(","VALUE":")" + std::to_string(value) + R"("})";
    };
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        "[" + row("DEPART_POWERUP_POPUP_ENEMY_LEVEL", level) + "," + row("DEPART_POWERUP_POPUP_ENEMY_GRADE", grade) +
            "," + row("DEPART_POWERUP_POPUP_COUNT", count) + "," + row("DEPART_POWERUP_POPUP_MOVE_SHORTCUT1", 0) + "," +
            row("DEPART_POWERUP_POPUP_MOVE_SHORTCUT2", 41) + "]",
        true));
  }
  static void ShownBefore(int32_t times) {
    auto count = std::make_shared<Zov::Data::Source::SourceDepartPowerUpGuideOpenCount>();
    count->OpenCount = times;
    Post({count});
  }
  // The page on a monster of that enemy group, three ships chosen, depart tapped.
  Ref<UiDepartSetting> DepartAgainst(const std::string& enemy, Action action = Action::normal) {
    auto page = OpenPage();
    if (!page) return page;
    page->SetTarget(std::string("m-1"), "Pirates", {4, 5}, enemy, EntityType::monster, nullptr,
                    std::string("monster"), action, 0, "MONSTER", nullptr);
    StepFrames(2);
    Formation(page, {{101, 3}});
    TakeCalls();
    Tap(page->ButtonDepart->button);
    StepFrames(25);  // the popup's open tween
    return page;
  }
  static Ref<UiPopupDepartPowerUp> Hint() { return Zov::UI_::GetPopUp<UiPopupDepartPowerUp>(); }
  static bool HintOpen() {
    auto hint = Hint();
    return hint && hint->IsOpened();
  }

  Zov::Scene::Ui::FrameworkSeams saved_;
  std::vector<int32_t> groups;
  std::vector<std::string> triggers;
};

TEST_F(DepartPowerUpTest, OpensOnlyForAWeakEnoughMonsterWhileItMayStillBeShown) {
  struct Case {
    const char* name;
    std::string enemy;
    Action action;
    int32_t grade;      // the lowest expected grade that shows it (no expectation row: grade 1)
    int32_t shown;      // times shown before (the limit is 3)
    bool opens;
    const char* sent;   // the depart call when it does not open
  };
  const Case cases[] = {
      {"a level-5 enemy", "pirates-5", Action::normal, 1, 0, true, nullptr},
      {"shown as often as allowed", "pirates-5", Action::normal, 1, 3, true, nullptr},
      {"shown once too often", "pirates-5", Action::normal, 1, 4, false, "/api/user/account/battle/depart_team"},
      {"an enemy above the level", "pirates-12", Action::normal, 1, 0, false, "/api/user/account/battle/depart_team"},
      {"an unknown enemy reads as level 0", "pirates-x", Action::normal, 1, 0, true, nullptr},
      {"an outcome better than the grade", "pirates-5", Action::normal, 2, 0, false,
       "/api/user/account/battle/depart_team"},
      {"a rally is never held up", "pirates-5", Action::assemble_create, 1, 0, false,
       "/api/user/account/battle/create_assemble_battle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Config(10, c.grade, 3);
    ShownBefore(c.shown);
    Ships({{101, 40}, {102, 40}});
    auto page = DepartAgainst(c.enemy, c.action);
    ASSERT_TRUE(page);
    Settle();
    EXPECT_EQ(HintOpen(), c.opens);
    const auto sent = TakeCalls();
    if (c.opens) {
      // Its opening tells the server, and nothing is sent yet.
      EXPECT_EQ(sent, std::vector<std::string>{"/api/user/account/battle/update_depart_powerup_popup_count"});
      EXPECT_NE(LastBody().find(R"("count":0)"), std::string::npos) << LastBody();
      EXPECT_TRUE(page->IsOpened());
      Hint()->Close();
      StepFrames(3);
      page->Close();
    } else {
      EXPECT_EQ(sent, std::vector<std::string>{c.sent});
    }
    StepFrames(3);
  }
}

TEST_F(DepartPowerUpTest, DepartingFromTheHintSendsOnceAfterItHasClosed) {
  answers["/api/user/account/battle/update_depart_powerup_popup_count"] =
      R"({"status":0,"depart_powerup_popup_count":1})";
  auto page = DepartAgainst("pirates-5");
  ASSERT_TRUE(page);
  Settle();
  ASSERT_TRUE(HintOpen());
  // The server's count is the client's from now on.
  auto count = Zov::Data::Manager::Common::DepartPowerUpGuideOpenCount();
  ASSERT_TRUE(count);
  EXPECT_EQ(count->OpenCount(), 1);
  EXPECT_EQ(triggers, std::vector<std::string>{"UiPopupDepartPowerUp:Open"});
  EXPECT_EQ(Hint()->labelDescription->label->text(), ToLocalize(UiPopupDepartPowerUp::kTextDescription));
  EXPECT_EQ(Hint()->labelDepartButton->label->text(), ToLocalize(UiPopupDepartPowerUp::kTextDepartButton));
  TakeCalls();

  Tap(Hint()->buttonDepart->button);
  Settle();
  EXPECT_FALSE(HintOpen());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/depart_team"});
  EXPECT_EQ(triggers, (std::vector<std::string>{"UiPopupDepartPowerUp:Open", "UiPopupDepartPowerUp:Close"}));
  EXPECT_FALSE(page->IsOpened());
}

TEST_F(DepartPowerUpTest, TheShortcutButtonsAndTheCloseButtonOnlyLeave) {
  struct Case {
    const char* name;
    std::function<Ref<Widgets::Button>(const Ref<UiPopupDepartPowerUp>&)> button;
    std::vector<int32_t> groups;
  };
  const Case cases[] = {
      // Its group is 0: the button only closes.
      {"captains", [](const Ref<UiPopupDepartPowerUp>& h) { return h->buttonShortcutCaptain->button; }, {}},
      {"ships", [](const Ref<UiPopupDepartPowerUp>& h) { return h->buttonShortcutShip->button; }, {41}},
      {"close", [](const Ref<UiPopupDepartPowerUp>& h) { return Ref<Widgets::Button>(h->buttonClose); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    groups.clear();
    triggers.clear();
    Ships({{101, 40}, {102, 40}});
    auto page = DepartAgainst("pirates-5");
    ASSERT_TRUE(page);
    Settle();
    ASSERT_TRUE(HintOpen());
    TakeCalls();
    Tap(c.button(Hint()));
    Settle();
    EXPECT_FALSE(HintOpen());
    EXPECT_EQ(groups, c.groups);
    EXPECT_EQ(triggers, (std::vector<std::string>{"UiPopupDepartPowerUp:Open", "UiPopupDepartPowerUp:Close"}));
    // No dispatch, and the page waits as it was.
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(page->IsOpened());
    // The closing forgot the departure: an opening without a new one departs nothing.
    auto again = Zov::UI_::OpenPopUp<UiPopupDepartPowerUp>();
    StepFrames(25);
    ASSERT_TRUE(again && again->IsOpened());
    TakeCalls();
    Tap(again->buttonDepart->button);
    Settle();
    EXPECT_TRUE(TakeCalls().empty());
    page->Close();
    StepFrames(3);
  }
}

// The hint's departure belongs to the opening of the page that showed it: a
// page closed under it and opened again on another target sends nothing when
// the player departs from the hint.
TEST_F(DepartPowerUpTest, DepartingFromTheHintAfterThePageOpenedAgainSendsNothing) {
  auto page = DepartAgainst("pirates-5");
  ASSERT_TRUE(page);
  Settle();
  ASSERT_TRUE(HintOpen());
  page->Close();
  StepFrames(3);
  auto again = OpenOn(Action::normal, EntityType::station, {9, 9});
  ASSERT_TRUE(again && again->IsOpened());
  Formation(again, {{102, 2}});
  ASSERT_TRUE(HintOpen());
  TakeCalls();
  Tap(Hint()->buttonDepart->button);
  Settle();
  EXPECT_FALSE(HintOpen());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
  EXPECT_TRUE(again->IsOpened());
}

}  // namespace
}  // namespace DispatchTest
