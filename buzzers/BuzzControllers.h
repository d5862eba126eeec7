#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// The game controllers, through SDL's game-controller layer, read on a thread
// of their own and stamped with the game's clock at the moment SDL saw each
// press. Each controller keeps one device number for the game: one pulled out
// and plugged back in (the same kind, first come) gets its number back, so
// its team is kept. Signals arrive queued on the thread that made it.
class BuzzControllers final : public QObject {
    Q_OBJECT

public:
    explicit BuzzControllers(QObject* parent = nullptr);
    ~BuzzControllers() override;

    // False where SDL cannot be loaded or its controllers cannot start.
    bool Start();
    void Stop();

signals:
    void ControllerAdded(quint32 device, const QString& name);
    void ControllerRemoved(quint32 device);
    void Pressed(quint32 device, qint64 stampUs);
    // The reading thread has set SDL up and waits for events.
    void Ready();

private:
    struct Known {
        quint32 device = 0;
        std::string guid;
        std::int32_t instance = -1; // -1 while unplugged
        void* controller = nullptr;
    };

    void Read();
    void Add(int deviceIndex);
    void Remove(std::int32_t instance);
    void Press(std::int32_t instance, std::uint32_t sdlTicks);
    Known* FindInstance(std::int32_t instance);

    std::thread m_thread;
    std::atomic<bool> m_bStop{false};
    // Touched by the reading thread alone.
    std::vector<Known> m_known;
    quint32 m_nNextDevice = 0;
};
