#pragma once

namespace ui {

// The application's style is the platform's own, except that a menu bar's
// overflow button (shown only when the menus do not fit the bar) loads its
// icon when it is first drawn rather than when the bar is made: the icon's
// image files brought Qt's image format plugins in, some 3% of the
// instructions to the window's first paint. The application object sets it
// before any window.
void LoadOverflowIconWhenDrawn();

}  // namespace ui
