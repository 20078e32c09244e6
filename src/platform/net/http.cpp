/*
 * Puts timeouts and stable ids on top of a replaceable HTTP transport, and encodes and decodes
 * form bodies. A send files its completion in a shared pending table under an id of its own, then
 * hands the request to the transport. The poll subscribed to the main frame loop drives that
 * transport and afterwards expires overdue entries. Removing an entry is what settles a request:
 * the completion, timeout and abort paths take it out before they go on, so a second outcome finds
 * nothing to call.
 */
#include "platform/net/http.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "platform/engine/frame_loop.h"

namespace Engine::Net {

// Names compare without regard to case and the first match wins, so of two equal headers the later
// one is not seen. An absent header and one with an empty value both give empty text.
std::string HttpResponse::GetHeader(std::string_view name) const {
  for (const auto& h : headers) {
    if (h.name.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(h.name[i])) == std::tolower(static_cast<unsigned char>(name[i]));
    }
    if (same) return h.value;
  }
  return {};
}

// ---------------------------------------------------------------------------
// The service: one transport, deadlines on the loop's clock.

namespace {

// Keyed in the table by the service's id; `clientId` is the transport's own number for the same
// request and stays 0 until its Start has returned.
struct Pending {
  HttpRequestId clientId = 0;
  double deadline = 0.0;  // loop seconds; <= 0: none
  HttpCompletion done;
};

struct HttpState {
  std::shared_ptr<IHttpClient> client;
  std::unordered_map<HttpRequestId, Pending> pending;
  HttpRequestId nextId = 1;
  FrameLoop::Handle pollHandle = 0;
};

HttpState& State() {
  static HttpState s;
  return s;
}

TransportClock& TransportClockSlot() {
  static TransportClock clock;
  return clock;
}

double LoopNow() { return TransportNow(); }

// Drops the requests without calling their completions. The table is emptied before the transport
// is told, so an answer arriving during the aborts finds no entry.
void AbortAllPending(HttpState& s) {
  auto pending = std::move(s.pending);
  s.pending.clear();
  if (s.client) {
    for (auto& [id, p] : pending) s.client->Abort(p.clientId);
  }
}

// Registered from the calls that install a transport, not from every use of
// the state.
void EnsureRegistered() {
  // The function-local static registers the reset once, however often this runs. The reset leaves
  // `nextId` alone, so ids from before it are not handed out again.
  static const ResetRegistration reset("Engine.Net.Http", [] {
    HttpState& st = State();
    AbortAllPending(st);
    if (st.pollHandle != 0) FrameLoop::Main().Unsubscribe(st.pollHandle);
    st.pollHandle = 0;
    st.client.reset();
  });
}

// The zero handle means not subscribed; the reset sets it back to 0, so the next send subscribes
// again.
void EnsurePolled() {
  HttpState& s = State();
  if (s.pollHandle == 0) {
    s.pollHandle = FrameLoop::Main().Subscribe(Phase::Update, [] { Http::Poll(); }, Http::kPollOrder);
  }
}

}  // namespace

// An empty clock goes back to the loop's time. Deadlines already stored are absolute values and
// are then compared with the new clock.
void SetTransportClock(TransportClock clock) { TransportClockSlot() = std::move(clock); }

double TransportNow() {
  const TransportClock& clock = TransportClockSlot();
  return clock ? clock() : FrameLoop::Main().Time().realtimeSinceStartup;
}

IHttpClient& Http::Client() {
  EnsureRegistered();
  HttpState& s = State();
  if (!s.client) s.client = CreateCurlHttpClient();
  return *s.client;
}

// Requests still pending on the old transport end silently; this must happen before the swap,
// since their client ids mean nothing to the new one.
void Http::SetClient(std::shared_ptr<IHttpClient> client) {
  EnsureRegistered();
  HttpState& s = State();
  AbortAllPending(s);
  s.client = std::move(client);
}

HttpRequestId Http::Send(HttpRequest request, HttpCompletion done, HttpProgress progress) {
  IHttpClient& client = Client();
  HttpState& s = State();
  EnsurePolled();
  const HttpRequestId id = s.nextId++;
  // Read before `request` is moved into the transport.
  const double timeout = request.timeoutSeconds;
  Pending p;
  p.deadline = timeout > 0 ? LoopNow() + timeout : 0.0;
  p.done = std::move(done);
  // The entry must exist before Start, because a transport that answers inside Start would
  // otherwise find no completion to call.
  s.pending.emplace(id, std::move(p));
  const HttpRequestId clientId = client.Start(
      std::move(request),
      [id](const HttpResponse& response) {
        HttpState& st = State();
        auto it = st.pending.find(id);
        if (it == st.pending.end()) return;
        HttpCompletion cb = std::move(it->second.done);
        st.pending.erase(it);
        if (cb) cb(response);
      },
      std::move(progress));
  // Looked up anew: the completion may already have run and erased the entry.
  auto it = s.pending.find(id);
  if (it != s.pending.end()) it->second.clientId = clientId;
  return id;
}

// The completion is not called; an id that is unknown or already settled is ignored.
void Http::Abort(HttpRequestId id) {
  HttpState& s = State();
  auto it = s.pending.find(id);
  if (it == s.pending.end()) return;
  const HttpRequestId clientId = it->second.clientId;
  s.pending.erase(it);
  if (s.client) s.client->Abort(clientId);
}

size_t Http::ActiveCount() { return State().pending.size(); }

void Http::Poll() {
  HttpState& s = State();
  if (!s.client) return;
  // Keep the transport alive through callbacks that might replace it.
  std::shared_ptr<IHttpClient> client = s.client;
  // Answers come before deadlines, so one that arrives in the same poll as its timeout still
  // counts.
  client->Poll();
  if (s.pending.empty()) return;
  // Deadlines: a small tolerance so that a deadline reached by summed frame
  // steps is not missed by a rounding error.
  const double now = LoopNow() + 1e-6;
  std::vector<HttpRequestId> expired;
  for (const auto& [id, p] : s.pending) {
    if (p.deadline > 0 && now >= p.deadline) expired.push_back(id);
  }
  // The table has no order of its own; ids rise with each send, so timeouts are reported in the
  // order of sending.
  std::sort(expired.begin(), expired.end());
  for (HttpRequestId id : expired) {
    auto it = s.pending.find(id);
    if (it == s.pending.end()) continue;  // ended by an earlier callback
    Pending p = std::move(it->second);
    s.pending.erase(it);
    if (s.client) s.client->Abort(p.clientId);
    HttpResponse timeout;
    timeout.result = HttpResult::NetworkError;
    timeout.error = kTimeoutText;
    timeout.timedOut = true;
    if (p.done) p.done(timeout);
  }
}

// ---------------------------------------------------------------------------
// Forms.

namespace {
bool IsFormSafe(unsigned char c) {
  return std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_';
}
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// A percent sign without two hex digits after it is kept as it stands: "%2B" gives 2 * 16 + 11 =
// 43, a plus sign, while "%4" at the end stays "%4".
std::string FormDecodeComponent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}
}  // namespace

std::string FormUrlEncodeComponent(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3 / 2);
  // Unsigned, so that bytes from 128 up shift to a table index of 0 to 15 rather than a negative
  // one.
  for (unsigned char c : text) {
    if (IsFormSafe(c)) {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string FormUrlEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // After the first field the text holds at least "=", so the separator is right even when that
    // field's name and value are empty.
    if (!out.empty()) out.push_back('&');
    out += FormUrlEncodeComponent(name);
    out.push_back('=');
    out += FormUrlEncodeComponent(value);
  }
  return out;
}

// Splits before decoding, so an encoded "&" or "=" stays inside its name or value. "a=1&&b" gives
// (a, 1) and (b, empty), and "a=b=c" gives (a, "b=c"), since only the first "=" divides.
std::vector<std::pair<std::string, std::string>> FormUrlDecode(std::string_view body) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t pos = 0;
  while (pos <= body.size()) {
    size_t amp = body.find('&', pos);
    if (amp == std::string_view::npos) amp = body.size();
    std::string_view pair = body.substr(pos, amp - pos);
    if (!pair.empty()) {
      const size_t eq = pair.find('=');
      if (eq == std::string_view::npos) {
        out.emplace_back(FormDecodeComponent(pair), std::string());
      } else {
        out.emplace_back(FormDecodeComponent(pair.substr(0, eq)), FormDecodeComponent(pair.substr(eq + 1)));
      }
    }
    pos = amp + 1;
  }
  return out;
}

HttpRequest MakeFormPost(std::string url, const std::vector<std::pair<std::string, std::string>>& fields,
                         double timeoutSeconds) {
  HttpRequest r;
  r.method = HttpMethod::Post;
  r.url = std::move(url);
  r.body = FormUrlEncode(fields);
  r.contentType = "application/x-www-form-urlencoded";
  r.timeoutSeconds = timeoutSeconds;
  return r;
}

}  // namespace Engine::Net
