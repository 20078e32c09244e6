/*
 * Plays a scripted dialogue scene line by line, with a portrait, a name, text typed out in steps
 * and a voice. The setters gather a scene's rows and options and return the page for chaining;
 * Execute then starts the scene and Next drives it. Next reads shared state: _isTyping marks a
 * line partly out, a non-empty _text with _isTyping unset marks a line still to be typed, and
 * _index points at the next row. Running out of rows, the skip button and the auto-close time all
 * lead to End, which resets this state, closes the page and runs the completion action.
 * SetSceneNumber must precede Execute, since without rows the first Next ends the scene.
 */
#include "ui/content/episode/ui_popup_episode.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/pool/storage.h"
#include "core/util/game/bundle_define.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "display/canvas/render_texture_atlas.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Episode {

namespace {

using Effect::RenderTextureAtlas::RenderTextureAtlasImage;

// Registers the page and its bound fields during static initialization. InitializePage mentions
// the constant so that it counts as used.
const bool kEpisodePopupTypes = [] {
  Engine::TemplateTypes::Register<UiPopupEpisode>(UiPopupEpisode::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("buttonNext", &UiPopupEpisode::buttonNext)
      .Field("widgetCharacterPosition", &UiPopupEpisode::widgetCharacterPosition)
      .Field("widgetDecoPosition", &UiPopupEpisode::widgetDecoPosition)
      .Field("widgetNamePosition", &UiPopupEpisode::widgetNamePosition)
      .Field("spriteCharacter", &UiPopupEpisode::spriteCharacter)
      .Field("renderimageCharacter", &UiPopupEpisode::renderimageCharacter)
      .Field("widgetCharacter", &UiPopupEpisode::widgetCharacter)
      .Field("widgetCharacterPivot", &UiPopupEpisode::widgetCharacterPivot)
      .Field("widgetCharacterHalfPivot", &UiPopupEpisode::widgetCharacterHalfPivot)
      .Field("labelName", &UiPopupEpisode::labelName)
      .Field("labelContent", &UiPopupEpisode::labelContent)
      .Field("widgetSkip", &UiPopupEpisode::widgetSkip)
      .Field("buttonSkip", &UiPopupEpisode::buttonSkip)
      .Field("labelSkip", &UiPopupEpisode::labelSkip)
      .Field("uipanelMask", &UiPopupEpisode::uipanelMask);
  return true;
}();

// Progress codes for ReportTriggerEpisode: Execute sends the first two back to back, End sends the
// third.
constexpr int32_t kEpisodeStart = 0, kEpisodeIng = 1, kEpisodeEnd = 2;

// The characters of a UTF-8 text, one string each.
std::vector<std::string> EpisodeCharacters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xEA shifted right by four is 0xE, so three bytes. A stray
    // continuation byte or invalid lead counts as one byte, so the loop always moves on.
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off at the end of the text is clipped to the bytes that are left.
    n = std::min(n, text.size() - i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// Splits at colons and keeps empty parts: "a:b" gives two parts, "a:" gives "a" and an empty one,
// and an empty text gives one empty part. SetUpRow uses the number of parts to decide whether a
// resource fits its type.
std::vector<std::string> EpisodeResParts(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t colon = text.find(':', start);
    parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) return parts;
    start = colon + 1;
  }
}

// The bundle kind a lower-cased name stands for.
std::optional<BundleDefine::bundleKind> EpisodeBundleKind(const std::string& name) {
  std::string lower = name;
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char above 0x7F can have.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (int32_t k = 0; k < static_cast<int32_t>(BundleDefine::bundleKind::Max); ++k) {
    const auto kind = static_cast<BundleDefine::bundleKind>(k);
    // A kind without a name is passed over, and the first match wins. A name that matches nothing
    // gives nullopt, so the caller loads nothing.
    if (auto bundle = BundleDefine::BundleName(kind); bundle && *bundle == lower) return kind;
  }
  return std::nullopt;
}

// Puts the moving element 0 into slot `s`, anchored to it all round.
void EpisodeStandIn(const std::vector<Engine::Ref<Widgets::Widget>>& slots, size_t s) {
  // A slot that is out of range or unbound leaves the element where it last stood.
  if (slots.empty() || s >= slots.size() || !slots[0] || !slots[s]) return;
  auto t = slots[0]->transform();
  // The element takes its pose from the new parent; position, rotation and scale are then reset so
  // that nothing from its previous slot carries over.
  t->SetParent(slots[s]->transform(), false);
  t->localPosition(Engine::Vector3{});
  t->localRotation(Engine::Quaternion::identity());
  t->localScale(Engine::Vector3{1, 1, 1});
  slots[0]->SetAnchor(slots[s]->sceneObject(), 0, 0, 0, 0);
}

void ShowEpisodePart(const Engine::Ref<Engine::Component>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

UiPopupEpisode::UiPopupEpisode() = default;

// Copies only the references bound by the template. Rows, options, running state and the portrait
// are not taken over from the source.
UiPopupEpisode::UiPopupEpisode(const UiPopupEpisode& other)
    : UiPageForZov(other),
      buttonNext(other.buttonNext),
      widgetCharacterPosition(other.widgetCharacterPosition),
      widgetDecoPosition(other.widgetDecoPosition),
      widgetNamePosition(other.widgetNamePosition),
      spriteCharacter(other.spriteCharacter),
      renderimageCharacter(other.renderimageCharacter),
      widgetCharacter(other.widgetCharacter),
      widgetCharacterPivot(other.widgetCharacterPivot),
      widgetCharacterHalfPivot(other.widgetCharacterHalfPivot),
      labelName(other.labelName),
      labelContent(other.labelContent),
      widgetSkip(other.widgetSkip),
      buttonSkip(other.buttonSkip),
      labelSkip(other.labelSkip),
      uipanelMask(other.uipanelMask) {}

UiPopupEpisode::~UiPopupEpisode() = default;

void UiPopupEpisode::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonNext);
  for (auto& w : widgetCharacterPosition) v(w);
  for (auto& w : widgetDecoPosition) v(w);
  for (auto& w : widgetNamePosition) v(w);
  v(spriteCharacter);
  v(renderimageCharacter);
  v(widgetCharacter);
  v(widgetCharacterPivot);
  v(widgetCharacterHalfPivot);
  v(labelName);
  v(labelContent);
  v(widgetSkip);
  v(buttonSkip);
  v(labelSkip);
  v(uipanelMask);
  // The portrait is created while the scene plays and is no template field, but it is a held
  // reference as well and has to be visited.
  v(_portrait);
}

void UiPopupEpisode::InitializePage() {
  (void)kEpisodePopupTypes;
  UiPageForZov::InitializePage();
  Engine::Ref<UiPopupEpisode> self(this);
  // Clicks count only while a scene runs. Without that test a click after End would reach Next
  // with no rows, call End again and report the end a second time.
  Zov::Scene::Ui::Extension::SetClickEvent(buttonNext, [self] {
    if (self && self->_running) self->Next();
  });
  Zov::Scene::Ui::Extension::SetClickEvent(buttonSkip, [self] {
    if (self && self->_running) self->End();
  });
  if (labelSkip) labelSkip->text(Zov::Extension::ToLocalize(kTextSkip));
}

void UiPopupEpisode::OnDestroy() {
  // Both subscriptions go before the base class is torn down, so no frame update reaches a
  // destroyed page.
  _typing->Dispose();
  _autoClose->Dispose();
  UiPageForZov::OnDestroy();
}

UiPopupEpisode& UiPopupEpisode::SetSceneNumber(int32_t sceneNumber) {
  _sceneNumber = sceneNumber;
  std::vector<const Table::tutorial_sceneTableItem*> speech;
  for (const auto& entry : Table::Manager::tutorial_scene.dicData) {
    if (entry.value->GROUP == sceneNumber) speech.push_back(entry.value);
  }
  // The table's iteration order is not the playing order. Rows with the same ORDER keep the
  // sequence in which the loop above found them.
  std::stable_sort(speech.begin(), speech.end(), [](const auto* a, const auto* b) { return a->ORDER < b->ORDER; });
  _speech = speech;
  _index = 0;
  return *this;
}

UiPopupEpisode& UiPopupEpisode::SetDurationOnAutoClose(float seconds) {
  // Only a positive value starts the auto-close; zero or less leaves the scene to clicks.
  _durationOnAutoClose = seconds;
  return *this;
}

UiPopupEpisode& UiPopupEpisode::SetViewSkipButton(bool view) {
  _isViewSkipButton = view;
  return *this;
}

UiPopupEpisode& UiPopupEpisode::SetOnCompleted(std::function<void()> action) {
  // One action is held at a time, so a second call replaces the first.
  _onCompleted = std::move(action);
  return *this;
}

void UiPopupEpisode::Execute() {
  // Set before anything else, since the click handlers and the tests further down depend on it.
  _running = true;
  const std::string scene = std::to_string(_sceneNumber);
  Zov::Scene::Ui::ReportTriggerEpisode(_sceneNumber, kEpisodeStart);
  Zov::Scene::Ui::ReportTriggerEpisode(_sceneNumber, kEpisodeIng);
  // End switches this off again.
  if (renderimageCharacter) renderimageCharacter->SetNoClearImageOndisable(true);
  // Drops an update left from an earlier run before a new one may be subscribed.
  _autoClose->Set(Rx::Disposable());
  if (_durationOnAutoClose > 0.0f) {
    Engine::Ref<UiPopupEpisode> self(this);
    // The first check runs at once: a positive duration shows at least one frame.
    auto check = [self]() {
      if (!self) return;
      if (self->_durationOnAutoClose <= 0.0f) {
        self->End();
      } else {
        // With 0.5 seconds and frames of 0.2 the checks leave 0.3, 0.1 and -0.1, and the fourth
        // check ends the scene.
        self->_durationOnAutoClose -= static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
      }
    };
    check();
    if (_running) {
      _autoClose->Set(Rx::EveryUpdate().Subscribe([check](const int64_t&) { check(); }));
    }
  }
  ShowEpisodePart(widgetSkip, _isViewSkipButton);
  if (_running) Next();
}

void UiPopupEpisode::Next() {
  // Any per-frame typing stops before the choice below, so at most one typing update is live.
  _typing->Set(Rx::Disposable());
  if (_isTyping) {
    // A click in the middle of a line puts the whole line out at once and leaves the row index
    // alone; the following click moves on.
    StartTyping(true);
  } else if (!_text.empty()) {
    StartTyping(false);
  } else if (_index < static_cast<int32_t>(_speech.size())) {
    // A row the tables no longer hold (they are loaded again at each session
    // start) is passed over.
    if (const auto* row = _speech[_index]) SetUpRow(*row);
    // Advanced before the recursive call, which finds _text filled and starts typing. A row with
    // an empty text leaves _text empty, so the recursion goes straight on to the row after it, or
    // to End.
    ++_index;
    Next();
  } else {
    End();
  }
}

void UiPopupEpisode::SetUpRow(const Table::tutorial_sceneTableItem& row) {
  // In 64 bits: the lowest table value has no 32-bit magnitude.
  const int64_t position = row.POSITION;
  // The magnitude picks the slot and the sign the facing: -2 means slot 2, mirrored.
  const size_t slot = static_cast<size_t>(position < 0 ? -position : position);
  EpisodeStandIn(widgetDecoPosition, slot);
  EpisodeStandIn(widgetNamePosition, slot);
  EpisodeStandIn(widgetCharacterPosition, slot);
  if (slot < widgetCharacterPosition.size() && widgetCharacterPosition[slot]) {
    // The character has just been made a child of this slot, so a scale of -1 in x mirrors it too.
    // It is written for every row, so a slot mirrored earlier turns back for a positive position.
    widgetCharacterPosition[slot]->transform()->localScale(
        Engine::Vector3{row.POSITION < 0 ? -1.0f : 1.0f, 1.0f, 1.0f});
  }
  // All three portrait kinds are hidden first, so a row with an unknown type or the wrong number
  // of parts shows none of them.
  ShowEpisodePart(spriteCharacter, false);
  ShowEpisodePart(renderimageCharacter, false);
  ShowEpisodePart(widgetCharacter, false);
  if (!widgetDecoPosition.empty()) ShowEpisodePart(widgetDecoPosition[0], true);

  const auto parts = EpisodeResParts(row.CHAR_RES);
  const std::string& type = row.CHAR_RES_TYPE;
  if (type == "sprite" && parts.size() == 1) {
    if (spriteCharacter) {
      ShowEpisodePart(spriteCharacter, true);
      spriteCharacter->spriteName = parts[0];
    }
  } else if ((type == "anime" || type == "anime_half") && parts.size() == 2) {
    // The two types differ only in the pivot, which supplies both the position and the height of
    // the image.
    auto pivot = type == "anime" ? widgetCharacterPivot : widgetCharacterHalfPivot;
    if (renderimageCharacter && pivot) {
      renderimageCharacter->transform()->localPosition(pivot->transform()->localPosition());
      if (auto texture = renderimageCharacter->sceneObject()->GetComponent<Widgets::Widget>()) {
        texture->height(pivot->height());
      }
      ShowEpisodePart(renderimageCharacter, true);
      if (auto kind = EpisodeBundleKind(parts[0])) {
        renderimageCharacter
            ->SetImage(static_cast<int>(*kind), parts[1], RenderTextureAtlasImage::FitPixelType::FitHeight, true)
            .SetOffsetIndex(1);
      }
    }
  } else if (type == "prefab" && parts.size() == 2) {
    if (_portrait) Engine::Destroy(_portrait);
    // Cleared at once, so that a failed load below does not leave a reference to the destroyed
    // object.
    _portrait = {};
    // Loaded at once, not in a later frame: the portrait shows with its
    // name and line, and a row that follows in the same tap (an empty line)
    // finds this one to replace, so two portraits never stand together.
    if (auto kind = EpisodeBundleKind(parts[0]); kind && widgetCharacter) {
      ShowEpisodePart(widgetCharacter, true);
      const auto loaded = Core_::Manager_::Storage_::Pool::LoadBundleAsset(static_cast<int>(*kind), parts[1]);
      if (auto made = loaded ? Engine::Instantiate(loaded, widgetCharacter->transform(), false)
                             : Engine::Ref<Engine::SceneObject>()) {
        made->SetActive(true);
        _portrait = made;
        // The portrait is a child of widgetCharacter but is anchored to the page's own object,
        // with no offset on any side.
        if (auto w = made->GetComponent<Widgets::Widget>()) w->SetAnchor(sceneObject(), 0, 0, 0, 0);
      }
    }
  } else if (type == "none") {
    // Undoes the default set above: a row without a character shows no decoration either.
    if (!widgetDecoPosition.empty()) ShowEpisodePart(widgetDecoPosition[0], false);
  }

  if (labelName) {
    const std::string name = Zov::Extension::ToLocalize(row.STRING_NAME);
    const auto* color = Table::Manager::color_hex.GetItem(row.NAME_HEXCOLOR);
    // With the colour FF0000 the name Mina becomes [FF0000]Mina[-]; a colour missing from the
    // table leaves the name plain.
    labelName->text(color ? "[" + color->HEX_COLOR + "]" + name + "[-]" : name);
  }
  // A non-empty _text is what tells Next that a line is waiting to be typed.
  _text = Zov::Extension::ToLocalize(row.STRING_SUB);
  // The old voice has to be stopped before the next line replaces its stop function, after which
  // it could no longer be reached. The line's text id also selects its voice.
  StopVoice(0.1f, 0.1f);
  _audioVoice = Zov::Scene::Ui::PlayVoiceSound(row.STRING_SUB);
}

// Counts characters, not bytes. A markup tag goes out in one step together with the character
// after it, so a half-written tag never shows as text.
size_t UiPopupEpisode::StepLength(const std::vector<std::string>& c, size_t i) {
  if (i >= c.size()) return 0;
  if (c[i] != "[") return 1;
  size_t tag = 0;
  if (i + 2 < c.size() && c[i + 1] == "-" && c[i + 2] == "]") {
    tag = 3;
  } else if (i + 7 < c.size() && c[i + 7] == "]") {
    // In "[FF0000]A" the closing bracket is at offset 7, so the tag is 8 long and the step 9. The
    // case below takes tags with two more digits; only the bracket's place is tested.
    tag = 8;
  } else if (i + 9 < c.size() && c[i + 9] == "]") {
    tag = 10;
  }
  if (tag == 0) return 1;
  // The tag, then the character after it (when there is one).
  return std::min(tag + 1, c.size() - i);
}

void UiPopupEpisode::StartTyping(bool immediate) {
  // Typing starts over from the first character, also in the immediate case, which therefore
  // clears the label and rebuilds the whole line.
  _typed = EpisodeCharacters(_text);
  _typedPosition = 0;
  if (labelContent) labelContent->text("");
  _isTyping = true;
  if (immediate) {
    // Each step takes at least one character, so the loop ends; an empty line is finished on the
    // first call.
    while (!TypeStep()) {
    }
    return;
  }
  // The first step appears without waiting for a frame. A line finished by it must not subscribe,
  // since TypeStep has already cleared _typing and the new update would stay live.
  if (TypeStep()) return;
  Engine::Ref<UiPopupEpisode> self(this);
  _typing->Set(Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    if (self) self->TypeStep();
  }));
}

// One step; true when the line is out.
bool UiPopupEpisode::TypeStep() {
  if (_typedPosition < _typed.size()) {
    const size_t n = StepLength(_typed, _typedPosition);
    // The label itself holds what has been typed so far. Without a label the position still
    // advances, so the scene does not stall.
    std::string shown = labelContent ? labelContent->text() : std::string();
    for (size_t k = 0; k < n; ++k) shown += _typed[_typedPosition + k];
    _typedPosition += n;
    if (labelContent) labelContent->text(shown);
  }
  if (_typedPosition < _typed.size()) return false;
  // The whole line is on the label: nothing of it waits any more.
  _text.clear();
  _isTyping = false;
  _typing->Set(Rx::Disposable());
  return true;
}

void UiPopupEpisode::StopVoice(float delay, float fade) {
  // The exchange empties the member before the call, so a second StopVoice does nothing until
  // another voice starts.
  if (auto stop = std::exchange(_audioVoice, nullptr)) stop(delay, fade);
}

void UiPopupEpisode::End() {
  _running = false;
  _typing->Set(Rx::Disposable());
  _autoClose->Set(Rx::Disposable());
  _durationOnAutoClose = 0.0f;
  // With the rows gone, a further Execute without SetSceneNumber finds nothing to play and ends at
  // once.
  _speech.clear();
  _text.clear();
  _typed.clear();
  _isTyping = false;
  _index = 0;
  StopVoice(0.0f, 0.0f);
  if (renderimageCharacter) renderimageCharacter->SetNoClearImageOndisable(false);
  Zov::Scene::Ui::ReportTriggerEpisode(_sceneNumber, kEpisodeEnd);
  // The action may open the next story step: it runs after the close, once.
  auto action = std::move(_onCompleted);
  // A moved-from std::function is valid but unspecified, so it is emptied explicitly.
  _onCompleted = nullptr;
  // Without a parent page the frame is not closed here, but the completion action still runs.
  if (auto parent = ParentPage()) parent->CloseUiFrame(Id());
  if (action) action();
}

}  // namespace Zov::Scene::Ui::Content::Episode
