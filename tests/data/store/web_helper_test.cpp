// Help page addresses: the server's web view address, the page in the
// player's language, and an error line for each thing that is missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/manager.h"
#include "data/store/web_helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
using Zov::Data::WebHelper;
namespace P = Zov::Data::Source::Packet;

// Loads two rows that differ in the ways a path depends on: row 3 has a "{0}" slot for the
// language, row 4 has none, and both write their file type with capitals.
class WebHelperTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Manager::Reset();
    ASSERT_TRUE(Zov::Table::Manager::help_list.LoadTable(
        R"([{"KEY":3,"URL":"help/{0}/fleet","FILE_TYPE":"HTML"},{"KEY":4,"URL":"faq","FILE_TYPE":"Pdf"}])", false));
  }
  void TearDown() override {
    // The help table is static, so rows left here would still be loaded when the next test starts.
    Zov::Table::Manager::help_list.dicData.Clear();
    LoopFixture::TearDown();
  }
  static void ServerWebView(const std::string& address) {
    auto status = std::make_shared<P::ServerStatus>();
    status->webview_url = address;
    Manager::UpdateSourceData({status});
  }
  static std::vector<std::string> Errors(const ZovTest::LogCapture& log) {
    return log.Texts(::Engine::LogLevel::Error);
  }
};

TEST_F(WebHelperTest, PagesSitUnderTheServersAddressInThePlayersLanguage) {
  ServerWebView("https://help.example");
  ZovTest::LogCapture log;
  // The slot takes the language code and the file type becomes a lower-case extension:
  // "help/{0}/fleet" with HTML gives "help/ENG/fleet.html" after the address and a slash.
  EXPECT_EQ(WebHelper::GetWebViewPath(3), "https://help.example/help/ENG/fleet.html");
  // An address passed in by the caller is used in place of the server's.
  EXPECT_EQ(WebHelper::GetWebViewPath(Zov::Table::Manager::help_list.GetItem(4), "http://other"), "http://other/faq.pdf");
  // A null row gives an empty path and, as the next check shows, no error line.
  EXPECT_EQ(WebHelper::GetWebViewPath(nullptr, "http://other"), "");
  EXPECT_TRUE(Errors(log).empty());
}

TEST_F(WebHelperTest, EachMissingPieceIsAnErrorLine) {
  struct Case {
    const char* name;
    bool status;
    std::string webview;
    int32_t key;
    std::vector<std::string> errors;
  };
  // Errors are compared as a whole list, so order counts: a missing address logs its cause first
  // and then the row that needed it.
  const std::vector<Case> cases = {
      {"no row", true, "https://help.example", 77, {"WebHelper: help_list has no row 77"}},
      {"no server status", false, "", 3,
       {"WebHelper: no server status", "WebHelper: no web view address for help_list 3"}},
      {"empty address", true, "", 3,
       {"WebHelper: the server status has no webview_url", "WebHelper: no web view address for help_list 3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The server status outlives a store reset: start from a target without a record.
    Manager::Common::SetServerStatus(std::make_shared<Zov::Data::Target::ServerStatus>());
    if (c.status) ServerWebView(c.webview);
    // Opened after the status is set up, so that only lines from the look-up are compared.
    ZovTest::LogCapture log;
    EXPECT_EQ(WebHelper::GetWebViewPath(c.key), "");
    EXPECT_EQ(Errors(log), c.errors);
  }
}

}  // namespace
