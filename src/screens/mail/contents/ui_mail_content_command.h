#pragma once
// The page of a guild command mail in the mail popup: banner, text and one
// button that closes every screen and sends the player to the commanded task.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "screens/mail/popup/i_ui_popup_mail_frame.h"

namespace Widgets {
class ScrollView;
class Table;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content::Mail::Mail {
class UiFrameBanner;
class UiFrameMainText;
}  // namespace Zov::Scene::Ui::Content::Mail::Mail

namespace Zov::Scene::Ui::Content::Mail::Mail::Command {

class UiMailContentCommand : public Zov::Scene::Ui::UiPageForZov, public IUiPopupMailFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.Command.UiMailContentCommand";
  static constexpr int32_t kTextButton = 101854;
  static constexpr int32_t kTextNoGuild = 100815;
  static constexpr int32_t kTeleportItem = 200301;
  static constexpr int32_t kTeleportItemOther = 200201;
  static constexpr const char* kCloseAllNode = "Zov.Shortcut.Node.CloseAllUI";

  UiMailContentCommand() = default;
  UiMailContentCommand(const UiMailContentCommand& other);
  ~UiMailContentCommand() override;

  Engine::Ref<Widgets::ScrollView> uiscrollviewContent;
  Engine::Ref<Widgets::Table> tableContent;

  void SetData(const std::string& mail_id) override;
  void OnTableReposition();
  Engine::Ref<UiFrameBanner> BannerFrame();
  Engine::Ref<UiFrameMainText> MainTextFrame();

  // The command a mail type carries out: the node's class and its values;
  // false for a type that commands nothing.
  static bool CommandOf(const std::string& mailType, std::string& node, std::vector<std::string>& values);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiFrameBanner> _bannerFrame;
  Engine::Ref<UiFrameMainText> _mainTextFrame;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Command
