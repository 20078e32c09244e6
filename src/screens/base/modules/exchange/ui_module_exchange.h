#pragma once
// The exchange module's page: five rows (mineral, metal, gas, silver,
// titanium), each either an exchange row with the amount one exchange gives
// and, once the free exchanges are used, its gold price, or a locked row
// naming the command-centre level it needs; above them the titanium, the
// exchange tickets held and the free or remaining exchanges. The server
// decides amounts, prices and multipliers. Open it as content for the
// exchange module, then call SetContent with the same module.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data {
enum class EResourceType : int32_t;
}
namespace Zov::Data::Target {
class ExchangeData;
class ModuleData;
class Resources;
}  // namespace Zov::Data::Target
namespace Zov::Net::Web::Protocol {
class ExchangeResource;
}
namespace Zov::Scene::Ui::Content {
class UiTopResource;
}
class XUIGrayScaler;

namespace Zov::Scene::Ui::Content::Module::Exchange {

class UiModuleExchange : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Exchange.UiModuleExchange";
  static constexpr const char* kEffectIcon = "fx_ui_exchange_icon_resource_01";
  static constexpr const char* kEffectValue = "fx_ui_exchange_resource_value_01";
  static constexpr const char* kStateMultiple = "ui_page_uimoduleexchange_resource_multiple";
  static constexpr const char* kStateValue = "ui_page_uimoduleexchange_resource_value";
  using OnSelectResource = std::function<void(Data::EResourceType)>;

  // One row of the grid, exchange or locked.
  class IItemExchange {
   public:
    virtual ~IItemExchange() = default;
    virtual Engine::Ref<Engine::SceneObject> sceneObject() = 0;
    virtual void Set(Data::EResourceType resType, int32_t startValue, bool isLimit, OnSelectResource onSelect) = 0;
    virtual void SetGoldInfo(int64_t gold) = 0;
    virtual void SetFreeInfo() = 0;
    virtual void SetGrayScaler(bool grayscale) = 0;
  };

  UiModuleExchange();
  UiModuleExchange(const UiModuleExchange& other);
  ~UiModuleExchange() override;

  Engine::Ref<Widgets::Label> labelUpperDesc, labelLowerDesc;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonTitanium;
  Engine::Ref<Widgets::Label> labelTitiniumValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonTicket;
  Engine::Ref<Widgets::Label> labelTicket, labelTicektValue, labelFreeCount, labelFreeCountValue;
  Engine::Ref<Widgets::Widget> widgetPivotIconEffect, widgetPivotValueEffect;
  Engine::Ref<Widgets::Grid> Grid;
  Engine::Ref<Vantel::Framework::UI::UiFrame> Item, ItemLocked;
  Engine::Ref<UiTopResource> _uiTopResource;
  // The rows by resource (index 0 mineral ... 4 titanium), each a row of
  // the grid or none where its copy could not be made: a skipped row leaves
  // its own place empty, so the rows after it still show their own resource.
  std::array<Engine::Ref<Vantel::Framework::UI::UiFrame>, 5> _exchangeList;
  std::shared_ptr<Zov::Data::Target::ExchangeData> _exchangeData;
  const int32_t EXCHANGE_TICEKT_KEY;
  bool _buyUseGold = false;
  bool isSending = false;

  int32_t EXCHANGE_LIMIT_DICE() const;
  void SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData);
  void Refresh();
  void RefreshButton();
  void RefreshLable();
  void OnClickExchangeButton(Data::EResourceType type);
  void ExchangeSend(const std::string& moduleId, Data::EResourceType type);
  void OnRecvExchangeResource(Zov::Net::Web::Protocol::ExchangeResource& protocol);
  int32_t GetResourceValue(Data::EResourceType type) const;
  int64_t GetResourceGold(Data::EResourceType type) const;
  Engine::Ref<Engine::SceneObject> GetExchangeItem(Data::EResourceType type) const;
  // The live row at `index` of _exchangeList; none for an empty place.
  IItemExchange* ExchangeRow(size_t index) const;
  void OnUpdateResource(const std::shared_ptr<Zov::Data::Target::Resources>& resources);
  void OnUpdateExchangeModule(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData);

  void InitializePage() override;
  void OnWakeUp() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  struct Watches;
  std::shared_ptr<Watches> _watches;
};

class UiExchangeItem : public Vantel::Framework::UI::UiFrame, public UiModuleExchange::IItemExchange {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Exchange.UiExchangeItem";
  UiExchangeItem() = default;
  UiExchangeItem(const UiExchangeItem& other);

  Engine::Ref<XUIGrayScaler> uigrayscale;
  Engine::Ref<Widgets::Label> labelResourceName;
  Engine::Ref<Widgets::Sprite> spriteExchangeResouece;
  Engine::Ref<Widgets::Label> labelExchangeResourceValue, labelFree;
  Engine::Ref<Widgets::Widget> widgetCreditInfo;
  Engine::Ref<Widgets::Sprite> spriteResource;
  Engine::Ref<Widgets::Label> labelResourceValue, labelTouch;
  Engine::Ref<Widgets::Button> button;

  Engine::Ref<Engine::SceneObject> sceneObject() override { return UiFrame::sceneObject(); }
  void Set(Data::EResourceType resType, int32_t startValue, bool isLimit, UiModuleExchange::OnSelectResource onSelect) override;
  void SetIcon(Data::EResourceType resType);
  void SetGoldInfo(int64_t gold) override;
  void SetFreeInfo() override;
  void SetGrayScaler(bool grayscale) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiExchangeItemLock : public Vantel::Framework::UI::UiFrame, public UiModuleExchange::IItemExchange {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Exchange.UiExchangeItemLock";
  UiExchangeItemLock() = default;
  UiExchangeItemLock(const UiExchangeItemLock& other) = default;

  Engine::Ref<Widgets::Label> labelResourceName, labelCondtion;

  Engine::Ref<Engine::SceneObject> sceneObject() override { return UiFrame::sceneObject(); }
  void SetCondition(int32_t level);
  void Set(Data::EResourceType resType, int32_t startValue, bool isLimit, UiModuleExchange::OnSelectResource onSelect) override;
  void SetGoldInfo(int64_t) override {}
  void SetFreeInfo() override {}
  void SetGrayScaler(bool) override {}
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::Exchange
