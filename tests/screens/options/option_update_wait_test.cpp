// The wait of an options page for the update its last closing sent: it lasts
// while the call is on its way, ends with the answer, and ends too when the
// call was let go of unanswered, so no later opening holds the lock for good.
#include "screens/options/option_update_wait.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/loop_fixture.h"

namespace OptionUpdateWaitTest {
namespace {

using Zov::Scene::Ui::Content::Option::OptionUpdateSync;
using Zov::Scene::Ui::Content::Option::OptionUpdateWait;

class OptionUpdateWaitFixture : public ZovTest::LoopFixture {};

TEST_F(OptionUpdateWaitFixture, AWaitEndsWithTheAnswerOrWhenTheCallWasLetGoOf) {
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered ? "answered" : "let go of");
    OptionUpdateSync sync;
    auto call = std::make_shared<int>(0);
    sync.Sent(call);
    EXPECT_TRUE(sync.Waiting());
    int synced = 0;
    OptionUpdateWait wait;
    wait.Begin(sync, [&] { ++synced; });
    EXPECT_EQ(synced, 0) << "the page waits";
    if (answered) {
      sync._isWaitingResponse = false;
      sync._syncOptionWithServer.OnNext(Rx::Unit{});
      EXPECT_EQ(synced, 1);
    }
    call.reset();  // the manager's queue emptied: no answer will come
    EXPECT_FALSE(sync.Waiting());
    // The next opening proceeds at once.
    OptionUpdateWait next;
    next.Begin(sync, [&] { ++synced; });
    EXPECT_EQ(synced, answered ? 2 : 1);
  }
}

}  // namespace
}  // namespace OptionUpdateWaitTest
