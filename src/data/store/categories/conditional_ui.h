#pragma once
// The ConditionalUI category of the client data store: which conditional
// interface elements (ui_open keys) the server has unlocked. Keys the
// ui_open table does not list are not conditional and count as open.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/guidance_records.h"
#include "data/state/target_data.h"
#include "data/store/manager.h"

namespace Zov::Data::Target::ConditionalUI {

struct UnlockedUIInformation {
  int32_t MetaKey = 0;
  // Unlocked after the login (by socket), until the element has been looked at.
  bool IsNew = false;
  // The full name of the interface class the key's row names; empty when the
  // row is missing or names no known class.
  std::string UIType;
};

class TargetUnlockedUI : public TargetOf<Source::Packet::SourceUnlockedUISet, Source::Packet::SourceUnlockedUIAdd> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ConditionalUI.TargetUnlockedUI";

  std::vector<UnlockedUIInformation> Informations;

  // Replaces the list (record order, duplicates kept, none new) and reports
  // each unlock fact in ascending key order; always a change.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceUnlockedUISet>& source) override;
  // Appends the keys not held yet, marked new, each reported at once; a
  // change only when one was appended.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceUnlockedUIAdd>& source) override;
  // Clears the new mark of the key's entry (no change is announced).
  void CheckUI(int32_t uiKey);
};

}  // namespace Zov::Data::Target::ConditionalUI

namespace Zov::Data {

class Manager::ConditionalUI : public Manager::IDataCategory {
 public:
  ConditionalUI() { Init(); }
  void Init() override;
  void Reset() override { Init(); }

  static std::shared_ptr<Target::ConditionalUI::TargetUnlockedUI> Data();
  // The held entry of the key; null when none.
  static const Target::ConditionalUI::UnlockedUIInformation* GetUnlockedUIInformation(int32_t uiKey);
  // True for a key without a ui_open row; otherwise whether the key is held.
  static bool IsUnlockedUI(int32_t uiKey);
  // By interface class (its full name): true when no ui_open row's UI_TYPE
  // contains the class's simple name; otherwise whether an entry resolved to
  // that class.
  static bool IsUnlockedUI(const std::string& uiClassFullName);
  static void CheckUI(int32_t uiKey);

  // Whether a full class name names an interface class; installed by the UI
  // framework. Unset: every non-empty name does.
  static std::function<bool(const std::string& fullName)>& IsUIClass();
};

}  // namespace Zov::Data
