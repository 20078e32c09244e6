// The dispatch screens' small frames as their owners fill them: the captain
// slot's three states and a captain's profile, the departure panel's count,
// cost and loading capacity by action and target, and the target panel's
// notice, power and name.
#include "dispatch_fixture.h"

#include "data/records/commander_records.h"
#include "data/store/local/local_seams.h"
#include "data/tables/captain_tables.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "screens/field/dispatch/ui_depart_setting_panels.h"
#include "ui/content/commander/ui_popup_captain_info.h"
#include "platform/widgets/label.h"
#include "core/ui/template_file.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_ship.h"

namespace DispatchTest {
namespace {

using Zov::Scene::Ui::Content::Field::Depart::UiDepartSettingDepartInfo;
using Zov::Scene::Ui::Content::Field::Depart::UiDepartSettingTargetInfo;
using Zov::Scene::Ui::Content::Field::Depart::UiFrameDepartSelectedCaptainItem;
using Zov::Scene::Ui::Content::Field::Depart::UiHarborPresetCreaterItem;

// Fixture for the small frames. Each is opened by itself, without the dispatch page, and the test
// makes the calls its owner would make.
class DepartPanelsTest : public DepartSettingTest {
 protected:
  void TearDown() override {
    // The captain tables are shared with other tests, so they are emptied here, where it also
    // happens after a failed assertion.
    T::Manager::hero_base.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    DepartSettingTest::TearDown();
  }
  // Within this template T is the frame's type and hides the T that names the tables elsewhere in
  // the tests. The frame is handed back after two frames have run, before its Initialize or Set
  // has been called by the test.
  template <class T>
  Ref<T> OpenFrame() {
    auto frame = Zov::UI_::Controllable()->OpenUiFrame<T>(false);
    StepFrames(2);
    return frame;
  }
  template <class T>
  static bool On(const Ref<T>& widget) {
    // A null reference counts as not shown, so the checks for a shown widget also prove that it is
    // bound.
    return widget && widget->sceneObject()->activeInHierarchy();
  }
};

TEST_F(DepartPanelsTest, TheCaptainSlotIsLockedEmptyOrShowsItsCaptain) {
  // The level that opens the slot comes from this entry, and its value "15" is what the lock text
  // shows as "Lv.15".
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"DEPART_SUB_HERO_SLOT_OPEN","VALUE":"15"}])", true));
  // The slot is given h_rin_3 only. That row holds the star and leads through LIST_KEY to "rin",
  // whose row holds the portrait and the name. The level comes from the posted captain and not
  // from a table.
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(R"([{"KEY":"h_rin_3","LIST_KEY":"rin","STAR":3}])", false));
  ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"rin","USE":1,"ICON":"rin_01","GRADE":4,"KIND":2,"_NAME":300002}])",
                                              false));
  P::hero rin;
  rin.hero_id = "h_rin_3";
  rin.hero_name = "rin";
  rin.level = 7;
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{rin})});
  auto slot = OpenFrame<UiFrameDepartSelectedCaptainItem>();
  ASSERT_TRUE(slot);
  // The slot's reference to its captain frame has to lead back to the slot itself.
  EXPECT_EQ(slot->uiframeCaptain, slot);

  // Not opened: the lock alone, with the level that opens it, whatever the key.
  slot->Set("h_rin_3", false);
  EXPECT_TRUE(On(slot->widgetLock));
  EXPECT_EQ(slot->labelLockDesc->label->text(), "Lv.15");
  EXPECT_FALSE(On(slot->captainSlot));
  EXPECT_FALSE(On(slot->widgetEmptySlot));
  EXPECT_FALSE(On(slot->labelHeroName));

  // Opened without a captain: the empty slot with its texts.
  slot->SetEmptySlot("Sub-captain", "Tap to choose");
  slot->Set("", true);
  EXPECT_TRUE(On(slot->widgetEmptySlot));
  EXPECT_EQ(slot->labelEmptyDesc->label->text(), "Tap to choose");
  EXPECT_FALSE(On(slot->widgetLock));
  EXPECT_FALSE(On(slot->captainSlot));

  // A captain of three stars at level 7.
  slot->Set("h_rin_3", true);
  EXPECT_TRUE(On(slot->captainSlot));
  EXPECT_FALSE(On(slot->widgetEmptySlot));
  EXPECT_FALSE(On(slot->widgetLock));
  EXPECT_EQ(slot->labelLevel->label->text(), "Lv.7");
  EXPECT_EQ(slot->labelHeroName->label->text(), ToLocalize(300002));
  // An assertion, because the loop below indexes five sprites. With STAR 3, sprites 0, 1 and 2 are
  // on and 3 and 4 are off.
  ASSERT_EQ(slot->spriteStar.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(On(slot->spriteStar[i]), i < 3) << i;
  // Kept for the comparison further down, after a key that has no portrait of its own.
  const std::string portrait = slot->SpriteIcon->spriteName;
  EXPECT_NE(portrait.find("rin_01"), std::string::npos) << portrait;

  // A key no longer in the captain list keeps the portrait it had.
  slot->Set("h_gone", true);
  EXPECT_TRUE(On(slot->captainSlot));
  EXPECT_EQ(slot->SpriteIcon->spriteName, portrait);

  // The owner hears which captain was tapped.
  std::vector<std::string> selected;
  slot->AddOnSelectHero([&](const std::string& key) { selected.push_back(key); });
  // Calls the handler directly, so this covers what the owner is told and not whether the widget
  // can be hit.
  slot->OnClick();
  EXPECT_EQ(selected, std::vector<std::string>{"h_gone"});

  // Its info button shows the captain of the slot's key.
  slot->Set("h_rin_3", true);
  Tap(slot->buttonCaptainInfo);
  StepFrames(25);
  auto info = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupCaptainInfo>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->HeroKey(), "h_rin_3");
}

TEST_F(DepartPanelsTest, TheDepartureInfoShowsTheCostOrTheLoadingCapacity) {
  auto info = OpenFrame<UiDepartSettingDepartInfo>();
  ASSERT_TRUE(info);
  info->Initialize();
  EXPECT_EQ(info->label_static_loadge_count->label->text(), ToLocalize(UiDepartSettingDepartInfo::kTextLoading));
  // The count stays hidden until the first Set, so an opened panel does not show figures it was
  // never given.
  EXPECT_FALSE(On(info->label_count));
  UiDepartSetting::TargetInfo planet;
  planet.type = EntityType::resource_planet;
  // The resource type decides the icon beside the load: with "metal" it is icon_work_12, while the
  // station, which has no such entry, gets icon_capacity.
  planet.extra_datas["resource_type"] = "metal";
  UiDepartSetting::TargetInfo station;
  station.type = EntityType::station;
  struct Case {
    const char* name;
    int32_t actionPoints;
    Action action;
    const UiDepartSetting::TargetInfo* target;
    bool costShown;
    bool loadingShown;
    const char* loading;
    const char* icon;
  };
  // A cost above zero is shown in place of the load. A free departure shows the load, except for
  // defence support and the dark zone, which show neither. The same panel goes through the cases
  // in turn, so each Set also has to hide what the one before it showed: the cost of the first
  // case must be gone in the second.
  const Case cases[] = {
      {"a paid attack shows its cost", 10, Action::normal, &planet, true, false, nullptr, nullptr},
      {"a free harvest shows the load and its resource", 0, Action::normal, &planet, false, true, "12,345",
       "icon_work_12"},
      {"a free raid on a station", 0, Action::normal, &station, false, true, "12,345", "icon_capacity"},
      {"defence support of a station shows neither", 0, Action::defence_join, &station, false, false, nullptr, nullptr},
      {"the dark zone shows no load", 0, Action::darkzone_defense, &planet, false, false, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 40 of 100 ships becomes "40/100", and a load of 12345 is shown with a separator as "12,345".
    info->Set(40, 100, c.actionPoints, c.action, 12345, c.target);
    EXPECT_TRUE(On(info->label_count));
    EXPECT_EQ(info->label_count->label->text(), "40/100");
    EXPECT_EQ(On(info->label_actionpoint), c.costShown);
    if (c.costShown) {
      EXPECT_EQ(info->label_actionpoint->label->text(), "10");
    }
    EXPECT_EQ(On(info->label_loadage), c.loadingShown);
    // A null text or icon in a case means that nothing is compared, because the label is hidden
    // there.
    if (c.loading) {
      EXPECT_EQ(info->label_loadage->label->text(), c.loading);
    }
    if (c.icon) {
      EXPECT_EQ(info->img_loadage->spriteName, c.icon);
    }
  }
  // Emptied so that the list holds only the box opened by the next call. The handler is static and
  // needs no panel.
  ui->boxes.clear();
  UiDepartSettingDepartInfo::OnClickLoadgeInfo();
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(UiDepartSettingDepartInfo::kTextLoadingInfo)});
}

// The ship count's button asks for the station buffs a departing fleet may
// take, with the departure count's category unfolded; the target panel's buff
// button for all of them, folded.
TEST_F(DepartPanelsTest, TheShipCountAndTheBuffButtonOpenTheDepartureBuffs) {
  std::vector<std::pair<std::string, std::vector<std::string>>> runs;
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [&runs](const std::string& node,
                                                                      const std::vector<std::string>& values) {
    runs.emplace_back(node, values);
  };
  auto info = OpenFrame<UiDepartSettingDepartInfo>();
  ASSERT_TRUE(info);
  info->Initialize();
  // The count label is hidden until Set has run, so it has to be filled before it can be tapped. A
  // null target is accepted here.
  info->Set(40, 100, 0, Action::normal, 0, nullptr);
  StepFrames(2);
  Tap(info->label_count);
  // The target panel's buff button: every departure buff, folded.
  auto target = OpenFrame<UiDepartSettingTargetInfo>();
  ASSERT_TRUE(target);
  target->Initialize();
  StepFrames(2);
  Tap(target->BtnBuff->button);
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = nullptr;
  // Exactly one run for each tap, in the order of the taps. It is an assertion because the lines
  // below index both entries.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].first, UiDepartSettingDepartInfo::kStationBuffNode);
  EXPECT_EQ(runs[0].second, (std::vector<std::string>{"10", "Depart", "1"}));
  EXPECT_EQ(runs[1].first, UiDepartSettingDepartInfo::kStationBuffNode);
  EXPECT_EQ(runs[1].second, (std::vector<std::string>{"0", "Depart", "0"}));
}

TEST_F(DepartPanelsTest, TheTargetInfoTellsTheOutcomeOrTheRallyNote) {
  auto info = OpenFrame<UiDepartSettingTargetInfo>();
  ASSERT_TRUE(info);
  info->Initialize();
  // Before any target is set the power reads "0" and not an empty text.
  EXPECT_EQ(info->label_battle_point->label->text(), "0");
  EXPECT_EQ(info->labelTarget->label->text(), ToLocalize(UiDepartSettingTargetInfo::kTextTarget));
  struct Case {
    const char* name;
    EntityType type;
    Action action;
    std::string expect;
    std::optional<std::string> notice;
  };
  // A case without a notice expects the whole notice widget to be hidden. The rally has no outcome
  // text and gets its own note instead. The station is given the text "ignored" to show that an
  // outcome passed for it does not bring the notice up.
  const Case cases[] = {
      {"a monster's outcome", EntityType::monster, Action::normal, "Hard fight", std::string("Hard fight")},
      {"a rally with no outcome", EntityType::monster, Action::assemble_join, "",
       ToLocalize(UiDepartSettingTargetInfo::kTextRallyJoin)},
      {"a station", EntityType::station, Action::normal, "ignored", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The panel is reused from case to case, so the station's Set also has to take away the notice
    // left by the rally. The power 1234567 is shown as "1,234,567".
    info->Set(c.type, c.action, "[ff0000]Nest", c.expect, 1234567);
    EXPECT_EQ(On(info->widgetNotice), c.notice.has_value());
    if (c.notice) {
      EXPECT_EQ(info->label_notice->label->text(), *c.notice);
    }
    EXPECT_EQ(info->label_battle_point->label->text(), "1,234,567");
    // The name is shown as typed, its markup as letters.
    EXPECT_EQ(info->label_target_name->label->text(), Widgets::EscapeMarkup("[ff0000]Nest"));
  }
}

TEST_F(DepartPanelsTest, ThePresetEditorRowIsFilledQuietlyAndReportsThePlayersChanges) {
  ASSERT_TRUE(T::Manager::unit_ship.LoadTable(R"([{"KEY":101,"GRADE":1,"KIND":1,"_NAME":300002}])", false));
  // The icon bundle: the icon templates of the assets.
  static std::shared_ptr<Engine::Template> iconTemplate;
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
    if (!iconTemplate) iconTemplate = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return iconTemplate ? iconTemplate->Prototype() : Ref<Engine::SceneObject>();
  };
  auto tmpl = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiHarborPresetCreaterItem");
  ASSERT_TRUE(tmpl);
  // The row is made straight from its template and placed under the mode, without a list around
  // it. It is then made active and given two frames before its parts are read.
  auto object = tmpl->Instantiate(mode->transform());
  object->SetActive(true);
  auto row = object->GetComponent<UiHarborPresetCreaterItem>();
  ASSERT_TRUE(row && row->slider);
  StepFrames(2);
  EXPECT_EQ(row->scrollviewitem, row);
  // The slider's maximum before any fill. The first Set below has to raise it to 10 before a count
  // of 4 can fit.
  EXPECT_EQ(row->slider->max(), 1);

  std::vector<std::pair<int32_t, int32_t>> changes;
  int focused = 0;
  // The row gets the ship's key, the count, the most that can be picked and the two callbacks.
  // Putting the slider at 4 moves it just as a player would, so the row has to keep that move from
  // reaching the change callback; otherwise an owner would take its own fill for an edit.
  row->Set(101, 4, 10, [&](int32_t key, int32_t count, const auto&) { changes.emplace_back(key, count); },
           [&](const auto&) { ++focused; });
  // Filling the row tells nobody.
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(row->CurrentCount(), 4);
  EXPECT_EQ(row->MaxCount, 10);
  EXPECT_EQ(row->labelShipName->label->text(), ToLocalize(300002));
  ASSERT_TRUE(row->IconShip());
  EXPECT_EQ(row->IconShip()->ShipId(), 101);
  // The icon has to hang under the row's widgetShip so that it moves and hides with the row.
  EXPECT_EQ(row->IconShip()->transform()->parent(), row->widgetShip->transform());

  // One step up from the filled 4. The callback gets the new count, 5, and not the size of the
  // step.
  Tap(row->slider->_buttonPlus);
  EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{101, 5}}));

  // A second fill keeps the one icon.
  const auto icon = row->IconShip();
  // A refill with a lower maximum, a count of zero and no callbacks, as when a row is used again
  // for other figures. The icon seam is still in place here, so a second icon could be made, and
  // comparing with the first shows that none was.
  row->Set(101, 0, 3, nullptr, nullptr);
  EXPECT_EQ(row->IconShip(), icon);
  EXPECT_EQ(row->slider->max(), 3);
  T::Manager::unit_ship.dicData.Clear();
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
}

}  // namespace
}  // namespace DispatchTest
