// The guild search frame and its cell.
#include "screens/guild/membership/entry/ui_guild_search.h"

#include "platform/widgets/template_state.h"

#include <charconv>
#include <utility>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/entry/ui_popup_guild_join_request_list.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Summary = Zov::Data::Source::Packet::GuildSummary;
using Item = UiGuildSearchItem;
using Search = UiGuildSearch;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;

// Ten pages of ten guilds at most.
constexpr size_t kMostGuilds = 99;

// Loads guilds page by page from the web calls into `_guildList` and shows them through reused
// cells. Clear and the search button empty the list, raise `_generation` and send for page 1; the
// bottom scroll appends the next page under the same generation. An answer that comes back with an
// older generation is not added. The scroll view pulls its rows from the frame: it asks how many
// there are, then has each cell filled by index from `_guildList`. A tap travels the other way,
// from the cell through the frame's wrapper to the callback the opening page set.
const bool kGuildSearchTypes = [] {
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Field("spriteEmblem", &Item::spriteEmblem)
      .Field("labelNameTitle", &Item::labelNameTitle)
      .Field("labelName", &Item::labelName)
      .Field("labelLanguage", &Item::labelLanguage)
      .Field("labelMasterTitle", &Item::labelMasterTitle)
      .Field("labelMaster", &Item::labelMaster)
      .Field("labelMemberTitle", &Item::labelMemberTitle)
      .Field("labelMember", &Item::labelMember)
      .Field("labelPowerTitle", &Item::labelPowerTitle)
      .Field("labelPower", &Item::labelPower)
      .Field("spriteFlag", &Item::spriteFlag)
      .Field("buttonApplied", &Item::buttonApplied)
      .Field("labelApplied", &Item::labelApplied);
  Engine::TemplateTypes::Register<Search>(Search::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonSearch", &Search::buttonSearch)
      .Field("labelSearch", &Search::labelSearch)
      .Field("inputSearch", &Search::inputSearch)
      .Field("scrollview", &Search::scrollview)
      .Field("itemTemplate", &Search::itemTemplate);
  return true;
}();

// Accepts the text just when the whole of it is a number: "12" gives 12, while "12a", an empty
// text and a number too big for int32_t give 0. A negative number comes through as it is, so the
// caller tests for greater than 0.
int32_t SearchEmblemNumber(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end ? value : 0;
}

// Counts UTF-8 characters, not bytes: a byte of the form 10xxxxxx continues the character before
// it and is skipped. "é" is two bytes and counts 1.
size_t SearchCharacterCount(const std::string& text) {
  size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// Before there is a request list, no guild counts as applied to.
bool HasRequest(int32_t guildId) {
  auto requests = Zov::Data::Manager::Guild::GuildRequestList();
  return requests && requests->HasRequestGuild(guildId);
}

}  // namespace

// ---- cell ----

Item::UiGuildSearchItem() : _guild_data(std::make_unique<Summary>()) {}

// Copies the widget references but not the state: the copy gets its own empty guild data, no
// callback and `_activated` false. Its first Set therefore binds the taps to the copy itself and
// not to the cell it was copied from.
Item::UiGuildSearchItem(const UiGuildSearchItem& other)
    : IScrollViewItem(other), spriteEmblem(other.spriteEmblem), labelNameTitle(other.labelNameTitle),
      labelName(other.labelName), labelLanguage(other.labelLanguage), labelMasterTitle(other.labelMasterTitle),
      labelMaster(other.labelMaster), labelMemberTitle(other.labelMemberTitle), labelMember(other.labelMember),
      labelPowerTitle(other.labelPowerTitle), labelPower(other.labelPower), spriteFlag(other.spriteFlag),
      buttonApplied(other.buttonApplied), labelApplied(other.labelApplied),
      _guild_data(std::make_unique<Summary>()) {}

// Defined here and not in the header, where GuildSummary is just declared: the unique_ptr needs
// the full type to delete it.
Item::~UiGuildSearchItem() = default;

void Item::FirstActivation() {
  if (_activated) return;
  _activated = true;
  // The button sits on the cell's own object, so it is looked up here and is not a template field.
  _button = GetComponent<DevKit_::Button_::ElementButton>();
  Engine::Ref<Item> self(this);
  X::SetClickEvent(_button, [self] {
    if (self) self->OnClickGuildSummary();
  });
  X::SetLocalized(labelApplied, 101725);
  X::SetClickEvent(buttonApplied, [] {
    UI_::OpenPopUp<UiPopupGuildJoinRequestList>();
  });
  // Kept across hand-outs: set up once, the taps act on the guild the cell shows.
  Widgets::TemplateState::Keep(_button, Widgets::TemplateState::KeepHandlers);
  Widgets::TemplateState::Keep(buttonApplied, Widgets::TemplateState::KeepHandlers);
  Widgets::TemplateState::Keep(labelApplied, Widgets::TemplateState::KeepText);
}

// Keeps its own copy of the guild, because the reference points into the frame's list, which moves
// its elements as pages are appended and drops them on a new search. A later tap reads the copy.
void Item::Set(const Summary& guild, OnClickGuild callback) {
  FirstActivation();
  *_guild_data = guild;
  _callback = std::move(callback);
  // A pooled cell shows another guild each time: every field is set again.
  X::SetLocalized(labelNameTitle, 101399);
  // Players choose these texts, so they are escaped: markup typed into a name must show as plain
  // characters and not act on the label.
  X::SetText(labelName, Widgets::EscapedTag(guild.short_name) + " " + Widgets::EscapeMarkup(guild.name));
  // A locale without a table row gives an empty label, which also wipes the language of the guild
  // shown before.
  const auto* language = Zov::Table::Manager::guild_language.GetItem(guild.locale);
  X::SetText(labelLanguage, language ? ToLocalize(language->NAME_) : std::string());
  X::SetIconFlag(spriteFlag, guild.nation);
  X::SetLocalized(labelMasterTitle, 101428);
  X::SetText(labelMaster, Widgets::EscapeMarkup(guild.master_name));
  X::SetLocalized(labelMemberTitle, 101296);
  X::SetText(labelMember, Zov::Text::Format("{0}/{1}", guild.member_count, guild.max_member));
  X::SetLocalized(labelPowerTitle, 104497);
  X::SetText(labelPower, X::ToCount(guild.force_value, 1));
  // A pooled cell would keep the emblem of the guild it showed before: a
  // guild without an emblem number shows none rather than another's.
  const int32_t emblem = SearchEmblemNumber(guild.emblem);
  if (emblem > 0) X::SetIconGuildMark(spriteEmblem, emblem);
  if (spriteEmblem) spriteEmblem->sceneObject()->SetActive(emblem > 0);
  // Asked anew at each fill, which is why a changed request shows up once the rows are filled
  // again.
  if (buttonApplied) buttonApplied->sceneObject()->SetActive(HasRequest(guild.guild_id));
}

void Item::OnClickGuildSummary() {
  if (_callback) _callback(*_guild_data);
}

// Reports the references the cell holds, the looked-up `_button` included. A new Ref field has to
// be added here as well as to the copy constructor.
void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(spriteEmblem);
  v(labelNameTitle);
  v(labelName);
  v(labelLanguage);
  v(labelMasterTitle);
  v(labelMaster);
  v(labelMemberTitle);
  v(labelMember);
  v(labelPowerTitle);
  v(labelPower);
  v(spriteFlag);
  v(buttonApplied);
  v(labelApplied);
  v(_button);
}

// ---- frame ----

Search::UiGuildSearch() : _selected_guild(std::make_unique<Summary>()) {}

// The list, page, lock, generation and click callback are left out, so a copy starts empty at page
// 1 and sets itself up on its own first activation.
Search::UiGuildSearch(const UiGuildSearch& other)
    : UiFrame(other), IScrollViewController(other), buttonSearch(other.buttonSearch), labelSearch(other.labelSearch),
      inputSearch(other.inputSearch), scrollview(other.scrollview), itemTemplate(other.itemTemplate),
      _selected_guild(std::make_unique<Summary>()) {}

// The scroll view was given this frame as its controller. Taking that back keeps a view that
// outlives the frame from calling into a destroyed object.
Search::~UiGuildSearch() {
  if (scrollview) scrollview->SetController(nullptr);
}

void Search::OnOpen() {
  UiFrame::OnOpen();
  FirstActivation();
  // A next page asked for by the last opening has its answer dropped with
  // that opening: its wait ends here, or the list would never page again.
  _lock = false;
}

// Reached from OnOpen, ShowFirstPage and Clear, whichever comes first, so a page may fill the list
// before the frame has opened. The flag keeps the listeners from being added twice.
void Search::FirstActivation() {
  if (_activated) return;
  _activated = true;
  Engine::Ref<Search> self(this);
  X::SetClickEvent(buttonSearch, [self] {
    if (self) self->OnSearchButton();
  });
  X::SetLocalized(labelSearch, 101690);
  // Kept across openings: set up once, at the first.
  Widgets::TemplateState::Keep(buttonSearch, Widgets::TemplateState::KeepHandlers);
  Widgets::TemplateState::Keep(labelSearch, Widgets::TemplateState::KeepText);
  if (scrollview) {
    // Makes this frame the source of the rows, so it has to come before the first BuildAndRefresh.
    scrollview->Initialize(this);
    scrollview->onBottomScroll.AddListener([self] {
      if (self) self->OnBottomScroll();
    });
  }
  // The template is hidden so that it does not appear as a row of its own.
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
}

// Holds one callback: a later call replaces the earlier one. Cells reach it through the frame at
// the tap, so it may be set after they were filled.
void Search::OnClickGuildSummary(OnClickGuild callback) { _onClickGuildSummaryCallback = std::move(callback); }

// Does not empty the list itself; its callers have done so before. Setting the page to 1 makes the
// next scroll ask for page 2.
void Search::AppendFirstPage(const std::vector<Summary>& list) {
  _page = 1;
  _guildList.insert(_guildList.end(), list.begin(), list.end());
  if (scrollview) scrollview->BuildAndRefresh(Location::Front);
}

void Search::ShowFirstPage(const std::vector<Summary>& list) {
  FirstActivation();
  // Makes answers still on their way stale: a call sent under generation 4 finds 5 here and is
  // dropped, so it cannot append to the guilds given now.
  ++_generation;
  _guildList.clear();
  AppendFirstPage(list);
}

void Search::Clear() {
  FirstActivation();
  _page = 1;
  if (inputSearch) {
    inputSearch->SetValue("", true);
    inputSearch->DefaultText(ToLocalize(101295));
  }
  _guildList.clear();
  // Taken before sending and carried by the answer's handler. If another search starts meanwhile
  // the two numbers differ and this answer is ignored; a failed call leaves the list empty.
  const uint64_t generation = ++_generation;
  Engine::Ref<Search> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildList>(1),
      [self, generation](W::GuildList& call) {
        if (!call.IsSuccess() || generation != self->_generation) return;
        self->AppendFirstPage(call.Receive->guild_list);
      },
      nullptr, nullptr, LockType::Delayed);
}

// Sends nothing: the rows are made again from the guilds already loaded.
void Search::Refresh() {
  if (scrollview) scrollview->BuildAndRefresh(Location::None);
}

void Search::OnSearchButton() {
  _guildList.clear();
  const std::string word = inputSearch ? inputSearch->Value() : std::string();
  Engine::Ref<Search> self(this);
  // An empty input means no filter, so the plain guild list is asked for instead of a search.
  if (word.empty()) {
    const uint64_t generation = ++_generation;
    Zov::Scene::Ui::SendFor(*this,
        std::make_shared<W::GuildList>(1),
        [self, generation](W::GuildList& call) {
          if (!call.IsSuccess() || generation != self->_generation) return;
          self->AppendFirstPage(call.Receive->guild_list);
        },
        nullptr, nullptr, LockType::Delayed);
    return;
  }
  // Counted in characters, so a lone "é" is refused although it has two bytes. Zero was handled
  // above; two or more go on to the search.
  if (SearchCharacterCount(word) == 1) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(106470));
    return;
  }
  const uint64_t generation = ++_generation;
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildSearch>(word, 1),
      [self, generation](W::GuildSearch& call) {
        if (!call.IsSuccess() || generation != self->_generation) return;
        // An empty answer still goes on to AppendFirstPage, whose rebuild removes the rows of the
        // previous search.
        if (call.Receive->guild_list.empty()) Zov::UI::ShowToastMessage(ToLocalize(103299));
        self->AppendFirstPage(call.Receive->guild_list);
      },
      nullptr, nullptr, LockType::Delayed);
}

void Search::OnBottomScroll() {
  const size_t count = _guildList.size();
  // A count that is no multiple of ten means the last page came back short: with 23 guilds nothing
  // more is asked for, with 20 page 3 is. At 90 the tenth page still loads; at 100 paging stops.
  if (count % static_cast<size_t>(_page_base_count) != 0 || count > kMostGuilds || _lock) return;
  // `_page` moves only when the answer arrives, so without the lock a second scroll event would
  // ask for the same page and list its guilds twice.
  _lock = true;
  const std::string word = inputSearch ? inputSearch->Value() : std::string();
  const int32_t next = _page + 1;
  // Read but not raised: a further page belongs to the search already shown.
  const uint64_t generation = _generation;
  Engine::Ref<Search> self(this);
  auto onPage = [self, generation](bool success, const std::vector<Summary>& list) {
    if (!self) return;
    // Released before the tests below, so that a failed or stale answer does not block paging for
    // good.
    self->_lock = false;
    if (!success || generation != self->_generation) return;
    // Advances just for an accepted answer; after a failure the next scroll asks for the same page
    // again.
    ++self->_page;
    self->_guildList.insert(self->_guildList.end(), list.begin(), list.end());
    if (self->scrollview) self->scrollview->BuildAndRefresh(Location::None);
  };
  if (word.empty()) {
    // `Receive` is read only after success; a failed call hands over an empty list.
    Zov::Scene::Ui::SendFor(*this,
        std::make_shared<W::GuildList>(next),
        [onPage](W::GuildList& call) { onPage(call.IsSuccess(), call.IsSuccess() ? call.Receive->guild_list : std::vector<Summary>{}); },
        nullptr, nullptr, LockType::Delayed);
  } else {
    Zov::Scene::Ui::SendFor(*this,
        std::make_shared<W::GuildSearch>(word, next),
        [onPage](W::GuildSearch& call) { onPage(call.IsSuccess(), call.IsSuccess() ? call.Receive->guild_list : std::vector<Summary>{}); },
        nullptr, nullptr, LockType::Delayed);
  }
}

// Pushes the same template once per guild, so 25 guilds give 25 entries and the index of an entry
// is the guild's index in `_guildList`. Without a template there are no rows.
void Search::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!itemTemplate) return;
  for (size_t i = 0; i < _guildList.size(); ++i) buildMeta.push_back(itemTemplate);
}

void Search::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto cell = item.As<UiGuildSearchItem>();
  // The list may have been emptied (a new search) while the view still
  // holds the rows of the old one: no cell is filled from an index it lost.
  if (!cell || index < 0 || static_cast<size_t>(index) >= _guildList.size()) return;
  Engine::Ref<Search> self(this);
  // The cell is given a wrapper and not the page's callback: the frame notes the chosen guild
  // first, then passes it on if a callback is set.
  cell->Set(_guildList[static_cast<size_t>(index)], [self](const Summary& guild) {
    if (!self) return;
    *self->_selected_guild = guild;
    if (self->_onClickGuildSummaryCallback) self->_onClickGuildSummaryCallback(guild);
  });
}

void Search::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonSearch);
  v(labelSearch);
  v(inputSearch);
  v(scrollview);
  v(itemTemplate);
}

}  // namespace Zov::Scene::Ui::Content::Guild
