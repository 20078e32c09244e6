#pragma once
// The body text of a mail page. Before the text's own tags are expanded, the
// first pair of map coordinates written <x:y> and every short-cut mark
// become touchable links; a touch on a link moves the map, opens a web page
// or runs a shortcut.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/social/mail_targets.h"

namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

class UiFrameMainText : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameMainText";
  static constexpr int32_t kTextWebViewTitle = 101674;
  static constexpr int32_t kMaxCoordinate = 1199;
  static constexpr const char* kSelectFieldPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";
  static constexpr const char* kWebViewNode = "Zov.Shortcut.Node.OpenWebView";
  static constexpr const char* kWebViewPopupNode = "Zov.Shortcut.Node.OpenWebViewPopup";

  UiFrameMainText() = default;
  UiFrameMainText(const UiFrameMainText& other);
  ~UiFrameMainText() override;

  Engine::Ref<Widgets::Label> labelMainText;

  // Fills the label from the mail; hides the frame when there is no text.
  UiFrameMainText& Set(const std::shared_ptr<Data::Target::DataMail::TargetMail::Mail>& mail);
  // The toolkit's label alignment (Left 1, Center 2).
  UiFrameMainText& SetAlignment(int alignment);
  void OnLabelClick(const std::optional<std::string>& data);

  // The first coordinates <x:y> with both numbers in 0..1199, as [x, y];
  // empty when none qualifies.
  static std::vector<int32_t> GetLocationInText(const std::string& message);
  // Short-cut marks <@short.../key/text> turned into links.
  static std::string ReplaceShortcutText(const std::string& message);
  // Every piece from a start mark up to and including the next end mark.
  static std::vector<std::string> FindMatchString(const std::string& message, const std::string& start,
                                                  const std::string& end);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
