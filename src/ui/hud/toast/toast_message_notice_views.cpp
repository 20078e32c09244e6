/*
 * Fills and runs two toast frames from the data entry that the toast queue currently offers: a
 * notice that scrolls in one of two rows, and a battle card that slides across the screen. Both
 * hook their work to the open and close events in Awake, so a frame reads the queue when it opens.
 * Notice frames share one process-wide pair of busy flags: opening takes a row, and the close
 * button or the end of the scrolling gives it back and closes the frame. The battle card has no
 * shared state; its own chain of two tweens decides when it closes.
 */
#include "ui/hud/toast/toast_message_notice_views.h"

#include <algorithm>

#include "core/ui/ui_frame_extension.h"
#include "data/state/state_seams.h"
#include "data/store/local/alarm_toast.h"
#include "data/store/local/toast_message.h"
#include "data/store/local/toast_top_notice.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/toast/toast_message_frame_megaphone.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_slide_label.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::ToastMessage::View {

namespace {

namespace Toast = Zov::Data::Local::ToastMessage;
using NoticeData = Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice::Data;
using BattleData = Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle::Data;
using BattleResultType = Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle::BattleResultType;

// The initializer runs once and registers both views together. The RegisterTypes functions only
// name this constant, so calling either of them, or calling one twice, registers nothing again. A
// new template field needs an entry here as well as in the copy constructor and in
// VisitReferences.
const bool kNoticeTypes = [] {
  Engine::TemplateTypes::Register<ToastMessageTopNotice>(ToastMessageTopNotice::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetNoticeUpper", &ToastMessageTopNotice::widgetNoticeUpper)
      .Field("widgetRootUpper", &ToastMessageTopNotice::widgetRootUpper)
      .Field("buttonCloseUpper", &ToastMessageTopNotice::buttonCloseUpper)
      .Field("labelNoticeUpper", &ToastMessageTopNotice::labelNoticeUpper)
      .Field("widgetNoticeBottom", &ToastMessageTopNotice::widgetNoticeBottom)
      .Field("widgetRootBottom", &ToastMessageTopNotice::widgetRootBottom)
      .Field("buttonCloseBottom", &ToastMessageTopNotice::buttonCloseBottom)
      .Field("labelNoticeBottom", &ToastMessageTopNotice::labelNoticeBottom);
  Engine::TemplateTypes::Register<ToastMessageBottomAlarmBattle>(ToastMessageBottomAlarmBattle::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetRoot", &ToastMessageBottomAlarmBattle::widgetRoot)
      .Field("labelTitle", &ToastMessageBottomAlarmBattle::labelTitle)
      .Field("commanderUser", &ToastMessageBottomAlarmBattle::commanderUser)
      .Field("spriteIconMonster", &ToastMessageBottomAlarmBattle::spriteIconMonster)
      .Field("labelPrefixName", &ToastMessageBottomAlarmBattle::labelPrefixName)
      .Field("labelName", &ToastMessageBottomAlarmBattle::labelName)
      .Field("labelDescription", &ToastMessageBottomAlarmBattle::labelDescription)
      .Field("buttonViewReport", &ToastMessageBottomAlarmBattle::buttonViewReport)
      .Field("labelViewReportButton", &ToastMessageBottomAlarmBattle::labelViewReportButton);
  return true;
}();

void NoticeViewsSetShown(const Engine::Ref<Widgets::Widget>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// Takes the text by value, so the queue's own string stays as it was. Breaks are dropped without a
// space in their place: "a\nb" becomes "ab".
std::string WithoutLineBreaks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
  return text;
}

}  // namespace

// ---- top notice ----

void ToastMessageTopNotice::RegisterTypes() {
  (void)kNoticeTypes;
  // LoadMegaphone looks for this component on the copied template, so its type is registered along
  // with the notice.
  Frame::ToastMessageFrameMegaphone::RegisterTypes();
}

// MegaphoneItem is left out on purpose of ownership: each frame destroys the decoration it holds,
// so a copy that shared it would destroy the other frame's. A copy starts with none and loads its
// own in ShowRow.
ToastMessageTopNotice::ToastMessageTopNotice(const ToastMessageTopNotice& other)
    : UiFrame(other),
      widgetNoticeUpper(other.widgetNoticeUpper),
      widgetRootUpper(other.widgetRootUpper),
      buttonCloseUpper(other.buttonCloseUpper),
      labelNoticeUpper(other.labelNoticeUpper),
      widgetNoticeBottom(other.widgetNoticeBottom),
      widgetRootBottom(other.widgetRootBottom),
      buttonCloseBottom(other.buttonCloseBottom),
      labelNoticeBottom(other.labelNoticeBottom) {}

ToastMessageTopNotice::~ToastMessageTopNotice() = default;

void ToastMessageTopNotice::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetNoticeUpper);
  v(widgetRootUpper);
  v(buttonCloseUpper);
  v(labelNoticeUpper);
  v(widgetNoticeBottom);
  v(widgetRootBottom);
  v(buttonCloseBottom);
  v(labelNoticeBottom);
  // Not a template field, but the frame holds this reference at run time, so it is visited like
  // the others.
  v(MegaphoneItem);
}

// Function-local static: both flags start free and outlive any single frame, which lets a newly
// opened frame see the row taken by an earlier one.
std::array<bool, 2>& ToastMessageTopNotice::opened() {
  static std::array<bool, 2> rows{false, false};
  return rows;
}

void ToastMessageTopNotice::Awake() {
  UiFrame::Awake();
  Engine::Ref<ToastMessageTopNotice> self(this);
  if (buttonCloseUpper) {
    Extension::SetClickEvent(buttonCloseUpper, [self] {
      if (self) self->FreeRowAndClose(Upper);
    });
  }
  if (buttonCloseBottom) {
    Extension::SetClickEvent(buttonCloseBottom, [self] {
      if (self) self->FreeRowAndClose(Bottom);
    });
  }
  // Both rows are hidden first because a frame carries the widgets of both but uses one. Upper is
  // preferred: with flags {false, false} the notice goes to Upper, with {true, false} to Bottom.
  OnOpenEvent.AddListener([this] {
    NoticeViewsSetShown(widgetNoticeUpper, false);
    NoticeViewsSetShown(widgetNoticeBottom, false);
    if (!opened()[Upper]) {
      ShowRow(Upper);
    } else if (!opened()[Bottom]) {
      ShowRow(Bottom);
    }
  });
  OnCloseEvent.AddListener([this] { DestroyMegaphone(); });
}

// A free row takes the next waiting notice: the one on show leaves the
// queue, and the page opens a frame for the next.
void ToastMessageTopNotice::Update() {
  UiFrame::Update();
  // Only an open frame may move the queue on; a closed one still getting updates must not skip
  // notices.
  if (!IsOpened()) return;
  const auto& rows = opened();
  if ((!rows[Upper] || !rows[Bottom]) && Toast::ToastMessage::Exist(Toast::ToastCategory::Notice)) {
    Toast::ToastMessage::GoToNext(Toast::ToastCategory::Notice);
  }
}

// Fills one row from the current queue entry and marks it busy. Without data, the empty template
// name selects the default decoration and the text is empty.
void ToastMessageTopNotice::ShowRow(Row row) {
  const bool upper = row == Upper;
  NoticeViewsSetShown(upper ? widgetNoticeUpper : widgetNoticeBottom, true);
  const Engine::Ref<Widgets::Widget>& root = upper ? widgetRootUpper : widgetRootBottom;
  const Engine::Ref<XUISlideLabel>& label = upper ? labelNoticeUpper : labelNoticeBottom;
  const std::shared_ptr<NoticeData> data = Toast::ToastMessage::GetData<NoticeData>();
  // The frame keeps a single decoration, so the previous one goes before the reference is
  // overwritten; otherwise nothing would be left to destroy it by.
  DestroyMegaphone();
  MegaphoneItem = LoadMegaphone(data ? data->TemplateName : std::string(),
                                root ? root->transform() : Engine::Ref<Engine::Transform>());
  if (MegaphoneItem) {
    // The decoration's own text stays empty, since the notice text scrolls in the row's slide
    // label.
    MegaphoneItem->SetContent("", false);
    if (label) {
      Engine::Ref<ToastMessageTopNotice> self(this);
      // The callback captures the row by value, so the flag it clears is the one this call sets,
      // whatever the other row does meanwhile.
      label->Set(WithoutLineBreaks(data ? data->Text : std::string()), kSlideSpeed,
                 Zov::Table::Manager::game_config.GetInt(kRepeatCountKey), [self, row] {
                   if (self) self->FreeRowAndClose(row);
                 });
    }
    // Runs once the decoration hangs under the frame, so the depth pass works on the complete
    // hierarchy.
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<Vantel::Framework::UI::UiFrame>(this));
    if (label) label->SetLabelColor(MegaphoneItem->ColorLabel());
  }
  opened()[row] = true;
}

// The flag is cleared before Close, because closing by itself only destroys the decoration and
// leaves the row marked busy.
void ToastMessageTopNotice::FreeRowAndClose(Row row) {
  opened()[row] = false;
  Close();
}

// Destroys the whole scene object, not just the component. Clearing the reference makes a second
// call harmless, as when ShowRow calls this on a frame that has no decoration yet.
void ToastMessageTopNotice::DestroyMegaphone() {
  if (MegaphoneItem) Engine::ObjectOps::Destroy(MegaphoneItem->sceneObject());
  MegaphoneItem = {};
}

Engine::Ref<Frame::ToastMessageFrameMegaphone> ToastMessageTopNotice::LoadMegaphone(
    std::string templateName, const Engine::Ref<Engine::Transform>& parent) {
  if (templateName.empty()) templateName = Frame::ToastMessageFrameMegaphone::kDefaultTemplate;
  Engine::Ref<Engine::SceneObject> prototype = ZOV_CALL_SEAM(HudSeamsOf().LoadMegaphoneTemplate, templateName);
  if (!prototype) return {};
  // The loaded prototype is only a source; position, name and active state are set on the copy.
  Engine::Ref<Engine::SceneObject> object = Engine::ObjectOps::Instantiate(prototype, parent);
  if (!object) return {};
  Engine::Ref<Frame::ToastMessageFrameMegaphone> decoration = object->GetComponent<Frame::ToastMessageFrameMegaphone>();
  if (!decoration) {
    // No decoration to keep, so nothing would destroy the copy.
    Engine::ObjectOps::Destroy(object);
    return {};
  }
  object->SetActive(true);
  object->transform()->localPosition(Engine::Vector3{0, 0, 0});
  object->name(templateName);
  return decoration;
}

// ---- battle alarm ----

void ToastMessageBottomAlarmBattle::RegisterTypes() { (void)kNoticeTypes; }

// The running tween is not copied; a copy gets its own when it opens.
ToastMessageBottomAlarmBattle::ToastMessageBottomAlarmBattle(const ToastMessageBottomAlarmBattle& other)
    : UiFrame(other),
      widgetRoot(other.widgetRoot),
      labelTitle(other.labelTitle),
      commanderUser(other.commanderUser),
      spriteIconMonster(other.spriteIconMonster),
      labelPrefixName(other.labelPrefixName),
      labelName(other.labelName),
      labelDescription(other.labelDescription),
      buttonViewReport(other.buttonViewReport),
      labelViewReportButton(other.labelViewReportButton) {}

ToastMessageBottomAlarmBattle::~ToastMessageBottomAlarmBattle() { _slide.Kill(); }

void ToastMessageBottomAlarmBattle::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(labelTitle);
  v(commanderUser);
  v(spriteIconMonster);
  v(labelPrefixName);
  v(labelName);
  v(labelDescription);
  v(buttonViewReport);
  v(labelViewReportButton);
}

void ToastMessageBottomAlarmBattle::Awake() {
  UiFrame::Awake();
  if (labelViewReportButton) labelViewReportButton->text(Zov::Extension::ToLocalize(kTextViewReport));
  if (buttonViewReport) {
    // The report opens over the card; the card keeps its own time.
    Extension::SetClickEvent(buttonViewReport, [] {
      // The data is read at click time rather than captured in Awake, because Awake runs before
      // the frame's open event and a captured entry would not follow the queue.
      const std::shared_ptr<BattleData> data = Toast::ToastMessage::GetData<BattleData>();
      if (data && data->OnCickViewReportButton) data->OnCickViewReportButton(data->MailCategory, data->MailId);
    });
  }
  // The content is filled in before the card starts to move.
  OnOpenEvent.AddListener([this] {
    Show();
    Slide();
  });
  // Stops whichever half of the slide is in _slide, so a card closed early does not keep moving.
  OnCloseEvent.AddListener([this] { _slide.Kill(); });
}

void ToastMessageBottomAlarmBattle::Show() {
  const std::shared_ptr<BattleData> data = Toast::ToastMessage::GetData<BattleData>();
  const BattleData none;
  // Binds to the queue's entry or to a default one, so the code below needs no null checks. The
  // shared pointer above keeps the entry alive while the reference is in use.
  const BattleData& d = data ? *data : none;
  if (labelTitle) labelTitle->text(d.Title);
  if (labelDescription) labelDescription->text(d.Description);
  if (labelPrefixName) labelPrefixName->text(d.PrefixName);
  if (labelName) labelName->text(d.Name);
  if (labelViewReportButton) labelViewReportButton->text(d.ViewReportButtonName);
  if (commanderUser) {
    // Set both ways on each call, so a card without a profile hides the one from an earlier
    // showing. The monster icon below follows the same rule, independently of this one.
    commanderUser->sceneObject()->SetActive(!d.CommanderProfile.empty());
    if (!d.CommanderProfile.empty()) commanderUser->Set(d.CommanderProfile, d.ProfileImageSkinAccountId);
  }
  if (spriteIconMonster) {
    spriteIconMonster->sceneObject()->SetActive(!d.MonsterImageName.empty());
    if (!d.MonsterImageName.empty()) {
      Zov::Scene::Ui::SpriteCache::SetSpriteFromCache(*spriteIconMonster.Get(), kMonsterAtlas, d.MonsterImageName);
    }
  }
  // The alarm plays for every card; a win or a loss adds its own sound, and any other result adds
  // none.
  Zov::Data::PlaySoundUI(kSoundAlarm);
  if (d.BattleResult == BattleResultType::Win) Zov::Data::PlaySoundUI(kSoundWin);
  if (d.BattleResult == BattleResultType::Lose) Zov::Data::PlaySoundUI(kSoundLose);
}

// In from the right, two seconds still, out to the left, then the card closes.
void ToastMessageBottomAlarmBattle::Slide() {
  // A slide still running would move the same x as the new one.
  _slide.Kill();
  // With nothing to move, no tween would ever end the card, so it closes at once.
  if (!widgetRoot) {
    Close();
    return;
  }
  Engine::Ref<Engine::Transform> root = widgetRoot->transform();
  Engine::Vector3 start = root->localPosition();
  // Only x is replaced; y and z stay as the template placed them. The path is x 720 to 0 in 1 s, a
  // 2 s wait, then 0 to -720 in 1 s, so the card closes about 4 s after opening.
  start.x = kSlideOffset;
  root->localPosition(start);
  Engine::Ref<ToastMessageBottomAlarmBattle> self(this);
  _slide = Tweening::Tween::LocalMoveX(root, 0, kSlideSeconds)
               .SetEase(Tweening::Ease::OutQuint)
               .SetLink(sceneObject())
               .OnComplete([self, root] {
                 if (!self) return;
                 // The second half is created only when the first completes, and takes its place
                 // in _slide, so Kill reaches the half that is current. The stay is this tween's
                 // delay, not a separate timer.
                 self->_slide = Tweening::Tween::LocalMoveX(root, -kSlideOffset, kSlideSeconds)
                                    .SetEase(Tweening::Ease::InOutQuint)
                                    .SetDelay(kStaySeconds)
                                    .SetLink(self->sceneObject())
                                    .OnComplete([self] {
                                      // The card may have been closed by other means in the
                                      // meantime; the check avoids a second Close.
                                      if (self && self->IsOpened()) self->Close();
                                    });
               });
}

// One RegisterTypes call is enough for both frames, as they share kNoticeTypes. The two Register
// calls go to the data classes of the same names in the outer namespace, not to the frames in
// View, hence the full qualification.
void RegisterNoticeToastViews() {
  ToastMessageTopNotice::RegisterTypes();
  Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice::Register();
  Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle::Register();
}

}  // namespace Zov::Scene::Ui::Content::ToastMessage::View
