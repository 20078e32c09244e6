#include "screens/mail/frames/ui_frame_main_text.h"

#include <cctype>
#include <charconv>

#include "core/util/text/text_parser.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_small_behaviours.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using MainTextSelf = UiFrameMainText;

const bool kMainTextTypes = [] {
  Engine::TemplateTypes::Register<MainTextSelf>(MainTextSelf::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelMainText", &MainTextSelf::labelMainText);
  return true;
}();

constexpr const char* kMainTextLinkOpen = "[70A1FFFF][u][url=";
constexpr const char* kMainTextLinkClose = "[/url][/u][-]";

std::vector<std::string> MainTextSplit(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string MainTextTrimBrackets(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == '<' || text[begin] == '>')) ++begin;
  while (end > begin && (text[end - 1] == '<' || text[end - 1] == '>')) --end;
  return text.substr(begin, end - begin);
}

std::optional<int32_t> MainTextInt(const std::string& text) {
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
  return value;
}

std::string MainTextReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  std::string out;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(from, start);
    if (at == std::string::npos) break;
    out.append(text, start, at - start).append(to);
    start = at + from.size();
  }
  return out.append(text, start, std::string::npos);
}

// The length of a run of one to four digits at `at`, 0 when there is none
// (a fifth digit spoils the run, as the coordinates allow four at most).
size_t MainTextDigits(const std::string& text, size_t at) {
  size_t n = 0;
  while (at + n < text.size() && std::isdigit(static_cast<unsigned char>(text[at + n])) && n < 5) ++n;
  return n >= 1 && n <= 4 ? n : 0;
}

}  // namespace

MainTextSelf::UiFrameMainText(const UiFrameMainText& other) : UiFrame(other), labelMainText(other.labelMainText) {}
MainTextSelf::~UiFrameMainText() = default;

void MainTextSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelMainText);
}

void MainTextSelf::Awake() {
  UiFrame::Awake();
  if (!labelMainText) return;
  if (auto handler = labelMainText->sceneObject()->GetComponent<UiLabelClickEventHandler>()) {
    const Engine::Ref<MainTextSelf> self(this);
    handler->SetClickEvent([self](const std::optional<std::string>& data) {
      if (self) self->OnLabelClick(data);
    });
  }
}

MainTextSelf& MainTextSelf::SetAlignment(int alignment) {
  if (labelMainText) labelMainText->alignment = static_cast<Widgets::Label::Alignment>(alignment);
  return *this;
}

MainTextSelf& MainTextSelf::Set(const std::shared_ptr<Data::Target::DataMail::TargetMail::Mail>& mail) {
  std::string message = mail ? mail->ContentsMainText() : std::string();
  if (message.empty()) {
    sceneObject()->SetActive(false);
    return *this;
  }
  // A player's text was read once, as player text, by the store: escaped
  // here, it shows as typed, and it is not parsed again (a tag the first
  // reading left would become one now), nor do its short-cut marks link;
  // the coordinates link below is the frame's own. A system mail's own text
  // and a table text keep the markup and links their reading made.
  const bool players = mail->ContentsMainTextIsPlayers();
  if (players) message = Widgets::EscapeMarkup(message);
  const std::vector<int32_t> location = GetLocationInText(message);
  if (location.size() == 2) {
    const std::string c = std::to_string(location[0]) + ":" + std::to_string(location[1]);
    // Appended in place (chained temporaries draw a false -Warray-bounds from g++ 12 at -O2).
    std::string link(kMainTextLinkOpen);
    link.append("location|").append(c).append("]").append(c).append(kMainTextLinkClose);
    message = MainTextReplaceAll(message, c, link);
  }
  if (players) {
    Extension::SetText(labelMainText, message);
    return *this;
  }
  // The text parser hands a tag it has no parser for back in braces, so the
  // short-cut tags come out of the store as {@short_cut/key/text}: written
  // with angle brackets they are the marks the links are made from.
  for (const std::string& tag : FindMatchString(message, "{@short", "}")) {
    message = MainTextReplaceAll(message, tag, "<" + tag.substr(1, tag.size() - 2) + ">");
  }
  message = ReplaceShortcutText(message);
  // Tags this parse cannot expand stay in angle brackets, as the mail text
  // writes them (a short-cut mark without a shown text reads <@short_cut/501>).
  const auto parsed = Zov::Utility::TextParser::TextParser::ParseParam(
      message, mail->MessageParams(), false, Zov::Utility::TextParser::ParseMode::FullTagsLeftInAngleBrackets);
  Extension::SetText(labelMainText, parsed.Text);
  return *this;
}

std::vector<int32_t> MainTextSelf::GetLocationInText(const std::string& message) {
  for (size_t at = message.find('<'); at != std::string::npos; at = message.find('<', at + 1)) {
    const size_t xDigits = MainTextDigits(message, at + 1);
    if (xDigits == 0) continue;
    const size_t colon = at + 1 + xDigits;
    if (colon >= message.size() || message[colon] != ':') continue;
    const size_t yDigits = MainTextDigits(message, colon + 1);
    if (yDigits == 0) continue;
    const size_t close = colon + 1 + yDigits;
    if (close >= message.size() || message[close] != '>') continue;
    const auto parts = MainTextSplit(MainTextTrimBrackets(message.substr(at, close - at + 1)), ':');
    if (parts.size() != 2) continue;
    const auto x = MainTextInt(parts[0]);
    const auto y = MainTextInt(parts[1]);
    if (x && y && *x >= 0 && *x <= kMaxCoordinate && *y >= 0 && *y <= kMaxCoordinate) return {*x, *y};
    at = close;  // matches do not overlap
  }
  return {};
}

std::vector<std::string> MainTextSelf::FindMatchString(const std::string& message, const std::string& start,
                                               const std::string& end) {
  std::vector<std::string> pieces;
  if (start.empty() || end.empty()) return pieces;
  size_t from = 0;
  for (;;) {
    const size_t open = message.find(start, from);
    if (open == std::string::npos) break;
    const size_t close = message.find(end, open);
    if (close == std::string::npos) break;
    pieces.push_back(message.substr(open, close + end.size() - open));
    from = close + 1;
  }
  return pieces;
}

std::string MainTextSelf::ReplaceShortcutText(const std::string& message) {
  std::string out = message;
  for (const std::string& piece : FindMatchString(message, "<@short", ">")) {
    const auto parts = MainTextSplit(MainTextTrimBrackets(piece), '/');
    if (parts.size() != 3) continue;
    out = MainTextReplaceAll(out, piece,
                             std::string(kMainTextLinkOpen) + parts[0] + "/" + parts[1] + "]" + parts[2] + kMainTextLinkClose);
  }
  return out;
}

void MainTextSelf::OnLabelClick(const std::optional<std::string>& data) {
  if (!data) return;
  const auto parts = MainTextSplit(*data, '|');
  if (parts.size() >= 2) {
    const std::string& kind = parts[0];
    if (kind == "location") {
      const auto cell = MainTextSplit(parts[1], ':');
      if (cell.size() != 2) return;
      const auto x = MainTextInt(cell[0]);
      const auto y = MainTextInt(cell[1]);
      if (!x || !y) return;
      // A cell of the player's own sector, with no object to select.
      const auto account = Data::Manager::Common::Account();
      const int64_t server = account ? account->server_id : 0;
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kSelectFieldPositionNode),
                    std::vector<std::string>{std::to_string(*x), std::to_string(*y), std::string(),
                                             std::to_string(server)});
      return;
    }
    if (kind == "webview" || kind == "webviewui" || kind == "webviewpop") {
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues,
                    std::string(kind == "webviewpop" ? kWebViewPopupNode : kWebViewNode),
                    std::vector<std::string>{parts[1], Zov::Extension::ToLocalize(kTextWebViewTitle)});
      return;
    }
  }
  if (data->find("@short_cut/") == std::string::npos) return;
  const auto shortcut = MainTextSplit(*data, '/');
  if (shortcut.size() != 2) return;
  if (const auto key = MainTextInt(shortcut[1])) ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutByPush, *key);
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
