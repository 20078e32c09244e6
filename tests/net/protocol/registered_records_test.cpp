// What holds for every record the client reads or writes, checked over the
// record registry as start-up fills it (the activator's families and every
// call's request and response) and every record their fields reach: unique
// wire names, full names that follow the C++ namespaces (data keys are built
// from them), and default instances that survive a JSON round trip.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/x/field_table.h"
#include "core/x/json_value.h"
#include "core/x/record.h"
#include "core/x/record_registry.h"
#include "core/x/x_json_parser.h"
#include "core/x/x_json_util.h"
#include "data/records/packet_factory.h"
#include "data/records/json_activator.h"
#include "net/protocol/call_registry.h"
#include "support/log_capture.h"

namespace {

using Zov::X::RecordInfo;
using Zov::X::TypeKind;
using Zov::X::TypeOps;

// The registration that start-up runs, then every record a field of those
// reaches (a record's info is registered when it is first built).
std::vector<const RecordInfo*> EveryRecord() {
  Zov::Data::Source::Packet::EnsurePacketRecordsRegistered();
  Zov::Net::Web::Protocol::RegisterAllCalls();
  std::deque<const TypeOps*> types;
  std::set<const RecordInfo*> seen;
  auto visit = [&](const RecordInfo* info) {
    if (!seen.insert(info).second) return;
    for (const Zov::X::FieldInfo& field : info->Fields()) types.push_back(&field.Type());
  };
  for (const RecordInfo* info : Zov::X::RegisteredRecords()) visit(info);
  while (!types.empty()) {
    const TypeOps* type = types.front();
    types.pop_front();
    if (type->record) visit(&type->record());
    if (type->inner) types.push_back(type->inner);
    if (type->key) types.push_back(type->key);
  }
  return Zov::X::RegisteredRecords();
}

std::string Demangled(const std::type_info& type) {
  int status = 0;
  char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && text ? text : type.name();
  std::free(text);
  return name;
}

std::string Dotted(std::string text) {
  for (size_t at = text.find("::"); at != std::string::npos; at = text.find("::", at)) text.replace(at, 2, ".");
  return text;
}

// The scope that encloses a C++ class, dotted ("Zov.Data.Source.Packet");
// template arguments and anonymous namespaces (test records) left out.
std::string CppScope(std::string name) {
  name = name.substr(0, name.find('<'));
  const std::string anonymous = "(anonymous namespace)::";
  for (size_t at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous)) {
    name.erase(at, anonymous.size());
  }
  const size_t colons = name.rfind("::");
  return colons == std::string::npos ? "" : Dotted(name.substr(0, colons));
}

// The scope a full name states: before its last dot, with generic arguments
// ("RankingInfo`1[RankingUser]") and a nested class ("Refresh+RefreshInfo")
// left out.
std::string StatedScope(std::string_view fullName) {
  fullName = fullName.substr(0, fullName.find('`'));
  fullName = fullName.substr(0, fullName.find('+'));
  const size_t dot = fullName.rfind('.');
  return dot == std::string_view::npos ? "" : std::string(fullName.substr(0, dot));
}

// The lines logged above the plain level, one per line.
std::string Failures(const ZovTest::LogCapture& log) {
  std::string text;
  for (const ZovTest::LogLine& line : log.Lines()) {
    if (line.level != Engine::LogLevel::Log) text += line.text + "\n";
  }
  return text;
}

TEST(RegisteredRecordsTest, EveryRecordNamesEachOfItsFieldsOnce) {
  const std::vector<const RecordInfo*> every = EveryRecord();
  const std::set<const RecordInfo*> walked(every.begin(), every.end());
  for (const Zov::Net::Web::Protocol::CallInfo& call : Zov::Net::Web::Protocol::RegisteredCalls()) {
    EXPECT_TRUE(walked.count(call.request) && walked.count(call.response)) << call.fullName << " is walked";
  }
  for (const RecordInfo* info : every) {
    std::set<std::string_view> names;
    const auto& fields = info->Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
      const std::string_view name = fields[i].Name();
      EXPECT_TRUE(names.insert(name).second) << info->FullName() << ": " << name << " twice";
      // Found by its exact name only: a name one letter short is another field or none.
      EXPECT_EQ(info->FieldIndex(name), static_cast<int>(i)) << info->FullName() << ": " << name;
      if (name.empty()) continue;
      const int shorter = info->FieldIndex(name.substr(0, name.size() - 1));
      EXPECT_TRUE(shorter < 0 || fields[static_cast<size_t>(shorter)].Name() == name.substr(0, name.size() - 1))
          << info->FullName() << ": " << name;
    }
  }
}

// The mapper reaches each field at the distance its class's field table holds:
// in every record, an object other than the one the table was built from has
// each field there, where the field's access function finds it.
TEST(RegisteredRecordsTest, EveryFieldTableEntryReachesItsField) {
  for (const RecordInfo* info : EveryRecord()) {
    if (info->IsAbstract()) continue;
    const std::shared_ptr<Zov::X::XObject> first = info->Create();
    const std::shared_ptr<Zov::X::XObject> other = info->Create();
    const Zov::X::FieldEntry* table = Zov::X::FieldTableOf(*info, *first);
    const auto& fields = info->Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
      EXPECT_EQ(table[i].name, fields[i].Name()) << info->FullName();
      EXPECT_TRUE(table[i].by_offset) << info->FullName() << ": " << fields[i].Name();
      EXPECT_EQ(table[i].In(*other), fields[i].Get(*other)) << info->FullName() << ": " << fields[i].Name();
    }
  }
}

TEST(RegisteredRecordsTest, EveryFullNameStatesItsClasssNamespace) {
  // A nested class is "Outer.Inner" when C++ nests it and "Outer+Inner" when
  // its namespace stands for the outer class: the records of a call and their
  // parts live in wire::<Call> beside it, named "<Call>+Request" and the like.
  for (const RecordInfo* info : EveryRecord()) {
    if (info->IsAbstract()) continue;  // no instance to tell its C++ class
    const std::string cpp = Demangled(typeid(*info->Create()));
    SCOPED_TRACE(std::string(info->FullName()) + " is " + cpp);
    const std::string scope = CppScope(cpp);
    const std::string stated = StatedScope(info->FullName());
    const bool nestedByPlus = info->FullName().find('+') != std::string_view::npos;
    const std::string wire = stated + ".wire.";
    if (nestedByPlus && scope.rfind(wire, 0) == 0) {
      EXPECT_EQ(scope.find('.', wire.size()), std::string::npos) << "one namespace below wire";
    } else {
      EXPECT_EQ(scope, stated);
    }
  }
}

TEST(RegisteredRecordsTest, EveryDefaultInstanceSurvivesAJsonRoundTrip) {
  auto activator = Zov::Net::JsonActivator::Instance();
  ZovTest::LogCapture log;
  for (const RecordInfo* info : EveryRecord()) {
    if (info->IsAbstract()) continue;
    SCOPED_TRACE(info->FullName());
    log.Clear();
    const std::string written = Zov::X::XJsonParser::ToJson(info->Create());
    Zov::X::JsonDocument doc;
    ASSERT_TRUE(doc.Parse(written)) << written;
    std::shared_ptr<Zov::X::XObject> read = info->Create();
    Zov::X::XJsonUtil::Parse(*read, doc.Root(), activator.get());
    EXPECT_EQ(&read->GetRecordInfo(), info);
    EXPECT_EQ(Zov::X::XJsonParser::ToJson(read), written);
    EXPECT_EQ(Failures(log), "");
  }
}

}  // namespace
