#pragma once
// Nodes that do one action through the store, the triggers or the UI facade
// and have no page of their own.
#include <cstdint>
#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "navigation/shortcut/flow_nodes.h"
#include "navigation/shortcut/shortcut_node.h"
#include "platform/engine/object.h"

namespace Zov::Scene::Lobby::Module {
class LobbyModule;
}

namespace Vantel::Framework::UI {
class UiFrame;
}

namespace Zov::Data::Target {
class ModuleData;
}

namespace Zov::Shortcut::Node {

// What the module nodes share in finding a module.
namespace detail {
// A mine platform's number; -1 for any other module.
int32_t PlatformNumberOf(const std::shared_ptr<Data::Target::ModuleData>& module);
// The first mine without a resource, else the free platform with the lowest
// number among those that can be unlocked now.
std::shared_ptr<Data::Target::ModuleData> EmptyMineOrFreePlatform();
// Toast 100028 for the first required module the module lacks.
void ToastFirstMissingRequirement(const Data::Target::ModuleData& module);
// The highest-level mine of a resource; none without one.
std::shared_ptr<Data::Target::ModuleData> HighestMine(Data::EResourceType resource);
// Where a resource selector goes when the station has no mine of it: the
// empty mine or a free platform (a module to select or to move), or the
// station's first mine, else its first platform (a built module to find).
enum class MineFallback { EmptyMineOrFreePlatform, FirstMineOrPlatform };
// The module a selector names: an empty mine slot ("mine_slot"), the best
// mine of a resource, the one module of a type, a platform by number
// ("mineplatform:3"), or an id; none for an empty selector or no such module.
std::shared_ptr<Data::Target::ModuleData> ResolveSelector(const std::string& selector, MineFallback fallback);
// As FindBuildedModule reads it.
inline std::shared_ptr<Data::Target::ModuleData> ResolveBuilded(const std::string& selector) {
  return ResolveSelector(selector, MineFallback::FirstMineOrPlatform);
}
}  // namespace detail

// Closes every frame of the game-mode page: the main page shows.
class OpenUiGameMode : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30020", "Zov.Shortcut.Node.OpenUiGameMode")

 protected:
  void Process() override;
};

// Ends, then tells the triggers the chapter of slot 0 has ended.
class CompleteChapter : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30074", "Zov.Shortcut.Node.CompleteChapter")
  CompleteChapter& SetChapterNumber(int32_t chapterNumber);

 protected:
  void Process() override;
};

// Passes only while the chapter mission popup is the top popup; nothing more.
class MoveFocusChapterMission : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30076", "Zov.Shortcut.Node.MoveFocusChapterMission")
  static constexpr const char* kChapterMissionPopup = "Zov.Scene.Ui.Content.Chapter.UiPopupChapterMission";

 protected:
  bool InspectProcess() override;
};

// The daily briefing (slot 0: force-open). A briefing not yet unlocked ends
// at once (with a toast of the unlock level when forced); else the briefing
// is read, and unless the player asked not to see it today (and it is not
// forced), its popup opens; the node ends when the popup closes.
class OpenUiDailyBriefing : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30083", "Zov.Shortcut.Node.OpenUiDailyBriefing")
  OpenUiDailyBriefing& SetForceOpen(bool isForce);

 protected:
  void Process() override;

 private:
  Engine::Ref<Vantel::Framework::UI::UiFrame> _openUiFrame;
};

// The promotion banners (slot 0: force-open). Unforced, a player below the
// banners' command-centre level or who chose not to see them today gets
// nothing; else the banners are read, and with none the node ends (a forced
// run tells the player there are none); otherwise their popup opens and the
// node ends when it closes. A client without that popup ends at once.
class OpenUiPopupPromotion : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30080", "Zov.Shortcut.Node.OpenUiPopupPromotion")
  static constexpr const char* kPopupClass = "Zov.Scene.Ui.Content.Popup.Promotion.UiPopupPromotion";
  static constexpr int32_t kTextNoPromotion = 106556;
  OpenUiPopupPromotion& SetForceOpen(bool isForce);

 protected:
  void Process() override;

 private:
  Engine::Ref<Vantel::Framework::UI::UiFrame> _openUiFrame;
};

// An OK box with the text id of slot 0; ends without waiting for it.
class OpenUiPopupInformation : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30082", "Zov.Shortcut.Node.OpenUiPopupInformation")
  OpenUiPopupInformation& SetMessage(int32_t stringKey);

 protected:
  void Process() override;
};

// Reports the install-attribution event named by slot 0.
class SendAttributionLog : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("90001", "Zov.Shortcut.Node.SendAttributionLog")
  SendAttributionLog& SetEventType(const std::string& eventType);

 protected:
  void Process() override;
};

// Shows the web page of slot 0 (http or https only) with the title of slot 1.
class OpenWebView : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("OpenWebView", "Zov.Shortcut.Node.OpenWebView")
  OpenWebView& SetURL(const std::string& url);
  OpenWebView& SetTitle(const std::string& title);

 protected:
  void Process() override;
};

// Shows the web page of slot 0 with the title of slot 1 in the game's own web
// page popup, and ends at once.
class OpenWebViewPopup : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30084", "Zov.Shortcut.Node.OpenWebViewPopup")
  OpenWebViewPopup& SetURL(const std::string& url);
  OpenWebViewPopup& SetTitle(const std::string& title);

 protected:
  void Process() override;
};

// Offers the daily share in a Yes/No box and ends at once; Yes shares the
// "daily" row of event_sns_share.
class OpenUiSocialDailyShare : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("70001", "Zov.Shortcut.Node.OpenUiSocialDailyShare")
  static constexpr const char* kShareKey = "daily";

 protected:
  void Process() override;
};

// Queues the store-review popup when the device's setting offers it.
class OpenUiReview : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30078", "Zov.Shortcut.Node.OpenUiReview")

 protected:
  void Process() override;
};

// Takes a mail's attachments (slot 0 the category id, slot 1 the mail id);
// ends when the request completes, then reloads the category and reads the mail.
class SendMailReceiveItem : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("SendMailReceiveItem", "Zov.Shortcut.Node.SendMailReceiveItem")
  SendMailReceiveItem& SetCategoryId(const std::string& categoryId);
  SendMailReceiveItem& SetMailId(const std::string& mailId);

 protected:
  void Process() override;
};

// Runs the shortcut of an event-centre entry (slot 0 the event code) and ends
// with its result, when it ends.
class ClickEvent : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30071", "Zov.Shortcut.Node.ClickEvent")
  ClickEvent& SetEventCode(int32_t eventCode);

 protected:
  bool InspectProcess() override;
  void Process() override;

 private:
  // The event-centre entry of the last inspection (kept as the entry's owner
  // shares it) and the fresh node of its shortcut.
  std::shared_ptr<const void> _event;
  std::shared_ptr<BaseShortcutNode> _eventShortcut;
};

// Checks that the module named by slot 0 is built and usable; refuses with a
// toast that says why not. The parent of the pages of such modules.
class FindBuildedModule : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("FindBuildedModule", "Zov.Shortcut.Node.FindBuildedModule")
  static constexpr const char* kMineSlot = "mine_slot";
  FindBuildedModule& SetModuleID(const std::string& moduleId);

 protected:
  bool InspectProcess() override;
};

// Moves the home-base camera to the module named by slot 0 (slot 1 "1"
// closes the pages and popups first); ends when the camera has arrived.
class MoveModule : public BaseShortcutNode_<GoToLobby> {
  ZOV_SHORTCUT_NODE("20011", "Zov.Shortcut.Node.MoveModule")
  static constexpr const char* kMineSlot = "mine_slot";
  static constexpr const char* kModuleState = "module_state";
  ~MoveModule() override;
  MoveModule& SetModuleID(const std::string& moduleId);
  MoveModule& SetModuleTypeNameOrResourceTypeName(const std::string& name);
  MoveModule& SetModuleTypeNameOrResourceTypeName(Data::EModuleType type);
  MoveModule& SetModuleTypeNameOrResourceTypeName(Data::EResourceType type);
  MoveModule& SetCloseAllPageAndPopup(int32_t value);

 protected:
  bool InspectProcess() override;
  void Process() override;

 private:
  // The scene module the last inspection found.
  Engine::Ref<Scene::Lobby::Module::LobbyModule> _module;
};

}  // namespace Zov::Shortcut::Node
