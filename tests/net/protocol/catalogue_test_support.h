#pragma once
// Shared by the catalogue's tests: a fixture that records what handlers post,
// and helpers that build a call's request or run its handler on a recorded
// answer without any transport.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/x/json_value.h"
#include "net/net_seams.h"
#include "net/protocol/web_call.h"
#include "data/records/web_envelope.h"
#include "net/web_iprotocol.h"
#include "net/web_manager.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace ZovTest {


// The keys of a JSON object text, in document order (empty when it is none).
std::vector<std::string> JsonKeys(const std::string& json);
// The value under `key` of a JSON object text, as compact JSON ("" when absent).
std::string JsonValueText(const std::string& json, const std::string& key);

class CatalogueFixture : public LoopFixture {
 protected:
  void SetUp() override;

  // Builds the request as the manager would (a token is held) and answers its JSON text.
  template <typename TCall>
  std::string RequestJson(TCall& call) {
    EXPECT_TRUE(call.PrepareSend()) << call.Name();
    return call.RequestJson;
  }

  // Reads `json` as the call's answer and runs its success handler, as the
  // base does for an answer with status 0.
  template <typename TCall>
  void Answer(TCall& call, const std::string& json) {
    call.Receive = Zov::Net::Web::BuildResponse<typename TCall::Response>(json);
    ASSERT_TRUE(call.Receive) << "not a response: " << json;
    call.SetState(Zov::Net::Web::ProtocolState::Responsed, "");
    call.OnSuccess();
  }

  // The posts so far, each as its record names.
  std::vector<std::vector<std::string>> PostedNames() const;
  // The `index`-th record of the `post`-th post, as T (null when it is not one).
  template <typename T>
  std::shared_ptr<T> Posted(size_t post, size_t index) const {
    if (post >= posts_.size() || index >= posts_[post].size()) return nullptr;
    return std::dynamic_pointer_cast<T>(posts_[post][index]);
  }

  std::vector<Zov::Net::Web::Protocol::SourceDatas> posts_;
  std::string accountUserId_ = "user-1";
};

// Empties a data table when it goes out of scope: the tables are
// process-wide, and a test that loads rows must not leave them to the next.
template <typename TTable>
class TableUnloader {
 public:
  explicit TableUnloader(TTable& table) : table_(table) {}
  ~TableUnloader() { table_.dicData.Clear(); }
  TableUnloader(const TableUnloader&) = delete;
  TableUnloader& operator=(const TableUnloader&) = delete;

 private:
  TTable& table_;
};

// Short class names of the records of one post; a null element is "null".
inline std::vector<std::string> RecordNames(const Zov::Net::Web::Protocol::SourceDatas& post) {
  std::vector<std::string> names;
  for (const auto& record : post) {
    if (!record) {
      names.push_back("null");
    } else if (auto* object = dynamic_cast<const Zov::X::XObject*>(record.get())) {
      names.emplace_back(object->GetRecordInfo().ShortName());
    } else {
      const std::string key = record->DataKeys().empty() ? "?" : record->DataKeys().front();
      names.push_back(key.substr(key.rfind('.') + 1));
    }
  }
  return names;
}

inline std::vector<std::string> JsonKeys(const std::string& json) {
  Zov::X::JsonDocument doc;
  std::vector<std::string> keys;
  if (!doc.Parse(json) || !doc.Root().IsObject()) return keys;
  for (const auto& member : doc.Root().Members()) keys.emplace_back(member.key);
  return keys;
}

inline std::string JsonValueText(const std::string& json, const std::string& key) {
  Zov::X::JsonDocument doc;
  if (!doc.Parse(json) || !doc.Root().IsObject()) return "";
  auto value = doc.Root().Find(key);
  return value ? value->ToJsonText() : "";
}

inline void CatalogueFixture::SetUp() {
  LoopFixture::SetUp();
  Zov::Net::Web::Manager::SetAccessToken("token-1");
  Zov::Net::Seams().AccountUserId = [this] { return accountUserId_; };
  Zov::Net::Seams().SetAccountUserId = [this](const std::string& id) { accountUserId_ = id; };
  Zov::Net::Web::Protocol::SetSourceDataSink(
      [this](const Zov::Net::Web::Protocol::SourceDatas& r) { posts_.push_back(r); });
}

inline std::vector<std::vector<std::string>> CatalogueFixture::PostedNames() const {
  std::vector<std::vector<std::string>> out;
  for (const auto& post : posts_) out.push_back(RecordNames(post));
  return out;
}

}  // namespace ZovTest
