// Screen tests run on Qt's offscreen platform with the screen size the test
// registration gives; one QApplication serves every test of a program.
#include "TestVerdict.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Death tests run their statement in a fresh copy of this program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication application(argc, argv);
    return TestVerdict::Of(RUN_ALL_TESTS());
}
