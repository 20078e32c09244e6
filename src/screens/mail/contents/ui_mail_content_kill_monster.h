#pragma once
// The page of one attack on a map monster: a banner and the battle result
// (the attacker, the target with its level, place and health, and the
// figures), filled from the mail's account and kill records.
#include <string>

#include "ui/framework/ui_page_for_zov.h"
#include "screens/mail/popup/i_ui_popup_mail_frame.h"

namespace Widgets {
class ScrollView;
class Table;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
struct KillInfo;
struct mailAccoutInfo;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Scene::Ui::Content::Mail::Mail {
class UiFrameBanner;
class UiFrameBattleMonsterResult;
}  // namespace Zov::Scene::Ui::Content::Mail::Mail

namespace Zov::Scene::Ui::Content::Mail::Mail::KillMonster {

// The attacker's side of the result.
class ExtensionMailAccountInfo {
 public:
  // "[guild]nickname", or the nickname alone without a guild; both shown as text.
  static std::string AttackerName(const Zov::Data::Source::Packet::mailAccoutInfo& info);
  static void FillUi(const Zov::Data::Source::Packet::mailAccoutInfo& info, const std::string& mailId,
                     UiFrameBattleMonsterResult& frame);
};

// The target's side and the battle figures.
class ExtensionKillInfo {
 public:
  static constexpr int32_t kTextKillRate = 102778;
  static constexpr int32_t kTextDamagedShips = 102752;
  static constexpr int32_t kTextDeadShips = 102753;
  // Always one decimal: "40.0%".
  static std::string KillRateText(float killRate);
  static void FillUi(const Zov::Data::Source::Packet::KillInfo& info, UiFrameBattleMonsterResult& frame);
};

class UiMailContentKillMonster : public Zov::Scene::Ui::UiPageForZov, public IUiPopupMailFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.KillMonster.UiMailContentKillMonster";
  static constexpr const char* kBannerAtlas = "_mail";

  UiMailContentKillMonster() = default;
  UiMailContentKillMonster(const UiMailContentKillMonster& other);
  ~UiMailContentKillMonster() override;

  Engine::Ref<Widgets::ScrollView> uiscrollviewContent;
  Engine::Ref<Widgets::Table> tableContent;

  void SetData(const std::string& mail_id) override;
  Engine::Ref<UiFrameBanner> BannerFrame() const { return _frameBanner; }
  Engine::Ref<UiFrameBattleMonsterResult> ResultFrame() const { return _frameBattleMonsterResult; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  template <class TUiFrame>
  Engine::Ref<TUiFrame> CreateContent(Engine::Ref<TUiFrame>& field);
  Engine::Ref<UiFrameBanner> _frameBanner;
  Engine::Ref<UiFrameBattleMonsterResult> _frameBattleMonsterResult;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::KillMonster
