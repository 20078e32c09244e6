// The mailbox state: categories from mail_base and their counters, mails
// bound from their records and rows, their order and their time rules, and a
// category's paging through the mail calls (recorded here in place of the web).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/mail_records.h"
#include "data/state/social/mail_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/mail.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace TDataMail = Zov::Data::Target::DataMail;
namespace Table = Zov::Table;
using MailCategory = TDataMail::TargetCategory::Information;

// Epoch seconds the clock is set to; the expiry cases lie 60 seconds to either side of it.
constexpr int64_t kNow = 2'000'000'000;

// The mail calls are recorded and left open, so a test decides when each answer arrives and can
// look at the state in between. The mails themselves are posted apart from the answers: Answer
// only runs a callback and brings no mails.
class MailStateTest : public ZovTest::LoopFixture {
 protected:
  struct Request {
    std::string what;  // "list c:p", "report c:p", "remove k", "readall c"
    std::function<void()> answer;
  };
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    // The rows are out of SORT order, and two share SORT 1, so the order of the categories cannot
    // come out right by accident. They are loaded before the store is reset, since the categories
    // are made from them.
    Table::Manager::mail_base.LoadTable(
        R"([{"KEY":20,"KIND":2,"CATEGORY":"report","SORT":2},{"KEY":10,"KIND":1,"CATEGORY":"normal","SORT":1},
            {"KEY":30,"KIND":1,"CATEGORY":"private_message","SORT":3},{"KEY":40,"KIND":1,"CATEGORY":"battle","SORT":1}])",
        false);
    Table::Manager::mail_normal.LoadTable(R"([{"KEY":"notice","ICON":"bell","LIST_TITLE":0,"BLOCK_RECEIPT":1}])", false);
    Manager::Reset();
    auto& seams = Zov::Data::StateSeamsOf();
    seams.MailGetList = [this](const std::string& category, int32_t page, bool report, std::function<void()> done) {
      // The report flag only chooses the prefix here, which lets a test see which of the two list
      // calls a category used.
      requests.push_back({(report ? "report " : "list ") + category + ":" + std::to_string(page), std::move(done)});
    };
    seams.MailRemove = [this](const std::string& key, bool all, const std::vector<std::string>& ids,
                              std::function<void()> done) {
      // Reads as key, an optional "all", then the number of ids: one id under key 10 gives "remove
      // 10 1".
      requests.push_back({"remove " + key + (all ? " all " : " ") + std::to_string(ids.size()), std::move(done)});
    };
    seams.MailReadAllAndReceiveItem = [this](const std::string& category, std::function<void()> done) {
      requests.push_back({"readall " + category, std::move(done)});
    };
  }
  void TearDown() override {
    Table::Manager::mail_base.dicData.Clear();
    Table::Manager::mail_normal.dicData.Clear();
    LoopFixture::TearDown();
  }
  static std::shared_ptr<MailCategory> Get(const std::string& categoryId) {
    return Manager::Mail::GetCategoryByCategoryId(categoryId);
  }
  // A header has the fields of a list entry and no body text or attachments. Its type matches the
  // one mail_normal row, from which the mail gets its icon.
  static std::shared_ptr<P::PacketMailHeader> Header(const std::string& id, int64_t sent) {
    auto mail = std::make_shared<P::PacketMailHeader>();
    mail->message_id = id;
    mail->message_type = "notice";
    mail->send_time = sent;
    mail->title = "title " + id;
    return mail;
  }
  // Adds mails to those already held, as one loaded page does, without moving the category's own
  // page counter.
  static void Page(const std::string& category, std::vector<std::shared_ptr<P::PacketBaseMail>> mails) {
    Manager::UpdateSourceData({std::make_shared<P::SourceMailSetAndAdd>(category, std::move(mails))});
  }
  // The total is what the server holds, as opposed to the mails loaded so far. It is addressed by
  // the row's KEY, such as "10", not by the category name.
  static void Total(const std::string& metaKey, int32_t total) {
    auto badge = std::make_shared<P::Badge>();
    badge->CategoryMetaKey = metaKey;
    badge->TotalCount = total;
    Manager::UpdateSourceData({badge});
  }
  // Answers the oldest open request and drops it.
  void Answer() {
    ASSERT_FALSE(requests.empty());
    // The request leaves the list before its callback runs, because that callback may ask for the
    // next page and push to the same vector.
    auto request = std::move(requests.front());
    requests.erase(requests.begin());
    if (request.answer) request.answer();
  }
  // Lists the open requests, oldest first, without answering them.
  std::vector<std::string> Asked() const {
    std::vector<std::string> out;
    for (const auto& r : requests) out.push_back(r.what);
    return out;
  }
  std::vector<Request> requests;
};

TEST_F(MailStateTest, CategoriesAreTheTableRowsInOrderAndBadgesNameThemByKey) {
  std::vector<std::string> order;
  for (const auto& category : Manager::Mail::Categorys()) order.push_back(category->CategoryId);
  EXPECT_EQ(order, (std::vector<std::string>{"normal", "battle", "report", "private_message"}))
      << "by SORT, equal ones in table order";
  // normal, battle and private_message share KIND 1, so the kind alone cannot tell these classes
  // apart; the category name has a say.
  EXPECT_EQ(Get("battle")->Classification(), TDataMail::Classification::MailWar);
  EXPECT_EQ(Get("private_message")->Classification(), TDataMail::Classification::Messenger);
  EXPECT_EQ(Get("report")->Classification(), TDataMail::Classification::Report);

  auto badges = std::make_shared<P::Badges>();
  badges->Data.resize(2);
  badges->Data[0].CategoryMetaKey = "20";
  badges->Data[0].UnreadCount = 3;
  badges->Data[1].CategoryMetaKey = "report";  // a category name, not a key: nothing
  badges->Data[1].UnreadCount = 9;
  // The target is updated directly instead of through the store so that the return value of
  // UpdateBy can be checked.
  TDataMail::TargetCategory& target = *Manager::GetTargetData<TDataMail::TargetCategory>();
  EXPECT_TRUE(target.UpdateBy(badges));
  EXPECT_EQ(Get("report")->UnreadCount, 3);

  ZovTest::LogCapture log;
  P::PacketCategoryCountInformation counts;
  counts.normal = 2;
  counts.lock = 1;
  EXPECT_TRUE(target.UpdateBy(std::make_shared<P::GetCategoryUnreceive>("normal", counts)));
  EXPECT_EQ(Get("normal")->UnreceiveNormalAttachedMailCount, 2);
  EXPECT_EQ(Get("normal")->LockMailCount, 1);
  // A category that does not exist is logged, yet the update still counts as handled and returns
  // true.
  EXPECT_TRUE(target.UpdateBy(std::make_shared<P::GetCategoryUnreceive>("missing", counts)));
  EXPECT_TRUE(log.Contains("missing"));
}

TEST_F(MailStateTest, AMailIsBoundFromItsRecordsAndRowAndKeepsItsFirstCategory) {
  auto body = std::make_shared<P::PacketMailBody>();
  body->message_id = "m1";
  body->message_type = "notice";
  body->title = "full";
  body->context = "text";
  body->attachments = {{"9001", 2}};
  Page("normal", {body});
  // The mail is found again by its id, so no second one appears, and it stays in the category that
  // brought it first.
  Page("other", {Header("m1", 50)});  // the same mail again, as a list entry
  const auto mail = Manager::Mail::GetMailById("m1");
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(Manager::Mail::Information()->Mails().size(), 1u);
  EXPECT_EQ(mail->CategoryId, "normal");
  EXPECT_EQ(mail->Title, "title m1") << "the header fields are the newer record's";
  EXPECT_EQ(mail->MainText, "text") << "a header does not carry the body";
  EXPECT_TRUE(mail->ExistAttachedItem());
  EXPECT_EQ(mail->Icon, "bell");
  EXPECT_EQ(mail->ListItemTitle(), "title m1");

  ZovTest::LogCapture log;
  // Without a type no table row can be matched, so the new mail is refused and logged instead of
  // being kept half bound.
  auto untyped = Header("m2", 1);
  untyped->message_type.clear();
  Page("normal", {untyped});
  EXPECT_EQ(Manager::Mail::GetMailById("m2"), nullptr);
  EXPECT_FALSE(log.Texts().empty());
}

// Binding merges texts and maps but overwrites numbers and flags. An empty text in a record
// therefore means "not sent" and cannot be used to clear one.
TEST_F(MailStateTest, ARecordWithoutTextsOrMapsKeepsWhatAnEarlierRecordBrought) {
  TDataMail::TargetMail::Mail mail("normal");
  P::PacketMailBody read;
  read.message_id = "m1";
  read.message_type = "notice";
  read.title = "full";
  read.context = "text";
  read.message_params = {{"name", "Vega"}};
  read.attachments = {{"9001", 2}};
  read.is_read = true;
  mail.Bind(read);

  // Even the id is empty here, and the mail keeps the one it has. is_read is left at its default,
  // which overwrites the true from before.
  P::PacketMailBody bare;  // the same mail again with every text and map empty
  bare.send_time = 77;
  mail.Bind(bare);
  EXPECT_EQ(mail.Id, "m1");
  EXPECT_EQ(mail.Type, "notice");
  EXPECT_EQ(mail.Title, "full");
  EXPECT_EQ(mail.MainText, "text");
  EXPECT_EQ(mail.MessageParams().size(), 1u);
  EXPECT_TRUE(mail.ExistAttachedItem());
  EXPECT_EQ(mail.SendTimeSeconds, 77) << "numbers always take the record's value";
  EXPECT_FALSE(mail.IsRead) << "so do flags";

  // The map is replaced as a whole and not merged entry by entry; a later record has to bring all
  // the parameters it wants kept.
  auto header = Header("m1", 5);
  header->message_params = {{"name", "Orion"}};
  mail.Bind(*header);
  EXPECT_EQ(mail.Title, "title m1");
  ASSERT_EQ(mail.MessageParams().size(), 1u);
  EXPECT_EQ(mail.MessageParams().begin()->second, "Orion") << "a map with entries replaces the old one";
}

TEST_F(MailStateTest, MailsAreNewestFirstAndMailsOfOneSecondKeepTheirOrder) {
  // Sorted by send time, f (40) and b (30) lead, and the four mails of second 10 follow as they
  // arrived: a, c, d from the first page, then e from the second. The sort has to be stable, or
  // mails of one second could change places whenever a page is added.
  Page("normal", {Header("a", 10), Header("b", 30), Header("c", 10), Header("d", 10)});
  Page("normal", {Header("e", 10), Header("f", 40)});
  std::vector<std::string> order;
  for (const auto& mail : Manager::Mail::Information()->Mails()) order.push_back(mail->Id);
  EXPECT_EQ(order, (std::vector<std::string>{"f", "b", "a", "c", "d", "e"}));
}

TEST_F(MailStateTest, TheExpiryReadsTrueWhileTimeRemainsAndTheDeleteRulesFollowIt) {
  // IsExpired answers the reverse of its name: true means an expiry is set and still ahead.
  // Callers that want "time has run out" must look at IsAvailable, which is false only in the last
  // case.
  struct Case {
    const char* name;
    bool locked, received;
    int64_t expires;  // 0: never
    bool expired, available, deletable, viewable;
  };
  // A lock beats a receipt, so a locked mail cannot be deleted though its items were taken.
  // Unlocked, a mail can go once it is received or once its time is up. The time is worth showing
  // only while an untaken mail still has some left: kNow + 60 shows it, kNow - 60 does not.
  const Case cases[] = {
      {"locked", true, true, 0, false, true, false, false},
      {"received", false, true, 0, false, true, true, false},
      {"untaken, no expiry", false, false, 0, false, true, false, false},
      {"untaken, time left", false, false, kNow + 60, true, true, false, true},
      {"untaken, time run out", false, false, kNow - 60, false, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDataMail::TargetMail::Mail mail("normal");
    auto header = Header("m", 1);
    header->is_lock = c.locked;
    header->is_recv = c.received;
    header->expired_time = c.expires;
    mail.Bind(*header);
    // The second Bind applies the row for the mail's type. Mails posted through the store get this
    // on their own; one built by hand needs it done here.
    mail.Bind(*Table::Manager::mail_normal.GetItem("notice"));
    EXPECT_EQ(mail.IsExpired(), c.expired);
    EXPECT_EQ(mail.IsAvailable(), c.available);
    EXPECT_EQ(mail.IsDeletable(), c.deletable);
    EXPECT_EQ(mail.IsViewAvailableTime(), c.viewable);
  }
}

TEST_F(MailStateTest, TheFirstPageAndTheViewedPagesAreAskedInOrderAndPrivateMessagesNever) {
  const auto normal = Get("normal");
  int ended = 0;
  normal->GetFristPage([&](const std::shared_ptr<MailCategory>&) { ++ended; });
  EXPECT_EQ(Asked(), (std::vector<std::string>{"list normal:0"})) << "no view count: one page";
  // The handler runs when the answer arrives and not when the page is asked for, and a single page
  // leads to no further request.
  Answer();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(requests.empty());

  // The form that takes a callback asks for a page without comparing totals, even with a null
  // callback. Page 0 is loaded, so these two steps load pages 1 and 2 and leave 3 as the next.
  normal->GetNextPage(nullptr);
  Answer();
  normal->GetNextPage(nullptr);
  Answer();
  ASSERT_EQ(normal->NextPage(), 3);
  normal->GetFristOrViewPage([&](const std::shared_ptr<MailCategory>&) { ++ended; });
  std::vector<std::string> asked;
  // Answers until nothing is open, so the loop holds whether the pages are asked all at once or
  // one after another. The three requests end in a single callback, taking ended from 1 to 2.
  while (!requests.empty()) {
    asked.push_back(requests.front().what);
    Answer();
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"list normal:0", "list normal:1", "list normal:2"}));
  EXPECT_EQ(ended, 2);

  // A war mailbox is paged with the normal list call, reports with theirs.
  Get("battle")->GetFristPage(nullptr);
  Get("report")->GetFristPage(nullptr);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"list battle:0", "report report:0"}));
  // Drops the two open requests without answering them, so that the check below sees only what the
  // messenger category asks.
  requests.clear();

  int messengerEnded = 0;
  // Private messages are not paged by these calls, but the callback still runs, and at once, so a
  // caller waiting for the end of the load is not left hanging.
  Get("private_message")->GetFristPage([&](const std::shared_ptr<MailCategory>&) { ++messengerEnded; });
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(messengerEnded, 1);
}

TEST_F(MailStateTest, AnUnforcedStepWithEverythingLoadedAsksNothingAndRefreshes) {
  // Two mails in total and two loaded: nothing is missing, so the unforced step has no page to ask
  // for. It still runs the end and refresh handlers, since a screen waits for them either way.
  Total("10", 2);
  Page("normal", {Header("a", 1), Header("b", 2)});
  int refreshed = 0, ended = 0;
  const auto normal = Get("normal");
  normal->SetOnRefesh([&] { ++refreshed; });
  normal->OnGetPageProcessEnd = [&](const std::shared_ptr<MailCategory>&) { ++ended; };
  normal->GetNextPage(false);
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(ended, 1);
  // Now 3 in total against 2 loaded. The page asked is 0, because the two mails were posted
  // directly and no page has yet been loaded through the category.
  Total("10", 3);
  normal->GetNextPage(false);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"list normal:0"}));
}

// The completion and refresh callbacks are events too: a page adds its
// handler beside the pending one and takes it away again; an operation's own
// callback replaces whatever was pending.
TEST_F(MailStateTest, PagesAddAndRemoveHandlersOnTheCategorysEvents) {
  Total("10", 2);
  Page("normal", {Header("a", 1), Header("b", 2)});
  const auto normal = Get("normal");
  std::vector<std::string> ran;
  const MailCategory::Callback page = [&](const std::shared_ptr<MailCategory>&) { ran.push_back("page"); };
  const XCallback<> refresh = [&] { ran.push_back("refresh"); };
  // Assignment replaces all handlers of the event, while += adds one after those present; the
  // order in ran follows from that, with the refresh event last.
  normal->OnGetPageProcessEnd = [&](const std::shared_ptr<MailCategory>&) { ran.push_back("pending"); };
  normal->OnGetPageProcessEnd += page;
  normal->OnRefresh() += refresh;
  normal->GetNextPage(false);
  EXPECT_EQ(ran, (std::vector<std::string>{"pending", "page", "refresh"}));

  ran.clear();
  normal->OnGetPageProcessEnd += page;
  // Removal finds the handler by the same callback object that was added, so a page has to keep
  // its copy to be able to take it away.
  normal->OnGetPageProcessEnd -= page;
  normal->OnRefresh() -= refresh;
  // "pending" was not taken away by hand and still does not run: the completion handlers are used
  // up by the step that called them. A page that wants to hear of the next one must add itself
  // again.
  normal->GetNextPage(false);
  EXPECT_TRUE(ran.empty()) << "both handlers were taken away";

  normal->OnGetPageProcessEnd += page;
  // Everything is loaded, yet this form still sends a request, so the callback waits for the
  // answer.
  normal->GetNextPage([&](const std::shared_ptr<MailCategory>&) { ran.push_back("own"); });
  Answer();
  EXPECT_EQ(ran, (std::vector<std::string>{"own"})) << "the operation replaced the added handler";
}

// The selection events take any number of handlers: a list page and its
// item both follow one mail's selection, and the page follows the mode.
TEST_F(MailStateTest, SelectionEventsTellEveryHandlerOfARealChange) {
  TDataMail::TargetMail mails;
  auto mail = std::make_shared<TDataMail::TargetMail::Mail>();
  std::vector<std::string> ran;
  const XCallback<bool> item = [&](bool on) { ran.push_back(std::string("item ") + (on ? "on" : "off")); };
  const XCallback<bool> page = [&](bool on) { ran.push_back(std::string("page ") + (on ? "on" : "off")); };
  // The two handlers are added in opposite order on the two events, which shows that they run in
  // the order they were added.
  mail->OnSelectChange += item;
  mail->OnSelectChange += page;
  mails.OnSelectModeChange += page;
  mails.OnSelectModeChange += item;
  mail->Select(true);
  mail->Select(true);  // no change, no call
  mails.IsSelectMode(true);
  EXPECT_EQ(ran, (std::vector<std::string>{"item on", "page on", "page on", "item on"}));
  ran.clear();
  // One handler is removed from each event, a different one each time, so the other must still be
  // called.
  mail->OnSelectChange -= item;
  mails.OnSelectModeChange -= page;
  mail->Select(false);
  mails.IsSelectMode(false);
  EXPECT_EQ(ran, (std::vector<std::string>{"page off", "item off"}));
}

TEST_F(MailStateTest, ADeleteEmptiesTheCategoryAndLoadsItAgainFromTheFirstPage) {
  const auto normal = Get("normal");
  normal->GetFristPage(nullptr);
  Answer();
  // Two pages have now been viewed, so a reload of everything viewed would ask for pages 0 and 1.
  // The delete below must ask for page 0 alone.
  normal->GetNextPage(nullptr);
  Answer();
  Page("normal", {Header("a", 1), Header("b", 2)});
  Page("report", {Header("r", 1)});
  int removed = 0;
  normal->Remove(false, "a", [&](const std::shared_ptr<MailCategory>&) { ++removed; });
  EXPECT_EQ(Asked(), (std::vector<std::string>{"remove 10 1"})) << "by the table key, one id as a list";
  // The answer to the delete empties the category's loaded mails and sends its paging back to the
  // start. Positions on the server have shifted, so going on from page 2 could skip mails. Mails
  // of other categories stay.
  Answer();
  EXPECT_EQ(normal->CacheCount(), 0);
  EXPECT_EQ(Manager::Mail::GetMailCacheCountByCategoryId("report"), 1);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"list normal:0"})) << "the paging starts again";
  // The caller's callback is held until the reload has been answered, so that it finds the
  // category filled again.
  EXPECT_EQ(removed, 0);
  Answer();
  EXPECT_EQ(removed, 1);

  // Reading all with the refresh flag reloads the viewed pages, then ends.
  int read = 0;
  // Reading all does not reset the paging, so the reload covers the pages viewed so far. After the
  // delete that is page 0 alone, hence one list request before the callback.
  normal->ReadAll(true, [&](const std::shared_ptr<MailCategory>&) { ++read; });
  EXPECT_EQ(Asked(), (std::vector<std::string>{"readall normal"}));
  Answer();
  EXPECT_EQ(Asked(), (std::vector<std::string>{"list normal:0"}));
  Answer();
  EXPECT_EQ(read, 1);
}

}  // namespace
