/*
 * Lets the player pick a captain for a position: the popup lists the captains that are free or
 * already hold it, and hands the chosen captain's key to a callback on confirm. A request arrives
 * by message or through SetCaptainList, and Refresh filters, sorts and rebuilds the rows from the
 * shared hero list. The selection is kept as a key rather than a row, so it survives rebuilds when
 * hero data changes. Rows move between a visible list and a pool, and the visible order must match
 * the toggle indexes. Closing forgets the selection and the callback and returns the rows to the
 * pool.
 */
#include "screens/commander/captain_hall/ui_popup_captain_select_position.h"

#include <algorithm>

#include "core/ui/ui_frame_extension.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/base/modules/commandcenter/ui_command_center_captain_duty.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_captain.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using SelectPosition = UiPopupCaptainSelectPosition;
using PositionRow = UiFrameCaptainSelectPositionItem;
using Hero = Data::Target::DataHero::Hero;
namespace SelectPositionText = Zov::Scene::Ui::Extension;

// Filled during static initialisation, so both types, their fields and the select message are
// registered as a side effect of initialising this constant. The strings are the names the fields
// are bound under, so renaming a member does not rename its binding.
const bool kSelectPositionTypes = [] {
  Engine::TemplateTypes::Register<PositionRow>(PositionRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("captain", &PositionRow::captain)
      .Field("labelName", &PositionRow::labelName)
      .Field("widgetPosition", &PositionRow::widgetPosition)
      .Field("labelPosition", &PositionRow::labelPosition)
      .Field("spriteCover", &PositionRow::spriteCover);
  Engine::TemplateTypes::Register<SelectPosition>(SelectPosition::FullName)
      .Inherits<PopupContent>()
      .Field("togglegroup", &SelectPosition::togglegroup)
      .Field("table", &SelectPosition::table)
      .Field("uiscrollview", &SelectPosition::uiscrollview)
      .Field("uiframeItem", &SelectPosition::uiframeItem)
      .Field("widgetList", &SelectPosition::widgetList)
      .Field("labelEmpty", &SelectPosition::labelEmpty)
      .Field("labelTitle", &SelectPosition::labelTitle)
      .Field("buttonClose", &SelectPosition::buttonClose)
      .Field("buttonConfirm", &SelectPosition::buttonConfirm)
      .Field("labelConfirm", &SelectPosition::labelConfirm);
  // A duty of the command centre opens this popup by its class name.
  Engine::Messages::Register<SelectPosition, const CommandCenter::CaptainPositionChoice&>(
      CommandCenter::UiCommandCenterCaptainDutyItem::kSelectMessage, &SelectPosition::SetCaptainChoice);
  return true;
}();

template <class W>
void ShowPositionPart(const Engine::Ref<W>& widget, bool show) {
  if (widget) widget->sceneObject()->SetActive(show);
}

// The key that identifies a captain across rebuilds; a hero without a base item gives an empty
// key.
std::string PositionListKey(const Hero& hero) {
  const auto* base = hero.BaseItem();
  return base ? base->LIST_KEY : std::string();
}

}  // namespace

// ---- one captain ----

void PositionRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(captain), v(labelName), v(widgetPosition), v(labelPosition), v(spriteCover);
}

void PositionRow::Awake() {
  UiFrame::Awake();
  (void)kSelectPositionTypes;
  SelectPositionText::SetLocalized(labelPosition, kTextPosition);
}

// Fills a row, which may be reused from the pool, so both position widgets are set each time. With
// isPosition true the position mark shows and the cover is hidden; with false it is the other way
// round.
PositionRow& PositionRow::Set(const Hero& hero, bool isPosition) {
  HeroListKey = PositionListKey(hero);
  if (captain) captain->SetMyCaptain(hero.BaseItem(), true, false);
  // A custom name is typed by the player: shown as text, never as markup.
  SelectPositionText::SetText(labelName, Widgets::EscapeMarkup(hero.NickOrDefaultName()));
  ShowPositionPart(widgetPosition, isPosition);
  ShowPositionPart(spriteCover, !isPosition);
  return *this;
}

// ---- the popup ----

void SelectPosition::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(togglegroup), v(table), v(uiscrollview), v(uiframeItem), v(widgetList), v(labelEmpty), v(labelTitle),
      v(buttonClose), v(buttonConfirm), v(labelConfirm);
  // A row sits in one of these two lists at a time, so both must be visited to reach the parked
  // rows as well as the shown ones.
  for (auto& r : visibleItems) v(r);
  for (auto& r : poolItems) v(r);
}

void SelectPosition::InitializePage() {
  PopupContent::InitializePage();
  (void)kSelectPositionTypes;
  // This row serves as the template that Refresh clones, so it stays hidden itself.
  ShowPositionPart(uiframeItem, false);
  SelectPositionText::SetLocalized(labelTitle, kTextTitle);
  SelectPositionText::SetLocalized(labelEmpty, kTextEmpty);
  SelectPositionText::SetLocalized(labelConfirm, kTextConfirm);
  Engine::Ref<SelectPosition> self(this);
  SelectPositionText::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  SelectPositionText::SetClickEvent(buttonConfirm, [self] {
    if (!self) return;
    // Taken first: closing forgets them.
    auto handler = self->onSelectHero;
    const std::string key = self->selectedHeroListKey;
    self->Close();
    if (handler) handler(key);
  });
  if (togglegroup) {
    togglegroup->SetOnToggleChangeToTrue([self](int index) {
      // The toggle index is used directly as a position in visibleItems. The range check also
      // covers index 0 while no row exists.
      if (!self || index < 0 || static_cast<size_t>(index) >= self->visibleItems.size()) return;
      if (const auto& row = self->visibleItems[static_cast<size_t>(index)]) self->selectedHeroListKey = row->HeroListKey;
    });
  }
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::HeroList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->OnUpdateHeroData(); }, EventBind::OpenAndClose);
}

// Dropping the callback releases whatever it captured, and parking the rows leaves them ready for
// the next opening.
void SelectPosition::OnClose() {
  selectedHeroListKey.clear();
  onSelectHero = nullptr;
  AllPush();
  PopupContent::OnClose();
}

void SelectPosition::SetCaptainChoice(const CommandCenter::CaptainPositionChoice& choice) {
  SetCaptainList(choice.skillJobGroup, choice.firstSelectHeroListKey, choice.onSelectHero);
}

// Group and callback are stored before Refresh, which filters by the group. An empty first key
// leaves the current selection as it is.
SelectPosition& SelectPosition::SetCaptainList(int32_t group, const std::string& firstSelectHeroListKey,
                                               std::function<void(const std::string&)> onSelect) {
  skillJobGroup = group;
  onSelectHero = std::move(onSelect);
  Refresh(firstSelectHeroListKey);
  return *this;
}

void SelectPosition::OnUpdateHeroData() {
  // The empty key tells Refresh to keep the captain the player has selected so far.
  if (IsOpened()) Refresh(std::string());
}

// Parks the shown rows for reuse and moves them off the parent they were listed under. Refresh
// calls this first, so a rebuild starts with an empty visible list.
void SelectPosition::AllPush() {
  for (auto& row : visibleItems) {
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    row->transform()->SetParent(widgetList
 ? widgetList->transform() : transform(), false);
    poolItems.push_back(row);
  }
  visibleItems.clear();
}

void SelectPosition::Refresh(const std::string& firstSelectHeroListKey) {
  AllPush();
  if (!firstSelectHeroListKey.empty()) selectedHeroListKey = firstSelectHeroListKey;
  std::vector<std::shared_ptr<Hero>> candidates;
  if (auto heroes = Data::Manager::Common::HeroList()) {
    for (const auto& hero : heroes->HeroesAccquired) {
      if (!hero || hero->IsDeparted()) continue;
      // Position 0 means the captain holds none. For group 3, captains at 0 and 3 stay in the
      // list, while one at 5 is left out.
      if (hero->Position() != 0 && hero->Position() != skillJobGroup) continue;
      candidates.push_back(hero);
    }
  }
  // Highest grade first, then star, then level: grade 5, star 1 comes before grade 4, star 6. Full
  // ties keep the order of the hero list.
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    if (a->Grade() != b->Grade()) return a->Grade() > b->Grade();
    if (a->Star() != b->Star()) return a->Star() > b->Star();
    return a->Level() > b->Level();
  });
  if (candidates.empty()) {
    ShowPositionPart(widgetList, false);
    ShowPositionPart(labelEmpty, true);
    if (togglegroup) togglegroup->Refresh();
    return;
  }
  ShowPositionPart(widgetList, true);
  ShowPositionPart(labelEmpty, false);
  const auto parent = togglegroup ? togglegroup->transform() : transform();
  for (const auto& hero : candidates) {
    Engine::Ref<PositionRow> row;
    // Takes parked rows from the back and skips references that have become null; a new clone is
    // made once the pool yields nothing.
    while (!row && !poolItems.empty()) {
      row = poolItems.back();
      poolItems.pop_back();
    }
    if (!row && uiframeItem) row = Engine::Instantiate(uiframeItem, parent);
    if (!row) continue;
    // Pooled rows come from another parent, so the local position and scale are reset after the
    // move, before the table lays them out.
    row->transform()->SetParent(parent, false);
    row->transform()->localPosition({0, 0, 0});
    row->transform()->localScale({1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(row);
    visibleItems.push_back(row);

    row->Set(*hero, hero->Position() == skillJobGroup);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  // Falls back to the first row when the selected key is empty or its captain is no longer listed.
  int index = 0;
  for (size_t i = 0; i < visibleItems.size(); ++i) {
    if (!selectedHeroListKey.empty() && visibleItems[i]->HeroListKey == selectedHeroListKey) index = static_cast<int>(i);
  }
  if (togglegroup) {
    togglegroup->Refresh();
    togglegroup->Select(index, false);
    // Running the change handler for this index brings selectedHeroListKey in line with the
    // highlighted row, including after the fallback to the first one.
    togglegroup->ExecuteOnToggleChange(index, true);
  }
  if (table) table->Reposition();
  FocusSelected();
  Engine::Ref<SelectPosition> self(this);
  // Layout and focus are repeated a frame later, after the new rows have been through a frame. The
  // popup may be closed or gone by then, hence the check.
  Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (!self || !self->IsOpened()) return;
    if (self->table) self->table->Reposition();
    self->FocusSelected();
  });
}

// Scrolls to the row with the selected key, or to the first row if none matches.
void SelectPosition::FocusSelected() {
  if (visibleItems.empty() || !uiscrollview) return;
  Engine::Ref<PositionRow> target = visibleItems.front();
  for (const auto& row : visibleItems) {
    if (row && row->HeroListKey == selectedHeroListKey) target = row;
  }
  if (target) {
    ExtensionUIScrollView::SmoothFocusRestrictPanel(uiscrollview, target->transform(), false,
                                                    ExtensionUIScrollView::Location::Front);
  }
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
