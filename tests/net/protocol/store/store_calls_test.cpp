// The store calls' own decisions: which list record a store type becomes, the
// list asked for again when the held one is out of date, the package list that
// needs its product block, and the toasts a paid purchase's result asks for.
#include "net/protocol/store/store_calls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/protocol/catalogue_test_support.h"
#include "support/fake_http_client.h"
#include "support/recording_ui.h"
#include "support/web_call_data.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using Names = std::vector<std::vector<std::string>>;

// The posts are collected by the base fixture and the toasts by the recording UI. Neither list
// empties itself between the rows of a table, so the tests that loop clear them before each
// comparison.
class StoreCallsTest : public ZovTest::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
  }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
};

TEST_F(StoreCallsTest, TheStoreTypeTheListWasAskedForPicksItsRecord) {
  struct Case {
    int32_t type;
    Names posts;
  };
  // Types 1 to 4 each have a record of their own. 0 and 5 lie just outside that range and post
  // nothing, although their answer is as well formed as the others.
  const std::vector<Case> cases = {
      {1, {{"StoreResourceProductList"}}}, {2, {{"StoreConsumeProductList"}}}, {3, {{"StoreInventoryProductList"}}},
      {4, {{"StoreBuffProductList"}}},     {0, {}},                             {5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    posts_.clear();
    PProtocol::StoreProductList call(static_cast<Packet::EStoreType>(c.type));
    // The type goes out as asked, even for 0 and 5: an unknown type is not held back on the
    // request side, it only leaves the answer without a record.
    EXPECT_EQ(ZovTest::JsonValueText(RequestJson(call), "store_type"), std::to_string(c.type));
    // Every row gets the same body, so the type given to the constructor is the only thing that
    // can pick the record.
    Answer(call, R"({"product_info":{"p1":{"ITEM":7}},"discount_info":[]})");
    EXPECT_EQ(PostedNames(), c.posts);
  }
}

// A held list that is out of date is asked for again at once, with no
// callbacks, whatever is open; an up-to-date one asks for nothing.
TEST_F(StoreCallsTest, AnOutdatedListCheckAsksForThatStoresListAgain) {
  auto http = ZovTest::FakeHttpClient::Install();
  // The list asked for again gets a bare success, enough to finish the call without bringing any
  // products.
  http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  const std::string list = "http://game/api/user/account/store/bm/product/list";
  struct Case {
    const char* name;
    Packet::StoreTypePacket type;
    bool result;
    // Flattened in pairs, so one request makes two entries and an empty list means that nothing
    // was sent.
    std::vector<std::string> sent;  // URL, then the request's store_type
  };
  // A result of false asks again with the store's own type, 2 for packages and 1 for credits. The
  // VIP special packages send nothing even when out of date.
  const std::vector<Case> cases = {
      {"package store, out of date", Packet::StoreTypePacket::PackageStore, false, {list, "2"}},
      {"credit store, out of date", Packet::StoreTypePacket::CreditStore, false, {list, "1"}},
      {"VIP special packages, out of date", Packet::StoreTypePacket::VIPSpecialPackage, false, {}},
      {"package store, up to date", Packet::StoreTypePacket::PackageStore, true, {}},
  };
  // The client keeps its requests across the rows, so this index carries over: the first row
  // leaves it at 1, and the second row reads from request 1 on.
  size_t seen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PProtocol::StoreProductCheck call(c.type, 1234);
    posts_.clear();
    Answer(call, std::string(R"({"result":)") + (c.result ? "true" : "false") + "}");
    EXPECT_TRUE(posts_.empty()) << "the check itself posts nothing";
    // The request made by the check goes out through the web manager, so frames must pass before
    // it is looked for. The rows that expect nothing need them too, or a late request would go
    // unnoticed.
    StepFrames(5);
    std::vector<std::string> sent;
    for (; seen < http->Requests().size(); ++seen) {
      const auto& request = http->Requests()[seen].request;
      sent.push_back(request.url);
      sent.push_back(ZovTest::JsonValueText(ZovTest::WebCallData(request.body), "store_type"));
    }
    EXPECT_EQ(sent, c.sent);
  }
}

// The time alone is not enough to post. With the product block, the free box and the list go out
// together in one post, in that order.
TEST_F(StoreCallsTest, ThePackageListPostsOnlyWithItsProductBlock) {
  PProtocol::PackageStoreProductList bare;
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(bare), "store_type"), "2");
  Answer(bare, R"({"time":5})");
  EXPECT_TRUE(posts_.empty());

  PProtocol::PackageStoreProductList full;
  Answer(full, R"({"time":5,"product_list":{"reward_free_box":3,"category_list":[{}],"show_list":[{},{}]}})");
  ASSERT_EQ(PostedNames(), (Names{{"PackageFreebox", "PackageStoreProductList"}}));
}

// The toast comes first and the resources and inventory are posted whatever
// the result: the server may have granted part of the goods.
TEST_F(StoreCallsTest, APaidPurchaseShowsItsResultsToastAndPostsItsRecordsAnyway) {
  struct Case {
    int32_t result;
    std::vector<std::string> toasts;
  };
  // Results 3, 4 and 5 share one text. Result 6 is as silent as the success, 1, so the unknown
  // failure text belongs to 0 and is not a fallback for unlisted numbers.
  const std::vector<Case> cases = {
      {0, {"Unknown Purchase Failed"}}, {1, {}},
      {2, {"Duplicate Receipt Failed"}}, {3, {"Invalid Receipt Failed"}},
      {4, {"Invalid Receipt Failed"}},   {5, {"Invalid Receipt Failed"}},
      {6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    // Both blocks are empty but present, which is enough for their records to be posted.
    const std::string answer = R"({"result":)" + std::to_string(c.result) + R"(,"resource":{},"inventory":{}})";
    ui_->toasts.clear();
    posts_.clear();
    PProtocol::PackageStoreProductBuy package(PProtocol::Str("android"), 5, PProtocol::Str("receipt"));
    Answer(package, answer);
    PProtocol::VIPSpecialPackageProductBuy vip(PProtocol::Str("android"), 6, PProtocol::Str("receipt"));
    Answer(vip, answer);
    // The credit store's purchase also posts the bought product, first.
    PProtocol::CreditStoreProductBuy credit(PProtocol::Str("android"), 7, PProtocol::Str("receipt"));
    Answer(credit, answer);
    std::vector<std::string> all;
    // Three purchases run per row and each shows the toast itself: result 2 expects the duplicate
    // text three times, result 1 expects no toast.
    for (int i = 0; i < 3; ++i) all.insert(all.end(), c.toasts.begin(), c.toasts.end());
    EXPECT_EQ(ui_->toasts, all);
    EXPECT_EQ(PostedNames(), (Names{{"Resource", "Inventory"},
                                    {"Resource", "Inventory"},
                                    {"CreditStoreProduct", "Resource", "Inventory"}}));
  }
}

TEST_F(StoreCallsTest, PurchaseRequestsWriteTheirArgumentsAsTheServerReadsThem) {
  PProtocol::StoreVIPProductBuy vip(PProtocol::Str("vip_7"), 1203, 2, 300);
  const std::string vipJson = RequestJson(vip);
  // The values are compared as raw JSON text, so the quotes count: the item id is passed as a
  // number but written as a string, while the count stays a bare number.
  EXPECT_EQ(ZovTest::JsonValueText(vipJson, "item_id"), R"("1203")");
  EXPECT_EQ(ZovTest::JsonValueText(vipJson, "count"), "2");

  PProtocol::VIPSpecialPackageProductBuy special(PProtocol::Str("ios"), 44, PProtocol::Str("r"));
  const std::string specialJson = RequestJson(special);
  // No argument carries this 3: the call writes the store type itself.
  EXPECT_EQ(ZovTest::JsonValueText(specialJson, "store_type"), "3");
  EXPECT_EQ(ZovTest::JsonValueText(specialJson, "item_key"), "44");
}

}  // namespace
