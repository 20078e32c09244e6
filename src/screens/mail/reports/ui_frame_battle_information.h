/*
 * Declares the summary frame of a war report and the smaller profile strip that it uses once per
 * side. Their public references are filled from a template, and the setters take a side, turn it
 * into an array position and return the frame, so calls can be chained. The page sets a callback
 * for the arrows, gives a finished summary to Apply, and applies a new one when the callback asks
 * for a step.
 */
#pragma once
// The head of a war report: both sides next to each other (the owner's on the
// left), each with its result, the chosen participant's names, place and lost
// power, a strip of three pictures, a member counter with arrows, and below
// either the ship figures or a plain text. The frame is passive: it shows the
// texts it is given, and its arrows only ask the page for a step.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
// Named only, since this header just holds references to them; the .cpp includes their full
// definitions.
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

// Apply takes it by reference, so the name is enough here.
struct MailWarSummary;

// One side's three pictures. Each place shows a commander's portrait, a guild emblem or nothing,
// and the setters keep the first two from appearing together.
class UiFrameBattleInformationProfile : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  // The name under which the type is registered for templates.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleInformationProfile";

  UiFrameBattleInformationProfile() = default;
  UiFrameBattleInformationProfile(const UiFrameBattleInformationProfile& other);
  ~UiFrameBattleInformationProfile() override;

  // Three each, by place: left, centre, right.
  std::vector<Engine::Ref<UiCommanderProfile>> commanderIcon;
  // Switched on and off as a whole, while spriteGuildEmblem at the same place receives the
  // picture.
  std::vector<Engine::Ref<Widgets::Widget>> widgetGuildEmblem;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteGuildEmblem;

  // The place is 0, 1 or 2. For any other number, or a place the template lacks, this and the two
  // setters below do nothing.
  void SetCommanderProfile(int32_t place, const std::string& picture, const std::string& skinAccountId);
  void SetGuildMark(int32_t place, const std::string& emblem);
  void SetEmpty(int32_t place);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Holds the widgets of both sides but no report data: apart from the callback, everything it knows
// is already in its labels and icons.
class UiFrameBattleInformation : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleInformation";
  // Used as an index into the arrays by side, so the numbers must not change.
  enum class Locate : int32_t { Left = 0, Right = 1 };
  // Picks which of widgetText and widgetBattleshipInformation is visible.
  enum class BottomInformationType : int32_t { Text = 0, BattleShip = 1 };
  // Member and Leader each have an icon; Single has none. Unlike Locate, these numbers are only
  // compared and never index an array.
  enum class CommanderState : int32_t { Leader = 0, Member = 1, Single = 2 };
  // Cast to the strip's place number, and Apply casts 0 to 2 back to it, so the values must stay
  // without gaps.
  enum class ProfileLocate : int32_t { Left = 0, Center = 1, Right = 2 };

  // Keys of the localized texts that Awake looks up for the titles. They are read there once, not
  // when a summary is applied.
  static constexpr int32_t kTextTeamTotal = 104818;
  static constexpr int32_t kTextDestruction = 102750;
  static constexpr int32_t kTextDeparture = 103619;
  static constexpr int32_t kTextDamaged = 104783;
  static constexpr int32_t kTextRestore = 104784;
  static constexpr int32_t kTextDisrepair = 102752;
  static constexpr int32_t kTextDestroy = 102753;
  // The text labelText carries until SetBottomText gives it another.
  static constexpr int32_t kTextBottom = 300250;

  UiFrameBattleInformation() = default;
  // Copies the widget references but not the callback, so a copy's arrows do nothing until
  // SetOnMoveNextInformation is called on it.
  UiFrameBattleInformation(const UiFrameBattleInformation& other);
  ~UiFrameBattleInformation() override;

  // Two each, by side.
  std::vector<Engine::Ref<Widgets::Label>> labelResult;
  // One title serves both sides, while the values beside it are kept per side; the ship figures
  // below follow the same pattern.
  Engine::Ref<Widgets::Label> labelTeamTotalTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelTeamTotalValue;
  // With widgetRight, one half of the upper part each, switched by SetTopInformationActive.
  Engine::Ref<Widgets::Widget> widgetLeft;
  std::vector<Engine::Ref<UiFrameBattleInformationProfile>> uiframeProfiles;
  std::vector<Engine::Ref<Widgets::Widget>> widgetMemberCount;
  std::vector<Engine::Ref<Widgets::Label>> labelMemberCount;
  std::vector<Engine::Ref<Widgets::Widget>> widgetMemberIcon;
  std::vector<Engine::Ref<Widgets::Widget>> widgetLeaderIcon;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteStationIcon;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteAssembleIcon;
  // Indexed by side and not by direction: buttonLeft holds the step-back arrow of each side,
  // buttonRight the step-forward one.
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonLeft;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonRight;
  std::vector<Engine::Ref<Widgets::Label>> labelPosition;
  std::vector<Engine::Ref<Widgets::Label>> labelGuildShortName;
  std::vector<Engine::Ref<Widgets::Label>> labelNickname;
  std::vector<Engine::Ref<Widgets::Label>> labelLossPower;
  Engine::Ref<Widgets::Widget> widgetRight;
  Engine::Ref<Widgets::Widget> widgetBattleshipInformation;
  Engine::Ref<Widgets::Label> labelDestructionTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelDestructionValue;
  Engine::Ref<Widgets::Label> labelDepartureTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelDepartureValue;
  Engine::Ref<Widgets::Label> labelDamagedTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelDamagedValue;
  Engine::Ref<Widgets::Label> labelRestoreTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelRestoreValue;
  Engine::Ref<Widgets::Label> labelDisrepairTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelDisrepairValue;
  Engine::Ref<Widgets::Label> labelDestroyTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelDestroyValue;
  Engine::Ref<Widgets::Widget> widgetText;
  Engine::Ref<Widgets::Label> labelText;

  using MoveNext = std::function<void(Locate, int32_t)>;

  // Shows one kind of lower part and hides the other.
  UiFrameBattleInformation& SetBottomInformationActive(BottomInformationType kind);
  UiFrameBattleInformation& SetBottomText(const std::string& text);
  UiFrameBattleInformation& SetTeamTotalShipCount(Locate side, const std::string& text);
  UiFrameBattleInformation& SetTopInformationActive(Locate side, bool shown);
  UiFrameBattleInformation& SetOnMoveNextInformation(MoveNext callback);
  UiFrameBattleInformation& SetTopInformation(Locate side, const std::string& result,
                                              const std::optional<std::pair<int32_t, int32_t>>& position,
                                              const std::string& guildShortName, const std::string& nickname,
                                              int64_t lostPower, int32_t index, int32_t count, bool isTeam,
                                              bool isLeader);
  UiFrameBattleInformation& SetResult(Locate side, const std::string& text);
  UiFrameBattleInformation& SetPosition(Locate side, const std::optional<std::pair<int32_t, int32_t>>& position);
  // The pointer may be null, which hides the position just as an empty optional does.
  UiFrameBattleInformation& SetPosition(Locate side, const std::vector<int32_t>* location);
  UiFrameBattleInformation& SetGuildShortName(Locate side, const std::string& shortName);
  UiFrameBattleInformation& SetNickname(Locate side, const std::string& name);
  // A team's losses are a sum of its members' and may pass 32 bits.
  UiFrameBattleInformation& SetLostPower(Locate side, int64_t lostPower);
  // The index counts from 0 and is expected to be below count.
  UiFrameBattleInformation& SetMember(Locate side, int32_t index, int32_t count);
  UiFrameBattleInformation& SetCommanderStateIcon(Locate side, CommanderState state);
  UiFrameBattleInformation& SetKillRate(Locate side, const std::string& text);
  UiFrameBattleInformation& SetDeartureShipCount(Locate side, const std::string& text);
  UiFrameBattleInformation& SetDamagedShipCount(Locate side, const std::string& text);
  UiFrameBattleInformation& SetRestoreShipCount(Locate side, const std::string& text);
  UiFrameBattleInformation& SetDisrepairShipCount(Locate side, const std::string& text);
  UiFrameBattleInformation& SetDestoryShipCount(Locate side, const std::string& text);
  UiFrameBattleInformation& SetBottomInformation(Locate side, const std::string& killRate,
                                                 const std::string& departure, const std::string& damaged,
                                                 const std::string& restore, const std::string& disrepair,
                                                 const std::string& destroy);
  UiFrameBattleInformation& SetCommanderProfile(Locate side, ProfileLocate place, const std::string& picture,
                                                const std::string& skinAccountId);
  UiFrameBattleInformation& SetGuildMark(Locate side, ProfileLocate place, const std::string& emblem);
  UiFrameBattleInformation& SetEmptyProfile(Locate side, ProfileLocate place);

  // Both sides of a worked-out summary, through the operations above.
  UiFrameBattleInformation& Apply(const MailWarSummary& summary);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Has to run before the arrows respond, as it gives them their handlers.
  void Awake() override;
  // Every value shown is this opening's: they go with it.
  void OnClose() override;
  // Shows both halves again, whatever was hidden before.
  void OnEnable() override;

 private:
  // The step is -1 for a left arrow and +1 for a right one.
  void Step(Locate side, int32_t step);
  // Empty until the page sets it, and tested before each call.
  MoveNext _onMoveNextInformation;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
