// The ship detail popup, its pages and the further statistics frame.
#include "screens/base/module/ship_factory/popup/ui_popup_ship_factory_detail_info.h"

#include <string>
#include <utility>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/engine/destroy_batch.h"
#include "platform/widgets/button.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spring_panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_indicater.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::ShipFactory::Popup {

namespace {

using DetailPopup = UiPopupShipFactoryDetailInfo;
using DetailPage = UiPopupShipInformation;
using DetailFrame = UiShipFactoryDetailInfo;
using Zov::Extension::ToLocalize;
namespace DetailX = Zov::Scene::Ui::Extension;

// Registers the page, the popup and the statistics frame with their template field names during
// static initialisation. The spellings are keys, odd ones included, so a corrected member name
// must not change its string unless the template changes with it.
const bool kShipDetailInfoTypes = [] {
  Engine::TemplateTypes::Register<DetailPage>(DetailPage::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("selectShipWaitingBattleshipTitle", &DetailPage::selectShipWaitingBattleshipTitle)
      .Field("selectShipWaitingBattleship", &DetailPage::selectShipWaitingBattleship)
      .Field("selectShipImage", &DetailPage::selectShipImage)
      .Field("selectShiInforemationTitles", &DetailPage::selectShiInforemationTitles)
      .Field("selectShiInforemations", &DetailPage::selectShiInforemations)
      .Field("buttonRemove", &DetailPage::buttonRemove);
  Engine::TemplateTypes::Register<DetailPopup>(DetailPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("resourceShipInformation", &DetailPopup::resourceShipInformation)
      .Field("ShipInfoGrid", &DetailPopup::ShipInfoGrid)
      .Field("ShipInfoCenterOnChildGrid", &DetailPopup::ShipInfoCenterOnChildGrid)
      .Field("titleShipTier", &DetailPopup::titleShipTier)
      .Field("titleShipName", &DetailPopup::titleShipName)
      .Field("buttonClose", &DetailPopup::buttonClose)
      .Field("widgetSkill", &DetailPopup::widgetSkill)
      .Field("skillIcon", &DetailPopup::skillIcon)
      .Field("skillName", &DetailPopup::skillName)
      .Field("skillDescription", &DetailPopup::skillDescription)
      .Field("Indicator", &DetailPopup::Indicator)
      .Field("labelRemove", &DetailPopup::labelRemove)
      .Field("labelSkill", &DetailPopup::labelSkill)
      .Field("scrollview", &DetailPopup::scrollview);
  Engine::TemplateTypes::Register<DetailFrame>(DetailFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("LabelShipName", &DetailFrame::LabelShipName)
      .Field("SpriteShip", &DetailFrame::SpriteShip)
      .Field("SpriteLocked", &DetailFrame::SpriteLocked)
      .Field("LabelPower", &DetailFrame::LabelPower)
      .Field("LabelPowerValue", &DetailFrame::LabelPowerValue)
      .Field("LabelHp", &DetailFrame::LabelHp)
      .Field("LabelHpValue", &DetailFrame::LabelHpValue)
      .Field("LabelAtk", &DetailFrame::LabelAtk)
      .Field("LabelAtkValue", &DetailFrame::LabelAtkValue)
      .Field("LabelDef", &DetailFrame::LabelDef)
      .Field("LabelDefValue", &DetailFrame::LabelDefValue)
      .Field("LabelFirerate", &DetailFrame::LabelFirerate)
      .Field("LabelFirerateValue", &DetailFrame::LabelFirerateValue)
      .Field("LabelCri", &DetailFrame::LabelCri)
      .Field("LabelCriValue", &DetailFrame::LabelCriValue)
      .Field("LabelCrd", &DetailFrame::LabelCrd)
      .Field("LabelCrdValue", &DetailFrame::LabelCrdValue)
      .Field("LabelLoadge", &DetailFrame::LabelLoadge)
      .Field("LabelLoadgeValue", &DetailFrame::LabelLoadgeValue)
      .Field("LabelSpeed", &DetailFrame::LabelSpeed)
      .Field("LabelSpeedValue", &DetailFrame::LabelSpeedValue)
      .Field("LabelCost", &DetailFrame::LabelCost)
      .Field("LabelCostValue", &DetailFrame::LabelCostValue);
  return true;
}();

// Shows or hides the scene object behind a component and ignores an empty reference, so optional
// template parts need no check at the call.
template <class W>
void DetailInfoShow(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

std::shared_ptr<Data::Target::ShipData> DetailInfoShips() { return Data::Manager::Common::Ships(); }

// Gives the ship's anchor count. A missing store and an unknown ship also give 0, so callers treat
// both like a ship of which none waits.
int32_t DetailInfoAnchor(int32_t key) {
  auto ships = DetailInfoShips();
  if (!ships) return 0;
  auto ship = ships->GetShip(key);
  return ship ? ship->anchor : 0;
}

// The cast gives null both for an unknown key and for an entry of another skill type, so one null
// test covers both cases.
const Table::skill_shipTableItem* DetailInfoSkill(const std::string& key) {
  return dynamic_cast<const Table::skill_shipTableItem*>(Table::Manager::skill_ship.GetSkillItem(key));
}

}  // namespace

// ---- one page ----

DetailPage::UiPopupShipInformation(const UiPopupShipInformation& other)
    : UiFrame(other), selectShipWaitingBattleshipTitle(other.selectShipWaitingBattleshipTitle),
      selectShipWaitingBattleship(other.selectShipWaitingBattleship), selectShipImage(other.selectShipImage),
      selectShiInforemationTitles(other.selectShiInforemationTitles),
      selectShiInforemations(other.selectShiInforemations), buttonRemove(other.buttonRemove) {}

// The page keeps only the key and looks the row up when asked; key 0 stands for no ship.
const Table::unit_shipTableItem* DetailPage::ShipInforemation() const {
  return _ship ? Table::Manager::unit_ship.GetItem(_ship) : nullptr;
}

void DetailPage::ShipInforemation(const Table::unit_shipTableItem* data) { _ship = data ? data->KEY : 0; }

// Paints the page for one ship and can be run again on the same page, as OnUpdateShipData does
// when the ship data changes. What depends on the count is therefore decided anew each time.
void DetailPage::SetData(const Table::unit_shipTableItem* data) {
  ShipInforemation(data);
  DetailX::SetLocalized(selectShipWaitingBattleshipTitle, kTextWaitingTitle);
  // Without a row (a ship id the table lacks) the page shows no ship: none
  // waits, so removal is refused, and neither the last ship's picture nor its
  // values stay.
  DetailInfoShow(selectShipImage, data != nullptr);
  for (const auto& value : selectShiInforemations) DetailInfoShow(value, data != nullptr);
  // The count comes from the ship store, while the statistics below come from the table row.
  const int32_t anchor = data ? DetailInfoAnchor(data->KEY) : 0;
  Engine::Ref<DetailPage> self(this);
  // The remove button opens the removal slider only while ships wait; otherwise it shows a message
  // that there are none.
  if (anchor != 0) {
    DetailX::SetText(selectShipWaitingBattleship, DetailX::ToNumberWithComma(anchor));
    DetailX::SetClickEvent(buttonRemove, [self] {
      if (self) self->OpenRemoval();
    });
  } else {
    DetailX::SetText(selectShipWaitingBattleship, "0");
    DetailX::SetClickEvent(buttonRemove, [] { Zov::UI::ShowToastMessage(ToLocalize(kTextNoneWaiting)); });
  }
  // The picture and values were hidden above, so there is nothing left to fill without a row.
  if (!data) return;
  DetailX::SetIconShip(selectShipImage, data->KEY);
  // Each entry pairs a caption's text key with its value, and its position selects the labels in
  // the two lists. Reordering entries moves captions and values together. The 0.0 form keeps one
  // decimal, so a COST of 5 reads "5.0".
  const std::pair<int32_t, std::string> lines[] = {
      {101925, Zov::Text::FormatValues("{0:0.0}", data->INF)},
      {101939, DetailX::ToNumberWithComma(data->HP)},
      {101661, DetailX::ToNumberWithComma(data->ATK)},
      {100335, Zov::Text::FormatValues("{0:0.0}", data->DEF)},
      {100333, DetailX::ToNumberWithComma(data->LOADGE)},
      {100337, DetailX::ToNumberWithComma(data->SPEED)},
      {102509, Zov::Text::FormatValues("{0:0.0}", data->COST)},
  };
  // The caption and value lists are checked separately, so a template with fewer labels in either
  // list just shows fewer entries.
  for (size_t i = 0; i < std::size(lines); ++i) {
    if (i < selectShiInforemationTitles.size()) DetailX::SetLocalized(selectShiInforemationTitles[i], lines[i].first);
    if (i < selectShiInforemations.size()) DetailX::SetText(selectShiInforemations[i], lines[i].second);
  }
}

// Asks for a number, then for confirmation, then sends the request. With 8 waiting, choosing 3 and
// answering yes sends ShipDisuse for this key with a count of 3.
void DetailPage::OpenRemoval() {
  // The key is copied into the callbacks, so the request still names the ship the slider was
  // opened for if the page is given another one meanwhile.
  const int32_t key = _ship;
  auto ships = DetailInfoShips();
  const int32_t waiting = ships ? ships->GetShipFactoryWaiting(key) : 0;
  auto slider = Zov::UI_::OpenPopUp<Content::Popup::UiPopupSlider>();
  // Without a slider there is nobody to ask, so no request is made.
  if (!slider) return;
  Engine::Ref<DetailPage> self(this);
  slider->SetAutoClose(true)
      ->SetLabelTitle(ToLocalize(101773))
      ->SetLabelContents(ToLocalize(103335))
      ->SetButtonLeftLabel(ToLocalize(101654))
      ->SetButtonRightText(ToLocalize(102472))
      ->SetSliderContentsMinMaxValue(1, waiting)
      ->SetSliderContentsValue(1)
      ->AddOnButtonRightClick([self, key](int32_t count) {
        // A count of zero or less ends here, before the confirmation opens.
        if (count <= 0) return;
        Zov::UI::OpenMessageBoxYesNo(ToLocalize(101671), ToLocalize(102471), [self, key, count](Result result) {
          // Any answer other than yes drops the request and leaves the counts as they are.
          if (result != Result::Yes) return;
          namespace W = Zov::Net::Web::Protocol;
          Zov::Scene::Ui::SendFor(self,
              std::make_shared<W::ShipDisuse>(false, key, count), nullptr,
              [self](W::ShipDisuse&) {
                // The page is updated from the reply handler, not when the request is sent, so a
                // removal is not shown before it has been answered.
                self->OnRemoved();
              },
              nullptr, Zov::Net::Web::Manager::LockType::Delayed);
        });
      });
}

// Reads the count again from the ship store instead of subtracting the removed number, so the
// label shows what the store holds.
void DetailPage::OnRemoved() {
  const int32_t anchor = DetailInfoAnchor(_ship);
  if (anchor == 0) {
    // Nothing of this ship waits any more: the popup has nothing left to remove.
    Zov::UI_::ClosePopUp<UiPopupShipFactoryDetailInfo>();
    // The popup is closing, so the label is not written any more.
    return;
  }
  DetailX::SetText(selectShipWaitingBattleship, DetailX::ToNumberWithComma(anchor));
}

void DetailPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(selectShipWaitingBattleshipTitle);
  v(selectShipWaitingBattleship);
  v(selectShipImage);
  // Both label lists are walked in full, including entries beyond the seven statistics SetData can
  // fill.
  for (auto& l : selectShiInforemationTitles) v(l);
  for (auto& l : selectShiInforemations) v(l);
  v(buttonRemove);
}

// ---- the popup ----

DetailPopup::UiPopupShipFactoryDetailInfo(const UiPopupShipFactoryDetailInfo& other)
    : PopupContent(other), resourceShipInformation(other.resourceShipInformation), ShipInfoGrid(other.ShipInfoGrid),
      ShipInfoCenterOnChildGrid(other.ShipInfoCenterOnChildGrid), titleShipTier(other.titleShipTier),
      titleShipName(other.titleShipName), buttonClose(other.buttonClose), widgetSkill(other.widgetSkill),
      skillIcon(other.skillIcon), skillName(other.skillName), skillDescription(other.skillDescription),
      Indicator(other.Indicator), labelRemove(other.labelRemove), labelSkill(other.labelSkill),
      scrollview(other.scrollview) {}

DetailPopup::~UiPopupShipFactoryDetailInfo() = default;

// Prepares what does not depend on a ship: close button, fixed captions and the ship data binding.
// The ship itself comes later through one of the SetContent overloads.
void DetailPopup::InitializePage() {
  PopupContent::InitializePage();
  // The pages belong to a content, so the list starts empty and is filled by the list form of
  // SetContent.
  uiPopupShipInformations.clear();
  Engine::Ref<DetailPopup> self(this);
  DetailX::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  DetailX::SetLocalized(labelRemove, kTextRemove);
  DetailX::SetLocalized(labelSkill, kTextSkill);
  // The page in the template doubles as the model for copies, so it stays hidden until the
  // single-ship SetContent shows it.
  DetailInfoShow(resourceShipInformation, false);
  // Routes ship data updates to OnUpdateShipData, which repaints the matching pages. The handler
  // tests its reference to the popup before using it.
  EventHandlerExtensions::BindEvent<Data::Target::ShipData>(
      Engine::Ref<Vantel::Framework::UI::UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::ShipData>& ships) {
        if (self) self->OnUpdateShipData(ships);
      },
      EventBind::OpenAndClose);
}

// Shows a single ship on the template page itself, without making copies. The page and key lists
// stay empty, so OnCentered finds nothing to match.
void DetailPopup::SetContent(const Table::unit_shipTableItem* data) {
  // Pages left from an earlier list are removed first, so they cannot stand beside the single
  // page.
  Clear();
  if (resourceShipInformation) {
    resourceShipInformation->SetData(data);
    DetailInfoShow(resourceShipInformation, true);
  }
  // One ship needs neither an indicator nor centring, so both are turned off; the list form turns
  // them on again.
  DetailInfoShow(Indicator, false);
  if (ShipInfoCenterOnChildGrid) ShipInfoCenterOnChildGrid->enabled(false);
  if (ShipInfoGrid) ShipInfoGrid->Reposition();
  if (scrollview) {
    // A centring of an earlier list may still be gliding the content.
    Widgets::SpringPanel::Stop(scrollview->sceneObject());
    // Comes after the glide is stopped, which could otherwise carry the content away from its
    // start again.
    scrollview->ResetPosition();
  }
  Refrash(data);
}

// Shows a list of ships as pages to swipe through, with the given ship centred. Pages, keys and
// indicator are built first, then the grid is laid out, then the centring is started; the centring
// depends on the layout.
void DetailPopup::SetContent(const Table::IModuleShipFactoryTableItem* shipFactoryTableItem,
                             const std::vector<Table::unit_shipTableItem*>& shipList,
                             const Table::unit_shipTableItem* data) {
  Clear();
  // The template page may still be visible from a single-ship call, and here only its copies
  // should be seen.
  DetailInfoShow(resourceShipInformation, false);
  if (resourceShipInformation && ShipInfoGrid) {
    for (const auto* ship : shipList) {
      auto copy = Engine::Instantiate(resourceShipInformation, ShipInfoGrid->transform());
      if (!copy) continue;
      // The copy comes from the page hidden just above, so it is switched on explicitly.
      DetailInfoShow(copy, true);
      copy->SetData(ship);
      // Page and key are added together, so the same index in both lists names the same ship.
      // OnCentered depends on this. A null ship is stored as key 0.
      uiPopupShipInformations.push_back(copy);
      _listKeys.push_back(ship ? ship->KEY : 0);
    }
  }
  if (Indicator) {
    DetailInfoShow(Indicator, true);
    Indicator->Create(static_cast<int>(shipList.size()));
    // Without a factory row the grade is 0, so a ship of grade 1 or higher counts as above it.
    const int32_t grade = shipFactoryTableItem ? shipFactoryTableItem->GRADE_() : 0;
    for (size_t i = 0; i < shipList.size(); ++i) {
      // The flag is true for a ship above the factory's grade. With factory grade 3, a ship of
      // grade 4 gives true and one of grade 3 gives false; a null ship gives false.
      Indicator->Set(static_cast<int>(i), shipList[i] && grade < shipList[i]->GRADE, nullptr);
    }
  }
  if (ShipInfoGrid) ShipInfoGrid->Reposition();
  if (ShipInfoCenterOnChildGrid) {
    ShipInfoCenterOnChildGrid->enabled(true);
    // SetContent can run more than once on the same popup, and without this each run would add
    // another listener for the same event.
    ShipInfoCenterOnChildGrid->onCenter.RemoveAllListeners();
    Engine::Ref<DetailPopup> self(this);
    ShipInfoCenterOnChildGrid->onCenter.AddListener([self](Engine::Ref<Engine::SceneObject> centered) {
      if (self) self->OnCentered(centered);
    });
  }
  // Looks for the first page that shows the requested ship and centres it. With null data, or a
  // ship that is not in the list, no centring is started.
  for (size_t i = 0; i < shipList.size() && i < uiPopupShipInformations.size(); ++i) {
    if (data && shipList[i] && shipList[i]->KEY == data->KEY) {
      StartCoroutine(CenterOnDelay(uiPopupShipInformations[i]->transform()));
      break;
    }
  }
  // Fills the heading and skills at once, without waiting for the centring to report a page.
  Refrash(data);
}

// Follows the swiping: finds the page that owns the centred object, then moves the heading, skills
// and indicator to its ship. An object that is none of the pages changes nothing.
void DetailPopup::OnCentered(const Engine::Ref<Engine::SceneObject>& centered) {
  if (!centered) return;
  for (size_t i = 0; i < uiPopupShipInformations.size() && i < _listKeys.size(); ++i) {
    if (!uiPopupShipInformations[i] || uiPopupShipInformations[i]->sceneObject() != centered) continue;
    // The row is fetched again through the stored key, so the popup need not hold the caller's row
    // pointers.
    Refrash(Table::Manager::unit_ship.GetItem(_listKeys[i]));
    if (Indicator) Indicator->SetOn(static_cast<int>(i));
    return;
  }
}

// The target is taken by value because the coroutine outlives the call that starts it; a reference
// to the caller's temporary would dangle after the wait. It is tested again after the wait, since
// things can change before the frame ends.
Engine::Routine DetailPopup::CenterOnDelay(Engine::Ref<Engine::Transform> target) {
  co_await Engine::WaitForEndOfFrame{};
  // The pages are laid out by now, so the centring finds their places.
  if (ShipInfoCenterOnChildGrid && target) ShipInfoCenterOnChildGrid->CenterOn(target);
}

void DetailPopup::Clear() {
  // One compaction of the world's lists for the whole clearing, not one per row.
  Engine::DestroyBatch batch;
  for (auto& page : uiPopupShipInformations) {
    // Destroyed immediately, so the old pages are gone before the same SetContent call lays out
    // the grid.
    if (page) Engine::DestroyImmediate(page->sceneObject());
  }
  uiPopupShipInformations.clear();
  // Cleared along with the pages to keep the two lists matched by index.
  _listKeys.clear();
}

// Paints the parts outside the pages: tier, name and up to three skills. It runs on each content
// change and each time another page is centred, so it must also undo what the previous ship
// showed.
void DetailPopup::Refrash(const Table::unit_shipTableItem* data) {
  // Key 0 records that no ship is shown.
  _shown = data ? data->KEY : 0;
  // No ship: no title and no skills, rather than the last ship's.
  DetailInfoShow(titleShipTier, data != nullptr);
  DetailInfoShow(titleShipName, data != nullptr);
  if (!data) {
    // Hides each skill widget in the list, not just the first three.
    for (const auto& widget : widgetSkill) DetailInfoShow(widget, false);
    return;
  }
  if (titleShipTier) {
    // The tier label carries the grade twice, as its colour here and as text below, where grade 4
    // reads "T4".
    titleShipTier->color = DetailX::ShipGradeColor(data->GRADE);
    titleShipTier->Invalidate(false);
  }
  DetailX::SetText(titleShipTier, Zov::Text::Format("T{0}", data->GRADE));
  DetailX::SetText(titleShipName, ToLocalize(data->NAME_));
  const std::string abilities[] = {data->ABILITY1, data->ABILITY2, data->ABILITY3};
  for (size_t n = 0; n < 3; ++n) {
    // Abilities keep their own slot, so gaps are not closed up. If only ABILITY2 has no skill,
    // slot 1 is hidden while slots 0 and 2 are filled.
    const auto* skill = DetailInfoSkill(abilities[n]);
    const auto widget = n < widgetSkill.size() ? widgetSkill[n] : Engine::Ref<Widgets::Widget>();
    DetailInfoShow(widget, skill != nullptr);
    if (!skill) continue;
    // Icon, name and description lists are checked one by one, so a skill shows whichever parts
    // the template provides.
    if (n < skillIcon.size()) DetailX::SetIconAbility(skillIcon[n], *skill);
    if (n < skillName.size()) DetailX::SetText(skillName[n], ToLocalize(skill->NAME_));
    if (n < skillDescription.size()) DetailX::SetText(skillDescription[n], skill->DESC());
  }
}

// Repaints the pages whose ships appear in the new data. SetData renews the waiting count and also
// chooses the matching remove action.
void DetailPopup::OnUpdateShipData(const std::shared_ptr<Data::Target::ShipData>& ships) {
  if (!ships) return;
  for (const auto& record : ships->ship_list) {
    const auto* row = Table::Manager::unit_ship.GetItem(record.ship_id);
    // A record whose ship id has no table row cannot be painted and is passed over.
    if (!row) continue;
    for (auto& page : uiPopupShipInformations) {
      if (page && page->ShipKey() == row->KEY) {
        page->SetData(row);
        // The first page with this key is enough, so the search moves on to the next record.
        break;
      }
    }
  }
}

void DetailPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(resourceShipInformation);
  v(ShipInfoGrid);
  v(ShipInfoCenterOnChildGrid);
  v(titleShipTier);
  v(titleShipName);
  v(buttonClose);
  for (auto& w : widgetSkill) v(w);
  for (auto& s : skillIcon) v(s);
  for (auto& l : skillName) v(l);
  for (auto& l : skillDescription) v(l);
  v(Indicator);
  v(labelRemove);
  v(labelSkill);
  v(scrollview);
  // The pages created at run time are reported too, besides the parts bound from the template.
  for (auto& page : uiPopupShipInformations) v(page);
}

// ---- the further statistics frame ----

void DetailFrame::SetShipData(const std::shared_ptr<Data::Target::ModuleData>& moduleData,
                              const Table::unit_shipTableItem* data) {
  // Null data leaves the frame exactly as it was.
  if (!data) return;
  // The table holds pointers to the label members, so no references are copied and a label missing
  // from the template can be skipped in the loop.
  const std::pair<const Engine::Ref<XUILabel>*, int32_t> captions[] = {
      {&LabelPower, 101925},    {&LabelHp, 101939},  {&LabelAtk, 101661},    {&LabelDef, 100335},
      {&LabelFirerate, 102506}, {&LabelCri, 102507}, {&LabelCrd, 102508},    {&LabelLoadge, 100333},
      {&LabelSpeed, 100337},    {&LabelCost, 102509}};
  for (const auto& [label, text] : captions) {
    if (*label) (*label)->SetByTableKey(text);
  }
  // The row for the module's type and level tells which grade the factory can handle. Without a
  // module there is no row, and the ship is then not treated as locked.
  const auto* row = moduleData ? Table::Helper::GetModuleShipFactoryTableItem(moduleData->ModuleType(), moduleData->Level())
                               : nullptr;
  // A ship is locked when its grade is above the factory's: factory grade 2 locks a ship of grade
  // 3, while equal grades do not.
  const bool locked = row && row->GRADE_() < data->GRADE;
  if (SpriteShip) {
    // A locked ship is drawn at half brightness with full opacity; white restores the normal look
    // when the frame is reused for an unlocked one.
    SpriteShip->color = locked ? Engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : Engine::Color::white();
    SpriteShip->spriteName = "10001";
    SpriteShip->Invalidate(false);
  }
  DetailInfoShow(SpriteLocked, locked);
  // Lets the assignments below run without a check each, as a label missing from the template is
  // skipped.
  auto set = [](const Engine::Ref<XUILabel>& label, const std::string& text) {
    if (label) label->Set(text);
  };
  set(LabelShipName, data->NAME());
  set(LabelPowerValue, "0");
  set(LabelHpValue, Zov::Text::Format("{0}", data->HP));
  set(LabelAtkValue, Zov::Text::Format("{0}", data->ATK));
  set(LabelDefValue, Zov::Text::Format("{0}", data->DEF));
  set(LabelCriValue, Zov::Text::Format("{0}", data->CRI));
  set(LabelCrdValue, Zov::Text::Format("{0}", data->CRD));
  set(LabelLoadgeValue, Zov::Text::Format("{0}", data->LOADGE));
  set(LabelSpeedValue, Zov::Text::Format("{0}", data->SPEED));
  set(LabelCostValue, kCostPlaceholder);
}

void DetailFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // Goes through pointers so that the visitor receives the members themselves. A label added to
  // the class has to be added to this list as well to be reported.
  for (auto* r : {&LabelShipName, &LabelPower, &LabelPowerValue, &LabelHp, &LabelHpValue, &LabelAtk, &LabelAtkValue,
                  &LabelDef, &LabelDefValue, &LabelFirerate, &LabelFirerateValue, &LabelCri, &LabelCriValue, &LabelCrd,
                  &LabelCrdValue, &LabelLoadge, &LabelLoadgeValue, &LabelSpeed, &LabelSpeedValue, &LabelCost,
                  &LabelCostValue}) {
    v(*r);
  }
  v(SpriteShip);
  v(SpriteLocked);
}

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory::Popup
