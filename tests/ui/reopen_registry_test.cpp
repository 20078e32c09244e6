// Reopened equals fresh: every frame of the two template lists that the
// pool hands out is opened on one drawing's state and worn (each input typed
// into, each toggle flipped, each list scrolled to its end, nothing tapped
// that sends), closed, and opened again on a second state: a second player's
// state built apart from every drawing (another account, guild, event, mails
// and items, SecondSampleState below), posted over the frame's last drawing.
// What it shows then (the shown objects with their texts, sprites, textures,
// toggles, inputs, interactable flags and the number of click handlers of
// each button) and where each shown button leads (the call it sends, with its
// request, and the frames, boxes and toasts it opens) must equal what a fresh
// instance shows and leads to, opened on that second state after the same
// history of the store. The hand-out sets shown flags, sprites, states,
// toggles and inputs back; texts and handlers are each fill's to set whole.
//
// A frame that still differs is listed in KeptOnPurpose below with the
// reason: what it keeps on purpose (a fold, a tab), or what it is still
// found to keep. The list only shrinks: a listed frame that opens again as
// fresh is said in the output, so that it can be taken off.
//
// To look into one frame: ZOV_REOPEN_ONLY=<part of its class name> runs only
// the frames whose names hold it, ZOV_REOPEN_ALL=1 reports the listed frames'
// differences too, and ZOV_REOPEN_TRACE=1 prints where each button leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_frame_template_list.h"
#include "core/ui/ui_page.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/event_records.h"
#include "data/records/guild_records.h"
#include "data/records/mail_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "net/web_manager.h"
#include "looks/look_catalog.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "shown_lines.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_popup_page.h"
#include "widgets/widgets_fixture.h"

namespace UiWidgetsTest {

namespace {

using Vantel::Framework::UI::UiFramePool;
using Vantel::Framework::UI::UiFrameTemplateList;

// Frames whose second opening may differ from a fresh one, with the reason.
const std::map<std::string, std::string>& KeptOnPurpose() {
  static const std::map<std::string, std::string> kept = {
      {"Zov::Scene::Ui::Content::Guild::GuildDailyQuest::UiPopupGuildRecommend",
       "kept on purpose: its invitation message is drawn at random once per popup instance, as it is made"},
      {"Zov::Scene::Ui::Content::UiBottomShortcut",
       "kept on purpose: the HUD's fold state of the mission banner"},
      {"Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuilding",
       "kept on purpose: the fold state of each building kind"},
      {"Zov::Scene::Ui::Content::Module::Shelter::UiShelterHouse",
       "kept on purpose: the tab last chosen"},
      {"Zov::Scene::Ui::Content::Module::FundCenter::AttendanceBook::UiAttendanceBook",
       "kept on purpose: the tab last chosen"},
      {"Zov::Scene::Ui::Content::Guild::GuildResearch::Popup::UiPopupGuildResearchDonation",
       "its drawing posts the research state after the popup opened and before its research is set: a fresh "
       "popup is told of that post and checks its still empty record (0 of 0 points, full by the rule that "
       "closes it) and closes; the reused one already heard the same state and is not told again. A popup "
       "is given its research as it opens, so no player meets this"},
      {"Zov::Scene::Ui::Content::Guild::GuildUpgrade::UiPopupGuildBuildingContributeRecord",
       "kept on purpose: its list of placeholder rows is built once, at set-up, so it stays where the last "
       "opening scrolled it (no screen opens this popup yet)"},
      {"Zov::Scene::Ui::Content::StoreBM::UiStorePackage",
       "kept on purpose: the strip returns to the category the player last looked at (the list scrolled to its "
       "end centres the last one, which lists no package in this drawing)"},
      {"Zov::Scene::Ui::Content::Option::UiOptionLanguage",
       "the same buttons in the same order, but the current language's button is moved first, so which object "
       "(the template row, used as a button, or its clone) holds which language follows the last opening's order"},
      {"Zov::Scene::Ui::Content::Guild::GuildInvite::UiGuildInviteAbleList",
       "each refresh asks for the store's next page of recommendations: the fresh instance's tap comes after "
       "the reopened one's and asks for the page after"},
      {"Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog::FrameVoyageLogMission",
       "kept on purpose: the week last chosen"},
  };
  return kept;
}

// One line per shown object: its path and what it shows.
std::vector<std::string> ShownTree(const Ref<Engine::SceneObject>& root) {
  std::vector<std::string> lines;
  std::function<void(const Ref<Engine::Transform>&, const std::string&)> walk =
      [&](const Ref<Engine::Transform>& t, const std::string& path) {
        auto o = t->sceneObject();
        if (!o->activeSelf()) return;
        // The caret and the selection of a field being typed into.
        if (o->name().rfind("Input ", 0) == 0) return;
        lines.push_back(ShownLine(o, path));
        for (int i = 0; i < t->childCount(); ++i) {
          auto child = t->GetChild(i);
          walk(child, path + "/" + ShownName(child->sceneObject()));
        }
      };
  walk(root->transform(), root->name());
  // Rows handed out again keep their place among their siblings: compare
  // what is shown, not in which order the rows were made.
  std::sort(lines.begin(), lines.end());
  return lines;
}

// A second player's state, built apart from every drawing's: another account
// (its commander, gold and guild), that guild, a personal event, two mails
// and an inventory, posted over what the drawing set up before it opens.
void SecondSampleState() {
  namespace P = Zov::Data::Source::Packet;
  // The account's guild membership is reported to the triggers.
  auto& local = Zov::Data::Local::LocalSeamsOf();
  if (!local.ReportActivated) local.ReportActivated = [](const std::string&, bool) {};
  auto account = std::make_shared<P::Account>();
  account->user_id = "reopen-second-user";
  account->account_id = "reopen-second-account";
  account->server_id = 9;
  account->commander = std::make_shared<P::Commander>();
  account->commander->nickname = "Second Commander";
  account->commander->level = 17;
  account->commander->slogan = "Second in line";
  account->guild_id = 881;
  account->guild_rank = 3;
  account->gold = 4321;
  auto guild = std::make_shared<P::Guild>();
  guild->guild_id = 881;
  guild->name = "Second Fleet";
  guild->short_name = "SEC";
  guild->master_name = "Second Master";
  guild->member_count = 12;
  guild->max_member = 50;
  guild->notice = "Second guild's notice";
  auto event = std::make_shared<P::EventStructureForPersonal>();
  event->event_code = 101;
  event->event_id = "reopen-second-event";
  event->start_time = 1767000000;
  event->end_time = 1767300000;
  event->point = 777;
  event->my_rank = 42;
  std::vector<std::shared_ptr<P::PacketBaseMail>> mails;
  for (const char* id : {"reopen-second-mail-1", "reopen-second-mail-2"}) {
    auto mail = std::make_shared<P::PacketMailHeader>();
    mail->message_id = id;
    mail->message_type = "system_notice";
    mail->title = std::string("Second mail ") + id;
    mail->send_time = 1767100000;
    mails.push_back(mail);
  }
  P::Inventory items;
  for (const auto& [id, amount] : {std::pair<const char*, int32_t>{"1109003", 11}, {"1209001", 2}}) {
    P::Item item;
    item.item_id = id;
    item.amount = amount;
    items.items[item.item_id] = item;
  }
  Zov::Data::Manager::UpdateSourceData({account, std::make_shared<P::MyGuild>(881, 3), guild, event,
                                        std::make_shared<P::SourceMailSetAndAdd>("system", mails),
                                        std::make_shared<P::Inventory>(items)});
}

// Every page and popup open now (not the rows and icons inside them), by instance.
std::map<int64_t, Ref<UiFrame>> OpenFramesNow() {
  std::map<int64_t, Ref<UiFrame>> open;
  for (const auto& f : Engine::FindObjectsOfType<UiFrame>()) {
    if (!f || !f->IsOpened() || f.As<Zov::Scene::Ui::UiPopupPage>()) continue;
    const auto parent = f->ParentPage();
    if (!parent || !(parent.As<Zov::Scene::Ui::UiPopupPage>() || f.As<Vantel::Framework::UI::UiPage>())) continue;
    open[f.InstanceId()] = f;
  }
  return open;
}

// The toasts queued, over every category.
int ToastCountNow() {
  namespace T = Zov::Data::Local::ToastMessage;
  int count = 0;
  for (int32_t c = 0; c < T::kToastCategoryCount; ++c) {
    count += T::ToastMessage::GetDataCount(static_cast<T::ToastCategory>(c));
  }
  return count;
}

// What the row holding `button` shows: the nearest frame between the button
// and `frame` (a row of one of its lists), none when the button is the
// frame's own.
std::string ReopenRowShown(const Ref<Widgets::Button>& button, const Ref<UiFrame>& frame) {
  for (auto t = button->transform()->parent(); t; t = t->parent()) {
    const auto o = t->sceneObject();
    if (o == frame->sceneObject()) break;
    if (!o->GetComponent<UiFrame>()) continue;
    std::string shown;
    for (const auto& line : ShownTree(o)) shown += line + "\n";
    return shown;
  }
  return {};
}

// The shown, enabled buttons of `frame` with their click handlers (toggles
// aside), each keyed by its path and what its row shows, in key order.
struct ReopenTappableButton {
  std::string key, path;
  Ref<Widgets::Button> button;
};
std::vector<ReopenTappableButton> ReopenTappableButtons(const Ref<UiFrame>& frame) {
  std::vector<ReopenTappableButton> buttons;
  std::function<void(const Ref<Engine::Transform>&, const std::string&)> walk =
      [&](const Ref<Engine::Transform>& t, const std::string& path) {
        auto o = t->sceneObject();
        if (!o->activeSelf()) return;
        // A toggle's tap flips what it shows (the tree compares that) and
        // often a stored setting, which the fresh instance would then read.
        bool toggle = false;
        for (const auto& c : o->GetComponents<Engine::Component>()) {
          toggle = toggle || Engine::TypeName(typeid(*c.Get())).find("Toggle") != std::string::npos;
        }
        for (const auto& button : o->GetComponents<Widgets::Button>()) {
          if (!toggle && button->isEnabled() && !button->onClick.empty()) {
            buttons.push_back({path + "\n" + ReopenRowShown(button, frame), path, button});
          }
        }
        for (int i = 0; i < t->childCount(); ++i) {
          auto child = t->GetChild(i);
          walk(child, path + "/" + ShownName(child->sceneObject()));
        }
      };
  walk(frame->transform(), frame->sceneObject()->name());
  std::stable_sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  return buttons;
}

// Where each shown button of `frame` leads, one line per button (toggles
// aside): it is tapped (its click handlers run) with every answer held back,
// and the line names the first call it sends with its request, the pages and
// popups it opens, a toast it queues, and whether it closes the frame. What it
// opened is closed again before the next button. The buttons are tapped in
// the order of their paths and of what their rows show, each looked up again
// before its tap: a list may lay its rows out again as a popup over it
// closes, and which pooled row holds which entry follows each instance's own
// history. A button an earlier tap hid, or that a closed frame no longer
// shows, is not tapped. The same taps in the same order on the reopened and
// the fresh instance must lead alike.
std::vector<std::string> Reaches(const Ref<UiFrame>& frame, const std::shared_ptr<ZovTest::FakeHttpClient>& http,
                                 const std::function<void(int)>& stepFrames) {
  std::vector<std::string> keys;
  for (const auto& b : ReopenTappableButtons(frame)) keys.push_back(b.key);
  // A look may have turned the manager off (it has no server).
  const bool enabled = Zov::Net::Web::Manager::IsEnable();
  Zov::Net::Web::Manager::IsEnable(true);
  std::vector<std::string> lines;
  std::map<std::string, size_t> tapped;
  for (const auto& key : keys) {
    if (!frame->IsOpened()) break;
    // The key's n-th button now, n counting the buttons of that key tapped before.
    const size_t nth = tapped[key]++;
    Ref<Widgets::Button> button;
    std::string path;
    size_t seen = 0;
    for (const auto& b : ReopenTappableButtons(frame)) {
      if (b.key == key && seen++ == nth) {
        button = b.button;
        path = b.path;
        break;
      }
    }
    if (!button) continue;
    Zov::Net::Web::Manager::Clear();
    const size_t requestsBefore = http->Requests().size();
    const auto framesBefore = OpenFramesNow();
    const int toastsBefore = ToastCountNow();
    button->onClick.Execute();
    stepFrames(2);
    std::string line = path + " ->";
    if (http->Requests().size() > requestsBefore) {
      const auto& request = http->Requests()[requestsBefore].request;
      const std::string url = request.url;
      line += " calls " + url.substr(url.find("/api") == std::string::npos ? 0 : url.find("/api")) + " " +
              Untimed(request.body);
    }
    for (const auto& [id, opened] : OpenFramesNow()) {
      if (!framesBefore.count(id)) line += " opens " + opened->sceneObject()->name();
    }
    if (ToastCountNow() > toastsBefore) line += " toasts";
    if (!frame->IsOpened()) line += " closes its frame";
    lines.push_back(line);
    Zov::Net::Web::Manager::Clear();
    for (auto& [id, opened] : OpenFramesNow()) {
      if (!framesBefore.count(id) && opened && opened != frame) opened->Close();
    }
    stepFrames(2);
  }
  Zov::Net::Web::Manager::Clear();
  Zov::Net::Web::Manager::IsEnable(enabled);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// What a player does to an open frame without sending anything.
void Wear(const Ref<Engine::SceneObject>& root) {
  for (const auto& input : root->GetComponentsInChildren<Widgets::InputField>()) input->value("typed by a player");
  for (const auto& toggle : root->GetComponentsInChildren<Widgets::Toggle>()) toggle->Set(!toggle->value(), false);
  for (const auto& scroll : root->GetComponentsInChildren<Widgets::ScrollView>()) scroll->SetDragAmount(1, 1, false);
}

class ReopenTest : public WidgetsFixture, public ::testing::WithParamInterface<std::pair<const char*, size_t>> {
 protected:
  void TearDown() override {
    Zov::Net::Web::Manager::Clear();
    Engine::Screen::Reset();
    WidgetsFixture::TearDown();
  }

  // The frame opened on the variant's state (on the second player's state
  // when asked, and worn when asked), its tree, and the frame's instance id;
  // and where its buttons lead, when `reaches` asks for it.
  std::vector<std::string> Open(std::type_index type, const Variant& variant, bool second, bool wear, int& instance,
                                std::vector<std::string>* reaches = nullptr) {
    BeforeLook(variant);
    if (second) SecondSampleState();
    Zov::Net::Web::Manager::Clear();
    const OpenedLook opened = OpenLook(type, variant);
    if (!opened.frame) {
      ADD_FAILURE() << "the frame did not open";
      return {};
    }
    instance = opened.frame->GetInstanceID();
    variant.fill(opened.frame);
    StepFrames(3);
    if (wear) {
      Wear(opened.frame->sceneObject());
      StepFrames(2);
    }
    std::vector<std::string> tree = ShownTree(opened.frame->sceneObject());
    if (reaches) *reaches = Reaches(opened.frame, http, [this](int frames) { StepFrames(frames); });
    Zov::Net::Web::Manager::Clear();
    PutAwayLook(opened, variant, [this](int frames) { StepFrames(frames); });
    return tree;
  }

  // The transport: every answer held back, so what a frame sends shows in its
  // requests and nothing answers it.
  std::shared_ptr<ZovTest::FakeHttpClient> http;

  void ReopenEveryFrame(const std::string& listResource, size_t chunk, size_t chunks) {
    ZovTest::LogCapture logs;
    Engine::Screen::SetResolution(720, 1280);
    Engine::Screen::SetSafeArea({0, 0, 720, 1280});
    ASSERT_TRUE(Zov::UI_::Initialize(listResource));
    const auto list = Zov::UI_::UiFrameTemplateList();
    ASSERT_TRUE(list);
    LookScene();
    const auto looks = AllLooks();
    (void)Zov::UI_::Root();
    (void)Zov::UI_::Root3d();
    (void)Zov::UI_::RootSystem();
    StepFrame();
    http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);
    for (size_t i = chunk; i < list->List.size(); i += chunks) {
      const auto& prototype = list->List[i];
      const std::type_index type(typeid(*prototype.Get()));
      auto it = looks.find(type);
      if (it == looks.end() || it->second.empty() || !PoolHandsOut(it->second.front()) || !PoolHandsOut(it->second.back())) {
        continue;
      }
      const std::string name = Engine::TypeName(type);
      if (std::getenv("ZOV_REOPEN_ONLY") && name.find(std::getenv("ZOV_REOPEN_ONLY")) == std::string::npos) continue;
      SCOPED_TRACE(name);
      const Variant& first = it->second.front();
      const Variant& second = it->second.back();
      try {
        // A new instance worn on the first state, then opened again on the
        // second; then a fresh instance on the second state, after the same
        // history of the store, so that only the frame differs.
        UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
        int freshId = 0, wornId = 0, reopenedId = 0;
        std::vector<std::string> reopenedReaches, freshReaches;
        (void)Open(type, first, false, true, wornId);
        const auto reopened = Open(type, second, true, false, reopenedId, &reopenedReaches);
        if (wornId != reopenedId) continue;  // not handed out again: nothing to compare
        UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
        const auto fresh = Open(type, second, true, false, freshId, &freshReaches);
        const bool kept = KeptOnPurpose().count(name) > 0 && !std::getenv("ZOV_REOPEN_ALL");
        if (std::getenv("ZOV_REOPEN_TRACE")) {
          std::cerr << name << "\n";
          for (const auto& line : freshReaches) std::cerr << "  " << line << "\n";
        }
        const bool same = fresh == reopened && freshReaches == reopenedReaches;
        if (!same && !kept) {
          ADD_FAILURE() << name << " opened again differs from a fresh one:"
                        << LinesDifference(fresh, reopened, "fresh only:    ", "reopened only: ")
                        << LinesDifference(freshReaches, reopenedReaches, "fresh only:    ", "reopened only: ");
        } else if (same && kept) {
          // Not a failure: what a listed frame keeps can depend on the state it
          // meets (a text its fill sets only when there is a value), so it may
          // open fresh in one run and not in another. Said, so the list can shrink.
          std::cout << name << " is listed as keeping something, but opened again as fresh this run\n";
        }
      } catch (...) {
        ADD_FAILURE() << "exception: " << Engine::CurrentExceptionText();
      }
    }
  }
};

constexpr size_t kReopenChunks = 8;

TEST_P(ReopenTest, OpenedAgainEqualsFresh) {
  ReopenEveryFrame(GetParam().first == std::string("Intro") ? UiFrameTemplateList::kIntroListResource
                                                            : UiFrameTemplateList::kBundleListResource,
                   GetParam().second, GetParam().first == std::string("Intro") ? 1 : kReopenChunks);
}

std::vector<std::pair<const char*, size_t>> ReopenRuns() {
  std::vector<std::pair<const char*, size_t>> runs{{"Intro", 0}};
  for (size_t chunk = 0; chunk < kReopenChunks; ++chunk) runs.push_back({"Game", chunk});
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Lists, ReopenTest, ::testing::ValuesIn(ReopenRuns()),
                         [](const ::testing::TestParamInfo<std::pair<const char*, size_t>>& info) {
                           return std::string(info.param.first) + "List_" + std::to_string(info.param.second + 1);
                         });

}  // namespace
}  // namespace UiWidgetsTest
