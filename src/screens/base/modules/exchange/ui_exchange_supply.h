/*
 * Declares a page that is also the controller of its own scroll view, together with an open and a
 * locked row kind. SetContent stores the target and the limits, then Refresh writes one entry per
 * resource and has the view rebuilt. The view calls back into the page to choose a template for
 * each entry and to fill the open rows. Their sliders report to CountResource, which keeps the
 * chosen amounts that the load, the results and the final send are worked out from. Data events
 * lead back to Refresh without resetting those amounts.
 */
#pragma once
// Sending resources to a guild member through the exchange module: the
// player's four resources, the target, the transport's load against its
// maximum, the fee and the travel time, one slider row per resource (locked
// when the resource is not open for both players) and what the target
// receives. Open it as content titled 103317, then SetContent with the
// member's account id.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Data {
// Giving the underlying type makes the enum complete here, so it can be a map key and a struct
// member without its enumerators.
enum class EResourceType : int32_t;
}
namespace Zov::Data::Source::Packet {
struct AccountSummary;
}
namespace Zov::Data::Target {
class GuildMemberList;
class ModuleData;
class Resources;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Module::Exchange {

class UiExchangeSupplyItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Exchange.UiExchangeSupplyItem";
  using OnChangeSlider = std::function<void(const Engine::Ref<DevKit_::Slider_::ElementSlider>&, Data::EResourceType)>;

  UiExchangeSupplyItem() = default;
  // Leaves _subscription at -1: the number belongs to the source row, and a copy has made no
  // subscription of its own.
  UiExchangeSupplyItem(const UiExchangeSupplyItem& other);

  Engine::Ref<UiExchangeSupplyItem> scrollviewitemResource;
  Engine::Ref<Widgets::Sprite> spriteResource;
  Engine::Ref<Widgets::Label> labelResource;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMax;
  Engine::Ref<Widgets::Label> labelMax;

  void Set(Data::EResourceType resourceType, int64_t maxValue, bool isInit, OnChangeSlider onChange);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // What AddOnChange returned for the current handler; below 0 there is none to remove.
  int32_t _subscription = -1;
};

// Stands in for a slider row when the resource is closed to either player. It has no Set, and the
// page skips it when filling rows.
class UiExchangeSupplyItemLocked : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Exchange.UiExchangeSupplyItemLocked";
  UiExchangeSupplyItemLocked() = default;
  UiExchangeSupplyItemLocked(const UiExchangeSupplyItemLocked& other) = default;
  Engine::Ref<Widgets::Label> labelLocked;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiExchangeSupply : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Exchange.UiExchangeSupply";
  // The same text id also labels the supply button.
  static constexpr int32_t kTextTitle = 103317;
  struct SupplyResourceData {
    Data::EResourceType resourceType{};
    // The player's stock, not yet limited by the transport's load.
    int64_t maxValue = 0;
    bool isOpen = false;
    // True on the fill that SetContent starts, where the slider goes back to 0.
    bool isInit = false;
  };

  UiExchangeSupply() = default;
  // Copies the widget references alone; target, amounts, row list, maximum and module key start
  // out empty in the copy.
  UiExchangeSupply(const UiExchangeSupply& other);
  ~UiExchangeSupply() override;

  // Besides being shown or hidden, these hold state: Refresh reads their active flag back to
  // decide which rows are open.
  Engine::Ref<Engine::SceneObject> Mineral, Metal, Gas, Silver;
  Engine::Ref<Widgets::Label> labelTitle, labelMineralValue, labelMetalValue, labelGasValue, labelSilderium,
      labelMaximumLoadage, labelMaximumLoadageValue, labelSupplyAmount, labelTarget, labelUserNickname, labelFees,
      labelFeesValue, labelSupplyMineralValue, labelSupplyMetalValue, labelSupplyGasValue, labelSupplySilderiumValue;
  Engine::Ref<UiExchangeSupplyItem> scrollviewitemResource;
  Engine::Ref<UiExchangeSupplyItemLocked> scrollviewitemResouceLocked;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSupply;
  Engine::Ref<Widgets::Label> labelSupply, labelSupplyTime;

  // Null when the account id was not in the guild's list; Supply then closes the page and sends
  // nothing.
  std::shared_ptr<Zov::Data::Source::Packet::AccountSummary> _targetAccount;
  std::vector<SupplyResourceData> _supplyResourceList;
  // Amounts before the fee. The page resets all four entries on each SetContent, because a locked
  // row has no slider to report a 0.
  std::map<Data::EResourceType, int32_t> _supplyResource;
  int32_t _maximumLoadage = 0;
  // Looks up the table row for fee and speed. Empty without an exchange module.
  std::string _exchangeModuleKey;

  void SetContent(const std::string& accountId);
  void Refresh(bool isInit);
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void CountResource(const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider, Data::EResourceType resourceType);
  int32_t GetCurrentLoadage() const;
  int32_t GetMaxLoadage(Data::EResourceType except) const;
  int32_t CalcRemainSupport(Data::EResourceType type) const;
  int64_t GetResultResource(Data::EResourceType type) const;
  void OnUpdateResource(const std::shared_ptr<Zov::Data::Target::Resources>& resources);
  void OnUpdateModuleData(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData);
  void OnUpdateGuildMemberList(const std::shared_ptr<Zov::Data::Target::GuildMemberList>& list);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Supply();
};

}  // namespace Zov::Scene::Ui::Content::Module::Exchange
