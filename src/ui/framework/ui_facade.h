#pragma once
// The UI facade: every screen reaches the roots, layers, pages and popups
// through these static members instead of holding them. It extends the
// facade that the lower libraries see (`Zov::UI`, core/ui/ui_seam.h), whose
// calls reach it through the seam start-up installs (ui_facade_seam.h).
//
// The three roots come from the installed frame template list and are made
// on first access; every getter answers none while a root or layer is
// missing, and every opener then opens nothing.
//
// The generic members are thin typed shells over members that take the
// frame class, so that the work is compiled once.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/data/module_type.h"
#include "core/ui/ui_opening.h"
#include "core/ui/ui_seam.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "ui/framework/ui_content_page.h"

namespace Vantel::Framework::UI {
class UiFrame;
class UiPage;
class UiFrameTemplateList;
}  // namespace Vantel::Framework::UI

namespace Zov::Scene::Ui {
class UiRoot;
class UiRoot3d;
class UiRootSystem;
class UiControllerbleLayer;
class UiUncontrollerbleLayer;
class UiFrameNumberKeyPad;
class UiSystemLayer;
class UiModePage;
class UiRoot3dContentsRoot;
class UiRoot3dEffectRoot;
class UiPopupPage;
class PopupContent;
enum class ShareType : int32_t;
namespace Content::Popup {
class MessageBox;
class UiPopupShare;
}
namespace Content::Lobby::Main {
class UiLobbyMainFrame;
class UiLobbyRootFrame;
}  // namespace Content::Lobby::Main
namespace Content::Field::Main {
class UiFieldMainFrame;
class UiFieldRootFrame;
}  // namespace Content::Field::Main
}  // namespace Zov::Scene::Ui

namespace Zov::Net::Web {
class IProtocol;
}
namespace Zov::Data::Source::Packet {
struct Item;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Data::Target {
struct Item;
class DataTaskBase;
}
namespace Zov::Table {
struct item_baseTableItem;
}

namespace Zov::Scene::Mode {
// The game modes whose mode page the facade opens.
enum class EGameModeType : int32_t { none = 0, GameModeLobby = 1, GameModeField = 2 };
}  // namespace Zov::Scene::Mode

namespace Zov {

// What the facade asks of the libraries above it, installed by start-up.
struct UiFacadeSeams {
  // The frame template list `assetName` of an asset bundle of kind
  // `bundleKind`; none when the kind or the asset is unknown or the asset is
  // no template list.
  std::function<std::shared_ptr<Vantel::Framework::UI::UiFrameTemplateList>(int32_t bundleKind,
                                                                            const std::string& assetName)>
      LoadBundleTemplateList;
  // Whether the game mode shown is the home base.
  std::function<bool()> IsGameModeLobby;
  // The platform's terms-of-service and personal-information addresses (the
  // terms popup's detail pages).
  std::function<std::string()> AccessTermsURL;
  std::function<std::string()> IndividualInfomationAgreementURL;
};
UiFacadeSeams& UiFacadeSeamsOf();

class UI_ : public UI {
 public:
  template <class T>
  using Ref = Engine::Ref<T>;
  using UiFrame = Vantel::Framework::UI::UiFrame;
  using UiPage = Vantel::Framework::UI::UiPage;
  using TemplateList = Vantel::Framework::UI::UiFrameTemplateList;

  // The bundle kind that means "no list was loaded from a bundle".
  static constexpr int32_t kBundleKindMax = 78;
  // The asset names of the two frame template lists.
  static constexpr const char* kIntroListName = "UiIntroFrameTemplateList";
  static constexpr const char* kFrameListName = "UiFrameTemplateList";
  // The bundle kind of the game's frame list (`ui_frame`).
  static constexpr int32_t kUiFrameBundleKind = 35;

  // ---- initialisation ----
  // Loads the list from an asset bundle and installs it. Unless forced, the
  // list already loaded from that kind and asset is kept as it is.
  static bool Initialize(int32_t bundleKind, const std::string& assetName, bool isForce = false);
  // Loads the list from the built-in resources (never forced).
  static bool Initialize(const std::string& resourceAssetName);
  // Installs a list: a new list (or a forced one) destroys the three roots
  // and refills the frame pool; the installed list again changes nothing.
  static bool Initialize(std::shared_ptr<TemplateList> list, bool isForce = false);
  // Destroys the three roots; they are made again on their next access.
  static void ReInit();
  // The frame pool's current list.
  static std::shared_ptr<TemplateList> UiFrameTemplateList();
  // What the last installations stored (for the tests and the log).
  static int32_t LoadedBundleKind();
  static const std::string& LoadedBundleAssetName();
  static const std::string& LoadedResourceAssetName();

  // ---- roots and layers (none while missing) ----
  static Ref<Scene::Ui::UiRoot> Root();
  static Ref<Scene::Ui::UiRoot3d> Root3d();
  static Ref<Scene::Ui::UiRootSystem> RootSystem();
  static Ref<Scene::Ui::UiControllerbleLayer> Controllable();
  static Ref<Scene::Ui::UiUncontrollerbleLayer> Uncontrollerble();
  static Ref<Scene::Ui::UiSystemLayer> System();
  static Ref<Scene::Ui::UiModePage> Mode();
  // The main root's number pad; none without a main root.
  static Ref<Scene::Ui::UiFrameNumberKeyPad> NumberKeypad();
  // The home base's two HUD frames, read from the mode page's main frame;
  // none without a mode page or while the main frame is another mode's.
  static Ref<Scene::Ui::Content::Lobby::Main::UiLobbyMainFrame> LobbyMain();
  static Ref<Scene::Ui::Content::Lobby::Main::UiLobbyRootFrame> LobbyRoot();
  // The galaxy map's two HUD frames, alike.
  static Ref<Scene::Ui::Content::Field::Main::UiFieldMainFrame> GameMain();
  static Ref<Scene::Ui::Content::Field::Main::UiFieldRootFrame> GameRoot();

  // ---- mode pages and navigation ----
  // Opens the mode page of a mode on the controllable layer (none: nothing).
  static void OpenMod(Scene::Mode::EGameModeType mod);
  // Closes every frame of the mode page and wakes it, which reopens its main
  // frame; popups stay.
  static void OpenMainPage();
  // Whether something other than the mode's main frame is the mode page's
  // top (an empty history counts). False without a mode page.
  static bool IsOpenedPage();
  static bool IsOpenedPageOrPopup();
  // One step back on the controllable layer.
  static void Back();
  // Whether the screen position is over a visible element of the main root,
  // else over one of the 3D root; false without both.
  static bool IsOverUI(Engine::Vector3 pos);

  // ---- 3D roots ----
  static Ref<Scene::Ui::UiRoot3dContentsRoot> OpenRoot3dContentRoot();
  static Ref<Scene::Ui::UiRoot3dEffectRoot> OpenRoot3dEffectRoot();
  // The home base's module command ring on the 3D contents root.
  static Ref<UiPage> OpenRoot3dModuleCommandRoot(bool isExclusive);
  // The field's HUD root on the 3D contents root and its four roots, kept in
  // the properties below for the field objects' HUDs.
  static void OpenField3dUiRoot();
  static Ref<UiPage> FieldObjectHudRoot();
  static void FieldObjectHudRoot(const Ref<UiPage>& value);
  static Ref<UiPage> FieldObjectCommandRoot();
  static void FieldObjectCommandRoot(const Ref<UiPage>& value);
  static Ref<UiPage> FieldFleetHudRoot();
  static void FieldFleetHudRoot(const Ref<UiPage>& value);
  static Ref<UiPage> FieldTextEffectRoot();
  static void FieldTextEffectRoot(const Ref<UiPage>& value);

  // ---- content screens (on the mode page: the content root, one shell per
  // screen, the screen on its shell) ----
  using ContentData = Scene::Ui::UiContentPage::ContentData;
  using EContentType = Scene::Ui::UiContentPage::EContentType;
  static Ref<Scene::Ui::UiContentsRoot> OpenContentRoot();
  // The open content root, or none.
  static Ref<Scene::Ui::UiContentsRoot> ContentRoot();
  // A new shell with the data and the screen on it; none without a mode page.
  static Ref<UiFrame> OpenContent(std::type_index screen, const std::shared_ptr<ContentData>& data);
  // The open screen again when the top shell shows one (its data kept).
  static Ref<UiFrame> OpenContentOnce(std::type_index screen, const std::shared_ptr<ContentData>& data);
  // The content data of each form of OpenContent and OpenContentOnce.
  static std::shared_ptr<ContentData> ContentDataOf();
  static std::shared_ptr<ContentData> ContentDataOf(const std::string& name);
  static std::shared_ptr<ContentData> ContentDataOf(const std::string& name, EContentType contentType);
  static std::shared_ptr<ContentData> ContentDataOf(const std::string& name, const std::string& spriteName);
  static std::shared_ptr<ContentData> ContentDataOf(const std::string& name, Data::EResourceType resource);
  static std::shared_ptr<ContentData> ContentDataOf(std::shared_ptr<Data::Target::ModuleData> moduleData);
  static std::shared_ptr<ContentData> ContentDataOf(std::shared_ptr<Data::Target::ModuleData> moduleData,
                                                    Data::EResourceType resource);
  static std::shared_ptr<ContentData> ContentDataOf(std::shared_ptr<Data::Target::ModuleData> moduleData,
                                                    EContentType contentType);
  static std::shared_ptr<ContentData> ContentDataOf(std::shared_ptr<Data::Target::ModuleData> moduleData,
                                                    Data::EResourceType resource, EContentType contentType);
  template <class T, class... Args>
  static Ref<T> OpenContent(Args&&... args) {
    return OpenContent(std::type_index(typeid(T)), ContentDataOf(std::forward<Args>(args)...)).template As<T>();
  }
  template <class T, class... Args>
  static Ref<T> OpenContentOnce(Args&&... args) {
    return OpenContentOnce(std::type_index(typeid(T)), ContentDataOf(std::forward<Args>(args)...)).template As<T>();
  }
  // The top shell's screen when it is of the class.
  static Ref<UiFrame> GetTopContent(std::type_index screen);
  static bool IsTopContent(std::type_index screen);
  template <class T>
  static Ref<T> GetTopContent() {
    return GetTopContent(std::type_index(typeid(T))).template As<T>();
  }
  template <class T>
  static bool IsTopContent() {
    return IsTopContent(std::type_index(typeid(T)));
  }
  // The screen of the player's module of that type when it is built and
  // interactable; else a toast that says so, and none.
  static Ref<UiFrame> OpenModuleTypeContent(std::type_index screen, Data::EModuleType moduleType);
  template <class T>
  static Ref<T> OpenModuleTypeContent(Data::EModuleType moduleType) {
    return OpenModuleTypeContent(std::type_index(typeid(T)), moduleType).template As<T>();
  }
  // The guide contents page on the uncontrollable layer and its frames.
  static Ref<Scene::Ui::UiGuideContentsPage> OpenGuideContentsPage();
  static Ref<UiFrame> OpenGuideContent(std::type_index frame);
  static bool IsOpenedGuideContent(std::type_index frame);
  // Every open frame of the class there; none without the page.
  static std::optional<std::vector<Ref<UiFrame>>> GetOpenedAllGuideContent(std::type_index frame);
  template <class T>
  static Ref<T> OpenGuideContent() {
    return OpenGuideContent(std::type_index(typeid(T))).template As<T>();
  }
  template <class T>
  static bool IsOpenedGuideContent() {
    return IsOpenedGuideContent(std::type_index(typeid(T)));
  }
  // Whether the tutorial's focus overlay is open on the guide page.
  static bool IsOpenedFocus();
  // Closes every open focus overlay; each reports Fail.
  static void CloseAllFocus();
  // A frame on the opening cinematic's page when that page is open.
  static Ref<UiFrame> OpenTutorialCinematicContent(std::type_index frame);

  // ---- popups (on the one popup page of the controllable layer) ----
  // A further popup of the class, above the others; none without a
  // controllable layer or when it cannot be made.
  static Ref<UiFrame> OpenPopUp(std::type_index popupClass, bool isHideBackground = false,
                                bool isCloseOnBgClick = true);
  template <class T>
  static Ref<T> OpenPopUp(bool isHideBackground = false, bool isCloseOnBgClick = true) {
    return OpenPopUp(std::type_index(typeid(T)), isHideBackground, isCloseOnBgClick).template As<T>();
  }
  static Ref<UiFrame> GetPopUp(std::type_index popupClass);
  template <class T>
  static Ref<T> GetPopUp() {
    return GetPopUp(std::type_index(typeid(T))).template As<T>();
  }
  // An open popup of the class is given new content by the caller: it is
  // set back whole, in a new opening, as a new one would start.
  template <class T>
  static Ref<T> GetOrOpenPopUp() {
    if (auto open = GetPopUp<T>()) {
      HandOutAgain(open);
      return open;
    }
    return OpenPopUp<T>(false, true);
  }
  static void HandOutAgain(const Ref<Vantel::Framework::UI::UiFrame>& frame);
  // The popup page's top frame when it is of the class.
  static Ref<UiFrame> GetTopPopup(std::type_index popupClass);
  template <class T>
  static Ref<T> GetTopPopup() {
    return GetTopPopup(std::type_index(typeid(T))).template As<T>();
  }
  static bool IsOpenedPopup();
  // The top popup of the class goes as with the back key; one further down
  // is closed by its id.
  static void ClosePopUp(std::type_index popupClass);
  template <class T>
  static void ClosePopUp() {
    ClosePopUp(std::type_index(typeid(T)));
  }
  static void CloseAllPopUp();
  static Ref<Scene::Ui::UiPopupPage> PopupPage();

  // ---- message boxes (none when the box could not be opened; its callback
  // then never runs). An empty title is the default title; an empty label
  // the box's own. ----
  using Box = Ref<Scene::Ui::Content::Popup::MessageBox>;
  using ResultCallback = Scene::Ui::ResultCallback;
  static Box OpenMessageBoxOk(const std::string& title, const std::string& message, ResultCallback callback,
                              bool isHideBackground, bool isCloseOnBgClick, const std::string& ok, int okAudioKey);
  static Box OpenMessageBoxOk(const std::string& title, const std::string& message, ResultCallback callback,
                              bool isHideBackground, bool isCloseOnBgClick, const std::string& ok);
  static Box OpenMessageBoxOk(const std::string& title, const std::string& message, ResultCallback callback,
                              bool isHideBackground, bool isCloseOnBgClick);
  static Box OpenMessageBoxOk(const std::string& title, const std::string& message, ResultCallback callback,
                              const std::string& ok);
  static Box OpenMessageBoxOk(const std::string& title, const std::string& message, ResultCallback callback);
  static Box OpenMessageBoxOk(const std::string& title, const std::string& message);
  static Box OpenMessageBoxOk(const std::string& message, ResultCallback callback);
  static Box OpenMessageBoxOk(const std::string& message, bool isHideBackground, bool isCloseOnBgClick);
  static Box OpenMessageBoxOk(const std::string& message);
  static Box OpenMessageBoxYesNo(const std::string& title, const std::string& message, ResultCallback callback,
                                 const std::string& ok, const std::string& cancel, bool isHideBackground,
                                 bool isCloseOnBgClick, int okAudioKey, int cancelAudioKey);
  static Box OpenMessageBoxYesNo(const std::string& message, ResultCallback callback, const std::string& ok);
  static Box OpenMessageBoxYesNo(const std::string& message, ResultCallback callback);
  // Whether the Yes/No box of that key is still to be shown (the player did
  // not silence it for good).
  static bool IsShowMessage(const std::string& stringKey);
  static Box OpenMessageBoxYesNoWithCheck(const std::string& message, ResultCallback callback,
                                          const std::string& messageKey);
  static Box OpenMessageboxUseGold(const std::string& title, const std::string& message, int64_t currency,
                                   ResultCallback callback, const std::string& use, const std::string& cancel,
                                   bool isHideBackground, bool isCloseOnBgClick);
  static Box OpenMessageboxUseGold(const std::string& message, int64_t currency, ResultCallback callback,
                                   const std::string& use, const std::string& cancel, bool isHideBackground,
                                   bool isCloseOnBgClick, bool isGrayScale);
  static Box OpenMessageboxUseGoldWithCheck(const std::string& message, int64_t currency, ResultCallback callback,
                                            const std::string& use, const std::string& cancel, bool isHideBackground,
                                            bool isCloseOnBgClick);
  // `message` none: the default confirmation text.
  static Box OpenConfirmCreditOrStore(int64_t cost, ResultCallback callback, const std::optional<std::string>& message,
                                      bool isHideBackground, bool isCloseOnBgClick);
  static Box OpenConfirmCreditOrStoreWithCheck(int64_t cost, ResultCallback callback,
                                               const std::optional<std::string>& message, bool isHideBackground,
                                               bool isCloseOnBgClick);
  // Whether the daily rule asks a gold confirmation now.
  static bool IsShowUseCreditConfirm();
  // The laboratory's wrap-up popup when the daily rule asks, else the
  // research is finished with gold at once; none without a task.
  static Ref<UiFrame> OpenTechResearchConfirmCreditOrStoreWithCheck(
      const std::shared_ptr<Data::Target::DataTaskBase>& researchTask, bool isHideBackground, bool isCloseOnBgClick);
  static Box OpenInduceGoldStorePopup(ResultCallback callback);
  static void OpenLackOfResourcePopup(ResultCallback callback);
  static void OpenGoldStore();
  // Where to share: the choice reaches `callback`. Without a title the
  // default share title; the paid forms charge `needResource` gold for
  // sharing by `useType`.
  using ShareCallback = std::function<void(Scene::Ui::ShareType)>;
  static Ref<Scene::Ui::Content::Popup::UiPopupShare> OpenShareBox(const std::string& title, const std::string& message,
                                                                   ShareCallback callback, bool isHideBackground,
                                                                   bool isCloseOnBgClick);
  static Ref<Scene::Ui::Content::Popup::UiPopupShare> OpenShareBox(const std::string& message, ShareCallback callback,
                                                                   bool isHideBackground, bool isCloseOnBgClick);
  static Ref<Scene::Ui::Content::Popup::UiPopupShare> OpenShareBoxUseGold(
      const std::string& title, const std::string& message, int32_t needResource, ShareCallback callback,
      Scene::Ui::ShareType useType, bool isHideBackground, bool isCloseOnBgClick);
  static Ref<Scene::Ui::Content::Popup::UiPopupShare> OpenShareBoxUseGold(const std::string& message,
                                                                          int32_t needResource, ShareCallback callback,
                                                                          Scene::Ui::ShareType useType,
                                                                          bool isHideBackground, bool isCloseOnBgClick);

  // ---- toasts (queued in the toast queue, shown by the toast page) ----
  static void ShowToastMessage(const std::string& message);
  static void ShowToastMessageItem(int32_t itemId, int32_t itemCount, const std::string& description);
  static void ShowToastMessageResource(int32_t resourceType, int32_t resourceCount, const std::string& description);
  static void ShowToastMessageBottom(const std::string& message);
  static void ShowToastMessageBottomItem(int32_t itemId, int32_t itemCount, const std::string& description);
  static void ShowToastMessageBottomShip(int32_t shipId, const std::string& description);
  // Items as (item id, count); nothing is posted without items and amounts.
  static void ShowToastReceiveItems(const std::vector<std::pair<std::string, int32_t>>& rewardItems, int32_t mineral,
                                    int32_t metal, int32_t gas, int32_t silver);
  // The server's item records (item_id, amount).
  static void ShowToastReceiveItems(const std::vector<Data::Source::Packet::Item>& rewardItems, int32_t mineral,
                                    int32_t metal, int32_t gas, int32_t silver);
  // Items by id, and resource amounts by type (each cut to 32 bits; a type
  // not in the map is 0).
  static void ShowToastReceiveItems(const Zov::X::OrderedMap<std::string, int32_t>& rewardItems,
                                    const std::map<Data::EResourceType, int64_t>& resources);
  // The items of every group of an item_group_reward row, in order; no row:
  // no items.
  static void ShowToastReceiveItems(int32_t rewardGroupKey, int32_t mineral, int32_t metal, int32_t gas, int32_t silver);
  // Opens the toast page on the uncontrollable layer and moves every
  // category on once.
  static void ToastView();
  static void OrderedToastView();

  // ---- item use and store flows ----
  // Receives the finished call, or null when no call was sent; at most once,
  // and only while `caller` lasts: the opening of the frame, row or widget
  // that asked (a popup reopened for another item is not told of the last
  // one's use). The facade's own toasts of what a use gave show whatever is
  // open.
  using OnRecieve = std::function<void(Net::Web::IProtocol*)>;
  using Opening = Vantel::Framework::UI::Opening;
  // The popup that fits using the inventory item; none when none fits.
  static Ref<UiFrame> OpenItemUsePopUp(const Data::Target::Item& item);
  // The item's row when the player's command centre allows it; else none
  // (a missing row calls onRecieve with null at once, a level the item does
  // not allow explains itself in a box whose answer does).
  static Table::item_baseTableItem* UsableItemProcess(const Opening& caller, int32_t itemId, OnRecieve onRecieve);
  // Sends the call that uses the item, by its kind and code.
  static void ProcessOnUseItem(const Opening& caller, int32_t itemId, int32_t itemCount, OnRecieve onRecieve);
  // The same for a caller that waits for nothing: only the call's own
  // handling and the facade's toasts follow the answer.
  static void ProcessOnUseItem(int32_t itemId, int32_t itemCount);
  static void ProcessOnUseItem(const Opening& caller, int32_t itemId, int32_t itemCount, int32_t selectedItemId,
                               OnRecieve onRecieve);
  static void ProcessOnUseItem(const Opening& caller, int32_t itemId, int32_t itemCount, int32_t selectedItemId,
                               int32_t resourceType, const std::string& moduleId, OnRecieve onRecieve);
  // Boosts the production of the player's idle mines of a resource, with
  // items or gold.
  static void ProcessUseProductBoostItem(const Opening& caller, int32_t itemId, int32_t resourceType,
                                         const std::string& moduleId, bool isUseCredit, OnRecieve onRecieve);
  // The shorter forms fill the other of item id and resource type by the
  // boost-code rule; without a module id and gold flag: none and no gold.
  static void ProcessUseProductBoostItem(const Opening& caller, int32_t itemId, const std::string& moduleId,
                                         bool isUseGold, OnRecieve onRecieve);
  static void ProcessUseProductBoostItem(const Opening& caller, Data::EResourceType resourceType,
                                         const std::string& moduleId, bool isUseGold, OnRecieve onRecieve);
  static void ProcessUseProductBoostItem(const Opening& caller, int32_t itemId, OnRecieve onRecieve);
  static void ProcessUseProductBoostItem(const Opening& caller, Data::EResourceType resourceType,
                                         OnRecieve onRecieve);
  // The resource of a production-boost item code (180700 + type), none (0)
  // for any other code; and back.
  static int32_t GetResourceTypeFromProductBoostItemCode(int32_t itemCode);
  static int32_t GetProductBoostItemCodeFromResourceType(int32_t resourceType);
  // Rents the paid work bench with the first owned work-bench item, else with gold.
  static void ProcessOpenWorkbench();
  // The same for the time an upgrade needs beyond what is paid already.
  static void ProcessOpenWorkbench(int32_t upgradeTime, const std::string& targetModuleId);
  // Opens a help page (an empty base address is an error and opens nothing).
  static void OpenHelpList(int32_t helpListTableKey);
  static void OpenHelpList(int32_t helpListTableKey, const std::string& baseURL);

  // ---- opening by class name ----
  // The frame class registered under that full name; none (logged once per
  // name) while no such class is built.
  static std::optional<std::type_index> FrameClassByName(const std::string& fullName);
  // The same without the error line, for questions about what is open.
  static std::optional<std::type_index> FindFrameClass(const std::string& fullName);

 private:
  static bool InstallList(const std::shared_ptr<TemplateList>& list, bool isForce);
};

}  // namespace Zov
