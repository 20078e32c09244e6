/*
 * Translates between object names, component types and variable names, with one ordered table as
 * the shared source. Names are parsed in layers: ignore texts are removed, the rest is split at
 * ':', and the part before the first ':' is split at '&' into declarations. Going the other way, a
 * component's class is looked up in the table for its prefix, which is then matched against those
 * declarations to learn whether it is fixed and joined with the object's words to build the
 * variable name. There is no state besides tables built on first use.
 */
#include "ui/kit/ui_helper.h"

#include <regex>
#include <typeinfo>

#include "core/ui/ui_frame.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_indicater.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/ui_frame_handler.h"

namespace DevKit_::UI_ {

namespace {

template <class T>
std::string NameOf() {
  return Engine::TypeFullName(typeid(T));
}

// The cast looks at the object's real class, so it finds an interface that Engine::Component
// itself knows nothing about.
template <class T>
bool Implements(const Engine::Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

// Row order matters where a type is listed twice. TextureWidget appears under "texture" and
// "uitexture", so both prefixes lead to it, but the way back gives "texture"; swapping the rows
// would rename the variables of existing templates. Prefixes are compared whole, so "tween" does
// not hide "tweenposition" in either order.
std::vector<TypeByObjectNamePrefix> MakeTable() {
  // Kinds whose classes live in libraries above this one (or are not built
  // yet) are named by their full names; they match once such a component
  // exists, since matching is by the exact class name.
  return {
      {"sprite", NameOf<Widgets::Sprite>()},
      {"label", NameOf<Widgets::Label>()},
      {"uibutton", NameOf<Widgets::Button>()},
      {"grid", NameOf<Widgets::Grid>()},
      {"widget", NameOf<Widgets::Widget>()},
      {"table", NameOf<Widgets::Table>()},
      {"texture", NameOf<Widgets::TextureWidget>()},
      {"uitexture", NameOf<Widgets::TextureWidget>()},
      {"uiscrollview", NameOf<Widgets::ScrollView>()},
      {"uitoggle", NameOf<Widgets::Toggle>()},
      {"wrapcontent", NameOf<Widgets::WrapContent>()},
      {"tweenposition", NameOf<Widgets::TweenPosition>()},
      {"tweenalpha", NameOf<Widgets::TweenAlpha>()},
      {"tween", NameOf<Widgets::Tweener>()},
      {"uiprogressbar", NameOf<Widgets::ProgressBar>()},
      {"uipanel", NameOf<Widgets::Panel>()},
      {"uicenteronchild", NameOf<Widgets::CenterOnChild>()},
      {"button", "DevKit_.Button_.ElementButton"},
      {"toggle", "DevKit_.Toggle_.ElementToggle"},
      {"togglegroup", "DevKit_.ToggleGroup_.ElementToggleGroup"},
      {"scrollview", "DevKit_.ScrollView_.ElementScrollView"},
      {"scrollviewitem", NameOf<ScrollView_::IScrollViewItem>(), &Implements<ScrollView_::IScrollViewItem>},
      {"progressbar", NameOf<ProgressBar_::IProgressBarHandler>(), &Implements<ProgressBar_::IProgressBarHandler>},
      {"input", "DevKit_.Input_.ElementInput"},
      {"slider", NameOf<Slider_::ElementSlider>()},
      {"uiframe", NameOf<IUiFrameHandler>(), &Implements<IUiFrameHandler>},
      {"desctoggle", "Zov.Scene.Ui.ElementImpl.DescToggle"},
      {"descbutton", "Zov.Scene.Ui.ElementImpl.DescButton"},
      {"iconcaptain", "Zov.Scene.Ui.UiIconCaptain"},
      {"iconprofile", "Zov.Scene.Ui.UiIconProfile"},
      {"iconitem", "Zov.Scene.Ui.UiIconItem"},
      {"reddot", "Zov.Scene.Ui.Content.UiReddot"},
      {"item", "Zov.Scene.Ui.Content.UiItem"},
      {"ship", "Zov.Scene.Ui.Content.UiShip"},
      {"equip", "Zov.Scene.Ui.Content.UiEquip"},
      {"captain", "Zov.Scene.Ui.Content.UiCaptain"},
      {"captaincard", "Zov.Scene.Ui.Content.UiCaptainCard"},
      {"commander", "Zov.Scene.Ui.UiCommanderProfile"},
      {"commanderskill", "Zov.Scene.Ui.Content.UiCommanderSkillIcon"},
      {"commanderbig", "Zov.Scene.Ui.UiCommanderProfileBig"},
      {"equipcaptain", "Zov.Scene.Ui.Content.UiEquipCaptain"},
      {"captainskill", "Zov.Scene.Ui.Content.UiCaptainSkill"},
      {"uigrayscale", "XUIGrayScaler"},
      {"indicator", NameOf<Zov::Scene::Ui::Utility::UiIndicater>()},
      {"eventimage", "Zov.Scene.Ui.Content.Event.UiWebImage"},
      {"webimage", "Zov.Scene.Ui.Content.Event.UiWebImage"},
      {"packageimage", "Zov.Scene.Ui.Content.StoreBM.UiPackageWebImage"},
      {"scrollscalefocus", "Zov.Scene.Ui.UiScrollScaleFocus"},
      {"frame", NameOf<Vantel::Framework::UI::UiFrame>()},
      {"transform", NameOf<Engine::Transform>()},
      {"camera", NameOf<Engine::Camera>()},
      {"effectanimation", "Zov.Effect.EffectFrame.Frames.EffectAnimation"},
      {"effectparticle", "Zov.Effect.EffectFrame.Frames.EffectParticle"},
      {"effectsound", "Zov.Effect.EffectComponent.Contents.SoundComponent"},
      {"effectplayparticle", "Zov.Effect.EffectComponent.Contents.PlayParticleComponent"},
      {"renderimage", "Zov.Effect.RenderTextureAtlas.RenderTextureAtlasImage"},
      {"skinview", "Zov.Scene.Ui.Content.Skin.UiFrameSkinView"},
      {"mediaplayer", "Engine.MediaPlayer"},
      {"animator", "Engine.Animator"},
  };
}

bool StartsWithAny(std::string_view text, const std::vector<std::string_view>& prefixes) {
  // An empty name has no prefix. A text shorter than a prefix cannot match either, because substr
  // then yields the shorter text.
  if (text.empty()) return false;
  for (std::string_view p : prefixes) {
    if (text.substr(0, p.size()) == p) return true;
  }
  return false;
}

// Every occurrence replaced, left to right, without overlaps.
std::string RemoveAll(std::string text, std::string_view what) {
  // The text to remove must not be empty, or the position would never advance. The result is not
  // scanned again: removing "ab" from "aabb" leaves "ab".
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
    out.append(text, from, at - from);
    from = at + what.size();
  }
  out.append(text, from, std::string::npos);
  return out;
}

// Keeps empty parts: "a::b" gives "a", "" and "b", and an empty text gives one empty part. The
// result therefore has at least one element, which GetSplitTypeNames relies on when it takes the
// front.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    size_t at = text.find(separator, from);
    parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

// Written out for ASCII so that variable names do not depend on the process locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A component without an object yields an empty name, which the parsers treat as declaring
// nothing.
std::string NameOfObject(const Engine::Component& component) {
  Engine::Ref<Engine::SceneObject> object = component.sceneObject();
  return object ? object->name() : std::string();
}

}  // namespace

const std::vector<std::string_view>& UIHelper::_ignorePrefix() {
  static const std::vector<std::string_view> prefixes{"ignore", "!"};
  return prefixes;
}

const std::vector<std::string_view>& UIHelper::_fixedPrefix() {
  static const std::vector<std::string_view> prefixes{"fixed", "$"};
  return prefixes;
}

const std::vector<TypeByObjectNamePrefix>& UIHelper::_typeByObjectNamePrefix() {
  // Built on the first call, so code running during static initialisation can already use it.
  static const std::vector<TypeByObjectNamePrefix> table = MakeTable();
  return table;
}

std::optional<std::string> UIHelper::GetTypeByPrefix(std::string_view prefix) {
  for (const auto& entry : _typeByObjectNamePrefix()) {
    if (entry.prefix == prefix) return entry.componentType;
  }
  return std::nullopt;
}

std::optional<std::string> UIHelper::GetPrefixTextByType(const Engine::Component& component) {
  // typeid on a reference to a polymorphic object gives its most derived class, not
  // Engine::Component.
  const std::string own = Engine::TypeFullName(typeid(component));
  for (const auto& entry : _typeByObjectNamePrefix()) {
    // Exact class and interface are tested together row by row, so an earlier interface row beats
    // a later exact one. A class listed below "progressbar" that also implements
    // IProgressBarHandler would be reported as "progressbar".
    if (entry.componentType == own || (entry.implementedBy && entry.implementedBy(component))) return entry.prefix;
  }
  return std::nullopt;
}

std::optional<std::string> UIHelper::GetPrefixTextByType(std::string_view typeFullName) {
  for (const auto& entry : _typeByObjectNamePrefix()) {
    // An interface row matches here only when the interface's own full name is passed in.
    if (entry.componentType == typeFullName) return entry.prefix;
  }
  return std::nullopt;
}

bool UIHelper::IsVariableObject(std::string_view name) { return GetSplitVariable(name).has_value(); }

bool UIHelper::IsVariableObject(const Engine::Ref<Engine::SceneObject>& object) {
  return object && IsVariableObject(object->name());
}

std::optional<std::vector<std::string>> UIHelper::GetSplitVariable(std::string_view name) {
  std::optional<std::string> kept = RemoveIgnoreText(name);
  // Ignore texts are gone before the test, so "!label:title" splits into "label" and "title",
  // while a name made only of ignore texts gives none.
  if (!kept || kept->empty() || kept->find(_separatorVariable) == std::string::npos) return std::nullopt;
  return Split(*kept, _separatorVariable);
}

bool UIHelper::IsIgnore(std::string_view name) { return StartsWithAny(name, _ignorePrefix()); }

bool UIHelper::IsIgnore(const Engine::Ref<Engine::SceneObject>& object) { return object && IsIgnore(object->name()); }

std::optional<std::string> UIHelper::RemoveIgnoreText(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string text(name);
  // One pass per text, in list order, and earlier texts are not looked for again: "ig!nore" has no
  // "ignore" in the first pass, then loses its "!" and comes out as "ignore".
  for (std::string_view p : _ignorePrefix()) text = RemoveAll(std::move(text), p);
  return text;
}

std::optional<std::vector<std::string>> UIHelper::GetSplitTypeNames(std::string_view name) {
  std::optional<std::vector<std::string>> parts = GetSplitVariable(name);
  if (!parts) return std::nullopt;
  // "label&sprite:title_main" gives "label" and "sprite"; anything after the first ':' plays no
  // part.
  return Split(parts->front(), _separatorType);
}

bool UIHelper::IsFixed(const Engine::Component* component) {
  if (!component) return false;
  std::optional<std::vector<std::string>> declarations = GetSplitTypeNames(NameOfObject(*component));
  if (!declarations) return false;
  std::optional<std::string> prefix = GetPrefixTextByType(*component);
  if (!prefix) return false;
  for (const std::string& declaration : *declarations) {
    // Compares the end of the declaration, because a fixed marker may stand before the kind:
    // "$label" ends with "label". The size test comes first so that the subtraction cannot wrap
    // around. In "$label&sprite:title" the label is fixed and the sprite is not.
    if (declaration.size() >= prefix->size() &&
        declaration.compare(declaration.size() - prefix->size(), prefix->size(), *prefix) == 0) {
      // The first declaration that matches decides; later ones are not consulted.
      return IsFixed(std::string_view(declaration));
    }
  }
  return false;
}

bool UIHelper::IsFixed(std::string_view declaration) { return StartsWithAny(declaration, _fixedPrefix()); }

std::string UIHelper::RemoveFixedText(std::string_view name) {
  std::string text(name);
  for (std::string_view p : _fixedPrefix()) text = RemoveAll(std::move(text), p);
  return text;
}

// Traced for a label on "$label:title_main[2]": the prefix is "label" and the declaration is
// fixed, giving "fixedLabel"; the words add "Title" and "Main[2]"; removing the index leaves
// "fixedLabelTitleMain".
std::optional<std::string> UIHelper::GetVariableName(const Engine::Component* component) {
  if (!component) return std::nullopt;
  // A class that is not in the table contributes no kind, so its name consists of the object's
  // words alone.
  std::optional<std::string> prefix = GetPrefixTextByType(*component);
  std::string name;
  if (IsFixed(component)) {
    name = "fixed" + ToUpperFirstText(prefix.value_or(""));
  } else {
    name = prefix.value_or("");
  }
  const std::string objectName = NameOfObject(*component);
  // Takes the text after the last ':', whereas declarations end at the first one: "label:a:b" on a
  // label gives "labelB". Without a ':' the whole object name supplies the words, so a name is
  // returned even for an object that declares nothing.
  const size_t colon = objectName.rfind(_separatorVariable);
  const std::string_view variable =
      colon == std::string::npos ? std::string_view(objectName) : std::string_view(objectName).substr(colon + 1);
  for (const std::string& word : Split(variable, '_')) name += ToUpperFirstText(word);
  // Static because compiling a regex is costly. It accepts one digit, or two without a leading
  // zero, so "[7]" and "[42]" are removed while "[07]" and "[100]" stay.
  static const std::regex kIndex(R"(\[([0-9]|[1-9][0-9])\])");
  return std::regex_replace(name, kIndex, "");
}

std::string UIHelper::ToUpperFirstText(std::string_view text) {
  std::string out(text);
  // Lower-casing the rest drops inner capitals: "mainHP" becomes "Mainhp". Names differing only in
  // such capitals end up equal.
  for (size_t i = 0; i < out.size(); ++i) out[i] = i == 0 ? Upper(out[i]) : Lower(out[i]);
  return out;
}

}  // namespace DevKit_::UI_
