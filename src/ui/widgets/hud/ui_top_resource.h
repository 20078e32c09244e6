#pragma once
// The strip of resource counters at the top of a screen: gold and the four
// base resources. Each counter shows and follows its own amount; the bar
// shows a base resource's counter only once the command centre's level
// unlocks it, and plays a change pop on a counter when the servers' records
// change the amount. The changes of a frame are summed and played together
// at the end of the next frame; ship costs paid in mineral pop apart, as a
// loss, when mineral was gained at the same time.
//
// Two frames behave alike: UiTopResource, which shop and upgrade screens
// open inside their page, and UiTopResourceMain in the main screen, which
// keeps its counters in a table laid out again when counters come and go.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/data/module_type.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Table;
}
namespace Zov::Data::Target {
class OnCreditGatherNotify;
class OnResourcesGatherNotify;
class OnShipCoastNotify;
class Resources;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content {

class UiIconResource;

// The changes collected since the last play: a signed sum per resource, in
// the order each resource first came, and the ship costs held apart as a
// negative amount.
class TopResourceGatherInformation {
 public:
  std::vector<std::pair<Data::EResourceType, int64_t>> GatherValues;
  int64_t ShipCoast = 0;

  void AddGatherValue(Data::EResourceType resourceType, int64_t gatherValue);
  void AddShipCoast(int64_t shipCoast);
  void Clear();
};

// What both bars share: the counters, the collecting and the end-of-frame play.
class UiTopResourceBar : public Vantel::Framework::UI::UiFrame {
 public:
  using GatherInformation = TopResourceGatherInformation;
  using ResourceIconMap = std::vector<std::pair<Data::EResourceType, Engine::Ref<UiIconResource>>>;

  UiTopResourceBar() = default;
  UiTopResourceBar(const UiTopResourceBar& other);
  ~UiTopResourceBar() override;

  // Mineral, metal, gas, silver.
  std::vector<Engine::Ref<UiIconResource>> icon_resource_list;
  Engine::Ref<UiIconResource> icon_resource_gold;

  // Gold, mineral, metal, gas, silver: built on the first read.
  const ResourceIconMap& ResourceIcons();
  // Which counters show; the argument is not read.
  void OnUpdateResource(const std::shared_ptr<Data::Target::Resources>& resources);
  void OnUpdateResourcesGatherNotify(const std::shared_ptr<Data::Target::OnResourcesGatherNotify>& data);
  void OnUpdateShipCoastNotify(const std::shared_ptr<Data::Target::OnShipCoastNotify>& data);
  void OnUpdateCreditGatherNotify(const std::shared_ptr<Data::Target::OnCreditGatherNotify>& data);
  // One play at the end of the next frame, however many changes come first.
  void UpdateResources();
  void PlayChangeResources();
  void PlayChangeResourceIconEffect(Data::EResourceType resourceType, int64_t amount);

  const std::shared_ptr<GatherInformation>& Gathered() const { return _gatherInformation; }
  bool IsPlayPending() const { return _hasPendingUpdate; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  // After the counters' visibility changed.
  virtual void OnCountersRefreshed() {}

 private:
  struct Bindings;
  void CancelPending();

  ResourceIconMap _cachedResourceIcons;
  bool _iconsBuilt = false;
  std::shared_ptr<GatherInformation> _gatherInformation;
  Rx::Disposable _cancelableUpdateResource;
  bool _hasPendingUpdate = false;
  std::shared_ptr<Bindings> _bindings;
};

class UiTopResource : public UiTopResourceBar {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiTopResource";
  UiTopResource() = default;
  UiTopResource(const UiTopResource& other) : UiTopResourceBar(other) {}
  ~UiTopResource() override;
};

class UiTopResourceMain : public UiTopResourceBar {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiTopResourceMain";
  UiTopResourceMain() = default;
  UiTopResourceMain(const UiTopResourceMain& other) : UiTopResourceBar(other), IconResourcesRoot(other.IconResourcesRoot) {}
  ~UiTopResourceMain() override;

  Engine::Ref<Widgets::Table> IconResourcesRoot;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnCountersRefreshed() override;
};

}  // namespace Zov::Scene::Ui::Content
