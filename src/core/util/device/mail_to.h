#pragma once
// A mail draft, opened through a "mailto:" link.
#include <string>

namespace Vantel::Utility {

class MailTo {
 public:
  // Opens "mailto:" + mailto + "?subject=" + EscapeURL(subject) + "&body=" +
  // EscapeURL(body) through Engine::Application::OpenURL.
  static void Send(const std::string& mailto, const std::string& subject, const std::string& body);
  // Percent-encodes (upper-case hex) every UTF-8 byte outside the letters,
  // digits and "-._~"; a space becomes "%20".
  static std::string EscapeURL(const std::string& url);
};

}  // namespace Vantel::Utility
