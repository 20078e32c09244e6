// What screens write into buttons and labels: handler lists, localised texts,
// colours by list entry and table row, counts against needs, and the live
// countdowns on the loop's fake clock.
#include "ui/framework/ui_extension_label.h"

#include <gtest/gtest.h>

#include <limits>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/field/field_config.h"
#include "core/time/timer.h"
#include "data/tables/core_text_services.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "ui/kit/ui_sound_event.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/x/xui_color_list.h"

namespace {

namespace Ext = Zov::Scene::Ui::Extension;
namespace ExtLabel = Zov::Scene::Ui::ExtensionUILabel;
using Engine::Ref;
using Engine::SceneObject;

class UiExtensionLabelTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The colour list is the built-in one.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":104830,"ENG":"d"},{"KEY":101495,"ENG":"Common"},{"KEY":101500,"ENG":"Legend"},
            {"KEY":100001,"ENG":"Attack"}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::color_hex.LoadTable(
        R"([{"KEY":10,"HEX_COLOR":"101010"},{"KEY":11,"HEX_COLOR":"111111"},{"KEY":12,"HEX_COLOR":"121212"},
            {"KEY":13,"HEX_COLOR":"131313"},{"KEY":14,"HEX_COLOR":"141414"},{"KEY":15,"HEX_COLOR":"151515"},
            {"KEY":16,"HEX_COLOR":"160000"},{"KEY":17,"HEX_COLOR":"170000"},{"KEY":63,"HEX_COLOR":"630000"}])",
        false));
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    Zov::Table::InstallCoreTextServices();
    label = SceneObject::Create("label")->AddComponent<Widgets::Label>();
  }
  void TearDown() override {
    LoopFixture::TearDown();
    Engine::Application::SetResourcesPath("");
  }
  // Whole frames of the fixture's 0.02 seconds.
  void Advance(double seconds) { StepFrames(static_cast<int>(seconds / 0.02 + 0.5)); }
  Ref<Widgets::Label> label;
};

Engine::Color Hex(int value) {
  const float c = static_cast<float>(value) / 255.0f;
  return Engine::Color(c, c, c);
}
Engine::Color Red(int value) { return Engine::Color(static_cast<float>(value) / 255.0f, 0, 0); }

TEST_F(UiExtensionLabelTest, SetClickEventLeavesOnlyTheLastActionAndAddKeepsTheEarlierOnes) {
  auto button = SceneObject::Create("button")->AddComponent<Widgets::Button>();
  std::vector<std::string> ran;
  Ext::SetClickEvent(button, [&] { ran.push_back("first"); });
  Ext::SetClickEvent(button, [&] { ran.push_back("second"); });
  Ext::AddClickEvent(button, [&] { ran.push_back("added"); });
  button->onClick.Execute();
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "added"}));

  // An empty action is accepted when set and fails, logged, when clicked.
  ZovTest::LogCapture log;
  Ext::SetClickEvent(button, nullptr);
  EXPECT_EQ(button->onClick.size(), 1u);
  button->onClick.Execute();
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1u);

  // The sound helpers reach the button's sound component, and nothing else.
  using DevKit_::UI_::UISound_::UISoundEvent;
  Ext::SetCustomUISound(button, 7);  // no component yet: nothing happens
  Ext::SetCustomUISound(Ref<Widgets::Button>(), 7);
  auto sound = button->sceneObject()->AddComponent<UISoundEvent>();
  Ext::SetCustomUISound(button, 301010);
  EXPECT_EQ(sound->audioKey, 301010);
  Ext::ClearCustomUISound(button);
  EXPECT_EQ(sound->audioKey, 0);
  Ext::SetEnableUISound(button, false);
  EXPECT_FALSE(sound->enabled());
  Ext::SetEnableUISound(button, true);
  EXPECT_TRUE(sound->enabled());

  auto toggle = SceneObject::Create("toggle")->AddComponent<Widgets::Toggle>();
  int changes = 0;
  toggle->onChange.Add([&] { changes += 100; });
  Ext::SetChangeEvent(toggle, [&] { ++changes; });
  toggle->onChange.Execute();
  EXPECT_EQ(changes, 1);
}

TEST_F(UiExtensionLabelTest, LabelTextsAsOneTable) {
  struct Case {
    const char* what;
    std::function<void()> write;
    std::string text;
    bool result = true;
  };
  bool result = true;
  const std::string red0 = XUIColorList::SharedColorString(0);
  ASSERT_EQ(red0, "[FF0000]");
  const std::vector<Case> cases = {
      {"localized", [&] { Ext::SetLocalized(label, 100001); }, "Attack"},
      {"grade 1", [&] { Ext::SetStringEquipGrade(label, 1); }, "Common"},
      {"grade 6", [&] { Ext::SetStringEquipGrade(label, 6); }, "Legend"},
      {"grade 7 leaves it", [&] { Ext::SetStringEquipGrade(label, 7); }, "Legend"},
      {"kmb", [&] { Ext::SetKMB(label, 1500); }, "1.5K"},
      {"kmb short of need", [&] { Ext::SetKMB(label, 999, 1000); }, "[ff0000]999[-]"},
      {"kmb at need", [&] { Ext::SetKMB(label, 1000, 1000); }, "1K"},
      {"comma", [&] { Ext::SetComma(label, 1234567); }, "1,234,567"},
      {"comma short of need", [&] { Ext::SetComma(label, 0, 1); }, "[-][ff0000]0"},
      {"comma at need", [&] { Ext::SetComma(label, 5, 5); }, "5"},
      {"count", [&] { Ext::SetCount(label, 12345, 2); }, "12.3K"},
      {"need short", [&] { result = Ext::SetNeed(label, 5, 10, 1); }, red0 + "10[-]", false},
      {"need met", [&] { result = Ext::SetNeed(label, 10, 10, 1); }, "10", true},
      {"count need short", [&] { result = Ext::SetCountNeed(label, 0, 1, 1); }, red0 + "0[-]/1", false},
      {"count need met", [&] { result = Ext::SetCountNeed(label, 1500, 1000, 2); }, "1.5K/1K", true},
      {"position list", [&] { Ext::SetPosition(label, std::vector<int32_t>{120, -4}); }, "X 120 : Y -4"},
      {"position", [&] { Ext::SetPosition(label, 3, 7); }, "X 3 : Y 7"},
      {"dhms seconds", [&] { Ext::SetDHMSFromSeconds(label, 3725.4); }, "01:02:05"},
      {"dhms ticks", [&] { Ext::SetDHMSFromTicks(label, 0); }, "00:00:00"},
      {"dhms a day", [&] { Ext::SetDHMSFromSeconds(label, 90061); }, "1d 01:01:01"},
  };
  for (const auto& c : cases) {
    result = true;
    c.write();
    EXPECT_EQ(label->text(), c.text) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
  }
  // Counting against a need paints the label white whatever it was.
  label->color = Engine::Color(0, 0, 1);
  Ext::SetCountNeed(label, 0, 1, 1);
  EXPECT_EQ(label->color, Engine::Color::white());
}

// A countdown sets its label once a second through a text kept between
// calls: every call shows exactly the text of its own span, whatever this or
// another label was given before (a longer text with days, a shorter one).
TEST_F(UiExtensionLabelTest, ACountdownLabelShowsEverySecondAsItsSpanReads) {
  auto other = SceneObject::Create("other")->AddComponent<Widgets::Label>();
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{11 * 86400 + 3661, "11d 01:01:01"}, {86400, "1d 00:00:00"}, {86399, "23:59:59"}, {3600, "01:00:00"},
               {61, "00:01:01"},  {1, "00:00:01"}, {0, "00:00:00"}, {-5, "00:00:00"}, {100 * 86400 + 59, "100d 00:00:59"}};
  for (const auto& c : cases) {
    Ext::SetDHMSFromSeconds(label, c.seconds);
    Ext::SetDHMSFromSeconds(other, c.seconds + 86400 * 3 + 1);
    EXPECT_EQ(label->text(), c.text) << c.seconds;
    EXPECT_EQ(label->text(), Ext::ToDHMS(Engine::TimeSpan::FromSecondsWhole(static_cast<int64_t>(c.seconds)))) << c.seconds;
  }
  // Counting down over a day's and a minute's edge, one second a call.
  std::vector<std::string> shown;
  for (int s = 86401; s >= 86398; --s) {
    Ext::SetDHMSFromSeconds(label, s);
    shown.push_back(label->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"1d 00:00:01", "1d 00:00:00", "23:59:59", "23:59:58"}));
  // Seconds past the longest span (an age reckoned from a server's time at
  // the end of its range) show that span.
  Ext::SetDHMSFromSeconds(label, 1e300);
  EXPECT_EQ(label->text(), Ext::ToDHMS(Engine::TimeSpan(std::numeric_limits<int64_t>::max())));
  // No time is left until a moment that far before now.
  Ext::SetLeftDHMSFromSeconds(label, -1e300);
  EXPECT_EQ(label->text(), "00:00:00");
  // A date's own day of the month stands as the day count.
  Ext::SetDHMS(label, Engine::DateTime(2026, 3, 7, 4, 5, 6));
  EXPECT_EQ(label->text(), "7d 04:05:06");
  Ext::SetDHMS(Ref<Widgets::Label>(), Engine::TimeSpan::FromSecondsWhole(5));  // no label: nothing to set
}

TEST_F(UiExtensionLabelTest, ColoursComeFromTheListAndTheColourTable) {
  Ext::SetColorNotEnough(label);
  EXPECT_EQ(label->color, Engine::Color(1, 0, 0));
  Ext::SetColor(label, 100000);  // past the list's end
  EXPECT_EQ(label->color, Engine::Color::white());
  EXPECT_EQ(XUIColorList::SharedColorString(100000), "[-]");

  EXPECT_EQ(Ext::GetGradeColor(1), Hex(0x10));
  EXPECT_EQ(Ext::GetGradeColor(6), Hex(0x15));
  EXPECT_EQ(Ext::GetGradeColor(7), Engine::Color::white());
  const std::vector<std::pair<int, int>> shipGrades = {{1, 0x10}, {2, 0x11}, {3, 0x11}, {4, 0x12}, {9, 0x14},
                                                       {10, 0x15}, {11, 0x10}, {0, 0x10}};
  for (const auto& [grade, row] : shipGrades) EXPECT_EQ(Ext::ShipGradeColor(grade), Hex(row)) << grade;
  EXPECT_EQ(Ext::GetHexColor(99), Engine::Color::white());

  // Guild colours are held to the configured rows 16 .. 63.
  Zov::FieldConfig::SetInstance(std::make_shared<Zov::FieldConfig>());
  EXPECT_EQ(Ext::GetGuildAreaColor(0), Red(0x16));
  EXPECT_EQ(Ext::GetGuildAreaColor(1), Red(0x17));
  EXPECT_EQ(Ext::GetGuildAreaColor(-5), Red(0x16));
  EXPECT_EQ(Ext::GetGuildAreaColor(500), Red(0x63));
  EXPECT_EQ(Ext::GetGuildAreaColor(2), Engine::Color::white());  // row 18 is missing
  // A range configured upside down holds every index to its start row.
  auto inverted = std::make_shared<Zov::FieldConfig>();
  inverted->GuildColorStartIndex = 17;
  inverted->GuildColorEndIndex = 16;
  Zov::FieldConfig::SetInstance(inverted);
  for (int32_t index : {0, 3, -5, 500}) EXPECT_EQ(Ext::GetGuildAreaColor(index), Red(0x17)) << index;
}

TEST_F(UiExtensionLabelTest, ALeftTimeCountdownCutsToWholeSecondsAndEndsAfterTheLastPositiveSecond) {
  const auto now = Vantel::Utility::Timer::Now();
  int ended = 0;
  ExtLabel::SetLeftTime(label, Engine::DateTime::MinValue(), [&] { ++ended; });
  EXPECT_EQ(label->text(), "00:00:00");
  ExtLabel::SetLeftTime(label, Engine::DateTime::MinValue(), std::string("ends in {0}"), [&] { ++ended; });
  EXPECT_EQ(label->text(), "ends in 00:00:00");

  // 3.5 seconds left at the first tick (the first frame after the call).
  const auto end = now.AddSeconds(3.52);
  ExtLabel::SetLeftTime(label, end, [&] { ++ended; });
  std::vector<std::string> shown;
  for (int second = 0; second < 6; ++second) {
    label->text("-");
    Advance(second == 0 ? 0.02 : 1.0);
    shown.push_back(label->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "00:00:00", "-", "-"}));
  EXPECT_EQ(ended, 1);

  // A second countdown replaces the first; disposing the control stops it.
  int firstEnded = 0;
  ExtLabel::SetLeftTime(label, Vantel::Utility::Timer::Now().AddSeconds(10), [&] { ++firstEnded; });
  ExtLabel::SetLeftTime(label, Vantel::Utility::Timer::Now().AddSeconds(100), std::string("{0} left"), nullptr);
  Advance(1.0);
  EXPECT_EQ(label->text(), "00:01:39 left");
  ExtLabel::DisposeControl(label);
  label->text("stopped");
  Advance(20.0);
  EXPECT_EQ(label->text(), "stopped");
  EXPECT_EQ(firstEnded, 0);
}

// An end in epoch seconds is the server's: one past the calendar is a
// countdown that runs on, never an error out of the screen that sets it.
TEST_F(UiExtensionLabelTest, ALeftTimeInEpochSecondsPastTheCalendarRunsOn) {
  const auto nowSeconds = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  ExtLabel::SetLeftTime(label, nowSeconds + 100, 0, nullptr);
  Advance(1.0);
  EXPECT_EQ(label->text(), "00:01:39");
  for (const int64_t end : {int64_t{400'000'000'000}, INT64_MAX}) {
    SCOPED_TRACE(end);
    int ended = 0;
    label->text("-");
    ASSERT_NO_THROW(ExtLabel::SetLeftTime(label, end, 0, [&] { ++ended; }));
    Advance(1.0);
    EXPECT_NE(label->text(), "-");
    EXPECT_NE(label->text(), "00:00:00");
    EXPECT_EQ(ended, 0);
  }
  ExtLabel::DisposeControl(label);
}

TEST_F(UiExtensionLabelTest, ARemainTimerShowsTotalHoursAndTheCreditCostUntilItIsDisposed) {
  const double now = Vantel::Utility::Timer::SynchronizedSecond();
  auto timer = Ext::SetRemainTimeWithTimer(label, now + 90061);
  for (int frame = 0; frame < 60 && label->text().empty(); ++frame) StepFrame();
  EXPECT_EQ(label->text(), "25:01:01");
  Advance(1.0);
  EXPECT_EQ(label->text(), "25:01:00");
  timer->Dispose();
  label->text("-");
  Advance(2.0);
  EXPECT_EQ(label->text(), "-");

  label->text("");
  auto credit = Ext::SetRemainTimeToCreditWithTimer(label, Vantel::Utility::Timer::SynchronizedSecond() + 1000, 2.5f);
  for (int frame = 0; frame < 60 && label->text().empty(); ++frame) StepFrame();
  EXPECT_EQ(label->text(), "2,500");
  credit->Dispose();

  // An end already past gives the null timer, which shows 0 at once.
  auto past = Ext::SetRemainTimeWithTimer(label, now - 5);
  EXPECT_EQ(label->text(), "00:00:00");
}

TEST_F(UiExtensionLabelTest, TweenTimingAndTheNumberParser) {
  auto tween = SceneObject::Create("tween")->AddComponent<Widgets::TweenAlpha>();
  tween->delay = 0.25f;
  tween->duration = 0.5f;
  EXPECT_FLOAT_EQ(Ext::RxDuration(*tween.Get()), 0.75f);
  EXPECT_EQ(Ext::RxTimeSpan(*tween.Get()).Ticks(), 7'500'000);
  EXPECT_EQ(Ext::RxScheduler(*tween.Get()), Rx::Scheduler::MainThreadIgnoreTimeScale);
  tween->ignoreTimeScale = false;
  tween->useFixedUpdate = true;
  EXPECT_EQ(Ext::RxScheduler(*tween.Get()), Rx::Scheduler::MainThreadFixedUpdate);
  tween->useFixedUpdate = false;
  EXPECT_EQ(Ext::RxScheduler(*tween.Get()), Rx::Scheduler::MainThread);
  int fired = 0;
  auto subscription = Ext::RxTimer(*tween.Get()).Subscribe([&](const int64_t&) { ++fired; });
  Advance(0.7);
  EXPECT_EQ(fired, 0);
  Advance(0.1);
  EXPECT_EQ(fired, 1);

  EXPECT_FLOAT_EQ(Ext::ParseToFloat("1.5"), 1.5f);
  EXPECT_FLOAT_EQ(Ext::ParseToFloat(" -0.25 "), -0.25f);
  EXPECT_FLOAT_EQ(Ext::ParseToFloat("1e3"), 1000.0f);
  EXPECT_FLOAT_EQ(Ext::ParseToFloat("1,000.5"), 1000.5f);  // group separators before the point
  for (const char* bad : {"", "1.5.0", "abc", "1.5x", "0.5,0"}) EXPECT_THROW(Ext::ParseToFloat(bad), std::invalid_argument) << bad;
}

}  // namespace

namespace {

// A payment kind that can pay up to 100.
class Coins : public Zov::Scene::Ui::IPaymentItem {
 public:
  std::optional<std::string> GetIconAtlasName(int64_t) const override { return "icon_item"; }
  std::optional<std::string> GetIconSpriteName(int64_t) const override { return "coin"; }
  std::optional<std::string> GetPriceText(int64_t price) const override {
    if (price == 0) return std::nullopt;
    return std::to_string(price) + " coins";
  }
  bool IsAvailableForPurchase(int64_t price) const override { return price <= 100; }
  void OnTryToPayment(int64_t, OnResult) const override {}
};
class NotAPayment {};

TEST_F(UiExtensionLabelTest, PriceLabelsAskThePaymentKindsOneInstance) {
  EXPECT_EQ(Zov::Scene::Ui::Payment::Get<Coins>(), Zov::Scene::Ui::Payment::Get<Coins>());
  struct Case {
    int64_t price;
    std::string text;
    Engine::Color color;
  };
  for (const auto& c : std::vector<Case>{{100, "100 coins", Engine::Color::white()},
                                         {101, "101 coins", Engine::Color(1, 0, 0)},
                                         {0, "", Engine::Color::white()}}) {
    label->text("-");
    label->color = Engine::Color(0, 0, 1);
    EXPECT_EQ(ExtLabel::SetPriceText<Coins>(ExtLabel::SetPriceTextColor<Coins>(label, c.price), c.price), label);
    EXPECT_EQ(label->text(), c.text) << c.price;
    EXPECT_EQ(label->color, c.color) << c.price;
  }
  // A type that is no payment kind leaves the label untouched: neither the
  // text nor a colour that no payment kind would give.
  label->text("kept");
  label->color = Engine::Color(0, 0, 1);
  ExtLabel::SetPriceText<NotAPayment>(ExtLabel::SetPriceTextColor<NotAPayment>(label, 5), 5);
  EXPECT_EQ(label->text(), "kept");
  EXPECT_EQ(label->color, Engine::Color(0, 0, 1));
}

}  // namespace
