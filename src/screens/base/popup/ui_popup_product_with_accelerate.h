#pragma once
// The offer made as ships are ordered: finish the new production at once with
// owned acceleration items. Only for players who may use ship-production
// items automatically, only when the items cover the whole production, and
// not again on a day the player switched it off. Whatever the player picks,
// the popup itself sends the production order (with or without the items).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/store/formulas/production_formulas.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Button;
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}

namespace Zov::Scene::Ui::Content::Popup::ShortenTime {

// One read-only row of the items an offer will spend: icon, name, count.
class UiShortenTimeDetailItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.ShortenTime.UiShortenTimeDetailItem";
  UiShortenTimeDetailItem() = default;
  UiShortenTimeDetailItem(const UiShortenTimeDetailItem& other);
  ~UiShortenTimeDetailItem() override;

  Engine::Ref<Widgets::Widget> WidgetIcon;
  Engine::Ref<Widgets::Label> LabelName;
  Engine::Ref<Widgets::Label> LabelCount;

  void Set(int32_t id, int32_t count);
  Engine::Ref<UiIconItem> Icon() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  IconHandle<UiIconItem> _pooledIcon;
};

class UiPopupProductWithAccelerate : public PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.ShortenTime.UiPopupProductWithAccelerate";
  static constexpr const char* KEY_DISABLE_POPUP_TODAY = "ShortenTimeVip_DisableDate";
  static constexpr const char* kRemainRateKey = "SPEED_REMAIN_TIME_RATE_VIP";
  static constexpr int32_t kTextTitle = 104576, kTextToggle = 104577, kTextClose = 101654, kTextConfirm = 101656;
  static constexpr int32_t kTextCovered = 104579, kTextWaste = 101160;
  using AccItemResult = Zov::Data::Formula::ShipProduct::AccItemResult;

  UiPopupProductWithAccelerate() = default;
  UiPopupProductWithAccelerate(const UiPopupProductWithAccelerate& other);
  ~UiPopupProductWithAccelerate() override;

  Engine::Ref<Widgets::Label> LabelTitle;
  Engine::Ref<Widgets::Label> LabelTime;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> ScrollView;
  Engine::Ref<UiShortenTimeDetailItem> Sample;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonClose;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonConfirm;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> Toggle;
  Engine::Ref<Widgets::Label> LabelToggle;

  // The offer for an order whose resources are all there, or none: the
  // caller then sends the order itself.
  static Engine::Ref<UiPopupProductWithAccelerate> ApplyVipPopup(const std::string& moduleId, int32_t shipKey,
                                                                  int32_t productCount);
  // Switched off until the next midnight (UTC) after the player ticked it.
  static bool IsDisablePopupToday();
  static void IsDisablePopupToday(bool value);

  void Set(const std::string& moduleId, int32_t shipKey, int32_t productCount, const AccItemResult& result);
  const std::vector<std::pair<int32_t, int32_t>>& List() const { return _list; }

  void OnClickConfirm();
  void OnClickClose();
  void OnChangeToggle(bool on);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ProcessImmediateAcc();
  std::string _moduleId;
  int32_t _shipKey = 0;
  int32_t _productCount = 0;
  AccItemResult _result;
  std::vector<std::pair<int32_t, int32_t>> _list;
  // An order is under way: further taps send nothing.
  bool _sending = false;
};

// Where speed-up items are had: the item store, the guild store, packages,
// each with a button that goes there.
class UiPopupShortenTimeAcquisition : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.ShortenTime.UiPopupShortenTimeAcquisition";
  static constexpr int32_t kTextTitle = 102690, kTextDesc = 104580, kTextShop = 104581, kTextClanShop = 104582;
  static constexpr int32_t kTextPackage = 104583, kTextMove = 101782, kTextNoGuild = 104655;
  static constexpr int32_t kStoreBuff = 4;
  static constexpr const char* kPackageNotice = "Packages are not available yet.";
  UiPopupShortenTimeAcquisition() = default;
  UiPopupShortenTimeAcquisition(const UiPopupShortenTimeAcquisition& other);
  ~UiPopupShortenTimeAcquisition() override;

  Engine::Ref<Widgets::Label> LabelTitle, LabelDesc, LabelAcquisitionTitle, LabelShopDesc, LabelClanShopDesc,
      LabelPackageDesc;
  Engine::Ref<Widgets::Button> ButtonClose;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonShopMove, ButtonClanShopMove, ButtonPackageMove;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Registers the offer and its rows for the templates (once).
void RegisterProductWithAccelerateFrames();

}  // namespace Zov::Scene::Ui::Content::Popup::ShortenTime
