/*
 * Builds the defence report card of the mail list and the two-column rows inside it. Init hides
 * the optional parts and sets both row counters to zero; the setters and Add calls then show just
 * the parts they fill, so Init has to come first for each report. Rows are taken in order from two
 * fixed sets wired into the card, and none is created while filling. Extension::FillUi turns one
 * defence record into that sequence of calls. The card's fill calls return the card itself, so
 * they can be chained.
 */
#include "ui/mail/reports/ui_mail_report_items.h"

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
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "core/util/text/date_text.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Mail::Mail::Report {

namespace {

using Vantel::Framework::UI::UiFrame;
namespace UiText = Zov::Scene::Ui::Extension;

constexpr const char* kReportItemsPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";
constexpr Engine::Color kReportItemsRed{1.0f, 0.25f, 0.25f, 1.0f};

// Runs while static objects are set up. The card base is registered ahead of the defence card that
// inherits from it, and a new wired field of the card also needs a place in its copy constructor
// and in VisitReferences.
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
  return true;
}();

// Switches the whole scene object, not just the component. A null reference is skipped, so a card
// wired without some part can still be filled.
template <class W>
void ReportItemShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

void ReportItemLabel(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  // Undoes the hiding done by Init; text set on a label that stayed inactive would not be seen.
  ReportItemShow(label, true);
  UiText::SetText(label, text);
}

// Fills the next unused row of a fixed set; once all are used, nothing.
void ReportItemAddRow(std::vector<Engine::Ref<UiFrameLeftRightLabel>>& rows, size_t& next, const std::string& left,
                      const std::string& right, const Engine::Color& leftColor, const Engine::Color& rightColor) {
  if (next >= rows.size()) return;
  // The counter moves on before the null check, so an unwired slot uses up its turn: with the
  // middle one of three rows null, the second call shows nothing and the third call fills the last
  // row.
  auto& row = rows[next++];
  if (!row) return;
  ReportItemShow(row, true);
  row->Set(left, right, leftColor, rightColor);
}

// A cell of the player's own sector, with no object to select.
void ReportItemMoveMap(int32_t x, int32_t y) {
  // The four values go by position: x, y, the object, which is left empty, and the player's server
  // id, all as text.
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kReportItemsPositionNode),
                std::vector<std::string>{std::to_string(x), std::to_string(y), std::string(),
                                         std::to_string(Data::Source::Packet::RecordContext::MyServerId())});
}

// Level 12 and the name "Raider" give "Lv.12 Raider".
std::string ReportItemLevelName(int32_t level, const std::string& name) {
  return "Lv." + std::to_string(level) + " " + name;
}

}  // namespace

// ---- the card base ----

UiFrameReportListItem::UiFrameReportListItem(const UiFrameReportListItem& other)
    : UiFrame(other), IUiFrameHandler(other) {}
UiFrameReportListItem::~UiFrameReportListItem() = default;

// Looks the widget up on the first call and keeps it. A lookup that finds nothing leaves _widget
// null, so the next call tries again.
Engine::Ref<Widgets::Widget> UiFrameReportListItem::OwnWidget() {
  if (!_widget) _widget = GetComponent<Widgets::Widget>();
  return _widget;
}

// The card's height as its widget has it now, or 0 for an object without a widget.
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

UiFrameLeftRightLabel& UiFrameLeftRightLabel::Set(const std::string& left, const std::string& right,
                                                  const Engine::Color& leftColor, const Engine::Color& rightColor) {
  // An empty text hides its side and leaves the label's old text and colour untouched. Set("",
  // "5", ...) therefore shows the right label alone, and a later call with two texts brings the
  // left one back.
  const auto side = [](const Engine::Ref<Widgets::Label>& label, const std::string& text, const Engine::Color& color) {
    ReportItemShow(label, !text.empty());
    if (text.empty() || !label) return;
    UiText::SetText(label, text);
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

// The two row sets are vectors, so their elements are visited one by one, after the base and the
// single references.
void UiMailReportItemDefence::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameReportListItem::VisitReferences(v);
  v(labelTitle), v(labelDate), v(labelSubTitle), v(spriteIcon), v(buttonPosition), v(labelPosition), v(tableLayout),
      v(widgetDefenceSupport), v(labelDefenceSupport), v(labelDefenceSupportName), v(labelContentTitle), v(_widget);
  for (auto& row : infoItems) v(row);
  for (auto& row : contentInfoItems) v(row);
}

void UiMailReportItemDefence::Awake() {
  UiFrameReportListItem::Awake();
  UiText::SetText(labelDefenceSupport, Zov::Extension::ToLocalize(kTextDefenceSupport));
  if (buttonPosition) {
    // The handler is wired here but reads _x and _y when the click comes, so a reused card goes to
    // the position of its latest SetPosition. It checks its reference to the card before using it.
    const Engine::Ref<UiMailReportItemDefence> self(this);
    buttonPosition->onClick.Set([self] {
      if (self) ReportItemMoveMap(self->_x, self->_y);
    });
  }
}

// Hides every part that a report may lack, so a report with two rows shown after one with four
// leaves no old rows visible. The title is not hidden because each call writes it. The stored
// position and date keep their values until SetPosition and SetDate replace them; the position
// button is hidden meanwhile.
UiMailReportItemDefence& UiMailReportItemDefence::Init(const std::string& title) {
  // A pooled card shows another report next: nothing of the last one stays.
  _addedInfoItemIndex = 0;
  _addedContentInfoItemIndex = 0;
  ReportItemShow(labelDate, false);
  ReportItemShow(labelSubTitle, false);
  ReportItemShow(spriteIcon, false);
  ReportItemShow(buttonPosition, false);
  ReportItemShow(widgetDefenceSupport, false);
  for (const auto& row : infoItems) ReportItemShow(row, false);
  ReportItemShow(labelContentTitle, false);
  for (const auto& row : contentInfoItems) ReportItemShow(row, false);
  UiText::SetText(labelTitle, title);
  return *this;
}

// The text goes to labelDate, while labelSubTitle is filled by SetName. FillUi passes the local
// send time here.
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
  // ReportItemShow tests the reference only for itself, so writing the name needs its own check.
  if (spriteIcon) spriteIcon->spriteName = spriteName;
  return *this;
}

// Stores the cell for the click handler made in Awake and shows it on the label, 120 and 45 as
// "120:45".
UiMailReportItemDefence& UiMailReportItemDefence::SetPosition(int32_t x, int32_t y) {
  _x = x, _y = y;
  ReportItemShow(buttonPosition, true);
  UiText::SetText(labelPosition, std::to_string(x) + ":" + std::to_string(y));
  return *this;
}

// Only stores the value that Date() returns; no label changes. The visible time is set through
// SetSubTitle.
UiMailReportItemDefence& UiMailReportItemDefence::SetDate(const Engine::DateTime& date) {
  _date = date;
  return *this;
}

const Engine::DateTime& UiMailReportItemDefence::Date() const { return _date; }

// The name is written even when the support widget is hidden. Reposition comes last, so the table
// is laid out after the widget has been shown or hidden.
UiMailReportItemDefence& UiMailReportItemDefence::SetDefenceSupport(bool support, const std::string& targetName) {
  ReportItemShow(widgetDefenceSupport, support);
  UiText::SetText(labelDefenceSupportName, targetName);
  if (tableLayout) tableLayout->Reposition();
  return *this;
}

UiMailReportItemDefence& UiMailReportItemDefence::AddInfo(const std::string& left, const std::string& right) {
  return AddInfo(left, right, Engine::Color::white(), Engine::Color::white());
}

// Takes the next row of infoItems; AddContentInfo does the same with contentInfoItems. Each set
// has its own counter, so the two kinds of calls may be mixed freely. A row beyond the end of its
// set is dropped without an error.
UiMailReportItemDefence& UiMailReportItemDefence::AddInfo(const std::string& left, const std::string& right,
                                                          const Engine::Color& leftColor,
                                                          const Engine::Color& rightColor) {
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

UiMailReportItemDefence& UiMailReportItemDefence::AddContentInfo(const std::string& left, const std::string& right,
                                                                 const Engine::Color& leftColor,
                                                                 const Engine::Color& rightColor) {
  ReportItemAddRow(contentInfoItems, _addedContentInfoItemIndex, left, right, leftColor, rightColor);
  return *this;
}

// ---- the fills ----

std::pair<std::string, Engine::Color> Extension::LossText(int64_t lossAttackPower) {
  // Zero and negative losses both read as a plain white "0"; from 1 upwards the number gets a
  // minus sign in front and turns red.
  if (lossAttackPower < 1) return {"0", Engine::Color::white()};
  return {"-" + UiText::ToNumberWithComma(lossAttackPower), kReportItemsRed};
}

// Init runs before the setters because it would hide whatever they had already shown. The order of
// the Add calls is the order of the rows on the card: four go to infoItems and three to
// contentInfoItems, so a card wired with fewer rows loses the last ones.
UiMailReportItemDefence& Extension::FillUi(const Zov::Data::Source::Packet::DefenseInfo& info,
                                           const Engine::DateTime& sendTime, UiMailReportItemDefence& item) {
  const auto* row = Table::Manager::enemy_group.GetItem(info.enemy_group);
  // A defence the player won is titled as the enemy's defeat, and the reverse.
  item.Init(Zov::Extension::ToLocalize(info.is_victory ? 400017 : 400016));
  item.SetSubTitle(UiText::ToLocalTimeText(sendTime));
  // An enemy group the table does not know has no level, name or icon.
  if (row) {
    item.SetName(ReportItemLevelName(row->LEVEL, row->NAME()));
    item.SetIcon(row->IMAGE);
  }
  // With fewer than two numbers there is no cell to go to, and the position button stays hidden as
  // Init left it.
  if (info.location.size() >= 2) item.SetPosition(info.location[0], info.location[1]);
  // Names a player chose are shown as text.
  const std::string nickname = Widgets::EscapeMarkup(info.target_nickname);
  // Tag "ABC" and nickname "Nova" give "[ABC]Nova"; without a tag the brackets are left out too.
  // The tag and the nickname are escaped separately, before the card's own brackets are added.
  item.SetDefenceSupport(info.defense_support,
                         info.target_guild_short_name.empty()
                             ? nickname
                             : "[" + Widgets::EscapeMarkup(info.target_guild_short_name) + "]" + nickname);
  const auto white = Engine::Color::white();
  // The colour comes along with the text, so the loss row uses the four-argument AddInfo; the rows
  // after it take the short form, which is white on both sides.
  const auto [loss, lossColor] = LossText(info.loss_attack_power);
  item.AddInfo(Zov::Extension::ToLocalize(102774), loss, white, lossColor);
  item.AddInfo(Zov::Extension::ToLocalize(102751), UiText::ToNumberWithComma(info.normal_ship));
  item.AddInfo(Zov::Extension::ToLocalize(102752), UiText::ToNumberWithComma(info.damaged_ship));
  item.AddInfo(Zov::Extension::ToLocalize(101540), UiText::ToNumberWithComma(info.get_point));
  item.SetContentTitle(Zov::Extension::ToLocalize(103386));
  item.AddContentInfo(Zov::Extension::ToLocalize(102584), UiText::ToNumberWithComma(info.enemy_total_ship));
  item.AddContentInfo(Zov::Extension::ToLocalize(102777), UiText::ToNumberWithComma(info.enemy_kill_count));
  // The stored rate is shown without scaling, followed by a percent sign.
  item.AddContentInfo(Zov::Extension::ToLocalize(102778), std::to_string(info.enemy_kill_rate) + "%");
  // Keeps the send time as a value next to the text made from it above, so code holding the card
  // can read it through Date() without parsing a label.
  item.SetDate(sendTime);
  return item;
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Report
