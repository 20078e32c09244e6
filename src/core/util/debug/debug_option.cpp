/*
 * Reads each switch from the stored preferences on every call and keeps no copy, so options with
 * the same key agree.
 */
#include "core/util/debug/debug_option.h"

#include "platform/engine/player_prefs.h"

namespace Zov {

const Debug_::Option Debug_::Localizing("Localizing");
const Debug_::Option Debug_::DisableWebView("DisableWebView");
const Debug_::Option Debug_::Field::MapGroup("Field.MapGroup");

bool Debug_::Option::IsDebugging() const { return Engine::PlayerPrefs::GetInt(PrefKey, 0) > 0; }

void Debug_::Option::SetIsDebugging(bool value) const {
  // A missing key already counts as off, so switching it off writes nothing.
  if (IsDebugging() == value) return;
  Engine::PlayerPrefs::SetInt(PrefKey, value ? 1 : 0);
}

}  // namespace Zov
