#pragma once
// The page on which the player feeds experience items to one captain: the
// captain's level and experience over one row per owned experience item.
// An item's use button opens the use popup; its result comes back as an
// experience notice, which toasts the gain, shows a level-up and closes the
// page once nothing more can be fed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/x/xui_table_view.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Data::Target {
class Inventory;
}
namespace Zov::Data::Target::DataHero {
class Hero;
class HeroList;
class OnNotifyHeroAddExp;
}  // namespace Zov::Data::Target::DataHero

namespace Zov::Scene::Ui::Content::Module::MotherTower {

// One owned experience item with its count and use button.
class UiFrameScrollViewItemExp : public XUITableViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameScrollViewItemExp";
  static constexpr const char* kUsePopup = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainUseExpItem";
  static constexpr int32_t kTextUse = 101668;
  static constexpr int32_t kTextMaxLevel = 100928;

  UiFrameScrollViewItemExp() = default;
  UiFrameScrollViewItemExp(const UiFrameScrollViewItemExp&) = default;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelCount;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Button> buttonUse;
  Engine::Ref<Widgets::Label> labelUse;

  // Every field is set again: rows are pooled.
  void Set(const std::string& heroListKey, int32_t itemKey, bool isMaxLevel);
  int32_t ItemKey() const { return _itemKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickUse();

  std::string _heroListKey;
  int32_t _itemKey = 0;
  bool _isMaxLevel = false;
};

// The rows of the owned experience items of one captain.
class UiFrameScrollViewExpItemList : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameScrollViewExpItemList";

  UiFrameScrollViewExpItemList() = default;
  UiFrameScrollViewExpItemList(const UiFrameScrollViewExpItemList&) = default;

  Engine::Ref<XUITableView> tableView;

  // A captain that changes under kept rows sets them again, so a use tapped
  // later reads whether the captain is at its level cap now.
  void SetHero(const Data::Target::DataHero::Hero& hero);
  void SetInventory(const std::vector<int32_t>& itemKeys);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void BuildRows();

  std::string heroListKey;
  // The owned experience items shown; none before the first SetInventory.
  std::optional<std::vector<int32_t>> hasItemKeyList;
  bool isMaxLevel = false;
};

class UiCaptainExpItemList : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiCaptainExpItemList";
  static constexpr int32_t kTextTitle = 100263;
  static constexpr int32_t kTextLevel = 103026;
  static constexpr int32_t kTextEmpty = 102465;
  static constexpr int32_t kTextMove = 101782;
  static constexpr int32_t kTextGained = 102450;
  static constexpr int32_t kHeroExpCode = 1302;

  UiCaptainExpItemList() = default;
  UiCaptainExpItemList(const UiCaptainExpItemList&) = default;

  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelExp;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbarExp;
  Engine::Ref<Widgets::Label> labelEmpty;
  Engine::Ref<Widgets::Button> buttonMove;
  Engine::Ref<Widgets::Label> labelMove;
  Engine::Ref<UiFrameScrollViewExpItemList> uiframeList;

  void SetContent(const std::string& heroListKey);
  const std::string& HeroListKey() const { return heroListKey; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnUpdateByHeroData(const std::shared_ptr<Data::Target::DataHero::HeroList>& heroes);
  void OnUpdateByInventoryData(const std::shared_ptr<Data::Target::Inventory>& inventory);
  void OnNotifyHeroAddExpData(const std::shared_ptr<Data::Target::DataHero::OnNotifyHeroAddExp>& notice);

  std::string heroListKey;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
