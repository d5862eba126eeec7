#pragma once

#include "ChromiumPhone.h"
#include "TwoXScreensGameTest.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

// What the tests of the real game with headless Chromium pages as phones, on
// two X screens, share: they skip where Chromium is not installed, their
// phones close before the game and the screens go, and each phone's button
// tells its state.
class CPhonesTwoXScreensTest : public CTwoXScreensGameTest {
protected:
    void SetUp() override {
        if (ChromiumPhone::Browser().isEmpty())
            GTEST_SKIP() << "Chromium is not installed (apt-get install chromium)";
        CTwoXScreensGameTest::SetUp();
    }

    void TearDown() override {
        for (std::unique_ptr<ChromiumPhone>& phone : m_phones)
            phone.reset();
        CTwoXScreensGameTest::TearDown();
    }

    // "closed", "open", "won" or "locked".
    static QString State(ChromiumPhone& phone) {
        return phone.Evaluate("document.getElementById('buzz').className").toString();
    }

    std::unique_ptr<ChromiumPhone> m_phones[2];
};
