#pragma once

#include <QObject>

#include <vector>

class CScreenDlg;

// What happens on the room's screens, for whoever follows the game from
// elsewhere (the host's console). Nothing on the room's screens depends on
// who listens.
class CRoomEvents final : public QObject {
    Q_OBJECT

public:
    explicit CRoomEvents(QObject* parent = nullptr);

    // The screen the room sees now: the last one to start running and not
    // yet closed, or nullptr before the board runs.
    CScreenDlg* Showing() const;

    void NoteOpened(CScreenDlg* screen);
    void NoteClosed(CScreenDlg* screen);
    // Something the room sees has changed outside the night (the buzzers'
    // winner on the clue screen).
    void NoteChanged() { emit Changed(); }

signals:
    void ScreenOpened(CScreenDlg* screen);
    void ScreenClosed(CScreenDlg* screen);
    void Changed();

private:
    std::vector<CScreenDlg*> m_running;
};
