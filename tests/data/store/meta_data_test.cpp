// The table file list: read from the network's JSON, cleaned of repeated file
// names, searched and amended through the list base's operations.
#include "data/store/categories/meta_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/x/x_json_parser.h"

namespace {

using Zov::Data::Manager;
using Zov::Utility::CDN::CDNBaseData;
using Zov::Utility::CDN::CRCFileData;

std::vector<std::pair<std::string, int64_t>> Entries(CDNBaseData& list) {
  std::vector<std::pair<std::string, int64_t>> out;
  if (const auto* files = list.GetFileList()) {
    for (const CRCFileData& f : *files) out.emplace_back(f.file, f.crc);
  }
  return out;
}

TEST(MetaDataTest, TheFirstEntryOfAFileNameCountsAndReplacingKeepsThePlaces) {
  std::shared_ptr<Manager::MetaData> read;
  ASSERT_TRUE(Zov::X::XJsonParser::ToObject(read, R"({"version":"7","meta":[
    {"file":"b.txt","crc":2},{"file":"a.txt","crc":1},{"file":"b.txt","crc":9}]})"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->version, "7");
  CDNBaseData& list = *read;  // what the downloader sees

  // Before the clean-up a replacement sets every entry of the name, in place.
  CRCFileData b;
  b.file = "b.txt";
  b.crc = 5;
  list.AddOrReplaceFileList(b);
  EXPECT_EQ(Entries(list), (std::vector<std::pair<std::string, int64_t>>{{"b.txt", 5}, {"a.txt", 1}, {"b.txt", 5}}));
  read->meta[2].crc = 9;  // entries of one name that differ: the first is the one found
  ASSERT_NE(list.GetFileData("b.txt"), nullptr);
  EXPECT_EQ(list.GetFileData("b.txt")->crc, 5);

  list.Validation();
  EXPECT_EQ(Entries(list), (std::vector<std::pair<std::string, int64_t>>{{"b.txt", 5}, {"a.txt", 1}}));
  EXPECT_TRUE(list.HasFileData("a.txt"));
  EXPECT_FALSE(list.HasFileData("c.txt"));
  EXPECT_EQ(list.GetFileData("c.txt"), nullptr);

  CRCFileData c;
  c.file = "c.txt";
  c.crc = 3;
  list.AddOrReplaceFileList(c);
  EXPECT_EQ(Entries(list),
            (std::vector<std::pair<std::string, int64_t>>{{"b.txt", 5}, {"a.txt", 1}, {"c.txt", 3}}));
  EXPECT_FALSE(list.GetTime().has_value());
}

TEST(MetaDataTest, AListReadAsNullIsAnEmptyOneAndTheBaseFindsNothing) {
  std::shared_ptr<Manager::MetaData> read;
  ASSERT_TRUE(Zov::X::XJsonParser::ToObject(read, R"({"version":"1","meta":null})"));
  ASSERT_NE(read->GetFileList(), nullptr);
  EXPECT_TRUE(read->GetFileList()->empty());

  CDNBaseData base;
  CRCFileData a;
  a.file = "a.txt";
  base.AddOrReplaceFileList(a);
  base.Validation();
  EXPECT_EQ(base.GetFileList(), nullptr);
  EXPECT_EQ(base.GetFileData("a.txt"), nullptr);
  EXPECT_FALSE(base.HasFileData("a.txt"));
  EXPECT_FALSE(base.GetTime().has_value());
}

}  // namespace
