/*
 * Makes the saving of a night fail and then work again, and checks what the host is told each
 * time. Playing a clue leads CNightKeeper to save through CNightStore, and CNightSaveNotice puts
 * the outcome into words: on a panel of the console if it was given one, otherwise in a message
 * box over the room. Saving and telling do not end together, so the tests wait for the save first
 * and then poll for the words.
 */
#include "NightSaveNotice.h"
#include "HostConsole.h"
#include "NightKeeper.h"
#include "NightStore.h"
#include "PrivateTmpfs.h"
#include "ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace ScreenTest;

const std::string BOARD = "/home/host/boards/capitals.qzm";

// A night kept where a disk can be made to fail, and mended again.
class NightSaveNoticeTest : public testing::Test {
protected:
    std::string StateFolder() const {
        // The second test puts a plain file at "state" in this path, so the folder below it cannot
        // be made.
        return m_folder.filePath(QStringLiteral("state/quizmora")).toStdString();
    }

    // Plays one clue to its end; the keeper saves the night meanwhile.
    void PlayClue(CNightKeeper& keeper) {
        // On failure ASSERT_TRUE leaves only this helper, not the calling test. Each call takes
        // another cell.
        ASSERT_TRUE(m_room.m_night.OpenClue(m_nNextCell++));
        m_room.m_night.CloseClue();
        // Also used while the disk is failing, so it has to return after a save that did not
        // succeed.
        keeper.WaitUntilSaved();
    }

    // Whatever top-level message about the night is showing.
    static QMessageBox* RoomMessage() {
        // A closed box can stay in this list until it is deleted, so only a visible one counts.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(CNightSaveNotice::MESSAGE_NAME) &&
                widget->isVisible())
                return qobject_cast<QMessageBox*>(widget);
        }
        return nullptr;
    }

    QTemporaryDir m_folder;
    CTestRoom m_room;
    // Goes up with each PlayClue and has to start over when the night is restored to an empty one.
    int m_nNextCell = 0;
};

// What keeps a night from its disk, and how the test mends it.
struct Failure {
    const char* name;
    // Returns why the case cannot be set up here, or nothing.
    std::function<std::string(const QString& state, CPrivateTmpfs& disk)> make;
    std::function<void(const QString& state, CPrivateTmpfs& disk)> mend;
    // The C library's wording for the error, looked for as a part of the panel's text.
    const char* says;
};

std::vector<Failure> Failures() {
    // A mount point must exist before anything can be mounted on it. An empty result means
    // success, and the cases below go on only then.
    const auto mount = [](const QString& state, CPrivateTmpfs& disk) {
        QDir().mkpath(state);
        return disk.Mount(state.toStdString(), 64);
    };
    // The make functions hold mount by copy, because they are called after this function has
    // returned. The read-only disk is mended by a remount without MS_RDONLY, which makes it
    // writable again.
    return {
        {"AStatePathThatIsAFile",
         [](const QString& state, CPrivateTmpfs&) {
             // Opening for writing creates an empty file where the store needs a folder; the
             // destructor closes it.
             QFile file(state);
             file.open(QIODevice::WriteOnly);
             return std::string();
         },
         [](const QString& state, CPrivateTmpfs&) { QFile::remove(state); }, "Not a directory"},
        {"AReadOnlyDisk",
         [mount](const QString& state, CPrivateTmpfs& disk) {
             std::string problem = mount(state, disk);
             if (problem.empty() && !disk.RemountReadOnly())
                 problem = "the tmpfs cannot be made read-only";
             return problem;
         },
         [](const QString& state, CPrivateTmpfs&) {
             ::mount(nullptr, state.toLocal8Bit().constData(), nullptr, MS_REMOUNT, nullptr);
         },
         "Read-only file system"},
        {"AFullDisk",
         [mount](const QString& state, CPrivateTmpfs& disk) {
             std::string problem = mount(state, disk);
             if (problem.empty()) {
                 // The store's folder is made before the disk is filled, so that it is the saved
                 // file that finds no room.
                 QDir().mkpath(state + QStringLiteral("/quizmora"));
                 disk.Fill();
             }
             return problem;
         },
         [](const QString& state, CPrivateTmpfs&) { QFile::remove(state + "/filler"); },
         "No space left on device"},
    };
}

// One room serves all the failures, while the folder, disk, store, keeper, console and notice are
// new for each.
TEST_F(NightSaveNoticeTest, TheConsoleSaysWhenTheNightCannotBeKeptAndWhenItCanAgain) {
    for (const Failure& failure : Failures()) {
        SCOPED_TRACE(failure.name);
        QTemporaryDir folder;
        const QString state = folder.filePath(QStringLiteral("state"));
        // Declared after folder, so it is destroyed before the folder with its mount point is
        // removed.
        CPrivateTmpfs disk;
        if (const std::string problem = failure.make(state, disk); !problem.empty()) {
            // A case that cannot be set up, for instance where mounting is not permitted, is
            // printed and passed over without failing the test.
            std::printf("%s: not tried: %s\n", failure.name, problem.c_str());
            continue;
        }
        CGameNight& night = m_room.m_night;
        // The night still holds the clue play of the previous failure, so it is emptied before the
        // new keeper gets it.
        night.Restore({}, 0, {});
        const CNightStore store((state + QStringLiteral("/quizmora")).toStdString());
        CNightKeeper keeper(night, store, BOARD, "0011223344556677");
        CHostConsole console(m_room.m_room);
        // Declared after the keeper and the console it is given, so it is destroyed before both.
        const CNightSaveNotice notice(keeper, &console, m_room.m_room.Questions());
        console.show();
        auto* panel = console.findChild<QLabel*>(QString::fromLatin1(CNightSaveNotice::PANEL_NAME));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());

        m_nNextCell = 0;
        PlayClue(keeper);
        ASSERT_TRUE(Eventually([&] { return panel->text().contains("cannot be kept"); }))
            << qPrintable(panel->text());
        EXPECT_TRUE(panel->text().contains(QString::fromLatin1(failure.says)))
            << qPrintable(panel->text());
        EXPECT_TRUE(panel->text().contains(QString::fromStdString(keeper.File())));
        EXPECT_EQ(RoomMessage(), nullptr) << "with a console, the room is told nothing";

        // Mending the disk is followed by another clue, which brings about the save that can
        // succeed.
        failure.mend(state, disk);
        PlayClue(keeper);
        ASSERT_TRUE(Eventually([&] { return panel->text().contains("kept again"); }))
            << qPrintable(panel->text());
        EXPECT_TRUE(QFile::exists(QString::fromStdString(keeper.File())));
    }
}

TEST_F(NightSaveNoticeTest, WithoutAConsoleTheRoomIsToldOnceAndEnterClosesIt) {
    const QString state = m_folder.filePath(QStringLiteral("state"));
    QFile file(state);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const CNightStore store(StateFolder());
    CNightKeeper keeper(m_room.m_night, store, BOARD, "0011223344556677");
    // The room's screens fitted to the screen, as large as they are.
    m_room.m_screen.SetView({.bFit = true});
    // The room's own width is taken as 1024, so a screen 1536 wide gives 1.5, and the message's
    // font must then be 1.5 times the application's.
    const double scale = ScreenSize().width() / 1024.0;
    // The null console is what sends the news to a message box in the room.
    const CNightSaveNotice notice(keeper, nullptr, m_room.m_room.Questions());

    PlayClue(keeper);
    ASSERT_TRUE(Eventually([] { return RoomMessage() != nullptr; })) << "no message in the room";
    QMessageBox* message = RoomMessage();
    EXPECT_TRUE(message->text().contains("cannot be kept")) << qPrintable(message->text());
    EXPECT_TRUE(message->text().contains("Not a directory")) << qPrintable(message->text());
    // As plain text, nothing in the message can be taken for markup, which Qt's automatic
    // detection might do.
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    // The Manhattan length adds both distances: 12 pixels across and 8 down make 20 and still
    // pass.
    const QPoint offCentre = message->geometry().center() - m_room.m_screen.Rect().center();
    EXPECT_LE(offCentre.manhattanLength(), 20) << "the message is not in the room's middle";
    EXPECT_DOUBLE_EQ(message->font().pointSizeF(), QApplication::font(message).pointSizeF() * scale)
        << "the message is not scaled as the room's screens are";
    // While it shows, the message counts as an open question of the night, and closing it must
    // clear that again.
    EXPECT_EQ(m_room.m_night.OpenQuestion(), HostQuestion::Confirmation);
    QTest::keyClick(message, Qt::Key_Return);
    ASSERT_TRUE(Eventually([] { return RoomMessage() == nullptr; })) << "Enter did not close it";
    EXPECT_EQ(m_room.m_night.OpenQuestion(), HostQuestion::None);

    // Once is enough while saving still fails.
    PlayClue(keeper);
    // Polling cannot prove that nothing comes, since it would succeed at once; a second message
    // gets this time to appear.
    QTest::qWait(100);
    EXPECT_EQ(RoomMessage(), nullptr) << "the same failure was told twice";

    // With the file gone, the store's folder can be made at the next save.
    QFile::remove(state);
    PlayClue(keeper);
    ASSERT_TRUE(Eventually([] { return RoomMessage() != nullptr; }))
        << "the room was not told that the night is kept again";
    EXPECT_TRUE(RoomMessage()->text().contains("kept again")) << qPrintable(RoomMessage()->text());
    QTest::keyClick(RoomMessage(), Qt::Key_Return);
    ASSERT_TRUE(Eventually([] { return RoomMessage() == nullptr; }));
}

} // namespace
