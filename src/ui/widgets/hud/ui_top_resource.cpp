/*
 * Gathers resource changes into one signed sum per resource and plays them on the counters as
 * pops. The three notice handlers write into the shared _gatherInformation and call
 * UpdateResources, which schedules a single play; PlayChangeResources then reads the sums and
 * empties them. Counter visibility takes its own path, from the Resources callback or a wake-up
 * into OnUpdateResource. Awake has to run before the handlers, since it creates both the sums and
 * the callbacks. Notices are bound from open to close, the Resources callback from wake-up to
 * sleep.
 */
#include "ui/widgets/hud/ui_top_resource.h"

#include <cstdint>

#include "core/number/number.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/table.h"
#include "ui/widgets/icons/ui_icon_resource.h"

namespace Zov::Scene::Ui::Content {

namespace {
template <class T>
auto RegisterBar(const char* name) {
  return Engine::TemplateTypes::Register<T>(name)
      .template Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("icon_resource_list", &T::icon_resource_list)
      .Field("icon_resource_gold", &T::icon_resource_gold);
}
const bool kTypes = [] {
  RegisterBar<UiTopResource>(UiTopResource::FullName);
  RegisterBar<UiTopResourceMain>(UiTopResourceMain::FullName)
      .Field("IconResourcesRoot", &UiTopResourceMain::IconResourcesRoot);
  return true;
}();

namespace T = Data::Target;
using Data::EResourceType;

int32_t CommandCenterLevel() {
  auto center = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  return center ? center->Level() : 0;
}
}  // namespace

// ---- the collected changes ----

void TopResourceGatherInformation::AddGatherValue(EResourceType resourceType, int64_t gatherValue) {
  // A linear search keeps one entry per type, in order of first arrival: metal +100 and then metal
  // -30 leave a single entry of 70.
  for (auto& [type, sum] : GatherValues) {
    if (type == resourceType) {
      // Server amounts: a sum past the 64-bit range stays at its end.
      sum = Number::Add(sum, gatherValue);
      return;
    }
  }
  GatherValues.emplace_back(resourceType, gatherValue);
}

void TopResourceGatherInformation::AddShipCoast(int64_t shipCoast) {
  // Costs are held negated: 50 and then 20 leave -70. INT64_MIN has no positive counterpart in 64
  // bits, so INT64_MAX stands in for its negation.
  ShipCoast = Number::Add(ShipCoast, shipCoast == INT64_MIN ? INT64_MAX : -shipCoast);
}

void TopResourceGatherInformation::Clear() {
  GatherValues.clear();
  ShipCoast = 0;
}

// ---- the bar ----

struct UiTopResourceBar::Bindings {
  Data::Callback<T::Resources> resources;
  Data::Callback<T::OnResourcesGatherNotify> gather;
  Data::Callback<T::OnShipCoastNotify> shipCost;
  Data::Callback<T::OnCreditGatherNotify> credit;
  // Each flag tells whether its group of callbacks is registered, so that a group is neither added
  // twice nor removed without having been added.
  bool notificationsBound = false;
  bool resourcesBound = false;
};

// Copies only the icon fields. The icon cache, bindings, sums and pending play start empty, so a
// copy does not share subscription flags with its source and gets its own in Awake.
UiTopResourceBar::UiTopResourceBar(const UiTopResourceBar& other)
    : UiFrame(other), icon_resource_list(other.icon_resource_list), icon_resource_gold(other.icon_resource_gold) {}

UiTopResourceBar::~UiTopResourceBar() {
  (void)kTypes;
  // Null when Awake never ran. Otherwise the flags tell which groups are still registered, as when
  // no close or sleep event came first.
  if (!_bindings) return;
  using Data::Manager;
  if (_bindings->notificationsBound) {
    Manager::RemoveOnChangeTargetDataCallback<T::OnResourcesGatherNotify>(_bindings->gather);
    Manager::RemoveOnChangeTargetDataCallback<T::OnShipCoastNotify>(_bindings->shipCost);
    Manager::RemoveOnChangeTargetDataCallback<T::OnCreditGatherNotify>(_bindings->credit);
  }
  if (_bindings->resourcesBound) Manager::RemoveOnChangeTargetDataCallback<T::Resources>(_bindings->resources);
}

UiTopResource::~UiTopResource() = default;
UiTopResourceMain::~UiTopResourceMain() = default;

const UiTopResourceBar::ResourceIconMap& UiTopResourceBar::ResourceIcons() {
  if (!_iconsBuilt) {
    _iconsBuilt = true;
    _cachedResourceIcons.emplace_back(EResourceType::gold, icon_resource_gold);
    const EResourceType order[] = {EResourceType::mineral, EResourceType::metal, EResourceType::gas,
                                   EResourceType::silver};
    // A list shorter than four leaves empty refs: with two icons, gas and silver get an entry
    // without an icon, so code that touches an icon tests it first.
    for (size_t i = 0; i < 4; ++i) {
      _cachedResourceIcons.emplace_back(order[i], i < icon_resource_list.size() ? icon_resource_list[i]
                                                                                : Engine::Ref<UiIconResource>());
    }
  }
  return _cachedResourceIcons;
}

void UiTopResourceBar::Awake() {
  UiFrame::Awake();
  _gatherInformation = std::make_shared<GatherInformation>();
  _bindings = std::make_shared<Bindings>();
  Engine::Ref<UiTopResourceBar> self(this);
  _bindings->resources = Data::MakeCallback<T::Resources>([self](const std::shared_ptr<T::Resources>& v) {
    if (self) self->OnUpdateResource(v);
  });
  _bindings->gather =
      Data::MakeCallback<T::OnResourcesGatherNotify>([self](const std::shared_ptr<T::OnResourcesGatherNotify>& v) {
        if (self) self->OnUpdateResourcesGatherNotify(v);
      });
  _bindings->shipCost = Data::MakeCallback<T::OnShipCoastNotify>([self](const std::shared_ptr<T::OnShipCoastNotify>& v) {
    if (self) self->OnUpdateShipCoastNotify(v);
  });
  _bindings->credit =
      Data::MakeCallback<T::OnCreditGatherNotify>([self](const std::shared_ptr<T::OnCreditGatherNotify>& v) {
        if (self) self->OnUpdateCreditGatherNotify(v);
      });

  using Data::Manager;
  OnOpenEvent.AddListener([self] {
    // Notices stay bound while the frame sleeps; the flag keeps a repeated open from adding them
    // twice.
    if (!self || self->_bindings->notificationsBound) return;
    self->_bindings->notificationsBound = true;
    Manager::AddOnChangeTargetDataCallback<T::OnResourcesGatherNotify>(self->_bindings->gather);
    Manager::AddOnChangeTargetDataCallback<T::OnShipCoastNotify>(self->_bindings->shipCost);
    Manager::AddOnChangeTargetDataCallback<T::OnCreditGatherNotify>(self->_bindings->credit);
  });
  OnWakeUpEvent.AddListener([self] {
    if (!self) return;
    // Visibility is refreshed on each wake-up, ahead of the bound check, because Resources changes
    // are not heard during sleep.
    self->OnUpdateResource(nullptr);
    if (self->_bindings->resourcesBound) return;
    self->_bindings->resourcesBound = true;
    Manager::AddOnChangeTargetDataCallback<T::Resources>(self->_bindings->resources);
  });
  OnSleepEvent.AddListener([self] {
    if (!self || !self->_bindings->resourcesBound) return;
    self->_bindings->resourcesBound = false;
    Manager::RemoveOnChangeTargetDataCallback<T::Resources>(self->_bindings->resources);
  });
  OnCloseEvent.AddListener([self] {
    if (!self) return;
    // Dropping the pending play and the sums keeps a later open from popping changes gathered
    // before this close.
    self->CancelPending();
    self->_gatherInformation->Clear();
    if (!self->_bindings->notificationsBound) return;
    self->_bindings->notificationsBound = false;
    Manager::RemoveOnChangeTargetDataCallback<T::OnResourcesGatherNotify>(self->_bindings->gather);
    Manager::RemoveOnChangeTargetDataCallback<T::OnShipCoastNotify>(self->_bindings->shipCost);
    Manager::RemoveOnChangeTargetDataCallback<T::OnCreditGatherNotify>(self->_bindings->credit);
  });
}

void UiTopResourceBar::OnDestroy() {
  CancelPending();
  UiFrame::OnDestroy();
}

// The flag has to fall together with the subscription: UpdateResources returns early while it is
// set, so a cancelled play that left it true would block later ones.
void UiTopResourceBar::CancelPending() {
  _cancelableUpdateResource.Dispose();
  _cancelableUpdateResource = {};
  _hasPendingUpdate = false;
}

void UiTopResourceBar::OnUpdateResource(const std::shared_ptr<T::Resources>&) {
  const int32_t level = CommandCenterLevel();
  for (const auto& [type, icon] : ResourceIcons()) {
    if (icon) icon->sceneObject()->SetActive(T::Resources::IsOpenResource(type, level));
  }
  // Called after the loop, so that the table layout in UiTopResourceMain follows the final
  // visibility of the counters.
  OnCountersRefreshed();
}

void UiTopResourceBar::OnUpdateResourcesGatherNotify(const std::shared_ptr<T::OnResourcesGatherNotify>& data) {
  if (!data) return;
  for (const auto& [type, icon] : ResourceIcons()) {
    if (type == EResourceType::gold) continue;
    _gatherInformation->AddGatherValue(type, data->GetGatherValue(type));
  }
  UpdateResources();
}

void UiTopResourceBar::OnUpdateShipCoastNotify(const std::shared_ptr<T::OnShipCoastNotify>& data) {
  if (!data || data->ShipCoast == 0) return;
  // The resource change already holds the cost: the mineral sum takes it
  // back, and the cost pops on its own as a loss.
  _gatherInformation->AddGatherValue(EResourceType::mineral, data->ShipCoast);
  // The call above also guarantees a mineral entry, which matters because PlayChangeResources
  // looks at the ship cost only when it meets one.
  _gatherInformation->AddShipCoast(data->ShipCoast);
  UpdateResources();
}

void UiTopResourceBar::OnUpdateCreditGatherNotify(const std::shared_ptr<T::OnCreditGatherNotify>& data) {
  if (!data) return;
  _gatherInformation->AddGatherValue(EResourceType::gold, data->GatherCredit);
  UpdateResources();
}

void UiTopResourceBar::UpdateResources() {
  if (_hasPendingUpdate) return;
  _hasPendingUpdate = true;
  Engine::Ref<UiTopResourceBar> self(this);
  _cancelableUpdateResource = Rx::NextFrame(Rx::FrameCountType::EndOfFrame).Subscribe([self](const Rx::Unit&) {
    if (!self) return;
    self->_cancelableUpdateResource = {};
    self->_hasPendingUpdate = false;
    self->PlayChangeResources();
  });
}

void UiTopResourceBar::PlayChangeResources() {
  // Sums that fall due while the frame is not awake are dropped, not kept for the next wake-up:
  // the Clear below runs in both cases.
  if (_isWakedUp) {
    const int64_t shipCost = _gatherInformation->ShipCoast;
    for (const auto& [type, sum] : _gatherInformation->GatherValues) {
      // With a ship cost of 300, a net mineral change of +200 is stored as 500 and -300 and pops
      // twice. A net change of -400 is stored as -100 and -300 and pops once, as -400. A net
      // change of -300 is stored as 0 and -300, and only the cost pops, since zero amounts are
      // skipped.
      if (type != EResourceType::mineral) {
        PlayChangeResourceIconEffect(type, sum);
      } else if (sum < 0) {
        PlayChangeResourceIconEffect(type, Number::Add(sum, shipCost));
      } else {
        PlayChangeResourceIconEffect(type, sum);
        PlayChangeResourceIconEffect(type, shipCost);
      }
    }
  }
  _gatherInformation->Clear();
}

void UiTopResourceBar::PlayChangeResourceIconEffect(EResourceType resourceType, int64_t amount) {
  if (amount == 0) return;
  for (const auto& [type, icon] : ResourceIcons()) {
    if (type != resourceType) continue;
    // A counter hidden by OnUpdateResource is inactive, so its change passes without a pop.
    if (icon && icon->sceneObject()->activeInHierarchy()) icon->PlayChangeResourceEffect(amount);
    return;
  }
}

void UiTopResourceBar::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& icon : icon_resource_list) v(icon);
  v(icon_resource_gold);
  // The cache holds refs of its own beside the fields, so they are visited too.
  for (auto& [type, icon] : _cachedResourceIcons) v(icon);
}

void UiTopResourceMain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiTopResourceBar::VisitReferences(v);
  v(IconResourcesRoot);
}

void UiTopResourceMain::OnCountersRefreshed() {
  if (IconResourcesRoot) IconResourcesRoot->repositionNow = true;
}

}  // namespace Zov::Scene::Ui::Content
