/*
 * Declares the text blocks that a report page fills and stacks, along with the plain data that
 * feeds two of them. Setters return the block itself so that calls can be chained, and those that
 * change the content's size also write the block's height. Three classes own a pool of rows copied
 * from a template field. The pool is created on demand and is not copied with the frame, so each
 * copy grows its own rows.
 */
#pragma once
// The text blocks of the report pages, each sizing itself to its content
// after every change so that a page can stack them: a titled list of
// categories with title-value rows, a player block (picture, name, place and
// rows), and a plain titled text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Scene::Ui::Utility {
// Only declared here, while unique_ptr needs the full type to destroy a pool. The classes that own
// one therefore define their constructors and destructor in the .cpp file; defaulting them in the
// header would break files that include it alone.
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

// One title-value line inside a category. It has no height logic; UiFrameTextCategoryItem
// multiplies the number of lines by the grid's cell height.
class UiFrameTextCategoryInformationItem : public Vantel::Framework::UI::UiFrame,
                                           public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameTextCategoryInformationItem";

  UiFrameTextCategoryInformationItem() = default;
  UiFrameTextCategoryInformationItem(const UiFrameTextCategoryInformationItem& other);
  ~UiFrameTextCategoryInformationItem() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelValue;

  UiFrameTextCategoryInformationItem& Set(const std::string& title, const std::string& value);
  // Changes the value label, not the title.
  UiFrameTextCategoryInformationItem& SetValueColor(const Engine::Color& color);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// One line of a category as plain data, so a page can build its lists without touching any widget.
struct CategoryInformationData {
  // The colour defaults to opaque white. It is written to the row every time, so a reused row does
  // not keep the colour of an earlier entry.
  CategoryInformationData(std::string title, std::string value, Engine::Color color = Engine::Color(1, 1, 1, 1))
      : InformationTitle(std::move(title)), InformationValue(std::move(value)), ValueColor(color) {}
  std::string InformationTitle;
  std::string InformationValue;
  Engine::Color ValueColor;
};

// A header with an optional block of rows beneath it. It computes its own height, which
// UiFrameTextInformation then adds up, so the rows must be set before the list is measured.
class UiFrameTextCategoryItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameTextCategoryItem";

  UiFrameTextCategoryItem();
  UiFrameTextCategoryItem(const UiFrameTextCategoryItem& other);
  ~UiFrameTextCategoryItem() override;

  // Each of these is re-anchored after the item's height changes.
  std::vector<Engine::Ref<Widgets::Sprite>> spriteBackgrounds;
  Engine::Ref<Widgets::Widget> widgetCategory;
  Engine::Ref<Widgets::Label> labelCategoryName;
  Engine::Ref<Widgets::Label> labelCategoryValue;
  Engine::Ref<Widgets::Widget> widgetInformation;
  Engine::Ref<UiFrameTextCategoryInformationItem> rowTemplate;
  Engine::Ref<Widgets::Grid> gridInformation;
  // Space below the rows, added to the height only while the rows' block is shown.
  int _marginBottom = 0;

  // Texts only; the height is left as it was, and SetCategoryInformations is the call that updates
  // it.
  UiFrameTextCategoryItem& SetCategoryTitle(const std::string& title, const std::string& value);
  // None or an empty list hides the rows' block.
  UiFrameTextCategoryItem& SetCategoryInformations(const std::optional<std::vector<CategoryInformationData>>& informations);
  Engine::Ref<Widgets::Widget> Widget() const;
  // The height last written to the item's own widget, or 0 if it has none.
  int WidgetHeight() const;
  std::vector<Engine::Ref<UiFrameTextCategoryInformationItem>> Rows() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsurePool();
  // Null until EnsurePool finds a rowTemplate; the code that uses it checks for that.
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameTextCategoryInformationItem>> _pool;
};

// A title above a stack of categories. The rows of this list are whole UiFrameTextCategoryItem
// frames, each with a pool of its own, so pools nest two deep.
class UiFrameTextInformation : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameTextInformation";
  struct CategoryData {
    std::string CategoryTitle;
    std::string CategoryValue;
    // No value and an empty list mean the same here: the category shows its header alone.
    std::optional<std::vector<CategoryInformationData>> Informations;
  };

  UiFrameTextInformation();
  UiFrameTextInformation(const UiFrameTextInformation& other);
  ~UiFrameTextInformation() override;

  Engine::Ref<Widgets::Sprite> spriteBackground;
  Engine::Ref<Widgets::Widget> widgetTitle;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Table> tableCategory;
  Engine::Ref<UiFrameTextCategoryItem> categoryTemplate;

  UiFrameTextInformation& SetTitle(const std::string& title);
  // A shorthand for a list of one; like SetCategories it replaces what was shown before.
  UiFrameTextInformation& SetCategory(const std::optional<CategoryData>& category);
  UiFrameTextInformation& SetCategories(const std::optional<std::vector<CategoryData>>& categories);
  // The categories now on show, in a new vector of references; changing that vector does not
  // change the list.
  std::vector<Engine::Ref<UiFrameTextCategoryItem>> Categories() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsurePool();
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameTextCategoryItem>> _pool;
};

// One title-value line of the player block. Unlike the category line it has no colour setter.
class UiFrameUserInformationItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameUserInformationItem";

  UiFrameUserInformationItem() = default;
  UiFrameUserInformationItem(const UiFrameUserInformationItem& other);
  ~UiFrameUserInformationItem() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelValue;

  UiFrameUserInformationItem& Set(const std::string& title, const std::string& value);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The player block. A reused one is filled in this order: SetDefault, then the setters in any
// order, as each updates its own part. Rows pile up until the next SetDefault.
class UiFrameUserProfileAndInformation : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameUserProfileAndInformation";
  // Name of the shortcut node that a click on the position runs, with x, y, an empty object and
  // the player's own server id as its values.
  static constexpr const char* kSelectFieldPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";
  struct UserInformationItemData {
    std::string InformationTitle;
    std::string InformationValue;
  };

  UiFrameUserProfileAndInformation();
  UiFrameUserProfileAndInformation(const UiFrameUserProfileAndInformation& other);
  ~UiFrameUserProfileAndInformation() override;

  Engine::Ref<Widgets::Sprite> spriteBackground;
  Engine::Ref<Widgets::Widget> widgetProfile;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Label> labelPosition;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPosition;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Grid> gridInformation;
  Engine::Ref<UiFrameUserInformationItem> rowTemplate;

  // The only way to clear the rows and the place before the block is reused.
  UiFrameUserProfileAndInformation& SetDefault();
  UiFrameUserProfileAndInformation& SetTitle(const std::string& title);
  UiFrameUserProfileAndInformation& SetUserProfile(const std::string& profile, const std::string& skinAccountId);
  UiFrameUserProfileAndInformation& SetUserPosition(float x, float y);
  // The guild's short name as typed (it is escaped here, brackets and all);
  // the user name as the label shows it (already made safe by the caller).
  UiFrameUserProfileAndInformation& SetUserName(const std::string& guildShortName, const std::string& userName);
  UiFrameUserProfileAndInformation& SetUserName(const std::string& guildShortName, const std::string& userName,
                                                int64_t serverId);
  UiFrameUserProfileAndInformation& AddUserInformation(const std::string& title, const std::string& value);
  UiFrameUserProfileAndInformation& SetUserInformations(
      const std::optional<std::vector<std::optional<UserInformationItemData>>>& informations);
  std::vector<Engine::Ref<UiFrameUserInformationItem>> Rows() const;
  // The stored cell as whole numbers, or -1 when no place has been set since the last SetDefault.
  int32_t X() const { return _x; }
  int32_t Y() const { return _y; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsurePool();
  void UpdateHeight();
  void OnClickPosition();
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameUserInformationItem>> _pool;
  // A negative value in either one turns the position click off. A copied frame starts at -1
  // again, because the copy constructor does not carry the place over.
  int32_t _x = -1;
  int32_t _y = -1;
};

// A title over one text, with no rows and no pool. Set is its single entry point and replaces both
// texts.
class UiFrameInformation : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameInformation";

  UiFrameInformation() = default;
  UiFrameInformation(const UiFrameInformation& other);
  ~UiFrameInformation() override;

  Engine::Ref<Widgets::Sprite> spriteBackground;
  Engine::Ref<Widgets::Widget> widgetTitle;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelText;
  // Added to the height in Set, together with _marginBottom; neither moves the label itself.
  int _marginTop = 0;
  int _marginBottom = 0;

  UiFrameInformation& Set(const std::string& title, const std::string& text);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
