#pragma once
// A guild flag on the space map: the flag's icon, its message (or the
// owner's name when it has none) and a button that shows the message
// translated and back. The translation is cached while the message stays.
#include <functional>
#include <string>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source {
struct GuildFlag;
}

namespace Zov::Scene::Ui::Content::Field::SpaceMap {

class UiAllianceBoomark : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.SpaceMap.UiAllianceBoomark";
  UiAllianceBoomark() = default;
  UiAllianceBoomark(const UiAllianceBoomark& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonAllianceBoomarkPosition;
  Engine::Ref<Widgets::Sprite> spriteAllianceBoomarkPosition;
  Engine::Ref<Widgets::Label> labelAllianceBoomarkPosition;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonTranslation;
  Engine::Ref<Widgets::Sprite> spriteTranslation;
  Engine::Ref<Widgets::Widget> widgetGuildFlag;
  Engine::Ref<Vantel::Framework::UI::UiFrame> uiframeAllianceBoomarkPosition;

  Engine::Ref<UiAllianceBoomark> SetContent(const Zov::Data::Source::GuildFlag& guildFlag, std::function<void()> onClick);
  void SwitchText();

  bool IsShowOrgText() const { return _isShowOrgText; }
  const std::string& Message() const { return _message; }

  void Awake() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickTranslation();
  // The label's text as the player sees it, before markup escaping.
  std::string _shown;
  bool _isShowOrgText = true;
  std::string _message;
  std::string _translatedMessage;
};

}  // namespace Zov::Scene::Ui::Content::Field::SpaceMap
