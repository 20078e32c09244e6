// The mail popup opened on a mail of the system category as the popup node
// opens it, driven by taps: the header and the read request, the page that
// follows the read answer, a rebuild after every change of the mail store,
// the lock, delete and receive buttons, an expired mail and a running
// countdown, and the links of the mail text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "platform/engine/scene_object.h"
#include "data/state/social/chat_state.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "screens/chat/chatting_frames.h"
#include "screens/mail/contents/ui_mail_content_beacon_scout.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "screens/mail/contents/ui_mail_content_normal.h"
#include "screens/mail/frames/ui_frame_item_container.h"
#include "screens/mail/frames/ui_frame_main_text.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/popup/ui_popup_mail.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"

namespace MailPopupTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::Result;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;
using Page = M::Normal::UiMailContentNormal;

constexpr const char* kReward = "mail-system-5";
constexpr const char* kLocked = "mail-system-3";

class MailPopupTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    LoadCategory("system");
    TakeCalls();
  }
  // The read answer: the stored header of the mail with the body fields given.
  void AnswerRead(const std::string& id, const std::string& type, const std::string& more) {
    answers[kRead] = R"({"status":0,"badge":{"unread":0,"total":5},"read_message":{"message_id":")" + id +
                     R"(","message_type":")" + type + R"(","send_time":1767090000,"is_read":true,"title":"Weekly supply crate")" +
                     (more.empty() ? "" : "," + more) + "}}";
  }
  Ref<M::UiPopupMail> OpenMail(const std::string& id, bool skipRead) {
    auto popup = OpenPopup<M::UiPopupMail>(false, true);
    if (popup) popup->SetData(id, skipRead);
    Settle();
    return popup;
  }
  static Ref<Page> PageOf(const Ref<M::UiPopupMail>& popup) { return popup->GetOpened<Page>(); }
  // A frame of the page as it stands (the page's own accessors make the frame).
  template <class T>
  static Ref<T> FrameIn(const Ref<Page>& page) {
    return page ? page->sceneObject()->GetComponentInChildren<T>(true) : Ref<T>();
  }
  static size_t PagesOpen(const Ref<M::UiPopupMail>& popup) { return popup->OpenedUiFrames().Count(); }
  template <class T>
  static bool Shown(const Ref<T>& c) {
    return c && c->sceneObject()->activeInHierarchy();
  }
  static const char* kRewardBody;
};

const char* MailPopupTest::kRewardBody =
    R"("context":"Your weekly crate: <12:34> and {@short_cut/501/Open}.","is_recv":false,)"
    R"("attachments":{"gold_paid":1234567,"silver":300,"mineral":5000})";

TEST_F(MailPopupTest, TheHeaderShowsAtOnceAndThePageWaitsForTheReadAnswer) {
  // The read request stays unanswered.
  std::vector<std::string> sent;
  http->SetResponder([&](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    sent.push_back(ZovTest::WebCallData(r.body));
    return std::nullopt;
  });
  auto popup = OpenMail(kReward, false);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->spriteIcon->spriteName, "mail_reward");
  EXPECT_EQ(popup->labelTitle->text(), Zov::Data::Manager::Mail::GetCategoryByCategoryId("system")->CategoryName);
  EXPECT_EQ(popup->labelDescription->text(), "Weekly supply crate");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(R"("category_name":"system")"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find(R"("message_id":"mail-system-5")"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find(R"("is_read":true)"), std::string::npos) << sent[0];
  EXPECT_EQ(PagesOpen(popup), 0u) << "no page before the read answer";
}

TEST_F(MailPopupTest, ReadAnswerOpensTheNormalPageWithItsFrames) {
  AnswerRead(kReward, "system_reward", kRewardBody);
  auto popup = OpenMail(kReward, false);
  ASSERT_TRUE(popup);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kRead});
  auto page = PageOf(popup);
  ASSERT_TRUE(page);
  EXPECT_EQ(PagesOpen(popup), 1u);
  // The coordinates inside their brackets and the short-cut mark are links.
  auto text = FrameIn<M::UiFrameMainText>(page);
  ASSERT_TRUE(Shown(text));
  EXPECT_EQ(text->labelMainText->text(),
            "Your weekly crate: <[70A1FFFF][u][url=location|12:34]12:34[/url][/u][-]> and "
            "[70A1FFFF][u][url=@short_cut/501]Open[/url][/u][-].");
  // Gold by the coin frame; resources before items, no row for the gold.
  auto coin = FrameIn<M::UiFrameCoin>(page);
  ASSERT_TRUE(Shown(coin));
  EXPECT_EQ(coin->labelCoin->text(), "1,234,567");
  auto container = FrameIn<M::UiFrameItemContainer>(page);
  ASSERT_TRUE(Shown(container));
  auto items = container->Items();
  std::vector<std::string> keys;
  for (const auto& item : items) keys.push_back(item->ItemKey());
  EXPECT_EQ(keys, (std::vector<std::string>{"mineral", "silver"}));
  EXPECT_EQ(container->labelTitle->text(), "Contents");
  EXPECT_EQ(page->sceneObject()->GetComponentsInChildren<M::UiFrameItemContainer>(true).size(), 1u)
      << "no guild-rank container for this type";
  EXPECT_FALSE(FrameIn<M::UiFrameShortcut>(page)) << "no shortcut on this mail";
  // Not yet received, no expiry: the receive button, enabled.
  auto bar = page->GetOpened<M::UiFrameButton>();
  ASSERT_TRUE(bar);
  ASSERT_TRUE(Shown(bar->widgetOneButton));
  EXPECT_EQ(bar->labelOneButton->text(), "Receive");
  EXPECT_TRUE(bar->buttonOneButton->isEnabled());
  // The option bar: the date, lock off, no delete while goods wait.
  auto option = page->GetOpened<M::UiFrameOption>();
  ASSERT_TRUE(option);
  EXPECT_FALSE(option->labelDate->text().empty());
  EXPECT_FALSE(option->toggleLock->IsToggle());
  EXPECT_FALSE(option->buttonDelete->isEnabled()) << "its attachments are still to take";
}

TEST_F(MailPopupTest, SkipReadOpensThePageAtOnceWithoutARequest) {
  auto popup = OpenMail(kLocked, true);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(PageOf(popup));
  EXPECT_EQ(PagesOpen(popup), 1u);
}

TEST_F(MailPopupTest, ReceiveIsSentOnceAndEveryStoreChangeRebuildsOnePage) {
  AnswerRead(kReward, "system_reward", kRewardBody);
  auto popup = OpenMail(kReward, false);
  auto page = PageOf(popup);
  ASSERT_TRUE(page);
  auto bar = page->GetOpened<M::UiFrameButton>();
  ASSERT_TRUE(bar);
  Tap(bar->buttonOneButton);
  Tap(bar->buttonOneButton);
  EXPECT_EQ(shortcutRuns, (std::vector<std::pair<std::string, std::string>>{
                              {"Zov.Shortcut.Node.SendMailReceiveItem", "system,mail-system-5"}}))
      << "a second tap sends nothing";
  // Any change of the mail store (here another mail's lock) fills the page
  // again: the old page closed first, so one page is open afterwards.
  answers[kLock] = R"({"status":0,"lock_message":{"message_id":"mail-system-1","message_type":"system_notice","is_lock":true}})";
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailLock>("system", "mail-system-1", true));
  Settle();
  EXPECT_EQ(PagesOpen(popup), 1u);
  ASSERT_TRUE(PageOf(popup));
  // The received mail shows its items without the bar.
  AnswerRead(kReward, "system_reward", std::string(kRewardBody).replace(std::string(kRewardBody).find("false"), 5, "true"));
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailRead>("system", kReward, true));
  Settle();
  page = PageOf(popup);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(FrameIn<M::UiFrameItemContainer>(page)));
  const auto received = page->GetOpened<M::UiFrameButton>();
  EXPECT_FALSE(received && Shown(received)) << "nothing left to receive";
}

TEST_F(MailPopupTest, ARefusedReceiveLeavesTheButtonReadyForAnotherTap) {
  // The receive goes out as the shortcut node sends it: the call alone.
  constexpr const char* kReceive = "/api/user/account/message/receive_attachments";
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [this](const std::string& node,
                                                                     const std::vector<std::string>& values) {
    shortcutRuns.emplace_back(node, values.at(0) + "," + values.at(1));
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailReceiveItem>(values.at(0), values.at(1)));
  };
  AnswerRead(kReward, "system_reward", kRewardBody);
  auto popup = OpenMail(kReward, false);
  auto page = PageOf(popup);
  ASSERT_TRUE(page);
  TakeCalls();
  answers[kReceive] = R"({"status":1012})";
  auto bar = page->GetOpened<M::UiFrameButton>();
  ASSERT_TRUE(bar);
  Tap(bar->buttonOneButton);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kReceive});
  ASSERT_EQ(PageOf(popup), page) << "a refusal changes no mail, so the page is not filled again";
  EXPECT_TRUE(bar->buttonOneButton->isEnabled());
  EXPECT_EQ(bar->labelOneButton->text(), "Receive");
  // The button kept its state: the next tap receives again.
  Tap(bar->buttonOneButton);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kReceive});
  EXPECT_EQ(shortcutRuns.size(), 2u);
}

TEST_F(MailPopupTest, LockIsSentOnceAndTurnsOnlyWhenTheServerConfirms) {
  AnswerRead(kReward, "system_reward", kRewardBody);
  auto popup = OpenMail(kReward, false);
  auto option = PageOf(popup)->GetOpened<M::UiFrameOption>();
  ASSERT_TRUE(option);
  TakeCalls();
  // The answer held back: two taps, one request, the toggle still off.
  std::vector<std::string> sent;
  http->SetResponder([&](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    sent.push_back(ZovTest::WebCallData(r.body));
    return std::nullopt;
  });
  Tap(option->buttonLock);
  Tap(option->buttonLock);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(R"("is_lock":true)"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find(R"("message_id":"mail-system-5")"), std::string::npos) << sent[0];
  EXPECT_FALSE(option->toggleLock->IsToggle());
}

// A lock answer that comes back after its mail's popup closed and the
// option bar was given another mail turns nothing of the other mail: the
// answer belonged to the binding of the last opening.
TEST_F(MailPopupTest, ALateLockAnswerLeavesTheNextMailsToggleAlone) {
  AnswerRead(kReward, "system_reward", kRewardBody);
  auto popup = OpenMail(kReward, false);
  auto option = PageOf(popup)->GetOpened<M::UiFrameOption>();
  ASSERT_TRUE(option);
  // The lock's answer held back; every other call answered as usual.
  size_t lockIndex = SIZE_MAX;
  size_t started = 0;
  http->SetResponder([&](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    const size_t index = started++;
    if (r.url.find(kLock) != std::string::npos) {
      lockIndex = index;
      return std::nullopt;
    }
    if (auto answer = answers.find(r.url.substr(r.url.find("/api"))); answer != answers.end()) {
      return ZovTest::FakeHttpClient::Ok(answer->second);
    }
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  started = http->Requests().size();
  Tap(option->buttonLock);
  ASSERT_NE(lockIndex, SIZE_MAX) << "the lock was sent";
  popup->Close();
  StepFrames(3);
  auto next = OpenMail("mail-system-1", true);
  auto nextOption = PageOf(next)->GetOpened<M::UiFrameOption>();
  ASSERT_TRUE(nextOption);
  ASSERT_FALSE(nextOption->toggleLock->IsToggle());
  http->Respond(lockIndex, ZovTest::FakeHttpClient::Ok(
      R"({"status":0,"lock_message":{"message_id":"mail-system-5","message_type":"system_reward","is_lock":true}})"));
  Settle();
  EXPECT_FALSE(nextOption->toggleLock->IsToggle()) << "the other mail is not locked";
}

TEST_F(MailPopupTest, LockedMailCannotBeDeletedAndDeleteAsksThenRemovesOneMail) {
  auto locked = OpenMail(kLocked, true);
  auto lockedOption = PageOf(locked)->GetOpened<M::UiFrameOption>();
  ASSERT_TRUE(lockedOption);
  EXPECT_TRUE(lockedOption->toggleLock->IsToggle());
  EXPECT_FALSE(lockedOption->buttonDelete->isEnabled());
  lockedOption->ExecuteDelete();
  EXPECT_EQ(ui->OpenBoxCount(), 0u) << "a locked mail asks nothing";
  locked->Close();
  StepFrames(3);

  auto popup = OpenMail("mail-system-1", true);
  auto option = PageOf(popup)->GetOpened<M::UiFrameOption>();
  ASSERT_TRUE(option);
  Tap(option->buttonDelete);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().title, "Notice");
  EXPECT_EQ(ui->boxes.back().message, "Delete the selected mails?");
  ui->CloseLast(Result::Yes);
  Settle();
  const std::string body = BodyOf(kRemove);
  EXPECT_NE(body.find(R"("all_delete":false)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("message_ids":["mail-system-1"])"), std::string::npos) << body;
}

TEST_F(MailPopupTest, ExpiredMailShowsAGreyButtonThatDoesNothing) {
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  AnswerRead(kReward, "system_reward",
             std::string(kRewardBody) + R"(,"expired_time":)" + std::to_string(now - 10));
  auto popup = OpenMail(kReward, false);
  auto bar = PageOf(popup)->GetOpened<M::UiFrameButton>();
  ASSERT_TRUE(bar);
  ASSERT_TRUE(Shown(bar->widgetOneButton));
  EXPECT_EQ(bar->labelOneButton->text(), "Expired");
  EXPECT_FALSE(bar->buttonOneButton->isEnabled());
  EXPECT_TRUE(bar->buttonOneButton->grayScaler && bar->buttonOneButton->grayScaler->isGray());
  bar->buttonOneButton->OnClick();
  EXPECT_TRUE(shortcutRuns.empty());
}

TEST_F(MailPopupTest, APooledPopupShowsOnlyTheMailItIsGiven) {
  AnswerRead(kReward, "system_reward", kRewardBody);
  auto popup = OpenMail(kReward, false);
  ASSERT_TRUE(PageOf(popup) && PageOf(popup)->GetOpened<M::UiFrameButton>());
  popup->Close();
  StepFrames(3);
  // A notice with nothing to take: no bar, no items, its own header.
  popup = OpenMail(kLocked, true);
  auto page = PageOf(popup);
  ASSERT_TRUE(page);
  EXPECT_EQ(popup->labelDescription->text(), "Welcome, commander");
  const auto bar = page->GetOpened<M::UiFrameButton>();
  EXPECT_FALSE(bar && Shown(bar));
  const auto items = FrameIn<M::UiFrameItemContainer>(page);
  EXPECT_FALSE(items && Shown(items));
  popup->Close();
  StepFrames(3);
  // The reward mail again: its bar, bound to this mail.
  popup = OpenMail(kReward, true);
  auto again = PageOf(popup)->GetOpened<M::UiFrameButton>();
  ASSERT_TRUE(again);
  Tap(again->buttonOneButton);
  EXPECT_EQ(shortcutRuns, (std::vector<std::pair<std::string, std::string>>{
                              {"Zov.Shortcut.Node.SendMailReceiveItem", "system,mail-system-5"}}));
}

TEST_F(MailPopupTest, UnknownContentTypeKeepsTheHeaderAndLogsTheType) {
  auto mail = Zov::Data::Manager::Mail::GetMailById(kLocked);
  ASSERT_TRUE(mail);
  mail->ContentType = "Hologram";
  auto popup = OpenMail(kLocked, true);
  ASSERT_TRUE(popup);
  EXPECT_EQ(PagesOpen(popup), 0u);
  EXPECT_EQ(popup->labelDescription->text(), "Welcome, commander");
  bool logged = false;
  for (const auto& line : log_->Texts()) logged |= line.find("unknown content type 'Hologram'") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(MailPopupTest, BackOnTheOnlyPageClosesThePopup) {
  auto popup = OpenMail(kLocked, true);
  ASSERT_TRUE(PageOf(popup));
  EXPECT_FALSE(popup->Back()) << "false lets the popup layer close the popup";
}

// ---- the text's links ----

TEST(MailMainText, TheFirstValidCoordinatesAreFound) {
  struct Case {
    const char* text;
    std::vector<int32_t> found;
  };
  const Case cases[] = {
      {"<100:200> and <300:400>", {100, 200}},
      {"<1200:5> then <7:8>", {7, 8}},
      {"at <0012:0034>", {12, 34}},
      {"<12345:1> <1:23456>", {}},
      {"no place 12:34", {}},
      {"<<5:6>>", {5, 6}},
  };
  for (const auto& c : cases) EXPECT_EQ(M::UiFrameMainText::GetLocationInText(c.text), c.found) << c.text;
}

TEST(MailMainText, ShortcutMarksWithAKeyAndATextBecomeLinks) {
  EXPECT_EQ(M::UiFrameMainText::ReplaceShortcutText("Go <@short_cut/501/Open> now"),
            "Go [70A1FFFF][u][url=@short_cut/501]Open[/url][/u][-] now");
  EXPECT_EQ(M::UiFrameMainText::ReplaceShortcutText("<@short_cut/501>"), "<@short_cut/501>") << "no text: plain";
  EXPECT_EQ(M::UiFrameMainText::FindMatchString("a<@short/1/x>b<@short/2/y>", "<@short", ">"),
            (std::vector<std::string>{"<@short/1/x>", "<@short/2/y>"}));
}

TEST_F(MailPopupTest, ALinkTouchRunsItsTarget) {
  AnswerRead(kReward, "system_reward", kRewardBody);
  auto text = FrameIn<M::UiFrameMainText>(PageOf(OpenMail(kReward, false)));
  ASSERT_TRUE(text);
  struct Case {
    std::optional<std::string> data;
    std::vector<std::pair<std::string, std::string>> runs;
  };
  const std::vector<Case> cases = {
      {"location|12:34", {{"Zov.Shortcut.Node.SelectFieldPosition", "12,34,,0"}}},
      {"location|12", {}},
      {"webview|https://example.org/a", {{"Zov.Shortcut.Node.OpenWebView", "https://example.org/a,Information"}}},
      {"webviewpop|https://example.org/b",
       {{"Zov.Shortcut.Node.OpenWebViewPopup", "https://example.org/b,Information"}}},
      {"@short_cut/501", {{"shortcut_base", "501"}}},
      {"@short_cut/501/x", {}},
      {"something", {}},
      {std::nullopt, {}},
  };
  for (const auto& c : cases) {
    shortcutRuns.clear();
    text->OnLabelClick(c.data);
    EXPECT_EQ(shortcutRuns, c.runs) << c.data.value_or("(none)");
  }
}

// A system mail's own text is the server's: the links its tags made stay
// links, and a short-cut mark without a shown text keeps its angle brackets.
TEST_F(MailPopupTest, ASystemMailsOwnTextKeepsTheLinksItsTagsMade) {
  AnswerRead(kReward, "system_reward", R"("context":"[FF0000]Red[-] {@location/3:4}Go{@location/} {@short_cut/501}")");
  auto text = FrameIn<M::UiFrameMainText>(PageOf(OpenMail(kReward, false)));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->labelMainText->text(),
            "[FF0000]Red[-] [70A1FFFF][u][url=location|3:4]Go[/url][/u][-] <@short_cut/501>");
}

// What a player types shows as typed and links nothing, whichever way it
// reaches a label: a guild mail's text and title, a chat line, a
// commander's name in a report.
TEST_F(MailPopupTest, APlayersTextShowsAsTypedAndLinksNothingOnEveryPath) {
  const std::string typed = "<@location/7:8> {@location/7:8} [FF0000]red[-] [url=x]y[/url] {@short_cut/501/Go} <@short_cut/501/Go>";
  const auto asTyped = [&typed](const std::string& path, const std::string& label, const std::string& shownAround = "") {
    SCOPED_TRACE(path);
    const auto shown = Widgets::ParseMarkup(label, true);
    EXPECT_EQ(shown.plain, shownAround.empty() ? typed : shownAround);
    for (const auto& run : shown.runs) {
      EXPECT_TRUE(run.url.empty()) << "a link to " << run.url;
      EXPECT_FALSE(run.color) << "a colour";
    }
  };
  LoadCategory("guild");
  answers[kRead] = R"({"status":0,"badge":{"unread":0,"total":5},"read_message":{"message_id":"mail-guild-2",)"
                   R"("message_type":"guild_notice","send_time":1767090000,"is_read":true,"title":")" + typed +
                   R"(","context":")" + typed + R"("}})";
  auto popup = OpenMail("mail-guild-2", false);
  ASSERT_TRUE(popup);
  auto text = FrameIn<M::UiFrameMainText>(PageOf(popup));
  ASSERT_TRUE(text);
  asTyped("mail text", text->labelMainText->text());
  // The title the read brought, as the popup shows it on the mail's next opening.
  popup->SetData("mail-guild-2", true);
  Settle();
  asTyped("mail title", popup->labelDescription->text());

  Zov::Data::Target::DataChat::Message line;
  line.content = typed;
  asTyped("chat line", Zov::Scene::Ui::Content::Chatting::ChatDisplayText(line));
  asTyped("commander's name", M::BeaconScout::UiMailContentBeaconScout::NameLine(3, typed), "LV.3 " + typed);
}

}  // namespace
}  // namespace MailPopupTest

namespace MailPopupTest {
namespace {

// Sharing a report: the age limit holds to the second, a guild share needs a
// guild, and a share goes with the mail's id, category and the chat chosen.
TEST_F(MailPopupTest, ShareKeepsTheAgeLimitToTheSecondAndNeedsAGuildForTheGuildChat) {
  namespace T = Zov::Table;
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"MAIL_SHARE_POSSIBLE_TIME","VALUE":"3600","TYPE":"long"},{"KEY":"MAIL_SHARE_COOLTIME","VALUE":"60","TYPE":"long"}])",
      false));
  ASSERT_TRUE(T::Manager::mail_share.LoadTable(R"([{"KEY":"system_notice","SHARE_BIT":2}])", false));
  constexpr int64_t kSent = 1767070000;  // mail-system-3
  auto popup = OpenMail(kLocked, true);
  auto option = PageOf(popup)->GetOpened<M::UiFrameOption>();
  ASSERT_TRUE(option);
  ASSERT_TRUE(Shown(option->widgetShare));
  auto at = [](int64_t seconds) { Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(seconds)); };
  // Exactly as old as allowed, out of a guild: told to join one.
  at(kSent + 3600);
  Tap(option->buttonShare);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{"Join a guild first."});
  // In a guild: shared to the guild chat.
  Zov::Data::Manager::Guild::MyGuild()->guild_id = 7;
  TakeCalls();
  ui->toasts.clear();
  // The answer carries the mail's new header, which rebuilds the popup's
  // page and its option bar: the player is still told the report went out.
  answers["/api/user/share/report"] =
      R"({"status":0,"message_header":{"message_id":"mail-system-3","message_type":"system_notice",)"
      R"("send_time":1767070000,"is_read":true,"is_lock":true,"share_time":)" +
      std::to_string(kSent + 3600) + "}}";
  Tap(option->buttonShare);
  Settle();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Extension::ToLocalize(101427)});
  option = PageOf(popup)->GetOpened<M::UiFrameOption>();
  ASSERT_TRUE(option);
  const std::string body = BodyOf("/api/user/share/report");
  EXPECT_NE(body.find(R"("report_id":"mail-system-3")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("category":"system")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("guild":1)"), std::string::npos) << body;
  // One second older: refused.
  ui->toasts.clear();
  at(kSent + 3601);
  TakeCalls();
  Tap(option->buttonShare);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{"This report is too old to share."});
  EXPECT_TRUE(TakeCalls().empty());
  T::Manager::game_config.dicData.Clear();
  T::Manager::mail_share.dicData.Clear();
}

// A paid share is of the mail the player was asked about: the popup given
// another mail while the gold box is up binds the same bar to that one, and
// the Yes still shares the first.
TEST_F(MailPopupTest, APaidShareGoesWithTheMailAskedAboutAlsoWhenThePopupShowsAnotherByTheYes) {
  namespace T = Zov::Table;
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"MAIL_SHARE_POSSIBLE_TIME","VALUE":"3600000000","TYPE":"long"},{"KEY":"MAIL_SHARE_COOLTIME","VALUE":"0","TYPE":"long"},)"
      R"({"KEY":"ALL_CHAT_MAIL_SHARE_CASH","VALUE":"50","TYPE":"int"}])",
      false));
  ASSERT_TRUE(T::Manager::mail_share.LoadTable(R"([{"KEY":"system_notice","SHARE_BIT":1}])", false));
  auto popup = OpenMail(kLocked, true);
  auto option = PageOf(popup)->GetOpened<M::UiFrameOption>();
  ASSERT_TRUE(option);
  ASSERT_TRUE(Shown(option->widgetShare));
  TakeCalls();
  Tap(option->buttonShare);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);

  popup->SetData("mail-system-1", true);
  Settle();
  ASSERT_EQ(PageOf(popup)->GetOpened<M::UiFrameOption>().Get(), option.Get()) << "the same bar, for the other mail";
  ui->CloseLast(Result::Yes);
  Settle();
  const std::string body = BodyOf("/api/user/share/report");
  EXPECT_NE(body.find(R"("report_id":"mail-system-3")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("guild":0)"), std::string::npos) << body;
  T::Manager::game_config.dicData.Clear();
  T::Manager::mail_share.dicData.Clear();
}

}  // namespace
}  // namespace MailPopupTest
