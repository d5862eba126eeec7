#pragma once

#include <QWidget>

class BuzzRoom;
class QLabel;

// The buzzers on the host's console, at all times: the address as text and as
// a QR code, who has joined which team, and every press of the clue in order
// with its gap to the first.
class CBuzzConsolePanel final : public QWidget {
    Q_OBJECT

public:
    CBuzzConsolePanel(BuzzRoom& room, QWidget* parent = nullptr);

    QLabel* m_labelCode = nullptr;
    QLabel* m_labelAddress = nullptr;
    QLabel* m_labelMembers = nullptr;
    QLabel* m_labelPresses = nullptr;

private:
    void ShowMembers();
    void ShowPresses();

    BuzzRoom& m_room;
};
