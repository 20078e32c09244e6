#pragma once
// The HUD's package banner: the package-store offers marked for the HUD
// (special packages, else the main package, else a default entry), each with
// its icon and either its name or the time it stays on sale. One entry holds
// still; several turn over every "POPUP_ICON_CHANGE_TIME" seconds, read anew
// on each turn. A tap on an entry opens the package store at that offer. The
// new marker shows while the free box waits or a special package is on sale.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/hud/mainframe/ui_main_frame_table_item.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Widget;
class Sprite;
class Label;
class Table;
class CenterOnChild;
}  // namespace Widgets
namespace Zov::Data::Target {
class PackageStoreProductList;
class PackageStoreFreebox;
}  // namespace Zov::Data::Target
namespace Zov::Data::Source::Packet {
struct PackageStoreProduct;
}

namespace Zov::Scene::Ui::Content::MainFrame {

class BannerCarousel;

class UiMainFramePackageBannerItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFramePackageBannerItem";
  static constexpr const char* kDefaultIcon = "icon_eventBanner_03";
  static constexpr int32_t kTextDefaultName = 102378;
  static constexpr const char* kPackageStoreNode = "Zov.Shortcut.Node.OpenUiPackageStore";

  UiMainFramePackageBannerItem() = default;
  UiMainFramePackageBannerItem(const UiMainFramePackageBannerItem& other);
  ~UiMainFramePackageBannerItem() override;

  Engine::Ref<Widgets::Widget> widgetBgNormal;
  Engine::Ref<Widgets::Widget> widgetBgLimit;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Sprite> widgetTime;
  Engine::Ref<Widgets::Label> labelRemainTime;

  // None: the default entry.
  Engine::Ref<UiMainFramePackageBannerItem> SetPackageProduct(const Zov::Data::Source::Packet::PackageStoreProduct* product);
  const std::string& Shortcut() const { return _shortcut; }
  // The name, or the icon and the time left of a limited offer.
  std::string ShownText() const;
  void OnClick();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Rx::CompositeDisposable> _cancelables = std::make_shared<Rx::CompositeDisposable>();
  std::string _shortcut;
};

class UiMainFramePackageBanner : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFramePackageBanner";
  static constexpr const char* kPeriodKey = "POPUP_ICON_CHANGE_TIME";

  UiMainFramePackageBanner() = default;
  UiMainFramePackageBanner(const UiMainFramePackageBanner& other);
  // Registers the banner and its item for templates (once).
  static void RegisterTypes();
  ~UiMainFramePackageBanner() override;

  Engine::Ref<UiMainFramePackageBannerItem> uiframePackageItem;
  Engine::Ref<Widgets::Widget> widgetPooledparent;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Sprite> widgetNew;

  bool IsShow() override;
  void Refresh(const std::shared_ptr<Zov::Data::Target::PackageStoreProductList>& list);
  void RefreshFreebox(const std::shared_ptr<Zov::Data::Target::PackageStoreFreebox>& freebox);
  void RefreshBanners();
  void AllPush();
  void CenterOnStart();
  void StopBannerCenterOn();
  void StopBannerRoutine();

  const std::vector<Engine::Ref<UiMainFramePackageBannerItem>>& VisibleItems() const { return _visibleItems; }
  int RotateIndex() const;
  // The entry in the middle now; none before the first centring.
  Engine::Ref<UiMainFramePackageBannerItem> CenteredItem() const { return _centered; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void OnWake();
  void OnSleepBanner();
  void CenterOn(int index);
  void BannerRoutine();
  Engine::Ref<UiMainFramePackageBannerItem> PopItem();
  BannerCarousel& Carousel();

  Engine::Ref<Widgets::CenterOnChild> _centerOnChild;
  std::shared_ptr<Rx::Disposable> _centerOnBanner;
  // The rotation: the entry in the middle (the count and index of the
  // entries taking part) and its turn every period.
  std::unique_ptr<BannerCarousel> _carousel;
  std::shared_ptr<Rx::CompositeDisposable> _disposables = std::make_shared<Rx::CompositeDisposable>();
  std::vector<Engine::Ref<UiMainFramePackageBannerItem>> _visibleItems;
  std::vector<Engine::Ref<UiMainFramePackageBannerItem>> _poolItems;
  Engine::Ref<UiMainFramePackageBannerItem> _centered;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
