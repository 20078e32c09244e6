#pragma once
// One of a captain's six equipment slots: the piece worn there with its
// level, an empty open slot (with a red dot when a piece the captain may
// wear is held), or a locked slot with its opening level. Touching it opens
// the captain equipment popup of that slot.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
class UiReddot;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Module::MotherTower {

// What the captain screens ask of the captain hall above them, installed by
// the start-up wiring.
struct MotherTowerSeams {
  // Opens the captain equipment popup on a captain (its `hero_base` key) and
  // an equipment code.
  std::function<void(const std::string& heroKey, int32_t equipCode)> OpenCaptainEquipment;
};
MotherTowerSeams& MotherTowerSeamsOf();

class UiFrameCaptainEquipmentSlot : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainEquipmentSlot";
  // "A captain out with a fleet cannot change equipment."
  static constexpr int32_t kTextDeparted = 102658;
  // "Opens at captain level {0}."
  static constexpr int32_t kTextLocked = 103614;

  UiFrameCaptainEquipmentSlot() = default;
  UiFrameCaptainEquipmentSlot(const UiFrameCaptainEquipmentSlot&) = default;

  Engine::Ref<UiItem> itemSlot;
  Engine::Ref<Widgets::Button> buttonSlot;
  Engine::Ref<Widgets::Sprite> spriteEquipmentIcon;
  Engine::Ref<Widgets::Sprite> spriteEmptyIcon;
  Engine::Ref<UiReddot> reddot;
  Engine::Ref<Widgets::Widget> widgetLock;
  Engine::Ref<Widgets::Widget> widgetLevel;
  Engine::Ref<Widgets::Label> labelLevel;

  void Set(const Data::Target::DataHero::Hero& hero, int32_t equipCode);
  // Forgets the captain and gives the item and badge icons back: a screen
  // with no captain to show leaves nothing of the last one in the slot.
  void Unset();
  // The touch: nothing without a captain; a departed captain's toast; the
  // equipment popup for an open slot; the opening level's toast otherwise.
  void OnClickSlot();
  int32_t EquipCode() const { return _equipCode; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // The captain is kept as a copy: the list rebuilds its captains on a change.
  std::shared_ptr<Data::Target::DataHero::Hero> _hero;
  int32_t _equipCode = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
