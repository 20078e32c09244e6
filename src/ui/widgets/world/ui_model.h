#pragma once
// The model view's manager: one stage per distinct model (a captain or
// commander illustration, a ship, a home-base module), shared between the
// screens that show it by counting their uses, placed side by side far above
// the visible interface so no stage sees another, and destroyed when its
// last user releases it.
#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/component.h"

namespace Zov::Scene::Ui::Content {

class UIModelItem;

class UiModel : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiModel";
  static constexpr const char* kObjectName = "UIModel";
  // The stages' row: how far apart, and how high above the interface.
  static constexpr float kStageSpacing = 780.0f;
  static constexpr float kStageHeight = 10000.0f;
  // Ship and module models are shown at this scale on their stages.
  static constexpr float kModelScale = 50.0f;

  UiModel() = default;
  UiModel(const UiModel& other) : Engine::Component(other) {}
  ~UiModel() override;

  // The current manager; one is made (an object "UIModel") when there is none.
  static UiModel& Instance();
  // True before the first manager and after a manager was disabled.
  static bool IsDestroyed();

  // The stage of a key: the existing one with one more use, else a new one.
  static Engine::Ref<UIModelItem> GetCaptainTexture(const std::string& captainIcon);
  // None when `commander_list` has no row for the icon.
  static Engine::Ref<UIModelItem> GetCommanderTexture(const std::string& commanderIcon);
  // None when `unit_ship` has no row for the key or its model does not load.
  static Engine::Ref<UIModelItem> GetShipTexture(int32_t shipDataKey);
  // None when the module's model does not load.
  static Engine::Ref<UIModelItem> GetLobbyModuleTexture(const std::string& assetName);
  // One use less; the last use destroys the stage and closes the row. A stage
  // the current manager does not hold (gone, or an earlier manager's) is left alone.
  static void ReleaseTexture(const Engine::Ref<UIModelItem>& modelItem);
  static void ReleaseTexture(int32_t modelId);
  // Places every stage in the row, in id order, from x = 0.
  static void Reposition();

  // The stages by id (tests and tools read them).
  const std::map<int32_t, Engine::Ref<UIModelItem>>& Models() const { return _modelDic; }
  int32_t NextModelId() const { return _modelId; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  // A stage just given the next id and its model: its first use, its key in
  // the kind's map, its place in the row; then the next id.
  template <class Key>
  Engine::Ref<UIModelItem> Register(std::map<Key, int32_t>& kindMap, const Key& key,
                                    const Engine::Ref<UIModelItem>& item);
  // The stage a kind's map names for a key, with one more use; none when absent.
  // True when a destroyed stage was forgotten.
  bool ForgetDestroyedStages();
  template <class Key>
  Engine::Ref<UIModelItem> Reuse(const std::map<Key, int32_t>& kindMap, const Key& key);
  template <class Key>
  static void ForgetFirst(std::map<Key, int32_t>& kindMap, int32_t modelId);

  std::map<std::string, int32_t> _captainModelDic;
  std::map<std::string, int32_t> _commanderModelDic;
  std::map<int32_t, int32_t> _shipModelDic;
  std::map<std::string, int32_t> _lobbyModuleModelDic;
  // Ids only grow, so id order is the order the stages were made in.
  std::map<int32_t, Engine::Ref<UIModelItem>> _modelDic;
  int32_t _modelId = 1;
};

}  // namespace Zov::Scene::Ui::Content
