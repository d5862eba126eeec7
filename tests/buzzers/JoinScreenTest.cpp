// The join screen at the screen's own size and fitted: the whole address,
// what to do and how to begin each on one line, the teams by name, and under
// each the phones and controllers that joined it, every text shown whole.
#include "BoardDlg.h"
#include "BuzzNight.h"
#include "Colors.h"
#include "FittedLabel.h"
#include "GameBuzzers.h"
#include "JoinDlg.h"
#include "RoomScreen.h"
#include "ScreenLayout.h"
#include "ScreenTestSupport.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace ScreenTest;

struct JoinCase {
    const char* label;
    RoomView view;
    // Empty: the service's own address.
    const char* address;
    // Read only when an address is given; otherwise the service says whether it is on the local
    // network.
    bool bOnLocalNetwork;
    TeamNames names;
};

// The longest addresses a night can have: the widest IPv4 address and port,
// with today's code and with a longer one of the kind older nights kept.
const JoinCase JOIN_CASES[] = {
    {"the service's address", {}, "", true, {}},
    {"the service's address, fitted", {true, false}, "", true, {}},
    {"the widest address",
     {},
     "http://192.168.100.200:65535/ABCDEFGHJKMNP",
     true,
     {"Owls", "", "The Magnificent Quizzly Bears", "Supercalifragilisticexpialidocious"}},
    {"the widest address, fitted",
     {true, true},
     "http://192.168.100.200:65535/ABCDEFGHJKMNP",
     true,
     {"Owls", "", "The Magnificent Quizzly Bears", "Supercalifragilisticexpialidocious"}},
    {"a long code on loopback",
     {},
     "http://127.0.0.1:44301/e02a5f1c9b7d4e3a8c6f0b2d1e4a7c9f",
     false,
     {}},
    {"a long code on loopback, fitted",
     {true, false},
     "http://127.0.0.1:44301/e02a5f1c9b7d4e3a8c6f0b2d1e4a7c9f",
     false,
     {}},
};

// Wrapping may swap a space for a line break, so texts are compared without either: "Team 2"
// becomes "Team2".
QString Squeezed(QString text) {
    return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
}

const CFittedLabel& Fitted(const QLabel* label) {
    const auto* fitted = qobject_cast<const CFittedLabel*>(label);
    EXPECT_NE(fitted, nullptr) << label->objectName().toStdString();
    return *fitted;
}

// Every character of the text is drawn, no line wider than the label, and
// the lines no taller than it.
void ExpectWhole(const QLabel* label, const QString& text) {
    SCOPED_TRACE(label->objectName().toStdString());
    const CFittedLabel& fitted = Fitted(label);
    const QStringList lines = fitted.ShownLines();
    EXPECT_EQ(Squeezed(lines.join(QString())), Squeezed(text));
    // Measured in the font the label reports as shown, which may be smaller than the one it was
    // given.
    const QFontMetrics metrics(fitted.ShownFont());
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
    // Three lines with a spacing of 20 need a label at least 60 high.
    EXPECT_LE(static_cast<int>(lines.size()) * metrics.lineSpacing(), label->height());
}

// ExpectWhole ignores spaces; comparing the one shown line with the text exactly also catches a
// lost space or a break.
void ExpectOneLine(const QLabel* label, const QString& text) {
    EXPECT_EQ(label->text(), text);
    ExpectWhole(label, text);
    EXPECT_EQ(Fitted(label).ShownLines(), QStringList{text});
}

// The yellow of a text stands inside its label, clear of both its sides.
void ExpectClearOfTheSides(const QImage& image, const QLabel* label) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QRect box = label->geometry();
    const auto [left, right] = ColumnsWithColour(image, box, TEXT_YELLOW);
    // A negative column means no yellow was found, and the comparisons below would then say
    // nothing useful.
    ASSERT_GE(left, 0);
    // At least one column must stay free on each side. A box at 10 with width 100 has its right()
    // at 109, so the yellow must lie within 11 to 108.
    EXPECT_GT(left, box.left());
    EXPECT_LT(right, box.right());
}

// Each test starts with two phones on the first team, one on the third, none on the second, and a
// controller that has no team yet. The tests rely on these device numbers and teams.
class JoinScreenTest : public testing::Test, protected CTestRoom {
protected:
    void SetUp() override {
        QString problem;
        ASSERT_TRUE(m_buzzers.Start(0, &problem)) << problem.toStdString();
        m_buzzers.Buzzers().JoinPhone(11, 0);
        m_buzzers.Buzzers().JoinPhone(12, 0);
        m_buzzers.Buzzers().JoinPhone(13, 2);
        m_buzzers.Buzzers().AddController(21, "Gamepad");
    }

    // JoinPhone is given no name, so the expected one is asked of the buzzers.
    QString MemberName(std::uint32_t device) {
        return QString::fromStdString(m_buzzers.Buzzers().Members().at(device).name);
    }

    // Must stay before m_buzzers, which is built with a reference to it and has to be destroyed
    // first.
    CBoardDlg m_board{m_room};
    CGameBuzzers m_buzzers{m_room, m_board};
};

TEST_F(JoinScreenTest, ShowsEveryTextWholeAtTheScreensSizeAndFitted) {
    const QSize screen = ScreenSize();
    for (const JoinCase& testCase : JOIN_CASES) {
        SCOPED_TRACE(testCase.label);
        // The room is shared by all cases, so view and names are set anew each time, before the
        // dialog is built; an empty set of names clears the last case's.
        m_screen.SetView(testCase.view);
        m_night.SetTeamNames(testCase.names);
        CJoinDlg join(m_room, m_buzzers.Buzzers(), m_buzzers.Room().Service());
        // Tests the first character, so "" picks the service's own address and SetAddress is not
        // called.
        const QString address = *testCase.address ? QString::fromLatin1(testCase.address)
                                                  : m_buzzers.Room().Service().Url();
        if (*testCase.address)
            join.SetAddress(address, testCase.bOnLocalNetwork);
        const bool bLocal = *testCase.address ? testCase.bOnLocalNetwork
                                              : m_buzzers.Room().Service().IsOnLocalNetwork();
        // The checks are handed over before RunPage shows the page and run while it is up. They
        // capture by reference, which holds because RunPage is called in the same scope.
        WhenRunning([&] {
            // The rectangles are worked out in the layout's own size and then placed on the screen
            // by the frame, so the same checks serve fitted and unfitted views.
            const ScreenLayout::Frame frame = ScreenLayout::FrameFor(screen, testCase.view.bFit);
            const QSize layout = frame.layout;
            EXPECT_EQ(join.m_labelAddress->geometry(),
                      frame.Place(ScreenLayout::JoinAddressRect(layout)));
            EXPECT_EQ(join.m_labelHint->geometry(),
                      frame.Place(ScreenLayout::JoinHintRect(layout)));
            EXPECT_EQ(join.m_labelStart->geometry(),
                      frame.Place(ScreenLayout::JoinStartRect(layout)));

            // The loopback cases expect this note after the address. Squeezed makes it irrelevant
            // whether a space or a line break parts the two.
            const QString note =
                bLocal ? QString() : QStringLiteral("(only this machine can join)");
            EXPECT_EQ(Squeezed(join.m_labelAddress->text()), Squeezed(address + note));
            ExpectWhole(join.m_labelAddress, address + note);
            // Broken, if at all, after the port: the code stays together.
            const QStringList lines = Fitted(join.m_labelAddress).ShownLines();
            // What follows the last slash: "ABCDEFGHJKMNP" for the widest address. One shown line
            // must hold all of it.
            const QString code = address.mid(address.lastIndexOf('/') + 1);
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                return line.contains(code);
            })) << lines.join(" | ").toStdString();
            ExpectOneLine(join.m_labelHint,
                          QStringLiteral("Scan the code or open the address, then pick your team"));
            ExpectOneLine(join.m_labelStart, QStringLiteral("Enter: start the game"));

            for (int team = 0; team < TEAM_COUNT; ++team) {
                // ShownName fills in for an empty name, so the second team of the widest case is
                // expected under its default name and not as a blank.
                const QString name =
                    QString::fromStdString(TeamNaming::ShownName(testCase.names, team));
                EXPECT_EQ(join.m_labelTeam[team]->text(), name);
                ExpectWhole(join.m_labelTeam[team], name);
                ExpectWhole(join.m_labelMembers[team], join.m_labelMembers[team]->text());
            }
            // Phones of one team stand one to a line, 11 before 12. The controller has no team, so
            // it is looked for in the waiting label.
            EXPECT_EQ(join.m_labelMembers[0]->text(), MemberName(11) + "\n" + MemberName(12));
            EXPECT_EQ(join.m_labelMembers[1]->text(), QString());
            EXPECT_EQ(join.m_labelMembers[2]->text(), MemberName(13));
            EXPECT_EQ(join.m_labelWaiting->text(),
                      QStringLiteral("Press a button to choose a team: Gamepad"));
            ExpectWhole(join.m_labelWaiting, join.m_labelWaiting->text());

            // The code, whole, in its box; no two boxes overlap.
            const QLabel& qr = *join.m_labelCode;
            // Fatal, because the size checks below would pass for an empty pixmap.
            ASSERT_FALSE(qr.pixmap().isNull());
            EXPECT_LE(qr.pixmap().height(), qr.height());
            EXPECT_LE(qr.pixmap().width(), qr.width());
            std::vector<const QLabel*> boxes{join.m_labelAddress, join.m_labelHint, &qr,
                                             join.m_labelWaiting, join.m_labelStart};
            for (int team = 0; team < TEAM_COUNT; ++team) {
                boxes.push_back(join.m_labelTeam[team]);
                boxes.push_back(join.m_labelMembers[team]);
            }
            // The inner loop starts one past the outer, so each pair is compared once. Boxes may
            // touch, since QRect::intersects needs a shared pixel.
            for (std::size_t at = 0; at < boxes.size(); ++at) {
                EXPECT_TRUE(QRect(QPoint(), screen).contains(boxes[at]->geometry()))
                    << boxes[at]->objectName().toStdString();
                for (std::size_t other = at + 1; other < boxes.size(); ++other)
                    EXPECT_FALSE(boxes[at]->geometry().intersects(boxes[other]->geometry()))
                        << boxes[at]->objectName().toStdString() << " over "
                        << boxes[other]->objectName().toStdString();
            }

            const QImage image = join.grab().toImage();
            for (const QLabel* label :
                 {join.m_labelAddress, join.m_labelHint, join.m_labelStart, join.m_labelWaiting})
                ExpectClearOfTheSides(image, label);
            // Return ends the page, which lets RunPage come back and the next case begin.
            PressKey(&join, Qt::Key_Return);
        });
        RunPage(join);
    }
}

TEST_F(JoinScreenTest, ARenameShowsAtOnce) {
    CJoinDlg join(m_room, m_buzzers.Buzzers(), m_buzzers.Room().Service());
    WhenRunning([&] {
        EXPECT_EQ(join.m_labelTeam[1]->text(), QStringLiteral("Team 2"));
        // The rename comes while the page is up, and the labels are read straight after it with no
        // events run in between, so the dialog has to update within this call. The first team's
        // empty name still shows as "Team 1".
        m_night.SetTeamNames({"", "Foxes", "", ""});
        EXPECT_EQ(join.m_labelTeam[1]->text(), QStringLiteral("Foxes"));
        EXPECT_EQ(join.m_labelTeam[0]->text(), QStringLiteral("Team 1"));
        PressKey(&join, Qt::Key_Return);
    });
    RunPage(join);
}

} // namespace
