// The buzzers' tests drive their clients on this thread's event loop while
// the server runs on its own.
#include "TestVerdict.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return TestVerdict::Of(RUN_ALL_TESTS());
}
