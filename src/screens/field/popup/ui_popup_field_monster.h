#pragma once
// The information popup of a hostile target on the field (a monster, a free
// camp, an event camp): its level, name, description and cell, optional hit
// points, attack count, remaining time, attack point, skills, drops and
// rally leader, and up to two action buttons whose actions the caller gives.
// Outside the player's sector the buttons and the share button are disabled.
// A guild member shares the target's position in the guild chat. Closing the
// popup ends the field selection.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/x/xui_list_view.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Vantel::Utility {
class ITimer;
}
namespace Zov::Table {
struct skill_heroTableItem;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}
class XUILabel;

namespace Zov::Scene::Field::Object {
struct HostileTargetInfo;
}

namespace Zov::Scene::Ui::Content::Field {

// A row of a drop list: an item icon and the item's name.
class UiFieldDropItem : public XUIListViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.UiFieldDropItem";
  UiFieldDropItem() = default;
  UiFieldDropItem(const UiFieldDropItem& other);
  ~UiFieldDropItem() override;

  Engine::Ref<Engine::Transform> IconRoot;
  Engine::Ref<Widgets::Label> LabelName;
  int32_t item_key = 0;

  Engine::Ref<UiIconItem> Icon();
  // False, with an error line, for an item without an item_base row.
  bool Init(int32_t key);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  IconHandle<UiIconItem> _pooledIconItem;
};

namespace Popup {

// What the popup asks of the sound service, installed at start-up.
struct FieldMonsterSeamsT {
  // Plays a target's voice: the UI sound `voiceKey`, or for key 0 the voice
  // line of the text `descriptionKey`. The answer stops it (delay and fade in
  // seconds); none when nothing plays.
  std::function<std::function<void(float delay, float fadeOut)>(int32_t voiceKey, int32_t descriptionKey)> playVoice;
};
FieldMonsterSeamsT& FieldMonsterSeams();

class UiPopupFieldMonster : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiPopupFieldMonster";
  using Action = std::function<bool()>;
  static constexpr int32_t kTextElitePirate = 400046;
  static constexpr int32_t kTextRemainTime = 101636;
  static constexpr int32_t kTextDropTitle = 100846;
  static constexpr int32_t kTextAttackCount = 101873;
  static constexpr int32_t kTextNoGuild = 100815;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextShareAsk = 103253;
  static constexpr int32_t kTextShared = 103254;

  UiPopupFieldMonster() = default;
  UiPopupFieldMonster(const UiPopupFieldMonster& other);
  ~UiPopupFieldMonster() override;

  Engine::Ref<Engine::Transform> PanelPortrait;
  Engine::Ref<Widgets::Label> LabelPosition;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonShare;
  Engine::Ref<Widgets::Label> LabelName;
  Engine::Ref<Widgets::Label> LabelDecription;
  Engine::Ref<Widgets::Label> LabelRemainAttackCount;
  Engine::Ref<Widgets::Widget> HpRoot;
  Engine::Ref<Widgets::Label> LabelHp;
  Engine::Ref<Widgets::Sprite> SpriteHp;
  Engine::Ref<Widgets::Widget> RemainTimeRoot;
  Engine::Ref<Widgets::Label> LabelStaticRemainTime;
  Engine::Ref<Widgets::Label> LabelRemainTime;
  Engine::Ref<Widgets::Label> LabelTitle;
  Engine::Ref<XUIListView> ListView;
  Engine::Ref<Widgets::Table> TableExplanationRoot;
  Engine::Ref<Widgets::Label> LabelExplanation;
  Engine::Ref<Widgets::Label> LabelAssembleUser;
  Engine::Ref<Widgets::Widget> ElitePirateRoot;
  Engine::Ref<Widgets::Label> LabelElitePirate;
  Engine::Ref<Widgets::Table> TableSkillIcon;
  std::vector<Engine::Ref<Widgets::Widget>> WidgetSkillIconList;
  std::vector<Engine::Ref<Widgets::Sprite>> SpriteSkillIconList;
  Engine::Ref<Widgets::Widget> AttackPointRoot;
  Engine::Ref<Widgets::Label> LabelAttackPoint;
  Engine::Ref<Widgets::Table> TableButtonRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonBlueNormal;
  Engine::Ref<Widgets::Label> LabelBlueNormal;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonRedNormal;
  Engine::Ref<Widgets::Label> LabelRedNormal;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonBlueAP;
  Engine::Ref<Widgets::Label> LabelBlueAP;
  Engine::Ref<Widgets::Label> LabelBlueNeedAP;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonRedAP;
  Engine::Ref<Widgets::Label> LabelRedAP;
  Engine::Ref<Widgets::Label> LabelRedNeedAP;

  // The full form; the short forms below fill in the rest.
  Engine::Ref<UiPopupFieldMonster> SetContent(const Zov::FieldPosition& position, int32_t level, int32_t nameKey,
                                              int32_t descriptionKey, int32_t voiceKey, int64_t hp, int64_t fullHp,
                                              const std::optional<std::vector<int32_t>>& dropItems,
                                              int32_t remainAttackCount, const std::string& explanation,
                                              const std::string& assembleUser, int32_t needAP,
                                              const std::string& portraitKey, const std::string& blueText,
                                              Action blueAction, const std::string& redText, Action redAction);
  Engine::Ref<UiPopupFieldMonster> SetContent(const Zov::FieldPosition& position, int32_t level, int32_t nameKey,
                                              int32_t descriptionKey, int32_t voiceKey,
                                              const std::optional<std::vector<int32_t>>& dropItems,
                                              const std::string& explanation, int32_t needAP,
                                              const std::string& portraitKey, const std::string& blueText,
                                              Action blueAction);
  Engine::Ref<UiPopupFieldMonster> SetContent(const Zov::FieldPosition& position, int32_t level, int32_t nameKey,
                                              int32_t descriptionKey, int32_t voiceKey, int64_t hp, int64_t fullHp,
                                              const std::optional<std::vector<int32_t>>& dropItems,
                                              const std::string& explanation, int32_t needAP,
                                              const std::string& portraitKey, const std::string& blueText,
                                              Action blueAction);
  Engine::Ref<UiPopupFieldMonster> SetContent(const Zov::FieldPosition& position, int32_t level, int32_t nameKey,
                                              int32_t descriptionKey, int32_t voiceKey, int64_t hp, int64_t fullHp,
                                              const std::optional<std::vector<int32_t>>& dropItems,
                                              int32_t remainAttackCount, const std::string& explanation,
                                              int32_t needAP, const std::string& portraitKey,
                                              const std::string& blueText, Action blueAction);
  // Opens the popup (background hidden, closed by a background touch) and
  // fills it with a target's facts; none when it did not open.
  static Engine::Ref<PopupContent> OpenFor(const Zov::Scene::Field::Object::HostileTargetInfo& info);
  Engine::Ref<UiPopupFieldMonster> SetDropItemTitle(const std::string& title);
  Engine::Ref<UiPopupFieldMonster> SetRemainTime(const std::shared_ptr<Vantel::Utility::ITimer>& timer);
  Engine::Ref<UiPopupFieldMonster> SetAttackPoint(int32_t attackPoint);
  Engine::Ref<UiPopupFieldMonster> SetElitePirate();
  // One slot per skill, in order, each with its tooltip; skills past the
  // last slot are not shown.
  Engine::Ref<UiPopupFieldMonster> SetSkillIcons(const std::vector<const Zov::Table::skill_heroTableItem*>& skills);
  // The portrait model now shown (named after its asset key), or none.
  Engine::Ref<Engine::SceneObject> Portrait() const { return _portrait; }

  // The guild share of the target's position.
  void OnClickShare();

  void InitializePage() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetButton(const Engine::Ref<DevKit_::Button_::ElementButton>& button, const Engine::Ref<Widgets::Label>& label,
                 const Engine::Ref<Widgets::Label>& needLabel, const std::string& text, Action action, int32_t needAP);
  void SetPortrait(const std::string& portraitKey);
  void StopVoice();

  Rx::Disposable _disposable;
  Engine::Ref<Engine::SceneObject> _portrait;
  // Stops the voice now playing; empty when none plays.
  std::function<void(float delay, float fadeOut)> _audioVoice;
  Zov::FieldPosition _position;
  int32_t _level = 0;
  int32_t _nameKey = 0;
};

}  // namespace Popup
}  // namespace Zov::Scene::Ui::Content::Field
