#pragma once
// The captain and ship lines of every fleet listing, the galaxy map's fleet
// information views and the module pages' fleet rows alike: a captain's
// pooled portrait (with its level) and name, optionally covered; a ship
// type's pooled icon, its count and name.
#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "ui/widgets/icons/ui_icon.h"

class XUIComponent;
class XUILabel;
namespace Engine {
class Transform;
}
namespace Zov::Scene::Ui {
class UiIconCaptain;
class UiIconShip;
}  // namespace Zov::Scene::Ui

namespace Zov::Scene::Ui::Content::Module::ControlCenter {

class UiAssembleCaptainInfo : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ControlCenter.UiAssembleCaptainInfo";

  UiAssembleCaptainInfo() = default;
  // A copy takes its own icon on first use.
  UiAssembleCaptainInfo(const UiAssembleCaptainInfo& other);

  Engine::Ref<Engine::Transform> icon_root;
  Engine::Ref<XUILabel> label_name;
  Engine::Ref<XUIComponent> hide_override;
  Engine::Ref<UiIconCaptain> _icon_captain;

  Engine::Ref<UiIconCaptain> IconCaptain() const;
  // An empty key leaves the piece as it was.
  void Set(const std::string& heroKey, int32_t level, bool isHide);
  void Initialize();
  const std::string& HeroKey() const { return _heroKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  IconHandle<UiIconCaptain> _pooledIconCaptain;
  std::string _heroKey;
};

class UiAssembleShipInfo : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ControlCenter.UiAssembleShipInfo";

  UiAssembleShipInfo() = default;
  UiAssembleShipInfo(const UiAssembleShipInfo& other);

  Engine::Ref<Engine::Transform> icon_root;
  Engine::Ref<XUILabel> label_count;
  Engine::Ref<XUILabel> label_name;
  Engine::Ref<UiIconShip> _icon_ship;

  Engine::Ref<UiIconShip> IconShip() const;
  // A ship id of 0 or below leaves the piece as it was.
  void Set(int32_t shipId, int32_t count);
  void Set(int32_t shipId, const std::string& countText);
  void Initialize();
  int32_t ShipId() const { return _shipId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool Show(int32_t shipId);
  IconHandle<UiIconShip> _pooledIconShip;
  int32_t _shipId = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::ControlCenter
