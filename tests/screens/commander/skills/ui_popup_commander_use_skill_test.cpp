// Using an active skill: the run countdown on the game clock, then the
// cool-down countdown, then the ready look with the use button restored; a
// skill cooling down or not learned sends nothing; the request's key.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/commander/skills/ui_popup_commander_use_skill.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/icons/ui_icon_commander_skill.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderUseSkillTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Popup = Zov::Scene::Ui::Content::Commander::UiPopupCommanderUseSkill;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr const char* kActive = "/api/commander/skill/active";
constexpr int64_t kNow = 2'000'000;

class UseSkillTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // Group 2 is an active skill (learned in set "1"), group 3 an active skill
    // nobody learned, group 4 a passive one without an active row.
    ASSERT_TRUE(T::Manager::skill_commander.LoadTable(
        R"([{"KEY":21,"GROUP":2,"GRADE":1,"ACTIVE":1,"_NAME":101668,"TYPE":1,"_DESC1":101636},
            {"KEY":31,"GROUP":3,"GRADE":1,"ACTIVE":1,"_NAME":101820,"TYPE":1,"_DESC1":101636},
            {"KEY":41,"GROUP":4,"GRADE":1,"ACTIVE":0,"_NAME":101636,"TYPE":1,"_DESC1":101820}])",
        false));
    ASSERT_TRUE(T::Manager::skill_commander_active.LoadTable(
        R"([{"KEY":21,"ACTIVE_TIME":60,"COOL_TIME":300},{"KEY":31,"ACTIVE_TIME":0,"COOL_TIME":60}])", false));
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Open({"UiPopupCommanderUseSkill"});
    // The skill icon comes from the icon pool, which loads its template
    // through the sprite cache as start-up wires it.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  void TearDown() override {
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    T::Manager::skill_commander.dicData.Clear();
    T::Manager::skill_commander_active.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  // Set "1" has learned skills 21 and 41; skill 21 ran from `start` for 60 s, usable again 300 s after it.
  void Skills(std::optional<int64_t> start) {
    auto skills = std::make_shared<P::CommanderSkillInfo>();
    skills->selected_skill_set = "1";
    skills->skill_set_list["1"].skills = {21, 41};
    if (start) {
      P::CommanderActiveSkillInformation run;
      run.skill_key = "21";
      run.start_time = *start;
      run.end_time = *start + 60;
      run.reuse_possible_time = *start + 300;
      skills->active_skill_info = {run};
    }
    auto commander = std::make_shared<P::Commander>();
    commander->level = 5;
    commander->nickname = "Rook";
    commander->skill = skills;
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  }
  Ref<Popup> OpenFor(int32_t group) {
    auto popup = OpenPopup<Popup>();
    if (popup) popup->SetContent("1", group);
    StepFrames(2);
    TakeCalls();
    return popup;
  }
  // Greyed as drawn: every widget the scaler recorded wears its grey.
  static bool Grey(const Ref<Popup>& p) {
    auto gray = p->buttonUse->GetComponent<XUIGrayScaler>();
    if (!gray || !gray->isGray() || gray->widget_list.empty()) return false;
    for (const auto& w : gray->widget_list) {
      if (!w.widget || w.widget->color.r != w.gray_color.r || w.widget->color.b != w.gray_color.b) return false;
    }
    return true;
  }
  static bool Shown(const Ref<Widgets::Label>& l) { return l->sceneObject()->activeSelf(); }
};

TEST_F(UseSkillTest, TheRunThenTheCoolDownAreCountedDownThenTheSkillIsReady) {
  Skills(kNow - 10);
  auto popup = OpenFor(2);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPopupName->text(), ToLocalize(101668));
  EXPECT_EQ(popup->labelSkillDescription->text().rfind("[9BCCFFFF]" + ToLocalize(101636) + "[-]\n", 0), 0u)
      << popup->labelSkillDescription->text();
  EXPECT_TRUE(Shown(popup->labelTimeRemainingTitle));
  EXPECT_FALSE(Shown(popup->labelCooltimeTitle));
  EXPECT_TRUE(Grey(popup));
  // Opening took part of a second of the clock: 49 whole seconds remain.
  auto dhms = [](int64_t s) { return Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(s)); };
  EXPECT_EQ(popup->labelTimeRemaining->text(), dhms(49));
  RunFor(10.0);
  EXPECT_EQ(popup->labelTimeRemaining->text(), dhms(39)) << "counted down every second";
  // The run ends: the cool-down follows, to the reuse time.
  RunFor(41.0);
  EXPECT_FALSE(Shown(popup->labelTimeRemainingTitle));
  EXPECT_TRUE(Shown(popup->labelCooltimeTitle));
  EXPECT_TRUE(Grey(popup));
  EXPECT_TRUE(popup->IsCountingDown());
  // Using it while it cools down closes the popup and sends nothing.
  Tap(popup->buttonUse);
  StepFrames(25);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_FALSE(Zov::UI_::GetPopUp<Popup>());

  // Opened again while it cools down, the popup turns ready when the cool-down ends.
  popup = OpenFor(2);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Shown(popup->labelCooltimeTitle));
  RunFor(250.0);
  EXPECT_FALSE(Shown(popup->labelCooltimeTitle));
  EXPECT_FALSE(Grey(popup)) << "the use button restored";
  EXPECT_FALSE(popup->IsCountingDown());
}

TEST_F(UseSkillTest, AReadySkillIsUsedWithItsKey) {
  Skills(std::nullopt);
  auto popup = OpenFor(2);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Grey(popup));
  EXPECT_FALSE(popup->spriteLock->enabled());
  EXPECT_FALSE(Shown(popup->labelTimeRemainingTitle));
  EXPECT_FALSE(Shown(popup->labelCooltimeTitle));
  EXPECT_FALSE(popup->IsCountingDown());
  answers[kActive] = R"({"status":0,"active_skill_info":[{"skill_key":"21","start_time":2000000,"end_time":2000060,)"
                     R"("reuse_possible_time":2000300}]})";
  Tap(popup->buttonUse);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kActive}));
  EXPECT_NE(bodies.back().find(R"("skill_key":"21")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(105818)}));
}

TEST_F(UseSkillTest, ASkillNotLearnedIsLockedAndAPassiveOneShowsOnlyItsEffect) {
  Skills(std::nullopt);
  auto popup = OpenFor(3);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->spriteLock->enabled());
  EXPECT_TRUE(Grey(popup));
  Tap(popup->buttonUse);
  StepFrames(25);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());

  popup = OpenFor(4);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelSkillDescription->text(), "[9BCCFFFF]" + ToLocalize(101820) + "[-]");
}

TEST_F(UseSkillTest, OpenedAgainForASkillTheSetLacksItShowsNothingOfTheLastSkill) {
  Skills(kNow - 10);
  auto popup = OpenFor(2);
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->commanderskillIcon->SkillId(), 21);
  ASSERT_FALSE(popup->labelTimeRemaining->text().empty());
  Zov::UI_::CloseAllPopUp();
  StepFrames(2);
  // Group 9 is in no set: no skill, so no name, no icon and no countdown.
  popup = OpenFor(9);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPopupName->text(), "");
  EXPECT_EQ(popup->commanderskillIcon->SkillId(), 0) << "the icon of skill 21 is left";
  EXPECT_EQ(popup->labelTimeRemaining->text(), "") << "the run countdown of skill 21 is left";
  EXPECT_EQ(popup->labelCooltime->text(), "");
  EXPECT_FALSE(popup->IsCountingDown());
  // A ready skill shows no countdown left by the cooling one before it.
  RunFor(60.0);
  popup = OpenFor(2);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Shown(popup->labelCooltimeTitle));
  Zov::UI_::CloseAllPopUp();
  StepFrames(2);
  RunFor(300.0);
  popup = OpenFor(2);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Shown(popup->labelCooltimeTitle));
  EXPECT_EQ(popup->labelCooltime->text(), "");
  EXPECT_EQ(popup->labelTimeRemaining->text(), "");
}

}  // namespace
}  // namespace CommanderUseSkillTest
