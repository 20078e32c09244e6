/*
 * Declares a shop page and the frame repeated for its goods. Each goods frame is bound to one
 * store table row through Set, and then answers for it through Row() and RemainCount(). The page
 * keeps its goods frames in private lists and lends out the current ones through Items(). Widget
 * references are public fields, while the state behind them stays private and is changed by the
 * classes' own methods.
 */
#pragma once
// The occupation-planet war's point shop: every goods row of the war store
// with what it costs in shop points and how many are left, the player's
// shop points, how shop points are earned, and the check box that silences
// the shop's alarm for good. Buying goes through the item-count popup.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
// These types appear here just as arguments of Engine::Ref, so a declaration is enough. Code that
// calls into a widget needs that widget's own header.
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Data::Target {
class EventStructureForOccupationPlanetWarData;
}
namespace Zov::Table {
struct store_planet_warTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Event {

// Declared in the Event namespace, outside OccupationPlanet. The page below still finds it by
// ordinary lookup, whereas a declaration moved into the nested namespace would name a different
// class.
class UiFrameEventOccupationPlanetWarInformation;

// One goods row of the shop.
class UiFrameEventOccupationPlanetWarShopItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiFrameEventOccupationPlanetWarShopItem";
  static constexpr int32_t kLimited = 2;
  // The largest int32_t. No remaining count can exceed it, but adding to it overflows, so test for
  // it before doing arithmetic.
  static constexpr int32_t kUnlimited = 2147483647;

  UiFrameEventOccupationPlanetWarShopItem() = default;
  UiFrameEventOccupationPlanetWarShopItem(const UiFrameEventOccupationPlanetWarShopItem& other);

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> itemSlot;
  Engine::Ref<Widgets::Label> labelName, labelCount, labelBuy, labelPoint;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBuy;
  Engine::Ref<Widgets::Sprite> spriteCover;

  Engine::Ref<UiFrameEventOccupationPlanetWarShopItem> Set(const Zov::Table::store_planet_warTableItem& row);
  const Zov::Table::store_planet_warTableItem* Row() const { return _row; }
  int32_t RemainCount() const { return _remainCount; }
  void OnClickBuy();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Zov::Table::RowRef<Zov::Table::store_planet_warTableItem> _row;
  // Starts at 0, so a frame that has not been filled yet reports nothing left.
  int32_t _remainCount = 0;
};

namespace OccupationPlanet {

class UiEventOccupationPlanetWarShop : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.OccupationPlanet.UiEventOccupationPlanetWarShop";
  static constexpr int32_t kEventCode = 8;
  static constexpr int32_t kHelpList = 30070018;
  using Item = UiFrameEventOccupationPlanetWarShopItem;

  UiEventOccupationPlanetWarShop() = default;
  UiEventOccupationPlanetWarShop(const UiEventOccupationPlanetWarShop& other);

  Engine::Ref<Widgets::Widget> widgetShop, widgetItems, widgetInformation;
  Engine::Ref<Widgets::Label> labelTitle, labelDesc, labelAlarm, labelPointTitle, labelPoint;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleAlarm;
  Engine::Ref<Widgets::ScrollView> scrollviewItems;
  Engine::Ref<Widgets::Table> tableItems;
  Engine::Ref<Item> itemTemplate;

  void Refresh();
  void OnClickContentPageRightTopButton();
  void OnUpdateEventOccupationPlanet(const Zov::Data::Target::EventStructureForOccupationPlanetWarData& data);
  void AllPush();
  void RefreshShopAlarmToggle();
  // Returns the live vector rather than a copy. Iterators into it do not survive a change that
  // reallocates the list.
  const std::vector<Engine::Ref<Item>>& Items() const { return _items; }
  const Engine::Ref<UiFrameEventOccupationPlanetWarInformation>& Information() const { return _information; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OpenShop();
  void OnToggleAlarm();
  std::vector<Engine::Ref<Item>> _items, _spare;
  Engine::Ref<UiFrameEventOccupationPlanetWarInformation> _information;
  bool _built = false;
};

}  // namespace OccupationPlanet
}  // namespace Zov::Scene::Ui::Content::Event
