#pragma once
// Marks a component as a frame of the element kit. It has no operations: the
// template naming reads it (a frame declared "uiframe:..." is found through
// it), so the header stays free of includes and costs nothing to pull in.

namespace DevKit_::UI_ {

class IUiFrameHandler {
 protected:
  IUiFrameHandler() = default;
  IUiFrameHandler(const IUiFrameHandler&) = default;
  IUiFrameHandler& operator=(const IUiFrameHandler&) = default;
  ~IUiFrameHandler() = default;
};

}  // namespace DevKit_::UI_
