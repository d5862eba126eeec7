#pragma once

#include <QFont>
#include <QString>

#include <string>

// Characters a screen's font cannot draw, fallback fonts included: the room
// would see an empty box in their place.
namespace GlyphCheck {

// Each character of text the font draws as a box, once, in order of first
// appearance. Spaces and control characters are not looked at.
QString MissingCharacters(const QFont& font, const QString& text);

// "\"☃\" (U+2603), \"𝄞\" (U+1D11E)" for a finding.
std::string Describe(const QString& characters);

} // namespace GlyphCheck
