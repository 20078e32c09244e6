#pragma once
// The ship detail popup: one ship (from the harbour's ship list), or every
// tier of a factory's kind as swipeable pages with a row of dots (from the
// factory frames' information buttons). Each page shows the ship's combat
// values and waiting count and lets the player remove waiting ships. Also the
// factory's further statistics frame of the same family.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/routine.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class CenterOnChild;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Engine {
class Transform;
}
class XUILabel;
namespace Zov::Data::Target {
class ModuleData;
class ShipData;
}  // namespace Zov::Data::Target
namespace Zov::Table {
struct unit_shipTableItem;
class IModuleShipFactoryTableItem;
}  // namespace Zov::Table
namespace Zov::Scene::Ui::Utility {
class UiIndicater;
}

namespace Zov::Scene::Ui::Content::Module::ShipFactory::Popup {

// Where each value sits in a page's two label arrays.
enum class InforemationIndex : int32_t {
  BattlePower = 0,
  Durabilty = 1,
  Attack = 2,
  Defense = 3,
  Load = 4,
  Companion = 5,
  ResourceConsumption = 6,
};

// One page of the detail popup: one ship's values and its waiting count.
class UiPopupShipInformation : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ShipFactory.Popup.UiPopupShipInformation";
  static constexpr int32_t kTextWaitingTitle = 102512;
  static constexpr int32_t kTextNoneWaiting = 103334;

  UiPopupShipInformation() = default;
  // A copy shows no ship.
  UiPopupShipInformation(const UiPopupShipInformation& other);

  Engine::Ref<Widgets::Label> selectShipWaitingBattleshipTitle, selectShipWaitingBattleship;
  Engine::Ref<Widgets::Sprite> selectShipImage;
  std::vector<Engine::Ref<Widgets::Label>> selectShiInforemationTitles, selectShiInforemations;
  Engine::Ref<Widgets::Button> buttonRemove;

  void SetData(const Table::unit_shipTableItem* data);
  // The row shown, looked up again by its key (tables may be reloaded); none before SetData.
  const Table::unit_shipTableItem* ShipInforemation() const;
  void ShipInforemation(const Table::unit_shipTableItem* data);
  int32_t ShipKey() const { return _ship; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // The slider of how many waiting ships to remove, then the confirmation.
  void OpenRemoval();
  void OnRemoved();

  int32_t _ship = 0;
};

class UiPopupShipFactoryDetailInfo : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ShipFactory.Popup.UiPopupShipFactoryDetailInfo";
  static constexpr int32_t kTextRemove = 102472;
  static constexpr int32_t kTextSkill = 100560;

  UiPopupShipFactoryDetailInfo() = default;
  // A copy holds no pages.
  UiPopupShipFactoryDetailInfo(const UiPopupShipFactoryDetailInfo& other);
  ~UiPopupShipFactoryDetailInfo() override;

  Engine::Ref<UiPopupShipInformation> resourceShipInformation;
  Engine::Ref<Widgets::Grid> ShipInfoGrid;
  Engine::Ref<Widgets::CenterOnChild> ShipInfoCenterOnChildGrid;
  Engine::Ref<Widgets::Label> titleShipTier, titleShipName;
  Engine::Ref<Widgets::Button> buttonClose;
  std::vector<Engine::Ref<Widgets::Widget>> widgetSkill;
  std::vector<Engine::Ref<Widgets::Sprite>> skillIcon;
  std::vector<Engine::Ref<Widgets::Label>> skillName, skillDescription;
  Engine::Ref<Utility::UiIndicater> Indicator;
  Engine::Ref<Widgets::Label> labelRemove, labelSkill;
  Engine::Ref<Widgets::ScrollView> scrollview;

  // The page copies of the list form, in list order.
  std::vector<Engine::Ref<UiPopupShipInformation>> uiPopupShipInformations;

  void InitializePage() override;
  // One ship on the template page itself.
  void SetContent(const Table::unit_shipTableItem* data);
  // Every ship of the list as a page, `data`'s page centred; dots of tiers
  // above the factory's are locked.
  void SetContent(const Table::IModuleShipFactoryTableItem* shipFactoryTableItem,
                  const std::vector<Table::unit_shipTableItem*>& shipList, const Table::unit_shipTableItem* data);
  // The title and skills of one ship.
  void Refrash(const Table::unit_shipTableItem* data);
  void Clear();
  Engine::Routine CenterOnDelay(Engine::Ref<Engine::Transform> target);
  void OnUpdateShipData(const std::shared_ptr<Data::Target::ShipData>& ships);
  // The ship whose title is shown (tests).
  int32_t ShownShip() const { return _shown; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnCentered(const Engine::Ref<Engine::SceneObject>& centered);

  std::vector<int32_t> _listKeys;
  int32_t _shown = 0;
  bool _centerBound = false;
};

// A further statistics frame of the factory's family; no screen fills it yet.
class UiShipFactoryDetailInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ShipFactory.Popup.UiShipFactoryDetailInfo";
  // Shown where a cost value belongs until the frame has one.
  static constexpr const char* kCostPlaceholder = "-";

  UiShipFactoryDetailInfo() = default;
  UiShipFactoryDetailInfo(const UiShipFactoryDetailInfo& other) = default;

  Engine::Ref<XUILabel> LabelShipName;
  Engine::Ref<Widgets::Sprite> SpriteShip, SpriteLocked;
  Engine::Ref<XUILabel> LabelPower, LabelPowerValue, LabelHp, LabelHpValue, LabelAtk, LabelAtkValue, LabelDef,
      LabelDefValue, LabelFirerate, LabelFirerateValue, LabelCri, LabelCriValue, LabelCrd, LabelCrdValue,
      LabelLoadge, LabelLoadgeValue, LabelSpeed, LabelSpeedValue, LabelCost, LabelCostValue;

  void SetShipData(const std::shared_ptr<Data::Target::ModuleData>& moduleData, const Table::unit_shipTableItem* data);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory::Popup
