#pragma once
// The skin decoration a view shows for an account (a portrait frame, a name
// plate). Until the skin screens come it keeps what it was last asked to
// show, which they then draw.
#include <string>

#include "core/ui/ui_frame.h"

namespace Zov::Scene::Ui::Content::Skin {

class UiFrameSkinView : public Vantel::Framework::UI::UiFrame {
 public:
  UiFrameSkinView() = default;
  UiFrameSkinView(const UiFrameSkinView&) = default;

  // The skin this account applies, with the suffix of the view's variant.
  Engine::Ref<UiFrameSkinView> Set(const std::string& accountId, const std::string& suffix);

  const std::string& accountId() const { return accountId_; }
  const std::string& suffix() const { return suffix_; }

 private:
  std::string accountId_;
  std::string suffix_;
};

}  // namespace Zov::Scene::Ui::Content::Skin
