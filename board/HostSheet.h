#pragma once

#include "BoardText.h"

#include <QByteArray>
#include <QDate>
#include <QFont>
#include <QPageSize>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// The sheet a host reads from on the night: page 1 the board at a glance,
// each category with its four values, clues, responses and a box to tick
// when played; then a score table for four teams. Sized to be read at arm's
// length in a dim room; long texts wrap here, as they never do on screen.
class CHostSheet final {
public:
    CHostSheet(const BoardText& board, QString fileName, QDate made);

    // Paints every page on a printer or a PDF writer, whose page layout it
    // sets.
    void Paint(QPagedPaintDevice& device) const;
    // The whole sheet as a PDF document.
    QByteArray ToPdf(const QPageSize& paper) const;

private:
    struct Cursor;
    struct TextBoxes {
        QRectF clue;
        QRectF response;
    };

    void PaintHeader(QPainter& painter, Cursor& cursor) const;
    void PaintColumn(QPainter& painter, Cursor& cursor, int column) const;
    void PaintCell(QPainter& painter, Cursor& cursor, int cell) const;
    void PaintScoreTable(QPainter& painter, Cursor& cursor) const;
    void NewPage(QPainter& painter, Cursor& cursor) const;
    double CellHeight(QPainter& painter, const Cursor& cursor, int cell) const;
    TextBoxes BoxesAt(const Cursor& cursor, double top) const;
    QString ClueText(int cell) const;
    QString ResponseText(int cell) const;
    QString ShownText(const char* entry, const QString& whenEmpty) const;

    BoardText m_board;
    QString m_strFileName;
    QDate m_made;
};
