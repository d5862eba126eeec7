// The main of each end-to-end test program: the sessions start processes and
// read pictures through Qt, which wants its application object first.
#include "TestVerdict.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return TestVerdict::Of(RUN_ALL_TESTS());
}
