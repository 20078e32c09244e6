/*
 * Declares a page of package rows, the row it is made of, and a popup that lists past gifts
 * through a scroll view. The page keeps its rows in a list that callers can read, and a row takes
 * its data through Set and holds its own table reference, contents and icons. The popup acts as
 * the controller of a scroll view: it is given the history, and two callbacks then ask it for the
 * entries to build and for the filling of a single entry.
 */
#pragma once
// The council's reward packages of the player's own sector: each package
// with its contents and how many were given against its limit, given to a
// player of the giver's choice; and the record of past gifts.
#include <cstdint>
#include <vector>

#include "data/records/council_records.h"
#include "data/tables/row_ref.h"
#include "ui/content/council/council_screens.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Data::Target {
struct Item;
}
namespace Zov::Table {
struct council_packageTableItem;
}

namespace Zov::Scene::Ui::Content::Council {

class UiCouncilRewardItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilRewardItem";
  // Declaring the copy constructor suppresses the implicit default one, so it is asked for by
  // name; the move constructor is suppressed too, and a move falls back to a copy.
  UiCouncilRewardItem() = default;
  UiCouncilRewardItem(const UiCouncilRewardItem& other);

  Engine::Ref<Widgets::Widget> uiframePackage;
  Engine::Ref<Widgets::Label> labelPackageName, labelPackageValue;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> item;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPayment;
  Engine::Ref<Widgets::Label> labelPayment;

  // Both arguments come by reference, while the row's own fields are a RowRef and a vector held by
  // value, so the row has its own storage for the items.
  void Set(const Zov::Table::council_packageTableItem& pakcageTableItem,
           const std::vector<Zov::Data::Target::Item>& items);
  void Refresh();
  bool IsPaymentGrey() const { return _grey; }
  const std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>>& Icons() const { return _itemList; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Prepare();
  void OnPick(const Zov::Data::Source::Packet::AccountSummary& account);
  bool _prepared = false;
  bool _grey = false;
  int _baseHeight = 0;
  Zov::Table::RowRef<Zov::Table::council_packageTableItem> _pakcageTableItem;
  // A vector member may have an incomplete element type, but code that creates, copies or destroys
  // a row needs the full definition of Item, not just the forward declaration above.
  std::vector<Zov::Data::Target::Item> _items;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> _itemList, _itemPool;
};

class UiCouncilReward : public Zov::Scene::Ui::UiPageForZov, public ICouncilScreen {
 public:
  static constexpr const char* FullName = ICouncilScreen::RewardFullName;
  UiCouncilReward() = default;
  UiCouncilReward(const UiCouncilReward& other);

  Engine::Ref<UiCouncilRewardItem> uiframePackage;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRecord;
  Engine::Ref<Widgets::Label> labelRecord;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonHelper;
  Engine::Ref<Widgets::Label> labelHelper;

  using UiPageForZov::SetContent;
  // The using-declaration above keeps the base's other SetContent overloads visible; without it
  // this declaration would hide them.
  void SetContent() override;
  const std::vector<Engine::Ref<UiCouncilRewardItem>>& Rows() const { return _ItemList; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void RefreshRows();
  bool _built = false;
  std::vector<Engine::Ref<UiCouncilRewardItem>> _ItemList;
};

// Derives from IScrollViewItem so that it can travel through the popup's two callbacks, which name
// that base type.
class UiPopupCouncilRewardRecordItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiPopupCouncilRewardRecordItem";
  UiPopupCouncilRewardRecordItem() = default;
  UiPopupCouncilRewardRecordItem(const UiPopupCouncilRewardRecordItem& other);

  Engine::Ref<Widgets::Label> labelDate, labelDesc;

  void Set(const Zov::Data::Source::Packet::CouncilPackageHistoryData& data);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupCouncilRewardRecord : public Zov::Scene::Ui::PopupContent,
                                   public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiPopupCouncilRewardRecord";
  UiPopupCouncilRewardRecord() = default;
  UiPopupCouncilRewardRecord(const UiPopupCouncilRewardRecord& other);
  ~UiPopupCouncilRewardRecord() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;
  Engine::Ref<UiPopupCouncilRewardRecordItem> scrollviewitem;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;

  using PopupContent::SetContent;
  // Taken by value, so a caller that is done with its list can move it in without a copy.
  void SetContent(std::vector<Zov::Data::Source::Packet::CouncilPackageHistoryData> package_history);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  // The entry arrives as the base type, so the labels of UiPopupCouncilRewardRecordItem can be
  // reached only after a downcast.
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
  std::vector<Zov::Data::Source::Packet::CouncilPackageHistoryData> _pacageHistory;
};

}  // namespace Zov::Scene::Ui::Content::Council
