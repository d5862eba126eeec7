// The chooser's side bar offers the installed sample boards, and the chooser
// still opens in the start folder.
#include "QuestionFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(QuestionFileChooser, SamplesLieBesideTheProgramsFolder) {
    EXPECT_EQ(QuestionFileChooser::InstalledSamplesBeside(QStringLiteral("/usr/bin")),
              QStringLiteral("/usr/share/quizmora/questions"));
    EXPECT_EQ(QuestionFileChooser::InstalledSamplesBeside(QStringLiteral("/opt/q/bin")),
              QStringLiteral("/opt/q/share/quizmora/questions"));
}

TEST(QuestionFileChooser, SideBarGainsTheSamplesWhenTheyExist) {
    QTemporaryDir root;
    const QString samples = root.filePath(QStringLiteral("share/quizmora/questions"));
    ASSERT_TRUE(QDir().mkpath(samples));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString shown = dialog.directory().absolutePath();
    const QList<QUrl> before = dialog.sidebarUrls();

    QuestionFileChooser::AddToSidebar(dialog, root.filePath(QStringLiteral("share/nothing")));
    EXPECT_EQ(dialog.sidebarUrls(), before) << "a folder that does not exist was added";

    QuestionFileChooser::AddToSidebar(dialog, samples);
    QList<QUrl> expected = before;
    expected.append(QUrl::fromLocalFile(samples));
    EXPECT_EQ(dialog.sidebarUrls(), expected);
    QuestionFileChooser::AddToSidebar(dialog, samples);
    EXPECT_EQ(dialog.sidebarUrls(), expected) << "added twice";
    EXPECT_EQ(dialog.directory().absolutePath(), shown) << "the chooser moved";
    EXPECT_EQ(shown, QDir::currentPath());
}

} // namespace
