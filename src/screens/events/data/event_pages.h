#pragma once
// The event pages by their event code: the same number is the KEY of the
// event's event_base row, whose LEVEL is the command centre level the page
// needs and whose _NAME is the page's title.
#include <cstdint>

namespace Zov::Scene::Ui::Content::Event::Data {

enum class EventPages : int32_t {
  eCouncilWar = 7,
  eOccupationPlanetWar = 8,
  eOccupationPlanetWarStore = 9,
  ePersonalEvent = 101,
  eRescuePrisoner = 104,
  ePirateRaid = 105,
  eFesta = 106,
  eSunk = 107,
  eJourneyWar = 108,
  eSector = 109,
  eDarkZone = 110,
  eAbandonedFactory = 111,
  eRebelStrikesBack = 112,
  eDarkZoneDeep = 115,
  eCommunityPage = 116,
  eUnidentifiedSignal = 118,
  eCollectLegacy = 121,
  max = 122,
};

constexpr int32_t ToEventCode(EventPages page) { return static_cast<int32_t>(page); }

}  // namespace Zov::Scene::Ui::Content::Event::Data
