#pragma once
// A ranking's rewards: the rank line ("Rank {0}") over one cell per item of
// the reward group (an item icon with its count, its name and tooltip).
#include <cstdint>
#include <string>

#include "core/ui/ui_frame.h"
#include "screens/events/slot/event_slot_rows.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Grid;
class Label;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui {
class UiIconItem;
}

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

class UiEventPagePairText;

// One reward cell: the widget its pooled item icon fills, and a name label
// (optional).
class UiEventPageRankingItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.Items.UiEventPageRankingItem";
  UiEventPageRankingItem() = default;
  UiEventPageRankingItem(const UiEventPageRankingItem& other);
  ~UiEventPageRankingItem() override;

  Engine::Ref<Widgets::Widget> widgetIcon;
  Engine::Ref<Widgets::Label> labelName;

  void Set(int32_t itemId, int64_t count, const std::string& title);
  int32_t ItemId() const { return _itemId; }
  int64_t Count() const { return _count; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  IconHandle<UiIconItem> _icon;
  int32_t _itemId = 0;
  int64_t _count = 0;
};

class UiEventPageRanking : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.Items.UiEventPageRanking";
  static constexpr int32_t kTextRank = 103307;
  UiEventPageRanking() = default;
  UiEventPageRanking(const UiEventPageRanking& other);
  ~UiEventPageRanking() override;

  Engine::Ref<UiEventPagePairText> pairRank;
  Engine::Ref<UiEventPageRankingItem> itemTemplate;
  Engine::Ref<Widgets::Grid> grid;

  void Set(int32_t rank, int32_t rewardGroup);
  std::vector<Engine::Ref<UiEventPageRankingItem>> Items() const { return _items.Shown(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  EventSlotRows<UiEventPageRankingItem> _items;
};

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
