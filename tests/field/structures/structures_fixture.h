#pragma once
// Field structures on the field's HUD pages as the client opens them: the
// command root and the object HUD root on the 3D root, the frames' own
// templates, the fake web answering by path, the recording UI, and taps on
// the 3D UI's camera. Structures are scene objects of their own class with a
// record of the store's kind; the seams above the field record what they
// were asked to open.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../pooled_effects.h"
#include "core/pool/object_pool.h"

#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/module_records.h"
#include "data/state/progress/mission_targets.h"
#include "data/tables/manager.h"
#include "field/world/cull_entities.h"
#include "field/world/sector_manager.h"
#include "data/store/categories/module.h"
#include "data/records/path_records.h"
#include "field/objects/battle_manager.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/base/field_targets.h"
#include "data/store/manager.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "field/structures/fixed_field_object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "field/command/ui_field_object_command.h"
#include "ui/kit/element_button.h"
#include "field/hud/ui_field_object_hud.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/common/common_fixture.h"

namespace StructuresTest {

namespace P = Zov::Data::Source::Packet;
namespace Object = Zov::Scene::Field::Object;
namespace Hud = Zov::Scene::Ui::Content::Field::Hud;
using Engine::Ref;
using Kind = Hud::UiFieldObjectCommandButton::ButtonType;

class StructuresFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    std::vector<std::string> frames{"UiRoot3dContentsRoot", "UiFieldHudRoot", "UiFieldObjectHudRoot", "UiFieldObjectCommandRoot",
          "UiFieldObjectCommand", "UiFieldObjectHud", "UiFieldObjectIcon", "UiFieldObjectIconAssemble",
          "UiFieldGuildFlag", "UiFieldObjectCouncilStatus", "UiFieldObjectCouncilNotice", "UiFieldCommand", "UiFieldStructureCommand", "MessageBox"};
    const auto extra = ExtraFrames();
    frames.insert(frames.end(), extra.begin(), extra.end());
    Open(frames, ExtraBuiltFrames());
    auto contents = Zov::UI_::OpenRoot3dContentRoot();
    ASSERT_TRUE(contents);
    auto hud = contents->OpenUiFrame<Zov::Scene::Ui::Content::Field::UiFieldHudRoot>(false);
    ASSERT_TRUE(hud);
    hudRoot = hud->OpenUiFrame<Zov::Scene::Ui::Content::Field::UiFieldObjectHudRoot>(false);
    commandRoot = hud->OpenUiFrame<Zov::Scene::Ui::Content::Field::UiFieldObjectCommandRoot>(false);
    ASSERT_TRUE(hudRoot && commandRoot);
    Zov::UI_::FieldObjectHudRoot(hudRoot);
    Zov::UI_::FieldObjectCommandRoot(commandRoot);
    Me("me", 1, 0, 0);
    auto& seams = Object::StructureSeams();
    saved_ = seams;
    seams.OpenDepartSetting = [this](int32_t title, const Ref<Object::FieldObject>& target) {
      opened.push_back("depart " + std::to_string(title) + " " + (target ? target->Id : std::string("-")));
    };
    seams.OpenDepartSettingFor = [this](int32_t title, const Ref<Object::FieldObject>& target, int32_t action,
                                        int32_t limit) {
      opened.push_back("depart " + std::to_string(title) + " " + (target ? target->Id : std::string("-")) +
                       " action " + std::to_string(action) + " limit " + std::to_string(limit));
    };
    seams.OpenDepartAssembleCreate = [this](int32_t title, const Ref<Object::FieldObject>& target, int64_t wait) {
      opened.push_back("assemble " + std::to_string(title) + " " + (target ? target->Id : std::string("-")) +
                       " wait " + std::to_string(wait));
    };
    seams.OpenDepartForFieldOccupation = [this](int32_t title, Engine::Vector2Int cell) {
      opened.push_back("depart " + std::to_string(title) + " cell " + std::to_string(cell.x) + ":" +
                       std::to_string(cell.y));
    };
    seams.OpenDepartScout = [this](const Ref<Object::FieldObject>& target, const std::string& accountId,
                                   const std::string&, std::function<void()> scout) {
      opened.push_back("scout " + (target ? target->Id : std::string("-")) + " of " + accountId);
      scoutAction = std::move(scout);
    };
    seams.OpenDepartScoutFor = [this](const std::string& accountId, const std::string& name, Engine::Vector2Int cell,
                                      const std::string& image, bool useProfile, std::function<void()> scout) {
      opened.push_back("scout " + name + " at " + std::to_string(cell.x) + ":" + std::to_string(cell.y) + " image " +
                       image + (useProfile ? " profile" : "") + " of " + accountId);
      scoutAction = std::move(scout);
    };
    seams.RunShortcut = [this](const Object::ShortcutRun& run) {
      std::string line = "node " + run.node;
      if (!run.name.empty()) line += " " + run.name;
      for (auto v : run.values) line += " " + std::to_string(v);
      opened.push_back(line);
    };
    seams.SnapFieldCamera = [this](Engine::Vector3) { opened.push_back("camera"); };
    seams.PlaySoundUI = [this](int32_t key) { sounds.push_back(key); };
    // The field's main frame closes whatever command is shown on the notice.
    hideCommand_ = Zov::Data::MakeCallback<Zov::Data::Target::OnHideFieldCommand>(
        [this](const std::shared_ptr<Zov::Data::Target::OnHideFieldCommand>&) {
          ++hideCommands;
          for (auto& ring : commandRoot->GetComponentsInChildren<Hud::UiFieldObjectCommand>()) {
            Zov::Scene::Ui::Content::Field::CloseFieldFrame(ring);
          }
        });
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hideCommand_);
  }
  // The templates a test needs besides the field HUD's own.
  virtual std::vector<std::string> ExtraFrames() const { return {}; }
  // Frames a test builds itself (stand-ins of pages above the field).
  virtual std::vector<std::shared_ptr<Engine::Template>> ExtraBuiltFrames() const { return {}; }
  void TearDown() override {
    if (fighting_) Zov::Scene::Field::Battle::Manager::OnLeaveGameModeField();
    if (sectorOpened_) {
      Zov::Table::Manager::map_area.dicData.Clear();
      Zov::Table::Manager::server_list.dicData.Clear();
    }
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hideCommand_);
    for (auto& object : objects_) {
      if (object) Engine::DestroyImmediate(object);
    }
    objects_.clear();
    Object::StructureSeams() = saved_;
    if (effectsRecorded_) {
      auto& display = Zov::Scene::Display::DisplaySeamsOf();
      display.GetPooledEffect = savedPooledEffect_;
      display.LoadText = savedLoadText_;
      effectPools_.clear();
    }
    CommonFixture::TearDown();
  }

  // Effects the structures play come from the display's pool as inactive
  // stand-ins named after the effect, each name recorded in `played`; the
  // display manager stands in the scene so they have a root. The seams are
  // given back at the end of the test.
  void RecordPlayedEffects() {
    auto& display = Zov::Scene::Display::DisplaySeamsOf();
    if (!effectsRecorded_) {
      effectsRecorded_ = true;
      savedPooledEffect_ = display.GetPooledEffect;
      savedLoadText_ = display.LoadText;
    }
    ZovTest::InstallPooledEffects(played, effectPools_, 4);
  }

  // The player looks at sector 1, whose zone 2 around (0, 0) the player has
  // opened: objects there show their HUDs (until the test ends).
  void OpenSectorOne() {
    sectorOpened_ = true;
    ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(R"([{"KEY":1,"POS_X":0,"POS_Y":0}])", false));
    ASSERT_TRUE(Zov::Table::Manager::map_area.LoadTable(R"([{"KEY":2,"_ERROR_MSG":0}])", false));
    Zov::Scene::Field::CullEntities::Build(1);
    Zov::Scene::Field::Sector::Manager::CurrentLookAtSectorId(1);
    Zov::Scene::Field::Sector::Manager::RefreshZoneArea(1, 2, {{0, 0}}, true, 0, "");
    auto areas = Zov::Data::Manager::GetTargetData<Zov::Data::Target::TargetSectorAchievementAreaHistoryList>();
    ASSERT_TRUE(areas);
    auto history = std::make_shared<Zov::Data::Target::SectorAchievementAreaHistory>(1);
    history->OpenAreaIds = {2};
    areas->AreaHistoryList[1] = history;
  }

  // The player's module of `type` built to `level` (its id is its type).
  template <class TModule>
  void Built(const std::string& type, int32_t level) {
    auto module = std::make_shared<TModule>();
    module->module_id = type;
    module->module_type = type;
    module->level = level;
    Zov::Data::Manager::Module::Resister(module);
    Zov::Data::Manager::UpdateSourceData({module});
  }

  // A fight begins over the object of `defenderId`: the battle display holds
  // a battle naming it, as the server's battle-in record makes it.
  void FightOver(const std::string& defenderId) {
    if (!fighting_) Zov::Scene::Field::Battle::Manager::OnEnterGameModeField();
    fighting_ = true;
    auto battle = std::make_shared<P::battle_in_MapEntity>();
    battle->id = "bi-" + defenderId;
    battle->type = "battle_in";
    battle->server_id = 1;
    battle->defender_object_id = defenderId;
    auto notice = std::make_shared<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
    notice->entities = {battle};
    Zov::Data::Manager::UpdateSourceData({notice});
  }

  // The player: account id, home sector, guild id (0 for none) and rank.
  void Me(const std::string& id, int32_t sector, int32_t guildId, int32_t rank) {
    auto account = std::make_shared<P::Account>();
    account->account_id = id;
    account->server_id = sector;
    Zov::Data::Manager::UpdateSourceData({account, std::make_shared<P::MyGuild>(guildId, rank)});
  }

  // A structure of class T showing `entity`, kept alive by the test.
  template <class T>
  Ref<T> Show(const std::shared_ptr<P::MapEntity>& entity) {
    entities_.push_back(entity);
    auto object = Engine::SceneObject::Create(entity->type);
    objects_.push_back(object);
    auto structure = object->AddComponent<T>();
    structure->SetEntity(entity, true);
    return structure;
  }

  static std::shared_ptr<P::Person> Person(const std::string& id, const std::string& nickname, int32_t guildId = 0,
                                           const std::string& shortName = "") {
    auto person = std::make_shared<P::Person>();
    person->account_id = id;
    person->nickname = nickname;
    person->guild_id = guildId;
    person->guild_short_name = shortName;
    return person;
  }

  template <class TEntity>
  static std::shared_ptr<TEntity> Entity(const std::string& type, const std::string& id, int32_t sector, int32_t x,
                                         int32_t y) {
    auto e = std::make_shared<TEntity>();
    e->type = type;
    e->id = id;
    e->server_id = sector;
    e->location = {x, y};
    return e;
  }

  // The kinds on the open ring, in ring order; empty without a ring.
  std::vector<Kind> Ring() {
    std::vector<Kind> kinds;
    auto ring = Zov::UI_::FieldObjectCommandRoot() ? commandRoot->GetComponentInChildren<Hud::UiFieldObjectCommand>()
                                                   : Ref<Hud::UiFieldObjectCommand>();
    auto menu = ring && ring->IsOpened() ? ring->ShownMenu() : Ref<Hud::UiFieldObjectCommandMenu>();
    if (!menu) return kinds;
    for (size_t i = 0; i < menu->Buttons.size(); ++i) kinds.push_back(menu->ButtonTypes()[i]);
    return kinds;
  }
  Ref<Hud::UiFieldObjectCommand> RingPage() { return commandRoot->GetComponentInChildren<Hud::UiFieldObjectCommand>(); }
  Ref<Hud::UiFieldObjectCommandButton> RingButton(Kind kind) {
    auto ring = RingPage();
    auto menu = ring ? ring->ShownMenu() : Ref<Hud::UiFieldObjectCommandMenu>();
    return menu ? menu->GetButton(kind) : Ref<Hud::UiFieldObjectCommandButton>();
  }

  // A tap on a widget of the 3D UI, through its camera.
  template <class T>
  void Tap3d(const Ref<T>& target) {
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->sceneObject()->activeInHierarchy()) << target->sceneObject()->name() << " is hidden";
    const Engine::Vector3 p = Zov::UI_::Root3d()->UiCamera->WorldToScreenPoint(target->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(3);
  }
  void TapButton(Kind kind) {
    auto button = RingButton(kind);
    ASSERT_TRUE(button) << Hud::UiFieldObjectCommandButton::TypeName(kind);
    Tap3d(button->uibutton);
  }

  std::string LastBody() const { return bodies.empty() ? std::string() : bodies.back(); }

  Ref<Zov::Scene::Ui::Content::Field::UiFieldObjectHudRoot> hudRoot;
  Ref<Zov::Scene::Ui::Content::Field::UiFieldObjectCommandRoot> commandRoot;
  std::vector<std::string> opened;
  std::function<void()> scoutAction;
  int hideCommands = 0;
  std::vector<int32_t> sounds;
  // The effects asked for, once RecordPlayedEffects has run.
  std::vector<std::string> played;

 private:
  std::vector<Ref<Engine::SceneObject>> objects_;
  std::vector<std::shared_ptr<P::MapEntity>> entities_;
  Object::StructureSeamsT saved_;
  Zov::Data::Callback<Zov::Data::Target::OnHideFieldCommand> hideCommand_;
  bool effectsRecorded_ = false;
  bool fighting_ = false;
  bool sectorOpened_ = false;
  decltype(Zov::Scene::Display::DisplaySeams::GetPooledEffect) savedPooledEffect_;
  decltype(Zov::Scene::Display::DisplaySeams::LoadText) savedLoadText_;
  ZovTest::PooledEffectPools effectPools_;
};

}  // namespace StructuresTest
