/*
 * Lets the player save, share or copy one map cell, in a simple popup for personal bookmarks or a
 * two-tab popup that also places and removes guild flags. OpenAddBookmark picks the popup by guild
 * permission and passes the cell and a suggested name to its Init. Both popups work alike: a
 * toggle's place in toggle_group, counted from 1, becomes bookmark_type, which OK and Share then
 * read. The helpers at the top hold the shared steps, so the popups differ mainly in their toggles
 * and in where OK sends the result. Personal bookmarks go through Data::Manager, while guild flags
 * go out as web requests.
 */
#include "screens/field/bookmark/ui_popup_add_bookmark.h"

#include <memory>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "platform/widgets/button.h"
#include "data/state/base/field_entities.h"
#include "data/state/signal_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/field.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/desc_elements.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_send.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/widgets/ui_popup_share.h"

namespace Zov::Scene::Ui::Content::Field::Bookmark {

namespace {
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;
using Toggle = Engine::Ref<XUIToggleButton>;

// The channel numbers SendChat takes as its first argument in Share.
constexpr int32_t kChatAll = 0;
constexpr int32_t kChatGuild = 1000;

// The member's own name becomes the registered key through #name, so renaming a member also
// changes the key it is registered under.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The lambda runs while the program's static objects are set up, so both popup types are
// registered without an explicit call. The bool exists only to give that call somewhere to run.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupAddBookmark>(UiPopupAddBookmark::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(UiPopupAddBookmark, LabelTitle) ZOV_FIELD(UiPopupAddBookmark, BtnClose)
      ZOV_FIELD(UiPopupAddBookmark, LabelCoordinates) ZOV_FIELD(UiPopupAddBookmark, BtnCopy)
      ZOV_FIELD(UiPopupAddBookmark, BtnShare) ZOV_FIELD(UiPopupAddBookmark, ItemFriendly)
      ZOV_FIELD(UiPopupAddBookmark, LabelFriendly) ZOV_FIELD(UiPopupAddBookmark, ItemImportant)
      ZOV_FIELD(UiPopupAddBookmark, LabelImportant) ZOV_FIELD(UiPopupAddBookmark, ItemHostile)
      ZOV_FIELD(UiPopupAddBookmark, LabelHostile) ZOV_FIELD(UiPopupAddBookmark, InputName)
      ZOV_FIELD(UiPopupAddBookmark, BtnCancel) ZOV_FIELD(UiPopupAddBookmark, BtnOk)
      ZOV_FIELD(UiPopupAddBookmark, LabelCancel) ZOV_FIELD(UiPopupAddBookmark, LabelOk);
  using A = UiPopupAddBookmarkAlliance;
  Engine::TemplateTypes::Register<A>(A::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(A, LabelTitle) ZOV_FIELD(A, BtnClose) ZOV_FIELD(A, LabelCoordinates) ZOV_FIELD(A, BtnCopy)
      ZOV_FIELD(A, BtnShare) ZOV_FIELD(A, BtnDelete) ZOV_FIELD(A, TabSelect) ZOV_FIELD(A, WidgetAllianceFlag)
      ZOV_FIELD(A, ItemAttack) ZOV_FIELD(A, ItemDefense) ZOV_FIELD(A, ItemSupport) ZOV_FIELD(A, ItemMove)
      ZOV_FIELD(A, ItemSun) ZOV_FIELD(A, ItemMoon) ZOV_FIELD(A, ItemStar) ZOV_FIELD(A, ItemHeart)
      ZOV_FIELD(A, LabelAttack) ZOV_FIELD(A, LabelDefense) ZOV_FIELD(A, LabelSupport) ZOV_FIELD(A, LabelMove)
      ZOV_FIELD(A, LabelSun) ZOV_FIELD(A, LabelMoon) ZOV_FIELD(A, LabelStar) ZOV_FIELD(A, LabelHeart)
      ZOV_FIELD(A, WidgetBookmark) ZOV_FIELD(A, ItemImportant) ZOV_FIELD(A, ItemFriendly)
      ZOV_FIELD(A, ItemHostile) ZOV_FIELD(A, LabelImportant) ZOV_FIELD(A, LabelFriendly)
      ZOV_FIELD(A, LabelHostile) ZOV_FIELD(A, InputName) ZOV_FIELD(A, BtnCancel) ZOV_FIELD(A, BtnOk)
      ZOV_FIELD(A, LabelCancel) ZOV_FIELD(A, LabelOk);
  return true;
}();
#undef ZOV_FIELD

// Cell (120, 45) reads "X 120 : Y 45". Copy uses a different layout, so the two texts are not
// interchangeable.
std::string CellText(int32_t x, int32_t y) { return Zov::Text::Format("X {0} : Y {1}", x, y); }

void Bind(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> action) {
  if (button) button->onClick.Set(std::move(action));
}

// Highlights the one chosen toggle of the group and answers its place,
// counted from 1 (0 when it is not in the group).
int32_t Choose(const std::vector<Toggle>& group, const Toggle& chosen) {
  // Null entries are skipped but still use up a place, so a missing toggle does not shift the
  // numbers of those after it. With {Important, Friendly, Hostile}, choosing Hostile matches at i
  // = 2 and gives 3. A null choice matches nothing: every highlight goes off and the result is 0.
  int32_t place = 0;
  for (size_t i = 0; i < group.size(); ++i) {
    if (!group[i]) continue;
    const bool on = group[i] == chosen;
    group[i]->SetHighlight(on);
    if (on) place = static_cast<int32_t>(i) + 1;
  }
  return place;
}

// Gives the typed name, or the localized "unnamed" text when the input is missing or empty. Only a
// truly empty string counts, so a name of spaces is kept as typed.
std::string NameOr(const Engine::Ref<DevKit_::Input_::ElementInput>& input) {
  const std::string text = input ? input->Value() : std::string();
  return text.empty() ? ToLocalize(UiPopupAddBookmark::kTextUnnamed) : text;
}

// 0 stands for no guild; callers test for an id below 1.
int32_t GuildId() {
  auto guild = Data::Manager::Guild::MyGuild();
  return guild ? guild->guild_id : 0;
}

// The share step of both popups: straight to everyone without a guild, else
// the player picks everyone or the guild.
void Share(const std::string& line) {
  // Without a guild there is only one audience, so the choice box is skipped.
  if (GuildId() < 1) {
    Net::Socket::Manager::SendChat(kChatAll, line);
    Zov::UI::ShowToastMessage(ToLocalize(UiPopupAddBookmark::kTextShared));
    return;
  }
  // The line is captured by value because the choice arrives in a callback, when the caller's
  // string may be gone.
  UI_::OpenShareBox(
      ToLocalize(UiPopupAddBookmark::kTextShareBox),
      [line](ShareType type) {
        // This choice ends here, before the toast, so nothing is sent and nothing is reported as
        // shared.
        if (type == ShareType::VIP) return;
        Zov::UI::ShowToastMessage(ToLocalize(UiPopupAddBookmark::kTextShared));
        Net::Socket::Manager::SendChat(type == ShareType::Guild ? kChatGuild : kChatAll, line);
      },
      true, true);
}

void Copy(int32_t x, int32_t y) {
  Engine::Clipboard::text(Zov::Text::Format("X : {0}, Y : {1}", x, y));
  Zov::UI::ShowToastMessage(ToLocalize(UiPopupAddBookmark::kTextCopied));
}

// Stores a personal bookmark unless the list is full (the limit counts even
// for a cell already bookmarked, whose entry the store would only rename).
void StoreBookmark(int32_t type, int32_t x, int32_t y, const std::string& name) {
  auto bookmarks = Data::Manager::Field::Bookmarks();
  const int32_t max = Table::Manager::game_config.GetInt("FAVORITE_LOCATION_MAX_COUNT");
  // The test runs before adding, so with a limit of 50 a list of 49 still takes one more and a
  // list of 50 refuses. When there is no bookmark list yet, the limit is not checked.
  if (bookmarks && static_cast<int32_t>(bookmarks->List().size()) >= max) {
    Zov::UI::ShowToastMessage(ToLocalize(UiPopupAddBookmark::kTextListFull));
    return;
  }
  auto add = std::make_shared<Data::Source::AddBookmark>();
  add->Bookmark.type = type;
  add->Bookmark.posX = x;
  add->Bookmark.posY = y;
  add->Bookmark.name = name;
  Data::Manager::UpdateSourceData({add});
  Zov::UI::ShowToastMessage(ToLocalize(UiPopupAddBookmark::kTextSaved));
}
}  // namespace

// Wraps the type's name in a colour code that [-] closes: green for 2, red for 3, white for 1 and
// for any other value. The name stays a {@string/...} reference and is not localized here.
std::string BookmarkTypeTag(int32_t type) {
  switch (type) {
    case 2:
      return "[00ff00]{@string/103165}[-]";
    case 3:
      return "[ff0000]{@string/103166}[-]";
    default:
      return "[ffffff]{@string/103164}[-]";
  }
}

// Builds the chat line for a cell. For (120, 45) and type 3 it gives "{@string/300570} 120:45
// ([ff0000]{@string/103166}[-])".
std::string ShareLine(int32_t posX, int32_t posY, int32_t type) {
  return Zov::Text::Format("{0} {1}:{2} ({3})", "{@string/300570}", posX, posY, BookmarkTypeTag(type));
}

// The two-tab popup needs a guild, loaded guild data and the flag permission; if one is missing,
// the player gets the simple popup. Nothing happens when the popup cannot be opened.
void OpenAddBookmark(int32_t posX, int32_t posY, const std::string& name) {
  bool mayFlag = false;
  if (GuildId() >= 1) {
    auto guild = Data::Manager::Guild::GuildData();
    mayFlag = guild && guild->HasPermission(Data::Target::GuildPermission::ADD_GUILD_FLAG);
  }
  if (mayFlag) {
    if (auto popup = UI_::OpenPopUp<UiPopupAddBookmarkAlliance>(true, true)) popup->Init(posX, posY, name);
    return;
  }
  if (auto popup = UI_::OpenPopUp<UiPopupAddBookmark>(true, true)) popup->Init(posX, posY, name);
}

// ---- the simple popup ----

void UiPopupAddBookmark::VisitReferences(Engine::ReferenceVisitor& v) {
  // Besides the widget fields, toggle_group holds references of its own and must be visited too. A
  // new reference field belongs in this list as well as in the registration at the top.
  PopupContent::VisitReferences(v);
  v(LabelTitle), v(BtnClose), v(LabelCoordinates), v(BtnCopy), v(BtnShare), v(ItemFriendly), v(LabelFriendly);
  v(ItemImportant), v(LabelImportant), v(ItemHostile), v(LabelHostile), v(InputName), v(BtnCancel), v(BtnOk), v(LabelCancel), v(LabelOk);
  for (auto& t : toggle_group) v(t);
}

void UiPopupAddBookmark::InitializePage() { PopupContent::InitializePage(); }

void UiPopupAddBookmark::OnWakeUp() {
  PopupContent::OnWakeUp();
  SetText(LabelTitle, ToLocalize(kTextTitle));
  Bind(BtnClose, [this] { Close(); });
  Bind(BtnCopy, [this] { OnClickCopy(); });
  Bind(BtnShare, [this] { OnClickShare(); });
  Bind(BtnCancel, [this] { Close(); });
  Bind(BtnOk, [this] { OnClickOK(); });
  SetText(LabelCancel, ToLocalize(kTextCancel));
  SetText(LabelOk, ToLocalize(kTextOk));
  // The order gives the stored type: Important 1, Friendly 2, Hostile 3. BookmarkTypeTag relies on
  // the same numbers, so reordering this list would change what a saved type means.
  toggle_group = {ItemImportant, ItemFriendly, ItemHostile};
  SetText(LabelImportant, ToLocalize(kTextImportant));
  SetText(LabelFriendly, ToLocalize(kTextFriendly));
  SetText(LabelHostile, ToLocalize(kTextHostile));
  for (auto& toggle : toggle_group) {
    if (!toggle) continue;
    Toggle self = toggle;
    // Each handler carries its own toggle, so one method can serve the whole group and find the
    // place by comparison.
    toggle->SetChangeEvent([this, self](XUIToggleButton&) { OnToggleChange(self); });
  }
  OnToggleChange(ItemImportant);
  if (InputName) InputName->MaxCharacterCount(Table::Manager::game_config.GetInt("BOOKMARK_NAME_LIMIT"));
}

// Sets the cell and name for this opening and puts the choice back to Important, so a choice from
// an earlier use does not carry over. The reset goes through toggle_group, which OnWakeUp fills.
void UiPopupAddBookmark::Init(int32_t posX, int32_t posY, const std::string& name) {
  _posX = posX;
  _posY = posY;
  SetText(LabelCoordinates, CellText(posX, posY));
  OnToggleChange(ItemImportant);
  if (InputName) InputName->SetValue(name, true);
}

void UiPopupAddBookmark::OnToggleChange(const Engine::Ref<XUIToggleButton>& toggle) {
  const int32_t place = Choose(toggle_group, toggle);
  // A toggle outside the group gives 0, which is no bookmark type, so the earlier type is kept.
  if (place > 0) bookmark_type = static_cast<Type>(place);
}

void UiPopupAddBookmark::OnClickCopy() { Copy(_posX, _posY); }

void UiPopupAddBookmark::OnClickShare() { Share(ShareLine(_posX, _posY, static_cast<int32_t>(bookmark_type))); }

void UiPopupAddBookmark::OnClickOK() {
  // Everything needed is read into locals before Close, so storing does not depend on the state of
  // the popup after it has closed.
  const std::string name = NameOr(InputName);
  const auto type = static_cast<int32_t>(bookmark_type);
  const int32_t x = _posX, y = _posY;
  Close();
  StoreBookmark(type, x, y, name);
}

// ---- the two-tab popup ----

void UiPopupAddBookmarkAlliance::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(LabelTitle), v(BtnClose), v(LabelCoordinates), v(BtnCopy), v(BtnShare), v(BtnDelete), v(TabSelect);
  v(WidgetAllianceFlag), v(ItemAttack), v(ItemDefense), v(ItemSupport), v(ItemMove), v(ItemSun), v(ItemMoon);
  v(ItemStar), v(ItemHeart), v(LabelAttack), v(LabelDefense), v(LabelSupport), v(LabelMove), v(LabelSun);
  v(LabelMoon), v(LabelStar), v(LabelHeart), v(WidgetBookmark), v(ItemImportant), v(ItemFriendly), v(ItemHostile);
  v(LabelImportant), v(LabelFriendly), v(LabelHostile), v(InputName), v(BtnCancel), v(BtnOk), v(LabelCancel), v(LabelOk);
  for (auto& t : toggle_group) v(t);
}

// The order is the flag kind: ItemMove stands at index 3 and so gives kind 4. It must match both
// the flagLabels array in Init and the row numbers of the alliance_bookmark table, or a toggle
// would show one name and place another flag.
std::vector<Toggle> UiPopupAddBookmarkAlliance::FlagToggles() const {
  return {ItemAttack, ItemDefense, ItemSupport, ItemMove, ItemSun, ItemMoon, ItemStar, ItemHeart};
}

// Same order as in the simple popup, so both popups store the same type numbers.
std::vector<Toggle> UiPopupAddBookmarkAlliance::BookmarkToggles() const {
  return {ItemImportant, ItemFriendly, ItemHostile};
}

bool UiPopupAddBookmarkAlliance::IsTabAllianceFlag() const { return _tab == 0; }

void UiPopupAddBookmarkAlliance::InitializePage() {
  PopupContent::InitializePage();
  SetText(LabelTitle, ToLocalize(UiPopupAddBookmark::kTextTitle));
  Bind(BtnClose, [this] { Close(); });
  Bind(BtnShare, [this] { OnClickShare(); });
  Bind(BtnCopy, [this] { OnClickCopy(); });
  Bind(BtnDelete, [this] { OnClickDelete(); });
  Bind(BtnCancel, [this] { Close(); });
  Bind(BtnOk, [this] { OnClickOK(); });
  SetText(LabelCancel, ToLocalize(UiPopupAddBookmark::kTextCancel));
  SetText(LabelOk, ToLocalize(UiPopupAddBookmark::kTextOk));
  if (TabSelect) {
    TabSelect->Reset();
    TabSelect->SetToggleNames(std::vector<int32_t>{kTextTabFlag, kTextTabBookmark});
    if (TabSelect->ToggleGroup) {
      TabSelect->ToggleGroup->SetOnToggleChangeToTrue([this](int index) { OnChangeTabSelect(index); });
    }
  }
  SetText(LabelImportant, ToLocalize(UiPopupAddBookmark::kTextImportant));
  SetText(LabelFriendly, ToLocalize(UiPopupAddBookmark::kTextFriendly));
  SetText(LabelHostile, ToLocalize(UiPopupAddBookmark::kTextHostile));
  // Toggles of both tabs get their handlers once, here. Switching tabs only swaps toggle_group,
  // which decides how a change is counted.
  auto all = FlagToggles();
  for (auto& t : BookmarkToggles()) all.push_back(t);
  for (auto& toggle : all) {
    if (!toggle) continue;
    Toggle self = toggle;
    toggle->SetChangeEvent([this, self](XUIToggleButton&) { OnChangeBookmarkType(self); });
  }
  if (InputName) InputName->MaxCharacterCount(Table::Manager::game_config.GetInt("BOOKMARK_NAME_LIMIT"));
}

Engine::Ref<UiPopupAddBookmarkAlliance> UiPopupAddBookmarkAlliance::Init(int32_t posX, int32_t posY,
                                                                         const std::string& name) {
  // The cell must be set before the tab is chosen below, because OnChangeTabSelect looks up the
  // flag at this position.
  _posX = posX;
  _posY = posY;
  SetText(LabelCoordinates, CellText(posX, posY));
  // The flag names follow the table as it stands at each opening: a hand-out
  // puts back the made texts, so a name set once would not come back.
  const Engine::Ref<Widgets::Label> flagLabels[] = {LabelAttack, LabelDefense, LabelSupport, LabelMove,
                                                    LabelSun,    LabelMoon,    LabelStar,    LabelHeart};
  // Kinds count from 1 and the array from 0, so kind 4 fills flagLabels[3]. The array has eight
  // entries, so kFlagKinds may not exceed 8 unless it grows too. A kind without a table row gets
  // an empty label.
  for (int32_t kind = 1; kind <= kFlagKinds; ++kind) {
    const auto* row = Table::Manager::alliance_bookmark.GetItem(kind);
    SetText(flagLabels[kind - 1], row ? ToLocalize(row->NAME_) : std::string());
  }
  if (InputName) InputName->SetValue(name, true);
  if (TabSelect && TabSelect->ToggleGroup) TabSelect->ToggleGroup->Select(0, false);
  // Called directly so that the panels, the toggle group and the delete button are set for this
  // cell, whether or not Select reports the change itself.
  OnChangeTabSelect(0);
  return Engine::Ref<UiPopupAddBookmarkAlliance>(this);
}

// Makes a tab current: 0 for guild flags, 1 for personal bookmarks. Every switch returns the
// choice to the tab's first toggle, since a number from one tab means something else on the other:
// 2 is Defense among flags but Friendly among bookmarks.
void UiPopupAddBookmarkAlliance::OnChangeTabSelect(int32_t index) {
  _tab = index;
  if (index == 1) {
    // The group is swapped before the first toggle is chosen, because Choose searches only the
    // current group and would otherwise give 0 and leave the old number.
    toggle_group = BookmarkToggles();
    OnChangeBookmarkType(ItemImportant);
  } else {
    toggle_group = FlagToggles();
    OnChangeBookmarkType(ItemAttack);
  }
  if (WidgetAllianceFlag) WidgetAllianceFlag->sceneObject()->SetActive(index == 0);
  if (WidgetBookmark) WidgetBookmark->sceneObject()->SetActive(index == 1);
  bool flagHere = false;
  if (auto flags = Data::Manager::Field::GuildFlags()) flagHere = flags->Contains(_posX, _posY);
  // Delete works only on the flag tab and only when the guild has a flag on this very cell.
  // Without flag data it stays disabled.
  if (BtnDelete) BtnDelete->isEnabled(index == 0 && flagHere);
}

void UiPopupAddBookmarkAlliance::OnChangeBookmarkType(const Engine::Ref<XUIToggleButton>& toggle) {
  const int32_t place = Choose(toggle_group, toggle);
  // Holds a flag kind from 1 to 8 or a bookmark type from 1 to 3, depending on the current tab, so
  // it must be read together with _tab.
  if (place > 0) bookmark_type = place;
}

void UiPopupAddBookmarkAlliance::OnClickCopy() { Copy(_posX, _posY); }

void UiPopupAddBookmarkAlliance::OnClickShare() { Share(ShareLine(_posX, _posY, bookmark_type)); }

void UiPopupAddBookmarkAlliance::OnClickOK() {
  const std::string name = NameOr(InputName);
  // The type and the tab are taken together before closing, because the number has no meaning
  // without its tab.
  const int32_t x = _posX, y = _posY, type = bookmark_type;
  const bool flag = IsTabAllianceFlag();
  Close();
  if (!flag) {
    StoreBookmark(type, x, y, name);
    return;
  }
  // A flag goes to the server as a request, without the personal list's limit check or its "saved"
  // toast.
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::SetGuildFlag>(x, y, type, name), LockType::Delayed);
}

void UiPopupAddBookmarkAlliance::OnClickDelete() {
  // The player confirms the removal of the flag on this cell: the cell is
  // taken now, and the removal goes whatever the popup shows by then; only
  // the closing belongs to this opening of the popup.
  const int32_t x = _posX, y = _posY;
  Engine::Ref<UiPopupAddBookmarkAlliance> self(this);
  std::function<void()> closeThis = [self] {
    if (self) self->Close();
  };
  auto close = Zov::Scene::Ui::WhileOpen(Vantel::Framework::UI::Opening::Of(*this), std::move(closeThis));
  Zov::UI::OpenMessageBoxYesNo(
      "", ToLocalize(kTextDeleteAsk),
      [close, x, y](Result result) {
        // Any answer but Yes leaves both the flag and the popup as they are.
        if (result != Result::Yes) return;
        close();
        Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::RemoveGuildFlag>(x, y), LockType::Delayed);
      },
      ToLocalize(kTextYes), ToLocalize(UiPopupAddBookmark::kTextCancel), false, true, 0, 0);
}

}  // namespace Zov::Scene::Ui::Content::Field::Bookmark
