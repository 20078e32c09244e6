// Every sample answer of the development server has the shape of its call's
// response record, read from the records' own field lists: each member the
// record declares holds the JSON type of its field (an object for a record or
// a dictionary, an array for a list, a number, a text, a flag), and a record
// that the server always sends whole holds every field. The client reads a
// member of another type as nothing: a resource sent as a plain number leaves
// the player's amount at 0, and that record is then posted as the player's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/x/record.h"
#include "data/records/json_activator.h"
#include "devserver/sample_times.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/devserver_fixture.h"
#include "net/protocol/sweep_calls.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
using Json = nlohmann::ordered_json;
using Zov::X::FieldInfo;
using Zov::X::RecordInfo;
using Zov::X::TypeKind;
using Zov::X::TypeOps;

// Records the server always sends with every field.
const std::set<std::string>& WholeRecords() {
  static const std::set<std::string> whole = {"Zov.Data.Source.Packet.Resource",
                                              "Zov.Data.Source.Packet.ResourceItem"};
  return whole;
}

// Fields of a record that the server always sends, when the record is sent.
const std::multimap<std::string, std::string>& AlwaysSentFields() {
  static const std::multimap<std::string, std::string> fields = {
      {"Zov.Data.Source.Packet.ChapterInfo", "chapter_data"},
  };
  return fields;
}

const char* JsonKind(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "a flag";
    case Json::value_t::number_float: return "a fraction";
    default: return "a whole number";
  }
}

// Walks one JSON value against the type its field declares; each fault is
// "PATH: the record declares X, the sample sends Y".
class ShapeWalk {
 public:
  std::vector<std::string> faults;

  void Record(const Json& json, const RecordInfo& declared, const std::string& where) {
    if (!json.is_object()) {
      Fault(where, "an object (" + std::string(declared.FullName()) + ")", json);
      return;
    }
    const RecordInfo& info = ClassOf(json, declared);
    for (const FieldInfo& field : info.Fields()) {
      const std::string name(field.Name());
      const auto member = json.find(name);
      if (member == json.end()) {
        if (WholeRecords().count(std::string(info.FullName())) || AlwaysSent(info, name)) {
          faults.push_back(Join(where, name) + ": left out of " + std::string(info.FullName()) +
                           ", which the server always sends with it");
        }
        continue;
      }
      const bool mayBeNull = (field.Options() & Zov::X::kNullCollection) != 0;
      Value(*member, field.Type(), Join(where, name), mayBeNull);
    }
  }

 private:
  static std::string Join(const std::string& where, const std::string& name) {
    return where.empty() ? name : where + "." + name;
  }
  static bool AlwaysSent(const RecordInfo& info, const std::string& name) {
    auto [first, last] = AlwaysSentFields().equal_range(std::string(info.FullName()));
    for (auto it = first; it != last; ++it) {
      if (it->second == name) return true;
    }
    return false;
  }
  // The class the client makes for this object: a family's member by its
  // type key, else the declared class.
  const RecordInfo& ClassOf(const Json& json, const RecordInfo& declared) {
    const Zov::X::ClassByText* byText = activator_->ClassByTextOf(declared);
    if (byText == nullptr) return declared;
    const auto key = json.find(std::string(byText->key));
    if (key == json.end() || !key->is_string()) return declared;
    bool lasting = false;
    const RecordInfo* picked = byText->pick(key->get_ref<const std::string&>(), &lasting);
    return picked ? *picked : declared;
  }
  void Fault(const std::string& where, const std::string& wanted, const Json& got) {
    faults.push_back(where + ": the record declares " + wanted + ", the sample sends " + JsonKind(got));
  }

  void Value(const Json& json, const TypeOps& type, const std::string& where, bool mayBeNull) {
    if (json.is_null()) {
      if (mayBeNull || type.kind == TypeKind::RecordPtr || type.kind == TypeKind::Optional) return;
    }
    switch (type.kind) {
      case TypeKind::Bool:
        if (!json.is_boolean()) Fault(where, "a flag", json);
        return;
      case TypeKind::Int8:
      case TypeKind::UInt8:
      case TypeKind::Int16:
      case TypeKind::UInt16:
      case TypeKind::Int32:
      case TypeKind::UInt32:
      case TypeKind::Int64:
      case TypeKind::UInt64:
      case TypeKind::Enum:
        if (!json.is_number_integer()) Fault(where, "a whole number", json);
        return;
      case TypeKind::Float:
      case TypeKind::Double:
        if (!json.is_number()) Fault(where, "a number", json);
        return;
      case TypeKind::String:
      case TypeKind::Text:
        if (!json.is_string()) Fault(where, "a text", json);
        return;
      case TypeKind::Optional:
        Value(json, *type.inner, where, false);
        return;
      case TypeKind::Record:
      case TypeKind::RecordPtr:
        Record(json, type.record(), where);
        return;
      case TypeKind::List:
        if (!json.is_array()) {
          Fault(where, "an array", json);
          return;
        }
        for (size_t i = 0; i < json.size(); ++i) Value(json[i], *type.inner, where + "[" + std::to_string(i) + "]", false);
        return;
      case TypeKind::Map:
        if (!json.is_object()) {
          Fault(where, "an object (a dictionary)", json);
          return;
        }
        for (const auto& [key, value] : json.items()) Value(value, *type.inner, where + "." + key, false);
        return;
    }
  }

  std::shared_ptr<Zov::Net::JsonActivator> activator_ = Zov::Net::JsonActivator::Instance();
};

class DevServerSampleShapeTest : public ZovTest::CatalogueFixture {};

TEST_F(DevServerSampleShapeTest, EverySampleHasTheShapeOfItsCallsResponseRecord) {
  // The calls by the path a sample answers.
  std::multimap<std::string, const PProtocol::CallInfo*> calls;
  Zov::Net::Seams().AccountUserId = [this] { return accountUserId_; };
  for (const PProtocol::CallInfo& info : PProtocol::RegisteredCalls()) calls.emplace(info.url(*info.create()), &info);
  for (const ZovTest::OtherPath& other : ZovTest::OtherPathCalls()) {
    calls.emplace(other.url, PProtocol::FindCall("Zov.Net.Web.Protocol." + other.name));
  }
  const std::filesystem::path web = std::filesystem::path(ZovTest::DevServerDataDir()) / "web";
  ASSERT_TRUE(std::filesystem::is_directory(web));
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(web)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  ASSERT_FALSE(files.empty());
  std::sort(files.begin(), files.end());
  size_t checked = 0;
  for (const std::filesystem::path& file : files) {
    const std::string name = file.lexically_relative(web).generic_string();
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    Json json = Json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << name << " is not JSON";
    // The times as the server sends them.
    Zov::DevServer::ResolveSampleTimes(json, 1'700'000'000);
    // A folder of files named by the call's argument answers several calls
    // (the fund centre's offers by event id, the paid stores by store type):
    // a file there is the answer of one of them and fits that one's record.
    const auto [first, last] = calls.equal_range(ZovTest::SampleCallPath(file.lexically_relative(web), accountUserId_));
    std::vector<std::string> fewest;
    std::string fewestCall;
    bool fits = false;
    for (auto it = first; it != last && !fits; ++it) {
      ASSERT_NE(it->second, nullptr);
      ASSERT_NE(it->second->response, nullptr) << it->second->name;
      ShapeWalk walk;
      walk.Record(json, *it->second->response, "");
      fits = walk.faults.empty();
      if (fewestCall.empty() || walk.faults.size() < fewest.size()) {
        fewest = walk.faults;
        fewestCall = it->second->name;
      }
    }
    if (first != last) ++checked;
    if (fits) continue;
    for (const std::string& fault : fewest) ADD_FAILURE() << name << " (" << fewestCall << "): " << fault;
  }
  // The every-call sweep checks that each sample answers a registered call;
  // here each one was walked.
  EXPECT_EQ(checked, files.size());
}

// The walk itself, on a small record: the faults it must see and the shapes
// it must let through.
TEST_F(DevServerSampleShapeTest, TheWalkNamesTheFieldOfEachWrongShape) {
  const RecordInfo* info = Zov::X::FindRecord("Zov.Data.Source.Packet.Resource");
  ASSERT_NE(info, nullptr);
  auto item = [](int64_t normal, const char* type) {
    return Json{{"resource_type", type}, {"normal", normal}, {"protection", 0}};
  };
  Json whole = {{"mineral", item(5000, "mineral")}, {"metal", item(3000, "metal")}, {"gas", item(1000, "gas")},
                {"silver", item(200, "silver")},    {"titanium", 0},                 {"moon_stone", 0},
                {"victory_token", 0},                {"noble_coin", 0},               {"contribution_point", 0},
                {"honor_point", 0},                  {"gold", 300}};
  struct Case {
    std::string what;
    Json resources;
    std::vector<std::string> faults;
  };
  Json flat = whole;
  flat["mineral"] = 5200;
  Json noGold = whole;
  noGold.erase("gold");
  Json textGold = whole;
  textGold["gold"] = "300";
  Json itemWithoutProtection = whole;
  itemWithoutProtection["gas"].erase("protection");
  const std::vector<Case> cases = {
      {"whole", whole, {}},
      {"a flat number", flat, {"mineral: the record declares an object (Zov.Data.Source.Packet.ResourceItem), the sample sends a whole number"}},
      {"gold left out", noGold, {"gold: left out of Zov.Data.Source.Packet.Resource, which the server always sends with it"}},
      {"gold as a text", textGold, {"gold: the record declares a whole number, the sample sends a text"}},
      {"an item not whole", itemWithoutProtection,
       {"gas.protection: left out of Zov.Data.Source.Packet.ResourceItem, which the server always sends with it"}},
  };
  for (const Case& c : cases) {
    ShapeWalk walk;
    walk.Record(c.resources, *info, "");
    EXPECT_EQ(walk.faults, c.faults) << c.what;
  }
}

}  // namespace
