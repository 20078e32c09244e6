#pragma once
// The trade offers of the occupation planets that trade: one row per
// planet with its grade, name and holder's tag, cell, ports, the player's
// deals left today, the trade's time and its price with the trend; above
// them the time until the offers are renewed and the player's used slots.
#include <cstdint>
#include <memory>
#include <string>

#include "core/time/itimer.h"
#include "data/state/target_data.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/x/xui_table_view.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
struct OccupationPlanetTradeInfo;
}
namespace Zov::Data::Target {
class OccupationPlanetTradeInfoList;
class OccupationPlanetTradingHistory;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::OccupationPlanet {

// "icon_planet_grade_" and the grade in two digits.
std::string PlanetGradeSprite(int32_t grade);

class UiOccupationPlanetTradeListItem : public XUITableViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiOccupationPlanetTradeListItem";
  UiOccupationPlanetTradeListItem() = default;
  UiOccupationPlanetTradeListItem(const UiOccupationPlanetTradeListItem&) = default;

  Engine::Ref<Widgets::Sprite> spriteGrade;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelLocation;
  Engine::Ref<Widgets::Label> labelTotalPort;
  Engine::Ref<Widgets::Label> labelOpenPort;
  Engine::Ref<Widgets::Label> labelRemain;
  Engine::Ref<Widgets::Label> labelStaticTime;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<Widgets::Sprite> spriteResource;
  Engine::Ref<Widgets::Label> labelStaticPrice;
  Engine::Ref<Widgets::Label> labelPrice;
  Engine::Ref<Widgets::Sprite> spriteDown;
  Engine::Ref<Widgets::Sprite> spriteUp;

  Engine::Ref<UiOccupationPlanetTradeListItem> Set(const Data::Source::Packet::OccupationPlanetTradeInfo& offer);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiOccupationPlanetTradeList : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiOccupationPlanetTradeList";
  static constexpr int32_t kTextTitle = 106637;
  static constexpr int32_t kTextRenewed = 106722;

  UiOccupationPlanetTradeList() = default;
  // Settings only: a copy holds no timer or subscriptions.
  UiOccupationPlanetTradeList(const UiOccupationPlanetTradeList& other);
  ~UiOccupationPlanetTradeList() override;

  Engine::Ref<Widgets::Label> labelStaticResetTime;
  Engine::Ref<Widgets::Label> labelResetTime;
  Engine::Ref<Widgets::Label> labelStaticSlot;
  Engine::Ref<Widgets::Label> labelSlot;
  Engine::Ref<XUITableView> tableView;

  void Refresh();

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopTimer();
  Vantel::Utility::ITimerPtr _timer;
  Rx::CompositeDisposable _timerSubscriptions;
  Data::Callback<Data::Target::OccupationPlanetTradeInfoList> _offersChanged;
  Data::Callback<Data::Target::OccupationPlanetTradingHistory> _historyChanged;
};

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
