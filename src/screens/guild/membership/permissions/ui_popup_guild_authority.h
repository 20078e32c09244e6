#pragma once
// Which ranks hold each guild permission: a row per permission of the
// permission table and a column per rank. Every member may look; the master
// alone switches to editing, toggles ranks 1 to 4 and applies the masks.
// Open it with OpenPopUp, then call SetContent.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/framework/popup_content.h"
#include "data/tables/row_ref.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
class XUIGrayScaler;
namespace Zov::Table {
struct guild_permissionTableItem;
}

namespace Zov::Scene::Ui::Content::Guild {

class UiGuildAuthorityItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildAuthorityItem";
  // The kinds of a rank column in the permission table.
  static constexpr int32_t kAlwaysGranted = 4;
  static constexpr int32_t kNeverGranted = 1;
  UiGuildAuthorityItem() = default;
  UiGuildAuthorityItem(const UiGuildAuthorityItem& other);

  Engine::Ref<Engine::SceneObject> widgetMaster;
  Engine::Ref<XUIGrayScaler> grayScalerMaster;
  Engine::Ref<Widgets::Sprite> spriteMasterCheck;
  // Rank columns 1 to 4.
  std::vector<Engine::Ref<Widgets::Sprite>> spriteFixedChecks, spriteCheckBoxes, spriteChecks;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonCheckBoxes;
  Engine::Ref<Widgets::Label> labelPermission;

  void SetAuthorityType(int index, const Zov::Table::guild_permissionTableItem& item);
  void SetNonEdit();
  void SetEdit();
  void OnClickRank(int rank);
  void OnClickRank1() { OnClickRank(1); }
  void OnClickRank2() { OnClickRank(2); }
  void OnClickRank3() { OnClickRank(3); }
  void OnClickRank4() { OnClickRank(4); }
  void RefreshChecks();
  int64_t GetNowState(int index) const;
  int64_t AuthorityType() const { return _authorityType; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetFixedCheckBox(int column);
  // The check box shown grey; no row uses this look.
  void SetFixedUncheckCheckBox(int column);
  void SetEmpty(int column);
  void SetCheckbox(int column, bool checked);
  void SetCheck(int column, bool checked);
  int32_t Kind(int column) const;
  int64_t _authorityType = 0;
  std::vector<int64_t> permission_list;
  std::vector<int32_t> _checkBoxTableInfo;
};

class UiPopupGuildAuthority : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiPopupGuildAuthority";
  UiPopupGuildAuthority() = default;
  UiPopupGuildAuthority(const UiPopupGuildAuthority& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle, labelDesc;
  Engine::Ref<UiGuildAuthorityItem> itemTemplate;
  Engine::Ref<Widgets::Table> grid;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply, buttonEdit, buttonConfirm;
  Engine::Ref<Widgets::Label> labelApply, labelEdit, labelConfirm;

  void SetContent();
  void SetNonEditPermission();
  void SetEditPermission();
  void OnEditButton();
  void OnApplyButton();
  void OnButtonCancel();
  const std::vector<Engine::Ref<UiGuildAuthorityItem>>& Rows() const { return _authorityList; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiGuildAuthorityItem>> _authorityList;
  Zov::Table::RowRefList<Zov::Table::guild_permissionTableItem> _permissinItemList;
  std::array<int64_t, 4> _result{};
};

}  // namespace Zov::Scene::Ui::Content::Guild
