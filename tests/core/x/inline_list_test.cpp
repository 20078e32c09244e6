// A short list kept inside its record: the same values as a std::vector
// through growth, copies and moves, and the same reading and writing.
#include "core/x/inline_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "support/log_capture.h"

namespace InlineListTest {

using Cell = Zov::X::InlineList<int32_t, 2>;
using Zov::X::XJsonParser;

TEST(InlineListTest, KeepsItsValuesThroughGrowthCopiesAndMoves) {
  Cell list;
  std::vector<int32_t> model;
  for (int32_t n = 1; n <= 6; ++n) {
    // The value pushed is the list's own first: a growth must read it before
    // the room it lives in goes.
    if (list.empty()) {
      list.push_back(n);
      model.push_back(n);
    } else {
      list.push_back(list[0]);
      model.push_back(model[0]);
      ASSERT_EQ(list.back(), 1) << n;
      list.back() = n;
      model.back() = n;
    }
    ASSERT_EQ(list, model) << n;
    EXPECT_EQ(list.capacity() == 2, model.size() <= 2) << "inline room for two, the heap beyond";

    Cell copy = list;
    copy[0] = -1;  // a copy owns its values, inline or on the heap
    EXPECT_EQ(list, model) << n;
    Cell assigned{9, 9, 9, 9, 9, 9, 9};
    assigned = list;  // a larger list takes a smaller one's values and the reverse
    EXPECT_EQ(assigned, model) << n;
    Cell small{7};
    small = assigned;
    EXPECT_EQ(small, model) << n;

    Cell moved = std::move(copy);
    EXPECT_TRUE(copy.empty()) << n;  // NOLINT: the moved-from list is empty and usable
    copy.push_back(5);
    EXPECT_EQ(copy, (std::vector<int32_t>{5})) << n;
    EXPECT_EQ(moved.size(), model.size()) << n;
    EXPECT_EQ(moved[0], -1) << n;
    Cell target{1, 2, 3};
    target = std::move(moved);
    EXPECT_EQ(target.size(), model.size()) << n;
    EXPECT_TRUE(moved.empty()) << n;  // NOLINT
  }
  // It reads where a vector is wanted, and takes one.
  const std::vector<int32_t> asVector = list;
  EXPECT_EQ(asVector, model);
  Cell fromVector = std::vector<int32_t>{4, 5, 6};
  EXPECT_EQ(fromVector, (std::vector<int32_t>{4, 5, 6}));
  fromVector = std::vector<int32_t>{8};
  EXPECT_EQ(fromVector, (std::vector<int32_t>{8}));
  EXPECT_FALSE(fromVector == (std::vector<int32_t>{8, 0}));
  fromVector.resize(3, 2);
  EXPECT_EQ(fromVector, (std::vector<int32_t>{8, 2, 2}));
  fromVector.pop_back();
  fromVector.clear();
  EXPECT_TRUE(fromVector.empty());
}

// The same fields as a std::vector and as inline lists.
struct VectorCells : Zov::X::XObject {
  ZOV_RECORD(VectorCells, Zov::X::XObject, "Zov.Test.Cells.Vector")
  std::vector<int32_t> cell;
  std::vector<std::vector<int32_t>> corners;
  int32_t tail = 0;
  static void DescribeFields(Zov::X::Fields<VectorCells>& f) {
    f("cell", &VectorCells::cell)("corners", &VectorCells::corners)("tail", &VectorCells::tail);
  }
};

struct InlineCells : Zov::X::XObject {
  ZOV_RECORD(InlineCells, Zov::X::XObject, "Zov.Test.Cells.Inline")
  Cell cell;
  std::vector<Cell> corners;
  int32_t tail = 0;
  static void DescribeFields(Zov::X::Fields<InlineCells>& f) {
    f("cell", &InlineCells::cell)("corners", &InlineCells::corners)("tail", &InlineCells::tail);
  }
};

std::vector<std::string> Errors(const ZovTest::LogCapture& log, std::string_view className) {
  std::vector<std::string> lines = log.Texts(Engine::LogLevel::Error);
  for (std::string& line : lines) {
    if (const size_t at = line.find(className); at != std::string::npos) line.replace(at, className.size(), "<class>");
  }
  return lines;
}

TEST(InlineListTest, RecordsReadWriteAndRefuseItAsTheyDoAVector) {
  const char* cases[] = {
      R"({"cell":[3,4],"corners":[[1,2],[3,4]],"tail":1})",
      R"({"cell":[],"corners":[],"tail":1})",
      R"({"cell":[1,2,3,4,5],"corners":[[1,2,3],[],[7]],"tail":1})",  // past the inline room
      R"({"cell":null,"corners":null,"tail":1})",
      R"({"cell":[null,"7",2.5,true],"tail":1})",  // elements converted as a vector's are
      R"({"cell":{"a":1,"b":2},"tail":1})",        // an object's values, in order
      R"({"cell":5,"corners":[5,null,[1]],"tail":1})",
      R"({"cell":[1,9999999999,3],"tail":1})",      // the values before the failure stay; the rest is not read
      R"({"corners":[[1],[2,"x"]],"tail":1})",
      R"({"cell":[1],"cell":[2,3],"tail":1})",      // the last of a repeated key
  };
  for (const char* json : cases) {
    ZovTest::LogCapture vectorLog;
    std::shared_ptr<VectorCells> byVector;
    ASSERT_TRUE(XJsonParser::ToObject(byVector, json)) << json;
    const auto vectorErrors = Errors(vectorLog, VectorCells::FullName);
    ZovTest::LogCapture inlineLog;
    std::shared_ptr<InlineCells> byInline;
    ASSERT_TRUE(XJsonParser::ToObject(byInline, json)) << json;
    EXPECT_EQ(Errors(inlineLog, InlineCells::FullName), vectorErrors) << json;

    EXPECT_EQ(byInline->cell, byVector->cell) << json;
    ASSERT_EQ(byInline->corners.size(), byVector->corners.size()) << json;
    for (size_t i = 0; i < byVector->corners.size(); ++i) EXPECT_EQ(byInline->corners[i], byVector->corners[i]) << json;
    EXPECT_EQ(byInline->tail, byVector->tail) << json;
    EXPECT_EQ(XJsonParser::ToJson(*byInline), XJsonParser::ToJson(*byVector)) << json;
  }
}

}  // namespace InlineListTest
