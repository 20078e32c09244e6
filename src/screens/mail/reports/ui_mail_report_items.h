#pragma once
// The cards of the report list: the common base (its height is the list's
// row height), the two-column text row the cards are built from, and the
// defence and monster-kill report cards with the fills that show a report
// on them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/date_time.h"
#include "platform/engine/math.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Widgets {
class ProgressBar;
}
namespace Zov::Data::Source::Packet {
struct DefenseInfo;
struct KillInfo;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::Mail::Report {

class UiFrameTableItem;

class UiFrameReportListItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.Report.UiFrameReportListItem";
  UiFrameReportListItem() = default;
  UiFrameReportListItem(const UiFrameReportListItem& other);
  ~UiFrameReportListItem() override;

  // The height of the card's own widget, 0 without one.
  virtual int32_t Size();

 protected:
  Engine::Ref<Widgets::Widget> OwnWidget();
  Engine::Ref<Widgets::Widget> _widget;
};

class UiFrameLeftRightLabel : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.Report.UiFrameLeftRightLabel";
  UiFrameLeftRightLabel() = default;
  UiFrameLeftRightLabel(const UiFrameLeftRightLabel& other);
  ~UiFrameLeftRightLabel() override;

  Engine::Ref<Widgets::Label> labelLeft;
  Engine::Ref<Widgets::Label> labelRight;

  // An empty text hides its label; a shown one takes its colour.
  UiFrameLeftRightLabel& Set(const std::string& left, const std::string& right, const Engine::Color& leftColor,
                             const Engine::Color& rightColor);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiMailReportItemDefence : public UiFrameReportListItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.Report.UiMailReportItemDefence";
  static constexpr int32_t kTextDefenceSupport = 101046;
  UiMailReportItemDefence() = default;
  UiMailReportItemDefence(const UiMailReportItemDefence& other);
  ~UiMailReportItemDefence() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelDate;
  Engine::Ref<Widgets::Label> labelSubTitle;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPosition;
  Engine::Ref<Widgets::Label> labelPosition;
  Engine::Ref<Widgets::Table> tableLayout;
  Engine::Ref<Widgets::Widget> widgetDefenceSupport;
  Engine::Ref<Widgets::Label> labelDefenceSupport;
  Engine::Ref<Widgets::Label> labelDefenceSupportName;
  std::vector<Engine::Ref<UiFrameLeftRightLabel>> infoItems;
  Engine::Ref<Widgets::Label> labelContentTitle;
  std::vector<Engine::Ref<UiFrameLeftRightLabel>> contentInfoItems;

  void Awake() override;
  UiMailReportItemDefence& Init(const std::string& title);
  UiMailReportItemDefence& SetSubTitle(const std::string& text);
  UiMailReportItemDefence& SetName(const std::string& text);
  UiMailReportItemDefence& SetIcon(const std::string& spriteName);
  // "{0}:{1}"; a touch moves the map to the cell.
  UiMailReportItemDefence& SetPosition(int32_t x, int32_t y);
  UiMailReportItemDefence& SetDate(const Engine::DateTime& date);
  const Engine::DateTime& Date() const;
  UiMailReportItemDefence& SetDefenceSupport(bool support, const std::string& targetName);
  // Rows past the card's fixed rows are dropped.
  UiMailReportItemDefence& AddInfo(const std::string& left, const std::string& right);
  UiMailReportItemDefence& AddInfo(const std::string& left, const std::string& right, const Engine::Color& leftColor,
                                   const Engine::Color& rightColor);
  UiMailReportItemDefence& SetContentTitle(const std::string& title);
  UiMailReportItemDefence& AddContentInfo(const std::string& left, const std::string& right);
  UiMailReportItemDefence& AddContentInfo(const std::string& left, const std::string& right,
                                          const Engine::Color& leftColor, const Engine::Color& rightColor);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::DateTime _date;
  int32_t _x = 0, _y = 0;
  size_t _addedInfoItemIndex = 0;
  size_t _addedContentInfoItemIndex = 0;
};

class UiMailReportItemKill : public UiFrameReportListItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.Report.UiMailReportItemKill";
  enum class TitleBg { First = 0, Second = 1 };
  static constexpr int32_t kTextRewardTitle = 101437;
  UiMailReportItemKill();
  UiMailReportItemKill(const UiMailReportItemKill& other);
  ~UiMailReportItemKill() override;

  std::vector<Engine::Ref<Widgets::Sprite>> spriteTitleBgs;  // First, Second
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelDate;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::ProgressBar> progressBar;
  Engine::Ref<Widgets::Label> labelProgressBar;
  Engine::Ref<Widgets::Widget> widgetEventBadge;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPosition;
  Engine::Ref<Widgets::Label> labelPosition;
  std::vector<Engine::Ref<UiFrameLeftRightLabel>> infoItems;
  // The reward block: a title line over the rows, two to a line.
  Engine::Ref<Widgets::Widget> widgetRewardItems;
  Engine::Ref<Widgets::Table> tableReward;
  Engine::Ref<Widgets::Widget> widgetInformationTitle;
  Engine::Ref<Widgets::Label> labelInformationTitle;
  Engine::Ref<Widgets::Widget> widgetItemRoot;
  Engine::Ref<Widgets::Table> tableItem;
  Engine::Ref<Widgets::Widget> widgetBottom;
  Engine::Ref<UiFrameTableItem> sampleTableItem;

  UiMailReportItemKill& SetOnTableReposition(std::function<void()> action);
  // Every reward row back to the pool; the reward title shown.
  UiMailReportItemKill& InitTableItem(const std::string& title);
  Engine::Ref<UiFrameTableItem> AddTableItem();
  // Every reward row handed out goes back to the pool.
  void RestoreTableItems();
  Engine::Ref<UiFrameTableItem> AddTableItem(const std::string& spriteName, const std::string& name,
                                             const std::string& text);
  // Lays the reward block out and sizes the card to it.
  void Complete();
  std::vector<Engine::Ref<UiFrameTableItem>> TableItems() const;

  void Awake() override;
  UiMailReportItemKill& Init(const std::string& title);
  UiMailReportItemKill& SelectTitleBg(TitleBg bg);
  UiMailReportItemKill& SetSubTitle(const std::string& text);
  UiMailReportItemKill& SetName(const std::string& text);
  UiMailReportItemKill& SetIcon(const std::string& spriteName);
  // The icon sprite, shown.
  Engine::Ref<Widgets::Sprite> Icon();
  // "X{0}:Y{1}"; a touch moves the map to the cell.
  UiMailReportItemKill& SetPosition(int32_t x, int32_t y);
  UiMailReportItemKill& SetDate(const Engine::DateTime& date);
  const Engine::DateTime& Date() const;
  // Shows the event mark; the mark has one look, so both are unused.
  UiMailReportItemKill& SetBadge(const std::string& spriteName, const std::string& text);
  // The rate from 0 to 1; the label only for a text.
  UiMailReportItemKill& SetProgressBar(float rate, const std::string& text);
  UiMailReportItemKill& AddInfo(const std::string& left, const std::string& right);
  UiMailReportItemKill& AddInfo(const std::string& left, const std::string& right, const Engine::Color& leftColor,
                                const Engine::Color& rightColor);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void EnsurePool();
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameTableItem>> _tableItemPool;
  std::function<void()> _onTableReposition;
  Engine::DateTime _date;
  int32_t _x = 0, _y = 0;
  size_t _addedInfoItemIndex = 0;
};

class UiMailReportItemGather;

// The fills of the report cards.
class Extension {
 public:
  // The loss of attack power: "0" in white below 1, else "-" and the number
  // in red.
  static std::pair<std::string, Engine::Color> LossText(int64_t lossAttackPower);
  static UiMailReportItemDefence& FillUi(const Zov::Data::Source::Packet::DefenseInfo& info,
                                         const Engine::DateTime& sendTime, UiMailReportItemDefence& item);
  static UiMailReportItemKill& FillUi(const Zov::Data::Source::Packet::KillInfo& info,
                                      const Engine::DateTime& sendTime, UiMailReportItemKill& item);
  // The gathering of the mail of that id (its parameters, when it has any,
  // give the title and name); defined with the gathering card.
  static UiMailReportItemGather& FillUi(const std::string& mailId, const Engine::DateTime& sendTime,
                                        UiMailReportItemGather& item);
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Report
