// The appointment page of a guild position.
#include "screens/guild/membership/members/ui_guild_member_appointment.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/pool/object_pool.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/records/record_context.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildMember {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Summary = Zov::Data::Source::Packet::AccountSummary;
using AppointmentPage = UiGuildMemberAppointment;

// Registered during static initialisation, like the member page. These ten fields also appear in
// the copy constructor and in VisitReferences, and the three lists have to stay in step.
const bool kAppointmentTypes = [] {
  Engine::TemplateTypes::Register<AppointmentPage>(AppointmentPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("memberTemplate", &AppointmentPage::memberTemplate)
      .Field("scrollView", &AppointmentPage::scrollView)
      .Field("table", &AppointmentPage::table)
      .Field("applicantGroup", &AppointmentPage::applicantGroup)
      .Field("memberGroup", &AppointmentPage::memberGroup)
      .Field("inputSearch", &AppointmentPage::inputSearch)
      .Field("buttonSearch", &AppointmentPage::buttonSearch)
      .Field("labelSearch", &AppointmentPage::labelSearch)
      .Field("searchScrollView", &AppointmentPage::searchScrollView)
      .Field("searchTable", &AppointmentPage::searchTable);
  return true;
}();

// Lowers the text byte by byte for the search. The unsigned char parameter matters: std::tolower
// has undefined behaviour for a negative value, which a plain char can hold for bytes of non-ASCII
// names.
std::string MaLower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

AppointmentPage::UiGuildMemberAppointment() = default;

// The pool, the lists and the search cells are not copied. A copy makes its own pool in
// InitializePage, so two pages never hand out each other's cells.
AppointmentPage::UiGuildMemberAppointment(const UiGuildMemberAppointment& other)
    : UiPageForZov(other), memberTemplate(other.memberTemplate), scrollView(other.scrollView), table(other.table),
      applicantGroup(other.applicantGroup), memberGroup(other.memberGroup), inputSearch(other.inputSearch),
      buttonSearch(other.buttonSearch), labelSearch(other.labelSearch), searchScrollView(other.searchScrollView),
      searchTable(other.searchTable) {}

AppointmentPage::~UiGuildMemberAppointment() = default;

// Gives the height of one row, read from the template's widget. Without a template or a widget it
// is 0, and the unfolded groups are then given height 0 as well.
int AppointmentPage::memberItemHeight() const {
  if (!memberTemplate) return 0;
  auto widget = memberTemplate->sceneObject()->GetComponent<Widgets::Widget>();
  return widget ? widget->height() : 0;
}

// Prepares two separate supplies of cells from one template: _pool serves the search results,
// while each group receives the template to make its own rows.
void AppointmentPage::InitializePage() {
  UiPageForZov::InitializePage();
  const Engine::Ref<UiGuildMemberBase> cell(memberTemplate.Get());
  _pool = std::make_shared<Pool>(cell);
  X::SetLocalized(labelSearch, 101690);
  Engine::Ref<AppointmentPage> self(this);
  X::SetClickEvent(buttonSearch, [self] { if (self) self->SearchMemeber(); });
  for (const auto& group : {applicantGroup, memberGroup}) {
    if (!group) continue;
    group->SetTemplate(cell);
    // A folded or unfolded group changes the height of the whole list.
    if (group->toggle) {
      group->toggle->OnToggleChange.AddListener([self](bool) {
        if (self && self->table) self->table->repositionNow = true;
      });
    }
  }
  // The template itself must not appear as a row; cells taken for the search are switched on one
  // by one.
  if (memberTemplate) memberTemplate->sceneObject()->SetActive(false);
}

// Exactly one of the two views is active: the groups when true, the search results when false.
void AppointmentPage::ShowGroups(bool groups) {
  if (scrollView) scrollView->sceneObject()->SetActive(groups);
  if (searchScrollView) searchScrollView->sceneObject()->SetActive(!groups);
}

// Starts over for a position: the search text is emptied and the groups are shown, whatever the
// last use left behind. The lists are kept as copies because SearchMemeber reads them later.
void AppointmentPage::SetContent(const std::vector<Summary>& userList, const std::vector<Summary>& applicantList,
                      int32_t position) {
  if (inputSearch) inputSearch->SetValue("", false);
  ShowGroups(true);
  _userList = userList;
  _applicantList = applicantList;
  _position = position;
  if (applicantGroup) {
    applicantGroup->Set(ToLocalize(104519), static_cast<int>(_applicantList.size()));
    applicantGroup->SetIcon(!_applicantList.empty());
  }
  if (memberGroup) memberGroup->Set(ToLocalize(100094), static_cast<int>(_userList.size()));
  CreateGuildMemberList(_applicantList, applicantGroup);
  CreateGuildMemberList(_userList, memberGroup);
  // The layout goes from the inside out: the groups arrange their cells, then the table stacks the
  // groups. The other way round the table would work with old group sizes.
  if (applicantGroup) applicantGroup->Reposition();
  if (memberGroup) memberGroup->Reposition();
  if (table) table->Reposition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  Zov::Scene::Ui::ExtensionUIScrollView::ResetPositionDelayed(scrollView);
}

// Refills a group from nothing, leaving out the player's own record. The height rounds up to whole
// rows: 5 records with cells 40 high give (5 + 1) / 2 = 3 rows, so 120.
void AppointmentPage::CreateGuildMemberList(const std::vector<Summary>& list, const Engine::Ref<UiGuildMemberContainer>& group) {
  if (!group) return;
  group->Clear();
  Engine::Ref<AppointmentPage> self(this);
  for (const auto& member : list) {
    if (Zov::Data::Source::Packet::RecordContext::IsMe(member.account_id)) continue;
    group->AddItem(member, [self](const Summary& m) { if (self) self->OnClickMember(m); }, true);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  // Two cells a row; the height counts the player's own record too.
  group->SetUnfoldHeight(memberItemHeight() * static_cast<int>((list.size() + 1) / 2));
}

// The id and the position are copied before the box opens, since the member reference and
// _position may no longer be the same when the player answers.
void AppointmentPage::OnClickMember(const Summary& member) {
  Engine::Ref<AppointmentPage> self(this);
  const std::string target = member.account_id;
  const int32_t position = _position;
  Zov::UI::OpenMessageBoxYesNo(
      "", Zov::Text::Format(ToLocalize(100095), Widgets::EscapeMarkup(member.name)),
      [self, target, position](Result result) {
        if (result != Result::Yes) return;
        // The appointment is told and the applicants are read again whatever
        // is open; the page goes however the list call ends.
        SendAppointmentThenApplicants(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()), target,
                                      position, true, 100096, [self] { self->Close(); });
      });
}

// Searches the lists given to SetContent and sends no request. The match ignores case and may lie
// anywhere in the name: "AN" finds "Dana".
void AppointmentPage::SearchMemeber() {
  const std::string typed = inputSearch ? inputSearch->Value() : std::string();
  // An empty search returns to the groups, which are laid out again because they were hidden while
  // results were shown.
  if (typed.empty()) {
    ShowGroups(true);
    if (applicantGroup) applicantGroup->Reposition();
    if (memberGroup) memberGroup->Reposition();
    if (table) table->Reposition();
    return;
  }
  ShowGroups(false);
  const std::string needle = MaLower(typed);
  _searchedList.clear();
  // Hits among the members come before hits among the applicants. Within each part the order given
  // to SetContent is kept, as the results are not sorted again.
  for (const auto* list : {&_userList, &_applicantList}) {
    for (const auto& member : *list) {
      if (MaLower(member.name).find(needle) != std::string::npos) _searchedList.push_back(member);
    }
  }
  // The old cells go back before new ones are taken, so the pool can reuse them. Clearing the
  // handles afterwards keeps a cell from being returned twice by the next search.
  for (const auto& handle : _searchItems) {
    if (handle) handle->RestoreToPool();
  }
  _searchItems.clear();
  Engine::Ref<AppointmentPage> self(this);
  for (const auto& member : _searchedList) {
    if (!_pool || !searchTable) break;
    const Engine::Ref<Engine::Transform> parent = searchTable->transform();
    auto handle = _pool->GetPooledObject(
        [parent](const Engine::Ref<UiGuildMemberBase>& cell) {
          cell->transform()->SetParent(parent, false);
          cell->transform()->localScale({1, 1, 1});
        },
        [](const Engine::Ref<UiGuildMemberBase>& cell) {
          cell->sceneObject()->SetActive(true);
          // A reused cell may still stand anywhere among its siblings. Moving each one to the end
          // as it is taken puts the children in the order of _searchedList.
          cell->transform()->SetAsLastSibling();
        });
    if (!handle) continue;
    handle->Target()->Set(member, [self](const Summary& m) { if (self) self->OnClickMember(m); });
    _searchItems.push_back(handle);
  }
  // Laid out once after the last cell and also when nothing matched, so the table closes up around
  // the missing rows.
  if (searchTable) searchTable->Reposition();
  Zov::Scene::Ui::ExtensionUIScrollView::ResetPositionDelayed(searchScrollView);
}

// Gives the cells now showing results, in result order. They belong to the pool and can be handed
// out for other members by the next search, so do not hold on to them.
std::vector<Engine::Ref<UiGuildMemberBase>> AppointmentPage::SearchItems() const {
  std::vector<Engine::Ref<UiGuildMemberBase>> items;
  for (const auto& handle : _searchItems) {
    if (handle) items.push_back(handle->Target());
  }
  return items;
}

// Covers the references filled from the template. The pool and the handles of the search cells are
// not visited here.
void AppointmentPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(memberTemplate);
  v(scrollView);
  v(table);
  v(applicantGroup);
  v(memberGroup);
  v(inputSearch);
  v(buttonSearch);
  v(labelSearch);
  v(searchScrollView);
  v(searchTable);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMember
