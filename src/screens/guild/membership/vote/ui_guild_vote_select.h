/*
 * Declares the cells, the popup and the page through which one guild vote is shown. The page and
 * the popup each take the vote as a GuildVoteInfo through their own SetContent and keep the cells
 * they show in private lists, readable through const accessors. The page has one cell type for
 * choices that can be toggled and another for counted results, each with its own template, and a
 * mode flag that tells which view is on. Public Ref fields are the parts a template fills in; the
 * underscored members are runtime state. Data records are forward declared, so including this
 * header does not bring in their definitions.
 */
#pragma once
// One guild vote: a member who may vote and has not voted sees the choices
// as toggles and casts the vote; everyone else, and everyone once the vote
// ended, sees the count of every choice. The participants popup lists who
// may vote; a manager shares the result to the guild chat; the shell's
// top-right button switches between the texts as written and translated.
// Open it as a content page without title, then call SetContent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Data::Source::Packet {
struct AccountSummary;
// Incomplete in this header: references and a smart pointer to it can be declared here, but code
// that reads its fields or destroys one needs the record header as well.
struct GuildVoteInfo;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Scene::Ui::Content::Guild::GuildVote {

class UiGuildVoteSelectVoteItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiGuildVoteSelectVoteItem";
  // Spelled out because declaring the copy constructor below suppresses the default constructor
  // that the compiler would otherwise supply.
  UiGuildVoteSelectVoteItem() = default;
  UiGuildVoteSelectVoteItem(const UiGuildVoteSelectVoteItem& other);

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggle;
  Engine::Ref<Widgets::Label> labelText;

  void Set(const std::string& text, bool chosen);
  void Set(const std::string& text);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiGuildVoteSelectResultItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiGuildVoteSelectResultItem";
  UiGuildVoteSelectResultItem() = default;
  UiGuildVoteSelectResultItem(const UiGuildVoteSelectResultItem& other);

  Engine::Ref<Widgets::Label> labelText, labelCount;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressBar;

  void Set(const std::string& text, int32_t count, int32_t total);
  void Set(const std::string& text);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupGuildVoteParticipantsItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiPopupGuildVoteParticipantsItem";
  UiPopupGuildVoteParticipantsItem() = default;
  UiPopupGuildVoteParticipantsItem(const UiPopupGuildVoteParticipantsItem& other);

  Engine::Ref<Widgets::Label> labelName, labelPowerTitle, labelPowerValue, labelNation;
  Engine::Ref<Widgets::Sprite> spriteFlag;
  Engine::Ref<UiCommanderProfile> commanderProfile;

  void Set(const Zov::Data::Source::Packet::AccountSummary& member);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupGuildVoteParticipants : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiPopupGuildVoteParticipants";
  UiPopupGuildVoteParticipants() = default;
  UiPopupGuildVoteParticipants(const UiPopupGuildVoteParticipants& other);
  ~UiPopupGuildVoteParticipants() override;

  Engine::Ref<Widgets::Label> labelTitle, labelConfirm;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonConfirm;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiPopupGuildVoteParticipantsItem> itemTemplate;

  void SetContent(const Zov::Data::Source::Packet::GuildVoteInfo& vote);
  // Hands out the popup's own list, not a copy: the reference follows later changes of the rows
  // and must not outlive the popup. The page's VoteItems and ResultItems work the same way.
  const std::vector<Engine::Ref<UiPopupGuildVoteParticipantsItem>>& Rows() const { return _rows; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiPopupGuildVoteParticipantsItem>> _rows;
  // Kept as a member so that work still pending can be cancelled through it, which a discarded
  // handle would not allow.
  Rx::Disposable _layoutLater;
};

class UiGuildVoteSelect : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiGuildVoteSelect";
  static constexpr const char* kSpriteTranslate = "icon_chat_renwel_01";
  static constexpr const char* kSpriteTranslated = "icon_chat_renwel_09";
  // Constructor and destructor are only declared here because _vote is a unique_ptr to a type that
  // is incomplete in this header. Both have to be defined where GuildVoteInfo is complete;
  // defaulting them inline would make including files fail to compile.
  UiGuildVoteSelect();
  // Must be written by hand: the unique_ptr in _vote cannot be copied, so a defaulted copy
  // constructor would be deleted.
  UiGuildVoteSelect(const UiGuildVoteSelect& other);
  ~UiGuildVoteSelect() override;

  Engine::Ref<Widgets::Label> labelTitle, labelStatus, labelDescription, labelChoicesCaption, labelType;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonParticipants;
  Engine::Ref<Widgets::Label> labelParticipants;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroup;
  Engine::Ref<UiGuildVoteSelectVoteItem> voteItemTemplate;
  Engine::Ref<UiGuildVoteSelectResultItem> resultItemTemplate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonShare, buttonVote;
  Engine::Ref<Widgets::Label> labelShare, labelVote;

  void SetContent(const Zov::Data::Source::Packet::GuildVoteInfo& vote);
  void Refresh();
  void OnClickContentPageRightTopButton();
  bool IsResultMode() const { return _isResultMode; }
  bool IsTranslateMode() const { return _isTranslateMode; }
  const std::vector<Engine::Ref<UiGuildVoteSelectVoteItem>>& VoteItems() const { return _voteItems; }
  const std::vector<Engine::Ref<UiGuildVoteSelectResultItem>>& ResultItems() const { return _resultItems; }

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopTimer();
  // The status label: the end of an ended vote, else its countdown.
  void ShowStatus();
  void ClearCells();
  void SetShellButton(const char* sprite);
  void OnVote();
  void OnShare();
  void OnParticipants();
  void OnTranslated(const std::string& translation);
  // Owned by the page alone and empty on a new page, so code that can run before SetContent has to
  // allow for null.
  std::unique_ptr<Zov::Data::Source::Packet::GuildVoteInfo> _vote;
  std::vector<std::string> _items;
  std::vector<Engine::Ref<UiGuildVoteSelectVoteItem>> _voteItems;
  std::vector<Engine::Ref<UiGuildVoteSelectResultItem>> _resultItems;
  // Starts as true: until something changes it, IsResultMode reports the view with counts, not the
  // one with toggles.
  bool _isResultMode = true;
  bool _isTranslateMode = false;
  bool _isTranslating = false;
  Vantel::Utility::ITimerPtr _timer;
  // Three separate handles, so that one subscription can be ended without touching the other two.
  Rx::Disposable _everySecond, _onEnd, _resetLater;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildVote
