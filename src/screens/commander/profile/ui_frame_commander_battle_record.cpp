/*
 * Turns the player's battle statistics into title and figure pairs and feeds them to a scroll
 * view. Awake binds the store's change event and sends the request on opening; the event then
 * calls UpdateByCommanderBattleInformation, which rebuilds _rows and tells the view to build
 * again. The view gets its entries through OnBuildScrollViewData and their texts through
 * OnUpdateScrollViewInstance, both of which read _rows. The rows must therefore be complete before
 * the view is rebuilt.
 */
#include "screens/commander/profile/ui_frame_commander_battle_record.h"

#include <memory>

#include "core/util/text/value_format.h"
#include "data/state/commander/commander_targets.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_text.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using RecordItem = UiFrameBattleRecordItem;
using RecordList = UiFrameCommanderBattleRecord;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using Zov::Extension::ToLocalize;

// The initialiser of this constant does the registration, so it runs once without an explicit
// call. The strings are the field names a template uses and must match it, even if a member is
// renamed.
const bool kBattleRecordTypes = [] {
  Engine::TemplateTypes::Register<RecordItem>(RecordItem::FullName)
      .Field("labelTitle", &RecordItem::labelTitle)
      .Field("labelRecord", &RecordItem::labelRecord);
  Engine::TemplateTypes::Register<RecordList>(RecordList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollviewitemRecordItem", &RecordList::scrollviewitemRecordItem);
  return true;
}();

}  // namespace

// Either label may be absent from the template; the other one is still written.
void RecordItem::Set(const std::string& title, const std::string& record) {
  if (labelTitle) labelTitle->text(title);
  if (labelRecord) labelRecord->text(record);
}

void RecordItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelTitle), v(labelRecord);
}

RecordList::UiFrameCommanderBattleRecord() { (void)kBattleRecordTypes; }
// Copies the template row but leaves the view, the rows and both flags at their defaults. A copy
// thus looks up and initialises its own scroll view and binds its own events instead of believing
// that this was done.
RecordList::UiFrameCommanderBattleRecord(const UiFrameCommanderBattleRecord& other)
    : UiFrame(other), IScrollViewController(other), scrollviewitemRecordItem(other.scrollviewitemRecordItem) {}
RecordList::~UiFrameCommanderBattleRecord() = default;

void RecordList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // _scrollView is reported as well, although it is looked up at run time and is not a template
  // field.
  v(scrollviewitemRecordItem), v(_scrollView);
}

void RecordList::Awake() {
  UiFrame::Awake();
  // The row in the template serves as a pattern for the list, so it is hidden itself. This stands
  // before the _bound test and is repeated on a second Awake, while the listeners below are added
  // once; without the flag one opening would send several requests.
  if (scrollviewitemRecordItem) scrollviewitemRecordItem->sceneObject()->SetActive(false);
  if (_bound) return;
  _bound = true;
  // The figures are asked for at every opening; the answer lands in the store,
  // whose callback redraws the rows.
  Engine::Ref<RecordList> self(this);
  EventHandlerExtensions::BindEvent<Data::Target::CommanderBattleInformation>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::CommanderBattleInformation>& info) {
        if (self && info) self->UpdateByCommanderBattleInformation(*info);
      },
      EventBind::OpenAndClose);
  OnOpenEvent.AddListener([] {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::CommanderGetBattleState>(), LockType::Delayed);
  });
}

Engine::Ref<DevKit_::ScrollView_::ElementScrollView> RecordList::scrollView() {
  if (!_scrollView) _scrollView = GetComponent<DevKit_::ScrollView_::ElementScrollView>();
  // The flag is set only after a component was found, so a call that comes too early does no harm
  // and a later one tries again. Initialize makes this frame the view's controller and runs once
  // per frame.
  if (_scrollView && !_initialized) {
    _scrollView->Initialize(this);
    _initialized = true;
  }
  return _scrollView;
}

std::string RecordList::WinRateText(int32_t win, int32_t lose) {
  // The sum is taken in 64 bits because two large 32-bit counts could overflow. Zero battles must
  // be handled here, before the division.
  const int64_t battles = int64_t{win} + lose;
  if (battles == 0) return "-";
  // Converted to float before dividing, as an integer division would give 0 for any mixed record.
  // With 3 wins and 1 loss this is 3 / 4 * 100 = 75, shown as 75.00 and the unit.
  const float rate = static_cast<float>(win) / static_cast<float>(battles) * 100.0f;
  return Zov::Text::FormatValues("{0:F2}{1}", rate, ToLocalize(kTextPercent));
}

void RecordList::UpdateByCommanderBattleInformation(const Data::Target::CommanderBattleInformation& info) {
  namespace X = Extension;
  // Clearing first keeps the count at ten however often the store changes. The order of the lines
  // below is the order on screen.
  _rows.clear();
  _rows.push_back({ToLocalize(103239), X::ToNumberWithComma(info.Win)});
  _rows.push_back({ToLocalize(101446), X::ToNumberWithComma(info.Lose)});
  _rows.push_back({ToLocalize(100265), X::ToNumberWithComma(info.AttackSuccess)});
  _rows.push_back({ToLocalize(103240), X::ToNumberWithComma(info.AttackFail)});
  _rows.push_back({ToLocalize(103241), X::ToNumberWithComma(info.DefenceSuccess)});
  _rows.push_back({ToLocalize(103242), WinRateText(info.Win, info.Lose)});
  _rows.push_back({ToLocalize(103243), X::ToNumberWithComma(info.Scout)});
  _rows.push_back({ToLocalize(102777), X::ToNumberWithComma(info.DestroyShipCount)});
  _rows.push_back({ToLocalize(103245), X::ToNumberWithComma(info.ShipsDestroyed)});
  _rows.push_back({ToLocalize(103246), X::ToNumberWithComma(info.ShipsRepaired)});
  // Without a scroll view the rows are still stored and Rows() returns them; only the redraw is
  // left out.
  if (auto view = scrollView()) view->BuildAndRefresh(Location::Front);
}

void RecordList::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitemRecordItem) return;
  // The same template reference is added once per row, so ten rows give ten entries. Without a
  // template the list stays empty.
  for (size_t i = 0; i < _rows.size(); ++i) buildMeta.push_back(scrollviewitemRecordItem);
}

void RecordList::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // Indices outside the rows are ignored, and so is an item of another class, for which As gives
  // an empty reference.
  if (index < 0 || index >= static_cast<int>(_rows.size())) return;
  if (auto row = item.As<RecordItem>()) row->Set(_rows[static_cast<size_t>(index)].title, _rows[static_cast<size_t>(index)].value);
}

}  // namespace Zov::Scene::Ui::Content::Commander
