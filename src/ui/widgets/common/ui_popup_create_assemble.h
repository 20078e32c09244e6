#pragma once
// The popup in which the player opens an assemble (a joint attack that guild
// members join with their fleets during a waiting time) on a map object. It
// first checks that the player may, telling why not and closing otherwise;
// then it shows the target, its cell and the size limits of the assemble,
// offers four waiting times, and hands over to the fleet dispatch page, which
// sends the request.
//
// The map object is given by its entity record: the field objects live above
// the UI library, and what the popup reads of one (kind, id, name, level,
// cell, protection, a pirate base's name card) is its entity's.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/framework/popup_content.h"

class XUILabel;
class XUIButton;
class XUITabGroup;
namespace Zov::Data::Source::Packet {
struct MapEntity;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupCreateAssemble : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCreateAssemble";
  static constexpr int32_t kTextPopupTitle = 101623;
  static constexpr int32_t kTextTitle = 101625;
  static constexpr int32_t kTextInfoTitle = 102580;
  static constexpr int32_t kTextTarget = 102098;
  static constexpr int32_t kTextLocation = 100019;
  static constexpr int32_t kTextTeamCount = 102581;
  static constexpr int32_t kTextShipCount = 102582;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextAssemble = 101662;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextProtected = 100808;
  static constexpr int32_t kTextNoGuild = 101285;
  static constexpr int32_t kTextNoControlCenter = 100755;
  static constexpr int32_t kTextDuplicate = 101390;
  // The waiting times of the four tabs, in seconds, and their texts.
  static constexpr std::array<int32_t, 4> kWaitingTimes = {300, 600, 1800, 3600};
  static constexpr std::array<int32_t, 4> kTextTabs = {102576, 102577, 102578, 102579};

  UiPopupCreateAssemble() = default;
  UiPopupCreateAssemble(const UiPopupCreateAssemble&) = default;

  Engine::Ref<XUILabel> label_popup_title;
  Engine::Ref<XUIButton> btn_exit;
  Engine::Ref<XUILabel> label_title;
  Engine::Ref<XUITabGroup> tab_time;
  Engine::Ref<XUILabel> label_info_title;
  Engine::Ref<XUILabel> label_static_target;
  Engine::Ref<XUILabel> label_target;
  Engine::Ref<XUILabel> label_static_location;
  Engine::Ref<XUILabel> label_location;
  Engine::Ref<XUILabel> label_static_team_count;
  Engine::Ref<XUILabel> label_team_count;
  Engine::Ref<XUILabel> label_static_ship_count;
  Engine::Ref<XUILabel> label_ship_count;
  Engine::Ref<XUIButton> btn_cancel;
  Engine::Ref<XUIButton> btn_assemble;

  std::shared_ptr<Data::Source::Packet::MapEntity> assemble_target;

  // Hands the chosen waiting time to the dispatch page for the target: the
  // map object that opened the popup gives the page itself as the target.
  // Without one the assemble button only closes the popup.
  using OnAssemble = std::function<void(int32_t waitingTime)>;
  void SetContents(const std::shared_ptr<Data::Source::Packet::MapEntity>& mapObject, OnAssemble onAssemble = nullptr);
  // The permission test; a refusal tells the player why.
  static bool CheckEnable(const Data::Source::Packet::MapEntity& target);
  void OnClickAssemble();
  // The waiting time of the selected tab, 0 when none of the four is selected.
  int32_t SelectedWaitingTime() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  OnAssemble _onAssemble;
};

}  // namespace Zov::Scene::Ui::Content::Popup
