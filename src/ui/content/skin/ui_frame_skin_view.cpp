/*
 * Loads skin templates from bundles and puts the copies under two kinds of frame. A view resolves
 * a user's applied skin, or its type's default, to a group and swaps its loaded object for that
 * group's template. The preview loads a layout for the group's type, then hands the group to the
 * layout's views of type 0. Both own one loaded object at a time and destroy it before loading the
 * next, so a failed load leaves the frame empty.
 */
#include "ui/content/skin/ui_frame_skin_view.h"

#include <vector>

#include "core/util/debug/debug.h"
#include "core/util/game/bundle_define.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/skin.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_scroll_view.h"

namespace Zov::Scene::Ui::Content::Skin {

namespace {

using SkinStore = Data::Manager::Skin;

const bool kSkinViewTypes = [] {
  Engine::TemplateTypes::Register<UiFrameSkinView>(UiFrameSkinView::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("_skinTypeKey", &UiFrameSkinView::_skinTypeKey);
  Engine::TemplateTypes::Register<UiFrameSkinType>(UiFrameSkinType::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("_dontFillSkinView", &UiFrameSkinType::_dontFillSkinView);
  return true;
}();

// Each skin type has a bundle of its own, named after its resource.
std::optional<BundleDefine::bundleKind> SkinViewBundleOf(const std::string& bundleName) {
  // Max is the end marker and is not tested itself. A kind without a name is passed over, and the
  // match must be exact.
  for (int32_t k = 0; k < static_cast<int32_t>(BundleDefine::bundleKind::Max); ++k) {
    const auto kind = static_cast<BundleDefine::bundleKind>(k);
    if (auto name = BundleDefine::BundleName(kind); name && *name == bundleName) return kind;
  }
  return std::nullopt;
}

// A copy of the bundle's template under `parent`, active; none when the
// bundle has no such template.
Engine::Ref<Widgets::Widget> SkinViewLoad(BundleDefine::bundleKind kind, const std::string& assetName,
                                          const Engine::Ref<Engine::Transform>& parent) {
  const auto source = ZOV_CALL_SEAM(Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset, kind, assetName);
  if (!source) return {};
  auto copy = Engine::Instantiate(source, parent, false);
  if (!copy) return {};
  // The copy is switched on whatever state the template was stored in.
  copy->SetActive(true);
  auto widget = copy->GetComponent<Widgets::Widget>();
  // Callers place, name and destroy the copy through its widget, so a template without one gets it
  // here.
  if (!widget) widget = copy->AddComponent<Widgets::Widget>();
  return widget;
}

void SkinViewFill(const Engine::Ref<Widgets::Widget>& widget, const Engine::Ref<Engine::Transform>& parent) {
  Utility::Extensions::SetParentFit(widget.As<Engine::Component>(), parent);
}

// Every skin view below `root` that is active, the root's own included.
void SkinViewsOf(const Engine::Ref<Engine::Transform>& root, std::vector<Engine::Ref<UiFrameSkinView>>& out) {
  // An inactive node ends the walk for its whole branch, so an active view under an inactive
  // parent is not collected.
  if (!root || !root->sceneObject()->activeSelf()) return;
  if (auto view = root->sceneObject()->GetComponent<UiFrameSkinView>()) out.push_back(view);
  for (int i = 0; i < root->childCount(); ++i) SkinViewsOf(root->GetChild(i), out);
}

}  // namespace

// ---- one skin type's view ----

UiFrameSkinView::UiFrameSkinView(const UiFrameSkinView& other) : UiFrame(other), _skinTypeKey(other._skinTypeKey) {
  (void)kSkinViewTypes;
}

void UiFrameSkinView::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(_skinObject);
}

void UiFrameSkinView::Awake() {
  UiFrame::Awake();
  // A view shows the player's own skin until its owner names another user.
  auto account = Data::Manager::Common::Account();
  // With no account the key is empty, and Set still falls back to the type's default when no
  // applied record is found.
  Set(account ? account->account_id : std::string(), "");
}

Engine::Ref<UiFrameSkinView> UiFrameSkinView::Set(const std::string& userAccountKey, const std::string& suffix) {
  // Both values are stored before the type check, so the getters report them even for a view of
  // type 0, which loads nothing here and waits for the preview to fill it.
  accountId_ = userAccountKey;
  suffix_ = suffix;
  if (_skinTypeKey <= 0) return Engine::Ref<UiFrameSkinView>(this);
  auto record = SkinStore::GetViewSkinOnApply(userAccountKey, _skinTypeKey);
  auto group = SkinStore::GetGroup(record ? record->Group : 0);
  // The default replaces the applied skin in three cases: no record, no group for it, or a record
  // whose IsView is false.
  if (!group || !record || !record->IsView()) group = SkinStore::GetGroupDefaultByType(_skinTypeKey);
  return SetOnView(group, suffix);
}

Engine::Ref<UiFrameSkinView> UiFrameSkinView::SetOnView(int32_t groupKey, const std::string& suffix) {
  return SetOnView(SkinStore::GetGroup(groupKey), suffix);
}

Engine::Ref<UiFrameSkinView> UiFrameSkinView::SetOnView(const std::shared_ptr<Group>& given,
                                                        const std::string& suffix) {
  const Engine::Ref<UiFrameSkinView> self(this);
  auto group = given;
  // The swap comes before the name comparison below, so a view that already shows the default is
  // not reloaded for a "none" group.
  if (group && group->TemplateName == "none") group = SkinStore::GetGroupDefaultByType(group->Type);
  if (group && _skinObject && _skinObject->sceneObject()->name() == group->TemplateName) return self;
  if (_skinObject) Engine::Destroy(_skinObject->sceneObject());
  _skinObject = {};
  // No group to show (its row is missing): the view stays empty rather than
  // showing the look of whoever it showed before.
  if (!group) return self;
  const auto* kindRow = Zov::Table::Manager::skin_kind.GetItem(group->Type);
  // A type whose RESOURCE_NAME is "frame" loads from the bundle "ui_skin_frame". Without a row
  // only the bare prefix is left to look up.
  const std::string bundleName = "ui_skin_" + (kindRow ? kindRow->RESOURCE_NAME : std::string());
  const auto kind = SkinViewBundleOf(bundleName);
  auto loaded = kind ? SkinViewLoad(*kind, group->TemplateName, transform()) : Engine::Ref<Widgets::Widget>();
  if (!loaded) {
    // The suffix does not affect which template is loaded; in this method it serves the log alone.
    Debug::LogError("UiFrameSkinView: no skin " + group->TemplateName + " in the bundle " + bundleName +
                    " (suffix \"" + suffix + "\")");
    return self;
  }
  SkinViewFill(loaded, transform());
  // The early return above compares this name with the next group's TemplateName, so without it
  // each call would reload the same skin.
  loaded->sceneObject()->name(group->TemplateName);
  _skinObject = loaded;
  return self;
}

// ---- the skin page's preview ----

UiFrameSkinType::UiFrameSkinType(const UiFrameSkinType& other)
    : UiFrame(other), _dontFillSkinView(other._dontFillSkinView) {}

void UiFrameSkinType::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(_skinObject);
}

Engine::Ref<UiFrameSkinType> UiFrameSkinType::Set(int32_t groupKey) {
  const Engine::Ref<UiFrameSkinType> self(this);
  // The group is kept even when no layout can be loaded, so PreviewGroup reports the last lookup
  // and not what is on screen.
  _group = SkinStore::GetGroup(groupKey);
  if (_skinObject) Engine::Destroy(_skinObject->sceneObject());
  _skinObject = {};
  if (!_group) return self;
  const auto* kindRow = Zov::Table::Manager::skin_kind.GetItem(_group->Type);
  if (!kindRow) return self;
  // Layouts come from the shared ui_skin bundle under the type's RESOURCE_NAME, while the skins
  // themselves come from the per-type bundles.
  auto loaded = SkinViewLoad(BundleDefine::bundleKind::ui_skin, kindRow->RESOURCE_NAME, transform());
  if (!loaded) return self;
  _skinObject = loaded;
  if (!_dontFillSkinView) SkinViewFill(loaded, transform());
  // The views are collected before any is filled, because SetOnView adds and destroys children in
  // the tree being walked.
  std::vector<Engine::Ref<UiFrameSkinView>> views;
  SkinViewsOf(loaded->transform(), views);
  for (const auto& view : views) {
    // Views with a type of their own keep the skin they chose for themselves.
    if (view && view->SkinTypeKey() == 0) view->SetOnView(_group, "");
  }
  return self;
}

}  // namespace Zov::Scene::Ui::Content::Skin
