// The X label: its template tokens, the number styles and need marks, and
// the refreshed times on the fake clocks (the game clock and the device's).
#include "ui/kit/x/xui_label.h"

#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "core/x/x_date_time.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "support/loop_fixture.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/x/xui_color_list.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;

class XUILabelTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":5,"KOR":"자원","ENG":"Metal"},{"KEY":6,"ENG":""},{"KEY":7,"ENG":"Cost"}])", false));
    colors = SceneObject::Create("Colors")->AddComponent<XUIColorList>();
    colors->preset.color_list = {{Engine::Color(1, 0.294f, 0.294f, 1), "short"}, {Engine::Color(0, 1, 0, 1), "green"}};
    Engine::WallClock::SetFake(Engine::DateTime(2030, 1, 1, 12, 0, 0));
    Vantel::Utility::Timer::Init();
  }
  void TearDown() override {
    Engine::WallClock::UseSystem();
    LoopFixture::TearDown();
  }
  // Both clocks move: the game clock with the loop, the device's by hand.
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds / 0.1 + 0.5);
    for (int i = 0; i < frames; ++i) {
      Engine::WallClock::AdvanceFake(Engine::TimeSpan::FromTicks(Engine::TimeSpan::TicksPerSecond / 10));
      StepFrame(0.1);
    }
  }
  Ref<XUILabel> Make(const std::string& form = {}) {
    Ref<SceneObject> o = SceneObject::Create("Label");
    o->SetActive(false);
    o->AddComponent<Widgets::Label>();
    Ref<XUILabel> l = o->AddComponent<XUILabel>();
    l->form = form;
    o->SetActive(true);
    return l;
  }
  std::string Shown(const Ref<XUILabel>& l) { return l->label->text(); }

  Ref<XUIColorList> colors;
  const std::string M = "[FF4B4B]";
};

TEST_F(XUILabelTest, TheTemplateResolvesOnceAndCountsGoThroughIt) {
  Ref<XUILabel> l = Make("[@key5] {0}");
  EXPECT_EQ(l->text_format, "Metal {0}");
  EXPECT_EQ(Shown(l), "Metal {0}");  // shown until a setter replaces it
  l->SetCount(1234, 1);
  EXPECT_EQ(Shown(l), "Metal 1,234");
  EXPECT_EQ(l->text_type, XUILabel::EType::Count);

  Ref<XUILabel> plain = Make();
  const struct {
    int64_t count;
    int style;
    const char* text;
  } styles[] = {{1234567, 0, "1234567"}, {1234567, 1, "1,234,567"}, {1234567, 2, "1.2M"}, {1234567, 9, "1234567"}};
  for (const auto& s : styles) {
    plain->SetCount(s.count, s.style);
    EXPECT_EQ(Shown(plain), s.text) << s.style;
  }
  plain->Set("{0} stays");  // Set never goes through the template
  EXPECT_EQ(Shown(plain), "{0} stays");
  EXPECT_EQ(plain->text_type, XUILabel::EType::Normal);
}

TEST_F(XUILabelTest, TokensResolveWhereWellFormedAndStayAsWrittenOtherwise) {
  Ref<XUILabel> l = Make();
  const struct {
    std::string form;
    std::string resolved;
  } cases[] = {
      {"[@col0]Low[-]", M + "Low[-]"},
      {"[@col1][@col1]", "[00FF00][00FF00]"},     // every occurrence of the token
      {"[@col2]x", "[-]x"},                        // past the preset's end
      {"[@key5]:[@key7]", "Metal:[@key7]"},        // only the first token of a kind
      {"[@col0][@key7]", M + "Cost"},              // both kinds in one word
      {"[@key6] [@key0]", "Invalid Key : 6 Invalid Key : 0"},
      {"[@key +5 ]", "[@key"},                     // spaces split words: no bracket in the first
      {"[@key+5]", "Metal"},
      {"[@colx] @col0] [@col0", "[@colx] @col0] [@col0"},
      {"a  b", "a  b"},
  };
  for (const auto& c : cases) {
    l->form = c.form;
    l->MakeTextForm();
    EXPECT_EQ(l->text_format.substr(0, c.resolved.size()), c.resolved) << c.form;
  }
  EXPECT_EQ(l->ParseTableString(""), "");
  EXPECT_EQ(l->ParseColorString(""), "");
  l->SetByTableKey(6);
  EXPECT_EQ(Shown(l), "Invalid Key : 6");
  l->SetByTableKey(7);
  EXPECT_EQ(Shown(l), "Cost");
}

TEST_F(XUILabelTest, ACountBelowItsNeedIsMarkedForEachTemplateShape) {
  const struct {
    std::string format;
    int64_t count, need;
    std::string need_text, count_need_text;
  } cases[] = {
      {"", 5, 10, M + "10[-]", M + "5[-]/10"},
      {"", 10, 10, "10", "10/10"},
      {"Cost", 3, 5, "Cost [-]" + M + "5[-]", "Cost " + M + "3[-]/5"},
      {"Cost", 5, 5, "Cost 5", "Cost 5/5"},
      {"Cost {0}", 3, 5, "Cost [-]" + M + "5[-]", "Cost [-]" + M + "3[-]"},
      {"[00FF00]{0}/{1}", 3, 5, "[00FF00][-]" + M + "5[-]/{1}", "[00FF00][-]" + M + "3[-]/5"},
      {"[00FF00]{0}/{1}", 5, 5, "[00FF00]5/{1}", "[00FF00]5/5"},
  };
  Ref<XUILabel> l = Make();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format + " " + std::to_string(c.count));
    l->SetTextFormat(c.format);
    EXPECT_EQ(l->SetNeed(c.count, c.need, 0), c.count >= c.need);
    EXPECT_EQ(Shown(l), c.need_text);
    EXPECT_EQ(l->SetCountNeed(c.count, c.need, 0), c.count >= c.need);
    EXPECT_EQ(Shown(l), c.count_need_text);
    EXPECT_EQ(l->text_type, XUILabel::EType::CountNeed);
  }
  // Without a colour list the mark is only the closing markup.
  Engine::DestroyImmediate(colors);
  Ref<XUILabel> bare = Make();
  bare->SetCountNeed(1, 2, 0);
  EXPECT_EQ(Shown(bare), "[-]1[-]/2");
}

TEST_F(XUILabelTest, ParamsFillTheTemplatesHoles) {
  Ref<XUILabel> l = Make("[@key7] {0} of {1:N0}");
  l->SetParamsOf(std::string("gold"), int64_t{12000});
  EXPECT_EQ(Shown(l), "Cost gold of 12,000");
  EXPECT_EQ(l->text_type, XUILabel::EType::Params);
}

TEST_F(XUILabelTest, ACountdownRefreshesEachSecondAndEndsOnce) {
  Ref<XUILabel> l = Make("{0} left");
  int ended = 0;
  l->onTimerEnd.AddListener([&] { ++ended; });
  // Whole seconds from now (the device clock reads 12:00:00 sharp here).
  l->SetTime(int64_t{90}, 2);
  EXPECT_EQ(Shown(l), "00:01:30 left");
  l->SetTime(int64_t{3}, 2);
  EXPECT_EQ(Shown(l), "00:00:03 left");
  EXPECT_EQ(l->text_type, XUILabel::EType::TimeLeft);
  Run(0.1);  // the first frame refreshes at once
  EXPECT_EQ(Shown(l), "00:00:02 left");
  Run(1.0);
  EXPECT_EQ(Shown(l), "00:00:01 left");
  Run(1.0);
  EXPECT_EQ(Shown(l), "00:00:00 left");
  EXPECT_EQ(ended, 0);
  Run(1.0);  // one refresh after the moment passed
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(l->text_type, XUILabel::EType::Normal);
  EXPECT_EQ(Shown(l), "00:00:00 left");  // the last value stays
  Run(3.0);
  EXPECT_EQ(ended, 1);

  // No moment: zero time, and the kind stays what the ended countdown left.
  l->Set("-");
  l->SetTime(Engine::DateTime::MinValue(), 2);
  EXPECT_EQ(Shown(l), "00:00:00 left");
  EXPECT_EQ(l->text_type, XUILabel::EType::Normal);
}

// Kind 1 shows the moment itself (its day and clock) and keeps it through
// the refresh; kind 0 shows the time left once and, unlike a countdown, is
// never refreshed.
TEST_F(XUILabelTest, APassedTimeShowsItsMomentAndAPlainTimeIsShownOnce) {
  Ref<XUILabel> since = Make("{0} ago");
  since->SetTime(int64_t{-5}, 1);
  EXPECT_EQ(since->text_type, XUILabel::EType::TimePassed);
  const std::string moment = Zov::Scene::Ui::Extension::ToDHMS(since->time_target) + " ago";
  EXPECT_EQ(Shown(since), moment);
  EXPECT_NE(Shown(since).find("11:59:55"), std::string::npos);  // five seconds before noon
  Run(2.1);
  EXPECT_EQ(Shown(since), moment);

  Ref<XUILabel> once = Make("{0} left");
  once->SetTime(int64_t{90}, 0);
  EXPECT_EQ(once->text_type, XUILabel::EType::Time);
  const std::string shown = Shown(once);
  // Ninety seconds from the device clock, counted against the game clock.
  EXPECT_TRUE(shown == "00:01:30 left" || shown == "00:01:29 left") << shown;
  Run(2.5);
  EXPECT_EQ(Shown(once), shown);
}

TEST_F(XUILabelTest, TheTimerEndCallsWhatTheTemplateWired) {
  auto t = Engine::TemplateBuilder("Row")
               .Add<Widgets::Label>()
               .Add<XUILabel>({{"onTimerEnd.targets", std::vector<Engine::TemplateRef>{Engine::RefToObject("Expired")}},
                               {"onTimerEnd.messages", std::vector<std::string>{"MakeList"}}})
               .Child(Engine::TemplateBuilder("Expired").Add<XUIGrayScaler>())
               .Make();
  Ref<SceneObject> row = t->Instantiate();
  Ref<XUIGrayScaler> scaler = row->transform()->Find("Expired")->GetComponent<XUIGrayScaler>();
  Ref<Widgets::Label> text = row->GetComponent<Widgets::Label>();
  scaler->collider_list.push_back({});  // MakeList empties it
  row->GetComponent<XUILabel>()->SetTime(int64_t{1}, 2);
  Run(2.5);
  EXPECT_TRUE(scaler->collider_list.empty());
}

}  // namespace
