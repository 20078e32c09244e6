/*
 * Fills a scroll view with one row per path record and runs the record's action when its button is
 * pressed. Set stores the records and asks the scroll view to build; the view calls back for the
 * row count and then for the content of each row instance. A press goes through the row to the
 * list's common handler and then to the record's own action.
 */
#include "screens/commander/captain_hall/ui_frame_path_list.h"

#include <utility>

#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using PathRow = UiFramePathItem;
using PathList = UiFramePathList;
namespace PathText = Zov::Scene::Ui::Extension;

// Both classes are registered by one initializer, the row as well as the list that refers to it.
const bool kPathListTypes = [] {
  Engine::TemplateTypes::Register<PathRow>(PathRow::FullName)
      .Field("spriteIcon", &PathRow::spriteIcon)
      .Field("labelTitle", &PathRow::labelTitle)
      .Field("buttonMove", &PathRow::buttonMove)
      .Field("labelMoveButton", &PathRow::labelMoveButton);
  Engine::TemplateTypes::Register<PathList>(PathList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollview", &PathList::scrollview)
      .Field("scrollviewitem", &PathList::scrollviewitem);
  return true;
}();

}  // namespace

// ---- row ----

void PathRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(spriteIcon), v(labelTitle), v(buttonMove), v(labelMoveButton);
}

void PathRow::Awake() {
  IScrollViewItem::Awake();
  (void)kPathListTypes;
  Engine::Ref<PathRow> self(this);
  // The button is wired once. The actions are read from the row at the press, so Set can give a
  // reused row new ones without touching the button.
  PathText::SetClickEvent(buttonMove, [self] {
    if (!self) return;
    // Copies: either action may set this row again.
    const auto onClick = self->_onClick;
    const auto onMove = self->_onClickMove;
    if (onClick) onClick();
    if (onMove) onMove();
  });
}

// Empty texts get a fallback: the title a dash, the button the standard move text.
void PathRow::Set(const UiFramePathItemData& itemData, std::function<void()> onClick) {
  PathText::SetText(labelTitle, itemData._title.empty() ? std::string(kPlaceholderTitle) : itemData._title);
  PathText::SetText(labelMoveButton, itemData._moveButtonName.empty() ? Zov::Extension::ToLocalize(kTextMove)
                                                                        : itemData._moveButtonName);
  // The record supplies a function rather than an icon name, so its creator decides how the sprite
  // is drawn.
  if (itemData._onSetSpriteIcon) itemData._onSetSpriteIcon(spriteIcon);
  _onClickMove = itemData._onClickMoveButton;
  _onClick = std::move(onClick);
}

// ---- list ----

PathList::UiFramePathList(const UiFramePathList& other)
    : UiFrame(other), IScrollViewController(other), scrollview(other.scrollview), scrollviewitem(other.scrollviewitem) {}

void PathList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollview), v(scrollviewitem);
}

void PathList::Awake() {
  UiFrame::Awake();
  (void)kPathListTypes;
  // This row is only the pattern for the list's entries, so it is hidden itself.
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
}

PathList& PathList::Set(std::vector<UiFramePathItemData> pathItemDataList) {
  // Stored before the scroll view is tested or built, because the build callbacks read this
  // member.
  _pathItemDataList = std::move(pathItemDataList);
  if (!scrollview) return *this;
  // Initialize hands over this list as the controller and must run once, before the first build.
  // The copy constructor does not copy the flag or the records, so a copy initializes its own
  // view.
  if (!_initialized) {
    scrollview->Initialize(this);
    _initialized = true;
  }
  scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
  return *this;
}

PathList& PathList::SetOnClickItem(std::function<void()> onClickItem) {
  _onClickItem = std::move(onClickItem);
  return *this;
}

void PathList::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitem) return;
  // The same pattern row is pushed once per record: three records give three entries. The entry
  // index is therefore also the record index.
  for (size_t i = 0; i < _pathItemDataList.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void PathList::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<PathRow>();
  // An instance of another type or an index outside the present records is left untouched.
  if (!row || index < 0 || index >= static_cast<int>(_pathItemDataList.size())) return;
  Engine::Ref<PathList> self(this);
  // _onClickItem is looked up at the press, so SetOnClickItem may be called before or after Set.
  row->Set(_pathItemDataList[static_cast<size_t>(index)], [self] {
    if (self && self->_onClickItem) self->_onClickItem();
  });
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
