/*
 * Maps screen points to canvas or viewer coordinates and steers the canvas camera and both zooms.
 * Each operation works on the SmoothPoint and SmoothValue fields of the CanvasView's state. It
 * writes their targets, and writes the current values as well only where a jump is wanted. It then
 * sets RedrawFrame so that the next frame eases toward the new targets. ThumbSize comes from
 * g_runtime, and ZoomSpeed and NavigateWhileZooming come from g_settings at each call.
 */
#include "canvas/Camera.h"

#include <algorithm>
#include <cmath>

#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "widgets/SmoothPoint.h"
#include "widgets/SmoothValue.h"

namespace {

// The factor pi/180, applied to the rotation target before cos and sin.
constexpr double DegreesToRadians = 0.017453292519943295;

// A NaN zoom is dropped. Infinities and other out-of-range values are clamped, so the target
// always stays within MinCanvasZoom..MaxCanvasZoom.
void SetZoomTarget(SmoothValue& zoom, float z) {
  if (std::isnan(z)) return;
  zoom.target = std::clamp(z, MinCanvasZoom, MaxCanvasZoom);
}

// A camera target that would not be finite is not taken.
void SetCameraTarget(SmoothPoint& camera, float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  camera.targetX = x;
  camera.targetY = y;
}

// Scales the pan by the zoom ratio so that the same picture point stays under the screen centre.
// An old zoom of 0 leaves the pan unchanged rather than dividing by zero.
void ScaleViewerPan(CanvasView& view, float newZoom, float oldZoom) {
  if (oldZoom == 0) return;
  view.state.viewerPan.targetX = view.state.viewerPan.targetX * newZoom / oldZoom;
  view.state.viewerPan.targetY = view.state.viewerPan.targetY * newZoom / oldZoom;
}

}  // namespace

// Removes the screen centre, undoes the zoom, then the camera. Example: width 800, zoom 2, camera
// x -100: screen x 600 gives (600-400)/2 + 100 = 200.
void ScreenToCanvas(const CanvasView& view, float& x, float& y) {
  x = (x - view.screenWidth / 2) / view.state.canvasZoom.current - view.state.camera.currentX;
  y = (y - view.screenHeight / 2) / view.state.canvasZoom.current - view.state.camera.currentY;
}

void ScreenToViewer(const CanvasView& view, float& x, float& y) {
  x = x - view.screenWidth / 2 - view.state.viewerPan.currentX;
  y = y - view.screenHeight / 2 - view.state.viewerPan.currentY;
}

void ScreenToWorld(const CanvasView& view, float& x, float& y) {
  if (view.viewMode == 0)
    ScreenToCanvas(view, x, y);
  else
    ScreenToViewer(view, x, y);
}

// The picture's screen offset from the centre uses the current zoom and camera. With ThumbSize 100
// and width 800, sx -360 gives -410 <= -400, so the camera target moves +100 canvas units. The
// index is not range-checked.
void KeepVisible(CanvasView& view, int index) {
  const int t = g_runtime.ThumbSize, h = t / 2;
  const Image& image = *view.images[index];
  const float sx = view.state.canvasZoom.current * (view.state.camera.currentX + image.position.x);
  const float sy = view.state.canvasZoom.current * (view.state.camera.currentY + image.position.y);
  const int halfW = view.screenWidth / 2, halfH = view.screenHeight / 2;
  int dx = 0, dy = 0;
  if (sx - h <= -halfW)
    dx = t;
  else if (sx + h >= halfW)
    dx = -t;
  if (sy - h <= -halfH)
    dy = t;
  else if (sy + h >= halfH)
    dy = -t;
  if (dx == 0 && dy == 0) return;
  SetCameraTarget(view.state.camera, view.state.camera.targetX + dx, view.state.camera.targetY + dy);
  view.state.redrawFlags |= RedrawRestartBlink | RedrawFrame;
}

// When selectedOnly is set but nothing is selected, every picture counts.
void ZoomToFit(CanvasView& view, bool animate, bool selectedOnly) {
  const bool onlySelected =
      selectedOnly && std::any_of(view.images.begin(), view.images.end(),
                                  [](const Image* image) { return image->selected; });
  const float t = static_cast<float>(g_runtime.ThumbSize);
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool any = false;
  for (const Image* image : view.images) {
    if (onlySelected && !image->selected) continue;
    const CanvasPoint& p = image->position;
    if (!any) {
      minX = maxX = p.x;
      minY = maxY = p.y;
      any = true;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  float cx = 0, cy = 0, z = 1.0f;
  if (any) {
    // Padding by one ThumbSize on every side keeps edge thumbnails whole and makes the extent
    // nonzero even for a single picture.
    minX -= t;
    maxX += t;
    minY -= t;
    maxY += t;
    cx = (minX + maxX) / 2;
    cy = (minY + maxY) / 2;
    // Takes the largest half-extent, so the zoom fits the longer side into half of the shorter
    // screen side. Positions 0..200 with ThumbSize 100 give e 200; on 800x600 that is 300/200 =
    // 1.5, capped at 1.
    const float e = std::max({std::fabs(maxX - cx), std::fabs(minX - cx), std::fabs(maxY - cy),
                              std::fabs(minY - cy)});
    if (e != 0) z = std::min(1.0f, std::min(view.screenWidth, view.screenHeight) * 0.5f / e);
  }
  SetCameraTarget(view.state.camera, -cx, -cy);
  SetZoomTarget(view.state.canvasZoom, z);
  if (!animate) {
    view.state.camera.currentX = view.state.camera.targetX;
    view.state.camera.currentY = view.state.camera.targetY;
    view.state.canvasZoom.current = view.state.canvasZoom.target;
  }
  view.state.redrawFlags |= RedrawFrame;
}

// A notch multiplies or divides the zoom target by ZoomSpeed. With no pictures the view centres on
// 0 at zoom 1.
void WheelZoom(CanvasView& view, int direction, float pointerX, float pointerY) {
  const float speed = static_cast<float>(g_settings.GetDouble(ZoomSpeed));
  const bool navigate = g_settings.GetInt(NavigateWhileZooming) != 0;
  const float sx = pointerX - view.screenWidth / 2, sy = pointerY - view.screenHeight / 2;
  if (view.viewMode == 0) {
    if (direction < 0) {
      SetZoomTarget(view.state.canvasZoom, view.state.canvasZoom.target / speed);
    } else {
      if (navigate) {
        const float wx = sx / view.state.canvasZoom.current - view.state.camera.currentX;
        const float wy = sy / view.state.canvasZoom.current - view.state.camera.currentY;
        // Sets the target halfway between the current camera and the camera that would centre the
        // canvas point under the pointer.
        SetCameraTarget(view.state.camera, (view.state.camera.currentX - wx) * 0.5f,
                        (view.state.camera.currentY - wy) * 0.5f);
      }
      SetZoomTarget(view.state.canvasZoom, view.state.canvasZoom.target * speed);
    }
    view.state.redrawFlags |= RedrawFrame;
  } else if (view.viewMode == 1) {
    const float old = view.state.viewerZoom.target;
    if (direction >= 0 && navigate) {
      SmoothPoint& pan = view.state.viewerPan;
      // Equals currentX - sx/2: the pan shifts by half the pointer's offset from the screen
      // centre, and ScaleViewerPan then rescales it.
      pan.targetX = (pan.currentX - (sx - pan.currentX)) * 0.5f;
      pan.targetY = (pan.currentY - (sy - pan.currentY)) * 0.5f;
    }
    // The viewer zoom is not clamped here.
    const float next = direction < 0 ? old / speed : old * speed;
    view.state.viewerZoom.target = next;
    ScaleViewerPan(view, next, old);
    view.state.redrawFlags |= RedrawFrame;
  }
}

// In viewer mode shown must be non-null; it is dereferenced unchecked.
void FitViewerZoom(CanvasView& view, const Image* shown, bool jump) {
  if (view.viewMode != 1) {
    view.state.canvasZoom.target = 1.0f;
    return;
  }
  view.state.viewerPan.targetX = view.state.viewerPan.targetY = 0;
  const float lw = static_cast<float>(shown->loadedWidth), lh = static_cast<float>(shown->loadedHeight);
  const double angle = shown->RotationTarget() * DegreesToRadians;
  const double c = std::cos(angle), s = std::sin(angle);
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  // Rotates the corners of the loaded size to get the box's extents. At 90 degrees a 2000x1000
  // load spans 1000 across and 2000 down, so screenHeight is chosen as the side.
  const float corners[4][2] = {{-lw, -lh}, {lw, -lh}, {-lw, lh}, {lw, lh}};
  for (int i = 0; i < 4; ++i) {
    const double x = (corners[i][0] * c - corners[i][1] * s) / 2;
    const double y = (corners[i][0] * s + corners[i][1] * c) / 2;
    minX = i == 0 ? x : std::min(minX, x);
    maxX = i == 0 ? x : std::max(maxX, x);
    minY = i == 0 ? y : std::min(minY, y);
    maxY = i == 0 ? y : std::max(maxY, y);
  }
  float z = 0;
  // A zero loaded width leaves the zoom at 0.
  if (shown->loadedWidth != 0) {
    const float side = maxX - minX < maxY - minY ? view.screenHeight : view.screenWidth;
    z = (shown->knownWidth / lw) / (side * shown->loadScale);
  }
  view.state.viewerZoom.target = z;
  if (jump) view.state.viewerZoom.current = z;
  view.state.redrawFlags |= RedrawFrame;
}
