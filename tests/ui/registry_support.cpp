#include "registry_support.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <typeinfo>

#include "core/time/timer.h"
#include "core/ui/ui_page.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/event_records.h"
#include "data/records/guild_records.h"
#include "data/records/mail_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/table_watch.h"
#include "data/tables/x_json_table.h"
#include "devserver/sample_times.h"
#include "net/web_manager.h"
#include "net/web_manager_queue.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/scroll_view.h"
#include "shown_lines.h"
#include "support/fake_http_client.h"
#include "support/web_call_data.h"
#include "ui/framework/ui_popup_page.h"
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
  std::sort(lines.begin(), lines.end());
  return lines;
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

size_t CallsSoFar(const ZovTest::FakeHttpClient& http) {
  const size_t pending = Zov::Net::Web::PendingCallCount();
  const size_t onWire = http.OpenCount();
  return http.Requests().size() + (pending > onWire ? pending - onWire : 0);
}

std::vector<std::string> Reaches(const Ref<UiFrame>& frame, const std::shared_ptr<ZovTest::FakeHttpClient>& http,
                                 const FrameStepper& stepFrames, bool keep, size_t* sent) {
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
    button->onClick.Execute();
    stepFrames(2);
    std::string line = path + " ->";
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

void Wear(const Ref<Engine::SceneObject>& root) {
  for (const auto& input : root->GetComponentsInChildren<Widgets::InputField>()) input->value("typed by a player");
  // The kit's fields as a player leaves them, each change heard: a number
  // field cleared (its number deleted, none typed yet), any other typed into.
  for (const auto& input : root->GetComponentsInChildren<DevKit_::Input_::ElementInput>()) {
    const auto kind = input->validationType();
    const bool number = kind == DevKit_::Input_::ValidationType::Integer || kind == DevKit_::Input_::ValidationType::Float;
    input->SetValue(number ? "" : "typed by a player", true);
  }
  for (const auto& toggle : root->GetComponentsInChildren<Widgets::Toggle>()) toggle->Set(!toggle->value(), false);
  for (const auto& toggle : root->GetComponentsInChildren<DevKit_::Toggle_::ElementToggle>()) toggle->SetToggle(!toggle->IsToggle(), false);
  for (const auto& scroll : root->GetComponentsInChildren<Widgets::ScrollView>()) scroll->SetDragAmount(1, 1, false);
}

namespace {

std::string SourceDir() {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  return source && *source ? std::string(source) + "/" : std::string();
}

}  // namespace

Engine::Net::HttpResponse SampleAnswer(const Engine::Net::HttpRequest& request) {
  using Json = nlohmann::ordered_json;
  std::string path = request.url;
  for (const char* root : {"/api/", "/gateway/"}) {
    if (const auto at = request.url.find(root); at != std::string::npos) {
      path = request.url.substr(at);
      break;
    }
  }
  const Json data = Json::parse(ZovTest::WebCallData(request.body), nullptr, false);
  std::string user;
  if (data.is_object() && data.contains("user_id") && data["user_id"].is_string()) user = data["user_id"];
  // Calls that name their user in the path share one answer folder.
  const std::string userPrefix = "/api/user/" + user + "/";
  if (!user.empty() && path.rfind(userPrefix, 0) == 0) path = "/api/user/user_id/" + path.substr(userPrefix.size());
  std::ifstream file(SourceDir() + "assets/devserver/web" + path + ".json");
  if (!file) return ZovTest::FakeHttpClient::Ok("{}", 404);
  std::stringstream text;
  text << file.rdbuf();
  const Json fields = text.str().empty() ? Json::object() : Json::parse(text.str(), nullptr, false);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  Json out = Json::object();
  out["server_time"] = now;
  out["user_id"] = user;
  out["status"] = 0;
  out["message"] = "";
  out["extra"] = Json::object();
  if (fields.is_object()) {
    for (auto it = fields.begin(); it != fields.end(); ++it) out[it.key()] = it.value();
  }
  Zov::DevServer::ResolveSampleTimes(out, now);
  return ZovTest::FakeHttpClient::Ok(out.dump());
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

void OnFound(const jsonDynamicParser& row, int64_t numberKey, std::string_view textKey) {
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
  bool busy = false;
};
TakenAway takenAway;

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
  if (!takenAway.table || takenAway.busy) return;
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
  takenAway.busy = true;
  takenAway.table->ResetTable();
  const std::string text = kept.dump();
  if (!kept.empty()) takenAway.table->LoadTable(text, false);
  takenAway.busy = false;
}

void OnLoaded(Zov::Table::ITable& table) {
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
  Zov::Table::tableWatch.found = nullptr;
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

RowTakenAway::RowTakenAway(const RowsFound::Row& row) {
  if (!row.table) return;
  saved_ = row.table->ExportJson();
  takenAway = TakenAway{row.table, row.key, false};
  Zov::Table::tableWatch.loaded = &OnLoaded;
  TakeAwayNow();
}

RowTakenAway::~RowTakenAway() {
  Zov::Table::tableWatch.loaded = nullptr;
  if (takenAway.table) {
    takenAway.table->ResetTable();
    takenAway.table->LoadTable(saved_, false);
  }
  takenAway = TakenAway{};
}

}  // namespace UiWidgetsTest
