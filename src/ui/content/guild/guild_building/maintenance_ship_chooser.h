#pragma once
// The repair dock page chooses its ships with the fleet screens' formation
// widget, a rung above this library; the start-up wiring installs the way to
// drive the one the page's template holds.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/object.h"

namespace Engine {
class Component;
}

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

// What the dock page asks of its chooser: the ships it offers (ship key,
// count) in the chooser's own order, the chosen counts, and its change and
// scrap notices.
class MaintenanceShipChooser {
 public:
  using Entry = std::pair<int32_t, int32_t>;
  virtual ~MaintenanceShipChooser() = default;
  // Offers `ships` (the chooser sorts them and clears every chosen count)
  // with at most `limit` chosen in all.
  virtual void Initialize(std::vector<Entry> ships, int32_t limit) = 0;
  virtual std::vector<Entry> Entries() const = 0;
  virtual std::map<int32_t, int32_t> Formation() const = 0;
  virtual int32_t TotalCount() const = 0;
  // Each count clamped to what its entry holds.
  virtual void SetFormation(const std::map<int32_t, int32_t>& formation) = 0;
  virtual void SelectClear() = 0;
  // Types in list order, each with all its ships, up to the limit.
  virtual void MakeDefaultFormation() = 0;
  // Called with the new total after each accepted change; empty to stop.
  virtual void SetOnChanged(std::function<void(int32_t)> listener) = 0;
  // An entry's scrap button: (ship key, the entry's count); empty to stop.
  virtual void SetOnRemove(std::function<void(int32_t, int32_t)> handler) = 0;
};

struct MaintenanceSeams {
  // The chooser behind `component` (the formation widget of the page's
  // template), or none when it is not one.
  std::function<std::unique_ptr<MaintenanceShipChooser>(const Engine::Ref<Engine::Component>& component)> ShipChooser;
};

MaintenanceSeams& MaintenanceSeamsOf();

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
