#include "registry_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <typeinfo>

#include "core/time/timer.h"
#include "core/x/record.h"
#include "core/ui/ui_page.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/event_records.h"
#include "data/records/guild_records.h"
#include "data/records/mail_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/store/store_watch.h"
#include "data/tables/manager_decl.h"
#include "data/tables/table_watch.h"
#include "data/tables/x_json_table.h"
#include "devserver/sample_times.h"
#include "net/web_manager.h"
#include "net/web_manager_queue.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/widgets/ui_camera.h"
#include "core/ui/ui_frame_template_list.h"
#include "looks/look_catalog.h"
#include "ui/framework/ui_facade.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/template_state.h"
#include "shown_lines.h"
#include "support/dev_sample_answer.h"
#include "support/fake_http_client.h"
#include "support/web_call_data.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/message_box.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"

namespace UiWidgetsTest {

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

int ToastCountNow() {
  namespace T = Zov::Data::Local::ToastMessage;
  int count = 0;
  for (int32_t c = 0; c < T::kToastCategoryCount; ++c) {
    count += T::ToastMessage::GetDataCount(static_cast<T::ToastCategory>(c));
  }
  return count;
}

namespace {

// What the row holding `button` shows: the nearest frame between the button
// and `frame` (a row of one of its lists), none when the button is the
// frame's own.
std::string RowShown(const Ref<Widgets::Button>& button, const Ref<UiFrame>& frame) {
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

}  // namespace

std::vector<TappableButton> TappableButtons(const Ref<UiFrame>& frame) {
  std::vector<TappableButton> buttons;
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
            buttons.push_back({path + "\n" + RowShown(button, frame), path, button});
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

OpenedLook OpenOnState(std::type_index type, const Variant& variant, bool second, ZovTest::FakeHttpClient& http,
                       const FrameStepper& stepFrames, size_t mostAnswers) {
  BeforeLook(variant);
  if (second) SecondSampleState();
  Zov::Net::Web::Manager::Clear();
  const size_t requestsBefore = http.Requests().size();
  const OpenedLook opened = OpenLook(type, variant);
  if (!opened.frame) {
    ADD_FAILURE() << "the frame did not open";
    return opened;
  }
  variant.fill(opened.frame);
  stepFrames(3);
  if (second) {
    Deliver(http, stepFrames, requestsBefore, mostAnswers);
    stepFrames(2);
  }
  return opened;
}

size_t CallsSoFar(const ZovTest::FakeHttpClient& http) {
  const size_t pending = Zov::Net::Web::PendingCallCount();
  const size_t onWire = http.OpenCount();
  return http.Requests().size() + (pending > onWire ? pending - onWire : 0);
}

namespace {

// A finger down and up at the button's centre as the main root's UI camera sees it.
void TapThroughUiCamera(const Ref<Widgets::Button>& button, const FrameStepper& stepFrames) {
  const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(button->transform()->position());
  Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
  stepFrames(1);
  Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
  stepFrames(2);
}

bool Shown(const Ref<Widgets::Button>& button) {
  return button && button->sceneObject()->activeInHierarchy() && button->isEnabled();
}

// The button of an open box that agrees, for a box opened since `before`
// that asks (it shows a Cancel); none when no such box is open.
Ref<Widgets::Button> AgreeingButtonOfABox(const std::map<int64_t, Ref<UiFrame>>& before) {
  using Zov::Scene::Ui::Content::Popup::MessageBox;
  for (const auto& [id, opened] : OpenFramesNow()) {
    if (before.count(id)) continue;
    const auto box = opened.As<MessageBox>();
    if (!box || !Shown(box->buttonCancel)) continue;
    for (const Ref<Widgets::Button>& agree : {box->buttonGold.As<Widgets::Button>(), box->buttonUseItem.As<Widgets::Button>(),
                                             box->buttonOk.As<Widgets::Button>()}) {
      if (Shown(agree)) return agree;
    }
  }
  return {};
}

}  // namespace

std::vector<std::string> Reaches(const Ref<UiFrame>& frame, const std::shared_ptr<ZovTest::FakeHttpClient>& http,
                                 const FrameStepper& stepFrames, bool keep, size_t* sent, bool answerBoxes) {
  std::vector<std::string> keys;
  for (const auto& b : TappableButtons(frame)) keys.push_back(b.key);
  // A look may have turned the manager off (it has no server).
  const bool enabled = Zov::Net::Web::Manager::IsEnable();
  Zov::Net::Web::Manager::IsEnable(true);
  std::vector<std::string> lines;
  std::map<std::string, size_t> tapped;
  for (const auto& key : keys) {
    if (!frame->IsOpened()) break;
    // The key's n-th button now, n counting the buttons of that key tapped
    // before: a list may lay its rows out again as a popup over it closes.
    const size_t nth = tapped[key]++;
    Ref<Widgets::Button> button;
    std::string path;
    size_t seen = 0;
    for (const auto& b : TappableButtons(frame)) {
      if (b.key == key && seen++ == nth) {
        button = b.button;
        path = b.path;
        break;
      }
    }
    if (!button) continue;
    if (!keep) Zov::Net::Web::Manager::Clear();
    const size_t requestsBefore = http->Requests().size();
    const size_t callsBefore = CallsSoFar(*http);
    const auto framesBefore = OpenFramesNow();
    const int toastsBefore = ToastCountNow();
    // As a tap gives it: the button's click, which the framework sees running.
    button->OnClick();
    stepFrames(2);
    // A confirmation agreed to leads on to a second one at most (the gold
    // store offered for gold that falls short asks nothing).
    size_t boxesAnswered = 0;
    for (Ref<Widgets::Button> agree; answerBoxes && boxesAnswered < 3 && (agree = AgreeingButtonOfABox(framesBefore));) {
      TapThroughUiCamera(agree, stepFrames);
      ++boxesAnswered;
    }
    std::string line = path + " ->";
    if (boxesAnswered > 0) line += " answers a box";
    if (http->Requests().size() > requestsBefore) {
      const auto& request = http->Requests()[requestsBefore].request;
      const std::string url = request.url;
      line += " calls " + url.substr(url.find("/api") == std::string::npos ? 0 : url.find("/api")) + " " +
              Untimed(request.body);
    }
    if (sent && CallsSoFar(*http) > callsBefore) ++*sent;
    for (const auto& [id, opened] : OpenFramesNow()) {
      if (!framesBefore.count(id)) line += " opens " + opened->sceneObject()->name();
    }
    if (ToastCountNow() > toastsBefore) line += " toasts";
    if (!frame->IsOpened()) line += " closes its frame";
    lines.push_back(line);
    if (!keep) Zov::Net::Web::Manager::Clear();
    for (auto& [id, opened] : OpenFramesNow()) {
      if (!framesBefore.count(id) && opened && opened != frame) opened->Close();
    }
    stepFrames(2);
  }
  if (!keep) Zov::Net::Web::Manager::Clear();
  Zov::Net::Web::Manager::IsEnable(enabled);
  std::sort(lines.begin(), lines.end());
  return lines;
}

bool InstallListScene(const std::string& listResource, const FrameStepper& stepFrames, Looks& looks) {
  Engine::Screen::SetResolution(720, 1280);
  Engine::Screen::SetSafeArea({0, 0, 720, 1280});
  if (!Zov::UI_::Initialize(listResource) || !Zov::UI_::UiFrameTemplateList()) {
    ADD_FAILURE() << listResource << " did not load";
    return false;
  }
  LookScene();
  looks = AllLooks();
  (void)Zov::UI_::Root();
  (void)Zov::UI_::Root3d();
  (void)Zov::UI_::RootSystem();
  stepFrames(1);
  return true;
}

std::shared_ptr<ZovTest::FakeHttpClient> InstallFakeWeb(
    std::function<std::optional<Engine::Net::HttpResponse>(const Engine::Net::HttpRequest&)> responder) {
  auto http = ZovTest::FakeHttpClient::Install();
  http->SetResponder(std::move(responder));
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::SetAccessToken("tok");
  Zov::Net::Web::Manager::IsEnable(true);
  return http;
}

void TapAt(const Ref<Engine::SceneObject>& object, const FrameStepper& stepFrames) {
  auto camera = Widgets::UiCamera::FindCameraForLayer(object->layer());
  if (!camera) return;
  const Engine::Vector3 p = camera->WorldToScreenPoint(object->transform()->position());
  Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
  stepFrames(1);
  Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
  stepFrames(3);
}

void SettleCalls(const ZovTest::FakeHttpClient& http, const FrameStepper& stepFrames) {
  Zov::Net::Web::Manager::IsEnable(true);
  for (int i = 0; i < 300 && (Zov::Net::Web::PendingCallCount() > 0 || http.OpenCount() > 0); ++i) stepFrames(1);
  stepFrames(2);
}

void Wear(const Ref<Engine::SceneObject>& root, const FrameStepper& stepFrames) {
  for (const auto& input : root->GetComponentsInChildren<Widgets::InputField>()) input->value("typed by a player");
  // The kit's fields as a player leaves them, each change heard: a number
  // field cleared (its number deleted, none typed yet), any other typed into.
  for (const auto& input : root->GetComponentsInChildren<DevKit_::Input_::ElementInput>()) {
    const auto kind = input->validationType();
    const bool number = kind == DevKit_::Input_::ValidationType::Integer || kind == DevKit_::Input_::ValidationType::Float;
    input->SetValue(number ? "" : "typed by a player", true);
  }
  // The toggles as a player flips them, by a finger on each one shown, in
  // the frame's order: a tab's handler shows its page (whose own toggles are
  // tapped in turn), a fold's shows its rows. A toggle shown at first that a
  // later tap hid is flipped as it lies, so that its value is worn too.
  const auto shownToggles = [&root] {
    std::vector<Ref<Engine::SceneObject>> toggles;
    for (const auto& t : root->GetComponentsInChildren<Widgets::Toggle>()) toggles.push_back(t->sceneObject());
    for (const auto& t : root->GetComponentsInChildren<DevKit_::Toggle_::ElementToggle>()) toggles.push_back(t->sceneObject());
    return toggles;
  };
  const auto shownFirst = shownToggles();
  std::set<const Engine::SceneObject*> tapped;
  for (bool more = true; more;) {
    more = false;
    for (const auto& object : shownToggles()) {
      if (!object->activeInHierarchy() || !tapped.insert(object.Get()).second) continue;
      more = true;
      const auto framesBefore = OpenFramesNow();
      TapAt(object, stepFrames);
      Zov::Net::Web::Manager::Clear();
      for (auto& [id, opened] : OpenFramesNow()) {
        if (!framesBefore.count(id) && opened && opened->sceneObject() != root) opened->Close();
      }
      stepFrames(2);
    }
  }
  for (const auto& object : shownFirst) {
    if (tapped.count(object.Get())) continue;
    if (const auto t = object->GetComponent<Widgets::Toggle>()) t->Set(!t->value(), false);
    if (const auto t = object->GetComponent<DevKit_::Toggle_::ElementToggle>()) t->SetToggle(!t->IsToggle(), false);
  }
  for (const auto& scroll : root->GetComponentsInChildren<Widgets::ScrollView>()) scroll->SetDragAmount(1, 1, false);
}

namespace {
bool SecondStateChangingNow();
void ChangeAnswer(nlohmann::ordered_json& answer);
}  // namespace

Engine::Net::HttpResponse SampleAnswer(const Engine::Net::HttpRequest& request) {
  return ZovTest::DevSampleAnswer(request, [](nlohmann::ordered_json& out) {
    if (SecondStateChangingNow()) ChangeAnswer(out);
  });
}

size_t Deliver(ZovTest::FakeHttpClient& http, const FrameStepper& stepFrames, size_t from, size_t count,
               const std::function<Engine::Net::HttpResponse(const Engine::Net::HttpRequest&)>& answer) {
  size_t answered = 0;
  while (answered < count) {
    size_t next = from;
    while (next < http.Requests().size() && !http.Requests()[next].open) ++next;
    if (next >= http.Requests().size()) break;
    const auto& request = http.Requests()[next].request;
    http.Respond(next, answer ? answer(request) : SampleAnswer(request));
    ++answered;
    stepFrames(3);
  }
  return answered;
}

// ---- table rows ----

namespace {

struct Found {
  Zov::Table::ITable* table;
  std::string key;
};
std::vector<Found>* foundRows = nullptr;

// The table of each row class, as rows are found (text tables aside: a
// frame shows its texts whatever rows it reads).
std::map<const Zov::X::RecordInfo*, Zov::Table::ITable*>* tableOfRows = nullptr;

// The parts waking now (innermost last) and what each read, by part id.
struct SetUpPart {
  std::string name;
  std::map<std::string, int> first, again;  // "<table> <key>": times read
  bool wokeAgain = false;
  bool inNextUse = false;  // from its next waking to the end of that opening's fill
};
struct SetUpWatch {
  std::vector<std::pair<int64_t, bool>> waking;  // part id, first waking
  std::map<int64_t, SetUpPart> parts;
};
SetUpWatch* setUpWatch = nullptr;

std::string PartName(Engine::SceneObject& part) {
  std::string path = part.name();
  for (auto t = part.transform()->parent(); t; t = t->parent()) path = t->sceneObject()->name() + "/" + path;
  std::string classes;
  for (const auto& c : part.GetComponents<Engine::Component>()) {
    const std::string type = Engine::TypeName(typeid(*c.Get()));
    if (type.rfind("Widgets::", 0) == 0 || type.rfind("Engine::", 0) == 0) continue;
    classes += (classes.empty() ? "" : ", ") + type;
  }
  return path + " (" + (classes.empty() ? "no class of its own" : classes) + ")";
}

void OnSetUp(Engine::SceneObject& part, bool first, bool woken) {
  if (!setUpWatch) return;
  auto& waking = setUpWatch->waking;
  const int64_t id = part.GetInstanceID();
  if (!woken) {
    waking.emplace_back(id, first);
    auto& seen = setUpWatch->parts[id];
    if (seen.name.empty()) seen.name = PartName(part);
    if (!first && !seen.wokeAgain) {
      seen.wokeAgain = true;  // the next use after the first
      seen.inNextUse = true;
    }
    return;
  }
  for (auto it = waking.rbegin(); it != waking.rend(); ++it) {
    if (it->first != id || it->second != first) continue;
    waking.erase(std::next(it).base());
    break;
  }
}

Zov::Table::ITable* TableOfRow(const jsonDynamicParser& row);
std::string TableNameOf(const Zov::Table::ITable* table);

// A read counts for the part first waking now (the innermost), and for every
// part in its next use: read there by whatever fills it.
void NoteSetUpRead(const jsonDynamicParser& row, const std::string& key) {
  if (!setUpWatch) return;
  Zov::Table::ITable* table = TableOfRow(row);
  if (!table) return;
  const std::string name = TableNameOf(table) + " " + key;
  for (auto it = setUpWatch->waking.rbegin(); it != setUpWatch->waking.rend(); ++it) {
    if (!it->second) continue;
    ++setUpWatch->parts[it->first].first[name];
    break;
  }
  for (auto& [id, part] : setUpWatch->parts) {
    if (part.inNextUse) ++part.again[name];
  }
}

// The table of a row (none for a text table's).
Zov::Table::ITable* TableOfRow(const jsonDynamicParser& row) {
  static std::map<const Zov::X::RecordInfo*, Zov::Table::ITable*> tables;
  const Zov::X::RecordInfo* info = &row.GetRecordInfo();
  auto it = tables.find(info);
  if (it == tables.end()) {
    Zov::Table::ITable* table = nullptr;
    for (const auto& entry : Zov::Table::Manager::Tables()) {
      if (&entry.table->RowInfo() != info) continue;
      if (std::string(entry.name).find("string") == std::string::npos) table = entry.table;
      break;
    }
    it = tables.emplace(info, table).first;
  }
  return it->second;
}

void OnFound(const jsonDynamicParser& row, int64_t numberKey, std::string_view textKey) {
  if (setUpWatch) NoteSetUpRead(row, textKey.empty() ? std::to_string(numberKey) : std::string(textKey));
  if (!foundRows || foundRows->size() >= 100000) return;
  const Zov::X::RecordInfo* info = &row.GetRecordInfo();
  auto it = tableOfRows->find(info);
  if (it == tableOfRows->end()) {
    Zov::Table::ITable* table = nullptr;
    for (const auto& entry : Zov::Table::Manager::Tables()) {
      if (&entry.table->RowInfo() != info) continue;
      if (std::string(entry.name).find("string") == std::string::npos) table = entry.table;
      break;
    }
    it = tableOfRows->emplace(info, table).first;
  }
  if (!it->second) return;
  foundRows->push_back({it->second, textKey.empty() ? std::to_string(numberKey) : std::string(textKey)});
}

std::string TableNameOf(const Zov::Table::ITable* table) {
  for (const auto& entry : Zov::Table::Manager::Tables()) {
    if (entry.table == table) return entry.name;
  }
  return {};
}

struct TakenAway {
  Zov::Table::ITable* table = nullptr;
  std::string key;
};
TakenAway takenAway;

// Set while a table is loaded again by the watch itself, whose own loads it
// does not hear.
bool tableBusy = false;

// Whether a row object of a table file has `key` as its key (number keys
// compare as their text): its "KEY" column, or for a table keyed by another
// column, any column that holds it.
bool HasKey(const nlohmann::ordered_json& row, const std::string& key) {
  const auto is = [&key](const nlohmann::ordered_json& value) {
    return (value.is_string() && value.get<std::string>() == key) ||
           (value.is_number_integer() && std::to_string(value.get<int64_t>()) == key);
  };
  if (const auto it = row.find("KEY"); it != row.end()) return is(*it);
  for (auto it = row.begin(); it != row.end(); ++it) {
    if (is(*it)) return true;
  }
  return false;
}

// The taken row out of its table: the table loaded again without it.
void TakeAwayNow() {
  using Json = nlohmann::ordered_json;
  if (!takenAway.table || tableBusy) return;
  Json rows = Json::parse(takenAway.table->ExportJson(), nullptr, false);
  if (!rows.is_array()) return;
  const size_t before = rows.size();
  Json kept = Json::array();
  bool taken = false;
  for (auto& row : rows) {
    // Only the first row holding the key: a key is unique in its table.
    if (!taken && HasKey(row, takenAway.key)) {
      taken = true;
      continue;
    }
    kept.push_back(std::move(row));
  }
  if (kept.size() == before) return;
  tableBusy = true;
  takenAway.table->ResetTable();
  const std::string text = kept.dump();
  if (!kept.empty()) takenAway.table->LoadTable(text, false);
  tableBusy = false;
}

// While a second state is set up, every record posted and table loaded is changed.
bool secondStateChanging = false;
void ChangeTableNow(Zov::Table::ITable& table);

// A load seen: the second state's change of its rows first (it keeps their
// keys), then the taken row out again.
void OnLoaded(Zov::Table::ITable& table) {
  if (tableBusy) return;
  if (secondStateChanging) ChangeTableNow(table);
  if (&table == takenAway.table) TakeAwayNow();
}

}  // namespace

RowsFound::RowsFound() {
  static std::vector<Found> rows;
  static std::map<const Zov::X::RecordInfo*, Zov::Table::ITable*> tables;
  rows.clear();
  tables.clear();
  foundRows = &rows;
  tableOfRows = &tables;
  Zov::Table::tableWatch.found = &OnFound;
}

RowsFound::~RowsFound() {
  Zov::Table::tableWatch.found = setUpWatch ? &OnFound : nullptr;
  foundRows = nullptr;
  tableOfRows = nullptr;
}

std::optional<RowsFound::Row> RowsFound::Shown() const {
  if (!foundRows) return std::nullopt;
  std::map<Zov::Table::ITable*, std::vector<std::string>> keys;  // in the order first found
  std::vector<Zov::Table::ITable*> order;
  for (const auto& found : *foundRows) {
    auto& list = keys[found.table];
    if (list.empty()) order.push_back(found.table);
    if (std::find(list.begin(), list.end(), found.key) == list.end()) list.push_back(found.key);
  }
  Zov::Table::ITable* best = nullptr;
  for (auto* table : order) {
    if (!best || keys[table].size() > keys[best].size()) best = table;
  }
  if (!best) return std::nullopt;
  return Row{best, TableNameOf(best), keys[best].front()};
}

ReadOnFirstState RowsFound::Read() const {
  ReadOnFirstState read;
  if (!foundRows) return read;
  for (const auto& found : *foundRows) {
    if (std::find(read.tables.begin(), read.tables.end(), found.table) == read.tables.end()) read.tables.push_back(found.table);
    read.keys.insert(found.key);
  }
  return read;
}

SetUpReads::SetUpReads() {
  static SetUpWatch watch;
  watch = SetUpWatch();
  setUpWatch = &watch;
  Zov::Table::tableWatch.found = &OnFound;
  Widgets::TemplateState::WatchSetUps(&OnSetUp);
}

SetUpReads::~SetUpReads() {
  Widgets::TemplateState::WatchSetUps(nullptr);
  setUpWatch = nullptr;
  if (!foundRows) Zov::Table::tableWatch.found = nullptr;
}

void SetUpReads::Filled() {
  if (!setUpWatch) return;
  for (auto& [id, part] : setUpWatch->parts) part.inNextUse = false;
}

std::vector<std::string> SetUpReads::ReadOnlyAsFirstWoken() const {
  std::vector<std::string> lines;
  if (!setUpWatch) return lines;
  for (const auto& [id, part] : setUpWatch->parts) {
    if (!part.wokeAgain) continue;
    for (const auto& [row, times] : part.first) {
      const auto again = part.again.find(row);
      if (again == part.again.end() || again->second < times) lines.push_back(part.name + ": " + row);
    }
  }
  return lines;
}

RowTakenAway::RowTakenAway(const RowsFound::Row& row) {
  if (!row.table) return;
  saved_ = row.table->ExportJson();
  takenAway = TakenAway{row.table, row.key};
  Zov::Table::tableWatch.loaded = &OnLoaded;
  TakeAwayNow();
}

RowTakenAway::~RowTakenAway() {
  if (!secondStateChanging) Zov::Table::tableWatch.loaded = nullptr;
  if (takenAway.table) {
    takenAway.table->ResetTable();
    takenAway.table->LoadTable(saved_, false);
  }
  takenAway = TakenAway{};
}

// ---- the second state ----

namespace {

namespace X = Zov::X;
using Json = nlohmann::ordered_json;

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whether a field of this name links its record to others or names a
// resource, and so keeps its value: ids, keys, types, kinds, codes, groups,
// indices, states (a code of a list the frame looks up), a table's text ids
// ("_NAME") and the names of sprites, prefabs, colours, addresses.
bool LinksOrNames(std::string_view name) {
  if (!name.empty() && name.front() == '_') return true;
  const std::string n = Lower(name);
  for (const char* end : {"id", "ids", "key", "keys", "type", "types", "kind", "code", "codes", "idx", "index", "no",
                          "category", "group", "state", "status", "result", "mode", "slot", "tab", "sort", "order"}) {
    if (EndsWith(n, end)) return true;
  }
  for (const char* part : {"icon", "image", "sprite", "url", "path", "prefab", "resource", "color", "colour", "emblem",
                           "flag", "lang", "sound", "spine", "texture", "atlas", "bundle", "token", "platform", "uri",
                           "link", "target", "next", "prev", "parent", "server", "version", "format", "name_key"}) {
    if (n.find(part) != std::string::npos) return true;
  }
  return false;
}

// A time in seconds or milliseconds since the epoch, shifted by an hour and
// a minute; none for a number that is no time.
std::optional<int64_t> ShiftedTime(int64_t value) {
  constexpr int64_t kShift = 3661;
  if (value >= 1'000'000'000 && value <= 4'000'000'000) return value + kShift;
  if (value >= 1'000'000'000'000 && value <= 4'000'000'000'000) return value + kShift * 1000;
  return std::nullopt;
}

// An integer moved within the range it most likely has: a time shifted; 0
// (none) and negatives (unset) kept; 1 to 2 and any other one down by one,
// so that a count, a level or a grade stays between its first value and
// the highest the first state had; a number from `keptFrom` on names a row.
int64_t MovedInteger(int64_t value, int64_t keptFrom) {
  if (const auto time = ShiftedTime(value)) return *time;
  if (value <= 0 || value >= keptFrom) return value;
  return value == 1 ? 2 : value - 1;
}

double MovedReal(double value) {
  if (value == 0 || value != value) return value;
  if (const auto time = ShiftedTime(static_cast<int64_t>(value)); time && value == static_cast<double>(static_cast<int64_t>(value))) {
    return static_cast<double>(*time);
  }
  return value / 2;
}

// A player's or the server's text changed; a text that names something (no
// space and a separator: a key, a sprite, a path), a number, a JSON text or
// an empty one kept.
std::optional<std::string> ChangedText(std::string_view text) {
  if (text.empty() || text.front() == '{' || text.front() == '[') return std::nullopt;
  bool letter = false, space = false, separator = false;
  for (const char c : text) {
    letter = letter || std::isalpha(static_cast<unsigned char>(c));
    space = space || c == ' ';
    separator = separator || c == '_' || c == '.' || c == '/' || c == ':' || c == '#';
  }
  if (!letter || (separator && !space)) return std::nullopt;
  return std::string(text) + " II";
}

// The keys the frame looked up on its first state: a value equal to one
// links to that row wherever it stands, and is kept.
const std::set<std::string>* keysRead = nullptr;
bool IsKeyRead(const std::string& text) { return keysRead && keysRead->count(text); }

// The records' change: a number from here on names a row or a record.
constexpr int64_t kRecordKeptFrom = 100'000;
// The tables' change: their large numbers name other tables' rows.
constexpr int64_t kRowKeptFrom = 10'000;

template <typename T>
void MoveNumber(void* value) {
  T& number = *static_cast<T*>(value);
  if constexpr (std::is_floating_point_v<T>) {
    number = static_cast<T>(MovedReal(number));
  } else {
    if (IsKeyRead(std::to_string(number))) return;
    const int64_t moved = MovedInteger(static_cast<int64_t>(number), kRecordKeptFrom);
    if (moved >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
        static_cast<uint64_t>(moved) <= static_cast<uint64_t>(std::numeric_limits<T>::max())) {
      number = static_cast<T>(moved);
    }
  }
}

void ChangeRecord(X::XObject& object, int depth, std::set<const X::XObject*>& seen);

void ChangeValue(const X::TypeOps& type, void* value, std::string_view name, int depth,
                 std::set<const X::XObject*>& seen) {
  using K = X::TypeKind;
  if (depth > 12) return;
  const bool kept = LinksOrNames(name);
  switch (type.kind) {
    case K::Bool:
      if (!kept) *static_cast<bool*>(value) = !*static_cast<bool*>(value);
      break;
    case K::Int8: if (!kept) MoveNumber<int8_t>(value); break;
    case K::UInt8: if (!kept) MoveNumber<uint8_t>(value); break;
    case K::Int16: if (!kept) MoveNumber<int16_t>(value); break;
    case K::UInt16: if (!kept) MoveNumber<uint16_t>(value); break;
    case K::Int32: if (!kept) MoveNumber<int32_t>(value); break;
    case K::UInt32: if (!kept) MoveNumber<uint32_t>(value); break;
    case K::Int64: if (!kept) MoveNumber<int64_t>(value); break;
    case K::UInt64: if (!kept) MoveNumber<uint64_t>(value); break;
    case K::Float: if (!kept) MoveNumber<float>(value); break;
    case K::Double: if (!kept) MoveNumber<double>(value); break;
    case K::String:
      if (!kept && !IsKeyRead(*static_cast<std::string*>(value))) {
        if (auto text = ChangedText(*static_cast<std::string*>(value))) *static_cast<std::string*>(value) = *text;
      }
      break;
    case K::Text:
      if (!kept) {
        if (auto text = ChangedText(type.text_view(value))) type.text_assign(value, *text);
      }
      break;
    case K::Enum:
      break;  // a type: the frame picks what it shows by it
    case K::Record:
      if (auto* object = type.as_object(value)) ChangeRecord(*object, depth + 1, seen);
      break;
    case K::RecordPtr:
      if (auto* object = type.ptr_get(value)) ChangeRecord(*object, depth + 1, seen);
      break;
    case K::List:
      for (size_t i = 0; i < type.size(value); ++i) {
        ChangeValue(*type.inner, const_cast<void*>(type.at(value, i)), name, depth + 1, seen);
      }
      // A list of records loses its last entry, so a list shows one row less.
      if (!kept && type.size(value) >= 2 && (type.inner->kind == K::Record || type.inner->kind == K::RecordPtr)) {
        type.pop_back(value);
      }
      break;
    case K::Map: {
      struct Visit {
        const X::TypeOps* inner;
        std::string_view name;
        int depth;
        std::set<const X::XObject*>* seen;
      } visit{type.inner, name, depth + 1, &seen};
      type.for_each(value, [](const void*, const void* entry, void* ctx) {
        auto* v = static_cast<Visit*>(ctx);
        ChangeValue(*v->inner, const_cast<void*>(entry), v->name, v->depth, *v->seen);
      }, &visit);
      break;
    }
    case K::Optional:
      if (type.has_value(value)) ChangeValue(*type.inner, const_cast<void*>(type.value(value)), name, depth + 1, seen);
      break;
  }
}

void ChangeRecord(X::XObject& object, int depth, std::set<const X::XObject*>& seen) {
  if (!seen.insert(&object).second) return;
  for (const auto& field : object.GetRecordInfo().Fields()) {
    ChangeValue(field.Type(), field.Get(object), field.Name(), depth, seen);
  }
}

// Every record changed so far, so that one posted again is not changed twice
// (a drawing may post one it keeps); dead ones are dropped as states end.
std::map<const void*, std::weak_ptr<Zov::Data::ISourceData>>& ChangedRecords() {
  static std::map<const void*, std::weak_ptr<Zov::Data::ISourceData>> changed;
  return changed;
}
size_t recordsChanged = 0, rowsChanged = 0;

void OnPosting(const std::shared_ptr<Zov::Data::ISourceData>& record) {
  if (!secondStateChanging || !record) return;
  auto& changed = ChangedRecords();
  if (auto it = changed.find(record.get()); it != changed.end() && !it->second.expired()) return;
  changed[record.get()] = record;
  auto* object = dynamic_cast<X::XObject*>(record.get());
  if (!object) return;
  std::set<const X::XObject*> seen;
  ChangeRecord(*object, 0, seen);
  ++recordsChanged;
}

// A flag, number or (with `texts`) text of a JSON document moved as a
// record's field is; true when it changed. A number stays within 32 bits
// (a table's columns).
bool MoveScalar(Json& value, int64_t keptFrom, bool texts) {
  if (value.is_boolean()) {
    value = !value.get<bool>();
    return true;
  }
  if (value.is_number_integer()) {
    const int64_t was = value.get<int64_t>(), moved = MovedInteger(was, keptFrom);
    if (IsKeyRead(std::to_string(was))) return false;
    if (moved == was || (was <= std::numeric_limits<int32_t>::max() && moved > std::numeric_limits<int32_t>::max())) {
      return false;
    }
    value = moved;
    return true;
  }
  if (value.is_number_float()) {
    const double was = value.get<double>();
    value = MovedReal(was);
    return was != 0;
  }
  if (texts && value.is_string() && !IsKeyRead(value.get<std::string>())) {
    auto text = ChangedText(value.get<std::string>());
    if (text) value = *text;
    return text.has_value();
  }
  return false;
}

// One row of a table file changed as a record's fields are, by the row
// class's field description: enums and texts (keys, text ids, sprite names)
// kept, and a large number kept as it names a row of another table.
bool ChangeRow(Json& row, const X::RecordInfo& info) {
  bool changed = false;
  for (auto it = row.begin(); it != row.end(); ++it) {
    const std::string& column = it.key();
    if (LinksOrNames(column)) continue;
    const X::FieldInfo* field = nullptr;
    for (const auto& f : info.Fields()) {
      if (f.Name() == column) field = &f;
    }
    if (field && (field->Type().kind == X::TypeKind::Enum || field->Type().kind == X::TypeKind::String ||
                  field->Type().kind == X::TypeKind::Text)) {
      continue;
    }
    if (it.value().is_array()) {
      for (auto& element : it.value()) changed = MoveScalar(element, kRowKeptFrom, false) || changed;
    } else {
      changed = MoveScalar(it.value(), kRowKeptFrom, false) || changed;
    }
  }
  return changed;
}

// A value of an answer changed as a record's field of its name is.
void ChangeJson(Json& value, std::string_view name, int depth) {
  if (depth > 16 || LinksOrNames(name)) return;
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) ChangeJson(it.value(), it.key(), depth + 1);
  } else if (value.is_array()) {
    for (auto& element : value) ChangeJson(element, name, depth + 1);
  } else {
    MoveScalar(value, kRecordKeptFrom, true);
  }
}

bool SecondStateChangingNow() { return secondStateChanging; }

// The call's own fields of an answer changed; its envelope kept.
void ChangeAnswer(Json& answer) {
  if (!answer.is_object()) return;
  for (auto it = answer.begin(); it != answer.end(); ++it) {
    if (it.key() == "message" || it.key() == "extra") continue;
    ChangeJson(it.value(), it.key(), 0);
  }
}

// A table the second state changed: each changed row by its key, as it was
// and as the table then wrote it, so that a row loaded again (a drawing's
// own reload) is changed again and put back as the drawing loaded it.
struct ChangedTable {
  Zov::Table::ITable* table = nullptr;
  std::map<std::string, std::pair<std::string, std::string>> rows;  // key: (as it was, as changed)
};
std::vector<ChangedTable> changedTables;

// What names a row through its change: its key, or for a table keyed by
// another column, every column the change keeps.
std::string RowKey(const Json& row, const X::RecordInfo& info) {
  if (const auto it = row.find("KEY"); it != row.end()) return it->dump();
  Json kept = row;
  if (!ChangeRow(kept, info)) return row.dump();
  Json key = Json::object();
  for (auto it = row.begin(); it != row.end(); ++it) {
    if (kept[it.key()] == it.value()) key[it.key()] = it.value();
  }
  return key.dump();
}

void LoadRows(Zov::Table::ITable& table, const Json& rows) {
  tableBusy = true;
  table.ResetTable();
  if (!rows.empty()) table.LoadTable(rows.dump(), false);
  tableBusy = false;
}

void ChangeTableNow(Zov::Table::ITable& table) {
  if (TableNameOf(&table).find("string") != std::string::npos) return;  // texts: a frame shows them whatever it reads
  Json rows = Json::parse(table.ExportJson(), nullptr, false);
  if (!rows.is_array()) return;
  auto entry = std::find_if(changedTables.begin(), changedTables.end(), [&](const auto& t) { return t.table == &table; });
  if (entry == changedTables.end()) entry = changedTables.insert(changedTables.end(), ChangedTable{&table, {}});
  const X::RecordInfo& info = table.RowInfo();
  std::set<std::string> fresh;
  for (auto& row : rows) {
    if (!row.is_object()) continue;
    const std::string key = RowKey(row, info);
    std::string was = row.dump();
    if (auto it = entry->rows.find(key); it != entry->rows.end() && it->second.second == was) continue;  // changed already
    if (!ChangeRow(row, info)) continue;
    entry->rows[key] = {std::move(was), std::string()};
    fresh.insert(key);
  }
  if (fresh.empty()) return;
  LoadRows(table, rows);
  rowsChanged += fresh.size();
  const Json loaded = Json::parse(table.ExportJson(), nullptr, false);
  if (!loaded.is_array()) return;
  for (const auto& row : loaded) {
    if (const std::string key = RowKey(row, info); fresh.count(key)) entry->rows[key].second = row.dump();
  }
}

// Every changed row back as it was, unless it was loaded again since.
void PutBackTables() {
  for (auto& entry : changedTables) {
    Json rows = Json::parse(entry.table->ExportJson(), nullptr, false);
    if (!rows.is_array()) continue;
    bool any = false;
    for (auto& row : rows) {
      const auto it = entry.rows.find(RowKey(row, entry.table->RowInfo()));
      if (it == entry.rows.end() || it->second.second != row.dump()) continue;
      row = Json::parse(it->second.first);
      any = true;
    }
    if (any) LoadRows(*entry.table, rows);
  }
  changedTables.clear();
}

}  // namespace

SecondState::SecondState(const ReadOnFirstState& read) {
  secondStateChanging = true;
  keysRead = &read.keys;
  Zov::Data::storeWatch.posting = &OnPosting;
  Zov::Table::tableWatch.loaded = &OnLoaded;
  for (auto* table : read.tables) {
    if (!table) continue;
    ChangeTableNow(*table);
    if (table == takenAway.table) TakeAwayNow();
  }
}

SecondState::~SecondState() {
  secondStateChanging = false;
  keysRead = nullptr;
  Zov::Data::storeWatch.posting = nullptr;
  if (!takenAway.table) Zov::Table::tableWatch.loaded = nullptr;
  PutBackTables();
  auto& changed = ChangedRecords();
  std::erase_if(changed, [](const auto& entry) { return entry.second.expired(); });
}

void SecondState::Settled() { secondStateChanging = false; }

size_t SecondState::RecordsChanged() { return recordsChanged; }
size_t SecondState::RowsChanged() { return rowsChanged; }

}  // namespace UiWidgetsTest
