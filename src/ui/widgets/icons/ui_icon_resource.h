#pragma once
// Resource counters placed in layouts: the player's amount of one resource
// (kept up to date from the client data store while enabled, opening the
// matching store when tapped), and the amount gathered on an occupied
// planet counted up from a running timer at a fixed rate up to a maximum.
// Both play the gain-or-loss effect when their owner asks.
#include <cstdint>
#include <memory>

#include "core/data/module_type.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Tweener;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class CashData;
class Resources;
}  // namespace Zov::Data::Target
namespace Vantel::Utility {
class ITimer;
}

namespace Zov::Scene::Ui::Content {

class UiIconResource : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* kEffectName = "fx_ui_uitopesource_resources_e01";
  static constexpr const char* kEffectStatePlus = "ui_uitopesource_resources_plus";
  static constexpr const char* kEffectStateMinus = "ui_uitopesource_resources_minus";

  UiIconResource() = default;
  UiIconResource(const UiIconResource& other);
  ~UiIconResource() override;

  Data::EResourceType Type = Data::EResourceType::mineral;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelValue;
  // Where the effect is placed.
  Engine::Ref<Widgets::Widget> widgetPivotEffect;

  // Mineral, metal, gas and silver: the quantity in K/M/B form.
  void OnUpdateResource(const std::shared_ptr<Data::Target::Resources>& resources);
  // Gold: the credits with thousands separators.
  void OnUpdateCash(const std::shared_ptr<Data::Target::CashData>& cash);
  // The plus state for a count above 0, else the minus state.
  void PlayChangeResourceEffect(int64_t count);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Bindings;
  void Unbind();

  Engine::Ref<Widgets::Button> _button;
  Engine::Ref<Widgets::Tweener> _tweener;
  std::unique_ptr<Bindings> _bindings;
};

class UiIconPlanetResource : public Vantel::Framework::UI::UiFrame {
 public:
  UiIconPlanetResource() = default;
  UiIconPlanetResource(const UiIconPlanetResource& other);
  ~UiIconPlanetResource() override;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Widget> widgetPivotEffect;

  // Counts on each timer notice: the whole part of the passed seconds times
  // the rate, at most `max`, until disabled or set again.
  Engine::Ref<UiIconPlanetResource> Set(const std::shared_ptr<Vantel::Utility::ITimer>& timer, float rate, int64_t max);
  void SetValue(int64_t amount);
  void PlayChangeResourceEffect(int64_t count);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Ref<Widgets::Tweener> _tweener;
  Rx::Disposable _disposable;
};

}  // namespace Zov::Scene::Ui::Content
