#pragma once
// Mounting one captain equipment: the acquired captains (not the wearer),
// strongest first, each with its six slots; choosing a captain marks the
// slot the piece would take, and the confirmation sends the equip call,
// asking first when it replaces a worn piece or takes the piece off
// another captain.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/ui/ui_opening.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Net::Web::Protocol {
class HeroEquip;
}
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Scene::Ui::Content {
class UiCaptain;
class UiItem;
class UiReddot;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

// One slot of a captain row: the worn piece with its level, an open empty
// slot (with a red dot when a wearable piece waits), or a locked one.
class UiFrameCaptainMountEquipmentItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFrameCaptainMountEquipmentItem";
  UiFrameCaptainMountEquipmentItem() = default;
  UiFrameCaptainMountEquipmentItem(const UiFrameCaptainMountEquipmentItem&) = default;

  Engine::Ref<Widgets::Sprite> spriteSilhouette;
  Engine::Ref<Widgets::Sprite> spriteEmpty;
  Engine::Ref<Content::UiItem> itemSlot;
  Engine::Ref<Widgets::Widget> widgetLock;
  Engine::Ref<Content::UiReddot> reddot;
  Engine::Ref<Widgets::Widget> widgetLevel;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Sprite> spriteSelect;
  int32_t EquipCode = 0;

  Engine::Ref<UiFrameCaptainMountEquipmentItem> SetEquipItemCode(int32_t code);
  Engine::Ref<UiFrameCaptainMountEquipmentItem> Set(const Data::Target::DataHero::Hero& hero);
  Engine::Ref<UiFrameCaptainMountEquipmentItem> SetSelect(bool selected);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// One captain of the popup.
class UiFrameCaptainMountInformation : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFrameCaptainMountInformation";
  using OnSelect = std::function<void(const std::string& heroListKey)>;

  UiFrameCaptainMountInformation() = default;
  UiFrameCaptainMountInformation(const UiFrameCaptainMountInformation& other);

  Engine::Ref<Widgets::Button> buttonSelect;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Content::UiCaptain> captain;
  Engine::Ref<Widgets::Sprite> spriteSelected;
  Engine::Ref<UiFrameCaptainMountEquipmentItem> uiframeWeapon, uiframeArmor, uiframeGlove, uiframeHelmet, uiframePants,
      uiframeAccesory;

  std::string HeroListKey() const;
  Engine::Ref<UiFrameCaptainMountInformation> Set(const std::shared_ptr<Data::Target::DataHero::Hero>& hero,
                                                  const std::string& targetEquipItem);
  Engine::Ref<UiFrameCaptainMountInformation> SetOnSelectEquipSlot(OnSelect onSelect);
  Engine::Ref<UiFrameCaptainMountInformation> Select(int32_t codeType);
  Engine::Ref<UiFrameCaptainMountInformation> UnSelect();
  // The six slots, weapon, armour, gloves, helmet, pants, accessory.
  const std::vector<Engine::Ref<UiFrameCaptainMountEquipmentItem>>& Slots();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiFrameCaptainMountEquipmentItem>> _uiframeEquipments;
  std::shared_ptr<Data::Target::DataHero::Hero> _hero;
  // The id of the piece being mounted (an id: the record may be replaced).
  std::string _targetEquipItem;
  OnSelect _onSelectHero;
  bool _bound = false;
};

class UiPopupCaptainMountEquip : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainMountEquip";
  static constexpr int32_t kTextTitle = 102476;
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr int32_t kTextSlotLocked = 103614;
  static constexpr int32_t kTextLevelTooLow = 105256;
  static constexpr int32_t kTextDeparted = 104045;
  static constexpr int32_t kTextReplaceTitle = 101671;
  static constexpr int32_t kTextReplace = 102126;
  static constexpr int32_t kTextTakeFrom = 101637;
  static constexpr int32_t kTextWearerDeparted = 100642;
  static constexpr int32_t kTextMounted = 100637;

  UiPopupCaptainMountEquip() = default;
  UiPopupCaptainMountEquip(const UiPopupCaptainMountEquip& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Button> buttonConfirm;
  std::vector<Engine::Ref<Widgets::Label>> labelConfirm;
  Engine::Ref<Widgets::Widget> widgetConfirmDisable;
  Engine::Ref<Widgets::Widget> widgetPool;
  Engine::Ref<UiFrameCaptainMountInformation> uiframeCaptain;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;

  UiPopupCaptainMountEquip& SetEquipItem(const std::string& equipId);
  void Refresh();
  void AllPush();
  void OnSelectEquipSlot(const std::string& heroListKey);
  // The equip call's success: a toast with the mounted piece's name. Static:
  // the popup may be closed by the time the answer comes.
  static void OnSuccessHeroEquip(Net::Web::Protocol::HeroEquip& call);
  const std::string& SelectedHeroListKey() const { return _selectedHeroListKey; }
  const std::vector<Engine::Ref<UiFrameCaptainMountInformation>>& Rows() const { return _visibleItems; }

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickConfirm();
  // Sent for `opening`: the page under the popup when the popup closes as
  // it sends, so that the answer's toast still shows.
  static void SendEquip(const Vantel::Framework::UI::Opening& opening, const std::string& heroListKey,
                        const std::string& equipId);
  void ShowConfirm();

  std::string _equipId;
  std::string _selectedHeroListKey;
  std::vector<Engine::Ref<UiFrameCaptainMountInformation>> _visibleItems;
  std::vector<Engine::Ref<UiFrameCaptainMountInformation>> _poolItems;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
