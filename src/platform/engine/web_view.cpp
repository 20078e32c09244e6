/*
 * Stores a page address once its scheme and form pass a check; nothing is fetched here.
 */
#include "platform/engine/web_view.h"

#include <cctype>

#include "platform/engine/log.h"

namespace Engine {

namespace {
bool IsWebAddress(const std::string& url) {
  std::string scheme;
  for (char c : url) {
    if (c == ':') break;
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (scheme != "http" && scheme != "https") return false;
  return url.compare(scheme.size(), 3, "://") == 0 && url.size() > scheme.size() + 3;
}
}  // namespace

bool WebViewObject::LoadURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    // The address is not logged: it may carry a query.
    LogSink::Write(LogLevel::Error, "WebViewObject: only http and https addresses are shown");
    return false;
  }
  url_ = url;
  return true;
}

}  // namespace Engine
