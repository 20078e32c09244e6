#pragma once
// Equipment drawn by two pooled icons and placed by their slots: a piece of
// the commander's equipment by its id (picture, tier frame, required level
// coloured against the commander's level, worn mark), and a piece of
// captain equipment by item key and grade (picture, tier frame, level, new
// mark, set badge and the portrait of the captain wearing it), whose slot
// reports clicks with the piece's id, item key and grade.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
}
namespace Zov::Data::Source::Packet {
struct EquipItem;
}

namespace Zov::Scene::Ui {

class UiIconEquip : public UiIcon {
 public:
  static constexpr const char* kTemplateName = "UiIconEquip";
  // "Lv.{0}".
  static constexpr int32_t kTextLevel = 103026;

  UiIconEquip() = default;
  UiIconEquip(const UiIconEquip&) = default;

  static IconHandle<UiIconEquip> Get();

  // Wired in the template; not read.
  Engine::Ref<UiIconEquip> uiframeEquip;
  Engine::Ref<Widgets::Sprite> spriteIconNew;
  Engine::Ref<Widgets::Widget> widgetMounting;
  Engine::Ref<Widgets::Label> labelLevel;

  // An id the equipment inventory does not hold draws the empty icon: no
  // picture, no level, the tier-01 frame.
  Engine::Ref<UiIconEquip> SetCommanderEquip(const std::string& equipId);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiIconEquipCaptain : public UiIcon {
 public:
  static constexpr const char* kTemplateName = "UiIconEquipCaptain";

  UiIconEquipCaptain() = default;
  UiIconEquipCaptain(const UiIconEquipCaptain&) = default;

  static IconHandle<UiIconEquipCaptain> Get();

  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Widget> widgetEquipItem;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Sprite> spriteIconNew;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Widget> widgetMounting;
  // Wired in the template; not touched.
  Engine::Ref<Widgets::Widget> widgetMountingCheck;
  Engine::Ref<Widgets::Sprite> spriteIconCaptain;
  Engine::Ref<Widgets::Widget> widgetSetInformation;
  Engine::Ref<Widgets::Sprite> spriteSetBg;
  Engine::Ref<Widgets::Sprite> spriteSetIcon;

  Engine::Ref<UiIconEquipCaptain> SetEquipItem(int32_t itemKey, int32_t grade);
  Engine::Ref<UiIconEquipCaptain> SetNewIcon(bool isShow);
  // The wearer's portrait (by hero_list key); the worn block shows only
  // with `isShowMark`, and never for an empty key.
  Engine::Ref<UiIconEquipCaptain> SetMount(const std::string& heroListKey, bool isShowMark);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

namespace Content {

class UiEquip : public Engine::Component {
 public:
  UiEquip() = default;
  // A copy holds no handle of its own.
  UiEquip(const UiEquip& other) : Engine::Component(other), IconRoot(other.IconRoot) {}

  // The slot's own transform when the layout leaves it empty.
  Engine::Ref<Engine::Transform> IconRoot;

  Engine::Ref<UiIconEquip> IconItem();
  void SetEquipment(const std::string& equipId);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Take();

  IconHandle<UiIconEquip> _pooledIconItem;
};

class UiEquipCaptain : public Engine::Component {
 public:
  // Called with (equipment id, item key, grade).
  using delegateOnClick = std::function<void(const std::string&, int32_t, int32_t)>;

  UiEquipCaptain() = default;
  UiEquipCaptain(const UiEquipCaptain& other)
      : Engine::Component(other), IconRoot(other.IconRoot), _equipId(other._equipId),
        _equipItemKey(other._equipItemKey), _grade(other._grade) {}

  Engine::Ref<Engine::Transform> IconRoot;

  // Taken on first use and kept for the slot's life.
  const IconHandle<UiIconEquipCaptain>& PooledIconEquip();
  Engine::Ref<UiIconEquipCaptain> IconEquipCaptain();
  const std::string& EquipId() const { return _equipId; }
  int32_t EquipItemKey() const { return _equipItemKey; }
  int32_t Grade() const { return _grade; }

  // The record forms show the worn block; a missing record reads as an
  // empty id, key 0, grade 1 and no wearer. None of these shows the slot.
  Engine::Ref<UiEquipCaptain> SetEquip(const Zov::Data::Source::Packet::EquipItem* equip);
  // The wearer's portrait is set, the worn block stays hidden.
  Engine::Ref<UiEquipCaptain> SetEquip(const std::string& equipId, int32_t itemKey, int32_t grade,
                                       const std::string& heroListKey);
  Engine::Ref<UiEquipCaptain> SetEquipWithMountCheckIcon(const Zov::Data::Source::Packet::EquipItem* equip);
  Engine::Ref<UiEquipCaptain> SetEquipMountCheckIcon(const std::string& equipId, int32_t itemKey, int32_t grade,
                                                     const std::string& heroListKey);
  Engine::Ref<UiEquipCaptain> SetEmpty();
  // Replaces the slot button's click handlers (when it has a button).
  Engine::Ref<UiEquipCaptain> SetClickAction(delegateOnClick onClick);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Store(const std::string& equipId, int32_t itemKey, int32_t grade);

  IconHandle<UiIconEquipCaptain> _pooledIconEquip;
  std::string _equipId;
  int32_t _equipItemKey = 0;
  int32_t _grade = 1;
  delegateOnClick _onClick;
};

}  // namespace Content
}  // namespace Zov::Scene::Ui
