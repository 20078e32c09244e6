#pragma once
// The rows of the catalogue tests: a call built with default arguments and
// what the server expects of it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "net/protocol/catalogue_list.h"
#include "net/protocol/catalogue_test_support.h"

namespace ZovTest {

struct BuiltCall {
  std::string name;
  std::string url;
  Zov::Net::Web::ProtocolType type = Zov::Net::Web::ProtocolType::Normal;
  bool prepared = false;
  std::string json;
};

// Builds the call (operator()) or sends a fresh one through the manager.
struct CallMaker {
  std::function<BuiltCall()> build;
  SendCall send;
  BuiltCall operator()() const { return build(); }
};

template <typename T, typename... A>
CallMaker Make(A... args) {
  CallMaker maker;
  maker.build = [=] {
    auto call = std::make_shared<T>(args...);
    BuiltCall built{call->Name(), call->Url(), call->Type(), call->PrepareSend(), ""};
    built.json = call->RequestJson;
    return built;
  };
  maker.send = SenderOf<T>(args...);
  return maker;
}

struct CatalogueRow {
  const char* name;
  CallMaker make;
  const char* path;
  Zov::Net::Web::ProtocolType kind;
  const char* keys;  // comma-separated, in order
};

inline void CheckCatalogueRows(const std::vector<CatalogueRow>& rows) {
  for (const CatalogueRow& row : rows) {
    SCOPED_TRACE(row.name);
    BuiltCall built = row.make();
    EXPECT_EQ(built.name, row.name);
    EXPECT_EQ(built.url, row.path);
    EXPECT_EQ(built.type, row.kind);
    ASSERT_TRUE(built.prepared);
    std::ostringstream keys;
    const auto list = JsonKeys(built.json);
    for (size_t i = 0; i < list.size(); ++i) keys << (i ? "," : "") << list[i];
    EXPECT_EQ(keys.str(), row.keys) << built.json;
  }
}

}  // namespace ZovTest
