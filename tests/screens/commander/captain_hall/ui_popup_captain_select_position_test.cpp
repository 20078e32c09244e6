// The captain for a duty: the owned captains at home without another duty,
// strongest first, the holder marked and chosen first; a tap chooses, confirm
// hands the key back; an empty list passes the previous choice; a captain
// list change keeps the choice while that captain is listed; opened by a tap
// on a duty's captain card, the captain confirmed is assigned to the duty.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/base/modules/commandcenter/ui_command_center_captain_duty.h"
#include "screens/commander/captain_hall/ui_popup_captain_select_position.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_captain.h"

namespace CaptainSelectPositionTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Select = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainSelectPosition;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr int32_t kGroup = 7;

class CaptainSelectPositionTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainSelectPosition", "UiCommandCenterCaptainDuty"});
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"bo","USE":1,"GRADE":3,"_NAME":100200},{"KEY":"cy","USE":1,"GRADE":5,"_NAME":100203},
            {"KEY":"dee","USE":1,"GRADE":5,"_NAME":100201},{"KEY":"eve","USE":1,"GRADE":5,"_NAME":100200},
            {"KEY":"fay","USE":1,"GRADE":3,"_NAME":100201}])", false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"bo_2","LIST_KEY":"bo","STAR":2},{"KEY":"cy_1","LIST_KEY":"cy","STAR":1},
            {"KEY":"dee_1","LIST_KEY":"dee","STAR":1},{"KEY":"eve_1","LIST_KEY":"eve","STAR":1},
            {"KEY":"fay_2","LIST_KEY":"fay","STAR":2}])", false));
  }
  void TearDown() override {
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::skill_job_list.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  // (hero_base key, list key, level, position, flags)
  void Post(const std::vector<std::tuple<const char*, const char*, int, int, int>>& captains) {
    std::vector<P::hero> heroes;
    for (const auto& [base, list, level, position, flags] : captains) {
      P::hero h;
      h.hero_id = base;
      h.hero_name = list;
      h.level = level;
      h.position = position;
      h.flags = flags;
      heroes.push_back(h);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(heroes)});
    StepFrames(2);
  }
  void PostAll() {
    Post({{"bo_2", "bo", 10, 0, 0}, {"cy_1", "cy", 5, kGroup, 0}, {"dee_1", "dee", 30, 0, 2},
          {"eve_1", "eve", 30, 3, 0}, {"fay_2", "fay", 20, 0, 0}});
  }
  // As a duty opens it: by class name and the message.
  Ref<Select> OpenFor(const std::string& holder, std::vector<std::string>* chosen) {
    auto popup = OpenPopup<Select>(false, true);
    Zov::Scene::Ui::Content::Module::CommandCenter::CaptainPositionChoice choice;
    choice.skillJobGroup = kGroup;
    choice.firstSelectHeroListKey = holder;
    choice.onSelectHero = [chosen](const std::string& key) { chosen->push_back(key); };
    if (popup) Engine::Messages::Send(popup->sceneObject(), "SetCaptainList", choice);
    StepFrames(3);
    return popup;
  }
  static std::vector<std::string> Keys(const Ref<Select>& popup) {
    std::vector<std::string> keys;
    for (const auto& row : popup->VisibleItems()) keys.push_back(row->HeroListKey);
    return keys;
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(CaptainSelectPositionTest, TheHolderIsMarkedAndChosenFirstAndATapChoosesAnother) {
  PostAll();
  std::vector<std::string> chosen;
  auto popup = OpenFor("cy", &chosen);
  ASSERT_TRUE(popup);
  EXPECT_EQ(Keys(popup), (std::vector<std::string>{"cy", "fay", "bo"}))
      << "grade, then star, then level; dee is away, eve holds another duty";
  EXPECT_TRUE(Shown(popup->VisibleItems()[0]->widgetPosition));
  EXPECT_FALSE(Shown(popup->VisibleItems()[1]->widgetPosition));
  EXPECT_EQ(popup->selectedHeroListKey, "cy");
  EXPECT_FALSE(Shown(popup->labelEmpty));

  Tap(popup->VisibleItems()[2]);
  EXPECT_EQ(popup->selectedHeroListKey, "bo");
  // A captain list change keeps the choice while bo is listed.
  PostAll();
  EXPECT_EQ(popup->selectedHeroListKey, "bo");
  Tap(popup->buttonConfirm);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(chosen, std::vector<std::string>{"bo"});
}

// A captain's custom name is the player's text: the row shows it as typed,
// never as colour or link markup.
TEST_F(CaptainSelectPositionTest, ACustomNameShowsAsTyped) {
  P::hero named;
  named.hero_id = "bo_2";
  named.hero_name = "bo";
  named.level = 10;
  named.custom_name = "[ff0000]Red[url=x]";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{named})});
  StepFrames(2);
  std::vector<std::string> chosen;
  auto popup = OpenFor("", &chosen);
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->VisibleItems().size(), 1u);
  EXPECT_EQ(popup->VisibleItems()[0]->labelName->processedText(), "[ff0000]Red[url=x]");
}

TEST_F(CaptainSelectPositionTest, NoCandidateShowsTheEmptyTextAndConfirmPassesNoChoice) {
  Post({{"dee_1", "dee", 30, 0, 2}, {"eve_1", "eve", 30, 3, 0}});
  std::vector<std::string> chosen;
  auto popup = OpenFor("", &chosen);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->VisibleItems().empty());
  EXPECT_TRUE(Shown(popup->labelEmpty));
  EXPECT_EQ(popup->labelEmpty->text(), ToLocalize(103703));
  EXPECT_FALSE(Shown(popup->widgetList));
  Tap(popup->buttonConfirm);
  EXPECT_EQ(chosen, std::vector<std::string>{""});
}

// The duty page's way in: a tap on a duty's captain card opens the choice
// for that duty with its holder chosen first; the captain confirmed there is
// assigned to the duty.
TEST_F(CaptainSelectPositionTest, ADutysCardOpensTheChoiceAndTheCaptainConfirmedTakesTheDuty) {
  using Duty = Zov::Scene::Ui::Content::Module::CommandCenter::UiCommandCenterCaptainDuty;
  ASSERT_TRUE(T::Manager::skill_job_list.LoadTable(
      R"([{"KEY":1,"_NAME":100001,"GROUP":7,"NEED_INF":100,"SORT":1}])",
      false));
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::UpdateRecordMaxForce>(1000)});
  PostAll();
  answers["/api/user/account/hero/set_position"] = R"({"status":0})";
  auto page = Zov::UI_::OpenContent<Duty>(ToLocalize(Duty::kTextTitle));
  StepFrames(3);
  ASSERT_TRUE(page);
  // The page asks for the recorded force as it wakes; the force stands.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::UpdateRecordMaxForce>(1000)});
  StepFrames(2);
  ASSERT_EQ(page->_dutyList.size(), 1u);
  auto duty = page->_dutyList[0];

  TakeCalls();
  Tap(duty->captainPosition);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<Select>();
  ASSERT_TRUE(popup);
  // Over the dim background, which a touch closes.
  auto top = Zov::UI_::PopupPage()->CurrentTopPage().Value();
  auto property = top ? std::dynamic_pointer_cast<Zov::Scene::Ui::UiPopupPage::Property>(top->Content) : nullptr;
  ASSERT_TRUE(property);
  EXPECT_FALSE(property->IsHideBackground);
  EXPECT_TRUE(property->IsCloseOnClickBackground);
  EXPECT_EQ(Keys(popup), (std::vector<std::string>{"cy", "fay", "bo"}));
  EXPECT_EQ(popup->selectedHeroListKey, "cy") << "the holder of group 7 first";
  Tap(popup->VisibleItems()[2]);
  Tap(popup->buttonConfirm);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/set_position"});
  EXPECT_NE(bodies.back().find(R"("hero_id":"bo_2")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("position":7)"), std::string::npos) << bodies.back();
}

}  // namespace
}  // namespace CaptainSelectPositionTest
