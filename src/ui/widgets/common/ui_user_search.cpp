/*
 * Lists players from one of several sources and reports the one picked to the caller. SetContent,
 * the list buttons and the name search each end in Show, which replaces _userDataList and has
 * Refresh rebuild the rows from it. Sources already in the data store are shown at once; the
 * others arrive in the callback of a request. FindSearchName only hides or shows the rows that
 * exist and leaves the data as it is. A click on a row goes to OnClickRow, which closes the page
 * before it calls the caller's action.
 */
#include "ui/widgets/common/ui_user_search.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/pool/object_pool.h"
#include "core/ui/ui_seam.h"
#include "data/records/account_records.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/council.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/messenger.h"
#include "data/tables/to_localize.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/council/council_calls.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "platform/engine/char_class.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/kit/base_validate.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "platform/widgets/player_text.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content {

namespace {

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiUserSearchItem>(UiUserSearchItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeUser", &UiUserSearchItem::uiframeUser)
      .Field("commanderProfile", &UiUserSearchItem::commanderProfile)
      .Field("labelGuild", &UiUserSearchItem::labelGuild)
      .Field("labelName", &UiUserSearchItem::labelName)
      .Field("labelPower", &UiUserSearchItem::labelPower)
      .Field("spriteIcon", &UiUserSearchItem::spriteIcon);
  // The name uiframeUser is used by both types for different things: in the row it is the object
  // with the button, in the page it is the row template that the pool is made from.
  Engine::TemplateTypes::Register<UiUserSearch>(UiUserSearch::FullName)
      .Inherits<UiPageForZov>()
      .Field("buttonSearch", &UiUserSearch::buttonSearch)
      .Field("labelSearch", &UiUserSearch::labelSearch)
      .Field("inputField", &UiUserSearch::inputField)
      .Field("uiscrollview", &UiUserSearch::uiscrollview)
      .Field("uiframeUser", &UiUserSearch::uiframeUser)
      .Field("table", &UiUserSearch::table)
      .Field("togglePriority", &UiUserSearch::togglePriority)
      .Field("labelPriority", &UiUserSearch::labelPriority)
      .Field("buttonForcePriority", &UiUserSearch::buttonForcePriority)
      .Field("labelForcePriority", &UiUserSearch::labelForcePriority)
      .Field("buttonGuildPriority", &UiUserSearch::buttonGuildPriority)
      .Field("labelGuildPriority", &UiUserSearch::labelGuildPriority)
      .Field("buttonMessagePriority", &UiUserSearch::buttonMessagePriority)
      .Field("labelMessagePriority", &UiUserSearch::labelMessagePriority);
  return true;
}();

using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;
using AccountSummary = UiUserSearch::AccountSummary;
namespace Protocol = Net::Web::Protocol;

// Highest power first; equal powers keep the order they came in.
std::vector<AccountSummary> ByPower(std::vector<AccountSummary> users) {
  // The sort must be stable to keep that order: powers 50, 90, 50 become 90, then the first 50,
  // then the second.
  std::stable_sort(users.begin(), users.end(),
                   [](const AccountSummary& a, const AccountSummary& b) { return a.force_value > b.force_value; });
  return users;
}

// Empty text counts as blank too, since all_of holds for an empty range. The character is taken as
// unsigned because isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Names are written in every script, so case is folded for each of them.
std::u32string Lower(const std::string& text) {
  // The text is decoded to code points first; folding single UTF-8 bytes would break letters
  // outside ASCII.
  std::u32string characters = DevKit_::Input_::ToCharacters(text);
  for (char32_t& c : characters) c = Engine::CharClass::ToLower(c);
  return characters;
}

// Characters (code points) of a UTF-8 text.
size_t CharacterCount(const std::string& text) {
  // Counts the bytes that do not continue a character, continuation bytes being those of the form
  // 10xxxxxx. The letter é is C3 A9: C3 is counted, A9 is not, so the result is 1.
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Returns a copy, so callers may keep or move it. A missing list and an empty one look the same,
// and SetContent requests the list in either case.
std::vector<AccountSummary> Top100() {
  const auto list = Data::Manager::Council::CouncilTop100UserList();
  return list ? list->user_list : std::vector<AccountSummary>{};
}

}  // namespace

// ---- the row ----------------------------------------------------------------------

void UiUserSearchItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeUser);
  v(commanderProfile);
  v(labelGuild);
  v(labelName);
  v(labelPower);
  v(spriteIcon);
}

void UiUserSearchItem::Set(const std::string& name, const std::string& guild, int32_t power,
                           const std::string& profile_image, const std::string& account_id,
                           std::function<void()> OnClick) {
  // The name is kept unescaped for FindSearchName, which must match what the player typed and not
  // the characters that escaping adds.
  _name = name;
  // Names the players chose: shown as typed, never read as markup.
  SetText(labelName, Widgets::EscapeMarkup(name));
  SetText(labelGuild, Widgets::EscapeMarkup(guild));
  Extension::SetCount(labelPower, power, 1);
  if (commanderProfile) commanderProfile->Set(profile_image, account_id);
  // Without the button's object the row still shows its player but cannot be clicked.
  if (!uiframeUser) return;
  Extension::SetClickEvent(uiframeUser->GetComponent<Widgets::Button>(), [OnClick = std::move(OnClick)] {
    // Calling an empty std::function throws, so a row set without an action just ignores the
    // click.
    if (OnClick) OnClick();
  });
}

// ---- the page ---------------------------------------------------------------------

UiUserSearch::UiUserSearch() = default;

// Copies the template's fields only. The pool, the row handles, the user list, the callback and
// _trans start empty, so a copy does not share rows with its source; InitializePage makes the copy
// its own pool. A new template field must be added to this list by hand, or it is null in every
// copy.
UiUserSearch::UiUserSearch(const UiUserSearch& other)
    : UiPageForZov(other),
      buttonSearch(other.buttonSearch),
      labelSearch(other.labelSearch),
      inputField(other.inputField),
      uiscrollview(other.uiscrollview),
      uiframeUser(other.uiframeUser),
      table(other.table),
      togglePriority(other.togglePriority),
      labelPriority(other.labelPriority),
      buttonForcePriority(other.buttonForcePriority),
      labelForcePriority(other.labelForcePriority),
      buttonGuildPriority(other.buttonGuildPriority),
      labelGuildPriority(other.labelGuildPriority),
      buttonMessagePriority(other.buttonMessagePriority),
      labelMessagePriority(other.labelMessagePriority) {}

// Defined here because the header only forward-declares AccountSummary, and destroying a vector of
// them needs the complete type.
UiUserSearch::~UiUserSearch() = default;

void UiUserSearch::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonSearch);
  v(labelSearch);
  v(inputField);
  v(uiscrollview);
  v(uiframeUser);
  v(table);
  v(togglePriority);
  v(labelPriority);
  v(buttonForcePriority);
  v(labelForcePriority);
  v(buttonGuildPriority);
  v(labelGuildPriority);
  v(buttonMessagePriority);
  v(labelMessagePriority);
  // Not a registered field: InitializePage sets it at run time, but it is a reference like the
  // others and is reported with them.
  v(_trans);
}

void UiUserSearch::InitializePage() {
  UiPageForZov::InitializePage();
  // Without a row template there is no pool, and Refresh then shows no rows.
  if (uiframeUser) _item = std::make_shared<ItemPool>(uiframeUser);
  // Rows go under the table when there is one, else directly under the page.
  _trans = table ? table->transform() : transform();
  if (inputField) inputField->SetValue(std::string(), false);
  SetText(labelSearch, ToLocalize(kTextSearch));
  // This caption names the current list and changes with it; it starts with the power list, as
  // _prevSearchType does. The captions of the three list buttons below stay fixed.
  SetText(labelPriority, ToLocalize(kTextForce));
  SetText(labelForcePriority, ToLocalize(kTextForce));
  SetText(labelGuildPriority, ToLocalize(kTextGuild));
  SetText(labelMessagePriority, ToLocalize(kTextMessage));
  Engine::Ref<UiUserSearch> self(this);
  const std::pair<Engine::Ref<Widgets::Button>, SearchType> lists[] = {
      {buttonForcePriority, SearchType::force},
      {buttonGuildPriority, SearchType::guild},
      {buttonMessagePriority, SearchType::message},
  };
  for (const auto& [button, type] : lists) {
    // The type is captured through an initialiser because a structured binding cannot be captured
    // directly before C++20.
    Extension::SetClickEvent(button, [self, type = type] {
      if (self) self->OnClickSearch(type);
    });
  }
  Extension::SetClickEvent(buttonSearch, [self] {
    if (self) self->OnClickNameSearch();
  });
}

void UiUserSearch::SetContent(std::function<void(const AccountSummary&)> OnClickUser) {
  _onClickUser = std::move(OnClickUser);
  // With the top 100 already in the store no request is made. SelectUserList is called directly,
  // since OnClickSearch would ignore the power list when it is the current one.
  if (!Top100().empty()) {
    SelectUserList(SearchType::force);
    return;
  }
  // The top 100 is what this opening shows: a pooled page must not go on
  // naming or showing the list of its last opening, whose button would then
  // do nothing. Until the answer the list is empty, as on a new page.
  _prevSearchType = SearchType::force;
  SetText(labelPriority, ToLocalize(kTextForce));
  Show({});
  Engine::Ref<UiUserSearch> self(this);
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Protocol::CouncilTop100Get>(), nullptr,
                          [self](Protocol::CouncilTop100Get&) {
                            // The answer object itself is not read: the list is taken from the
                            // data store again.
                            self->Show(Top100());
                          },
                          nullptr, LockType::Delayed);
}

// Choosing the list that is already current does nothing, so it causes no new request.
void UiUserSearch::OnClickSearch(SearchType type) {
  if (type != _prevSearchType) SelectUserList(type);
}

void UiUserSearch::SelectUserList(SearchType type) {
  // Switches the toggle off for every type, including none, which changes nothing else.
  if (togglePriority) togglePriority->SetToggle(false, true);
  Engine::Ref<UiUserSearch> self(this);
  switch (type) {
    case SearchType::force:
      _prevSearchType = type;
      SetText(labelPriority, ToLocalize(kTextForce));
      Show(Top100());
      break;
    case SearchType::guild: {
      _prevSearchType = type;
      SetText(labelPriority, ToLocalize(kTextGuild));
      // The members are copied out, skipping null entries, so that sorting leaves the guild's own
      // list in its order.
      std::vector<AccountSummary> members;
      if (const auto list = Data::Manager::Guild::GuildMemberList()) {
        for (const auto& member : list->user_list) {
          if (member) members.push_back(*member);
        }
      }
      Show(ByPower(std::move(members)));
      break;
    }
    case SearchType::message: {
      _prevSearchType = type;
      SetText(labelPriority, ToLocalize(kTextMessage));
      // Two requests in a row: the first brings the rooms up to date, the second asks for the
      // summaries of the players in them. The second is sent from the callback of the first
      // because its ids are only known then.
      Zov::Scene::Ui::SendFor(*this,
          std::make_shared<Protocol::MessengerGetRooms>(), nullptr,
          [self](Protocol::MessengerGetRooms&) {
            std::vector<std::string> ids;
            for (const auto& room : Data::Manager::Messenger::GetRecentRooms()) {
              // Guild rooms are left out; the Id of each remaining room is used as the id of the
              // player to look up.
              if (room && !room->IsGuildRoom()) ids.push_back(room->Id);
            }
            Zov::Scene::Ui::SendFor(self, std::make_shared<Protocol::CommonMultipleUserInfo>(ids), nullptr,
                                    [self](Protocol::CommonMultipleUserInfo& call) {
                                      if (call.Receive) self->Show(ByPower(call.Receive->user_infos));
                                    },
                                    nullptr, LockType::Delayed);
          },
          nullptr, LockType::Delayed);
      break;
    }
    case SearchType::none:
      break;
  }
}

void UiUserSearch::OnClickNameSearch() {
  const std::string name = inputField ? inputField->Value() : std::string();
  // A blank name empties the list without asking the server.
  if (IsBlank(name)) {
    Show({});
    return;
  }
  Engine::Ref<UiUserSearch> self(this);
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Protocol::CommonUserFind>(name, false), nullptr,
                          [self](Protocol::CommonUserFind& call) {
                            // An answer without content leaves the shown list as it is. So does an
                            // unknown name, which also brings up a message; a player found
                            // replaces the list with a single row.
                            if (!call.Receive) return;
                            if (!call.Receive->user_info) {
                              Zov::UI::ShowToastMessage(ToLocalize(kTextNotFound));
                              return;
                            }
                            self->Show({*call.Receive->user_info});
                          },
                          nullptr, LockType::Delayed);
}

// The one place that replaces the user list, so the data and the rows change together.
void UiUserSearch::Show(std::vector<AccountSummary> users) {
  _userDataList = std::move(users);
  Refresh();
}

void UiUserSearch::Refresh() {
  // The old rows go back to the pool before new ones are taken, so that they can be reused for the
  // new list.
  for (const auto& handle : _itemList) {
    if (handle) handle->RestoreToPool();
  }
  _itemList.clear();
  Engine::Ref<UiUserSearch> self(this);
  for (size_t i = 0; i < _userDataList.size(); ++i) {
    if (!_item) break;
    const Engine::Ref<Engine::Transform> parent = _trans;
    auto handle = _item->GetPooledObject(
        [parent](const Engine::Ref<UiUserSearchItem>& row) {
          // The row keeps its local placement under the new parent, and its scale is set back to
          // 1.
          row->transform()->SetParent(parent, false);
          row->transform()->localScale({1, 1, 1});
        },
        [](const Engine::Ref<UiUserSearchItem>& row) {
          // A reused row may have been hidden by FindSearchName, so it is switched on again.
          // Moving each row to the end gives the order of the list, whatever order the pool hands
          // them out in: A, B, C end up as A, B, C.
          row->sceneObject()->SetActive(true);
          row->transform()->SetAsLastSibling();
        });
    // A row that could not be had is skipped, so positions in _itemList need not match those in
    // _userDataList.
    if (!handle) continue;
    const AccountSummary& user = _userDataList[i];
    handle->Target()->Set(user.name, user.GuildName(), user.force_value, user.profile_image, user.account_id,
                          [self, user] {
                            if (self) self->OnClickRow(user);
                          });
    _itemList.push_back(handle);
  }
  // Laid out once, after all rows are in place, and only then is the scroll position reset.
  if (table) table->Reposition();
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollview);
}

void UiUserSearch::OnClickRow(const AccountSummary& user) {
  // Taken before the close: a caller that opens the page again replaces it.
  const std::function<void(const AccountSummary&)> action = _onClickUser;
  // The reference points into the click handler of the row. The user is copied so that the action
  // still has it if closing or reopening the page replaces that handler.
  const AccountSummary chosen = user;
  Close();
  if (action) action(chosen);
}

void UiUserSearch::FindSearchName(const std::string& name) {
  // Every row is shown first, since an earlier, narrower search may have hidden some that match
  // now.
  for (const auto& handle : _itemList) {
    if (handle && handle->Target()) handle->Target()->sceneObject()->SetActive(true);
  }
  if (table) table->Reposition();
  // One character, even one of several bytes such as é, stops here with all rows shown.
  if (CharacterCount(name) < 2) return;
  const std::u32string wanted = Lower(name);
  for (const auto& handle : _itemList) {
    const auto row = handle ? handle->Target() : Engine::Ref<UiUserSearchItem>();
    // The match may lie anywhere in the name: "AN" keeps Dante and hides Bob.
    if (row && Lower(row->UserName()).find(wanted) == std::u32string::npos) row->sceneObject()->SetActive(false);
  }
  if (table) table->Reposition();
}

std::vector<Engine::Ref<UiUserSearchItem>> UiUserSearch::Items() const {
  std::vector<Engine::Ref<UiUserSearchItem>> rows;
  for (const auto& handle : _itemList) {
    // Rows hidden by FindSearchName are included, as only the handle and its target are tested.
    if (handle && handle->Target()) rows.push_back(handle->Target());
  }
  return rows;
}

}  // namespace Zov::Scene::Ui::Content
