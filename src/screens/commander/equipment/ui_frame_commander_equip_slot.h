#pragma once
// One of the commander page's six equipment slots, bound to what the
// commander wears now: the worn piece with its grade and required level, or
// an empty slot whose red dot says a piece the commander could wear is in
// the inventory. A tap opens the choice of pieces for the slot's code.
#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/ui_frame.h"
#include "data/tables/item_tables.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class CommanderEquipment;
class CommanderInformation;
class HeroInventory;
class ModuleData;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Content {
class UiItem;
class UiReddot;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Commander::Frame {

class UiFrameCommanderEquipSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.Frame.UiFrameCommanderEquipSlot";
  using CodeType = Table::item_baseTableItem::CodeType;

  UiFrameCommanderEquipSlot();
  UiFrameCommanderEquipSlot(const UiFrameCommanderEquipSlot& other);
  ~UiFrameCommanderEquipSlot() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonEquip;
  Engine::Ref<Widgets::Sprite> spriteSlotIcon;
  Engine::Ref<UiItem> item;
  Engine::Ref<UiReddot> reddot;
  Engine::Ref<Widgets::Widget> widgetLevel;
  Engine::Ref<Widgets::Label> labelLevel;

  Engine::Ref<UiFrameCommanderEquipSlot> SetCode(CodeType code);
  CodeType Code() const { return _code; }
  void Refresh();

  void UpdateByCommanderInformation(const std::shared_ptr<Data::Target::CommanderInformation>& target);
  void OnChangeNuclearModule(const std::shared_ptr<Data::Target::ModuleData>& module);
  void OnChangeCommanderCenterModule(const std::shared_ptr<Data::Target::ModuleData>& module);
  void OnChangeCommanderEquipment(const std::shared_ptr<Data::Target::CommanderEquipment>& target);
  void OnChangeHeroInventory(const std::shared_ptr<Data::Target::HeroInventory>& target);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  CodeType _code = CodeType::None;
  std::string _partsNumber;
};

}  // namespace Zov::Scene::Ui::Content::Commander::Frame
