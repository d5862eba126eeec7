#pragma once

#include <QObject>
#include <QPointer>

#include <string>

class CHostConsole;
class CNightKeeper;
class QLabel;
class QMessageBox;
class QWidget;

// Tells the host where the host looks when the night cannot be kept, and
// again once it can: on a line of the console's own, or, with no console, in
// a message on the room's screen that Enter closes.
class CNightSaveNotice final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* PANEL_NAME = "nightSavePanel";
    static constexpr const char* MESSAGE_NAME = "nightSaveMessage";

    // room gives the window the message is shown over when it is needed.
    CNightSaveNotice(CNightKeeper& keeper, CHostConsole* console, QWidget* room);
    ~CNightSaveNotice() override;

private:
    void Tell(const std::string& problem);
    void ShowOnConsole(const QString& text, bool bProblem);
    void ShowInRoom(const QString& text, bool bProblem);

    CNightKeeper& m_keeper;
    QPointer<QLabel> m_pPanel;
    QPointer<QWidget> m_pRoom;
    QPointer<QMessageBox> m_pMessage;
};
