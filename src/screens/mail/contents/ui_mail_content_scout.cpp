/*
 * Fills the page of a scout report from the scout data in the mail's extra data. SetData takes all
 * blocks from the frame pool in page order, lets MailScoutInfoExtension fill them and hides those
 * for which a fill returns false. Blocks that change height later call back into
 * OnTableReposition, and the table's own reposition event keeps the scroll view within its bounds.
 * The final return to the top waits two frames and is tied to _fillCount, so a newer filling
 * overrides an older one.
 */
#include "screens/mail/contents/ui_mail_content_scout.h"

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_frame_pool.h"
#include "data/records/mail_report_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "screens/mail/frames/ui_frame_horizontal_scroll_icon.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_frame_resource.h"
#include "screens/mail/frames/ui_frame_simple_list_view.h"
#include "screens/mail/frames/ui_frame_text_information.h"
#include "screens/mail/reports/mail_scout_info_extension.h"

namespace Zov::Scene::Ui::Content::Mail::Mail::Scout {

namespace {

using ScoutPageSelf = UiMailContentScout;

// Runs during static initialization and registers the two members a template fills; the blocks
// come from the pool instead.
const bool kScoutPageTypes = [] {
  Engine::TemplateTypes::Register<ScoutPageSelf>(ScoutPageSelf::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollviewContent", &ScoutPageSelf::uiscrollviewContent)
      .Field("tableContent", &ScoutPageSelf::tableContent);
  return true;
}();

template <class W>
void ScoutPageShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

}  // namespace

// Only the template fields are passed on. The pooled blocks are not, so two pages never fill the
// same frames.
ScoutPageSelf::UiMailContentScout(const UiMailContentScout& other)
    : UiPageForZov(other),
      IUiPopupMailFrame(other),
      uiscrollviewContent(other.uiscrollviewContent),
      tableContent(other.tableContent) {}
ScoutPageSelf::~UiMailContentScout() = default;

void ScoutPageSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewContent), v(tableContent), v(_userProfileAndInformationFrame), v(_resourceFrame),
      v(_defenseFleetFrameUser), v(_defenseFleetFrameNPC), v(_defenseSupportFrame), v(_turretFrame), v(_garageFrame),
      v(_labFrame), v(_commanderSkillFrame);
}

// The listener is added here and not in SetData, so filling the page again doesn't add another
// one. When a layout makes the content shorter, the view could be left scrolled past its end;
// restricting it brings it back.
void ScoutPageSelf::Awake() {
  UiPageForZov::Awake();
  if (tableContent) {
    const Engine::Ref<ScoutPageSelf> self(this);
    tableContent->onReposition.AddListener([self] {
      if (self && self->uiscrollviewContent) self->uiscrollviewContent->RestrictWithinBounds(true);
    });
  }
}

// Reuses the block in the field or takes one from the pool, and always switches it on. A block
// hidden by an earlier report thus comes back visible, and SetData has to hide it again if this
// report has no use for it. The result is empty without a table or a pooled frame.
template <class TUiFrame>
Engine::Ref<TUiFrame> ScoutPageSelf::CreateContent(Engine::Ref<TUiFrame>& field) {
  if (!field) {
    if (!tableContent) return {};
    auto pooled = Vantel::Framework::UI::UiFramePool::TakePiece<TUiFrame>(tableContent->transform());
    field = pooled ? pooled->Target() : Engine::Ref<TUiFrame>();
    if (!field) return {};
  }
  field->sceneObject()->SetActive(true);
  return field;
}

void ScoutPageSelf::OnTableReposition() {
  if (tableContent) tableContent->Reposition();
}

// The list has already been filled when this runs, because the fill call is evaluated as the
// argument; its result arrives as filled. With true the field must be set, as it is used without a
// test; SetData makes sure of that by checking the block first.
void ScoutPageSelf::FillList(Engine::Ref<UiFrameSimpleListView>& field, bool filled) {
  if (!filled) {
    ScoutPageShow(field, false);
    return;
  }
  const Engine::Ref<ScoutPageSelf> self(this);
  field->SetOnTableReposition([self] {
    if (self) self->OnTableReposition();
  });
}

void ScoutPageSelf::SetData(const std::string& mail_id) {
  const auto mail = Data::Manager::Mail::GetMailById(mail_id);
  const auto extra = mail ? mail->ExtraData() : nullptr;
  // A missing mail, or one without scout data, leaves the page as it was.
  if (!extra || !extra->scout_info) return;
  // info and id refer into extra and mail, so both stay in locals until the filling is done.
  const auto& info = *extra->scout_info;
  const auto& params = mail->MessageParams();
  const auto& id = mail->Id;

  if (auto option = OpenUiFrame<UiFrameOption>(false)) option->Set(mail_id);

  // Every block is taken in page order before any is filled, so a block first
  // needed by a later report still stands in its place in the table.
  auto profile = CreateContent(_userProfileAndInformationFrame);
  auto resource = CreateContent(_resourceFrame);
  auto npc = CreateContent(_defenseFleetFrameNPC);
  auto user = CreateContent(_defenseFleetFrameUser);
  auto support = CreateContent(_defenseSupportFrame);
  auto turret = CreateContent(_turretFrame);
  auto garage = CreateContent(_garageFrame);
  auto lab = CreateContent(_labFrame);
  auto skills = CreateContent(_commanderSkillFrame);

  if (profile) MailScoutInfoExtension::FillUi(info, id, *profile.Get());
  if (resource) {
    // The fill has to run first, since its result decides between following the block's height and
    // hiding it.
    if (MailScoutInfoExtension::FillUi(info, *resource.Get())) {
      // Its rows settle their heights after the fill; the page follows them.
      const Engine::Ref<ScoutPageSelf> self(this);
      resource->SetOnTableReposition([self] {
        if (self) self->OnTableReposition();
      });
    } else {
      ScoutPageShow(resource, false);
    }
  }
  // If the fill returns false, FillList switches off the block that CreateContent has just
  // switched on. The support, garage and lab lists work the same way.
  if (npc) FillList(_defenseFleetFrameNPC, MailScoutInfoExtension::FillDefenceFleetNPC(info, params, *npc.Get()));
  if (user) FillList(_defenseFleetFrameUser, MailScoutInfoExtension::FillDefenceFleetUser(info, params, *user.Get()));
  if (support) {
    FillList(_defenseSupportFrame, MailScoutInfoExtension::FillDefenceSupportUi(info, id, params, *support.Get()));
  }
  // The turret and skill blocks get no reposition callback; they are only hidden when their fill
  // returns false.
  if (turret && !MailScoutInfoExtension::FillUi(info, *turret.Get())) ScoutPageShow(turret, false);
  if (garage) FillList(_garageFrame, MailScoutInfoExtension::FillShelterUi(info, params, *garage.Get()));
  if (lab) FillList(_labFrame, MailScoutInfoExtension::FillLabUi(info, *lab.Get()));
  if (skills && !MailScoutInfoExtension::FillUi(info, *skills.Get())) ScoutPageShow(skills, false);

  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(transform());
  // Lays the table out after the last block has been shown or hidden, so hidden blocks are settled
  // before it runs.
  OnTableReposition();
  // The blocks settle their heights over the next frames; the view is put
  // back to its top once they have. Only the last filling's reset runs.
  const uint64_t fill = ++_fillCount;
  const Engine::Ref<ScoutPageSelf> self(this);
  Rx::TimerFrame(2).Subscribe([self, fill](int64_t) {
    // The subscription isn't kept, so nothing cancels it from outside; these tests are what stops
    // a late or outdated run.
    if (!self || self->_fillCount != fill || !self->uiscrollviewContent) return;
    self->uiscrollviewContent->RestrictWithinBounds(true);
    self->uiscrollviewContent->ResetPosition();
  });
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Scout
