/*
 * Declares a guild settings page and the folding sections it holds, all but the item types and the
 * page itself deriving from one section base. The base separates work done once, in
 * FirstActivation, from reading that is repeated, in Refresh, and a section supplies its own
 * version of either. Name and short name run one shared change flow: a local check, a server
 * check, then the change, with virtual methods filling in what differs between them. Clicks enter
 * through the OnClick methods, and the page reaches its sections as a plain list of base
 * references.
 */
#pragma once
// The guild's settings as a stack of folding sections, each shown only to a
// member who may change it and each re-read from the client state whenever
// it folds or unfolds: the introduction, the recruitment conditions, the
// name and short name, and the rank names. Open it as a content page titled 101298, then call SetContent.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class InputField;
class Widget;
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}

namespace Zov::Scene::Ui::Content::Guild::GuildSetting {

// One folding section: its own toggle, its title in every look, and its
// contents read again on every fold or unfold.
class UiGuildSettingSection : public Vantel::Framework::UI::UiFrame {
 public:
  // The vote page passes the same kind of constant to TemplateTypes::Register as the key of its
  // type. Since it is a plain string, renaming the class does not change it and the compiler will
  // not notice a mismatch.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingSection";
  UiGuildSettingSection() = default;
  // Declaring a copy constructor removes the implicit default one, hence the explicit default
  // above. It also removes the implicit move, so moving a section copies it.
  UiGuildSettingSection(const UiGuildSettingSection& other);

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggle;
  std::vector<Engine::Ref<Widgets::Label>> labelTitles;

  // Empty rather than pure, so a section with nothing to read again, such as UiGuildSettingSocial,
  // can leave it out. An override may run many times in one visit, so one-time work such as adding
  // handlers belongs in FirstActivation instead.
  virtual void Refresh() {}
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Texts, limits and handlers, once.
  virtual void FirstActivation() {}
  // Takes the number of a localized text, not the text itself, in the same way as kTextTitle on
  // the page.
  void SetTitle(int32_t text);
  void OnEnable() override;

 private:
  // Private, so a derived section cannot tell from it whether FirstActivation has run. Each new
  // section starts with false.
  bool _activated = false;
};

class UiGuildSettingInstruction : public UiGuildSettingSection {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingInstruction";
  UiGuildSettingInstruction() = default;
  UiGuildSettingInstruction(const UiGuildSettingInstruction& other);

  Engine::Ref<Widgets::Label> labelCaption;
  Engine::Ref<DevKit_::Input_::ElementInput> input;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply;
  Engine::Ref<Widgets::Label> labelApply;

  void Refresh() override;
  void OnClickChangeGuildAd();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void FirstActivation() override;
};

class UiGuildSettingRankName : public UiGuildSettingSection {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingRankName";
  UiGuildSettingRankName() = default;
  UiGuildSettingRankName(const UiGuildSettingRankName& other);

  std::vector<Engine::Ref<Widgets::Label>> labelRanks;
  std::vector<Engine::Ref<DevKit_::Input_::ElementInput>> inputs;
  // Index k in Check and IsValid means one input together with its two markers, so inputs,
  // spriteValid and spriteInvalid must be filled in the same order and to the same length.
  std::vector<Engine::Ref<Widgets::Sprite>> spriteValid, spriteInvalid;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply;
  Engine::Ref<Widgets::Label> labelApply;

  void Refresh() override;
  void OnClickChangeGuildRankName();
  // The new names are stored: the section reads them again.
  void OnChangeRankName();
  // Whether input k's text may be sent, as its markers show it.
  bool IsValid(size_t k) const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void FirstActivation() override;

 private:
  // Returns nothing, so its finding lives on only in the section's state and widgets. IsValid
  // answers from the markers, which means Check must have run after the last edit of input k for
  // that answer to be current.
  void Check(size_t k);
  // Zero is a minimum that even an empty text meets, so until a real limit is stored no text
  // counts as too short.
  int32_t _minLength = 0;
};

class UiGuildSettingRecruit : public UiGuildSettingSection {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingRecruit";
  static constexpr int32_t kMaxLevel = 30;
  // The largest number of nine digits. It would fit in 32 bits, but a tenth digit could give
  // 9,999,999,999, which would not; the 64-bit type lets such a value be held and compared with
  // the limit instead of overflowing.
  static constexpr int64_t kMaxForce = 999'999'999;
  UiGuildSettingRecruit() = default;
  UiGuildSettingRecruit(const UiGuildSettingRecruit& other);

  // The class has no toggle group field, unlike UiGuildSettingLanguage, so nothing declared here
  // makes these two exclude each other.
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleFree, toggleApproval;
  Engine::Ref<Widgets::Label> labelFree, labelApproval;
  Engine::Ref<DevKit_::Input_::ElementInput> inputLevel;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<DevKit_::Input_::ElementInput> inputForce;
  Engine::Ref<Widgets::Label> labelForce;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply;
  Engine::Ref<Widgets::Label> labelApply;

  void Refresh() override;
  void OnClickChangeGuildJoin();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void FirstActivation() override;
};

// The guild's name or short name, changed for gold after the local checks,
// the server's availability check and a gold confirmation.
class UiGuildSettingNameBase : public UiGuildSettingSection {
 public:
  UiGuildSettingNameBase() = default;
  UiGuildSettingNameBase(const UiGuildSettingNameBase& other);

  Engine::Ref<Widgets::Label> labelWarning;
  Engine::Ref<DevKit_::Input_::ElementInput> input;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonChange;
  Engine::Ref<Widgets::Label> labelChange, labelPrice;

  void Refresh() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // What differs in wording and price between the two kinds of name. It is returned by value and
  // priceKey is a bare pointer that owns nothing, so the key must be a string literal or other
  // storage that outlives the call.
  struct Texts {
    int32_t title, warning, taken, confirm;
    const char* priceKey;
  };
  // Pure in this class, so it cannot be used while the base is being constructed. Setup that needs
  // the texts has to wait for FirstActivation.
  virtual Texts NameTexts() const = 0;
  // The name now in force, returned as a copy. It is the value the input must differ from for a
  // change to make sense.
  virtual std::string Current() const = 0;
  // A local refusal's toast text, 0 when the input may be checked by the server.
  virtual int32_t LocalRefusal(const std::string& text) const = 0;
  // The answer comes through a callback, and the player may have edited the input by then. The
  // text is handed over again to SendChange, so the checked name and the changed name agree only
  // when the caller carries the same string through both steps. A true answer means the name is in
  // use.
  virtual void SendCheck(const std::string& text, std::function<void(bool taken)> onAnswer) = 0;
  virtual void SendChange(const std::string& text, std::function<void()> onChanged) = 0;
  // Has a body here, so the plain name keeps the shared behaviour while the short name overrides
  // it to strip spaces first.
  virtual void OnInputChange();
  void FirstActivation() override;
  void OnClickChange();
  // The change went through: the button greys until the input differs again.
  void OnChangeName();
  // Takes no argument: what tells the price of a name from that of a short name is the priceKey
  // given by NameTexts().
  int64_t PriceOf() const;
};

class UiGuildSettingName : public UiGuildSettingNameBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingName";
  UiGuildSettingName() = default;
  UiGuildSettingName(const UiGuildSettingName&) = default;
  // OnClickChange is protected in the base, so this is the public way in. The short name has its
  // own under another name, and both start the same flow.
  void OnClickChangeGuildName() { OnClickChange(); }

 protected:
  Texts NameTexts() const override;
  std::string Current() const override;
  int32_t LocalRefusal(const std::string& text) const override;
  void SendCheck(const std::string& text, std::function<void(bool taken)> onAnswer) override;
  void SendChange(const std::string& text, std::function<void()> onChanged) override;
};

class UiGuildSettingShortName : public UiGuildSettingNameBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingShortName";
  UiGuildSettingShortName() = default;
  UiGuildSettingShortName(const UiGuildSettingShortName&) = default;
  void OnClickChangeGuildShortName() { OnClickChange(); }

 protected:
  Texts NameTexts() const override;
  std::string Current() const override;
  int32_t LocalRefusal(const std::string& text) const override;
  void SendCheck(const std::string& text, std::function<void(bool taken)> onAnswer) override;
  void SendChange(const std::string& text, std::function<void()> onChanged) override;
  // Spaces never stay in a short name.
  void OnInputChange() override;
};

// One language the guild may speak.
class UiGuildSettingLanguageItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingLanguageItem";
  UiGuildSettingLanguageItem() = default;
  UiGuildSettingLanguageItem(const UiGuildSettingLanguageItem& other);

  Engine::Ref<Widgets::Label> label;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggle;

  // The first argument is the key that Language() gives back later; the second is only for
  // display. Swapping them compiles without complaint, as both are strings.
  void Set(const std::string& language, const std::string& text);
  // Returns a reference into the item, so it follows the next Set and dies with the item. Copy the
  // string if it has to live longer, for instance inside a callback.
  const std::string& Language() const { return _language; }
  const Engine::Ref<DevKit_::Toggle_::ElementToggle>& Toggle() const { return toggle; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _language;
};

class UiGuildSettingLanguage : public UiGuildSettingSection {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingLanguage";
  UiGuildSettingLanguage() = default;
  UiGuildSettingLanguage(const UiGuildSettingLanguage& other);

  Engine::Ref<Widgets::Widget> widgetContents;
  Engine::Ref<UiGuildSettingLanguageItem> itemTemplate;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroup;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply;
  Engine::Ref<Widgets::Label> labelApply;

  void Refresh() override;
  void OnClickApply();
  // Read-only view of the section's own list. The reference stays good, but iterators into it do
  // not survive a rebuild of the items.
  const std::vector<Engine::Ref<UiGuildSettingLanguageItem>>& Items() const { return _items; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void FirstActivation() override;

 private:
  std::vector<Engine::Ref<UiGuildSettingLanguageItem>> _items;
  int _baseHeight = 0;
  // A float beside an int base height: a sum of the two is a float and loses its fraction when
  // stored in an int.
  float _cellHeight = 0;
};

// The flag and code of one country; a touch opens the country picker.
class UiGuildSettingFlagChangeItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingFlagChangeItem";
  UiGuildSettingFlagChangeItem() = default;
  UiGuildSettingFlagChangeItem(const UiGuildSettingFlagChangeItem& other);

  std::vector<Engine::Ref<Widgets::Sprite>> spriteFlags;
  std::vector<Engine::Ref<Widgets::Label>> labelCodes;
  Engine::Ref<DevKit_::Button_::ElementButton> button;

  // One string serves both the flag sprites and the code labels, so the picture and the letters
  // cannot disagree about the country.
  void Set(const std::string& flag);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiGuildSettingFlag : public UiGuildSettingSection {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingFlag";
  UiGuildSettingFlag() = default;
  UiGuildSettingFlag(const UiGuildSettingFlag& other);

  Engine::Ref<UiGuildSettingFlagChangeItem> flagItem;

  // Forwards to the named method so that folding the section and an outside caller that knows the
  // country has changed go through the same code.
  void Refresh() override { RefreshCountryFlag(); }
  void RefreshCountryFlag();
  void OnClickChangeGuildCountry();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void FirstActivation() override;
};

// The social link section: the page never shows it and its apply button
// changes nothing.
class UiGuildSettingSocial : public UiGuildSettingSection {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingSocial";
  UiGuildSettingSocial() = default;
  UiGuildSettingSocial(const UiGuildSettingSocial& other);

  Engine::Ref<Widgets::Label> labelCaption;
  Engine::Ref<Widgets::InputField> input;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply;
  Engine::Ref<Widgets::Label> labelApply;

  void OnClickChangeGuildSocial() {}
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void FirstActivation() override;
};

class UiGuildSetting : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSetting";
  static constexpr int32_t kTextTitle = 101298;
  UiGuildSetting() = default;
  UiGuildSetting(const UiGuildSetting& other);

  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiGuildSettingInstruction> instruction;
  Engine::Ref<UiGuildSettingRecruit> recruit;
  Engine::Ref<UiGuildSettingRankName> rankName;
  Engine::Ref<UiGuildSettingName> name;
  Engine::Ref<UiGuildSettingShortName> shortName;
  Engine::Ref<UiGuildSettingFlag> flag;
  Engine::Ref<UiGuildSettingLanguage> language;
  Engine::Ref<UiGuildSettingSocial> social;

  void SetContent();
  void Reposition(int index, bool change);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Builds a new vector of base references on each call. Changing that vector leaves the page as
  // it was, but the references still lead to the page's own sections. A section added to the page
  // also has to be added here, or code that walks this list will pass it by.
  std::vector<Engine::Ref<UiGuildSettingSection>> Sections() const;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildSetting
