#pragma once
// The classes the inventory opens or runs by their full names: popups other
// parts of the UI build, and shortcut nodes of the navigation above the UI.
namespace Zov::Scene::Ui::Content::Inventory::Names {

inline constexpr const char* kPopupItemReward = "Zov.Scene.Ui.Content.Popup.UiPopupItemReward";
inline constexpr const char* kPopupExchangeItem = "Zov.Scene.Ui.Content.Popup.UiPopupExchangeItem";
inline constexpr const char* kPopupSelectItem = "Zov.Scene.Ui.Content.Popup.UiPopupSelectItem";
inline constexpr const char* kPopupShortcutAcquire = "Zov.Scene.Ui.Content.Popup.UiPopupShortcutAcquire";
inline constexpr const char* kPopupIconCount = "Zov.Scene.Ui.Content.Popup.UiPopupIconCount";
inline constexpr const char* kScreenBlackMarket = "Zov.Scene.Ui.Content.Module.BlackMarket.UiBlackMarket";
inline constexpr const char* kScreenModuleExchange = "Zov.Scene.Ui.Content.Module.Exchange.UiModuleExchange";
inline constexpr const char* kNodeOpenUiCaptainList = "Zov.Shortcut.Node.OpenUiCaptainList";
inline constexpr const char* kNodeOpenUiCaptainGacha = "Zov.Shortcut.Node.OpenUiCaptainGacha";
inline constexpr const char* kNodeSelectModule = "Zov.Shortcut.Node.SelectModule";
inline constexpr const char* kNodeOpenUiCreditStore = "Zov.Shortcut.Node.OpenUiCreditStore";

}  // namespace Zov::Scene::Ui::Content::Inventory::Names
