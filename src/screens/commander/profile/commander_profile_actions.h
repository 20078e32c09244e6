#pragma once
// The changes of the commander's own profile that more than one commander
// screen offers: the slogan (a text entry popup with a gold price) and the
// nation flag (the flag picker). Both end in a web call whose answer
// updates the data store; the screens redraw from its change callbacks.
#include <cstdint>

namespace Zov::Scene::Ui::Content::Commander::ProfileActions {

inline constexpr int32_t kTextSloganTitle = 103190;
inline constexpr int32_t kTextSloganDescription = 103189;
inline constexpr int32_t kTextProhibited = 103132;
inline constexpr int32_t kTextSloganChanged = 103191;
inline constexpr int32_t kTextNationChange = 103192;
inline constexpr int32_t kSloganMaxLength = 50;
inline constexpr const char* kSloganPriceKey = "SLOGAN_CHANGE_CREDITS";

// The slogan editor: a prohibited word is refused with a toast, then the
// gold price is paid (or the gold store offered), then the slogan is sent
// as typed.
void OpenSloganEdit();
// The flag picker on the current nation; the chosen flag is sent.
void OpenNationChange();

}  // namespace Zov::Scene::Ui::Content::Commander::ProfileActions
