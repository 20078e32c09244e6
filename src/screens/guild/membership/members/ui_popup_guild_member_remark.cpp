// The member remark popup.
#include "screens/guild/membership/members/ui_popup_guild_member_remark.h"

#include <memory>

#include "core/ui/ui_seam.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildMember {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Remark = UiPopupGuildMemberRemark;

// Runs once during static initialization, so the template type is known before a popup is built
// from it. A new component field needs an entry here as well as in the copy constructor and in
// VisitReferences.
const bool kRemarkTypes = [] {
  Engine::TemplateTypes::Register<Remark>(Remark::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &Remark::buttonClose)
      .Field("labelTitle", &Remark::labelTitle)
      .Field("labelNotice", &Remark::labelNotice)
      .Field("inputRemark", &Remark::inputRemark)
      .Field("buttonApply", &Remark::buttonApply)
      .Field("labelApply", &Remark::labelApply)
      .Field("buttonClear", &Remark::buttonClear)
      .Field("labelClear", &Remark::labelClear);
  return true;
}();

}  // namespace

// Copies the component references but not _userId, so a copy names no member until SetContent runs
// on it.
Remark::UiPopupGuildMemberRemark(const UiPopupGuildMemberRemark& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle),
      labelNotice(other.labelNotice), inputRemark(other.inputRemark), buttonApply(other.buttonApply),
      labelApply(other.labelApply), buttonClear(other.buttonClear), labelClear(other.labelClear) {}

// The base page is set up first. Each handler tests its captured reference before use, as a click
// may come when the popup is gone.
void Remark::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<Remark> self(this);
  X::SetClickEvent(buttonApply, [self] { if (self) self->OnClickApply(); });
  X::SetClickEvent(buttonClear, [self] { if (self) self->OnClickCancel(); });
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetLocalized(labelTitle, 100082);
  X::SetLocalized(labelNotice, 100083);
  X::SetLocalized(labelClear, 103623);
  X::SetLocalized(labelApply, 101673);
}

// Must run before either button is used, since Write sends whatever _userId holds.
void Remark::SetContent(const std::string& note, const std::string& userId) {
  // Every open names its member and its remark: nothing of the last one stays.
  _userId = userId;
  // The limit is read at each opening, not kept from the first: the tables
  // are loaded again at each session start.
  if (inputRemark) inputRemark->MaxCharacterCount(Zov::Table::Manager::game_config.GetInt("CHARACTER_NAME_NUM_MAX"));
  // Set after the limit above, so the limit in force is the one just read from the table.
  if (inputRemark) inputRemark->SetValue(note, false);
}

// Without an input field the text is empty, which clears the remark just as the clear button does,
// though with the toast for apply.
void Remark::OnClickApply() { Write(inputRemark ? inputRemark->Value() : std::string(), 103404); }

void Remark::OnClickCancel() { Write(std::string(), 103624); }

// Shared by apply and clear, which differ only in the text sent and the toast shown. Both
// callbacks act on success alone, so after a failed call neither shows the toast nor closes the
// popup.
void Remark::Write(const std::string& remark, int32_t toast) {
  Engine::Ref<Remark> self(this);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildRemarkWrite>(remark, _userId),
      [toast](W::GuildRemarkWrite& call, const Vantel::Framework::UI::Opening&) {
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(toast));
      },
      [self](W::GuildRemarkWrite& call) {
        if (call.IsSuccess()) self->Close();
      });
}

// _userId is a plain string and needs no visit; the component references do.
void Remark::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(labelNotice);
  v(inputRemark);
  v(buttonApply);
  v(labelApply);
  v(buttonClear);
  v(labelClear);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMember
