#pragma once
// The nodes that bring the player to a place of the galaxy map or open the
// field's own popups: jump to a cell, search the nearest target of a kind,
// look at a cell, teleport next to the guild leader, open the field search
// and bookmark a cell. The field mode sends the socket requests and moves the
// camera; these nodes ask it through the shortcut seams and wait for it.
#include <cstdint>
#include <string>

#include "core/field/field_position.h"
#include "navigation/shortcut/flow_nodes.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

// Jumps the camera to a cell (and the object there) through the server's
// shortcut location; ends when the camera has arrived.
class SelectFieldPosition : public BaseShortcutNode_<GoToField> {
  ZOV_SHORTCUT_NODE("20002", "Zov.Shortcut.Node.SelectFieldPosition")
 public:
  // The player's own sector.
  SelectFieldPosition& SetLocation(int32_t position_x, int32_t position_y, const std::string& entityID);
  SelectFieldPosition& SetLocation(int32_t serverId, int32_t position_x, int32_t position_y, const std::string& entityID);

 protected:
  void Process() override;
};

// Searches the nearest target of a search-table kind around the station.
class SearchFieldObject : public BaseShortcutNode_<GoToField> {
  ZOV_SHORTCUT_NODE("20003", "Zov.Shortcut.Node.SearchFieldObject")
 public:
  static constexpr int32_t kTextNotFound = 100748;
  // With a table row: its key and the level in the slots; without one the
  // two texts are kept and the level is not stored.
  SearchFieldObject& SetSearchInfo(const std::string& mainType, const std::string& subType, int32_t level);
  const std::string& MainType() const { return _mainType; }
  const std::string& SubType() const { return _subType; }

 protected:
  void Process() override;

 private:
  // Kept outside the slots, so a clear does not reset them.
  std::string _mainType;
  std::string _subType;
};

// Moves the camera to a cell without selecting; ends at once.
class FocusFieldPosition : public BaseShortcutNode_<GoToField> {
  ZOV_SHORTCUT_NODE("20009", "Zov.Shortcut.Node.FocusFieldPosition")
 public:
  FocusFieldPosition& SetFieldPosition(int32_t serverId, int32_t positionX, int32_t positionY);
  FocusFieldPosition& SetFieldPosition(const Zov::FieldPosition& position);

 protected:
  void Process() override;
};

// Opens the field search popup once the server's level limits are in.
class OpenUiFieldSearch : public BaseShortcutNode_<GoToField> {
  ZOV_SHORTCUT_NODE("30035", "Zov.Shortcut.Node.OpenUiFieldSearch")
 public:
  OpenUiFieldSearch& SetMainType(const std::string& mainType) {
    SetValue(0, mainType);
    return *this;
  }
  OpenUiFieldSearch& SetSubType(const std::string& subType) {
    SetValue(1, subType);
    return *this;
  }
  OpenUiFieldSearch& SetTargetLevel(int32_t level) {
    SetValue(2, level);
    return *this;
  }

 protected:
  void Process() override;
};

// Teleports next to the guild leader: asks the leader's cell, puts the
// camera there and starts the station's placement preview inside the
// teleport range around it. Slot 0 holds the item key.
class UseGuildTeleport : public BaseShortcutNode_<GoToField> {
  ZOV_SHORTCUT_NODE("40006", "Zov.Shortcut.Node.UseGuildTeleport")
 public:
  static constexpr int32_t kTextNoGuild = 100815;
  UseGuildTeleport& SetItemKey(const std::string& itemKey) {
    SetValue(0, itemKey);
    return *this;
  }

 protected:
  // Outside a guild the node tells so and ends without changing the field.
  bool CheckRefresh() override;
  void Process() override;
};

// Opens the space map of the sector the field camera looks at.
class OpenUiSpaceMap : public BaseShortcutNode_<GoToField> {
  ZOV_SHORTCUT_NODE("30065", "Zov.Shortcut.Node.OpenUiSpaceMap")

 protected:
  void Process() override;
};

// Opens the sector change page for the item of slot 0, unless slot 1 is a
// command-centre level the player has passed.
class UseChangeSector : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("40008", "Zov.Shortcut.Node.UseChangeSector")

 protected:
  void Process() override;
};

// Opens the bookmark popup of a cell: slot 0 x, slot 1 y, slot 2 the name.
class OpenUiPopupAddBookmark : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("OpenUiPopupAddBookmark", "Zov.Shortcut.Node.OpenUiPopupAddBookmark")
 public:
  // The cell inside its sector (slots 0 and 1).
  OpenUiPopupAddBookmark& SetPostion(const FieldPosition& position);
  OpenUiPopupAddBookmark& SetName(const std::string& _name);

 protected:
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
