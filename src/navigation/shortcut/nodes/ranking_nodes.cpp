/*
 * Opens the ranking overview directly, and a single ranking list only after its data has been
 * fetched from the server. For a list, slot 0 is turned into a kind, the kind picks a table row
 * with its name and two text ids, and RankingSend issues the matching request for the sector from
 * RankingSectorId. The answer then either opens the list with the stored ranking or fails the
 * step. A new kind needs both a table row and a case in the switch.
 */
#include "navigation/shortcut/nodes/ranking_nodes.h"
#include "navigation/shortcut/step_send.h"

#include <charconv>
#include <functional>
#include <memory>

#include "core/ui/ui_seam.h"
#include "data/records/record_context.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/ranking.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "field/world/sector_manager.h"
#include "net/protocol/ranking/ranking_calls.h"
#include "net/web_manager.h"
#include "platform/engine/seam.h"
#include "data/store/categories/module.h"
#include "data/state/base/module_data.h"
#include "screens/council/ranking/ui_ranking.h"
#include "screens/council/ranking/ui_ranking_list.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

namespace {

namespace W = Zov::Net::Web::Protocol;
using RankingKind = OpenUiRankingList::RankingType;
using Scene::Ui::Content::Ranking::UiRankingList;
using Zov::Extension::ToLocalize;

// One ranking kind: the name stored in slot 0, and the text ids of the value column's heading and
// of the ranking's type.
struct RankingRow {
  RankingKind kind;
  const char* name;
  int32_t column;
  int32_t typeText;
};
constexpr RankingRow kRankingRows[] = {
    {RankingKind::GuildForce, "GuildForce", 101925, 103114},
    {RankingKind::GuildKillCount, "GuildKillCount", 102777, 103115},
    {RankingKind::UserForce, "UserForce", 101925, 103116},
    {RankingKind::UserKillCount, "UserKillCount", 102777, 103117},
    {RankingKind::UserCommanderLevel, "UserCommanderLevel", 103123, 103119},
    {RankingKind::UserCommandCenterLevel, "UserCommandCenterLevel", 100001, 103118},
};

// Null for None and for a number cast to a kind that has no row; callers must check.
const RankingRow* RankingRowOf(RankingKind kind) {
  for (const auto& row : kRankingRows) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// Sends the kind's call; `open` runs with the kind's data once it succeeded.
template <class TCall>
void RankingSend(int64_t sector, std::function<std::shared_ptr<Data::Target::Ranking::IRanking>()> data,
                 std::function<void(const std::shared_ptr<Data::Target::Ranking::IRanking>&)> open,
                 std::function<void()> failed) {
  auto call = std::make_shared<TCall>(sector);
  // A late answer, after the HUD the step ran over has closed, fails it.
  SendForStep(
      [failed](ResultEndProcess) { failed(); }, call,
      [data, open, failed](TCall& done) {
        if (done.IsSuccess()) {
          // The ranking is fetched through the getter only now, after the answer has succeeded, so
          // the page is not handed what was stored before the request.
          open(data());
        } else {
          failed();
        }
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

}  // namespace

void OpenUiRanking::SetParentShortcutNodeValue(FindBuildedModule* parent) {
  if (!parent) return;
  // Without a ranking module the parent gets an empty id, which replaces an id left from an
  // earlier run.
  auto module = Data::Manager::Module::GetUnique(Data::EModuleType::rank);
  parent->SetModuleID(module ? module->ModuleId() : std::string());
}

void OpenUiRanking::Process() {
  UI_::OpenContent<Scene::Ui::Content::Ranking::UiRanking>(std::string());
  EndProcess(ResultEndProcess::Success);
}

OpenUiRankingList& OpenUiRankingList::SetRankingType(RankingType type) {
  SetValue(0, std::string(Name(type)));
  return *this;
}

const char* OpenUiRankingList::Name(RankingType type) {
  const auto* row = RankingRowOf(type);
  return row ? row->name : "None";
}

// Names are tried first, then a whole decimal number. "UserForce" gives its kind through the
// table, while "99" is cast unchecked and comes back as a value outside the enum's names. Empty
// text, "None" and "3x" all give None.
OpenUiRankingList::RankingType OpenUiRankingList::GetRankingType() const {
  const std::string text = GetValue<std::string>(0);
  for (const auto& row : kRankingRows) {
    if (text == row.name) return row.kind;
  }
  int32_t number = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, number);
  if (text.empty() || ec != std::errc() || ptr != end) return RankingType::None;
  return static_cast<RankingType>(number);
}

// The sector whose ranking is asked for: the one the camera looks at, or the player's own server
// in the lobby or when the viewed id is negative. A viewed id of 0 counts as a sector.
int64_t OpenUiRankingList::RankingSectorId() {
  const auto& lobby = Data::Local::LocalSeamsOf().IsGameModeLobby;
  // The installed check must stay first, as it guards the call; with nothing installed the game
  // counts as outside the lobby.
  const bool inLobby = Engine::SeamInstalled("Zov::Data::Local::LocalSeamsOf().IsGameModeLobby", lobby) && lobby();
  const int32_t viewed = Scene::Field::Sector::Manager::CurrentLookAtSectorId();
  if (inLobby || viewed < 0) return Data::Source::Packet::RecordContext::MyServerId();
  return viewed;
}

// Refuses None only. A number without a row, such as 99, gets past this and is failed in Process.
bool OpenUiRankingList::InspectProcess() { return GetRankingType() != RankingType::None; }

void OpenUiRankingList::Process() {
  const RankingKind kind = GetRankingType();
  const RankingRow* row = RankingRowOf(kind);
  auto end = EndLater();
  if (!row) {
    // A number outside the six kinds has no request: the step ends as failed.
    end(ResultEndProcess::Fail);
    return;
  }
  // Both texts are resolved before sending and captured by value, because the answer arrives after
  // Process has returned and its locals are gone.
  const std::string column = ToLocalize(row->column);
  const std::string typeText = ToLocalize(row->typeText);
  auto open = [end, column, typeText](const std::shared_ptr<Data::Target::Ranking::IRanking>& data) {
    auto page = UI_::OpenContent<UiRankingList>(std::string());
    // The empty third argument sits between the column heading and the type text; keep the order,
    // as all three are texts and a swap would compile.
    if (page) page->SetData(data, column, "", typeText);
    end(ResultEndProcess::Success);
  };
  auto failed = [end] { end(ResultEndProcess::Fail); };
  using R = Data::Manager::Ranking;
  const int64_t sector = RankingSectorId();
  // Each case pairs a request type with the getter for the same ranking. The compiler does not
  // check the pairing, since every getter is passed as the same function type; a mismatch would
  // show one ranking under another's headings.
  switch (kind) {
    case RankingKind::GuildForce:
      RankingSend<W::RankingGuildForce>(sector, [] { return R::GuildForce(); }, open, failed);
      break;
    case RankingKind::GuildKillCount:
      RankingSend<W::RankingGuildKillCount>(sector, [] { return R::GuildKillCount(); }, open, failed);
      break;
    case RankingKind::UserForce:
      RankingSend<W::RankingUserForce>(sector, [] { return R::UserForce(); }, open, failed);
      break;
    case RankingKind::UserKillCount:
      RankingSend<W::RankingUserKillCount>(sector, [] { return R::UserKillCount(); }, open, failed);
      break;
    case RankingKind::UserCommanderLevel:
      RankingSend<W::RankingUserCommanderLevel>(sector, [] { return R::UserCommanderLevel(); }, open, failed);
      break;
    case RankingKind::UserCommandCenterLevel:
      RankingSend<W::RankingUserCommandCenterLevel>(sector, [] { return R::UserCommandCenterLevel(); }, open, failed);
      break;
    case RankingKind::None:
      end(ResultEndProcess::Fail);
      break;
  }
}

}  // namespace Zov::Shortcut::Node
