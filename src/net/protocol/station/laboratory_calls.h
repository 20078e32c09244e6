#pragma once
// The laboratory (researched technologies, starting and completing a
// research) and three captain calls (duty position, taking equipment off,
// star grade).
#include "data/records/commander_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALL(LaboratoryGetList, Normal, "/api/user/account/tech_laboratory/get_list",
             (RequestBase),
             (ResponseBase, (List<int32_t>, tech_researches, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::OwnedTechnologies>(r.tech_researches)))

ZOV_WEB_CALL_OPEN(LaboratoryStartResearch, Normal, "/api/user/account/tech_laboratory/start_research",
                  (RequestBase, (int32_t, research_key), (bool, is_use_gold), (Str, module_id)),
                  (ResponseBase, (int32_t, research), (Ptr<tech_researchTaskNet>, task), (Ptr<Resource>, resources)),
                  ())
  LaboratoryStartResearch(Str moduleId, int32_t techId, bool isGold) {
    Send.research_key = techId;
    Send.is_use_gold = isGold;
    Send.module_id = std::move(moduleId);
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL(LaboratoryCompleteResearch, Normal, "/api/user/account/tech_laboratory/complete",
             (RequestBase, (Str, task_id), (Str, task_type), (bool, is_use_gold)),
             (ResponseBase, (int32_t, research), (Ptr<tech_researchTaskNet>, task), (Ptr<Resource>, resources)),
             (task_id, task_type, is_use_gold),
             ZOV_CUSTOM)

ZOV_WEB_CALL(HeroPosition, Normal, "/api/user/account/hero/set_position",
             (RequestBase, (Str, hero_id), (int32_t, position)),
             (ResponseBase, (Ptr<Packet::hero>, hero), (Ptr<Packet::hero>, fire_hero)),
             (hero_id, position),
             ZOV_POST(r.hero, IfPresent(r.fire_hero)))

ZOV_WEB_CALL_OPEN(HeroRelease, Normal, "/api/user/account/hero/release",
                  (RequestBase, (Str, item_id), (Str, hero_id)),
                  (ResponseBase, (Ptr<Packet::hero>, hero), (Ptr<EquipItem>, equip)),
                  ())
  HeroRelease(Str hero_id, Str item_id) {
    Send.item_id = std::move(item_id);
    Send.hero_id = std::move(hero_id);
  }
  ZOV_POST(r.hero, r.equip)
};

ZOV_WEB_CALL(HeroUpgradeStar, Normal, "/api/user/account/hero/upgrade_star",
             (RequestBase, (Str, hero_id)),
             (ResponseBase, (Ptr<Packet::hero>, hero), (Ptr<Item>, item)),
             (hero_id),
             ZOV_POST(r.hero, New<Packet::Items>(r.item.get()), New<Packet::NotifyHeroStarUp>(r.hero)))

}  // namespace Zov::Net::Web::Protocol
