/*
 * Names the font packages for a text by sorting each code point into one of three groups by number
 * range: emoji first, then CJK, and everything else to the core package.
 */
#include "FontPackages.h"

#include <QStringList>

namespace FontPackages {

namespace {

// U+FE0F and U+200D occur inside emoji sequences; counted here, they do not add the core package
// to an emoji's answer.
bool IsEmoji(char32_t code) {
    return (code >= 0x1F000 && code <= 0x1FAFF) || (code >= 0x2600 && code <= 0x27BF) ||
           (code >= 0x2B00 && code <= 0x2BFF) || code == 0xFE0F || code == 0x200D;
}

bool IsCjk(char32_t code) {
    return (code >= 0x1100 && code <= 0x11FF) || (code >= 0x2E80 && code <= 0x9FFF) ||
           (code >= 0xA960 && code <= 0xA97F) || (code >= 0xAC00 && code <= 0xD7FF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFE30 && code <= 0xFE4F) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

const char* PackageOf(char32_t code) {
    if (IsEmoji(code))
        return "fonts-noto-color-emoji";
    if (IsCjk(code))
        return "fonts-noto-cjk";
    // Devanagari, Thai, Arabic, Hebrew and the other living scripts.
    return "fonts-noto-core";
}

} // namespace

std::string For(const QString& characters) {
    QStringList packages;
    // toUcs4 joins surrogate pairs, so U+1F600 is tested as one code. An empty text gives an empty
    // string.
    for (const char32_t code : characters.toUcs4()) {
        const QString package = QString::fromLatin1(PackageOf(code));
        if (!packages.contains(package))
            packages << package;
    }
    return packages.join(QStringLiteral(", ")).toStdString();
}

} // namespace FontPackages
