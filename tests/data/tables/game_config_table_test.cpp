/*
 * Loads one configuration table of key and text pairs and reads every key through each typed
 * getter, to show that a value that cannot be read as the requested type gives zero or false
 * without logging. The fixture fills the table before the test body runs.
 */
#include "data/tables/game_config_table.h"

#include <gtest/gtest.h>

#include "data/tables/manager_decl.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;

class GameConfigTableTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The values cover the awkward forms: blanks around a number, a decimal comma, an exponent, an
    // empty text and a bare JSON number. TYPE is left out of many rows, and the getters work
    // without it.
    ASSERT_TRUE(TableMgr::game_config.LoadTable(R"([
      {"KEY":"ONE","VALUE":"1","TYPE":"int"},
      {"KEY":"NEGATIVE","VALUE":" -1 "},
      {"KEY":"ZERO","VALUE":"0"},
      {"KEY":"HALF","VALUE":"1.5","TYPE":"float"},
      {"KEY":"COMMA","VALUE":"1,5"},
      {"KEY":"EXPONENT","VALUE":"2.5e2"},
      {"KEY":"BIG","VALUE":"3000000000","TYPE":"long"},
      {"KEY":"WORD","VALUE":"true"},
      {"KEY":"EMPTY","VALUE":""},
      {"KEY":"NUMBER","VALUE":42},
      {"KEY":"RATE","VALUE":"0.01","TYPE":"float"}
    ])",
                                                false));
  }
};

TEST_F(GameConfigTableTest, ReadersNeverFail) {
  struct Case {
    const char* key;
    int32_t i;
    int64_t l;
    float f;
    bool is;
  };
  // The integer getters refuse anything but a whole number in range, so "1.5" and "2.5e2" give 0
  // while the float getter reads 1.5 and 250. Is() holds for the value 1 alone; even the text
  // "true" is false.
  const Case cases[] = {
      {"ONE", 1, 1, 1.0f, true},
      {"NEGATIVE", -1, -1, -1.0f, false},
      {"ZERO", 0, 0, 0.0f, false},
      {"HALF", 0, 0, 1.5f, false},
      {"COMMA", 0, 0, 0.0f, false},
      {"EXPONENT", 0, 0, 250.0f, false},
      {"BIG", 0, 3000000000LL, 3e9f, false},
      {"WORD", 0, 0, 0.0f, false},
      {"EMPTY", 0, 0, 0.0f, false},
      {"NUMBER", 42, 42, 42.0f, true},
      {"MISSING", 0, 0, 0.0f, false},
  };
  ZovTest::LogCapture log;
  for (const auto& c : cases) {
    EXPECT_EQ(TableMgr::game_config.GetInt(c.key), c.i) << c.key;
    EXPECT_EQ(TableMgr::game_config.GetLong(c.key), c.l) << c.key;
    EXPECT_EQ(TableMgr::game_config.GetFloat(c.key), c.f) << c.key;
    // Widening the expected float is exact for these values, 3e9 included, so equality can be
    // used; 0.01 has no exact float and is checked separately.
    EXPECT_EQ(TableMgr::game_config.GetDouble(c.key), static_cast<double>(c.f)) << c.key;
    EXPECT_EQ(TableMgr::game_config.Is(c.key), c.is) << c.key;
  }
  // The double reader keeps the decimal a rate is written as.
  EXPECT_EQ(TableMgr::game_config.GetDouble("RATE"), 0.01);
  // Going through a float would give about 143.999997, cut to 143.
  EXPECT_EQ(static_cast<int64_t>(TableMgr::game_config.GetDouble("RATE") * 14400), 144);
  EXPECT_EQ(log.Lines().size(), 0u) << "the readers log nothing";
  EXPECT_EQ(TableMgr::game_config.GetString("HALF"), "1.5");
  EXPECT_EQ(TableMgr::game_config.GetString("NUMBER"), "42");
  EXPECT_EQ(TableMgr::game_config.GetString("MISSING"), "");
  EXPECT_EQ(TableMgr::game_config.GetInt("one"), 0) << "keys compare exactly";
}

}  // namespace
