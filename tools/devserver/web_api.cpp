#include "devserver/web_api.h"
#include "devserver/sample_times.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "core/util/files/base64.h"

namespace Zov::DevServer {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kMaxRequestBytes = 1u << 20;
constexpr size_t kMaxPathBytes = 400;

// A path the sample folder may answer: "/" and lower-case letters, digits,
// "_" and "/" only, no empty segment, so it can name no file outside the folder.
bool IsSafeCallPath(const std::string& path) {
  if (path.size() < 2 || path.size() > 200 || path[0] != '/' || path.back() == '/') return false;
  char previous = 0;
  for (char c : path) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
    if (!ok || (c == '/' && previous == '/')) return false;
    previous = c;
  }
  return true;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::optional<Json> ReadJsonFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  Json json = Json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return json;
}

std::string TextOf(const Json& request, const char* key) {
  auto it = request.find(key);
  return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The mails of a category's sample page.
size_t SampleMailCount(const std::string& dataDir, const std::string& category) {
  if (category.empty() || category.size() > 64 ||
      category.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
    return 0;
  }
  std::optional<Json> page = ReadJsonFile(dataDir + "/web/api/user/account/message/get_messages/" + category + ".json");
  if (!page) return 0;
  const auto messages = page->find("messages");
  return messages != page->end() && messages->is_array() ? messages->size() : 0;
}

// A sample mail read whole: its list header with the fields of its body's
// file, and what was taken or locked since the start.
std::optional<Json> SampleMail(const std::string& dataDir, const std::set<std::string>& received,
                               const std::map<std::string, bool>& locks, const std::string& category,
                               const std::string& id) {
  const auto safe = [](const std::string& name, const char* allowed) {
    return !name.empty() && name.size() <= 64 && name.find_first_not_of(allowed) == std::string::npos;
  };
  if (!safe(category, "abcdefghijklmnopqrstuvwxyz0123456789_") ||
      !safe(id, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-")) {
    return std::nullopt;
  }
  const std::string dir = dataDir + "/web/api/user/account/message/";
  std::optional<Json> page = ReadJsonFile(dir + "get_messages/" + category + ".json");
  if (!page) return std::nullopt;
  const auto messages = page->find("messages");
  if (messages == page->end() || !messages->is_array()) return std::nullopt;
  for (const Json& header : *messages) {
    if (!header.is_object() || TextOf(header, "message_id") != id) continue;
    Json mail = header;
    if (std::optional<Json> body = ReadJsonFile(dir + "read_message/" + id + ".json")) mail.merge_patch(*body);
    if (received.count(id) > 0) mail["is_recv"] = true;
    if (auto locked = locks.find(id); locked != locks.end()) mail["is_lock"] = locked->second;
    return mail;
  }
  return std::nullopt;
}

int64_t NowSeconds();

// The sample station's task and turret times are offsets from now (a build
// that ends in a minute stays a minute away on every start); 0 stays "not set".
void ShiftStationTimes(Json& station, int64_t now) {
  static const char* const kTimes[] = {"time_start", "time_end", "origin_end_time", "mid_start_time", "mid_end_time"};
  auto shift = [now](Json& task) {
    if (!task.is_object()) return;
    for (const char* key : kTimes) {
      auto field = task.find(key);
      if (field != task.end() && field->is_number_integer() && field->get<int64_t>() != 0) {
        *field = now + field->get<int64_t>();
      }
    }
  };
  if (auto tasks = station.find("tasks"); tasks != station.end() && tasks->is_array()) {
    for (auto& task : *tasks) shift(task);
  }
  if (auto benches = station.find("workbenches"); benches != station.end() && benches->is_object()) {
    for (auto& [slot, task] : benches->items()) shift(task);
  }
  // A turret's abilities run and cool down on the same clock.
  static const char* const kAbilityTimes[] = {"start_time", "end_time", "cool_end_time"};
  if (auto modules = station.find("modules"); modules != station.end() && modules->is_object()) {
    for (auto& [id, module] : modules->items()) {
      if (!module.is_object()) continue;
      auto abilities = module.find("turret_abilities");
      if (abilities == module.end() || !abilities->is_array()) continue;
      for (auto& ability : *abilities) {
        if (!ability.is_object()) continue;
        for (const char* key : kAbilityTimes) {
          auto field = ability.find(key);
          if (field != ability.end() && field->is_number_integer() && field->get<int64_t>() != 0) {
            *field = now + field->get<int64_t>();
          }
        }
      }
    }
  }
}

// The sample event lobby's times: offsets from now.
void ShiftEventTimes(Json& events, int64_t now) {
  for (auto& event : events) {
    if (!event.is_object()) continue;
    for (const char* key : {"start_time", "end_time"}) {
      auto field = event.find(key);
      if (field != event.end() && field->is_number_integer()) *field = now + field->get<int64_t>();
    }
  }
}

int64_t NowSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The envelope of every answer, then the call's own fields.
WebAnswer Envelope(const std::string& userId, int status, const std::string& message, const Json& fields) {
  const int64_t now = NowSeconds();
  Json out = Json::object();
  out["server_time"] = now;
  out["user_id"] = userId;
  out["status"] = status;
  out["message"] = message;
  out["extra"] = Json::object();
  for (auto it = fields.begin(); it != fields.end(); ++it) out[it.key()] = it.value();
  ResolveSampleTimes(out, now);
  return WebAnswer{200, out.dump()};
}

WebAnswer Refuse(int status, const std::string& message) { return Envelope("", status, message, Json::object()); }

}  // namespace

void ResolveSampleTimes(Json& json, int64_t now) {
  if (json.is_string()) {
    const std::string& text = json.get_ref<const std::string&>();
    if (text.rfind("now", 0) != 0) return;
    if (text.size() == 3) {
      json = now;
      return;
    }
    if (text.size() < 5 || text.size() > 16 || (text[3] != '+' && text[3] != '-')) return;
    int64_t seconds = 0;
    for (size_t i = 4; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return;
      seconds = seconds * 10 + (text[i] - '0');
    }
    json = text[3] == '+' ? now + seconds : now - seconds;
    return;
  }
  if (json.is_object() || json.is_array()) {
    for (auto& item : json) ResolveSampleTimes(item, now);
  }
}

WebApi::WebApi(std::string dataDir) : dataDir_(std::move(dataDir)) {}

void WebApi::SetGameUrl(std::string url) {
  std::lock_guard<std::mutex> lock(mutex_);
  gameUrl_ = std::move(url);
}

void WebApi::SetSocketAddress(std::string host, int port) {
  std::lock_guard<std::mutex> lock(mutex_);
  socketHost_ = std::move(host);
  socketPort_ = port;
}

void WebApi::SetTableArchiveUrl(std::string url) {
  std::lock_guard<std::mutex> lock(mutex_);
  tableArchiveUrl_ = std::move(url);
}

void WebApi::SetBannerUrl(std::string url) {
  std::lock_guard<std::mutex> lock(mutex_);
  bannerUrl_ = std::move(url);
}

void WebApi::SetPatchUrls(std::string patchUrl, std::string moviesUrl) {
  std::lock_guard<std::mutex> lock(mutex_);
  patchUrl_ = std::move(patchUrl);
  moviesUrl_ = std::move(moviesUrl);
}

void WebApi::SetNewAccount(bool newAccount) {
  std::lock_guard<std::mutex> lock(mutex_);
  newAccount_ = newAccount;
}

void WebApi::SetRefuseAccountSelection(bool refuse) {
  std::lock_guard<std::mutex> lock(mutex_);
  refuseSelection_ = refuse;
}

bool WebApi::IsSelectedSession(const std::string& token, std::string* userId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = tokens_.find(token);
  if (it == tokens_.end() || !it->second.selected) return false;
  if (userId) *userId = it->second.userId;
  return true;
}

size_t WebApi::IssuedTokens() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return tokens_.size();
}

void WebApi::SetMaintenance(bool maintenance) {
  std::lock_guard<std::mutex> lock(mutex_);
  maintenance_ = maintenance;
}

void WebApi::HoldAnswers(const std::string& path, bool hold) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (hold) {
      held_.insert(path);
    } else {
      held_.erase(path);
    }
  }
  holdsChanged_.notify_all();
}

void WebApi::ReleaseHolds() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    held_.clear();
  }
  holdsChanged_.notify_all();
}

void WebApi::FailNext(const std::string& path, int httpStatus, int times) {
  std::lock_guard<std::mutex> lock(mutex_);
  failures_[path] = Failure{httpStatus, times};
}

void WebApi::RefuseNext(const std::string& path, int status, int times) {
  std::lock_guard<std::mutex> lock(mutex_);
  refusals_[path] = Failure{status, times};
}

void WebApi::PatchAnswers(const std::string& path, const std::string& mergePatch) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (mergePatch.empty()) {
    patches_.erase(path);
  } else {
    patches_[path] = mergePatch;
  }
}

std::optional<int> WebApi::TakeFailure(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto failure = failures_.find(path);
  if (failure == failures_.end() || failure->second.times <= 0) return std::nullopt;
  --failure->second.times;
  return failure->second.httpStatus;
}

std::vector<std::string> WebApi::CallPaths() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

void WebApi::CountArchiveDownload() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++archiveDownloads_;
}

int WebApi::ArchiveDownloads() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return archiveDownloads_;
}

WebAnswer WebApi::Answer(const std::string& callPath, const std::string& data) {
  if (callPath.size() > kMaxPathBytes) return WebAnswer{404, "{}"};
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // A bounded record: a runaway client cannot grow it without end.
    if (calls_.size() < 100000) calls_.push_back(callPath);
    holdsChanged_.wait(lock, [this, &callPath] { return held_.count(callPath) == 0; });
    auto failure = failures_.find(callPath);
    if (failure != failures_.end() && failure->second.times > 0) {
      --failure->second.times;
      return WebAnswer{failure->second.httpStatus, "{}"};
    }
  }
  if (data.size() > kMaxRequestBytes) return WebAnswer{413, "{}"};
  std::optional<std::string> decoded = Zov::Utility::Base64::Decode(data);
  if (!decoded) return WebAnswer{400, "{}"};
  const Json request = Json::parse(*decoded, nullptr, false);
  if (request.is_discarded() || !request.is_object()) return WebAnswer{400, "{}"};
  // Calls that name their user in the path ("/api/user/<user id>/account/...")
  // share one answer folder: the segment becomes "user_id". Whether the user
  // is the session's is checked below, with the token.
  std::string path = callPath;
  const std::string requestUser = TextOf(request, "user_id");
  const std::string userPrefix = "/api/user/" + requestUser + "/";
  if (!requestUser.empty() && StartsWith(path, userPrefix.c_str())) {
    path = "/api/user/user_id/" + path.substr(userPrefix.size());
  }
  if (!IsSafeCallPath(path)) return WebAnswer{404, "{}"};

  std::lock_guard<std::mutex> lock(mutex_);
  // Every call is answered from its own sample; a call without one is not
  // the client's (an answer that carries only the envelope has an empty file).
  std::optional<Json> sample = ReadJsonFile(dataDir_ + "/web" + path + ".json");
  const std::optional<Json> account = ReadJsonFile(dataDir_ + "/account.json");
  if (!account) return WebAnswer{500, "{}"};
  const std::string accountUser = account->value("user_id", std::string("dev-user"));
  Json fields = sample.value_or(Json::object());
  if (auto patch = patches_.find(path); patch != patches_.end()) fields.merge_patch(Json::parse(patch->second));

  // Identity and status: no token needed.
  if (path == "/gateway/status") {
    Json status = fields;
    if (!patchUrl_.empty() && status.contains("game_status") && status["game_status"].is_object()) {
      status["game_status"]["patch_list"] = patchUrl_;
      status["game_status"]["patch_url"] = patchUrl_;
      status["game_status"]["movies_url"] = moviesUrl_;
    }
    return Envelope("", 0, "", status);
  }
  if (path == "/gateway/uuid/get") {
    std::string& uuid = uuids_[TextOf(request, "device_id")];
    if (uuid.empty()) uuid = "dev-uuid-" + std::to_string(++counter_);
    Json answer = fields;
    answer["uuid"] = uuid;
    return Envelope("", 0, "", answer);
  }
  if (path == "/gateway/authenticate" || path == "/gateway/authenticate/sdk") {
    const bool device = path == "/gateway/authenticate";
    const bool known = device ? TextOf(request, "provider") == "device" && !TextOf(request, "uuid").empty()
                              : !TextOf(request, "auth_id").empty();
    if (!known) return Refuse(kStatusAuthFailure, "unknown login");
    if (maintenance_) {
      Json answer = fields;
      const int64_t now = NowSeconds();
      answer["maintenance"] = Json{{"start_time", now - 60}, {"end_time", now + 3600}};
      return Envelope("", 0, "", answer);
    }
    const std::string token = "gw-" + std::to_string(++counter_) + "-" + std::to_string(NowSeconds());
    tokens_[token] = Session{accountUser, false};
    Json answer = fields;
    answer["access_token"] = token;
    answer["server_url"] = Json{{"server_id", account->value("server_id", 1)},
                                {"game_url", gameUrl_},
                                {"tcp_url", socketHost_},
                                {"tcp_port", socketPort_}};
    // The feature folders live on this server (banner/<feature>/ of the data folder).
    if (auto banner = answer.find("banner_info"); banner != answer.end() && banner->is_object() && !bannerUrl_.empty()) {
      for (const char* feature : {"event", "package", "guide"}) {
        (*banner)[std::string("banner_") + feature + "_url"] = bannerUrl_ + "/" + feature;
      }
    }
    return Envelope(accountUser, 0, "", answer);
  }

  // Everything else carries the token that authentication or the account
  // selection handed out, and the user it was handed to.
  auto session = tokens_.find(TextOf(request, "access_token"));
  if (session == tokens_.end() || TextOf(request, "user_id") != session->second.userId) {
    return Refuse(kStatusInvalidSession, "invalid session");
  }
  const std::string userId = session->second.userId;
  if (auto refusal = refusals_.find(path); refusal != refusals_.end() && refusal->second.times > 0) {
    --refusal->second.times;
    return Envelope(userId, refusal->second.httpStatus, "refused", Json::object());
  }

  if (path == "/api/user/auth_select") {
    // Refused as a failed authentication: the session start, not a teardown
    // of the session, decides what the player sees.
    if (refuseSelection_) return Refuse(kStatusAuthFailure, "account selection refused");
    const std::string token = "session-" + std::to_string(++counter_) + "-" + std::to_string(NowSeconds());
    tokens_[token] = Session{userId, true};
    Json answer = fields;
    answer["access_token"] = token;
    if (auto station = answer.find("station"); station != answer.end() && station->is_object()) {
      ShiftStationTimes(*station, NowSeconds());
    }
    Json& accountRecord = answer["account"];
    if (!accountRecord.is_object()) accountRecord = Json::object();
    accountRecord["user_id"] = userId;
    accountRecord["account_id"] = account->value("account_id", std::string());
    accountRecord["server_id"] = account->value("server_id", 1);
    if (newAccount_) {
      // A new player's account: the opening tutorial not started, and the
      // station's command centre just built.
      accountRecord["tutorials"] = Json::array({Json{{"tutorial_id", "ForceTutorial"}, {"flag", 0}}});
      Json& modules = answer["station"]["modules"];
      if (!modules.is_object()) modules = Json::object();
      modules["module-commandcenter-1"] = Json{{"module_id", "module-commandcenter-1"},
                                               {"module_type", "commandcenter"},
                                               {"level", 1},
                                               {"hp", 1000},
                                               {"max_hp", 1000}};
    }
    return Envelope(userId, 0, "", answer);
  }
  if (path == "/api/user/tutorial/first_tutorial_reward") newAccount_ = false;
  if (path == "/api/user/tutorial/set") {
    // The tutorial's state as the client set it: the tutorial the request
    // names, with its flag.
    Json answer = fields;
    answer["result"] = Json{{"tutorial_id", request.is_object() ? TextOf(request, "tutorial_id") : std::string()},
                            {"flag", request.is_object() ? request.value("flag", 0) : 0}};
    return Envelope(userId, 0, "", answer);
  }
  if ((path == "/api/commander/nation/change" || path == "/api/commander/slogan/change") && request.is_object()) {
    // The commander's flag and slogan as the request set them: a fixed
    // sample would show another flag or text than the one chosen.
    Json answer = fields;
    if (path == "/api/commander/nation/change") {
      answer["changed_value"] = TextOf(request, "change_value");
    } else {
      answer["slogan"] = TextOf(request, "slogan");
    }
    return Envelope(userId, 0, "", answer);
  }
  if ((path == "/api/user/station/nuclear/set_convergence" || path == "/api/user/station/nuclear/release_convergence") &&
      request.is_object()) {
    // The nuclear module with the convergence the request activated, or none
    // once released: a fixed sample would show another one active.
    Json answer = fields;
    if (answer.contains("module") && answer["module"].is_object()) {
      answer["module"]["convergence"] =
          path == "/api/user/station/nuclear/set_convergence" ? TextOf(request, "convergence_key") : std::string();
    }
    return Envelope(userId, 0, "", answer);
  }
  if (path == "/api/commander/block_user" && request.is_object()) {
    // The block list as the requests left it: an add appends an id not held,
    // a removal takes it out.
    const std::string target = TextOf(request, "target_account_id");
    const auto held = std::find(blocked_.begin(), blocked_.end(), target);
    if (request.value("is_add", false)) {
      if (held == blocked_.end() && !target.empty()) blocked_.push_back(target);
    } else if (held != blocked_.end()) {
      blocked_.erase(held);
    }
    Json answer = fields;
    answer["block_list"] = blocked_;
    return Envelope(userId, 0, "", answer);
  }
  if (StartsWith(path, "/gateway/user/options/")) {
    // Updates keep the flags they were given (the request minus its base
    // fields); reads answer what was kept, else the sample.
    const bool update = path.size() > 7 && path.compare(path.size() - 7, 7, "/update") == 0;
    const std::string kind = path.substr(0, path.rfind('/'));
    if (update) {
      Json flags = request;
      flags.erase("access_token");
      flags.erase("user_id");
      options_[kind] = flags.dump();
    }
    auto kept = options_.find(kind);
    if (kept == options_.end()) return Envelope(userId, 0, "", fields);
    Json answer = fields;
    answer[kind == "/gateway/user/options/platform" ? "platform" : "options"] = Json::parse(kept->second);
    return Envelope(userId, 0, "", answer);
  }
  if (path == "/gateway/meta/cdn/server" && !tableArchiveUrl_.empty()) {
    Json answer = fields;
    answer["url"] = tableArchiveUrl_;
    return Envelope(userId, 0, "", answer);
  }
  if (StartsWith(path, "/gateway/")) return sample ? Envelope(userId, 0, "", fields) : WebAnswer{404, "{}"};
  if (!session->second.selected) return Refuse(kStatusInvalidSession, "no account selected");
  if (path == "/api/planet/area_info") {
    // The zone areas of the sector asked for: none occupied, so the map shows
    // every area with its default colour.
    Json answer = fields;
    const auto sector = request.find("server_id");
    answer["server_id"] = sector != request.end() && sector->is_number_integer() ? sector->get<int>() : 0;
    if (!answer.contains("occupation_planet_area_info")) answer["occupation_planet_area_info"] = Json::array();
    return Envelope(userId, 0, "", answer);
  }
  if (path == "/api/user/account/refresh/module") {
    // A module type with a file of its own (refresh/module/<type>.json)
    // answers that module; the others answer the shared sample.
    const std::string type = TextOf(request, "module_type");
    const bool safeType = !type.empty() && type.size() <= 32 &&
                          type.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
    if (safeType) {
      if (std::optional<Json> module = ReadJsonFile(dataDir_ + "/web" + path + "/" + type + ".json");
          module && module->is_object()) {
        return Envelope(userId, 0, "", *module);
      }
    }
    return Envelope(userId, 0, "", fields);
  }
  if (path == "/api/user/account/store/product/list") {
    // One product list per store: the store type picks its file
    // (store/product/list/<type>.json); a store without one sells nothing.
    const auto type = request.find("store_type");
    Json answer = Json{{"product_info", Json::object()}, {"discount_info", Json::array()}};
    if (type != request.end() && type->is_number_integer()) {
      const std::string file = dataDir_ + "/web" + path + "/" + std::to_string(type->get<int64_t>()) + ".json";
      if (std::optional<Json> store = ReadJsonFile(file); store && store->is_object()) answer.merge_patch(*store);
    }
    return Envelope(userId, 0, "", answer);
  }
  if (path == "/api/user/account/fund/list") {
    // Each fund event lists its own offers: the event id picks the file
    // (fund/list/<event id>.json); an event without one lists none.
    const auto event = request.find("event_id");
    Json answer = Json{{"fund_list", Json::array()}};
    if (event != request.end() && event->is_number_integer()) {
      const std::string file = dataDir_ + "/web" + path + "/" + std::to_string(event->get<int64_t>()) + ".json";
      if (std::optional<Json> offers = ReadJsonFile(file); offers && offers->is_object()) answer.merge_patch(*offers);
    }
    return Envelope(userId, 0, "", answer);
  }
  if (path == "/api/user/account/store/bm/product/list") {
    // The paid stores share one path: the store type picks the file
    // (store/bm/product/list/<type>.json: 1 the credit packs, 2 the
    // packages); a store without one sells nothing.
    const auto type = request.find("store_type");
    Json answer = Json{{"time", 0}};
    if (type != request.end() && type->is_number_integer()) {
      const int64_t kind = type->get<int64_t>();
      answer["product_list"] = kind == 1 ? Json::array() : Json::object();
      const std::string file = dataDir_ + "/web" + path + "/" + std::to_string(kind) + ".json";
      if (std::optional<Json> store = ReadJsonFile(file); store && store->is_object()) answer.merge_patch(*store);
    }
    return Envelope(userId, 0, "", answer);
  }
  if (path == "/api/user/account/store/bm/product/buy") {
    // The paid stores share one purchase path: the receipt's resources and
    // items are the shared sample's, the product bought is that of the store
    // type's file (store/bm/product/buy/<type>.json: 1 a credit pack, 2 a
    // package, 3 the VIP special package).
    Json answer = fields;
    const auto type = request.find("store_type");
    if (type != request.end() && type->is_number_integer()) {
      const std::string file = dataDir_ + "/web" + path + "/" + std::to_string(type->get<int64_t>()) + ".json";
      if (std::optional<Json> bought = ReadJsonFile(file); bought && bought->is_object()) answer.merge_patch(*bought);
    }
    return Envelope(userId, 0, "", answer);
  }
  if (path == "/api/user/account/message/get_messages" || path == "/api/user/account/message/get_reports") {
    // One page of mails per category: the first page is the category's file
    // (message/get_messages/<category>.json, or message/get_reports/ for the
    // report categories, whose mails come whole); later pages and categories
    // without a file hold no mails, so paging ends.
    Json answer = fields;
    answer["messages"] = Json::array();
    const std::string category = TextOf(request, "category_name");
    const std::string page = TextOf(request, "page");
    const bool safeName = !category.empty() && category.size() <= 64 &&
                          category.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
    if (safeName && (page.empty() || page == "0")) {
      const std::string file = dataDir_ + "/web" + path + "/" + category + ".json";
      if (std::optional<Json> mails = ReadJsonFile(file); mails && mails->is_object()) answer.merge_patch(*mails);
    }
    return Envelope(userId, 0, "", answer);
  }
  if (path == "/api/user/account/message/read_message" || path == "/api/user/account/message/lock_message") {
    // The mail asked for, from its category's sample page, with the body of
    // message/read_message/<id>.json when there is one; an unknown mail
    // answers the plain sample.
    const bool lock = path == "/api/user/account/message/lock_message";
    const std::string id = TextOf(request, "message_id");
    if (lock) {
      const auto wanted = request.find("is_lock");
      if (wanted != request.end() && wanted->is_boolean()) mailsLocked_[id] = wanted->get<bool>();
    }
    Json answer = fields;
    if (std::optional<Json> mail = SampleMail(dataDir_, mailsReceived_, mailsLocked_, TextOf(request, "category_name"), id)) {
      if (!lock) (*mail)["is_read"] = true;
      answer[lock ? "lock_message" : "read_message"] = *mail;
      if (!lock) answer["badge"] = Json{{"unread", 0}, {"total", SampleMailCount(dataDir_, TextOf(request, "category_name"))}};
    }
    return Envelope(userId, 0, "", answer);
  }
  if (path == "/api/user/account/message/receive_attachments") {
    if (auto ids = request.find("message_ids"); ids != request.end() && ids->is_array()) {
      for (const auto& id : *ids) {
        if (id.is_string()) mailsReceived_.insert(id.get<std::string>());
      }
    }
    // The category keeps its mails: its badge counts them still.
    Json answer = fields;
    answer["badge"] = Json{{"unread", 0}, {"total", SampleMailCount(dataDir_, TextOf(request, "category_name"))}};
    return Envelope(userId, 0, "", answer);
  }
  if (path == "/api/user/event/lobby/get") {
    // The sample events' start and end are offsets from now, so that each
    // keeps its state (running, coming, ended) on every start.
    Json answer = fields;
    if (auto events = answer.find("event_list"); events != answer.end() && events->is_array()) {
      ShiftEventTimes(*events, NowSeconds());
    }
    return Envelope(userId, 0, "", answer);
  }
  if (StartsWith(path, "/api/user/account/private_message/") && request.is_object()) {
    // A conversation answers from its own file (get_list/<partner>.json); a
    // message sent comes back as the server files it, from the player; a
    // lock is what the request set; leaving answers the sample rooms without
    // the ones left. A request that names no room or text answers the plain
    // sample.
    const std::string target = TextOf(request, "target_account_id");
    const std::string contents = TextOf(request, "contents");
    const bool safeTarget = !target.empty() && target.size() <= 64 &&
                            target.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") ==
                                std::string::npos;
    const auto lock = request.find("lock");
    const auto left = request.find("target_account_ids");
    Json answer = fields;
    if (path == "/api/user/account/private_message/get_list" && safeTarget) {
      answer["message_list"] = Json::array();
      if (std::optional<Json> list = ReadJsonFile(dataDir_ + "/web" + path + "/" + target + ".json");
          list && list->is_object()) {
        answer.merge_patch(*list);
      }
      return Envelope(userId, 0, "", answer);
    }
    if (!contents.empty() && ((path == "/api/user/account/private_message/send" && safeTarget) ||
                              path == "/api/user/account/private_message/guild_member")) {
      answer["new_message"] = Json{{"object_id", "pm-sent-" + std::to_string(++counter_)},
                                   {"account_id", account->value("account_id", std::string())},
                                   {"sender_name", "Dev Commander"},
                                   {"time_stamp", NowSeconds()},
                                   {"message", contents},
                                   {"param", TextOf(request, "param")},
                                   {"chat_type", 0}};
      return Envelope(userId, 0, "", answer);
    }
    if (path == "/api/user/account/private_message/lock" && safeTarget && lock != request.end() &&
        lock->is_boolean()) {
      answer["lock"] = lock->get<bool>();
      return Envelope(userId, 0, "", answer);
    }
    if (path == "/api/user/account/private_message/leave" && left != request.end() && left->is_array() &&
        !left->empty()) {
      Json rooms = Json::object();
      if (std::optional<Json> recent = ReadJsonFile(dataDir_ + "/web/api/user/account/private_message/get_recent.json");
          recent && recent->contains("recent_message") && (*recent)["recent_message"].is_object()) {
        rooms = (*recent)["recent_message"];
      }
      for (const auto& id : *left) {
        if (id.is_string()) rooms.erase(id.get<std::string>());
      }
      answer["recent_message"] = rooms;
      answer["badge_list"] = Json::object();
      return Envelope(userId, 0, "", answer);
    }
  }
  if (!sample) return WebAnswer{404, "{}"};
  return Envelope(userId, 0, "", fields);
}

}  // namespace Zov::DevServer
