#pragma once

#include <QLabel>

#include <string>

namespace ui {

// A line of text that never takes the keyboard focus.
class TStaticText : public QLabel {
    Q_OBJECT
public:
    explicit TStaticText(QWidget* parent);

    void SetCaption(const std::string& caption);
};

}  // namespace ui
