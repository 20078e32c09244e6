#include "data/state/base/field_targets.h"

#include "data/records/socket/notice_messages.h"

namespace Zov::Data::Target {

bool OnZoneAreaInfos::UpdateBy(const std::shared_ptr<FieldDetail::P::ZoneAreaInfosBySectorId>& source) {
  Infos[source->SectorId] = std::make_shared<AreaList>(source->Infos);
  return true;
}

bool OnZoneAreaInfos::UpdateBy(const std::shared_ptr<FieldDetail::S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY>& source) {
  std::shared_ptr<AreaList>& list = Infos[source->server_id];
  if (!list) list = std::make_shared<AreaList>();
  for (const FieldDetail::P::ZoneAreaInfo& area : source->occupation_planet_area_info) {
    bool replaced = false;
    for (FieldDetail::P::ZoneAreaInfo& held : *list) {
      if (held.planet_key == area.planet_key && held.area_id == area.area_id) {
        held = area;
        replaced = true;
        break;
      }
    }
    if (!replaced) list->push_back(area);
  }
  return true;
}

}  // namespace Zov::Data::Target
