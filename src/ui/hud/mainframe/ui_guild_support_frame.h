#pragma once
// The HUD's guild-help button: the number of help requests of guild mates
// ("+99" above 99), shown while there is one; a tap helps them all at once.
#include <cstdint>

#include "core/ui/ui_frame.h"
#include "ui/hud/mainframe/ui_main_frame_table_item.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class GuildSupport;
class MyGuild;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::MainFrame {

class UiGuildSupportFrame : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiGuildSupportFrame";
  // "Helped every guild mate."
  static constexpr int32_t kTextHelpedAll = 101481;
  static constexpr int32_t kMaxShownCount = 99;

  UiGuildSupportFrame() = default;
  UiGuildSupportFrame(const UiGuildSupportFrame& other);
  ~UiGuildSupportFrame() override;
  // Registers the frame for templates (once).
  static void RegisterTypes();

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Button> buttonSupport;
  Engine::Ref<Widgets::Sprite> widgetSupport;
  Engine::Ref<Widgets::Label> labelSupport;

  bool IsShow() override;
  void OnRecvGuildSupportList(const std::shared_ptr<Zov::Data::Target::GuildSupport>& support);
  void OnRecvMyGuild(const std::shared_ptr<Zov::Data::Target::MyGuild>& guild);
  void OnClickSupport();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void Bind();
  void Unbind();
  void ShowRoot(bool shown);
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
