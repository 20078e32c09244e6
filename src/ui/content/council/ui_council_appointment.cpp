/*
 * Shows the council of one sector: its consul, then a grid of lawmaker slots and a grid of wanted
 * slots, each slot with one view for a holder and one for a vacancy. InitializePage clones the
 * slots and wires the buttons, SetContent chooses the sector, and Refresh fills the page from the
 * council store. Refresh runs again on council events, so it has to overwrite whatever an earlier
 * run showed. A slot keeps no office number: its place in the list gives it. Touching a slot or
 * the consul button opens the position popup.
 */
#include "ui/content/council/ui_council_appointment.h"

#include <memory>

#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "data/records/record_context.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "core/ui/ui_frame_extension.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "data/tables/guild_tables.h"
#include "ui/content/council/council_screens.h"
#include "ui/content/council/ui_popup_council_appointment.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {
constexpr int32_t kAppointmentTextSector = 101595;
constexpr int32_t kAppointmentTextReward = 101431;
constexpr int32_t kAppointmentTextConsul = 103049;
constexpr int32_t kAppointmentTextLawmaker = 100858;
constexpr int32_t kAppointmentTextWanted = 100859;
namespace SlotX = Zov::Scene::Ui::Extension;
using SlotJob = Zov::Table::council_jobTableItem;
// The lambda runs once during static initialisation and registers the page and its slot classes by
// full name. Each string is tied to the member beside it, so the spelling labelPositon in the
// lawmaker view and labelPosition in the others are different field names.
const bool kAppointmentTypes = [] {
  using C = UiCouncilAppointment;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<UiPageForZov>()
      .Field("widgetName", &C::widgetName)
      .Field("labelGuild", &C::labelGuild)
      .Field("labelName", &C::labelName)
      .Field("commander", &C::commander)
      .Field("spriteConsul", &C::spriteConsul)
      .Field("buttonServer", &C::buttonServer)
      .Field("labelServer", &C::labelServer)
      .Field("buttonReward", &C::buttonReward)
      .Field("labelReward", &C::labelReward)
      .Field("buttonConsul", &C::buttonConsul)
      .Field("labelConsul", &C::labelConsul)
      .Field("uiframeLawmaker", &C::uiframeLawmaker)
      .Field("uiframeWanted", &C::uiframeWanted)
      .Field("labelLawmaker", &C::labelLawmaker)
      .Field("labelWanted", &C::labelWanted)
      .Field("gridLawmaker", &C::gridLawmaker)
      .Field("gridWanted", &C::gridWanted)
      .Field("uiscrollview", &C::uiscrollview)
      .Field("table", &C::table)
      .Field("gridLawmakerTrans", &C::gridLawmakerTrans)
      .Field("gridWantedTrans", &C::gridWantedTrans);
  using LU = UiCouncilAppointmentLawmakerUser;
  Engine::TemplateTypes::Register<LU>(LU::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("commanderProfile", &LU::commanderProfile)
      .Field("labelName", &LU::labelName)
      .Field("labelGuild", &LU::labelGuild)
      .Field("spriteMark", &LU::spriteMark)
      .Field("labelPositon", &LU::labelPositon);
  using WU = UiCouncilAppointmentWantedUser;
  Engine::TemplateTypes::Register<WU>(WU::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("commanderProfile", &WU::commanderProfile)
      .Field("labelName", &WU::labelName)
      .Field("labelGuild", &WU::labelGuild)
      .Field("labelPosition", &WU::labelPosition);
  using LE = UiCouncilAppointmentLawmakerEmpty;
  Engine::TemplateTypes::Register<LE>(LE::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &LE::spriteIcon)
      .Field("labelEmpty", &LE::labelEmpty)
      .Field("labelPosition", &LE::labelPosition);
  using WE = UiCouncilAppointmentWantedEmpty;
  // The vacant wanted view adds no fields of its own; it takes the three of the vacant lawmaker
  // view.
  Engine::TemplateTypes::Register<WE>(WE::FullName).Inherits<LE>();
  using LS = UiCouncilAppointmentLawmaker;
  Engine::TemplateTypes::Register<LS>(LS::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeLawmaker", &LS::uiframeLawmaker)
      .Field("uiframeUser", &LS::uiframeUser)
      .Field("uiframeEmpty", &LS::uiframeEmpty);
  using WS = UiCouncilAppointmentWanted;
  Engine::TemplateTypes::Register<WS>(WS::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeWanted", &WS::uiframeWanted)
      .Field("uiframeUser", &WS::uiframeUser)
      .Field("uiframeEmpty", &WS::uiframeEmpty);
  return true;
}();
// The position popup on the office and its holder (or none).
void OpenCouncilPosition(const CouncilHolder& user, int32_t job) {
  // A null user is a valid argument and stands for a vacant office; the office itself is passed as
  // its table row, looked up from the job number.
  auto popup = Zov::UI_::OpenPopUp<UiPopupCouncilAppointment>();
  if (popup) popup->Set(user, SlotJob::GetJobTableItem(job));
}

// A view's touch opens the office's popup, replacing the last holder's.
template <class T>
void OnSlotTouch(const Engine::Ref<T>& view, const CouncilHolder& user, int32_t job) {
  // The handler captures the holder and the job by value, so the popup shows what the slot was
  // last filled with. It has to be set again whenever the slot is refilled.
  if (!view) return;
  auto button = view->sceneObject()->template GetComponent<Widgets::Button>();
  if (button) SlotX::SetClickEvent(button, [user, job] { OpenCouncilPosition(user, job); });
}

template <class T>
Engine::Ref<T> CloneSlot(const Engine::Ref<T>& tmpl, const Engine::Ref<Widgets::Grid>& grid) {
  // Without a template or a grid no copy is made, and the caller gets an empty reference to test.
  if (!tmpl || !grid) return {};
  auto copy = Engine::ObjectOps::Instantiate(tmpl->sceneObject(), grid->transform());
  if (!copy) return {};
  copy->transform()->localScale(Engine::Vector3(1, 1, 1));
  // Activated explicitly, so the slot shows whatever active state its template was in.
  copy->SetActive(true);
  return copy->template GetComponent<T>();
}

// Shared by both slot kinds; it needs only the members uiframeUser and uiframeEmpty. Exactly one
// of the two views is left active, and only that one is filled and given a touch handler. When an
// office falls vacant, the hidden holder view keeps its old texts and handler until a new holder
// arrives and both are replaced.
template <class Slot>
void SetSlot(Slot& slot, const CouncilHolder& user, int32_t job) {
  if (slot.uiframeUser) slot.uiframeUser->sceneObject()->SetActive(user != nullptr);
  if (slot.uiframeEmpty) slot.uiframeEmpty->sceneObject()->SetActive(user == nullptr);
  if (user) {
    if (slot.uiframeUser) slot.uiframeUser->Set(user, job);
    OnSlotTouch(slot.uiframeUser, user, job);
  } else {
    if (slot.uiframeEmpty) slot.uiframeEmpty->Set(job);
    // The user is null here, so touching a vacant slot opens the popup on the office without a
    // holder.
    OnSlotTouch(slot.uiframeEmpty, user, job);
  }
}

// "[tag]" as typed, or nothing without a guild.
std::string SlotGuild(const Zov::Data::Source::Packet::AccountSummary& user) {
  return user.guild_short_name.empty() ? std::string() : Widgets::EscapedTag(user.guild_short_name);
}

}  // namespace

// ---- slots ----

void UiCouncilAppointmentLawmakerUser::Set(const CouncilHolder& user, int32_t job) {
  // Null leaves the old contents in place; SetSlot hides this view in that case rather than
  // clearing it.
  if (!user) return;
  // The name is text a player typed, so it is escaped to keep the label from reading markup in it.
  SlotX::SetText(labelName, Widgets::EscapeMarkup(user->name));
  SlotX::SetText(labelGuild, SlotGuild(*user));
  // The sprite name is built from the guild rank: rank 4 gives "icon_rank4".
  if (spriteMark) spriteMark->spriteName = Zov::Text::Format("icon_rank{0}", user->guild_rank);
  SlotX::SetText(labelPositon, SlotJob::GetJobString(job));
  if (commanderProfile) commanderProfile->Set(user->profile_image, user->account_id);
}

// Reports the references this view holds to the visitor, after those of the base. A reference
// member added to the class needs its line here as well, and the same goes for the other
// VisitReferences methods below.
void UiCouncilAppointmentLawmakerUser::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(commanderProfile);
  v(labelName);
  v(labelGuild);
  v(spriteMark);
  v(labelPositon);
}

// Works as the lawmaker view does, but shows no guild rank mark.
void UiCouncilAppointmentWantedUser::Set(const CouncilHolder& user, int32_t job) {
  if (!user) return;
  SlotX::SetText(labelName, Widgets::EscapeMarkup(user->name));
  SlotX::SetText(labelGuild, SlotGuild(*user));
  SlotX::SetText(labelPosition, SlotJob::GetJobString(job));
  if (commanderProfile) commanderProfile->Set(user->profile_image, user->account_id);
}

void UiCouncilAppointmentWantedUser::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(commanderProfile);
  v(labelName);
  v(labelGuild);
  v(labelPosition);
}

void UiCouncilAppointmentLawmakerEmpty::Set(int32_t job) {
  SlotX::SetText(labelEmpty, std::string());
  const auto* row = SlotJob::GetJobTableItem(job);
  // The table holds the icon as a number, and its decimal digits are used as the sprite name.
  // Without a row for the job the icon stays as it was.
  if (row) SlotX::SetIconBase(spriteIcon, std::to_string(row->ICON));
  SlotX::SetText(labelPosition, SlotJob::GetJobString(job));
}

void UiCouncilAppointmentLawmakerEmpty::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  v(labelEmpty);
  v(labelPosition);
}

void UiCouncilAppointmentLawmaker::Set(const CouncilHolder& user, int32_t job) { SetSlot(*this, user, job); }

void UiCouncilAppointmentLawmaker::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeLawmaker);
  v(uiframeUser);
  v(uiframeEmpty);
}

void UiCouncilAppointmentWanted::Set(const CouncilHolder& user, int32_t job) { SetSlot(*this, user, job); }

void UiCouncilAppointmentWanted::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeWanted);
  v(uiframeUser);
  v(uiframeEmpty);
}

// ---- page ----

void UiCouncilAppointment::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetName);
  v(labelGuild);
  v(labelName);
  v(commander);
  v(spriteConsul);
  v(buttonServer);
  v(labelServer);
  v(buttonReward);
  v(labelReward);
  v(buttonConsul);
  v(labelConsul);
  v(uiframeLawmaker);
  v(uiframeWanted);
  v(labelLawmaker);
  v(labelWanted);
  v(gridLawmaker);
  v(gridWanted);
  v(uiscrollview);
  v(table);
  v(gridLawmakerTrans);
  v(gridWantedTrans);
  // The slots cloned at run time live only in these two lists, not in a registered field, so they
  // are visited one by one.
  for (auto& slot : _lawmakerList) v(slot);
  for (auto& slot : _wantedList) v(slot);
}

void UiCouncilAppointment::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<UiCouncilAppointment> self(this);
  Zov::Scene::Ui::Extension::SetLocalized(labelServer, kAppointmentTextSector);
  Zov::Scene::Ui::Extension::SetLocalized(labelReward, kAppointmentTextReward);
  Zov::Scene::Ui::Extension::SetLocalized(labelConsul, kAppointmentTextConsul);
  Zov::Scene::Ui::Extension::SetLocalized(labelLawmaker, kAppointmentTextLawmaker);
  Zov::Scene::Ui::Extension::SetLocalized(labelWanted, kAppointmentTextWanted);
  // One slot per office, made once: the elder to the expert, then the
  // traitor to the spy.
  if (!_built) {
    // Set before the cloning, so a second InitializePage adds no further slots. The texts and the
    // handlers outside this block are set on every call.
    _built = true;
    // Eight slots for jobs 2 to 9. The job number is not stored in the slot: Refresh works it out
    // as 2 plus the index, so this start and the one there must change together.
    for (int32_t job = 2; job <= 9; ++job) {
      if (auto slot = CloneSlot(uiframeLawmaker, gridLawmaker)) _lawmakerList.push_back(slot);
    }
    // Eight more for jobs 10 to 17; Refresh counts these from 10 in the same way.
    for (int32_t job = 10; job <= 17; ++job) {
      if (auto slot = CloneSlot(uiframeWanted, gridWanted)) _wantedList.push_back(slot);
    }
    // The templates are hidden only after the last copy is made, and before the grids place their
    // children. The table comes last, once both grids are laid out.
    if (uiframeLawmaker) uiframeLawmaker->sceneObject()->SetActive(false);
    if (uiframeWanted) uiframeWanted->sceneObject()->SetActive(false);
    if (gridLawmaker) gridLawmaker->Reposition();
    if (gridWanted) gridWanted->Reposition();
    if (table) table->Reposition();
  }
  if (buttonConsul) {
    Zov::Scene::Ui::Extension::SetClickEvent(Engine::Ref<Widgets::Button>(buttonConsul.Get()), [self] {
      if (!self) return;
      // Looked up at the touch, not when the handler is set, so the popup gets the consul of the
      // sector shown at that moment. An unknown sector or a vacant seat opens it with no holder.
      auto councils = Data::Manager::Council::CouncilInfo();
      auto info = councils ? councils->Get(self->_serverId) : nullptr;
      OpenCouncilPosition(info ? info->consul : nullptr, static_cast<int32_t>(SlotJob::CouncilJob::consul));
    });
  }
  if (buttonReward) {
    Zov::Scene::Ui::Extension::SetClickEvent(Engine::Ref<Widgets::Button>(buttonReward.Get()), [] {
      OpenCouncilContent(ICouncilScreen::RewardFullName, Zov::Extension::ToLocalize(kAppointmentTextReward));
    });
  }
  if (buttonServer) {
    Zov::Scene::Ui::Extension::SetClickEvent(Engine::Ref<Widgets::Button>(buttonServer.Get()), [self] {
      if (!self) return;
      auto councils = Data::Manager::Council::CouncilInfo();
      auto info = councils ? councils->Get(self->_serverId) : nullptr;
      // A sector its consul never named is titled by the word for a sector.
      const std::string name = info && !info->server_name.empty() ? Widgets::EscapeMarkup(info->server_name)
                                                                 : Zov::Extension::ToLocalize(kAppointmentTextSector);
      // The title joins name and sector number: "Alpha" with number 12 becomes "Alpha#12". Without
      // council data the number is the one given to SetContent.
      OpenCouncilContent(ICouncilScreen::SectorFullName,
                         Zov::Text::Format("{0}#{1}", name, info ? info->server_id : self->_serverId));
    });
  }
  // The event's own data is ignored: Refresh reads the store again for the sector of this page.
  EventHandlerExtensions::BindEvent<Data::Target::CouncilInfo>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::CouncilInfo>&) {
        if (self) self->Refresh();
      },
      EventBind::OpenAndClose);
}

void UiCouncilAppointment::SetContent(int64_t serverId) {
  // Stored first, because Refresh and the button handlers read the sector from here. Refresh then
  // shows what the store already holds, without waiting for the request sent below.
  _serverId = serverId;
  Refresh();
  // The offices may have changed since the caller's answer: asked again.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::CouncilInformation>(serverId));
}

void UiCouncilAppointment::Refresh() {
  auto councils = Data::Manager::Council::CouncilInfo();
  // No store and no entry for the sector both end as a null info, which the rest of the method
  // shows as a vacant consul seat.
  auto info = councils ? councils->Get(_serverId) : nullptr;
  // The consul's name and guild are what players typed: shown as text.
  const CouncilHolder consul = info ? info->consul : nullptr;
  if (consul) {
    if (commander) commander->Set(consul->profile_image, consul->account_id);
    if (widgetName) widgetName->sceneObject()->SetActive(true);
    SlotX::SetText(labelName, Widgets::EscapeMarkup(consul->name));
    SlotX::SetText(labelGuild, SlotGuild(*consul));
  } else {
    if (widgetName) widgetName->sceneObject()->SetActive(false);
    // Clears the portrait of an earlier consul, which would otherwise stay beside the hidden name.
    if (commander) commander->SetEmpty();
  }
  // The opposite of widgetName: shown only while the seat is vacant.
  if (spriteConsul) spriteConsul->sceneObject()->SetActive(consul == nullptr);
  const bool consulIsMe =
      info && info->consul && Zov::Data::Source::Packet::RecordContext::IsMe(info->consul->account_id);
  const bool elderIsMe =
      info && info->elder && Zov::Data::Source::Packet::RecordContext::IsMe(info->elder->account_id);
  // The sector button is for the consul alone, the reward button for the consul and the elder. A
  // player who is the elder sees the second but not the first. Both are decided anew on each
  // refresh, so losing the office hides them.
  if (buttonServer) buttonServer->sceneObject()->SetActive(consulIsMe);
  if (buttonReward) buttonReward->sceneObject()->SetActive(consulIsMe || elderIsMe);
  // The offices shown are those of the player's own sector; each slot shows
  // nothing of the holder it showed last.
  for (size_t i = 0; i < _lawmakerList.size(); ++i) {
    // Index 0 is job 2 and index 7 is job 9, matching the order in which InitializePage made the
    // slots.
    const auto job = static_cast<int32_t>(2 + i);
    if (!_lawmakerList[i]) continue;
    DevKit_::UI_::HandOutOwnClone(_lawmakerList[i]);
    // Without a council store the holder is null and the slot turns to its vacant view.
    _lawmakerList[i]->Set(councils ? councils->GetCouncilAppointment(job, -1) : nullptr, job);
  }
  for (size_t i = 0; i < _wantedList.size(); ++i) {
    const auto job = static_cast<int32_t>(10 + i);
    if (!_wantedList[i]) continue;
    DevKit_::UI_::HandOutOwnClone(_wantedList[i]);
    _wantedList[i]->Set(councils ? councils->GetCouncilAppointment(job, -1) : nullptr, job);
  }
  // Back to the sections' top once the refilled slots are laid out, and the
  // scroll view's panel numbered in the page's place, above the page's own
  // drawing (the page itself has no panel: it draws in its shell's).
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollview);
  // A page without a parent has its depth adjusted through its own frame instead.
  Engine::Ref<Vantel::Framework::UI::UiPage> host = ParentPage();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(
      host ? Engine::Ref<UiFrame>(host.Get()) : Engine::Ref<UiFrame>(this));
}

}  // namespace Zov::Scene::Ui::Content::Council
