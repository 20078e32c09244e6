#pragma once
// Shared by the per-family catalogue tests: a call built with given
// arguments, and the check of its name, path, kind and request keys.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "net/protocol/catalogue_list.h"
#include "net/protocol/catalogue_test_support.h"

namespace ZovTest {

struct CallRow {
  const char* name;
  std::function<void(std::string&, std::string&, bool&, bool&, std::string&)> make;
  const char* path;
  const char* keys;  // after the base fields, comma-separated, in order
  SendCall send;     // a fresh call with the same arguments, through the manager
};

template <typename T, typename... A>
CallRow Call(const char* name, const char* path, const char* keys, A... args) {
  return CallRow{name,
                 [=](std::string& n, std::string& url, bool& normal, bool& prepared, std::string& json) {
                   auto call = std::make_shared<T>(args...);
                   n = call->Name();
                   url = call->Url();
                   normal = call->Type() == Zov::Net::Web::ProtocolType::Normal;
                   prepared = call->PrepareSend();
                   json = call->RequestJson;
                 },
                 path, keys, SenderOf<T>(args...)};
}

// One fixture for every family's table of calls.
class Catalogue2Test : public CatalogueFixture {};

inline void CheckRows(const std::vector<CallRow>& rows) {
  for (const CallRow& row : rows) {
    SCOPED_TRACE(row.name);
    std::string name, url, json;
    bool normal = false, prepared = false;
    row.make(name, url, normal, prepared, json);
    EXPECT_EQ(name, row.name);
    EXPECT_EQ(url, row.path);
    EXPECT_TRUE(normal);
    ASSERT_TRUE(prepared);
    std::ostringstream keys;
    const auto list = JsonKeys(json);
    for (size_t i = 0; i < list.size(); ++i) keys << (i ? "," : "") << list[i];
    EXPECT_EQ(keys.str(), std::string("access_token,user_id") + (*row.keys ? "," : "") + row.keys) << json;
  }
}

}  // namespace ZovTest
