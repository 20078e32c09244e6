#include "core/util/device/mail_to.h"

#include "platform/engine/application.h"

namespace Vantel::Utility {
namespace {

bool IsPlain(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// URL escaping with a space written as "+"; a "+" of the text is escaped.
std::string EscapeWithPlus(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if (c == ' ') {
      out += '+';
    } else if (IsPlain(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string MailTo::EscapeURL(const std::string& url) {
  std::string escaped = EscapeWithPlus(url);
  std::string out;
  out.reserve(escaped.size());
  for (char c : escaped) {
    if (c == '+') {
      out += "%20";
    } else {
      out += c;
    }
  }
  return out;
}

void MailTo::Send(const std::string& mailto, const std::string& subject, const std::string& body) {
  Engine::Application::OpenURL("mailto:" + mailto + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body));
}

}  // namespace Vantel::Utility
