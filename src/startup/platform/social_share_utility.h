#pragma once
// Sharing an event's share row to the social network, then the daily-mission
// share reward call; and the Android storage permission. The social SDK and
// the permission plug-in of this machine are stand-ins that answer from the
// SDK settings' `device` part in a later frame and record what was shared.
#include <functional>
#include <string>
#include <vector>

namespace Zov::Table {
struct event_sns_shareTableItem;
}

namespace Zov::Utility {

class SocialShareUtility {
 public:
  struct SharedLink {
    std::string contentURL, title, description, photoURL;
  };
  // Shares the row: logs in with the read permission "email" (initialising
  // the social SDK first when needed), shares the link, and after any share
  // answer sends the daily-mission share call.
  static void Share(const Zov::Table::event_sns_shareTableItem& row);

  static bool IsSdkInitialized();
  static const std::vector<SharedLink>& SharedLinks();
};

}  // namespace Zov::Utility

namespace Zov::Utility::Permission {

class AndroidPermission {
 public:
  static const std::vector<std::string>& PERMISSION();
  // True off Android; on Android whether the storage permission is granted.
  static bool CheckPermissions();
  // Asks for the permission; the callback hears whether it was granted.
  static void OnGrantButtonPress(std::function<void(bool)> callback);
};

}  // namespace Zov::Utility::Permission
