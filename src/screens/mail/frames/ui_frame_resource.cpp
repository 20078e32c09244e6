/*
 * Fills the resource rows of a report and the single item-with-count frame. UiFrameResource owns
 * one row placed in its template and uses it in two ways: directly, for a lone or final row, and
 * as the source its pool copies for the rows in between. A multi-row block is built with AddFirst,
 * then Add, then optionally AddLast, each of which asks the table for a new layout. When the table
 * has laid itself out, the listener added in Awake passes the event on to the owner's callback.
 * Disabling the frame returns the pooled rows.
 */
#include "screens/mail/frames/ui_frame_resource.h"

#include <charconv>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;

// Registers the three frame types of this file during static initialisation. The members named
// here are the same ones the copy constructors copy and VisitReferences visits, so the three lists
// have to change together.
const bool kResourceFrameTypes = [] {
  using I = UiFrameResourceItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<UiFrame>()
      .Field("labelTitle", &I::labelTitle)
      .Field("barMineral", &I::barMineral)
      .Field("barMetal", &I::barMetal)
      .Field("barGas", &I::barGas)
      .Field("barSilver", &I::barSilver)
      .Field("labelMineral", &I::labelMineral)
      .Field("labelMetal", &I::labelMetal)
      .Field("labelGas", &I::labelGas)
      .Field("labelSilver", &I::labelSilver);
  using R = UiFrameResource;
  Engine::TemplateTypes::Register<R>(R::FullName)
      .Inherits<UiFrame>()
      .Field("spriteBackground", &R::spriteBackground)
      .Field("labelTitle", &R::labelTitle)
      .Field("uiframeResource", &R::uiframeResource)
      .Field("table", &R::table);
  using C = UiFrameResourceCount;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<UiFrame>()
      .Field("uiItem", &C::uiItem)
      .Field("labelName", &C::labelName)
      .Field("labelCount", &C::labelCount);
  return true;
}();

// The label shows the amount alone; the total reaches the player through the bar's fill. The bar
// may be missing from a template.
void ResourceRowFill(const Engine::Ref<Widgets::Sprite>& bar, const Engine::Ref<Widgets::Label>& label,
                     int64_t amount, int64_t total) {
  Extension::SetText(label, Extension::ToResourceText(amount));
  if (bar) bar->fillAmount(UiFrameResourceItem::Fill(amount, total));
}

// An empty title stands for "use the default", which is how the four-number SetResource gets its
// heading.
std::string ResourceRowTitle(const std::string& title) {
  return title.empty() ? Zov::Extension::ToLocalize(UiFrameResource::kTextRowTitle) : title;
}

}  // namespace

// ---- one row ----

UiFrameResourceItem::UiFrameResourceItem(const UiFrameResourceItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      labelTitle(other.labelTitle),
      barMineral(other.barMineral),
      barMetal(other.barMetal),
      barGas(other.barGas),
      barSilver(other.barSilver),
      labelMineral(other.labelMineral),
      labelMetal(other.labelMetal),
      labelGas(other.labelGas),
      labelSilver(other.labelSilver) {}
UiFrameResourceItem::~UiFrameResourceItem() = default;

void UiFrameResourceItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(barMineral), v(barMetal), v(barGas), v(barSilver);
  v(labelMineral), v(labelMetal), v(labelGas), v(labelSilver);
}

// 250 of 1000 gives 0.25, and a total of 0 or less gives 0, which also avoids the division by
// zero. The division is done in double because a float cannot hold large 64-bit counts exactly;
// the result is narrowed afterwards. The ratio is not clamped here, so 1500 of 1000 returns 1.5.
float UiFrameResourceItem::Fill(int64_t amount, int64_t total) {
  if (total < 1) return 0.0f;
  return static_cast<float>(static_cast<double>(amount) / static_cast<double>(total));
}

void UiFrameResourceItem::Set(const std::string& title, const ResourceAmounts& a) {
  Extension::SetText(labelTitle, title);
  ResourceRowFill(barMineral, labelMineral, a.mineral, a.mineralTotal);
  ResourceRowFill(barMetal, labelMetal, a.metal, a.metalTotal);
  ResourceRowFill(barGas, labelGas, a.gas, a.gasTotal);
  ResourceRowFill(barSilver, labelSilver, a.silver, a.silverTotal);
}

// ---- the resource block ----

UiFrameResource::UiFrameResource() = default;
// The pool and the reposition callback are not copied. A copy builds its own pool from its own row
// when EnsurePool first runs on it.
UiFrameResource::UiFrameResource(const UiFrameResource& other)
    : UiFrame(other),
      spriteBackground(other.spriteBackground),
      labelTitle(other.labelTitle),
      uiframeResource(other.uiframeResource),
      table(other.table) {}
// Defined here because the header merely forward-declares the pool template, and unique_ptr needs
// the complete type to destroy it.
UiFrameResource::~UiFrameResource() = default;

void UiFrameResource::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBackground), v(labelTitle), v(uiframeResource), v(table);
}

// Builds the pool, sets the default title and hooks the table. The listener reads
// _onTableReposition when it fires, so SetOnTableReposition can replace the callback later without
// adding another listener.
void UiFrameResource::Awake() {
  UiFrame::Awake();
  EnsurePool();
  Extension::SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitle));
  if (table) {
    const Engine::Ref<UiFrameResource> self(this);
    table->onReposition.AddListener([self] {
      if (self && self->_onTableReposition) self->_onTableReposition();
    });
  }
}

// Called from the public methods as well as Awake, so rows can be added whichever comes first.
// Repeated calls do nothing once the pool exists, and without a template row it stays null.
void UiFrameResource::EnsurePool() {
  // The pool hides the row it copies; the one-row and last-row forms show it again.
  if (!_pool && uiframeResource) _pool = std::make_unique<Utility::UiFrameItemPool<UiFrameResourceItem>>(uiframeResource);
}

// May create the pool, and with it hide the frame's own row, so a caller that wants that row
// visible has to show it after this call.
void UiFrameResource::ReturnRows() {
  EnsurePool();
  if (_pool) _pool->PushAll();
}

// Returns rows through an existing pool and does not build one just to empty it.
void UiFrameResource::OnDisable() {
  UiFrame::OnDisable();
  if (_pool) _pool->PushAll();
}

UiFrameResource& UiFrameResource::SetTitle(const std::string& title) {
  Extension::SetText(labelTitle, title);
  return *this;
}

// The totals stay 0, so Fill returns 0 and the four bars are empty while the labels still show the
// amounts.
void UiFrameResource::SetResource(int64_t mineral, int64_t metal, int64_t gas, int64_t silver) {
  ResourceAmounts amounts;
  amounts.mineral = mineral, amounts.metal = metal, amounts.gas = gas, amounts.silver = silver;
  SetResource(std::string(), amounts);
}

void UiFrameResource::SetResource(const std::string& title, const ResourceAmounts& amounts) {
  ReturnRows();
  if (!uiframeResource) return;
  // Has to follow ReturnRows: on the first use that call creates the pool, which hides this very
  // row.
  uiframeResource->sceneObject()->SetActive(true);
  uiframeResource->Set(ResourceRowTitle(title), amounts);
  if (table) table->repositionNow = true;
}

UiFrameResource& UiFrameResource::AddFirst(const std::string& title, const ResourceAmounts& amounts) {
  ReturnRows();
  return Add(title, amounts);
}

// Appends one pooled row and can be chained. With no template, or when the pool yields no row, the
// call changes nothing and still returns the frame.
UiFrameResource& UiFrameResource::Add(const std::string& title, const ResourceAmounts& amounts) {
  EnsurePool();
  if (!_pool) return *this;
  auto row = _pool->Pop(table.As<Engine::Component>());
  if (!row) return *this;
  // Sets the scale explicitly, so the row does not depend on what it had before being placed under
  // the table.
  row->transform()->localScale(Engine::Vector3{1, 1, 1});
  row->sceneObject()->SetActive(true);
  row->Set(ResourceRowTitle(title), amounts);
  if (table) table->repositionNow = true;
  return *this;
}

UiFrameResource& UiFrameResource::AddLast(const std::string& title, const ResourceAmounts& amounts) {
  // The pool is built before the own row is shown; built later, by a following Add, it would hide
  // the row again.
  EnsurePool();
  if (!uiframeResource) return *this;
  uiframeResource->sceneObject()->SetActive(true);
  uiframeResource->Set(ResourceRowTitle(title), amounts);
  // Moves the own row behind the siblings already present, so this belongs after the Add calls.
  uiframeResource->transform()->SetAsLastSibling();
  if (table) table->repositionNow = true;
  return *this;
}

UiFrameResource& UiFrameResource::SetOnTableReposition(std::function<void()> callback) {
  _onTableReposition = std::move(callback);
  return *this;
}

// Reads the rows back from the table's children instead of keeping a list. Children without the
// row component and inactive ones are left out, and a frame without a table gives an empty result.
std::vector<Engine::Ref<UiFrameResourceItem>> UiFrameResource::Rows() const {
  std::vector<Engine::Ref<UiFrameResourceItem>> out;
  if (!table) return out;
  for (const auto& child : table->GetChildList()) {
    auto row = child ? child->sceneObject()->GetComponent<UiFrameResourceItem>() : Engine::Ref<UiFrameResourceItem>();
    if (row && row->sceneObject()->activeSelf()) out.push_back(row);
  }
  return out;
}

// ---- one item with its count ----

UiFrameResourceCount::UiFrameResourceCount(const UiFrameResourceCount& other)
    : UiFrame(other), uiItem(other.uiItem), labelName(other.labelName), labelCount(other.labelCount) {}
UiFrameResourceCount::~UiFrameResourceCount() = default;

void UiFrameResourceCount::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiItem), v(labelName), v(labelCount);
}

// The key must be an integer from its first to its last character. "12" gives id 12; "12a" stops
// at the letter, before the end, and is refused; "99999999999" does not fit 32 bits and is refused
// too. A refused key leaves icon and name as they were.
UiFrameResourceCount& UiFrameResourceCount::Set(const std::string& itemKey, int64_t count) {
  int32_t id = 0;
  const auto [ptr, ec] = std::from_chars(itemKey.data(), itemKey.data() + itemKey.size(), id);
  if (!itemKey.empty() && ec == std::errc() && ptr == itemKey.data() + itemKey.size()) {
    // The count is the frame's own label: the icon shows no badge of it.
    if (uiItem) uiItem->Set(itemKey);
    const auto* row = Table::Manager::item_base.GetItem(id);
    // A well-formed id missing from the table clears the name, so an earlier item's name does not
    // stay beside the new icon.
    Extension::SetText(labelName, row ? Zov::Extension::ToLocalize(row->NAME_) : std::string());
  }
  Extension::SetComma(labelCount, count);
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
