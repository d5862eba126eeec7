#include "BuzzToken.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

// The largest multiple of the alphabet's size a byte holds: bytes at or above
// it are drawn again, so that every character is as likely as the others.
constexpr unsigned FAIR_BYTES = 256 - 256 % BuzzToken::ALPHABET.size();

char FairCharacter() {
    for (;;) {
        // The system generator reads the kernel's (getrandom), never a seeded one.
        const unsigned byte = QRandomGenerator::system()->generate() & 0xffu;
        if (byte < FAIR_BYTES)
            return BuzzToken::ALPHABET[byte % BuzzToken::ALPHABET.size()];
    }
}

} // namespace

QString BuzzToken::Make() {
    QString code;
    code.reserve(LENGTH);
    for (int i = 0; i < LENGTH; ++i)
        code += QLatin1Char(FairCharacter());
    return code;
}

bool BuzzToken::HasCodeForm(std::string_view text) {
    return text.size() == static_cast<std::size_t>(LENGTH) &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return ALPHABET.find(c) != std::string_view::npos; });
}
