#pragma once

class QScrollBar;

namespace ui {

// Paints each distinct look of the scroll bar once and copies it from then
// on: a window shows many scroll bars in the same few states, and drawing one
// anew, with its gradients, costs more than the grid it scrolls.
void KeepScrollBarLooks(QScrollBar* bar);

}  // namespace ui
