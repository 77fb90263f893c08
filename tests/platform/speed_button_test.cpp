#include "platform/speed_button.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SpeedButton, ClickRunsOnClickLeavesTheFocusAndNeverStaysPressed) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* button = new ui::TSpeedButton(&window);
    button->setGeometry(0, 30, 185, 25);
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    edit->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_FALSE(button->isDown());
    EXPECT_FALSE(button->isCheckable());
}

TEST(SpeedButton, FlatIsTheFramelessLook) {
    ui::TSpeedButton button(nullptr);
    EXPECT_FALSE(button.Flat());
    button.SetFlat(true);
    EXPECT_TRUE(button.Flat());
    EXPECT_TRUE(button.autoRaise());
}

}  // namespace
