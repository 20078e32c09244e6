// The council activity log: pages append per sector, and the paging answers
// (whether a sector is loaded, where the next page starts, whether one may
// remain) follow what was loaded.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/records/council_records.h"
#include "data/records/record_context.h"
#include "data/state/social/council_targets.h"

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Data::Target::CouncilActivityLogList;

// A page of `count` entries for the sector, with ids first, first+1, ...
std::shared_ptr<P::CouncilActivityLogList> Page(int64_t server, int32_t first, int32_t count) {
  std::vector<P::CouncilActivityLog> logs(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    logs[static_cast<size_t>(i)].server_id = server;
    logs[static_cast<size_t>(i)].id = first + i;
  }
  return std::make_shared<P::CouncilActivityLogList>(std::move(logs), server);
}

TEST(CouncilActivityLogListTest, PagingAnswersFollowTheLoadedCount) {
  struct Case {
    std::vector<int32_t> pages;  // entry counts of the pages loaded, in order
    bool hasLog;
    bool remain;
    int32_t lastIndex;
  };
  const Case cases[] = {
      {{}, false, true, 0},     {{0}, true, true, 0},       {{19}, true, false, 19},
      {{20}, true, true, 20},   {{20, 1}, true, false, 21}, {{20, 20}, true, true, 40},
      {{20, 0}, true, true, 20},
  };
  for (const auto& c : cases) {
    CouncilActivityLogList target;
    int32_t next = 1;
    for (int32_t count : c.pages) {
      EXPECT_TRUE(target.UpdateBy(Page(7, next, count)));
      next += count;
    }
    SCOPED_TRACE(testing::PrintToString(c.pages));
    EXPECT_EQ(target.HasLog(7), c.hasLog);
    EXPECT_EQ(target.HasRemainLog(7), c.remain);
    EXPECT_EQ(target.GetLastIndex(7), c.lastIndex);
  }
}

TEST(CouncilActivityLogListTest, SectorsAreKeptApartAndEmptyingInPlaceKeepsTheSectorLoaded) {
  CouncilActivityLogList target;
  target.UpdateBy(Page(7, 1, 2));
  target.UpdateBy(Page(8, 50, 1));
  target.UpdateBy(Page(7, 3, 2));

  std::vector<int32_t> ids;
  for (const auto& log : *target.Get(7)) ids.push_back(log.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4})) << "pages append, oldest first";
  EXPECT_EQ(target.GetLastIndex(8), 50);

  // An unloaded sector answers an empty list the target does not keep, a new
  // one each time: a caller filling one never sees another call empty it.
  const auto nine = target.Get(9);
  nine->push_back(P::CouncilActivityLog{});
  const auto ten = target.Get(10);
  EXPECT_EQ(nine->size(), 1u);
  EXPECT_TRUE(ten->empty());
  EXPECT_FALSE(target.HasLog(9));
  EXPECT_TRUE(target.Get(9)->empty());

  target.Get(7)->clear();
  EXPECT_TRUE(target.HasLog(7));
  EXPECT_EQ(target.GetLastIndex(7), 0);
  EXPECT_TRUE(target.HasRemainLog(7));
  target.UpdateBy(Page(7, 10, 1));
  EXPECT_EQ(target.Get(7)->size(), 1u) << "the new first page replaces nothing but the emptied list";
  EXPECT_EQ(target.Get(8)->size(), 1u);
}

TEST(CouncilActivityLogListTest, MinusOneAsksThePlayersOwnSector) {
  auto context = P::RecordContext::Current();
  context.MyServerId = [] { return int64_t{8}; };
  const auto previous = P::RecordContext::Install(context);
  CouncilActivityLogList target;
  target.UpdateBy(Page(7, 1, 20));
  target.UpdateBy(Page(8, 30, 5));
  EXPECT_TRUE(target.HasLog(-1));
  EXPECT_FALSE(target.HasRemainLog(-1)) << "the own sector holds a short page; sector 7 a full one";
  EXPECT_EQ(target.GetLastIndex(-1), 34);
  EXPECT_EQ(target.Get(-1)->size(), 5u);
  target.Get(-1)->clear();
  EXPECT_TRUE(target.Get(8)->empty()) << "-1 hands out the own sector's list itself";
  EXPECT_EQ(target.Get(7)->size(), 20u);
  P::RecordContext::Install(previous);
}

}  // namespace
