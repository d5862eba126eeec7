#include "GlyphCheck.h"

#include <QGlyphRun>
#include <QHash>
#include <QStringList>
#include <QTextLayout>

namespace GlyphCheck {

namespace {

// Lays the character out as the screens do, with every fallback font Qt
// would take; glyph 0 is the font's box. Where no font knows the script at
// all, Qt draws boxes of its own, from a font with no character map.
bool Draws(const QFont& font, const QString& character) {
    static QHash<QString, bool> known;
    const QString key = font.key() + QLatin1Char('\n') + character;
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool bDraws = true;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        bDraws = bDraws && !run.rawFont().fontTable("cmap").isEmpty();
        for (const quint32 glyph : run.glyphIndexes())
            bDraws = bDraws && glyph != 0;
    }
    known.insert(key, bDraws);
    return bDraws;
}

} // namespace

QString MissingCharacters(const QFont& font, const QString& text) {
    QString missing;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool bPair = text[i].isHighSurrogate() && i + 1 < text.size();
        const QString character = text.mid(i, bPair ? 2 : 1);
        if (bPair)
            ++i;
        const char32_t code = character.toUcs4().value(0);
        if (code < 0x20 || code == 0x7F || QChar::isSpace(code) || missing.contains(character))
            continue;
        if (!Draws(font, character))
            missing += character;
    }
    return missing;
}

std::string Describe(const QString& characters) {
    QStringList parts;
    for (const char32_t code : characters.toUcs4()) {
        const QString hex =
            QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, u'0');
        parts << QStringLiteral("\"%1\" (U+%2)").arg(QString::fromUcs4(&code, 1), hex);
    }
    return parts.join(QStringLiteral(", ")).toStdString();
}

} // namespace GlyphCheck
