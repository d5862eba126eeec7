#pragma once

#include <QWidget>

#include <vector>

class CGameRoom;
class CScreenDlg;

// The room's one window for the whole night: full screen on the room's
// screen, asked for once, with the room's screens as its pages. The page
// opened last is the one the room sees; when it closes, the one under it
// shows again as it was left. Keys typed on the window reach that page
// before any control of it.
class CRoomWindow final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int pageCount READ PageCount)

public:
    explicit CRoomWindow(CGameRoom& room);
    ~CRoomWindow() override;

    // The page on top, or nullptr when none is open.
    CScreenDlg* Top() const;
    // How many pages are open, the top one included.
    int PageCount() const { return static_cast<int>(m_pages.size()); }

    // Called by a page as it opens and as it closes.
    void Push(CScreenDlg* page);
    void Remove(CScreenDlg* page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceFullScreen();
    void MoveToRoomScreen();
    void RegainFullScreen();
    void ShowTop(CScreenDlg* hidden);
    void WatchWindowKeys();

    CGameRoom& m_room;
    std::vector<CScreenDlg*> m_pages;
    bool m_bPlaced = false;
    bool m_bWatchingKeys = false;
};
