#pragma once
// The exchanges an item takes part in: each item_swap row of the item gives
// a number of it for a number of another item, perhaps a limited number of
// times. Each row sends one exchange; the data change of its answer rebuilds
// the rows, so owned counts and exchanges left follow on their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Grid;
class Label;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
}
namespace Zov::Data::Target {
struct Item;
}
namespace Zov::Table {
struct item_swapTableItem;
}
namespace Zov::Scene::Ui {
class IEventHandler;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupExchangeItemElement : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupExchangeItemElement";
  static constexpr int32_t kTextExchange = 102802;
  static constexpr int32_t kTextExchangesLeft = 101772;
  static constexpr const char* kItemInfoNode = "Zov.Shortcut.Node.OpenUiPopupPackageItemInfo";
  using OnExchange = std::function<void(const Table::item_swapTableItem&)>;

  UiPopupExchangeItemElement() = default;
  UiPopupExchangeItemElement(const UiPopupExchangeItemElement&) = default;

  Engine::Ref<Content::UiItem> itemLeft;
  Engine::Ref<Widgets::Label> labelLeft;
  Engine::Ref<Content::UiItem> itemRight;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonExchange;
  Engine::Ref<Widgets::Label> labelExchange;
  Engine::Ref<Widgets::Label> labelExchanableCount;

  // `owned` may be null (not owned).
  Engine::Ref<UiPopupExchangeItemElement> Set(const std::shared_ptr<Data::Target::Item>& owned,
                                              const Table::item_swapTableItem& swapItem, OnExchange onExchange);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiPopupExchangeItem : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupExchangeItem";
  static constexpr int32_t kTextTitle = 102802;
  using ElementPool = Vantel::Framework::ObjectPool<UiPopupExchangeItemElement, void>;

  UiPopupExchangeItem() = default;
  UiPopupExchangeItem(const UiPopupExchangeItem& other);
  ~UiPopupExchangeItem() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Grid> gridElementRoot;
  Engine::Ref<UiPopupExchangeItemElement> elementSample;

  Engine::Ref<UiPopupExchangeItem> Set(int32_t item);
  void Refresh();
  // Sends one exchange of the row.
  static void OnClickExchange(const Table::item_swapTableItem& swapItem);
  const std::vector<Engine::Ref<UiPopupExchangeItemElement>>& Elements() const { return _elements; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<ElementPool> _elementPool;
  std::vector<Engine::Ref<UiPopupExchangeItemElement>> _elements;
  Engine::Ref<Engine::Transform> _elementsRoot;
  std::shared_ptr<IEventHandler> _updateInventoryHandler;
  int32_t _itemId = 0;
};

}  // namespace Zov::Scene::Ui::Content::Popup
