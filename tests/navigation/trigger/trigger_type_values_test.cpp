// Trigger kinds: typed values with their conversion rule, strict value
// comparison, and facts built from the nested state enumerations.
#include "navigation/trigger/trigger_type.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace TT = Zov::Data::Local::Trigger::TriggerType;

class TriggerTypeValuesTest : public ZovTest::LoopFixture {};

TEST_F(TriggerTypeValuesTest, ValuesConvertWithTheInvariantRuleOrGiveTheDefaultAndAnErrorLine) {
  TT::TriggerUpgrade condition;
  // Six texts go in and five stay: "12", "True", "x7", "2.5" and "" at indexes 0 to 4. The reads
  // below use these shifted indexes.
  condition.SetValues({"12", "none", "True", "x7", "2.5", ""});
  ASSERT_EQ(condition.ValueCount(), 5u) << "\"none\" leaves no gap";
  ZovTest::LogCapture log;
  EXPECT_EQ(condition.GetValue<int32_t>(0), 12);
  EXPECT_TRUE(condition.GetValue<bool>(1));
  EXPECT_EQ(condition.GetValue<std::string>(2), "x7");
  EXPECT_FLOAT_EQ(condition.GetValue<float>(3), 2.5f);
  EXPECT_EQ(condition.GetValue<int64_t>(4), 0) << "an empty text is the default, without an error";
  EXPECT_EQ(condition.GetValue<int32_t>(9), 0) << "outside the values";
  // Has to stand before the read of "x7" as a number, which is the first one to log. Up to here
  // neither the empty text nor the index outside the range has caused an error line.
  EXPECT_FALSE(log.Contains("ExtensionConvert.ConvertTo()"));
  EXPECT_EQ(condition.GetValue<int32_t>(2), 0);
  EXPECT_TRUE(log.Contains("ExtensionConvert.ConvertTo()"));

  condition.SetValue(1, "False");
  // Index 5 equals the current count, so the value is appended. Index 9 would leave a gap and is
  // dropped, which makes the final count 6.
  condition.SetValue(5, "added");
  condition.SetValue(9, "ignored: not the next index");
  EXPECT_FALSE(condition.GetValue<bool>(1));
  EXPECT_EQ(condition.ValueCount(), 6u);
}

TEST_F(TriggerTypeValuesTest, FactsFromStatesCompareAsTheirNames) {
  TT::TriggerUI popupClosed;
  popupClosed.SetTarget("Popup");
  popupClosed.SetValues({"Close"});
  auto fact = std::make_shared<TT::TriggerUI>("Popup", TT::TriggerUI::UIState::Close);
  auto page = std::make_shared<TT::TriggerUI>("Page", TT::TriggerUI::UIState::Close);
  popupClosed.SetTriggerData(fact);
  popupClosed.SetTriggerData(page);  // another target: the held fact stays
  EXPECT_TRUE(popupClosed.Check());
  // Target and values are compared apart: the page fact also carries "Close" and is turned down
  // for its target alone.
  EXPECT_TRUE(popupClosed.ValueEquals(*fact));
  EXPECT_FALSE(popupClosed.TargetEquals(*page));
  // Drops the held fact. Without one, Check is false even though the trigger still has its target.
  popupClosed.ClearInputData();
  EXPECT_FALSE(popupClosed.Check());

  struct Case {
    TT::TriggerPtr fact;
    const char* value;
  };
  // Each state given as an enumerator must come out at index 0 as the enumerator's name, because
  // conditions compare texts.
  for (const Case& c : {Case{std::make_shared<TT::TriggerEpisode>("e", TT::TriggerEpisode::EpisodeState::Ing), "Ing"},
                        Case{std::make_shared<TT::TriggerFocus>("f", TT::TriggerFocus::FocusState::End), "End"},
                        Case{std::make_shared<TT::TriggerWait>("w", TT::TriggerWait::WaitState::Start), "Start"},
                        Case{std::make_shared<TT::TriggerMissionState>("m", TT::TriggerMissionState::MissionState::ReadyToReward),
                             "ReadyToReward"},
                        Case{std::make_shared<TT::TriggerTiming>("t", TT::TriggerTiming::TimingType::MailUnreadAdd),
                             "MailUnreadAdd"},
                        Case{std::make_shared<TT::TriggerChapterState>("c", TT::TriggerChapterState::ChpaterState::BeforeWatched),
                             "BeforeWatched"},
                        Case{std::make_shared<TT::TriggerModuleState>("m", TT::TriggerModuleState::ModuleState::Constructable),
                             "Constructable"}}) {
    EXPECT_EQ(c.fact->Value(0), c.value);
  }
  // The number and the flag are stored as texts in argument order, the flag with a capital letter
  // as "True".
  TT::TriggerUpgrade upgrade("Module:radar", 3, true);
  EXPECT_EQ(upgrade.Values(), (std::vector<std::string>{"3", "True"}));
}

TEST_F(TriggerTypeValuesTest, AValueThatDoesNotConvertLogsOnceForEachTextSet) {
  TT::TriggerLevel condition;
  condition.SetTarget("Commander");
  condition.SetValues({"x", "High"});
  ZovTest::LogCapture log;
  // Checked at every fact that reaches it: the bad level is told once, not per fact.
  for (int level : {1, 2, 3}) {
    condition.SetTriggerData(std::make_shared<TT::TriggerLevel>("Commander", level));
    EXPECT_TRUE(condition.Check()) << "a level that is no number reads as 0";
  }
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  // The record of a told error belongs to the stored text, not to the type asked for, so reading
  // it as float adds no line.
  EXPECT_EQ(condition.GetValue<float>(0), 0.0f);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "the same text read as another type";

  // Setting a value clears that record for the new text: "y" is told at the first read and not at
  // the second. SetValues does the same below, which brings the total to 3.
  condition.SetValue(0, "y");
  EXPECT_EQ(condition.GetValue<int32_t>(0), 0);
  EXPECT_EQ(condition.GetValue<int32_t>(0), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u) << "a new text is told again, once";
  condition.SetValues({"z"});
  EXPECT_FALSE(condition.GetValue<bool>(0));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
}

TEST_F(TriggerTypeValuesTest, AValueTheFactLacksFailsTheStrictComparison) {
  TT::TriggerUpgrade condition;
  condition.SetTarget("Module:radar");
  // The second value is an empty text, yet it still has to be present in the fact. A fact holding
  // just "3" fails, although reading its missing value would also give the default.
  condition.SetValues({"3", ""});
  TT::TriggerUpgrade shortFact("Module:radar", std::vector<std::string>{"3"});
  EXPECT_FALSE(condition.ValueEquals(shortFact));
  // With no values of its own the trigger has nothing to compare, so a fact with any values
  // passes.
  TT::TriggerUpgrade noValues;
  noValues.SetTarget("Module:radar");
  EXPECT_TRUE(noValues.ValueEquals(shortFact));
}

}  // namespace
