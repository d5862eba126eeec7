#pragma once

#include "BoardText.h"
#include "Finding.h"
#include "RoomView.h"
#include "ScreenFit.h"
#include "ScreenLayout.h"

#include <QByteArray>
#include <QDate>
#include <QFont>
#include <QPageSize>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

// The sheet a host reads from on the night: the board, each category with
// its four values, clues, responses and a box to tick when played; then a
// score table for four teams with a row for each cell. Sized to be read at
// arm's length in a dim room; long texts wrap here whatever the room's view,
// so each text the room sees cut off, a category as well as a clue or a
// response, carries a mark.
class CHostSheet final {
public:
    // roomView is how the game shows the room: fitted or wrapped, the marks
    // judge the texts as they are seen then.
    CHostSheet(const BoardText& board, QString fileName, QDate made,
               QSize roomScreen = ScreenLayout::STANDARD_SCREEN, RoomView roomView = {});

    // Paints every page on a printer or a PDF writer, whose page layout it
    // sets.
    void Paint(QPagedPaintDevice& device) const;
    // The whole sheet as a PDF document.
    QByteArray ToPdf(const QPageSize& paper) const;
    // A warning for each line with characters no installed font can draw on
    // paper, naming the font packages that would.
    std::vector<Finding> Findings() const;
    // Whether the room sees the text cut off: the one judgement the sheet's
    // marks follow.
    bool CutOffInRoom(ScreenFit::Box box, const QString& text) const;

private:
    struct Cursor;
    struct TextBoxes {
        QRectF clue;
        QRectF response;
    };

    void PaintHeader(QPainter& painter, Cursor& cursor) const;
    void PaintColumn(QPainter& painter, Cursor& cursor, int column) const;
    void PaintHeading(QPainter& painter, Cursor& cursor, const QString& heading,
                      bool bMarked) const;
    void PaintCell(QPainter& painter, Cursor& cursor, int cell) const;
    void PaintText(QPainter& painter, const QRectF& box, int line) const;
    void PaintScoreTable(QPainter& painter, Cursor& cursor) const;
    void NewPage(QPainter& painter, Cursor& cursor) const;
    double HeadingHeight(QPainter& painter, const Cursor& cursor, const QString& heading,
                         bool bMarked) const;
    double MarkHeight(QPainter& painter, const QRectF& box) const;
    void PaintMark(QPainter& painter, const QRectF& box, double top) const;
    double CellHeight(QPainter& painter, const Cursor& cursor, int cell) const;
    double TextHeight(QPainter& painter, const QRectF& box, int line) const;
    TextBoxes BoxesAt(const Cursor& cursor, double top) const;
    QString CategoryTitle(int column) const;
    QString LineText(int line) const;
    QString ShownText(int line) const;
    QString MarkText() const;
    bool IsMarked(int line) const;

    BoardText m_board;
    QString m_strFileName;
    QDate m_made;
    QSize m_roomScreen;
    RoomView m_roomView;
};
