// The main of every test program that needs no Qt application.
#include "TestVerdict.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return TestVerdict::Of(RUN_ALL_TESTS());
}
