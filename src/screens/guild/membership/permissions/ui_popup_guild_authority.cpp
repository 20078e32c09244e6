// The guild permissions popup and its rows.
#include "screens/guild/membership/permissions/ui_popup_guild_authority.h"

#include <memory>
#include <utility>

#include "core/ui/ui_seam.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_edit_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using GuildManager = Zov::Data::Manager::Guild;
using AuthorityRow = UiGuildAuthorityItem;
using AuthorityPopup = UiPopupGuildAuthority;
// Column r stands for guild rank r + 1, so columns 0 to 3 are ranks 1 to 4. Rank 5, the master,
// has its own widgets and no stored mask is read for it here.
constexpr int kRankColumns = 4;

// Registers the row and the popup together, during static initialization. The names tie template
// fields to members, so a renamed member keeps working only while its string still fits the
// template.
const bool kAuthorityTypes = [] {
  Engine::TemplateTypes::Register<AuthorityRow>(AuthorityRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetMaster", &AuthorityRow::widgetMaster)
      .Field("grayScalerMaster", &AuthorityRow::grayScalerMaster)
      .Field("spriteMasterCheck", &AuthorityRow::spriteMasterCheck)
      .Field("spriteFixedChecks", &AuthorityRow::spriteFixedChecks)
      .Field("spriteCheckBoxes", &AuthorityRow::spriteCheckBoxes)
      .Field("spriteChecks", &AuthorityRow::spriteChecks)
      .Field("buttonCheckBoxes", &AuthorityRow::buttonCheckBoxes)
      .Field("labelPermission", &AuthorityRow::labelPermission);
  Engine::TemplateTypes::Register<AuthorityPopup>(AuthorityPopup::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &AuthorityPopup::buttonClose)
      .Field("labelTitle", &AuthorityPopup::labelTitle)
      .Field("labelDesc", &AuthorityPopup::labelDesc)
      .Field("itemTemplate", &AuthorityPopup::itemTemplate)
      .Field("grid", &AuthorityPopup::grid)
      .Field("buttonApply", &AuthorityPopup::buttonApply)
      .Field("buttonEdit", &AuthorityPopup::buttonEdit)
      .Field("buttonConfirm", &AuthorityPopup::buttonConfirm)
      .Field("labelApply", &AuthorityPopup::labelApply)
      .Field("labelEdit", &AuthorityPopup::labelEdit)
      .Field("labelConfirm", &AuthorityPopup::labelConfirm);
  return true;
}();

// Ignores an empty reference, so the setters below can be called without checking that the
// template filled every field.
template <class C>
void AuthorityShow(const Engine::Ref<C>& component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}
void AuthorityShow(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// An index outside the list gives an empty reference, which AuthorityShow ignores. A row with
// fewer sprites than columns therefore just shows less.
template <class C>
Engine::Ref<C> AuthorityAt(const std::vector<Engine::Ref<C>>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : Engine::Ref<C>();
}

// Returns a copy with one mask per rank, so toggling a box never changes the stored guild data.
// Without guild data the list is empty.
std::vector<int64_t> AuthorityStoredMasks() {
  auto guild = GuildManager::GuildData();
  return guild ? guild->permissions : std::vector<int64_t>{};
}

}  // namespace

// ---- row ----

AuthorityRow::UiGuildAuthorityItem(const UiGuildAuthorityItem& other)
    : UiFrame(other), widgetMaster(other.widgetMaster), grayScalerMaster(other.grayScalerMaster),
      spriteMasterCheck(other.spriteMasterCheck), spriteFixedChecks(other.spriteFixedChecks),
      spriteCheckBoxes(other.spriteCheckBoxes), spriteChecks(other.spriteChecks),
      buttonCheckBoxes(other.buttonCheckBoxes), labelPermission(other.labelPermission) {}

// The index is the row's place in the permission table, and it decides which mask value the row
// owns. R1 to R4 say, per rank, whether the permission is fixed or may be edited; the row's state
// depends on both.
void AuthorityRow::SetAuthorityType(int index, const Zov::Table::guild_permissionTableItem& item) {
  _authorityType = T::GuildPermissionClass::ToLongPermission(static_cast<T::GuildPermission>(index));
  // The master cannot leave the guild: that row has no master column.
  AuthorityShow(widgetMaster, _authorityType != T::GuildPermissionClass::ToLongPermission(T::GuildPermission::LEAVE));
  _checkBoxTableInfo = {item.R1, item.R2, item.R3, item.R4};
  X::SetLocalized(labelPermission, item.NAME_);
}

int32_t AuthorityRow::Kind(int column) const {
  return static_cast<size_t>(column) < _checkBoxTableInfo.size() ? _checkBoxTableInfo[static_cast<size_t>(column)] : 0;
}

// An always granted permission in edit mode: the fixed tick replaces the button, so there is
// nothing to click.
void AuthorityRow::SetFixedCheckBox(int column) {
  AuthorityShow(AuthorityAt(spriteFixedChecks, column), true);
  AuthorityShow(AuthorityAt(buttonCheckBoxes, column), false);
  AuthorityShow(AuthorityAt(spriteChecks, column), false);
}

void AuthorityRow::SetFixedUncheckCheckBox(int column) {
  AuthorityShow(AuthorityAt(spriteFixedChecks, column), false);
  auto button = AuthorityAt(buttonCheckBoxes, column);
  AuthorityShow(button, true);
  if (button) button->SetGrayScaler(true);
  AuthorityShow(AuthorityAt(spriteChecks, column), false);
}

void AuthorityRow::SetEmpty(int column) {
  AuthorityShow(AuthorityAt(spriteFixedChecks, column), false);
  AuthorityShow(AuthorityAt(buttonCheckBoxes, column), false);
  AuthorityShow(AuthorityAt(spriteChecks, column), false);
}

// In edit mode the tick is the spriteCheckBoxes sprite, the one RefreshChecks updates after a
// click. The spriteChecks sprite belongs to the read-only view and is hidden here.
void AuthorityRow::SetCheckbox(int column, bool checked) {
  AuthorityShow(AuthorityAt(spriteFixedChecks, column), false);
  auto button = AuthorityAt(buttonCheckBoxes, column);
  AuthorityShow(button, true);
  if (button) button->SetGrayScaler(false);
  AuthorityShow(AuthorityAt(spriteCheckBoxes, column), checked);
  AuthorityShow(AuthorityAt(spriteChecks, column), false);
}

void AuthorityRow::SetCheck(int column, bool checked) {
  AuthorityShow(AuthorityAt(spriteFixedChecks, column), false);
  AuthorityShow(AuthorityAt(buttonCheckBoxes, column), false);
  AuthorityShow(AuthorityAt(spriteChecks, column), checked);
}

// Read-only view. The table's code goes before the stored mask: an always granted permission is
// ticked even if the mask lacks it, and a never granted one stays empty even if the mask has it.
// Otherwise the mask decides: with a row value of 4, a mask of 6 gives a tick and a mask of 2
// gives none.
void AuthorityRow::SetNonEdit() {
  permission_list = AuthorityStoredMasks();
  AuthorityShow(grayScalerMaster, false);
  AuthorityShow(spriteMasterCheck, true);
  for (int r = 0; r < kRankColumns; ++r) {
    if (static_cast<size_t>(r) >= permission_list.size()) continue;
    const int32_t kind = Kind(r);
    if (kind == kAlwaysGranted) {
      SetCheck(r, true);
    } else if (kind == kNeverGranted || (permission_list[static_cast<size_t>(r)] & _authorityType) == 0) {
      SetEmpty(r);
    } else {
      SetCheck(r, true);
    }
  }
  // Takes off the handlers that SetEdit installed, so a click cannot change permission_list while
  // the row is read-only.
  for (const auto& button : buttonCheckBoxes) {
    if (button) X::ClearClickEvent(button);
  }
}

// Loads the stored masks again, so editing starts from what the guild holds and not from toggles
// left over from an earlier edit.
void AuthorityRow::SetEdit() {
  permission_list = AuthorityStoredMasks();
  AuthorityShow(grayScalerMaster, true);
  if (grayScalerMaster) grayScalerMaster->SetGrayScale(true);
  AuthorityShow(spriteMasterCheck, false);
  for (int r = 0; r < kRankColumns; ++r) {
    const int32_t kind = Kind(r);
    if (kind == kAlwaysGranted) {
      SetFixedCheckBox(r);
    } else if (kind == kNeverGranted) {
      SetEmpty(r);
    } else {
      // A rank with no stored mask counts as not holding the permission.
      const bool held = static_cast<size_t>(r) < permission_list.size() &&
                        (permission_list[static_cast<size_t>(r)] & _authorityType) != 0;
      SetCheckbox(r, held);
    }
  }
  Engine::Ref<AuthorityRow> self(this);
  void (AuthorityRow::*const handlers[])() = {&AuthorityRow::OnClickRank1, &AuthorityRow::OnClickRank2,
                                               &AuthorityRow::OnClickRank3, &AuthorityRow::OnClickRank4};
  // The second bound keeps r inside the four handlers even if kRankColumns is raised.
  for (int r = 0; r < kRankColumns && r < 4; ++r) {
    // The member pointer is captured by value because the handlers array is gone by the time of a
    // click.
    X::SetClickEvent(AuthorityAt(buttonCheckBoxes, r), [self, handler = handlers[r]] {
      if (auto* row = self.Get()) (row->*handler)();
    });
  }
}

// Takes the rank from 1, not the column from 0. For rank 0 the index wraps round to a huge value,
// but the range check returns before it is used.
void AuthorityRow::OnClickRank(int rank) {
  const auto index = static_cast<size_t>(rank - 1);
  if (rank < 1 || rank > kRankColumns) return;
  // Missing ranks are filled with 0, so a permission can be given to a rank that has no stored
  // mask yet.
  if (permission_list.size() <= index) permission_list.resize(index + 1, 0);
  // Flips this row's part alone: with a row value of 4, a mask of 6 becomes 2, and the next click
  // makes it 6 again. The change stays in this row's copy until the popup collects it.
  permission_list[index] ^= _authorityType;
  RefreshChecks();
}

void AuthorityRow::RefreshChecks() {
  for (int r = 0; r < kRankColumns; ++r) {
    const bool held = static_cast<size_t>(r) < permission_list.size() &&
                      (permission_list[static_cast<size_t>(r)] & _authorityType) != 0;
    AuthorityShow(AuthorityAt(spriteCheckBoxes, r), held);
  }
}

// Gives the row's own mask value or 0, not a plain yes or no, so that OnApplyButton can OR the
// results of all rows into one mask. An index without a mask gives 0.
int64_t AuthorityRow::GetNowState(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= permission_list.size()) return 0;
  return permission_list[static_cast<size_t>(index)] & _authorityType;
}

void AuthorityRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetMaster);
  v(grayScalerMaster);
  v(spriteMasterCheck);
  for (auto& s : spriteFixedChecks) v(s);
  for (auto& s : spriteCheckBoxes) v(s);
  for (auto& s : spriteChecks) v(s);
  for (auto& b : buttonCheckBoxes) v(b);
  v(labelPermission);
}

// ---- popup ----

AuthorityPopup::UiPopupGuildAuthority(const UiPopupGuildAuthority& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle), labelDesc(other.labelDesc),
      itemTemplate(other.itemTemplate), grid(other.grid), buttonApply(other.buttonApply), buttonEdit(other.buttonEdit),
      buttonConfirm(other.buttonConfirm), labelApply(other.labelApply), labelEdit(other.labelEdit),
      labelConfirm(other.labelConfirm) {}

void AuthorityPopup::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<AuthorityPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->OnButtonCancel(); });
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->OnButtonCancel(); });
  X::SetClickEvent(buttonApply, [self] { if (self) self->OnApplyButton(); });
  X::SetClickEvent(buttonEdit, [self] { if (self) self->OnEditButton(); });
  if (itemTemplate && grid) {
    int index = 0;
    // Builds one row per table entry, hidden ones included, because OnApplyButton needs those to
    // carry their permissions over.
    for (const auto& [key, row] : Zov::Table::Manager::guild_permission.dicData) {
      (void)key;
      if (!row) continue;
      auto copy = Engine::Instantiate(itemTemplate->sceneObject(), grid->transform(), false);
      auto cell = copy ? copy->GetComponent<AuthorityRow>() : Engine::Ref<AuthorityRow>();
      if (!cell) continue;
      copy->SetActive(row->DISPLAY != 0);
      // The index grows only for rows really built, so the order of the table's entries decides
      // which permission each row gets.
      cell->SetAuthorityType(index++, *row);
      // The two lists grow together and must stay parallel: OnApplyButton reads the table entry
      // and the row at the same place.
      _authorityList.push_back(cell);
      _permissinItemList.push_back(row);
    }
    grid->Reposition();
  }
  X::SetLocalized(labelApply, 101673);
  X::SetLocalized(labelEdit, 101921);
  X::SetLocalized(labelConfirm, 101656);
  X::SetLocalized(labelTitle, 101397);
  X::SetLocalized(labelDesc, 101426);
  // The template is hidden only after the copies are made; each copy has had its own active state
  // set from DISPLAY.
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
}

// Each opening starts read-only. Only rank 5 gets the edit button; other viewers, and one without
// guild data, get the confirm button, which just closes the popup.
void AuthorityPopup::SetContent() {
  auto mine = GuildManager::MyGuild();
  const bool master = mine && mine->guild_rank == 5;
  AuthorityShow(buttonEdit, master);
  AuthorityShow(buttonConfirm, !master);
  AuthorityShow(buttonApply, false);
  SetNonEditPermission();
}

void AuthorityPopup::SetNonEditPermission() {
  for (const auto& row : _authorityList) {
    if (row) row->SetNonEdit();
  }
}

void AuthorityPopup::SetEditPermission() {
  for (const auto& row : _authorityList) {
    if (row) row->SetEdit();
  }
}

// Apply takes the place of edit, and within this popup only SetContent brings the edit button
// back.
void AuthorityPopup::OnEditButton() {
  SetEditPermission();
  AuthorityShow(buttonApply, true);
  AuthorityShow(buttonEdit, false);
}

// Builds one mask per rank from zero, taking from each row just the value that row owns. Every row
// holds a full copy of the masks but toggles only its own part, so the other parts of its copy may
// be out of date and must not be used.
void AuthorityPopup::OnApplyButton() {
  _result = {0, 0, 0, 0};
  const auto stored = AuthorityStoredMasks();
  // Hidden permissions keep what the guild holds.
  for (size_t i = 0; i < _permissinItemList.size() && i < _authorityList.size(); ++i) {
    if (!_permissinItemList[i] || _permissinItemList[i]->DISPLAY != 0 || !_authorityList[i]) continue;
    const int64_t bit = _authorityList[i]->AuthorityType();
    // With a stored mask of 13 and a hidden row of value 8, this puts 8 into the result and leaves
    // the rest to the other rows.
    for (size_t r = 0; r < _result.size() && r < stored.size(); ++r) _result[r] |= stored[r] & bit;
  }
  for (const auto& row : _authorityList) {
    if (!row) continue;
    for (size_t r = 0; r < _result.size(); ++r) _result[r] |= row->GetNowState(static_cast<int>(r));
  }
  Engine::Ref<AuthorityPopup> self(this);
  // Four masks are sent, for ranks 1 to 4 in that order, however many were stored. The popup
  // closes only on success; on failure these callbacks do nothing.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildEditPermissions>(std::vector<int64_t>(_result.begin(), _result.end())),
      [](W::GuildEditPermissions& call, const Vantel::Framework::UI::Opening&) {
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(103404));
      },
      [self](W::GuildEditPermissions& call) {
        if (call.IsSuccess()) self->Close();
      });
}

void AuthorityPopup::OnButtonCancel() { Close(); }

// Besides the template's fields, this visits the rows that InitializePage created.
void AuthorityPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(labelDesc);
  v(itemTemplate);
  v(grid);
  v(buttonApply);
  v(buttonEdit);
  v(buttonConfirm);
  v(labelApply);
  v(labelEdit);
  v(labelConfirm);
  for (auto& row : _authorityList) v(row);
}

}  // namespace Zov::Scene::Ui::Content::Guild
