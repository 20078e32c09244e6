#pragma once
// The two ticket offers of the recruitment page. An offer shows its ticket
// (name, icons, owned count) and the cost of a single and a multi pull; the
// pull buttons do not recruit themselves but report the ticket, the kind of
// pull and the button's world position to the page's callback. The normal
// offer also shows the free pull (its count, or the time until it is back)
// and a rewarded ad that resets it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"
#include "screens/commander/captain_hall/ui_captain_gacha.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class AdInfo;
class Gacha;
class Inventory;
}
namespace Zov::Table {
struct ad_uiTableItem;
}
namespace Zov::Scene::Ui {
class IEventHandler;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower {

// Registers the two offers for templates (once, whoever asks first). The
// page's own registration asks, so that any program that builds the page can
// build its offers: a program with static libraries that names no offer in
// code would otherwise leave their source out of its link.
bool LinkGachaOfferTypes();

// What both offers share; each offer names its ticket code and texts.
class UiFrameScrollViewItemGachaOffer : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr int32_t kCostColorRow = 2;
  static constexpr int32_t kTextGetTicket = 102408;
  static constexpr int32_t kTextOnce = 102411;
  static constexpr int32_t kTextMulti = 102412;

  UiFrameScrollViewItemGachaOffer() = default;
  UiFrameScrollViewItemGachaOffer(const UiFrameScrollViewItemGachaOffer&) = default;

  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelTicketName;
  Engine::Ref<Widgets::Label> labelTicketCount;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteTicketIcon;
  Engine::Ref<Widgets::Button> buttonGetTicket;
  Engine::Ref<Widgets::Label> labelGetTicket;
  Engine::Ref<Widgets::Button> buttonProbability;
  Engine::Ref<Widgets::Button> buttonOnce;
  Engine::Ref<Widgets::Label> labelOnce;
  Engine::Ref<Widgets::Label> labelConsumeOne;
  Engine::Ref<Widgets::Button> buttonMulti;
  Engine::Ref<Widgets::Label> labelMulti;
  Engine::Ref<Widgets::Label> labelConsumeTen;

  // The pull callback: ticket key, a single pull or not, the button's position.
  void SetOnClickGacha(std::function<void(UiCaptainGacha::GachaRequest)> onClick);
  void OnUpdateInventoryData(const std::shared_ptr<Data::Target::Inventory>& inventory);
  int32_t GachaTicketKey() const { return _gachaTicketKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  virtual int32_t TicketCode() const = 0;
  virtual int32_t NameText() const = 0;
  virtual bool IsNormal() const = 0;
  // Run once, the first time the offer is active: its fixed texts, taps and
  // template colours; what it shows of a table row is looked up at each
  // activation.
  virtual void InitializeOffer();
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Pull(bool isOnce);
  void ShowTicket();
  int32_t _gachaTicketKey = 0;
  std::function<void(UiCaptainGacha::GachaRequest)> _onClickGachaButton;
  Engine::Color _originalConsuleOneColor{};
  Engine::Color _originalConsuleTenColor{};
  bool _initialized = false;
  std::shared_ptr<IEventHandler> _inventorySubscription;
};

class UiFrameScrollViewItemGachaNormal : public UiFrameScrollViewItemGachaOffer {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameScrollViewItemGachaNormal";
  static constexpr int32_t kTextName = 102406;
  static constexpr int32_t kTextFree = 102187;
  static constexpr int32_t kTextFreeCountTitle = 102803;
  static constexpr int32_t kTextFreeTimerTitle = 104259;
  static constexpr int32_t kTextAd = 106079;

  UiFrameScrollViewItemGachaNormal() = default;
  UiFrameScrollViewItemGachaNormal(const UiFrameScrollViewItemGachaNormal&) = default;

  Engine::Ref<Widgets::Widget> widgetFreeCount;
  Engine::Ref<Widgets::Label> labelFreeCountTitle;
  Engine::Ref<Widgets::Label> labelFreeCount;
  Engine::Ref<Widgets::Widget> widgetFreeTimer;
  Engine::Ref<Widgets::Label> labelFreeTimerTitle;
  Engine::Ref<Widgets::Label> labelFreeTime;
  Engine::Ref<Widgets::Widget> widgetOncePaid;
  Engine::Ref<Widgets::Widget> widgetOnceFree;
  Engine::Ref<Widgets::Label> labelOnceFree;
  Engine::Ref<Widgets::Button> buttonAD;
  Engine::Ref<Widgets::Label> labelAD;

  void RefreshFreeGacha();
  // The free pull's changes and the ad's view counts both redraw the free state.
  void OnUpdateGachaData(const std::shared_ptr<Data::Target::Gacha>& gacha);
  void OnUpdateAdInfo(const std::shared_ptr<Data::Target::AdInfo>& adInfo);
  void OnClickAD();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  int32_t TicketCode() const override { return UiCaptainGacha::kNormalTicketCode; }
  int32_t NameText() const override { return kTextName; }
  bool IsNormal() const override { return true; }
  void InitializeOffer() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowOnceContent(bool isFree);
  Table::RowRef<Table::ad_uiTableItem> _ad;
  Rx::Disposable _cancelableTimerUpdate;
  Rx::Disposable _cancelableTimerEnd;
  std::shared_ptr<IEventHandler> _gachaSubscription;
  std::shared_ptr<IEventHandler> _adSubscription;
};

class UiFrameScrollViewItemGachaAdvanced : public UiFrameScrollViewItemGachaOffer {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameScrollViewItemGachaAdvanced";
  static constexpr int32_t kTextName = 102407;
  static constexpr int32_t kAdvancedTicketCode = 3102;

  UiFrameScrollViewItemGachaAdvanced() = default;
  UiFrameScrollViewItemGachaAdvanced(const UiFrameScrollViewItemGachaAdvanced&) = default;

 protected:
  int32_t TicketCode() const override { return kAdvancedTicketCode; }
  int32_t NameText() const override { return kTextName; }
  bool IsNormal() const override { return false; }
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
