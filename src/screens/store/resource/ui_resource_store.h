#pragma once
// The resource store: one tab per storable resource (mineral, metal, gas,
// silver). For the chosen resource it shows how much is safe, protected by
// the storage module and unprotected, and lists the resource items of the
// store: owned items are used at once, others are bought for credits and
// used in one step. All owned safety items of the tab can be used in one
// request, and a guild member with a built exchange module can ask the guild
// for support once.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/data/module_type.h"
#include "platform/rx/disposable.h"
#include "data/state/commander/store_targets.h"
#include "ui/framework/ui_page_for_zov.h"
#include "screens/store/product/ui_store_product_list.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace DevKit_::Input_ {
class BaseKeypadUi;
}
namespace Zov::Net::Web {
class IProtocol;
}

namespace Zov::Scene::Ui::Content::Store::Resource {

// The protected capacity of a resource: the storage row's safe amount, the
// flat bonus cut toward zero, and the percentage bonus of the safe amount
// worked out in single precision and cut toward zero.
int64_t ResourceStoreProtectedCapacity(int64_t safe, float flatBonus, float percentBonus);

class UiResourceStore : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Store.Resource.UiResourceStore";
  static constexpr const char* kTriggerName = "UiResourceStore";
  static constexpr int32_t kTitle = 100797;
  using NeedResources = std::vector<std::pair<Zov::Data::EResourceType, int64_t>>;

  // One listed product; it decides when it is built whether the player
  // uses an owned item, buys and uses, or is sent to the credit store.
  class UiResourceStoreListItemData : public Zov::Scene::Ui::Content::Store::UiStoreProductListItemData {
   public:
    UiResourceStoreListItemData(std::shared_ptr<Zov::Data::Target::StoreResource::Product> product,
                                std::shared_ptr<Zov::Data::Target::Item> owned, int64_t needed);
    int32_t _resourceItemKey = 0;
    std::string _productMetaKey;

   private:
    void Use();
    void OpenBuy();
    std::shared_ptr<Zov::Net::Web::IProtocol> SendBuy(int32_t count);
    // N minus the current total of the product's resource.
    int64_t NeedQuantity() const;
    std::shared_ptr<Zov::Data::Target::StoreResource::Product> _product;
    std::shared_ptr<Zov::Data::Target::Item> _owned;
    int64_t _needed = 0;
  };

  UiResourceStore() = default;
  UiResourceStore(const UiResourceStore& other);
  ~UiResourceStore() override;

  Engine::Ref<Widgets::Sprite> spriteIcon, spriteResourceIcon;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRequestSupport, buttonUseAllSaftyResource;
  Engine::Ref<Widgets::Label> labelRequestSupport, labelSafeResource, labelSafeResourceValue, labelProtectedResource,
      labelProtectedResourceValue, labelUnsafeResource, labelUnsafeResourceValue, labelUseAllSafetyResourceDesc,
      labelUseAllSaftyResource;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroup;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleMineral, toggleMetal, toggleGas, toggleSilver;
  std::vector<Engine::Ref<Widgets::Label>> labelMineral, labelMetal, labelGas, labelSilver;
  Engine::Ref<UiResourceStoreProductListScroller> ProductListScroller;

  Engine::Ref<UiResourceStore> SetContent(Zov::Data::EResourceType type);
  Engine::Ref<UiResourceStore> SetContent(Zov::Data::EResourceType type, const NeedResources& needResources);
  // The required-resources widget hands its store content this way.
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void OnTab(Zov::Data::EResourceType type);

  Zov::Data::EResourceType SelectedResourceType() const { return _selectedResourceType; }
  const NeedResources& NeedList() const { return _needResources; }

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void RefreshHeader();
  void OpenTab();
  void UseAllSafetyResources();
  void RequestSupport();
  void UnsubscribeKeypad();
  Zov::Data::EResourceType _selectedResourceType = Zov::Data::EResourceType::none;
  NeedResources _needResources;
  bool _built = false;
  Engine::Ref<DevKit_::Input_::BaseKeypadUi> _keypad;
  uint64_t _keypadClosed = 0;
  Rx::Disposable _scrollNextFrame;
};

}  // namespace Zov::Scene::Ui::Content::Store::Resource
