#include "core/x/x_callback.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(XCallbackTest, CombinedFunctionsRunInOrderAndEmptyDoesNothing) {
  std::vector<std::string> calls;
  XCallback<> none;
  EXPECT_FALSE(none);
  none();  // the callers' "none": no effect
  XCallback<> cb = [&] { calls.push_back("a"); };
  cb += [&] { calls.push_back("b"); };
  cb += none;
  cb();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(cb.Count(), 2u);
  cb = nullptr;
  EXPECT_FALSE(cb);
}

TEST(XCallbackTest, RemovalTakesTheLastMatchingRun) {
  std::string trace;
  XCallback_Int a = [&](int32_t v) { trace += "a" + std::to_string(v); };
  XCallback_Int b = [&](int32_t v) { trace += "b" + std::to_string(v); };
  XCallback_Int cb = a + b + a;
  cb -= a;  // the last a goes
  cb.Invoke(1);
  EXPECT_EQ(trace, "a1b1");
  trace.clear();
  cb = a + b + a + b;
  cb -= a + b;  // a run is removed only as a whole, the last one first
  cb(2);
  EXPECT_EQ(trace, "a2b2");
  trace.clear();
  cb -= b + a;  // no such run: unchanged
  cb(3);
  EXPECT_EQ(trace, "a3b3");
  // A different lambda with the same body is a different function.
  cb -= XCallback_Int([&](int32_t v) { trace += "a" + std::to_string(v); });
  EXPECT_EQ(cb.Count(), 2u);
  cb -= a;
  cb -= b;
  EXPECT_FALSE(cb);
  EXPECT_TRUE(cb == XCallback_Int());
}

TEST(XCallbackTest, ChangesWhileInvokingApplyFromTheNextCall) {
  int calls = 0;
  XCallback_Bool cb;
  XCallback_Bool once;
  once = [&](bool) {
    ++calls;
    cb -= once;  // removes itself while running
    cb += [&](bool) { calls += 100; };
  };
  cb += once;
  cb(true);
  EXPECT_EQ(calls, 1);
  cb(true);
  EXPECT_EQ(calls, 101);
}

TEST(XCallbackTest, GenericArgumentsAndExceptions) {
  std::string seen;
  XCallback<std::string, int, int> slot = [&](std::string day, int a, int b) {
    seen = day + ":" + std::to_string(a + b);
  };
  slot("mon", 2, 3);
  EXPECT_EQ(seen, "mon:5");
  int after = 0;
  XCallback<int, bool> cb = [](int, bool) { throw std::runtime_error("boom"); };
  cb += [&](int, bool) { ++after; };
  EXPECT_THROW(cb(1, true), std::runtime_error);
  EXPECT_EQ(after, 0);
}

}  // namespace
