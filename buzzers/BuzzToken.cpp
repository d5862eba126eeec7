#include "BuzzToken.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>

QString BuzzToken::Make() {
    std::array<quint32, BITS / 32> words{};
    // The system generator reads the kernel's (getrandom), never a seeded one.
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()),
                           static_cast<qsizetype>(sizeof(words)));
    return QString::fromLatin1(bytes.toHex());
}
