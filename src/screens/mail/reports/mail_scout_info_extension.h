#pragma once
// What a scout report shows, section by section, in the generic report
// blocks: the target's profile, its resources, its fleets (its own, a
// planet's guards, the allies supporting it), turret, shelter, research and
// commander skills. A section the scouts did not reveal is absent from the
// record; its fill answers false so the page can hide the block.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/x/ordered_map.h"

namespace Zov::Data::Source::Packet {
struct MailScoutInfo;
}
namespace Zov::Scene::Ui::Content::Mail::Mail {
class UiFrameUserProfileAndInformation;
class UiFrameResource;
class UiFrameSimpleListView;
class UiFrameTextInformation;
class UiFrameHorizontalScrollIcon;
}  // namespace Zov::Scene::Ui::Content::Mail::Mail

namespace Zov::Scene::Ui::Content::Mail::Mail::Scout {

class MailScoutInfoExtension {
 public:
  using Params = Zov::X::OrderedMap<std::string, std::string>;
  using Info = Zov::Data::Source::Packet::MailScoutInfo;

  static constexpr int32_t kTextRoughCount = 300286;
  static constexpr const char* kRoughPlaceholder = "{@param/recon_user_all_defense_ship_rough_num}";
  static constexpr const char* kRoughUserAllDefense = "recon_user_all_defense_ship_rough_num";
  static constexpr const char* kRoughUserDefense = "recon_user_defense_ship_rough_num";
  static constexpr const char* kRoughAllSupport = "recon_all_support_ship_rough_num";
  static constexpr const char* kRoughSupportTroops = "recon_support_troops_ship_rough_num";
  static constexpr const char* kRoughSupportShip = "recon_support_ship_rough_num";
  static constexpr const char* kRoughShelterAll = "recon_user_shelter_all_ship_rough_num";

  // The count with thousands separators, inside the rough-count text when the
  // parameters mark it as an estimate.
  static std::string RoughCountString(const Params& params, const std::string& roughName, int32_t count);

  static void FillUi(const Info& info, const std::string& mailId, UiFrameUserProfileAndInformation& frame);
  static bool FillUi(const Info& info, UiFrameResource& frame);
  static bool FillDefenceFleetNPC(const Info& info, const Params& params, UiFrameSimpleListView& frame);
  static bool FillDefenceFleetUser(const Info& info, const Params& params, UiFrameSimpleListView& frame);
  static bool FillDefenceSupportUi(const Info& info, const std::string& mailId, const Params& params,
                                   UiFrameSimpleListView& frame);
  static bool FillUi(const Info& info, UiFrameTextInformation& frame);
  static bool FillShelterUi(const Info& info, const Params& params, UiFrameSimpleListView& frame);
  static bool FillLabUi(const Info& info, UiFrameSimpleListView& frame);
  static bool FillUi(const Info& info, UiFrameHorizontalScrollIcon& frame);

  // A ship map's entries with a unit_ship row, by grade from the highest,
  // then by kind, equal ones in the map's order: (ship key, count).
  static std::vector<std::pair<int32_t, int32_t>> OrderShips(const Zov::X::OrderedMap<std::string, int32_t>& ships);
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Scout
