#pragma once
// A titled list of fleets for the scout and defence-support mails: research
// rows, fleet rows and the rows of supporting players (a header that folds
// its fleet away behind an arrow). Every row comes from a pool, and every
// change of a row's size travels up to the page, which lays itself out again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Table {
struct skill_labTableItem;
}
namespace Zov::Scene::Ui {
class UiIconProfile;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

class UiFrameFleetItem;

class UiFrameSkillItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameSkillItem";

  UiFrameSkillItem() = default;
  UiFrameSkillItem(const UiFrameSkillItem& other);
  ~UiFrameSkillItem() override;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelName;

  // "{name} {grade}".
  UiFrameSkillItem& Set(const Table::skill_labTableItem& row);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameDefenceSupport : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameDefenceSupport";
  static constexpr int32_t kTextLevel = 104501;
  static constexpr int32_t kTextShips = 102584;

  UiFrameDefenceSupport() = default;
  UiFrameDefenceSupport(const UiFrameDefenceSupport& other);
  ~UiFrameDefenceSupport() override;

  Engine::Ref<Widgets::Widget> widgetProfileRoot;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleArrow;
  Engine::Ref<Widgets::Label> labelNickName;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelShipCount;
  Engine::Ref<UiFrameFleetItem> uiframeSampleFleet;

  // Starts folded: the fleet's rows stay hidden until the arrow turns on.
  // The guild's short name as typed (escaped here, brackets and all); the
  // nickname as the label shows it.
  UiFrameDefenceSupport& Init(const std::string& profile, const std::string& guildShortName,
                              const std::string& nickName, int32_t level, const std::string& shipCount,
                              const std::string& profileSkinAccountId);
  UiFrameDefenceSupport& AddCaptain(const std::string& captainKey, int32_t level, bool isShowDetail);
  UiFrameDefenceSupport& AddShip(int32_t shipKey, int32_t count, bool isShowDetail);
  // The arrow only for a fleet with rows; the rows follow the arrow.
  void Complete();
  void OnToggle(bool isOn);
  UiFrameDefenceSupport& SetOnTableReposition(std::function<void()> callback);
  Engine::Ref<UiIconProfile> Icon() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CreateProfileIcon();
  IconHandle<UiIconProfile> _pooledIconProfile;
  std::string _profile;
  std::string _profileSkinAccountId;
  std::function<void()> _onToggle;
  std::function<void()> _onTableReposition;
};

class UiFrameSimpleListView : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameSimpleListView";
  static constexpr const char* kTitleBackground = "img_popbg_14";

  UiFrameSimpleListView();
  UiFrameSimpleListView(const UiFrameSimpleListView& other);
  ~UiFrameSimpleListView() override;

  Engine::Ref<Widgets::Sprite> spriteTitleBackground;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Table> tableItem;
  Engine::Ref<Widgets::Widget> widgetInformation;
  Engine::Ref<Widgets::Label> labelInformationLeft;
  Engine::Ref<Widgets::Label> labelInformationRight;
  Engine::Ref<Widgets::Table> tableSkill;
  Engine::Ref<UiFrameSkillItem> skillTemplate;
  Engine::Ref<UiFrameFleetItem> fleetTemplate;
  Engine::Ref<UiFrameDefenceSupport> defenceSupportTemplate;
  Engine::Ref<Widgets::Widget> widgetBottom;

  UiFrameSimpleListView& Init(const std::string& title, const std::string& leftInfo, const std::string& rightInfo);
  UiFrameSimpleListView& TitleBackground(const std::string& spriteName);
  // Nothing for a key without a skill_lab row.
  UiFrameSimpleListView& AddSkillInfo(int32_t skillLabKey);
  Engine::Ref<UiFrameFleetItem> AddFleetInfo();
  Engine::Ref<UiFrameDefenceSupport> AddDeffenceSupportInfo(const std::string& profile, const std::string& guildShortName,
                                                           const std::string& nickName, int32_t level,
                                                           const std::string& shipCount,
                                                           const std::string& profileSkinAccountId);
  void Complete();
  UiFrameSimpleListView& SetOnTableReposition(std::function<void()> callback);
  // A row changed its size: the lists lay out again from the bottom up.
  void OnTableReposition();
  size_t SkillCount() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void EnsurePools();
  void ReturnRows();
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameSkillItem>> _skillPool;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameFleetItem>> _fleetPool;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameDefenceSupport>> _supportPool;
  std::function<void()> _onTableReposition;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
