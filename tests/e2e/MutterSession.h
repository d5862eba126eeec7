#pragma once

#include "CompositorSession.h"

#include <QObject>

// GNOME's compositor, headless with one virtual monitor. mutter has no way to
// ask it about windows, so its own debug log says how it has placed each one;
// keys go in through its remote desktop service and pixels come out through
// its screen cast service, which needs PipeWire (with WirePlumber to link the
// stream) and GStreamer to read one frame of it.
class CMutterSession final : public QObject, public CCompositorSession {
    Q_OBJECT

public:
    explicit CMutterSession(QSize outputSize);

    // Why mutter cannot run here, or empty when it can.
    static QString Unavailable();

    bool Key(unsigned evdevCode) override;
    std::optional<Window> FocusedWindow() override;
    QImage Screenshot() override;

private slots:
    void OnStreamAdded(uint node);

private:
    bool StartPipeWire();
    bool StartMutter(QSize outputSize);
    bool StartKeyboard();
    bool StartScreenCast();
    bool KeyEvent(unsigned evdevCode, bool bPressed);

    QString m_strKeyboardSession;
    uint m_nStreamNode = 0;
};
