#pragma once
// What a confirmed real-money purchase delivered: the package popup lists
// the items (with the credits that came with a package) and a description
// line; the credit popup shows the credits bought. Each opening is filled by
// one setter call; they send nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/reward_tables.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct PackageStoreProductItem;
}
namespace Zov::Data::Target {
struct Item;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::StoreBM {

// One delivered item: icon, name and count; a tap on an item that turns into
// a chosen item shows what it can become.
class UiPopupPackageBuyCompleteItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiPopupPackageBuyCompleteItem";
  UiPopupPackageBuyCompleteItem();
  UiPopupPackageBuyCompleteItem(const UiPopupPackageBuyCompleteItem& other);

  Engine::Ref<UiItem> item;
  Engine::Ref<Widgets::Label> labelName, labelValue;

  void Set(int32_t key, int32_t value);
  int32_t Key() const { return _key; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _key = 0;
};

class UiPopupPackageBuyComplete : public PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiPopupPackageBuyComplete";
  struct itemData {
    int32_t itemId = 0;
    int32_t count = 0;
  };

  UiPopupPackageBuyComplete();
  UiPopupPackageBuyComplete(const UiPopupPackageBuyComplete& other);

  Engine::Ref<Widgets::Label> labelTitle, labelBuyComplete, labelCredit, labelDesc, labelConfirm;
  Engine::Ref<Widgets::Widget> widgetCredit;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiPopupPackageBuyCompleteItem> scrollviewitem;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm, buttonClose;

  // A package: its items and credits.
  void Set(const std::vector<Zov::Data::Source::Packet::PackageStoreProductItem>& items, int64_t credit,
           const std::string& description);
  // A VIP special box: its rewards, no credits.
  void Set(const std::vector<Zov::Table::item_group_rewardTableItem::GroupRewardData>& rewards,
           const std::string& description);
  // Held items, no credits.
  void Set(const std::vector<Zov::Data::Target::Item>& items, const std::string& description);

  const std::vector<itemData>& Items() const { return _items; }

  void InitializePage() override;
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& row) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Layout(bool withCredit, const std::string& description);

  std::vector<itemData> _items;
  bool _listBound = false;
};

class UiPopupCreditBuyComplete : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiPopupCreditBuyComplete";
  UiPopupCreditBuyComplete();
  UiPopupCreditBuyComplete(const UiPopupCreditBuyComplete& other);

  Engine::Ref<Widgets::Label> labelTitle, labelBuyComplete, labelCredit, labelDesc, labelConfirm;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm, buttonClose;

  void SetContent(int64_t credit);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::StoreBM
