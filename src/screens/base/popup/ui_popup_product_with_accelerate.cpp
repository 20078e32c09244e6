/*
 * Offers to finish a ship production at once with acceleration items, and explains in a second
 * popup where such items can be had. ApplyVipPopup decides whether the offer is made, opens it and
 * passes it the order and the chosen items, which Set sorts and the scroll view asks for row by
 * row. Both Confirm and Close place the production order; only Confirm then spends the items,
 * using the task id from the order's answer. The _sending flag is shared by both paths so that one
 * offer does not order twice. The toggle stores a day mark that keeps the offer away until the day
 * changes.
 */
#include "screens/base/popup/ui_popup_product_with_accelerate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/game/game_enums.h"
#include "core/util/text/string_utility.h"
#include "data/records/task_records.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/seam.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/inventory/ui_inventory.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Popup::ShortenTime {

namespace {

using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;
namespace Protocol = Zov::Net::Web::Protocol;
using Lock = Zov::Net::Web::Manager::LockType;
// One tick is 100 nanoseconds, so a day is 86,400 seconds times 10,000,000 ticks.
constexpr int64_t kTicksPerDay = 864'000'000'000LL;

// Registers the three types while static objects are initialised. The strings have to match the
// field names in the layout data, and a field left out here is not filled from it.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiShortenTimeDetailItem>(UiShortenTimeDetailItem::FullName)
      .Field("WidgetIcon", &UiShortenTimeDetailItem::WidgetIcon)
      .Field("LabelName", &UiShortenTimeDetailItem::LabelName)
      .Field("LabelCount", &UiShortenTimeDetailItem::LabelCount);
  Engine::TemplateTypes::Register<UiPopupProductWithAccelerate>(UiPopupProductWithAccelerate::FullName)
      .Inherits<PopupContent>()
      .Field("LabelTitle", &UiPopupProductWithAccelerate::LabelTitle)
      .Field("LabelTime", &UiPopupProductWithAccelerate::LabelTime)
      .Field("ScrollView", &UiPopupProductWithAccelerate::ScrollView)
      .Field("Sample", &UiPopupProductWithAccelerate::Sample)
      .Field("ButtonClose", &UiPopupProductWithAccelerate::ButtonClose)
      .Field("ButtonConfirm", &UiPopupProductWithAccelerate::ButtonConfirm)
      .Field("Toggle", &UiPopupProductWithAccelerate::Toggle)
      .Field("LabelToggle", &UiPopupProductWithAccelerate::LabelToggle);
  Engine::TemplateTypes::Register<UiPopupShortenTimeAcquisition>(UiPopupShortenTimeAcquisition::FullName)
      .Inherits<PopupContent>()
      .Field("LabelTitle", &UiPopupShortenTimeAcquisition::LabelTitle)
      .Field("LabelDesc", &UiPopupShortenTimeAcquisition::LabelDesc)
      .Field("LabelAcquisitionTitle", &UiPopupShortenTimeAcquisition::LabelAcquisitionTitle)
      .Field("LabelShopDesc", &UiPopupShortenTimeAcquisition::LabelShopDesc)
      .Field("LabelClanShopDesc", &UiPopupShortenTimeAcquisition::LabelClanShopDesc)
      .Field("LabelPackageDesc", &UiPopupShortenTimeAcquisition::LabelPackageDesc)
      .Field("ButtonClose", &UiPopupShortenTimeAcquisition::ButtonClose)
      .Field("ButtonShopMove", &UiPopupShortenTimeAcquisition::ButtonShopMove)
      .Field("ButtonClanShopMove", &UiPopupShortenTimeAcquisition::ButtonClanShopMove)
      .Field("ButtonPackageMove", &UiPopupShortenTimeAcquisition::ButtonPackageMove);
  return true;
}();

// The button's own label: the first label under it.
void SetButtonText(const Engine::Ref<DevKit_::Button_::ElementButton>& button, int32_t text) {
  if (!button) return;
  // Takes whichever label the search finds first, so a button with several labels gets its text on
  // that one. A button without a label is left as it is.
  if (auto label = button->sceneObject()->GetComponentInChildren<Widgets::Label>(true)) {
    SetText(label, ToLocalize(text));
  }
}

// Used both for writing the day mark and for comparing it, so the two sides share one clock and
// one starting point.
int64_t TicksSinceEpoch() { return (Vantel::Utility::Timer::Now() - Vantel::Utility::Timer::Epoch).Ticks(); }

}  // namespace

// The body only touches kTypes. Its use lies in being called: a reference from another file makes
// the linker keep this object file, and with it the registration above, when the code sits in a
// static library.
void RegisterProductWithAccelerateFrames() { (void)kTypes; }

// ---- the detail row ----

UiShortenTimeDetailItem::UiShortenTimeDetailItem(const UiShortenTimeDetailItem& other)
    : IScrollViewItem(other), WidgetIcon(other.WidgetIcon), LabelName(other.LabelName), LabelCount(other.LabelCount) {}

UiShortenTimeDetailItem::~UiShortenTimeDetailItem() = default;

void UiShortenTimeDetailItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(WidgetIcon);
  v(LabelName);
  v(LabelCount);
}

// Borrows an icon from the pool for the life of the row and fits it under WidgetIcon. The row owns
// the handle until OnDestroy; without a WidgetIcon the icon is held but not placed.
void UiShortenTimeDetailItem::Awake() {
  IScrollViewItem::Awake();
  _pooledIcon = UiIconItem::Get();
  if (_pooledIcon && WidgetIcon) {
    auto icon = _pooledIcon->Target();
    icon->sceneObject()->SetActive(true);
    Utility::Extensions::SetParentFit(icon, WidgetIcon->transform());
  }
}

void UiShortenTimeDetailItem::OnDestroy() {
  if (_pooledIcon) {
    // The handle is moved out and the member emptied before the icon goes back, so Icon() already
    // answers with nothing during the return, and a second call cannot return the same icon twice.
    auto handle = std::move(_pooledIcon);
    _pooledIcon = nullptr;
    handle->RestoreToPool();
  }
  IScrollViewItem::OnDestroy();
}

// Empty before Awake has borrowed an icon and after OnDestroy has returned it, so callers must
// test the result.
Engine::Ref<UiIconItem> UiShortenTimeDetailItem::Icon() const {
  return _pooledIcon ? _pooledIcon->Target() : Engine::Ref<UiIconItem>();
}

// Fills the row for one item; a count of 3 is shown as "x3". Rows can be filled again for another
// item, which is why both labels are written in every case.
void UiShortenTimeDetailItem::Set(int32_t id, int32_t count) {
  if (auto icon = Icon()) icon->SetHideDetail(id);
  // An item without its row shows neither name nor count: nothing of the
  // item the line showed before.
  const auto* row = Zov::Table::Manager::item_base.GetItem(id);
  SetText(LabelName, row ? row->NAME() : std::string());
  SetText(LabelCount, row ? "x" + std::to_string(count) : std::string());
}

// ---- the offer ----

UiPopupProductWithAccelerate::UiPopupProductWithAccelerate(const UiPopupProductWithAccelerate& other)
    : PopupContent(other),
      IScrollViewController(),
      LabelTitle(other.LabelTitle),
      LabelTime(other.LabelTime),
      ScrollView(other.ScrollView),
      Sample(other.Sample),
      ButtonClose(other.ButtonClose),
      ButtonConfirm(other.ButtonConfirm),
      Toggle(other.Toggle),
      LabelToggle(other.LabelToggle) {}

UiPopupProductWithAccelerate::~UiPopupProductWithAccelerate() = default;

void UiPopupProductWithAccelerate::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(LabelTitle);
  v(LabelTime);
  v(ScrollView);
  v(Sample);
  v(ButtonClose);
  v(ButtonConfirm);
  v(Toggle);
  v(LabelToggle);
}

// True while the stored mark lies on today's day or a later one. Days are counted by whole
// division: a mark on day 20000 hides the offer for all of day 20000, and on day 20001 the test
// 20000 >= 20001 fails and the offer returns.
bool UiPopupProductWithAccelerate::IsDisablePopupToday() {
  const std::string stored = Engine::PlayerPrefs::GetString(KEY_DISABLE_POPUP_TODAY, "0");
  int64_t ticks = 0;
  try {
    size_t used = 0;
    ticks = std::stoll(stored, &used);
    // stoll stops at the first character that is not a digit, so "12abc" would pass as 12.
    // Comparing the used length with the whole text rejects such a value.
    if (used != stored.size()) ticks = 0;
  } catch (...) {
    ticks = 0;  // not a number: the offer shows
  }
  const int64_t storedDay = ticks >= 0 ? ticks / kTicksPerDay : -1;
  const int64_t today = TicksSinceEpoch() / kTicksPerDay;
  // The test for ticks above 0 keeps the default "0", and anything unreadable, from counting as a
  // mark.
  return ticks > 0 && storedDay >= today;
}

// Stores the present moment and not a plain yes, so the mark lapses by itself when the day
// changes. False writes "0", which reads as no mark.
void UiPopupProductWithAccelerate::IsDisablePopupToday(bool value) {
  Engine::PlayerPrefs::SetString(KEY_DISABLE_POPUP_TODAY, value ? std::to_string(TicksSinceEpoch()) : "0");
}

Engine::Ref<UiPopupProductWithAccelerate> UiPopupProductWithAccelerate::ApplyVipPopup(const std::string& moduleId,
                                                                                     int32_t shipKey,
                                                                                     int32_t productCount) {
  namespace A = Zov::Data::Ability;
  // The checks run from the player's ability to the day mark to the items. An empty result at any
  // of them tells the caller that no offer was opened and no order placed.
  if (!Zov::Data::Manager::Ability::IsActivate(A::Key::makeship_item_auto_use, A::Type::all, A::Target::none)) {
    return {};
  }
  if (IsDisablePopupToday()) return {};
  const int32_t productSeconds = Zov::Data::Formula::ShipProduct::CalculateTime(shipKey, productCount);
  const AccItemResult result = Zov::Data::Formula::ShipProduct::CalculateAccelerateItems(productSeconds);
  // The offer is made only if the items cover the whole production. For 3600 seconds of work,
  // items worth 3000 seconds give no popup, while 3600 or more do.
  if (result.AccSeconds < productSeconds) return {};
  auto popup = Zov::UI_::OpenPopUp<UiPopupProductWithAccelerate>();
  if (popup) popup->Set(moduleId, shipKey, productCount, result);
  return popup;
}

void UiPopupProductWithAccelerate::InitializePage() {
  PopupContent::InitializePage();
  // The sample is the pattern for the rows and is not a row itself.
  if (Sample) Sample->sceneObject()->SetActive(false);
  Engine::Ref<UiPopupProductWithAccelerate> self(this);
  if (ButtonClose) {
    Extension::SetClickEvent(ButtonClose, [self] {
      if (self) self->OnClickClose();
    });
  }
  if (ButtonConfirm) {
    Extension::SetClickEvent(ButtonConfirm, [self] {
      if (self) self->OnClickConfirm();
    });
  }
  if (Toggle) {
    // The handler also runs when code changes the toggle with notification, as OnOpen does, and
    // not just on a tap.
    Toggle->OnToggleChange.AddListener([self](bool on) {
      if (self) self->OnChangeToggle(on);
    });
  }
  SetText(LabelTitle, ToLocalize(kTextTitle));
  SetText(LabelToggle, ToLocalize(kTextToggle));
  SetButtonText(ButtonClose, kTextClose);
  SetButtonText(ButtonConfirm, kTextConfirm);
  // Makes this popup the scroll view's controller, which must happen before Set asks the view to
  // build its rows.
  if (ScrollView) ScrollView->Initialize(this);
}

void UiPopupProductWithAccelerate::OnOpen() {
  PopupContent::OnOpen();
  // A popup that sent its order keeps the flag set until it closes; clearing it here lets the next
  // offer accept presses.
  _sending = false;
  if (Toggle) {
    // Opened through ApplyVipPopup the mark is not set, so this normally switches a leftover
    // toggle off, and the handler merely stores "0" again. Switching it on would go further, into
    // OnClickClose.
    const bool off = IsDisablePopupToday();
    // A change of the toggle's state runs its handler, as a tap would.
    if (Toggle->IsToggle() != off) Toggle->SetToggle(off, true);
  }
}

// Keeps everything the later requests need, since neither Confirm nor Close asks for the order
// again. Must run before the rows are built, as they read from _list.
void UiPopupProductWithAccelerate::Set(const std::string& moduleId, int32_t shipKey, int32_t productCount,
                                       const AccItemResult& result) {
  _moduleId = moduleId;
  _shipKey = shipKey;
  _productCount = productCount;
  _result = result;
  _list.assign(result.Items.begin(), result.Items.end());
  // An item without an item_use row counts as 0 and so sorts behind the items with a positive
  // value.
  auto valueOf = [](int32_t key) {
    const auto* row = Zov::Table::Manager::item_use.GetItem(key);
    return row ? row->VALUE : 0;
  };
  auto isShipKind = [](int32_t key) {
    const auto* row = Zov::Table::Manager::item_use.GetItem(key);
    // Only the last two digits of KIND decide: 104 and 204 both match, 140 does not.
    return row && row->KIND % 100 == 4;
  };
  // Larger values come first, and among equal values the kind tested above goes ahead. Of three
  // items worth 600, 3600 and 3600, the last one of that kind, the order becomes the third, the
  // second, the first. Remaining ties keep the order of result.Items.
  std::stable_sort(_list.begin(), _list.end(), [&](const auto& a, const auto& b) {
    const int32_t va = valueOf(a.first), vb = valueOf(b.first);
    if (va != vb) return va > vb;
    return isShipKind(a.first) && !isShipKind(b.first);
  });
  SetText(LabelTime, ToLocalize(kTextCovered) + " : " +
                         Zov::Utility::String::Format::ToTimeText(result.AccSeconds,
                                                                  Zov::Utility::String::Format::Time::Auto));
  // Builds the rows through the two controller methods below, so _list and _result must already be
  // complete.
  if (ScrollView) ScrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
  // The rows' pooled icons draw above their rows.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

void UiPopupProductWithAccelerate::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  // One entry of the sample for each item. _list is a sorted copy of the same items, so the number
  // of rows matches the indices OnUpdateScrollViewInstance will use.
  for (size_t i = 0; i < _result.Items.size(); ++i) buildMeta.push_back(Sample);
}

void UiPopupProductWithAccelerate::OnUpdateScrollViewInstance(
    int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // The index refers to the sorted _list and not to _result.Items, whose order may differ.
  if (index < 0 || static_cast<size_t>(index) >= _list.size()) return;
  if (auto row = item.As<UiShortenTimeDetailItem>()) row->Set(_list[index].first, _list[index].second);
}

// Decides whether to warn about waste. The rate is a percentage taken off the items' total before
// comparing: with a rate of 10, items worth 5000 seconds still count 4500 against a production of
// 3600, so the player is asked; items worth 3800 count 3420 and go through at once.
void UiPopupProductWithAccelerate::OnClickConfirm() {
  if (_sending) return;
  const int32_t rate = Zov::Table::Manager::game_config.GetInt(kRemainRateKey);
  const float kept = static_cast<float>(100 - rate) * 0.01f * static_cast<float>(_result.AccSeconds);
  if (kept >= static_cast<float>(_result.ProductSeconds)) {
    // Even with that share set aside the items overshoot: ask first.
    Engine::Ref<UiPopupProductWithAccelerate> self(this);
    // An answer other than Yes leaves the offer open and sends nothing. _sending is not yet set
    // while the question is open, which is why ProcessImmediateAcc tests it again.
    Zov::UI_::OpenMessageBoxYesNo(ToLocalize(kTextWaste), [self](Result answer) {
      if (self && answer == Result::Yes) self->ProcessImmediateAcc();
    });
    return;
  }
  ProcessImmediateAcc();
}

// Places the order and, after a good answer, sends the items in a second request. The two cannot
// be joined or swapped, because the items are addressed to a task id that exists only in the first
// answer.
void UiPopupProductWithAccelerate::ProcessImmediateAcc() {
  if (_sending) return;
  _sending = true;
  Engine::Ref<UiPopupProductWithAccelerate> self(this);
  // A copy for the first handler, which captures no reference to the popup and so can finish its
  // work after the popup is gone.
  std::vector<std::pair<int32_t, int32_t>> items = _list;
  // The items the player chose go to the ordered production whatever is
  // open: the order is placed, and the items were confirmed for it.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<Protocol::ShipBuild>(_shipKey, _moduleId, _productCount, false),
      std::function<void(Protocol::ShipBuild&, const Vantel::Framework::UI::Opening&)>([items](Protocol::ShipBuild& call, const Vantel::Framework::UI::Opening&) {
        // A failed order ends here, so no items are spent without a production to spend them on.
        if (!call.IsSuccess()) return;
        if (call.Receive && call.Receive->task) {
          Zov::X::Dict<int32_t> use;
          // The request wants the item key as text: three pieces of item 5012 become "5012" with
          // the value 3.
          for (const auto& [key, count] : items) use[std::to_string(key)] = count;
          Net::Web::Manager::Send(std::make_shared<Protocol::InventoryBuildShip>(call.Receive->task->task_id, use),
                                  Lock::Delayed);
        } else {
          Debug::LogError("[UiPopupProductWithAccelerate]The ship build answer has no task: no items are used.");
        }
      }),
      [self](Protocol::ShipBuild& call) {
        // A failed order leaves the same offer open; the request pipeline reports why.
        if (!call.IsSuccess()) {
          // Lets the player press Confirm or Close again.
          self->_sending = false;
          return;
        }
        // The production is ordered: the offer is spent even when the answer
        // lacks the task the items would go to, or a second Confirm would
        // order it again.
        Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
          // Until this close, one frame later, _sending stays set and further presses are ignored.
          if (self) self->Close();
        });
      },
      nullptr, nullptr, Lock::Delayed);
}

// Closing turns down the items, not the production: the same ShipBuild request is sent as for
// Confirm, with no item request after it. The popup closes from the answer's handler, and _sending
// blocks a second press until then.
void UiPopupProductWithAccelerate::OnClickClose() {
  if (_sending) return;
  _sending = true;
  Engine::Ref<UiPopupProductWithAccelerate> self(this);
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Protocol::ShipBuild>(_shipKey, _moduleId, _productCount, false),
                               [self](Protocol::ShipBuild&) {
                                 self->Close();
                               },
                               nullptr, nullptr, Lock::Delayed);
}

// The mark is stored first and then the offer is declined as with the Close button, so ticking the
// toggle also orders the production without items. Unticking only clears the mark.
void UiPopupProductWithAccelerate::OnChangeToggle(bool on) {
  IsDisablePopupToday(on);
  if (on) OnClickClose();
}

// ---- where items are had ----

UiPopupShortenTimeAcquisition::UiPopupShortenTimeAcquisition(const UiPopupShortenTimeAcquisition& other)
    : PopupContent(other),
      LabelTitle(other.LabelTitle),
      LabelDesc(other.LabelDesc),
      LabelAcquisitionTitle(other.LabelAcquisitionTitle),
      LabelShopDesc(other.LabelShopDesc),
      LabelClanShopDesc(other.LabelClanShopDesc),
      LabelPackageDesc(other.LabelPackageDesc),
      ButtonClose(other.ButtonClose),
      ButtonShopMove(other.ButtonShopMove),
      ButtonClanShopMove(other.ButtonClanShopMove),
      ButtonPackageMove(other.ButtonPackageMove) {}

UiPopupShortenTimeAcquisition::~UiPopupShortenTimeAcquisition() = default;

void UiPopupShortenTimeAcquisition::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // The labels share one type and can go through one list; a new reference member has to be
  // reported here as well.
  for (auto* r : {&LabelTitle, &LabelDesc, &LabelAcquisitionTitle, &LabelShopDesc, &LabelClanShopDesc, &LabelPackageDesc}) {
    v(*r);
  }
  v(ButtonClose);
  v(ButtonShopMove);
  v(ButtonClanShopMove);
  v(ButtonPackageMove);
}

// Wires the buttons of the popup that names the places to get items. Each of the three move
// buttons closes this popup first and then opens its target or a message.
void UiPopupShortenTimeAcquisition::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupShortenTimeAcquisition> self(this);
  if (ButtonClose) {
    Extension::SetClickEvent(ButtonClose, [self] {
      if (self) self->Close();
    });
  }
  if (ButtonShopMove) {
    Extension::SetClickEvent(ButtonShopMove, [self] {
      if (self) self->Close();
      Zov::Scene::Ui::Content::Inventory::UiInventoryMain::OpenWithStore(kStoreBuff);
    });
  }
  if (ButtonClanShopMove) {
    Extension::SetClickEvent(ButtonClanShopMove, [self] {
      if (self) self->Close();
      // The guild store is opened only for a player who has joined a guild; others get a message
      // in its place. The popup is closed in both cases.
      if (Zov::Data::Manager::Guild::IsGuildJoined()) {
        ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode,
                      std::string("Zov.Shortcut.Node.Guild.OpenUiGuildStore"), false, nullptr);
      } else {
        Zov::UI_::OpenMessageBoxOk(ToLocalize(kTextNoGuild));
      }
    });
  }
  if (ButtonPackageMove) {
    Extension::SetClickEvent(ButtonPackageMove, [self] {
      if (self) self->Close();
      // This notice is passed on as it stands, without the ToLocalize lookup the other texts go
      // through.
      Zov::UI_::OpenMessageBoxOk(kPackageNotice);
    });
  }
  SetText(LabelTitle, ToLocalize(kTextTitle));
  // Both headings use the same text number.
  SetText(LabelAcquisitionTitle, ToLocalize(kTextTitle));
  SetText(LabelDesc, ToLocalize(kTextDesc));
  SetText(LabelShopDesc, ToLocalize(kTextShop));
  SetText(LabelClanShopDesc, ToLocalize(kTextClanShop));
  SetText(LabelPackageDesc, ToLocalize(kTextPackage));
  // The three move buttons share one caption; the close button is not given a text here.
  for (const auto& button : {ButtonShopMove, ButtonClanShopMove, ButtonPackageMove}) SetButtonText(button, kTextMove);
}

}  // namespace Zov::Scene::Ui::Content::Popup::ShortenTime
