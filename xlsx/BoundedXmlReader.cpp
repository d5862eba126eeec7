/*
 * Hands XML bytes to Qt's stream reader a piece at a time, with a limit on nesting and no document
 * types. Next() moves one token on, adding pieces as they run out; when it returns false, Damage()
 * tells a fault from the plain end by being non-empty.
 */
#include "BoundedXmlReader.h"

#include <QByteArray>
#include <QString>

namespace {

constexpr std::size_t PIECE_BYTES = 64 << 10;

} // namespace

CBoundedXmlReader::CBoundedXmlReader(std::string_view bytes) : m_bytes(bytes) {
    GiveMore();
}

bool CBoundedXmlReader::GiveMore() {
    if (m_nGiven == m_bytes.size())
        return false;
    const std::string_view piece = m_bytes.substr(m_nGiven, PIECE_BYTES);
    // Copied: the reader keeps what it has not read yet.
    addData(QByteArray(piece.data(), static_cast<qsizetype>(piece.size())));
    m_nGiven += piece.size();
    return true;
}

bool CBoundedXmlReader::Next() {
    if (hasError() || tokenType() == DTD || tokenType() == EndDocument)
        return false;
    TokenType token = readNext();
    // The end of a piece is no end of the part.
    while (error() == PrematureEndOfDocumentError && GiveMore())
        token = readNext();
    if (token == DTD || hasError())
        return false;
    // End tags take the count down again, so siblings do not add up; only open elements count.
    if (token == StartElement && ++m_nDepth > MAX_DEPTH) {
        raiseError(QStringLiteral("its elements are nested over %1 deep").arg(MAX_DEPTH));
        return false;
    }
    if (token == EndElement)
        --m_nDepth;
    return token != EndDocument;
}

// Call it on a start tag. Comments are passed over, and text split over several tokens is joined.
// On damage it returns what it has so far, so the caller must ask Damage().
std::string CBoundedXmlReader::ElementText() {
    QString text;
    while (Next()) {
        if (isCharacters()) {
            text += QXmlStreamReader::text();
        } else if (isEndElement()) {
            break;
        } else if (isStartElement()) {
            raiseError(QStringLiteral("an element is inside a text"));
            break;
        }
    }
    return text.toStdString();
}

std::string CBoundedXmlReader::Damage() const {
    // Asked first because a document type is no error to Qt, so hasError() would miss it.
    if (tokenType() == DTD)
        return "it declares a document type, which no spreadsheet writes";
    if (hasError())
        return errorString().toStdString() + " on line " + std::to_string(lineNumber());
    return {};
}
