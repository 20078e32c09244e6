/*
 * Lets the player type field coordinates in two popups that share one strict number parser. The
 * general popup takes its texts and its action from the caller and runs that action only when both
 * numbers parse. The go-to popup is prefilled with a server and a position, checks what was typed
 * against the sector size and the known servers, and then moves the field camera itself. Both read
 * their input fields only at the moment the button is pressed, and both close after a successful
 * confirmation and stay open after a refused one.
 */
#include "ui/widgets/common/ui_popup_coordinate.h"

#include <charconv>
#include <string>

#include "core/field/field_position.h"
#include "core/ui/ui_seam.h"
#include "data/records/account_records.h"
#include "data/store/categories/field.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

// The initializer runs the registration during static initialization; the value itself carries
// nothing. The field names differ in case between the two popups, so each string has to be kept as
// its template spells it.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupCoordinate>(UiPopupCoordinate::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &UiPopupCoordinate::labelTitle)
      .Field("buttonClose", &UiPopupCoordinate::buttonClose)
      .Field("labelDesc", &UiPopupCoordinate::labelDesc)
      .Field("inputX", &UiPopupCoordinate::inputX)
      .Field("inputY", &UiPopupCoordinate::inputY)
      .Field("buttonConfirm", &UiPopupCoordinate::buttonConfirm)
      .Field("labelConfirm", &UiPopupCoordinate::labelConfirm);
  Engine::TemplateTypes::Register<UiPopupCoordinationInfo>(UiPopupCoordinationInfo::FullName)
      .Inherits<PopupContent>()
      .Field("LabelTitle", &UiPopupCoordinationInfo::LabelTitle)
      .Field("LabelStaticServerName", &UiPopupCoordinationInfo::LabelStaticServerName)
      .Field("LabelStaticNotice", &UiPopupCoordinationInfo::LabelStaticNotice)
      .Field("LabelNotice", &UiPopupCoordinationInfo::LabelNotice)
      .Field("LabelStaticServer", &UiPopupCoordinationInfo::LabelStaticServer)
      .Field("LabelStaticCoordInfo", &UiPopupCoordinationInfo::LabelStaticCoordInfo)
      .Field("InputServer", &UiPopupCoordinationInfo::InputServer)
      .Field("InputCoordX", &UiPopupCoordinationInfo::InputCoordX)
      .Field("InputCoordY", &UiPopupCoordinationInfo::InputCoordY)
      .Field("BtnClose", &UiPopupCoordinationInfo::BtnClose)
      .Field("BtnMove", &UiPopupCoordinationInfo::BtnMove)
      .Field("labelMove", &UiPopupCoordinationInfo::labelMove);
  return true;
}();

using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;

// A missing field reads as an empty string, which ParseCoordinate refuses, so it is handled
// exactly like a field left blank.
std::string ValueOf(const Engine::Ref<DevKit_::Input_::ElementInput>& input) {
  return input ? input->Value() : std::string();
}

void SetValue(const Engine::Ref<DevKit_::Input_::ElementInput>& input, const std::string& value) {
  if (input) input->SetValue(value, true);
}

void SetByKey(const Engine::Ref<XUILabel>& label, int32_t key) {
  if (label) label->SetByTableKey(key);
}

void SetEnable(const Engine::Ref<XUILabel>& label, bool enable) {
  if (label) label->SetEnable(enable);
}

}  // namespace

// Accepts one whole decimal int32 with optional blanks around it, so " +12 " gives 12 and "-5"
// gives -5. "12a" and "1 2" are refused because parsing must reach the end of the text, and
// 2147483648 is refused as out of range.
std::optional<int32_t> ParseCoordinate(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus sign, so the plus is removed by hand. The check
  // after it refuses "+-5", which would otherwise pass as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// ---- the general popup ------------------------------------------------------------

void UiPopupCoordinate::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  v(labelDesc);
  v(inputX);
  v(inputY);
  v(buttonConfirm);
  v(labelConfirm);
}

// Only the close button is wired here; the confirm button gets its handler in SetContent, because
// its action belongs to the caller.
void UiPopupCoordinate::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupCoordinate> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
}

// Each opening starts from 0, 0, so numbers typed the last time do not linger. A caller that wants
// other starting values has to set them after the popup has opened.
void UiPopupCoordinate::OnOpen() {
  PopupContent::OnOpen();
  SetValue(inputX, "0");
  SetValue(inputY, "0");
}

// Each call replaces the confirm handler, so only the latest action runs. The handler owns its
// copy of onConfirm, which may therefore outlive the caller's.
void UiPopupCoordinate::SetContent(const std::string& title, const std::string& desc, const std::string& confirm,
                                   std::function<void(int32_t x, int32_t y)> onConfirm) {
  SetText(labelTitle, title);
  SetText(labelDesc, desc);
  SetText(labelConfirm, confirm);
  Engine::Ref<UiPopupCoordinate> self(this);
  Extension::SetClickEvent(buttonConfirm, [self, onConfirm = std::move(onConfirm)] {
    if (self) self->OnConfirm(onConfirm);
  });
}

void UiPopupCoordinate::OnConfirm(const std::function<void(int32_t, int32_t)>& onConfirm) {
  const auto x = ParseCoordinate(ValueOf(inputX));
  const auto y = ParseCoordinate(ValueOf(inputY));
  // One unreadable number is enough to stop: the action is not run and the popup stays open with
  // the text as typed. Negative numbers do pass, so any range check is up to the action.
  if (!x || !y) return;
  // A copy: the action may set this popup again, replacing the handler that runs it.
  const std::function<void(int32_t, int32_t)> action = onConfirm;
  // An empty action is allowed, and the button then merely closes the popup. Close comes after the
  // action, so the popup also closes when the action has set it up again.
  if (action) action(*x, *y);
  Close();
}

// ---- the go-to popup --------------------------------------------------------------

void UiPopupCoordinationInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(LabelTitle);
  v(LabelStaticServerName);
  v(LabelStaticNotice);
  v(LabelNotice);
  v(LabelStaticServer);
  v(LabelStaticCoordInfo);
  v(InputServer);
  v(InputCoordX);
  v(InputCoordY);
  v(BtnClose);
  v(BtnMove);
  v(labelMove);
}

void UiPopupCoordinationInfo::InitializePage() {
  PopupContent::InitializePage();
  SetByKey(LabelTitle, kTextTitle);
  SetByKey(LabelStaticServerName, kTextServerName);
  SetByKey(LabelStaticServer, kTextServer);
  SetByKey(LabelStaticCoordInfo, kTextCoordInfo);
  SetText(labelMove, ToLocalize(kTextMove));
  Engine::Ref<UiPopupCoordinationInfo> self(this);
  if (BtnClose) {
    BtnClose->SetEvent([self] {
      if (self) self->Close();
    });
  }
  if (BtnMove) {
    BtnMove->onClick.Set([self] {
      if (self) self->OnClickMove();
    });
  }
  // Pressing any button of the popup while typing keeps the field's focus.
  const auto buttons = GetComponentsInChildren<DevKit_::Button_::ElementButton>(true);
  for (const auto& input : {InputServer, InputCoordX, InputCoordY}) {
    if (input) input->AddFocusButton(buttons);
  }
}

// Prefills the three fields, which OnClickMove later reads back as text. It also settles which
// labels show: the server name caption on, both notice labels off.
void UiPopupCoordinationInfo::SetContents(int32_t serverID, Engine::Vector2Int pos) {
  SetValue(InputServer, std::to_string(serverID));
  SetValue(InputCoordX, std::to_string(pos.x));
  SetValue(InputCoordY, std::to_string(pos.y));
  SetEnable(LabelStaticServerName, true);
  SetEnable(LabelStaticNotice, false);
  SetEnable(LabelNotice, false);
}

// Unlike the general popup, text that does not parse counts as 0 here. An empty X with 20 in Y
// therefore asks for 0, 20, and an unreadable server is accepted only if a server with id 0 is
// listed.
void UiPopupCoordinationInfo::OnClickMove() {
  const int32_t serverId = ParseCoordinate(ValueOf(InputServer)).value_or(0);
  const int32_t x = ParseCoordinate(ValueOf(InputCoordX)).value_or(0);
  const int32_t y = ParseCoordinate(ValueOf(InputCoordY)).value_or(0);
  const int32_t size = Zov::FieldPosition::SectorSize();
  bool known = false;
  // Without a server list nothing counts as known, so the move is refused.
  if (const auto servers = Data::Manager::Field::ServerInfos()) {
    for (const auto& server : *servers) known = known || server.server_id == serverId;
  }
  // Valid coordinates run from 0 to size - 1; with a size of 100, 99 passes and 100 does not. The
  // return keeps the popup open so the input can be corrected.
  if (x < 0 || x >= size || y < 0 || y >= size || !known) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextInvalid));
    return;
  }
  SmoothMoveFieldCamera(Zov::FieldPosition(serverId, x, y), kMoveDuration, false);
  Close();
}

}  // namespace Zov::Scene::Ui::Content::Popup
