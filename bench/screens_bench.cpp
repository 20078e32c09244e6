// The screens: every page and popup of the two template lists opened as the
// client opens it and filled with the look catalogue's sample content, each
// drawing timed alone (the frame instantiated or taken from its pool, filled,
// its first frame laid out and filled with geometry, and the draw order read
// as a renderer reads it); then four lists of 1,000 rows (the mail list, the
// chat, the guild's members, the event list) scrolled by a finger dragged
// through the UI camera, each frame timed with its heap allocations.
//
//   ZOV_SOURCE_DIR=$PWD taskset -c 3 build/release/bench/screens_bench [--frames N] [--screens-only|--lists-only]
//   ... screens_bench --only NAME   the drawings whose name holds NAME, alone (for a profile)
//   ... screens_bench --list NAME   the lists whose name holds NAME, alone (for a profile)
//   ZOV_SCREENS_MARK='NAME|NAME' ... prints the span of each drawing so named on the monotonic
//                                   clock (a profile of it in the full run's world)
//
// Goals: every drawing within a frame (16.6 ms); a scrolled list under 2 ms
// a frame and no allocation a frame once scrolled. Each figure is printed
// beside its goal as a ratio (figure / goal: 1.00x or less meets it).
#include "alloc_counter.h"
#include "answer_every_call.h"
#include "bench_errors.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "core/time/timer.h"
#include "core/ui/ui_frame.h"
#include "core/ui/ui_frame_template_list.h"
#include "data/records/account_records.h"
#include "data/records/event_records.h"
#include "data/records/guild_records.h"
#include "data/records/mail_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/state/state_seams.h"
#include "data/tables/core_text_services.h"
#include "data/tables/event_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "screens/chat/ui_chatting.h"
#include "screens/events/center/ui_event_center.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "screens/guild/membership/members/ui_guild_member.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_toggle.h"
#include "screens/mail/list/ui_mail_list.h"
#include "ui/looks/look_catalog.h"

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Ref;
using Vantel::Framework::UI::UiFrame;
using Vantel::Framework::UI::UiFrameTemplateList;
namespace P = Zov::Data::Source::Packet;

constexpr double kFrameGoalMs = 1000.0 / 60.0;
constexpr double kScrollGoalMs = 2.0;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
// The steady clock is the monotonic one here.
double MonotonicSeconds(Clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }

std::string ScreensBenchRoot() {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  return source ? source : ".";
}

// The loop on a fixed clock and the UI's stand-ins, as the look test's
// fixture holds them: the resources and the string table of the assets, no
// sounds and no trigger reports.
struct ScreensBenchWorld {
  ScreensBenchWorld() {
    Engine::StaticReset::ResetAll();
    clock = std::make_shared<Engine::FakeClock>(1000.0);
    Engine::FrameLoop::Main().SetClock(clock);
    Engine::Screen::SetResolution(720, 1280);
    Engine::Screen::SetSafeArea({0, 0, 720, 1280});
    Zov::Data::StateSeamsOf().PlaySoundUI = [](int32_t) {};
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI = [](const std::string&, bool) {};
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerWait = [](const std::string&, bool) {};
    Zov::Scene::Ui::FrameworkSeamsOf().RequestItemListPurchasable = [](std::function<void(bool, const std::string&)>) {};
    const std::string root = ScreensBenchRoot();
    Engine::Application::SetResourcesPath(root + "/assets/resources");
    std::ifstream strings(root + "/assets/tables/string.txt");
    std::stringstream text;
    text << strings.rdbuf();
    Zov::Table::Manager::str_table.LoadTable(text.str(), false);
  }
  ~ScreensBenchWorld() {
    Engine::Application::SetResourcesPath("");
    Engine::StaticReset::ResetAll();
    Engine::FrameLoop::Main().SetClock(nullptr);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock->Advance(1.0 / 60.0);
      Engine::FrameLoop::Main().Step();
    }
  }
  // The list installed through the facade with the scene the client holds.
  bool Install(const char* listResource) {
    if (!Zov::UI_::Initialize(listResource)) return false;
    UiWidgetsTest::LookScene();
    Step();  // the roots fit their cameras to the screen
    return true;
  }
  std::shared_ptr<Engine::FakeClock> clock;
};

// What the drawing reads of a root once its frame is laid out: the panels in
// draw order, each one's visible widgets in draw order with the geometry
// their last fill left (the vertices counted).
size_t ReadDrawingData(const Ref<Engine::SceneObject>& root) {
  size_t vertices = 0;
  for (const auto& panel : Widgets::Panel::DrawOrder()) {
    if (!panel || !panel->sceneObject()->activeInHierarchy()) continue;
    if (root && !panel->transform()->IsChildOf(root->transform())) continue;
    for (const auto& widget : panel->WidgetsInDrawOrder()) vertices += widget->batchGeometry().positions.size();
  }
  return vertices;
}

struct ScreenTime {
  std::string name;
  double open = 0, fill = 0, layout = 0, drawing = 0;
  size_t vertices = 0;
  bool failed = false;
  double total() const { return open + fill + layout + drawing; }
};

// Every drawing of every frame class of one list, each timed alone; with a
// filter, only the drawings whose name holds it (for a profile of one).
void TimeList(const char* listResource, std::vector<ScreenTime>& out, const std::string& only) {
  ScreensBenchWorld world;
  auto list = UiFrameTemplateList::Load(listResource);
  if (!list || !world.Install(listResource)) {
    std::printf("%s did not load (set ZOV_SOURCE_DIR)\n", listResource);
    return;
  }
  const auto looks = UiWidgetsTest::AllLooks();
  // A run of hundreds of drawings steps the clock past the web queue's
  // time-out: the look catalogue's silent server would stall the queue.
  ZovBench::AnswerEveryCall();
  const char* mark = std::getenv("ZOV_SCREENS_MARK");
  for (const auto& prototype : list->List) {
    const std::type_index type(typeid(*prototype.Get()));
    auto it = looks.find(type);
    if (it == looks.end()) continue;
    const std::string frameName = prototype->sceneObject()->name();
    for (const auto& variant : it->second) {
      ScreenTime t;
      t.name = frameName + (variant.name.empty() ? "" : " (" + variant.name + ")");
      if (!only.empty() && t.name.find(only) == std::string::npos) continue;
      UiWidgetsTest::OpenedLook opened;
      try {
        UiWidgetsTest::BeforeLook(variant);
        const auto start = Clock::now();
        opened = UiWidgetsTest::OpenLook(type, variant);
        const auto isOpen = Clock::now();
        if (opened.frame) {
          variant.fill(opened.frame);
          const auto filled = Clock::now();
          world.Step();
          const auto laidOut = Clock::now();
          auto root = opened.frame->GetComponentInParent<Widgets::UiRoot>(true);
          t.vertices = ReadDrawingData(root ? root->sceneObject() : Ref<Engine::SceneObject>());
          const auto drawn = Clock::now();
          if (mark && ("|" + std::string(mark) + "|").find("|" + t.name + "|") != std::string::npos) {
            // The drawing's span on the monotonic clock, for `perf record -k CLOCK_MONOTONIC`
            // and `perf script --time START,END`: its samples alone, in the full run's world.
            std::fprintf(stderr, "mark %s %.9f,%.9f\n", t.name.c_str(), MonotonicSeconds(start), MonotonicSeconds(drawn));
          }
          t.open = Ms(isOpen - start);
          t.fill = Ms(filled - isOpen);
          t.layout = Ms(laidOut - filled);
          t.drawing = Ms(drawn - laidOut);
          world.Step(2);  // the open tweens settle, as the look test lets them
        } else {
          t.failed = true;
        }
        UiWidgetsTest::PutAwayLook(opened, variant, [&world](int frames) { world.Step(frames); });
      } catch (...) {
        t.failed = true;
      }
      out.push_back(std::move(t));
    }
  }
}

void PrintScreens(const std::vector<ScreenTime>& all) {
  std::vector<const ScreenTime*> timed;
  size_t failed = 0;
  for (const auto& t : all) {
    if (t.failed) {
      ++failed;
      std::printf("  did not open: %s\n", t.name.c_str());
    } else {
      timed.push_back(&t);
    }
  }
  if (timed.empty()) return;
  std::sort(timed.begin(), timed.end(), [](const ScreenTime* a, const ScreenTime* b) { return a->total() > b->total(); });
  std::vector<double> totals;
  for (const auto* t : timed) totals.push_back(t->total());
  std::sort(totals.begin(), totals.end());
  const double median = totals[totals.size() / 2];
  std::printf("\nscreens: %zu drawings opened (%zu did not open), median %.3f ms, slowest %.3f ms\n", timed.size(), failed,
              median, totals.back());
  std::printf("the slowest ten (open + fill + first layout + drawing data = total, vertices drawn):\n");
  for (size_t i = 0; i < std::min<size_t>(10, timed.size()); ++i) {
    const ScreenTime& t = *timed[i];
    std::printf("  %-48s %7.3f + %7.3f + %7.3f + %6.3f = %7.3f ms  %4zu  %.2fx of a frame\n", t.name.c_str(), t.open,
                t.fill, t.layout, t.drawing, t.total(), t.vertices, t.total() / kFrameGoalMs);
  }
  std::vector<const ScreenTime*> over;
  for (const auto* t : timed) {
    if (t->total() > kFrameGoalMs) over.push_back(t);
  }
  std::printf("goal: every one within a frame (%.1f ms): %s (slowest %.2fx, median %.3fx)\n", kFrameGoalMs,
              over.empty() ? "met" : "not met", totals.back() / kFrameGoalMs, median / kFrameGoalMs);
  for (const auto* t : over) std::printf("  over a frame: %s %.3f ms\n", t->name.c_str(), t->total());
}

// --- the lists of 1,000 rows ---

constexpr int kRows = 1000;

std::string ScreensBenchAsset(const std::string& relative) {
  std::ifstream in(ScreensBenchRoot() + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// 1,000 mails in the system category, with the sample mail tables and a
// badge that counts them: a category the server reports empty closes its
// list page, as the client does.
void MailRows() {
  namespace T = Zov::Table;
  T::Manager::mail_base.LoadTable(ScreensBenchAsset("assets/tables/mail_base.txt"), true);
  T::Manager::mail_normal.LoadTable(ScreensBenchAsset("assets/tables/mail_normal.txt"), true);
  // The store made again, so that its categories come from these rows.
  if (!Zov::Data::Manager::Mail::GetCategoryByCategoryId("system")) Zov::Data::Manager::Reset();
  Zov::X::Dict<P::PacketBadge> badges;
  P::PacketBadge system;
  system.unread = kRows / 2;
  system.total = kRows;
  badges["1"] = system;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Badges>(badges)});
  std::vector<std::shared_ptr<P::PacketBaseMail>> mails;
  for (int i = 0; i < kRows; ++i) {
    auto mail = std::make_shared<P::PacketMailHeader>();
    mail->message_id = "m" + std::to_string(i);
    mail->message_type = "system_notice";
    mail->title = "Mail " + std::to_string(i);
    mail->send_time = 1767090000 - i * 60;
    mail->is_read = i % 2 == 0;
    mail->is_recv = true;
    mails.push_back(mail);
  }
  Zov::Data::Manager::Mail::RemoveMailByCategoryId("system");
  P::PacketCategoryCountInformation counts;
  counts.normal = 1;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceMailSetAndAdd>("system", mails),
                                        std::make_shared<P::GetCategoryUnreceive>("system", counts)});
}

void ChatRows() {
  auto account = std::make_shared<P::Account>();
  account->account_id = "bench-me";
  Zov::Data::Manager::UpdateSourceData({account});
  auto& local = Zov::Data::Local::LocalSeamsOf();
  if (!local.ReportActivated) local.ReportActivated = [](const std::string&, bool) {};
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  Zov::Data::SourceDatas notices;
  for (int i = 0; i < kRows; ++i) {
    auto n = std::make_shared<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY>();
    n->object_id = "c" + std::to_string(i);
    n->chat_type = 0;
    n->message = i % 5 == 0 ? "A longer line that wraps over two rows of the bubble, sent from the outer rim at 120:340"
                            : "Line " + std::to_string(i);
    n->account_id = i % 7 == 0 ? "bench-me" : "other-" + std::to_string(i % 13);
    n->sender_name = "Sender " + std::to_string(i % 13);
    n->guild_short_name = "SUN";
    n->language = "ENG";
    n->timestamp = now - (kRows - i) * 10;
    notices.push_back(n);
  }
  Zov::Data::Manager::UpdateSourceData(notices);
}

std::vector<P::AccountSummary> MemberRows() {
  std::vector<P::AccountSummary> members;
  for (int i = 0; i < kRows; ++i) {
    P::AccountSummary m;
    m.account_id = "m" + std::to_string(i);
    m.name = "Member " + std::to_string(i);
    m.guild_rank = i == 0 ? 5 : 1 + i % 4;
    m.level = 30 + i % 20;
    m.force_value = 2'000'000'000 - i;
    m.profile_image = "1";
    members.push_back(m);
  }
  return members;
}

std::shared_ptr<Zov::Data::Target::Guild> GuildWithMembers() {
  auto guild = std::make_shared<P::Guild>();
  guild->guild_id = 7;
  guild->name = "Bench guild";
  guild->emblem = "1";
  guild->rank_names = {"Rookie", "Member", "Officer", "Vice", "Leader"};
  guild->permissions = {-1, -1, -1, -1};
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::MyGuild>(7, 5), guild, std::make_shared<P::GuildMemberList>(MemberRows())});
  return Zov::Data::Manager::Guild::GuildData();
}

// A lobby of 1,000 running events, each with a row of its own.
void EventRows() {
  namespace T = Zov::Table;
  T::InstallCoreTextServices();
  std::string rows = "[";
  for (int i = 0; i < kRows; ++i) {
    if (i) rows += ",";
    rows += R"({"KEY":)" + std::to_string(10000 + i) + R"(,"PAGE_BIT":257,"_NAME":190101,"_DESC":190102,"VIEW_TIME":1,"SORT_EVENT":)" +
            std::to_string(i) + "}";
  }
  rows += "]";
  T::Manager::event_base.LoadTable(rows, true);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto lobby = std::make_shared<P::EveneLobby>();
  for (int i = 0; i < kRows; ++i) {
    auto& record = lobby->emplace_back();
    record.event_code = 10000 + i;
    record.start_time = now - 3600;
    record.end_time = now + 86400 + i * 60;
  }
  Zov::Data::Manager::UpdateSourceData({lobby});
}

// The scroll view of the frame that holds the most content beyond its view.
Ref<Widgets::ScrollView> TallestScrollView(const Ref<UiFrame>& frame) {
  // A virtualised list holds only the rows in view: its own view is the one.
  for (const auto& element : frame->GetComponentsInChildren<DevKit_::ScrollView_::ElementScrollView>()) {
    if (!element->sceneObject()->activeInHierarchy()) continue;
    auto view = element->ScrollView();
    if (view && view->canMoveVertically()) return view;
  }
  Ref<Widgets::ScrollView> best;
  float bestHeight = 0;
  for (const auto& view : frame->GetComponentsInChildren<Widgets::ScrollView>()) {
    if (!view->sceneObject()->activeInHierarchy() || !view->canMoveVertically()) continue;
    const auto b = view->bounds();
    const float height = b.size().y;
    if (height > bestHeight) bestHeight = height, best = view;
  }
  return best;
}

struct ScrollFigures {
  int frames = 0;
  double median = 0, p95 = 0, slowest = 0;
  double allocations = 0;
  float moved = 0;
};

// Where a finger goes down on a list: on the row nearest the middle of the
// view's clipping region, as a player puts it on a row, so the press reaches
// the row's drag handler and through it the scroll view; the view's own
// origin when no row takes drags.
Engine::Vector2 ScrollBenchTouchPoint(const Ref<Widgets::ScrollView>& view, const Ref<Engine::Camera>& camera) {
  Engine::Vector3 middle = view->transform()->position();
  if (auto panel = view->panel()) {
    const auto corners = panel->worldCorners();
    middle = (corners[0] + corners[2]) * 0.5f;
  }
  Engine::Vector3 best = view->transform()->position();
  float bestDistance = 1e30f;
  for (const auto& drag : view->sceneObject()->GetComponentsInChildren<Widgets::DragScrollView>()) {
    if (!drag->sceneObject()->activeInHierarchy()) continue;
    if (!drag->sceneObject()->GetComponent<Widgets::BoxCollider>()) continue;
    const Engine::Vector3 at = drag->transform()->position();
    const float d = std::fabs(at.y - middle.y) + std::fabs(at.x - middle.x);
    if (d < bestDistance) bestDistance = d, best = at;
  }
  const Engine::Vector3 screen = camera->WorldToScreenPoint(best);
  return Engine::Vector2(screen.x, screen.y);
}

// Finger strokes up (or down) from a row near the view's middle, one frame each step:
// 16 moves of 40 pixels and a lift, again and again, so the list glides on
// between. Where the finger goes down is found before the frame's clock
// starts; the frame is the loop's step.
ScrollFigures Scroll(ScreensBenchWorld& world, const Ref<Widgets::ScrollView>& view, int frames, int warmFrames,
                     float stroke) {
  ScrollFigures f;
  auto root = view->sceneObject()->GetComponentInParent<Widgets::UiRoot>(true);
  const auto camera = root->uiCamera()->camera();
  const Engine::Vector3 startPosition = view->transform()->localPosition();
  const float startOffset = view->panel() ? view->panel()->clipOffset().y : 0.0f;
  int step = 0;
  Engine::Vector2 down;
  const auto touch = [&] {
    const int phase = step % 18;
    if (phase == 0) down = ScrollBenchTouchPoint(view, camera);
    const Engine::Vector2 at(down.x, down.y + stroke * 40.0f * static_cast<float>(std::min(phase, 16)));
    if (phase == 0) {
      Engine::Input::BeginTouch(0, at);
    } else if (phase <= 16) {
      Engine::Input::MoveTouch(0, at);
    } else {
      Engine::Input::EndTouch(0, at);
    }
    ++step;
    world.clock->Advance(1.0 / 60.0);
  };
  for (int i = 0; i < warmFrames; ++i) {
    touch();
    Engine::FrameLoop::Main().Step();
  }
  std::vector<double> times;
  times.reserve(static_cast<size_t>(frames));
  const char* sample = std::getenv("ZOV_ALLOC_SAMPLES");
  uint64_t allocations = 0;
  if (sample) ZovBench::StartSampling(std::strtoull(sample, nullptr, 10));
  for (int i = 0; i < frames; ++i) {
    touch();
    ::sched_yield();
    const uint64_t before = ZovBench::Allocations();
    const auto start = Clock::now();
    Engine::FrameLoop::Main().Step();
    times.push_back(Ms(Clock::now() - start));
    allocations += ZovBench::Allocations() - before;
  }
  if (sample) {
    ZovBench::StopSampling();
    std::fprintf(stderr, "@@\n");
  }
  std::sort(times.begin(), times.end());
  const auto at = [&](double q) { return times[std::min(times.size() - 1, static_cast<size_t>(q * times.size()))]; };
  f.frames = frames;
  f.median = at(0.5);
  f.p95 = at(0.95);
  f.slowest = times.back();
  f.allocations = static_cast<double>(allocations) / frames;
  // A virtualised list moves its rows, a plain one its panel: either shows
  // in the panel's position or its clip offset.
  const float moved = view->transform()->localPosition().y - startPosition.y;
  const float offsetMoved = view->panel() ? view->panel()->clipOffset().y - startOffset : 0.0f;
  f.moved = std::fabs(moved) >= std::fabs(offsetMoved) ? moved : -offsetMoved;
  Engine::Input::EndTouch(0, down);
  world.Step();
  return f;
}

struct ListCase {
  const char* name;
  std::type_index type;
  std::function<void(const Ref<UiFrame>&)> fill;
  // The way the finger strokes: up the screen, or down for a list that opens
  // at its newest row at the bottom (the chat), as a player reads back.
  float stroke = 1.0f;
};

void TimeLists(int frames, const std::string& only) {
  using ML = Zov::Scene::Ui::Content::Mail::MailList::UiMailList;
  using Chat = Zov::Scene::Ui::Content::Chatting::UiChatting;
  using Members = Zov::Scene::Ui::Content::Guild::GuildMember::UiGuildMember;
  using Events = Zov::Scene::Ui::Content::Event::Center::UiEventCenter;
  const ListCase cases[] = {
      {"the mail list", typeid(ML), [](const Ref<UiFrame>& f) {
         MailRows();
         f.As<ML>()->SetData("system");
       }},
      {"the chat", typeid(Chat),
       [](const Ref<UiFrame>& f) {
         ChatRows();
         f.As<Chat>()->SetVieMessageGroup(std::string("all"));
       },
       -1.0f},
      {"the guild's members", typeid(Members), [](const Ref<UiFrame>& f) {
         auto page = f.As<Members>();
         page->SetContent(GuildWithMembers(), MemberRows());
         for (const auto& group : {page->rank1, page->rank2, page->rank3, page->rank4}) group->SetToggle(true);
       }},
      {"the event list", typeid(Events), [](const Ref<UiFrame>&) { EventRows(); }},
  };
  std::printf("\nlists of %d rows scrolled by a finger, %d frames each once scrolled:\n", kRows, frames);
  std::printf("%-22s %9s %9s %9s %12s %10s  %s\n", "list", "median", "95th", "slowest", "allocations", "moved", "goal");
  for (const auto& c : cases) {
    if (!only.empty() && std::string(c.name).find(only) == std::string::npos) continue;
    ScreensBenchWorld world;
    if (!world.Install(UiFrameTemplateList::kBundleListResource)) {
      std::printf("the game list did not load (set ZOV_SOURCE_DIR)\n");
      return;
    }
    (void)UiWidgetsTest::AllLooks();  // the areas' stand-ins for the server and the icons
    UiWidgetsTest::IconTemplates();
    UiWidgetsTest::Variant plain{"", c.fill};
    UiWidgetsTest::BeforeLook(plain);
    const auto opened = UiWidgetsTest::OpenLook(c.type, plain);
    if (!opened.frame) {
      std::printf("%-22s did not open\n", c.name);
      continue;
    }
    c.fill(opened.frame);
    world.Step(5);
    const auto view = TallestScrollView(opened.frame);
    if (!view) {
      std::printf("%-22s has no scroll view with content beyond it\n", c.name);
      continue;
    }
    if (std::getenv("ZOV_SCROLL_TRACE")) {
      const auto b = view->bounds();
      std::fprintf(stderr, "%s: scroll view %s, content %.0f high, %zu rows taking drags\n", c.name,
                   view->sceneObject()->name().c_str(), b.size().y,
                   view->sceneObject()->GetComponentsInChildren<Widgets::DragScrollView>().size());
    }
    const ScrollFigures f = Scroll(world, view, frames, 180, c.stroke);
    const bool met = f.median < kScrollGoalMs && f.allocations == 0;
    // A list the finger did not move was not scrolled: its figures are of
    // frames with a finger on it, not of scrolling.
    const bool moved = std::fabs(f.moved) >= 1.0f;
    std::printf("%-22s %6.3f ms %6.3f ms %6.3f ms %12.1f %10.0f  %.2fx of 2 ms (95th %.2fx), %s\n", c.name, f.median,
                f.p95, f.slowest, f.allocations, f.moved, f.median / kScrollGoalMs, f.p95 / kScrollGoalMs,
                !moved ? "not measured: the drag did not move it"
                       : met ? "met" : (f.median < kScrollGoalMs ? "not met: allocates" : "not met"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  ZovBench::WatchErrors();
  int frames = 600;
  bool screens = true, lists = true;
  std::string only, onlyList;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--screens-only") == 0) {
      lists = false;
    } else if (std::strcmp(argv[i], "--lists-only") == 0) {
      screens = false;
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      only = argv[++i];
      lists = false;
    } else if (std::strcmp(argv[i], "--list") == 0 && i + 1 < argc) {
      onlyList = argv[++i];
      screens = false;
    } else {
      std::fprintf(stderr, "usage: %s [--frames N] [--screens-only|--lists-only|--only NAME|--list NAME]\n", argv[0]);
      return 2;
    }
  }
  if (screens) {
    std::vector<ScreenTime> all;
    TimeList(UiFrameTemplateList::kIntroListResource, all, only);
    TimeList(UiFrameTemplateList::kBundleListResource, all, only);
    PrintScreens(all);
  }
  if (lists) TimeLists(frames, onlyList);
  return ZovBench::ErrorVerdict(0);
}
