/*
 * Lists the sectors a station can move to and carries out the move. SetContent makes the row pool
 * and asks the server for the galaxy's list; the answer comes back as an OnServerInfos event,
 * which rebuilds the rows from the pool. Each row is set twice, first with its names and flag,
 * then with its move button. A click on an open sector runs AskMove, which confirms, sends the
 * call and hands over to the login through a seam. Closing the page returns the rows to the pool.
 */
#include "screens/field/galaxy/ui_change_sector.h"

#include <memory>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/state/base/field_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/tables/to_localize.h"
#include "net/net_seams.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/protocol/galaxy/galaxy_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::ChangeSector {

namespace {
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;

// The registered name is the member's own spelling, so labelSever registers as "labelSever", and
// renaming a member renames its template field as well.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The lambda runs once, during static initialization, to register the three types; the returned
// true only gives the constant a value.
const bool kTypes = [] {
  using I = UiSectorInfo;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_FIELD(I, labelSever) ZOV_FIELD(I, spriteIconFlag) ZOV_FIELD(I, labelConsul) ZOV_FIELD(I, labelConsulName)
      ZOV_FIELD(I, labelNoConsul) ZOV_FIELD(I, widgetPossible) ZOV_FIELD(I, widgetImpossible)
      ZOV_FIELD(I, buttonSelected);
  using R = UiSelectSectorItem;
  Engine::TemplateTypes::Register<R>(R::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_FIELD(R, uiframeMySectorInfo) ZOV_FIELD(R, uiframeOtherSectorInfo);
  using P = UiChangeSector;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<UiPageForZov>()
      ZOV_FIELD(P, labelNotice) ZOV_FIELD(P, uiscrollviewSector) ZOV_FIELD(P, tableSectorRoot)
      ZOV_FIELD(P, uiframeSelectSectorItem);
  return true;
}();
#undef ZOV_FIELD

// A null component is passed over, which lets one piece of code fill both row styles although one
// lacks some parts.
void Show(const Engine::Ref<Engine::Component>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Asks, then sends the move; an accepted move logs in again, into the new sector.
void AskMove(const std::string& serverName, int32_t serverId) {
  Zov::UI::OpenMessageBoxYesNo(
      ToLocalize(UiSectorInfo::kTextBoxTitle),
      Zov::Text::Format(ToLocalize(UiSectorInfo::kTextAskMove), serverName, serverId),
      [serverId](Result result) {
        // Any answer other than Yes ends here, before anything is sent.
        if (result != Result::Yes) return;
        auto account = Data::Manager::Common::Account();
        using Call = Net::Web::Protocol::CommanderBeginnerMoveSector;
        // The account is read when the player confirms, not when the box opens; without one the
        // call carries an empty account id. The sector id travels as text, so 12 is sent as "12".
        Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), 
            std::make_shared<Call>(account ? account->account_id : std::string(), std::to_string(serverId)),
            Call::OnComplete([](Call& call) {
              // A call can succeed in transport and still be refused, so the reply body and its
              // result flag are checked as well before the client leaves for the login.
              if (!call.IsSuccess() || !call.Receive || !call.Receive->result) return;
              const auto& back = Net::Seams().GoToPatchAndAuth;
              // Calling an empty std::function throws, so the seam is tested for a target first.
              if (Engine::SeamInstalled("Zov::Net::Seams().GoToPatchAndAuth", back)) back();
            }),
            nullptr, nullptr, LockType::Delayed);
      },
      "", "", false, true);
}
}  // namespace

// ---- one sector ----

void UiSectorInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  // The base goes first, then the same eight fields that the registration above names.
  UiFrame::VisitReferences(v);
  v(labelSever), v(spriteIconFlag), v(labelConsul), v(labelConsulName), v(labelNoConsul), v(widgetPossible);
  v(widgetImpossible), v(buttonSelected);
}

void UiSectorInfo::Awake() {
  UiFrame::Awake();
  SetText(labelConsul, ToLocalize(kTextConsul));
  SetText(labelNoConsul, ToLocalize(kTextNoConsul));
}

Engine::Ref<UiSectorInfo> UiSectorInfo::Set(const std::string& displayName, const std::string& consulName,
                                            const std::string& flagCode) {
  // Sector and consul names are chosen by players.
  SetText(labelSever, Widgets::EscapeMarkup(displayName));
  // Both labels are switched on every call, because a pooled row may still show the state of the
  // sector it held before.
  Show(labelNoConsul, consulName.empty());
  Show(labelConsulName, !consulName.empty());
  if (!consulName.empty()) SetText(labelConsulName, Widgets::EscapeMarkup(consulName));
  Extension::SetIconFlag(spriteIconFlag, flagCode);
  return Engine::Ref<UiSectorInfo>(this);
}

Engine::Ref<UiSectorInfo> UiSectorInfo::Set(const std::string& serverName, int32_t serverId,
                                            const std::string& itemId, bool possible) {
  (void)itemId;
  // The two marks exclude each other: exactly one is switched on, whatever the row showed last.
  Show(widgetPossible, possible);
  Show(widgetImpossible, !possible);
  if (buttonSelected) {
    if (possible) {
      buttonSelected->onClick.Set([serverName, serverId] { AskMove(serverName, serverId); });
    } else {
      // An empty handler takes the place of the move: a reused row could otherwise still ask to
      // move to the open sector it stood for earlier.
      buttonSelected->onClick.Set([] {});
    }
  }
  return Engine::Ref<UiSectorInfo>(this);
}

// ---- one row ----

void UiSelectSectorItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeMySectorInfo), v(uiframeOtherSectorInfo);
}

Engine::Ref<UiSelectSectorItem> UiSelectSectorItem::Set(bool isMySector, const std::string& displayName,
                                                        const std::string& consulName, const std::string& flagCode) {
  // One of the two frames is shown and filled; the hidden one keeps whatever text it had.
  Show(uiframeMySectorInfo, isMySector);
  Show(uiframeOtherSectorInfo, !isMySector);
  const auto& shown = isMySector ? uiframeMySectorInfo : uiframeOtherSectorInfo;
  if (shown) shown->Set(displayName, consulName, flagCode);
  return Engine::Ref<UiSelectSectorItem>(this);
}

Engine::Ref<UiSelectSectorItem> UiSelectSectorItem::Set(const std::string& serverName, int32_t serverId,
                                                        const std::string& itemId, bool possible) {
  // Only the other-sector frame gets the move button. On the player's own row that frame is hidden
  // by the Set above, so the own sector offers no move.
  if (uiframeOtherSectorInfo) uiframeOtherSectorInfo->Set(serverName, serverId, itemId, possible);
  return Engine::Ref<UiSelectSectorItem>(this);
}

// ---- the page ----

UiChangeSector::UiChangeSector() = default;
// Copies the template fields alone. The pool is a unique_ptr and cannot be copied, and a clone
// starts without rows or an item id, so it never pushes back rows that belong to the page it came
// from.
UiChangeSector::UiChangeSector(const UiChangeSector& other)
    : UiPageForZov(other),
      labelNotice(other.labelNotice),
      uiscrollviewSector(other.uiscrollviewSector),
      tableSectorRoot(other.tableSectorRoot),
      uiframeSelectSectorItem(other.uiframeSelectSectorItem) {}
// Defined here, where the pool's type is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
UiChangeSector::~UiChangeSector() = default;

void UiChangeSector::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelNotice), v(uiscrollviewSector), v(tableSectorRoot), v(uiframeSelectSectorItem);
  // The active rows are not template fields, so they are reported one by one.
  for (auto& row : _activatedSelectSectorItems) v(row);
}

void UiChangeSector::InitializePage() {
  UiPageForZov::InitializePage();
  SetText(labelNotice, ToLocalize(kTextNotice));
  // Bound with OpenAndClose, while the request itself goes out from SetContent; the rows are built
  // in the handler and not in SetContent.
  EventHandlerExtensions::BindEvent<Data::Target::OnServerInfos>(
      Engine::Ref<UiFrame>(this),
      [this](const std::shared_ptr<Data::Target::OnServerInfos>& target) { OnServerInfos(target); },
      EventBind::OpenAndClose);
}

// Every row goes back to the pool, hidden; the pool keeps them for the next
// opening's list.
void UiChangeSector::OnClose() {
  if (_selectSectorItemPool) _selectSectorItemPool->PushAll();
  _activatedSelectSectorItems.clear();
  UiPageForZov::OnClose();
}

void UiChangeSector::SetContent(const std::string& itemId) {
  _itemId = itemId;
  // One pool for the page's life: a pool made anew would leave the rows of
  // the last one on the table, shown beside the new list's or hidden for good.
  if (!_selectSectorItemPool && uiframeSelectSectorItem) {
    _selectSectorItemPool = std::make_unique<Utility::UiFrameItemPool<UiSelectSectorItem>>(uiframeSelectSectorItem);
  }
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GalaxyInfoList>(), LockType::None);
}

void UiChangeSector::OnServerInfos(const std::shared_ptr<Data::Target::OnServerInfos>& target) {
  // The event can arrive before SetContent has made the pool, and then there is nothing to build
  // rows from.
  if (!_selectSectorItemPool) return;
  // The old rows go back before the new list is read, so a second answer replaces the list instead
  // of adding to it, and a null target leaves the page empty.
  _selectSectorItemPool->PushAll();
  _activatedSelectSectorItems.clear();
  auto account = Data::Manager::Common::Account();
  const int64_t mine = account ? account->server_id : 0;
  if (!target || !target->ServerInfos) return;
  for (const auto& info : target->ServerInfos->Datas) {
    auto row = _selectSectorItemPool->Pop(tableSectorRoot.As<Engine::Component>());
    if (!row) break;
    // For a sector named Alpha with id 12 the row shows "Alpha#12". Without an account mine is 0,
    // so only an id of 0 would count as the player's own.
    row->Set(info.server_id == mine, Zov::Text::Format("{0}#{1}", info.server_name, info.server_id),
             info.council_consul, info.server_flag);
    // Comes after the first Set, which picks the visible frame; a condition of 1 is the one value
    // that opens the sector to a move.
    row->Set(info.server_name, info.server_id, _itemId, info.condition == 1);
    _activatedSelectSectorItems.push_back(row);
  }
  if (_activatedSelectSectorItems.empty()) return;
  // The table lays out its rows before the view is focused, since the focus goes by the first
  // row's transform. The check above guarantees that front() has a row.
  if (tableSectorRoot) tableSectorRoot->Reposition();
  ExtensionUIScrollView::SmoothFocusRestrictPanel(uiscrollviewSector, _activatedSelectSectorItems.front()->transform(),
                                                  false, DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

}  // namespace Zov::Scene::Ui::Content::ChangeSector
