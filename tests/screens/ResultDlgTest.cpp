#include "ResultDlg.h"
#include "ColorEdit.h"
#include "Colors.h"
#include "ScreenTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace ScreenTest;

TEST(ResultDlg, SetScoresMakesTheTextAndStartsTheFanfare) {
    CCueRecorder cues;
    CResultDlg result;
    EXPECT_TRUE(result.m_strResult.isEmpty());
    result.SetScores({300, -100, 300, 200});
    EXPECT_EQ(result.m_strResult, QStringLiteral("Teams 1 and 3 Tie!"));
    EXPECT_EQ(cues.m_cues, std::vector<SoundCue>{SoundCue::Result});
}

TEST(ResultDlg, CoversTheScreenWithTheTextAQuarterDown) {
    CCueRecorder cues;
    const QSize screen = ScreenSize();
    const int width = screen.width();
    const int height = screen.height();
    CResultDlg result;
    result.SetScores({0, 0, 0, 0});
    WhenRunning([&] {
        EXPECT_EQ(result.geometry(), QRect(0, 0, width, height));
        const QRect box(0, height / 4, width, height / 2);
        EXPECT_EQ(result.m_editResult->geometry(), box);
        EXPECT_EQ(result.m_editResult->Text(), QStringLiteral("Teams 1,2,3 and 4 Tie!"));
        EXPECT_EQ(result.m_editResult->Lines().size(), 1);

        const QImage image = result.grab().toImage();
        EXPECT_TRUE(AllColour(image, QRect(0, 0, width, height / 4), BACKGROUND_BLUE));
        EXPECT_TRUE(AllColour(image, QRect(0, box.bottom() + 1, width, height - box.bottom() - 1),
                              BACKGROUND_BLUE));
        // The text stands centred on the first line of the box.
        const QFontMetrics metrics(result.m_editResult->font());
        const QRect firstLine(0, box.top(), width, metrics.lineSpacing());
        EXPECT_GT(CountColour(image, firstLine, TEXT_YELLOW), 500);
        const QRect belowFirstLine(0, box.top() + metrics.lineSpacing(), width,
                                   box.height() - metrics.lineSpacing());
        EXPECT_EQ(CountColour(image, belowFirstLine, TEXT_YELLOW), 0);
        const auto [left, right] = ColumnsWithColour(image, firstLine, TEXT_YELLOW);
        if (right - left < width - 20) {
            EXPECT_NEAR((left + right) / 2, width / 2, 8);
        }
        PressKey(&result, Qt::Key_Escape);
    });
    EXPECT_EQ(result.exec(), QDialog::Rejected);
}

TEST(ResultDlg, EnterClosesIt) {
    CCueRecorder cues;
    CResultDlg result;
    result.SetScores({100, 0, 0, 0});
    WhenRunning([&] { PressKey(&result, Qt::Key_Return); });
    EXPECT_EQ(result.exec(), QDialog::Accepted);
}

} // namespace
