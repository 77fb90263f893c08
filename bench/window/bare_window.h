#pragma once

#include <memory>

#include <QWidget>

// The main window's widgets as plain Qt widgets at the same places, without
// the component layer: the yardstick for the real window.
std::unique_ptr<QWidget> MakeBareWindow();
