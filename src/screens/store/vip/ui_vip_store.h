#pragma once
// The VIP store: limited goods for credits, some from a given VIP grade and
// all for active VIP only, below the VIP status header, with the time left
// of the store's event above the list.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::VIP {

class UiFrameVIPProductList;

class UiVIPStore : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiVIPStore";
  // The event whose time the store's goods are sold in.
  static constexpr int32_t kVipStoreEventCode = 23;
  static constexpr int32_t kTextTitle = 102364;
  UiVIPStore();
  UiVIPStore(const UiVIPStore& other);
  ~UiVIPStore() override;

  Engine::Ref<Widgets::Widget> widgetVipActive, widgetVipInactive, widgetScrollview;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteVipName, spriteSvipName;
  std::vector<Engine::Ref<Widgets::Label>> labelVipGrade;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonExtendVipTime, buttonVipActivate, buttonVipPoint;
  Engine::Ref<Widgets::Label> labelLeftTime, labelVipActivateButton, labelVipExperience, labelVipPointButton,
      labelListTitleTime;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbarVipExperience;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddot;

  void UpdateByVIPData();
  void OnUpdateEventInformation();
  const Engine::Ref<UiFrameVIPProductList>& ProductList() const { return _uiFrameVIPProductList; }

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  Engine::Ref<UiFrameVIPProductList> _uiFrameVIPProductList;
  Rx::Disposable _cancelables;
  bool _awake = false;
};

// The VIP store opened as a content page with its title.
Engine::Ref<UiVIPStore> OpenVipStore();

}  // namespace Zov::Scene::Ui::Content::VIP
