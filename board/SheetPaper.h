#pragma once

#include <QLocale>
#include <QPageSize>

// The paper a host's printer most likely holds: Letter where the locale's
// country uses it (the United States, Canada and much of the Americas), A4
// everywhere else.
namespace SheetPaper {

QPageSize ForLocale(const QLocale& locale);
// The locale that names the paper: LC_ALL, else LC_PAPER, else LANG.
QLocale PaperLocale();

} // namespace SheetPaper
