#pragma once
// The card of the guild a guild mail is about: emblem, short name and name,
// and, for an invitation, its power, leader, members and nation beside them.
#include <cstdint>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
struct MailGuildInfo;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

class UiFrameGuildInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameGuildInfo";
  static constexpr int32_t kTextPower = 101925;
  static constexpr int32_t kTextLeader = 101428;
  static constexpr int32_t kTextMembers = 101296;
  static constexpr int32_t kTextNation = 101362;

  UiFrameGuildInfo() = default;
  UiFrameGuildInfo(const UiFrameGuildInfo& other);
  ~UiFrameGuildInfo() override;

  Engine::Ref<Widgets::Sprite> spriteSymbol;
  Engine::Ref<Widgets::Label> labelShortName, labelName;
  Engine::Ref<Widgets::Widget> widgetLeft, widgetRight;
  Engine::Ref<Widgets::Label> labelPowerCaption, labelPower, labelLeaderCaption, labelLeader;
  Engine::Ref<Widgets::Label> labelMembersCaption, labelMembers, labelNationCaption;
  Engine::Ref<Widgets::Sprite> spriteFlag;

  // Both side zones shown.
  void Invite(const Data::Source::Packet::MailGuildInfo& guild);
  // Both side zones hidden; their values are filled all the same.
  void Deport(const Data::Source::Packet::MailGuildInfo& guild);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Fill(const Data::Source::Packet::MailGuildInfo& guild, bool sides);
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
