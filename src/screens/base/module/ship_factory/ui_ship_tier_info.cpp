// The ship renders' placements, the tier frame and the ship kinds popup.
#include "screens/base/module/ship_factory/ui_ship_tier_info.h"

#include <cstdlib>
#include <string>

#include "core/util/text/string_format.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "screens/base/module/ship_factory/ui_ship_info.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"

namespace Zov::Scene::Ui::Content::Module::ShipFactory {

namespace {

using TierInfo = UiShipTierInfo;
using ShipProperty = Popup::UiPopupShipProperty;
using Zov::Extension::ToLocalize;
namespace TierX = Zov::Scene::Ui::Extension;

// A list of placements, one text of nine numbers each; a bad one stops the load.
std::vector<ShipViewTransform> ShipViewList(const Engine::TemplateValue& value, const Engine::TemplateResolver& r,
                                            const char* field) {
  // The order of the texts is kept because the position in the list selects the tier. Skipping a
  // bad entry would shift each later tier onto its neighbour's placement, which is why it throws
  // instead.
  std::vector<ShipViewTransform> out;
  for (const std::string& text : Engine::TemplateValueAs<std::vector<std::string>>(value, r)) {
    auto parsed = ShipViewTransform::Parse(text);
    if (!parsed) throw Engine::TemplateError(std::string(field) + ": '" + text + "' is not nine numbers");
    out.push_back(*parsed);
  }
  return out;
}

// The lambda runs once, during static initialization, and registers the three types; the bool
// exists only to give that initializer something to fill.
const bool kShipTierInfoTypes = [] {
  Engine::TemplateTypes::Register<ShipViewAsset>(ShipViewAsset::FullName)
      .Custom("CamTransform",
              [](ShipViewAsset& a, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                // The camera has a single placement, so its value is one text and not a list. A
                // malformed one throws, so the default placement is never used silently in its
                // place.
                auto parsed = ShipViewTransform::Parse(Engine::TemplateValueAs<std::string>(v, r));
                if (!parsed) throw Engine::TemplateError("CamTransform is not nine numbers");
                a.CamTransform = *parsed;
              })
      .Custom("AthenaTransform",
              [](ShipViewAsset& a, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                a.AthenaTransform = ShipViewList(v, r, "AthenaTransform");
              })
      .Custom("TanatosTransform",
              [](ShipViewAsset& a, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                a.TanatosTransform = ShipViewList(v, r, "TanatosTransform");
              })
      .Custom("HermesTransform",
              [](ShipViewAsset& a, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                a.HermesTransform = ShipViewList(v, r, "HermesTransform");
              })
      .Custom("CronosTransform",
              [](ShipViewAsset& a, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                a.CronosTransform = ShipViewList(v, r, "CronosTransform");
              });
  // The strings are the keys that templates use, so renaming a member must leave its string alone.
  // The ship key and the held render are run-time state and are not bound.
  Engine::TemplateTypes::Register<TierInfo>(TierInfo::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uitextureShipIlust", &TierInfo::uitextureShipIlust)
      .Field("spriteTier", &TierInfo::spriteTier)
      .Field("labelTier", &TierInfo::labelTier)
      .Field("buttonInfo", &TierInfo::buttonInfo)
      .Field("labelShipName", &TierInfo::labelShipName)
      .Field("labelType", &TierInfo::labelType)
      .Field("spriteTypeIcon", &TierInfo::spriteTypeIcon)
      .Field("shipViewData", &TierInfo::shipViewData);
  Engine::TemplateTypes::Register<ShipProperty>(ShipProperty::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &ShipProperty::labelTitle)
      .Field("buttonClose", &ShipProperty::buttonClose)
      .Field("labelShipName", &ShipProperty::labelShipName)
      .Field("labelDesc", &ShipProperty::labelDesc)
      .Field("labelStrong", &ShipProperty::labelStrong);
  return true;
}();

}  // namespace

// ---- placements ----

std::optional<ShipViewTransform> ShipViewTransform::Parse(std::string_view text) {
  // Commas become spaces, then strtof reads nine values in a row, skipping the blanks before each.
  // For example "1,2,3,0,90,0,1,1,1" gives position (1, 2, 3), rotation (0, 90, 0) and scale (1,
  // 1, 1).
  float values[9];
  std::string rest(text);
  for (char& c : rest) {
    if (c == ',') c = ' ';
  }
  // `p` points into `rest`, so that string must not change while the values are read.
  const char* p = rest.c_str();
  for (float& value : values) {
    char* end = nullptr;
    value = std::strtof(p, &end);
    // strtof leaves `end` at the start when it finds no number, which covers both a text that ends
    // early and a stray word.
    if (end == p) return std::nullopt;
    p = end;
  }
  while (*p == ' ' || *p == '\t') ++p;
  // Only blanks may follow the ninth value, so a tenth number or a unit suffix rejects the whole
  // text. A trailing comma passes, having been turned into a space.
  if (*p != '\0') return std::nullopt;
  ShipViewTransform t;
  t.position = {values[0], values[1], values[2]};
  t.rotation = {values[3], values[4], values[5]};
  t.scale = {values[6], values[7], values[8]};
  return t;
}

// The result points into the asset's own list, so use it at once and don't keep it beyond a change
// to that list or the asset's life.
const ShipViewTransform* ShipViewAsset::GetTransform(int32_t type, int32_t index) const {
  const std::vector<ShipViewTransform>* list = nullptr;
  switch (type) {
    case 1: list = &AthenaTransform; break;
    case 2: list = &TanatosTransform; break;
    case 3: list = &HermesTransform; break;
    case 4: list = &CronosTransform; break;
    default: return nullptr;
  }
  if (index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
  return &(*list)[static_cast<size_t>(index)];
}

// ---- tier frame ----

TierInfo::UiShipTierInfo(const UiShipTierInfo& other)
    : UiFrame(other), uitextureShipIlust(other.uitextureShipIlust), spriteTier(other.spriteTier),
      labelTier(other.labelTier), buttonInfo(other.buttonInfo), labelShipName(other.labelShipName),
      labelType(other.labelType), spriteTypeIcon(other.spriteTypeIcon), shipViewData(other.shipViewData) {}

TierInfo::~UiShipTierInfo() {
  // A frame destroyed with its page still gives its render back.
  if (_shipIlustModel && !UiModel::IsDestroyed()) UiModel::ReleaseTexture(_shipIlustModel);
}

// The frame stores the row's key and looks the row up on each call; key 0 means no ship.
const Table::unit_shipTableItem* TierInfo::ShipData() const {
  return _shipData ? Table::Manager::unit_ship.GetItem(_shipData) : nullptr;
}

void TierInfo::SetShipData(const std::shared_ptr<Data::Target::ModuleData>& moduleData,
                           const Table::unit_shipTableItem* shipData) {
  // The key must be stored before the refresh, which finds its ship through ShipData(). With a
  // null row the refresh only releases the last render.
  _shipData = shipData ? shipData->KEY : 0;
  ShipModelRefresh();
  // Without a ship (no tier to reach) the frame shows none: neither the last
  // ship's render, tier, name and type, nor its information button, which
  // would open the last ship's details.
  const Engine::Ref<Engine::Component> shipParts[] = {uitextureShipIlust, spriteTier,    labelTier, spriteTypeIcon,
                                                      labelShipName,      labelType,     buttonInfo};
  for (const auto& part : shipParts) {
    // The same loop shows the parts again when a ship follows an empty state.
    if (part) part->sceneObject()->SetActive(shipData != nullptr);
  }
  if (!shipData) return;
  TierX::SetIconShipType(spriteTypeIcon, shipData->TYPE_ICON, TierX::ShipTypeSize::large);
  if (spriteTier) {
    spriteTier->color = TierX::ShipGradeColor(shipData->GRADE);
    // The colour is written straight to the field, so the sprite is told explicitly that it has
    // changed.
    spriteTier->Invalidate(false);
  }
  TierX::SetText(labelTier, Zov::Text::Format("T{0}", shipData->GRADE));
  TierX::SetText(labelShipName, shipData->NAME());
  TierX::SetLocalized(labelType, kTextType);
  // The handler captures the key by value and not the row pointer, and its shared pointer keeps
  // the module data alive for as long as the handler exists.
  const int32_t key = shipData->KEY;
  TierX::SetClickEvent(buttonInfo, [moduleData, key] { OpenShipFactoryDetailList(moduleData, key); });
}

// The caller takes over the returned render and must give it back through UiModel::ReleaseTexture;
// nothing here keeps track of it.
Engine::Ref<UIModelItem> ShowShipIlust(const Table::unit_shipTableItem& ship,
                                       const Engine::Ref<Widgets::TextureWidget>& texture,
                                       const Engine::Ref<ShipViewAsset>& view) {
  Engine::Ref<UIModelItem> model = UiModel::GetShipTexture(ship.KEY);
  // With no render the texture is left untouched, so it keeps whatever it showed before.
  if (!model) return model;
  if (texture) texture->mainTexture(model->TargetTexture());
  // A missing view is accepted: the render is already on the texture and simply keeps the camera
  // and model placement it came with.
  if (!view) return model;
  const ShipViewTransform& cam = view->CamTransform;
  model->SetCameraTransform(cam.position, cam.rotation, cam.scale);
  // Tiers count from 1 and the lists from 0, so a ship of kind 2 and tier 3 uses
  // TanatosTransform[2]. If that list has only two entries, the model is not moved, though the
  // camera has been placed.
  if (const auto* place = view->GetTransform(ship.KIND, ship.GRADE - 1)) {
    model->SetModelTransform(place->position, place->rotation, place->scale);
  }
  return model;
}

// The old render goes back before a new one is requested, so the frame holds at most one. If the
// stored key is 0 or has no row, it ends up holding none.
void TierInfo::ShipModelRefresh() {
  ReleaseShipIlust();
  if (const auto* ship = ShipData()) _shipIlustModel = ShowShipIlust(*ship, uitextureShipIlust, shipViewData);
}

void TierInfo::ReleaseShipIlust() {
  if (_shipIlustModel) UiModel::ReleaseTexture(_shipIlustModel);
  // An empty handle marks the render as returned, so neither a second call nor the destructor
  // releases it twice.
  _shipIlustModel = {};
}

void TierInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uitextureShipIlust);
  v(spriteTier);
  v(labelTier);
  v(buttonInfo);
  v(labelShipName);
  v(labelType);
  v(spriteTypeIcon);
  v(shipViewData);
  // The render is held only through this run-time handle, so it is visited along with the template
  // fields.
  v(_shipIlustModel);
}

// ---- ship kinds popup ----

void ShipProperty::InitializePage() {
  PopupContent::InitializePage();
  auto self = Engine::Ref<ShipProperty>(this);
  TierX::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  TierX::SetLocalized(labelTitle, 105733);
  // Each of these labels gets the same caption, however many the template supplies.
  for (const auto& label : labelStrong) TierX::SetLocalized(label, 105739);
  // The two arrays are parallel: entry i names a kind and describes that same kind, so index 1
  // pairs 100203 with 105736. The ids are not in ascending order, so they can't be computed from
  // i, and reordering one array means reordering the other.
  constexpr int32_t kNames[] = {100200, 100203, 100201, 100204};
  constexpr int32_t kDescs[] = {105734, 105736, 105735, 105737};
  for (size_t i = 0; i < 4; ++i) {
    // Each list is checked on its own, so a template with three names and four descriptions fills
    // exactly those. Labels beyond the fourth keep their template text.
    if (i < labelShipName.size()) TierX::SetLocalized(labelShipName[i], kNames[i]);
    if (i < labelDesc.size()) TierX::SetLocalized(labelDesc[i], kDescs[i]);
  }
}

// The base class visits its own references first; the label lists are walked element by element
// because each entry is a separate Ref.
void ShipProperty::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  for (auto& l : labelShipName) v(l);
  for (auto& l : labelDesc) v(l);
  for (auto& l : labelStrong) v(l);
}

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory
