// The scripted dispatch's cell (zov-client --field --dispatch X:Y): a text of
// another form is told so, a negative coordinate is told to be one, and a
// cell outside the map is told to be outside the map, before any page opens.
#include "startup/client/dispatch_run.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/frame_loop.h"
#include "startup/client/run_report.h"

namespace {

using Zov::Startup::ParseDispatchCell;

TEST(DispatchRunTest, TheCellIsReadAsXColonYAndACellBeyondAnyMapIsSaidToBeOutsideIt) {
  struct Case {
    const char* text;
    int x, y;  // -1: refused
    const char* error;
  };
  for (const Case& c : {
           Case{"105:100", 105, 100, ""},
           Case{"0:0", 0, 0, ""},
           Case{"1199:42", 1199, 42, ""},
           Case{"105", -1, -1, "takes a cell as X:Y"},
           Case{"105:", -1, -1, "takes a cell as X:Y"},
           Case{"-1:5", -1, -1, "takes a cell whose coordinates are not negative: -1:5"},
           Case{"-5:10", -1, -1, "takes a cell whose coordinates are not negative: -5:10"},
           Case{"5:-10", -1, -1, "takes a cell whose coordinates are not negative: 5:-10"},
           Case{"-:5", -1, -1, "takes a cell as X:Y"},
           Case{"--1:5", -1, -1, "takes a cell as X:Y"},
           Case{"1:2:3", -1, -1, "takes a cell as X:Y"},
           Case{"a:b", -1, -1, "takes a cell as X:Y"},
           Case{"1234567:5", -1, -1, "takes a cell inside the map: 1234567:5 is outside it"},
           Case{"5:99999999999999999999", -1, -1, "takes a cell inside the map: 5:99999999999999999999 is outside it"},
       }) {
    std::string error;
    const auto cell = ParseDispatchCell(c.text, &error);
    if (c.x < 0) {
      EXPECT_FALSE(cell) << c.text;
    } else {
      ASSERT_TRUE(cell) << c.text << ": " << error;
      EXPECT_EQ(cell->x, c.x);
      EXPECT_EQ(cell->y, c.y);
    }
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// The map's cells run from 0 to the sector's size - 1 (1200 cells by default)
// on each axis: a dispatch beyond them stops at once with the reason, as a
// refused dispatch does, and opens no page.
TEST(DispatchRunTest, ACellOutsideTheMapIsRefusedWithTheMapsExtent) {
  Engine::StaticReset::ResetAll();
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  Zov::Startup::RunReport::SetOutput(out);
  for (const auto& [cell, line] : {std::pair{Engine::Vector2Int{1200, 3}, "dispatch: the cell 1200:3 is outside the map (0 to 1199 on each axis)"},
                                   std::pair{Engine::Vector2Int{3, 5000}, "dispatch: the cell 3:5000 is outside the map (0 to 1199 on each axis)"}}) {
    Zov::Startup::DispatchRunOptions options;
    options.cell = cell;
    int frames = 0;
    EXPECT_EQ(Zov::Startup::RunDispatch(options, [&frames] { ++frames; }, [] { return false; }), 5);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(Zov::Startup::RunReport::LastStep(), line);
  }
  EXPECT_EQ(Zov::Startup::DispatchCellProblem({1199, 1199}), "");
  Zov::Startup::RunReport::SetOutput(stdout);
  std::fclose(out);
  Engine::StaticReset::ResetAll();
}

}  // namespace
