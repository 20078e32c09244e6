/*
 * Adapts the ship list widget to the MaintenanceShipChooser interface, so that code driving it
 * needs to know only that interface. Calls are forwarded to the list; with an empty list reference
 * the getters return empty or zero results and the setters do nothing.
 */
#include "ui/field/dispatch/maintenance_ship_chooser_binding.h"

#include <utility>

#include "platform/engine/component.h"
#include "ui/content/guild/guild_building/maintenance_ship_chooser.h"
#include "ui/field/dispatch/ui_ship_list_setting.h"

namespace Zov::Scene::Ui::Content::Field::Depart {

namespace {

class ShipListSettingChooser final : public Guild::GuildBuilding::MaintenanceShipChooser {
 public:
  explicit ShipListSettingChooser(Engine::Ref<UiShipListSetting> list) : _list(std::move(list)) {}
  ~ShipListSettingChooser() override {
    // The page is gone: its notices must not outlive it.
    if (!_list) return;
    if (_listener >= 0) _list->RemoveOnChanged(_listener);
    // The remove handler has no listener number, so it is cleared by setting null.
    _list->SetOnClickRemove(nullptr);
  }

  void Initialize(std::vector<Entry> ships, int32_t limit) override {
    if (_list) _list->Initialize(std::move(ships), limit);
  }
  std::vector<Entry> Entries() const override { return _list ? _list->ship_list : std::vector<Entry>{}; }
  std::map<int32_t, int32_t> Formation() const override {
    return _list ? _list->DicFormation() : std::map<int32_t, int32_t>{};
  }
  int32_t TotalCount() const override { return _list ? _list->TotalCount() : 0; }
  void SetFormation(const std::map<int32_t, int32_t>& formation) override {
    if (_list) _list->SetFormation(formation);
  }
  void SelectClear() override {
    if (_list) _list->SelectClear();
  }
  void MakeDefaultFormation() override {
    if (_list) _list->MakeDefaultFormation();
  }
  void SetOnChanged(std::function<void(int32_t)> listener) override {
    if (!_list) return;
    // One change listener is held at a time: the old one is removed before the new one is added,
    // otherwise both would be told. An empty function only unsubscribes and leaves -1.
    if (_listener >= 0) _list->RemoveOnChanged(_listener);
    _listener = listener ? _list->AddOnChanged(std::move(listener)) : -1;
  }
  void SetOnRemove(std::function<void(int32_t, int32_t)> handler) override {
    if (_list) _list->SetOnClickRemove(std::move(handler));
  }

 private:
  Engine::Ref<UiShipListSetting> _list;
  int32_t _listener = -1;
};

}  // namespace

std::unique_ptr<Guild::GuildBuilding::MaintenanceShipChooser> MakeMaintenanceShipChooser(
    const Engine::Ref<Engine::Component>& component) {
  auto list = component.As<UiShipListSetting>();
  // A component of another class gives null, so the caller has to test the result.
  if (!list) return nullptr;
  return std::make_unique<ShipListSettingChooser>(std::move(list));
}

}  // namespace Zov::Scene::Ui::Content::Field::Depart
