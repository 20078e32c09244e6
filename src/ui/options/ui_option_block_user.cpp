// The block list page and its rows.
#include "ui/options/ui_option_block_user.h"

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
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Zov::Extension::ToLocalize;
using Row = Slots::UiOptionBlockUserSlot;
using Page = UiOptionBlockUser;

// Initialising this constant performs the registrations for the row and the page; nothing needs
// its value.
const bool kBlockUserTypes = [] {
  Engine::TemplateTypes::Register<Row>(Row::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("commanderIcon", &Row::commanderIcon)
      .Field("labelName", &Row::labelName)
      .Field("labelUnblockButton", &Row::labelUnblockButton)
      .Field("buttonUnblock", &Row::buttonUnblock);
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &Page::widgetRoot)
      .Field("uiscrollviewBlockUsers", &Page::uiscrollviewBlockUsers)
      .Field("tableBlockUsers", &Page::tableBlockUsers)
      .Field("uiframeBlockUserItem", &Page::uiframeBlockUserItem)
      .Field("labelEmpty", &Page::labelEmpty);
  return true;
}();

// Does nothing for an unset reference, so callers can pass optional widgets directly.
template <class C>
void BlockUserShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- row ----

Row::UiOptionBlockUserSlot(const UiOptionBlockUserSlot& other)
    : UiFrame(other), commanderIcon(other.commanderIcon), labelName(other.labelName),
      labelUnblockButton(other.labelUnblockButton), buttonUnblock(other.buttonUnblock) {}

void Row::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelUnblockButton, 103248);
  Engine::Ref<Row> self(this);
  X::SetClickEvent(buttonUnblock, [self] { if (self) self->OnClickUnblock(); });
}

// Overwrites the account, name and icon together, because a pooled row may have shown another
// account before.
Engine::Ref<Row> Row::Set(const std::string& accountId) {
  _accountId = accountId;
  const auto* info = Zov::Data::Manager::Commander::GetBlcokUserInformation(accountId);
  // Names are what players typed: shown as text, never as markup.
  std::string name;
  // A player "Nova" in guild "ABC" reads "[ABC]Nova", and without a guild just "Nova". With no
  // information for the account the name stays empty, but the row is still shown and can still
  // unblock.
  if (info) name = info->guild_short_name.empty() ? info->name : "[" + info->guild_short_name + "]" + info->name;
  // Escaping comes after the guild tag is joined on, so the tag is covered as well as the name.
  X::SetText(labelName, Widgets::EscapeMarkup(name));
  if (commanderIcon) commanderIcon->Set(info ? info->profile_image : std::string(), accountId);
  return Engine::Ref<Row>(this);
}

void Row::OnClickUnblock() {
  // A row that was never given an account has nothing to unblock.
  if (_accountId.empty()) return;
  // The false asks for the block to be lifted. The row doesn't remove itself: the list is rebuilt
  // when the block list changes. The toast handler captures nothing, so it doesn't matter if the
  // row has been pooled or reused by then.
  Net::Web::Manager::Send(
      std::make_shared<W::CommanderBlockUser>(false, _accountId), nullptr,
      [](W::CommanderBlockUser&) { Zov::UI::ShowToastMessage(ToLocalize(100804)); }, nullptr, LockType::Delayed);
}

void Row::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(commanderIcon);
  v(labelName);
  v(labelUnblockButton);
  v(buttonUnblock);
}

// ---- page ----

struct Page::Binding {
  Zov::Data::Callback<T::CommanderBlockList> onChange;
};

// The binding and both row lists are not copied, so a copy starts unsubscribed and builds rows of
// its own.
Page::UiOptionBlockUser(const UiOptionBlockUser& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), uiscrollviewBlockUsers(other.uiscrollviewBlockUsers),
      tableBlockUsers(other.tableBlockUsers), uiframeBlockUserItem(other.uiframeBlockUserItem),
      labelEmpty(other.labelEmpty) {}

Page::~UiOptionBlockUser() { Unbind(); }

void Page::InitializePage() {
  UiPageForZov::InitializePage();
  // The template row is only a source for clones and must not show up as an entry.
  BlockUserShow(uiframeBlockUserItem, false);
  X::SetLocalized(labelEmpty, 100807);
}

void Page::OnOpen() {
  UiPageForZov::OnOpen();
  if (uiscrollviewBlockUsers) uiscrollviewBlockUsers->ResetPosition();
}

void Page::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Drops any earlier binding first; otherwise a second wake-up would overwrite _binding and leave
  // the old callback registered.
  Unbind();
  Engine::Ref<Page> self(this);
  _binding = std::make_shared<Binding>();
  _binding->onChange = Zov::Data::MakeCallback<T::CommanderBlockList>(
      [self](const std::shared_ptr<T::CommanderBlockList>& list) {
        if (self && list) self->OnUpdateCommanderBlockList(*list);
      });
  // Registered before the request is sent, so that the change brought by the answer finds a
  // listener.
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::CommanderBlockList>(_binding->onChange);
  // The rows come with the answer, through the block list's change.
  Net::Web::Manager::Send(std::make_shared<W::CommanderBlockUserDetailList>(), LockType::Delayed);
}

void Page::OnSleep() {
  AllPush();
  // Hidden so that the next waking doesn't show the empty notice before a new list has arrived.
  BlockUserShow(labelEmpty, false);
  Unbind();
  UiPageForZov::OnSleep();
}

// Called from OnWakeUp, OnSleep and the destructor; resetting _binding makes repeated calls
// harmless.
void Page::Unbind() {
  if (!_binding) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::CommanderBlockList>(_binding->onChange);
  _binding.reset();
}

void Page::OnUpdateCommanderBlockList(const T::CommanderBlockList& blockList) {
  // Returns all shown rows to the pool first, so the list is rebuilt from scratch and no account
  // is left over from the previous one.
  AllPush();
  BlockUserShow(labelEmpty, blockList.BlockAccountIdList().empty());
  for (const auto& accountId : blockList.BlockAccountIdList()) {
    Engine::Ref<Row> row;
    if (!_poolItems.empty()) {
      // Rows are taken from the back of the pool. If A, B and C were shown, they are pooled in
      // that order, and a new list of two accounts gets C and then B, while A stays hidden.
      row = _poolItems.back();
      _poolItems.pop_back();
    } else if (uiframeBlockUserItem) {
      row = Engine::Instantiate(uiframeBlockUserItem->sceneObject())->GetComponent<Row>();
    }
    // Without a pooled row or a template to clone, the account is left out.
    if (!row) continue;
    _visibleItems.push_back(row);
    if (tableBlockUsers) row->transform()->SetParent(tableBlockUsers->transform(), false);
    // Position, rotation and scale are reset after the change of parent, so a row keeps nothing
    // from where it was before; Reposition then lays out the table once all rows are in.
    row->transform()->localPosition(Engine::Vector3{0, 0, 0});
    row->transform()->localRotation(Engine::Quaternion::identity());
    row->transform()->localScale(Engine::Vector3{1, 1, 1});
    row->sceneObject()->SetActive(true);
    row->Set(accountId);
  }
  if (tableBlockUsers) tableBlockUsers->Reposition();
}

void Page::AllPush() {
  while (!_visibleItems.empty()) {
    auto row = _visibleItems.front();
    _visibleItems.erase(_visibleItems.begin());
    // A reference that no longer holds a row is dropped here and never reaches the pool.
    if (!row) continue;
    row->sceneObject()->SetActive(false);
    if (widgetRoot) row->transform()->SetParent(widgetRoot->transform(), false);
    _poolItems.push_back(row);
  }
}

void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(uiscrollviewBlockUsers);
  v(tableBlockUsers);
  v(uiframeBlockUserItem);
  v(labelEmpty);
  // Rows are cloned at run time and are not registered fields, so the shown and the pooled ones
  // both have to be reported here.
  for (auto& row : _visibleItems) v(row);
  for (auto& row : _poolItems) v(row);
}

}  // namespace Zov::Scene::Ui::Content::Option
