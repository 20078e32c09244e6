/*
 * Lists the skins of one group as pooled entries and lets the player use or look for the item
 * behind each. The popup's Set takes back the earlier entries, fills one per skin and then lays
 * out the table, whose custom sort asks the entries for their item key. An entry chooses between
 * its two buttons by the inventory count at the time it is filled. The popup passes each entry a
 * callback that closes it, which runs when the use request completes.
 */
#include "screens/commander/skins/ui_popup_skin_control.h"

#include <algorithm>

#include "core/ui/ui_seam.h"
#include "data/store/categories/common.h"
#include "data/store/categories/skin.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/common/common_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Skin {

namespace {

using Zov::Extension::ToLocalize;
using SkinStore = Data::Manager::Skin;
namespace SkinItemLabel = Zov::Scene::Ui::Extension;

// Registers the entry and the popup together while this constant is initialised. The widget fields
// named here recur in the copy constructors and in VisitReferences, so a new one has to be added
// in all three.
const bool kSkinControlTypes = [] {
  using I = UiFrameSkinItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("itemIcon", &I::itemIcon)
      .Field("labelName", &I::labelName)
      .Field("buttonUsing", &I::buttonUsing)
      .Field("labelUsing", &I::labelUsing)
      .Field("buttonGain", &I::buttonGain)
      .Field("labelGain", &I::labelGain);
  using P = UiPopupSkinControl;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &P::labelTitle)
      .Field("buttonClose", &P::buttonClose)
      .Field("labelDescription", &P::labelDescription)
      .Field("uiframeItem", &P::uiframeItem)
      .Field("tableItemList", &P::tableItemList);
  return true;
}();

template <class W>
void SkinItemShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- one item ----

UiFrameSkinItem::UiFrameSkinItem(const UiFrameSkinItem& other)
    : UiFrame(other),
      itemIcon(other.itemIcon),
      labelName(other.labelName),
      buttonUsing(other.buttonUsing),
      labelUsing(other.labelUsing),
      buttonGain(other.buttonGain),
      labelGain(other.labelGain) {
  (void)kSkinControlTypes;
}

void UiFrameSkinItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemIcon), v(labelName), v(buttonUsing), v(labelUsing), v(buttonGain), v(labelGain);
}

// Texts and click handlers are set here and not in Set, because a pooled entry is filled many
// times. The handlers read _skin at the click, so they act on the skin the entry shows at that
// moment.
void UiFrameSkinItem::Awake() {
  UiFrame::Awake();
  SkinItemLabel::SetLocalized(labelUsing, kTextUsing);
  SkinItemLabel::SetLocalized(labelGain, kTextGain);
  Engine::Ref<UiFrameSkinItem> self(this);
  if (buttonUsing) buttonUsing->onClick.Set([self] {
    if (self) self->OnClickUsing();
  });
  if (buttonGain) buttonGain->onClick.Set([self] {
    if (self) self->OnClickGain();
  });
}

// An entry without a skin counts as 0 and so sorts ahead of positive item keys.
int32_t UiFrameSkinItem::Order() const { return _skin ? _skin->ItemBaseKey : 0; }

// Overwrites all that a reused entry shows or holds, including the callback, so nothing of the
// skin before remains. An unknown skin key gives item 0, which counts as not held and has an empty
// name unless a row exists for 0.
Engine::Ref<UiFrameSkinItem> UiFrameSkinItem::Set(int32_t skinKey, std::function<void()> onUsingSuccess) {
  _group = SkinStore::GetGroupBySkin(skinKey);
  _skin = SkinStore::GetSkin(skinKey);
  _onUsingSuccess = std::move(onUsingSuccess);
  const int32_t item = _skin ? _skin->ItemBaseKey : 0;
  // A count of 2 shows the use button and a count of 0 shows the gain button; the two are never
  // shown together.
  const bool held = item != 0 && Data::Manager::Common::GetItemCountInInventory(item) > 0;
  SkinItemShow(buttonUsing, held);
  SkinItemShow(buttonGain, !held);
  if (itemIcon) itemIcon->Set(item);
  const auto* row = Zov::Table::Manager::item_base.GetItem(item);
  SkinItemLabel::SetText(labelName, row ? ToLocalize(row->NAME_) : std::string());
  return Engine::Ref<UiFrameSkinItem>(this);
}

void UiFrameSkinItem::OnClickUsing() {
  if (!_skin) return;
  const auto* row = Zov::Table::Manager::item_base.GetItem(_skin->ItemBaseKey);
  // The row is checked before sending, so an item that is missing from the table or of another
  // kind ends in a toast and no request.
  if (!row || row->KIND != static_cast<int32_t>(Zov::Table::item_baseTableItem::KindType::Skin)) {
    Zov::UI::ShowToastMessage(kTextNotSkinItem);
    return;
  }
  using Call = Net::Web::Protocol::SkinActivate;
  // The callback is copied because the entry may be filled with another skin before the reply
  // arrives, which would replace the member.
  auto done = _onUsingSuccess;
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Call>(_skin->ItemBaseKey), nullptr, Call::OnComplete([done](Call&) {
                            if (done) done();
                          }),
                          nullptr, LockType::Delayed);
}

void UiFrameSkinItem::OnClickGain() {
  if (!_skin) return;
  // The skin popup is not closed here; the acquire popup opens with the key of the item to look
  // for.
  if (auto popup = UI_::OpenPopUp<Popup::UiPopupShortcutAcquire>()) popup->SetContent(_skin->ItemBaseKey);
}

// ---- the popup ----

UiPopupSkinControl::UiPopupSkinControl() = default;
// The pool is left out, as a unique_ptr cannot be copied. The copy starts without one and builds
// its own from uiframeItem at its first Set.
UiPopupSkinControl::UiPopupSkinControl(const UiPopupSkinControl& other)
    : PopupContent(other),
      labelTitle(other.labelTitle),
      buttonClose(other.buttonClose),
      labelDescription(other.labelDescription),
      uiframeItem(other.uiframeItem),
      tableItemList(other.tableItemList) {}
// Defined here because the header just declares UiFrameItemPool, and deleting the pool through its
// unique_ptr needs the complete type.
UiPopupSkinControl::~UiPopupSkinControl() = default;

void UiPopupSkinControl::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(labelDescription), v(uiframeItem), v(tableItemList);
}

void UiPopupSkinControl::InitializePage() {
  PopupContent::InitializePage();
  SkinItemLabel::SetLocalized(labelTitle, kTextTitle);
  SkinItemLabel::SetLocalized(labelDescription, kTextDescription);
  Engine::Ref<UiPopupSkinControl> self(this);
  if (buttonClose) buttonClose->onClick.Set([self] {
    if (self) self->Close();
  });
  if (tableItemList) {
    tableItemList->sorting = Widgets::Table::Sorting::Custom;
    // Lower item keys come first: entries with keys 5003 and 5001 are laid out as 5001, 5003. A
    // child without the entry component counts as 0, like an entry without a skin.
    tableItemList->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
      auto ia = a->sceneObject()->GetComponent<UiFrameSkinItem>();
      auto ib = b->sceneObject()->GetComponent<UiFrameSkinItem>();
      return (ia ? ia->Order() : 0) < (ib ? ib->Order() : 0);
    };
  }
}

std::vector<Engine::Ref<UiFrameSkinItem>> UiPopupSkinControl::Entries() const {
  // Before the first successful Set there is no pool, and the answer is an empty list.
  if (!_poolSkinItem) return {};
  auto entries = _poolSkinItem->PopItem();
  // Sorts a local copy by the same key as the table, so the result follows the layout while the
  // pool's own list keeps its order. Entries with equal keys stay in pool order.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
  return entries;
}

UiPopupSkinControl& UiPopupSkinControl::Set(int32_t groupKey) {
  // The pool is built once and reused by later calls. Without a template entry there is nothing to
  // build it from, and the call changes nothing.
  if (!_poolSkinItem && uiframeItem) _poolSkinItem = std::make_unique<Utility::UiFrameItemPool<UiFrameSkinItem>>(uiframeItem);
  if (!_poolSkinItem) return *this;
  // Must come before the loop, or the entries of the last group would stay in the list: showing 4
  // skins and then a group of 2 has to leave 2. An unknown group therefore leaves the list empty.
  _poolSkinItem->PushAll();
  Engine::Ref<UiPopupSkinControl> self(this);
  if (auto group = SkinStore::GetGroup(groupKey)) {
    for (const auto& skin : group->Skins) {
      auto entry = _poolSkinItem->Pop(tableItemList.As<Engine::Component>());
      if (!entry) break;
      // The callback holds a reference to the popup and tests it, since the reply to a use may
      // come late.
      entry->Set(skin->Key, [self] {
        if (self) self->Close();
      });
    }
  }
  // Comes after the loop because the sort reads keys that the entries get from their own Set. It
  // also runs for an empty group, so the table is laid out again after its entries were taken
  // back.
  if (tableItemList) tableItemList->Reposition();
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Skin
