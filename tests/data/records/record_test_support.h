#pragma once
// Helpers of the record tests: a scoped set of answers for RecordContext, the
// activator the web and socket readers use (the same family rules), and a
// reader of a record from a JSON text.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "core/x/x_json_activator.h"
#include "core/x/x_json_parser.h"
#include "data/records/packet_factory.h"
#include "data/records/record_context.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/frame_loop.h"

namespace ZovTest {

class ScopedRecordContext {
 public:
  explicit ScopedRecordContext(Zov::Data::Source::Packet::RecordContext::Providers providers)
      : previous_(Zov::Data::Source::Packet::RecordContext::Install(std::move(providers))) {}
  ~ScopedRecordContext() { Zov::Data::Source::Packet::RecordContext::Install(std::move(previous_)); }
  ScopedRecordContext(const ScopedRecordContext&) = delete;
  ScopedRecordContext& operator=(const ScopedRecordContext&) = delete;

 private:
  Zov::Data::Source::Packet::RecordContext::Providers previous_;
};

// Picks module, task and map-entity classes the way the network's activator does.
class PacketActivator : public Zov::X::XJsonActivator {
 public:
  std::shared_ptr<Zov::X::XObject> CreateInstance(const Zov::X::RecordInfo& type,
                                                  const Zov::X::JsonValue& json_dic) override {
    return Zov::Data::Source::Packet::CreatePacketRecord(type, json_dic);
  }
  std::shared_ptr<Zov::X::XObject> CreateInstance(const Zov::X::RecordInfo& type, const std::string&,
                                                  const Zov::X::JsonValue& json_dic) override {
    return Zov::Data::Source::Packet::CreatePacketRecord(type, json_dic);
  }
};

// T read from `json` through the packet activator; fails the test when the text is no object.
template <typename T>
std::shared_ptr<T> Read(std::string_view json) {
  PacketActivator activator;
  std::shared_ptr<T> record;
  EXPECT_TRUE(Zov::X::XJsonParser::ToObject(record, json, &activator)) << json;
  if (!record) record = std::make_shared<T>();
  return record;
}

// English texts for the given ids, from the `string` table; everything goes back
// to its fresh state when the guard ends.
class ScopedTexts {
 public:
  explicit ScopedTexts(std::string_view string_rows_json) {
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    EXPECT_TRUE(Zov::Table::Manager::str_table.LoadTable(string_rows_json, false));
  }
  ~ScopedTexts() { Engine::StaticReset::ResetAll(); }
  ScopedTexts(const ScopedTexts&) = delete;
  ScopedTexts& operator=(const ScopedTexts&) = delete;
};

}  // namespace ZovTest
