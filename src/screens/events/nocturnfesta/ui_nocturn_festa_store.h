#pragma once
// The festival's exchange store: the event item earned during the festival
// traded for goods, each with a purchase limit per player. The page header
// shows the event's picture, the event item held and the time left; one row
// per goods entry of the event. The server decides every exchange: the
// client sends it even at the limit.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/widgets/icons/ui_icon.h"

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
namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
template <class TBase, class TDerived>
class PooledObject;
}  // namespace Vantel::Framework
namespace Zov::Data::Target {
class BaseEvent;
class EventStructureForNocturnFestaStore;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui {
class UiIconItem;
}
namespace Zov::Scene::Ui::Content::Event::Frame {
class UiFrameBanner;
}

namespace Zov::Scene::Ui::Content::Event::NocturnFesta {

class UiNocturnFestaStoreItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.NocturnFesta.UiNocturnFestaStoreItem";
  static constexpr int32_t kTextBuyCount = 105547;
  static constexpr int32_t kTextBuy = 101813;

  UiNocturnFestaStoreItem() = default;
  UiNocturnFestaStoreItem(const UiNocturnFestaStoreItem& other);
  ~UiNocturnFestaStoreItem() override;

  Engine::Ref<Widgets::Label> labelTitle, labelBuy, labelPrice, labelBuyCount;
  Engine::Ref<Widgets::Widget> itemSlot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonItem, buttonBuy;
  Engine::Ref<Widgets::Sprite> spriteEventItem;

  // `limit` is what is left to exchange: the table's limit less the count bought.
  void Set(int32_t itemId, int32_t exchangeItem, int32_t exchangeItemValue, int64_t limit,
           std::function<void()> OnClickBuy);
  // Gives the row's icon back to its pool.
  void Clear();
  int32_t ItemId() const { return _itemId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  IconHandle<UiIconItem> _icon;
  std::function<void()> _onClickBuy;
  int32_t _itemId = 0;
};

class UiNocturnFestaStore : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.NocturnFesta.UiNocturnFestaStore";
  static constexpr int32_t kEventCode = 106;
  static constexpr int32_t kTextTitle = 105403;
  // "Ends in {0}", with the time left.
  static constexpr int32_t kTextTimeLeft = 101562;

  UiNocturnFestaStore() = default;
  UiNocturnFestaStore(const UiNocturnFestaStore& other);
  ~UiNocturnFestaStore() override;

  // Where the shared event page header opens.
  Engine::Ref<Widgets::Widget> widgetBanner;
  Engine::Ref<Widgets::ScrollView> scrollview;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiNocturnFestaStoreItem> uiframeStoreItem;

  // Another kind of event is taken as no data.
  void RefreshEventData(const std::shared_ptr<Zov::Data::Target::BaseEvent>& pageEvent);
  // The rows shown, in table order.
  std::vector<Engine::Ref<UiNocturnFestaStoreItem>> Items() const;
  const Engine::Ref<Frame::UiFrameBanner>& Banner() const { return _uiframeBanner; }

  void OnOpen() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Unbind();
  void RestoreItems();

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  std::shared_ptr<Zov::Data::Target::EventStructureForNocturnFestaStore> _eventData;
  Engine::Ref<Frame::UiFrameBanner> _uiframeBanner;
  std::vector<std::shared_ptr<Vantel::Framework::PooledObject<UiNocturnFestaStoreItem, void>>> _items;
  std::shared_ptr<Vantel::Framework::ObjectPool<UiNocturnFestaStoreItem, void>> _itemPool;
};

}  // namespace Zov::Scene::Ui::Content::Event::NocturnFesta
