#pragma once
// Where to share something (a mail, a bookmark, a new captain): with every
// player or with the guild. The choice goes to the caller's callback; the
// popup's own answer is always Closed. In the paid mode one of the two
// audiences costs gold (asked again in a gold confirmation) and the other
// stays free.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui {

enum class ShareType : int32_t { All = 0, Guild = 1, VIP = 2 };

namespace Content::Popup {

class UiPopupShare : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupShare";
  static constexpr int32_t kTextShareAll = 102443;
  static constexpr int32_t kTextShareGuild = 102444;
  static constexpr int32_t kTextShareAllPaid = 101383;
  static constexpr int32_t kTextNoGuild = 100815;
  static constexpr int32_t kTextConfirmGold = 102698;

  UiPopupShare() = default;
  UiPopupShare(const UiPopupShare&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelPopupName;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Grid> gridButtons;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonShareAll;
  Engine::Ref<Widgets::Label> labelShareAllButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonShareGuild;
  Engine::Ref<Widgets::Label> labelShareGuildButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUseGold;
  Engine::Ref<Widgets::Label> labelUseGoldButton;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelNeed;

  // The free choice between everybody and the guild.
  Engine::Ref<UiPopupShare> SetContents(const std::string& title, const std::string& message,
                                        std::function<void(ShareType)> callback);
  // Sharing by `useType` costs `need` gold; the other audience stays free
  // (none for a type that is neither everybody nor the guild).
  Engine::Ref<UiPopupShare> SetContentsUseGold(const std::string& title, const std::string& message, int32_t need,
                                               std::function<void(ShareType)> callback, ShareType useType);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Select(ShareType type);
  void PayAndSelect(int32_t need, ShareType useType);

  std::function<void(ShareType)> onSelectCallback;
};

}  // namespace Content::Popup
}  // namespace Zov::Scene::Ui
