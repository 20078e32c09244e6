#pragma once
// Captains drawn by two pooled icons: the square icon (portrait, grade
// frame, tier badge, kind, level, stars, job position, and pieces owned
// against pieces needed) and the taller card of the captain lists (the
// same picture with the name, the star-up and skill-up hints and the grey
// look of a captain not yet recruited); and the widgets of a captain
// blueprint picture.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class Table;
}  // namespace Widgets
namespace Zov::Table {
struct hero_baseTableItem;
}

class XUIGrayScaler;

namespace Zov::Scene::Ui {

class UiIconCaptain : public UiIcon {
 public:
  static constexpr const char* kTemplateName = "UiIconCaptain";
  // "Recruit".
  static constexpr int32_t kTextRecruitment = 102438;

  UiIconCaptain() = default;
  UiIconCaptain(const UiIconCaptain&) = default;

  static IconHandle<UiIconCaptain> Get();

  Engine::Ref<Widgets::Widget> widgetRoot;
  // Become SpriteBackground and SpriteIcon.
  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Widget> widgetDetails;
  Engine::Ref<Widgets::Sprite> spriteRate;
  Engine::Ref<Widgets::Sprite> spriteSkill;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Sprite> spritePosition;
  Engine::Ref<Widgets::Sprite> spriteBottomBg;
  Engine::Ref<Widgets::Table> tableStarRoot;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteStar;
  Engine::Ref<Widgets::Widget> widgetRecruitment;
  Engine::Ref<Widgets::Label> labelNeedItem;
  Engine::Ref<Widgets::Sprite> spriteRecruitment;
  Engine::Ref<Widgets::Label> labelRecruitment;
  Engine::Ref<Widgets::Sprite> spriteUnknown;
  Engine::Ref<XUIGrayScaler> grayScaler;
  // The hero_base key last set by key; none at first.
  std::optional<std::string> heroKey;

  Engine::Ref<UiIconCaptain> Set(const std::string& key, int32_t level, int32_t position);
  Engine::Ref<UiIconCaptain> Set(const Zov::Table::hero_baseTableItem* row, int32_t level, int32_t position);
  // With the pieces the inventory holds against the pieces the row needs.
  Engine::Ref<UiIconCaptain> SetWithNeedItemCount(const std::string& key, int32_t level);
  Engine::Ref<UiIconCaptain> SetWithNeedItemCount(const Zov::Table::hero_baseTableItem* row, int32_t level);
  Engine::Ref<UiIconCaptain> SetOptionGrayScale(bool isGray);
  Engine::Ref<UiIconCaptain> SetOptionShowDetail(bool isShow);
  Engine::Ref<UiIconCaptain> SetOptionShowStar(bool isShow);
  Engine::Ref<UiIconCaptain> SetOptionShowNeedNum(bool isShow);
  Engine::Ref<UiIconCaptain> SetOptionShowLevel(bool isShow);
  Engine::Ref<UiIconCaptain> SetOptionShowKind(bool isShow);

  void SetProfileUI(const Zov::Table::hero_baseTableItem* row, int32_t level, int32_t position);
  void SetNeedItemUI(int64_t owned, int64_t needed);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void ForgetLastUse() override;

 private:
  // The strip behind the stars or the piece count goes only when both are hidden.
  void ApplyBottomStrip();
};

class UiIconCaptainCard : public UiIcon {
 public:
  static constexpr const char* kTemplateName = "UiIconCaptainCard";
  // "Skill up".
  static constexpr int32_t kTextSkillUp = 105268;
  using HeroFlags = Zov::Data::Source::Packet::hero::HeroFlags;

  UiIconCaptainCard() = default;
  UiIconCaptainCard(const UiIconCaptainCard&) = default;

  static IconHandle<UiIconCaptainCard> Get();

  Engine::Ref<Widgets::Widget> widgetProfile;
  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Sprite> spriteSkill;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteStar;
  Engine::Ref<Widgets::Widget> widgetDetails;
  Engine::Ref<Widgets::Sprite> spriteRate;
  Engine::Ref<Widgets::Sprite> spritePosition;
  Engine::Ref<Widgets::Widget> widgetSkillUp;
  Engine::Ref<Widgets::Label> labelSkillUp;
  Engine::Ref<Widgets::Widget> widgetLevel;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Widget> widgetNeedItem;
  Engine::Ref<Widgets::Label> labelNeedItem;
  Engine::Ref<Widgets::Widget> widgetRecruitment;
  Engine::Ref<Widgets::Label> labelRecruitment;
  Engine::Ref<Widgets::Widget> widgetStarUp;
  // The hint placed on the next star.
  Engine::Ref<Widgets::Widget> widgetAfterStar;
  std::optional<std::string> heroKey;

  // Without a row the card shows itself as made, without upgrade hints.
  Engine::Ref<UiIconCaptainCard> Set(const Zov::Table::hero_baseTableItem* row, int32_t level, int32_t position,
                                     HeroFlags flags, const std::string& name);
  Engine::Ref<UiIconCaptainCard> SetWithNeedItemCount(const Zov::Table::hero_baseTableItem* row, int32_t level,
                                                      int32_t position, HeroFlags flags, const std::string& name,
                                                      bool isRecruited, bool isStarUp, bool isSkillUp);
  Engine::Ref<UiIconCaptainCard> SetUnknown();
  Engine::Ref<UiIconCaptainCard> SetOptionShowDetail(bool isShow);

  void SetProfileUI(const Zov::Table::hero_baseTableItem* row, int32_t star, int32_t level, int32_t position,
                    HeroFlags flags, const std::string& name);
  void HideUpgradeUI();
  void ShowUpgradeUI(int64_t owned, int64_t needed, int32_t star, bool isRecruited, bool isStarUp, bool isSkillUp);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void ForgetLastUse() override;

 private:
  Engine::Ref<XUIGrayScaler> _grayScaler;
};

// The widgets of a captain blueprint picture; not pooled.
class UiIconCaptainBlueprint : public Vantel::Framework::UI::UiFrame {
 public:
  UiIconCaptainBlueprint() = default;
  UiIconCaptainBlueprint(const UiIconCaptainBlueprint&) = default;

  Engine::Ref<Widgets::Widget> widgetBlueprint;
  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Sprite> spriteDeco;

  Engine::Ref<Widgets::Sprite> SpriteIcon() const { return spriteIcon; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui
