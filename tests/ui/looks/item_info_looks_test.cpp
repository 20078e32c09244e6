// The item information popups' drawings in the look test.
#include "looks.h"
#include "data/tables/manager.h"
#include "ui/widgets/item_info/ui_popup_icon_count.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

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
  // Three ways of getting an item, the last without a destination; the list
  // stays loaded for the frame's three drawings.
  looks[typeid(Popup::UiPopupShortcutAcquire)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Table::Manager::shortcut_acquire.LoadTable(R"([
           {"KEY": 1, "ITEM": 500, "ICON": "icon_store", "_DESC": 100001, "SHORT_CUT_TYPE": 1, "SHORTCUT": 41},
           {"KEY": 2, "ITEM": 500, "ICON": "icon_mission", "_DESC": 100002, "SHORT_CUT_TYPE": 2, "SHORTCUT": 7},
           {"KEY": 3, "ITEM": 500, "ICON": "icon_event", "_DESC": 100003, "SHORT_CUT_TYPE": 1, "SHORTCUT": 0}])",
                                                         false);
         f.As<Popup::UiPopupShortcutAcquire>()->SetContent(500);
       }},
      {"empty", [](const Ref<UiFrame>& f) { f.As<Popup::UiPopupShortcutAcquire>()->SetContent(0); }},
  };
}

const LookArea kItemInfo(AddItemInfoLooks);

}  // namespace
}  // namespace UiWidgetsTest
