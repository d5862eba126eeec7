#pragma once

#include <QObject>
#include <QPointer>

#include <string>

class CHostConsole;
class CHostQuestions;
class CNightKeeper;
class QLabel;
class QMessageBox;

// Tells the host where the host looks when the night cannot be kept, and
// again once it can: on a line of the console's own, or, with no console, in
// a notice the room's screen shows as it shows the host's questions, which
// Enter closes.
class CNightSaveNotice final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* PANEL_NAME = "nightSavePanel";
    static constexpr const char* MESSAGE_NAME = "nightSaveMessage";

    CNightSaveNotice(CNightKeeper& keeper, CHostConsole* console, CHostQuestions& questions);
    ~CNightSaveNotice() override;

private:
    void Tell(const std::string& problem);
    void ShowOnConsole(const QString& text, bool bProblem);
    void ShowInRoom(const QString& text, bool bProblem);

    CNightKeeper& m_keeper;
    QPointer<QLabel> m_pPanel;
    CHostQuestions& m_questions;
    QPointer<QMessageBox> m_pMessage;
};
