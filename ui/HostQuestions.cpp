#include "HostQuestions.h"

#include "GameNight.h"
#include "GameRoom.h"
#include "RoomScreen.h"
#include "RoomWindow.h"
#include "ScoresDlg.h"
#include "ScreenDlg.h"

#include <QEvent>
#include <QScreen>

namespace {

// Keeps a dialog centred on an area whenever its size changes: a message
// box takes its final size only as it shows, from its text's wrapping.
class CCentring final : public QObject {
public:
    CCentring(QRect area, QWidget& dialog) : QObject(&dialog), m_area(area) {
        Centre(dialog);
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            Centre(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    void Centre(QWidget& dialog) const {
        dialog.move(m_area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }

    QRect m_area;
};

} // namespace

CHostQuestions::CHostQuestions(CGameRoom& room) : m_room(room) {}

QWidget* CHostQuestions::Owner() const {
    if (m_pConsole && m_pConsole->isVisible())
        return m_pConsole;
    return m_room.Events().Showing();
}

void CHostQuestions::ChangeScores() {
    CGameNight& night = m_room.Night();
    if (night.Phase() != NightPhase::Board || night.OpenQuestion() != HostQuestion::None)
        return;
    night.AskHost(HostQuestion::ScoresAndNames);
    CScoresDlg dialog(night.Scores(), night.Names(), Owner());
    const int answer = Ask(dialog);
    night.HostAnswered();
    if (answer == QDialog::Accepted)
        dialog.ApplyTo(night);
}

bool CHostQuestions::AskToResume(const QString& question) {
    CGameNight& night = m_room.Night();
    night.AskHost(HostQuestion::Resume);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quizmora"), question,
                    QMessageBox::Yes | QMessageBox::No, Owner());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    const bool bResume = Ask(box) == QMessageBox::Yes;
    night.HostAnswered();
    return bResume;
}

void CHostQuestions::Tell(const QString& notice) {
    CGameNight& night = m_room.Night();
    night.AskHost(HostQuestion::Confirmation);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quizmora"), notice, QMessageBox::Ok,
                    Owner());
    box.setTextFormat(Qt::PlainText);
    Ask(box);
    night.HostAnswered();
}

QMessageBox* CHostQuestions::Notify(QMessageBox::Icon icon, const QString& title,
                                    const QString& notice) {
    // Over the room's first screen rather than the clue it may come up over:
    // the notice stays when the clue ends.
    QWidget* owner = Owner();
    while (owner != nullptr && owner->parentWidget() != nullptr)
        owner = owner->parentWidget();
    auto* box = new QMessageBox(icon, title, notice, QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    CGameNight& night = m_room.Night();
    night.AskHost(HostQuestion::Confirmation);
    const auto answered = [&night] {
        if (night.OpenQuestion() == HostQuestion::Confirmation)
            night.HostAnswered();
    };
    // Closed by the host, or gone with the room's window.
    QObject::connect(box, &QDialog::finished, answered);
    QObject::connect(box, &QObject::destroyed, answered);
    Place(*box);
    box->open();
    return box;
}

int CHostQuestions::Ask(QDialog& dialog) {
    // The whole game waits for the answer: the keys are the question's.
    dialog.setWindowModality(Qt::ApplicationModal);
    Place(dialog);
    const int answer = dialog.exec();
    // Answered on the room's screen, the keys are the room's again: without
    // a window manager nobody would give them back.
    if (!m_pConsole || !m_pConsole->isVisible())
        m_room.Window().activateWindow();
    return answer;
}

void CHostQuestions::Place(QDialog& dialog) const {
    const bool bOnConsole = m_pConsole && m_pConsole->isVisible();
    QScreen* screen = bOnConsole ? m_pConsole->screen() : m_room.Screen().Screen();
    QRect area = bOnConsole ? m_pConsole->geometry() : m_room.Screen().Rect();
    if (!bOnConsole) {
        // As large on the room's screen as the room's own texts are.
        const ScreenLayout::Frame frame = m_room.Screen().Frame();
        dialog.setFont(frame.Font(dialog.font()));
        area = frame.Covered().translated(area.topLeft());
    }
    if (screen != nullptr)
        dialog.setScreen(screen);
    dialog.adjustSize();
    new CCentring(area, dialog);
}
