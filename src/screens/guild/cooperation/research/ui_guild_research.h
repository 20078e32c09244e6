#pragma once
// The guild research page: the guild skills as six foldable groups (the
// officers' recommendations, then grades 1 to 5, each grade unlocked by the
// guild's total research level), the player's honor points, and one cell per
// research that leads to its donation or its upgrade. Open it as content
// titled 101293; it asks the server for the research status when it opens
// and stays hidden until the answer has filled it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarFloat;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
class XUIGrayScaler;
namespace Zov::Data::Source::Packet {
struct GuildResearch;
}
namespace Zov::Data::Target {
class GuildResearch;
class GuildResearchState;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Guild::GuildResearch {

// One research: its icon, level, stars of collected points or the countdown
// of its running upgrade.
class UiGuildResearchItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildResearch.UiGuildResearchItem";
  UiGuildResearchItem() = default;
  UiGuildResearchItem(const UiGuildResearchItem& other);
  ~UiGuildResearchItem() override;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelLevel, labelName, labelMax, labelTimer;
  Engine::Ref<Widgets::Widget> widgetStar;
  std::vector<Engine::Ref<Widgets::Widget>> starEmpty, starFull, starGlow;
  Engine::Ref<Widgets::Widget> spriteRecommend;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressBar;

  void Set(const Zov::Data::Source::Packet::GuildResearch& record);
  // A research the guild has not started.
  void Set(int32_t researchKey);
  void SetLock(bool isLock);
  void HideStar();
  // Stops the countdown and ends its subscriptions.
  void Release();
  int32_t ResearchKey() const { return _researchKey; }
  bool IsLocked() const { return _locked; }
  Engine::Ref<DevKit_::Button_::ElementButton> Button() const { return _button; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClick();
  void ShowStars(int64_t nowPoint, int64_t maxPoint, int64_t unit);

  Engine::Ref<DevKit_::Button_::ElementButton> _button;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _timerUpdate, _timerEnd;
  bool _locked = false;
  bool _hasRecord = false;
  int32_t _researchKey = 0;
};

// One group of researches, folded or unfolded by its toggle.
class UiGuildResearchContainer : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildResearch.UiGuildResearchContainer";
  UiGuildResearchContainer() = default;
  UiGuildResearchContainer(const UiGuildResearchContainer& other);

  std::vector<Engine::Ref<Widgets::Label>> labelName, labelValue;
  Engine::Ref<XUIGrayScaler> grayFold, grayUnfold;
  Engine::Ref<Widgets::Widget> widgetUnfoldBg;
  Engine::Ref<Widgets::Table> tableItems;
  Engine::Ref<Widgets::Widget> spriteLock;
  Engine::Ref<Widgets::Label> labelLock;

  void Init();
  void SetName(const std::string& name);
  void AddResearchItem(const Engine::Ref<UiGuildResearchItem>& itemTemplate, int32_t researchLevel);
  void UpdateResearchItem();
  void UpdateRecommandItem(const Engine::Ref<UiGuildResearchItem>& itemTemplate);
  void SetRecommandContainer() { _isRecommandContainer = true; }
  void SetLock(bool isLock, int32_t currentCount, int32_t needCount);
  void SetToggle(bool toggle, bool callback);
  void UpdateMaxTotalLevel();
  void SetUnfoldHeight(int32_t height);
  void SetLabelValue(const std::string& value);
  void ActiveLabelValue(bool active);
  void Clear();

  Engine::Ref<DevKit_::Toggle_::ElementToggle> Toggle() const { return _toggle; }
  const std::vector<Engine::Ref<UiGuildResearchItem>>& Items() const { return _items; }
  bool IsLocked() const { return _locked; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void RepositionItems();

  Engine::Ref<DevKit_::Toggle_::ElementToggle> _toggle;
  std::vector<Engine::Ref<UiGuildResearchItem>> _items;
  int32_t _researchLevel = 0;
  bool _isRecommandContainer = false;
  bool _initialised = false;
  bool _locked = false;
  int32_t _unfoldHeight = 0;
};

class UiGuildResearch : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildResearch.UiGuildResearch";
  static constexpr int32_t kTextTitle = 101293;
  UiGuildResearch() = default;
  UiGuildResearch(const UiGuildResearch& other);

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> tableGroups;
  Engine::Ref<Widgets::Label> labelHonor;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroup;
  Engine::Ref<UiGuildResearchContainer> uiframeRecommend, uiframeR1, uiframeR2, uiframeR3, uiframeR4, uiframeR5;
  Engine::Ref<UiGuildResearchItem> itemTemplate;

  void UpdateResearchContainer(const Zov::Data::Target::GuildResearch& list);
  void Refresh();
  void RefreshPosition(bool resetPosition);
  // The recommended group, then grades 1 to 5.
  std::vector<Engine::Ref<UiGuildResearchContainer>> Containers() const;

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiGuildResearchContainer> Grade(int32_t grade) const;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildResearch
