// The command ring as its callers fill it: the menu that fits the count, the
// kind table's icons and names, countdowns under a name, click sounds, the
// guides' lookup by kind name, and the placement command's two buttons.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/time/timer.h"
#include "core/util/scene/find_scene_object.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "field/structures/structures_fixture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "field/command/ui_field_structure_command.h"
#include "ui/kit/ui_sound_event.h"

namespace StructuresTest {
namespace {

using HudButton = Hud::UiFieldObjectCommandButton;
using Content = HudButton::Content;
using Vantel::Utility::Timer;
using Zov::Extension::ToLocalize;

class CommandRingTest : public StructuresFixture {
 protected:
  void SetUp() override {
    StructuresFixture::SetUp();
    Timer::Sync(Timer::SecondsToTick(int64_t{1'000'000}));
    ring = commandRoot->OpenUiFrame<Hud::UiFieldObjectCommand>(false);
    ASSERT_TRUE(ring);
    ring->Init();
  }
  static std::vector<Content> Contents(const std::vector<Kind>& kinds, std::vector<std::string>* clicks) {
    std::vector<Content> out;
    for (auto kind : kinds) {
      out.emplace_back(kind, [clicks, kind] { clicks->push_back(std::string(HudButton::TypeName(kind))); });
    }
    return out;
  }
  Ref<Hud::UiFieldObjectCommand> ring;
};

TEST_F(CommandRingTest, TheMenuOfTheCountShowsTheRecordsInOrder) {
  std::vector<std::string> clicks;
  ring->SetButtons(Contents({Kind::view, Kind::scouting, Kind::attack}, &clicks));
  StepFrames(2);
  auto menu = ring->ShownMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu, ring->uiframeCommandMenu[2]);
  EXPECT_EQ(menu->Buttons[1]->spriteIcon->spriteName, "icon_lobby_nonmodule_scouting");
  EXPECT_EQ(menu->Buttons[1]->label->text(), ToLocalize(100761));
  Tap3d(menu->Buttons[2]->uibutton);
  EXPECT_EQ(clicks, std::vector<std::string>{"attack"});

  ring->SetButtons(Contents({Kind::view, Kind::scouting, Kind::attack, Kind::gather_attack}, &clicks));
  EXPECT_EQ(ring->ShownMenu(), ring->uiframeCommandMenu[3]);
  EXPECT_FALSE(ring->uiframeCommandMenu[2]->sceneObject()->activeSelf());
  // More records than the page has menus: the page stays as it was.
  ring->SetButtons(Contents(std::vector<Kind>(9, Kind::view), &clicks));
  EXPECT_EQ(ring->ShownMenu(), ring->uiframeCommandMenu[3]);
  // A menu given a list of another length leaves its buttons alone.
  ring->uiframeCommandMenu[3]->SetContent(Contents({Kind::cancel}, &clicks));
  EXPECT_EQ(ring->uiframeCommandMenu[3]->ButtonTypes()[0], Kind::view);
  // No records (a target with nothing to do): the page serves every target,
  // so no menu of the last one stays to act on it.
  ring->SetButtons({});
  EXPECT_FALSE(ring->ShownMenu());
  for (const auto& menu : ring->uiframeCommandMenu) EXPECT_FALSE(menu->sceneObject()->activeSelf());
}

TEST_F(CommandRingTest, KindTableAndConstructors) {
  // Kinds that share a name or an icon read them from the one table.
  EXPECT_EQ(Content(Kind::back, nullptr).Name, Content(Kind::back_resource_planet, nullptr).Name);
  EXPECT_EQ(Content(Kind::deployment, nullptr).SpriteName, Content(Kind::build_field_structure, nullptr).SpriteName);
  EXPECT_EQ(Content(Kind::cancel, nullptr).SpriteName, "icon_lobby_nonmodule_cancel");
  EXPECT_EQ(Content(Kind::view, nullptr).AudioKey, 0);
  EXPECT_EQ(Content(Kind::view, 301055, nullptr).AudioKey, 301055);
  EXPECT_EQ(Content(Kind::view, nullptr).endTime, Engine::DateTime());
  // Over the whole table: every kind has an icon and a text the string table
  // holds (a text id with no row is a defect), and a name of its own that a
  // guide or a tutorial step finds it by.
  std::set<std::string> names;
  for (int32_t v = 0; v < static_cast<int32_t>(Kind::Count); ++v) {
    const auto kind = static_cast<Kind>(v);
    const auto* option = HudButton::Option(kind);
    ASSERT_TRUE(option) << v;
    const std::string name(HudButton::TypeName(kind));
    EXPECT_FALSE(name.empty()) << v;
    EXPECT_TRUE(names.insert(name).second) << "two kinds named " << name;
    EXPECT_EQ(HudButton::ParseType(name), kind) << name;
    EXPECT_NE(std::string(option->_iconName), "") << name;
    EXPECT_TRUE(Zov::Table::Manager::str_table.GetItem(option->_name)) << name << ": text " << option->_name;
  }
  EXPECT_EQ(HudButton::ParseType("Movement"), std::nullopt);
  EXPECT_EQ(HudButton::ParseType("46"), std::nullopt);
  EXPECT_EQ(HudButton::Option(Kind::Count), nullptr);
}

// The ring's icons are cells of the atlas its template gives its icon
// sprites: every kind's icon is there, so no button shows its icon's name.
TEST_F(CommandRingTest, EveryKindsIconIsACellOfTheRingsAtlas) {
  ring->SetButtons({Content(Kind::view, [] {})});
  ASSERT_TRUE(ring->ShownMenu());
  const auto& icon = ring->ShownMenu()->Buttons[0]->spriteIcon;
  ASSERT_TRUE(icon && icon->atlas) << "the ring's icon sprite names no atlas";
  for (int32_t v = 0; v < static_cast<int32_t>(Kind::Count); ++v) {
    const auto kind = static_cast<Kind>(v);
    ring->SetButtons({Content(kind, [] {})});
    const auto& shown = ring->ShownMenu()->Buttons[0]->spriteIcon;
    EXPECT_TRUE(shown->isValid()) << HudButton::TypeName(kind) << ": " << shown->spriteName;
  }
}

TEST_F(CommandRingTest, CountdownUnderTheNameTicksAndStops) {
  const auto end = Timer::Now() + Engine::TimeSpan(Engine::TimeSpan::TicksPerSecond * 65);
  ring->SetButtons({Content(Kind::area_movement, [] {}, end)});
  auto button = ring->ShownMenu()->Buttons[0];
  const std::string name = ToLocalize(105302);
  EXPECT_EQ(button->label->text(), name + "\n00:01:05");
  StepFrames(105, 0.02);  // a little over two seconds of frames: 62.9 s left
  EXPECT_EQ(button->label->text(), name + "\n00:01:02");
  // Hiding the button ends its countdown; new content starts one again.
  button->sceneObject()->SetActive(false);
  EXPECT_FALSE(button->IsCountingDown());
  button->sceneObject()->SetActive(true);
  ring->SetButtons({Content(Kind::area_movement, [] {}, end)});
  EXPECT_TRUE(button->IsCountingDown());
  // A refresh without an end: the plain name and no more ticking.
  ring->SetButtons({Content(Kind::area_movement, [] {})});
  EXPECT_EQ(button->label->text(), name);
  EXPECT_FALSE(button->IsCountingDown());
  // More than a day: the day count with its suffix.
  ring->SetButtons({Content(Kind::area_movement, [] {}, Timer::Now() + Engine::TimeSpan(Engine::TimeSpan::TicksPerDay * 2 + Engine::TimeSpan::TicksPerHour * 3))});
  EXPECT_NE(button->label->text().find(ToLocalize(104830)), std::string::npos) << button->label->text();
}

TEST_F(CommandRingTest, ClickSoundKeyAndGuideLookup) {
  ring->SetButtons({Content(Kind::view, 301055, [] {}), Content(Kind::movement, [] {})});
  auto menu = ring->ShownMenu();
  EXPECT_EQ(menu->Buttons[0]->uibutton->sceneObject()->GetComponent<DevKit_::UI_::UISound_::UISoundEvent>()->audioKey,
            301055);
  EXPECT_EQ(ring->FindSceneObject("MenuRingCommand", "movement"), menu->Buttons[1]->sceneObject());
  EXPECT_EQ(ring->FindSceneObject("MenuRingCommand", "35"), menu->Buttons[1]->sceneObject());
  EXPECT_FALSE(ring->FindSceneObject("MenuRingCommand", "Movement"));
  EXPECT_FALSE(ring->FindSceneObject("MenuRingCommand", "attack"));
  // A guide asks the scene-object finders, not the page.
  EXPECT_EQ(Zov::Scene::FindSceneObject::FindSceneObject::Get("movement", "MenuRingCommand"),
            menu->Buttons[1]->sceneObject())
      << "the ring answers the finders of its marker type";
  // A menu never filled answers `view` with its first button.
  EXPECT_EQ(ring->uiframeCommandMenu[4]->GetButton(Kind::view), ring->uiframeCommandMenu[4]->Buttons[0]);
  Zov::Scene::Ui::Content::Field::CloseFieldFrame(ring);
  StepFrames(2);
  EXPECT_FALSE(ring->FindSceneObject("MenuRingCommand", "movement"));
}

TEST_F(CommandRingTest, CoordinatesShareAndZoneLine) {
  EXPECT_FALSE(ring->widgetCoordinate->sceneObject()->activeSelf());
  EXPECT_FALSE(ring->labelZoneInfo->sceneObject()->activeSelf());
  int shares = 0;
  ring->SetPosition({412, 87})->SetOnShare([&shares] { ++shares; })->SetZoneInfo("zone");
  EXPECT_EQ(ring->labelCoordinate->text(), "X 412 : Y 87");
  StepFrames(2);
  Tap3d(ring->buttonShare);
  EXPECT_EQ(shares, 1);
  ring->SetOnShare(nullptr);
  EXPECT_FALSE(ring->buttonShare->sceneObject()->activeSelf());
  ring->Init();
  EXPECT_FALSE(ring->widgetCoordinate->sceneObject()->activeSelf());
}

TEST_F(CommandRingTest, PlacementCommandShowsConfirmThenCancel) {
  auto contents = Zov::UI_::OpenRoot3dContentRoot();
  auto command = contents->OpenUiFrame<Hud::UiFieldStructureCommand>(false);
  ASSERT_TRUE(command);
  std::vector<std::string> clicks;
  auto ghost = Engine::SceneObject::Create("ghost");
  command->SetContent(ghost->transform(), {3, 4}, Kind::build_field_structure, [&] { clicks.push_back("ok"); },
                      [&] { clicks.push_back("cancel"); });
  StepFrames(2);
  ASSERT_TRUE(command->Menus[1]->sceneObject()->activeSelf());
  EXPECT_FALSE(command->Menus[0]->sceneObject()->activeSelf());
  EXPECT_EQ(command->Menus[1]->ButtonTypes(), (std::vector<Kind>{Kind::build_field_structure, Kind::cancel}));
  EXPECT_EQ(command->Menus[1]->Buttons[1]->label->text(), ToLocalize(101654));
  Tap3d(command->Menus[1]->Buttons[0]->uibutton);
  Tap3d(command->Menus[1]->Buttons[1]->uibutton);
  EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "cancel"}));
  Engine::DestroyImmediate(ghost);
}

}  // namespace
}  // namespace StructuresTest
