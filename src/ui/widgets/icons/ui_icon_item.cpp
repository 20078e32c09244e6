/*
 * Draws one item on a pooled icon by switching the template's widgets on and off and filling them
 * from the item tables. A full draw runs Init, which hides the parts and forgets the key, then
 * SetId, which stores the key and its item_base row, then the steps that read that state:
 * ShowGrade and ShowProtected use the row, ShowValue uses the key. Run before SetId, those steps
 * would find neither. The single-step setters return the icon so that calls can be chained. A
 * captain-equipment blueprint also uses two sprites made at run time, which are kept and hidden
 * again when another item is drawn.
 */
#include "ui/widgets/icons/ui_icon_item.h"

#include "core/data/module_type.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/value_format.h"
#include "core/x/x_util.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/number_format.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace Zov::Scene::Ui {

namespace {

// Registration is a side effect of initialising this constant; its value is not read. The quoted
// names are the keys of the template's fields, so changing one cuts that widget off from its
// member.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiIconItem>()
      .Inherits<UiIcon>()
      .Field("widgetValueRoot", &UiIconItem::widgetValueRoot)
      .Field("labelValue", &UiIconItem::labelValue)
      .Field("widgetCountRoot", &UiIconItem::widgetCountRoot)
      .Field("spriteCountBg", &UiIconItem::spriteCountBg)
      .Field("labelCount", &UiIconItem::labelCount)
      .Field("widgetIconProtected", &UiIconItem::widgetIconProtected)
      .Field("widgetIconPackage", &UiIconItem::widgetIconPackage)
      .Field("widgetIconNew", &UiIconItem::widgetIconNew)
      .Field("widgetLocked", &UiIconItem::widgetLocked)
      .Field("buttonItemLimit", &UiIconItem::buttonItemLimit)
      .Field("spriteTimer", &UiIconItem::spriteTimer);
  return true;
}();

constexpr const char* kAtlasItem = "icon_item";
constexpr const char* kSpriteBlueprint = "icon_captain_equip_blueprint";
// The blueprint deco is drawn faintly over the made equipment.
constexpr float kBlueprintDecoAlpha = 84.0f / 255.0f;
// Taken off each side: on a picture 100 wide the made equipment is 100 - 12 - 12 = 76 wide, which
// leaves a rim of the blueprint visible around it.
constexpr int kSubIconInset = 12;

using Vantel::Framework::Extension::SetShown;

}  // namespace

IconHandle<UiIconItem> UiIconItem::Get() { return GetFromTemplate<UiIconItem>(kTemplateName); }

void UiIconItem::CountText(const std::string& text) {
  if (labelCount) labelCount->text(text);
}

// Builds a child sprite of SpriteIcon on the same layer and atlas. `first` picks the place among
// the children and with it the drawing order. Without SpriteIcon it returns none, and SubIcon and
// SubDeco then try again on their next call.
Engine::Ref<Widgets::Sprite> UiIconItem::MakeSubSprite(const char* name, bool first, int inset) {
  if (!SpriteIcon) return {};
  auto object = Engine::SceneObject::Create(name);
  object->layer(SpriteIcon->sceneObject()->layer());
  auto transform = object->transform();
  transform->SetParent(SpriteIcon->transform(), false);
  if (first) {
    transform->SetAsFirstSibling();
  } else {
    transform->SetAsLastSibling();
  }
  transform->localPosition(Engine::Vector3{0, 0, 0});
  transform->localScale(Engine::Vector3{1, 1, 1});
  auto sprite = object->AddComponent<Widgets::Sprite>();
  sprite->atlas = SpriteIcon->atlas;
  // Left and bottom move by +inset, right and top by -inset, so a positive inset shrinks the
  // sprite on every side and 0 covers the picture exactly. The anchors are updated continuously,
  // so the sprite follows a later resize of SpriteIcon.
  sprite->SetAnchor(SpriteIcon->transform(), inset, inset, -inset, -inset);
  sprite->updateAnchors = Widgets::UiRect::AnchorUpdate::OnUpdate;
  // SpriteIcon keeps its depth; its children follow in child order, so the
  // sub icon lies over the blueprint and the deco over both.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(SpriteIcon->transform());
  return sprite;
}

Engine::Ref<Widgets::Sprite> UiIconItem::SubIcon() {
  if (!_subIcon) _subIcon = MakeSubSprite("sprite:sub_icon", true, kSubIconInset);
  return _subIcon;
}

Engine::Ref<Widgets::Sprite> UiIconItem::SubDeco() {
  if (!_subDeco) _subDeco = MakeSubSprite("sprite:sub_deco", false, 0);
  return _subDeco;
}

Engine::Ref<Widgets::BoxCollider> UiIconItem::Collider() {
  if (!_collider) _collider = sceneObject()->GetComponent<Widgets::BoxCollider>();
  return _collider;
}

// Brings the icon to a blank state in which the object itself stays as active as it was; SetId is
// the step that activates it.
Engine::Ref<UiIconItem> UiIconItem::Init() {
  _tableItem = nullptr;
  _id = 0;
  SetShown(SpriteIcon, false);
  // The fields are used here, not SubIcon() and SubDeco(), which would create the sprites only to
  // hide them.
  SetShown(_subIcon, false);
  SetShown(_subDeco, false);
  SetShown(SpriteBackground, false);
  SetShown(widgetValueRoot, false);
  SetShown(widgetCountRoot, false);
  SetShown(widgetIconProtected, false);
  SetShown(widgetIconPackage, false);
  SetShown(widgetIconNew, false);
  SetShown(widgetLocked, false);
  SetShown(buttonItemLimit, false);
  // The count background is the one part switched on: it is visible only as far as the count block
  // is, and SetResourceItem switches it off again afterwards.
  ShowCountBackground(true);
  // None of the Set forms enables the collider again; an owner that needs it does so through
  // Collider() after the draw.
  if (auto collider = Collider()) collider->enabled(false);
  return Engine::Ref<UiIconItem>(this);
}

// Stores key and row even when SpriteIcon is missing, so the later steps still work. A key without
// a row takes the ordinary picture path. It can be called without Init, and then leaves the frame,
// count and marks of the previous item standing.
Engine::Ref<UiIconItem> UiIconItem::SetId(int32_t id) {
  _id = id;
  _tableItem = Table::Manager::item_base.GetItem(id);
  if (SpriteIcon) {
    SetShown(SpriteIcon, true);
    if (_tableItem && _tableItem->CODE == kCodeCaptainEquipBlueprint) {
      SpriteCache::SetSpriteFromCache(*SpriteIcon.Get(), kAtlasItem, kSpriteBlueprint);
      int32_t madeItem = 0;
      // Reverse lookup by a scan of the whole table: the row whose ITEM_2 is the blueprint gives
      // the equipment as its KEY. With a row of KEY 50 and ITEM_2 90, id 90 draws the picture of
      // item 50. The first match wins; without one madeItem stays 0 and the sub icon is still
      // shown.
      for (const auto& entry : Table::Manager::item_captain_equip_info.dicData) {
        if (entry.value->ITEM_2 == id) {
          madeItem = entry.value->KEY;
          break;
        }
      }
      if (auto sub = SubIcon()) {
        SetShown(sub, true);
        Extension::SetIconItem(sub, madeItem);
      }
      if (auto deco = SubDeco()) {
        SetShown(deco, true);
        SpriteCache::SetSpriteFromCache(*deco.Get(), kAtlasItem, kSpriteBlueprint);
        deco->alpha(kBlueprintDecoAlpha);
      }
    } else {
      // Needed when SetId follows a blueprint without Init between them; otherwise the overlay
      // would stay on top of the new picture.
      SetShown(_subIcon, false);
      SetShown(_subDeco, false);
      Extension::SetIconItem(SpriteIcon, id);
    }
  }
  sceneObject()->SetActive(true);
  return Engine::Ref<UiIconItem>(this);
}

// Grades are padded to two digits: 3 gives "Bg_icontier_03" and 12 gives "Bg_icontier_12". Grade 0
// is mapped to the 01 frame, as the format alone would yield "Bg_icontier_00".
Engine::Ref<UiIconItem> UiIconItem::SetGrade(int32_t grade) {
  if (!SpriteBackground) return Engine::Ref<UiIconItem>(this);
  SetShown(SpriteBackground, true);
  SpriteBackground->spriteName =
      grade == 0 ? std::string("Bg_icontier_01") : Text::FormatValues("{0}{1:00}", "Bg_icontier_", grade);
  return Engine::Ref<UiIconItem>(this);
}

// Swaps the row without changing the key or redrawing. ShowGrade, ShowProtected and ShowIsLocked
// then follow the new row, while ShowValue still goes by the old key.
void UiIconItem::TableItem(const Zov::Table::item_baseTableItem* value) { _tableItem = value; }

Engine::Ref<UiIconItem> UiIconItem::ShowGrade() { return SetGrade(_tableItem ? _tableItem->GRADE : 0); }

Engine::Ref<UiIconItem> UiIconItem::ShowBackground() { return SetGrade(0); }

// A TEXT of "0" stands for no text. Type 2 holds a text id to localise, type 1 the text itself;
// another type, or an id that does not parse as a number, leaves the value block as it was, which
// is hidden after Init.
Engine::Ref<UiIconItem> UiIconItem::ShowValue() {
  const auto* use = Table::Manager::item_use.GetItem(_id);
  if (!use || use->TEXT == "0") return Engine::Ref<UiIconItem>(this);
  if (use->TEXT_TYPE == 2) {
    if (const auto textId = Engine::NumberFormat::TryParseInt32(use->TEXT)) SetValue(Zov::Extension::ToLocalize(*textId));
  } else if (use->TEXT_TYPE == 1) {
    SetValue(use->TEXT);
  }
  return Engine::Ref<UiIconItem>(this);
}

Engine::Ref<UiIconItem> UiIconItem::SetValue(const std::string& text) {
  if (!widgetValueRoot) return Engine::Ref<UiIconItem>(this);
  SetShown(widgetValueRoot, true);
  if (labelValue) labelValue->text(text);
  return Engine::Ref<UiIconItem>(this);
}

Engine::Ref<UiIconItem> UiIconItem::ShowCountBackground(bool isShow) {
  SetShown(spriteCountBg, isShow);
  return Engine::Ref<UiIconItem>(this);
}

Engine::Ref<UiIconItem> UiIconItem::SetCount(int64_t count, const std::optional<std::string>& format) {
  // Returning before the block is shown lets Set(id, -1) draw an item without a count, since Init
  // has hidden it.
  if (count < 0 || !widgetCountRoot) return Engine::Ref<UiIconItem>(this);
  SetShown(widgetCountRoot, true);
  if (!labelCount) return Engine::Ref<UiIconItem>(this);
  labelCount->UpdateAnchors();
  // Zero keeps the count block on screen with no digits, unlike a negative count. A given format
  // is not applied to it.
  if (count == 0) {
    labelCount->text(std::string());
  } else if (!format || format->empty()) {
    labelCount->text(XUtil::GetStrNumberWithKMB(count));
  } else {
    labelCount->text(Text::FormatValues(*format, count));
  }
  return Engine::Ref<UiIconItem>(this);
}

Engine::Ref<UiIconItem> UiIconItem::SetCount(const std::string& text) {
  if (!widgetCountRoot) return Engine::Ref<UiIconItem>(this);
  SetShown(widgetCountRoot, true);
  if (labelCount) labelCount->text(text);
  return Engine::Ref<UiIconItem>(this);
}

Engine::Ref<UiIconItem> UiIconItem::ShowProtected() {
  // Hides the mark as well as showing it, so the result is right even without a preceding Init.
  SetShown(widgetIconProtected, _tableItem && _tableItem->PROTECT > 0);
  return Engine::Ref<UiIconItem>(this);
}

Engine::Ref<UiIconItem> UiIconItem::SetIsNew(bool isNew) {
  SetShown(widgetIconNew, isNew);
  return Engine::Ref<UiIconItem>(this);
}

Engine::Ref<UiIconItem> UiIconItem::SetIsLocked(bool isLocked) {
  SetShown(widgetLocked, isLocked);
  return Engine::Ref<UiIconItem>(this);
}

Engine::Ref<UiIconItem> UiIconItem::SetIsTimeLimit(bool isTimeLimit) {
  SetShown(buttonItemLimit, isTimeLimit);
  return Engine::Ref<UiIconItem>(this);
}

Engine::Ref<UiIconItem> UiIconItem::ShowIsLocked() {
  const auto centre = Data::Manager::Module::GetUnique<Data::Target::CommandCenterData>();
  // Without command centre data the level is 0, so the row's condition is tested against that.
  const int32_t level = centre ? centre->Level() : 0;
  SetShown(widgetLocked, !_tableItem || !_tableItem->IsAvailableLevel(level));
  return Engine::Ref<UiIconItem>(this);
}

// The full draw. The other Set forms leave out a step and rely on Init having hidden the matching
// part.
void UiIconItem::Set(int32_t id, int64_t count, bool isNew) {
  Init();
  SetId(id);
  ShowGrade();
  SetCount(count);
  SetIsNew(isNew);
  ShowProtected();
  ShowValue();
}

void UiIconItem::Set(int32_t id, int64_t count) {
  Init();
  SetId(id);
  ShowGrade();
  SetCount(count);
  ShowProtected();
  ShowValue();
}

void UiIconItem::Set(int32_t id, int64_t count, const std::string& format) {
  Init();
  SetId(id);
  ShowGrade();
  SetCount(count, format);
  ShowProtected();
  ShowValue();
}

void UiIconItem::Set(int32_t id) {
  Init();
  SetId(id);
  ShowGrade();
  ShowProtected();
  ShowValue();
}

void UiIconItem::Set(const Data::Target::Item& item) { Set(item.Id, item.Count, item.IsNew); }

// Count, value and protected mark stay hidden only because Init hid them and no later step shows
// them.
void UiIconItem::SetHideDetail(int32_t id) {
  Init();
  SetId(id);
  ShowGrade();
}

void UiIconItem::SetHideDetail(int32_t id, int32_t grade) {
  Init();
  SetId(id);
  SetGrade(grade);
}

// Expects Init to have run. Key 0 means no representative item: the picture stays hidden and the
// amount alone is shown. ShowGrade is not called, so the frame stays hidden too.
void UiIconItem::SetResourceItem(int32_t itemId, int64_t value) {
  if (itemId != 0) SetId(itemId);
  SetCount(value);
  ShowCountBackground(false);
}

void UiIconItem::SetResource(const std::string& resourceTypeName, int64_t value) {
  Data::EResourceType type{};
  // The name is checked before Init runs, which is why an unknown one leaves the present drawing
  // intact.
  if (!Data::TryParseResourceType(resourceTypeName, type)) return;
  SetResource(type, value);
}

void UiIconItem::SetResource(Data::EResourceType resourceType, int64_t value) {
  Init();
  int32_t itemId = 0;
  switch (resourceType) {
    case Data::EResourceType::mineral: itemId = kItemMineral; break;
    case Data::EResourceType::metal: itemId = kItemMetal; break;
    case Data::EResourceType::gas: itemId = kItemGas; break;
    case Data::EResourceType::silver: itemId = kItemSilver; break;
    case Data::EResourceType::gold: itemId = kItemGold; break;
    default: break;
  }
  SetResourceItem(itemId, value);
}

void UiIconItem::SetResource(int32_t itemId, int64_t value) {
  Init();
  const auto* row = Table::Manager::item_base.GetItem(itemId);
  int32_t resourceItem = 0;
  using Code = Table::item_baseTableItem::CodeType;
  // The item passed in is not drawn itself: one whose code is ResourceGold is shown as item
  // 110501. A missing row counts as Code::None and ends with the amount alone.
  switch (row ? row->ItemCodeType() : Code::None) {
    case Code::ResourceMineral: resourceItem = kItemMineral; break;
    case Code::ResourceMetal: resourceItem = kItemMetal; break;
    case Code::ResourceGas: resourceItem = kItemGas; break;
    case Code::ResourceSilver: resourceItem = kItemSilver; break;
    case Code::ResourceGold: resourceItem = kItemGold; break;
    default: break;
  }
  SetResourceItem(resourceItem, value);
}

void UiIconItem::SetEmpty() {
  Init();
  SetGrade(0);
}

// Init clears the picture and frame first, so this is a whole drawing of its own; SetIsLocked
// changes just the mark on an item already drawn.
void UiIconItem::SetLock(bool isLock) {
  Init();
  SetIsLocked(isLock);
}

void UiIconItem::ShowIcon(bool isShow) { SetShown(SpriteIcon, isShow); }

void UiIconItem::SetGrayScaler(bool isGray) {
  // Turning grey off on an icon that was never grey adds no component. MakeList runs once, when
  // the scaler is first obtained.
  if (isGray && !_grayScaler) {
    _grayScaler = sceneObject()->GetOrAddComponent<XUIGrayScaler>();
    _grayScaler->MakeList();
  }
  if (_grayScaler) _grayScaler->SetGrayScale(isGray);
}

void UiIconItem::SetClickAction(std::function<void()> action) {
  auto button = sceneObject()->GetComponent<Widgets::Button>();
  if (!button) return;
  // The check happens at click time, so an empty action leaves a button that does nothing when
  // pressed.
  Extension::SetClickEvent(button, [action = std::move(action)] {
    if (action) action();
  });
}

void UiIconItem::SetClickLongAction(std::function<void(bool)> action) {
  auto button = sceneObject()->GetComponent<DevKit_::Button_::ElementButton>();
  if (!button) return;
  button->OnLongPressButton = std::move(action);
}

// Hides the sub sprites but keeps them, along with the cached collider and grey-scaler, for the
// next use.
void UiIconItem::ForgetLastUse() {
  _tableItem = nullptr;
  _id = 0;
  SetShown(_subIcon, false);
  SetShown(_subDeco, false);
}

void UiIconItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  v(widgetValueRoot);
  v(labelValue);
  v(widgetCountRoot);
  v(spriteCountBg);
  v(labelCount);
  v(widgetIconProtected);
  v(widgetIconPackage);
  v(widgetIconNew);
  v(widgetLocked);
  v(buttonItemLimit);
  v(spriteTimer);
  // From here on come the references obtained at run time; unlike those above, they are not
  // template fields.
  v(_grayScaler);
  v(_subIcon);
  v(_subDeco);
  v(_collider);
}

}  // namespace Zov::Scene::Ui
