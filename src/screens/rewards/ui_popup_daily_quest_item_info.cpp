// The daily mission popup and its resource lines.
#include "screens/rewards/ui_popup_daily_quest_item_info.h"

#include <string>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/progress/mission_entry.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter::PopUp {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using QuestReward = UiFrameDailyQuestRewardItem;
using QuestInfo = UiPopupDailyQuestItemInfo;

// Registers the reward line and the popup during static initialization. The lists of visible and
// pooled lines are not template fields, because SetDailyMission creates their content.
const bool kDailyQuestInfoTypes = [] {
  TemplateTypes::Register<QuestReward>(QuestReward::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &QuestReward::spriteIcon)
      .Field("labelName", &QuestReward::labelName)
      .Field("labelValue", &QuestReward::labelValue);
  TemplateTypes::Register<QuestInfo>(QuestInfo::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &QuestInfo::buttonClose)
      .Field("buttonMove", &QuestInfo::buttonMove)
      .Field("labelTitle", &QuestInfo::labelTitle)
      .Field("labelDesc1", &QuestInfo::labelDesc1)
      .Field("labelDesc2", &QuestInfo::labelDesc2)
      .Field("labelProgressTitle", &QuestInfo::labelProgressTitle)
      .Field("labelProgressValue", &QuestInfo::labelProgressValue)
      .Field("labelPointTitle", &QuestInfo::labelPointTitle)
      .Field("labelPointValue", &QuestInfo::labelPointValue)
      .Field("labelRewardTitle", &QuestInfo::labelRewardTitle)
      .Field("labelMove", &QuestInfo::labelMove)
      .Field("widgetParking", &QuestInfo::widgetParking)
      .Field("scrollView", &QuestInfo::scrollView)
      .Field("table", &QuestInfo::table)
      .Field("itemTemplate", &QuestInfo::itemTemplate);
  // The message is registered for a shared pointer to the mission, the very type SetDailyMission
  // takes and keeps.
  Engine::Messages::Register<QuestInfo, std::shared_ptr<Zov::Data::Target::DailyMission>>(
      "SetDailyMission", &QuestInfo::SetDailyMission);
  return true;
}();

}  // namespace

QuestReward::UiFrameDailyQuestRewardItem(const UiFrameDailyQuestRewardItem& other)
    : UiFrame(other), spriteIcon(other.spriteIcon), labelName(other.labelName), labelValue(other.labelValue) {}

// Overwrites all three parts, so a line taken from the pool shows nothing of its earlier resource.
// Returns the line itself so that calls can be chained.
Engine::Ref<QuestReward> QuestReward::SetResource(Zov::Data::EResourceType type, const std::string& name,
                                                  const std::string& value) {
  X::SetIconResource(spriteIcon, type);
  X::SetText(labelName, name);
  X::SetText(labelValue, value);
  return Engine::Ref<QuestReward>(this);
}

void QuestReward::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  v(labelName);
  v(labelValue);
}

// Copies the template fields only. The line lists, the mission and _built take their defaults, so
// a copy neither shares lines with its source nor skips its own InitializePage.
QuestInfo::UiPopupDailyQuestItemInfo(const UiPopupDailyQuestItemInfo& other)
    : PopupContent(other), buttonClose(other.buttonClose), buttonMove(other.buttonMove), labelTitle(other.labelTitle),
      labelDesc1(other.labelDesc1), labelDesc2(other.labelDesc2), labelProgressTitle(other.labelProgressTitle),
      labelProgressValue(other.labelProgressValue), labelPointTitle(other.labelPointTitle),
      labelPointValue(other.labelPointValue), labelRewardTitle(other.labelRewardTitle), labelMove(other.labelMove),
      widgetParking(other.widgetParking), scrollView(other.scrollView), table(other.table),
      itemTemplate(other.itemTemplate) {}

// Sets the captions that are the same for every mission, once per instance. The move button's
// caption is missing here because it depends on the mission and is set in SetDailyMission.
void QuestInfo::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  // The template serves only as the source for clones and must not appear as an empty reward line.
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
  X::SetLocalized(labelTitle, 101671);
  X::SetLocalized(labelProgressTitle, 100718);
  X::SetLocalized(labelPointTitle, 100719);
  X::SetLocalized(labelRewardTitle, 102304);
  Engine::Ref<QuestInfo> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonMove, [self] { if (self) self->OnClickMove(); });
}

// Can be called again on the same popup: it first returns the shown lines to the pool, then fills
// the texts and takes out one line per reward. A null mission, or one without a table row, leaves
// a blank popup whose move button only closes.
void QuestInfo::SetDailyMission(std::shared_ptr<Zov::Data::Target::DailyMission> mission) {
  // Empties the list from the front, so the lines enter the pool in display order. Because they
  // are taken from its back later, lines a, b, c come out as c, b, a; SetResource rewrites each
  // one, so the order does not matter.
  while (!_visibleItems.empty()) {
    auto line = _visibleItems.front();
    _visibleItems.erase(_visibleItems.begin());
    // A line that no longer exists is dropped here and never reaches the pool.
    if (!line) continue;
    DevKit_::UI_::ParkOwnClone(line);
    // Moved out of the table so that the Reposition calls below lay out only the lines in use.
    if (widgetParking) line->transform()->SetParent(widgetParking->transform(), false);
    _poolItems.push_back(line);
  }
  _dailyMission = mission;
  // Null stands for both a missing mission and a mission without a row, so one check covers the
  // two.
  const auto* row = mission ? mission->TableItem() : nullptr;
  if (!row) {
    // The popup is pooled: a mission without its row must not show, or move
    // to, the last mission's content.
    for (auto* label : {&labelDesc1, &labelDesc2, &labelProgressValue, &labelPointValue}) X::SetText(*label, "");
    _isEnableMove = false;
    X::SetLocalized(labelMove, 101656);
    if (table) table->Reposition();
    return;
  }
  const std::string desc = ToLocalize(row->DESC1_);
  // A target of 1 or more is turned into its resource text and put into the description. With 0 or
  // less the text is used unformatted.
  X::SetText(labelDesc1, row->TARGET_INT >= 1 ? Zov::Text::Format(desc, X::ToResourceText(row->TARGET_INT)) : desc);
  X::SetText(labelDesc2, X::Description(*mission));
  // Current and required value go through the same display conversion, so both sides of the slash
  // are in one unit. If it leaves 1500 and 3000 as they are, the label reads "1,500/3,000".
  X::SetText(labelProgressValue, X::ToNumberWithComma(X::MissionDisplayValue(*mission, mission->CurrentValue())) + "/" +
                                     X::ToNumberWithComma(X::MissionDisplayValue(*mission, row->VALUE)));
  X::SetText(labelPointValue, X::ToNumberWithComma(row->GET_POINT) + " P");
  // A shortcut of 0 means there is nowhere to go: the caption changes to match, and OnClickMove
  // then just closes the popup.
  _isEnableMove = row->SHORT_CUT1 != 0;
  X::SetLocalized(labelMove, _isEnableMove ? 101854 : 101656);
  using R = Zov::Data::EResourceType;
  // Fixes the order of the lines and which column pays which resource. R1 = 500, R2 = 0, R3 = 200
  // and R4 = 0 give two lines, mineral and then gas.
  const std::pair<R, int32_t> rewards[] = {{R::mineral, row->R1}, {R::metal, row->R2}, {R::gas, row->R3}, {R::silver, row->R4}};
  for (const auto& [type, amount] : rewards) {
    if (amount <= 0) continue;
    Engine::Ref<QuestReward> line;
    // Parked lines are used up before the template is cloned, so the number of clones grows only
    // to the largest number of rewards shown at once.
    if (!_poolItems.empty()) {
      line = _poolItems.back();
      _poolItems.pop_back();
    } else if (itemTemplate) {
      line = Engine::Instantiate(itemTemplate->sceneObject())->GetComponent<QuestReward>();
    }
    // Reached with no line when there is no template or the clone lacks the component; that reward
    // is skipped and the others still show.
    if (!line) continue;
    if (table) {
      line->transform()->SetParent(table->transform(), false);
      // A reused line brings the position and scale it had before, so both are reset under the new
      // parent.
      line->transform()->localPosition(Engine::Vector3{0, 0, 0});
      line->transform()->localScale(Engine::Vector3{1, 1, 1});
    }
    // Counterpart of ParkOwnClone above; a line has to pass through it each time it goes back into
    // use, whether pooled or new.
    DevKit_::UI_::HandOutOwnClone(line);
    line->SetResource(type, X::ToResourceText(static_cast<int32_t>(type)), X::ToNumberWithComma(amount));
    _visibleItems.push_back(line);
  }
  // Comes after the loop so that the lines just attached are included.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  if (table) table->Reposition();
  // The popup may have been scrolled for the previous mission; the new one starts from the reset
  // position.
  if (scrollView) scrollView->ResetPosition();
}

// Takes the flag and the mission into locals before closing, so the shortcut does not depend on
// what Close does to the members. The shared pointer also keeps the mission alive until
// RunShortcut returns.
void QuestInfo::OnClickMove() {
  const bool move = _isEnableMove;
  const auto mission = _dailyMission;
  Close();
  if (move && mission) mission->RunShortcut();
}

void QuestInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(buttonMove);
  for (auto* label : {&labelTitle, &labelDesc1, &labelDesc2, &labelProgressTitle, &labelProgressValue, &labelPointTitle,
                      &labelPointValue, &labelRewardTitle, &labelMove}) {
    v(*label);
  }
  v(widgetParking);
  v(scrollView);
  v(table);
  v(itemTemplate);
  // Lines in the pool are still held by the popup for reuse, so both lists are visited, not just
  // the visible one.
  for (auto& line : _visibleItems) v(line);
  for (auto& line : _poolItems) v(line);
}

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter::PopUp
