#pragma once
// The nuclear module's resource page: the player's victory tokens (plainly)
// or moon stones (as gold, silver and bronze coins), the owned items that
// give the resource, each with its use button, the use-all action and the
// where-to-get button.
#include <cstdint>
#include <memory>
#include <stack>
#include <vector>

#include "core/data/module_type.h"
#include "core/ui/ui_frame.h"
#include "ui/content/store/store_product_list_item_data.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
struct Item;
}
namespace Zov::Table {
struct item_baseTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Module::Nuclear {

// One owned item of the page.
class UiNuclearStoreItemSlot : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearStoreItemSlot";
  UiNuclearStoreItemSlot() = default;
  UiNuclearStoreItemSlot(const UiNuclearStoreItemSlot& other);
  ~UiNuclearStoreItemSlot() override;

  Engine::Ref<UiNuclearStoreItemSlot> uiframeItem;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> itemSlot;
  Engine::Ref<Widgets::Label> labelItemName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUse;
  Engine::Ref<Widgets::Label> labelUseButton;

  // A null item changes nothing but the item held.
  UiNuclearStoreItemSlot& Set(const std::shared_ptr<Zov::Data::Target::Item>& item);
  const std::shared_ptr<Zov::Data::Target::Item>& HeldItem() const { return _item; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Zov::Data::Target::Item> _item;
};

namespace ResourceStore {

// An owned resource item as an entry of the store product list, with the
// use action; the page itself lists its items with its own rows.
class UiResourceStoreListItemData : public Zov::Scene::Ui::Content::Store::UiStoreProductListItemData {
 public:
  UiResourceStoreListItemData(const Zov::Table::item_baseTableItem& row, const Zov::Data::Target::Item& owned);
};

class UiNuclearResourceStore : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.ResourceStore.UiNuclearResourceStore";
  static constexpr int32_t kTextTitle = 100797;
  static constexpr int32_t kTextNotice = 103010;

  UiNuclearResourceStore() = default;
  UiNuclearResourceStore(const UiNuclearResourceStore& other);
  ~UiNuclearResourceStore() override;

  // How every opener opens the page: titled, then the resource set.
  static Engine::Ref<UiNuclearResourceStore> Open(Zov::Data::EResourceType type);

  Engine::Ref<Widgets::Sprite> widgetNotice;
  Engine::Ref<Widgets::Label> labelNotice;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove;
  Engine::Ref<Widgets::Label> labelMoveButton;
  Engine::Ref<Widgets::Sprite> spriteResourceIcon;
  Engine::Ref<Widgets::Label> labelResourceName, labelResourceNormal;
  Engine::Ref<Widgets::Widget> widgetGold, widgetSilver, widgetBronze;
  Engine::Ref<Widgets::Label> labelGold, labelSilver, labelBronze;
  Engine::Ref<Widgets::Widget> widgetMiddle;
  Engine::Ref<UiNuclearStoreItemSlot> uiframeItem;
  Engine::Ref<Widgets::ScrollView> uiscrollviewItems;
  Engine::Ref<Widgets::Table> tableItems;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUseAll;
  Engine::Ref<Widgets::Label> labelUseAllButton;

  // Stores the type; the refresh comes with the inventory the page asks for.
  UiNuclearResourceStore& SetContent(Zov::Data::EResourceType type);
  Zov::Data::EResourceType SelectedResourceType() const { return _selectedResourceType; }
  const std::vector<Engine::Ref<UiNuclearStoreItemSlot>>& VisibleItems() const { return _visibleItems; }
  size_t PoolCount() const { return _poolItems.size(); }

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void RefreshAmounts();
  void RefreshList();
  void OnUseAll();
  void OnMove();
  Zov::Data::EResourceType _selectedResourceType = Zov::Data::EResourceType::none;
  std::vector<Engine::Ref<UiNuclearStoreItemSlot>> _visibleItems;
  std::stack<Engine::Ref<UiNuclearStoreItemSlot>> _poolItems;
};

}  // namespace ResourceStore
}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
