// The construction fund page, its banner, subtitle, mission slots and their
// reward items.
#include "screens/fund/construction/ui_construction.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter::Construction {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace BuildW = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using BuildLock = Zov::Net::Web::Manager::LockType;
using BuildPage = UiConstruction;
using BuildBanner = UiConstructionBannerSlot;
using BuildTitle = UiConstuctionTitleSlot;
using BuildSlot = UiConstructionSlot;
using BuildItem = UiConstructionSlotItem;

// Receives the reward's key and count as text, in that order, when a reward is tapped.
constexpr const char* kBuildItemInfoNode = "Zov.Shortcut.Node.OpenUiPopupPackageItemInfo";

// Runs during static initialization and ties each template field name to a member. The item
// constructor touches this constant so that it counts as used.
const bool kConstructionTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<BuildItem>(BuildItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("item", &BuildItem::item);
  TemplateTypes::Register<BuildSlot>(BuildSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &BuildSlot::labelTitle)
      .Field("uiframeItemSlot", &BuildSlot::uiframeItemSlot)
      .Field("gridItems", &BuildSlot::gridItems)
      .Field("spriteIconCommandcenter", &BuildSlot::spriteIconCommandcenter)
      .Field("buttonReceived", &BuildSlot::buttonReceived)
      .Field("spriteReceivedButton", &BuildSlot::spriteReceivedButton)
      .Field("labelReceivedButton", &BuildSlot::labelReceivedButton)
      .Field("buttonCompleete", &BuildSlot::buttonCompleete)
      .Field("labelCompleteButton", &BuildSlot::labelCompleteButton);
  TemplateTypes::Register<BuildBanner>(BuildBanner::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetBannerBuy", &BuildBanner::widgetBannerBuy)
      .Field("labelUpto", &BuildBanner::labelUpto)
      .Field("labelProductCaution", &BuildBanner::labelProductCaution)
      .Field("buttonBuy", &BuildBanner::buttonBuy)
      .Field("labelBuymoney", &BuildBanner::labelBuymoney)
      .Field("widgetBannerCompleted", &BuildBanner::widgetBannerCompleted)
      .Field("labelCompleted", &BuildBanner::labelCompleted)
      .Field("buttonHelp", &BuildBanner::buttonHelp);
  TemplateTypes::Register<BuildTitle>(BuildTitle::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelSubtitle", &BuildTitle::labelSubtitle);
  TemplateTypes::Register<BuildPage>(BuildPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &BuildPage::widgetRoot)
      .Field("uiframeBanner", &BuildPage::uiframeBanner)
      .Field("uiframeTitle", &BuildPage::uiframeTitle)
      .Field("uiframeSlot", &BuildPage::uiframeSlot)
      .Field("uiscrollviewSlots", &BuildPage::uiscrollviewSlots)
      .Field("tableSlots", &BuildPage::tableSlots);
  return true;
}();

// An unset reference is skipped, so a template that lacks a part still works.
template <class W_>
void BuildShow(const Engine::Ref<W_>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// The mission id as a number; false for a text that is not one.
bool BuildParse(const std::string& text, int32_t& id) {
  const char* end = text.data() + text.size();
  // Reads decimal digits with an optional minus; leading spaces or a plus sign fail. "12" gives 12
  // and true. "12a" stops at the letter and gives false, yet id already holds 12. Empty text or a
  // number beyond 32 bits leaves id as the caller set it, so callers should give it a starting
  // value.
  auto [ptr, ec] = std::from_chars(text.data(), end, id);
  return ec == std::errc() && ptr == end && !text.empty();
}

// The list again, then the fund centre's menu and marks.
void BuildRelist(int32_t eventId) {
  // No opening is tied to this request, so it is not bound to the page that started it. The menu
  // request goes out from the list's callback, not beside it, so it follows the answer to the
  // list.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<BuildW::FundCenterBuildingList>(eventId), nullptr,
      [](BuildW::FundCenterBuildingList&) {
        Zov::Net::Web::Manager::Send(std::make_shared<BuildW::FundCenterMenuAndReward>(), BuildLock::None);
      },
      nullptr, BuildLock::Delayed);
}

}  // namespace

// Works on copies and leaves the input as it was. A mission whose id is no number, or has no table
// row, is dropped here, before Draw makes a slot for it.
std::vector<ConstructionMission> ConstructionMissionOrder(const std::vector<ConstructionMission>& missions) {
  // The parsed id travels with its mission so the sort compares numbers: 9 comes before 10, while
  // as text "10" would come first.
  std::vector<std::pair<int32_t, ConstructionMission>> kept;
  for (const auto& mission : missions) {
    int32_t id = 0;
    if (!BuildParse(mission.mission_id, id) || !Zov::Table::Manager::mission_etc.GetItem(id)) continue;
    kept.emplace_back(id, mission);
  }
  // Flags 2 ranks first, 1 second, any other value last. Ids 5 (flags 3), 3 (flags 1), 9 (flags 2)
  // and 4 (flags 2) come out as 4, 9, 3, 5.
  auto rank = [](int32_t flags) { return flags == 2 ? 0 : (flags == 1 ? 1 : 2); };
  // Stable, so two entries with the same rank and id keep the order of the incoming list.
  std::stable_sort(kept.begin(), kept.end(), [&rank](const auto& a, const auto& b) {
    if (rank(a.second.flags) != rank(b.second.flags)) return rank(a.second.flags) < rank(b.second.flags);
    return a.first < b.first;
  });
  std::vector<ConstructionMission> ordered;
  for (auto& [id, mission] : kept) ordered.push_back(mission);
  return ordered;
}

// ---- reward item ----

BuildItem::UiConstructionSlotItem() { (void)kConstructionTypes; }
BuildItem::UiConstructionSlotItem(const UiConstructionSlotItem& other) : UiFrame(other), item(other.item) {}
BuildItem::~UiConstructionSlotItem() = default;

// The tap handler holds key and count by value, so it does not depend on the reward row still
// being there when the player taps.
void BuildItem::Set(int32_t itemKey, int64_t count) {
  if (!item) return;
  item->SetCount(itemKey, count);
  item->OnClickAction([itemKey, count](int32_t) {
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kBuildItemInfoNode),
                  std::vector<std::string>{std::to_string(itemKey), std::to_string(count)});
  });
}

void BuildItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(item);
}

// ---- mission slot ----

BuildSlot::UiConstructionSlot() = default;
// Copies the template's references only. The set-up flag, the mission and the created cells start
// fresh, so a copy runs its own SetUp and does not share cells with its source.
BuildSlot::UiConstructionSlot(const UiConstructionSlot& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelReceivedButton(other.labelReceivedButton),
      labelCompleteButton(other.labelCompleteButton), uiframeItemSlot(other.uiframeItemSlot),
      gridItems(other.gridItems), spriteIconCommandcenter(other.spriteIconCommandcenter),
      spriteReceivedButton(other.spriteReceivedButton), buttonReceived(other.buttonReceived),
      buttonCompleete(other.buttonCompleete) {}
BuildSlot::~UiConstructionSlot() = default;

// Runs once per instance, from the first Set. Everything done here comes before the capture at its
// end, so the captured state already has the captions and the hidden cell template.
void BuildSlot::SetUp() {
  if (_setUp) return;
  _setUp = true;
  // The cell is a template to clone from; hidden, it does not show as an extra reward.
  BuildShow(uiframeItemSlot, false);
  X::SetText(labelReceivedButton, ToLocalize(101552));
  X::SetText(labelCompleteButton, ToLocalize(101875));
  // The handler keeps a reference and tests it at the tap, instead of holding a bare pointer to
  // the slot.
  Engine::Ref<BuildSlot> self(this);
  X::SetClickEvent(buttonReceived, [self] {
    if (self) self->Receive();
  });
  // What the slot shows as made, woken and not yet given a mission: each
  // mission starts from it, so one without its table row shows nothing of
  // the last (no icon, no button that would claim for it).
  Widgets::TemplateStateHolder::Capture(sceneObject());
}

// Fills the slot for one mission, whether it is new or showed another one before. The steps go
// from wiping the old mission, through the row lookup, to buttons and rewards, so an early return
// leaves nothing of the old mission. The two ids are stored for the claim in Receive.
void BuildSlot::Set(int32_t productId, int32_t eventId, const ConstructionMission& mission) {
  // Must be read before SetUp, which turns the flag on. On the first call the state has just been
  // captured, so there is nothing to restore.
  const bool again = _setUp;
  SetUp();
  if (again) Widgets::TemplateStateHolder::Restore(sceneObject());
  X::SetText(labelTitle, std::string());
  // All cells are parked and then taken again from the front. If the last mission had three
  // rewards and this one has two, cells 0 and 1 are reused and the third stays parked; a new cell
  // is made only when a fourth reward is needed.
  for (auto& item : _items) DevKit_::UI_::ParkOwnClone(item);
  _next = 0;
  _productId = productId;
  _eventId = eventId;
  _mission = mission;
  // Reset first because BuildParse leaves the id alone when the text holds no number; otherwise
  // MissionId would still report the mission shown before.
  _missionId = 0;
  BuildParse(mission.mission_id, _missionId);
  const auto* row = Zov::Table::Manager::mission_etc.GetItem(_missionId);
  if (!row) {
    // A mission the slot cannot show takes no claim.
    BuildShow(buttonCompleete, false);
    BuildShow(buttonReceived, false);
    if (gridItems) gridItems->Reposition();
    return;
  }
  X::SetText(labelTitle, X::Description(*row, row->CODE / 1000));
  // Without a command centre in the data the icon is left as the restore above put it. The key is
  // looked up with the row's VALUE, so the icon follows the goal of the mission.
  if (auto centre = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter)) {
    X::SetIconModule(spriteIconCommandcenter, centre->GetModuleKey(row->VALUE));
  }
  // Flags 3 shows the complete button, 1 and 2 show the receive button, and any other value shows
  // neither.
  BuildShow(buttonCompleete, mission.flags == 3);
  BuildShow(buttonReceived, mission.flags == 1 || mission.flags == 2);
  // Both values use the same button: 2 makes it enabled and bright, 1 leaves it visible but
  // disabled and grey.
  if (mission.flags == 1 || mission.flags == 2) {
    const bool ready = mission.flags == 2;
    if (buttonReceived) buttonReceived->isEnabled(ready);
    if (spriteReceivedButton) spriteReceivedButton->spriteName = ready ? "btn_small_02" : "btn_small_01";
    if (labelReceivedButton) {
      // Colour channels run from 0 to 1, so byte values are divided by 255: 184 becomes about
      // 0.72. The f suffix matters, since whole-number division would give 0.
      labelReceivedButton->color =
          ready ? Engine::Color(1.0f, 248 / 255.0f, 239 / 255.0f, 1) : Engine::Color(184 / 255.0f, 184 / 255.0f, 184 / 255.0f, 1);
    }
  }
  for (const auto& reward : Zov::Table::Manager::item_group_reward.GetRewardItems(row->REWARD)) {
    Engine::Ref<BuildItem> cell;
    // Takes the next existing cell if one is left and clones the template otherwise, so redrawing
    // a slot does not pile up cells.
    if (_next < _items.size()) {
      cell = _items[_next++];
    } else if (uiframeItemSlot) {
      // Without a grid the cell hangs directly under the slot. The cast can yield null, and such a
      // clone is not stored, so _items holds valid cells only.
      cell = Engine::Instantiate(uiframeItemSlot, gridItems ? gridItems->transform() : transform()).As<BuildItem>();
      if (cell) {
        _items.push_back(cell);
        // Moves in step with the push, so _next stays the number of cells in use.
        ++_next;
      }
    }
    // No template or no usable clone: the remaining rewards are left out, and those already placed
    // stay.
    if (!cell) break;
    // Has to come before Set, because handing out a parked clone restores its template state and
    // would undo what Set writes.
    DevKit_::UI_::HandOutOwnClone(cell);
    cell->Set(reward.Id, reward.Count);
  }
  if (gridItems) gridItems->Reposition();
}

std::vector<Engine::Ref<UiConstructionSlotItem>> BuildSlot::Items() const {
  // Parked cells lie beyond _next and are left out. The references are copied, but they point at
  // the slot's own cells.
  return {_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(std::min(_next, _items.size()))};
}

// The flags are tested again here, so a tap on a mission that is not ready sends nothing.
void BuildSlot::Receive() {
  if (_mission.flags != 2) return;
  // Copied out so that the reply does not read the slot, which a redraw may have given to another
  // mission by then.
  const int32_t eventId = _eventId;
  // The list and the marks are read again after a reward whatever is open;
  // the toast is the open page's.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<BuildW::FundcenterBuiildingReceive>(_productId, std::to_string(_missionId)),
      std::function<void(BuildW::FundcenterBuiildingReceive&, const Vantel::Framework::UI::Opening&)>(
          [eventId](BuildW::FundcenterBuiildingReceive& done, const Vantel::Framework::UI::Opening&) {
            // A failed claim asks for nothing. After a successful one the slot gets its new flags
            // from the list that is read again, not from this method.
            if (done.IsSuccess()) BuildRelist(eventId);
          }),
      nullptr, [](BuildW::FundcenterBuiildingReceive&) { Zov::UI::ShowToastMessage(ToLocalize(101919)); },
      nullptr, BuildLock::Delayed);
}

void BuildSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelReceivedButton), v(labelCompleteButton), v(uiframeItemSlot), v(gridItems);
  v(spriteIconCommandcenter), v(spriteReceivedButton), v(buttonReceived), v(buttonCompleete);
  // Covers every cell created so far, including the parked ones beyond _next.
  for (auto& i : _items) v(i);
}

// ---- banner and subtitle ----

BuildBanner::UiConstructionBannerSlot() = default;
BuildBanner::UiConstructionBannerSlot(const UiConstructionBannerSlot& other)
    : UiFrame(other), widgetBannerBuy(other.widgetBannerBuy), widgetBannerCompleted(other.widgetBannerCompleted),
      labelUpto(other.labelUpto), labelProductCaution(other.labelProductCaution), labelBuymoney(other.labelBuymoney),
      labelCompleted(other.labelCompleted), buttonBuy(other.buttonBuy), buttonHelp(other.buttonHelp) {}
BuildBanner::~UiConstructionBannerSlot() = default;

// Holds what does not depend on the product. The price and the visible parts do, and are written
// in Set at each fill.
void BuildBanner::SetUp() {
  if (_setUp) return;
  _setUp = true;
  X::SetText(labelUpto, ToLocalize(102142));
  X::SetText(labelProductCaution, ToLocalize(102143));
  X::SetText(labelCompleted, ToLocalize(101875));
  X::SetClickEvent(buttonHelp, [] { Zov::UI_::OpenMessageBoxOk(ToLocalize(101671), ToLocalize(101927)); });
  Engine::Ref<BuildBanner> self(this);
  // Buy reads the stored product at the moment of the tap, so one handler serves whichever product
  // was set last.
  X::SetClickEvent(buttonBuy, [self] {
    if (self) self->Buy();
  });
  // Set once, at the first fill, often while the slot is still hidden: a
  // hand-out's restore keeps these captions and taps for the next fill.
  using Widgets::TemplateState;
  for (const auto& label : {labelUpto, labelProductCaution, labelCompleted}) TemplateState::Keep(label, TemplateState::KeepText);
  for (const auto& button : {buttonHelp, buttonBuy}) TemplateState::Keep(button, TemplateState::KeepHandlers);
}

// Keeps its own copy of the product, since the caller's is a local of Draw and Buy needs it later.
void BuildBanner::Set(const ConstructionProduct& product, int32_t eventId) {
  SetUp();
  _product = product;
  _hasProduct = true;
  _eventId = eventId;
  const bool complete = product.IsCompleteAllMissions();
  BuildShow(widgetBannerCompleted, complete);
  // The buy button shows only while the product is neither bought nor finished. A bought product
  // with open missions shows no buy button and no completed mark.
  BuildShow(buttonBuy, !complete && !product.IsBuyProduct());
  X::SetText(labelBuymoney, Zov::Scene::Ui::Content::StoreBM::GetPurchasePriceStringByCulture(product.PRODUCT_KEY));
}

// Does nothing before the first Set. The event id is copied for the purchase callback, which reads
// the list again only if the purchase went through.
void BuildBanner::Buy() {
  if (!_hasProduct) return;
  const int32_t eventId = _eventId;
  Zov::Scene::Ui::Content::StoreBM::BuyProductEventID(_product.PRODUCT_KEY, eventId, _product.ID, [eventId](bool ok) {
    if (ok) BuildRelist(eventId);
  });
}

void BuildBanner::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetBannerBuy), v(widgetBannerCompleted), v(labelUpto), v(labelProductCaution), v(labelBuymoney);
  v(labelCompleted), v(buttonBuy), v(buttonHelp);
}

BuildTitle::UiConstuctionTitleSlot() = default;
BuildTitle::UiConstuctionTitleSlot(const UiConstuctionTitleSlot& other)
    : UiFrame(other), labelSubtitle(other.labelSubtitle) {}
BuildTitle::~UiConstuctionTitleSlot() = default;

// The subtitle does not depend on the product, so it is set on waking and the page only has to
// show or hide it.
void BuildTitle::Awake() {
  UiFrame::Awake();
  X::SetText(labelSubtitle, ToLocalize(101290));
}

void BuildTitle::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelSubtitle);
}

// ---- page ----

BuildPage::UiConstruction() = default;
BuildPage::UiConstruction(const UiConstruction& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), uiframeBanner(other.uiframeBanner),
      uiframeTitle(other.uiframeTitle), uiframeSlot(other.uiframeSlot), uiscrollviewSlots(other.uiscrollviewSlots),
      tableSlots(other.tableSlots) {}
BuildPage::~UiConstruction() = default;

// Leaves everything hidden until Draw has data to show, then wires the page to the list event.
void BuildPage::InitializePage() {
  UiPageForZov::InitializePage();
  BuildShow(widgetRoot, false);
  BuildShow(uiframeSlot, false);
  BuildShow(uiframeBanner, false);
  BuildShow(uiframeTitle, false);
  // A copy for the listener, so that it does not need the page itself.
  Engine::Ref<Widgets::ScrollView> view = uiscrollviewSlots;
  if (tableSlots) {
    // Each reposition the table reports sends the scroll view back to its start position, so a
    // redraw ends there too.
    tableSlots->onReposition.AddListener([view] {
      if (view) view->ResetPosition();
    });
  }
  Engine::Ref<BuildPage> self(this);
  // The event's own content is ignored: Draw reads the list from the data store.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnFundCenterBuildingList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Draw(); }, EventBind::WakeUpAndSleep);
}

// The slots are hidden but kept in _slots, so the next opening can fill them again instead of
// cloning new ones.
void BuildPage::OnClose() {
  BuildShow(uiframeBanner, false);
  BuildShow(uiframeTitle, false);
  for (auto& slot : _slots) BuildShow(slot, false);
  UiPageForZov::OnClose();
}

// Only stores the id and sends the request; nothing is drawn here. The drawing follows from the
// list event bound in InitializePage.
void BuildPage::SetContent(int32_t eventId) {
  _eventId = eventId;
  Zov::Net::Web::Manager::Send(std::make_shared<BuildW::FundCenterBuildingList>(eventId), BuildLock::None);
}

// Can run any number of times. It parks every slot and hands them out again from the front, so a
// shorter list leaves the surplus slots parked.
void BuildPage::Draw() {
  BuildShow(widgetRoot, true);
  for (auto& slot : _slots) DevKit_::UI_::ParkOwnClone(slot);
  _next = 0;
  auto list = Zov::Data::Manager::FundCenter::BuildingList();
  // A missing or empty list leaves no slot in use and does not touch the banner or the subtitle.
  if (list && !list->Products().empty()) {
    // One product fills the page: the first in the list. It is copied, so the loop below does not
    // lean on the store's list.
    const ConstructionProduct product = list->Products().front();
    BuildShow(uiframeBanner, true);
    if (uiframeBanner) uiframeBanner->Set(product, _eventId);
    BuildShow(uiframeTitle, true);
    for (const auto& mission : ConstructionMissionOrder(product.MISSION)) {
      Engine::Ref<BuildSlot> slot;
      if (_next < _slots.size()) {
        slot = _slots[_next++];
      } else if (uiframeSlot) {
        slot = Engine::Instantiate(uiframeSlot, tableSlots ? tableSlots->transform() : transform()).As<BuildSlot>();
        if (slot) {
          _slots.push_back(slot);
          ++_next;
        }
      }
      // Without a slot template, or if the clone is not a slot, the remaining missions are not
      // shown.
      if (!slot) break;
      DevKit_::UI_::HandOutOwnClone(slot);
      // Moving each slot to the end in turn makes the sibling order equal the mission order, for
      // reused and new slots alike.
      slot->transform()->SetAsLastSibling();
      slot->Set(product.ID, _eventId, mission);
    }
  }
  // Runs after the slots are filled, so the table arranges them with their final contents.
  if (tableSlots) tableSlots->Reposition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

std::vector<Engine::Ref<UiConstructionSlot>> BuildPage::Slots() const {
  return {_slots.begin(), _slots.begin() + static_cast<std::ptrdiff_t>(std::min(_next, _slots.size()))};
}

void BuildPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(uiframeBanner), v(uiframeTitle), v(uiframeSlot), v(uiscrollviewSlots), v(tableSlots);
  for (auto& s : _slots) v(s);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::Construction
