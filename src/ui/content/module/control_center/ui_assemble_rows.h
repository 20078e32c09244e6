#pragma once
// The captain and ship lines of the galaxy map's fleet information views: a
// captain's portrait, level and name; a ship type's icon, count and name.
// The module pages' listings use their own pooled-icon lines
// (`UiAssembleCaptainInfo`, `UiAssembleShipInfo`), a rung above.
#include <cstdint>
#include <string>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Module::ControlCenter {

class UiAssembleCaptainLine : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ControlCenter.UiAssembleCaptainLine";
  UiAssembleCaptainLine() = default;
  UiAssembleCaptainLine(const UiAssembleCaptainLine&) = default;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Widget> widgetDetail;

  // Nothing for an empty key.
  void Set(const std::string& heroKey, int32_t level, bool hideDetail);
  const std::string& HeroKey() const { return _heroKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _heroKey;
};

class UiAssembleShipLine : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ControlCenter.UiAssembleShipLine";
  UiAssembleShipLine() = default;
  UiAssembleShipLine(const UiAssembleShipLine&) = default;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelCount;
  Engine::Ref<Widgets::Label> labelName;

  // Nothing for an id of 0 or less.
  void Set(int32_t shipId, int32_t count);
  int32_t ShipId() const { return _shipId; }
  int32_t Count() const { return _count; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _shipId = 0;
  int32_t _count = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::ControlCenter
