#pragma once
// What the session start asks of the client state, and the wiring of the
// process-wide services that the network core reaches through its seams.
//
// The client state's operations are grouped here, each forwarding to the
// model that owns it; where that model does not hold the operation yet the
// step does the least the session start needs (noted at each).
#include <memory>
#include <string>
#include <vector>

#include "data/records/fleet_records.h"

namespace Zov::Startup {

class SessionStartSteps {
 public:
  // `Initialize` of Zov.Data.Manager.Common.Technology: the research tree.
  void InitializeTechnology();
  // `ClearAllMessageGroup` of Zov.Data.Manager.Common.ChatMessages.
  void ClearAllMessageGroup();
  // `RequestBookmark` of Zov.Data.Manager.Field.Bookmarks.
  void RequestBookmark();
  // Zov.Data.Manager.VIP.IsVipChatEnable.
  bool IsVipChatEnable();
  // Zov.Data.SystemData.ReceiveAdsAgree: the stored advertising-push agreement.
  bool ReceiveAdsAgree();
  // `UpdateApproachInfo` of Zov.Data.Manager.Common.ApproachInfo.
  void UpdateApproachInfo(const std::vector<Zov::Data::Source::Packet::Situation>& situations);
  // The special-package popup check after the package store list arrived.
  void CheckSpecialPackagePopup();
  // The daily briefing and promotion popups of the session's start.
  void QueueFirstPopups();

  // Zov.Data.Local.OrderedToast.OrderedToast.AddProcess of the process of
  // this name, with an empty data record and overlap allowed.
  void AddOrderedPopup(const std::string& process);
  // The processes queued so far, oldest first (the ordered popup queue reads
  // them; tests too).
  const std::vector<std::string>& QueuedPopups() const { return queued_; }

  static constexpr const char* kLastShowTodayKey = "Zov.PackagePopup.LastShowToday.";
  static constexpr const char* kDontShowTodayKey = "Zov.PackagePopup.DonShowToday.";
  static constexpr const char* kReceiveAdsAgreeKey = "Zov.Data.System.ReceiveAdsAgree";

 private:
  std::vector<std::string> queued_;
};

// The one instance (reset with the other static state).
SessionStartSteps& SessionStart();

// Installs the operations that the network core, the socket client and the
// table loader call through their seams and that only this layer can give:
// the game clock's synchronisation, the sector's socket address from the
// gateway's answer, the archive-information call of the table loading, and
// the data store's record entry. Idempotent; a seam someone else installed
// is kept.
void InstallClientServices();

}  // namespace Zov::Startup
