// A desktop set to large fonts: the window was laid out for an 8-point dialog font, so it
// grows as a whole (layout, artwork and font together, through Qt's scale factor) instead of
// letting a larger font clip in fixed places.
#pragma once

namespace scalindo::ui {

// The scale for a desktop font of `pointSize`: 1 up to 10.5 points (the usual desktop
// sizes), then the ratio to 10 points in quarter steps, at most 3.
double DesktopFontScale(double pointSize);

// Before the application object exists: reads the desktop's font through a short-lived Qt
// application (on a copy of the arguments) and sets QT_SCALE_FACTOR when it calls for a
// scale. A scale factor the user set is left alone.
void ApplyDesktopFontScale(int argc, char** argv);

}  // namespace scalindo::ui
