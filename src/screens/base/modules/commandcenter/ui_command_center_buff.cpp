// The station buff page, its foldable category rows and their product rows.
#include "screens/base/modules/commandcenter/ui_command_center_buff.h"

#include <algorithm>
#include <charconv>

#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/skin_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/store.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/engine/seam.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/own_clones.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::CommandCenter {

namespace {

using Zov::Extension::ToLocalize;
namespace BuffX = Zov::Scene::Ui::Extension;
namespace BuffScroll = Zov::Scene::Ui::ExtensionUIScrollView;
using BuffPage = UiCommandCenterBuff;
using BuffCategoryRow = UiCommandCenterBuffCategory;
using BuffProductRow = UiCommandCenterBuffProduct;

// The lambda runs once while this file's globals are initialized, and the constant exists only to
// trigger it. The quoted names are plain strings beside the member pointers, so renaming a member
// does not change its string, and a new template-bound member needs its own line here.
const bool kBuffPageTypes = [] {
  Engine::TemplateTypes::Register<BuffPage>(BuffPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiframeCategory", &BuffPage::uiframeCategory)
      .Field("widgetCategoryList", &BuffPage::widgetCategoryList)
      .Field("uiscrollviewCategoryList", &BuffPage::uiscrollviewCategoryList)
      .Field("tableCategoryList", &BuffPage::tableCategoryList);
  Engine::TemplateTypes::Register<BuffCategoryRow>(BuffCategoryRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteBgOff", &BuffCategoryRow::spriteBgOff)
      .Field("spriteBgOn", &BuffCategoryRow::spriteBgOn)
      .Field("itemIcon", &BuffCategoryRow::itemIcon)
      .Field("widgetFxItemProgress", &BuffCategoryRow::widgetFxItemProgress)
      .Field("labelTitle", &BuffCategoryRow::labelTitle)
      .Field("labelDesc", &BuffCategoryRow::labelDesc)
      .Field("progressbarRemainTime", &BuffCategoryRow::progressbarRemainTime)
      .Field("labelRemainTime", &BuffCategoryRow::labelRemainTime)
      .Field("widgetProductList", &BuffCategoryRow::widgetProductList)
      .Field("uiframeProduct", &BuffCategoryRow::uiframeProduct)
      .Field("tableProductList", &BuffCategoryRow::tableProductList);
  Engine::TemplateTypes::Register<BuffProductRow>(BuffProductRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteBg", &BuffProductRow::spriteBg)
      .Field("itemIcon", &BuffProductRow::itemIcon)
      .Field("widgetFxItemProgress", &BuffProductRow::widgetFxItemProgress)
      .Field("labelTitle", &BuffProductRow::labelTitle)
      .Field("labelDesc", &BuffProductRow::labelDesc)
      .Field("buttonUse", &BuffProductRow::buttonUse)
      .Field("labelUseButton", &BuffProductRow::labelUseButton)
      .Field("buttonGold", &BuffProductRow::buttonGold)
      .Field("labelGoldButton", &BuffProductRow::labelGoldButton)
      .Field("labelPrice", &BuffProductRow::labelPrice);
  // The click handler is bound by its name as a string; no code in this file calls it directly.
  Engine::Messages::Register<BuffPage>("OnClickContentPageRightTopButton", &BuffPage::OnClickContentPageRightTopButton);
  // Both classes answer lookups, at two levels: the page takes a category key and returns that
  // row's object, and the category row takes a product key and returns the object of that
  // product's button.
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<BuffPage>();
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<BuffCategoryRow>();
  return true;
}();

// Switches the whole scene object the part sits on, so everything below it goes too. A part the
// template leaves unset is skipped, which lets callers pass optional members unchecked.
template <class W_>
void BuffShowPart(const Engine::Ref<W_>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// A lookup id that is a whole decimal number, else none.
bool BuffParseId(const std::string& id, int32_t& out) {
  if (id.empty()) return false;
  const char* end = id.data() + id.size();
  // The end pointer is compared as well as the error, because from_chars stops quietly at the
  // first foreign character: "12" gives 12, while "12a" reads 12 but stops one short of the end
  // and is refused. A value beyond 32 bits is refused by the error code. Use the out value only
  // when the result is true.
  auto [p, ec] = std::from_chars(id.data(), end, out);
  return ec == std::errc() && p == end;
}

// A pooled row: taken off the stack or cloned from the hidden template, then
// put under the table, its local placement reset, and handed out as made.
template <class Row>
Engine::Ref<Row> BuffTakeRow(std::vector<Engine::Ref<Row>>& pool, const Engine::Ref<Row>& sample,
                             const Engine::Ref<Widgets::Table>& table) {
  Engine::Ref<Row> row;
  // Empty references in the pool are dropped on the way, so a clone is made only when no usable
  // row is left. The result is still empty when there is no template either, and callers check for
  // that.
  while (!row && !pool.empty()) {
    row = pool.back();
    pool.pop_back();
  }
  if (!row && sample) row = Engine::Instantiate(sample, table ? table->transform() : Engine::Ref<Engine::Transform>());
  if (!row) return row;
  auto t = row->transform();
  if (table) t->SetParent(table->transform(), false);
  t->localPosition(Engine::Vector3(0, 0, 0));
  t->localScale(Engine::Vector3(1, 1, 1));
  DevKit_::UI_::HandOutOwnClone(row);
  return row;
}

// A row leaving its list: hidden, parked and kept.
template <class Row>
void BuffParkRow(std::vector<Engine::Ref<Row>>& pool, const Engine::Ref<Row>& row,
                 const Engine::Ref<Widgets::Widget>& parking) {
  if (!row) return;
  DevKit_::UI_::ParkOwnClone(row);
  if (parking) row->transform()->SetParent(parking->transform(), false);

  // The pool is a stack, which reverses rows on reuse: lists are parked front first, so rows A, B,
  // C go in as A, B, C and come out as C, B, A. A row object therefore often shows another entry
  // after a redraw, and nothing may tie an entry to a row for longer than one filling.
  pool.push_back(row);
}

std::shared_ptr<Zov::Data::Target::StoreBuff> BuffStore() { return Zov::Data::Manager::Store::Buff(); }

}  // namespace

// ---- page ----

struct BuffPage::Watches {
  // The callbacks are kept as members because removal in OnSleep is given the same callback
  // objects that were added in OnWakeUp. A non-null Watches also marks the page as subscribed.
  Zov::Data::Callback<Zov::Data::Target::StationBuffData> stationBuffs;
  Zov::Data::Callback<Zov::Data::Target::Inventory> inventory;
  Zov::Data::Callback<Zov::Data::Target::StoreBuff> store;
  Zov::Data::Callback<Zov::Data::Target::CashData> cash;
};

// A copy takes the template parts and the list type only. Visible and pooled rows, watches, timers
// and a pending focus callback are left out, so two pages never share rows or subscriptions. The
// toggle group is looked up again in InitializePage.
BuffPage::UiCommandCenterBuff(const UiCommandCenterBuff& other)
    : UiPageForZov(other), uiframeCategory(other.uiframeCategory), widgetCategoryList(other.widgetCategoryList),
      uiscrollviewCategoryList(other.uiscrollviewCategoryList), tableCategoryList(other.tableCategoryList),
      _listType(other._listType) {}

BuffPage::~UiCommandCenterBuff() = default;

void BuffPage::InitializePage() {
  UiPageForZov::InitializePage();
  BuffShowPart(uiframeCategory, false);
  // The toggle group is a component on the same object as the category table, so the rows placed
  // under that table are the ones it works with.
  if (tableCategoryList) _toggleGroupCategories = tableCategoryList->GetComponent<DevKit_::ToggleGroup_::ElementToggleGroup>();
  auto self = Engine::Ref<BuffPage>(this);
  if (_toggleGroupCategories) {
    _toggleGroupCategories->SetOnToggleChange([self](int index, bool isOn) {
      if (self) self->OnToggleChange(index, isOn);
    });
  }
}

void BuffPage::OnOpen() {
  UiPageForZov::OnOpen();
  // The list is reset to its top once its rows are laid out: measured empty,
  // the content would be placed by bounds it does not have.
  _resetScrollOnSet = true;
  if (uiscrollviewCategoryList) uiscrollviewCategoryList->ResetPosition();
}

void BuffPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  if (!_watches) {
    _watches = std::make_shared<Watches>();
    auto self = Engine::Ref<BuffPage>(this);
    // One generic lambda serves three data types, since the changed data itself is not used: the
    // rows read the current state again. These changes only redraw, so an unfolded category stays
    // unfolded.
    auto refresh = [self](const auto&) {
      if (self) self->Refresh();
    };
    _watches->stationBuffs = Zov::Data::MakeCallback<Zov::Data::Target::StationBuffData>(refresh);
    _watches->inventory = Zov::Data::MakeCallback<Zov::Data::Target::Inventory>(refresh);
    _watches->cash = Zov::Data::MakeCallback<Zov::Data::Target::CashData>(refresh);
    _watches->store = Zov::Data::MakeCallback<Zov::Data::Target::StoreBuff>(
        [self](const std::shared_ptr<Zov::Data::Target::StoreBuff>& store) {
          if (self) self->OnStoreChanged(store);
        });
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::StationBuffData>(_watches->stationBuffs);
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::Inventory>(_watches->inventory);
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::StoreBuff>(_watches->store);
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::CashData>(_watches->cash);
  }
  // Runs even when the watches were already there, because OnSleep parks every row and the list
  // has to be dealt out again on waking.
  Set(_listType);
}

// The watches go first, so no data change can refill the list after its rows are parked. The
// pending layout is then cancelled, and a focus still waiting is reported as failed instead of
// leaving its caller without an answer.
void BuffPage::OnSleep() {
  if (_watches) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::StationBuffData>(_watches->stationBuffs);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::Inventory>(_watches->inventory);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::StoreBuff>(_watches->store);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::CashData>(_watches->cash);
    _watches.reset();
  }
  AllPush();
  _routineReposition.Dispose();
  _routineReposition = {};
  EndFocus(false);
  UiPageForZov::OnSleep();
}

void BuffPage::OnStoreChanged(const std::shared_ptr<Zov::Data::Target::StoreBuff>& store) {
  // A discount window moved the prices only: the rows stay as they are.
  if (store && store->LastUpdateState == Zov::Data::Target::StoreBuff::State::Refresh) {
    Refresh();
  } else {
    Set(_listType);
  }
}

void BuffPage::AllPush() {
  while (!_visibleCategories.empty()) {
    auto row = _visibleCategories.front();
    _visibleCategories.erase(_visibleCategories.begin());
    // The row's products go back to the row's own pool before the row itself is parked, so a
    // category row taken again later does not start with the products of its former category.
    if (row) row->AllPush();
    BuffParkRow(_pooledCategories, row, widgetCategoryList);
  }
}

// Rebuilds the list in a fixed order: park the old rows, deal out one per shown category, fold all
// toggles, then draw. The row's own Set merely stores its category, so nothing is visible as the
// new content until the Refresh near the end.
BuffPage& BuffPage::Set(StoreBuffList listType) {
  if (auto* shell = dynamic_cast<UiContentPage*>(ParentPage().Get())) {
    // Contents already present on the shell are kept and only their type is changed; a fresh set
    // is made when there are none. A page without such a parent skips this block.
    if (!shell->Contents) shell->Contents = std::make_shared<UiContentPage::ContentData>();
    shell->Contents->ContentType = UiContentPage::EContentType::gold;
    shell->SetContent(shell->Contents);
  }
  _listType = listType;
  AllPush();
  if (auto store = BuffStore()) {
    for (const auto& [kind, category] : store->Categories()) {
      if (!category || !category->IsShow(listType)) continue;
      auto row = BuffTakeRow(_pooledCategories, uiframeCategory, tableCategoryList);
      if (!row) continue;
      row->Set(category, listType);
      _visibleCategories.push_back(row);
    }
  }
  if (_toggleGroupCategories) {
    // The group is refreshed after the rows are in place and before its toggles are walked. Each
    // toggle is then switched off, because a reused row may carry the unfolded state of the
    // category it showed before.
    _toggleGroupCategories->Refresh();
    for (size_t i = 0; i < _toggleGroupCategories->TogglesData().size(); ++i) {
      _toggleGroupCategories->SetToggle(static_cast<int>(i), false, false);
    }
  }
  Refresh();
  // The flag is cleared only once there is a row to measure. If the store has no shown category
  // yet, the reset waits for the next Set that produces one; later rebuilds leave the player's
  // scroll position alone.
  if (_resetScrollOnSet && !_visibleCategories.empty() && uiscrollviewCategoryList) {
    _resetScrollOnSet = false;
    uiscrollviewCategoryList->ResetPosition();
  }
  return *this;
}

// The rows are redrawn before the table is laid out, since dealing out or parking products changes
// how tall a category row is.
void BuffPage::Refresh() {
  for (auto& row : _visibleCategories) {
    if (row) row->Refresh();
  }
  Reposition();
}

void BuffPage::Reposition() {
  if (tableCategoryList) tableCategoryList->Reposition();
  // The layout runs now and once more a frame later, because the product tables inside the rows
  // have also asked for another layout. Disposing the earlier timer first means several calls in
  // one frame leave a single pending pass.
  _routineReposition.Dispose();
  auto self = Engine::Ref<BuffPage>(this);
  _routineReposition = Rx::TimerFrame(1).Subscribe([self](const int64_t&) {
    if (!self || !self->tableCategoryList) return;
    self->tableCategoryList->Reposition();
    self->tableCategoryList->repositionNow = true;
  });
}

BuffPage& BuffPage::Focus(Data::Target::BuffKind kind, bool isUnFold, OnEndFocus onEndFocus) {
  return Focus(static_cast<int32_t>(kind), isUnFold, std::move(onEndFocus));
}

BuffPage& BuffPage::Focus(int32_t categoryKey, bool isUnFold, OnEndFocus onEndFocus) {
  // Must come before the new callback is stored: an earlier focus still waiting is told it failed,
  // and with the two lines swapped the new callback would be the one called.
  EndFocus(false);
  _onEndFocus = std::move(onEndFocus);
  if (_toggleGroupCategories) {
    const auto& toggles = _toggleGroupCategories->TogglesData();
    for (size_t i = 0; i < toggles.size(); ++i) {
      bool on = false;
      // At most the wanted category is unfolded and the others are folded. With isUnFold false,
      // all of them fold, the wanted one included.
      if (isUnFold && toggles[i] && toggles[i]->Toggle) {
        auto row = toggles[i]->Toggle->GetComponent<BuffCategoryRow>();
        on = row && row->CategoryKey() == categoryKey;
      }
      _toggleGroupCategories->SetToggle(static_cast<int>(i), on, false);
    }
  }
  // The toggles were only set, not drawn. Products have to be dealt out and the table laid out
  // before the scroll below, or the row would be focused at its old place.
  Refresh();
  Engine::Ref<BuffCategoryRow> found;
  for (const auto& row : _visibleCategories) {
    if (row && row->CategoryKey() == categoryKey) {
      found = row;
      break;
    }
  }
  // An unknown or hidden category ends the focus at once, so the caller's callback runs with false
  // before this method returns.
  if (!found) {
    EndFocus(false);
    return *this;
  }
  BuffScroll::FocusRestrictPanel(uiscrollviewCategoryList, found->transform(), false, BuffScroll::Location::Front);
  auto self = Engine::Ref<BuffPage>(this);
  // Two frames are waited for, one more than the follow-up layout in Reposition, so success is
  // reported after that second pass.
  _disposableFocus = Rx::TimerFrame(2).Subscribe([self](const int64_t&) {
    if (self) self->EndFocus(true);
  });
  return *this;
}

void BuffPage::EndFocus(bool isSuccess) {
  _disposableFocus.Dispose();
  _disposableFocus = {};
  // The member is emptied before the call, so each callback runs at most once, and a callback that
  // starts another Focus can store a new one without it being wiped here.
  auto callback = std::exchange(_onEndFocus, nullptr);
  if (callback) callback(isSuccess);
}

// The on flag is ignored because the row reads its own toggle during Refresh. An index outside the
// group, or a toggle that is not on a category row, is passed over.
void BuffPage::OnToggleChange(int index, bool /*isOn*/) {
  if (!_toggleGroupCategories) return;
  const auto& toggles = _toggleGroupCategories->Toggles();
  if (index < 0 || index >= static_cast<int>(toggles.size()) || !toggles[static_cast<size_t>(index)]) return;
  auto row = toggles[static_cast<size_t>(index)]->GetComponent<BuffCategoryRow>();
  if (!row) return;
  row->Refresh();
  Reposition();
  // A folded row has no visible products after its Refresh, so folding stops here and never
  // scrolls.
  if (row->VisibleProducts.empty() || !uiscrollviewCategoryList) return;
  auto panel = uiscrollviewCategoryList->panel();
  auto last = row->VisibleProducts.back();
  if (!panel || !last) return;
  // The unfolded row's last product below the view's lower edge: the list
  // glides so that it stands at the back.
  auto viewSpace = uiscrollviewCategoryList->transform();
  // The product's position is brought into the scroll view's space so that it can be compared with
  // the clip region, whose y is its centre and w its height.
  const Engine::Vector3 centre = viewSpace->InverseTransformPoint(last->transform()->position());
  float height = 0;
  if (auto widget = last->sceneObject()->GetComponent<Widgets::Widget>()) height = static_cast<float>(widget->height());
  const float lastBottom = centre.y - height * 0.5f;
  const Engine::Vector4 clip = panel->finalClipRegion();
  // With a clip centre of 0 and a height of 600 the lower edge is at -300. A product 80 high
  // centred at -280 ends at -320, so the list glides; centred at -250 it ends at -290 and the list
  // stays put.
  const float clipBottom = clip.y - clip.w * 0.5f;
  if (lastBottom < clipBottom) {
    BuffScroll::SmoothFocusRestrictPanel(uiscrollviewCategoryList, last->transform(), false, BuffScroll::Location::Back);
  }
}

void BuffPage::OnClickContentPageRightTopButton() {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kCreditStoreNode), false,
                std::function<void()>());
}

Engine::Ref<Engine::SceneObject> BuffPage::FindSceneObject(const std::string& /*typeName*/, const std::string& id) {
  int32_t key = 0;
  if (!BuffParseId(id, key)) return {};
  for (const auto& row : _visibleCategories) {
    if (row && row->CategoryKey() == key) return row->sceneObject();
  }
  return {};
}

void BuffPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframeCategory);
  v(widgetCategoryList);
  v(uiscrollviewCategoryList);
  v(tableCategoryList);
  v(_toggleGroupCategories);
  // A row is either in the visible list or in the pool, never both, so both have to be visited to
  // reach all of them.
  for (auto& r : _visibleCategories) v(r);
  for (auto& r : _pooledCategories) v(r);
}

// ---- category row ----

BuffCategoryRow::UiCommandCenterBuffCategory(const UiCommandCenterBuffCategory& other)
    : UiFrame(other), spriteBgOff(other.spriteBgOff), spriteBgOn(other.spriteBgOn), itemIcon(other.itemIcon),
      widgetFxItemProgress(other.widgetFxItemProgress), labelTitle(other.labelTitle), labelDesc(other.labelDesc),
      progressbarRemainTime(other.progressbarRemainTime), labelRemainTime(other.labelRemainTime),
      widgetProductList(other.widgetProductList), uiframeProduct(other.uiframeProduct),
      tableProductList(other.tableProductList), _listType(other._listType) {}

BuffCategoryRow::~UiCommandCenterBuffCategory() = default;

void BuffCategoryRow::Awake() {
  UiFrame::Awake();
  BuffShowPart(uiframeProduct, false);
  if (itemIcon) itemIcon->Empty();
  // The range matches RefreshByTimer, which sets the bar to the remaining share of time, from 1
  // down to 0.
  if (progressbarRemainTime) progressbarRemainTime->SetMinMax(0.0f, 1.0f);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

void BuffCategoryRow::OnEnable() {
  UiFrame::OnEnable();
  // OnDisable drops the timer subscriptions, so a row that is shown again has to subscribe anew. A
  // row just cloned has no category yet and waits for its first Refresh.
  if (_category) RefreshByTimer();
}

void BuffCategoryRow::OnDisable() {
  _disposables.Clear();
  UiFrame::OnDisable();
}

Engine::Ref<DevKit_::Toggle_::ElementToggle> BuffCategoryRow::Toggle() {
  if (!_cachedToggle) _cachedToggle = sceneObject()->GetComponent<DevKit_::Toggle_::ElementToggle>();
  return _cachedToggle;
}

bool BuffCategoryRow::isFold() {
  auto toggle = Toggle();
  // A row without a toggle counts as folded and therefore never deals out products.
  return !(toggle && toggle->IsToggle());
}

int32_t BuffCategoryRow::CategoryKey() const { return _category ? _category->key : 0; }

// Stores only; the picture changes at the next Refresh, which the page runs after all toggles have
// been reset.
BuffCategoryRow& BuffCategoryRow::Set(std::shared_ptr<StoreBuffCategory> category, StoreBuffList listType) {
  _category = std::move(category);
  _listType = listType;
  return *this;
}

void BuffCategoryRow::AllPush() {
  while (!VisibleProducts.empty()) {
    auto row = VisibleProducts.front();
    VisibleProducts.erase(VisibleProducts.begin());
    BuffParkRow(_poolProducts, row, widgetProductList);
  }
}

void BuffCategoryRow::Refresh() {
  _disposables.Clear();
  if (!_category) return;
  const auto* row = _category->TableItem();
  if (itemIcon && row) itemIcon->SetGrade(row->ITEM, 1);
  BuffX::SetText(labelTitle, row ? ToLocalize(row->DESC1_) : std::string());
  BuffX::SetText(labelDesc, row ? ToLocalize(row->DESC2_) : std::string());
  const bool running = _category->ActivateBuff() != nullptr;
  const bool unfolded = !isFold();
  // The lit background shows for a running buff or an unfolded row, and the plain one in exactly
  // the opposite case, so one of the two is on at any time.
  BuffShowPart(spriteBgOn, running || unfolded);
  BuffShowPart(spriteBgOff, !(running || unfolded));
  BuffShowPart(widgetFxItemProgress, running);
  RefreshByTimer();
  // Products are parked before the fold check, so folding empties VisibleProducts. OnToggleChange
  // and FindSceneObject both read an empty list as a folded row.
  AllPush();
  if (!unfolded) return;
  for (const auto& product : _category->Products) {
    if (!product || !product->IsShow(_listType)) continue;
    auto frame = BuffTakeRow(_poolProducts, uiframeProduct, tableProductList);
    if (!frame) continue;
    frame->Set(product);
    VisibleProducts.push_back(frame);
  }
  if (tableProductList) {
    tableProductList->Reposition();
    tableProductList->repositionNow = true;
  }
}

void BuffCategoryRow::RefreshByTimer() {
  // Cleared here as well as in Refresh because OnEnable comes in directly; otherwise the row could
  // hold two subscriptions to the same timer.
  _disposables.Clear();
  auto buff = _category ? _category->ActivateBuff() : nullptr;
  const auto& timer = buff ? buff->Timer() : Vantel::Utility::ITimerPtr();
  BuffShowPart(progressbarRemainTime, buff != nullptr);
  BuffShowPart(labelRemainTime, buff != nullptr);
  if (!timer) return;
  auto self = Engine::Ref<BuffCategoryRow>(this);
  auto update = [self](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    const double duration = t->DurationSeconds();
    if (self->progressbarRemainTime) {
      // The bar shows what is left: 900 seconds passed of 3600 give 1 - 0.25 = 0.75. A duration of
      // zero would divide by zero, so it shows an empty bar.
      self->progressbarRemainTime->SetValue(
          duration > 0 ? static_cast<float>(1.0 - t->PassedSeconds() / duration) : 0.0f);
    }
    BuffX::SetDHMSFromSeconds(self->labelRemainTime, t->RemainSeconds());
  };
  _disposables.Add(timer->ObservableOnEverySecond().Subscribe(update));
  // At the end the whole row is redrawn, not just the bar, since the background, the effect and
  // the product rows also depend on the running buff.
  _disposables.Add(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->Refresh();
  }));
  // Filled in once straight away, so the bar and the time are right before the first tick arrives.
  update(timer);
}

Engine::Ref<Engine::SceneObject> BuffCategoryRow::FindSceneObject(const std::string& /*typeName*/, const std::string& id) {
  int32_t key = 0;
  if (!BuffParseId(id, key)) return {};
  // Only products currently dealt out can be found, so a folded category returns none; the caller
  // has to unfold it first. The answer is the button, not the product row.
  for (const auto& product : VisibleProducts) {
    if (product && product->ProductKey() == key) {
      auto button = product->ActivateButton();
      return button ? button->sceneObject() : Engine::Ref<Engine::SceneObject>();
    }
  }
  return {};
}

void BuffCategoryRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBgOff);
  v(spriteBgOn);
  v(itemIcon);
  v(widgetFxItemProgress);
  v(labelTitle);
  v(labelDesc);
  v(progressbarRemainTime);
  v(labelRemainTime);
  v(widgetProductList);
  v(uiframeProduct);
  v(tableProductList);
  v(_cachedToggle);
  for (auto& r : _poolProducts) v(r);
  for (auto& r : VisibleProducts) v(r);
}

// ---- product row ----

BuffProductRow::UiCommandCenterBuffProduct(const UiCommandCenterBuffProduct& other)
    : UiFrame(other), spriteBg(other.spriteBg), itemIcon(other.itemIcon),
      widgetFxItemProgress(other.widgetFxItemProgress), labelTitle(other.labelTitle), labelDesc(other.labelDesc),
      buttonUse(other.buttonUse), labelUseButton(other.labelUseButton), buttonGold(other.buttonGold),
      labelGoldButton(other.labelGoldButton), labelPrice(other.labelPrice) {}

BuffProductRow::~UiCommandCenterBuffProduct() = default;

void BuffProductRow::Awake() {
  UiFrame::Awake();
  BuffX::SetText(labelUseButton, ToLocalize(kTextUse));
  BuffX::SetText(labelGoldButton, ToLocalize(kTextBuyAndUse));
  // The handlers are set once per row object, although the row is reused for many products. They
  // read the product at the moment of the click, so Set does not have to bind them again.
  auto self = Engine::Ref<BuffProductRow>(this);
  if (buttonUse) {
    BuffX::SetClickEvent(buttonUse, [self] {
      if (self) self->OnClickUse();
    });
  }
  if (buttonGold) {
    BuffX::SetClickEvent(buttonGold, [self] {
      if (self) self->OnClickBuyAndUse();
    });
  }
  if (itemIcon) itemIcon->Empty();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

int32_t BuffProductRow::ProductKey() const {
  const auto* row = _product ? _product->TableItem() : nullptr;
  return row ? row->KEY : 0;
}

Engine::Ref<DevKit_::Button_::ElementButton> BuffProductRow::ActivateButton() const {
  // Set shows one of the two buttons, so the use button's own active flag decides. It is asked for
  // its own switch and not for its parents', so the answer holds even while the row is hidden from
  // above.
  if (buttonUse && buttonUse->sceneObject()->activeSelf()) return buttonUse;
  return buttonGold;
}

void BuffProductRow::Set(std::shared_ptr<StoreBuffProduct> product) {
  _product = std::move(product);
  // Without a product the row keeps its former picture but its clicks do nothing, as both handlers
  // check for one. Otherwise the row is drawn at once, unlike the category row.
  if (!_product) return;
  const bool running = _product->Buff() != nullptr;
  if (spriteBg) spriteBg->spriteName = running ? kBgRunning : kBgIdle;
  BuffShowPart(widgetFxItemProgress, running);
  const auto* tableRow = _product->TableItem();
  // The item id comes from the table row, with the product's key as the fallback. The click
  // handlers and BuyItem use the same rule, so the item shown is the item used or bought.
  const int32_t itemId = tableRow ? tableRow->ITEM : _product->key;
  const auto* itemRow = Zov::Table::Manager::item_base.GetItem(itemId);
  BuffX::SetText(labelTitle, itemRow ? itemRow->NAME() : std::string());
  BuffX::SetText(labelDesc, itemRow ? itemRow->DESC() : std::string());
  auto held = _product->Item();
  // A held stack of zero counts as not held. One unit is enough to swap the buying button for the
  // use button and to show the count on the icon.
  const bool holds = held && held->Count > 0;
  if (itemIcon) {
    if (holds) {
      itemIcon->SetCount(itemId, held->Count);
    } else {
      itemIcon->Set(itemId);
    }
  }
  BuffShowPart(buttonUse, holds);
  BuffShowPart(buttonGold, !holds);
  auto cash = Zov::Data::Manager::Common::Cash();
  // Missing cash data counts as not enough, so the price takes the colour of an unaffordable one.
  // The click handler applies the same test.
  const bool enough = cash && cash->IsEnough(_product->Price);
  if (labelPrice) {
    labelPrice->text(BuffX::ToNumberWithComma(_product->Price));
    if (auto colors = ::XUIColorList::Instance()) labelPrice->color = colors->GetColor(enough ? 8 : 0);
  }
}

bool BuffProductRow::CategoryHasRunningBuff() const {
  // The product holds its category weakly, so a category already gone counts as having no running
  // buff. The check covers the whole category, since a different product's buff would be replaced
  // too.
  auto category = _product ? _product->Category.lock() : nullptr;
  return category && category->ActivateBuff() != nullptr;
}

void BuffProductRow::OnClickUse() {
  if (!_product) return;
  const auto* row = _product->TableItem();
  const int32_t itemId = row ? row->ITEM : _product->key;
  if (!CategoryHasRunningBuff()) {
    UseItem(Engine::Ref<Engine::Component>(this), itemId);
    return;
  }
  Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextBoxTitle), ToLocalize(kTextReplace),
                               [itemId, owner = Engine::Ref<Engine::Component>(this)](Result result) {
    if (result == Result::Yes) UseItem(owner, itemId);
  });
}

void BuffProductRow::OnClickBuyAndUse() {
  if (!_product) return;
  auto cash = Zov::Data::Manager::Common::Cash();
  // Gold is checked before anything is asked, so a player who cannot pay goes to the store popup
  // without first agreeing to replace a buff. The order is gold, replacement, then the purchase
  // question in BuyItem.
  if (!cash || !cash->IsEnough(_product->Price)) {
    Zov::UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  if (!CategoryHasRunningBuff()) {
    BuyItem(_product);
    return;
  }
  // The product is the one tapped: a redraw while the question is up deals
  // this row out again, for another product.
  auto self = Engine::Ref<BuffProductRow>(this);
  Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextBoxTitle), ToLocalize(kTextReplace),
                               [self, product = _product](Result result) {
    // Asking for the purchase goes through this row, so nothing is bought if it has gone by the
    // time the player answers.
    if (self && result == Result::Yes) self->BuyItem(product);
  });
}

void BuffProductRow::BuyItem(const std::shared_ptr<StoreBuffProduct>& product) {
  if (!product) return;
  const auto* row = product->TableItem();
  const int32_t itemId = row ? row->ITEM : product->key;
  // Key, item and price are copied before the box opens. The request then carries the price the
  // player was shown, even if the store data changes before the answer.
  const std::string metaKey = product->MetaKey;
  const int64_t price = product->Price;
  Zov::UI_::OpenMessageboxUseGold(
      ToLocalize(kTextBuy), price,
      [metaKey, itemId, price, owner = Engine::Ref<Engine::Component>(this)](Result result) {
        if (result != Result::Yes) return;
        namespace W = Zov::Net::Web::Protocol;
        auto call = std::make_shared<W::StoreProductBuy>(static_cast<int32_t>(Zov::Data::Source::Packet::EStoreType::Buff),
                                                         metaKey, itemId, 1, price);
        // The use is what the player paid for: it goes also when the row or
        // its page has gone meanwhile (only its toast is theirs).
        Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner), call,
            std::function<void(W::StoreProductBuy&, const Vantel::Framework::UI::Opening&)>(
                [itemId](W::StoreProductBuy& bought, const Vantel::Framework::UI::Opening& opening) {
                  // The use is sent from the reply to the purchase, and only when that succeeded;
                  // a failed purchase uses nothing.
                  if (bought.IsSuccess()) UseItem(opening, itemId);
                }),
            nullptr, nullptr, nullptr, Zov::Net::Web::Manager::LockType::Delayed);
      },
      ToLocalize(kTextBuyAndUse), std::string(), false, true, false);
}

// Turns the component into an opening and passes it on. The purchase reply already holds an
// opening, so it calls the other overload directly.
void BuffProductRow::UseItem(const Engine::Ref<Engine::Component>& owner, int32_t itemId) {
  UseItem(Vantel::Framework::UI::Opening::Of(owner), itemId);
}

void BuffProductRow::UseItem(const Vantel::Framework::UI::Opening& opening, int32_t itemId) {
  namespace W = Zov::Net::Web::Protocol;
  // The item used is told whatever is open.
  Zov::Scene::Ui::SendThen(opening,
      std::make_shared<W::InventoryNormalUse>(itemId, 1),
      [](W::InventoryNormalUse& call, const Vantel::Framework::UI::Opening&) {
        // A successful call may still lack the reply or its item part, so each step is checked
        // before the next is read, and without them there is no toast.
        if (!call.IsSuccess() || !call.Receive || !call.Receive->use_item) return;
        int32_t used = 0;
        // The reply carries the item id as text. The toast names the item the server reports as
        // used, not the one asked for, and an id that is not a whole number shows no toast.
        if (!BuffParseId(call.Receive->use_item->item_id, used)) return;
        const auto* row = Zov::Table::Manager::item_base.GetItem(used);
        Zov::UI_::ShowToastMessageBottomItem(used, 0,
                                             Zov::Text::Format(ToLocalize(kTextUsed), row ? row->NAME() : std::string()));
      });
}

void BuffProductRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBg);
  v(itemIcon);
  v(widgetFxItemProgress);
  v(labelTitle);
  v(labelDesc);
  v(buttonUse);
  v(labelUseButton);
  v(buttonGold);
  v(labelGoldButton);
  v(labelPrice);
}

}  // namespace Zov::Scene::Ui::Content::Module::CommandCenter
