#pragma once
// The paid stores' nodes. Their pages show the platform's prices, so both
// ask the platform for the purchasable products first and open the page
// only when that list is in; a failed list shows the platform's message and
// the run still ends with Success. When the page is on top already they
// only set its content again.
#include <string>

#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

// Slot 0: the category shortcut to show (wins over slot 1); slot 1: a
// product id. Opening also queues the VIP1 special package popup for a
// player who has not bought that box, and the beginner offer when the
// server lists one.
class OpenUiPackageStore : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30046", "Zov.Shortcut.Node.OpenUiPackageStore")
  static constexpr int32_t kTitle = 102378;

  OpenUiPackageStore& SetShortcut(const std::string& shortcut);
  OpenUiPackageStore& SetProductId(int32_t productId);

 protected:
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;

 private:
  // The package page on top shown for a shortcut (slot 0), else a product id
  // (slot 1), else as it opens.
  static void SetPageContent(const std::string& shortcut, int32_t productId);
};

// Refused (message 102780) while the game setting "CBT_VERSION_TYPE" is 1.
class OpenUiCreditStore : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30060", "Zov.Shortcut.Node.OpenUiCreditStore")
  static constexpr int32_t kTitle = 105153;

 protected:
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

// The VIP page, opened without a title (the page sets its own).
class OpenUiVIP : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30003", "Zov.Shortcut.Node.OpenUiVIP")

 protected:
  void Process() override;
};

// The fund centre: after the platform's product list, the shell as the
// content of the fund-centre module (opened once: a shell on top stays).
// Refused with a toast while the station has no fund-centre module or the
// command centre has not reached the module's opening level.
class OpenUiFundCenter : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30027", "Zov.Shortcut.Node.OpenUiFundCenter")
  static constexpr int32_t kTextLocked = 102181;

 protected:
  bool InspectProcess() override;
  void Process() override;
};

// The fund pages' nodes run the fund centre first; on its shell they select
// the event's tab (slot 0: the event id) without opening it again, open the
// page in the shell and give it the event id. Without the shell on top they
// end with success and do nothing.
class OpenUiBank : public BaseShortcutNode_<OpenUiFundCenter> {
  ZOV_SHORTCUT_NODE("30034", "Zov.Shortcut.Node.OpenUiBank")

 protected:
  void Process() override;
};

class OpenUiBeginnerPay : public BaseShortcutNode_<OpenUiFundCenter> {
  ZOV_SHORTCUT_NODE("30038", "Zov.Shortcut.Node.OpenUiBeginnerPay")

 protected:
  void Process() override;
};

class OpenUiRecordPay : public BaseShortcutNode_<OpenUiFundCenter> {
  ZOV_SHORTCUT_NODE("30041", "Zov.Shortcut.Node.OpenUiRecordPay")

 protected:
  void Process() override;
};

class OpenUiConstructionFund : public BaseShortcutNode_<OpenUiFundCenter> {
  ZOV_SHORTCUT_NODE("30040", "Zov.Shortcut.Node.OpenUiConstructionFund")

 protected:
  void Process() override;
};

class OpenUiAdvanceAuth : public BaseShortcutNode_<OpenUiFundCenter> {
  ZOV_SHORTCUT_NODE("30037", "Zov.Shortcut.Node.OpenUiAdvanceAuth")

 protected:
  void Process() override;
};

class OpenUiAttendanceBook : public BaseShortcutNode_<OpenUiFundCenter> {
  ZOV_SHORTCUT_NODE("30039", "Zov.Shortcut.Node.OpenUiAttendanceBook")

 protected:
  void Process() override;
};

class OpenUiTermBonus : public BaseShortcutNode_<OpenUiFundCenter> {
  ZOV_SHORTCUT_NODE("30036", "Zov.Shortcut.Node.OpenUiTermBonus")

 protected:
  void Process() override;
};

class OpenUiVoyageLog : public BaseShortcutNode_<OpenUiFundCenter> {
  ZOV_SHORTCUT_NODE("30056", "Zov.Shortcut.Node.OpenUiVoyageLog")

 protected:
  void Process() override;
};

// Finds the fund centre in the opened content shell rather than on top, and
// resets the shell's content before it opens the page.
class OpenUiContinuePay : public BaseShortcutNode_<OpenUiFundCenter> {
  ZOV_SHORTCUT_NODE("30042", "Zov.Shortcut.Node.OpenUiContinuePay")

 protected:
  void Process() override;
};

// The resource store on a resource (slot 0: its type name, "metal"; an
// unknown name is passed on as none) with, when slot 1 is above 0, the one
// shortfall of that resource.
class OpenUiResourceStore : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30005", "Zov.Shortcut.Node.OpenUiResourceStore")
  static constexpr int32_t kTitle = 100797;

  OpenUiResourceStore& SetResource(const std::string& resource);
  OpenUiResourceStore& SetNeedResourceQuantity(int64_t amount);

 protected:
  void Process() override;
};

// The item store inside the inventory, on a category (slot 0: its kind, 1
// recommended to 5 others). The inventory reads the store's list and opens on
// that category when the answer is in; the run ends at once.
class OpenUiInventoryStore : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30033", "Zov.Shortcut.Node.OpenUiInventoryStore")

 protected:
  void Process() override;
};

// The information popup of one item of a package or reward cell (slot 0:
// the item id, slot 1: the amount): the probability list for a random box,
// the choice list for a box to choose from, else the plain item popup.
class OpenUiPopupPackageItemInfo : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("OpenUiPopupPackageItemInfo", "Zov.Shortcut.Node.OpenUiPopupPackageItemInfo")
  static constexpr int32_t kRandomBoxKind = 6;

  OpenUiPopupPackageItemInfo& SetItemId(int32_t itemKey);
  OpenUiPopupPackageItemInfo& SetAmount(int32_t amount);

 protected:
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
