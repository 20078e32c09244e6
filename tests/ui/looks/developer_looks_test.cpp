// The developer popups' drawings in the look test.
#include "looks.h"
#include "ui/framework/ui_popup_cheat_menu.h"

namespace UiWidgetsTest {
namespace {

// The effect test menu lists its rows by itself.
void AddDeveloperLooks(Looks& looks) {
  looks[typeid(Zov::Scene::Ui::Utility::UiPopupCheatMenu)] = {{"", Nothing}};
}

const LookArea kDeveloper(AddDeveloperLooks);

}  // namespace
}  // namespace UiWidgetsTest
