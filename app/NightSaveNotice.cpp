/*
 * Passes the keeper's news about saving on to the host. The constructor adds a label to the
 * console, if there is one, and registers a listener; each text the listener gets goes through
 * Tell to that label or, with no label alive, to a message box. An empty text means the game can
 * be kept again. The keeper has to outlive this object, because the destructor still calls it.
 */
#include "NightSaveNotice.h"

#include "HostConsole.h"
#include "HostQuestions.h"
#include "NightKeeper.h"
#include "Translations.h"

#include <QLabel>

namespace {

QString KeptText(const std::string& file) {
    //: %1 is the file the game is kept in.
    return CTranslations::Translate("CNightSaveNotice", "The game is kept after every step, in %1.")
        .arg(QString::fromStdString(file));
}

QString KeptAgainText(const std::string& file) {
    //: %1 is the file the game is kept in.
    return CTranslations::Translate("CNightSaveNotice",
                                    "The game can be kept again: it is in %1 once more.")
        .arg(QString::fromStdString(file));
}

} // namespace

CNightSaveNotice::CNightSaveNotice(CNightKeeper& keeper, CHostConsole* console,
                                   CHostQuestions& questions)
    : m_keeper(keeper), m_questions(questions) {
    if (console != nullptr) {
        auto* panel = new QLabel;
        panel->setObjectName(QString::fromLatin1(PANEL_NAME));
        panel->setTextFormat(Qt::PlainText);
        panel->setWordWrap(true);
        panel->setText(KeptText(keeper.File()));
        console->AddPanel(panel);
        m_pPanel = panel;
    }
    m_keeper.SetListener([this](const std::string& problem) { Tell(problem); });
}

CNightSaveNotice::~CNightSaveNotice() {
    // The listener holds a bare this, so it is taken back before the object goes.
    m_keeper.SetListener(nullptr);
    delete m_pMessage;
}

void CNightSaveNotice::Tell(const std::string& problem) {
    const bool bProblem = !problem.empty();
    const QString text =
        bProblem ? QString::fromStdString(problem) : KeptAgainText(m_keeper.File());
    // The pointer is null without a console and turns null once the label is deleted, so later
    // news moves to the room's screen.
    if (m_pPanel)
        ShowOnConsole(text, bProblem);
    else
        ShowInRoom(text, bProblem);
}

void CNightSaveNotice::ShowOnConsole(const QString& text, bool bProblem) {
    m_pPanel->setText(text);
    // An empty style sheet takes the red and the bold off again.
    m_pPanel->setStyleSheet(bProblem ? QStringLiteral("color: #b00000; font-weight: bold;")
                                     : QString());
}

// One message at a time: the newest news replaces one the host has not yet
// closed.
void CNightSaveNotice::ShowInRoom(const QString& text, bool bProblem) {
    // Does nothing when no box was shown or the last one is already gone.
    delete m_pMessage;
    m_pMessage = m_questions.Notify(
        bProblem ? QMessageBox::Warning : QMessageBox::Information,
        bProblem
            ? CTranslations::Translate("CNightSaveNotice", "Quizmora - the game is not kept")
            : CTranslations::Translate("CNightSaveNotice", "Quizmora - the game is kept again"),
        text);
    m_pMessage->setObjectName(QString::fromLatin1(MESSAGE_NAME));
}
