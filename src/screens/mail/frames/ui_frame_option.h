#pragma once
// The bar at the top of a mail page: the send date, and share, lock and
// delete. The lock changes only when the server confirms it; a shared copy
// of a report shows the date alone.
#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

class UiFrameOption : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameOption";
  static constexpr int32_t kTextTooOld = 102700;
  static constexpr int32_t kTextTooSoon = 102699;
  static constexpr int32_t kTextShareMessage = 100814;
  static constexpr int32_t kTextNoGuild = 100815;
  static constexpr int32_t kTextShared = 101427;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextDelete = 100809;

  UiFrameOption() = default;
  UiFrameOption(const UiFrameOption& other);
  ~UiFrameOption() override;

  Engine::Ref<Widgets::Grid> gridOption;
  Engine::Ref<Widgets::Widget> widgetDelete;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDelete;
  Engine::Ref<Widgets::Sprite> spriteDelete;
  Engine::Ref<Widgets::Widget> widgetLock;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleLock;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLock;
  Engine::Ref<Widgets::Widget> widgetShare;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonShare;
  Engine::Ref<Widgets::Label> labelDate;

  // Binds the bar to the mail; an id the store does not hold changes nothing.
  void Set(const std::string& mailId);
  void ExcuteShare();
  // Shares the mail `mailId` (one the store still holds): 0 all chat,
  // 1 guild chat; negative: nothing.
  void Share(const std::string& mailId, int32_t location);
  void ExecuteDelete();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // One per Set: a lock request in flight belongs to the binding it was sent
  // from, so a new Set accepts the next click at once.
  struct Binding {
    bool sendLock = false;
  };
  void OnClickLock();
  std::string _mailId;
  std::shared_ptr<Binding> _binding;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
