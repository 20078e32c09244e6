// The item information popups' drawings in the look test.
#include "looks.h"
#include "ui/widgets/item_info/ui_popup_icon_count.h"

namespace UiWidgetsTest {
namespace {

void AddItemInfoLooks(Looks& looks) {
  namespace Popup = Zov::Scene::Ui::Content::Popup;
  looks[typeid(Popup::UiPopupIconCount)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupIconCount>()->SetContent("Titanium", "Use every titanium box you hold at once?",
                                                     "icon_resource_titanium", "1,250,000", "Use all", nullptr);
       }},
      {"long", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupIconCount>()->SetContent("Titanium", kLongText, "icon_resource_titanium",
                                                     "999,999,999,999", "Use all", nullptr);
       }},
  };
}

const LookArea kItemInfo(AddItemInfoLooks);

}  // namespace
}  // namespace UiWidgetsTest
