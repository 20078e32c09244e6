#pragma once
// The guild's settings as a stack of folding sections, each shown only to a
// member who may change it and each re-read from the client state whenever
// it folds or unfolds: the introduction, the recruitment conditions and the
// rank names. Open it as a content page titled 101298, then call SetContent.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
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

namespace Zov::Scene::Ui::Content::Guild::GuildSetting {

// One folding section: its own toggle, its title in every look, and its
// contents read again on every fold or unfold.
class UiGuildSettingSection : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingSection";
  UiGuildSettingSection() = default;
  UiGuildSettingSection(const UiGuildSettingSection& other);

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggle;
  std::vector<Engine::Ref<Widgets::Label>> labelTitles;

  virtual void Refresh() {}
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Texts, limits and handlers, once.
  virtual void FirstActivation() {}
  void SetTitle(int32_t text);
  void OnEnable() override;

 private:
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
  std::vector<Engine::Ref<Widgets::Sprite>> spriteValid, spriteInvalid;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply;
  Engine::Ref<Widgets::Label> labelApply;

  void Refresh() override;
  void OnClickChangeGuildRankName();
  // Whether input k's text may be sent, as its markers show it.
  bool IsValid(size_t k) const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void FirstActivation() override;

 private:
  void Check(size_t k);
  int32_t _minLength = 0;
};

class UiGuildSettingRecruit : public UiGuildSettingSection {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingRecruit";
  static constexpr int32_t kMaxLevel = 30;
  static constexpr int64_t kMaxForce = 999'999'999;
  UiGuildSettingRecruit() = default;
  UiGuildSettingRecruit(const UiGuildSettingRecruit& other);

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

  void SetContent();
  void Reposition(int index, bool change);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiGuildSettingSection>> Sections() const;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildSetting
