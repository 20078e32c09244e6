#pragma once
// The mailbox's nodes: the mailbox page, one category's list above it, and
// one mail in its popup, and one private conversation.
// The list node loads the category's first page before it opens the list
// that fits the category; a page request that fails never answers, so the
// run stays under way (the web pipeline shows the error).
#include <cstdint>
#include <string>

#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

class OpenUiMailMain : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30011", "Zov.Shortcut.Node.OpenUiMailMain")

 protected:
  void Process() override;
  bool CheckRefresh() override;
};

class OpenUiMailList : public BaseShortcutNode_<OpenUiMailMain> {
  ZOV_SHORTCUT_NODE("30047", "Zov.Shortcut.Node.OpenUiMailList")
  static constexpr int32_t kTextEmpty = 102911;

  OpenUiMailList& SetCategory(const std::string& categoryId);

 protected:
  void Process() override;
  bool CheckRefresh() override;
};

// One mail in the mail popup. Slot 1 ("True") skips the read request: a
// report shared in chat is already stored.
class OpenUiPopupMail : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30050", "Zov.Shortcut.Node.OpenUiPopupMail")

  OpenUiPopupMail& SetMailId(const std::string& mailId);
  OpenUiPopupMail& SetIgnoreRefreshMail(bool ignore);

 protected:
  void Process() override;
  bool CheckRefresh() override;
};

// One private conversation by its room id (the partner's account id, or
// "GUILD"). A room the store does not hold yet is asked for with the recent
// rooms first; the page opens when that call succeeded.
class OpenUiMessenger : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30049", "Zov.Shortcut.Node.OpenUiMessenger")

  OpenUiMessenger& SetTargetAccountId(const std::string& roomId);

 protected:
  void Process() override;
  bool CheckRefresh() override;
};

}  // namespace Zov::Shortcut::Node
