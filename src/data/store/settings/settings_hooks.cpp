/*
 * Fills the function slots of the core services and the table services with lambdas that read and
 * change the player options and the device settings. The switch hooks look the option container up
 * on every call, so they follow whichever one the store holds now and answer false while there is
 * none. Graphic levels and languages go to static functions and need no container. Change
 * callbacks are kept by owner, because removing one from the store takes the same callback object
 * that was added.
 */
#include "data/store/settings/settings_hooks.h"

#include <map>
#include <memory>
#include <utility>

#include "core/util/game/core_services.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/store/settings/option.h"
#include "data/store/settings/system_data.h"
#include "data/tables/table_services.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data::detail {

namespace {

using Target::Option;

// One change callback per owner, on the option container of the store now.
std::map<const void*, Callback<Option>>& OptionCallbacks() {
  static Engine::ResettableStatic<std::map<const void*, Callback<Option>>> callbacks("Zov.Data.OptionCallbacks");
  return *callbacks;
}

// An owner without an entry is left alone, so removing twice does no harm. The store is told
// first, because erasing the entry destroys the map's copy of the callback.
void RemoveOptionCallback(const void* owner) {
  auto& callbacks = OptionCallbacks();
  const auto found = callbacks.find(owner);
  if (found == callbacks.end()) return;
  Manager::RemoveOnChangeTargetDataCallback<Option>(found->second);
  callbacks.erase(found);
}

}  // namespace

void InstallSettingsHooks() {
  CoreServices& core = GetCoreServices();
  core.pushAlarmIsOn = [](PushAlarmType flag) {
    const auto option = Manager::Common::Option();
    return option && option->PushAlarmOption->IsOn(flag);
  };
  // Changes the bit in memory only; the stored text follows when an OptionUpdated record is
  // posted. False means no change or no container.
  core.pushAlarmSet = [](PushAlarmType flag, bool isOn) {
    const auto option = Manager::Common::Option();
    return option && option->PushAlarmOption->Set(flag, isOn);
  };
  core.systemIsOn = [](SystemOptionType flag) {
    const auto option = Manager::Common::Option();
    return option && option->SystemOption->IsOn(flag);
  };
  core.systemSet = [](SystemOptionType flag, bool isOn) {
    const auto option = Manager::Common::Option();
    return option && option->SystemOption->Set(flag, isOn);
  };
  core.vsync = [] { return Option::System::Vsync(); };
  core.setVsync = [](int level) { Option::System::SetVsync(level); };
  core.resolution = [] { return Option::System::Resolution(); };
  core.setResolution = [](int value) { Option::System::SetResolution(value); };
  core.addOnChangeOptionCallback = [](const void* owner, std::function<void()> callback) {
    // The owner's earlier callback has to leave the store before its map entry is overwritten, or
    // nothing could remove it any more.
    RemoveOptionCallback(owner);
    auto made = MakeCallback<Option>([callback = std::move(callback)](const std::shared_ptr<Option>&) {
      if (callback) callback();
    });
    OptionCallbacks()[owner] = made;
    Manager::AddOnChangeTargetDataCallback<Option>(made);
  };
  core.removeOnChangeOptionCallback = [](const void* owner) { RemoveOptionCallback(owner); };

  Table::Services& tables = Table::TableServices();
  tables.systemLanguage = [] { return SystemData::SystemLanguage(); };
  tables.deviceLanguage = [] { return SystemData::DeviceLanguage(); };
}

}  // namespace Zov::Data::detail
