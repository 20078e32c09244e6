// The convergence list's categories and rows, and the detail page's catalysts.
#include "screens/nuclear/catalyst/ui_catalytic_slot.h"

#include <utility>

#include "data/state/base/module_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/nuclear/ui_catalytic_effect_info_item.h"
#include "screens/base/module/nuclear/ui_frame_nuclear_information.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/nuclear/catalyst/nuclear_catalyst_common.h"
#include "screens/nuclear/catalyst/nuclear_store_seams.h"
#include "screens/nuclear/catalyst/ui_popup_catalytic_buy_sell.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Zov::Extension::ToLocalize;
using CatalyticRow = UiCatalyticSlotItem;
using CatalyticCategory = UiCatalyticSlot;
using CatalyticNeed = UiCatalyticDeailSlotItem;
using State = T::nuclearData::ConvergenceState;

// Registration runs as a side effect of initialising this constant, before any of the three frames
// is used by name. Each entry ties a field name in the template data to a member, so a renamed
// string leaves that member unfilled.
const bool kCatalyticSlotTypes = [] {
  Engine::TemplateTypes::Register<CatalyticRow>(CatalyticRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItem", &CatalyticRow::uiframeItem)
      .Field("widgetOperationOn", &CatalyticRow::widgetOperationOn)
      .Field("labelOperationOn", &CatalyticRow::labelOperationOn)
      .Field("buttonDetail", &CatalyticRow::buttonDetail)
      .Field("spriteIconConvegence", &CatalyticRow::spriteIconConvegence)
      .Field("labelConvegenceName", &CatalyticRow::labelConvegenceName)
      .Field("buttonActive", &CatalyticRow::buttonActive)
      .Field("labelActiveButton", &CatalyticRow::labelActiveButton)
      .Field("buttonDeactive", &CatalyticRow::buttonDeactive)
      .Field("labelDeactiveButton", &CatalyticRow::labelDeactiveButton)
      .Field("widgetLockConvergence", &CatalyticRow::widgetLockConvergence)
      .Field("labelLockConvergence", &CatalyticRow::labelLockConvergence)
      .Field("widgetLackResource", &CatalyticRow::widgetLackResource)
      .Field("labelLackResource", &CatalyticRow::labelLackResource)
      .Field("widgetEffectList", &CatalyticRow::widgetEffectList)
      .Field("gridEffectList", &CatalyticRow::gridEffectList)
      .Field("uiframeEffectItem", &CatalyticRow::uiframeEffectItem)
      .Field("widgetLock", &CatalyticRow::widgetLock)
      .Field("buttonUnlock", &CatalyticRow::buttonUnlock)
      .Field("labelUnlockButton", &CatalyticRow::labelUnlockButton)
      .Field("widgetBronze", &CatalyticRow::widgetBronze)
      .Field("labelBronzePrice", &CatalyticRow::labelBronzePrice)
      .Field("widgetSilver", &CatalyticRow::widgetSilver)
      .Field("labelSilverPrice", &CatalyticRow::labelSilverPrice)
      .Field("widgetGold", &CatalyticRow::widgetGold)
      .Field("labelGoldPrice", &CatalyticRow::labelGoldPrice);
  Engine::TemplateTypes::Register<CatalyticCategory>(CatalyticCategory::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeCategory", &CatalyticCategory::uiframeCategory)
      .Field("spriteListIcon", &CatalyticCategory::spriteListIcon)
      .Field("labelListGrade", &CatalyticCategory::labelListGrade)
      .Field("labelListName", &CatalyticCategory::labelListName)
      .Field("widgetItemList", &CatalyticCategory::widgetItemList)
      .Field("uiframeItem", &CatalyticCategory::uiframeItem)
      .Field("tableItemList", &CatalyticCategory::tableItemList);
  Engine::TemplateTypes::Register<CatalyticNeed>(CatalyticNeed::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeCatalysts", &CatalyticNeed::uiframeCatalysts)
      .Field("spriteIcon", &CatalyticNeed::spriteIcon)
      .Field("labelName", &CatalyticNeed::labelName)
      .Field("widgetMoney", &CatalyticNeed::widgetMoney)
      .Field("widgetBronze", &CatalyticNeed::widgetBronze)
      .Field("labelBronzePrice", &CatalyticNeed::labelBronzePrice)
      .Field("widgetSilver", &CatalyticNeed::widgetSilver)
      .Field("labelSilverPrice", &CatalyticNeed::labelSilverPrice)
      .Field("widgetGold", &CatalyticNeed::widgetGold)
      .Field("labelGoldPrice", &CatalyticNeed::labelGoldPrice)
      .Field("labelOwned", &CatalyticNeed::labelOwned);
  return true;
}();

// Turns an empty reference into an empty transform, so callers can pass a field that the template
// left unbound without testing it first.
template <class C>
Engine::Ref<Engine::Transform> CatalyticSlotTransformOf(const Engine::Ref<C>& c) {
  return c ? c->transform() : Engine::Ref<Engine::Transform>();
}

}  // namespace

// ---- convergence row ----

CatalyticRow::UiCatalyticSlotItem(const UiCatalyticSlotItem& other)
    : UiFrame(other), IUiFrameHandler(other), uiframeItem(other.uiframeItem),
      widgetOperationOn(other.widgetOperationOn), labelOperationOn(other.labelOperationOn),
      buttonDetail(other.buttonDetail), spriteIconConvegence(other.spriteIconConvegence),
      labelConvegenceName(other.labelConvegenceName), buttonActive(other.buttonActive),
      buttonDeactive(other.buttonDeactive), labelActiveButton(other.labelActiveButton),
      labelDeactiveButton(other.labelDeactiveButton), widgetLockConvergence(other.widgetLockConvergence),
      widgetLackResource(other.widgetLackResource), labelLockConvergence(other.labelLockConvergence),
      labelLackResource(other.labelLackResource), widgetEffectList(other.widgetEffectList),
      gridEffectList(other.gridEffectList), uiframeEffectItem(other.uiframeEffectItem), widgetLock(other.widgetLock),
      buttonUnlock(other.buttonUnlock), labelUnlockButton(other.labelUnlockButton), widgetBronze(other.widgetBronze),
      widgetSilver(other.widgetSilver), widgetGold(other.widgetGold), labelBronzePrice(other.labelBronzePrice),
      labelSilverPrice(other.labelSilverPrice), labelGoldPrice(other.labelGoldPrice) {}

// Reading the flag gives the registration constant a use; its value does not matter.
CatalyticRow::~UiCatalyticSlotItem() { (void)kCatalyticSlotTypes; }

// Fixed texts and click handlers are bound once here. What depends on the convergence is drawn
// later by Set and Refresh.
void CatalyticRow::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelOperationOn, 101825);
  X::SetLocalized(labelActiveButton, 100916);
  X::SetLocalized(labelDeactiveButton, 106473);
  X::SetLocalized(labelUnlockButton, 102791);
  X::SetLocalized(labelLockConvergence, 100916);
  X::SetLocalized(labelLackResource, 105269);
  // The handlers hold this reference instead of a bare this, and test it before calling into the
  // row.
  Engine::Ref<CatalyticRow> self(this);
  X::SetClickEvent(buttonActive, [self] { if (self) self->OnClickActive(); });
  X::SetClickEvent(buttonDeactive, [self] { if (self) self->OnClickDeactive(); });
  X::SetClickEvent(buttonUnlock, [self] { if (self) self->OnClickUnlock(); });
  X::SetClickEvent(buttonDetail, [self] { if (self) self->OnClickDetail(); });
}

// The tooltip is opened as a frame of the page, not as a part of the row, so hiding the row would
// not take it along. It is closed here, before the base class does its own disabling.
void CatalyticRow::OnDisable() {
  CloseToolTip();
  UiFrame::OnDisable();
}

// Hands both effect line lists to NuclearParkAll, with the effect list's widget as the place to
// park under. Set calls it first, so that lines of the previous convergence do not mix with the
// new ones.
void CatalyticRow::AllPush() {
  NuclearParkAll(_visibleEffectItems, _poolEffectItems, CatalyticSlotTransformOf(widgetEffectList));
}

// Binds the row to a convergence and draws what does not depend on its state: name, icon and
// effect lines. Refresh then draws the state. With a null convergence the name and icon become
// empty, no effect line is taken, and Refresh returns before touching the state controls. The row
// is reused from a pool, so whatever is drawn here has to be set on both paths, not just when data
// exists.
Engine::Ref<CatalyticRow> CatalyticRow::Set(const std::shared_ptr<Convergence>& convergence, bool isFavoriteCategory) {
  AllPush();
  _convergence = convergence;
  _isFavoriteCategory = isFavoriteCategory;
  const auto* row = convergence ? convergence->TableItem() : nullptr;
  X::SetText(labelConvegenceName, row ? row->NAME_() : std::string());
  X::SetIconSkill(spriteIconConvegence, row ? row->ICON_() : std::string());
  if (convergence) {
    for (const int32_t key : convergence->BuffSpTableItemKeys()) {
      const auto* line = Zov::Table::Manager::skill_buffsp.GetItem(key);
      // A key without a row in the skill_buffsp table adds no line; the remaining keys are still
      // drawn. With keys A, B and C and no table row for B, the list shows A and C.
      if (!line) continue;
      auto item = NuclearTakeRow(_visibleEffectItems, _poolEffectItems, uiframeEffectItem,
                                 CatalyticSlotTransformOf(gridEffectList));
      if (item) item->Set(ToLocalize(line->DESC1_), NuclearEffectValue(*line));
    }
  }
  // Laid out once after the loop, when the final number of lines is known. It also runs for an
  // empty list.
  if (gridEffectList) gridEffectList->Reposition();
  return Refresh();
}

// Redraws the state controls and leaves the effect lines as Set made them. Activation shows the
// operation mark and the release button, CanBeActivated shows the activate button,
// CannotBeActivated shows the lack of resources, and Lock shows the lock parts and hides the
// detail button. Each widget gets an explicit on or off, because a reused row may still show the
// state of its former convergence.
Engine::Ref<CatalyticRow> CatalyticRow::Refresh() {
  Engine::Ref<CatalyticRow> self(this);
  if (!_convergence) return self;
  const State state = _convergence->State;
  const bool locked = state == State::Lock;
  NuclearShow(widgetLock, locked);
  NuclearShow(buttonDetail, !locked);
  NuclearShow(widgetOperationOn, state == State::Activation);
  NuclearShow(buttonDeactive, state == State::Activation);
  NuclearShow(buttonActive, state == State::CanBeActivated);
  NuclearShow(widgetLockConvergence, locked);
  NuclearShow(widgetLackResource, state == State::CannotBeActivated);
  if (spriteIconConvegence) {
    // Grey marks the two states in which the convergence cannot be switched on now. The other
    // branch puts white back, which a reused row needs after it was grey.
    const bool grey = locked || state == State::CannotBeActivated;
    spriteIconConvegence->color = grey ? Engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : Engine::Color::white();
  }
  // The price matters just for unlocking, so the coins are left alone in the other states. A
  // missing table row is drawn as a price of 0.
  if (locked) {
    const auto* row = _convergence->TableItem();
    ShowNuclearCoins(row ? row->PRICE : 0, widgetGold, widgetSilver, labelGoldPrice, labelSilverPrice,
                     labelBronzePrice);
  }
  return self;
}

// Sends the request and changes nothing on the row itself. The crafting tab redraws its categories
// on nuclear module events, and the row then picks up its new state. Without a module or a
// convergence nothing is sent.
void CatalyticRow::OnClickActive() {
  auto module = NuclearCatalystModule();
  if (!module || !_convergence) return;
  Net::Web::Manager::Send(std::make_shared<W::NuclearConvergence>(W::NuclearConvergence::eAction::set_convergence,
                                                                  _convergence->Key(), module->ModuleId()),
                          LockType::Delayed);
}

// The counterpart of OnClickActive: same checks and same arguments, with the release action in
// place of the set action.
void CatalyticRow::OnClickDeactive() {
  auto module = NuclearCatalystModule();
  if (!module || !_convergence) return;
  Net::Web::Manager::Send(std::make_shared<W::NuclearConvergence>(W::NuclearConvergence::eAction::release_convergence,
                                                                  _convergence->Key(), module->ModuleId()),
                          LockType::Delayed);
}

// Asks first and acts in the callback. A convergence without a table row has no price to ask for,
// so the click ends there.
void CatalyticRow::OnClickUnlock() {
  if (!_convergence) return;
  const auto* row = _convergence->TableItem();
  if (!row) return;
  const int32_t key = _convergence->Key();
  const int64_t price = row->PRICE;
  // The key and price are captured by value, not through the row. While the question is open the
  // row may be parked and bound to another convergence, and the answer must still unlock the one
  // that was asked about, at the price that was shown.
  OpenNuclearBuy(ToLocalize(101671), ToLocalize(102792), price, [key, price](Result result) {
    if (result != Result::Yes) return;
    // The balance is read when the answer arrives, since it may have changed while the question
    // was open. An equal amount is enough: at a price of 500, a balance of 500 goes on to the
    // request, while 499 leads to the page about getting moon stones and sends nothing.
    if (NuclearCatalystMoonStones() < price) {
      OpenNuclearMoonStoneWhereToGet();
      return;
    }
    // The module is looked up now and not before the question, so the request carries the id of
    // the module that is current at the time of the answer.
    auto module = NuclearCatalystModule();
    if (!module) return;
    Net::Web::Manager::Send(std::make_shared<W::NuclearConvergenceUnlock>(key, module->ModuleId()), LockType::Delayed);
  });
}

// The favourite flag goes along so that the detail page is told which kind of category it was
// opened from.
void CatalyticRow::OnClickDetail() {
  if (_convergence) OpenNuclearConvergenceDetail(_convergence->Key(), _isFavoriteCategory);
}

// Opens the tooltip on the page above this row and keeps the reference so that CloseToolTip can
// find it. Without a page or a convergence the kept reference is dropped, so no earlier tooltip is
// mistaken for the current one.
void CatalyticRow::OpenToolTip() {
  auto page = FindParentUpwards<Vantel::Framework::UI::UiPage>();
  if (!page || !_convergence) {
    _uiframeToolTip.Reset();
    return;
  }
  // Beside the page's open frames: the row sits in one of them.
  _uiframeToolTip = page->OpenUiFrame<Tooltip::UiNuclearToolTip>(false);
  if (!_uiframeToolTip) return;
  // The target is the row's icon. The tooltip receives the key and not the convergence object.
  _uiframeToolTip->SetTarget(CatalyticSlotTransformOf(spriteIconConvegence));
  _uiframeToolTip->Set(_convergence->Key());
}

// May be called with no tooltip open, as OnDisable does. The reference is dropped afterwards, so a
// second call does nothing.
void CatalyticRow::CloseToolTip() {
  if (_uiframeToolTip) _uiframeToolTip->Close();
  _uiframeToolTip.Reset();
}

// Reports the engine references this row holds, parked effect lines included, because the pool
// keeps those for reuse. A new Ref member has to be added here too. The convergence is plain
// shared data and is not reported.
void CatalyticRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItem), v(widgetOperationOn), v(labelOperationOn), v(buttonDetail), v(spriteIconConvegence);
  v(labelConvegenceName), v(buttonActive), v(buttonDeactive), v(labelActiveButton), v(labelDeactiveButton);
  v(widgetLockConvergence), v(widgetLackResource), v(labelLockConvergence), v(labelLackResource);
  v(widgetEffectList), v(gridEffectList), v(uiframeEffectItem), v(widgetLock), v(buttonUnlock), v(labelUnlockButton);
  v(widgetBronze), v(widgetSilver), v(widgetGold), v(labelBronzePrice), v(labelSilverPrice), v(labelGoldPrice);
  v(_uiframeToolTip);
  for (auto& line : _visibleEffectItems) v(line);
  for (auto& line : _poolEffectItems) v(line);
}

// ---- category ----

CatalyticCategory::UiCatalyticSlot(const UiCatalyticSlot& other)
    : UiFrame(other), IUiFrameHandler(other), uiframeCategory(other.uiframeCategory),
      spriteListIcon(other.spriteListIcon), labelListGrade(other.labelListGrade), labelListName(other.labelListName),
      widgetItemList(other.widgetItemList), uiframeItem(other.uiframeItem), tableItemList(other.tableItemList) {}

CatalyticCategory::~UiCatalyticSlot() = default;

// The widget and the toggle sit on the category's own object and are not template fields, so they
// are looked up here. Until then IsUnfold answers false and LastWidget has no fallback to give.
void CatalyticCategory::Awake() {
  UiFrame::Awake();
  _widget = sceneObject()->GetComponent<Widgets::Widget>();
  _toggle = sceneObject()->GetComponent<DevKit_::Toggle_::ElementToggle>();
  // This is the pattern that Refresh passes to NuclearTakeRow, so it must not appear in the list
  // as a row of its own.
  NuclearShow(uiframeItem, false);
}

// Sets what the category lists and draws its header; the rows come with the next Refresh. Grade
// and flag are stored before DrawHeader, which reads both.
Engine::Ref<CatalyticCategory> CatalyticCategory::SetForGradeCategory(const std::string& title, int32_t grade) {
  _listGrade = grade;
  _isFavoriteSlot = false;
  DrawHeader(title);
  return Engine::Ref<CatalyticCategory>(this);
}

// Grade 0 stands for no grade: DrawHeader then leaves the number empty, and Refresh picks its rows
// through the favourite flag instead of the grade.
Engine::Ref<CatalyticCategory> CatalyticCategory::SetForFavoriteCategory(const std::string& title) {
  _listGrade = 0;
  _isFavoriteSlot = true;
  DrawHeader(title);
  return Engine::Ref<CatalyticCategory>(this);
}

// The header parts are lists, so each title, icon and grade label in them gets the same content.
void CatalyticCategory::DrawHeader(const std::string& title) {
  for (const auto& label : labelListName) X::SetText(label, title);
  for (const auto& sprite : spriteListIcon) {
    if (sprite) sprite->spriteName = _isFavoriteSlot ? "icon_header" : "img_levelbg_02";
  }
  for (const auto& label : labelListGrade) {
    if (!label) continue;
    // Grade 3 gives the text 3, and grade 0, used by the favourites, gives an empty text.
    X::SetText(label, _listGrade == 0 ? std::string() : std::to_string(_listGrade));
    label->color = X::GetGradeColor(_listGrade);
  }
}

// A category whose object has no toggle counts as folded, so Refresh gives it no rows.
bool CatalyticCategory::IsUnfold() const { return _toggle && _toggle->IsToggle(); }

// Tells where the category ends, which the crafting tab's BottomCorrection needs for the last
// category. A folded category has no visible rows after Refresh, so its own widget is the end. The
// same fallback serves when the last row has no widget component.
Engine::Ref<Widgets::Widget> CatalyticCategory::LastWidget() const {
  if (!_visibleItems.empty() && _visibleItems.back()) {
    if (auto widget = _visibleItems.back()->sceneObject()->GetComponent<Widgets::Widget>()) return widget;
  }
  return _widget;
}

// Parks the rows under the item list's widget. Refresh calls this before it takes rows again, so a
// repeated refresh does not add a second set.
void CatalyticCategory::AllPush() { NuclearParkAll(_visibleItems, _poolItems, CatalyticSlotTransformOf(widgetItemList)); }

// Rebuilds the rows from the current data on each call instead of comparing old and new. The order
// matters: park the old rows, stop if folded, collect what belongs here, then take and fill rows
// and lay them out.
Engine::Ref<CatalyticCategory> CatalyticCategory::Refresh() {
  Engine::Ref<CatalyticCategory> self(this);
  // Comes before the fold test, so that a category just folded gives its rows back and LastWidget
  // stops pointing at one of them.
  AllPush();
  if (!IsUnfold()) {
    NuclearShow(widgetItemList, false);
    return self;
  }
  // Collected before any row is taken, because the list's visibility depends on whether something
  // was found. Without a module this stays empty and the list is hidden.
  std::vector<std::shared_ptr<T::nuclearData::Convergence>> listed;
  if (auto module = NuclearCatalystModule()) {
    if (_isFavoriteSlot) {
      // Read once for the whole loop; the favourites branch alone tests against it.
      const auto history = Zov::Data::Manager::Mission::SectorAchievementHistory();
      if (auto favorites = Zov::Data::Manager::Module::NuclearFavorites()) {
        for (const auto& favorite : favorites->Favorites()) {
          // Favourites store just a key. One that this module does not know, or whose content is
          // not open according to the achievement history, is left out of the list but stays among
          // the favourites.
          auto convergence = module->GetConvergence(favorite.ConvergenceKey);
          if (convergence && T::SectorAchievementDataExtension::IsOpenContents(convergence->TableItem(), history.get()))
            listed.push_back(convergence);
        }
      }
    } else {
      for (const auto& convergence : module->ConvergenceList()) {
        const auto* row = convergence->TableItem();
        // Keeps the module's order and drops entries without a table row. For grade 2, a list with
        // grades 1, 2, 2 and 3 yields the two middle entries.
        if (row && row->GRADE == _listGrade) listed.push_back(convergence);
      }
    }
  }
  // An unfolded category with nothing to list hides its list as well, just as a folded one does.
  NuclearShow(widgetItemList, !listed.empty());
  for (const auto& convergence : listed) {
    auto row = NuclearTakeRow(_visibleItems, _poolItems, uiframeItem, CatalyticSlotTransformOf(tableItemList));
    // Set replaces everything a reused row showed before, and the flag tells the row which kind of
    // category it is in.
    if (row) row->Set(convergence, _isFavoriteSlot);
  }
  if (tableItemList) tableItemList->Reposition();
  return self;
}

// The parked rows are reported along with the visible ones, as both lists hold references. The
// toggle and widget found in Awake are included too.
void CatalyticCategory::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeCategory);
  for (auto& s : spriteListIcon) v(s);
  for (auto& l : labelListGrade) v(l);
  for (auto& l : labelListName) v(l);
  v(widgetItemList), v(uiframeItem), v(tableItemList), v(_toggle), v(_widget);
  for (auto& row : _visibleItems) v(row);
  for (auto& row : _poolItems) v(row);
}

// ---- required catalyst ----

CatalyticNeed::UiCatalyticDeailSlotItem() : _iconGrayScaleColor(0.0f, 0.0f, 0.0f, 150.0f / 255.0f) {}

// Copies the template fields and the tint. The buy button is found again by the copy's own Awake,
// and the key stays 0 until Set is called.
CatalyticNeed::UiCatalyticDeailSlotItem(const UiCatalyticDeailSlotItem& other)
    : UiFrame(other), IUiFrameHandler(other), uiframeCatalysts(other.uiframeCatalysts), spriteIcon(other.spriteIcon),
      labelName(other.labelName), widgetMoney(other.widgetMoney), widgetBronze(other.widgetBronze),
      widgetSilver(other.widgetSilver), widgetGold(other.widgetGold), labelBronzePrice(other.labelBronzePrice),
      labelSilverPrice(other.labelSilverPrice), labelGoldPrice(other.labelGoldPrice), labelOwned(other.labelOwned),
      _iconGrayScaleColor(other._iconGrayScaleColor) {}

CatalyticNeed::~UiCatalyticDeailSlotItem() = default;

// The buy button is the component on this frame's own object, so the entry as a whole is what gets
// tapped. It must be found before Set runs, since Set switches it on or off.
void CatalyticNeed::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelOwned, 102768);
  _buttonBuy = sceneObject()->GetComponent<DevKit_::Button_::ElementButton>();
  Engine::Ref<CatalyticNeed> self(this);
  X::SetClickEvent(_buttonBuy, [self] { if (self) self->OnClickBuy(); });
}

// Stores the key for a later tap and draws the entry as owned or missing. Owned means a white
// name, an untinted icon and the owned label; missing means a red name, a dark icon and the price.
Engine::Ref<CatalyticNeed> CatalyticNeed::Set(int32_t catalystKey) {
  _catalystsKey = catalystKey;
  const int64_t price = Zov::Table::Manager::store_parts.GetPrice(catalystKey);
  auto module = NuclearCatalystModule();
  // Without a module the catalyst counts as missing.
  const bool owned = module && module->HasCatalysts(catalystKey);
  const auto* item = Zov::Table::Manager::item_base.GetItem(catalystKey);
  X::SetText(labelName, item ? item->NAME() : std::string());
  if (labelName) labelName->color = owned ? Engine::Color::white() : Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  X::SetIconItem(spriteIcon, catalystKey);
  if (spriteIcon) spriteIcon->color = owned ? Engine::Color::white() : _iconGrayScaleColor;
  // The button is enabled for a missing catalyst and disabled for an owned one, so the same
  // catalyst cannot be bought twice from here.
  if (_buttonBuy) {
    _buttonBuy->SetGrayScaler(!owned);
    _buttonBuy->isEnabled(!owned);
  }
  // Hidden just for an owned catalyst without a price. Owned at 500 keeps it shown, owned at 0
  // hides it, and a missing one shows it even at 0.
  NuclearShow(widgetMoney, !owned || price > 0);
  NuclearShow(labelOwned, owned);
  // Has to run before the owned case below, which hides gold and silver again; in the reverse
  // order the call could bring them back.
  ShowNuclearCoins(price, widgetGold, widgetSilver, labelGoldPrice, labelSilverPrice, labelBronzePrice);
  // An owned catalyst shows no coins at all.
  if (owned) {
    NuclearShow(widgetGold, false);
    NuclearShow(widgetSilver, false);
  }
  // ShowNuclearCoins receives the bronze label but not the bronze widget, so the widget is
  // switched here. A missing catalyst shows it at any price, also when the price is 0.
  NuclearShow(widgetBronze, !owned);
  return Engine::Ref<CatalyticNeed>(this);
}

// Passes on the key of the last Set. The question and the purchase are left to the shared helper,
// so this entry keeps no state about them.
void CatalyticNeed::OnClickBuy() { BuyNuclearCatalystAfterQuestion(_catalystsKey); }

// The key and the tint are plain values, so the references are all there is to report.
void CatalyticNeed::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeCatalysts), v(spriteIcon), v(labelName), v(widgetMoney), v(widgetBronze), v(widgetSilver), v(widgetGold);
  v(labelBronzePrice), v(labelSilverPrice), v(labelGoldPrice), v(labelOwned), v(_buttonBuy);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic
