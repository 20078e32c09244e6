// The web calls installed for the ordered popup processes: each answers its
// callback once, with the answer's value on success and a failure otherwise.
#include "net/protocol/local_process_calls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/files/base64.h"
#include "data/records/guidance_records.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using ZovTest::FakeHttpClient;

// Puts a fake HTTP client and a recording UI under the web manager, so a test calls an entry of
// LocalSeamsOf(), steps a few frames and compares what the callback was given with the canned
// response.
class LocalProcessCallsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
    http = FakeHttpClient::Install();
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    // Comes after the fakes, the URL and the token are in place; the tests then reach the
    // installed calls only through LocalSeamsOf().
    Zov::Net::Web::Protocol::InstallLocalProcessCalls();
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
  // Keeps its requests in order for the whole test, so front() is the first case's request and
  // back() the latest.
  std::shared_ptr<FakeHttpClient> http;
};

// A refusal (status 1) and a network error must look the same to the caller: ok false and guild 0,
// giving "fail:0", where the first case gives "ok:7".
TEST_F(LocalProcessCallsTest, TheGuildRecommendationAnswersItsGuildOrAFailure) {
  struct Case {
    Engine::Net::HttpResponse response;
    bool ok;
    int64_t guild;
  };
  const Case cases[] = {
      {FakeHttpClient::Ok(R"({"status":0,"guild_id":7,"name":"Stars"})"), true, 7},
      {FakeHttpClient::Ok(R"({"status":1,"message":"m"})"), false, 0},
      {FakeHttpClient::NetworkError("down"), false, 0},
  };
  for (const Case& c : cases) {
    // The responder holds a reference to the loop's case, so the request has to be answered within
    // this iteration; the frames stepped below see to that.
    http->SetResponder([&c](const Engine::Net::HttpRequest&) { return c.response; });
    // A list rather than a single value, so that a callback run twice shows as two entries and one
    // never run as none.
    std::vector<std::string> answers;
    Zov::Data::Local::LocalSeamsOf().GuildRecommend([&answers](bool ok, int64_t guild) {
      answers.push_back(std::string(ok ? "ok:" : "fail:") + std::to_string(guild));
    });
    StepFrames(5);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::string(c.ok ? "ok:" : "fail:") + std::to_string(c.guild));
    while (ui->OpenBoxCount() > 0) ui->CloseLast(Zov::Scene::Ui::Result::Ok);
  }
  EXPECT_NE(http->Requests().front().request.url.find("/api/guild/recommend_guild"), std::string::npos);
}

TEST_F(LocalProcessCallsTest, ReadingAMailAnswersTheReadMessageId) {
  http->SetResponder([](const Engine::Net::HttpRequest&) {
    return FakeHttpClient::Ok(R"({"status":0,"read_message":{"message_id":"m9"},"badge":{}})");
  });
  // Starts empty, so a callback that never ran differs both from "failed" and from the expected
  // "m9".
  std::string read;
  Zov::Data::Local::LocalSeamsOf().MailRead("battle", "m9", false, [&read](bool ok, const std::string& id) {
    read = ok ? id : "failed";
  });
  StepFrames(5);
  EXPECT_EQ(read, "m9");
}

TEST_F(LocalProcessCallsTest, TheShownAnnouncementsLeaveTheWaitingListOnlyWhenTheServerTookThem) {
  namespace P = Zov::Data::Source::Packet;
  struct Case {
    const char* what;
    Engine::Net::HttpResponse response;
    // Two flags in one text: whether the call succeeded, then the server's own result. A refusal
    // is therefore "ok:false", an answered call whose result is no, while a lost connection is
    // "fail:false".
    std::string answer;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"taken", FakeHttpClient::Ok(R"({"status":0,"result":true})"), "ok:true", {"b"}},
      {"refused", FakeHttpClient::Ok(R"({"status":0,"result":false})"), "ok:false", {"a", "b", "c"}},
      {"network down", FakeHttpClient::NetworkError("down"), "fail:false", {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    // The "taken" case removes entries from the store, so each case starts again from a full list
    // of a, b and c.
    Zov::Data::Manager::Reset();
    std::vector<P::SectorAchievementPopupData> popups(3);
    popups[0].mission_id = "a";
    popups[1].mission_id = "b";
    popups[2].mission_id = "c";
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementSetPopupList>(popups)});
    http->SetResponder([&c](const Engine::Net::HttpRequest&) { return c.response; });
    std::vector<std::string> answers;
    Zov::Data::Local::LocalSeamsOf().SetSectorAchievementPopupList(
        {"a", "c"}, [&answers](bool ok, bool result) {
          answers.push_back(std::string(ok ? "ok:" : "fail:") + (result ? "true" : "false"));
        });
    StepFrames(5);
    EXPECT_EQ(answers, (std::vector<std::string>{c.answer})) << c.what;
    std::vector<std::string> left;
    for (const auto& information : Zov::Data::Manager::Mission::SectorAchievementPopupList()->PopupInformations) {
      left.push_back(information.MissionId);
    }
    EXPECT_EQ(left, c.left) << c.what;
    while (ui->OpenBoxCount() > 0) ui->CloseLast(Zov::Scene::Ui::Result::Ok);
  }
  const auto& request = http->Requests().front().request;
  EXPECT_NE(request.url.find("/api/user/achievement/popup_list/set"), std::string::npos);
  // The body is a form whose first value is Base64 of the JSON sent, so it is decoded twice before
  // the ids can be looked for.
  const auto form = Engine::Net::FormUrlDecode(request.body);
  ASSERT_FALSE(form.empty());
  const auto sentJson = Zov::Utility::Base64::Decode(form[0].second);
  ASSERT_TRUE(sentJson.has_value());
  EXPECT_NE(sentJson->find(R"("popup_list":["a","c"])"), std::string::npos) << *sentJson;

  // A manager that sends nothing answers at once, so the process never waits for good.
  Zov::Net::Web::Manager::IsEnable(false);
  std::vector<std::string> answers;
  // No frames are stepped after this call: the callback must have run by the time it returns, or
  // the list compared below is still empty.
  Zov::Data::Local::LocalSeamsOf().SetSectorAchievementPopupList({"a"}, [&answers](bool ok, bool) {
    answers.push_back(ok ? "ok" : "fail");
  });
  EXPECT_EQ(answers, (std::vector<std::string>{"fail"}));
  // The switch is set on the manager class, not on the fixture, so the test turns it back on
  // itself.
  Zov::Net::Web::Manager::IsEnable(true);
}

TEST_F(LocalProcessCallsTest, LevelUpAndAttendanceChecksAnswerTheirLevelsAndDays) {
  auto& seams = Zov::Data::Local::LocalSeamsOf();
  std::vector<std::string> answers;
  // Shared by both level calls; writes the checked level before the earlier one, so check_level 8
  // and before_level 5 read "ok:8/5".
  auto levels = [&answers](bool ok, int32_t check, int32_t before) {
    answers.push_back(std::string(ok ? "ok:" : "fail:") + std::to_string(check) + "/" + std::to_string(before));
  };
  struct Case {
    const char* path;
    // Wrapped in a function so that the request goes out only once the loop has set this case's
    // responder.
    std::function<void()> send;
    const char* body;
    const char* answer;
  };
  const Case cases[] = {
      {"/api/command_center/level_up/update", [&] { seams.CommandCenterLevelUpUpdate(8, levels); },
       R"({"status":0,"check_level":8,"before_level":5})", "ok:8/5"},
      {"/api/commander/level_up/update", [&] { seams.CommanderLevelUpUpdate(13, levels); },
       R"({"status":0,"check_level":13,"before_level":10})", "ok:13/10"},
      {"/api/command_center/level_up/update", [&] { seams.CommandCenterLevelUpUpdate(8, levels); },
       R"({"status":1,"message":"m"})", "fail:0/0"},
      {"/api/user/reward/attendance/check",
       [&] {
         seams.AttendanceCheck([&answers](bool ok, int32_t day, int32_t week, int32_t flag) {
           answers.push_back(std::string(ok ? "ok:" : "fail:") + std::to_string(day) + "/" + std::to_string(week) +
                             "/" + std::to_string(flag));
         });
       },
       R"({"status":0,"check_day":3,"check_week":2,"reward_flag":1})", "ok:3/2/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The callbacks of all cases append to the same list, so it is emptied for the comparison
    // below to count this case's answers alone.
    answers.clear();
    const std::string body = c.body;
    http->SetResponder([body](const Engine::Net::HttpRequest&) { return FakeHttpClient::Ok(body); });
    c.send();
    StepFrames(5);
    ASSERT_EQ(answers, std::vector<std::string>{c.answer});
    // Looks at the latest request, since those of earlier cases are still recorded and one path
    // appears in two cases.
    EXPECT_NE(http->Requests().back().request.url.find(c.path), std::string::npos);
    while (ui->OpenBoxCount() > 0) ui->CloseLast(Zov::Scene::Ui::Result::Ok);
  }
}

}  // namespace
