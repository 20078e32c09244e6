/*
 * Fills pooled banner entries from the package-store data and keeps one of them centred. Waking
 * refreshes and registers for store changes; a change, or the end of the soonest-ending offer,
 * leads back to RefreshBanners. That method returns the entries to the pool, takes out new ones,
 * lays them out and hands over to CenterOnStart, which waits a frame before centring. The carousel
 * holds the count and index and comes back through CenterOn, so its count has to match
 * _visibleItems. Sleeping undoes this: pending centring, entries, timers and registrations are all
 * dropped.
 */
#include "ui/hud/mainframe/ui_main_frame_package_banner.h"

#include <algorithm>
#include <limits>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/text/text_parser.h"
#include "data/records/skin_records.h"
#include "data/state/commander/store_targets.h"
#include "data/store/categories/store.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/mainframe/banner_carousel.h"
#include "ui/hud/mainframe/banner_item_pool.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

using Product = Zov::Data::Source::Packet::PackageStoreProduct;
using Zov::Data::Target::PackageStoreFreebox;
using Zov::Data::Target::PackageStoreProductList;

// Runs once during static initialisation; the constant exists so that Awake and RegisterTypes have
// something to refer to. The field strings are keys separate from the member names, so renaming a
// member leaves its key as it was, and a new template field needs its own entry here.
const bool kPackageBannerTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiMainFramePackageBannerItem>(UiMainFramePackageBannerItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetBgNormal", &UiMainFramePackageBannerItem::widgetBgNormal)
      .Field("widgetBgLimit", &UiMainFramePackageBannerItem::widgetBgLimit)
      .Field("spriteIcon", &UiMainFramePackageBannerItem::spriteIcon)
      .Field("labelName", &UiMainFramePackageBannerItem::labelName)
      .Field("widgetTime", &UiMainFramePackageBannerItem::widgetTime)
      .Field("labelRemainTime", &UiMainFramePackageBannerItem::labelRemainTime);
  TemplateTypes::Register<UiMainFramePackageBanner>(UiMainFramePackageBanner::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframePackageItem", &UiMainFramePackageBanner::uiframePackageItem)
      .Field("widgetPooledparent", &UiMainFramePackageBanner::widgetPooledparent)
      .Field("table", &UiMainFramePackageBanner::table)
      .Field("widgetNew", &UiMainFramePackageBanner::widgetNew);
  // The item's button reports its click to the item on its own object.
  Engine::Messages::Register<UiMainFramePackageBannerItem>("OnClick", &UiMainFramePackageBannerItem::OnClick);
  return true;
}();

// Accepts an unset part, so a template may leave one out. It switches the part's whole scene
// object, children included, not just the widget.
template <class T>
void SetShownBannerPart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// Drops the fraction: 1000.9 gives 1000, in the same whole seconds as BUY_END_TIME.
int64_t NowSecond() { return Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond()); }

// A started game-clock countdown from now to `end`.
Vantel::Utility::ITimerPtr StartedTimerTo(int64_t end) {
  auto timer = Vantel::Utility::Timer::CreateFromSeconds(NowSecond(), end, int64_t{0});
  timer->Start();
  return timer;
}

}  // namespace

// ---- item ----

UiMainFramePackageBannerItem::UiMainFramePackageBannerItem(const UiMainFramePackageBannerItem& other)
    : UiFrame(other),
      widgetBgNormal(other.widgetBgNormal),
      widgetBgLimit(other.widgetBgLimit),
      spriteIcon(other.spriteIcon),
      labelName(other.labelName),
      widgetTime(other.widgetTime),
      labelRemainTime(other.labelRemainTime) {}

// Dispose ends the container for good, while Clear elsewhere leaves it ready for the next product.
// The copy constructor leaves _cancelables and _shortcut out, so a copied entry has its own
// container and cannot stop the countdown of the entry it came from.
UiMainFramePackageBannerItem::~UiMainFramePackageBannerItem() { _cancelables->Dispose(); }

// Lists the engine references the item holds as fields; a new Ref field has to be added here as
// well as in the copy constructor and the type registration.
void UiMainFramePackageBannerItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetBgNormal);
  v(widgetBgLimit);
  v(spriteIcon);
  v(labelName);
  v(widgetTime);
  v(labelRemainTime);
}

void UiMainFramePackageBannerItem::Awake() {
  (void)kPackageBannerTypes;
  UiFrame::Awake();
}

// Stops the countdown of an entry that goes out of use. Enabling it again does not restart the
// ticking; that takes another SetPackageProduct.
void UiMainFramePackageBannerItem::OnDisable() {
  _cancelables->Clear();
  UiFrame::OnDisable();
}

// Entries are reused, so the previous offer's countdown is cleared first; otherwise two timers
// would write to the same label. Each branch then sets the visibility of both the time and the
// name, since either may be left over from the last offer. An end time of 0 means the offer has no
// limit.
Engine::Ref<UiMainFramePackageBannerItem> UiMainFramePackageBannerItem::SetPackageProduct(const Product* product) {
  _cancelables->Clear();
  const bool limited = product != nullptr && product->BUY_END_TIME != 0;
  SetShownBannerPart(widgetBgLimit, limited);
  SetShownBannerPart(widgetBgNormal, !limited);
  if (product == nullptr) {
    if (spriteIcon) spriteIcon->spriteName = kDefaultIcon;
    SetShownBannerPart(widgetTime, false);
    SetShownBannerPart(labelName, true);
    Extension::SetLocalized(labelName, kTextDefaultName);
    // An empty shortcut makes OnClick open the store without a target; without this a reused entry
    // would still lead to its former offer.
    _shortcut.clear();
    return Engine::Ref<UiMainFramePackageBannerItem>(this);
  }
  if (spriteIcon) spriteIcon->spriteName = product->ICON;
  if (limited) {
    // Time takes the place of the name. The name label is hidden but keeps its old text, which is
    // why ShownText uses the icon name for a limited offer.
    SetShownBannerPart(widgetTime, true);
    SetShownBannerPart(labelName, false);
    auto timer = StartedTimerTo(product->BUY_END_TIME);
    Engine::Ref<Widgets::Label> label = labelRemainTime;
    // Written once straight away, so a reused label does not show an old time until the first
    // tick. The lower bound turns a remainder of -2 into 0.
    Extension::SetDHMSFromSeconds(label, std::max(0.0, timer->RemainSeconds()));
    _cancelables->Add(timer->ObservableOnEverySecond().Subscribe([label](const Vantel::Utility::ITimerPtr& t) {
      Extension::SetDHMSFromSeconds(label, std::max(0.0, t->RemainSeconds()));
    }));
    // The timer goes into the same container as its subscription, so one Clear ends both.
    _cancelables->Add(Rx::Disposable(timer));
  } else {
    SetShownBannerPart(widgetTime, false);
    SetShownBannerPart(labelName, true);
    if (labelName) labelName->text(Zov::Utility::TextParser::TextParser::ParseParam(product->NAME, nullptr, false).Text);
  }
  // The item stores this string and not the product pointer, so a tap still works after the store
  // list has been replaced.
  _shortcut = product->SHORTCUT;
  return Engine::Ref<UiMainFramePackageBannerItem>(this);
}

// Decides by the time part's own active flag, so the answer stays the same while a parent is
// hidden.
std::string UiMainFramePackageBannerItem::ShownText() const {
  const bool timed = widgetTime && widgetTime->sceneObject()->activeSelf();
  if (timed) return (spriteIcon ? spriteIcon->spriteName : std::string()) + " " + (labelRemainTime ? labelRemainTime->text() : "");
  return labelName ? labelName->text() : std::string();
}

// Called by name through the message registration above. The offer's shortcut is passed as the
// target of the store node; with none, the plain node runs.
void UiMainFramePackageBannerItem::OnClick() {
  auto& local = Data::Local::LocalSeamsOf();
  if (_shortcut.empty()) {
    ZOV_CALL_SEAM(local.RunShortcutNode, std::string(kPackageStoreNode), false, nullptr);
  } else {
    ZOV_CALL_SEAM(local.RunShortcutNodeSetTo, std::string(kPackageStoreNode), _shortcut);
  }
}

// ---- banner ----

void UiMainFramePackageBanner::RegisterTypes() { (void)kPackageBannerTypes; }

// Keeps the callback objects, since removal needs the same ones that were added. A non-null
// _bindings also serves as the sign that the banner is registered.
struct UiMainFramePackageBanner::Bindings {
  Data::Callback<PackageStoreProductList> products;
  Data::Callback<PackageStoreFreebox> freebox;
};

// Takes over the template fields alone. The copy starts with empty lists, no carousel and no
// registrations, so it does not share entries with its source.
UiMainFramePackageBanner::UiMainFramePackageBanner(const UiMainFramePackageBanner& other)
    : UiFrame(other),
      uiframePackageItem(other.uiframePackageItem),
      widgetPooledparent(other.widgetPooledparent),
      table(other.table),
      widgetNew(other.widgetNew) {}

UiMainFramePackageBanner::~UiMainFramePackageBanner() {
  StopBannerCenterOn();
  _disposables->Dispose();
}

BannerCarousel& UiMainFramePackageBanner::Carousel() {
  return BannerCarouselOf(_carousel, this, &UiMainFramePackageBanner::CenterOn, kPeriodKey);
}

// Reads the pointer directly instead of going through Carousel(), so asking before there is a
// rotation gives 0.
int UiMainFramePackageBanner::RotateIndex() const { return _carousel ? _carousel->Index() : 0; }

// Covers both lists, because pooled entries are out of use but still owned by the banner.
void UiMainFramePackageBanner::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframePackageItem);
  v(widgetPooledparent);
  v(table);
  v(widgetNew);
  v(_centerOnChild);
  v(_centered);
  for (auto& i : _visibleItems) v(i);
  for (auto& i : _poolItems) v(i);
}

// Looks at the whole hierarchy: a banner that is active itself under a hidden parent counts as not
// shown.
bool UiMainFramePackageBanner::IsShow() { return sceneObject()->activeInHierarchy(); }

void UiMainFramePackageBanner::Awake() {
  UiFrame::Awake();
  // This entry is the pattern PopItem works from; left active it would appear as an extra banner.
  if (uiframePackageItem) uiframePackageItem->sceneObject()->SetActive(false);
  OnWakeUpEvent.AddListener([this] { OnWake(); });
  OnSleepEvent.AddListener([this] { OnSleepBanner(); });
}

// Repeats the sleep steps for a banner destroyed while awake. After a normal sleep this does no
// harm, as _bindings is already empty and nothing is removed twice.
void UiMainFramePackageBanner::OnDestroy() {
  OnSleepBanner();
  UiFrame::OnDestroy();
}

// Refreshes before the check, because changes made during sleep were not reported to this banner.
// A second wake without a sleep refreshes again but does not register twice.
void UiMainFramePackageBanner::OnWake() {
  Refresh(Data::Manager::Store::PackageStoreProduct());
  RefreshFreebox(Data::Manager::Store::PackageStoreFreebox());
  if (_bindings) return;
  Engine::Ref<UiMainFramePackageBanner> self(this);
  _bindings = std::make_unique<Bindings>();
  _bindings->freebox = Data::MakeCallback<PackageStoreFreebox>([self](const std::shared_ptr<PackageStoreFreebox>& f) {
    if (self) self->RefreshFreebox(f);
  });
  _bindings->products =
      Data::MakeCallback<PackageStoreProductList>([self](const std::shared_ptr<PackageStoreProductList>& l) {
        if (self) self->Refresh(l);
      });
  Data::Manager::AddOnChangeTargetDataCallback<PackageStoreFreebox>(_bindings->freebox);
  Data::Manager::AddOnChangeTargetDataCallback<PackageStoreProductList>(_bindings->products);
}

// Pending centring is stopped before the entries go, so no next-frame step runs on an emptied
// list. The cleanup stands before the _bindings test and so happens even when nothing was
// registered.
void UiMainFramePackageBanner::OnSleepBanner() {
  Carousel().Reset(0);
  StopBannerCenterOn();
  AllPush();
  _disposables->Clear();
  if (!_bindings) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<PackageStoreFreebox>(_bindings->freebox);
  Data::Manager::RemoveOnChangeTargetDataCallback<PackageStoreProductList>(_bindings->products);
  _bindings.reset();
}

// The argument is unused: the list is read from the store again. The marker follows too, since it
// also depends on whether the list has a special package.
void UiMainFramePackageBanner::Refresh(const std::shared_ptr<PackageStoreProductList>&) {
  RefreshBanners();
  RefreshFreebox(Data::Manager::Store::PackageStoreFreebox());
}

// No free-box data counts as nothing waiting, and the product list then decides. With
// reward_free_box at 1 and a special package on the list, the marker still shows.
void UiMainFramePackageBanner::RefreshFreebox(const std::shared_ptr<PackageStoreFreebox>& freebox) {
  bool isNew = freebox && freebox->reward_free_box == 0;
  if (!isNew) {
    auto list = Data::Manager::Store::PackageStoreProduct();
    isNew = list && list->HasSpecialPackage();
  }
  SetShownBannerPart(widgetNew, isNew);
}

Engine::Ref<UiMainFramePackageBannerItem> UiMainFramePackageBanner::PopItem() {
  return PopBannerItem(_poolItems, _visibleItems, uiframePackageItem, table);
}

// Forgets the centred entry as well, so CenteredItem does not return one that lies in the pool.
void UiMainFramePackageBanner::AllPush() {
  PushBannerItems(_visibleItems, _poolItems, widgetPooledparent);
  _centered.Reset();
}

// Rebuilds everything instead of comparing old and new. Clearing _disposables drops the previous
// end timer, which would otherwise trigger a rebuild of its own.
void UiMainFramePackageBanner::RefreshBanners() {
  AllPush();
  _disposables->Clear();
  auto list = Data::Manager::Store::PackageStoreProduct();
  std::vector<const Product*> popups;
  if (list) popups = list->GetShowPopupProducts();
  const Product* timerProduct = nullptr;
  if (popups.empty()) {
    // With no special offers a single entry is filled; a null main product gives the default
    // entry, so the banner is not left blank.
    const Product* main = list ? list->GetShowMainProduct() : nullptr;
    if (auto item = PopItem()) item->SetPackageProduct(main);
    if (main != nullptr && main->BUY_END_TIME != 0) timerProduct = main;
  } else {
    for (const Product* p : popups) {
      if (auto item = PopItem()) item->SetPackageProduct(p);
      // Picks the earliest real end and skips 0, which means no limit: ends of 0, 500 and 300
      // choose 300.
      if (p->BUY_END_TIME != 0 && (timerProduct == nullptr || p->BUY_END_TIME < timerProduct->BUY_END_TIME)) {
        timerProduct = p;
      }
    }
  }
  if (timerProduct != nullptr) {
    // The offer that ends first leaves the list then: build it again.
    auto timer = StartedTimerTo(timerProduct->BUY_END_TIME);
    Engine::Ref<UiMainFramePackageBanner> self(this);
    _disposables->Add(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->RefreshBanners();
    }));
    _disposables->Add(Rx::Disposable(timer));
  }
  // Comes after the entries are filled, so the carousel gets the new count before CenterOnStart
  // reads it.
  Carousel().Reset(static_cast<int>(_visibleItems.size()));
  if (table) {
    // Positions have to be set before centring, which works from the entry's transform.
    table->Reposition();
    table->repositionNow = true;
  }
  CenterOnStart();
}

void UiMainFramePackageBanner::StopBannerCenterOn() {
  if (_centerOnBanner) _centerOnBanner->Dispose();
  _centerOnBanner.reset();
}

void UiMainFramePackageBanner::StopBannerRoutine() { Carousel().Stop(); }

// Can be called repeatedly: an earlier pending start and a running turn are stopped first, so two
// rotations do not overlap.
void UiMainFramePackageBanner::CenterOnStart() {
  StopBannerCenterOn();
  StopBannerRoutine();
  BannerCarousel& carousel = Carousel();
  if (carousel.Count() <= 0) return;
  Engine::Ref<UiMainFramePackageBanner> self(this);
  const bool single = _visibleItems.size() == 1;
  // Keeps the place in the rotation where it can: with 3 entries left, an index of 4 becomes 2.
  carousel.SetIndex(single ? 0 : std::min(carousel.Count() - 1, carousel.Index()));
  _centerOnBanner = std::make_shared<Rx::Disposable>();
  *_centerOnBanner = Rx::NextFrame().Subscribe([self, single](const Rx::Unit&) {
    if (!self) return;
    // A lone entry is centred once and no turn is started.
    if (single) {
      self->CenterOn(0);
    } else {
      self->BannerRoutine();
    }
  });
}

// Checks the index against the current list, since the carousel calls in from outside and the
// entries may have changed.
void UiMainFramePackageBanner::CenterOn(int index) {
  if (index < 0 || index >= static_cast<int>(_visibleItems.size())) return;
  _centered = _visibleItems[static_cast<size_t>(index)];
  if (!_centered) return;
  // The report numbers entries from one: index 0 of 3 reads "(1 of 3)". It stands before the table
  // check, so a banner without a table still records and reports its entry.
  if (Carousel().FirstShowing(index)) {
    ReportHudFrame("UiMainFramePackageBanner", "shows " + _centered->ShownText() + " (" + std::to_string(index + 1) +
                                                   " of " + std::to_string(_visibleItems.size()) + ")");
  }
  if (!table) return;
  // Looked up on first use and kept; while the table has no such component, the search is repeated
  // on the next call.
  if (!_centerOnChild) _centerOnChild = table->sceneObject()->GetComponent<Widgets::CenterOnChild>();
  if (_centerOnChild) _centerOnChild->CenterOn(_centered->transform());
}

// Hands control to the carousel, which reaches the entries again through the CenterOn given to it
// in Carousel().
void UiMainFramePackageBanner::BannerRoutine() { Carousel().Turn(); }

}  // namespace Zov::Scene::Ui::Content::MainFrame
