#pragma once
// The promotion popup: the server's current promotions as a carousel of
// banner pictures, each with a button that runs its shortcut. While two or
// more banners show, the centred one fills a progress bar and the carousel
// moves on when it is full (from the last back to the first); an indicator
// below shows and changes the current banner. A check box keeps the popup
// from opening by itself for the rest of the day. Banners and indicator
// toggles are kept for reuse between openings.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/state/commander/common_targets.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class CenterOnChild;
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
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui::Content::StoreBM {
class UiPackageWebImage;
}

namespace Zov::Scene::Ui::Content::Popup::Promotion {

using PromotionInfo = Zov::Data::Target::TargetPromotion::PromotionInformation;
using PromotionList = std::vector<std::shared_ptr<PromotionInfo>>;

class UiFramePromotionBanner : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.Promotion.UiFramePromotionBanner";
  static constexpr int32_t kTextMove = 101854;
  UiFramePromotionBanner() = default;
  UiFramePromotionBanner(const UiFramePromotionBanner& other);
  ~UiFramePromotionBanner() override;

  Engine::Ref<Zov::Scene::Ui::Content::StoreBM::UiPackageWebImage> packageimageBannerTexture;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove;
  Engine::Ref<Widgets::Label> labelMoveButton;
  Engine::Ref<Widgets::Widget> widgetProgress;
  Engine::Ref<Widgets::Sprite> spriteProgress;

  // Its place among the banners of the carousel.
  int Index() const;
  Engine::Ref<UiFramePromotionBanner> Set(std::shared_ptr<PromotionInfo> promotion, std::function<void(int)> onCountdownEnd);
  Engine::Ref<UiFramePromotionBanner> SetOnRunShortcut(std::function<void()> onRunShortcut);
  Engine::Ref<UiFramePromotionBanner> StartCycleDelay();
  Engine::Ref<UiFramePromotionBanner> ResetCycleDelay();
  bool IsCounting() const { return _counting; }
  const std::shared_ptr<PromotionInfo>& Promotion() const { return _promotion; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetUp();
  void Step();
  void OnMove();
  bool _setUp = false;
  bool _counting = false;
  double _elapsed = 0.0;
  std::shared_ptr<PromotionInfo> _promotion;
  std::function<void()> _onRunShortcut;
  std::function<void(int)> _onCountdownEnd;
  Rx::Disposable _routine;
};

class UiFramePromotionIndicator : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.Promotion.UiFramePromotionIndicator";
  UiFramePromotionIndicator() = default;
  UiFramePromotionIndicator(const UiFramePromotionIndicator& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonMovePrevious, buttonMoveNext;
  Engine::Ref<Widgets::Widget> widgetIndicator;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleItem;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupIndicator;

  void Set(const PromotionList& promotions);
  void SetSelect(int index, bool run);
  // Replaces the change action by this one.
  void AddOnChange(std::function<void(int)> onChange);
  int SelectedIndex() const;
  size_t ToggleCount() const { return _shown.size(); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetUp();
  void Move(int step);
  bool _setUp = false;
  std::function<void(int)> _onIndicatorChange;
  std::vector<Engine::Ref<DevKit_::Toggle_::ElementToggle>> _shown, _hidden;
};

class UiPopupPromotion : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.Promotion.UiPopupPromotion";
  static constexpr int32_t kTextNotShowToday = 102007;
  UiPopupPromotion() = default;
  UiPopupPromotion(const UiPopupPromotion& other);
  ~UiPopupPromotion() override;

  Engine::Ref<Widgets::Widget> widgetBanners;
  Engine::Ref<UiFramePromotionBanner> uiframeBanner;
  Engine::Ref<Widgets::ScrollView> uiscrollviewBanners;
  Engine::Ref<Widgets::Table> tableBanners;
  Engine::Ref<Widgets::CenterOnChild> uicenteronchildBanners;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<UiFramePromotionIndicator> uiframeIndicator;
  Engine::Ref<Widgets::Label> labelCheckNotShowToday;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleCheckNotShowToday;

  // None puts every banner and toggle away.
  void Refresh(const PromotionList* promotions);
  void SetBanner(int index);
  const std::vector<Engine::Ref<UiFramePromotionBanner>>& Banners() const { return _shown; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void OnApplicationQuit() override { _isApplicationQuit = true; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnCenter(const Engine::Ref<Engine::SceneObject>& centered);
  bool _built = false;
  bool _isApplicationQuit = false;
  std::vector<Engine::Ref<UiFramePromotionBanner>> _shown, _hidden;
  uint64_t _centerListener = 0;
};

}  // namespace Zov::Scene::Ui::Content::Popup::Promotion
