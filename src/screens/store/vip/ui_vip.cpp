// The VIP page, its row of grade cards and its grade indicator.
#include "screens/store/vip/ui_vip.h"

#include <algorithm>
#include <memory>

#include "data/state/base/inventory_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/vip.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "screens/store/vip/ui_vip_card.h"
#include "screens/store/vip/ui_vip_item_buy_and_use.h"
#include "screens/store/vip/ui_vip_store.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::VIP {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Zov::Extension::ToLocalize;
using VipData = Zov::Data::Manager::VIP;
using VipRow = UiFrameScrollViewHorizontal;
using VipIndicator = UiFrameIndicator;
using VipIndicatorItem = UiFrameIndicatorItem;
using VipPage = UiVIP;

// Localization ids of the activate and point button labels, set once in InitializePage.
constexpr int32_t kTextActivate = 102361;
constexpr int32_t kTextPoint = 102362;
constexpr int32_t kVipHelpList = 30040001;
// Compared with the CODE column of the item table, not with the item's Id; VipRefreshPointReddot
// reads the row first to get from one to the other.
constexpr int32_t kVipPointItemCode = 1303;
// The initializer runs the registrations once, during static initialization. The constructors
// below mention the constant so that it counts as used. Each string is the name a field is
// registered under, separate from the C++ member name, so renaming a member must leave its string
// alone unless the templates change too.
const bool kVipPageTypes = [] {
  Engine::TemplateTypes::Register<VipRow>(VipRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeScrollviewItemHorizontal", &VipRow::uiframeScrollviewItemHorizontal)
      .Field("table", &VipRow::table);
  Engine::TemplateTypes::Register<VipIndicatorItem>(VipIndicatorItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>();
  Engine::TemplateTypes::Register<VipIndicator>(VipIndicator::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeIndicatorItem", &VipIndicator::uiframeIndicatorItem);
  Engine::TemplateTypes::Register<VipPage>(VipPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetVipActive", &VipPage::widgetVipActive)
      .Field("spriteVipName", &VipPage::spriteVipName)
      .Field("spriteSvipName", &VipPage::spriteSvipName)
      .Field("labelVipGrade", &VipPage::labelVipGrade)
      .Field("buttonExtendVipTime", &VipPage::buttonExtendVipTime)
      .Field("labelLeftTime", &VipPage::labelLeftTime)
      .Field("widgetVipInactive", &VipPage::widgetVipInactive)
      .Field("buttonVipActivate", &VipPage::buttonVipActivate)
      .Field("labelVipActivateButton", &VipPage::labelVipActivateButton)
      .Field("progressbarVipExperience", &VipPage::progressbarVipExperience)
      .Field("labelVipExperience", &VipPage::labelVipExperience)
      .Field("buttonLeft", &VipPage::buttonLeft)
      .Field("buttonRight", &VipPage::buttonRight)
      .Field("buttonVipPoint", &VipPage::buttonVipPoint)
      .Field("labelVipPointButton", &VipPage::labelVipPointButton)
      .Field("reddot", &VipPage::reddot)
      .Field("buttonVipShop", &VipPage::buttonVipShop)
      .Field("labelVipShopButton", &VipPage::labelVipShopButton)
      .Field("uiframeScrollviewHorizontal", &VipPage::uiframeScrollviewHorizontal)
      .Field("uiframeIndicator", &VipPage::uiframeIndicator);
  // Connects the content page's right top button message to this page by name; no direct call to
  // the handler appears in this code.
  Engine::Messages::Register<VipPage>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                      &VipPage::OnClickContentPageRightTopButton);
  return true;
}();

// Parts of a template may be absent, so a null reference is skipped. Callers can pass fields
// straight in without testing them.
template <class C>
void VipPageShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

// Shows ten cards until grade 10 is reached, then up to twenty, capped by the top grade. With a
// top grade of 15, grade 9 gives min(10, 15) = 10 cards and grade 10 gives min(20, 15) = 15.
int32_t VipCardCount(int32_t grade, int32_t maxGrade) { return std::min(grade < 10 ? 10 : 20, maxGrade); }

// A maximum of 0 means there is no range to show, so both numbers become dashes, whatever the
// experience is.
std::string VipExperienceText(int32_t experience, int32_t maxExperience) {
  if (maxExperience == 0) return "- / -";
  return X::ToNumberWithComma(int64_t{experience}) + " / " + X::ToNumberWithComma(int64_t{maxExperience});
}

// The two sprite lists are exclusive: one is shown and the other hidden on the same flag. They are
// lists because the same mark can appear several times on a page, and each copy has to switch
// together.
void VipShowGrade(const std::vector<Engine::Ref<Widgets::Sprite>>& vipName,
                  const std::vector<Engine::Ref<Widgets::Sprite>>& svipName,
                  const std::vector<Engine::Ref<Widgets::Label>>& grade) {
  const bool svip = VipData::IsSVIP();
  for (auto& s : svipName) VipPageShow(s, svip);
  for (auto& s : vipName) VipPageShow(s, !svip);
  for (auto& l : grade) X::SetText(l, VipData::GradeName());
}

// IsActive is read once, so the two widgets cannot disagree even if the state changes between the
// calls.
void VipShowActive(const Engine::Ref<Widgets::Widget>& active, const Engine::Ref<Widgets::Widget>& inactive) {
  const bool on = VipData::IsActive();
  VipPageShow(active, on);
  VipPageShow(inactive, !on);
}

// The range is set before the value so that the bar takes the value against the new maximum and
// not the one of the previous grade. With a maximum of 0 the label shows dashes and the bar gets
// the range 0 to 0.
void VipShowExperience(const Engine::Ref<Widgets::Label>& label,
                       const Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt>& bar) {
  const int32_t max = VipData::MaxExperience();
  X::SetText(label, VipExperienceText(VipData::Experience(), max));
  if (bar) {
    bar->SetMinMax(0, max);
    bar->SetValue(VipData::Experience());
  }
}

// At the top grade with full experience the mark is cleared without looking at the inventory, as
// point items can raise nothing further. Otherwise one held stack with the point item code is
// enough. A missing inventory, an empty slot, an item without a table row and a count of 0 all
// leave the mark at "0".
void VipRefreshPointReddot(const Engine::Ref<Zov::Scene::Ui::Content::UiReddot>& reddot) {
  if (!reddot) return;
  if (VipData::IsMaxGradeAndExperience()) {
    reddot->Set(std::string("0"));
    return;
  }
  bool held = false;
  if (auto inventory = Zov::Data::Manager::Common::Inventory()) {
    for (const auto& [key, item] : inventory->Items) {
      const auto* row = item ? Zov::Table::Manager::item_base.GetItem(item->Id) : nullptr;
      if (row && row->CODE == kVipPointItemCode && item->Count > 0) {
        held = true;
        break;
      }
    }
  }
  reddot->Set(held ? std::string("dot") : std::string("0"));
}

// ---- grade cards ----

VipRow::UiFrameScrollViewHorizontal() { (void)kVipPageTypes; }
// Copies the template references alone. The cards, the pool and the centring listener belong to
// one instance, and a clone makes its own in Awake.
VipRow::UiFrameScrollViewHorizontal(const UiFrameScrollViewHorizontal& other)
    : UiFrame(other), uiframeScrollviewItemHorizontal(other.uiframeScrollviewItemHorizontal), table(other.table) {}
// The listener sits on the table's component, which may outlive this row, so it is taken off here.
// An id of 0 means none was added.
VipRow::~UiFrameScrollViewHorizontal() {
  if (_centerOnChild && _centerListener != 0) _centerOnChild->onCenter.RemoveListener(_centerListener);
}

// Runs its set-up once, guarded by _created, because SetCount calls it too when the row is filled
// before the engine has woken it. A second pass would add a second centring listener.
void VipRow::Awake() {
  UiFrame::Awake();
  if (_created) return;
  _created = true;
  VipPageShow(uiframeScrollviewItemHorizontal, false);
  if (table) _centerOnChild = table->GetComponent<Widgets::CenterOnChild>();
  Engine::Ref<VipRow> self(this);
  if (_centerOnChild) {
    _centerListener = _centerOnChild->onCenter.AddListener([self](Engine::Ref<Engine::SceneObject> centered) {
      if (self) self->OnCenter(centered);
    });
  }
}

// Rebuilds the row by parking the current cards and handing them out again, creating new ones just
// when the pool runs dry. Going from 10 cards to 15 reuses 10 and instantiates 5. A count of 0 or
// less leaves the row empty.
Engine::Ref<VipRow> VipRow::SetCount(int32_t count) {
  if (!_created) Awake();
  for (auto& card : visibleItems) {
    if (!card) continue;
    DevKit_::UI_::ParkOwnClone(card);
    pool.push_back(card);
  }
  visibleItems.clear();
  count = std::min(count, VipData::MaxGrade());
  const int32_t first = VipData::MinGrade();
  for (int32_t grade = first; grade < first + count && uiframeScrollviewItemHorizontal && table; ++grade) {
    Engine::Ref<UiFrameScrollViewItemHorizontal> card;
    // The pool is emptied from its back, so cards come out in reverse: after ten cards were parked
    // in grade order, the old grade 10 card becomes the new grade 1 card. This is why each card is
    // moved to the last sibling place below and given its grade afresh.
    if (!pool.empty()) {
      card = pool.back();
      pool.pop_back();
    } else {
      card = Engine::Instantiate(uiframeScrollviewItemHorizontal, table->transform());
    }
    if (!card) continue;
    // A reused card may carry the position and scale of its last use, so both are reset after it
    // is attached to the table.
    card->transform()->SetParent(table->transform(), false);
    card->transform()->localPosition(Engine::Vector3(0, 0, 0));
    card->transform()->localScale(Engine::Vector3(1, 1, 1));
    // The table lays the cards out by grade, ascending.
    card->transform()->SetAsLastSibling();
    DevKit_::UI_::HandOutOwnClone(card);
    card->SetGrade(grade);
    visibleItems.push_back(card);
  }
  // The cards are laid out before centring, since GoTo centres on a card's transform and needs its
  // final place. Each rebuild thus brings the view back to the player's own grade.
  if (table) table->Reposition();
  GoTo(VipData::Grade());
  return Engine::Ref<VipRow>(this);
}

// Redraws the cards in place, keeping their grades and the view position. The page uses it when
// privileges change and no rebuild is needed.
Engine::Ref<VipRow> VipRow::Refresh() {
  for (auto& card : visibleItems) {
    if (card) card->Refresh();
  }
  return Engine::Ref<VipRow>(this);
}

// The inner max keeps the upper bound from falling below the lower one, for which std::clamp has
// undefined behaviour. Centring is reported back through OnCenter, which then updates the
// indicator.
void VipRow::GoTo(int32_t grade) {
  grade = std::clamp(grade, VipData::MinGrade(), std::max(VipData::MinGrade(), VipData::MaxGrade()));
  if (!_centerOnChild) return;
  for (auto& card : visibleItems) {
    if (card && card->Grade() == grade) {
      _centerOnChild->CenterOn(card->transform());
      return;
    }
  }
  // No card of that grade: the view stays where it is.
}

// Reports a grade once per change. _viewGrade is stored before OnMove runs, because OnMove selects
// on the indicator, which can call GoTo and end up here again; the repeated grade then stops at
// the test above.
void VipRow::OnCenter(const Engine::Ref<Engine::SceneObject>& centered) {
  if (!centered) return;
  auto card = centered->GetComponent<UiFrameScrollViewItemHorizontal>();
  if (!card || card->Grade() == _viewGrade) return;
  _viewGrade = card->Grade();
  if (OnMove) OnMove(_viewGrade);
}

// Parked cards are reported as well as visible ones, since the pool still holds them. A new
// reference field has to be added here too.
void VipRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeScrollviewItemHorizontal);
  v(table);
  v(_centerOnChild);
  for (auto& card : visibleItems) v(card);
  for (auto& card : pool) v(card);
}

// ---- indicator ----

VipIndicatorItem::UiFrameIndicatorItem() { (void)kVipPageTypes; }
// The toggle and widget are left out so that a clone looks up those on its own object and does not
// drive the template's.
VipIndicatorItem::UiFrameIndicatorItem(const UiFrameIndicatorItem& other) : UiFrame(other), Grade(other.Grade) {}
VipIndicatorItem::~UiFrameIndicatorItem() {
  if (_toggle && _toggleListener != 0) _toggle->OnToggleChange.RemoveListener(_toggleListener);
}

// Called from Awake and also from SetSelect and SetSize, as an item may be set up before it wakes.
// _found is set first, so an item without a toggle is not searched again.
void VipIndicatorItem::FindParts() {
  if (_found) return;
  _found = true;
  _toggle = GetComponent<DevKit_::Toggle_::ElementToggle>();
  _widget = GetComponent<Widgets::Widget>();
  if (!_toggle) return;
  // A clone of the item template copies the template's listeners: start clean.
  _toggle->OnToggleChange.RemoveAllListeners();
  Engine::Ref<VipIndicatorItem> self(this);
  // Grade is read when the toggle changes, not when the listener is added, so a pooled item given
  // a new grade reports the new one. OnSelect can be empty while the item is parked.
  _toggleListener = _toggle->OnToggleChange.AddListener([self](bool isOn) {
    if (self && self->OnSelect) self->OnSelect(self->Grade, isOn);
  });
}

void VipIndicatorItem::Awake() {
  UiFrame::Awake();
  FindParts();
}

Engine::Ref<VipIndicatorItem> VipIndicatorItem::SetGrade(int32_t grade) {
  Grade = grade;
  return Engine::Ref<VipIndicatorItem>(this);
}

bool VipIndicatorItem::IsSelect() const { return _toggle && _toggle->IsToggle(); }

// An unchanged state is not set again, which keeps a repeated selection from raising another
// change event.
Engine::Ref<VipIndicatorItem> VipIndicatorItem::SetSelect(bool isSelect) {
  FindParts();
  if (_toggle && _toggle->IsToggle() != isSelect) _toggle->SetToggle(isSelect, true);
  return Engine::Ref<VipIndicatorItem>(this);
}

// The collider is resized after the width so that the touch area matches the new size.
Engine::Ref<VipIndicatorItem> VipIndicatorItem::SetSize(int32_t size) {
  FindParts();
  if (_widget) {
    _widget->width(size);
    _widget->ResizeCollider();
  }
  return Engine::Ref<VipIndicatorItem>(this);
}

void VipIndicatorItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(_toggle);
  v(_widget);
}

VipIndicator::UiFrameIndicator() { (void)kVipPageTypes; }
VipIndicator::UiFrameIndicator(const UiFrameIndicator& other)
    : UiFrame(other), uiframeIndicatorItem(other.uiframeIndicatorItem) {}

// One-time set-up, reached from Awake or from an earlier SetCount. The guard matters most for the
// OnSelect listener at the end, which would otherwise be added twice.
void VipIndicator::FindParts() {
  if (_created) return;
  _created = true;
  _table = GetComponent<Widgets::Table>();
  if (auto parent = transform()->parent()) _parentWidget = parent->sceneObject()->GetComponent<Widgets::Widget>();
  VipPageShow(uiframeIndicatorItem, false);
  if (_table) {
    _table->sorting = Widgets::Table::Sorting::Custom;
    // By grade, ascending.
    _table->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
      auto ia = a ? a->sceneObject()->GetComponent<VipIndicatorItem>() : Engine::Ref<VipIndicatorItem>();
      auto ib = b ? b->sceneObject()->GetComponent<VipIndicatorItem>() : Engine::Ref<VipIndicatorItem>();
      // Entries without an indicator item sort last, and two such entries count as equal, which
      // keeps the comparison a valid strict ordering.
      if (!ia || !ib) return static_cast<bool>(ia) && !ib;
      return ia->Grade < ib->Grade;
    };
  }
  // A grade chosen on the indicator is selected on it too.
  Engine::Ref<VipIndicator> self(this);
  OnSelect.AddListener([self](int32_t grade) {
    if (self) self->SetSelect(grade);
  });
}

void VipIndicator::Awake() {
  UiFrame::Awake();
  FindParts();
}

// Parks the old items, hands out one per grade with an equal share of the parent's width, then
// selects the player's grade.
Engine::Ref<VipIndicator> VipIndicator::SetCount(int32_t count) {
  FindParts();
  for (auto& item : visibleItems) {
    if (!item) continue;
    item->SetSelect(false);
    DevKit_::UI_::ParkOwnClone(item);
    // Cleared so that a parked item can no longer report to the indicator.
    item->OnSelect = nullptr;
    pool.push_back(item);
  }
  visibleItems.clear();
  // One item per grade from the lowest to the top one, as the cards: the top
  // grade has its own item to light.
  count = std::min(count, VipData::MaxGrade() - VipData::MinGrade() + 1);
  const int32_t first = VipData::MinGrade();
  const float parentWidth = _parentWidget ? static_cast<float>(_parentWidget->width()) : 0.0f;
  const float padding = _table ? _table->padding.x : 0.0f;
  Engine::Ref<VipIndicator> self(this);
  for (int32_t grade = first; grade < first + count && uiframeIndicatorItem; ++grade) {
    Engine::Ref<VipIndicatorItem> item;
    if (!pool.empty()) {
      item = pool.back();
      pool.pop_back();
    } else {
      item = Engine::Instantiate(uiframeIndicatorItem, transform());
    }
    if (!item) continue;
    item->transform()->SetParent(transform(), false);
    item->transform()->localPosition(Engine::Vector3(0, 0, 0));
    item->transform()->localScale(Engine::Vector3(1, 1, 1));
    DevKit_::UI_::HandOutOwnClone(item);
    item->SetGrade(grade);
    // Done before OnSelect is attached below. A reused item that is still on can thus be switched
    // off without OnSelectAction answering, which would turn the selected grade on again.
    item->SetSelect(false);
    // Takes a margin of 20 and the gaps between items from the parent's width, then divides
    // evenly. For width 520, padding 5 and 10 items: 520 - 20 - 45 = 455, and 455 / 10 gives 45,
    // the remainder being dropped. The loop runs only for a count of at least 1, so the divisor is
    // not 0.
    const int32_t span = static_cast<int32_t>(parentWidth - 20.0f - padding * static_cast<float>(count - 1));
    item->SetSize(span / count);
    item->OnSelect = [self](int32_t g, bool on) {
      if (self) self->OnSelectAction(g, on);
    };
    visibleItems.push_back(item);
  }
  // Selecting comes after the loop so that all items exist when one is lit and the others are
  // switched off.
  SetSelect(VipData::Grade());
  if (_table) _table->Reposition();
  return Engine::Ref<VipIndicator>(this);
}

// Sets each item on or off by comparing grades. Moving from 3 to 5, item 3 is visited first and,
// on reporting its change, is turned on again as the selected one; item 5 then becomes selected
// and raises OnSelect, whose listener runs this method again and switches 3 off.
Engine::Ref<VipIndicator> VipIndicator::SetSelect(int32_t grade) {
  grade = std::clamp(grade, VipData::MinGrade(), std::max(VipData::MinGrade(), VipData::MaxGrade()));
  // A copy: a change of one item may select through the event again.
  const auto items = visibleItems;
  for (const auto& item : items) {
    if (item) item->SetSelect(item->Grade == grade);
  }
  return Engine::Ref<VipIndicator>(this);
}

// Makes the items behave as a radio group. _selectedGrade is stored before the event goes out, so
// selections made by its listeners for the same grade do not raise it again.
void VipIndicator::OnSelectAction(int32_t grade, bool isSelect) {
  if (isSelect && grade != _selectedGrade) {
    _selectedGrade = grade;
    OnSelect.Invoke(grade);
    return;
  }
  if (!isSelect && grade == _selectedGrade) {
    // The selected item cannot be switched off.
    for (const auto& item : visibleItems) {
      if (item && item->Grade == grade) item->SetSelect(true);
    }
  }
}

void VipIndicator::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeIndicatorItem);
  v(_table);
  v(_parentWidget);
  for (auto& item : visibleItems) v(item);
  for (auto& item : pool) v(item);
}

// ---- page ----

VipPage::UiVIP() { (void)kVipPageTypes; }
// The callbacks and the awake flag are not copied; a cloned page sets up its own in InitializePage
// and OnWakeUp.
VipPage::UiVIP(const UiVIP& other)
    : UiPageForZov(other), widgetVipActive(other.widgetVipActive), widgetVipInactive(other.widgetVipInactive),
      spriteVipName(other.spriteVipName), spriteSvipName(other.spriteSvipName), labelVipGrade(other.labelVipGrade),
      buttonExtendVipTime(other.buttonExtendVipTime), buttonVipActivate(other.buttonVipActivate),
      buttonLeft(other.buttonLeft), buttonRight(other.buttonRight), buttonVipPoint(other.buttonVipPoint),
      buttonVipShop(other.buttonVipShop), labelLeftTime(other.labelLeftTime),
      labelVipActivateButton(other.labelVipActivateButton), labelVipExperience(other.labelVipExperience),
      labelVipPointButton(other.labelVipPointButton), labelVipShopButton(other.labelVipShopButton),
      progressbarVipExperience(other.progressbarVipExperience), reddot(other.reddot),
      uiframeScrollviewHorizontal(other.uiframeScrollviewHorizontal), uiframeIndicator(other.uiframeIndicator) {}

// Keeps the two timer callbacks with the page after InitializePage has passed them to the VIP
// information.
struct VipPage::Bindings {
  Zov::Data::Callback<Vantel::Utility::ITimer> deactivate;
  Zov::Data::Callback<Vantel::Utility::ITimer> activeUpdate;
};

// Defined below Bindings because std::unique_ptr needs the complete type to destroy what it holds.
VipPage::~UiVIP() = default;

// Wires the parts together once: row and indicator, buttons, timers and data events. Values are
// filled in later, by OnWakeUp.
void VipPage::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelVipPointButton, kTextPoint);
  X::SetLocalized(labelVipActivateButton, kTextActivate);
  Engine::Ref<VipPage> self(this);
  // The two parts drive each other: choosing on the indicator scrolls the row, and scrolling the
  // row selects on the indicator. The circle ends because each side ignores a grade it already
  // holds, in _selectedGrade and _viewGrade.
  if (uiframeIndicator && uiframeScrollviewHorizontal) {
    uiframeIndicator->OnSelect.AddListener([self](int32_t grade) {
      if (self && self->uiframeScrollviewHorizontal) self->uiframeScrollviewHorizontal->GoTo(grade);
    });
    uiframeScrollviewHorizontal->OnMove = [self](int32_t grade) {
      if (self && self->uiframeIndicator) self->uiframeIndicator->SetSelect(grade);
    };
  }
  X::SetClickEvent(buttonLeft, [self] {
    if (self && self->uiframeScrollviewHorizontal) self->uiframeScrollviewHorizontal->GoToBefore();
  });
  X::SetClickEvent(buttonRight, [self] {
    if (self && self->uiframeScrollviewHorizontal) self->uiframeScrollviewHorizontal->GoToNext();
  });
  X::SetClickEvent(buttonVipShop, [] { OpenVipStore(); });
  X::SetClickEvent(buttonVipPoint, [] { OpenVipItemPage(Zov::Data::Target::EnumVIPProductType::Point); });
  // Activating and extending open the same item page with the same product type; which button can
  // be seen depends on the active state.
  X::SetClickEvent(buttonVipActivate, [] { OpenVipItemPage(Zov::Data::Target::EnumVIPProductType::Active); });
  X::SetClickEvent(buttonExtendVipTime, [] { OpenVipItemPage(Zov::Data::Target::EnumVIPProductType::Active); });
  _bindings = std::make_unique<Bindings>();
  // The timer can run out while the page sleeps. Skipping it then loses nothing, as OnWakeUp reads
  // the state again.
  _bindings->deactivate = Zov::Data::MakeCallback<Vantel::Utility::ITimer>([self](const auto&) {
    if (!self || !self->_awake) return;
    const bool active = VipData::IsActive();
    VipPageShow(self->widgetVipActive, active);
    VipPageShow(self->widgetVipInactive, !active);
  });
  // This callback is what writes the remaining time; UpdateByVIPData does not touch that label.
  _bindings->activeUpdate = Zov::Data::MakeCallback<Vantel::Utility::ITimer>([self](const auto& timer) {
    if (self && self->_awake && timer) X::SetDHMSFromTicks(self->labelLeftTime, timer->RemainTicks());
  });
  if (auto information = VipData::Information()) {
    information->AddOnDeactivate(Engine::Ref<Engine::Component>(this), _bindings->deactivate);
    information->AddOnActivateUpdate(Engine::Ref<Engine::Component>(this), _bindings->activeUpdate);
  }
  // Three events with three scopes: VIP information rebuilds the whole page, a privilege change
  // redraws the cards, and an inventory change affects just the red dot.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::VIPInformation>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->UpdateByVIPData(); }, EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::VIPPrivilege>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (self && self->uiframeScrollviewHorizontal) self->uiframeScrollviewHorizontal->Refresh();
      },
      EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Inventory>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->RefreshVIPPointItemReddot(); },
      EventBind::WakeUpAndSleep);
}

// The title and content type belong to the surrounding content page, if there is one. Existing
// contents are kept and two fields changed, then the shell is refreshed to show them.
void VipPage::OnOpen() {
  UiPageForZov::OnOpen();
  if (auto shell = FindParentUpwards<Zov::Scene::Ui::UiContentPage>()) {
    if (!shell->Contents) shell->Contents = std::make_shared<Zov::Scene::Ui::UiContentPage::ContentData>();
    shell->Contents->ContentType = Zov::Scene::Ui::UiContentPage::EContentType::information;
    shell->Contents->Title = ToLocalize(kTextTitle);
    shell->Refresh();
  }
  Zov::Scene::Ui::ReportTriggerUI("UiVIP", true);
}

// Reports the closing before the base class closes the page, mirroring OnOpen, which reports after
// the base has opened it.
void VipPage::OnClose() {
  Zov::Scene::Ui::ReportTriggerUI("UiVIP", false);
  UiPageForZov::OnClose();
}

// Redraws everything, since changes made during sleep were not shown.
void VipPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  _awake = true;
  UpdateByVIPData();
}

// The flag is cleared first, so a timer callback arriving while the base goes to sleep is already
// ignored.
void VipPage::OnSleep() {
  _awake = false;
  UiPageForZov::OnSleep();
}

// The row is filled before the indicator because the indicator's SetCount selects a grade, which
// can make the row scroll to that card. For grade 12 of 15, both get 15 entries.
void VipPage::UpdateByVIPData() {
  VipShowGrade(spriteVipName, spriteSvipName, labelVipGrade);
  VipShowActive(widgetVipActive, widgetVipInactive);
  VipShowExperience(labelVipExperience, progressbarVipExperience);
  const int32_t cards = VipCardCount(VipData::Grade(), VipData::MaxGrade());
  if (uiframeScrollviewHorizontal) uiframeScrollviewHorizontal->SetCount(cards);
  // The indicator gets as many grades as the cards (the design leaves its count open).
  if (uiframeIndicator) uiframeIndicator->SetCount(cards);
  RefreshVIPPointItemReddot();
}

void VipPage::RefreshVIPPointItemReddot() { VipRefreshPointReddot(reddot); }

void VipPage::OnClickContentPageRightTopButton() { UI_::OpenHelpList(kVipHelpList); }

// Visits the single references and each entry of the sprite and label lists; the row and the
// indicator report their own children themselves.
void VipPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetVipActive);
  v(widgetVipInactive);
  for (auto& s : spriteVipName) v(s);
  for (auto& s : spriteSvipName) v(s);
  for (auto& l : labelVipGrade) v(l);
  for (auto* ref : {&buttonExtendVipTime, &buttonVipActivate, &buttonLeft, &buttonRight, &buttonVipPoint, &buttonVipShop}) {
    v(*ref);
  }
  for (auto* ref : {&labelLeftTime, &labelVipActivateButton, &labelVipExperience, &labelVipPointButton,
                    &labelVipShopButton}) {
    v(*ref);
  }
  v(progressbarVipExperience);
  v(reddot);
  v(uiframeScrollviewHorizontal);
  v(uiframeIndicator);
}

}  // namespace Zov::Scene::Ui::Content::VIP
