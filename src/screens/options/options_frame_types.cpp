/*
 * Names the option screens' classes in one table and looks each up in the template registry,
 * logging those that are absent. The registrations themselves run as static initialisers in the
 * classes' own sources, so the function registers nothing and has to be called after those have
 * run.
 */
#include "screens/options/options_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"

#include "screens/base/module/nuclear/ui_frame_nuclear_information.h"
#include "screens/options/ui_option_account.h"
#include "screens/options/ui_option_account_info.h"
#include "screens/options/ui_option_block_user.h"
#include "screens/options/ui_option_debug.h"
#include "screens/options/ui_option_language.h"
#include "screens/options/ui_option_main.h"
#include "screens/options/ui_option_push_alarm.h"
#include "screens/options/ui_option_system.h"
#include "screens/options/ui_popup_coupon.h"

namespace Zov::Scene::Ui::Content::Option {

void LinkOptionsFrameTypes() {
  // Each typeid needs the class's type information, which usually sits beside its first
  // out-of-line virtual function. Naming it here makes the linker take that source, and its
  // registration with it. UiOptionAccountLinkAndroid defines no such function itself, but its type
  // information refers to its base's.
  static const std::type_info* const kTypes[] = {
      &typeid(UiOptionMain),
      &typeid(Module::Nuclear::UiFrameNuclearInformation),
      &typeid(Module::Nuclear::UiFrameNuclearAbilitySlot),
      &typeid(Module::Nuclear::Tooltip::UiNuclearToolTip),
      &typeid(UiOptionAccountInfo),
      &typeid(UiOptionAccount),
      &typeid(UiOptionAccountLinkAndroid),
      &typeid(UiOptionAccountLinkIOS),
      &typeid(UiPopupOptionSwitchAccountAndroid),
      &typeid(UiPopupOptionSwitchAccountIOS),
      &typeid(UiPopupAccountConnect),
      &typeid(UiOptionSystem),
      &typeid(Slots::UiOptionSystemSlot),
      &typeid(Slots::UiOptionSystemItemSlot),
      &typeid(UiOptionBlockUser),
      &typeid(Slots::UiOptionBlockUserSlot),
      &typeid(UiOptionDebug),
      &typeid(UiOptionDebugToggle),
      &typeid(UiOptionLanguage),
      &typeid(UiOptionLanguageButton),
      &typeid(UiOptionPushAlarm),
      &typeid(Slots::UiOptionPushAlarmSlot),
      &typeid(Slots::UiOptionPushItemSlot),
      &typeid(Controller::ActiveDeactiveController),
      &typeid(Zov::Scene::Ui::Content::Popup::UiPopupCoupon),
  };
  for (const std::type_info* type : kTypes) {
    // An absent class is only logged and the loop goes on, so one run names them all.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Option
