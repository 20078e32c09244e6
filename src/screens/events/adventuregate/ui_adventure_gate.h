#pragma once
// The exploration gate: every event the tables assign to the gate, whether
// the server runs it now or not: running ones first, then coming ones, then
// ended or absent ones, each with its state and countdown.
#include <memory>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class ScrollView;
class Table;
}  // namespace Widgets
namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
template <class TBase, class TDerived>
class PooledObject;
}  // namespace Vantel::Framework
namespace Zov::Data::Target {
class EveneCenter;
}

namespace Zov::Scene::Ui::Content::Event::AdventureGate {

class UiEventItem;

class UiAdventureGate : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.AdventureGate.UiAdventureGate";
  // The event_base PAGE_BIT of the gate's events.
  static constexpr int32_t kPageBitExplorationGate = 8;

  UiAdventureGate() = default;
  UiAdventureGate(const UiAdventureGate& other);
  ~UiAdventureGate() override;

  Engine::Ref<Widgets::ScrollView> uiscrollviewEventList;
  Engine::Ref<Widgets::Table> tableEventRoot;
  Engine::Ref<UiEventItem> uiframeEventItem;

  void OnUpdateEventInformation(const std::shared_ptr<Zov::Data::Target::EveneCenter>& center);
  // The entries shown, in list order.
  std::vector<Engine::Ref<UiEventItem>> Items() const;

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Unbind();
  void RestoreItems();

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  std::vector<std::shared_ptr<Vantel::Framework::PooledObject<UiEventItem, void>>> _eventItems;
  std::shared_ptr<Vantel::Framework::ObjectPool<UiEventItem, void>> _eventItemPool;
};

}  // namespace Zov::Scene::Ui::Content::Event::AdventureGate
