// The vote form, its choice cells, rank sections and member cells.
#include "screens/guild/membership/vote/ui_guild_vote_start.h"

#include <algorithm>
#include <utility>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/destroy_batch.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildVote {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Context = Zov::Data::Source::Packet::RecordContext;
using Summary = Zov::Data::Source::Packet::AccountSummary;
using GuildManager = Zov::Data::Manager::Guild;
using StartItem = UiGuildVoteStartItem;
using MemberItem = UiGuildVoteMemberItem;
using Section = UiGuildVoteMemberContainer;
using Form = UiGuildVoteStart;

// Guild ranks run from 1 to this number, and the form's containers are ordered from the highest
// rank down: rank 5 sits at index 0 and rank 1 at index 4.
constexpr int kSectionCount = 5;

// Runs during static initialization, and the bool exists only to give the lambda a place to run.
// The strings are the names under which a template addresses the fields, so renaming one breaks
// the templates that use it. A Ref field of these types appears in three places that must stay in
// step: here, in the copy constructor and in VisitReferences.
const bool kVoteStartTypes = [] {
  Engine::TemplateTypes::Register<StartItem>(StartItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("input", &StartItem::input)
      .Field("buttonRemove", &StartItem::buttonRemove);
  Engine::TemplateTypes::Register<MemberItem>(MemberItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &MemberItem::labelName)
      .Field("labelPowerTitle", &MemberItem::labelPowerTitle)
      .Field("labelPowerValue", &MemberItem::labelPowerValue)
      .Field("labelLevelTitle", &MemberItem::labelLevelTitle)
      .Field("labelLevelValue", &MemberItem::labelLevelValue)
      .Field("labelOnline", &MemberItem::labelOnline)
      .Field("spriteRank", &MemberItem::spriteRank)
      .Field("commanderProfile", &MemberItem::commanderProfile)
      .Field("toggleVote", &MemberItem::toggleVote);
  Engine::TemplateTypes::Register<Section>(Section::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcons", &Section::spriteIcons)
      .Field("labelRankNames", &Section::labelRankNames)
      .Field("labelCounts", &Section::labelCounts)
      .Field("widgetUnfoldBg", &Section::widgetUnfoldBg)
      .Field("table", &Section::table)
      .Field("toggleRank", &Section::toggleRank)
      .Field("toggleFold", &Section::toggleFold);
  Engine::TemplateTypes::Register<Form>(Form::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollMain", &Form::scrollMain)
      .Field("scrollInner", &Form::scrollInner)
      .Field("tableForm", &Form::tableForm)
      .Field("widgetMiddle", &Form::widgetMiddle)
      .Field("widgetBottom", &Form::widgetBottom)
      .Field("labelTitleCaption", &Form::labelTitleCaption)
      .Field("labelDescriptionCaption", &Form::labelDescriptionCaption)
      .Field("labelChoicesCaption", &Form::labelChoicesCaption)
      .Field("labelChoicesNote", &Form::labelChoicesNote)
      .Field("inputTitle", &Form::inputTitle)
      .Field("inputDescription", &Form::inputDescription)
      .Field("tableChoices", &Form::tableChoices)
      .Field("choiceTemplate", &Form::choiceTemplate)
      .Field("buttonAdd", &Form::buttonAdd)
      .Field("labelAdd", &Form::labelAdd)
      .Field("labelTypeCaption", &Form::labelTypeCaption)
      .Field("labelTypeOne", &Form::labelTypeOne)
      .Field("labelTypeSeveral", &Form::labelTypeSeveral)
      .Field("toggleGroupType", &Form::toggleGroupType)
      .Field("labelDurationCaption", &Form::labelDurationCaption)
      .Field("labelDuration2", &Form::labelDuration2)
      .Field("labelDuration8", &Form::labelDuration8)
      .Field("labelDuration24", &Form::labelDuration24)
      .Field("toggleGroupDuration", &Form::toggleGroupDuration)
      .Field("labelParticipantsCaption", &Form::labelParticipantsCaption)
      .Field("labelParticipantsCount", &Form::labelParticipantsCount)
      .Field("toggleOption", &Form::toggleOption)
      .Field("labelOption", &Form::labelOption)
      .Field("toggleGroupRanks", &Form::toggleGroupRanks)
      .Field("tableRanks", &Form::tableRanks)
      .Field("containers", &Form::containers)
      .Field("memberTemplate", &Form::memberTemplate)
      .Field("buttonStart", &Form::buttonStart)
      .Field("labelStart", &Form::labelStart);
  return true;
}();

template <class C>
void StartShow(const Engine::Ref<C>& component, bool active) {
  // A part the template does not provide is skipped, so callers need no check of their own.
  if (component) component->sceneObject()->SetActive(active);
}

bool StartIsBlank(const std::string& text) {
  // An empty text counts as blank, because all_of is true for an empty range. The range from tab
  // to carriage return also covers line feed, vertical tab and form feed. Bytes outside ASCII
  // count as text.
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// A typed line as it is sent: tabs and line breaks taken out.
std::string StartOneLine(std::string text) {
  // The characters are dropped, not replaced by a space: "a", a line break and "b" become "ab".
  // Ordinary spaces stay. remove_if only moves the kept characters forward, so erase has to cut
  // off the rest.
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }),
             text.end());
  return text;
}

std::string StartValue(const Engine::Ref<DevKit_::Input_::ElementInput>& input) {
  // A missing input reads as an empty text, which CheckVoteAble treats as blank and so blocks the
  // start.
  return input ? input->Value() : std::string();
}

int StartSelected(const Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup>& group) {
  // Gives -1 without a group. OnStart relies on this value falling outside its range of durations.
  return group ? group->SelectIndex() : -1;
}

// The form is enabled before its groups wake, and a group knows its toggles
// only once awake: it finds them first, so that the default choice shows (and
// is the one sent) from the first opening on.
void StartSelect(const Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup>& group, int index) {
  if (group) group->Refresh().Select(index, false);
}

// The height of one member row (two members a row) and of one choice.
int StartCellHeight(const Engine::Ref<Vantel::Framework::UI::UiFrame>& cell) {
  // A missing cell or one without a Widget measures 0, so the heights computed from it come out as
  // 0 or unchanged.
  if (!cell) return 0;
  auto widget = cell->sceneObject()->GetComponent<Widgets::Widget>();
  return widget ? widget->height() : 0;
}

}  // namespace

// ---- choice cell ----

StartItem::UiGuildVoteStartItem(const UiGuildVoteStartItem& other)
    : UiFrame(other), input(other.input), buttonRemove(other.buttonRemove) {}

// Passes the fields themselves to the visitor, after those of the base class. A Ref left out here
// would stay unknown to whatever walks the references.
void StartItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(input);
  v(buttonRemove);
}

// ---- member cell ----

MemberItem::UiGuildVoteMemberItem() = default;

// Leaves out _member: a cloned cell belongs to nobody, and MemberId gives an empty string until
// Set is called.
MemberItem::UiGuildVoteMemberItem(const UiGuildVoteMemberItem& other)
    : UiFrame(other), labelName(other.labelName), labelPowerTitle(other.labelPowerTitle),
      labelPowerValue(other.labelPowerValue), labelLevelTitle(other.labelLevelTitle),
      labelLevelValue(other.labelLevelValue), labelOnline(other.labelOnline), spriteRank(other.spriteRank),
      commanderProfile(other.commanderProfile), toggleVote(other.toggleVote) {}

MemberItem::~UiGuildVoteMemberItem() = default;

void MemberItem::Set(const Summary& member) {
  // Keeps a copy of the record, so MemberId does not depend on the guild's member list staying as
  // it was when the cell was filled.
  _member = std::make_unique<Summary>(member);
  // Names are chosen by players, so markup characters in them are escaped before the label reads
  // the text.
  X::SetText(labelName, Widgets::EscapeMarkup(member.name));
  X::SetLocalized(labelPowerTitle, 101925);
  X::SetText(labelPowerValue, X::ToCount(static_cast<int64_t>(member.force_value), 1));
  X::SetLocalized(labelLevelTitle, 100001);
  X::SetText(labelLevelValue, std::to_string(member.level));
  // The player's own row shows as online whatever the record says. For others a last online time
  // of 0 means there is nothing to show, and the label is hidden; any other value is shown as the
  // time passed since then.
  if (member.IsOnline() || Context::IsMe(member.account_id)) {
    StartShow(labelOnline, true);
    X::SetLocalized(labelOnline, 101360);
    X::SetColorGreenEnough(labelOnline);
  } else if (const int64_t ago = member.GetLastOnlineTime(); ago != 0) {
    StartShow(labelOnline, true);
    X::SetText(labelOnline, X::ToAgo(Engine::TimeSpan::FromSecondsWhole(ago)));
    X::SetColorEnough(labelOnline);
  } else {
    StartShow(labelOnline, false);
  }
  if (spriteRank) spriteRank->spriteName = Zov::Text::Format("icon_rank{0}", member.guild_rank);
  if (commanderProfile) commanderProfile->Set(member.profile_image, member.account_id);
}

// A cell without a toggle counts as unchosen: it never adds an id to the vote and keeps its rank's
// toggle off in OnMemberToggle.
bool MemberItem::isToggle() const { return toggleVote && toggleVote->IsToggle(); }

std::string MemberItem::MemberId() const { return _member ? _member->account_id : std::string(); }

void MemberItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelName);
  v(labelPowerTitle);
  v(labelPowerValue);
  v(labelLevelTitle);
  v(labelLevelValue);
  v(labelOnline);
  v(spriteRank);
  v(commanderProfile);
  v(toggleVote);
}

// ---- rank section ----

Section::UiGuildVoteMemberContainer(const UiGuildVoteMemberContainer& other)
    : UiFrame(other), spriteIcons(other.spriteIcons), labelRankNames(other.labelRankNames),
      labelCounts(other.labelCounts), widgetUnfoldBg(other.widgetUnfoldBg), table(other.table),
      toggleRank(other.toggleRank), toggleFold(other.toggleFold) {}

void Section::Awake() {
  UiFrame::Awake();
  Bind();
}

// The form fills a section before the section's own wake-up, so the rank
// toggle is bound by whichever comes first.
void Section::Bind() {
  // The flag keeps a second call from adding a second listener. It is set only once toggleRank
  // exists, so a call that came too early can be repeated.
  if (_bound || !toggleRank) return;
  _bound = true;
  Engine::Ref<Section> self(this);
  toggleRank->OnToggleChange.AddListener([self](bool on) {
    if (!self) return;
    // The members follow the rank; each member's handler reports the change.
    for (const auto& item : std::vector<Engine::Ref<MemberItem>>(self->_items)) {
      // Each change runs OnMemberToggle, which sets the rank toggle again from the members.
      // Choosing a rank of three unchosen members thus turns the rank off after the first and
      // second and on again after the third; "on" is a separate value and is not affected. The
      // loop walks a copy of the list, so a handler that changes _items cannot break it.
      if (item && item->toggleVote) item->toggleVote->SetToggle(on, true);
    }
    self->Reposition();
  });
}

void Section::Set(int rank, const std::string& rankName, int memberCount, int onlineCount) {
  Bind();
  // A rank without members has nothing to unfold, so its background is hidden.
  if (widgetUnfoldBg) widgetUnfoldBg->sceneObject()->SetActive(memberCount != 0);
  // Only rank 5 still bearing the literal name "MASTER" gets the localized title. Any other name,
  // including "MASTER" on a lower rank, is shown as the guild has it, with markup escaped.
  const std::string name = rank == 5 && rankName == "MASTER" ? ToLocalize(101428) : Widgets::EscapeMarkup(rankName);
  for (const auto& label : labelRankNames) X::SetText(label, name);
  // Online members come first: 2 online out of 7 reads "2/7".
  const std::string count = Zov::Text::Format("{0}/{1}", onlineCount, memberCount);
  for (const auto& label : labelCounts) X::SetText(label, count);
  for (const auto& sprite : spriteIcons) {
    if (sprite) sprite->spriteName = Zov::Text::Format("icon_rank{0}", rank);
  }
}

void Section::SetToggle(bool on) {
  // The members are set one by one: a rank already so from the last showing
  // would report no change, and its members are made anew unchosen. Each
  // member's handler moves the rank along.
  if (toggleRank) toggleRank->SetToggle(on, false);
  for (const auto& item : std::vector<Engine::Ref<MemberItem>>(_items)) {
    if (item && item->toggleVote) item->toggleVote->SetToggle(on, true);
  }
}

// Holds a single callback; a later call replaces the earlier one.
void Section::OnChildToggleNotify(std::function<void()> callback) { _onChange = std::move(callback); }

void Section::Clear() {
  // One compaction of the world's lists for the whole clearing, not one per row.
  Engine::DestroyBatch batch;
  for (const auto& item : _items) {
    // Destroyed at once because Refresh puts new rows into the same table and lays it out within
    // the same call.
    if (item) Engine::DestroyImmediate(item->sceneObject());
  }
  _items.clear();
}

// Clones the template into the section's table and fills the clone. Returns an empty Ref, and adds
// nothing to _items, when the template or table is missing or the clone fails.
Engine::Ref<MemberItem> Section::AddItem(const Engine::Ref<MemberItem>& cellTemplate, const Summary& member) {
  if (!cellTemplate || !table) return {};
  auto cell = Engine::Instantiate(cellTemplate, table->transform());
  if (!cell) return {};
  // The form keeps its template hidden, so the clone has to be switched on.
  cell->sceneObject()->SetActive(true);
  cell->Set(member);
  if (cell->toggleVote) {
    Engine::Ref<Section> self(this);
    // The order matters: old listeners go first and the toggle is reset silently before the new
    // listener is added. Otherwise building the list would report changes while it is still
    // incomplete.
    cell->toggleVote->OnToggleChange.RemoveAllListeners();
    cell->toggleVote->SetToggle(false, false);
    cell->toggleVote->OnToggleChange.AddListener([self](bool) {
      if (self) self->OnMemberToggle();
    });
  }
  _items.push_back(cell);
  return cell;
}

void Section::OnMemberToggle() {
  // Three of four members chosen leave the rank off; the fourth turns it on.
  const bool all = std::all_of(_items.begin(), _items.end(), [](const auto& item) { return item && item->isToggle(); });
  // The rank follows its members without choosing or unchoosing any of them.
  if (toggleRank) toggleRank->SetToggle(all, false);
  // Comes after the rank toggle is settled. The form uses it to count the participants anew and to
  // decide whether the vote can start.
  if (_onChange) _onChange();
}

void Section::SetUnfoldHeight(int height) {
  // The height comes from the form, which knows the size of a member row and how many rows the
  // rank needs.
  if (widgetUnfoldBg) widgetUnfoldBg->height(height);
}

void Section::Reposition() {
  if (table) table->Reposition();
}

// Collects the ids of the chosen members in the order of their rows.
std::vector<std::string> Section::GetVoteCheckList() const {
  std::vector<std::string> ids;
  for (const auto& item : _items) {
    if (item && item->isToggle()) ids.push_back(item->MemberId());
  }
  return ids;
}

void Section::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& sprite : spriteIcons) v(sprite);
  for (auto& label : labelRankNames) v(label);
  for (auto& label : labelCounts) v(label);
  v(widgetUnfoldBg);
  v(table);
  v(toggleRank);
  v(toggleFold);
}

// ---- form ----

Form::UiGuildVoteStart() = default;

// Takes over the template's parts but not the state of a running form: choices, measured heights,
// the callback and the pending scroll reset stay with the source.
Form::UiGuildVoteStart(const UiGuildVoteStart& other)
    : UiFrame(other), scrollMain(other.scrollMain), scrollInner(other.scrollInner), tableForm(other.tableForm),
      widgetMiddle(other.widgetMiddle), widgetBottom(other.widgetBottom), labelTitleCaption(other.labelTitleCaption),
      labelDescriptionCaption(other.labelDescriptionCaption), labelChoicesCaption(other.labelChoicesCaption),
      labelChoicesNote(other.labelChoicesNote), inputTitle(other.inputTitle), inputDescription(other.inputDescription),
      tableChoices(other.tableChoices), choiceTemplate(other.choiceTemplate), buttonAdd(other.buttonAdd),
      labelAdd(other.labelAdd), labelTypeCaption(other.labelTypeCaption), labelTypeOne(other.labelTypeOne),
      labelTypeSeveral(other.labelTypeSeveral), toggleGroupType(other.toggleGroupType),
      labelDurationCaption(other.labelDurationCaption), labelDuration2(other.labelDuration2),
      labelDuration8(other.labelDuration8), labelDuration24(other.labelDuration24),
      toggleGroupDuration(other.toggleGroupDuration), labelParticipantsCaption(other.labelParticipantsCaption),
      labelParticipantsCount(other.labelParticipantsCount), toggleOption(other.toggleOption),
      labelOption(other.labelOption), toggleGroupRanks(other.toggleGroupRanks), tableRanks(other.tableRanks), containers(other.containers),
      memberTemplate(other.memberTemplate), buttonStart(other.buttonStart), labelStart(other.labelStart) {}

// Cancels the scroll reset that Refresh may have left for the next frame.
Form::~UiGuildVoteStart() { _resetLater.Dispose(); }

// Setup that must happen once, before the first Refresh. The listeners below are added on top of
// existing ones, so a second run would make each event act twice.
void Form::Prepare() {
  _prepared = true;
  // Measured before Reposition first changes these heights. They are the sizes for a form with two
  // choices, and later sizes are computed from them.
  if (widgetMiddle) _middleHeight = widgetMiddle->height();
  if (widgetBottom) _bottomHeight = widgetBottom->height();
  StartSelect(toggleGroupType, 0);
  StartSelect(toggleGroupDuration, 0);
  X::SetLocalized(labelTitleCaption, 100157);
  X::SetLocalized(labelDescriptionCaption, 100159);
  X::SetLocalized(labelChoicesCaption, 100161);
  X::SetLocalized(labelChoicesNote, 100533);
  X::SetLocalized(labelAdd, 100535);
  X::SetLocalized(labelTypeCaption, 100536);
  X::SetLocalized(labelTypeOne, 100537);
  X::SetLocalized(labelTypeSeveral, 100538);
  X::SetLocalized(labelDurationCaption, 100539);
  X::SetLocalized(labelDuration2, 100540);
  X::SetLocalized(labelDuration8, 102571);
  X::SetLocalized(labelDuration24, 100542);
  X::SetLocalized(labelParticipantsCaption, 100543);
  X::SetLocalized(labelOption, 100544);
  X::SetLocalized(labelStart, 100154);
  if (inputTitle) inputTitle->DefaultText(ToLocalize(100158));
  if (inputDescription) inputDescription->DefaultText(ToLocalize(100160));
  Engine::Ref<Form> self(this);
  X::SetClickEvent(buttonAdd, [self] {
    if (self) self->AddItem();
  });
  X::SetClickEvent(buttonStart, [self] {
    if (self) self->OnStart();
  });
  // With a group, folding is handled here by index; without one, each section's own toggleFold
  // gets a listener further down. A section that opens is laid out first, then the tables around
  // it, since its size affects them. Closing needs only the outer tables.
  if (toggleGroupRanks) {
    toggleGroupRanks->SetOnToggleChange([self](int index, bool on) {
      if (!self) return;
      if (on && index >= 0 && static_cast<size_t>(index) < self->containers.size() && self->containers[index]) {
        self->containers[index]->Reposition();
      }
      self->RepositionSections();
      self->RefreshParticipants();
    });
  }
  for (const auto& section : containers) {
    if (!section) continue;
    // Skipped when the group exists, so that one fold is not handled twice.
    if (section->toggleFold && !toggleGroupRanks) {
      Engine::Ref<Section> folded = section;
      section->toggleFold->OnToggleChange.AddListener([self, folded](bool on) {
        if (!self) return;
        if (on && folded) folded->Reposition();
        self->RepositionSections();
        self->RefreshParticipants();
      });
    }
    // Reached through OnMemberToggle, so a click on a single member and a click on a whole rank
    // both update the count and the start button.
    section->OnChildToggleNotify([self] {
      if (!self) return;
      self->RefreshParticipants();
      self->CheckVoteAble();
    });
  }
  for (const auto& input : {inputTitle, inputDescription}) {
    if (!input) continue;
    input->OnChange.AddListener([self] {
      if (self) self->CheckVoteAble();
    });
  }
  // Both templates serve only as sources for clones; left visible, they would show as extra empty
  // cells.
  StartShow(choiceTemplate, false);
  StartShow(memberTemplate, false);
}

void Form::OnEnable() {
  UiFrame::OnEnable();
  // Comes before Refresh, which already changes the heights that Prepare measures. Refresh then
  // runs on each enabling, so a reopened form starts empty.
  if (!_prepared) Prepare();
  Refresh();
}

void Form::SetContent(std::function<void()> onCreated) { _onCreated = std::move(onCreated); }

// Resets the whole form: choices, texts, options and member rows. The old cells go first, then the
// new ones are built, the selection is set, the layout runs from the inside out, and the count and
// the start button come last because they read the finished state.
void Form::Refresh() {
  if (buttonStart) buttonStart->SetGrayScaler(true);
  _startAble = false;
  if (scrollInner) scrollInner->ResetPosition();
  {
    Engine::DestroyBatch batch;
    for (const auto& item : _items) {
      if (item) Engine::DestroyImmediate(item->sceneObject());
    }
  }
  _items.clear();
  // Two empty choices are the starting point, the same number below which the remove buttons are
  // hidden.
  AddItem();
  AddItem();
  Reposition();
  if (inputTitle) inputTitle->SetValue("", false);
  if (inputDescription) inputDescription->SetValue("", false);
  StartSelect(toggleGroupType, 0);
  StartSelect(toggleGroupDuration, 0);
  {
    // One compaction of the world's lists for every section's rows.
    Engine::DestroyBatch batch;
    // Empties all sections before any is filled, since the member loop below spreads its rows over
    // them in list order.
    for (const auto& section : containers) {
      if (section) section->Clear();
    }
  }
  auto guild = GuildManager::GuildData();
  auto members = GuildManager::GuildMemberList();
  auto rankName = [&guild](int rank) {
    // Rank 1 reads rank_names[0] and rank 5 reads rank_names[4]. Without a guild, or with a
    // shorter list, the name is empty.
    const size_t at = static_cast<size_t>(rank - 1);
    return guild && at < guild->rank_names.size() ? guild->rank_names[at] : std::string();
  };
  const int rowHeight = StartCellHeight(memberTemplate);
  for (int rank = 1; rank <= kSectionCount; ++rank) {
    // Turns a rank into its place from the top: rank 5 gives 0, rank 3 gives 2, rank 1 gives 4.
    const size_t at = static_cast<size_t>(kSectionCount - rank);
    if (at >= containers.size() || !containers[at]) continue;
    const auto& section = containers[at];
    const int online = members ? members->GetRankMemeberOnlineCount(rank) : 0;
    if (rank == 5) {
      // Rank 5 is taken to have exactly one member, so its total and its single row are fixed and
      // do not depend on the list being loaded.
      section->Set(5, rankName(5), 1, online);
      section->SetUnfoldHeight(rowHeight);
    } else {
      const int count = members ? members->GetRankUserCount(rank) : 0;
      section->Set(rank, rankName(rank), count, online);
      // Two members share a row, so the number is rounded up: 5 members give (5 + 1) / 2 = 3 rows,
      // and none give 0.
      section->SetUnfoldHeight((count + 1) / 2 * rowHeight);
    }
  }
  if (members) {
    for (const auto& member : members->user_list) {
      // Empty entries and ranks outside 1 to 5 have no section and are left out.
      if (!member || member->guild_rank < 1 || member->guild_rank > kSectionCount) continue;
      const size_t at = static_cast<size_t>(kSectionCount - member->guild_rank);
      if (at < containers.size() && containers[at]) containers[at]->AddItem(memberTemplate, *member);
    }
  }
  StartShow(memberTemplate, false);
  for (size_t at = 0; at < containers.size(); ++at) {
    // The first section, rank 5, starts chosen and the others unchosen. With its one member that
    // makes a single participant, so at least one more has to be chosen before the vote can start.
    if (containers[at]) containers[at]->SetToggle(at == 0);
  }
  for (const auto& section : containers) {
    if (section) section->Reposition();
  }
  RepositionSections();
  // Runs once the new cells are in place, so that they are included in the adjustment.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  RefreshParticipants();
  CheckVoteAble();
  Engine::Ref<Form> self(this);
  // A refresh in quick succession replaces the pending reset instead of adding another. The reset
  // waits a frame, after the layout changes made here, and checks that the form still exists.
  _resetLater.Dispose();
  _resetLater = Rx::NextFrame().Subscribe([self](Rx::Unit) {
    if (self && self->scrollMain) self->scrollMain->ResetPosition();
  });
}

void Form::AddItem() {
  // The limit is enforced here and does not rely on the button being gray. The test is true as
  // soon as _items holds kMaxChoices entries.
  if (_items.size() > static_cast<size_t>(kMaxChoices - 1) || !choiceTemplate || !tableChoices) return;
  auto item = Engine::Instantiate(choiceTemplate, tableChoices->transform());
  if (!item) return;
  item->sceneObject()->SetActive(true);
  Engine::Ref<Form> self(this);
  if (item->input) {
    item->input->SetValue("", false);
    item->input->DefaultText(ToLocalize(100534));
    item->input->OnChange.AddListener([self] {
      if (self) self->CheckVoteAble();
    });
  }
  // Added before Reposition, which names and measures the cells from this list.
  _items.push_back(item);
  Reposition();
  if (buttonAdd) buttonAdd->SetGrayScaler(_items.size() >= static_cast<size_t>(kMaxChoices));
  // With three or more choices each can be removed; at two the buttons disappear, so a user cannot
  // go below two.
  ActiveInputRemoveButton(_items.size() > 2);
  Engine::Ref<StartItem> added = item;
  // The handler keeps the cell itself, not its index, because indexes shift when an earlier choice
  // is removed.
  X::SetClickEvent(item->buttonRemove, [self, added] {
    if (self) self->RemoveItem(added);
  });
  CheckVoteAble();
}

void Form::RemoveItem(const Engine::Ref<StartItem>& item) {
  auto found = std::find(_items.begin(), _items.end(), item);
  // A cell no longer in the list is ignored, so a repeated removal does nothing.
  if (found == _items.end()) return;
  // Leaves the list before it is destroyed, so that the layout and the checks below meet only
  // remaining cells.
  _items.erase(found);
  if (item) Engine::DestroyImmediate(item->sceneObject());
  Reposition();
  // After a removal there is always room for one more choice.
  if (buttonAdd) buttonAdd->SetGrayScaler(false);
  ActiveInputRemoveButton(_items.size() > 2);
  CheckVoteAble();
}

void Form::RepositionSections() {
  // The rank table sits within the form's layout, so it is arranged first and the form's table
  // then works with its new size.
  if (tableRanks) tableRanks->Reposition();
  if (tableForm) tableForm->Reposition();
}

void Form::Reposition() {
  // Each choice is named by its place, so a scripted run can type into one.
  for (size_t i = 0; i < _items.size(); ++i) {
    // Names are given anew after each change: when choice2 is removed, the former choice3 becomes
    // choice2.
    if (_items[i]) _items[i]->sceneObject()->name("choice" + std::to_string(i + 1));
  }
  if (tableChoices) tableChoices->Reposition();
  const int height = StartCellHeight(choiceTemplate);
  // The growth against the two choices the layout was measured with. With cells 60 high and 4
  // choices it is 240 - 120 = 120: the middle part gets 120 taller and the bottom part 120
  // shorter, but never less than 0.
  const int delta = static_cast<int>(_items.size()) * height - 2 * height;
  if (widgetMiddle) widgetMiddle->height(_middleHeight + delta);
  if (widgetBottom) widgetBottom->height(std::max(0, _bottomHeight - delta));
  if (tableForm) tableForm->Reposition();
}

// Joins the chosen ids in the order of the containers, so those of the highest rank come first.
std::vector<std::string> Form::GetVoteList() const {
  std::vector<std::string> ids;
  for (const auto& section : containers) {
    if (!section) continue;
    const auto chosen = section->GetVoteCheckList();
    ids.insert(ids.end(), chosen.begin(), chosen.end());
  }
  return ids;
}

int Form::GetTotalMemberCheck() const { return static_cast<int>(GetVoteList().size()); }

// Needed beside DisableInputItemCheck, which finds no blank choice in an empty list and would let
// it pass.
bool Form::HasVoteItem() const { return !_items.empty(); }

bool Form::DisableInputItemCheck() const {
  return std::any_of(_items.begin(), _items.end(),
                     [](const auto& item) { return !item || StartIsBlank(StartValue(item->input)); });
}

bool Form::CheckVoteAble() {
  // The vote needs a title, a description, no blank choice and at least two participants. Any edit
  // of a text or a member leads here, so the button follows the form's state.
  const bool blocked = StartIsBlank(StartValue(inputTitle)) || StartIsBlank(StartValue(inputDescription)) ||
                       DisableInputItemCheck() || GetTotalMemberCheck() <= 1 || !HasVoteItem();
  _startAble = !blocked;
  if (buttonStart) buttonStart->SetGrayScaler(blocked);
  return _startAble;
}

void Form::ActiveInputRemoveButton(bool active) {
  for (const auto& item : _items) {
    if (item) StartShow(item->buttonRemove, active);
  }
}

void Form::RefreshParticipants() { X::SetText(labelParticipantsCount, std::to_string(GetTotalMemberCheck())); }

void Form::OnStart() {
  // Checks the current state again, so a click on a gray button sends nothing.
  if (!CheckVoteAble()) return;
  // The toggles count from 0 and the request from 1: the first toggle sends 1, the second 2.
  const int32_t voteType = StartSelected(toggleGroupType) + 1;
  int32_t timeType = 0;
  // The order must match the toggles in the duration group, whose labels run 2, 8 and 24.
  constexpr const char* kDurations[] = {"GUILD_VOTE_TIME_2H", "GUILD_VOTE_TIME_8H", "GUILD_VOTE_TIME_24H"};
  const int duration = StartSelected(toggleGroupDuration);
  // The number sent is looked up in the game config under the chosen key. With no valid selection
  // it stays 0.
  if (duration >= 0 && duration < 3) timeType = Zov::Table::Manager::game_config.GetInt(kDurations[duration]);
  const int32_t showOption = toggleOption && toggleOption->IsToggle() ? 1 : 0;
  std::vector<std::string> choices;
  // Choices go out in the order shown, each on one line. The title is treated the same way below,
  // while the description keeps its line breaks.
  for (const auto& item : _items) choices.push_back(StartOneLine(StartValue(item ? item->input : nullptr)));
  Engine::Ref<Form> self(this);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildVoteCreate>(StartOneLine(StartValue(inputTitle)), StartValue(inputDescription),
                                           voteType, showOption, timeType, GetVoteList(), choices),
      [](W::GuildVoteCreate& call, const Vantel::Framework::UI::Opening&) {
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(100545));
      },
      [self](W::GuildVoteCreate& call) {
        // On failure the form keeps what was typed, so the user can try again.
        if (!call.IsSuccess()) return;
        // The form is emptied before the callback runs, so the callback finds it already reset.
        self->Refresh();
        if (self->_onCreated) self->_onCreated();
      });
}

void Form::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollMain);
  v(scrollInner);
  v(tableForm);
  v(widgetMiddle);
  v(widgetBottom);
  v(labelTitleCaption);
  v(labelDescriptionCaption);
  v(labelChoicesCaption);
  v(labelChoicesNote);
  v(inputTitle);
  v(inputDescription);
  v(tableChoices);
  v(choiceTemplate);
  v(buttonAdd);
  v(labelAdd);
  v(labelTypeCaption);
  v(labelTypeOne);
  v(labelTypeSeveral);
  v(toggleGroupType);
  v(labelDurationCaption);
  v(labelDuration2);
  v(labelDuration8);
  v(labelDuration24);
  v(toggleGroupDuration);
  v(labelParticipantsCaption);
  v(labelParticipantsCount);
  v(toggleOption);
  v(labelOption);
  v(toggleGroupRanks);
  v(tableRanks);
  // Taken by reference, so the visitor gets the stored Refs and not copies of them.
  for (auto& section : containers) v(section);
  v(memberTemplate);
  v(buttonStart);
  v(labelStart);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildVote
