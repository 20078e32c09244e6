// The store plug-in bridge: no adapter without an Android activity, the
// payment request it passes on, and the answers its handlers receive.
#include "core/x/x_one_store_plugin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "support/loop_fixture.h"

namespace {

using ResponsePtr = std::shared_ptr<XOneStore::Response>;

class XOneStorePluginTest : public ZovTest::LoopFixture {};

// The plug-in stays invalid until the platform is Android and InitPlugin has run again, so setting
// the platform alone would not be enough.
TEST_F(XOneStorePluginTest, WithoutAnActivityNothingIsAskedOnAndroidThePaymentGoesOut) {
  auto plugin = XOneStorePlugin::CreatePlugin();
  EXPECT_EQ(XOneStorePlugin::instance(), plugin);
  EXPECT_EQ(plugin->sceneObject()->name(), "OneStoreIapManager");
  plugin->InitPlugin(true);
  EXPECT_FALSE(plugin->IsValidPlugin());
  plugin->BuyItem("item", "name", "payload");  // nothing to ask

  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  plugin->InitPlugin(true);
  ASSERT_TRUE(plugin->IsValidPlugin());
  plugin->BuyItem("item", "name", "payload");
  plugin->Exit();
  // Two entries show that the BuyItem made before the plug-in was valid was dropped and not kept
  // for later. The list belongs to the adapter, so it is read before Destroy, after which the
  // plug-in is invalid again.
  const auto& calls = plugin->requestAdapter()->calls;
  ASSERT_EQ(calls.size(), 2u);
  // BuyItem takes three values; the request puts the app id ahead of them and one more empty
  // string after them.
  EXPECT_EQ(calls[0], (std::vector<std::string>{"requestPayment", XOneStorePlugin::kAppId, "item", "name", "payload", ""}));
  EXPECT_EQ(calls[1], std::vector<std::string>{"exit"});
  plugin->Destroy();
  EXPECT_FALSE(plugin->IsValidPlugin());
}

TEST_F(XOneStorePluginTest, AnswersReachTheHandlersAsRecordsOrNone) {
  auto plugin = XOneStorePlugin::CreatePlugin();
  std::vector<ResponsePtr> purchases, commands;
  plugin->onPurchaseHandler = [&](const ResponsePtr& r) { purchases.push_back(r); };
  plugin->onCommandHandler = [&](const ResponsePtr& r) { commands.push_back(r); };
  // The result code "0000" makes a success. The product's own status code "1" has no say in it.
  plugin->PaymentResponse(R"({"api_version":"5","method":"purchase","result":{"code":"0000","txid":"t1",
                             "product":[{"id":"p1","price":1.5,"status":{"code":"1"}}]}})");
  // Text that cannot be parsed and an error both still call the handler, with a null pointer. A
  // handler therefore hears of each outcome once, and has to test the pointer before it reads the
  // result.
  plugin->PaymentResponse("not json");
  plugin->PaymentError("failed");
  plugin->CommandResponse(R"({"result":{"code":"9999"}})");
  plugin->CommandError("failed");
  ASSERT_EQ(purchases.size(), 3u);
  ASSERT_NE(purchases[0], nullptr);
  EXPECT_TRUE(purchases[0]->IsSuccess());
  EXPECT_EQ(purchases[0]->result->txid, "t1");
  ASSERT_EQ(purchases[0]->result->product.size(), 1u);
  EXPECT_DOUBLE_EQ(purchases[0]->result->product[0].price, 1.5);
  EXPECT_EQ(purchases[1], nullptr);
  EXPECT_EQ(purchases[2], nullptr);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_FALSE(commands[0]->IsSuccess());
  EXPECT_EQ(commands[1], nullptr);
  // A new response holds a result; one without a result is no success.
  EXPECT_NE(XOneStore::Response().result, nullptr);
  XOneStore::Response empty;
  // IsSuccess has to test the result pointer before it looks at the code.
  empty.result = nullptr;
  EXPECT_FALSE(empty.IsSuccess());
}

}  // namespace
