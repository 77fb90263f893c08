#pragma once

class QScrollBar;

namespace ui {

// Paints each distinct look of the scroll bar once and copies it from then
// on: a window shows many grids' scroll bars in the same few states, and
// drawing one anew, with its gradients, costs more than the grid it scrolls.
// Without it, a step of the main window takes 2.8 times the processor time
// with one history grid and 2.3 times with a thousand, and a wheel notch with
// 200 grids 1.6 times (Qt's raster engine fills the gradients on threads, so
// the instructions of the step grow by 6 % only).
// Not for a bar whose range changes all the time, whose looks never repeat.
void KeepScrollBarLooks(QScrollBar* bar);

}  // namespace ui
