#pragma once
// The mail screens as the client opens them: the frames' own templates, the
// mail tables and the development server's sample answers from the assets,
// the category's calls sent through the real call catalogue to a fake
// transport, and the shortcut runs a screen asks for recorded (a test that
// runs the real nodes installs them itself).
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/protocol/state/state_calls.h"
#include "ui/widgets/common/common_fixture.h"

namespace MailTest {

class MailFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  // Frames of the assets a test opens besides the mail screens' own.
  virtual std::vector<std::string> MoreFrameNames() const { return {}; }
  void SetUp() override {
    CommonFixture::SetUp();
    std::vector<std::string> frames{"UiMailMain", "UiMailList", "UiMailWarList", "UiPopupMail", "UiMailContentNormal",
          "UiMailContentNormalCenterText", "UiFrameOption", "UiFrameButton", "UiFrameBannerMail", "UiFrameSprite",
          "UiFrameMainText", "UiFrameCoin", "UiFrameShortcut", "UiFrameItemContainer", "UiPopupSendMessengerMessage",
          "UiPopupSelectGuildRank", "UiFrameGuildInfo", "UiMailContentGuildInvite", "UiMailContentGuildDeport",
          "UiMailContentCommand", "UiFrameResource", "UiFrameResourceCount", "UiFrameCaptain", "UiFrameHarvest",
          "UiFrameSimpleListView", "UiMailContentDefenceSupport", "UiFrameTextInformation",
          "UiFrameUserProfileAndInformation", "UiFrameInformation", "UiMailContentBeaconScout", "UiMessengerRoomList",
          "UiFrameHorizontalScrollIcon", "UiFrameBattleInformation", "UiFrameBattleReport",
          "UiFrameBattleTurnInformation", "UiMailContentWar", "UiMailContentWarDefeat", "UiMailWarDetailPopUp",
          "UiMailReportItemDefence", "UiMailReportItemKill", "UiMailContentScout", "UiFrameBattleMonsterResult",
          "UiMailContentKillMonster", "UiMailContentReport", "UiMailReportItemGather",
          "UiMailContentWreckedShipRescue", "UiMailContentStopWreckedShipRescue"};
    for (const auto& name : MoreFrameNames()) frames.push_back(name);
    Open(frames);
    ASSERT_TRUE(Zov::Table::Manager::mail_base.LoadTable(Asset("assets/tables/mail_base.txt"), false));
    ASSERT_TRUE(Zov::Table::Manager::mail_normal.LoadTable(Asset("assets/tables/mail_normal.txt"), false));
    Zov::Data::Manager::Reset();
    Zov::Net::Web::Protocol::InstallStateCalls();
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      shortcutRuns.emplace_back(node, value);
    };
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [this](const std::string& node,
                                                                       const std::vector<std::string>& values) {
      std::string joined;
      for (const auto& v : values) joined += (joined.empty() ? "" : ",") + v;
      shortcutRuns.emplace_back(node, joined);
    };
    Zov::Data::Local::LocalSeamsOf().RunShortcutByPush = [this](int32_t key) {
      shortcutRuns.emplace_back("shortcut_base", std::to_string(key));
    };
    answers[kBadges] = Sample("get_badges.json");
    answers[kRemove] = Sample("delete_messages.json");
    answers[kReadAll] = Sample("recv_all_messages.json");
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = nullptr;
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = nullptr;
    Zov::Data::Local::LocalSeamsOf().RunShortcutByPush = nullptr;
    Zov::Table::Manager::mail_base.dicData.Clear();
    Zov::Table::Manager::mail_normal.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  static std::string Asset(const std::string& relative) {
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The development server's answer fields (the fake adds no envelope, so
  // status 0 goes in front).
  static std::string Sample(const std::string& file) {
    std::string fields = Asset("assets/devserver/web/api/user/account/message/" + file);
    const size_t open = fields.find('{');
    return open == std::string::npos ? fields : "{\"status\":0," + fields.substr(open + 1);
  }
  // Mails of one category as the server's first page answers them.
  void AnswerMails(const std::string& category) { answers[kList] = Sample("get_messages/" + category + ".json"); }
  // The badge answer given, then the category's first page loaded as the
  // list node does before it opens the list.
  void LoadCategory(const std::string& category) {
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
    Settle();
    AnswerMails(category);
    auto c = Zov::Data::Manager::Mail::GetCategoryByCategoryId(category);
    ASSERT_TRUE(c) << category;
    bool loaded = false;
    c->GetFristPage(Zov::Data::Target::DataMail::TargetCategory::Information::Callback(
        [&loaded](const auto&) { loaded = true; }));
    Settle();
    ASSERT_TRUE(loaded) << category;
  }
  // The category (its badge key, e.g. "1" for the system mails) given
  // `count` mails whose JSON objects are `mails`, its first page loaded.
  void LoadMails(const std::string& category, const std::string& badgeKey, const std::string& mails, int count) {
    answers[kBadges] = R"({"status":0,"badge_list":{")" + badgeKey + R"(":{"unread":0,"total":)" +
                       std::to_string(count) + "}}}";
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
    Settle();
    answers[kList] = R"({"status":0,"unrecv":{"normal":0,"package":0,"lock":0},"messages":[)" + mails + "]}";
    Zov::Data::Manager::Mail::GetCategoryByCategoryId(category)->GetFristPage(nullptr);
    Settle();
  }
  // The request fields of the last call of that path not yet taken (the
  // bodies are kept whole; the calls since the last TakeCalls are their tail).
  std::string BodyOf(const std::string& path) const {
    const size_t offset = bodies.size() - calls.size();
    for (size_t i = calls.size(); i-- > 0;) {
      if (calls[i] == path) return bodies[offset + i];
    }
    return {};
  }

  static constexpr const char* kBadges = "/api/user/account/message/get_badges";
  static constexpr const char* kList = "/api/user/account/message/get_messages";
  static constexpr const char* kRemove = "/api/user/account/message/delete_messages";
  static constexpr const char* kReadAll = "/api/user/account/message/recv_all_messages";
  static constexpr const char* kRead = "/api/user/account/message/read_message";
  static constexpr const char* kLock = "/api/user/account/message/lock_message";
  std::vector<std::pair<std::string, std::string>> shortcutRuns;
};

}  // namespace MailTest
