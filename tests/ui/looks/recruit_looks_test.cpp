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

// A multi pull of the sample's normal tickets: `count` pieces, shown as the
// reveal leaves them (every item seen).
void FillRecruitResult(const Ref<UiFrame>& f, int count, bool revealed) {
  std::vector<Zov::Data::Source::Packet::ResultItem> items;
  for (int i = 0; i < count; ++i) {
    Zov::Data::Source::Packet::ResultItem item;
    item.KEY = std::to_string(9000 + i);
    item.ITEM = i % 2 ? "11010001" : "11010002";
    item.NUM = std::to_string(1 + i);
    item.amount = 1 + i;
    items.push_back(item);
  }
  auto popup = f.As<RecruitLooksMT::Popup::UiPopupCaptainRecruitResult>();
  popup->SetContent(31010001, false, items, false, {}, 0);
  if (!revealed) return;
  for (const auto& shown : popup->VisibleItems()) {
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
