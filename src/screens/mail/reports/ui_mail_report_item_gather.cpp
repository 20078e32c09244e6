/*
 * Builds the card for a gathering report, and the half-width reward rows that this card and the
 * kill card list their items in. FillUi drives it: it reads the mail's harvest record, calls Init
 * to hide what an earlier report left, sets texts and icons, adds a pooled row for each reward it
 * can look up, and ends with Complete. Complete measures the title and the rows, moves the bottom
 * marker and sets the card's height from it, so it has to come after the last row. The click
 * handlers are bound once in Awake and read the stored position and callback at the moment of the
 * click, so a refilled card needs no new binding.
 */
#include "screens/mail/reports/ui_mail_report_item_gather.h"

#include <charconv>
#include <cmath>

#include "core/number/number.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/date_text.h"
#include "data/records/fleet_records.h"
#include "data/records/mail_report_records.h"
#include "data/records/record_context.h"
#include "data/records/resource_type.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Mail::Mail::Report {

namespace {

namespace GatherText = Zov::Scene::Ui::Extension;
// Key of the shortcut run by the position button. Its values are passed by place: x, y, an empty
// object, then the server id.
constexpr const char* kGatherPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";

// The bool exists only to run the registration during static initialisation. Each line binds a
// field name to a member, so a new template field needs a line here, one in the copy constructor
// and one in VisitReferences.
const bool kGatherTypes = [] {
  using R = UiFrameTableItem;
  Engine::TemplateTypes::Register<R>(R::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &R::spriteIcon)
      .Field("uiItem", &R::uiItem)
      .Field("tableText", &R::tableText)
      .Field("labelName", &R::labelName)
      .Field("labelDesc", &R::labelDesc)
      .Field("labelCount", &R::labelCount)
      .Field("widgetEventBonus", &R::widgetEventBonus)
      .Field("labelEventBonus", &R::labelEventBonus);
  using G = UiMailReportItemGather;
  Engine::TemplateTypes::Register<G>(G::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &G::labelTitle)
      .Field("labelDate", &G::labelDate)
      .Field("labelState", &G::labelState)
      .Field("labelSecondTitle", &G::labelSecondTitle)
      .Field("spriteBigIcon", &G::spriteBigIcon)
      .Field("labelName", &G::labelName)
      .Field("buttonPosition", &G::buttonPosition)
      .Field("labelPosition", &G::labelPosition)
      .Field("tableValue", &G::tableValue)
      .Field("spriteSmallIcon", &G::spriteSmallIcon)
      .Field("labelIconLabel", &G::labelIconLabel)
      .Field("widgetRewardItems", &G::widgetRewardItems)
      .Field("tableReward", &G::tableReward)
      .Field("widgetInformationTitle", &G::widgetInformationTitle)
      .Field("labelInformationTitle", &G::labelInformationTitle)
      .Field("buttonInformation", &G::buttonInformation)
      .Field("tableTitle", &G::tableTitle)
      .Field("widgetItemRoot", &G::widgetItemRoot)
      .Field("tableItem", &G::tableItem)
      .Field("widgetBottom", &G::widgetBottom)
      .Field("sampleTableItem", &G::sampleTableItem);
  return true;
}();

// Accepts an empty reference, so a template may leave out any widget that is only shown or hidden
// through here.
template <class W>
void GatherShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// A missing or hidden widget takes no room. Only the object's own flag is tested, so a hidden
// parent does not turn the height to 0.
template <class W>
int GatherHeight(const Engine::Ref<W>& w) {
  return w && w->sceneObject()->activeSelf() ? w->height() : 0;
}

// A label shown only with a text.
void GatherLabel(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  // An empty text hides the label and leaves its old text in place, unseen until the next text
  // that is not empty.
  GatherShow(label, !text.empty());
  if (!text.empty()) GatherText::SetText(label, text);
}

}  // namespace

// ---- a reward row ----

UiFrameTableItem::UiFrameTableItem(const UiFrameTableItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      spriteIcon(other.spriteIcon),
      uiItem(other.uiItem),
      tableText(other.tableText),
      labelName(other.labelName),
      labelDesc(other.labelDesc),
      labelCount(other.labelCount),
      widgetEventBonus(other.widgetEventBonus),
      labelEventBonus(other.labelEventBonus) {}
UiFrameTableItem::~UiFrameTableItem() = default;

void UiFrameTableItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon), v(uiItem), v(tableText), v(labelName), v(labelDesc), v(labelCount), v(widgetEventBonus),
      v(labelEventBonus);
}

// Clears what a reused row may still show. The icon is not touched here, because SetIcon and
// SetItemIcon each put both icon kinds in order themselves.
UiFrameTableItem& UiFrameTableItem::Init() {
  GatherShow(labelName, false);
  GatherShow(labelCount, false);
  GatherShow(labelDesc, false);
  GatherShow(widgetEventBonus, false);
  GatherText::SetText(labelEventBonus, Zov::Extension::ToLocalize(kTextEventBonus));
  return *this;
}

UiFrameTableItem& UiFrameTableItem::SetParentWidth(int32_t width) {
  // The division is whole-number: a card 710 wide gives 355 - 14 = 341, so two rows take 682 and
  // leave 28 for the gaps.
  if (auto own = GetComponent<Widgets::Widget>()) own->width(width / 2 - 14);
  return *this;
}

UiFrameTableItem& UiFrameTableItem::Set(const std::string& spriteName, const std::string& name,
                                        const std::string& count, const std::string& desc) {
  // Init comes first and hides the event mark, so SetEventBonus has an effect only when called
  // after this.
  return Init().SetName(name).SetCount(count).SetDesc(desc).SetIcon(spriteName);
}

UiFrameTableItem& UiFrameTableItem::SetItem(const std::string& itemKey, const std::string& name,
                                            const std::string& count, const std::string& desc) {
  // Same order as Set, but the picture comes from the item key through uiItem instead of from a
  // sprite name.
  return Init().SetName(name).SetCount(count).SetDesc(desc).SetItemIcon(itemKey);
}

UiFrameTableItem& UiFrameTableItem::SetName(const std::string& text) {
  GatherLabel(labelName, text);
  // The name label may just have appeared or vanished, so the text table is laid out again to fit
  // what is left.
  if (tableText) tableText->Reposition();
  return *this;
}

UiFrameTableItem& UiFrameTableItem::SetCount(const std::string& text) {
  GatherLabel(labelCount, text);
  return *this;
}

UiFrameTableItem& UiFrameTableItem::SetDesc(const std::string& text) {
  GatherLabel(labelDesc, text);
  if (tableText) tableText->Reposition();
  return *this;
}

UiFrameTableItem& UiFrameTableItem::SetIcon(const std::string& spriteName) {
  // A reused row may have shown an item last time; without the clear, that item would stay beside
  // the new sprite.
  if (uiItem) uiItem->Clear();
  if (spriteIcon) {
    // Undoes SetItemIcon, which switches the sprite component off. The object's active flag is
    // separate and follows whether a sprite name was given.
    spriteIcon->enabled(true);
    GatherShow(spriteIcon, !spriteName.empty());
    spriteIcon->spriteName = spriteName;
  }
  return *this;
}

UiFrameTableItem& UiFrameTableItem::SetItemIcon(const std::string& itemKey) {
  // The sprite keeps its place in the layout but draws nothing.
  if (spriteIcon) spriteIcon->enabled(false);
  if (uiItem) uiItem->Set(itemKey);
  return *this;
}

UiFrameTableItem& UiFrameTableItem::SetEventBonus(bool isEventBonus) {
  GatherShow(widgetEventBonus, isEventBonus);
  return *this;
}

// ---- the gathering card ----

UiMailReportItemGather::UiMailReportItemGather() = default;
// The pool, both callbacks, the date and the coordinates are not copied. A copy starts without a
// pool and builds its own from the sample row, so two cards never share reward rows.
UiMailReportItemGather::UiMailReportItemGather(const UiMailReportItemGather& other)
    : UiFrameReportListItem(other),
      labelTitle(other.labelTitle),
      labelDate(other.labelDate),
      labelState(other.labelState),
      labelSecondTitle(other.labelSecondTitle),
      spriteBigIcon(other.spriteBigIcon),
      labelName(other.labelName),
      buttonPosition(other.buttonPosition),
      labelPosition(other.labelPosition),
      tableValue(other.tableValue),
      spriteSmallIcon(other.spriteSmallIcon),
      labelIconLabel(other.labelIconLabel),
      widgetRewardItems(other.widgetRewardItems),
      tableReward(other.tableReward),
      widgetInformationTitle(other.widgetInformationTitle),
      labelInformationTitle(other.labelInformationTitle),
      buttonInformation(other.buttonInformation),
      tableTitle(other.tableTitle),
      widgetItemRoot(other.widgetItemRoot),
      tableItem(other.tableItem),
      widgetBottom(other.widgetBottom),
      sampleTableItem(other.sampleTableItem) {}
// Defined here because the header only forward-declares the pool, and unique_ptr needs the full
// type to delete it.
UiMailReportItemGather::~UiMailReportItemGather() = default;

void UiMailReportItemGather::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameReportListItem::VisitReferences(v);
  v(labelTitle), v(labelDate), v(labelState), v(labelSecondTitle), v(spriteBigIcon), v(labelName), v(buttonPosition);
  v(labelPosition), v(tableValue), v(spriteSmallIcon), v(labelIconLabel), v(widgetRewardItems), v(tableReward);
  v(widgetInformationTitle), v(labelInformationTitle), v(buttonInformation), v(tableTitle), v(widgetItemRoot);
  v(tableItem), v(widgetBottom), v(sampleTableItem);
}

// Binds both buttons once for the card's whole life; refills change only the members that the
// handlers read.
void UiMailReportItemGather::Awake() {
  UiFrameReportListItem::Awake();
  EnsurePool();
  const Engine::Ref<UiMailReportItemGather> self(this);
  if (buttonPosition) {
    // The coordinates are read from the card on the click, not captured here, so a card reused for
    // another report leads to that report's cell.
    buttonPosition->onClick.Set([self] {
      if (!self) return;
      // A cell of the player's own sector, with no object to select.
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kGatherPositionNode),
                    std::vector<std::string>{std::to_string(self->_x), std::to_string(self->_y), std::string(),
                                             std::to_string(Data::Source::Packet::RecordContext::MyServerId())});
    });
  }
  if (buttonInformation) {
    buttonInformation->onClick.Set([self] {
      // The callback is looked up on the click and may be set or replaced after Awake. The test
      // matters because calling an empty std::function throws.
      if (self && self->_itemTableInformation) self->_itemTableInformation();
    });
  }
}

// Called from Awake and again before each use of the rows, so filling does not depend on Awake
// having run. Without a sample row there is no pool, and the card simply gets no reward rows.
void UiMailReportItemGather::EnsurePool() {
  if (!_tableItemPool && sampleTableItem) {
    _tableItemPool = std::make_unique<Utility::UiFrameItemPool<UiFrameTableItem>>(sampleTableItem);
  }
}

// Has to be the first step of a fill: the setters show only their own widget, so one that is not
// called leaves its part hidden. The stored coordinates, date and callbacks are kept.
UiMailReportItemGather& UiMailReportItemGather::Init(const std::string& title) {
  GatherShow(labelDate, false);
  GatherShow(spriteBigIcon, false);
  GatherShow(labelName, false);
  GatherShow(buttonPosition, false);
  GatherShow(spriteSmallIcon, false);
  GatherShow(labelIconLabel, false);
  GatherShow(widgetInformationTitle, false);
  GatherShow(widgetItemRoot, false);
  // Rows of the previous report go back even when the new one has no rewards; otherwise Complete
  // would count them once the block is shown again.
  RestoreTableItems();
  GatherText::SetText(labelTitle, title);
  return *this;
}

// The subtitle goes into labelDate, which FillUi uses for the local send time.
UiMailReportItemGather& UiMailReportItemGather::SetSubTitle(const std::string& text) {
  GatherShow(labelDate, true);
  GatherText::SetText(labelDate, text);
  return *this;
}

UiMailReportItemGather& UiMailReportItemGather::SetName(const std::string& text) {
  GatherShow(labelName, true);
  GatherText::SetText(labelName, text);
  return *this;
}

UiMailReportItemGather& UiMailReportItemGather::SetBigIcon(const std::string& spriteName) {
  GatherShow(spriteBigIcon, true);
  if (spriteBigIcon) spriteBigIcon->spriteName = spriteName;
  return *this;
}

UiMailReportItemGather& UiMailReportItemGather::SetSmallIcon(const std::string& spriteName) {
  GatherShow(spriteSmallIcon, true);
  if (spriteSmallIcon) spriteSmallIcon->spriteName = spriteName;
  // The table is laid out after the icon has been shown, so that the icon is counted in the line.
  if (tableValue) tableValue->Reposition();
  return *this;
}

UiMailReportItemGather& UiMailReportItemGather::SetIconLabel(const std::string& text) {
  GatherShow(labelIconLabel, true);
  GatherText::SetText(labelIconLabel, text);
  if (tableValue) tableValue->Reposition();
  return *this;
}

UiMailReportItemGather& UiMailReportItemGather::SetPosition(int32_t x, int32_t y) {
  // Kept for the click handler as numbers; the label gets the same pair as text, 12 and 34
  // becoming "12:34".
  _x = x, _y = y;
  GatherShow(buttonPosition, true);
  GatherText::SetText(labelPosition, std::to_string(x) + ":" + std::to_string(y));
  return *this;
}

// Only stores the value for Date(). The time seen on the card is the text given to SetSubTitle.
UiMailReportItemGather& UiMailReportItemGather::SetDate(const Engine::DateTime& date) {
  _date = date;
  return *this;
}

UiMailReportItemGather& UiMailReportItemGather::SetWidth(int32_t width) {
  if (auto own = OwnWidget()) own->width(width);
  return *this;
}

UiMailReportItemGather& UiMailReportItemGather::SetOnTableReposition(std::function<void()> action) {
  _onTableReposition = std::move(action);
  return *this;
}

UiMailReportItemGather& UiMailReportItemGather::ItemTableInformation(std::function<void()> action) {
  _itemTableInformation = std::move(action);
  return *this;
}

// Opens the reward block. Showing the title and the root is what makes Complete add their heights,
// so rows added without this call would not enlarge the card.
UiMailReportItemGather& UiMailReportItemGather::InitTableItem(const std::string& title) {
  RestoreTableItems();
  GatherShow(widgetInformationTitle, true);
  GatherText::SetText(labelInformationTitle, title);
  GatherShow(widgetItemRoot, true);
  if (tableTitle) tableTitle->Reposition();
  return *this;
}

void UiMailReportItemGather::RestoreTableItems() {
  EnsurePool();
  if (_tableItemPool) _tableItemPool->PushAll();
}

// Hands out one row under tableItem, or an empty reference when the template lacks the sample or
// the table, so callers have to test the result. A reused row keeps its old content until Set or
// SetItem is called on it.
Engine::Ref<UiFrameTableItem> UiMailReportItemGather::AddTableItem() {
  EnsurePool();
  if (!_tableItemPool || !tableItem) return {};
  auto row = _tableItemPool->Pop(tableItem.As<Engine::Component>());
  if (!row) return {};
  row->transform()->localScale(Engine::Vector3{1, 1, 1});
  // A row from the pool may have any place among its siblings; moving it last keeps the rows in
  // the order they were added.
  row->transform()->SetAsLastSibling();
  row->sceneObject()->SetActive(true);
  const auto own = OwnWidget();
  // Takes the card's width as it is at this moment, and kCardWidth when the card has no widget of
  // its own.
  row->SetParentWidth(own ? own->width() : kCardWidth);
  return row;
}

// Being const, this does not create the pool; before the first use of the rows the list is empty.
std::vector<Engine::Ref<UiFrameTableItem>> UiMailReportItemGather::TableItems() const {
  return _tableItemPool ? _tableItemPool->PopItem() : std::vector<Engine::Ref<UiFrameTableItem>>();
}

void UiMailReportItemGather::Complete() {
  // The rows two to a line under the reward title; the bottom edge follows the
  // last thing shown, and the card is as tall as down to that edge.
  int blockHeight = GatherHeight(widgetInformationTitle);
  // After Init the block is hidden, so a report without rewards skips this part and blockHeight
  // stays 0.
  if (widgetItemRoot && widgetItemRoot->sceneObject()->activeSelf()) {
    if (tableItem) tableItem->Reposition();
    const size_t rows = _tableItemPool ? _tableItemPool->PopItemCount() : 0;
    const int rowHeight = sampleTableItem ? sampleTableItem->GetComponent<Widgets::Widget>()->height() : 0;
    // Rounds up to whole lines: 3 rows give (3 + 1) / 2 = 2 lines, 4 rows give 5 / 2 = 2 as well.
    // With rows 50 high, the root becomes 100 high.
    const int lines = static_cast<int>((rows + 1) / 2);
    // With the block open but no row in it, the root is given a height of 2 and not 0.
    widgetItemRoot->height(rows == 0 ? 2 : lines * rowHeight);
    blockHeight += widgetItemRoot->height();
    // The rows start at the root's top edge, whatever its height.
    if (tableItem) {
      auto p = tableItem->transform()->localPosition();
      // The root's local origin is its middle, so its top edge lies half the height up: a root 100
      // high puts the table at y 50.
      p.y = static_cast<float>(widgetItemRoot->height()) * 0.5f;
      tableItem->transform()->localPosition(p);
      tableItem->Reposition();
    }
  }
  if (tableReward) tableReward->Reposition();
  if (widgetBottom) {
    auto p = widgetBottom->transform()->localPosition();
    // Local y grows upwards, so going down is negative: a title of 40 and rows of 100 put the
    // bottom at -140.
    p.y = -static_cast<float>(blockHeight);
    widgetBottom->transform()->localPosition(p);
  }
  if (widgetRewardItems && widgetBottom) {
    // Adds the marker's offset within the reward block to the block's offset within the card. With
    // the block at -200 and the marker at -140 the sum is -340, and the card becomes 340 high.
    const float y = widgetRewardItems->transform()->localPosition().y + widgetBottom->transform()->localPosition().y;
    if (auto own = OwnWidget()) own->height(Zov::Number::FloorToInt32(-y));
  }
  // Runs last, so a listener that asks for Size gets the new height.
  if (_onTableReposition) _onTableReposition();
}

// ---- the fill ----

UiMailReportItemGather& Extension::FillUi(const std::string& mailId, const Engine::DateTime& sendTime,
                                          UiMailReportItemGather& item) {
  // A mail that is not found, or has no harvest record, returns before Init, so the card is left
  // exactly as it was.
  const auto mail = Data::Manager::Mail::GetMailById(mailId);
  const auto extra = mail ? mail->ExtraData() : nullptr;
  if (!extra || !extra->harvest_info) return item;
  const auto& info = *extra->harvest_info;
  const auto type = Zov::Data::EnumExtension::ToResourceType(info.target_type);
  const std::string sprite = GatherText::SpriteName(type);
  std::string title, name;
  // Without message parameters the title and name are put together here from the record; otherwise
  // the mail's own list title and description are used. With rewards the built title has a second
  // part, each part in its own colour.
  if (mail->MessageParams().empty()) {
    const std::string gathered = Zov::Extension::ToLocalize(UiMailReportItemGather::kTextTitle);
    title = info.reward_items.empty()
                ? gathered
                : "[00FF90FF]" + gathered + "[-] [FFD06CFF]" +
                      Zov::Extension::ToLocalize(UiMailReportItemGather::kTextTitleReward) + "[-]";
    name = GatherText::ToLevel(info.level) + " " + Zov::Data::EnumExtension::ToText(type);
  } else {
    title = mail->ListItemTitle();
    name = mail->ListItemDescription();
  }
  item.Init(title).SetSubTitle(GatherText::ToLocalTimeText(sendTime)).SetBigIcon(sprite).SetName(name);
  // A location with fewer than two numbers leaves the position button hidden, as Init set it.
  if (info.location.size() >= 2) item.SetPosition(info.location[0], info.location[1]);
  item.SetSmallIcon(sprite).SetIconLabel("+" + GatherText::ToNumberWithComma(info.mine_value)).SetDate(sendTime);
  if (!info.reward_items.empty()) {
    item.InitTableItem(Zov::Extension::ToLocalize(UiMailReportItemGather::kTextRewardTitle));
    item.ItemTableInformation([] {
      Zov::UI::OpenMessageBoxOk(Zov::Extension::ToLocalize(UiMailReportItemGather::kTextInfoTitle),
                                Zov::Extension::ToLocalize(UiMailReportItemGather::kTextInfo), nullptr);
    });
    // Keys are item ids written as text. "1203" is read to its end and accepted; "12a" stops at
    // the letter, an empty key has no digits and a number too large for 32 bits gives an error, so
    // those three are skipped.
    for (const auto& [key, count] : info.reward_items) {
      int32_t id = 0;
      const auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
      // A key that is not a number, or names no item, is left out.
      if (key.empty() || ec != std::errc() || ptr != key.data() + key.size()) continue;
      const auto* row = Table::Manager::item_base.GetItem(id);
      if (!row) continue;
      // The result is empty when the template has no sample row or table; the reward is then
      // dropped and the rest of the card still fills.
      if (auto reward = item.AddTableItem()) {
        reward->SetItem(std::to_string(row->KEY), Zov::Extension::ToLocalize(row->NAME_),
                        GatherText::ToNumberWithComma(count));
      }
    }
  }
  // Complete follows the last row because it derives the height from the number of rows handed
  // out.
  return item.SetWidth(UiMailReportItemGather::kCardWidth), item.Complete(), item;
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Report
