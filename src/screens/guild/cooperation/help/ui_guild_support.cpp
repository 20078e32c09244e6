// The guild help request page and its rows.
#include "screens/guild/cooperation/help/ui_guild_support.h"

#include <memory>
#include <string>

#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/guild.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace P = Zov::Data::Source::Packet;
using SupportRow = UiGuildSupportItem;
using SupportPage = UiGuildSupport;

// Shared by the button on each row and the page's support-all button, so both sound the same.
constexpr int32_t kSupportSound = 301008;

// Initialized before the page is used, purely for the side effect of registering the row and the
// page. The strings are independent of the member names and have to be kept in step by hand.
const bool kGuildSupportTypes = [] {
  Engine::TemplateTypes::Register<SupportRow>(SupportRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelName", &SupportRow::labelName)
      .Field("labelMine", &SupportRow::labelMine)
      .Field("labelDescription", &SupportRow::labelDescription)
      .Field("labelCount", &SupportRow::labelCount)
      .Field("labelSupport", &SupportRow::labelSupport)
      .Field("progressBar", &SupportRow::progressBar)
      .Field("buttonSupport", &SupportRow::buttonSupport)
      .Field("commanderProfile", &SupportRow::commanderProfile);
  Engine::TemplateTypes::Register<SupportPage>(SupportPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("itemMine", &SupportPage::itemMine)
      .Field("itemOther", &SupportPage::itemOther)
      .Field("labelEmpty", &SupportPage::labelEmpty)
      .Field("labelSupportAll", &SupportPage::labelSupportAll)
      .Field("scrollView", &SupportPage::scrollView)
      .Field("buttonSupportAll", &SupportPage::buttonSupportAll);
  return true;
}();

// Switches the whole scene object on or off, and accepts an empty reference so that callers need
// no check for a widget the template leaves out.
template <class C>
void SupportShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Returns a pointer so that a missing parameter can be told from one whose value is 0. It points
// into data.task_params and is valid only while that map is alive and unchanged.
const int32_t* SupportParam(const P::GuildSupportData& data, const char* key) {
  auto it = data.task_params.find(key);
  return it != data.task_params.end() ? &it->second : nullptr;
}

// What the request asks help for, by its task type.
std::string SupportDescription(const P::GuildSupportData& data) {
  const std::string& type = data.task_type;
  // A branch returns only when the parameter it needs is present; otherwise control drops out of
  // the chain to the final "NONE". A "crafting" request without "item_key" therefore gives "NONE",
  // while one whose key has no table row still gives text 101081 with an empty name.
  if (type == "upgrade") {
    if (const int32_t* level = SupportParam(data, "level")) {
      // The level comes from the parameters, but the module is identified by a field of the
      // request itself.
      const auto* module = Zov::Table::Manager::module_base.GetItem(data.module_type);
      return Zov::Text::Format(ToLocalize(101077), *level, module ? ToLocalize(module->NAME_) : std::string());
    }
  } else if (type == "build_ship") {
    if (const int32_t* unit = SupportParam(data, "unit_key")) {
      const auto* ship = Zov::Table::Manager::unit_ship.GetItem(*unit);
      return Zov::Text::Format(ToLocalize(101078), ship ? ship->NAME() : std::string());
    }
  } else if (type == "repair_ship") {
    return ToLocalize(101080);
  } else if (type == "crafting") {
    if (const int32_t* item = SupportParam(data, "item_key")) {
      const auto* row = Zov::Table::Manager::item_base.GetItem(*item);
      return Zov::Text::Format(ToLocalize(101081), row ? row->NAME() : std::string());
    }
  } else if (type == "tech_research") {
    if (const int32_t* research = SupportParam(data, "research_id")) {
      const auto* row = Zov::Table::Manager::skill_lab.GetItem(*research);
      // This text takes two values, the grade first and then the name; both are empty if the row
      // is missing.
      return Zov::Text::Format(ToLocalize(101079), row ? std::to_string(row->GRADE) : std::string(),
                               row ? ToLocalize(row->NAME_) : std::string());
    }
  }
  // Reached for an unknown task type as well as for a missing parameter.
  return "NONE";
}

}  // namespace

// ---- row ----

SupportRow::UiGuildSupportItem(const UiGuildSupportItem& other)
    : IScrollViewItem(other), labelName(other.labelName), labelMine(other.labelMine),
      labelDescription(other.labelDescription), labelCount(other.labelCount), labelSupport(other.labelSupport),
      progressBar(other.progressBar), buttonSupport(other.buttonSupport), commanderProfile(other.commanderProfile) {}

// Holds the parts that do not depend on the request, so Set need not repeat them each time a row
// is reused.
void SupportRow::Awake() {
  IScrollViewItem::Awake();
  X::SetLocalized(labelSupport, 101696);
  X::SetCustomUISound(buttonSupport, kSupportSound);
}

// Fills the row completely from one request. Rows are reused as the list changes, so each widget
// that depends on the request has to be set on every call, or it would keep the previous request's
// state.
void SupportRow::Set(const P::GuildSupportData& data) {
  _data = data;
  // Player names are escaped because the label reads markup, and characters in a name could
  // otherwise be taken as formatting.
  X::SetText(labelMine, Widgets::EscapeMarkup(Zov::Data::Manager::Commander::Nickname()));
  X::SetText(labelDescription, SupportDescription(data));
  auto members = Zov::Data::Manager::Guild::GuildMemberList();
  // The request carries only an account id, so name and picture come from the guild member list.
  // If the list is absent or has no such account, member is null and the row falls back to "None"
  // and an empty profile.
  auto member = members ? members->GetGuildMemeber(data.account_id) : nullptr;
  X::SetText(labelName, member ? Widgets::EscapeMarkup(member->name) : std::string("None"));
  // Set on every fill: a reused row never keeps the last asker's face.
  if (commanderProfile) {
    if (member) {
      commanderProfile->Set(member->profile_image, member->account_id);
    } else {
      commanderProfile->SetEmpty();
    }
  }
  // Exactly one of the two name labels is shown, and the support button is hidden on the player's
  // own request.
  const bool mine = P::RecordContext::IsMe(data.account_id);
  SupportShow(labelMine, mine);
  SupportShow(labelName, !mine);
  SupportShow(buttonSupport, !mine);
  if (progressBar) {
    // With 3 of 10 supports given, the bar runs from 0 to 10 and stands at 3, and the label below
    // reads "3/10".
    progressBar->SetMinMax(0, static_cast<float>(data.max_support_count)).SetValue(static_cast<float>(data.support_count));
  }
  X::SetText(labelCount, Zov::Text::Format("{0}/{1}", data.support_count, data.max_support_count));
  // The handler captures the id by value and neither the row nor the request, so it does not
  // depend on either staying alive or unchanged.
  const int32_t id = data.id;
  X::SetClickEvent(buttonSupport, [id] {
    // The false flag with an id supports this single request; the page's button sends true with id
    // 0 to support all. No reply callback is passed, so the row does not update itself: the page
    // rebuilds its list on the GuildSupport event.
    Net::Web::Manager::Send(std::make_shared<W::GuildActionSupport>(false, id), nullptr, nullptr, nullptr,
                            LockType::Delayed);
  });
}

void SupportRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  // The loop goes over addresses so that the visitor receives the members themselves and not
  // copies of the references.
  for (auto* ref : {&labelName, &labelMine, &labelDescription, &labelCount, &labelSupport}) v(*ref);
  v(progressBar);
  v(buttonSupport);
  v(commanderProfile);
}

// ---- page ----

SupportPage::UiGuildSupport(const UiGuildSupport& other)
    : UiPageForZov(other), IScrollViewController(other), itemMine(other.itemMine), itemOther(other.itemOther),
      labelEmpty(other.labelEmpty), labelSupportAll(other.labelSupportAll), scrollView(other.scrollView),
      buttonSupportAll(other.buttonSupportAll) {}

SupportPage::~UiGuildSupport() {
  // Detaches this page as controller, because the scroll view was given a raw pointer to it.
  if (scrollView) scrollView->SetController(nullptr);
}

void SupportPage::InitializePage() {
  UiPageForZov::InitializePage();
  // Without this guard a repeated initialization would bind the GuildSupport event again, and each
  // event would then rebuild the list more than once.
  if (_built) return;
  _built = true;
  // Both are patterns for rows and must stay hidden themselves.
  SupportShow(itemMine, false);
  SupportShow(itemOther, false);
  X::SetLocalized(labelEmpty, 101698);
  X::SetLocalized(labelSupportAll, 101697);
  X::SetCustomUISound(buttonSupportAll, kSupportSound);
  X::SetClickEvent(buttonSupportAll, [owner = Engine::Ref<Engine::Component>(this)] {
    // The opening is taken at the click, not when the handler is set up, so it belongs to the page
    // as it is open at that moment.
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
        std::make_shared<W::GuildActionSupport>(true, 0),
        [](W::GuildActionSupport& call, const Vantel::Framework::UI::Opening&) {
          // The toast appears only for a successful reply; a failed one shows nothing from here.
          if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(101481));
        });
  });
  if (scrollView) scrollView->Initialize(this);
  Engine::Ref<SupportPage> self(this);
  // A change in the guild's requests rebuilds the list and moves it to the front, whereas
  // SetContent builds it without asking for a position.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildSupport>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Build(true); }, EventBind::OpenAndClose);
}

// Openers that name the page by class cannot call SetContent after opening
// it, so the page fills itself as it opens.
void SupportPage::OnOpen() {
  UiPageForZov::OnOpen();
  SetContent();
}

// May be called again after OnOpen has already filled the page: Build starts from a cleared list,
// so no request appears twice.
void SupportPage::SetContent() { Build(false); }

// Puts the requests in display order, then refreshes the empty label, the support-all button and
// the scroll view from that one result. With no support data the list is empty, the label shows
// and the button is gray.
void SupportPage::Build(bool front) {
  auto support = Zov::Data::Manager::Guild::GuildSupport();
  _supportList.clear();
  if (support) {
    // Two passes put the player's own requests first and keep the source order within each group:
    // requests from B, me, C are listed as me, B, C.
    for (const auto& request : support->guildSupportList) {
      if (P::RecordContext::IsMe(request.account_id)) _supportList.push_back(request);
    }
    for (const auto& request : support->guildSupportList) {
      if (!P::RecordContext::IsMe(request.account_id)) _supportList.push_back(request);
    }
  }
  SupportShow(labelEmpty, _supportList.empty());
  if (buttonSupportAll) buttonSupportAll->SetGrayScaler(!(support && support->HasSupport()));
  if (scrollView) {
    scrollView->BuildAndRefresh(front ? DevKit_::ScrollView_::ElementScrollView::Location::Front
                                      : DevKit_::ScrollView_::ElementScrollView::Location::None);
  }
}

void SupportPage::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  for (const auto& request : _supportList) {
    // Uses the same ownership test as Build, so the player's own rows take itemMine.
    // OnUpdateScrollViewInstance finds a request by its row index, which relies on one entry per
    // request, so both templates need to be set.
    const auto& tmpl = P::RecordContext::IsMe(request.account_id) ? itemMine : itemOther;
    if (tmpl) buildMeta.push_back(tmpl);
  }
}

void SupportPage::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<SupportRow>();
  // As gives an empty reference for an item that is not a support row, and an index outside the
  // current list is ignored.
  if (!row || index < 0 || static_cast<size_t>(index) >= _supportList.size()) return;
  row->Set(_supportList[static_cast<size_t>(index)]);
}

// Covers the page's own references; each row visits its own widgets.
void SupportPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(itemMine);
  v(itemOther);
  v(labelEmpty);
  v(labelSupportAll);
  v(scrollView);
  v(buttonSupportAll);
}

}  // namespace Zov::Scene::Ui::Content::Guild
