// The option screens in the look test: the options menu with every button,
// the account summary, the coupon popup and the system options.
#include "looks.h"

#include "ui/options/ui_option_account_info.h"
#include "ui/options/ui_option_main.h"
#include "ui/options/ui_option_system.h"
#include "ui/options/ui_popup_coupon.h"

namespace UiWidgetsTest {
namespace {

namespace OptionLooks = Zov::Scene::Ui::Content::Option;

void AddOptionLooks(Looks& looks) {
  looks[typeid(OptionLooks::UiOptionMain)] = {{"", Nothing}};
  looks[typeid(OptionLooks::UiOptionAccountInfo)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Popup::UiPopupCoupon)] = {{"", Nothing}};
  // The page makes its groups when its opener sets its content.
  looks[typeid(OptionLooks::UiOptionSystem)] = {
      {"", [](const Ref<UiFrame>& frame) { frame.As<OptionLooks::UiOptionSystem>()->SetContent(); }}};
}

const LookArea kOptionLooks(AddOptionLooks);

}  // namespace
}  // namespace UiWidgetsTest
