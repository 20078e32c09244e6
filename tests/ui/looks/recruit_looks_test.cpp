/*
 * Registers the looks of the recruit result popup and of the recruit effect frame. One fill serves
 * all four looks of the popup: it loads the item rows, builds the asked number of results, hands
 * them to the popup, and then either stops there or sets the state that the reveal ends in. The
 * registration function is passed on by a constant at the end of the file.
 */
#include "looks.h"

#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/widget.h"
#include "ui/commander/captain_hall/ui_popup_captain_recruit_result.h"

namespace UiWidgetsTest {
namespace {

namespace RecruitLooksMT = Zov::Scene::Ui::Content::Module::MotherTower;

// A multi pull of normal tickets: `count` items, shown as the reveal leaves
// them (every item seen) or as the scene shows them (none seen yet).
void FillRecruitResult(const Ref<UiFrame>& f, int count, bool revealed) {
  Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":31010001,"KIND":31,"CODE":3101,"GRADE":2,"_NAME":102409},
          {"KEY":11010001,"KIND":11,"CODE":1101,"GRADE":1,"_NAME":500001},
          {"KEY":11010002,"KIND":11,"CODE":1101,"GRADE":2,"_NAME":500001}])",
      true);
  std::vector<Zov::Data::Source::Packet::ResultItem> items;
  for (int i = 0; i < count; ++i) {
    Zov::Data::Source::Packet::ResultItem item;
    item.KEY = std::to_string(9000 + i);
    // Even places take 11010002 and odd ones 11010001, so the grades alternate 2, 1, 2 and so on,
    // starting with grade 2.
    item.ITEM = i % 2 ? "11010001" : "11010002";
    item.NUM = std::to_string(1 + i);
    item.amount = 1 + i;
    items.push_back(item);
  }
  auto popup = f.As<RecruitLooksMT::Popup::UiPopupCaptainRecruitResult>();
  popup->SetContent(31010001, false, items, false, {}, 0);
  if (!revealed) return;
  for (const auto& shown : popup->VisibleItems()) {
    // The end of the reveal is set by hand, after SetContent has made the items. Entries or
    // animation roots that are null are passed over.
    if (shown && shown->widgetAnimationRoot) shown->widgetAnimationRoot->alpha(1.0f);
  }
  if (popup->widgetBottom) popup->widgetBottom->sceneObject()->SetActive(true);
  if (popup->buttonSkip) popup->buttonSkip->sceneObject()->SetActive(false);
}

void AddRecruitLooks(Looks& looks) {
  looks[typeid(RecruitLooksMT::Popup::UiPopupCaptainRecruitResult)] = {
      {"", [](const Ref<UiFrame>& f) { FillRecruitResult(f, 1, true); }},
      {"ten", [](const Ref<UiFrame>& f) { FillRecruitResult(f, 10, true); }},
      {"more than the rows hold", [](const Ref<UiFrame>& f) { FillRecruitResult(f, 14, true); }},
      {"scene", [](const Ref<UiFrame>& f) { FillRecruitResult(f, 10, false); }},
  };
  looks[typeid(RecruitLooksMT::UiFrameCaptainRecruitEffect)] = {{"", Nothing}};
}

const LookArea kRecruitLooks(AddRecruitLooks);

}  // namespace
}  // namespace UiWidgetsTest
