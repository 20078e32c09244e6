// The council hacking tab, its rows and the icon of council action rows.
#include "screens/council/hacking/ui_council_hacking.h"

#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/time/council_timer.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/council_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/council.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/council/hacking/ui_popup_council_hacking.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_progress_bar.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace HackX = Zov::Scene::Ui::Extension;
using HackTab = UiCouncilHacking;
using HackTheftRow = UiCouncilHackingCoinHackingItem;
using HackRow = UiCouncilHackingItem;
using HackTimer = Zov::CouncilTimer;
using HackLocation = DevKit_::ScrollView_::ElementScrollView::Location;

// Keys of the tab's fixed texts, which InitializePage writes once.
constexpr int32_t kHackTabTextPersonalCoin = 101659;
constexpr int32_t kHackTabTextCouncilCoin = 103054;
constexpr int32_t kHackTabTextDesc = 101781;
// Keys of the two council_hall rows whose progress is tracked. Together with kCoinTheftKey, which
// picks the other row template, they tie this code to the table, so a key changed there must
// change here too.
constexpr int32_t kPanopticonKey = 103;
constexpr int32_t kShutdownKey = 102;

// The registration is a side effect of initializing this constant, and InitializePage names it so
// that it counts as used. The strings are the field names templates bind by.
const bool kHackingTypes = [] {
  Engine::TemplateTypes::Register<HackTheftRow>(HackTheftRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("spriteIcon", &HackTheftRow::spriteIcon)
      .Field("labelItemName", &HackTheftRow::labelItemName)
      .Field("labelItemInfo", &HackTheftRow::labelItemInfo);
  Engine::TemplateTypes::Register<HackRow>(HackRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("spriteIcon", &HackRow::spriteIcon)
      .Field("labelItemName", &HackRow::labelItemName)
      .Field("labelItemInfo", &HackRow::labelItemInfo)
      .Field("progressbar", &HackRow::progressbar)
      .Field("labelPercent", &HackRow::labelPercent);
  Engine::TemplateTypes::Register<HackTab>(HackTab::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelPersonalNovelCoin", &HackTab::labelPersonalNovelCoin)
      .Field("labelPersonalNovelCoinValue", &HackTab::labelPersonalNovelCoinValue)
      .Field("labelServerNovelCoin", &HackTab::labelServerNovelCoin)
      .Field("labelServerNovelCoinValue", &HackTab::labelServerNovelCoinValue)
      .Field("labelDesc", &HackTab::labelDesc)
      .Field("scrollview", &HackTab::scrollview)
      .Field("scrollviewitemCoinHacking", &HackTab::scrollviewitemCoinHacking)
      .Field("scrollviewitemHacking", &HackTab::scrollviewitemHacking);
  return true;
}();

// The row itself carries the button a touch runs.
void OnTouchRow(Engine::Component& row, std::function<void()> action) {
  // The button sits on the same object as the row component. A row without one still shows its
  // data but does not react to a touch.
  auto button = row.GetComponent<Widgets::Button>();
  if (button) HackX::SetClickEvent(button, std::move(action));
}

}  // namespace

// Shared by the rows of this tab and by the hacking popups, so the icon rule stands in one place.
void CouncilAbilityIconExtension::SetCouncilSkillIcon(const Engine::Ref<Widgets::Sprite>& sprite,
                                                      const Zov::Table::council_hallTableItem& row) {
  // An ICON of 0 means the row has no icon. Any other number becomes the sprite's name as text, so
  // 3021 asks for "3021". ABILITY_KEY takes no part in the choice and appears in the log alone.
  if (row.ICON != 0) {
    HackX::SetIconSkill(sprite, std::to_string(row.ICON));
    return;
  }
  Debug::LogError(Zov::Text::Format(
      "council_hallTableItem[{0}] : ABILITY_KEY[{1}] is not found in skill_ability_councilTable.", row.KEY,
      row.ABILITY_KEY));
}

// ---- theft row ----

HackTheftRow::UiCouncilHackingCoinHackingItem(const UiCouncilHackingCoinHackingItem& other)
    : IScrollViewItem(other), spriteIcon(other.spriteIcon), labelItemName(other.labelItemName),
      labelItemInfo(other.labelItemInfo) {}

// Fills the row and rewires its touch, since a reused instance may have shown other data. The
// theft has no progress, so there is no bar to set.
void HackTheftRow::Set(const Zov::Table::council_hallTableItem& data) {
  HackX::SetLocalized(labelItemName, data.NAME_);
  HackX::SetLocalized(labelItemInfo, data.DESC_);
  CouncilAbilityIconExtension::SetCouncilSkillIcon(spriteIcon, data);
  // A touch comes any time later: the row is read again then, as the tables
  // may have been loaded meanwhile.
  OnTouchRow(*this, [row = Zov::Table::RowRef<Zov::Table::council_hallTableItem>(&data)] {
    // The reference resolves to the row as the tables hold it at the touch, and to null if there
    // is none, in which case the touch does nothing.
    const auto* now = static_cast<const Zov::Table::council_hallTableItem*>(row);
    if (!now) return;
    if (auto popup = Zov::UI_::OpenPopUp<UiPopupCouncilCoinHacking>()) popup->SetContent(*now);
  });
}

void HackTheftRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(spriteIcon);
  v(labelItemName);
  v(labelItemInfo);
}

// ---- progress row ----

HackRow::UiCouncilHackingItem(const UiCouncilHackingItem& other)
    : IScrollViewItem(other), spriteIcon(other.spriteIcon), labelItemName(other.labelItemName),
      labelItemInfo(other.labelItemInfo), progressbar(other.progressbar), labelPercent(other.labelPercent) {}

// The row is stored before Refresh, which reads it from there. The icon depends on the table row
// alone, so it is set here and not on a refresh.
void HackRow::Set(const Zov::Table::council_hallTableItem& item) {
  _item = &item;
  CouncilAbilityIconExtension::SetCouncilSkillIcon(spriteIcon, item);
  Refresh();
}

// Does nothing until Set has given the row its data. After that it can be called again at any
// time, as it reads timer and points afresh.
void HackRow::Refresh() {
  if (!_item) return;
  const auto& item = *_item;
  HackX::SetLocalized(labelItemName, item.NAME_);
  HackX::SetLocalized(labelItemInfo, item.DESC_);
  // The range is set before the value, so that the value is placed on this row's scale and not on
  // that of the row shown before.
  if (progressbar) progressbar->SetMinMax(0, item.NEED_COUNT);
  OnTouchRow(*this, [row = _item] {
    const auto* now = static_cast<const Zov::Table::council_hallTableItem*>(row);
    if (!now) return;
    if (auto popup = Zov::UI_::OpenPopUp<UiPopupCouncilHacking>()) popup->SetContent(*now);
  });
  // Other keys end here with name, text, bar range and touch in place. They have no timer or point
  // counter to read.
  if (item.KEY != kPanopticonKey && item.KEY != kShutdownKey) return;
  const auto kind = item.KEY == kPanopticonKey ? HackTimer::CouncilTimerKey::PanopticonSystem
                                               : HackTimer::CouncilTimerKey::SystemShutdown;
  // While the system runs, the bar is full and the label reads 100%, whatever the point counter
  // says. The points are looked up when no timer is active.
  if (HackTimer::IsActiveCouncilTimer(kind, _serverId)) {
    if (progressbar) progressbar->SetValue(item.NEED_COUNT);
    HackX::SetText(labelPercent, "100%");
    return;
  }
  auto hacking = Zov::Data::Manager::Council::CouncilHackingInfo();
  auto info = hacking ? hacking->Get(_serverId) : nullptr;
  // Both systems share one info record with a counter apiece, and the key picks which is read.
  // Before the server's data has arrived there is no record and the row shows 0.
  const int64_t point = info ? (item.KEY == kPanopticonKey ? info->panopticon_point : info->shutdown_point) : 0;
  // The points are the server's: past 32 bits they are more than any need,
  // and the bar is full rather than wrapped round.
  if (progressbar) progressbar->SetValue(Zov::Number::ClampTo<int32_t>(point));
  // A system that needs no coins is shown as not begun: the share divides by
  // it. The share is taken in 64 bits, held at the range's end: paid coins
  // times 100 pass 2^31 long before the coins themselves do.
  const int64_t percent = item.NEED_COUNT > 0 ? Zov::Number::Multiply(point, 100) / item.NEED_COUNT : 0;
  // The division drops the fraction: 1,250 of 3,000 coins is 125,000 / 3,000, shown as 41%, and
  // 2,999 of 3,000 still shows 99%.
  HackX::SetText(labelPercent, Zov::Text::Format("{0}%", percent));
}

void HackRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(spriteIcon);
  v(labelItemName);
  v(labelItemInfo);
  v(progressbar);
  v(labelPercent);
}

// ---- tab ----

HackTab::UiCouncilHacking(const UiCouncilHacking& other)
    : UiPageForZov(other), ICouncilScreen(other), IScrollViewController(other),
      labelPersonalNovelCoin(other.labelPersonalNovelCoin),
      labelPersonalNovelCoinValue(other.labelPersonalNovelCoinValue), labelServerNovelCoin(other.labelServerNovelCoin),
      labelServerNovelCoinValue(other.labelServerNovelCoinValue), labelDesc(other.labelDesc),
      scrollview(other.scrollview), scrollviewitemCoinHacking(other.scrollviewitemCoinHacking),
      scrollviewitemHacking(other.scrollviewitemHacking) {}

// Undoes the Initialize(this) of InitializePage, so the scroll view keeps no pointer to a
// destroyed tab.
HackTab::~UiCouncilHacking() {
  if (scrollview) scrollview->SetController(nullptr);
}

void HackTab::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kHackingTypes;
  // Past this point everything happens once. Repeating it would double the rows and the event
  // bindings.
  if (_built) return;
  _built = true;
  HackX::SetLocalized(labelPersonalNovelCoin, kHackTabTextPersonalCoin);
  HackX::SetLocalized(labelServerNovelCoin, kHackTabTextCouncilCoin);
  HackX::SetLocalized(labelDesc, kHackTabTextDesc);
  if (scrollview) scrollview->Initialize(this);
  // The hall table holds more than this tab shows, so the list is limited to the hacking kind. Its
  // order is the order on screen, and positions in it serve as scroll indexes.
  for (const auto* row : Zov::Table::Manager::council_hall.GetCouncilHallList(
           Zov::Table::council_hallTable::CouncillHallKind::Hacking)) {
    _hackingList.push_back(row);
  }
  Engine::Ref<HackTab> self(this);
  // The parameter is generic because the same handler is bound to two events with different
  // payloads. It ignores the payload and reads the stores again.
  auto refresh = [self](const auto&) {
    if (self) self->Refresh();
  };
  Engine::Ref<UiFrame> frame(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Resources>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CouncilInfo>(frame, refresh, EventBind::OpenAndClose);
  // The rows follow the systems' progress; the rows showing refill in place.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CouncilHackingInfo>(
      frame,
      [self](const auto&) {
        // New progress refills the rows and leaves the coin labels alone, which follow the two
        // events above.
        if (self && self->scrollview) self->scrollview->Refresh(HackLocation::None);
      },
      EventBind::OpenAndClose);
  // Both are templates for the entries, not rows of their own, so they are hidden.
  if (scrollviewitemCoinHacking) scrollviewitemCoinHacking->sceneObject()->SetActive(false);
  if (scrollviewitemHacking) scrollviewitemHacking->sceneObject()->SetActive(false);
}

// Building asks back for one template per entry and then for the contents, so the list from
// InitializePage must be there.
void HackTab::SetContent() {
  if (scrollview) scrollview->BuildAndRefresh(HackLocation::None);
  Refresh();
}

// Writes the two coin balances, the player's and the council's. Where a store or the council's
// record is missing, the label shows 0.
void HackTab::Refresh() {
  auto resources = Zov::Data::Manager::Common::Resources();
  HackX::SetCount(labelPersonalNovelCoinValue, resources ? resources->noble_coin : 0, 1);
  auto councils = Zov::Data::Manager::Council::CouncilInfo();
  auto council = councils ? councils->Get(_serverId) : nullptr;
  HackX::SetCount(labelServerNovelCoinValue, council ? council->noble_coin : 0, 1);
}

void HackTab::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  for (const auto* row : _hackingList) {
    // The theft row has its own template without a bar; other keys get the progress template.
    // Entries are matched to table rows by position, so both templates must be set for the indexes
    // to line up.
    if (row->KEY == kCoinTheftKey) {
      if (scrollviewitemCoinHacking) buildMeta.push_back(scrollviewitemCoinHacking);
    } else if (scrollviewitemHacking) {
      buildMeta.push_back(scrollviewitemHacking);
    }
  }
}

void HackTab::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  if (index < 0 || static_cast<size_t>(index) >= _hackingList.size()) return;
  const auto& row = *_hackingList[static_cast<size_t>(index)];
  // The instance's type tells which template it came from, so the key need not be compared again.
  // An instance of neither type is left alone.
  if (auto theft = item.As<HackTheftRow>()) {
    theft->Set(row);
  } else if (auto progress = item.As<HackRow>()) {
    progress->Set(row);
  }
}

void HackTab::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  // The labels share one type, so they can be visited in a loop over their addresses. A new label
  // belongs in this list.
  for (auto* ref : {&labelPersonalNovelCoin, &labelPersonalNovelCoinValue, &labelServerNovelCoin,
                    &labelServerNovelCoinValue, &labelDesc}) {
    v(*ref);
  }
  v(scrollview);
  v(scrollviewitemCoinHacking);
  v(scrollviewitemHacking);
}

}  // namespace Zov::Scene::Ui::Content::Council
