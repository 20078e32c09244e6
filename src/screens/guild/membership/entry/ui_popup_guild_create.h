#pragma once
// Founding a guild: its name, its three-character short name and an
// introduction, the founding cost and the create button. The name and short
// name are checked here first, then with the server (taken or not), and only
// then is the guild created; the new guild's home page opens on success.
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace Zov::Net::Web::Protocol {
class GuildCreate;
}

namespace Zov::Scene::Ui::Content::Guild {

class UiPopupGuildCreate : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiPopupGuildCreate";
  static constexpr int32_t kNameLimit = 10;
  static constexpr int32_t kShortNameLimit = 3;
  UiPopupGuildCreate() = default;
  UiPopupGuildCreate(const UiPopupGuildCreate& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelNameTitle, labelNameDesc;
  Engine::Ref<DevKit_::Input_::ElementInput> inputName;
  Engine::Ref<Widgets::Label> labelShortNameTitle, labelShortNameDesc;
  Engine::Ref<DevKit_::Input_::ElementInput> inputShortName;
  Engine::Ref<Widgets::Label> labelIntroTitle, labelIntroDesc;
  Engine::Ref<DevKit_::Input_::ElementInput> inputIntro;
  Engine::Ref<Widgets::Label> labelCost, labelCostTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCreate;
  Engine::Ref<Widgets::Label> labelCreate;

  // The local checks, then the name check, the short-name check and the
  // founding, each sent from the success of the one before.
  void OnCreateGuild();
  void CreateGuildCallback(Zov::Net::Web::Protocol::GuildCreate& call);
  // The text id of the first local check the inputs fail, 0 when they pass.
  int32_t LocalCheck() const;

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string Name() const;
  std::string ShortName() const;
  std::string Intro() const;
};

}  // namespace Zov::Scene::Ui::Content::Guild
