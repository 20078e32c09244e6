// A mail's "location|x:y" link: only a well-formed cell inside the sector
// becomes a field jump; everything else a sender could write is no jump.
#include <gtest/gtest.h>

#include "core/field/field_position.h"
#include "navigation/shortcut/mail_link.h"

namespace {

TEST(MailLinkTest, AWellFormedCellInsideTheSectorIsAJump) {
  const int last = Zov::FieldPosition::SectorSize() - 1;
  // The edge is one below the sector size, the largest coordinate that still passes. The next test
  // uses the sector size itself, which is refused.
  const auto edge = "location|" + std::to_string(last) + ":0";
  struct Case {
    std::string link;
    int x, y;
  };
  // Leading zeros do not spoil a link: "007:8" comes out as the cell 7, 8.
  for (const Case& c : {Case{"location|12:34", 12, 34}, Case{"location|0:0", 0, 0}, Case{edge, last, 0},
                        Case{"location|007:8", 7, 8}}) {
    SCOPED_TRACE(c.link);
    const auto cell = Zov::Shortcut::ParseLocationLink(c.link);
    // Stops the test on an empty result, before the dereferences below.
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->x, c.x);
    EXPECT_EQ(cell->y, c.y);
  }
}

TEST(MailLinkTest, AnythingElseIsNoJump) {
  const auto outside = "location|" + std::to_string(Zov::FieldPosition::SectorSize()) + ":1";
  // Covers signs (a plus too), a number too large for 32 bits, a third or missing part, a space,
  // hex, a fraction, a capital in the prefix, a missing bar, another link type, a trailing newline
  // and a non-ASCII character in a digit's place.
  for (const std::string& link : {std::string("location|-1:5"), std::string("location|+1:5"), outside,
                                 std::string("location|99999999999:1"), std::string("location|1:2:3"),
                                 std::string("location|1"), std::string("location|:5"), std::string("location|5:"),
                                 std::string("location|1 :2"), std::string("location|0x1:2"),
                                 std::string("location|1.5:2"), std::string("Location|1:2"),
                                 std::string("location1:2"), std::string("webview|1:2"), std::string(""),
                                 std::string("location|1:2\n"), std::string("location|\xef\xbc\x91:2")}) {
    SCOPED_TRACE(link);
    EXPECT_FALSE(Zov::Shortcut::ParseLocationLink(link));
  }
}

}  // namespace
