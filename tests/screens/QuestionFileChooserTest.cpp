// The chooser's side bar offers the installed sample boards, and the chooser
// still opens in the start folder. It speaks the host's language, Qt's own
// buttons included.
#include "QuestionFileChooser.h"
#include "ScreenTestSupport.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Only the paths are compared, so the folders need not exist. The second case shows that the
// prefix is taken from the program's folder: /opt/q/bin leads to /opt/q/share.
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
    // The side bar examined here belongs to Qt's own dialog, so the platform's native one is
    // turned off.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString shown = dialog.directory().absolutePath();
    const QList<QUrl> before = dialog.sidebarUrls();

    QuestionFileChooser::AddToSidebar(dialog, root.filePath(QStringLiteral("share/nothing")));
    EXPECT_EQ(dialog.sidebarUrls(), before) << "a folder that does not exist was added";

    QuestionFileChooser::AddToSidebar(dialog, samples);
    // The samples must come last, with the entries that were there before left in their order.
    QList<QUrl> expected = before;
    expected.append(QUrl::fromLocalFile(samples));
    EXPECT_EQ(dialog.sidebarUrls(), expected);
    QuestionFileChooser::AddToSidebar(dialog, samples);
    EXPECT_EQ(dialog.sidebarUrls(), expected) << "added twice";
    EXPECT_EQ(dialog.directory().absolutePath(), shown) << "the chooser moved";
    EXPECT_EQ(shown, QDir::currentPath());
}

// One language and the words the chooser must show in it, held as UTF-8.
struct ChooserWords {
    const char* language;
    const char* title;
    const char* filter;
    // The buttons, as Qt's translation of its dialog has them.
    const char* open;
    const char* cancel;
};

class AChooser : public testing::TestWithParam<ChooserWords> {
protected:
    // The translations belong to the whole process, so a language left loaded would reach later
    // tests. TearDown also runs when an ASSERT has ended the test early.
    void TearDown() override { CTranslations::Process().Load(QStringLiteral("en")); }
};

TEST_P(AChooser, SpeaksTheHostsLanguage) {
    const ChooserWords& words = GetParam();
    ASSERT_TRUE(CTranslations::Process().Load(QString::fromLatin1(words.language)));
    CTranslations::Process().Install();
    QStringList buttons;
    QString title;
    QStringList filters;
    // Set up before Run, which does not return until the dialog closes. The texts are copied out
    // here, as the dialog is not looked at after that.
    ScreenTest::WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            // Hidden buttons and those with only an icon say nothing to the host.
            if (button->isVisible() && !button->text().isEmpty())
                buttons << button->text();
        }
        // Ends the modal loop with no file chosen, which Run must report as std::nullopt.
        dialog->reject();
    });
    EXPECT_EQ(QuestionFileChooser::Run(), std::nullopt);
    EXPECT_EQ(title, QString::fromUtf8(words.title));
    EXPECT_EQ(filters, QStringList{QString::fromUtf8(words.filter)});
    // The raw button text is compared, including the ampersand that marks the shortcut letter.
    EXPECT_TRUE(buttons.contains(QString::fromUtf8(words.open))) << buttons.join(' ').toStdString();
    EXPECT_TRUE(buttons.contains(QString::fromUtf8(words.cancel)))
        << buttons.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AChooser,
    testing::Values(
        ChooserWords{"en", "Open Question File", "Quizmora Files (*.qzm)", "&Open", "Cancel"},
        ChooserWords{"de", "Fragendatei öffnen", "Quizmora-Dateien (*.qzm)", "&Öffnen",
                     "Abbrechen"},
        ChooserWords{"pl", "Otwórz plik pytań", "Pliki Quizmory (*.qzm)", "&Otwórz", "Anuluj"}),
    [](const testing::TestParamInfo<ChooserWords>& info) {
        // Becomes the end of the test's name, as in Languages/AChooser.SpeaksTheHostsLanguage/de.
        return std::string(info.param.language);
    });

} // namespace
