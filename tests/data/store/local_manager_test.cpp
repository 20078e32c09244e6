// The device-local store: one container per local target type, the dispatch
// keyed by the declared record type, and the reset.
#include "data/store/local_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::MakeCallback;
namespace Local = Zov::Data::Local;

// Exercises the device-local store through small record and target types defined here. A test
// passes records to UpdateSourceData under a declared type, the store hands them to the matching
// UpdateBy overloads, and a true result leads to the change callbacks. The store is static and
// shared between tests, so the fixture registers both target types and then resets before each
// test. Board takes the base record and LoudBoard the derived one, so comparing the two shows
// under which type a record was dispatched.
struct Note : Local::ISourceData {
  static constexpr const char* FullName = "LocalTest.Note";
  explicit Note(std::string t = "") : text(std::move(t)) {}
  std::string text;
};
struct LoudNote : Note {
  static constexpr const char* FullName = "LocalTest.LoudNote";
  using LocalSourceBase = Note;
  using Note::Note;
};
struct Clear : Local::ISourceData {
  static constexpr const char* FullName = "LocalTest.Clear";
};

class Board : public Local::TargetOf<Note, Clear> {
 public:
  static constexpr const char* FullName = "LocalTest.Board";
  bool UpdateBy(const std::shared_ptr<Note>& note) override {
    lines.push_back(note->text);
    // The result is the change signal, separate from the write: an empty text still appends a line
    // but reports no change, so no callback runs for it.
    return !note->text.empty();
  }
  bool UpdateBy(const std::shared_ptr<Clear>&) override {
    lines.clear();
    return true;
  }
  std::vector<std::string> lines;
};

// Accepts only the subclass.
class LoudBoard : public Local::TargetOf<LoudNote> {
 public:
  static constexpr const char* FullName = "LocalTest.LoudBoard";
  bool UpdateBy(const std::shared_ptr<LoudNote>&) override {
    ++count;
    return true;
  }
  // Stays 0 when a LoudNote object is sent under the declared type Note.
  int count = 0;
};

class LocalManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Local::Manager::RegisterTargetType<Board>();
    Local::Manager::RegisterTargetType<LoudBoard>();
    // Drops the targets and callbacks an earlier test left in the static store.
    Local::Manager::Reset();
  }
  Local::LocalCallback Counter() {
    // The callback captures the fixture, so it may run only while this test lives; the reset in
    // the next SetUp drops it from the store.
    return MakeCallback<Local::ITargetData<>>([this](const auto&) { ++told; });
  }
  int told = 0;
};

TEST_F(LocalManagerTest, TwoRecordsOfOneCallNotifyOnceAfterBoth) {
  std::vector<size_t> seen;
  Local::Manager::AddOnChangeTargetDataCallback<Board>(MakeCallback<Local::ITargetData<>>(
      [&](const Local::ITargetDataPtr& t) { seen.push_back(std::dynamic_pointer_cast<Board>(t)->lines.size()); }));
  // The callback stores the line count it finds. A single entry of 2 shows one notification, made
  // after both notes were applied; telling after each record would give 1 and 2.
  Local::Manager::UpdateSourceData<Note>({std::make_shared<Note>("a"), std::make_shared<Note>("b")});
  EXPECT_EQ(seen, (std::vector<size_t>{2}));
  Local::Manager::UpdateSourceData<Note>({std::make_shared<Note>("")});  // no change: nobody told
  EXPECT_EQ(seen, (std::vector<size_t>{2}));
}

TEST_F(LocalManagerTest, RecordsAreKeyedByTheDeclaredType) {
  // The template argument picks the key, not the class of the object, so this LoudNote arrives at
  // Board as a plain Note.
  Local::Manager::UpdateSourceData<Note>({std::make_shared<LoudNote>("x")});
  EXPECT_EQ(Local::Manager::GetTargetData<Board>()->lines, (std::vector<std::string>{"x"}));
  EXPECT_EQ(Local::Manager::GetTargetData<LoudBoard>()->count, 0);
  // Nor does a record climb to its base type: Board keeps its single line.
  Local::Manager::UpdateSourceData<LoudNote>({std::make_shared<LoudNote>("y")});
  EXPECT_EQ(Local::Manager::GetTargetData<LoudBoard>()->count, 1);
  EXPECT_EQ(Local::Manager::GetTargetData<Board>()->lines.size(), 1u);
}

TEST_F(LocalManagerTest, ResetGivesFreshTargetsAndDropsCallbacks) {
  auto before = Local::Manager::GetTargetData<Board>();
  Local::Manager::AddOnChangeTargetDataCallback<Board>(Counter());
  Local::Manager::Reset();
  auto after = Local::Manager::GetTargetData<Board>();
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  Local::Manager::UpdateSourceData<Note>({std::make_shared<Note>("a")});
  EXPECT_EQ(told, 0);
  // Holding the old target across the reset makes it possible to see that the new record went to
  // the fresh one alone.
  EXPECT_TRUE(before->lines.empty());
  EXPECT_EQ(after->lines.size(), 1u);
}

TEST_F(LocalManagerTest, SettingATargetNotifiesAndTheLastRegistrationWins) {
  Local::Manager::AddOnChangeTargetDataCallback<Board>(Counter());
  auto replacement = std::make_shared<Board>();
  // Setting a target counts as a change in itself, and records sent later go to the object set
  // here.
  Local::Manager::SetTargetData<Board>(replacement);
  EXPECT_EQ(told, 1);
  Local::Manager::UpdateSourceData<Note>({std::make_shared<Note>("a")});
  EXPECT_EQ(replacement->lines.size(), 1u);

  auto other = Local::ManagedData::Create<Board>();  // registers itself over the first
  EXPECT_EQ(Local::Manager::GetManagedData<Board>(), other);
}

TEST_F(LocalManagerTest, DisposedEventsAreSkipped) {
  auto data = Local::Manager::GetManagedData<Board>();
  data->AddOnValidate(Counter());
  data->Dispose();
  Local::Manager::UpdateSourceData<Note>({std::make_shared<Note>("a")});
  EXPECT_EQ(told, 0);
  EXPECT_EQ(Local::Manager::GetManagedData<Board>(), nullptr);
}

TEST_F(LocalManagerTest, SourceTypesRunFromTheMostBasicRecordDown) {
  EXPECT_EQ(Local::Manager::GetSourceTypes<Note>(), (std::vector<std::string>{"LocalTest.Note"}));
  EXPECT_EQ(Local::Manager::GetSourceTypes<LoudNote>(),
            (std::vector<std::string>{"LocalTest.Note", "LocalTest.LoudNote"}));
}

TEST_F(LocalManagerTest, InvokeLogsAFailingCallbackAndRaisesAgain) {
  ZovTest::LogCapture log;
  std::function<void(const std::shared_ptr<Board>&)> bad = [](const std::shared_ptr<Board>& b) {
    // Throwing on non-null alone lets the same callback serve the class mismatch below, where it
    // receives null and returns quietly.
    if (b) throw std::runtime_error("boom");
  };
  EXPECT_THROW(Local::Manager::Invoke<Board>(bad, Local::Manager::GetTargetData<Board>(), "UiToastPage", "Update"),
               std::runtime_error);
  EXPECT_TRUE(log.Has("boom"));
  EXPECT_TRUE(log.Has("Check the method Update of UiToastPage."));
  EXPECT_NO_THROW(Local::Manager::Invoke<Board>(bad, std::make_shared<LoudBoard>()));  // another class: null

  // Whatever the callback throws is reported and thrown on, not only standard exceptions.
  std::function<void(const std::shared_ptr<Board>&)> odd = [](const std::shared_ptr<Board>&) { throw 7; };
  // A null target is passed on to the callback, and a thrown int carries no message, so the log
  // uses a fixed text for the reason.
  EXPECT_THROW(Local::Manager::Invoke<Board>(odd, nullptr, "UiChatPage", "OnHashTag"), int);
  EXPECT_TRUE(log.Has("unknown exception"));
  EXPECT_TRUE(log.Has("Check the method OnHashTag of UiChatPage."));
}

}  // namespace
