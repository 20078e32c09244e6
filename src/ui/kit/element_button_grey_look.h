#pragma once
// A grey that is a look only: the button keeps taking touches, and the server
// (or the page) answers a tap that cannot go through with its refusal. The
// scaler a button adds by itself switches its collider off while grey, so
// these give the button, once, a scaler that keeps the collider.
#include "platform/engine/object.h"

namespace DevKit_::Button_ {

class ElementButton;

// Gives the button its collider-keeping scaler if it has no scaler yet.
void KeepTouchesWhenGrey(const Engine::Ref<ElementButton>& button);
// Greys or restores the button as a look only; nothing happens without a button.
void SetGreyLookOnly(const Engine::Ref<ElementButton>& button, bool grey);

}  // namespace DevKit_::Button_
