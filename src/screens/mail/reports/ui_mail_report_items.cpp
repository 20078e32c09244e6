/*
 * Holds the base that the report cards share, the two-column text row, and the defence and
 * monster-kill cards with the functions that fill them from a report record. A fill calls Init
 * first, which hides the optional parts and rewinds the row counters, and then the setters, which
 * show only what the record provides. Text rows are a fixed set from the template used up in call
 * order, while the kill card's reward rows are borrowed from a pool. The kill card works out its
 * own height in Complete, which ends its fill; the defence card does no such step and keeps the
 * height its widget has. Size in the base reports that height.
 */
#include "screens/mail/reports/ui_mail_report_items.h"

#include <charconv>
#include <cmath>

#include "core/number/number.h"
#include "data/tables/item_tables.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "screens/mail/reports/ui_mail_report_item_gather.h"

#include "data/records/fleet_records.h"
#include "data/records/record_context.h"
#include "data/store/local/local_seams.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "core/util/text/date_text.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Mail::Mail::Report {

namespace {

using Vantel::Framework::UI::UiFrame;
namespace ReportItemsText = Zov::Scene::Ui::Extension;

// Key of the shortcut that ReportItemMoveMap runs for both cards in this file.
constexpr const char* kReportItemsPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";
// Marks a loss above zero; LossText is where it is chosen.
constexpr Engine::Color kReportItemsRed{1.0f, 0.25f, 0.25f, 1.0f};

// Runs once during static initialisation; the bool is only there to trigger it. The base is
// registered ahead of the two cards that name it as their parent. The rows and title backgrounds
// are vectors, bound as one field each.
const bool kReportItemTypes = [] {
  Engine::TemplateTypes::Register<UiFrameReportListItem>(UiFrameReportListItem::FullName).Inherits<UiFrame>();
  using L = UiFrameLeftRightLabel;
  Engine::TemplateTypes::Register<L>(L::FullName)
      .Inherits<UiFrame>()
      .Field("labelLeft", &L::labelLeft)
      .Field("labelRight", &L::labelRight);
  using D = UiMailReportItemDefence;
  Engine::TemplateTypes::Register<D>(D::FullName)
      .Inherits<UiFrameReportListItem>()
      .Field("labelTitle", &D::labelTitle)
      .Field("labelDate", &D::labelDate)
      .Field("labelSubTitle", &D::labelSubTitle)
      .Field("spriteIcon", &D::spriteIcon)
      .Field("buttonPosition", &D::buttonPosition)
      .Field("labelPosition", &D::labelPosition)
      .Field("tableLayout", &D::tableLayout)
      .Field("widgetDefenceSupport", &D::widgetDefenceSupport)
      .Field("labelDefenceSupport", &D::labelDefenceSupport)
      .Field("labelDefenceSupportName", &D::labelDefenceSupportName)
      .Field("infoItems", &D::infoItems)
      .Field("labelContentTitle", &D::labelContentTitle)
      .Field("contentInfoItems", &D::contentInfoItems);
  using K = UiMailReportItemKill;
  Engine::TemplateTypes::Register<K>(K::FullName)
      .Inherits<UiFrameReportListItem>()
      .Field("spriteTitleBgs", &K::spriteTitleBgs)
      .Field("labelTitle", &K::labelTitle)
      .Field("labelDate", &K::labelDate)
      .Field("labelName", &K::labelName)
      .Field("spriteIcon", &K::spriteIcon)
      .Field("progressBar", &K::progressBar)
      .Field("labelProgressBar", &K::labelProgressBar)
      .Field("widgetEventBadge", &K::widgetEventBadge)
      .Field("buttonPosition", &K::buttonPosition)
      .Field("labelPosition", &K::labelPosition)
      .Field("infoItems", &K::infoItems)
      .Field("widgetRewardItems", &K::widgetRewardItems)
      .Field("tableReward", &K::tableReward)
      .Field("widgetInformationTitle", &K::widgetInformationTitle)
      .Field("labelInformationTitle", &K::labelInformationTitle)
      .Field("widgetItemRoot", &K::widgetItemRoot)
      .Field("tableItem", &K::tableItem)
      .Field("widgetBottom", &K::widgetBottom)
      .Field("sampleTableItem", &K::sampleTableItem);
  return true;
}();

// Does nothing for an empty reference, so the cards work with templates that lack some of these
// widgets.
template <class W>
void ReportItemShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Shows the label even for an empty text, unlike the sides of a two-column row, which hide when
// they have nothing to say.
void ReportItemLabel(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  ReportItemShow(label, true);
  ReportItemsText::SetText(label, text);
}

// Fills the next unused row of a fixed set; once all are used, nothing.
void ReportItemAddRow(std::vector<Engine::Ref<UiFrameLeftRightLabel>>& rows, size_t& next, const std::string& left,
                      const std::string& right, const Engine::Color& leftColor, const Engine::Color& rightColor) {
  // The number of rows is set by the template. With four rows in the set, a fifth call finds next
  // at 4 and its text is dropped without a sign.
  if (next >= rows.size()) return;
  // The counter moves on before the row is tested, so an empty slot uses up the text meant for it
  // and the following call goes to the slot after it.
  auto& row = rows[next++];
  if (!row) return;
  ReportItemShow(row, true);
  row->Set(left, right, leftColor, rightColor);
}

// A cell of the player's own sector, with no object to select.
void ReportItemMoveMap(int32_t x, int32_t y) {
  // The values are read by place, so the empty string has to stay: cell 12, 34 is sent as "12",
  // "34", "" and the server id.
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kReportItemsPositionNode),
                std::vector<std::string>{std::to_string(x), std::to_string(y), std::string(),
                                         std::to_string(Data::Source::Packet::RecordContext::MyServerId())});
}

// Level 5 and the name Raider give "Lv.5 Raider". An empty name leaves the level with a trailing
// space.
std::string ReportItemLevelName(int32_t level, const std::string& name) {
  return "Lv." + std::to_string(level) + " " + name;
}

}  // namespace

// ---- the card base ----

UiFrameReportListItem::UiFrameReportListItem(const UiFrameReportListItem& other)
    : UiFrame(other), IUiFrameHandler(other) {}
UiFrameReportListItem::~UiFrameReportListItem() = default;

// Looks the widget up on first use and keeps it. A failed lookup is not remembered, so it is tried
// again on the next call. The base's copy constructor leaves the cached widget out, so a copied
// card finds its own and does not resize the original's.
Engine::Ref<Widgets::Widget> UiFrameReportListItem::OwnWidget() {
  if (!_widget) _widget = GetComponent<Widgets::Widget>();
  return _widget;
}

// Reports the widget's present height, so it is right for a kill or gathering card only after
// Complete has run. A card without a widget counts as 0 high.
int32_t UiFrameReportListItem::Size() {
  const auto widget = OwnWidget();
  return widget ? widget->height() : 0;
}

// ---- the two-column row ----

UiFrameLeftRightLabel::UiFrameLeftRightLabel(const UiFrameLeftRightLabel& other)
    : UiFrame(other), IUiFrameHandler(other), labelLeft(other.labelLeft), labelRight(other.labelRight) {}
UiFrameLeftRightLabel::~UiFrameLeftRightLabel() = default;

void UiFrameLeftRightLabel::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelLeft), v(labelRight);
}

// Sets both sides independently: a side with an empty text is hidden, and the other one still
// shows.
UiFrameLeftRightLabel& UiFrameLeftRightLabel::Set(const std::string& left, const std::string& right,
                                                  const Engine::Color& leftColor, const Engine::Color& rightColor) {
  const auto side = [](const Engine::Ref<Widgets::Label>& label, const std::string& text, const Engine::Color& color) {
    ReportItemShow(label, !text.empty());
    // Text and colour are left alone on a hidden side; both are written again before that side
    // shows with a new text.
    if (text.empty() || !label) return;
    ReportItemsText::SetText(label, text);
    label->color = color;
  };
  side(labelLeft, left, leftColor);
  side(labelRight, right, rightColor);
  return *this;
}

// ---- the defence card ----

UiMailReportItemDefence::UiMailReportItemDefence(const UiMailReportItemDefence& other)
    : UiFrameReportListItem(other),
      labelTitle(other.labelTitle),
      labelDate(other.labelDate),
      labelSubTitle(other.labelSubTitle),
      spriteIcon(other.spriteIcon),
      buttonPosition(other.buttonPosition),
      labelPosition(other.labelPosition),
      tableLayout(other.tableLayout),
      widgetDefenceSupport(other.widgetDefenceSupport),
      labelDefenceSupport(other.labelDefenceSupport),
      labelDefenceSupportName(other.labelDefenceSupportName),
      infoItems(other.infoItems),
      labelContentTitle(other.labelContentTitle),
      contentInfoItems(other.contentInfoItems) {}
UiMailReportItemDefence::~UiMailReportItemDefence() = default;

// The two row sets are vectors, so their elements are visited one by one after the single
// references.
void UiMailReportItemDefence::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameReportListItem::VisitReferences(v);
  v(labelTitle), v(labelDate), v(labelSubTitle), v(spriteIcon), v(buttonPosition), v(labelPosition), v(tableLayout),
      v(widgetDefenceSupport), v(labelDefenceSupport), v(labelDefenceSupportName), v(labelContentTitle), v(_widget);
  for (auto& row : infoItems) v(row);
  for (auto& row : contentInfoItems) v(row);
}

void UiMailReportItemDefence::Awake() {
  UiFrameReportListItem::Awake();
  // This caption is the same for every report, so it is set once here; Init and the setters leave
  // it alone and only switch the block around it.
  ReportItemsText::SetText(labelDefenceSupport, Zov::Extension::ToLocalize(kTextDefenceSupport));
  if (buttonPosition) {
    const Engine::Ref<UiMailReportItemDefence> self(this);
    // The handler reads the card's coordinates on the click, so the binding made here stays right
    // when SetPosition gives the card another cell.
    buttonPosition->onClick.Set([self] {
      if (self) ReportItemMoveMap(self->_x, self->_y);
    });
  }
}

// Has to run before the setters and the Add calls, because it hides what they show and restarts
// both row sets from their first row.
UiMailReportItemDefence& UiMailReportItemDefence::Init(const std::string& title) {
  // A pooled card shows another report next: nothing of the last one stays.
  _addedInfoItemIndex = 0;
  // Each row set has its own counter. Without this reset a second report would go on after the
  // last row used and soon run out of rows.
  _addedContentInfoItemIndex = 0;
  ReportItemShow(labelDate, false);
  ReportItemShow(labelSubTitle, false);
  ReportItemShow(spriteIcon, false);
  ReportItemShow(buttonPosition, false);
  ReportItemShow(widgetDefenceSupport, false);
  for (const auto& row : infoItems) ReportItemShow(row, false);
  ReportItemShow(labelContentTitle, false);
  for (const auto& row : contentInfoItems) ReportItemShow(row, false);
  ReportItemsText::SetText(labelTitle, title);
  return *this;
}

// The widget names are shifted against the methods: the subtitle goes to labelDate, and SetName
// below writes to labelSubTitle.
UiMailReportItemDefence& UiMailReportItemDefence::SetSubTitle(const std::string& text) {
  ReportItemLabel(labelDate, text);
  return *this;
}

UiMailReportItemDefence& UiMailReportItemDefence::SetName(const std::string& text) {
  ReportItemLabel(labelSubTitle, text);
  return *this;
}

UiMailReportItemDefence& UiMailReportItemDefence::SetIcon(const std::string& spriteName) {
  ReportItemShow(spriteIcon, true);
  if (spriteIcon) spriteIcon->spriteName = spriteName;
  return *this;
}

UiMailReportItemDefence& UiMailReportItemDefence::SetPosition(int32_t x, int32_t y) {
  // The numbers are kept for the click handler; the label shows them joined by a colon, as
  // "12:34".
  _x = x, _y = y;
  ReportItemShow(buttonPosition, true);
  ReportItemsText::SetText(labelPosition, std::to_string(x) + ":" + std::to_string(y));
  return *this;
}

// Stored for Date() only; the visible time is the text passed to SetSubTitle.
UiMailReportItemDefence& UiMailReportItemDefence::SetDate(const Engine::DateTime& date) {
  _date = date;
  return *this;
}

const Engine::DateTime& UiMailReportItemDefence::Date() const { return _date; }

// The name is written whether or not the block is shown, so a hidden block may hold a name too.
UiMailReportItemDefence& UiMailReportItemDefence::SetDefenceSupport(bool support, const std::string& targetName) {
  ReportItemShow(widgetDefenceSupport, support);
  ReportItemsText::SetText(labelDefenceSupportName, targetName);
  // Showing or hiding the block changes what the table holds, so the table is laid out again after
  // the switch.
  if (tableLayout) tableLayout->Reposition();
  return *this;
}

// Short form for a row with both sides in white.
UiMailReportItemDefence& UiMailReportItemDefence::AddInfo(const std::string& left, const std::string& right) {
  return AddInfo(left, right, Engine::Color::white(), Engine::Color::white());
}

UiMailReportItemDefence& UiMailReportItemDefence::AddInfo(const std::string& left, const std::string& right,
                                                          const Engine::Color& leftColor,
                                                          const Engine::Color& rightColor) {
  // Takes the next free row of the upper set; the reference to the counter lets the helper move it
  // on.
  ReportItemAddRow(infoItems, _addedInfoItemIndex, left, right, leftColor, rightColor);
  return *this;
}

UiMailReportItemDefence& UiMailReportItemDefence::SetContentTitle(const std::string& title) {
  ReportItemLabel(labelContentTitle, title);
  return *this;
}

UiMailReportItemDefence& UiMailReportItemDefence::AddContentInfo(const std::string& left, const std::string& right) {
  return AddContentInfo(left, right, Engine::Color::white(), Engine::Color::white());
}

// Fills the set under the content title. It has a counter of its own, so calls to AddInfo and
// AddContentInfo may be mixed without taking each other's rows.
UiMailReportItemDefence& UiMailReportItemDefence::AddContentInfo(const std::string& left, const std::string& right,
                                                                 const Engine::Color& leftColor,
                                                                 const Engine::Color& rightColor) {
  ReportItemAddRow(contentInfoItems, _addedContentInfoItemIndex, left, right, leftColor, rightColor);
  return *this;
}

// ---- the monster-kill card ----

UiMailReportItemKill::UiMailReportItemKill(const UiMailReportItemKill& other)
    : UiFrameReportListItem(other),
      spriteTitleBgs(other.spriteTitleBgs),
      labelTitle(other.labelTitle),
      labelDate(other.labelDate),
      labelName(other.labelName),
      spriteIcon(other.spriteIcon),
      progressBar(other.progressBar),
      labelProgressBar(other.labelProgressBar),
      widgetEventBadge(other.widgetEventBadge),
      buttonPosition(other.buttonPosition),
      labelPosition(other.labelPosition),
      infoItems(other.infoItems),
      widgetRewardItems(other.widgetRewardItems),
      tableReward(other.tableReward),
      widgetInformationTitle(other.widgetInformationTitle),
      labelInformationTitle(other.labelInformationTitle),
      widgetItemRoot(other.widgetItemRoot),
      tableItem(other.tableItem),
      widgetBottom(other.widgetBottom),
      sampleTableItem(other.sampleTableItem) {}
// Constructor and destructor are defined in this file, where the full type of the pool is
// included, as unique_ptr needs it.
UiMailReportItemKill::UiMailReportItemKill() = default;
UiMailReportItemKill::~UiMailReportItemKill() = default;

// A new reference field has to be added here, in the copy constructor and in the registration
// above. The title backgrounds and text rows are visited element by element.
void UiMailReportItemKill::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameReportListItem::VisitReferences(v);
  v(labelTitle), v(labelDate), v(labelName), v(spriteIcon), v(progressBar), v(labelProgressBar), v(widgetEventBadge),
      v(buttonPosition), v(labelPosition), v(_widget);
  v(widgetRewardItems), v(tableReward), v(widgetInformationTitle), v(labelInformationTitle), v(widgetItemRoot),
      v(tableItem), v(widgetBottom), v(sampleTableItem);
  for (auto& bg : spriteTitleBgs) v(bg);
  for (auto& row : infoItems) v(row);
}

// Creates the pool when first needed and keeps it. A card without a sample row stays without a
// pool, which the callers treat as having no rows.
void UiMailReportItemKill::EnsurePool() {
  if (!_tableItemPool && sampleTableItem) {
    _tableItemPool = std::make_unique<Utility::UiFrameItemPool<UiFrameTableItem>>(sampleTableItem);
  }
}

// Replaces any earlier action. It is called at the end of each Complete, also when the report has
// no rewards.
UiMailReportItemKill& UiMailReportItemKill::SetOnTableReposition(std::function<void()> action) {
  _onTableReposition = std::move(action);
  return *this;
}

// Starts the reward list afresh and shows its title and root; Complete leaves out the height of
// either one while it is hidden.
UiMailReportItemKill& UiMailReportItemKill::InitTableItem(const std::string& title) {
  RestoreTableItems();
  ReportItemShow(widgetInformationTitle, true);
  ReportItemsText::SetText(labelInformationTitle, title);
  ReportItemShow(widgetItemRoot, true);
  return *this;
}

void UiMailReportItemKill::RestoreTableItems() {
  EnsurePool();
  if (_tableItemPool) _tableItemPool->PushAll();
}

// Returns an empty reference when the template has no sample row or no table to put it in. Unlike
// the gathering card, this one does not set the row's width, so the row keeps the width it came
// with.
Engine::Ref<UiFrameTableItem> UiMailReportItemKill::AddTableItem() {
  EnsurePool();
  if (!_tableItemPool || !tableItem) return {};
  auto row = _tableItemPool->Pop(tableItem.As<Engine::Component>());
  if (!row) return {};
  row->transform()->localScale(Engine::Vector3{1, 1, 1});
  // Reused rows may sit anywhere among the table's children; moving each to the end keeps them in
  // the order of the calls.
  row->transform()->SetAsLastSibling();
  row->sceneObject()->SetActive(true);
  return row;
}

// Fills the new row with a plain sprite instead of an item icon, and without a description.
Engine::Ref<UiFrameTableItem> UiMailReportItemKill::AddTableItem(const std::string& spriteName, const std::string& name,
                                                                 const std::string& text) {
  auto row = AddTableItem();
  if (row) row->Set(spriteName, name, text);
  return row;
}

// Does not create the pool, so a card that has not used its rows yet gives an empty list.
std::vector<Engine::Ref<UiFrameTableItem>> UiMailReportItemKill::TableItems() const {
  return _tableItemPool ? _tableItemPool->PopItem() : std::vector<Engine::Ref<UiFrameTableItem>>();
}

// Must follow the last AddTableItem, since the height comes from the number of rows handed out. It
// is also needed for a report without rewards, as a reused card would otherwise keep the height of
// the longer report before it.
void UiMailReportItemKill::Complete() {
  int blockHeight = widgetInformationTitle && widgetInformationTitle->sceneObject()->activeSelf()
                        ? widgetInformationTitle->height()
                        : 0;
  if (widgetItemRoot && widgetItemRoot->sceneObject()->activeSelf()) {
    if (tableItem) tableItem->Reposition();
    const size_t rows = _tableItemPool ? _tableItemPool->PopItemCount() : 0;
    const auto rowWidget = sampleTableItem ? sampleTableItem->GetComponent<Widgets::Widget>() : Engine::Ref<Widgets::Widget>();
    const int rowHeight = rowWidget ? rowWidget->height() : 0;
    // Two rows share a line and an odd one gets its own: 5 rows give (5 + 1) / 2 = 3 lines, which
    // at 40 each make 120. An open block without rows gets a height of 2.
    widgetItemRoot->height(rows == 0 ? 2 : static_cast<int>((rows + 1) / 2) * rowHeight);
    blockHeight += widgetItemRoot->height();
    // The rows start at the root's top edge, whatever its height.
    if (tableItem) {
      auto p = tableItem->transform()->localPosition();
      // Half the root's height above its middle is its top edge: 120 high gives y 60. The layout
      // is then run again from the new place.
      p.y = static_cast<float>(widgetItemRoot->height()) * 0.5f;
      tableItem->transform()->localPosition(p);
      tableItem->Reposition();
    }
  }
  if (tableReward) tableReward->Reposition();
  if (widgetBottom) {
    auto p = widgetBottom->transform()->localPosition();
    // Down is negative: a title of 30 and rows of 120 place the marker at -150.
    p.y = -static_cast<float>(blockHeight);
    widgetBottom->transform()->localPosition(p);
  }
  if (widgetRewardItems && widgetBottom) {
    // The marker's place is counted from the reward block and the block's from the card, so their
    // sum is the distance from the card's origin. Block at -260 and marker at -150 give -410,
    // hence a height of 410.
    const float y = widgetRewardItems->transform()->localPosition().y + widgetBottom->transform()->localPosition().y;
    if (auto own = OwnWidget()) own->height(Zov::Number::FloorToInt32(-y));
  }
  // Last on purpose: the listener can already read the new height through Size.
  if (_onTableReposition) _onTableReposition();
}

void UiMailReportItemKill::Awake() {
  UiFrameReportListItem::Awake();
  if (buttonPosition) {
    const Engine::Ref<UiMailReportItemKill> self(this);
    buttonPosition->onClick.Set([self] {
      if (self) ReportItemMoveMap(self->_x, self->_y);
    });
  }
}

// First step of a fill, as the setters below only ever show their widget. SelectTitleBg in
// particular counts on all backgrounds being hidden here.
UiMailReportItemKill& UiMailReportItemKill::Init(const std::string& title) {
  // A pooled card shows another report next: nothing of the last one stays.
  _addedInfoItemIndex = 0;
  for (const auto& bg : spriteTitleBgs) ReportItemShow(bg, false);
  ReportItemShow(labelDate, false);
  ReportItemShow(labelName, false);
  ReportItemShow(progressBar, false);
  ReportItemShow(spriteIcon, false);
  ReportItemShow(widgetEventBadge, false);
  ReportItemShow(buttonPosition, false);
  for (const auto& row : infoItems) ReportItemShow(row, false);
  ReportItemShow(widgetInformationTitle, false);
  ReportItemShow(widgetItemRoot, false);
  // Gives back the last report's rewards even if the new report has none and never reaches
  // InitTableItem.
  RestoreTableItems();
  ReportItemsText::SetText(labelTitle, title);
  return *this;
}

// Uses the enum's value as the index into the backgrounds, and does nothing when the template has
// fewer. It does not hide the others, so two different choices without Init between them would
// show both.
UiMailReportItemKill& UiMailReportItemKill::SelectTitleBg(TitleBg bg) {
  const auto index = static_cast<size_t>(bg);
  if (index < spriteTitleBgs.size()) ReportItemShow(spriteTitleBgs[index], true);
  return *this;
}

UiMailReportItemKill& UiMailReportItemKill::SetSubTitle(const std::string& text) {
  ReportItemLabel(labelDate, text);
  return *this;
}

UiMailReportItemKill& UiMailReportItemKill::SetName(const std::string& text) {
  ReportItemLabel(labelName, text);
  return *this;
}

UiMailReportItemKill& UiMailReportItemKill::SetIcon(const std::string& spriteName) {
  if (auto icon = Icon()) icon->spriteName = spriteName;
  return *this;
}

// Asking for the icon also shows it, so call this only when a picture is about to be set. The
// result is empty when the template has no icon.
Engine::Ref<Widgets::Sprite> UiMailReportItemKill::Icon() {
  ReportItemShow(spriteIcon, true);
  return spriteIcon;
}

UiMailReportItemKill& UiMailReportItemKill::SetPosition(int32_t x, int32_t y) {
  _x = x, _y = y;
  ReportItemShow(buttonPosition, true);
  // Written as "X12:Y34" here, while the other two cards use "12:34".
  ReportItemsText::SetText(labelPosition, "X" + std::to_string(x) + ":Y" + std::to_string(y));
  return *this;
}

UiMailReportItemKill& UiMailReportItemKill::SetDate(const Engine::DateTime& date) {
  _date = date;
  return *this;
}

const Engine::DateTime& UiMailReportItemKill::Date() const { return _date; }

// Neither text is used; the call only shows the badge, and Init is what hides it again.
UiMailReportItemKill& UiMailReportItemKill::SetBadge(const std::string&, const std::string&) {
  ReportItemShow(widgetEventBadge, true);
  return *this;
}

// The rate is the bar's fill as a fraction, with 1 for full. An empty text hides the caption and
// leaves the bar visible.
UiMailReportItemKill& UiMailReportItemKill::SetProgressBar(float rate, const std::string& text) {
  ReportItemShow(progressBar, true);
  if (progressBar) progressBar->value(rate);
  ReportItemShow(labelProgressBar, !text.empty());
  if (!text.empty()) ReportItemsText::SetText(labelProgressBar, text);
  return *this;
}

UiMailReportItemKill& UiMailReportItemKill::AddInfo(const std::string& left, const std::string& right) {
  return AddInfo(left, right, Engine::Color::white(), Engine::Color::white());
}

UiMailReportItemKill& UiMailReportItemKill::AddInfo(const std::string& left, const std::string& right,
                                                    const Engine::Color& leftColor, const Engine::Color& rightColor) {
  ReportItemAddRow(infoItems, _addedInfoItemIndex, left, right, leftColor, rightColor);
  return *this;
}

// ---- the fills ----

std::pair<std::string, Engine::Color> Extension::LossText(int64_t lossAttackPower) {
  // Zero and negative values read as no loss, in white. A loss of 250 becomes "-250" in red, the
  // minus being added here and not taken from the number.
  if (lossAttackPower < 1) return {"0", Engine::Color::white()};
  return {"-" + ReportItemsText::ToNumberWithComma(lossAttackPower), kReportItemsRed};
}

UiMailReportItemDefence& Extension::FillUi(const Zov::Data::Source::Packet::DefenseInfo& info,
                                           const Engine::DateTime& sendTime, UiMailReportItemDefence& item) {
  // The result may be null; it is used only for the level, name and icon, and the rest of the card
  // is filled either way.
  const auto* row = Table::Manager::enemy_group.GetItem(info.enemy_group);
  // A defence the player won is titled as the enemy's defeat, and the reverse.
  item.Init(Zov::Extension::ToLocalize(info.is_victory ? 400017 : 400016));
  item.SetSubTitle(ReportItemsText::ToLocalTimeText(sendTime));
  // An enemy group the table does not know has no level, name or icon.
  if (row) {
    item.SetName(ReportItemLevelName(row->LEVEL, row->NAME()));
    item.SetIcon(row->IMAGE);
  }
  // Fewer than two numbers leave the position button hidden from Init.
  if (info.location.size() >= 2) item.SetPosition(info.location[0], info.location[1]);
  // Names a player chose are shown as text.
  const std::string nickname = Widgets::EscapeMarkup(info.target_nickname);
  // Both names are escaped because labels read bracketed codes as markup. The guild tag goes in
  // front only when there is one, so that a player without a guild does not get an empty tag.
  item.SetDefenceSupport(info.defense_support,
                         info.target_guild_short_name.empty()
                             ? nickname
                             : Widgets::EscapedTag(info.target_guild_short_name) + nickname);
  const auto white = Engine::Color::white();
  const auto [loss, lossColor] = LossText(info.loss_attack_power);
  // Rows appear in the order of these calls, and this fill needs four upper and three lower rows
  // in the template. Only the figure takes the loss colour; its caption stays white.
  item.AddInfo(Zov::Extension::ToLocalize(102774), loss, white, lossColor);
  item.AddInfo(Zov::Extension::ToLocalize(102751), ReportItemsText::ToNumberWithComma(info.normal_ship));
  item.AddInfo(Zov::Extension::ToLocalize(102752), ReportItemsText::ToNumberWithComma(info.damaged_ship));
  item.AddInfo(Zov::Extension::ToLocalize(101540), ReportItemsText::ToNumberWithComma(info.get_point));
  item.SetContentTitle(Zov::Extension::ToLocalize(103386));
  item.AddContentInfo(Zov::Extension::ToLocalize(102584), ReportItemsText::ToNumberWithComma(info.enemy_total_ship));
  item.AddContentInfo(Zov::Extension::ToLocalize(102777), ReportItemsText::ToNumberWithComma(info.enemy_kill_count));
  item.AddContentInfo(Zov::Extension::ToLocalize(102778), std::to_string(info.enemy_kill_rate) + "%");
  item.SetDate(sendTime);
  return item;
}

UiMailReportItemKill& Extension::FillUi(const Zov::Data::Source::Packet::KillInfo& info,
                                        const Engine::DateTime& sendTime, UiMailReportItemKill& item) {
  // Null for a group the table does not know; the name then stays empty and the icon name is only
  // the prefix.
  const auto* row = Table::Manager::enemy_group.GetItem(info.enemy_group);
  // Camps are titled as camps whatever the outcome.
  const bool camp = info.target_type == "free_camp" || info.target_type == "event_camp";
  // Outside camps the two texts are the other way round from the defence card: a victory takes
  // 400016 here and 400017 there.
  item.Init(Zov::Extension::ToLocalize(camp ? 300426 : info.is_victory ? 400016 : 400017));
  // The background follows the outcome for camps too, although their title does not.
  item.SelectTitleBg(info.is_victory ? UiMailReportItemKill::TitleBg::First : UiMailReportItemKill::TitleBg::Second);
  item.SetSubTitle(ReportItemsText::ToLocalTimeText(sendTime));
  // The level comes from the report itself, not from the table as on the defence card, so it shows
  // even for an unknown group.
  item.SetName(ReportItemLevelName(info.level, row ? row->NAME() : std::string()));
  if (info.location.size() >= 2) item.SetPosition(info.location[0], info.location[1]);
  const auto white = Engine::Color::white();
  const auto [loss, lossColor] = LossText(info.loss_attack_power);
  item.AddInfo(Zov::Extension::ToLocalize(102774), loss, white, lossColor);
  item.AddInfo(Zov::Extension::ToLocalize(102775), ReportItemsText::ToNumberWithComma(info.total_ship));
  item.AddInfo(Zov::Extension::ToLocalize(102751), ReportItemsText::ToNumberWithComma(info.normal_ship));
  item.AddInfo(Zov::Extension::ToLocalize(102752), ReportItemsText::ToNumberWithComma(info.damaged_ship));
  item.SetDate(sendTime);
  if (auto icon = item.Icon()) {
    SpriteCache::SetSpriteFromCache(*icon.Get(), "icon_pirate", "icon_" + (row ? row->IMAGE : std::string()));
  }
  // Only camps show remaining strength: 45 fills the bar to 0.45 and reads "45%". For other
  // targets the bar stays hidden from Init.
  if (camp) item.SetProgressBar(static_cast<float>(info.hp_percent) / 100.0f, std::to_string(info.hp_percent) + "%");
  if (info.pve_event_flag > 0) item.SetBadge(std::string(), std::string());
  // One list with entries is enough to open the block. With both empty it stays hidden and
  // Complete adds no height for it.
  if (!info.reward_event_items.empty() || !info.reward_items.empty()) {
    item.InitTableItem(Zov::Extension::ToLocalize(UiMailReportItemKill::kTextRewardTitle));
    // The event's rewards first, each with the event mark.
    for (const bool event : {true, false}) {
      // Both lists feed the same run of rows, so one event reward and two ordinary ones make three
      // rows on two lines, not a separate line for each list.
      for (const auto& [key, count] : event ? info.reward_event_items : info.reward_items) {
        int32_t id = 0;
        const auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key has to be a number that fits 32 bits. An empty key, "12a" or a number out
        // of range is passed over, and so is an id without a table row below.
        if (key.empty() || ec != std::errc() || ptr != key.data() + key.size()) continue;
        const auto* itemRow = Table::Manager::item_base.GetItem(id);
        if (!itemRow) continue;
        if (auto reward = item.AddTableItem()) {
          // SetItem begins by hiding the event mark, so SetEventBonus has to come after it in the
          // chain.
          reward->SetItem(std::to_string(itemRow->KEY), Zov::Extension::ToLocalize(itemRow->NAME_),
                          ReportItemsText::ToNumberWithComma(count))
              .SetEventBonus(event);
        }
      }
    }
  }
  item.Complete();
  return item;
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Report
