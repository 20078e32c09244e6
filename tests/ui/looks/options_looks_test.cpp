// The option screens in the look test: the options menu with every button,
// the account summary, the coupon popup, the system options, the block
// list (two players and none) and the developer's switches.
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/manager.h"

#include "screens/base/module/nuclear/ui_frame_nuclear_information.h"
#include "screens/options/option_seams.h"
#include "screens/options/ui_option_account.h"
#include "screens/options/ui_option_account_info.h"
#include "screens/options/ui_option_block_user.h"
#include "screens/options/ui_option_debug.h"
#include "screens/options/ui_option_language.h"
#include "screens/options/ui_option_main.h"
#include "screens/options/ui_option_push_alarm.h"
#include "screens/options/ui_option_system.h"
#include "screens/options/ui_popup_coupon.h"

namespace UiWidgetsTest {
namespace {

namespace OptionLooks = Zov::Scene::Ui::Content::Option;

void AddOptionLooks(Looks& looks) {
  // The platform's account, as the account page asks for it: logged in with
  // the guest login and Google.
  auto& seams = OptionLooks::OptionSeamsOf();
  seams.IsPlatformLoggedIn = [] { return true; };
  seams.GetProviderList = [] { return std::vector<std::string>{"device", "google"}; };
  seams.HasProvider = [](const std::string& provider) { return provider == "device" || provider == "google"; };
  looks[typeid(OptionLooks::UiOptionMain)] = {{"", Nothing}};
  looks[typeid(OptionLooks::UiOptionAccountInfo)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Popup::UiPopupCoupon)] = {{"", Nothing}};
  // The page makes its groups when its opener sets its content.
  looks[typeid(OptionLooks::UiOptionSystem)] = {
      {"", [](const Ref<UiFrame>& frame) { frame.As<OptionLooks::UiOptionSystem>()->SetContent(); }}};
  // Two blocked players, one with a guild tag and a long name, and the empty list.
  looks[typeid(OptionLooks::UiOptionBlockUser)] = {
      {"", [](const Ref<UiFrame>& frame) {
         namespace P = Zov::Data::Source::Packet;
         P::CommanderBlockUserInfo tagged;
         tagged.account_id = "look-block-1";
         tagged.guild_short_name = "NOVA";
         tagged.name = "Commander Of The Long Night";
         P::CommanderBlockUserInfo plain;
         plain.account_id = "look-block-2";
         plain.name = "Rook";
         Zov::Data::Manager::UpdateSourceData(
             {std::make_shared<P::CommanderUpdateBlockList>(std::vector<std::string>{"look-block-1", "look-block-2"}),
              std::make_shared<P::CommanderBlockDetailList>(std::vector<P::CommanderBlockUserInfo>{tagged, plain})});
         namespace T = Zov::Data::Target;
         if (auto list = Zov::Data::Manager::GetTargetData<T::CommanderBlockList>(T::CommanderBlockList::FullName))
           frame.As<OptionLooks::UiOptionBlockUser>()->OnUpdateCommanderBlockList(*list);
       }},
      {"empty", [](const Ref<UiFrame>& frame) {
         Zov::Data::Target::CommanderBlockList none;
         frame.As<OptionLooks::UiOptionBlockUser>()->OnUpdateCommanderBlockList(none);
       }}};
  looks[typeid(OptionLooks::UiOptionDebug)] = {{"", Nothing}};
  looks[typeid(OptionLooks::UiOptionLanguage)] = {{"", Nothing}};
  looks[typeid(OptionLooks::UiOptionPushAlarm)] = {{"", Nothing}};
  looks[typeid(OptionLooks::UiOptionAccount)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Module::Nuclear::UiFrameNuclearInformation)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Module::Nuclear::Tooltip::UiNuclearToolTip)] = {{"", Nothing}};
  looks[typeid(OptionLooks::UiPopupOptionSwitchAccountAndroid)] = {
      {"", [](const Ref<UiFrame>& frame) { frame.As<OptionLooks::UiPopupOptionSwitchAccountAndroid>()->SetContent(nullptr); }}};
  looks[typeid(OptionLooks::UiPopupOptionSwitchAccountIOS)] = {
      {"", [](const Ref<UiFrame>& frame) { frame.As<OptionLooks::UiPopupOptionSwitchAccountIOS>()->SetContent(nullptr); }}};
  looks[typeid(OptionLooks::UiPopupAccountConnect)] = {
      {"", [](const Ref<UiFrame>& frame) {
         frame.As<OptionLooks::UiPopupAccountConnect>()->SetContent("Commander Of The Long Night", 12, "Andromeda", 27,
                                                                     nullptr);
       }}};
}

const LookArea kOptionLooks(AddOptionLooks);

}  // namespace
}  // namespace UiWidgetsTest
