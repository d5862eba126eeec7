/*
 * Drives the score dialog with real key events and checks the steps it reports. Each test builds
 * the dialog from the same scores and names, queues its keys and blocks in exec until Return or
 * Escape ends the dialog. Changes is read after that and holds differences from the starting
 * values, so a field put back as it was must yield no step.
 */
#include "ScoresDlg.h"
#include "ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <limits>

namespace {

using namespace ScreenTest;

// A score above zero, two others around it at and below zero, so that signs and differences show
// up in the checks.
const TeamScores SCORES = {300, -100, 0, 200};
const TeamNames NAMES = {"Owls", "", "", ""};

// Runs the dialog with the keys typed into it once it shows.
int RunWithKeys(CScoresDlg& dialog, const std::function<void()>& keys) {
    // Queued before exec because exec blocks: the zero timer fires in the dialog's own event loop.
    // A failed ASSERT in the keys leaves only that lambda; WhenRunning then closes the dialog so
    // that exec returns.
    WhenRunning(keys);
    return dialog.exec();
}

TEST(ScoresDlg, ArrowsMoveAScoreByAClueAndEnterKeepsIt) {
    CScoresDlg dialog(SCORES, NAMES);
    const int result = RunWithKeys(dialog, [&] {
        QSpinBox* first = dialog.m_spinScore[0];
        ASSERT_EQ(dialog.focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Down);
        QTest::keyClick(first, Qt::Key_Down);
        QTest::keyClick(first, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const std::vector<NightStep> changes = dialog.Changes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, NightStep::Kind::Score);
    EXPECT_EQ(changes[0].team, 0);
    EXPECT_EQ(changes[0].amount, -2 * CScoresDlg::SCORE_STEP);
}

TEST(ScoresDlg, ATypedAmountAndANameAreStepsOfTheirOwn) {
    CScoresDlg dialog(SCORES, NAMES);
    const int result = RunWithKeys(dialog, [&] {
        QSpinBox* second = dialog.m_spinScore[1];
        second->setFocus();
        second->selectAll();
        QTest::keyClicks(second, QStringLiteral("450"));
        QLineEdit* name = dialog.m_editName[2];
        name->setFocus();
        name->setText(QStringLiteral("B\u00e4ren"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const std::vector<NightStep> changes = dialog.Changes();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].kind, NightStep::Kind::Score);
    EXPECT_EQ(changes[0].team, 1);
    // A step carries the difference, not the new score: 450 typed over -100 is 450 - (-100) = 550.
    EXPECT_EQ(changes[0].amount, 550);
    EXPECT_EQ(changes[1].kind, NightStep::Kind::Name);
    EXPECT_EQ(changes[1].team, 2);
    // The name comes back as UTF-8, where the a-umlaut takes the two bytes C3 A4.
    EXPECT_EQ(changes[1].name, "B\xC3\xA4ren");
    EXPECT_EQ(changes[1].previousName, "");
}

// A score reads as on the board, the minus before the dollar sign, and is
// typed so or with no sign at all.
TEST(ScoresDlg, AScoreReadsAsOnTheBoard) {
    CScoresDlg dialog(SCORES, NAMES);
    // The board's own format: its score boxes show the same.
    for (int team = 0; team < TEAM_COUNT; ++team)
        EXPECT_EQ(dialog.m_spinScore[team]->text().toStdString(), FormatDollars(SCORES[team]));
    EXPECT_EQ(dialog.m_spinScore[1]->text(), QStringLiteral("-$100"));
    QSpinBox* third = dialog.m_spinScore[2];
    third->stepDown();
    EXPECT_EQ(third->text(), QStringLiteral("-$100"));
    // The lowest 32-bit value has no positive counterpart in its type, so negating it to print the
    // digits would overflow.
    third->setValue(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(third->text(), QStringLiteral("-$2147483648"));

    const struct {
        const char* typed;
        int value;
    } typings[] = {{"-$250", -250}, {"-250", -250}, {"$-250", -250}, {"$250", 250}, {"250", 250}};
    for (const auto& typing : typings) {
        SCOPED_TRACE(typing.typed);
        // A fresh dialog for each typing, so that every difference counts from 300.
        CScoresDlg typed(SCORES, NAMES);
        const int result = RunWithKeys(typed, [&] {
            QSpinBox* first = typed.m_spinScore[0];
            first->selectAll();
            QTest::keyClicks(first, QString::fromLatin1(typing.typed));
            QTest::keyClick(first, Qt::Key_Return);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        const std::vector<NightStep> changes = typed.Changes();
        ASSERT_EQ(changes.size(), 1u);
        // For example -250 - 300 = -550, and 250 - 300 = -50. Typing 300 itself would leave no
        // step to check.
        EXPECT_EQ(changes[0].amount, typing.value - SCORES[0]);
        EXPECT_EQ(typed.m_spinScore[0]->text().toStdString(), FormatDollars(typing.value));
    }
}

TEST(ScoresDlg, EscapeDropsTheChanges) {
    CScoresDlg dialog(SCORES, NAMES);
    const int result = RunWithKeys(dialog, [&] {
        QTest::keyClick(dialog.m_spinScore[0], Qt::Key_Up);
        QTest::keyClick(dialog.m_spinScore[0], Qt::Key_Escape);
    });
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST(ScoresDlg, ANameTooLongIsRefusedWithItsReason) {
    CScoresDlg dialog(SCORES, NAMES);
    // Noted inside the loop, as the dialog is hidden in any case once exec has returned.
    bool bStillOpen = false;
    const int result = RunWithKeys(dialog, [&] {
        QLineEdit* name = dialog.m_editName[0];
        name->setFocus();
        // 41 letters of one byte each, one over the limit of 40.
        name->setText(QString(41, QLatin1Char('x')));
        QTest::keyClick(name, Qt::Key_Return);
        bStillOpen = dialog.isVisible();
        EXPECT_TRUE(dialog.m_labelProblem->text().startsWith(
            QStringLiteral("Team 1: a team's name can be at most 40 bytes long")))
            << qPrintable(dialog.m_labelProblem->text());
        name->setText(QStringLiteral("Owls"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_TRUE(bStillOpen);
    EXPECT_EQ(result, QDialog::Accepted);
    // The name is Owls again by the second Return, so nothing differs from the start.
    EXPECT_TRUE(dialog.Changes().empty());
}

} // namespace
