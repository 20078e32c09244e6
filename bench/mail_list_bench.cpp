// The mail list of one category from the page's own template: filling it with
// 20 and with 1,000 stored mails, and one step of scrolling through it. The
// list is virtualised, so both cost the rows in view, not the mails stored.
#include <benchmark/benchmark.h>

#include "bench_errors.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "data/records/mail_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "ui/kit/element_scroll_view.h"
#include "screens/mail/lists/ui_frame_mail_list.h"
#include "screens/mail/list/ui_mail_list.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace ML = Zov::Scene::Ui::Content::Mail::MailList;

// Without ZOV_SOURCE_DIR the assets are looked for under the working directory, so a run from the
// source root needs no setting.
std::string MailBenchRoot() {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  return source ? source : ".";
}

// Holds one mail list page over a store of the given number of mails. The frame stays null when
// the template does not load, so a benchmark must test it before use.
struct MailListBench {
  explicit MailListBench(int mails) {
    // Clears what an earlier benchmark left in the statics, before the clock, path, tables and
    // store are set up anew.
    Engine::StaticReset::ResetAll();
    clock = std::make_shared<Engine::FakeClock>();
    Engine::FrameLoop::Main().SetClock(clock);
    Engine::Application::SetResourcesPath(MailBenchRoot() + "/assets/resources");
    // The tables come before the store's Reset, so that the store made again takes its system
    // category from these rows.
    Zov::Table::Manager::mail_base.LoadTable(R"([{"KEY": 1, "CATEGORY": "system", "KIND": 1, "SORT": 1}])", false);
    Zov::Table::Manager::mail_normal.LoadTable(
        R"([{"KEY": "system_notice", "OPEN_TYPE": "Normal", "CATEGORY": "system", "ICON": "mail_system"}])", false);
    Zov::Data::Manager::Reset();
    std::vector<std::shared_ptr<P::PacketBaseMail>> list;
    for (int i = 0; i < mails; ++i) {
      auto mail = std::make_shared<P::PacketMailHeader>();
      mail->message_id = "m" + std::to_string(i);
      mail->message_type = "system_notice";
      mail->title = "Mail " + std::to_string(i);
      // Each mail is one second older than the one before: m0 is sent at 1767090000, m999 at
      // 1767089001. No two share a time, so an order by time has no ties.
      mail->send_time = 1767090000 - i;
      mail->is_read = i % 2 == 0;
      mail->is_recv = true;
      list.push_back(mail);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceMailSetAndAdd>("system", list)});
    const auto page = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiMailList");
    if (!page) return;
    object = page->Instantiate();
    object->SetActive(true);
    frame = object->GetComponentInChildren<ML::UiFrameMailList>(true);
    Frame();
  }
  // The body runs before the members are released, so the statics are reset while the clock and
  // the page are still held.
  ~MailListBench() { Engine::StaticReset::ResetAll(); }
  // The clock moves first, so that the step sees a sixtieth of a second gone by.
  void Frame() {
    clock->Advance(1.0 / 60.0);
    Engine::FrameLoop::Main().Step();
  }
  std::shared_ptr<Engine::FakeClock> clock;
  Engine::Ref<Engine::SceneObject> object;
  Engine::Ref<ML::UiFrameMailList> frame;
};

// Filling the list: the category's mails read and the rows in view filled.
void BM_MailListFill(benchmark::State& state) {
  MailListBench bench(static_cast<int>(state.range(0)));
  if (!bench.frame) {
    state.SkipWithError("the mail list template did not load (set ZOV_SOURCE_DIR)");
    return;
  }
  bench.frame->Set("system");
  for (auto _ : state) {
    // No frame is stepped in this loop, so the time is of Refresh and the count alone, without the
    // loop's work.
    bench.frame->Refresh(ML::UiFrameMailList::Location::Front);
    benchmark::DoNotOptimize(bench.frame->MailCount());
  }
  // Read after the timed loop. Near-equal counts for 20 and 1,000 mails show that the rows follow
  // the view and not the store.
  state.counters["rows"] = static_cast<double>(bench.frame->scrollView->ActivateItems().size());
}
BENCHMARK(BM_MailListFill)->Arg(20)->Arg(1000);

// Scrolling: the list moved to another place and its rows filled again.
void BM_MailListScroll(benchmark::State& state) {
  const int mails = static_cast<int>(state.range(0));
  MailListBench bench(mails);
  if (!bench.frame) {
    state.SkipWithError("the mail list template did not load (set ZOV_SOURCE_DIR)");
    return;
  }
  bench.frame->Set("system");
  bench.frame->Refresh(ML::UiFrameMailList::Location::Front);
  int index = 0;
  for (auto _ : state) {
    // Seven shares no factor with 20 or 1,000, so every index comes up before one repeats: with 20
    // mails 7, 14, 1, 8 and so on. A count of zero would divide by zero here.
    index = (index + 7) % mails;
    bench.frame->scrollView->Focus(index, DevKit_::ScrollView_::ElementScrollView::Location::Front);
    // Unlike the filling above, the frame step is part of the time, so work that Focus leaves to
    // the loop is counted too.
    bench.Frame();
  }
}
BENCHMARK(BM_MailListScroll)->Arg(20)->Arg(1000);

}  // namespace

ZOV_BENCH_MAIN();
