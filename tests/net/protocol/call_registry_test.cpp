// What holds for every call of the catalogue, checked over the call registry
// so that a new call is checked the day it is declared: its names, where it is
// sent, and the layout of its request as the server reads it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/x/record.h"
#include "net/protocol/call_registry.h"
#include "net/net_seams.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/ui_request.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
using Zov::Net::Web::ProtocolType;

std::vector<std::string> FieldNames(const Zov::X::RecordInfo& info) {
  std::vector<std::string> names;
  for (const Zov::X::FieldInfo& field : info.Fields()) names.emplace_back(field.Name());
  return names;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

class CallRegistryTest : public ZovTest::CatalogueFixture {
 protected:
  void UseTheFixturesUserId() {
    Zov::Net::Seams().AccountUserId = [this] { return accountUserId_; };
  }
};

TEST_F(CallRegistryTest, EveryCallIsFoundByItsOwnFullNameAndNamesItsRecordsAfterIt) {
  ASSERT_FALSE(PProtocol::RegisteredCalls().empty());
  std::set<std::string> seen;
  for (const PProtocol::CallInfo& info : PProtocol::RegisteredCalls()) {
    SCOPED_TRACE(info.fullName);
    EXPECT_TRUE(seen.insert(info.fullName).second) << "registered twice";
    EXPECT_EQ(PProtocol::FindCall(info.fullName), &info);
    ASSERT_NE(info.request, nullptr);
    ASSERT_NE(info.response, nullptr);
    // A hand-declared record copied from another call keeps that call's name;
    // its data key (the response's full name) would then reach the wrong target.
    EXPECT_EQ(info.request->FullName(), info.fullName + "+Request");
    EXPECT_EQ(info.response->FullName(), info.fullName + "+Response");
    EXPECT_TRUE(info.request->IsA(Zov::Net::Web::IRequest::StaticRecordInfo()));
    EXPECT_TRUE(info.response->IsA(Zov::Net::Web::ResponseBase::StaticRecordInfo()));
    EXPECT_EQ(Zov::X::FindRecord(info.request->FullName()), info.request) << "the registry knows the request";
    EXPECT_EQ(Zov::X::FindRecord(info.response->FullName()), info.response) << "the registry knows the response";
  }
  EXPECT_EQ(PProtocol::FindCall("Zov.Net.Web.Protocol.NoSuchCall"), nullptr);
}

TEST_F(CallRegistryTest, EveryDefaultCallIsSentWhereItsKindAndPathSay) {
  for (const PProtocol::CallInfo& info : PProtocol::RegisteredCalls()) {
    SCOPED_TRACE(info.fullName);
    ASSERT_NE(info.create, nullptr);
    std::shared_ptr<Zov::Net::Web::IProtocol> call = info.create();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->Name(), info.name);
    const std::string url = info.url(*call);
    EXPECT_TRUE(StartsWith(url, "/")) << url;
    // The gateway answers under /gateway/ only, the game server everything else.
    EXPECT_EQ(info.kind == ProtocolType::Gateway, StartsWith(url, "/gateway/")) << url;
    // A declared path is the one sent (a Url override would leave it stale).
    if (!info.path.empty()) {
      EXPECT_EQ(url, info.path);
    }
  }
}

TEST_F(CallRegistryTest, EveryPathBelongsToOneCallButTheListedSharedOnes) {
  // Calls that the server tells apart by a request field, not by the path.
  const std::map<std::string, std::set<std::string>> shared = {
      // The fund centre's tab lists: one class per product type, told apart by event_id.
      {"/api/user/account/fund/list",
       {"FundCenterAdvancedAuthList", "FundCenterAttendanceBookList", "FundCenterBankList",
        "FundCenterBeginnerPayList", "FundCenterBuildingList", "FundCenterContinuePayList",
        "FundCenterDateBonusList", "FundCenterRecordPayList", "FundCenterVoyageLogList"}},
      // The paid stores' lists and purchases, told apart by store_type.
      {"/api/user/account/store/bm/product/list", {"CreditStoreProductList", "PackageStoreProductList"}},
      {"/api/user/account/store/bm/product/buy",
       {"CreditStoreProductBuy", "PackageStoreProductBuy", "VIPSpecialPackageProductBuy"}},
      // One mission's reward or all of them, told apart by is_all.
      {"/api/guild/action/coop_mission/get_reward", {"GuildDailyQuestRewardGain", "GuildDailyQuestRewardGainAll"}},
      // The quiz's state is asked for at its reward path, with no answer given.
      {"/api/user/user-1/account/quiz/reward", {"QuizReward", "QuizStatus"}},
  };
  std::map<std::string, std::set<std::string>> byPath;
  for (const PProtocol::CallInfo& info : PProtocol::RegisteredCalls()) {
    auto call = info.create();
    // Some constructors read held state, which brings the data store up with
    // its own account look-up; the paths that name the user read this test's.
    UseTheFixturesUserId();
    byPath[info.url(*call)].insert(info.name);
  }
  std::map<std::string, std::set<std::string>> found;
  for (const auto& [path, calls] : byPath) {
    if (calls.size() > 1) found[path] = calls;
  }
  EXPECT_EQ(found, shared);
}

TEST_F(CallRegistryTest, EveryRequestCarriesItsBasesFieldsFirstThenItsOwn) {
  for (const PProtocol::CallInfo& info : PProtocol::RegisteredCalls()) {
    SCOPED_TRACE(info.fullName);
    std::shared_ptr<Zov::Net::Web::IProtocol> call = info.create();
    Zov::Net::Web::IRequest& request = *call->SendBase();
    EXPECT_EQ(&request.GetRecordInfo(), info.request);
    // What goes on the wire: every field of the request, in declared order.
    std::string json;
    ASSERT_TRUE(Zov::Net::Web::BuildRequest(request, json, call->Name()));
    const std::vector<std::string> keys = ZovTest::JsonKeys(json);
    EXPECT_EQ(keys, FieldNames(*info.request));
    // Each base's fields come before the fields its derived records add.
    for (const Zov::X::RecordInfo* base = info.request->Base(); base; base = base->Base()) {
      const std::vector<std::string> baseKeys = FieldNames(*base);
      ASSERT_LE(baseKeys.size(), keys.size()) << base->FullName();
      EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + static_cast<long>(baseKeys.size())), baseKeys)
          << base->FullName();
    }
  }
}

TEST_F(CallRegistryTest, ACallWithATaggedRequestIsOneAPageCanWaitOn) {
  // A call that carries the page tag but is not a page-tagged call would leave
  // its page no way to read the tag it waits for.
  size_t tagged = 0;
  for (const PProtocol::CallInfo& info : PProtocol::RegisteredCalls()) {
    SCOPED_TRACE(info.fullName);
    std::shared_ptr<Zov::Net::Web::IProtocol> call = info.create();
    auto page = std::dynamic_pointer_cast<Zov::Scene::Ui::IProtocolWithSocketResponse>(call);
    const bool carriesTag = info.request->IsA(Zov::Scene::Ui::RequestBase::StaticRecordInfo());
    EXPECT_EQ(page != nullptr, carriesTag);
    if (!page) continue;
    ++tagged;
    page->UiGuid("Zov.Scene.Ui.Content.Module.Embassy.UiDefenceSupport");
    std::string json;
    ASSERT_TRUE(Zov::Net::Web::BuildRequest(*call->SendBase(), json, call->Name()));
    EXPECT_EQ(ZovTest::JsonValueText(json, "ui_gid"), "\"Zov.Scene.Ui.Content.Module.Embassy.UiDefenceSupport\"");
    EXPECT_EQ(page->UiGuid(), "Zov.Scene.Ui.Content.Module.Embassy.UiDefenceSupport");
  }
  EXPECT_GT(tagged, 0u);
}

}  // namespace
