#include "platform/app/form.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/client_content.h"

namespace {

// The bars come on top of the client area: it keeps the size it was given,
// and its controls their places, whether a bar was asked for before the
// window was scaled or after, and whatever it holds when the window shows.
TEST(FormBarsTest, TheWindowGrowsByItsBarsAndTheClientAreaKeepsItsSize) {
    for (const bool barsFirst : {true, false}) {
        SCOPED_TRACE(barsFirst ? "bars before scaling" : "bars after scaling");
        ui::TForm form;
        form.SetClientSize(724, 564);
        auto* button = new QPushButton("gomb", form.ClientArea());
        button->setGeometry(272, 16, 185, 25);
        if (barsFirst) {
            form.MenuBar();
            form.StatusBar();
        }
        form.ScaleBy(120, 96);
        form.MenuBar()->addMenu("&Fájl");
        form.StatusBar()->addWidget(new QLabel("Gyakorlás: 7 cella van még hátra."));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

        EXPECT_EQ(testing_support::ClientView(form)->size(), QSize(905, 705));
        EXPECT_EQ(button->geometry(), QRect(340, 20, 231, 31));
        EXPECT_EQ(form.MenuBar()->geometry().bottom() + 1, testing_support::ClientView(form)->geometry().top());
        EXPECT_EQ(form.StatusBar()->geometry().top(), testing_support::ClientView(form)->geometry().bottom() + 1);
        EXPECT_EQ(form.StatusBar()->geometry().bottom(), form.height() - 1);
    }
}

TEST(FormBarsTest, AWindowWithoutBarsIsItsClientArea) {
    ui::TForm form;
    form.SetClientSize(724, 564);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.size(), QSize(724, 564));
    EXPECT_EQ(testing_support::ClientView(form)->geometry(), form.rect());
}

}  // namespace
