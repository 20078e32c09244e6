#pragma once
// The guild bank's page for one member: what the member has and what the
// member keeps in the bank, per resource, with today's and the bank's
// limits for a deposit, or the notice of a withdrawal.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/x/ordered_map.h"
#include "platform/engine/vector2int.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Slider_ {
class ElementSlider;
}
class XUIButton;
namespace Zov::Data::Source::Packet {
struct GuildStorageMyStockInfo;
}

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

// How far a deposit's selection passes its limits: today's limit first, then
// the member's total in the bank; 0 when it passes neither.
int64_t StorageSaveExcess(int64_t dailyCurrent, int64_t dailyMax, int64_t stored, int64_t totalMax, int64_t selected);

class UiGuildBuildingStorage : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiGuildBuildingStorage";
  enum class ActionType : int32_t { Save = 0, Return = 1 };
  // Positions of the resource lists; the names are the records' keys.
  enum class ResourceType : int32_t { mineral = 0, metal = 1, gas = 2, silver = 3 };

  UiGuildBuildingStorage() = default;
  UiGuildBuildingStorage(const UiGuildBuildingStorage&) = default;

  Engine::Ref<Widgets::Label> LabelTitleTop;
  // A second heading line under the top title; the page writes nothing there.
  Engine::Ref<Widgets::Label> LabelSubTop;
  std::vector<Engine::Ref<Widgets::Label>> ResourceTopList;
  Engine::Ref<Widgets::Widget> DailyMaximumInfo;
  Engine::Ref<Widgets::Label> LabelStaticDaily;
  Engine::Ref<Widgets::Label> LabelDaily;
  Engine::Ref<Widgets::Widget> TotalMaximunInfo;
  Engine::Ref<Widgets::Label> LabelStaticSaveTotal;
  Engine::Ref<Widgets::Label> LabelSaveTotal;
  Engine::Ref<Widgets::Widget> ReturnNoticeInfo;
  Engine::Ref<Widgets::Label> LabelStaticReturnNotice;
  Engine::Ref<Widgets::Label> LabelTitleBottom;
  std::vector<Engine::Ref<Widgets::Label>> ResourceBottomList;
  Engine::Ref<Widgets::Widget> GridSlider;
  std::vector<Engine::Ref<DevKit_::Slider_::ElementSlider>> SliderResourceList;
  Engine::Ref<XUIButton> BtnSave, BtnReturn;

  ActionType action_type = ActionType::Save;
  int64_t daily_max = 0;
  int64_t daily_current = 0;
  int64_t total_max = 0;
  std::array<int64_t, 4> saved_resource_list{};

  // The bank at `cell` of its sector, and the member's record there.
  void SetContent(ActionType actionType, const std::string& storageId, Engine::Vector2Int cell,
                  const Data::Source::Packet::GuildStorageMyStockInfo& stock);
  const std::string& StorageId() const { return _storageId; }
  // Each resource's name with its slider's value, in resource order.
  Zov::X::OrderedMap<std::string, int64_t> GetTransportResources() const;
  // Travel seconds from the member's station to `cell`.
  int64_t CalcMoveTime(Engine::Vector2Int cell) const;
  void OnChangeSlide(const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider);

  void InitializePage() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ResetInfos();
  void SetContentSave();
  void SetContentReturn();
  void RefreshResourceSaveInfo();
  void RefreshResourceReturnInfo();
  void SendOrder(bool isRetrieve);
  bool _slidersBound = false;
  std::string _storageId;
  Engine::Vector2Int _storagePosition{0, 0};
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
