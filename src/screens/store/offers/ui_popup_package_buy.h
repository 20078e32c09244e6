#pragma once
// The package offers outside the package store: the single package the
// server pushes (its picture, contents, credits, prices and end-of-sale
// countdown; closing asks first, by the kind of push), and the daily special
// offer after login (a package list without details, a way to the package
// store and a don't-show-today toggle).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "data/records/skin_records.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Widget;
class Table;
class ScrollView;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Scene::Ui {
class UiIconPackageitem;
}
namespace Zov::Scene::Ui::Content::StoreBM {
class UiPackageWebImage;
class UiStorePackageList;
}  // namespace Zov::Scene::Ui::Content::StoreBM

namespace Zov::Scene::Ui::Content::Popup {

// One content row of the pushed package.
class UiPopupPackageBuyItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupPackageBuyItem";
  UiPopupPackageBuyItem();
  UiPopupPackageBuyItem(const UiPopupPackageBuyItem& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonItem;
  Engine::Ref<Zov::Scene::Ui::UiIconPackageitem> uiframePackageItem;
  Engine::Ref<Widgets::Label> labelItem;

  void Set(int32_t itemKey, int32_t count, bool glow);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupPackageBuy : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupPackageBuy";
  // The shortcut the close question of a kind-0 push offers.
  static constexpr int32_t kCloseShortcutBaseKey = 3004601;
  UiPopupPackageBuy();
  UiPopupPackageBuy(const UiPopupPackageBuy& other);
  ~UiPopupPackageBuy() override;

  Engine::Ref<Zov::Scene::Ui::Content::StoreBM::UiPackageWebImage> packageimage;
  Engine::Ref<Widgets::Label> labelSale, labelDesc, labelPricePrev, labelPrice, labelCredit, labelCreditValue, labelTime,
      labelTimeValue, labelWithdrawal;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonSale;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiPopupPackageBuyItem> uiframeItem;
  Engine::Ref<Widgets::Widget> widgetCredit;

  void SetContent(const Zov::Data::Source::Packet::PackageStoreProduct& product, int32_t popup);
  void RefreshItem(const Zov::Data::Source::Packet::PackageStoreProduct& product);
  // The ordered popup queue's hand-over: the kind on the first line, the
  // product as JSON after it.
  void SetQueueContent(std::string content);

  int32_t PopupKind() const { return _popup; }
  const std::vector<Engine::Ref<UiPopupPackageBuyItem>>& ItemsInUse() const { return _itemList; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopCountdown();
  void ShowRemaining();
  void AskClose();
  Engine::Ref<UiPopupPackageBuyItem> PopItem();

  int32_t _popup = 0;
  int64_t _endTime = 0;
  // Rows made from the template: the free ones and those in use.
  std::vector<Engine::Ref<UiPopupPackageBuyItem>> _item;
  std::vector<Engine::Ref<UiPopupPackageBuyItem>> _itemList;
  Vantel::Utility::ITimerPtr _time;
  Rx::CompositeDisposable _cancelableDisposable;
};

class UiPopupSpecialPackage : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupSpecialPackage";
  UiPopupSpecialPackage();
  UiPopupSpecialPackage(const UiPopupSpecialPackage& other);

  Engine::Ref<Widgets::Label> labelTitle, labelMove, labelNoMoreShow;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonMove;
  Engine::Ref<Zov::Scene::Ui::Content::StoreBM::UiPackageWebImage> packageimageBanner;
  Engine::Ref<Zov::Scene::Ui::Content::StoreBM::UiStorePackageList> uiframePakcageList;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleNoMoreShow;

  Engine::Ref<UiPopupSpecialPackage> SetContent(const std::vector<Zov::Data::Source::Packet::PackageStoreProduct>& products);
  // The queue's hand-over: the shown products' ids, comma-separated, read
  // from the package store's last list.
  void SetQueueContent(std::string content);
  void ToggleNoMoreShow_OnToggleChange(bool on);

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Zov::Data::Source::Packet::PackageStoreProduct> _products;
};

}  // namespace Zov::Scene::Ui::Content::Popup
