#pragma once
// A captain's six equipment slots as one block, and the equipment sets
// active on the captain: a strip of their icons that opens a popup listing
// each active set with its bonuses, reached or not.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Table {
struct item_captain_equip_setTableItem;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower {

class UiFrameCaptainEquipmentSlot;

class UiFrameCaptainEquipmentSlots : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainEquipmentSlots";
  UiFrameCaptainEquipmentSlots() = default;
  UiFrameCaptainEquipmentSlots(const UiFrameCaptainEquipmentSlots&) = default;

  Engine::Ref<UiFrameCaptainEquipmentSlot> uiframeWeapon;
  Engine::Ref<UiFrameCaptainEquipmentSlot> uiframeArmor;
  Engine::Ref<UiFrameCaptainEquipmentSlot> uiframeGlove;
  Engine::Ref<UiFrameCaptainEquipmentSlot> uiframeHelmet;
  Engine::Ref<UiFrameCaptainEquipmentSlot> uiframePants;
  Engine::Ref<UiFrameCaptainEquipmentSlot> uiframeAccesory;

  // Shows the block and sets every slot for the captain.
  void ActiveEquipSlots(const Data::Target::DataHero::Hero& hero);
  void InActiveEquipSlots();
  // Every slot without its captain (see UiFrameCaptainEquipmentSlot::Unset).
  void UnsetEquipSlots();
  // Code to slot, built on first use: weapon, helmet, armour, gloves, pants, accessory.
  const std::vector<std::pair<int32_t, Engine::Ref<UiFrameCaptainEquipmentSlot>>>& slots();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<std::pair<int32_t, Engine::Ref<UiFrameCaptainEquipmentSlot>>> _cachedSlots;
};

// One active set of the popup: its level, name, icon and per option a part
// with an on look (reached) and an off look.
class UiFrameCaptainEquipmentSetInformation : public Vantel::Framework::UI::UiFrame,
                                              public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainEquipmentSetInformation";
  static constexpr int32_t kTextPieces = 105037;

  UiFrameCaptainEquipmentSetInformation() = default;
  UiFrameCaptainEquipmentSetInformation(const UiFrameCaptainEquipmentSetInformation&) = default;

  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  // Per option: the part, its on and off looks, and each look's three labels.
  std::vector<Engine::Ref<Widgets::Widget>> widgetPart;
  std::vector<Engine::Ref<Widgets::Widget>> widgetOn;
  std::vector<Engine::Ref<Widgets::Widget>> widgetOff;
  std::vector<Engine::Ref<Widgets::Label>> labelTitleOn;
  std::vector<Engine::Ref<Widgets::Label>> labelTitleOff;
  std::vector<Engine::Ref<Widgets::Label>> labelDescOn;
  std::vector<Engine::Ref<Widgets::Label>> labelDescOff;
  std::vector<Engine::Ref<Widgets::Label>> labelValueOn;
  std::vector<Engine::Ref<Widgets::Label>> labelValueOff;

  UiFrameCaptainEquipmentSetInformation& Set(const Table::item_captain_equip_setTableItem& setItem, int32_t setCount);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The strip of the active sets' icons; its button and icons open the popup.
class UiFrameCaptainEquipmentSetEffect : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainEquipmentSetEffect";
  static constexpr int32_t kTextTitle = 105045;

  UiFrameCaptainEquipmentSetEffect() = default;
  UiFrameCaptainEquipmentSetEffect(const UiFrameCaptainEquipmentSetEffect&) = default;

  Engine::Ref<Widgets::Label> labelSetName;
  Engine::Ref<Widgets::Button> buttonSetInformation;
  Engine::Ref<Widgets::Grid> grid;
  std::vector<Engine::Ref<Widgets::Widget>> widgetSetIcon;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteSetIcon;

  void SetHero(const Data::Target::DataHero::Hero& hero);
  // The set keys the strip shows, by SORT descending.
  const std::vector<int32_t>& ShownSets() const { return _shownSets; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OpenPopup();

  std::shared_ptr<Data::Target::DataHero::Hero> _hero;
  std::vector<int32_t> _shownSets;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

class UiPopupCaptainEquipmentSetEffect : public PopupContent {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainEquipmentSetEffect";
  static constexpr int32_t kTextTitle = 105045;
  using SetFrame = MotherTower::UiFrameCaptainEquipmentSetInformation;

  UiPopupCaptainEquipmentSetEffect() = default;
  UiPopupCaptainEquipmentSetEffect(const UiPopupCaptainEquipmentSetEffect&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<SetFrame> uiframeSetInformation;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Widget> widgetPool;

  void InitializePage() override;
  // The active sets of the captain now, most pieces first.
  UiPopupCaptainEquipmentSetEffect& SetHero(const Data::Target::DataHero::Hero& hero);
  const std::vector<Engine::Ref<SetFrame>>& Visible() const { return _visible; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<SetFrame>> _visible;
  std::vector<Engine::Ref<SetFrame>> _pooled;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
