/*
 * Parses an answer's raw JSON to tell a missing key from an explicit null, and gives the call
 * handlers small lookups for names, module ids and gold. None of the functions keeps state: they
 * read the unanswered-record tracker, the module store and the ship table when called, and report
 * a miss as an empty text or null.
 */
#include "net/protocol/handler_support.h"

#include "core/util/debug/logs.h"
#include "core/x/json_value.h"
#include "data/state/base/module_data.h"
#include "data/records/skin_records.h"
#include "data/store/categories/module.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "net/web_unanswered.h"

namespace Zov::Net::Web::Protocol {

AnswerMember MemberAt(const std::string& json, std::initializer_list<std::string_view> path) {
  if (json.empty()) return AnswerMember::Absent;
  Zov::X::JsonDocument doc;
  if (!doc.Parse(json)) return AnswerMember::Absent;
  std::optional<Zov::X::JsonValue> value = doc.Root();
  if (value->IsArray()) {
    auto elements = value->Elements();
    // An empty array, or one of two or more elements, counts as Absent: the path is followed only
    // when there is exactly one element to follow it in.
    if (elements.size() != 1) return AnswerMember::Absent;
    value = elements.front();
  }
  for (std::string_view key : path) {
    // A missing or null parent ends here as Absent. For {"hero":null} the path hero, level gives
    // Absent, while the path hero alone gives Null.
    if (!value || !value->IsObject()) return AnswerMember::Absent;
    value = value->Find(key);
  }
  if (!value) return AnswerMember::Absent;
  return value->IsNull() ? AnswerMember::Null : AnswerMember::Value;
}

std::shared_ptr<Packet::Cash> AnsweredGold(int64_t gold) {
  if (!Zov::Net::Web::UnansweredRecords::Carries("gold")) return nullptr;
  return New<Packet::Cash>(gold);
}

bool NeedForToast(std::string_view call, const std::shared_ptr<Packet::Ship>& ship) {
  if (ship) return true;
  Zov::Utility::Log::Logs::LogErrorFormat("{0}.OnSuccess: the answer has no ship; no toast shown", std::string(call));
  return false;
}

std::string ShipModelName(int32_t shipId) {
  const auto* row = Zov::Table::Manager::unit_ship.GetItem(shipId);
  return row ? row->NAME() : std::string();
}

std::string UniqueModuleId(Zov::Data::EModuleType type) {
  auto module = Zov::Data::Manager::Module::GetUnique(type);
  return module ? module->ModuleId() : std::string();
}

std::string CommandCenterModuleId() {
  auto module = Zov::Data::Manager::Module::GetUnique<Zov::Data::Target::CommandCenterData>();
  return module ? module->ModuleId() : std::string();
}

}  // namespace Zov::Net::Web::Protocol
