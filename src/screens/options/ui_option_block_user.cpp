// The block list page and its rows.
#include "screens/options/ui_option_block_user.h"

#include <utility>

#include "data/records/commander_records.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "core/ui/ui_seam.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Zov::Extension::ToLocalize;
using BlockRow = Slots::UiOptionBlockUserSlot;
using BlockPage = UiOptionBlockUser;

// The row and the page are registered together during static initialisation. The page's
// uiframeBlockUserItem field is of the row's type, so the two belong side by side.
const bool kBlockUserTypes = [] {
  Engine::TemplateTypes::Register<BlockRow>(BlockRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("commanderIcon", &BlockRow::commanderIcon)
      .Field("labelName", &BlockRow::labelName)
      .Field("labelUnblockButton", &BlockRow::labelUnblockButton)
      .Field("buttonUnblock", &BlockRow::buttonUnblock);
  Engine::TemplateTypes::Register<BlockPage>(BlockPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &BlockPage::widgetRoot)
      .Field("uiscrollviewBlockUsers", &BlockPage::uiscrollviewBlockUsers)
      .Field("tableBlockUsers", &BlockPage::tableBlockUsers)
      .Field("uiframeBlockUserItem", &BlockPage::uiframeBlockUserItem)
      .Field("labelEmpty", &BlockPage::labelEmpty);
  return true;
}();

// Shows or hides the object a component sits on. It is a template because the page uses it for a
// row as well as a label, and a reference that isn't set is passed over.
template <class C>
void BlockUserShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- row ----

BlockRow::UiOptionBlockUserSlot(const UiOptionBlockUserSlot& other)
    : UiFrame(other), commanderIcon(other.commanderIcon), labelName(other.labelName),
      labelUnblockButton(other.labelUnblockButton), buttonUnblock(other.buttonUnblock) {}

void BlockRow::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelUnblockButton, 103248);
  Engine::Ref<BlockRow> self(this);
  X::SetClickEvent(buttonUnblock, [self] { if (self) self->OnClickUnblock(); });
}

// Fills the row for one account and may be called again on a pooled row: name, icon and stored id
// are each overwritten, so nothing of the previous player stays. The id is kept for the unblock
// click.
Engine::Ref<BlockRow> BlockRow::Set(const std::string& accountId) {
  _accountId = accountId;
  // Null when the store holds no details for this id. The row then shows an empty name and passes
  // an empty image to the icon, but it still has its id, so the player can be unblocked.
  const auto* info = Zov::Data::Manager::Commander::GetBlcokUserInformation(accountId);
  // Names are what players typed: shown as text, never as markup.
  std::string name;
  // With the short name "ABC" and the name "Mira" this gives "[ABC]Mira"; with no short name, just
  // "Mira".
  if (info) name = info->guild_short_name.empty() ? info->name : "[" + info->guild_short_name + "]" + info->name;
  // Escaped after the parts are joined, so the brackets added above are covered along with the
  // typed text.
  X::SetText(labelName, Widgets::EscapeMarkup(name));
  if (commanderIcon) commanderIcon->Set(info ? info->profile_image : std::string(), accountId);
  return Engine::Ref<BlockRow>(this);
}

void BlockRow::OnClickUnblock() {
  // A row that was never given an account has nothing to send.
  if (_accountId.empty()) return;
  // The unblocked player leaves the list with the answer, and this row with
  // it: the toast is told whatever is open.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::CommanderBlockUser>(false, _accountId),
      [](W::CommanderBlockUser& call, const Vantel::Framework::UI::Opening&) {
        // The callback captures nothing of the row, which may be back in the pool or showing
        // another player by now. A failed call shows no toast here, and the list stays as it is.
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(100804));
      });
}

void BlockRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(commanderIcon);
  v(labelName);
  v(labelUnblockButton);
  v(buttonUnblock);
}

// ---- page ----

struct BlockPage::Binding {
  // Kept so that the same callback object that was added can be handed back for removal.
  Zov::Data::Callback<T::CommanderBlockList> onChange;
};

// Copies the template references only. Rows, pool and binding start empty, so a copy neither
// shares rows with its source nor removes the source's callback.
BlockPage::UiOptionBlockUser(const UiOptionBlockUser& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), uiscrollviewBlockUsers(other.uiscrollviewBlockUsers),
      tableBlockUsers(other.tableBlockUsers), uiframeBlockUserItem(other.uiframeBlockUserItem),
      labelEmpty(other.labelEmpty) {}

// Covers a page destroyed without having slept. After a normal sleep the binding is already null
// and this does nothing.
BlockPage::~UiOptionBlockUser() { Unbind(); }

void BlockPage::InitializePage() {
  UiPageForZov::InitializePage();
  // The row in the template is only a pattern to clone from, so it is hidden and never filled
  // itself.
  BlockUserShow(uiframeBlockUserItem, false);
  X::SetLocalized(labelEmpty, 100807);
}

void BlockPage::OnOpen() {
  UiPageForZov::OnOpen();
  if (uiscrollviewBlockUsers) uiscrollviewBlockUsers->ResetPosition();
}

void BlockPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // A wake that follows another without a sleep would otherwise replace the binding and leave the
  // old callback registered, with nothing left to remove it by.
  Unbind();
  Engine::Ref<BlockPage> self(this);
  _binding = std::make_shared<Binding>();
  _binding->onChange = Zov::Data::MakeCallback<T::CommanderBlockList>(
      [self](const std::shared_ptr<T::CommanderBlockList>& list) {
        if (self && list) self->OnUpdateCommanderBlockList(*list);
      });
  // Registered before the request goes out, so the change brought by the answer can't be missed.
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::CommanderBlockList>(_binding->onChange);
  // The rows come with the answer, through the block list's change.
  Net::Web::Manager::Send(std::make_shared<W::CommanderBlockUserDetailList>(), LockType::Delayed);
}

void BlockPage::OnSleep() {
  // Rows and the empty notice are both cleared, so the next wake starts blank and doesn't show the
  // old list while the answer is on its way.
  AllPush();
  BlockUserShow(labelEmpty, false);
  Unbind();
  UiPageForZov::OnSleep();
}

void BlockPage::Unbind() {
  if (!_binding) return;
  // Has to come before the reset, since the callback to remove lives inside the binding.
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::CommanderBlockList>(_binding->onChange);
  _binding.reset();
}

void BlockPage::OnUpdateCommanderBlockList(const T::CommanderBlockList& blockList) {
  // The list is rebuilt whole and not compared with the old one. Going from three players to two
  // parks three rows, takes two of them back and leaves one in the pool.
  AllPush();
  BlockUserShow(labelEmpty, blockList.BlockAccountIdList().empty());
  for (const auto& accountId : blockList.BlockAccountIdList()) {
    Engine::Ref<BlockRow> row;
    // A pooled row is used first; the template is cloned only when the pool is empty, so the
    // number of rows grows to the longest list shown.
    if (!_poolItems.empty()) {
      row = _poolItems.back();
      _poolItems.pop_back();
    } else if (uiframeBlockUserItem) {
      row = Engine::Instantiate(uiframeBlockUserItem->sceneObject())->GetComponent<BlockRow>();
    }
    // Reached without a row when the template isn't set or its clone has no row component. That id
    // is skipped and the others are still listed.
    if (!row) continue;
    _visibleItems.push_back(row);
    if (tableBlockUsers) row->transform()->SetParent(tableBlockUsers->transform(), false);
    // A reused row can carry the offsets of its last place, so position, rotation and scale are
    // put back to neutral under the new parent.
    row->transform()->localPosition(Engine::Vector3{0, 0, 0});
    row->transform()->localRotation(Engine::Quaternion::identity());
    row->transform()->localScale(Engine::Vector3{1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(row);
    row->Set(accountId);
  }
  // Laid out once, after the last row is in, and also for an empty list.
  if (tableBlockUsers) tableBlockUsers->Reposition();
}

void BlockPage::AllPush() {
  while (!_visibleItems.empty()) {
    // Rows leave from the front and join the end of the pool: A, B, C are pooled in that order and
    // C is the first to be reused. Which row serves which player doesn't matter, as Set overwrites
    // it.
    auto row = _visibleItems.front();
    _visibleItems.erase(_visibleItems.begin());
    // A reference whose row is gone is dropped here and doesn't reach the pool.
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    // Moves the parked row out from under the table, so the table's children are the rows in use.
    if (widgetRoot) row->transform()->SetParent(widgetRoot->transform(), false);
    _poolItems.push_back(row);
  }
}

void BlockPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(uiscrollviewBlockUsers);
  v(tableBlockUsers);
  v(uiframeBlockUserItem);
  v(labelEmpty);
  // Parked rows are visited too: the page still holds them and will hand them out again.
  for (auto& row : _visibleItems) v(row);
  for (auto& row : _poolItems) v(row);
}

}  // namespace Zov::Scene::Ui::Content::Option
