/*
 * Drives the occupation-planet war page: an information frame with timer, points and rank, and a
 * scrolling list of blocks that tell how points are earned. The information frame sends the status
 * request when it wakes, and the resulting war data reaches both it and the page through separate
 * bindings. The list is built once from the table, after which only the defence block is rewritten
 * as data comes in. Blocks recycle their rows through a pool, and each layout runs after its rows
 * are in place, since the block's height is measured from the result.
 */
#include "screens/events/planet_war/ui_event_occupation_planet_war.h"

#include <cmath>
#include <utility>

#include "core/time/feature_timers.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "core/ui/ui_frame_extension.h"
#include "data/records/council_records.h"
#include "data/state/progress/event_center.h"
#include "data/state/progress/occupation_planet_war.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/event.h"
#include "data/store/categories/ranking.h"
#include "data/store/local/local_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/period_event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using WarData = Zov::Data::Target::EventStructureForOccupationPlanetWarData;
using PointRow = UiFrameEventOccupationPlanetWarGetPointItem;
using PointPage = UiFrameEventOccupationPlanetWarGetPointPage;
using WarInfo = UiFrameEventOccupationPlanetWarInformation;
using WarPage = OccupationPlanet::UiEventOccupationPlanetWar;

// These pages are found by name at run time, so their headers aren't needed here. A name that
// isn't registered makes the button do nothing.
constexpr const char* kWarPlanetList = "Zov.Scene.Ui.Content.OccupationPlanet.UiOccupationPlanetStatusList";
constexpr const char* kWarRankingPage = "Zov.Scene.Ui.Content.Ranking.UiRankingList";
constexpr int32_t kTextRankingValue = 101547;

// Runs during static initialisation, so the classes are known before a template is turned into a
// page. Each string has to match the field name used in the template.
const bool kPlanetWarTypes = [] {
  Engine::TemplateTypes::Register<PointRow>(PointRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &PointRow::labelTitle)
      .Field("labelPoint", &PointRow::labelPoint);
  Engine::TemplateTypes::Register<PointPage>(PointPage::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &PointPage::labelTitle)
      .Field("labelDesc", &PointPage::labelDesc)
      .Field("table", &PointPage::table)
      .Field("widgetBottom", &PointPage::widgetBottom)
      .Field("widgetPool", &PointPage::widgetPool)
      .Field("itemTemplate", &PointPage::itemTemplate);
  Engine::TemplateTypes::Register<WarInfo>(WarInfo::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("webimageBanner", &WarInfo::webimageBanner)
      .Field("widgetTop", &WarInfo::widgetTop)
      .Field("labelTimeTitle", &WarInfo::labelTimeTitle)
      .Field("labelTime", &WarInfo::labelTime)
      .Field("labelPointTitle", &WarInfo::labelPointTitle)
      .Field("labelPoint", &WarInfo::labelPoint)
      .Field("labelRankTitle", &WarInfo::labelRankTitle)
      .Field("labelRank", &WarInfo::labelRank)
      .Field("labelRanking", &WarInfo::labelRanking)
      .Field("labelRankingReward", &WarInfo::labelRankingReward)
      .Field("buttonRanking", &WarInfo::buttonRanking)
      .Field("buttonRankingReward", &WarInfo::buttonRankingReward);
  Engine::TemplateTypes::Register<WarPage>(WarPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelTitle", &WarPage::labelTitle)
      .Field("labelDesc", &WarPage::labelDesc)
      .Field("labelSpaceMap", &WarPage::labelSpaceMap)
      .Field("labelPlanetList", &WarPage::labelPlanetList)
      .Field("labelPointTitle", &WarPage::labelPointTitle)
      .Field("labelShop", &WarPage::labelShop)
      .Field("buttonSpaceMap", &WarPage::buttonSpaceMap)
      .Field("buttonPlanetList", &WarPage::buttonPlanetList)
      .Field("buttonShop", &WarPage::buttonShop)
      .Field("widgetPoint", &WarPage::widgetPoint)
      .Field("widgetBottom", &WarPage::widgetBottom)
      .Field("widgetInformation", &WarPage::widgetInformation)
      .Field("scrollviewPoint", &WarPage::scrollviewPoint)
      .Field("tablePoint", &WarPage::tablePoint)
      .Field("pointPageTemplate", &WarPage::pointPageTemplate)
      .Field("reddotShop", &WarPage::reddotShop);
  // The content page around this one sends the help button's click as a message, so it needs no
  // knowledge of this class.
  Engine::Messages::Register<WarPage>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                      &WarPage::OnClickContentPageRightTopButton);
  return true;
}();

// Skips an empty reference, so a widget missing from the template doesn't stop the others from
// being set.
template <class C>
void WarShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Puts a clone or a pooled item at the origin of its parent, unturned and at full size, whatever
// it had before. With an empty parent it stays where it hangs and only the local values are reset.
void WarReset(const Engine::Ref<Engine::Transform>& t, const Engine::Ref<Engine::Transform>& parent) {
  if (!t) return;
  if (parent) t->SetParent(parent, false);
  t->localPosition(Engine::Vector3(0, 0, 0));
  t->localRotation(Engine::Quaternion::identity());
  t->localScale(Engine::Vector3(1, 1, 1));
}

// "+1,200" for a gain, the bare number (with its sign) otherwise.
std::string WarPointText(int32_t point) {
  const std::string number = X::ToNumberWithComma(point);
  return point >= 1 ? "+" + number : number;
}

// Keeps one decimal: 12.34 becomes "12.3/s".
std::string WarDefencePoints(float perSecond) { return Zov::Text::FormatValues("{0:F1}/s", perSecond); }

// Opens a screen through the installed shortcut runner, so this file only needs the node's name
// and not the screen's class.
void WarRunNode(const char* node) {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(node), false, std::function<void()>());
}

}  // namespace

// ---- point row ----

PointRow::UiFrameEventOccupationPlanetWarGetPointItem(const UiFrameEventOccupationPlanetWarGetPointItem& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelPoint(other.labelPoint) {}

// Returns the row itself, so a call can go on from it.
Engine::Ref<PointRow> PointRow::Set(const std::string& title, const std::string& point) {
  X::SetText(labelTitle, title);
  X::SetText(labelPoint, point);
  return Engine::Ref<PointRow>(this);
}

void PointRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(labelPoint);
}

// ---- point block ----

PointPage::UiFrameEventOccupationPlanetWarGetPointPage(const UiFrameEventOccupationPlanetWarGetPointPage& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelDesc(other.labelDesc), table(other.table),
      widgetBottom(other.widgetBottom), widgetPool(other.widgetPool), itemTemplate(other.itemTemplate) {}

void PointPage::Awake() {
  UiFrame::Awake();
  // Kept because Set writes the block's height to this widget.
  _widget = GetComponent<Widgets::Widget>();
  // The row template only serves as a source for clones and must not show up as a line of its own.
  WarShow(itemTemplate, false);
}

// Returns all rows in use to the spare list and parks them under the pool, or under the block
// itself when there is no pool. The description label is hidden and parked too, so it takes no
// room in the table until Set brings it back.
void PointPage::AllPush() {
  const auto pool = widgetPool ? widgetPool->transform() : transform();
  while (!_rows.empty()) {
    auto row = _rows.front();
    _rows.erase(_rows.begin());
    // A row that no longer exists is dropped here instead of going into the spare list.
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    WarReset(row->transform(), pool);
    _spare.push_back(row);
  }
  WarShow(labelDesc, false);
  if (labelDesc) WarReset(labelDesc->transform(), pool);
}

// Refills the block: all rows go back to the pool, are handed out again or cloned for the new
// data, and then the table is laid out and the height measured. Repeated calls with the same
// number of rows therefore create no new clones.
Engine::Ref<PointPage> PointPage::Set(const std::string& title, const std::string& desc,
                                      const std::vector<GetPointData>& rows) {
  AllPush();
  X::SetText(labelTitle, title);
  // Without a table the rows hang directly under the block.
  const auto parent = table ? table->transform() : transform();
  for (const auto& data : rows) {
    Engine::Ref<Row> row;
    // Takes from the back of the spare list and throws away entries that have died, until a live
    // row turns up or the list is empty.
    while (!row && !_spare.empty()) {
      row = _spare.back();
      _spare.pop_back();
    }
    // Clones only when the pool has nothing to give. With two spare rows and three lines of data,
    // one clone is made.
    if (!row && itemTemplate) row = Engine::Instantiate(itemTemplate, parent);
    if (!row) continue;
    _rows.push_back(row);
    DevKit_::UI_::HandOutOwnClone(row);
    // Undoes the parking: the row moves from the pool to the table before its texts are set.
    WarReset(row->transform(), parent);
    row->Set(data.Name, data.Point);
  }
  // An empty description leaves the label parked and hidden, as AllPush left it.
  if (!desc.empty() && labelDesc) {
    X::SetText(labelDesc, desc);
    WarReset(labelDesc->transform(), parent);
    WarShow(labelDesc, true);
  }
  // The marker has to come after the rows just added, or the layout would place it among them and
  // the measured height would be too small.
  if (widgetBottom) widgetBottom->transform()->SetAsLastSibling();
  // Must run before the marker's position is read below; until then it still has its place from
  // the previous layout.
  if (table) table->Reposition();
  // The block reaches down to its bottom marker, so the page can stack blocks.
  if (_widget && table && widgetBottom) {
    // Positions go down as negative values, and the marker's is added to the table's. With the
    // table at -40 and the marker at -120.5 the sum is -160.5, floor gives -161 and the height
    // becomes 161, so a fraction makes the block longer, never shorter.
    const float bottom = table->transform()->localPosition().y + widgetBottom->transform()->localPosition().y;
    _widget->height(static_cast<int>(-std::floor(bottom)));
  }
  return Engine::Ref<PointPage>(this);
}

void PointPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(labelDesc);
  v(table);
  v(widgetBottom);
  v(widgetPool);
  v(itemTemplate);
  v(_widget);
}

// ---- information frame ----

WarInfo::UiFrameEventOccupationPlanetWarInformation(const UiFrameEventOccupationPlanetWarInformation& other)
    : UiFrame(other), webimageBanner(other.webimageBanner), widgetTop(other.widgetTop),
      labelTimeTitle(other.labelTimeTitle), labelTime(other.labelTime), labelPointTitle(other.labelPointTitle),
      labelPoint(other.labelPoint), labelRankTitle(other.labelRankTitle), labelRank(other.labelRank),
      labelRanking(other.labelRanking), labelRankingReward(other.labelRankingReward),
      buttonRanking(other.buttonRanking), buttonRankingReward(other.buttonRankingReward) {}

// Ends the timer subscriptions for good; the Clear calls elsewhere keep the composite usable.
WarInfo::~UiFrameEventOccupationPlanetWarInformation() {
  if (_timerSubscriptions) _timerSubscriptions->Dispose();
}

void WarInfo::Awake() {
  UiFrame::Awake();
  Engine::Ref<WarInfo> self(this);
  EventHandlerExtensions::BindEvent<WarData>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<WarData>& data) { if (self && data) self->OnUpdateEventOccupationPlanet(*data); },
      EventBind::WakeUpAndSleep);
  // RefreshEventTimer adds to this without a test, so it has to exist before the first war data is
  // handled.
  _timerSubscriptions = std::make_shared<Rx::CompositeDisposable>();
  // The top part stays hidden until war data arrives, so no placeholder values are seen.
  WarShow(widgetTop, false);
  _eventCode = kEventCode;
  X::SetLocalized(labelTimeTitle, 103051);
  X::SetLocalized(labelPointTitle, 105421);
  X::SetLocalized(labelRankTitle, 101572);
  X::SetLocalized(labelRanking, 101543);
  X::SetLocalized(labelRankingReward, 101549);
  X::SetClickEvent(buttonRanking, [self] {
    if (!self) return;
    // The ranking opens only while no countdown runs for the event.
    if (Zov::EventTimer::Instance()->IsWorking(self->_eventCode)) {
      Zov::UI::ShowToastMessage(ToLocalize(105550));
      return;
    }
    Zov::Scene::Ui::SendFor(self,
        std::make_shared<W::EventOccupationPlanetWarRanking>(),
        [](W::EventOccupationPlanetWarRanking& call) {
          // A failed request opens nothing, unlike the personal event's button, which shows the
          // held ranking in that case.
          if (!call.IsSuccess()) return;
          const auto type = UI_::FrameClassByName(kWarRankingPage);
          if (!type) return;
          auto page = UI_::OpenContent(*type, nullptr);
          if (!page) return;
          // The ranking page lives with the council screens, a rung above the
          // events: it takes the war's ranking and its value caption by
          // message (its own title, no ranking-type caption).
          std::shared_ptr<Zov::Data::Target::Ranking::IRanking> ranking =
              Zov::Data::Manager::Ranking::RankingOccupationPlanetWar();
          // Only the message name and the exact pair type connect the two pages, so a change on
          // one side has to be made on the other by hand.
          Engine::Messages::Send(page->sceneObject(), "SetData",
                                 std::pair<std::shared_ptr<Zov::Data::Target::Ranking::IRanking>, std::string>(
                                     ranking, ToLocalize(kTextRankingValue)));
        },
        nullptr, nullptr, LockType::Delayed);
  });
  X::SetClickEvent(buttonRankingReward, [] {
    if (auto popup = UI_::OpenPopUp<Popup::UiEventRankingRewardPopup>()) {
      // Rewards are looked up under their own code, not under the event code used for the timer
      // and banner.
      popup->SetContens(ToLocalize(101575), kRewardCode);
    }
  });
}

void WarInfo::OnWakeUp() {
  UiFrame::OnWakeUp();
  // Opening the frame on a page that is waking wakes it twice: one request.
  if (_awake) return;
  // Cleared again in OnSleep, so each real wake sends one request. The base class call above still
  // runs for both wakes.
  _awake = true;
  if (webimageBanner) {
    webimageBanner->Part("page");
    webimageBanner->MainName(std::to_string(_eventCode));
  }
  Refresh();
}

// Stops the countdown and hides the top part again, so the next wake starts blank until fresh data
// arrives instead of showing old points and rank.
void WarInfo::OnSleep() {
  _awake = false;
  if (_timerSubscriptions) _timerSubscriptions->Clear();
  WarShow(widgetTop, false);
  UiFrame::OnSleep();
}

// Only sends the request. The result comes back through the war data binding made in Awake, which
// calls OnUpdateEventOccupationPlanet.
void WarInfo::Refresh() {
  Zov::Net::Web::Manager::Send(std::make_shared<W::EventOccupationPlanetWarStatus>(), LockType::Delayed);
}

// Shows the top part and fills it from the new data. The timer is set up again each time, since
// the event may have started or ended since the last answer.
void WarInfo::OnUpdateEventOccupationPlanet(const WarData& data) {
  WarShow(widgetTop, true);
  RefreshEventTimer();
  X::SetText(labelPoint, X::ToNumberWithComma(data.TotalPoint));
  // Three cases: no ranking entry gives "-", an entry with a rank below 1 gives "1000+", and a
  // rank such as 12 is shown as "12".
  if (!data.MyRanking) {
    X::SetText(labelRank, "-");
  } else if (data.MyRanking->rank < 1) {
    X::SetText(labelRank, "1000+");
  } else {
    X::SetText(labelRank, std::to_string(data.MyRanking->rank));
  }
}

// Runs on each data update and again when the timer ends. The old subscriptions go first;
// otherwise every update would leave one more set of callbacks writing to the label.
void WarInfo::RefreshEventTimer() {
  if (_timerSubscriptions) _timerSubscriptions->Clear();
  auto timer = Zov::EventTimer::Instance()->Get(_eventCode);
  // With no running timer the caption is hidden and the time label carries a fixed text instead.
  // This branch also ends the chain when the countdown is over.
  if (!timer || !timer->IsWorking()) {
    WarShow(labelTimeTitle, false);
    X::SetLocalized(labelTime, 105549);
    return;
  }
  WarShow(labelTimeTitle, true);
  // Written at once so that the label doesn't stay empty until the first tick.
  X::SetDHMSFromSeconds(labelTime, timer->RemainSeconds());
  Engine::Ref<WarInfo> self(this);
  _timerSubscriptions->Add(timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self && t) X::SetDHMSFromSeconds(self->labelTime, t->RemainSeconds());
  }));
  // Calling the same method again lets it decide afresh: normally the timer has stopped by then
  // and the fixed text appears.
  _timerSubscriptions->Add(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->RefreshEventTimer();
  }));
}

void WarInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(webimageBanner);
  v(widgetTop);
  // Walks over the addresses of the labels, so the visitor gets the members themselves and not
  // copies. A new label has to be added to this list.
  for (auto* ref : {&labelTimeTitle, &labelTime, &labelPointTitle, &labelPoint, &labelRankTitle, &labelRank,
                    &labelRanking, &labelRankingReward}) {
    v(*ref);
  }
  v(buttonRanking);
  v(buttonRankingReward);
}

// ---- page ----

namespace OccupationPlanet {

// Takes over the references set by the template. The built flags, the blocks already made and the
// information frame belong to the other page and are left out.
WarPage::UiEventOccupationPlanetWar(const UiEventOccupationPlanetWar& other)
    : UiPageForZov(other), labelTitle(other.labelTitle), labelDesc(other.labelDesc),
      labelSpaceMap(other.labelSpaceMap), labelPlanetList(other.labelPlanetList),
      labelPointTitle(other.labelPointTitle), labelShop(other.labelShop), buttonSpaceMap(other.buttonSpaceMap),
      buttonPlanetList(other.buttonPlanetList), buttonShop(other.buttonShop), widgetPoint(other.widgetPoint),
      widgetBottom(other.widgetBottom), widgetInformation(other.widgetInformation),
      scrollviewPoint(other.scrollviewPoint), tablePoint(other.tablePoint),
      pointPageTemplate(other.pointPageTemplate), reddotShop(other.reddotShop) {}

void WarPage::InitializePage() {
  UiPageForZov::InitializePage();
  // Bindings and click handlers are set up once. A second initialisation would otherwise bind the
  // same events again and handle each twice.
  if (_built) return;
  _built = true;
  Engine::Ref<WarPage> self(this);
  auto frame = Engine::Ref<UiFrame>(this);
  EventHandlerExtensions::BindEvent<WarData>(
      frame, [self](const std::shared_ptr<WarData>& data) { if (self && data) self->OnUpdateEventOccupationPlanet(*data); },
      EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::EveneCenter>(
      frame,
      [self](const std::shared_ptr<Zov::Data::Target::EveneCenter>& center) {
        if (self && center) self->OnUpdateEventCenter(*center);
      },
      EventBind::OpenAndClose);
  // The block template is only a source for clones; makePage switches its copies on.
  WarShow(pointPageTemplate, false);
  X::SetLocalized(labelTitle, 102084);
  X::SetLocalized(labelDesc, 105427);
  X::SetLocalized(labelPointTitle, 100719);
  X::SetLocalized(labelSpaceMap, 100027);
  X::SetLocalized(labelPlanetList, 103927);
  X::SetLocalized(labelShop, 105422);
  X::SetClickEvent(buttonSpaceMap, [] { WarRunNode("Zov.Shortcut.Node.OpenUiSpaceMap"); });
  X::SetClickEvent(buttonPlanetList, [] {
    // Opens the list only if its class is registered under that name.
    if (auto page = UI_::FrameClassByName(kWarPlanetList)) UI_::OpenContent(*page, nullptr);
  });
  X::SetClickEvent(buttonShop, [] { WarRunNode("Zov.Shortcut.Node.OpenUiEventOccupationPlanetWarShop"); });
}

// Sets the title, attaches the information frame, builds the list and then scrolls to its start,
// in that order, so the scroll view is reset with the blocks already in it.
void WarPage::OnOpen() {
  UiPageForZov::OnOpen();
  // The title is set only when this page sits inside a content page; opened another way, this step
  // is skipped.
  if (auto content = ParentPage().As<Zov::Scene::Ui::UiContentPage>()) {
    auto data = std::make_shared<Zov::Scene::Ui::UiContentPage::ContentData>();
    data->ContentType = Zov::Scene::Ui::UiContentPage::EContentType::information;
    const auto* row = Zov::Table::Manager::event_base.GetItem(kEventCode);
    // A missing table row or a name id of 0 gives an empty title.
    data->Title = row && row->NAME_ ? ToLocalize(row->NAME_) : std::string();
    content->SetContent(data);
  }
  // Opened on the page each time: the page's frame list wakes it, and so it
  // asks for the status again.
  _information = OpenUiFrame<UiFrameEventOccupationPlanetWarInformation>(false);
  if (_information && widgetInformation) _information->transform()->SetParent(widgetInformation->transform(), false);
  CreateGetPointList();
  if (scrollviewPoint) scrollviewPoint->ResetPosition();
}

// Asks for new data only while the information frame is really on screen. A hidden frame sends its
// own request when it wakes, so nothing is lost by skipping it.
Engine::Ref<WarPage> WarPage::Refresh() {
  if (_information && _information->sceneObject()->activeInHierarchy()) _information->Refresh();
  return Engine::Ref<WarPage>(this);
}

void WarPage::OnClickContentPageRightTopButton() { UI_::OpenHelpList(kHelpList); }

// Builds the two blocks from the table and the texts. It runs from OnOpen but takes effect only
// the first time, so reopening the page doesn't stack the blocks again.
void WarPage::CreateGetPointList() {
  if (_listBuilt) return;
  _listBuilt = true;
  const auto parent = tablePoint ? tablePoint->transform() : transform();
  // Captures the parent by reference, so the lambda must not outlive this function.
  auto makePage = [this, &parent]() -> Engine::Ref<PointPage> {
    // Without a template no blocks are made, and the rest of the method copes with that.
    if (!pointPageTemplate) return {};
    auto page = Engine::Instantiate(pointPageTemplate, parent);
    if (!page) return page;
    WarReset(page->transform(), parent);
    // The template was hidden in InitializePage, so its copy has to be switched on.
    page->sceneObject()->SetActive(true);
    return page;
  };
  std::vector<PointPage::GetPointData> sources;
  for (const auto entry : Zov::Table::Manager::event_get_point.dicData) {
    const auto* row = entry.value;
    // The point table serves other events too; a row counts only if both its event code and its
    // mission code match.
    if (!row || row->EVENT_CODE != kEventCode || row->MISSION_CODE != kPointMissionCode) continue;
    // The last argument is an integer division: a mission code of 35012 gives 35.
    sources.push_back({X::Description(row->VALUE, row->MISSION_CODE, row->TARGET_STRING, row->DESC2_, row->TARGET_INT,
                                      row->MISSION_CODE / 1000),
                       WarPointText(row->POINT)});
  }
  if (auto first = makePage()) {
    first->Set(ToLocalize(105425), std::string(), sources);
    _pages.push_back(first);
  }
  if (auto defence = makePage()) {
    // Starts at "0/s" as a placeholder until the first war data brings the real rate.
    defence->Set(ToLocalize(105426), ToLocalize(105553),
                 {{ToLocalize(105552), Zov::Text::FormatValues("{0}/s", 0)}});
    // A second reference to a block that is also in _pages, kept so that incoming data can find it
    // without searching.
    _defencePage = defence;
    _pages.push_back(defence);
  }
  // The page's marker goes behind the blocks before the table is laid out, the same order as
  // inside a block.
  if (widgetBottom) widgetBottom->transform()->SetAsLastSibling();
  if (tablePoint) tablePoint->Reposition();
  // Comes last because it has to take in the clones made above.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
}

// Rewrites the defence block with the current rate; its row comes back from the pool, so frequent
// updates don't pile up clones. Data that arrives before the list is built is ignored here, and
// the block then keeps "0/s" until the next update.
void WarPage::OnUpdateEventOccupationPlanet(const WarData& data) {
  if (!_defencePage) return;
  _defencePage->Set(ToLocalize(105426), ToLocalize(105553), {{ToLocalize(105552), WarDefencePoints(data.DefensePPS)}});
  // The block has set its own height again, so the page's table has to place the blocks anew.
  if (tablePoint) tablePoint->Reposition();
}

// The dot follows the shop's own event entry, not the war's. A missing entry counts as nothing new
// and gives "0".
void WarPage::OnUpdateEventCenter(const Zov::Data::Target::EveneCenter& center) {
  const auto entry = center.GetEvent(kShopEventCode);
  if (reddotShop) reddotShop->Set(entry && entry->IsReddot() ? std::string("dot") : std::string("0"));
}

void WarPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto* ref : {&labelTitle, &labelDesc, &labelSpaceMap, &labelPlanetList, &labelPointTitle, &labelShop}) v(*ref);
  v(buttonSpaceMap);
  v(buttonPlanetList);
  v(buttonShop);
  v(widgetPoint);
  v(widgetBottom);
  v(widgetInformation);
  v(scrollviewPoint);
  v(tablePoint);
  v(pointPageTemplate);
  v(reddotShop);
  // Blocks made at run time are reported along with the template's references, because no template
  // field names them.
  for (auto& page : _pages) v(page);
  v(_defencePage);
  v(_information);
}

}  // namespace OccupationPlanet
}  // namespace Zov::Scene::Ui::Content::Event
