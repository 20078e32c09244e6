#pragma once
// What the next level of a module changes: lines of a name, the value now and
// the value at the next level, read from the module's level table; for a ship
// factory the next ship grade a later level unlocks; one free text for a
// laboratory, a module at its top level and types without features. The
// upgrade page writes its goal caption and level into this frame's labels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
}  // namespace Widgets
namespace Zov::Data {
enum class EResourceType : int32_t;
}
namespace Zov::Data::Target {
class ModuleData;
}

namespace Zov::Scene::Ui::Content::Module {

class UiModuleFeatureLineType : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.UiModuleFeatureLineType";
  Engine::Ref<Widgets::Label> labelName, labelBefore, labelAfter;
  void Set(const std::string& name, const std::string& before, const std::string& after);
  // The name is the text of the id; both values plain integers.
  void Set(int32_t stringId, int32_t beforeValue, int32_t afterValue);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiModuleFeatureItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.UiModuleFeatureItem";
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelTitle, labelFeature;
  UiModuleFeatureItem& SetContents(const std::string& title, const std::string& feature);
  UiModuleFeatureItem& SetShipIconKey(int32_t key);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiModuleFeature : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.UiModuleFeature";
  static constexpr int32_t kTextMaxLevel = 101964;
  static constexpr int32_t kTextLaboratory = 100914;
  static constexpr int32_t kTextSuffix = 100111;
  static constexpr int32_t kTextShipUnlock = 103332;

  Engine::Ref<Widgets::Label> labelGoal, labelGoalLevel;
  Engine::Ref<Widgets::Table> tableFeature;
  Engine::Ref<Widgets::Label> labelTextFeature;
  Engine::Ref<Widgets::Table> tableCommonFeature;
  Engine::Ref<UiModuleFeatureLineType> uiframeFeatureLine;
  Engine::Ref<UiModuleFeatureItem> uiframeShipFeature;

  const Engine::Ref<Widgets::Label>& LabelGoal() const { return labelGoal; }
  const Engine::Ref<Widgets::Label>& LabelGoalLevel() const { return labelGoalLevel; }

  void SetContent(const std::shared_ptr<Data::Target::ModuleData>& moduleData);
  void SetContent(const std::shared_ptr<Data::Target::ModuleData>& moduleData, Data::EResourceType resourceType);
  void SetMineContent(const std::shared_ptr<Data::Target::ModuleData>& moduleData, Data::EResourceType resourceType);
  Engine::Ref<UiModuleFeatureLineType> GetCommonFeatureItem();
  void Release();
  // The lines shown, in the order taken.
  const std::vector<Engine::Ref<UiModuleFeatureLineType>>& Lines() const { return _activatedCommonFeatures; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  void ShowText(const std::string& text);
  void ShipUnlockLine(const std::shared_ptr<Data::Target::ModuleData>& moduleData);
  std::vector<Engine::Ref<UiModuleFeatureLineType>> _commonFeaturePool;
  std::vector<Engine::Ref<UiModuleFeatureLineType>> _activatedCommonFeatures;
  bool _poolSeeded = false;
};

}  // namespace Zov::Scene::Ui::Content::Module
