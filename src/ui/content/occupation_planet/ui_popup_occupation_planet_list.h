#pragma once
// Every occupation planet of the tables by grade, one folding group per
// grade whose achievement the sector's list holds; each row jumps to its
// planet.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class ProgressBar;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct OccupationPlanetAchievement;
}

namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::OccupationPlanet {

class UiOccupationPlanetInfoItem;

// A grade's sector achievement: its mission, progress and up to five reward
// items. The grade group holds one and keeps it hidden.
class UiOccupationPlanetAchievementInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiOccupationPlanetAchievementInfo";
  static constexpr int32_t kTextTitle = 103934;
  static constexpr int32_t kTextTitleAccomplished = 103935;
  static constexpr size_t kMaxItems = 5;

  UiOccupationPlanetAchievementInfo() = default;
  UiOccupationPlanetAchievementInfo(const UiOccupationPlanetAchievementInfo& other);

  Engine::Ref<Widgets::Label> labelTitle, labelAchievement, labelProgress;
  Engine::Ref<Widgets::ProgressBar> progressBar;
  Engine::Ref<Widgets::Table> tableItem;
  Engine::Ref<UiItem> itemTemplate;

  // The title by the accomplished flag; without a server_achievement row of
  // the key nothing else changes.
  Engine::Ref<UiOccupationPlanetAchievementInfo> SetContents(const std::string& achievementKey, int32_t value,
                                                             bool accomplished);
  void PushAll();
  Engine::Ref<UiItem> GetItem();
  const std::vector<Engine::Ref<UiItem>>& Items() const { return _items; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<UiItem>> _items, _pool;
};

// The planets of one grade.
class UiOccupationPlanetListItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiOccupationPlanetListItem";
  static constexpr int32_t kRowHeight = 150;
  static constexpr int32_t kAchievementHeight = 220;
  using Row = UiOccupationPlanetInfoItem;

  UiOccupationPlanetListItem() = default;
  UiOccupationPlanetListItem(const UiOccupationPlanetListItem& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Sprite> spriteCursorClose, spriteCursorOpen, spriteDetailBg;
  Engine::Ref<Widgets::Widget> widgetDetail;
  Engine::Ref<UiOccupationPlanetAchievementInfo> widgetAchievement;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Row> itemTemplate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonHeader;

  // Lists every planet of the grade, closed; the achievement is kept but
  // not shown.
  Engine::Ref<UiOccupationPlanetListItem> SetContents(int32_t grade, const std::string& achievementKey, int32_t value,
                                                      bool accomplished, std::function<void()> onSizeChange);
  void SetOpen(bool open);
  void OnClick();
  void PushAll();
  Engine::Ref<Row> GetItem();
  bool IsOpen() const { return _isOpen; }
  int32_t Grade() const { return _grade; }
  const std::vector<Engine::Ref<Row>>& Items() const { return _items; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<Row>> _items, _pool;
  std::function<void()> _onSizeChange;
  bool _isOpen = false;
  int32_t _grade = 0;
};

class UiPopupOccupationPlanetList : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiPopupOccupationPlanetList";
  using AchievementList = std::vector<Zov::Data::Source::Packet::OccupationPlanetAchievement>;

  UiPopupOccupationPlanetList() = default;
  UiPopupOccupationPlanetList(const UiPopupOccupationPlanetList& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  std::vector<Engine::Ref<UiOccupationPlanetListItem>> groups;

  // The achievement key of a grade: "12100" and the grade.
  static std::string GradeAchievementKey(int32_t grade);
  Engine::Ref<UiPopupOccupationPlanetList> SetContens(const AchievementList& achievements);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
