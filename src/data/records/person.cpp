/*
 * Picks an owner's skin template by following each skin of the person through the skin_base and
 * skin_group tables.
 */
#include "data/records/person.h"

#include "data/records/record_context.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data::Source::Packet {

std::optional<std::string> OwnerSkinTemplateName(const Person* person, int32_t skinKind) {
  if (person == nullptr) return std::nullopt;
  for (const SkinInformation& skin : person->skin) {
    // The second of expiry itself still counts as valid, because IsPassed is strict: 100 holds at
    // clock 100.0 but not at 100.5. A negative time is never valid.
    const bool valid = skin.expire_time == 0 || (skin.expire_time > 0 && !RecordContext::IsPassed(skin.expire_time));
    if (!valid) continue;
    const Zov::Table::skin_baseTableItem* base = Zov::Table::Manager::skin_base.GetItem(skin.SkinKey());
    if (base == nullptr || base->GROUP % 10 == 1) continue;
    const Zov::Table::skin_groupTableItem* group = Zov::Table::Manager::skin_group.GetItem(base->GROUP);
    // A missing group or another KIND moves on to the next skin instead of ending the search.
    if (group != nullptr && group->KIND == skinKind) return group->PREFAB;
  }
  return std::nullopt;
}

void RegisterPersonRecords() {
  using namespace Zov::X;
  RegisterRecord<Person>();
  RegisterRecord<TradeInfo>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of person.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Person)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::TradeInfo)
