#pragma once
// The nuclear and battery slots as items that another frame drives: the
// owner sets their options and tap, and the key each shows. They subscribe
// to nothing.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content::Module::Nuclear {
class UiSkillIconEquip;
}
namespace Zov::Data::Target {
class nuclearData;
}

namespace Zov::Scene::Ui::Content::Commander {

// The unique nuclear module, or none.
std::shared_ptr<Data::Target::nuclearData> CommanderNuclearModule();
// The one nuclear look of the page's slot and of this item: a convergence's
// icon for a key other than 0, else the open slot when `available` and the
// lock otherwise, with the button taking taps exactly when it is not locked.
void SetCommanderNuclearLook(const Engine::Ref<Widgets::Sprite>& spriteAdd, const Engine::Ref<Widgets::Sprite>& spriteLocked,
                             const Engine::Ref<Widgets::Sprite>& spriteIcon,
                             const Engine::Ref<DevKit_::Button_::ElementButton>& button, int32_t key, bool available);
// The one battery look, whatever the key: locked, with the button taking taps
// and the battery's icon frame hidden.
void SetCommanderBatteryLook(const Engine::Ref<Widgets::Sprite>& spriteAdd, const Engine::Ref<Widgets::Sprite>& spriteLocked,
                             const Engine::Ref<Module::Nuclear::UiSkillIconEquip>& uiframeBattery,
                             const Engine::Ref<DevKit_::Button_::ElementButton>& button);

class UiFrameCommanderNuclearItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameCommanderNuclearItem";
  UiFrameCommanderNuclearItem();
  UiFrameCommanderNuclearItem(const UiFrameCommanderNuclearItem& other);
  ~UiFrameCommanderNuclearItem() override;

  Engine::Ref<Widgets::Sprite> spriteAdd;
  Engine::Ref<Widgets::Sprite> spriteLocked;
  Engine::Ref<Widgets::Sprite> spriteIcon;

  // The button on the item's own object, looked up once.
  Engine::Ref<DevKit_::Button_::ElementButton> Button();
  // With the lock check an empty slot asks whether the nuclear module can be used.
  UiFrameCommanderNuclearItem& SetOption(bool isCheckLock);
  UiFrameCommanderNuclearItem& SetOnClick(std::function<void()> onClick);
  // A convergence's icon, or the open (or locked) empty slot for key 0.
  UiFrameCommanderNuclearItem& SetItem(int32_t nuclearKey);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<DevKit_::Button_::ElementButton> _button;
  bool _isCheckLock = false;
  std::function<void()> _onClick;
};

class UiFrameCommanderBatteryItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameCommanderBatteryItem";
  UiFrameCommanderBatteryItem();
  UiFrameCommanderBatteryItem(const UiFrameCommanderBatteryItem& other);
  ~UiFrameCommanderBatteryItem() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonBattery;
  Engine::Ref<Widgets::Sprite> spriteAdd;
  Engine::Ref<Widgets::Sprite> spriteLocked;
  // The battery's icon frame; always hidden, as batteries are always locked.
  Engine::Ref<Module::Nuclear::UiSkillIconEquip> uiframeBattery;

  Engine::Ref<DevKit_::Button_::ElementButton> Button();
  UiFrameCommanderBatteryItem& SetOption(bool isCheckLock);
  UiFrameCommanderBatteryItem& SetOnClick(std::function<void()> onClick);
  // The locked look, whatever the key.
  UiFrameCommanderBatteryItem& SetItem(int32_t batteryKey);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<DevKit_::Button_::ElementButton> _button;
  bool _isCheckLock = false;
  std::function<void()> _onClick;
};

}  // namespace Zov::Scene::Ui::Content::Commander
