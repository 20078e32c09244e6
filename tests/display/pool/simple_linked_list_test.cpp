// The block linked list: key order after growth and reuse, links in both
// directions, and the three logged failures that leave the list unchanged.
#include "display/pool/simple_linked_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

namespace {

using Zov::Utility::Memory::SimpleLinkedList;
using ListOfText = SimpleLinkedList<std::string>;

constexpr const char* kOverKey = "SimpleLinkedList invalid Key (over Key)";
constexpr const char* kUnusedKey = "SimpleLinkedList invalid Key (unused Key)";

std::vector<std::string> Forward(ListOfText& list) {
  std::vector<std::string> out;
  for (auto it = list.GetEnumerator(); it.MoveNext();) out.push_back(it.Current());
  return out;
}
std::vector<std::string> Backward(ListOfText& list) {
  std::vector<std::string> out;
  for (auto it = list.GetEnumerator(); it.MovePrevious();) out.push_back(it.Current());
  return out;
}

TEST(SimpleLinkedListTest, BlockSizeIsAPowerOfTwoFrom16To65536) {
  const std::vector<std::pair<int, int>> cases = {{0, 16}, {1, 16}, {16, 16}, {-5, 16}, {17, 32},
                                                  {32, 32}, {100, 128}, {32769, 65536}, {100000, 65536}};
  for (auto [asked, size] : cases) EXPECT_EQ(ListOfText(asked).BlockSize(), size) << asked;
}

TEST(SimpleLinkedListTest, KeysRunDownEachNewBlockAndFreedKeysWaitAtTheBack) {
  ListOfText list(16);
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.GetFirstKey(), -1);
  auto fresh = list.GetEnumerator();
  EXPECT_FALSE(fresh.MoveNext());
  EXPECT_EQ(fresh.Key(), -1);

  std::vector<int> keys;
  for (int i = 0; i < 3; ++i) {
    list.AddLast("e" + std::to_string(i));
    keys.push_back(list.GetLastKey());
  }
  EXPECT_EQ(keys, (std::vector<int>{15, 14, 13}));
  EXPECT_EQ(list.Capacity(), 16);
  EXPECT_TRUE(list.RemoveKey(15));
  list.AddLast("x");
  EXPECT_EQ(list.GetLastKey(), 12) << "15 is handed out only after every older free slot";

  for (int i = 0; i < 13; ++i) list.AddLast("fill");  // 11..0, then the freed 15
  EXPECT_EQ(list.Capacity(), 16);
  EXPECT_EQ(list.GetLastKey(), 15);
  list.AddLast("next block");
  EXPECT_EQ(list.Capacity(), 32);
  EXPECT_EQ(list.GetLastKey(), 31);
}

TEST(SimpleLinkedListTest, InsertionsKeepOrderInBothDirections) {
  ListOfText list(16);
  list.AddLast("A");
  const int a = list.GetLastKey();
  list.AddLast("B");
  list.AddFirst("new");
  EXPECT_EQ(Forward(list), (std::vector<std::string>{"new", "A", "B"}));
  EXPECT_EQ(Backward(list), (std::vector<std::string>{"B", "A", "new"}));
  list.AddBefore(a, "beforeA");
  list.AddAfter(list.GetLastKey(), "end");
  EXPECT_EQ(Forward(list), (std::vector<std::string>{"new", "beforeA", "A", "B", "end"}));
  EXPECT_EQ(list.GetData(list.GetPreKey(a)), "beforeA");

  const int last = list.GetLastKey();
  const int before = list.GetPreKey(last);
  EXPECT_EQ(list.RemoveKey_GetNext(last), -1);
  EXPECT_EQ(list.GetLastKey(), before);
  EXPECT_EQ(list.RemoveKey_GetPre(list.GetFirstKey()), -1);
  EXPECT_EQ(Backward(list), (std::vector<std::string>{"B", "A", "beforeA"}));

  std::string first;
  EXPECT_TRUE(list.GetFirstData_Remove(first));
  EXPECT_EQ(first, "beforeA");
  // A walk whose current element is removed ends at the next move.
  auto it = list.GetEnumerator();
  ASSERT_TRUE(it.MoveNext());
  list.RemoveKey(it.Key());
  EXPECT_FALSE(it.MoveNext());
}

TEST(SimpleLinkedListTest, BadKeysAreLoggedAndChangeNothing) {
  ZovTest::LogCapture log;
  ListOfText list(16);
  list.AddBefore(-1, "lost");
  EXPECT_TRUE(log.Has("SimpleLinkedList invalid Key"));
  EXPECT_EQ(list.Capacity(), 0) << "a failed insertion allocates no block";

  list.AddLast("A");
  const int a = list.GetLastKey();
  log.Clear();
  EXPECT_EQ(list.GetData(-1), "");
  EXPECT_EQ(list.GetData(list.Capacity()), "");
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{kOverKey, kOverKey}));
  list.RemoveKey(a);
  log.Clear();
  EXPECT_EQ(list.GetData(a), "");
  list.SetData(a, "ghost");
  EXPECT_FALSE(list.RemoveKey(a));
  EXPECT_EQ(list.RemoveKey_GetNext(a), -1);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>(4, kUnusedKey)));
  log.Clear();
  list.RemoveFirst();
  std::string out = "kept";
  EXPECT_FALSE(list.GetFirstData_Remove(out));
  EXPECT_EQ(out, "");
  EXPECT_EQ(log.Texts(), (std::vector<std::string>(2, kOverKey)));
  EXPECT_EQ(list.GetNextKey(a), -1);
  EXPECT_FALSE(list.IsValidKey(a));
  EXPECT_EQ(log.Texts().size(), 2u) << "key queries never log";
}

TEST(SimpleLinkedListTest, ClearKeepsTheBlocksAndReleaseDropsThem) {
  ListOfText list(16);
  for (const char* e : {"a", "b", "c"}) list.AddLast(e);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 16);
  list.AddLast("a");
  list.Release();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  list.AddLast("again");
  EXPECT_EQ(list.GetLastKey(), 15);
  EXPECT_EQ(list.GetDataLast(), "again");
}

}  // namespace
