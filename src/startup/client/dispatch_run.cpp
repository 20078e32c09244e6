/*
 * Sends a fleet to a map cell by working the dispatch page as a player would, then follows it
 * until it arrives. RunDispatch checks the cell, notes the fleets that already exist, opens the
 * page, taps a preset and the depart button, and waits for a new fleet and for the end of its
 * trip. One deadline spans all the steps, and the caller's frame function drives every wait. Each
 * way out gives an exit code, with its reason recorded through RunReport.
 */
#include "startup/client/dispatch_run.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "core/field/field_position.h"
#include "core/time/timer.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/tables/to_localize.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "startup/client/player_tap.h"
#include "startup/client/run_report.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"

namespace Zov::Startup {

namespace {
using Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting;

// Steps frames until `done` holds. The condition is tested before the deadline, so something
// already true succeeds even when time has run out. An early end by `stop` is reported in the same
// words as a time-out.
bool WaitFor(const std::function<bool()>& done, const RunDeadline& until, const std::function<void()>& frame,
             const std::function<bool()>& stop, const char* waitingFor) {
  while (!done()) {
    if (until.Passed() || (stop && stop())) {
      RunReport::Step(std::string("dispatch: timed out waiting for ") + waitingFor);
      return false;
    }
    frame();
  }
  return true;
}

// The same value as ExitCode::TimedOut in client_run.h; the refusal's 5 lies outside that enum, so
// the two kinds of failure stay apart.
constexpr int kTimedOut = 4;
constexpr int kRefused = 5;

// A player's tap on a button, once a finger reaches it (a popup the game
// opened over the page closed first): 0, else the run's exit code with the
// reason printed (the time-out's, or at once the refusal's when the button
// is missing or something that will not go covers it).
int TapButton(const Engine::Ref<XUIButton>& button, const std::string& name, const RunDeadline& until,
              const std::function<void()>& frame, const std::function<bool()>& stop) {
  if (!button || !button->button) {
    RunReport::Step("dispatch: no " + name + " to tap");
    return kRefused;
  }
  const PlayerTapRun run{"dispatch", frame, [&until] { return until.Passed(); }, stop};
  std::string failure;
  switch (TapAsPlayer(button->button->sceneObject(), name, run, &failure)) {
    case PlayerTapOutcome::Tapped:
      return 0;
    case PlayerTapOutcome::Stopped:
      RunReport::Step("dispatch: stopped before the tap on " + name);
      return kTimedOut;
    case PlayerTapOutcome::Failed:
      break;
  }
  RunReport::Step("dispatch: " + failure);
  // A tap that failed after the deadline counts as a time-out, not as a refusal by the game.
  return until.Passed() ? kTimedOut : kRefused;
}

// Finds the fleet this run sent: its target is the cell and its id is not in `before`. Without
// that set, an older fleet on its way to the same cell would match. Null while the list or the
// fleet is not there yet, so it can be polled.
std::shared_ptr<Zov::Data::Target::Fleet> FleetTo(Engine::Vector2Int cell, const std::set<std::string>& before) {
  const auto fleets = Zov::Data::Manager::Common::FleetInfoList();
  if (!fleets) return nullptr;
  for (const auto& fleet : fleets->fleet_list) {
    if (fleet && !before.count(fleet->FleetId()) && fleet->Location.x == cell.x && fleet->Location.y == cell.y) {
      return fleet;
    }
  }
  return nullptr;
}
}  // namespace

// Reads "12:340" as x 12, y 340. Text without a colon leaves both parts empty and is refused, as
// is "1:2:3", whose second part "2:3" is not all digits.
std::optional<Engine::Vector2Int> ParseDispatchCell(const std::string& text, std::string* error) {
  // Digits alone; more than this many lie beyond any map's cells.
  constexpr size_t kMostDigits = 6;
  auto digits = [](const std::string& part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
  };
  const auto colon = text.find(':');
  const std::string xs = colon == std::string::npos ? std::string() : text.substr(0, colon);
  const std::string ys = colon == std::string::npos ? std::string() : text.substr(colon + 1);
  if (!digits(xs) || !digits(ys)) {
    // A minus before digits is a cell written right but off the map's corner.
    const auto number = [&digits](const std::string& part) {
      return digits(part) || (!part.empty() && part[0] == '-' && digits(part.substr(1)));
    };
    // Only chooses the message: "-3:7" is told about negative coordinates, "a:7" about the form.
    // Both are refused.
    const bool written = number(xs) && number(ys);
    if (error) *error = written ? "takes a cell whose coordinates are not negative: " + text : "takes a cell as X:Y";
    return std::nullopt;
  }
  // The length limit also keeps std::stoi below from overflowing: the largest value it gets is
  // 999999. Leading zeros count towards the length.
  if (xs.size() > kMostDigits || ys.size() > kMostDigits) {
    if (error) *error = "takes a cell inside the map: " + text + " is outside it";
    return std::nullopt;
  }
  return Engine::Vector2Int{std::stoi(xs), std::stoi(ys)};
}

// An empty answer means the cell is on the map. The upper bound is exclusive: with a size of 1000,
// 999 passes and 1000 does not.
std::string DispatchCellProblem(Engine::Vector2Int cell) {
  const int32_t size = Zov::FieldPosition::SectorSize();
  if (cell.x >= 0 && cell.y >= 0 && cell.x < size && cell.y < size) return {};
  return "the cell " + std::to_string(cell.x) + ":" + std::to_string(cell.y) + " is outside the map (0 to " +
         std::to_string(size - 1) + " on each axis)";
}

int RunDispatch(const DispatchRunOptions& options, const std::function<void()>& frame,
                const std::function<bool()>& stop) {
  // Kept as a reference so that the wait for the page sees the clock move as frames run.
  const auto& time = Engine::FrameLoop::Main().Time();
  const RunDeadline until(options.deadlineClock, options.timeoutSeconds);
  const auto cell = options.cell;
  const std::string where = std::to_string(cell.x) + ":" + std::to_string(cell.y);
  if (const std::string problem = DispatchCellProblem(cell); !problem.empty()) {
    RunReport::Step("dispatch: " + problem);
    return kRefused;
  }

  // Must be taken before the depart tap, or the new fleet would be counted among the old ones and
  // never be found.
  std::set<std::string> before;
  if (const auto fleets = Zov::Data::Manager::Common::FleetInfoList()) {
    for (const auto& fleet : fleets->fleet_list) {
      if (fleet) before.insert(fleet->FleetId());
    }
  }
  // What the empty cell's command opens.
  auto page = Zov::UI_::OpenContent<UiDepartSetting>(Zov::Extension::ToLocalize(UiDepartSetting::kTextDepart));
  if (!page) {
    RunReport::Step("dispatch: the dispatch page did not open");
    return kRefused;
  }
  page->SetTargetForFieldOccupation(cell);
  // Setting the target can close the page; that is how a refusal shows here.
  if (!page->IsOpened()) {
    RunReport::Step("dispatch: the page refused the target " + where);
    return kRefused;
  }
  // The page's opening tween ends before it takes taps; a run in a window
  // leaves it up longer, so it is seen before the fleet departs.
  const double settled = time.realtimeSinceStartup + 1.0 + std::max(0.0, options.showPageSeconds);
  WaitFor([&] { return time.realtimeSinceStartup >= settled; }, until, frame, stop, "the page");
  // Without presets the page's own choice of ships stands. A first toggle that is null becomes an
  // empty button, which TapButton refuses.
  if (page->TogglegroupPreset && !page->TogglegroupPreset->Toggles().empty()) {
    const auto& first = page->TogglegroupPreset->Toggles().front();
    if (const int code = TapButton(first ? first->GetComponent<XUIButton>() : Engine::Ref<XUIButton>(),
                                   "the first preset", until, frame, stop)) {
      return code;
    }
  }
  // The battle power as the page shows it for the ships chosen.
  const auto& power = page->LabelBattlepowerMine;
  RunReport::Step("dispatch: " + std::to_string(page->CurrentShipCount()) + " of " +
                  std::to_string(page->MaxShipCount()) + " ships chosen for " + where + ", battle power " +
                  (power && power->label ? power->label->text() : std::string("not shown")) + ", travel time " +
                  std::to_string(page->CalcMoveTime()) + " s");
  if (const int code = TapButton(page->ButtonDepart, "the depart button", until, frame, stop)) return code;
  std::shared_ptr<Zov::Data::Target::Fleet> fleet;
  // The condition also stores what it finds, so `fleet` is set once the wait succeeds.
  if (!WaitFor([&] { return (fleet = FleetTo(cell, before)) != nullptr; }, until, frame, stop, "the new fleet")) {
    return kTimedOut;
  }
  const std::string id = fleet->FleetId();
  const auto& record = fleet->Record();
  // Both are in seconds: a start of 1000 and an end of 1090 print as 90 s. Without a record both
  // are 0.
  const int64_t start = record ? record->start_time : 0, end = record ? record->end_time : 0;
  RunReport::Step("dispatch: fleet " + id + " left for " + where + ", arriving in " + std::to_string(end - start) +
                  " s");
  // Arrived: its trip's end has passed on the game clock and its path left the map.
  const std::string pathId = fleet->EntityId();
  if (!WaitFor(
          [&] {
            // Looked up anew on each pass, since the entities change as frames run. With no entity
            // data the path counts as gone, and the end time alone decides.
            const auto entities = Zov::Data::Manager::Field::Entities();
            const bool onMap = entities && entities->Entities().count(pathId) > 0;
            return Vantel::Utility::Timer::Now() >= Vantel::Utility::Timer::ToEpochFromSeconds(end) && !onMap;
          },
          until, frame, stop, "the fleet's arrival")) {
    return kTimedOut;
  }
  RunReport::Step("dispatch: fleet " + id + " arrived at " + where);
  return 0;
}

}  // namespace Zov::Startup
