#pragma once
// Two classes of the guild settings that carry no behaviour: a country list
// page that no screen opens (its selection and SetContent change nothing)
// and a language row that no screen uses.
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
}  // namespace Widgets
namespace DevKit_::Toggle_ {
class ElementToggle;
}
class XUIListView;

namespace Zov::Scene::Ui::Content::Guild::GuildSetting {

class UiContrySelect : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiContrySelect";
  UiContrySelect() = default;
  UiContrySelect(const UiContrySelect& other);

  Engine::Ref<XUIListView> listView;

  void SetContent() {}
  void OnSelect() {}
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiSettingLanguage : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiSettingLanguage";
  UiSettingLanguage() = default;
  UiSettingLanguage(const UiSettingLanguage& other);

  Engine::Ref<Widgets::Label> label;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggle;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildSetting
