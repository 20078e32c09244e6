// The black market page, its showcase, offer list and offers, and the
// purchase popup.
#include "screens/fund/blackmarket/ui_black_market.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/store/categories/module.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_pool.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/widgets/inventory/ui_inventory.h"
#include "ui/widgets/payment.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::BlackMarket {

namespace {

using Zov::Data::EResourceType;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace BmProtocol = Zov::Net::Web::Protocol;
using BmTarget = Zov::Data::Target::blackmarketData;
using BmLock = Zov::Net::Web::Manager::LockType;
using BmPlay = Zov::Effect::EffectFrame::Frames::EffectAnimation::PlayData;

// Read anew in each round of Showcase as the number of seconds to wait, so a changed setting
// counts from the next wait on.
constexpr const char* kBmRotation = "BLACKMARKET_ROTATION";
// A percentage that BlackMarketShowcasePrice takes off one unit's price. It applies to the
// showcase alone; the offers in the list carry their own prices.
constexpr const char* kBmDiscount = "BLACKMARKET_RATE0_DISCOUNT";

// The constant exists so that its lambda runs during static initialisation and registers the
// templates before any of them is looked up. Each Field call ties a name to a member, so renaming
// one of these strings breaks the link to the template data even though the code still compiles.
const bool kBlackMarketTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiFrameDiscountItemInformation>(UiFrameDiscountItemInformation::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteSellItemGrade", &UiFrameDiscountItemInformation::spriteSellItemGrade)
      .Field("spriteSellItemIcon", &UiFrameDiscountItemInformation::spriteSellItemIcon)
      .Field("labelSellItemNameAndCount", &UiFrameDiscountItemInformation::labelSellItemNameAndCount)
      .Field("spritePriceItemIcon", &UiFrameDiscountItemInformation::spritePriceItemIcon)
      .Field("gridPrice", &UiFrameDiscountItemInformation::gridPrice)
      .Field("labelPriceReal", &UiFrameDiscountItemInformation::labelPriceReal)
      .Field("widgetPriceView", &UiFrameDiscountItemInformation::widgetPriceView)
      .Field("labelPriceOriginal", &UiFrameDiscountItemInformation::labelPriceOriginal);
  TemplateTypes::Register<UiFrameScrollViewItemSellItem>(UiFrameScrollViewItemSellItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteDiscountGrade", &UiFrameScrollViewItemSellItem::spriteDiscountGrade)
      .Field("labelSellItemNameAndCount", &UiFrameScrollViewItemSellItem::labelSellItemNameAndCount)
      .Field("spriteSellItemGrade", &UiFrameScrollViewItemSellItem::spriteSellItemGrade)
      .Field("widgetFxPivotGreat", &UiFrameScrollViewItemSellItem::widgetFxPivotGreat)
      .Field("spriteSellItemIcon", &UiFrameScrollViewItemSellItem::spriteSellItemIcon)
      .Field("buttonBuy", &UiFrameScrollViewItemSellItem::buttonBuy)
      .Field("spritePriceItemIcon", &UiFrameScrollViewItemSellItem::spritePriceItemIcon)
      .Field("gridPrice", &UiFrameScrollViewItemSellItem::gridPrice)
      .Field("widgetPriceView", &UiFrameScrollViewItemSellItem::widgetPriceView)
      .Field("labelPriceOriginal", &UiFrameScrollViewItemSellItem::labelPriceOriginal)
      .Field("labelPriceReal", &UiFrameScrollViewItemSellItem::labelPriceReal)
      .Field("widgetDiscountGreat", &UiFrameScrollViewItemSellItem::widgetDiscountGreat)
      .Field("widgetSoldOut", &UiFrameScrollViewItemSellItem::widgetSoldOut);
  TemplateTypes::Register<UiFrameScrollViewSellItems>(UiFrameScrollViewSellItems::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeSellItem", &UiFrameScrollViewSellItems::uiframeSellItem)
      .Field("gridSellItems", &UiFrameScrollViewSellItems::gridSellItems);
  TemplateTypes::Register<UiBlackMarket>(UiBlackMarket::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("spriteDiscountGradeTitleBar", &UiBlackMarket::spriteDiscountGradeTitleBar)
      .Field("labelDiscountItemInformationTitle", &UiBlackMarket::labelDiscountItemInformationTitle)
      .Field("uiframeDiscountItemInformation", &UiBlackMarket::uiframeDiscountItemInformation)
      .Field("labelRefreshLeftTimeTitle", &UiBlackMarket::labelRefreshLeftTimeTitle)
      .Field("labelRefreshLeftTimeValue", &UiBlackMarket::labelRefreshLeftTimeValue)
      .Field("buttonRefresh", &UiBlackMarket::buttonRefresh)
      .Field("widgetFree", &UiBlackMarket::widgetFree)
      .Field("labelFreeButton", &UiBlackMarket::labelFreeButton)
      .Field("widgetPayed", &UiBlackMarket::widgetPayed)
      .Field("labelRefreshPrice", &UiBlackMarket::labelRefreshPrice)
      .Field("labelPayedButton", &UiBlackMarket::labelPayedButton)
      .Field("buttonInformation", &UiBlackMarket::buttonInformation)
      .Field("buttonGoToInventory", &UiBlackMarket::buttonGoToInventory)
      .Field("labelGoToInventoryButton", &UiBlackMarket::labelGoToInventoryButton)
      .Field("labelSellItemsTitle", &UiBlackMarket::labelSellItemsTitle)
      .Field("uiframeSellItems", &UiBlackMarket::uiframeSellItems);
  TemplateTypes::Register<UiPopupBuyItem>(UiPopupBuyItem::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &UiPopupBuyItem::labelTitle)
      .Field("buttonClose", &UiPopupBuyItem::buttonClose)
      .Field("labelPurchaseAgreement", &UiPopupBuyItem::labelPurchaseAgreement)
      .Field("spriteSellItemGrade", &UiPopupBuyItem::spriteSellItemGrade)
      .Field("spriteSellItemIcon", &UiPopupBuyItem::spriteSellItemIcon)
      .Field("labelItemNameAndCount", &UiPopupBuyItem::labelItemNameAndCount)
      .Field("labelItemDescription", &UiPopupBuyItem::labelItemDescription)
      .Field("buttonCancle", &UiPopupBuyItem::buttonCancle)
      .Field("labelCancleButton", &UiPopupBuyItem::labelCancleButton)
      .Field("buttonBuy", &UiPopupBuyItem::buttonBuy)
      .Field("spritePriceItemIcon", &UiPopupBuyItem::spritePriceItemIcon)
      .Field("labelBuyButton", &UiPopupBuyItem::labelBuyButton)
      .Field("labelPriceValue", &UiPopupBuyItem::labelPriceValue);
  return true;
}();

// Accepts any frame or widget type and ignores a null reference, which lets a template leave out
// optional parts.
template <class W_>
void BmShow(const Engine::Ref<W_>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// The grade is padded to two digits: grade 3 gives "Bg_icontier_03", and the 0 used for an unknown
// item gives "Bg_icontier_00".
std::string BmGradeSprite(int32_t grade) { return Zov::Text::FormatValues("Bg_icontier_{0:00}", grade); }

std::string BmCurrencySprite(EResourceType type) {
  return "icon_resource_" + std::string(Zov::Data::ResourceTypeName(type));
}

void BmSetSprite(const Engine::Ref<Widgets::Sprite>& sprite, const std::string& name) {
  if (sprite) sprite->spriteName = name;
}

// For example, "Ore" with a count of 5 becomes "Ore X 5".
std::string BmNameAndCount(const std::string& name, int64_t count) {
  return Zov::Text::Format("{0} X {1}", name, count);
}

// Called after a child of the grid was shown, hidden or reordered, since the cells keep their old
// places until the grid lays them out again.
void BmRelayout(const Engine::Ref<Widgets::Grid>& grid) {
  if (grid) grid->Reposition();
}

// "#RRGGBBAA" as a colour; white for anything else.
Engine::Color BmHtmlColor(const char* text) {
  const std::string hex(text);
  // Nine characters are the hash and four pairs of digits; the alpha pair is required, so a plain
  // "#RRGGBB" comes out white.
  if (hex.size() != 9 || hex[0] != '#') return Engine::Color::white();
  float parts[4] = {1, 1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    // The pairs start at 1, 3, 5 and 7, just behind the hash.
    const std::string pair = hex.substr(1 + 2 * i, 2);
    char* end = nullptr;
    const long v = std::strtol(pair.c_str(), &end, 16);
    // strtol stops at the first character it can't read, so a stop before the end of the pair
    // means it wasn't hexadecimal, and the whole colour is given up.
    if (!end || *end != '\0') return Engine::Color::white();
    // Scales a byte to the range 0 to 1: "90" is 144, which gives about 0.565.
    parts[i] = static_cast<float>(v) / 255.0f;
  }
  return Engine::Color(parts[0], parts[1], parts[2], parts[3]);
}

}  // namespace

// ---- pure rules ----

ShowcasePrice BlackMarketShowcasePrice(int32_t cash, int32_t num, float ratePercent) {
  // The discount is taken from one unit and cut to a whole number before the count is applied.
  // With a cash of 15, a rate of 10 and a count of 2, the unit is 13.5, cut to 13, and the result
  // is 26 against an original price of 30.
  const float cashF = static_cast<float>(cash);
  // Dividing by -100 turns the percentage into a deduction: 1000 at a rate of 30 is 1000 - 300 =
  // 700. A negative rate raises the price instead.
  const float unitF = cashF + ratePercent * cashF / -100.0f;
  int64_t unit = 0;
  // Truncation toward zero; a value outside 64 bits (a broken table) counts as none.
  if (std::isfinite(unitF) && std::fabs(unitF) < 9.2e18f) unit = static_cast<int64_t>(unitF);
  // A unit raised far by the settings' discount times a count passes 64 bits: held at the end.
  return {Zov::Number::Multiply(unit, num), static_cast<int64_t>(cash) * static_cast<int64_t>(num)};
}

// Type 0 draws a currency on each call, so the same row can show another icon the next time it
// comes up. Values other than 0 and 5 are cast as they are, without a range check, and must match
// EResourceType.
EResourceType BlackMarketShowcaseCurrency(int32_t sellType) {
  if (sellType == 5) return EResourceType::gold;
  if (sellType == 0) return static_cast<EResourceType>(Engine::Random::Range(1, 6));
  return static_cast<EResourceType>(sellType);
}

// The argument is a tier and not a percentage: 0 and 1 are the two tiers that are also marked as
// great and get an effect, and everything else shares the default colour.
Engine::Color BlackMarketTierColor(int32_t discountRate) {
  switch (discountRate) {
    case 0: return BmHtmlColor("#902323FF");
    case 1: return BmHtmlColor("#583696FF");
    default: return BmHtmlColor("#24518AFF");
  }
}

// ---- showcase ----

UiFrameDiscountItemInformation::UiFrameDiscountItemInformation() = default;
// Members are listed one by one, so a new reference has to be added here as well as in the
// registration and in VisitReferences; otherwise a copied frame lacks it.
UiFrameDiscountItemInformation::UiFrameDiscountItemInformation(const UiFrameDiscountItemInformation& other)
    : UiFrame(other), spriteSellItemGrade(other.spriteSellItemGrade), spriteSellItemIcon(other.spriteSellItemIcon),
      spritePriceItemIcon(other.spritePriceItemIcon), labelSellItemNameAndCount(other.labelSellItemNameAndCount),
      labelPriceReal(other.labelPriceReal), labelPriceOriginal(other.labelPriceOriginal), gridPrice(other.gridPrice),
      widgetPriceView(other.widgetPriceView) {}
UiFrameDiscountItemInformation::~UiFrameDiscountItemInformation() = default;

// Fills the showcase from one table row. If the item table doesn't know the row's item, the frame
// still draws, with grade 0, an empty name and prices of 0.
void UiFrameDiscountItemInformation::Set(const Zov::Table::store_blackmarketTableItem& row) {
  const auto* item = Zov::Table::Manager::item_base.GetItem(row.ITEM);
  X::SetIconItem(spriteSellItemIcon, row.ITEM);
  Zov::Scene::Ui::ExtensionUIWidget::AttachTooltipItem(spriteSellItemIcon, row.ITEM);
  BmSetSprite(spriteSellItemGrade, BmGradeSprite(item ? item->GRADE : 0));
  X::SetText(labelSellItemNameAndCount, BmNameAndCount(item ? ToLocalize(item->NAME_) : std::string(), row.NUM));
  BmSetSprite(spritePriceItemIcon, BmCurrencySprite(BlackMarketShowcaseCurrency(row.SELL_TYPE)));
  const auto price = BlackMarketShowcasePrice(item ? item->CASH : 0, row.NUM,
                                              Zov::Table::Manager::game_config.GetFloat(kBmDiscount));
  X::SetCount(labelPriceReal, price.discounted, 1);
  X::SetCount(labelPriceOriginal, price.original, 1);
  // The test is on the row's own type and not on the currency drawn for the icon, so a row of type
  // 0 keeps this part hidden even if the draw lands on gold.
  BmShow(widgetPriceView, row.SELL_TYPE == 5);
  // Comes after the price part was switched, so that the grid lays out what is now visible.
  BmRelayout(gridPrice);
}

// Reports the references this frame holds, after those of the base class. A Ref member left out
// here stays unknown to the visitor.
void UiFrameDiscountItemInformation::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteSellItemGrade), v(spriteSellItemIcon), v(spritePriceItemIcon);
  v(labelSellItemNameAndCount), v(labelPriceReal), v(labelPriceOriginal);
  v(gridPrice), v(widgetPriceView);
}

// ---- one offer ----

UiFrameScrollViewItemSellItem::UiFrameScrollViewItemSellItem() = default;
// The offer and the running effects are left out on purpose of ownership: a copy starts with
// neither, so two frames don't stop the same effect, and Set has to be called before the copy
// shows anything.
UiFrameScrollViewItemSellItem::UiFrameScrollViewItemSellItem(const UiFrameScrollViewItemSellItem& other)
    : UiFrame(other), spriteDiscountGrade(other.spriteDiscountGrade), spriteSellItemGrade(other.spriteSellItemGrade),
      spriteSellItemIcon(other.spriteSellItemIcon), spritePriceItemIcon(other.spritePriceItemIcon),
      labelSellItemNameAndCount(other.labelSellItemNameAndCount), labelPriceOriginal(other.labelPriceOriginal),
      labelPriceReal(other.labelPriceReal), widgetFxPivotGreat(other.widgetFxPivotGreat),
      widgetPriceView(other.widgetPriceView), widgetDiscountGreat(other.widgetDiscountGreat),
      widgetSoldOut(other.widgetSoldOut), buttonBuy(other.buttonBuy), gridPrice(other.gridPrice) {}

// The effects come from the pool and can have become invalid in the meantime, hence the check
// before Kill.
UiFrameScrollViewItemSellItem::~UiFrameScrollViewItemSellItem() {
  for (auto& effect : _effects) {
    if (effect && effect->IsValid()) effect->Kill();
  }
}

// The button is wired once, and the handler reads the offer at the moment of the click. A frame
// that the list reuses for another offer therefore opens the popup for the new one without being
// wired again.
void UiFrameScrollViewItemSellItem::Awake() {
  UiFrame::Awake();
  auto self = Engine::Ref<UiFrameScrollViewItemSellItem>(this);
  X::SetClickEvent(buttonBuy, [self] {
    // Sold-out offers still open the popup: the server decides.
    if (!self || !self->_item) return;
    if (auto popup = Zov::UI_::OpenPopUp<UiPopupBuyItem>()) popup->Set(*self->_item);
  });
}

// Set may have run while the frame was inactive, in which case PlayTierEffect returned without
// doing anything. The effect is started here once the frame becomes active.
void UiFrameScrollViewItemSellItem::OnEnable() {
  UiFrame::OnEnable();
  if (_item) PlayTierEffect(_item->DiscountRate);
}

// Draws one offer and can be called again with another; each part that depends on the offer is set
// in both directions, so nothing of the previous one remains.
void UiFrameScrollViewItemSellItem::Set(const SellItem& item) {
  // The frame keeps its own copy, so it doesn't depend on the caller's list, which may be replaced
  // by later market data.
  _item = std::make_shared<SellItem>(item);
  if (spriteDiscountGrade) spriteDiscountGrade->color = BlackMarketTierColor(item.DiscountRate);
  X::SetIconItem(spriteSellItemIcon, item.Id);
  Zov::Scene::Ui::ExtensionUIWidget::AttachTooltipItem(spriteSellItemIcon, item.Id);
  BmSetSprite(spriteSellItemGrade, BmGradeSprite(item.Grade));
  X::SetText(labelSellItemNameAndCount, BmNameAndCount(item.Name, item.Count));
  BmSetSprite(spritePriceItemIcon, BmCurrencySprite(item.ResourceType));
  X::SetCount(labelPriceReal, item.DiscountPrice, 1);
  X::SetCount(labelPriceOriginal, item.OriginalPrice, 1);
  // The original price is shown next to the real one just for offers paid in gold.
  BmShow(widgetPriceView, item.ResourceType == EResourceType::gold);
  BmRelayout(gridPrice);
  // Tiers 0 and 1 carry the mark; these are also the tiers for which PlayTierEffect has a slot.
  BmShow(widgetDiscountGreat, item.DiscountRate < 2);
  PlayTierEffect(item.DiscountRate);
  BmShow(widgetSoldOut, item.SoldOut);
}

// The slot number equals the tier. The range check comes first because the tier is data and would
// otherwise index past the two slots.
bool UiFrameScrollViewItemSellItem::IsTierEffectPlaying(int32_t slot) const {
  if (slot < 0 || slot > 1) return false;
  const auto& effect = _effects[slot];
  return effect && effect->IsValid() && effect->IsPlaying();
}

// Brings the effects in line with tier t. Going from tier 0 to 1 stops slot 0 and starts slot 1;
// tier 2 stops both and starts none.
void UiFrameScrollViewItemSellItem::PlayTierEffect(int32_t t) {
  // An inactive frame is left as it is; OnEnable calls this again with the stored tier.
  if (!sceneObject() || !sceneObject()->activeInHierarchy()) return;
  for (int32_t slot = 0; slot < 2; ++slot) {
    if (slot == t) continue;
    if (_effects[slot] && _effects[slot]->IsValid()) _effects[slot]->Kill();
    _effects[slot].reset();
  }
  // Stands after the loop so that a tier without an effect still gets the old ones stopped.
  if (t < 0 || t > 1) return;
  // A redraw with the same tier leaves the running effect alone instead of starting it over.
  if (IsTierEffectPlaying(t)) return;
  using Zov::Effect::EffectFrame::EffectPool;
  // Effect numbers start at 1 while tiers start at 0, so tier 0 loads number 1 and tier 1 number
  // 2.
  auto effect = EffectPool::Get<BmPlay>(Zov::Text::FormatValues(kEffectFormat, t + 1), true);
  _effects[t] = effect;
  if (!effect || !effect->IsValid()) return;
  if (widgetFxPivotGreat) effect->SetParent(widgetFxPivotGreat->transform());
  effect->Play();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

void UiFrameScrollViewItemSellItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteDiscountGrade), v(spriteSellItemGrade), v(spriteSellItemIcon), v(spritePriceItemIcon);
  v(labelSellItemNameAndCount), v(labelPriceOriginal), v(labelPriceReal);
  v(widgetFxPivotGreat), v(widgetPriceView), v(widgetDiscountGreat), v(widgetSoldOut);
  v(buttonBuy), v(gridPrice);
}

// ---- offer list ----

UiFrameScrollViewSellItems::UiFrameScrollViewSellItems() = default;
// The lists of frames aren't copied: a copied list owns no clones and builds its own from the
// shared template on the first Set.
UiFrameScrollViewSellItems::UiFrameScrollViewSellItems(const UiFrameScrollViewSellItems& other)
    : UiFrame(other), uiframeSellItem(other.uiframeSellItem), gridSellItems(other.gridSellItems) {}
UiFrameScrollViewSellItems::~UiFrameScrollViewSellItems() = default;

// uiframeSellItem is the pattern from which Set makes clones and is not an offer itself, so it
// must not be seen.
void UiFrameScrollViewSellItems::Awake() {
  UiFrame::Awake();
  BmShow(uiframeSellItem, false);
}

// The frames are hidden but stay in _visible, so the next Set still finds them, parks them and
// hands them out again.
void UiFrameScrollViewSellItems::OnDisable() {
  for (auto& item : _visible) BmShow(item, false);
  UiFrame::OnDisable();
}

// Looked up on first use and then kept. A failed search isn't remembered, so the next call
// searches again.
Engine::Ref<Widgets::ScrollView> UiFrameScrollViewSellItems::ScrollView() {
  if (!_scrollView) _scrollView = sceneObject()->GetComponentInChildren<Widgets::ScrollView>(true);
  return _scrollView;
}

// Shows the offers with as few new frames as possible: the current frames are parked, then taken
// back one at a time, and clones are made when none is left. After 8 offers, a list of 6 leaves 2
// frames parked, while a list of 10 reuses 8 and creates 2.
void UiFrameScrollViewSellItems::Set(const std::vector<SellItem>& items) {
  for (auto& shown : _visible) {
    // A frame that no longer exists is dropped here and doesn't enter the reserve.
    if (!shown) continue;
    DevKit_::UI_::ParkOwnClone(shown);
    _hidden.push_back(shown);
  }
  _visible.clear();
  auto parent = gridSellItems ? gridSellItems->transform() : transform();
  for (const auto& item : items) {
    Engine::Ref<UiFrameScrollViewItemSellItem> frame;
    // Parked frames can vanish too, so the loop goes on until it finds a live one or the reserve
    // is empty.
    while (!frame && !_hidden.empty()) {
      frame = _hidden.back();
      _hidden.pop_back();
    }
    if (!frame && uiframeSellItem) frame = Engine::Instantiate(uiframeSellItem, parent).As<UiFrameScrollViewItemSellItem>();
    // Without a reserve and without a template there is nothing to draw on, and the offer is
    // skipped.
    if (!frame) continue;
    // A reused frame may come with any parent and transform, so both are set afresh before the
    // grid places it.
    frame->transform()->SetParent(parent, false);
    frame->transform()->localPosition(Engine::Vector3::zero());
    frame->transform()->localRotation(Engine::Quaternion::identity());
    frame->transform()->localScale(Engine::Vector3::one());
    DevKit_::UI_::HandOutOwnClone(frame);
    // This also stores the offer that the sort below reads without a null check, so a frame must
    // not enter _visible before its Set.
    frame->Set(item);
    _visible.push_back(frame);
  }
  // The grid lays its cells out in child order: keep that the order of slots.
  std::stable_sort(_visible.begin(), _visible.end(), [](const auto& a, const auto& b) {
    // Frames for slots 2, 0 and 1 end up as 0, 1, 2; equal slots keep the order in which the
    // offers arrived.
    return a->Item()->SlotIndex < b->Item()->SlotIndex;
  });
  // Moving each frame to the end in turn leaves them in sorted order, behind the template and
  // other children of the grid. The layout has to follow this step, as it goes by child order.
  for (size_t i = 0; i < _visible.size(); ++i) _visible[i]->transform()->SetAsLastSibling();
  BmRelayout(gridSellItems);
}

// Called by the page after a renewal, so that the new offers are seen from the start.
void UiFrameScrollViewSellItems::ResetScroll() {
  if (auto view = ScrollView()) view->ResetPosition();
}

// Parked frames are reported as well as visible ones, because they are still held for reuse.
void UiFrameScrollViewSellItems::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeSellItem), v(gridSellItems), v(_scrollView);
  for (auto& item : _visible) v(item);
  for (auto& item : _hidden) v(item);
}

// ---- page ----

struct UiBlackMarket::Watch {
  // The callback registered in OnOpen, held without its type; OnClose casts it back to remove
  // exactly this one. Empty while the page isn't subscribed.
  std::shared_ptr<const void> module;
  // Kept from the time of subscribing, so that removal uses the same id without asking for the
  // market again.
  std::string moduleId;
  // The market object on which the two timer handlers were registered. The weak pointer lets the
  // page find that same object later without keeping it alive.
  std::weak_ptr<BmTarget> timers;
  // The handler numbers that AddRefreshTimeHandler and AddRefreshHandler returned, needed to
  // remove them in Unsubscribe.
  int32_t secondHandler = 0;
  int32_t endHandler = 0;
};

UiBlackMarket::UiBlackMarket() = default;
// The watch, the market data and the showcase coroutine are not taken over, so a copy doesn't
// remove the subscriptions of the page it came from.
UiBlackMarket::UiBlackMarket(const UiBlackMarket& other)
    : UiPageForZov(other), spriteDiscountGradeTitleBar(other.spriteDiscountGradeTitleBar),
      labelDiscountItemInformationTitle(other.labelDiscountItemInformationTitle),
      labelRefreshLeftTimeTitle(other.labelRefreshLeftTimeTitle),
      labelRefreshLeftTimeValue(other.labelRefreshLeftTimeValue), labelFreeButton(other.labelFreeButton),
      labelRefreshPrice(other.labelRefreshPrice), labelPayedButton(other.labelPayedButton),
      labelGoToInventoryButton(other.labelGoToInventoryButton), labelSellItemsTitle(other.labelSellItemsTitle),
      uiframeDiscountItemInformation(other.uiframeDiscountItemInformation), buttonRefresh(other.buttonRefresh),
      buttonInformation(other.buttonInformation), buttonGoToInventory(other.buttonGoToInventory),
      widgetFree(other.widgetFree), widgetPayed(other.widgetPayed), uiframeSellItems(other.uiframeSellItems) {}
UiBlackMarket::~UiBlackMarket() = default;

// Sets the fixed texts and the buttons first and the countdown last, so the page is usable up to
// that point even if there is no market data yet.
void UiBlackMarket::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetText(labelDiscountItemInformationTitle, ToLocalize(102982));
  X::SetText(labelRefreshLeftTimeTitle, ToLocalize(102993));
  X::SetText(labelSellItemsTitle, ToLocalize(101159));
  X::SetText(labelGoToInventoryButton, ToLocalize(102133));
  X::SetClickEvent(buttonInformation, [] {
    Zov::UI_::OpenMessageBoxOk(ToLocalize(101671), ToLocalize(102992), nullptr, ToLocalize(101656));
  });
  X::SetClickEvent(buttonGoToInventory, [] {
    Zov::UI_::OpenContent<Zov::Scene::Ui::Content::Inventory::UiInventoryMain>(ToLocalize(102133),
                                                                                Zov::UI_::EContentType::gold);
  });
  auto self = Engine::Ref<UiBlackMarket>(this);
  X::SetClickEvent(buttonRefresh, [self] {
    if (self) self->Refresh();
  });
  // OnOpen has the same line; whichever runs first creates the watch and the other one keeps it.
  if (!_watch) _watch = std::make_shared<Watch>();
  // The countdown lasts as long as the page object: its end asks for the
  // new offers and tells the player even while the page is closed.
  auto market = Zov::Data::Manager::Module::GetUnique<BmTarget>();
  if (!market) return;
  _watch->timers = market;
  _watch->secondHandler = market->AddRefreshTimeHandler([self](const Vantel::Utility::ITimerPtr& timer) {
    if (!self || !timer) return;
    const int64_t left = timer->RemainTicks();
    // At zero the label keeps its last value, and the end handler below takes over.
    if (left <= 0) return;
    X::SetDHMSFromTicks(self->labelRefreshLeftTimeValue, left);
  });
  // Captures nothing from the page, because what it does is not tied to the page being visible.
  _watch->endHandler = market->AddRefreshHandler([](const Vantel::Utility::ITimerPtr&) {
    Zov::Net::Web::Manager::Send(std::make_shared<BmProtocol::RefreshModule>(Zov::Data::EModuleType::blackmarket), BmLock::Delayed);
    Zov::UI_::OpenMessageBoxOk(ToLocalize(103004));
  });
}

// Subscribes to changes of the market module; drawing is left to Redraw, which runs when the
// module reports a change. The subscription lasts until OnClose, whereas the countdown handlers
// stay until OnDestroy.
void UiBlackMarket::OnOpen() {
  UiPageForZov::OnOpen();
  _topResource = OpenUiFrame<UiTopResource>(true);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  if (!_watch) _watch = std::make_shared<Watch>();
  auto market = Zov::Data::Manager::Module::GetUnique<BmTarget>();
  if (!market) return;
  auto self = Engine::Ref<UiBlackMarket>(this);
  auto callback = Zov::Data::MakeCallback<Zov::Data::Target::ModuleData>(
      [self](const std::shared_ptr<Zov::Data::Target::ModuleData>& module) {
        if (self) self->Redraw(module);
      });
  // Stored before it is registered, since OnClose can remove the callback just by this pointer.
  _watch->module = callback;
  _watch->moduleId = market->ModuleId();
  Zov::Data::Manager::Module::AddOnChangeCallback(_watch->moduleId, callback);
}

// Asks the server for the current market; the page draws through the change callback and not from
// this call.
void UiBlackMarket::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Zov::Net::Web::Manager::Send(std::make_shared<BmProtocol::RefreshModule>(Zov::Data::EModuleType::blackmarket), BmLock::Delayed);
}

// The subscription is missing if there was no market when the page opened, and clearing the
// pointer makes a second close harmless.
void UiBlackMarket::OnClose() {
  if (_watch && _watch->module) {
    // The watch holds the callback as a pointer to void, so the type named in this cast must stay
    // the one that MakeCallback creates in OnOpen.
    Zov::Data::Manager::Module::RemoveOnChangeCallback(
        _watch->moduleId,
        std::static_pointer_cast<const Zov::Data::OnChange<Zov::Data::Target::ModuleData>>(_watch->module));
    _watch->module.reset();
  }
  UiPageForZov::OnClose();
}

// The showcase loops without end, so it has to be stopped from outside. It starts again with the
// next Redraw on an active page.
void UiBlackMarket::OnDisable() {
  if (_showcase.IsValid()) StopCoroutine(_showcase);
  _showcase = {};
  UiPageForZov::OnDisable();
}

// The countdown handlers go here and not in OnClose, because they are meant to outlast a closed
// page.
void UiBlackMarket::OnDestroy() {
  Unsubscribe();
  UiPageForZov::OnDestroy();
}

// If the market object is already gone, its handlers went with it and there is nothing to remove.
// Resetting the pointer turns a repeated call into a no-op.
void UiBlackMarket::Unsubscribe() {
  if (!_watch) return;
  if (auto market = _watch->timers.lock()) {
    market->RemoveHandler(_watch->secondHandler);
    market->RemoveHandler(_watch->endHandler);
  }
  _watch->timers.reset();
}

// The one place that draws market data. The callback delivers the general module type, so anything
// that isn't a market is ignored and the previous picture stays.
void UiBlackMarket::Redraw(const std::shared_ptr<Zov::Data::Target::ModuleData>& module) {
  auto market = std::dynamic_pointer_cast<BmTarget>(module);
  if (!market) return;
  // Refresh and SendRenewal work from this object, so they do nothing before the first Redraw.
  _data = market;
  const bool free = market->IsRefreshFree();
  const bool paid = market->IsRefreshPaid();
  BmShow(widgetFree, free);
  X::SetText(labelFreeButton, Zov::Text::Format("{0} x {1}", ToLocalize(102187), market->FreeRefreshCount));
  // The paid side shows whenever no free refresh is left, even if no paid one is left either; the
  // button is then disabled and grey.
  BmShow(widgetPayed, !free);
  X::SetText(labelPayedButton, Zov::Text::Format("{0} x {1}", ToLocalize(102994), market->PaidRefreshCount));
  X::SetText(labelRefreshPrice, std::to_string(market->RefreshPay));
  if (buttonRefresh) {
    buttonRefresh->isEnabled(free || paid);
    buttonRefresh->SetGrayScaler(!(free || paid));
  }
  // Started again so that the showcase works with the new data instead of the object it was given
  // before.
  RestartShowcase();
  if (uiframeSellItems) uiframeSellItems->Set(market->SellItems);
}

// A free refresh goes first and is sent at once. A paid one is sent after the payment step reports
// 0; any other result ends the attempt. The counts aren't touched here, they change with the next
// market data.
void UiBlackMarket::Refresh() {
  if (!_data) return;
  auto self = Engine::Ref<UiBlackMarket>(this);
  if (_data->IsRefreshFree()) {
    SendRenewal();
    return;
  }
  if (!_data->IsRefreshPaid()) return;
  Zov::Scene::Ui::Payment::OnTryToPayment(EResourceType::gold, _data->RefreshPay, [self](uint32_t result) {
    if (self && result == 0) self->SendRenewal();
  });
}

// Shared by the free and the paid way. The answer just resets the scroll position; the new offers
// reach the list through Redraw.
void UiBlackMarket::SendRenewal() {
  if (!_data) return;
  auto self = Engine::Ref<UiBlackMarket>(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<BmProtocol::BlackMarketRenewal>(_data->ModuleId()), nullptr,
      [self](BmProtocol::BlackMarketRenewal&) {
        if (self->uiframeSellItems) self->uiframeSellItems->ResetScroll();
      },
      nullptr, BmLock::Delayed);
}

// The old coroutine is stopped before a new one starts, or two loops would take turns on the same
// frame.
void UiBlackMarket::RestartShowcase() {
  if (_showcase.IsValid()) StopCoroutine(_showcase);
  _showcase = {};
  // On an inactive page no coroutine is started, and the showcase waits for a later Redraw.
  if (!sceneObject() || !sceneObject()->activeInHierarchy()) return;
  _showcase = StartCoroutine(Showcase(_data));
}

// The data is taken by value, so the coroutine owns its share across the waits; a reference to the
// page's member could change or end while it sleeps.
Engine::Routine UiBlackMarket::Showcase(std::shared_ptr<BmTarget> data) {
  while (true) {
    // Picks one showcase row at random: each gets a draw and the lowest wins. With draws of 412,
    // 87, 87 and 903 the second row is chosen, since an equal draw doesn't replace the earlier
    // one. With no showcase rows it stays null.
    const Zov::Table::store_blackmarketTableItem* chosen = nullptr;
    int best = std::numeric_limits<int>::max();
    for (const auto& [key, row] : Zov::Table::Manager::store_blackmarket.dicData) {
      // Empty entries and rows of other kinds don't take part in the draw.
      if (!row || row->KIND != kKindShowcase) continue;
      const int draw = Engine::Random::Range(0, 1000);
      if (draw < best) {
        best = draw;
        chosen = row;
      }
    }
    // Without offers the showcase keeps what it last showed, but the loop goes on and tries again
    // after the wait. The row pointer is used before the wait and drawn anew after it.
    if (chosen && data && !data->SellItems.empty() && uiframeDiscountItemInformation) {
      uiframeDiscountItemInformation->Set(*chosen);
    }
    co_await Engine::WaitForSeconds(Zov::Table::Manager::game_config.GetFloat(kBmRotation));
  }
}

// Includes _topResource, which isn't part of the template but is opened by the page in OnOpen.
void UiBlackMarket::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(spriteDiscountGradeTitleBar);
  v(labelDiscountItemInformationTitle), v(labelRefreshLeftTimeTitle), v(labelRefreshLeftTimeValue);
  v(labelFreeButton), v(labelRefreshPrice), v(labelPayedButton), v(labelGoToInventoryButton), v(labelSellItemsTitle);
  v(uiframeDiscountItemInformation), v(buttonRefresh), v(buttonInformation), v(buttonGoToInventory);
  v(widgetFree), v(widgetPayed), v(uiframeSellItems), v(_topResource);
}

// ---- purchase popup ----

UiPopupBuyItem::UiPopupBuyItem() = default;
// The offer isn't copied, so Buy on a fresh copy does nothing until Set has been called.
UiPopupBuyItem::UiPopupBuyItem(const UiPopupBuyItem& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelPurchaseAgreement(other.labelPurchaseAgreement),
      labelItemNameAndCount(other.labelItemNameAndCount), labelItemDescription(other.labelItemDescription),
      labelCancleButton(other.labelCancleButton), labelBuyButton(other.labelBuyButton),
      labelPriceValue(other.labelPriceValue), buttonClose(other.buttonClose), buttonCancle(other.buttonCancle),
      buttonBuy(other.buttonBuy), spriteSellItemGrade(other.spriteSellItemGrade),
      spriteSellItemIcon(other.spriteSellItemIcon), spritePriceItemIcon(other.spritePriceItemIcon) {}
UiPopupBuyItem::~UiPopupBuyItem() = default;

void UiPopupBuyItem::InitializePage() {
  PopupContent::InitializePage();
  X::SetText(labelTitle, ToLocalize(104664));
  X::SetText(labelPurchaseAgreement, ToLocalize(100798));
  X::SetText(labelCancleButton, ToLocalize(101654));
  X::SetText(labelBuyButton, ToLocalize(101813));
  auto self = Engine::Ref<UiPopupBuyItem>(this);
  // Both buttons just close the popup. The check for being open keeps a second tap from closing it
  // again.
  for (auto* button : {&buttonClose, &buttonCancle}) {
    X::SetClickEvent(*button, [self] {
      if (self && self->IsOpened()) self->Close();
    });
  }
  X::SetClickEvent(buttonBuy, [self] {
    if (self) self->Buy();
  });
}

// Shows the offer that was tapped and keeps a copy of it for Buy.
void UiPopupBuyItem::Set(const SellItem& item) {
  _item = std::make_shared<SellItem>(item);
  X::SetCount(labelPriceValue, item.DiscountPrice, 1);
  if (labelPriceValue) {
    // This decides nothing but the colour of the price, white or red. The buy button stays active,
    // and the payment step checks the purchase.
    const bool enough = Zov::Scene::Ui::Payment::IsAvailableForPurchase(item.ResourceType, item.DiscountPrice);
    labelPriceValue->color = enough ? Engine::Color::white() : Engine::Color(1, 0, 0, 1);
  }
  BmSetSprite(spriteSellItemGrade, BmGradeSprite(item.Grade));
  BmSetSprite(spritePriceItemIcon, BmCurrencySprite(item.ResourceType));
  X::SetIconItem(spriteSellItemIcon, item.Id);
  // Takes the texts from the offer itself, where the frame in the list looks its tooltip up by
  // item id.
  Zov::Scene::Ui::ExtensionUIWidget::AttachTooltip(spriteSellItemIcon, item.Name, item.Description);
  X::SetText(labelItemNameAndCount, BmNameAndCount(item.Name, item.Count));
  X::SetText(labelItemDescription, item.Description);
}

// Starts the payment and closes the popup without waiting for the outcome. The trade is sent if
// the payment step reports 0, and the toast appears once the trade has been answered.
void UiPopupBuyItem::Buy() {
  if (!_item) return;
  // A copy by value, because the callbacks below can run after the popup has closed or has been
  // given another offer.
  const SellItem item = *_item;
  Zov::Scene::Ui::Payment::OnTryToPayment(item.ResourceType, item.DiscountPrice, [item](uint32_t result) {
    if (result != 0) return;
    // Sent without an owning page, since the popup that started the purchase is closing. The
    // server gets the module and the slot, not the item or the price.
    Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
        std::make_shared<BmProtocol::BlackMarketTrade>(item.ModuleId, item.SlotIndex), nullptr,
        [item](BmProtocol::BlackMarketTrade&) { Zov::UI_::ShowToastMessageItem(item.Id, item.Count, ""); }, nullptr,
        BmLock::Delayed);
  });
  if (IsOpened()) Close();
}

void UiPopupBuyItem::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(labelPurchaseAgreement), v(labelItemNameAndCount), v(labelItemDescription);
  v(labelCancleButton), v(labelBuyButton), v(labelPriceValue);
  v(buttonClose), v(buttonCancle), v(buttonBuy);
  v(spriteSellItemGrade), v(spriteSellItemIcon), v(spritePriceItemIcon);
}

}  // namespace Zov::Scene::Ui::Content::Module::BlackMarket
