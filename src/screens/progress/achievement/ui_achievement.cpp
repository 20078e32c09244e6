// The achievement page, its list and its lines.
#include "screens/progress/achievement/ui_achievement.h"

#include <string>

#include "core/data/module_type.h"
#include "core/util/text/string_format.h"
#include "data/records/resource_type.h"
#include "data/state/progress/achievement_list.h"
#include "data/store/categories/achievement.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/web_manager.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Achievement {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using Line = UiFrameAhievementItem;
using List = UiFrameAchievementList;
using Page = UiAchievement;

// Shows the achievements as a scrolling list of lines with progress, reward and a claim button.
// Opening the page empties the list and asks the server for the data; the lines come back when the
// AchievementList event makes the page call the list's Refresh. Refresh reuses pooled lines or
// clones the template, and Set fills each one. A line in use sits in _visibleAchievementItem and a
// spare one in _poolAchievementItem, never in both. A claim sends its call and announces the gold,
// but leaves the line as it is until the next Refresh.
const bool kAchievementTypes = [] {
  TemplateTypes::Register<Line>(Line::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &Line::labelName)
      .Field("labelDesc", &Line::labelDesc)
      .Field("labelValue", &Line::labelValue)
      .Field("labelRewardCount", &Line::labelRewardCount)
      .Field("labelButton", &Line::labelButton)
      .Field("labelComplete", &Line::labelComplete)
      .Field("progressBar", &Line::progressBar)
      .Field("spriteIcon", &Line::spriteIcon)
      .Field("spriteButtonBg", &Line::spriteButtonBg)
      .Field("spriteCover", &Line::spriteCover)
      .Field("buttonClaim", &Line::buttonClaim)
      .Field("widgetComplete", &Line::widgetComplete);
  TemplateTypes::Register<List>(List::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollView", &List::scrollView)
      .Field("itemTemplate", &List::itemTemplate)
      .Field("table", &List::table);
  TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiFrameAchievementList", &Page::uiFrameAchievementList);
  return true;
}();

template <class C>
void AchievementShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- line ----

Line::UiFrameAhievementItem(const UiFrameAhievementItem& other)
    : UiFrame(other), labelName(other.labelName), labelDesc(other.labelDesc), labelValue(other.labelValue),
      labelRewardCount(other.labelRewardCount), labelButton(other.labelButton), labelComplete(other.labelComplete),
      progressBar(other.progressBar), spriteIcon(other.spriteIcon), spriteButtonBg(other.spriteButtonBg),
      spriteCover(other.spriteCover), buttonClaim(other.buttonClaim), widgetComplete(other.widgetComplete) {}

void Line::Awake() {
  UiFrame::Awake();
  // These two texts are the same for each achievement, so they are set here and Set leaves them
  // alone.
  X::SetLocalized(labelButton, 101552);
  X::SetLocalized(labelComplete, 101875);
  Engine::Ref<Line> self(this);
  X::SetClickEvent(buttonClaim, [self] { if (self) self->OnClickClaim(); });
}

// Keeps the table item for OnClickClaim, then fills the line. Lines are reused, so whatever one
// achievement shows has to be overwritten or hidden for the next, on the blank path as well.
void Line::Set(const std::shared_ptr<T::Achievement>& achievement) {
  _achievementItem = achievement ? achievement->AchievementItem() : nullptr;
  const auto* row = _achievementItem.Get();
  if (!achievement || !row) {
    // A line without its table row shows nothing of the line it was before
    // and offers no claim.
    for (const auto& label : {labelName, labelDesc, labelRewardCount, labelValue}) X::SetText(label, "");
    if (progressBar) progressBar->SetValue(0);
    if (spriteIcon) spriteIcon->spriteName.clear();
    AchievementShow(buttonClaim, false);
    AchievementShow(widgetComplete, false);
    AchievementShow(spriteCover, false);
    return;
  }
  // The localized text is a format that takes the achievement's step.
  X::SetText(labelName, Zov::Text::Format(ToLocalize(row->DESC1_), row->STEP));
  X::SetText(labelDesc, X::Description(*row, achievement->Code()));
  X::SetText(labelRewardCount, X::ToNumberWithComma(row->CASH));
  // A current value of 1500 against a target of 20000 reads "1,500/20,000".
  X::SetText(labelValue, X::ToNumberWithComma(achievement->CurrentValue) + "/" + X::ToNumberWithComma(row->VALUE));
  if (progressBar) {
    // The range is set before the value, as a reused line still has the range of its previous
    // achievement.
    progressBar->SetMinMax(0, row->VALUE);
    progressBar->SetValue(achievement->CurrentValue);
  }
  X::SetIconBase(spriteIcon, row->ICON_TYPE);
  using S = T::Achievement::StateType;
  // Three states are told apart here and below. ReadyToReward shows the button with btn_small_03
  // and no cover, Processing shows it with btn_small_01 under the cover, and Complete hides it and
  // shows widgetComplete instead.
  if (spriteButtonBg) spriteButtonBg->spriteName = achievement->State == S::ReadyToReward ? "btn_small_03" : "btn_small_01";
  AchievementShow(buttonClaim, achievement->State != S::Complete);
  AchievementShow(widgetComplete, achievement->State == S::Complete);
  AchievementShow(spriteCover, achievement->State == S::Processing);
}

void Line::OnClickClaim() {
  // Set leaves this empty for a line without a table row, so there is nothing to claim.
  if (!_achievementItem) return;
  // The key is copied because the line may show another achievement by the time the answer comes;
  // the handler uses the key alone.
  const int32_t key = _achievementItem->KEY;
  // The gold is the player's answer, told whatever is open.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::AchievementClear>(std::to_string(key)),
      [key](W::AchievementClear& call, const Vantel::Framework::UI::Opening&) {
        if (!call.IsSuccess()) return;
        // The reward is read from the table again by key. A missing row counts as 0, and the toast
        // still appears.
        const auto* row = Zov::Table::Manager::mission_achievement.GetItem(key);
        const int32_t cash = row ? row->CASH : 0;
        const std::string message = "X " + X::ToNumberWithComma(cash) + "   " +
                                    Zov::Data::EnumExtension::ToText(Zov::Data::EResourceType::gold) + " " +
                                    ToLocalize(102307);
        UI_::ShowToastMessageResource(static_cast<int32_t>(Zov::Data::EResourceType::gold), cash, message);
      });
}

void Line::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto* label : {&labelName, &labelDesc, &labelValue, &labelRewardCount, &labelButton, &labelComplete}) v(*label);
  v(progressBar);
  v(spriteIcon);
  v(spriteButtonBg);
  v(spriteCover);
  v(buttonClaim);
  v(widgetComplete);
}

// ---- list ----

List::UiFrameAchievementList(const UiFrameAchievementList& other)
    : UiFrame(other), scrollView(other.scrollView), itemTemplate(other.itemTemplate), table(other.table) {}

// Lines still in use are parked in the same way as before a refresh.
List::~UiFrameAchievementList() { AllPush(); }

void List::Awake() {
  UiFrame::Awake();
  // The template serves only as the source of clones and is not a line of the list itself.
  AchievementShow(itemTemplate, false);
  Engine::Ref<List> self(this);
  if (table) {
    // The scroll position is reset whenever the table reports a new layout, so Refresh need not do
    // it.
    table->onReposition.AddListener([self] {
      if (self && self->scrollView) self->scrollView->ResetPosition();
    });
  }
}

// Moves lines from the back of one list to the back of the other. Visible lines a, b, c enter the
// pool as c, b, a, and Refresh, which also takes from the back, gets a, b, c again, so lines
// return to their former places.
void List::AllPush() {
  while (!_visibleAchievementItem.empty()) {
    auto line = _visibleAchievementItem.back();
    _visibleAchievementItem.pop_back();
    if (!line) continue;
    DevKit_::UI_::ParkOwnClone(line);
    // Moved out from under the table so that its next layout does not count the parked line.
    if (scrollView) line->transform()->SetParent(scrollView->transform(), false);
    _poolAchievementItem.push_back(line);
  }
}

void List::AllClearItem() {
  AllPush();
  if (table) table->Reposition();
}

void List::Refresh() {
  // All lines are returned first, so the loop can reuse them and none is handed out twice.
  AllPush();
  for (const auto& achievement : Zov::Data::Manager::Achievement::SortedAchievementList()) {
    Engine::Ref<Line> line;
    if (!_poolAchievementItem.empty()) {
      line = _poolAchievementItem.back();
      _poolAchievementItem.pop_back();
    } else if (itemTemplate) {
      // Clones are made only when the pool runs out: with three pooled lines and five
      // achievements, two are made.
      line = Engine::Instantiate(itemTemplate->sceneObject())->GetComponent<Line>();
    }
    // With neither a pooled line nor a template, this achievement is skipped and the loop goes on.
    if (!line) continue;
    _visibleAchievementItem.push_back(line);
    if (table) {
      line->transform()->SetParent(table->transform(), false);
      // Position and scale are set afresh, so nothing is carried over from the line's former
      // parent or the template.
      line->transform()->localPosition(Engine::Vector3{0, 0, 0});
      line->transform()->localScale(Engine::Vector3{1, 1, 1});
    }
    DevKit_::UI_::HandOutOwnClone(line);
    // Set comes after the hand-out, so it has the last word on which parts of the line are shown.
    line->Set(achievement);
  }
  if (table) table->Reposition();
}

void List::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView);
  v(itemTemplate);
  v(table);
  for (auto& line : _visibleAchievementItem) v(line);
  // Spare lines are visited too, since the pool is where the list keeps them between uses.
  for (auto& line : _poolAchievementItem) v(line);
}

// ---- page ----

Page::UiAchievement(const UiAchievement& other)
    : UiPageForZov(other), uiFrameAchievementList(other.uiFrameAchievementList) {}

void Page::InitializePage() {
  UiPageForZov::InitializePage();
  // A second run would bind the event again and refresh the list twice for each change.
  if (_built) return;
  _built = true;
  Engine::Ref<Page> self(this);
  EventHandlerExtensions::BindEvent<T::AchievementList>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (self && self->uiFrameAchievementList) self->uiFrameAchievementList->Refresh();
      },
      EventBind::OpenAndClose);
}

void Page::OnOpen() {
  UiPageForZov::OnOpen();
  // Lines from an earlier opening are cleared away, so old progress is not shown while the request
  // is out.
  if (uiFrameAchievementList) uiFrameAchievementList->AllClearItem();
  // No handler is passed: the list fills through the event bound in InitializePage.
  Net::Web::Manager::Send(std::make_shared<W::AchievementInfo>(), LockType::Delayed);
}

void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiFrameAchievementList);
}

}  // namespace Zov::Scene::Ui::Content::Achievement
