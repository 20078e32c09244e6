#pragma once
// A native web view without a browser: it keeps what a page would be shown
// with (its address, its margins on the native screen, whether it shows).
// Only http and https addresses load; anything else is refused with one
// error line and nothing shown.
#include <string>

#include "platform/engine/component.h"

namespace Engine {

class WebViewObject : public Component {
 public:
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Margins&) const = default;
  };

  void Init(bool transparent) { transparent_ = transparent; }
  void SetMargins(const Margins& margins) { margins_ = margins; }
  // False (and no address kept) for anything but an http or https address.
  bool LoadURL(const std::string& url);
  void SetVisibility(bool visible) { visible_ = visible; }

  const std::string& url() const { return url_; }
  const Margins& margins() const { return margins_; }
  bool visible() const { return visible_; }
  bool transparent() const { return transparent_; }

 private:
  std::string url_;
  Margins margins_;
  bool visible_ = false;
  bool transparent_ = false;
};

}  // namespace Engine
