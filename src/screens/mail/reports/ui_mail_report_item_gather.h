#pragma once
// The gathering card of the report list (a resource mined at a place, with
// the items found) and the reward row the report cards list their items in,
// two to a line.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/date_time.h"
#include "screens/mail/reports/ui_mail_report_items.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::Mail::Report {

class UiFrameTableItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.Report.UiFrameTableItem";
  static constexpr int32_t kTextEventBonus = 100212;

  UiFrameTableItem() = default;
  UiFrameTableItem(const UiFrameTableItem& other);
  ~UiFrameTableItem() override;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<UiItem> uiItem;
  Engine::Ref<Widgets::Table> tableText;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Label> labelCount;
  Engine::Ref<Widgets::Widget> widgetEventBonus;
  Engine::Ref<Widgets::Label> labelEventBonus;

  // Hides the texts and the event mark.
  UiFrameTableItem& Init();
  // Half the card's width, less 14, so two rows fit side by side.
  UiFrameTableItem& SetParentWidth(int32_t width);
  UiFrameTableItem& Set(const std::string& spriteName, const std::string& name, const std::string& count,
                        const std::string& desc = std::string());
  UiFrameTableItem& SetItem(const std::string& itemKey, const std::string& name, const std::string& count,
                            const std::string& desc = std::string());
  UiFrameTableItem& SetName(const std::string& text);
  UiFrameTableItem& SetCount(const std::string& text);
  UiFrameTableItem& SetDesc(const std::string& text);
  UiFrameTableItem& SetIcon(const std::string& spriteName);
  UiFrameTableItem& SetItemIcon(const std::string& itemKey);
  UiFrameTableItem& SetEventBonus(bool isEventBonus);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiMailReportItemGather : public UiFrameReportListItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.Report.UiMailReportItemGather";
  static constexpr int32_t kTextTitle = 300093;
  static constexpr int32_t kTextTitleReward = 300544;
  static constexpr int32_t kTextRewardTitle = 300545;
  static constexpr int32_t kTextInfoTitle = 101671;
  static constexpr int32_t kTextInfo = 105852;
  static constexpr int32_t kCardWidth = 710;

  UiMailReportItemGather();
  UiMailReportItemGather(const UiMailReportItemGather& other);
  ~UiMailReportItemGather() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelDate;
  Engine::Ref<Widgets::Label> labelState;
  Engine::Ref<Widgets::Label> labelSecondTitle;
  Engine::Ref<Widgets::Sprite> spriteBigIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPosition;
  Engine::Ref<Widgets::Label> labelPosition;
  Engine::Ref<Widgets::Table> tableValue;
  Engine::Ref<Widgets::Sprite> spriteSmallIcon;
  Engine::Ref<Widgets::Label> labelIconLabel;
  // The reward block: a title line with its information button over the rows.
  Engine::Ref<Widgets::Widget> widgetRewardItems;
  Engine::Ref<Widgets::Table> tableReward;
  Engine::Ref<Widgets::Widget> widgetInformationTitle;
  Engine::Ref<Widgets::Label> labelInformationTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonInformation;
  Engine::Ref<Widgets::Table> tableTitle;
  Engine::Ref<Widgets::Widget> widgetItemRoot;
  Engine::Ref<Widgets::Table> tableItem;
  Engine::Ref<Widgets::Widget> widgetBottom;
  Engine::Ref<UiFrameTableItem> sampleTableItem;

  void Awake() override;
  UiMailReportItemGather& Init(const std::string& title);
  UiMailReportItemGather& SetSubTitle(const std::string& text);
  UiMailReportItemGather& SetName(const std::string& text);
  UiMailReportItemGather& SetBigIcon(const std::string& spriteName);
  UiMailReportItemGather& SetSmallIcon(const std::string& spriteName);
  UiMailReportItemGather& SetIconLabel(const std::string& text);
  // "{0}:{1}"; a touch moves the map to the cell.
  UiMailReportItemGather& SetPosition(int32_t x, int32_t y);
  UiMailReportItemGather& SetDate(const Engine::DateTime& date);
  const Engine::DateTime& Date() const { return _date; }
  UiMailReportItemGather& SetWidth(int32_t width);
  UiMailReportItemGather& SetOnTableReposition(std::function<void()> action);
  UiMailReportItemGather& ItemTableInformation(std::function<void()> action);
  // Every reward row back to the pool; the reward title shown.
  UiMailReportItemGather& InitTableItem(const std::string& title);
  Engine::Ref<UiFrameTableItem> AddTableItem();
  // Every reward row handed out goes back to the pool.
  void RestoreTableItems();
  // Lays the block out and sizes the card to it.
  void Complete();
  std::vector<Engine::Ref<UiFrameTableItem>> TableItems() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void EnsurePool();
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameTableItem>> _tableItemPool;
  std::function<void()> _onTableReposition;
  std::function<void()> _itemTableInformation;
  Engine::DateTime _date;
  int32_t _x = 0, _y = 0;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Report
