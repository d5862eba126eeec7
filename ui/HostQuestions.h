#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

class CGameRoom;

// The questions the game asks the host: whether to resume a kept night, the
// scores and names, a notice to confirm. Each shows on the console's screen
// when there is a console, else on the room's, scaled as the room's screens
// are and centred; never where the host cannot see it. While one is open the
// night says which, and keys are the question's until it is answered.
class CHostQuestions final {
public:
    explicit CHostQuestions(CGameRoom& room);
    CHostQuestions(const CHostQuestions&) = delete;
    CHostQuestions& operator=(const CHostQuestions&) = delete;

    // The host's console, from now on, or none; it goes with its window.
    void SetConsole(QWidget* console) { m_pConsole = console; }

    // The scores and the names, mended between clues: each change a step
    // that Ctrl+Z takes back. Does nothing during a clue or at the result.
    void ChangeScores();
    // True to go on with the kept night.
    bool AskToResume(const QString& question);
    // A notice the host confirms with OK.
    void Tell(const QString& notice);
    // A notice that waits for no answer: it shows at once, where the
    // questions do, and OK or Enter closes it. The night says a confirmation
    // is open while it shows. It goes when closed, or with the room.
    QMessageBox* Notify(QMessageBox::Icon icon, const QString& title, const QString& notice);

    // The window a question is shown over.
    QWidget* Owner() const;

private:
    int Ask(QDialog& dialog);
    void Place(QDialog& dialog) const;

    CGameRoom& m_room;
    QPointer<QWidget> m_pConsole;
};
