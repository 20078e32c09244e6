// The common popups' and pages' drawings in the look test: the coordinate
// popups.
#include "looks.h"

#include "ui/kit/element_input.h"
#include "ui/widgets/common/ui_popup_coordinate.h"

namespace UiWidgetsTest {
namespace {

namespace Popup = Zov::Scene::Ui::Content::Popup;

void AddCommonLooks(Looks& looks) {
  looks[typeid(Popup::UiPopupCoordinate)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupCoordinate>()->SetContent("Target cell", "Choose the cell the ability strikes.", "Fire",
                                                      nullptr);
       }},
      {"long", [](const Ref<UiFrame>& f) {
         auto popup = f.As<Popup::UiPopupCoordinate>();
         popup->SetContent("Target cell of the council's orbital strike", kLongText, "Confirm the strike", nullptr);
         popup->inputX->SetValue("-2147483648", true);
         popup->inputY->SetValue("2147483647", true);
       }},
  };
  looks[typeid(Popup::UiPopupCoordinationInfo)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Popup::UiPopupCoordinationInfo>()->SetContents(1042, {599, 1133}); }},
  };
}

const LookArea kCommon(AddCommonLooks);

}  // namespace
}  // namespace UiWidgetsTest
