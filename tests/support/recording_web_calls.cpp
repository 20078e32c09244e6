/*
 * Replaces the socket layer's web-call operations with functions that append an entry to a shared
 * recorder, in the order of the calls. Install has to run before the calls that a test wants to
 * see. Success callbacks wait in their entries until Succeed runs them, so a recorded call does
 * not complete on its own.
 */
#include "support/recording_web_calls.h"

#include "net/socket/socket_seams.h"

namespace ZovTest {

namespace {

using Zov::Net::Socket::RefreshFlag;
using Zov::Net::Socket::RefreshGuildFlag;
using Lock = Zov::Scene::Ui::LockType;

std::string LockText(Lock lock) { return std::to_string(static_cast<int>(lock)); }

template <typename Flag>
std::string Flags(const std::vector<Flag>& flags) {
  // Joins the flags as numbers: values 1 and 3 give "1,3". An empty list gives an empty text, so a
  // Refresh with no flags and lock 0 is recorded as "Refresh::0".
  std::string out;
  for (Flag f : flags) out += (out.empty() ? "" : ",") + std::to_string(static_cast<int32_t>(f));
  return out;
}

}  // namespace

std::shared_ptr<RecordingWebCalls> RecordingWebCalls::Install() {
  auto rec = std::make_shared<RecordingWebCalls>();
  // The operations stay in WebCalls() after Install returns, so they hold the recorder weakly and
  // do not keep it alive. Once the caller drops the returned pointer, later calls are ignored.
  std::weak_ptr<RecordingWebCalls> weak = rec;
  auto add = [weak](std::string line, std::function<void()> succeed = nullptr,
                    std::function<void(std::shared_ptr<Zov::X::XObject>)> package = nullptr) {
    if (auto r = weak.lock()) r->calls.push_back({std::move(line), std::move(succeed), std::move(package)});
  };
  auto& w = Zov::Net::Socket::WebCalls();
  w.GetLastMoveTimeToArea = [add](Lock l) { add("GetLastMoveTimeToArea:" + LockText(l)); };
  // Arguments come before the lock, each part after a colon: id 7 with lock 1 gives
  // "GetOccupationPlanetAreaInfo:7:1".
  w.GetOccupationPlanetAreaInfo = [add](int32_t id, Lock l) {
    add("GetOccupationPlanetAreaInfo:" + std::to_string(id) + ":" + LockText(l));
  };
  w.Refresh = [add](std::vector<RefreshFlag> f, Lock l, std::function<void()> s) {
    add("Refresh:" + Flags(f) + ":" + LockText(l), std::move(s));
  };
  w.RefreshGuild = [add](std::vector<RefreshGuildFlag> f, Lock l) { add("RefreshGuild:" + Flags(f) + ":" + LockText(l)); };
  w.StationAttackInfo = [add](Lock l) { add("StationAttackInfo:" + LockText(l)); };
  w.RemoveFirstKillInfo = [add](Lock l) { add("RemoveFirstKillInfo:" + LockText(l)); };
  w.CouncilInformation = [add](int64_t id, Lock l) { add("CouncilInformation:" + std::to_string(id) + ":" + LockText(l)); };
  w.GuildActionSupportList = [add](Lock l) { add("GuildActionSupportList:" + LockText(l)); };
  w.GuildMember = [add](int32_t id, Lock l) { add("GuildMember:" + std::to_string(id) + ":" + LockText(l)); };
  w.EventRebelsinfo = [add](Lock l) { add("EventRebelsinfo:" + LockText(l)); };
  w.FundCenterReward = [add](Lock l) { add("FundCenterReward:" + LockText(l)); };
  w.MessengerGetRooms = [add](Lock l, std::function<void()> s) { add("MessengerGetRooms:" + LockText(l), std::move(s)); };
  w.StoreProductInfo = [add](int32_t id, Lock l, std::function<void(std::shared_ptr<Zov::X::XObject>)> s) {
    // This callback takes a package, so it goes in the third place and the plain one stays null;
    // Succeed then passes the package on.
    add("StoreProductInfo:" + std::to_string(id) + ":" + LockText(l), nullptr, std::move(s));
  };
  w.PackageStoreProductList = [add](Lock l) { add("PackageStoreProductList:" + LockText(l)); };
  w.GetPrevChattingMessage = [add](int32_t type, int64_t index, Lock l) {
    add("GetPrevChattingMessage:" + std::to_string(type) + "," + std::to_string(index) + ":" + LockText(l));
  };
  return rec;
}

std::vector<std::string> RecordingWebCalls::Lines() const {
  std::vector<std::string> out;
  for (const auto& c : calls) out.push_back(c.line);
  return out;
}

void RecordingWebCalls::Succeed(size_t index, std::shared_ptr<Zov::X::XObject> package) {
  if (index >= calls.size()) return;
  // Copies: a callback may record further calls.
  if (auto succeed = calls[index].succeed) succeed();
  // The entry is looked up by index again, since the callback above may have grown the vector and
  // moved its elements.
  if (auto callback = calls[index].succeedWithPackage) callback(std::move(package));
}

}  // namespace ZovTest
