// The guild member picker of the guild channel.
#include "screens/chat/ui_chatting_guild_member_select.h"

#include <algorithm>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "data/records/account_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Chatting {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Zov::Extension::ToLocalize;
using Grade = UiFrameGuildMemberGrade;
using Member = UiFrameGuildMemberInfo;
using Picker = UiChattingGuildMemberSelect;

// Builds a member picker from two kinds of pooled row, a rank header and a member row, and reports
// the chosen member through one callback. Setting the page up creates the row pools, and filling
// it stores the callback and lays out each rank's header with its members below it. A tap on a
// header folds or unfolds that rank, and the search text hides or shows the same rows without
// rebuilding them. Choosing a member, or everyone at once, runs the callback and closes the page.
// Going to sleep hands the rows back to their pools, so the page has to be filled again before it
// next shows members.
const bool kPickerTypes = [] {
  Engine::TemplateTypes::Register<Grade>(Grade::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("SpriteArrowFold", &Grade::SpriteArrowFold)
      .Field("SpriteArrowUnfold", &Grade::SpriteArrowUnfold)
      .Field("LabelRank", &Grade::LabelRank)
      .Field("LabelRankName", &Grade::LabelRankName);
  // OnClick is reached through this message name, since no code here calls it directly. The name
  // is a plain string, so renaming the method would not update it.
  Engine::Messages::Register<Grade>("OnClick", &Grade::OnClick);
  Engine::TemplateTypes::Register<Member>(Member::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("IconUser", &Member::IconUser)
      .Field("LabelName", &Member::LabelName);
  Engine::Messages::Register<Member>("OnClick", &Member::OnClick);
  Engine::TemplateTypes::Register<Picker>(Picker::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("LabelTitleNotice", &Picker::LabelTitleNotice)
      .Field("InputSearch", &Picker::InputSearch)
      .Field("ButtonAllmember", &Picker::ButtonAllmember)
      .Field("LabelStaticAll", &Picker::LabelStaticAll)
      .Field("LabelStaticPermission", &Picker::LabelStaticPermission)
      .Field("ScrollView", &Picker::ScrollView)
      .Field("TableRoot", &Picker::TableRoot)
      .Field("SampleGrade", &Picker::SampleGrade)
      .Field("SampleMember", &Picker::SampleMember);
  // The value itself carries nothing; initialising the constant is what runs the registrations,
  // once, during static initialisation.
  return true;
}();

// Without guild data the answer is false, so a player with no guild cannot tag everyone.
bool PickerCanTagAll() {
  auto guild = Zov::Data::Manager::Guild::GuildData();
  return guild && guild->HasPermission(Zov::Data::Target::GuildPermission::GUILD_TAG);
}

// Accepts an empty reference and does nothing, so callers can pass optional template fields
// unchecked.
template <class C>
void PickerShow(const Engine::Ref<C>& c, bool on) {
  if (c) c->sceneObject()->SetActive(on);
}

}  // namespace

// ---- rank header ----

Grade::UiFrameGuildMemberGrade(const UiFrameGuildMemberGrade& other)
    : UiFrame(other), SpriteArrowFold(other.SpriteArrowFold), SpriteArrowUnfold(other.SpriteArrowUnfold),
      LabelRank(other.LabelRank), LabelRankName(other.LabelRankName) {}

// A header comes from a pool and may have been folded in its last use, so the fold state goes back
// to open and the arrows are redrawn.
Grade& Grade::SetContent(int32_t rank, const std::string& rankName, std::function<void()> action) {
  IsOpen = true;
  RefreshArrow();
  onClickEvent = std::move(action);
  X::SetText(LabelRank, std::to_string(rank));
  X::SetText(LabelRankName, Widgets::EscapeMarkup(rankName));
  return *this;
}

void Grade::RefreshArrow() {
  PickerShow(SpriteArrowFold, !IsOpen);
  PickerShow(SpriteArrowUnfold, IsOpen);
}

// The state flips before the callback runs because the picker's callback reads IsOpen to decide
// whether the rank's rows show.
void Grade::OnClick() {
  IsOpen = !IsOpen;
  RefreshArrow();
  if (onClickEvent) onClickEvent();
}

void Grade::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(SpriteArrowFold);
  v(SpriteArrowUnfold);
  v(LabelRank);
  v(LabelRankName);
}

// ---- member row ----

Member::UiFrameGuildMemberInfo(const UiFrameGuildMemberInfo& other)
    : UiFrame(other), IconUser(other.IconUser), LabelName(other.LabelName) {}

Member& Member::SetContent(const std::string& profileImage, const std::string& accountId, const std::string& name,
                           std::function<void()> action) {
  if (IconUser) {
    IconUser->Set(profileImage);
    IconUser->SetSkin(accountId);
  }
  // The search needs the name as it was given, while the label gets an escaped copy. Matching
  // against the label's text could miss names that contain markup characters.
  _name = name;
  X::SetText(LabelName, Widgets::EscapeMarkup(name));
  onClickEvent = std::move(action);
  return *this;
}

void Member::OnClick() {
  if (onClickEvent) onClickEvent();
}

void Member::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(IconUser);
  v(LabelName);
}

// ---- picker ----

Picker::UiChattingGuildMemberSelect() = default;
Picker::~UiChattingGuildMemberSelect() = default;

// Copies the template fields only. The pools, the filled rows and the callback are not carried
// over, so a copy needs its own InitializePage and SetContent.
Picker::UiChattingGuildMemberSelect(const UiChattingGuildMemberSelect& other)
    : UiPageForZov(other), LabelTitleNotice(other.LabelTitleNotice), InputSearch(other.InputSearch),
      ButtonAllmember(other.ButtonAllmember), LabelStaticAll(other.LabelStaticAll),
      LabelStaticPermission(other.LabelStaticPermission), ScrollView(other.ScrollView), TableRoot(other.TableRoot),
      SampleGrade(other.SampleGrade), SampleMember(other.SampleMember) {}

// Must run before SetContent, which needs the pools made at the end of this method.
void Picker::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kPickerTypes;
  X::SetLocalized(LabelTitleNotice, kTextNotice);
  X::SetLocalized(LabelStaticAll, kTextAll);
  X::SetLocalized(LabelStaticPermission, kTextNoPermission);
  Engine::Ref<Picker> self(this);
  if (InputSearch) {
    InputSearch->OnChange.AddListener([self] {
      if (self && self->InputSearch) self->SearchMemberList(self->InputSearch->Value());
    });
  }
  X::SetClickEvent(ButtonAllmember, [self] {
    if (!self) return;
    // Permission is asked for again at the tap, as it may have changed since the page woke and set
    // the label. A refused tap shows the message and leaves the page open.
    if (!PickerCanTagAll()) {
      Zov::UI::ShowToastMessage(ToLocalize(kTextNoPermission));
      return;
    }
    // The callback is copied to a local first, so it stays alive while it runs even if it replaces
    // onSelectEvent. Name and id are both "all" here, where a member's row passes the name and
    // account id.
    auto select = self->onSelectEvent;
    if (select) select("all", "all");
    self->Close();
  });
  // A missing sample leaves its pool null, and SetContent then stores the callback but builds no
  // rows.
  if (SampleGrade) rankItems = std::make_unique<Zov::Scene::Ui::Utility::UiFrameItemPool<Grade>>(SampleGrade);
  if (SampleMember) memberInfoItems = std::make_unique<Zov::Scene::Ui::Utility::UiFrameItemPool<Member>>(SampleMember);
}

void Picker::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  PickerShow(LabelStaticPermission, !PickerCanTagAll());
}

// The lists are cleared along with the return to the pools, so no rank keeps pointing at rows that
// a later fill may hand to another rank.
void Picker::OnSleep() {
  if (rankItems) rankItems->PushAll();
  if (memberInfoItems) memberInfoItems->PushAll();
  rank_list.clear();
  dic_memberlist.clear();
  UiPageForZov::OnSleep();
}

// An unknown rank yields a shared empty list, so callers can loop without a check. The reference
// must not be kept past a refill or sleep, which clear the map.
const std::vector<Engine::Ref<Member>>& Picker::MembersOf(int32_t rank) const {
  static const std::vector<Engine::Ref<Member>> kNone;
  auto it = dic_memberlist.find(rank);
  return it == dic_memberlist.end() ? kNone : it->second;
}

void Picker::SetContent(std::function<void(const std::string&, const std::string&)> onSelect) {
  onSelectEvent = std::move(onSelect);
  // A second fill of an open picker starts from empty rows.
  if (rankItems) rankItems->PushAll();
  if (memberInfoItems) memberInfoItems->PushAll();
  rank_list.clear();
  dic_memberlist.clear();
  if (!rankItems || !memberInfoItems) return;
  auto guild = Zov::Data::Manager::Guild::GuildData();
  auto members = Zov::Data::Manager::Guild::GuildMemberList();
  Engine::Ref<Picker> self(this);
  const Engine::Ref<Engine::Component> parent = TableRoot ? TableRoot.As<Engine::Component>() : Engine::Ref<Engine::Component>();
  for (int32_t rank = kRanks; rank >= 1; --rank) {
    auto header = rankItems->Pop(parent);
    if (!header) continue;
    // A reused row keeps its old place among the table's children: each row
    // goes last, so the table reads rank 5 and its members down to rank 1.
    header->transform()->SetAsLastSibling();
    // Ranks count from 1 and names from 0, so rank 5 reads rank_names[4]. With no guild data or
    // too short a list, the header gets an empty name.
    const size_t at = static_cast<size_t>(rank - 1);
    const std::string name = guild && at < guild->rank_names.size() ? guild->rank_names[at] : std::string();
    header->SetContent(rank, name, [self, rank] {
      if (self) self->OnRefreshRankMemebers(rank);
    });
    rank_list.push_back(header);
    std::vector<Engine::Ref<Member>> rows;
    if (members) {
      for (const auto& m : members->GetRankUserList(rank)) {
        if (!m) continue;
        auto row = memberInfoItems->Pop(parent);
        if (!row) continue;
        row->transform()->SetAsLastSibling();
        // Name and id are copied into the tap handler, so a later tap does not depend on the
        // member record.
        const std::string memberName = m->name;
        const std::string id = m->account_id;
        row->SetContent(m->profile_image, id, memberName, [self, memberName, id] {
          if (!self) return;
          auto select = self->onSelectEvent;
          if (select) select(memberName, id);
          self->Close();
        });
        rows.push_back(row);
      }
    }
    // Stored even when empty: a rank without members still has its header and can be folded.
    dic_memberlist[rank] = std::move(rows);
  }
  // Headers were added from the highest rank down. Reversing puts rank r at index r - 1, for
  // example rank 4 at index 3, which is how OnRefreshRankMemebers looks them up.
  std::reverse(rank_list.begin(), rank_list.end());
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  Layout();
  // Laid out once more a frame later, when the rows have taken their sizes.
  Rx::TimerFrame(1).Subscribe([self](const int64_t&) {
    if (self) self->Layout();
  });
}

// The table is arranged first, so the scroll view resets against the new row positions.
void Picker::Layout() {
  if (TableRoot) TableRoot->Reposition();
  if (ScrollView) ScrollView->ResetPosition();
}

void Picker::OnRefreshRankMemebers(int32_t rank) {
  // The test for ranks below 1 comes first, because a negative rank cast to size_t would turn into
  // a huge number.
  if (rank < 1 || static_cast<size_t>(rank) > rank_list.size()) return;
  const auto& header = rank_list[static_cast<size_t>(rank - 1)];
  const bool open = header && header->IsOpen;
  for (const auto& row : MembersOf(rank)) PickerShow(row, open);
  Layout();
}

// A non-empty text decides by name alone: a match shows even under a folded header, and the
// headers stay as they are. Clearing the text returns each rank to its header's fold state. The
// match is a case-sensitive substring, so "an" finds "Hana" but not "Andy".
void Picker::SearchMemberList(const std::string& text) {
  for (int32_t rank = 1; static_cast<size_t>(rank) <= rank_list.size(); ++rank) {
    if (text.empty()) {
      OnRefreshRankMemebers(rank);
      continue;
    }
    for (const auto& row : MembersOf(rank)) {
      if (row) PickerShow(row, row->MemberName().find(text) != std::string::npos);
    }
  }
  Layout();
}

void Picker::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(LabelTitleNotice);
  v(InputSearch);
  v(ButtonAllmember);
  v(LabelStaticAll);
  v(LabelStaticPermission);
  v(ScrollView);
  v(TableRoot);
  v(SampleGrade);
  v(SampleMember);
  // Rows taken from the pools are reported too, besides the template's own fields.
  for (auto& r : rank_list) v(r);
  for (auto& [rank, rows] : dic_memberlist) {
    (void)rank;
    for (auto& row : rows) v(row);
  }
}

}  // namespace Zov::Scene::Ui::Content::Chatting
