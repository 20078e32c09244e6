// The council war's page as the player meets it: the fixed rule texts, the
// record asked for when the page is set to the event, the occupant and the
// term's countdown on the game clock, the move to the council's cell, and
// the failure paths (a refused request, a council without occupant).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "platform/widgets/widget.h"
#include "screens/events/councilwar/ui_event_council_war.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace CouncilWarPageTest {
namespace {

using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Event::UiEventCouncilWar;

constexpr const char* kInfoPath = "/api/council/event_info";

class CouncilWarPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventCouncilWar"});
    saved_ = Zov::Data::Local::LocalSeamsOf();
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [this](const std::string& node,
                                                                       const std::vector<std::string>& values) {
      std::string line = node;
      for (const auto& v : values) line += "|" + v;
      shortcuts.push_back(line);
    };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf() = saved_;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }
  // The record's answer: an occupant (none when `account` is empty) and a
  // term that ends `endIn` seconds from now.
  void Serve(const std::string& account, const std::string& guild, const std::string& nickname, int64_t endIn) {
    const std::string occupant = R"({"account_id":")" + account + R"(","nickname":")" + nickname +
                                 R"(","profile_image":"","guild_short_name":")" + guild + R"("})";
    answers[kInfoPath] = R"({"status":0,"occupant":)" + occupant + R"(,"conquer_term":{"start_time":)" +
                         std::to_string(Now() - 3600) + R"(,"end_time":)" + std::to_string(Now() + endIn) + "}}";
  }
  Ref<UiEventCouncilWar> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiEventCouncilWar>();
    if (page) page->SetContents(UiEventCouncilWar::kEventCode);
    Settle();
    return page;
  }
  // "HH:MM:SS" as seconds.
  static int Seconds(const std::string& text) {
    if (text.size() != 8) return -1;
    return std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 + std::stoi(text.substr(6, 2));
  }
  // What the label shows once its markup is read.
  static std::string Plain(const Ref<Widgets::Label>& label) { return Widgets::ParseMarkup(label->text(), true).plain; }
  template <class X>
  static bool Shown(const Ref<X>& x) {
    return x && x->sceneObject()->activeInHierarchy();
  }

  Zov::Data::Local::LocalSeams saved_;
  std::vector<std::string> shortcuts;
};

TEST_F(CouncilWarPageTest, TheOccupantAndTheTermCountdownFollowTheRecordOnTheClock) {
  Serve("acc-1", "ZX", "Vela", 7200);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kInfoPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})");
  EXPECT_EQ(page->labelConsulTitle->text(), ToLocalize(103049));
  ASSERT_EQ(page->labelConsulDesc.size(), 6u);
  EXPECT_EQ(page->labelConsulDesc[5]->text(), ToLocalize(105456));
  EXPECT_EQ(page->labelState->text(), ToLocalize(103051));
  EXPECT_EQ(Plain(page->labelGuild), "[ZX]");
  EXPECT_EQ(Plain(page->labelName), "Vela");
  EXPECT_TRUE(Shown(page->commanderProfile));
  EXPECT_TRUE(Shown(page->widgetName));
  const int left = Seconds(page->labelStateTime->text());
  EXPECT_GE(left, 7199) << page->labelStateTime->text();
  EXPECT_LE(left, 7200);
  RunFor(2.0, 0.1);
  EXPECT_EQ(Seconds(page->labelStateTime->text()), left - 2) << "the countdown runs on the game clock";

  // A second record restarts the countdown on its own term.
  Serve("acc-1", "ZX", "Vela", 60);
  page->SetContents(UiEventCouncilWar::kEventCode);
  Settle();
  const int next = Seconds(page->labelStateTime->text());
  EXPECT_GE(next, 59) << page->labelStateTime->text();
  EXPECT_LE(next, 60);
  RunFor(1.0, 0.1);
  EXPECT_EQ(Seconds(page->labelStateTime->text()), next - 1);
}

TEST_F(CouncilWarPageTest, ACouncilWithoutOccupantHidesThePortraitAndAnEndedTermShowsNoTimeLeft) {
  Serve("", "", "", -30);
  auto page = OpenPage();
  EXPECT_FALSE(Shown(page->commanderProfile));
  EXPECT_FALSE(Shown(page->widgetName));
  EXPECT_EQ(page->labelGuild->text(), "");
  EXPECT_EQ(page->labelStateTime->text(), "00:00:00");

  // An occupant with no guild: an empty tag and the nickname.
  Serve("acc-2", "", "Orin", 600);
  page->SetContents(UiEventCouncilWar::kEventCode);
  Settle();
  EXPECT_EQ(page->labelGuild->text(), "");
  EXPECT_EQ(Plain(page->labelName), "Orin");
  EXPECT_TRUE(Shown(page->widgetName));
}

TEST_F(CouncilWarPageTest, TheOccupantsNameAndGuildTagShowAsTypedWithoutMarkup) {
  // Names a player typed that would otherwise colour, underline or link the
  // labels; a one-letter tag inside the page's own brackets forms a tag too.
  struct Case {
    std::string guild, nickname, shownGuild;
  };
  const std::vector<Case> cases = {
      {"u", "[FF0000]Red", "[u]"},
      {"-", "[url=x]Link[/url]", "[-]"},
      {"[u]", "[u]Under[/u]", "[[u]]"},
  };
  Serve("acc-1", "ZX", "Vela", 600);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  for (const auto& c : cases) {
    Serve("acc-1", c.guild, c.nickname, 600);
    page->SetContents(UiEventCouncilWar::kEventCode);
    Settle();
    const auto guild = Widgets::ParseMarkup(page->labelGuild->text(), true);
    const auto name = Widgets::ParseMarkup(page->labelName->text(), true);
    EXPECT_EQ(guild.plain, c.shownGuild) << c.guild;
    EXPECT_TRUE(guild.runs.empty()) << c.guild;
    EXPECT_EQ(name.plain, c.nickname);
    EXPECT_TRUE(name.runs.empty()) << c.nickname;
  }
}

TEST_F(CouncilWarPageTest, ARefusedRequestChangesNothingShownAndTheMoveGoesToTheCouncilCell) {
  Serve("acc-1", "ZX", "Vela", 7200);
  auto page = OpenPage();
  answers[kInfoPath] = R"({"status":1001})";
  page->SetContents(UiEventCouncilWar::kEventCode);
  Settle();
  EXPECT_EQ(Plain(page->labelName), "Vela");
  EXPECT_TRUE(Shown(page->widgetName));

  Tap(page->buttonMove);
  EXPECT_EQ(shortcuts, std::vector<std::string>{std::string(UiEventCouncilWar::kSelectFieldPositionNode) + "|600|600||0"});
}

}  // namespace
}  // namespace CouncilWarPageTest
