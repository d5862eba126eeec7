#pragma once

#include "BuzzNightObserver.h"

#include <QWidget>

class BuzzService;
class CBuzzNight;
class CGameNight;
class QLabel;

// The buzzers on the host's console, at all times: the address as text and as
// a QR code, who has joined which team, and every press of the clue in order
// with its gap to the first, as the night's buzzers hold them.
class CBuzzConsolePanel final : public QWidget, private IBuzzNightObserver {
    Q_OBJECT

public:
    CBuzzConsolePanel(CBuzzNight& buzzers, const CGameNight& night, const BuzzService& service,
                      QWidget* parent = nullptr);
    ~CBuzzConsolePanel() override;

    QLabel* m_labelCode = nullptr;
    QLabel* m_labelAddress = nullptr;
    QLabel* m_labelMembers = nullptr;
    QLabel* m_labelPresses = nullptr;

private:
    void OnMembersChanged() override { ShowMembers(); }
    void OnBuzzingChanged() override { ShowPresses(); }
    void OnNamesChanged() override {
        ShowMembers();
        ShowPresses();
    }
    void ShowMembers();
    void ShowPresses();

    CBuzzNight& m_buzzers;
    const CGameNight& m_night;
};
