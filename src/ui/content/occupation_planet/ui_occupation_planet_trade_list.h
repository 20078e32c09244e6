#pragma once
// The trade offers of the occupation planets that trade: one row per
// planet with its grade, name and holder's tag, cell, ports, the player's
// deals left today, the reward and bonus, the trade's time and its price
// with the trend; above them the time until the offers are renewed and the
// player's used slots. A row's trade asks the server again and, when the
// deal may go ahead, hands it to the fleet dispatch.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "data/state/target_data.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct OccupationPlanetTradeInfo;
}
namespace Zov::Data::Target {
class OccupationPlanetTradeInfoList;
class OccupationPlanetTradingHistory;
}  // namespace Zov::Data::Target
namespace Zov::Net::Web::Protocol {
class GetOccupationPlanetTradeList;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::OccupationPlanet {

// What the trade list asks of the fleet screens above it, installed by the
// start-up wiring: a trade that may go ahead is a fleet dispatch.
struct OccupationPlanetTradeSeams {
  // Opens the fleet dispatch page for `offer` as a content page, titled
  // with text 106647.
  std::function<void(const Data::Source::Packet::OccupationPlanetTradeInfo& offer)> OpenTradeDispatch;
};

OccupationPlanetTradeSeams& OccupationPlanetTradeSeamsOf();

// "icon_planet_grade_" and the grade in two digits.
std::string PlanetGradeSprite(int32_t grade);

// The toast of a trade list that opens again ten minutes after its reset
// `resetTime` (epoch seconds, the server's): the wait left, none once it is
// over, and a very long one for a reset at the far end of its range.
void ToastTradeListWait(int64_t resetTime);

class UiOccupationPlanetTradeListItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiOccupationPlanetTradeListItem";
  static constexpr int32_t kTextTooltipTitle = 106645;
  static constexpr int32_t kTextTooltip = 106646;
  UiOccupationPlanetTradeListItem() = default;
  UiOccupationPlanetTradeListItem(const UiOccupationPlanetTradeListItem&) = default;

  Engine::Ref<Widgets::Sprite> spriteGrade;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelLocation;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLocation;
  Engine::Ref<Widgets::Label> labelTotalPort;
  Engine::Ref<Widgets::Label> labelOpenPort;
  Engine::Ref<Widgets::Label> labelRemain;
  Engine::Ref<UiItem> itemReward;
  Engine::Ref<UiItem> itemBonus;
  Engine::Ref<Widgets::Label> labelStaticBonus;
  Engine::Ref<Widgets::Sprite> spriteInfo;
  Engine::Ref<Widgets::Label> labelStaticTime;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonTrade;
  Engine::Ref<Widgets::Label> labelStaticTrade;
  Engine::Ref<Widgets::Sprite> spriteDisabled;
  Engine::Ref<Widgets::Sprite> spriteResource;
  Engine::Ref<Widgets::Label> labelStaticPrice;
  Engine::Ref<Widgets::Label> labelPrice;
  Engine::Ref<Widgets::Sprite> spriteDown;
  Engine::Ref<Widgets::Sprite> spriteUp;

  // One deal; its Trade button runs `trade`.
  Engine::Ref<UiOccupationPlanetTradeListItem> Set(const Data::Source::Packet::OccupationPlanetTradeInfo& offer,
                                                   std::function<void()> trade);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiOccupationPlanetTradeList : public UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiOccupationPlanetTradeList";
  static constexpr int32_t kTextTitle = 106637;
  static constexpr int32_t kTextRenewed = 106722;
  static constexpr int32_t kTextDispatchTitle = 106647;
  static constexpr int32_t kHelpList = 30110002;

  UiOccupationPlanetTradeList() = default;
  // Settings only: a copy holds no timer or subscriptions.
  UiOccupationPlanetTradeList(const UiOccupationPlanetTradeList& other);
  ~UiOccupationPlanetTradeList() override;

  Engine::Ref<Widgets::Label> labelStaticResetTime;
  Engine::Ref<Widgets::Label> labelResetTime;
  Engine::Ref<Widgets::Label> labelStaticSlot;
  Engine::Ref<Widgets::Label> labelSlot;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<UiOccupationPlanetTradeListItem> itemTemplate;

  void Refresh();
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void OnClickContentPageRightTopButton();

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopTimer();
  // Checks the deal of `planetKey` with the server and acts on its answer.
  void Trade(const std::string& planetKey);
  void OnTradeChecked(Net::Web::Protocol::GetOccupationPlanetTradeList& call);
  Vantel::Utility::ITimerPtr _timer;
  Rx::CompositeDisposable _timerSubscriptions;
  bool _initialized = false;
  // Counts the page's sleeps: an answer to a check sent before the last one
  // finds the page gone and changes nothing.
  uint32_t _awake = 0;
};

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
