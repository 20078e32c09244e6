// The package store page and its category strip.
#include "screens/store/package/ui_store_package.h"

#include <memory>
#include <utility>

#include "core/number/number.h"
#include "core/util/text/text_parser.h"
#include "data/state/commander/store_targets.h"
#include "data/store/categories/store.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_small_behaviours.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/store/image/ui_package_web_image.h"
#include "screens/store/package/ui_store_package_list.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::StoreBM {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Data::Target::PackageStoreFreebox;
using Zov::Data::Target::PackageStoreProductList;
using CategoryItem = UiStorePackageCategoryItem;
using CategoryStrip = UiStorePackageCategory;
using PackagePage = UiStorePackage;

// Runs a store page whose category strip decides which products the list shows. The page requests
// the product list, and the event for that data makes the strip rebuild its buttons from a pool,
// over two frames, and centre one of them. A selection is made in one place, OnCenterCallback,
// which sets the toggles, remembers the category and calls the page back to pick the products. A
// shortcut or product id given to SetContent waits on the page until that callback has passed it
// to the list.
constexpr int32_t kTextWarn = 104617;
constexpr int32_t kTextFreebox = 106477;

// The field names are plain strings that the compiler can't check against the members, so their
// spelling has to stay in step with the templates.
const bool kPackageStoreTypes = [] {
  Engine::TemplateTypes::Register<CategoryItem>(CategoryItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("toggle", &CategoryItem::toggle)
      .Field("packageimageCategory", &CategoryItem::packageimageCategory)
      .Field("labelName", &CategoryItem::labelName);
  Engine::TemplateTypes::Register<CategoryStrip>(CategoryStrip::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiscrollview", &CategoryStrip::uiscrollview)
      .Field("grid", &CategoryStrip::grid)
      .Field("uiframeCategory", &CategoryStrip::uiframeCategory);
  Engine::TemplateTypes::Register<PackagePage>(PackagePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiframePakcageCategory", &PackagePage::uiframePakcageCategory)
      .Field("uiframePakcageList", &PackagePage::uiframePakcageList)
      .Field("buttonFreeWaiting", &PackagePage::buttonFreeWaiting)
      .Field("widgetFreeReceive", &PackagePage::widgetFreeReceive)
      .Field("labelFree", &PackagePage::labelFree)
      .Field("labelFreebox", &PackagePage::labelFreebox)
      .Field("reddotFreebox", &PackagePage::reddotFreebox)
      .Field("labelWarn", &PackagePage::labelWarn);
  return true;
}();

// Accepts an empty Ref, so callers can pass optional parts of the template without testing them.
template <class C>
void CategoryShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- category button ----

CategoryItem::UiStorePackageCategoryItem() { (void)kPackageStoreTypes; }
CategoryItem::UiStorePackageCategoryItem(const UiStorePackageCategoryItem& other)
    : UiFrame(other), toggle(other.toggle), packageimageCategory(other.packageimageCategory),
      labelName(other.labelName) {}

void CategoryItem::Awake() {
  UiFrame::Awake();
  // Only the handler that Set binds acts on a click.
  if (toggle && toggle->button) X::SetClickEvent(toggle->button, [] {});
}

// Buttons are reused for other categories, so one call replaces the stored category, the click
// handler, the pictures and the names together. ItemOf and OnCenterCallback later read the stored
// category back through StoreCategory.
void CategoryItem::Set(int /*index*/, const P::PackageStoreCategory& category, std::function<void(int32_t)> onClick) {
  _category = category;
  // The handler keeps its own copy of the id, as the category reference may not outlive this call.
  const int32_t id = category.ID;
  if (toggle && toggle->button) {
    X::SetClickEvent(toggle->button, [id, onClick = std::move(onClick)] {
      if (onClick) onClick(id);
    });
  }
  for (auto& image : packageimageCategory) {
    if (image) image->MainName(category.ICON);
  }
  const std::string name = Zov::Utility::TextParser::TextParser::ParseParam(category.NAME, nullptr, false).Text;
  for (auto& label : labelName) X::SetText(label, name);
}

void CategoryItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggle);
  for (auto& image : packageimageCategory) v(image);
  for (auto& label : labelName) v(label);
}

// ---- category strip ----

CategoryStrip::UiStorePackageCategory() { (void)kPackageStoreTypes; }
// Only the template references are copied. The pool, the active buttons and the centre listener
// belong to one strip, and Awake looks up the components anew.
CategoryStrip::UiStorePackageCategory(const UiStorePackageCategory& other)
    : UiFrame(other), uiscrollview(other.uiscrollview), grid(other.grid), uiframeCategory(other.uiframeCategory) {}
CategoryStrip::~UiStorePackageCategory() {
  // A listener id of 0 means that Awake added none.
  if (_centerOnChild && _centerListener != 0) _centerOnChild->onCenter.RemoveListener(_centerListener);
}

void CategoryStrip::Awake() {
  UiFrame::Awake();
  CategoryShow(uiframeCategory, false);
  // Both components are optional: without the centring one, CentreOn selects directly, and without
  // the scale one, Refresh skips that step.
  if (grid) _centerOnChild = grid->GetComponent<Widgets::CenterOnChild>();
  if (uiscrollview) _uiScrollScaleFocus = uiscrollview->GetComponent<Zov::Scene::Ui::UiScrollScaleFocus>();
  Engine::Ref<CategoryStrip> self(this);
  if (_centerOnChild) {
    _centerListener = _centerOnChild->onCenter.AddListener([self](Engine::Ref<Engine::SceneObject> centered) {
      if (self) self->OnCenterCallback(centered);
    });
  }
}

// Reuses the button parked last, or clones the template when the pool is empty. The result is
// empty if there is no template either, and Refresh then leaves that button out.
Engine::Ref<CategoryItem> CategoryStrip::TakeItem() {
  Engine::Ref<CategoryItem> item;
  if (!_categoryItemPool.empty()) {
    item = _categoryItemPool.back();
    _categoryItemPool.pop_back();
  } else if (uiframeCategory) {
    item = Engine::Instantiate(uiframeCategory, transform());
  }
  if (!item) return item;
  if (grid) item->transform()->SetParent(grid->transform(), false);
  item->transform()->localScale(Engine::Vector3(1, 1, 1));
  // Set back as made, in an opening of its own; shown once the strip is
  // laid out again, in the next frame.
  DevKit_::UI_::HandOutOwnClone(item);
  item->sceneObject()->SetActive(false);
  // Last place among the siblings keeps the grid's children in the order of the categories,
  // whichever pooled button was taken.
  item->transform()->SetAsLastSibling();
  return item;
}

void CategoryStrip::Refresh(const std::string& shortcut, int32_t productId) {
  // Makes any FinishRebuild still waiting out of date. If one started as 4 and this call counts to
  // 5, it wakes, finds 4 unequal to 5 and ends without touching the new buttons.
  ++_rebuild;
  for (auto& item : _activatedCategoryItems) {
    if (!item) continue;
    // Parked buttons leave the grid, so they take no part in its next layout.
    item->transform()->SetParent(transform(), false);
    DevKit_::UI_::ParkOwnClone(item);
    _categoryItemPool.push_back(item);
  }
  _activatedCategoryItems.clear();
  // The map still points to the buttons just parked, so it has to be emptied before indices are
  // given out again.
  _categorys.clear();
  auto list = Zov::Data::Manager::Store::PackageStoreProduct();
  if (!list || list->PackageCategoryList.empty()) return;
  auto transforms = std::make_shared<std::vector<Engine::Ref<Engine::Transform>>>();
  for (size_t i = 0; i < list->PackageCategoryList.size(); ++i) {
    if (auto item = TakeItem()) {
      _activatedCategoryItems.push_back(item);
      transforms->push_back(item->transform());
    }
  }
  // The transforms are in category order, matching the grid's children.
  if (_uiScrollScaleFocus) _uiScrollScaleFocus->Set(uiscrollview, transforms);
  RemoveWrapContent();
  StartCoroutine(FinishRebuild(_rebuild, shortcut, productId));
}

void CategoryStrip::RemoveWrapContent() {
  // Destroyed at once, not at the end of the frame, so the old component can't act on the new
  // buttons while FinishRebuild waits to add its successor.
  if (_wrapContent) Engine::ObjectOps::DestroyImmediate(_wrapContent);
  _wrapContent = {};
}

// The text is taken by value because the coroutine goes on after Refresh, and the caller's string,
// may be gone.
Engine::Routine CategoryStrip::FinishRebuild(uint64_t rebuild, std::string shortcut, int32_t productId) {
  co_await Engine::WaitForNextFrame{};
  if (rebuild != _rebuild || !grid) co_return;
  _wrapContent = grid->sceneObject()->AddComponent<Widgets::WrapContent>();
  // The fraction is cut off, not rounded: a cell width of 180.7 gives 180.
  _wrapContent->itemSize = Zov::Number::TruncToInt32(grid->cellWidth);
  Engine::Ref<CategoryStrip> self(this);
  _wrapContent->onInitializeItem = [self](const Engine::Ref<Engine::SceneObject>& item, int wrapIndex, int realIndex) {
    if (self) self->OnInitializeItem(item, wrapIndex, realIndex);
  };
  // The wrap content sets up only the buttons it moves: the others get their
  // category here, each at its place in the list.
  for (size_t i = 0; i < _activatedCategoryItems.size(); ++i) {
    if (_activatedCategoryItems[i]) {
      OnInitializeItem(_activatedCategoryItems[i]->sceneObject(), static_cast<int>(i), static_cast<int>(i));
    }
  }
  co_await Engine::WaitForNextFrame{};
  // A refresh during the second wait has its own coroutine, which does the centring instead.
  if (rebuild != _rebuild) co_return;
  Centre(shortcut, productId);
}

// The wrap index is the place in the category list: with five categories 0 to 4 are accepted, and
// anything outside leaves the button as it is.
void CategoryStrip::OnInitializeItem(const Engine::Ref<Engine::SceneObject>& item, int wrapIndex, int /*realIndex*/) {
  if (!item) return;
  auto button = item->GetComponent<CategoryItem>();
  auto list = Zov::Data::Manager::Store::PackageStoreProduct();
  if (!button || !list || wrapIndex < 0 || static_cast<size_t>(wrapIndex) >= list->PackageCategoryList.size()) return;
  // emplace keeps an entry that already exists, so the first button registered for an index stays
  // until the next Refresh clears the map.
  _categorys.emplace(wrapIndex, button);
  // Shows the button that TakeItem left hidden.
  item->SetActive(true);
  Engine::Ref<CategoryStrip> self(this);
  button->Set(wrapIndex, list->PackageCategoryList[static_cast<size_t>(wrapIndex)], [self](int32_t id) {
    if (self) self->OnClickCategory(id);
  });
}

// A shortcut wins over a product id, and with neither the category selected before stays the
// target, so a refresh keeps the player's place. If no button has the target category, the map's
// first entry is used.
void CategoryStrip::Centre(const std::string& shortcut, int32_t productId) {
  int32_t target = _currentSelectCategoryId;
  if (auto list = Zov::Data::Manager::Store::PackageStoreProduct()) {
    if (!shortcut.empty()) {
      target = list->FindCategory(shortcut, _currentSelectCategoryId);
    } else if (productId != 0) {
      target = list->FindCategory(productId, _currentSelectCategoryId);
    }
  }
  auto item = ItemOf(target);
  if (!item && !_categorys.empty()) item = _categorys.begin()->second;
  CentreOn(item);
}

void CategoryStrip::CentreOn(const Engine::Ref<CategoryItem>& item) {
  if (!item) return;
  // With the centring component the selection comes back through its onCenter listener; without it
  // the callback is called directly, so both ways end in the same code.
  if (_centerOnChild) {
    _centerOnChild->CenterOn(item->transform());
  } else {
    OnCenterCallback(item->sceneObject());
  }
}

// Gives an empty Ref when no button holds the category, which CentreOn ignores.
Engine::Ref<CategoryItem> CategoryStrip::ItemOf(int32_t categoryId) const {
  for (const auto& [index, item] : _categorys) {
    if (item && item->StoreCategory().ID == categoryId) return item;
  }
  return {};
}

void CategoryStrip::OnClickCategory(int32_t id) { CentreOn(ItemOf(id)); }

void CategoryStrip::ReleaseToggle() {
  for (auto& item : _activatedCategoryItems) {
    if (item && item->toggle) item->toggle->SetToggle(false, false);
  }
}

void CategoryStrip::OnCenterCallback(const Engine::Ref<Engine::SceneObject>& centered) {
  if (!centered) return;
  auto item = centered->GetComponent<CategoryItem>();
  if (!item) return;
  // All active toggles go off before the centred one goes on, so at most one stays on.
  ReleaseToggle();
  if (item->toggle) item->toggle->SetToggle(true, false);
  _currentSelectCategoryId = item->StoreCategory().ID;
  // Called even if the category is the same as before; a refresh relies on this to fill the list
  // with the new products.
  if (_onSelectCategory) _onSelectCategory(_currentSelectCategoryId);
}

// The pool is visited too, since parked buttons are inactive but still held for reuse.
void CategoryStrip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiscrollview);
  v(grid);
  v(uiframeCategory);
  for (auto& item : _categoryItemPool) v(item);
  for (auto& item : _activatedCategoryItems) v(item);
  for (auto& [index, item] : _categorys) v(item);
  v(_centerOnChild);
  v(_wrapContent);
  v(_uiScrollScaleFocus);
}

// ---- page ----

PackagePage::UiStorePackage() { (void)kPackageStoreTypes; }
PackagePage::UiStorePackage(const UiStorePackage& other)
    : UiPageForZov(other), uiframePakcageCategory(other.uiframePakcageCategory),
      uiframePakcageList(other.uiframePakcageList), buttonFreeWaiting(other.buttonFreeWaiting),
      widgetFreeReceive(other.widgetFreeReceive), labelFree(other.labelFree), labelFreebox(other.labelFreebox),
      labelWarn(other.labelWarn), reddotFreebox(other.reddotFreebox) {}

void PackagePage::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelWarn, kTextWarn);
  X::SetLocalized(labelFreebox, kTextFreebox);
  X::SetLocalized(labelFree, kTextFreebox);
  Engine::Ref<PackagePage> self(this);
  if (uiframePakcageCategory) {
    // Bound before any data is requested, so the first centring after a rebuild already reaches
    // the page.
    uiframePakcageCategory->SetOnSelectCategory([self](int32_t id) {
      if (self) self->OnSelectCategory(id);
    });
  }
  EventHandlerExtensions::BindEvent<PackageStoreFreebox>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->RefreshFreebox(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<PackageStoreProductList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
  X::SetClickEvent(buttonFreeWaiting, [self] { if (self) self->OnClickFreebox(); });
}

// Only stores the target and sends the request; the strip uses the target once the product list
// event calls Refresh. The free box is drawn at once from the data already held.
void PackagePage::SetContent(const std::string& shortcut) {
  _shortcut = shortcut;
  RefreshData();
  RefreshFreebox();
}

// The id decides the category only while _shortcut is empty, as Centre looks at the shortcut
// first.
void PackagePage::SetContent(int32_t productId) {
  _productID = productId;
  RefreshData();
  RefreshFreebox();
}

void PackagePage::SetContent() {
  RefreshData();
  RefreshFreebox();
}

void PackagePage::RefreshData() {
  Net::Web::Manager::Send(std::make_shared<W::PackageStoreProductList>(), LockType::Delayed);
}

void PackagePage::RefreshFreebox() {
  auto freebox = Zov::Data::Manager::Store::PackageStoreFreebox();
  // Missing data counts as 0, the state in which the box can be claimed. State 0 shows the button
  // and the dot, 1 shows the received mark, and any other value hides both.
  const int32_t state = freebox ? freebox->reward_free_box : 0;
  if (reddotFreebox) reddotFreebox->Set(state == 0 ? std::string("dot") : std::string("0"));
  CategoryShow(buttonFreeWaiting, state == 0);
  CategoryShow(widgetFreeReceive, state == 1);
}

void PackagePage::Refresh() {
  // The target isn't cleared here because the strip centres two frames later; OnSelectCategory
  // clears it after use.
  if (uiframePakcageCategory) uiframePakcageCategory->Refresh(_shortcut, _productID);
}

void PackagePage::OnClickFreebox() {
  auto freebox = Zov::Data::Manager::Store::PackageStoreFreebox();
  // Tests the state again at the click, so a box already received sends no request. The display
  // changes with the free box event, not here.
  if ((freebox ? freebox->reward_free_box : 0) != 0) return;
  Net::Web::Manager::Send(std::make_shared<W::PackageFreeboxReceive>(), LockType::Delayed);
}

void PackagePage::OnSelectCategory(int32_t categoryId) {
  auto list = Zov::Data::Manager::Store::PackageStoreProduct();
  if (!list) return;
  const P::PackageStoreCategory* category = nullptr;
  for (const auto& c : list->PackageCategoryList) {
    if (c.ID == categoryId) {
      category = &c;
      break;
    }
  }
  if (!category) return;
  std::vector<P::PackageStoreProduct> products;
  // The outer loop runs over SHOW, so the products follow the category's order. With SHOW ids 7, 3
  // and products 3, 5, 7 the result is 7, 3; an id without a product adds nothing.
  for (const auto& show : category->SHOW) {
    for (const auto& p : list->PakcageProductList) {
      if (p.ID == show.SHOW_ID) products.push_back(p);
    }
  }
  if (uiframePakcageList) uiframePakcageList->Set(products, _shortcut, _productID, true);
  // The target is used once: later category clicks pass an empty shortcut and id 0. The early
  // returns above leave it pending for the next selection.
  _shortcut.clear();
  _productID = 0;
}

void PackagePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframePakcageCategory);
  v(uiframePakcageList);
  v(buttonFreeWaiting);
  v(widgetFreeReceive);
  for (auto* ref : {&labelFree, &labelFreebox, &labelWarn}) v(*ref);
  v(reddotFreebox);
}

}  // namespace Zov::Scene::Ui::Content::StoreBM
