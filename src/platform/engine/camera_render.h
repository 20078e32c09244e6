#pragma once
// The rendering pass of the cameras that draw into a render texture. Nothing
// is drawn here: a pass runs the camera's pre-cull callbacks, in which a
// component prepares the target (clears it, say), and what is done to a
// target is kept as data so that the pictures' owners and tests can read it.
// The frame loop runs one pass per frame for every enabled camera with a
// target texture, at the end of the frame before the end-of-frame routines;
// cameras that draw to the screen are drawn by the screen's own drawing.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/math.h"

namespace Engine {

class Camera;
class RenderTexture;

using PreCullHandle = uint64_t;

// Runs `callback` before each culling pass of `camera`, after the callbacks
// added before it; 0 (nothing added) without a callback.
PreCullHandle AddPreCull(const Camera& camera, std::function<void()> callback);
void RemovePreCull(PreCullHandle handle);

// One pass of the camera: its pre-cull callbacks, with the camera's target
// as the current render target.
void RenderCamera(Camera& camera);
// The pass of every enabled camera, on an object active in the hierarchy,
// that has a target texture.
void RenderTextureCameras();

// Clears the current render target (during a pass, the camera's texture);
// outside a pass there is none and nothing happens.
void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor);

// What was done to a render texture by the passes that drew into it.
struct RenderTargetRecord {
  int renders = 0;  // passes drawn into it
  int clears = 0;   // clears of it
  bool depthCleared = false;
  bool colorCleared = false;
  Color clearColor{0, 0, 0, 0};  // the colour of the last colour clear
};
RenderTargetRecord RenderTargetRecordOf(const std::shared_ptr<RenderTexture>& texture);

}  // namespace Engine
