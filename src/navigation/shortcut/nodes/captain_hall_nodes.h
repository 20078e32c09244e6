#pragma once
// The captain hall's nodes: the captain list (focused on a captain, or on
// the first one that can be raised a star for "StarUp") and a captain's
// information page, both behind the check that the hall is built.
#include <string>

#include "navigation/shortcut/action_nodes.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

class OpenUiCaptainList : public BaseShortcutNode_<FindBuildedModule> {
  ZOV_SHORTCUT_NODE("30008", "Zov.Shortcut.Node.OpenUiCaptainList")
  static constexpr const char* kStarUp = "StarUp";
  static constexpr int32_t kTitle = 100182;

  OpenUiCaptainList& SetFocusHeroListKey(const std::string& listKey);
  // Slot 0 as it stands, or for exactly "StarUp" the list key of the first
  // acquired captain that can be raised a star now (empty for none).
  std::string FocusKey() const;

 protected:
  void SetParentShortcutNodeValue(FindBuildedModule* parent) override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

// The recruitment page, behind the built captain hall.
class OpenUiCaptainGacha : public BaseShortcutNode_<FindBuildedModule> {
  ZOV_SHORTCUT_NODE("30007", "Zov.Shortcut.Node.OpenUiCaptainGacha")
  static constexpr int32_t kTitle = 102405;

 protected:
  void SetParentShortcutNodeValue(FindBuildedModule* parent) override;
  void Process() override;
};

class OpenUiCaptainInfo : public BaseShortcutNode_<FindBuildedModule> {
  ZOV_SHORTCUT_NODE("30009", "Zov.Shortcut.Node.OpenUiCaptainInfo")
  static constexpr int32_t kTitle = 100182;

  OpenUiCaptainInfo& SetHeroListKey(const std::string& listKey);

 protected:
  void SetParentShortcutNodeValue(FindBuildedModule* parent) override;
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
