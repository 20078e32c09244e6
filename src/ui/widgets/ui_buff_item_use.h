#pragma once
// The buff items of one kind of the buff store: each with its name,
// description and gold price, used at once when owned, else bought for gold
// and then used. The list is the commander screens' item list frame, opened
// on the page at every wake-up and rebuilt whenever the inventory changes.
#include <cstdint>
#include <string>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
}
namespace Zov::Table {
struct store_buffTableItem;
}
namespace Zov::Scene::Ui::Content::Commander {
class UiFrameItemList;
}

namespace Zov::Scene::Ui::Content {

class UiBuffItemUse : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiBuffItemUse";
  UiBuffItemUse() = default;
  UiBuffItemUse(const UiBuffItemUse& other);
  ~UiBuffItemUse() override;

  Engine::Ref<Widgets::Label> labelItemDesc;

  // Keeps the kind, shows the description and rebuilds the list.
  void SetContent(int32_t kind, const std::string& description);
  // A row's button: uses an owned item, else buys one for gold and uses it.
  void OnClickUse(int32_t itemId);
  // The first store_buff row of the item, none without one.
  static const Table::store_buffTableItem* GetConsumeItem(int32_t itemId);
  // After a purchase: uses the bought item and tells the player.
  void OnRecvSuccessStoreProductBuy(int32_t itemId);

  int32_t Kind() const { return _kind; }
  Engine::Ref<Commander::UiFrameItemList> ItemList() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnWakeUp() override;

 private:
  void RebuildList();
  // Uses one of the item and shows the toast with its name.
  static void UseOne(int32_t itemId);

  Engine::Ref<Commander::UiFrameItemList> _uiframeItemList;
  int32_t _kind = 0;
};

}  // namespace Zov::Scene::Ui::Content
