/*
 * Checks two ways in which web data is read: event alarm texts are split at the slashes into type,
 * code and id, and a response is built from JSON, where missing fields take defaults, a text can
 * fill an integer field and unusable input gives no response.
 */
#include "data/records/web_envelope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Zov::Net::Web::event_plural_type;

TEST(WebEnvelope, EventAlarmsSplitIntoTypeCodeAndId) {
  struct Case {
    std::string text;
    event_plural_type type;
    int32_t code;
    std::string id;
  };
  // Each part falls back by itself: none for the type, -1 for the code, empty for the id. So
  // "1/30001x" keeps overlap and loses just its code, and 99999999999, too large for int32_t,
  // gives -1 as well.
  const std::vector<Case> cases = {
      {"1/30001/abc", event_plural_type::overlap, 30001, "abc"},
      {"0", event_plural_type::none, -1, ""},
      {"0/12", event_plural_type::none, 12, ""},
      {"1/2/x/ignored", event_plural_type::overlap, 2, "x"},
      {"junk/also", event_plural_type::none, -1, ""},
      {"", event_plural_type::none, -1, ""},
      // The parts are read as every number sent as text is: blanks around and
      // one sign allowed, nothing else.
      {" 1 / +30001 /x", event_plural_type::overlap, 30001, "x"},
      {"+1/-5", event_plural_type::overlap, -5, ""},
      {"1/30001x", event_plural_type::overlap, -1, ""},
      {"1/99999999999", event_plural_type::overlap, -1, ""},
  };
  Zov::Net::Web::Extra extra;
  for (const auto& c : cases) extra.event_alarm.push_back(c.text);
  const auto alarms = Zov::Net::Web::GetEventAlarmList(extra);
  // Every text must give an entry, the empty one too, or the loop below would pair alarms with the
  // wrong cases.
  ASSERT_EQ(alarms.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(alarms[i].type, cases[i].type) << cases[i].text;
    EXPECT_EQ(alarms[i].event_code, cases[i].code) << cases[i].text;
    EXPECT_EQ(alarms[i].event_id, cases[i].id) << cases[i].text;
  }
}

TEST(WebEnvelope, ResponseDefaultsAndExtraBlock) {
  // The JSON has no extra block, yet the response holds one with its own defaults, where
  // force_value starts at -1 and not at 0.
  auto absent = Zov::Net::Web::BuildResponse<Zov::Net::Web::ResponseBase>(R"({"status":3,"message":"m"})");
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->status, 3);
  ASSERT_TRUE(absent->extra);
  EXPECT_EQ(absent->extra->force_value, -1);
  EXPECT_EQ(absent->extra->refresh_flag, 0);
  EXPECT_EQ(absent->extra->ship_cost, 0);
  // A text for an integer field is parsed; a number for a text field is ignored.
  auto mixed = Zov::Net::Web::BuildResponse<Zov::Net::Web::ResponseBase>(R"({"status":"5","message":5})");
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->status, 5);
  EXPECT_EQ(mixed->message, "");
  EXPECT_FALSE(Zov::Net::Web::BuildResponse<Zov::Net::Web::ResponseBase>(""));
  // 42 is valid JSON but no object, so it gives no response, just as empty text does.
  EXPECT_FALSE(Zov::Net::Web::BuildResponse<Zov::Net::Web::ResponseBase>("42"));
}

}  // namespace
