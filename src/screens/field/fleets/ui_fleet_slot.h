#pragma once
// The galaxy map's fleet list: one entry per fleet the player has out, in the
// order the fleets first arrived, stacked in a column that slides into place
// as entries come and go; the count of fleet slots in use; one toggle that
// folds every entry to its badge (remembered for the life of the process).
// It follows the fleet list from creation to destruction, closed or not.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include "platform/rx/disposable.h"
#include "platform/rx/subject.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Data::Target {
class FieldOperationSlot;
}

namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
}  // namespace Vantel::Framework

namespace Zov::Scene::Ui::Content::Field::Main {

class UiFleet;

class UiFleetSlot : public Vantel::Framework::UI::UiFrame,
                    public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::FleetSlot>,
                    public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiFleetSlot";

  UiFleetSlot() = default;
  // Settings only: a copy holds no entries or subscriptions.
  UiFleetSlot(const UiFleetSlot& other);
  ~UiFleetSlot() override;

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleFold;
  Engine::Ref<Widgets::Label> labelSlot;
  Engine::Ref<Engine::Transform> transformFleetRoot;
  Engine::Ref<UiFleet> fleetTemplate;
  float repositionDuration = 1.0f;

  // Shared by every panel for the life of the process.
  static bool& IsFoldedState();

  void OnFieldOperationSlot(const std::shared_ptr<Data::Target::FieldOperationSlot>& data);
  Engine::Ref<UiFleet> GetUiFleet(const std::string& fleetId);
  void RestoreToPoolUiFleet(const Engine::Ref<UiFleet>& uiFleet);
  void Reposition();
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;

  const std::vector<Engine::Ref<UiFleet>>& ActivatedUiFleets() const { return _activatedUiFleets; }
  size_t PooledCount() const;
  int32_t FleetUiHeight() const { return _fleetUiHeight; }

  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void OnToggleFold(bool isToggle);
  void RequestReposition();
  // Entries released whose hide has not ended go back to the pool at once.
  void FinishReleases();

  int32_t _fleetUiHeight = 0;
  std::shared_ptr<Vantel::Framework::ObjectPool<UiFleet, void>> _uiFleetPool;
  std::vector<Engine::Ref<UiFleet>> _activatedUiFleets;
  // Released entries still sliding away (a closed panel's entries stay
  // frozen mid-slide until it opens again).
  std::vector<Engine::Ref<UiFleet>> _releasingUiFleets;
  std::shared_ptr<Rx::Subject<bool>> _subjectReposition;
  Rx::Disposable _repositionRequests;
  Rx::Disposable _disposableResposition;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Field::Main
