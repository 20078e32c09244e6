/*
 * Declares four HUD frames built to one pattern. Each is a UiFrame that is also a main-frame table
 * item: it holds Refs to its button, sprite and label, takes its state from a single receiver
 * method as a shared pointer, and answers IsShow about its own visibility. Awake is protected, so
 * outside code works through the receiver, IsShow and, where declared, the click handler. The
 * string constants name the node, page or popup that belongs to each button.
 */
#pragma once
// The HUD's status buttons of the bottom-right menu: guild assemblies
// waiting for the player, the radar's approaches, the station's buffs and
// the commander's active skills. Each shows while its state calls for it
// and leads to the matching screen.
#include <cstdint>
#include <memory>

#include "core/ui/ui_frame.h"
#include "ui/hud/mainframe/ui_main_frame_table_item.h"

namespace Widgets {
// Forward declarations are enough here because these types appear only inside Ref fields and
// behind shared_ptr references. A source file that reads the data or calls a widget has to include
// the full header.
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class CommanderSkillList;
class GuildBattleInfo;
class RadarApproachList;
class StationBuffData;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::MainFrame {

class UiGuildAssembleWaitFrame : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiGuildAssembleWaitFrame";
  static constexpr const char* kGuildBattleNode = "Zov.Shortcut.Node.Guild.OpenUiGuildBattle";
  static constexpr int32_t kMaxShownCount = 99;

  UiGuildAssembleWaitFrame() = default;
  // Declaring a copy constructor removes the implicit default one, hence the defaulted constructor
  // above it. It also means there is no implicit move, so moving a frame copies it.
  UiGuildAssembleWaitFrame(const UiGuildAssembleWaitFrame& other);
  ~UiGuildAssembleWaitFrame() override;
  static void RegisterTypes();

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Button> buttonAssemble;
  Engine::Ref<Widgets::Sprite> widgetAssemble;
  Engine::Ref<Widgets::Label> labelAssemble;

  bool IsShow() override;
  void OnRecvGuildAssembleWaitList(const std::shared_ptr<Zov::Data::Target::GuildBattleInfo>& info);
  // Passes the frame's Refs to the visitor. A Ref field added to the class has to be passed on
  // here too.
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiRadarFrame : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiRadarFrame";
  static constexpr const char* kRadarPage = "Zov.Scene.Ui.Content.Module.Radar.UiModuleRadar";
  static constexpr int32_t kTextRadar = 100017;

  UiRadarFrame() = default;
  UiRadarFrame(const UiRadarFrame& other);
  ~UiRadarFrame() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Button> buttonRadar;
  Engine::Ref<Widgets::Sprite> widgetRader;
  Engine::Ref<Widgets::Label> labelRader;

  bool IsShow() override;
  void OnRecvApproachList(const std::shared_ptr<Zov::Data::Target::RadarApproachList>& list);
  // Takes no argument, so whatever the click needs must come from the frame or from global state.
  void OnClickRadar();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// Unlike the other three frames, this one has no widgetRoot, so code that treats the four alike
// cannot count on that field.
class UiStationBuffFrame : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiStationBuffFrame";
  static constexpr const char* kStationBuffNode = "Zov.Shortcut.Node.OpenUiStationBuff";

  UiStationBuffFrame() = default;
  UiStationBuffFrame(const UiStationBuffFrame& other);
  ~UiStationBuffFrame() override;

  Engine::Ref<Widgets::Button> buttonStationBuff;
  Engine::Ref<Widgets::Sprite> widgetStationBuff;
  Engine::Ref<Widgets::Label> labelStationBuff;

  bool IsShow() override;
  void OnUpdateStationBuffData(const std::shared_ptr<Zov::Data::Target::StationBuffData>& buffs);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiActiveSkillFrame : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiActiveSkillFrame";
  static constexpr const char* kActiveSkillPopup = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderActiveSkill";

  UiActiveSkillFrame() = default;
  UiActiveSkillFrame(const UiActiveSkillFrame& other);
  ~UiActiveSkillFrame() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Button> buttonOpenActiveSkill;
  Engine::Ref<Widgets::Sprite> widgetActiveSkill;
  Engine::Ref<Widgets::Label> labelActiveSkill;

  bool IsShow() override;
  void UpdateSkillList(const std::shared_ptr<Zov::Data::Target::CommanderSkillList>& skills);
  // Public like OnClickRadar, so a click can be raised from outside the class as well.
  void OnClickOpenActiveSkill();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
