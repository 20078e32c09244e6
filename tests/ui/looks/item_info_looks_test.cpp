// The item information popups' drawings in the look test.
#include "looks.h"
#include <map>
#include <memory>

#include "core/ui/template_file.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/reward_tables.h"
#include "platform/engine/template.h"
#include "ui/framework/sprite_cache.h"
#include "core/time/timer.h"
#include "data/state/base/inventory_targets.h"
#include "ui/widgets/item_info/ui_popup_icon_count.h"
#include "ui/widgets/item_info/ui_popup_item_limit.h"
#include "ui/widgets/item_info/ui_popup_item_probability.h"
#include "ui/widgets/ui_popup_review.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace UiWidgetsTest {
namespace {

// The fills load their own tables instead of sharing a setup, so a look can be drawn alone or in
// another order. A table used by two looks, such as item_base, is loaded again by each of them.
void AddItemInfoLooks(Looks& looks) {
  namespace Popup = Zov::Scene::Ui::Content::Popup;
  looks[typeid(Popup::UiPopupIconCount)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The amount is passed as finished text with its separators, so the popup has no number
         // to format. The last argument is null: nothing is attached to the popup for this
         // drawing.
         f.As<Popup::UiPopupIconCount>()->SetContent("Titanium", "Use every titanium box you hold at once?",
                                                     "icon_resource_titanium", "1,250,000", "Use all", nullptr);
       }},
      {"long", [](const Ref<UiFrame>& f) {
         // The same popup with a long text and a twelve-digit amount, which tests how the layout
         // copes with both at once.
         f.As<Popup::UiPopupIconCount>()->SetContent("Titanium", kLongText, "icon_resource_titanium",
                                                     "999,999,999,999", "Use all", nullptr);
       }},
  };
  // Three ways of getting an item, the last without a destination; the list
  // stays loaded for the frame's three drawings.
  looks[typeid(Popup::UiPopupShortcutAcquire)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The three rows have different KEYs but the same ITEM, 500, which is the number given to
         // SetContent below. The "empty" look asks for item 0, which none of these rows has.
         Zov::Table::Manager::shortcut_acquire.LoadTable(R"([
           {"KEY": 1, "ITEM": 500, "ICON": "icon_store", "_DESC": 100001, "SHORT_CUT_TYPE": 1, "SHORTCUT": 41},
           {"KEY": 2, "ITEM": 500, "ICON": "icon_mission", "_DESC": 100002, "SHORT_CUT_TYPE": 2, "SHORTCUT": 7},
           {"KEY": 3, "ITEM": 500, "ICON": "icon_store", "_DESC": 100003, "SHORT_CUT_TYPE": 1, "SHORTCUT": 0}])",
                                                         false);
         f.As<Popup::UiPopupShortcutAcquire>()->SetContent(500);
       }},
      {"empty", [](const Ref<UiFrame>& f) { f.As<Popup::UiPopupShortcutAcquire>()->SetContent(0); }},
  };
  // A box of three possible contents, the tables kept for the three drawings.
  looks[typeid(Popup::UiPopupItemProbability)] = {
      {"", [](const Ref<UiFrame>& f) {
         namespace T = Zov::Table;
         IconTemplates();
         // Item 900 is the box and needs its own row besides those of its two possible items,
         // since the popup may name all three.
         T::Manager::item_base.LoadTable(R"([{"KEY": 900, "_NAME": 500001, "_DESC": 500003},
           {"KEY": 200301, "_NAME": 500002, "_DESC": 500004}, {"KEY": 200302, "_NAME": 100003, "_DESC": 100003}])",
                                         false);
         // The tables form a chain from the box to its contents: item 900 has VALUE 77, row 77 of
         // item_group_reward has GROUP1 31, and the item_group rows with CODE 31 are the contents.
         // Changing one of these numbers means changing its partner too, or the list comes out
         // empty.
         T::Manager::item_use.LoadTable(R"([{"KEY": 900, "KIND": 5, "VALUE": 77}])", false);
         T::Manager::item_group_reward.LoadTable(R"([{"KEY": 77, "GROUP1": 31}])", false);
         // The chances 2.5, 97.45 and 0.05 add up to 100. Item 200301 appears twice with different
         // amounts, so rows of this list cannot be told apart by item alone.
         T::Manager::item_group.LoadTable(R"([{"KEY": 1, "CODE": 31, "ITEM": 200301, "NUM": 1500, "DICE": 2.5},
           {"KEY": 2, "CODE": 31, "ITEM": 200302, "NUM": 1, "DICE": 97.45},
           {"KEY": 3, "CODE": 31, "ITEM": 200301, "NUM": 25000000, "DICE": 0.05}])",
                                          false);
         f.As<Popup::UiPopupItemProbability>()->SetContents(900, 12);
       }},
  };
  // Three items within the warning window, one without an item_base row.
  looks[typeid(Popup::UiPopupItemLimit)] = {
      {"", [](const Ref<UiFrame>& f) {
         namespace T = Zov::Table;
         IconTemplates();
         // The window is given as text. Read as seconds, 86400 is 24 hours, so the items below,
         // with 2, 23 and 5 hours left, fall inside it.
         T::Manager::game_config.LoadTable(R"([{"KEY":"LOBBY_ITEM_END_TIME_MSG","VALUE":"86400"}])", false);
         T::Manager::item_base.LoadTable(R"([{"KEY": 200301, "_NAME": 500002, "_DESC": 500004},
           {"KEY": 200302, "_NAME": 100003, "_DESC": 100003}])",
                                         false);
         std::vector<std::shared_ptr<Zov::Data::Target::Item>> items;
         // Naming std::pair in the first element is enough: the list takes its element type from
         // there, and the other braces are converted to it.
         for (auto [id, hours] : {std::pair{200301, 2}, {200302, 23}, {777, 5}}) {
           auto item = std::make_shared<Zov::Data::Target::Item>();
           item->Id = id;
           item->Count = 3;
           // The end is counted from the moment of the fill, so the time left does not depend on
           // the day the test runs. Some time passes before the drawing, so slightly less than the
           // whole hours remains by then.
           item->ExpireTime = Vantel::Utility::Timer::Now() + Engine::TimeSpan::FromHoursWhole(hours);
           items.push_back(item);
         }
         f.As<Popup::UiPopupItemLimit>()->SetContent(items);
       }},
  };
  // The review popup is drawn with the texts and buttons of its template.
  looks[typeid(Popup::UiPopupReview)] = {{"", Nothing}};
}

// Registers the item information popups with the look test at start-up, as the other areas do.
const LookArea kItemInfo(AddItemInfoLooks);

}  // namespace
}  // namespace UiWidgetsTest
