#pragma once
// The guild store: the items the guild can stock. Officers with the store
// permission stock items with the guild's points, members buy stocked items
// with their honor points, and members without the permission ask the
// officers for an item. Opened by its shortcut node once the store's list has
// been read; the page follows the list and the player's resources.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/records/guild_records.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace DevKit_::Input_ {
class BaseKeypadUi;
}
namespace Zov::Data::Target {
class GuildStoreInfo;
class Resources;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Guild::GuildStore {

class UiGuildStoreItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildStore.UiGuildStoreItem";
  UiGuildStoreItem() = default;
  UiGuildStoreItem(const UiGuildStoreItem& other);

  Engine::Ref<Widgets::Label> labelName, labelStock, labelBuyLimit, labelPrice, labelPurchased;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> itemSlot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonOrder;
  Engine::Ref<Widgets::Widget> spriteRequested, widgetBuyLimit, widgetSoldOut, widgetPlanetLock, widgetPrice,
      widgetPurchased;

  void Set(const Zov::Data::Source::Packet::GuildStoreItemInfoData& data);
  void RequestItem();
  // Orders the item the cell shows now; what is ordered is fixed here, so
  // a refresh of the pooled cells before the answer orders nothing else.
  void OrderItem();
  const Zov::Data::Source::Packet::GuildStoreItemInfoData& StoreItemData() const { return _data; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickItem();
  void OrderItemFor(const Zov::Data::Source::Packet::GuildStoreItemInfoData& data);

  Zov::Data::Source::Packet::GuildStoreItemInfoData _data;
};

class UiGuildStore : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildStore.UiGuildStore";
  static constexpr int32_t kTextTitle = 103355;
  UiGuildStore() = default;
  UiGuildStore(const UiGuildStore& other);

  Engine::Ref<Widgets::Label> labelHonorTitle, labelHonor, labelPointTitle, labelPoint, labelHistory;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonHonorPlus, buttonPointPlus, buttonHistory;
  Engine::Ref<UiGuildStoreItem> itemTemplate;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Grid> grid;

  void Refresh();
  void OnGuildStoreInfo(const Zov::Data::Target::GuildStoreInfo& info);
  void OnResource(const Zov::Data::Target::Resources& resources);
  // The number keypad has finished closing: one frame later the list is
  // moved back within its bounds (the keypad pushed it up while open).
  void OnNumberKeypadClosed();
  void OnClickHistory();
  // The content shell's help button: the store's help list.
  void OnClickContentPageRightTopButton();
  const std::vector<Engine::Ref<UiGuildStoreItem>>& Cells() const { return _cells; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void UnsubscribeKeypad();

  Engine::Ref<DevKit_::Input_::BaseKeypadUi> _keypad;
  uint64_t _keypadClosed = 0;
  Rx::Disposable _restrictNextFrame;
  std::vector<Engine::Ref<UiGuildStoreItem>> _cells;
  std::vector<Engine::Ref<UiGuildStoreItem>> _idle;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildStore
