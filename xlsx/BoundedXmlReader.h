#pragma once

#include <QXmlStreamReader>

#include <cstddef>
#include <string>
#include <string_view>

// The XML of one part of a spreadsheet's file, read token by token and held
// to what spreadsheets write: a document type declaration, whose entities
// could make a small part expand, ends the reading as damage, and so do
// elements nested deeper than MAX_DEPTH, since the reader's memory grows
// with the depth. The bytes are given to the reader a piece at a time, as it
// reaches them, so that it never holds the whole part a second time.
class CBoundedXmlReader final : private QXmlStreamReader {
public:
    // Far deeper than any spreadsheet nests its elements.
    static constexpr int MAX_DEPTH = 256;

    // The bytes must outlive the reader.
    explicit CBoundedXmlReader(std::string_view bytes);

    // Moves to the next token; false at the end and at damage.
    bool Next();
    // The text of the element the reader stands on, which holds no other
    // element; the reader ends on the element's end.
    std::string ElementText();
    // Why the part could not be read to its end; empty when it could.
    std::string Damage() const;

    using QXmlStreamReader::attributes;
    using QXmlStreamReader::hasError;
    using QXmlStreamReader::isEndElement;
    using QXmlStreamReader::isStartElement;
    using QXmlStreamReader::name;

private:
    // Gives the reader the next piece; false when it has them all.
    bool GiveMore();

    std::string_view m_bytes;
    std::size_t m_nGiven = 0;
    int m_nDepth = 0;
};
