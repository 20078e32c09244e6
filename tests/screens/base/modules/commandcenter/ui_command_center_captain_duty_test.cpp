// The captain duty page opened from its template on the duty tables, the
// captains and the recorded force of the client state: rows by sort order,
// a duty opened exactly at its force, locked duties, effect lines and the
// row height they need, the removal asked in a box and refused for a captain
// away with a fleet, the assignment of a chosen captain, and the lookup of a
// duty's captain slot by its group.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "support/recording_ui.h"
#include "screens/base/modules/commandcenter/ui_command_center_captain_duty.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace CaptainDutyTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Zov::Scene::Ui::Content::Module::CommandCenter::UiCommandCenterCaptainDuty;
using Zov::Scene::Ui::Content::Module::CommandCenter::UiCommandCenterCaptainDutyItem;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

constexpr const char* kPositionPath = "/api/user/account/hero/set_position";

// The fixture loads the same two duties and two captains for every test. A test sets the force,
// and any captains it needs, before it opens the page.
class CaptainDutyTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiCommandCenterCaptainDuty"});
    // Sort order runs against key order here: group 2 has SORT 1 and needs 100 force, group 1 has
    // SORT 2 and needs 500. Row 0 is therefore group 2 in all the tests below.
    ASSERT_TRUE(T::Manager::skill_job_list.LoadTable(
        R"([{"KEY":1,"_NAME":100001,"GROUP":1,"NEED_INF":500,"SORT":2},
            {"KEY":2,"_NAME":100002,"GROUP":2,"NEED_INF":100,"SORT":1}])",
        false));
    // All three effects belong to group 2, so group 1 has none. The values cover a fraction, a
    // zero and a whole number.
    ASSERT_TRUE(T::Manager::skill_job.LoadTable(
        R"([{"KEY":21,"GROUP":2,"VALUE":1.5,"_DESC1":100003,"_DESC2":0},
            {"KEY":22,"GROUP":2,"VALUE":0,"_DESC1":100004,"_DESC2":0},
            {"KEY":23,"GROUP":2,"VALUE":12,"_DESC1":100005,"_DESC2":0}])",
        false));
    // KEY and LIST_KEY differ on purpose: a captain is chosen by list key ("l2"), while the
    // request names the hero by key ("h2").
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"h1","LIST_KEY":"l1"},{"KEY":"h2","LIST_KEY":"l2"}])", false));
    // Frame sprites come from template files; any other bundle kind gets a null object. A name
    // that failed to load stays null in the map and is tried again on the next request.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  // The tables and the data manager are static, so whatever is left in them would carry over into
  // the next test.
  void TearDown() override {
    T::Manager::skill_job_list.dicData.Clear();
    T::Manager::skill_job.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static void Force(int32_t force) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::UpdateRecordMaxForce>(force)});
  }
  // Writes the captain straight into both hero lists without sending a data update, so call it
  // before OpenPage. The position is the group of the duty held, 0 for none.
  static void Own(const std::string& key, int32_t position, bool departed) {
    auto record = std::make_shared<P::hero>();
    record->hero_id = key;
    record->level = 10;
    record->position = position;
    if (departed) record->flags = static_cast<int32_t>(P::hero::HeroFlags::depart);
    auto hero = std::make_shared<Zov::Data::Target::DataHero::Hero>(record);
    hero->IsAccquired(true);
    Zov::Data::Manager::Common::HeroList()->Heroes.push_back(hero);
    Zov::Data::Manager::Common::HeroList()->HeroesAccquired.push_back(hero);
  }
  Ref<UiCommandCenterCaptainDuty> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiCommandCenterCaptainDuty>(ToLocalize(UiCommandCenterCaptainDuty::kTextTitle));
    StepFrames(3);
    return page;
  }
  template <class C>
  static bool Shown(const Ref<C>& c) {
    return c && c->sceneObject()->activeSelf();
  }
  // Holds the loaded templates for the fixture's lifetime, so each is loaded once and its
  // prototype keeps its owner.
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(CaptainDutyTest, DutiesComeBySortOrderAndOpenExactlyAtTheirForce) {
  Force(499);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // Sent again with the page open, so the locked state is also checked after a live update that
  // changes nothing.
  Force(499);
  StepFrames(2);
  ASSERT_EQ(page->_dutyList.size(), 2u);
  EXPECT_EQ(page->_dutyList[0]->GroupId(), 2) << "SORT 1 first";
  auto locked = page->_dutyList[1];
  EXPECT_FALSE(locked->ShouldOpen());
  EXPECT_TRUE(Shown(locked->widgetLock));
  EXPECT_TRUE(Shown(locked->widgetCover));
  EXPECT_FALSE(Shown(locked->widgetPlusIcon)) << "never a plus on a locked duty";
  EXPECT_EQ(locked->labelDutyStatus->text(), Zov::Text::Format(ToLocalize(100708), "[FD0000]500[-]"));
  // 500 equals NEED_INF, so the comparison must include the limit. The row fetched earlier is
  // checked again, which means the update has to redraw it in place.
  Force(500);
  StepFrames(2);
  EXPECT_TRUE(locked->ShouldOpen());
  EXPECT_FALSE(Shown(locked->widgetLock));
  EXPECT_TRUE(Shown(locked->widgetPlusIcon));
}

TEST_F(CaptainDutyTest, EffectLinesShowTheirValuesAndGrowTheRow) {
  Force(1000);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto row = page->_dutyList[0];
  ASSERT_EQ(row->_visibleEffectItems.size(), 3u);
  EXPECT_EQ(row->_visibleEffectItems[0]->labelEffect->text(), "1.5");
  EXPECT_EQ(row->_visibleEffectItems[1]->labelEffect->text(), "") << "a value of 0 and no suffix";
  EXPECT_EQ(row->_visibleEffectItems[2]->labelEffect->text(), "12");
  int32_t lines = 0;
  for (const auto& line : row->_visibleEffectItems) lines += line->WidgetHeight();
  // The row grows only by what the list lacks. With lines totalling 90 and a list height of 60, it
  // gains 90 + 8 - 60 = 38; with lines of 40 the result is -12, and max keeps the template height.
  const int32_t expected = row->_defaultWidgetHeight + std::max(0, lines + 4 * 2 - row->widgetEffectList->height());
  EXPECT_EQ(row->_cachedWidget->height(), expected);
  EXPECT_TRUE(page->_dutyList[1]->_visibleEffectItems.empty());
  EXPECT_EQ(page->_dutyList[1]->_cachedWidget->height(), page->_dutyList[1]->_defaultWidgetHeight)
      << "no effects: the template height";
}

TEST_F(CaptainDutyTest, RemovingAskedInABoxAndRefusedForACaptainAway) {
  Force(1000);
  // h1 fills group 2, shown in row 0, and can be removed; h2 fills group 1 in row 1 and is
  // departed.
  Own("h1", 2, false);
  Own("h2", 1, true);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto held = page->_dutyList[0];
  auto away = page->_dutyList[1];
  ASSERT_TRUE(Shown(held->buttonRemovePosition));
  EXPECT_TRUE(Shown(away->widgetCover)) << "its captain is out with a fleet";
  ASSERT_TRUE(Shown(away->buttonRemovePosition));
  // The button stays visible for a departed captain, so the refusal has to come from the tap
  // itself, before any box opens.
  Tap(away->buttonRemovePosition);
  EXPECT_EQ(ui->OpenBoxCount(), 0u) << "a departed captain stays";
  // Empties the recorded calls, so the checks below count only what the removal sends.
  TakeCalls();
  Tap(held->buttonRemovePosition);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->BoxMessages().back(), ToLocalize(103718));
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  Tap(held->buttonRemovePosition);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kPositionPath});
  EXPECT_NE(bodies.back().find(R"("hero_id":"h1")"), std::string::npos) << bodies.back();
  // Removal uses the same request as assignment, with position 0.
  EXPECT_NE(bodies.back().find(R"("position":0)"), std::string::npos) << bodies.back();
  // The toast names the duty, not the captain: 100002 is the name of group 2.
  EXPECT_EQ(ui->toasts.back(), Zov::Text::Format(ToLocalize(102887), ToLocalize(100002)));
}

TEST_F(CaptainDutyTest, AChosenCaptainIsAssignedUnlessNothingChanges) {
  Force(1000);
  Own("h1", 2, false);
  Own("h2", 0, false);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto row = page->_dutyList[0];
  TakeCalls();
  // "l1" is the list key of h1, who already holds this duty; "nobody" matches no entry in the hero
  // table.
  for (const char* unchanged : {"", "l1", "nobody"}) row->SelectCaptain(unchanged);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "empty, the holder again, or no such captain";
  row->SelectCaptain("l2");
  Settle();
  // One request is enough although h1 still holds the duty: no separate removal is sent first.
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kPositionPath});
  EXPECT_NE(bodies.back().find(R"("hero_id":"h2")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("position":2)"), std::string::npos) << bodies.back();
  // A row answers only for its own group, given as text: "2" finds the slot, while "1", the other
  // row's group, and an empty key find nothing.
  EXPECT_EQ(row->FindSceneObject("IconCaptainDuty", "2"), row->widgetCaptainPosition->sceneObject());
  EXPECT_FALSE(row->FindSceneObject("IconCaptainDuty", "1"));
  EXPECT_FALSE(row->FindSceneObject("IconCaptainDuty", ""));
}

}  // namespace
}  // namespace CaptainDutyTest
