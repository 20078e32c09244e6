/*
 * Declares a page that draws one pass record and the slots it fills. The page's SetContent only
 * stores an event id and requests the pass list; when the list is reported, OnUiAdvanceAuth copies
 * the record and hands it to the banner, the reward frame and the privilege list in turn. The
 * banner keeps its own copy for its taps, whose requests ask for the list again and so lead back
 * to the same handler. The two lists clone a template cell and reuse the clones between fills.
 */
#pragma once
// The advance auth privilege pass of the fund centre: a paid pass of some
// days that gives a reward every day. The banner shows the pass's state and
// its one action, the reward frame the pass's rewards while it is not
// bought, and a fixed list of five privileges with their help texts.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/records/fund_records.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
class XUILabel;
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Data::Target {
// One privilege row of the list: its texts, icon and help text.
struct AdvancedTableData {
  int32_t title = 0;
  int32_t desc = 0;
  std::string spritname;
  int32_t help = 0;
};
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Module::FundCenter::AdvanceAuth {

using AdvanceProduct = Zov::Data::Source::Packet::FundAdvanceAuthProduct;

// The banner's one action by the pass's state.
enum class AdvanceAction : int32_t { Receive = 0, Buy = 1, RenewBuy = 2, RenewAfter = 3 };
// Depends only on the receipt count and the days left in the record, not on any widget; setButtons
// turns the result into the one visible button.
AdvanceAction AdvanceActionOf(const AdvanceProduct& info);

// Holds the pass's state and its action buttons. Taps act on the record of the last SetContent,
// not on the one present when they were wired.
class UiAdvanceBannerSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.AdvanceAuth.UiAdvanceBannerSlot";
  UiAdvanceBannerSlot();
  UiAdvanceBannerSlot(const UiAdvanceBannerSlot& other);
  ~UiAdvanceBannerSlot() override;

  Engine::Ref<Widgets::Label> labelTitle, labelNormal, labelDays, labelReceived, labelPrice, labelRenewBuy,
      labelRefreshGift;
  Engine::Ref<XUILabel> labelRenewAfter;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReceived, buttonBuy, buttonRenewBuy, buttonRenewAfter,
      buttonRefreshGift;

  void SetContent(const AdvanceProduct& info, int32_t eventId);
  // Reads the stored record, so it is meaningful only after SetContent, which calls it as its last
  // step.
  void setButtons();
  // Does nothing until a record has been set.
  void BuyAdvanceAuth();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetUp();
  void Receive();
  // Set by the first SetUp, so captions and tap handlers are wired once per banner.
  bool _setUp = false;
  // False until the first SetContent; the tap actions check it before they use _info.
  bool _hasInfo = false;
  int32_t _eventId = 0;
  AdvanceProduct _info;
};

// One reward cell. It is refilled for other rewards, so Set must leave nothing of the former one.
class UiAdvanceItemSlotItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.AdvanceAuth.UiAdvanceItemSlotItem";
  UiAdvanceItemSlotItem();
  UiAdvanceItemSlotItem(const UiAdvanceItemSlotItem& other);
  ~UiAdvanceItemSlotItem() override;

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> item;
  Engine::Ref<Widgets::Label> labelName;

  void Set(int32_t itemId, int32_t count);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Shows the rewards of a pass as a scrolling grid of cells cloned from uiframeItem, which itself
// stays hidden.
class UiAdvanceItemSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.AdvanceAuth.UiAdvanceItemSlot";
  UiAdvanceItemSlot();
  UiAdvanceItemSlot(const UiAdvanceItemSlot& other);
  ~UiAdvanceItemSlot() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::ScrollView> scrollview;
  Engine::Ref<UiAdvanceItemSlotItem> uiframeItem;
  Engine::Ref<Widgets::Grid> grid;

  void SetContent(const AdvanceProduct& info);
  // Hands out the next cell and moves _next on, so it belongs inside a fill, after SetContent has
  // rewound the count. Returns an empty reference if no cell can be made.
  Engine::Ref<UiAdvanceItemSlotItem> GetItem();
  std::vector<Engine::Ref<UiAdvanceItemSlotItem>> Items() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // The cells made so far, in use or parked. It grows to the longest fill and is not cut back.
  std::vector<Engine::Ref<UiAdvanceItemSlotItem>> _items;
  // Index of the next cell to hand out, and so the number in use after a fill.
  size_t _next = 0;
};

class UiAdvanceListSlotItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.AdvanceAuth.UiAdvanceListSlotItem";
  UiAdvanceListSlotItem();
  UiAdvanceListSlotItem(const UiAdvanceListSlotItem& other);
  ~UiAdvanceListSlotItem() override;

  Engine::Ref<Widgets::Label> labelTitle, labelInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonHelp;
  Engine::Ref<Widgets::Sprite> spriteIcon;

  void Set(int32_t title, const std::string& spritename, int32_t desc, int32_t helpstring);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiAdvanceListSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.AdvanceAuth.UiAdvanceListSlot";
  UiAdvanceListSlot();
  UiAdvanceListSlot(const UiAdvanceListSlot& other);
  ~UiAdvanceListSlot() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::ScrollView> scrollview;
  Engine::Ref<UiAdvanceListSlotItem> uiframeItem;
  Engine::Ref<Widgets::Grid> grid;

  // Takes the record like the other slots do, but the rows do not depend on it.
  void SetContent(const AdvanceProduct& info);
  Engine::Ref<UiAdvanceListSlotItem> GetItem();
  // The rows of the last fill only, without parked cells.
  std::vector<Engine::Ref<UiAdvanceListSlotItem>> Rows() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Fixed texts and icons, set in the constructor; the cells in _items are filled from them in
  // this order.
  std::vector<Zov::Data::Target::AdvancedTableData> _rows;
  std::vector<Engine::Ref<UiAdvanceListSlotItem>> _items;
  size_t _next = 0;
};

class UiAdvanceAuth : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.AdvanceAuth.UiAdvanceAuth";
  UiAdvanceAuth();
  UiAdvanceAuth(const UiAdvanceAuth& other);
  ~UiAdvanceAuth() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<UiAdvanceBannerSlot> uiframeBanner;
  Engine::Ref<UiAdvanceItemSlot> uiframeItem;
  Engine::Ref<UiAdvanceListSlot> uiframeList;

  // Starts a request and returns before there is anything to show.
  void SetContent(int32_t eventId);
  // Redraws the whole page from the stored pass list, so it can run again after each receipt or
  // purchase.
  void OnUiAdvanceAuth();
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Kept from SetContent until the list is reported, then passed to the banner for its own
  // requests.
  int32_t _eventId = 0;
  // Looked up in InitializePage; stays empty if the template has no list, and the anchor step is
  // then skipped.
  Engine::Ref<Widgets::Widget> _listWidget;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::AdvanceAuth
