// The guild's battle record and its rows.
#include "screens/guild/battle/ui_guild_battle_history.h"

#include <algorithm>
#include <memory>

#include "core/number/number.h"
#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "data/records/guild_war_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBattle {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace P = Zov::Data::Source::Packet;
using HistoryPage = UiGuildBattleHistory;
using HistoryRow = UiGuildBattleHistoryItem;

// The lambda runs while the program's static objects are initialized, so both types get registered
// as a side effect; the bool itself carries no information. The field names are plain strings, so
// the compiler does not check them against the members beside them.
const bool kGuildBattleHistoryTypes = [] {
  Engine::TemplateTypes::Register<HistoryRow>(HistoryRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("spriteType", &HistoryRow::spriteType)
      .Field("labelAttackerResult", &HistoryRow::labelAttackerResult)
      .Field("labelAttackerName", &HistoryRow::labelAttackerName)
      .Field("labelDefenderResult", &HistoryRow::labelDefenderResult)
      .Field("labelDefenderName", &HistoryRow::labelDefenderName)
      .Field("labelTime", &HistoryRow::labelTime);
  Engine::TemplateTypes::Register<HistoryPage>(HistoryPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelType", &HistoryPage::labelType)
      .Field("labelAttacker", &HistoryPage::labelAttacker)
      .Field("labelDefender", &HistoryPage::labelDefender)
      .Field("labelTime", &HistoryPage::labelTime)
      .Field("scrollview", &HistoryPage::scrollview)
      .Field("scrollviewitemBattleHistoryItem", &HistoryPage::scrollviewitemBattleHistoryItem);
  return true;
}();

constexpr int32_t kTextWin = 103160;
constexpr int32_t kTextLose = 103161;
constexpr int32_t kColorWin = 10;
constexpr int32_t kColorLose = 11;

std::shared_ptr<Zov::Data::Target::GuildBattleHistoryList> HistoryList() {
  return Zov::Data::Manager::Guild::GuildBattleHistory();
}

// A missing list counts as 0, so callers treat "no list" and "an empty list" alike.
size_t HistoryCount() {
  auto list = HistoryList();
  return list ? list->battleHistory.size() : 0;
}

// A side's name as a player typed it, after its guild's short name.
std::string HistorySide(const std::string& shortName, const std::string& name) {
  // Escaping comes after the join, so markup characters in the short name are neutralized as well
  // as those in the name.
  return Widgets::EscapeMarkup(X::ToFullName(shortName, name));
}

}  // namespace

// ---- row ----

HistoryRow::UiGuildBattleHistoryItem(const UiGuildBattleHistoryItem& other)
    : IScrollViewItem(other), spriteType(other.spriteType), labelAttackerResult(other.labelAttackerResult),
      labelAttackerName(other.labelAttackerName), labelDefenderResult(other.labelDefenderResult),
      labelDefenderName(other.labelDefenderName), labelTime(other.labelTime) {}

// Writes the icon and every label whatever the record holds, so a row that showed another battle
// before keeps nothing of it.
void HistoryRow::Set(const P::GuildBattleHistory& record) {
  X::SetText(labelAttackerName, HistorySide(record.attacker_guild_short_name, record.attacker_name));
  X::SetText(labelDefenderName, HistorySide(record.defender_guild_short_name, record.defender_name));
  // The clock is cut to whole seconds first: at 1000.9 a battle from 940 is 60 seconds old. A
  // battle_time ahead of the clock, say 1003, would give -3 and is held at 0.
  const int64_t ago = std::max<int64_t>(
      0, Zov::Number::Subtract(Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond()), record.battle_time));
  X::SetText(labelTime, X::ToAgo(Engine::TimeSpan::FromSecondsWhole(ago)));
  auto guild = Zov::Data::Manager::Guild::GuildData();
  // Without guild data this is false, and the row gets the defence icon.
  const bool ours = guild && record.attacker_guild_id == guild->guild_id;
  X::SetIconBase(spriteType, ours ? "icon_attack" : "icon_defence");
  // One flag decides both sides, so they always show opposite results: an attacker's win puts
  // kTextWin in kColorWin on the attacker and kTextLose in kColorLose on the defender.
  X::SetLocalized(labelAttackerResult, record.is_attacker_win ? kTextWin : kTextLose);
  X::SetColor(labelAttackerResult, record.is_attacker_win ? kColorWin : kColorLose);
  X::SetLocalized(labelDefenderResult, record.is_attacker_win ? kTextLose : kTextWin);
  X::SetColor(labelDefenderResult, record.is_attacker_win ? kColorLose : kColorWin);
}

void HistoryRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(spriteType);
  for (auto* ref : {&labelAttackerResult, &labelAttackerName, &labelDefenderResult, &labelDefenderName, &labelTime}) {
    v(*ref);
  }
}

// ---- page ----

HistoryPage::UiGuildBattleHistory(const UiGuildBattleHistory& other)
    : UiPageForZov(other), IScrollViewController(other), labelType(other.labelType),
      labelAttacker(other.labelAttacker), labelDefender(other.labelDefender), labelTime(other.labelTime),
      scrollview(other.scrollview), scrollviewitemBattleHistoryItem(other.scrollviewitemBattleHistoryItem) {}

HistoryPage::~UiGuildBattleHistory() {
  // InitializePage hands the scroll view a plain pointer to this page; it is withdrawn here so
  // that the scroll view does not keep a pointer to a destroyed page.
  if (scrollview) scrollview->SetController(nullptr);
}

void HistoryPage::InitializePage() {
  UiPageForZov::InitializePage();
  // The listener and the event binding below must be added only once. A second pass would make one
  // bottom scroll call OnBottomScroll twice.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelType, 103157);
  X::SetLocalized(labelAttacker, 103158);
  X::SetLocalized(labelDefender, 103159);
  X::SetLocalized(labelTime, 102589);
  // This object only serves as the pattern for the rows, so it is itself kept hidden.
  if (scrollviewitemBattleHistoryItem) scrollviewitemBattleHistoryItem->sceneObject()->SetActive(false);
  Engine::Ref<HistoryPage> self(this);
  if (scrollview) {
    scrollview->Initialize(this);
    scrollview->onBottomScroll.AddListener([self] {
      if (self) self->OnBottomScroll();
    });
  }
  // Later pages reach the screen through this binding, since the answer handler in OnBottomScroll
  // does not rebuild the rows itself. Location::None is used here, whereas the first page after
  // opening is built with Location::Front.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildBattleHistoryList>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (self && self->scrollview) {
          self->scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
        }
      },
      EventBind::OpenAndClose);
}

void HistoryPage::OnOpen() {
  UiPageForZov::OnOpen();
  // Records from an earlier visit are dropped before page 0 is requested, and _page restarts with
  // them, because OnBottomScroll relies on the record count and _page belonging together.
  if (auto list = HistoryList()) list->Clear();
  _page = 0;
  Engine::Ref<HistoryPage> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildBattleHistory>(0),
      [self](W::GuildBattleHistory& call) {
        if (call.IsSuccess() && self->scrollview) {
          self->scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
        }
      },
      nullptr, nullptr, LockType::Delayed);
}

void HistoryPage::OnBottomScroll() {
  const size_t count = HistoryCount();
  // Zero needs its own exit: 0 divides evenly by any page size and would pass the full-page test
  // below.
  if (count == 0) return;
  // A page size that is no size never asks for more (and divides nothing).
  const int32_t pageSize = Zov::Table::Manager::game_config.GetInt("ALLIANCE_STATUS_LIST_PAGING_NUM");
  // A remainder means that the last page came back short, so there is nothing more to fetch. With
  // a page size of 20, 40 records lead to another request, while 47 leave 7 over and stop here.
  if (pageSize <= 0 || count % static_cast<size_t>(pageSize) != 0) return;
  // One request at a time: until the answer arrives _page is unchanged, so a second scroll would
  // ask for the same page again.
  if (_lock) return;
  _lock.Sent(*this);
  Engine::Ref<HistoryPage> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildBattleHistory>(_page + 1),
      [self](W::GuildBattleHistory& call) {
        // The lock is released before the result is looked at, so an unsuccessful answer does not
        // block paging. _page then stays put, and the next bottom scroll asks for the same page
        // again.
        self->_lock.Clear();
        if (call.IsSuccess()) ++self->_page;
      },
      nullptr, nullptr, LockType::Delayed);
}

void HistoryPage::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitemBattleHistoryItem) return;
  // The same template is pushed once per record, which makes a row's index the index of its record
  // in OnUpdateScrollViewInstance.
  for (size_t i = 0; i < HistoryCount(); ++i) buildMeta.push_back(scrollviewitemBattleHistoryItem);
}

void HistoryPage::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<HistoryRow>();
  auto list = HistoryList();
  // The list is read afresh here and may have shrunk since the rows were built, for instance when
  // OnOpen cleared it; an index beyond its end leaves the row untouched.
  if (!row || !list || index < 0 || static_cast<size_t>(index) >= list->battleHistory.size()) return;
  row->Set(list->battleHistory[static_cast<size_t>(index)]);
}

void HistoryPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto* ref : {&labelType, &labelAttacker, &labelDefender, &labelTime}) v(*ref);
  v(scrollview);
  v(scrollviewitemBattleHistoryItem);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBattle
