/*
 * Draws one category's mails as pooled rows and carries the player's ticks and taps back to the
 * mail store. The list frame keeps only mail ids, through its MailListRows; when the view asks for
 * a row, the frame looks the mail up again and calls SetData, then SetSelect. A row likewise
 * remembers just an id, so its listeners act on whichever mail it shows at that moment. Select
 * mode is read from the store on each fill. A drag past the end loads a page and then refreshes
 * the list.
 */
#include "screens/mail/lists/ui_frame_mail_list.h"

#include "core/util/text/date_text.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"

namespace Zov::Scene::Ui::Content::Mail::MailList {

namespace {

using Vantel::Framework::UI::UiFrame;

// Registration runs during static initialisation, without a call from elsewhere; the constant
// exists only to carry it.
const bool kMailListFrameTypes = [] {
  using I = UiFrameMailListItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Field("widget", &I::widget)
      .Field("spriteRedDot", &I::spriteRedDot)
      .Field("spriteIcon", &I::spriteIcon)
      .Field("labelTitle", &I::labelTitle)
      .Field("labelDescription", &I::labelDescription)
      .Field("labelDate", &I::labelDate)
      .Field("buttonOpen", &I::buttonOpen)
      .Field("tableIcon", &I::tableIcon)
      .Field("spriteGift", &I::spriteGift)
      .Field("spriteLock", &I::spriteLock)
      .Field("toggleSelect", &I::toggleSelect)
      .Field("widgetDisableSelect", &I::widgetDisableSelect)
      .Field("widgetRightAnchor", &I::widgetRightAnchor);
  using L = UiFrameMailList;
  Engine::TemplateTypes::Register<L>(L::FullName)
      .Inherits<UiFrame>()
      .Field("scrollView", &L::scrollView)
      .Field("uiScrollView", &L::uiScrollView)
      .Field("itemTemplate", &L::itemTemplate);
  return true;
}();

template <class W>
void MailListShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- a row ----

UiFrameMailListItem::UiFrameMailListItem(const UiFrameMailListItem& other)
    : IScrollViewItemSize(other),
      IUiFrameHandler(other),
      widget(other.widget),
      spriteRedDot(other.spriteRedDot),
      spriteIcon(other.spriteIcon),
      labelTitle(other.labelTitle),
      labelDescription(other.labelDescription),
      labelDate(other.labelDate),
      buttonOpen(other.buttonOpen),
      tableIcon(other.tableIcon),
      spriteGift(other.spriteGift),
      spriteLock(other.spriteLock),
      toggleSelect(other.toggleSelect),
      widgetDisableSelect(other.widgetDisableSelect),
      widgetRightAnchor(other.widgetRightAnchor) {}
UiFrameMailListItem::~UiFrameMailListItem() = default;

// A new reference field has to be added here, to the copy constructor and to the registration
// above. The shown mail's id and the built texts are left out of the copy, so a copied row starts
// with no mail.
void UiFrameMailListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItemSize::VisitReferences(v);
  v(widget), v(spriteRedDot), v(spriteIcon), v(labelTitle), v(labelDescription), v(labelDate), v(buttonOpen);
  v(tableIcon), v(spriteGift), v(spriteLock), v(toggleSelect), v(widgetDisableSelect), v(widgetRightAnchor);
}

void UiFrameMailListItem::Awake() {
  IScrollViewItemSize::Awake();
  if (toggleSelect) {
    toggleSelect->OnToggleChange.AddListener([self = Engine::Ref<UiFrameMailListItem>(this)](bool on) {
      // SetSelect raises _settingSelect while it moves the check box itself; without this test,
      // filling a row could write a selection back into the mail.
      if (!self || self->_settingSelect) return;
      if (auto mail = Data::Manager::Mail::GetMailById(self->_mailId)) mail->Select(on);
    });
  }
  if (buttonOpen) {
    buttonOpen->onClick.Set([self = Engine::Ref<UiFrameMailListItem>(this)] {
      if (!self || self->_mailId.empty()) return;
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kPopupMailNode), self->_mailId);
    });
  }
}

UiFrameMailListItem& UiFrameMailListItem::SetData(const std::string& mailId, bool isSelectMode) {
  // The check box is hidden up front; SetSelectMode, reached on both paths below, shows it again
  // if the mail qualifies.
  MailListShow(toggleSelect, false);
  const auto mail = Data::Manager::Mail::GetMailById(mailId);
  if (!mail) {
    // The store drops a category's mails before it loads them again: a row
    // filled in that gap is blank and opens nothing, whatever it showed last.
    _mailId.clear();
    MailListShow(spriteRedDot, false);
    if (spriteIcon) spriteIcon->spriteName.clear();
    Extension::SetText(labelTitle, std::string());
    Extension::SetText(labelDescription, std::string());
    Extension::SetText(labelDate, std::string());
    MailListShow(spriteGift, false);
    MailListShow(spriteLock, false);
    _title.built = _description.built = false;
    SetSelectMode(isSelectMode);
    return *this;
  }
  // Stored before SetSelectMode, which finds the mail through _mailId and would otherwise judge
  // the row by its previous mail.
  _mailId = mailId;
  MailListShow(spriteRedDot, !mail->IsRead);
  if (spriteIcon) spriteIcon->spriteName = mail->Icon;
  // Titles and descriptions carry what players wrote (names, guild tags).
  const auto& params = mail->MessageParams();
  // A nonzero key means a table text, which can be reused between mails; with key 0 the mail has a
  // title of its own, escaped afresh on each fill.
  if (mail->ListItemTitleKey() != 0) {
    Extension::SetText(labelTitle, TableText(_title, mail->ListItemTitleKey(), params,
                                             [&mail] { return mail->ListItemTitle(); }));
  } else {
    Widgets::EscapeMarkupInto(_text, mail->ListItemTitle());
    Extension::SetText(labelTitle, _text);
  }
  SetSelectMode(isSelectMode);
  // Comes after SetSelectMode, which may have moved the row's right edge, and before the new
  // description is set.
  if (labelDescription) labelDescription->ResetAndUpdateAnchors();
  Extension::SetText(labelDescription, TableText(_description, mail->ListItemDescriptionKey(), params,
                                                 [&mail] { return mail->ListItemDescription(); }));
  Zov::Scene::Ui::Extension::WriteLocalTimeText(_text, mail->SendTime);
  Extension::SetText(labelDate, _text);
  MailListShow(spriteGift, !mail->IsReceived);
  MailListShow(spriteLock, mail->IsLock);
  // Laid out last, after the gift and lock icons have been shown or hidden for this mail.
  if (tableIcon) tableIcon->Reposition();
  return *this;
}

const std::string& UiFrameMailListItem::TableText(BuiltText& built, int32_t key,
                                                  const Zov::X::Dict<std::string>& params,
                                                  const std::function<std::string()>& build) {
  const uint64_t loads = Zov::Table::Manager::LoadCount();
  // All four conditions must hold for reuse. A text built for key 7 under load count 3 is returned
  // again for key 7 with equal parameters, but a load count of 4, another key or one changed
  // parameter builds it anew. The returned reference points into `built`, so the next build
  // overwrites its text.
  if (built.built && built.tableLoads == loads && built.key == key && built.params == params) return built.text;
  Widgets::EscapeMarkupInto(built.text, build());
  built.tableLoads = loads;
  built.key = key;
  built.params = params;
  built.built = true;
  return built.text;
}

UiFrameMailListItem& UiFrameMailListItem::SetSelectMode(bool isSelectMode) {
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  // A missing mail counts as not deletable, so in select mode a blank row shows
  // widgetDisableSelect instead of a check box. Outside select mode both are hidden and the open
  // button is shown.
  const bool deletable = mail && mail->IsDeletable();
  MailListShow(toggleSelect, isSelectMode && deletable);
  MailListShow(buttonOpen, !isSelectMode);
  MailListShow(widgetDisableSelect, isSelectMode && !deletable);
  if (widget && widgetRightAnchor) {
    if (isSelectMode) {
      // The row's right edge follows widgetRightAnchor either way; only the relative position and
      // the offset change, from 1 and 0 to 0 and -10 in select mode. The update below applies the
      // new anchor at once.
      widget->rightAnchor.Set(widgetRightAnchor->transform(), 0.0f, -10);
    } else {
      widget->rightAnchor.Set(widgetRightAnchor->transform(), 1.0f, 0);
    }
    widget->ResetAndUpdateAnchors();
  }
  return *this;
}

UiFrameMailListItem& UiFrameMailListItem::SetSelect(bool isSelect) {
  if (!toggleSelect) return *this;
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  _settingSelect = true;
  // A mail that is missing or cannot be deleted is left unticked even when isSelect is true. The
  // flag must be lowered again straight after, or the player's own ticks would be ignored.
  toggleSelect->SetToggle(isSelect && mail && mail->IsDeletable(), false);
  _settingSelect = false;
  return *this;
}

int UiFrameMailListItem::Size() const { return widget ? widget->height() : 0; }

// ---- the list ----

UiFrameMailList::UiFrameMailList(const UiFrameMailList& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      IScrollViewControllerSize(other),
      scrollView(other.scrollView),
      uiScrollView(other.uiScrollView),
      itemTemplate(other.itemTemplate) {}
UiFrameMailList::~UiFrameMailList() = default;

void UiFrameMailList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView), v(uiScrollView), v(itemTemplate);
}

void UiFrameMailList::Awake() {
  UiFrame::Awake();
  EnsureInitialized();
  // The reference is taken now: one made inside the listener from `this`
  // would guard nothing.
  if (uiScrollView) uiScrollView->onDragFinished.AddListener([self = Engine::Ref<UiFrameMailList>(this)] {
      if (!self) return;
      // The load may finish after the frame is gone, so the reference is tested a second time
      // here. Refresh then reads the ids again, which brings in the newly cached mails.
      self->_rows.OnDragFinished(self->uiScrollView, [self] {
        if (self) self->Refresh(Location::None);
      });
    });
}

// Called from both Awake and Refresh, so whichever comes first connects the view and later calls
// do nothing. The copy constructor leaves _rows out, so a copied list connects its own view with
// itself as controller.
void UiFrameMailList::EnsureInitialized() { _rows.Initialize(scrollView, this, itemTemplate.As<Engine::Component>()); }

UiFrameMailList& UiFrameMailList::Set(const std::string& categoryId) {
  _rows.Set(categoryId);
  return *this;
}

UiFrameMailList& UiFrameMailList::Refresh(Location location) {
  EnsureInitialized();
  _rows.Refresh(scrollView, location);
  return *this;
}

void UiFrameMailList::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  _rows.Build(buildMeta, itemTemplate.As<DevKit_::ScrollView_::IScrollViewItem>());
}

// The height comes from the item handed in, not from the mail at that index; no item, or an item
// without its widget, measures 0.
int UiFrameMailList::GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) {
  (void)index;
  return item ? item->Size() : 0;
}

void UiFrameMailList::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  const std::string* id = _rows.IdAt(index);
  auto row = item.As<UiFrameMailListItem>();
  // An index past the cached ids, or an item of another type, leaves the row as it was.
  if (!id || !row) return;
  const auto mails = Data::Manager::Mail::Information();
  // SetData has to run before SetSelect, which looks up the mail by the id SetData stored. Without
  // store information the row is filled as outside select mode.
  row->SetData(*id, mails && mails->IsSelectMode());
  const auto mail = Data::Manager::Mail::GetMailById(*id);
  row->SetSelect(mail && mail->Select());
}

// Matches on the id the row holds now, so a row blanked by SetData is no longer found under its
// former mail. Callers must expect an empty reference.
Engine::Ref<UiFrameMailListItem> UiFrameMailList::RowOf(const std::string& mailId) const {
  return MailListRows::ActiveRow(scrollView, [&mailId](const MailListRows::Item& item) {
           auto row = item.As<UiFrameMailListItem>();
           return row && row->MailId() == mailId;
         })
      .As<UiFrameMailListItem>();
}

}  // namespace Zov::Scene::Ui::Content::Mail::MailList
