#include "ResultDlg.h"
#include "ColorEdit.h"
#include "Colors.h"
#include "ScreenTestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace ScreenTest;

TEST(ResultDlg, SetScoresMakesTheTextAndRunningStartsTheFanfare) {
    CTestRoom room;
    CCueRecorder& cues = room.m_cues;
    CResultDlg result(room.m_room);
    EXPECT_TRUE(result.m_strResult.isEmpty());
    result.SetScores({300, -100, 300, 200});
    EXPECT_EQ(result.m_strResult, QStringLiteral("Teams 1 and 3 Tie!"));
    EXPECT_TRUE(cues.m_cues.empty());
    bool bVisibleAtCue = true;
    cues.m_whilePlaying = [&](SoundCue) { bVisibleAtCue = result.isVisible(); };
    WhenRunning([&] {
        EXPECT_EQ(cues.m_cues, std::vector<SoundCue>{SoundCue::Result});
        PressKey(&result, Qt::Key_Escape);
    });
    result.exec();
    EXPECT_EQ(cues.m_cues, std::vector<SoundCue>{SoundCue::Result});
    EXPECT_FALSE(bVisibleAtCue);
}

struct ResultCase {
    TeamScores scores;
    const char* text;
};

// The four kinds of winner text; the four-way tie is wider than a screen
// 1024 pixels wide, and shows its beginning there, as a too-wide clue does.
const ResultCase RESULT_CASES[] = {
    {{100, 400, 0, -200}, "Team 2 Wins!"},
    {{300, -100, 300, 200}, "Teams 1 and 3 Tie!"},
    {{0, 500, 500, 500}, "Teams 2, 3, and 4 Tie!"},
    {{0, 0, 0, 0}, "Teams 1,2,3 and 4 Tie!"},
};

// The line as it must look: drawn in the box's font from left, on the ground.
QImage LineDrawnAt(const QFont& font, const QString& text, int left, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(BACKGROUND_BLUE);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(TEXT_YELLOW);
    painter.drawText(left, QFontMetrics(font).ascent(), text);
    return image;
}

TEST(ResultDlg, CoversTheScreenWithTheTextAQuarterDown) {
    const QSize screen = ScreenSize();
    const int width = screen.width();
    const int height = screen.height();
    for (const ResultCase& testCase : RESULT_CASES) {
        SCOPED_TRACE(testCase.text);
        CTestRoom room;
        CResultDlg result(room.m_room);
        result.SetScores(testCase.scores);
        WhenRunning([&] {
            EXPECT_EQ(result.geometry(), QRect(0, 0, width, height));
            const QRect box(0, height / 4, width, height / 2);
            EXPECT_EQ(result.m_editResult->geometry(), box);
            EXPECT_EQ(result.m_editResult->Text(), QString::fromLatin1(testCase.text));
            EXPECT_EQ(result.m_editResult->Lines().size(), 1);

            const QImage image = result.grab().toImage();
            EXPECT_TRUE(AllColour(image, QRect(0, 0, width, height / 4), BACKGROUND_BLUE));
            EXPECT_TRUE(AllColour(image,
                                  QRect(0, box.bottom() + 1, width, height - box.bottom() - 1),
                                  BACKGROUND_BLUE));
            // The text stands on the first line of the box, and only there.
            const QFontMetrics metrics(result.m_editResult->font());
            const QRect firstLine(0, box.top(), width, metrics.lineSpacing());
            EXPECT_GT(CountColour(image, firstLine, TEXT_YELLOW), 500);
            const QRect belowFirstLine(0, box.top() + metrics.lineSpacing(), width,
                                       box.height() - metrics.lineSpacing());
            EXPECT_EQ(CountColour(image, belowFirstLine, TEXT_YELLOW), 0);
            const QString text = QString::fromLatin1(testCase.text);
            const int textWidth = metrics.horizontalAdvance(text);
            const bool bWiderThanTheScreen = textWidth > width;
            if (width == 1024 && testCase.scores == TeamScores{0, 0, 0, 0}) {
                EXPECT_TRUE(bWiderThanTheScreen) << "the case of a too-wide text is not tried";
            }
            // Centred when it fits; else its beginning at the left edge and
            // its end cut off at the right, never cut at both ends.
            const int left = bWiderThanTheScreen ? 0 : (width - textWidth) / 2;
            EXPECT_EQ(image.copy(firstLine).convertToFormat(QImage::Format_RGB32),
                      LineDrawnAt(result.m_editResult->font(), text, left, firstLine.size()));
            PressKey(&result, Qt::Key_Escape);
        });
        EXPECT_EQ(result.exec(), QDialog::Rejected);
    }
}

TEST(ResultDlg, EnterClosesIt) {
    CTestRoom room;
    CResultDlg result(room.m_room);
    result.SetScores({100, 0, 0, 0});
    WhenRunning([&] { PressKey(&result, Qt::Key_Return); });
    EXPECT_EQ(result.exec(), QDialog::Accepted);
}

} // namespace
