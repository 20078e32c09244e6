#pragma once
// The page of a fleet that came to help defend: the option bar, the banner,
// the notice and the supporting fleet, its captains first, then its ships
// from the highest grade down.
#include <cstdint>
#include <string>

#include "ui/framework/ui_page_for_zov.h"
#include "screens/mail/popup/i_ui_popup_mail_frame.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content::Mail::Mail {
class UiFrameSimpleListView;
}

namespace Zov::Scene::Ui::Content::Mail::Mail::DefenceSupport {

class UiMailContentDefenceSupport : public Zov::Scene::Ui::UiPageForZov, public IUiPopupMailFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.DefenceSupport.UiMailContentDefenceSupport";
  static constexpr int32_t kTextFleetTitle = 102552;

  UiMailContentDefenceSupport() = default;
  UiMailContentDefenceSupport(const UiMailContentDefenceSupport& other);
  ~UiMailContentDefenceSupport() override;

  Engine::Ref<Widgets::Sprite> spriteBanner;
  Engine::Ref<Widgets::Label> labelMainText;
  Engine::Ref<Widgets::ScrollView> uiscrollviewContent;
  Engine::Ref<Widgets::Table> tableContent;

  void SetData(const std::string& mail_id) override;
  // Made on first touch, under the content table.
  Engine::Ref<UiFrameSimpleListView> DefenceFleetInfo();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<UiFrameSimpleListView> _defenceFleetInfo;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::DefenceSupport
