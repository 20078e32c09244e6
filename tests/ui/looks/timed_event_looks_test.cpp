// The timed event pages' drawings in the look test: the exploration gate with
// a running, a coming and an absent event.
#include <memory>

#include "core/time/timer.h"
#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/core_text_services.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "looks.h"
#include "ui/events/adventuregate/ui_adventure_gate.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;

void TimedEventLooksGate() {
  namespace T = Zov::Table;
  T::InstallCoreTextServices();
  T::Manager::event_base.LoadTable(
      R"([{"KEY":116,"PAGE_BIT":9,"_NAME":190101},{"KEY":118,"PAGE_BIT":8,"_NAME":190103},
          {"KEY":119,"PAGE_BIT":8,"_NAME":190105}])",
      true);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto lobby = std::make_shared<P::EveneLobby>();
  const struct {
    int32_t code;
    int64_t start, end;
  } events[] = {{116, -3600, 90000}, {118, 86400, 345600}};
  for (const auto& e : events) {
    auto& record = lobby->emplace_back();
    record.event_code = e.code;
    record.start_time = now + e.start;
    record.end_time = now + e.end;
  }
  Zov::Data::Manager::UpdateSourceData({lobby});
}

void AddTimedEventLooks(Looks& looks) {
  using Zov::Scene::Ui::Content::Event::AdventureGate::UiAdventureGate;
  looks[typeid(UiAdventureGate)] = {{"", [](const Ref<UiFrame>&) { TimedEventLooksGate(); }}};
}

const LookArea kTimedEventArea(AddTimedEventLooks);

}  // namespace
}  // namespace UiWidgetsTest
