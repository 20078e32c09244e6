/*
 * Declares a popup that is also the controller of its own scroll view, together with the row type
 * the view shows. SetContent writes the private list of modes and the two scroll view callbacks
 * read it, so the list and the view have to be refreshed together. The widget references are
 * public because the template registration takes their member addresses from outside the classes.
 */
#pragma once
// The ways to raise one part of the attack power, each with a move button
// that closes this guide and the attack power popup and goes to its screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Commander {

// A row keeps no index and no mode of its own: the popup writes its icon, text and click action
// from outside.
class UiPopupCommanderAttackPowerUpgradeItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderAttackPowerUpgradeItem";
  static constexpr int32_t kTextMove = 101854;
  UiPopupCommanderAttackPowerUpgradeItem() = default;
  UiPopupCommanderAttackPowerUpgradeItem(const UiPopupCommanderAttackPowerUpgradeItem&) = default;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove;
  Engine::Ref<Widgets::Label> labelMove;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiPopupCommanderAttackPowerUpgrade : public PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderAttackPowerUpgrade";
  static constexpr int32_t kTextTitle = 103237;
  static constexpr int32_t kTextDescription = 103236;
  static constexpr int32_t kTextConfirm = 101656;

  // Picks the rows and the heading. A new value needs its own case in SetContent, or the popup
  // shows no rows for it.
  enum class EAttackPowerUpgrade : int32_t { Commander = 0, Ship = 1, Module = 2, Research = 3, Captain = 4 };

  // What one row shows and does. The info text is already localized, and OnClickMove already
  // includes the closing of both popups, so a caller runs it as it is.
  struct UpgradeMode {
    UpgradeMode(std::string icon_, std::string info_, std::function<void()> onClickMove)
        : icon(std::move(icon_)), info(std::move(info_)), OnClickMove(std::move(onClickMove)) {}
    std::string icon;
    std::string info;
    std::function<void()> OnClickMove;
  };

  UiPopupCommanderAttackPowerUpgrade();
  UiPopupCommanderAttackPowerUpgrade(const UiPopupCommanderAttackPowerUpgrade& other);
  ~UiPopupCommanderAttackPowerUpgrade() override;

  Engine::Ref<Widgets::Label> labelPower;
  Engine::Ref<Widgets::Label> labelPowerValue;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  // The pattern for the rows, not a visible row. Without it OnBuildScrollViewData adds nothing and
  // the list stays empty.
  Engine::Ref<UiPopupCommanderAttackPowerUpgradeItem> scrollviewitem;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;

  UiPopupCommanderAttackPowerUpgrade& SetContent(EAttackPowerUpgrade equipType, int32_t power);
  // Gives the live list, not a copy: the next SetContent clears it, so references to its entries
  // must not be kept.
  const std::vector<UpgradeMode>& Modes() const { return _upgradeModeList; }

  void InitializePage() override;
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<UpgradeMode> _upgradeModeList;
};

}  // namespace Zov::Scene::Ui::Content::Commander
