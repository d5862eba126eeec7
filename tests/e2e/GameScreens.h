/*
 * Classifies a screenshot by counting pixels of exact colours inside rectangles derived from the
 * screen's width and height. Board, clue and result each first require the ground colour in the
 * corners, then differ by how much cell blue and yellow they hold and where. The checks keep no
 * state, so a test can repeat them on fresh pictures until one matches.
 */
#pragma once

#include "PixelCount.h"

#include <QColor>
#include <QImage>
#include <QRect>

// Tells the game's screens apart on a screenshot of one screen of a given
// size, and finds the board's parts on it.
struct GameScreens {
    static inline const QColor CELL_BLUE{0, 0, 255};
    static inline const QColor GROUND_BLUE{100, 100, 255};
    static inline const QColor YELLOW{255, 255, 0};

    // Room() fills these two by position, so width must stay before height.
    int width = 0;
    int height = 0;

    int ColumnWidth() const { return width / 5; }
    // Cells run down each column, four to a column, centred in its width: at width 1280, cell 5 is
    // column 1, row 1, at x = 256 + 53 = 309, y = 250.
    QRect Cell(int cell) const {
        const int a = ColumnWidth();
        return {cell / 4 * a + (a - 150) / 2, 100 + 150 * (cell % 4), 150, 150};
    }
    QRect Header(int column) const { return {column * ColumnWidth(), 25, ColumnWidth(), 75}; }
    QRect Score(int team) const {
        return {4 * ColumnWidth(), 100 + 150 * team, ColumnWidth(), 150};
    }

    QRect FullScreen() const { return {0, 0, width, height}; }
    QRect CountdownBand() const { return {0, height - 100, width, 100}; }
    // Stops where the countdown band starts, so the countdown's yellow can't pass for a response:
    // at height 1024 it spans rows 512 to 923.
    QRect ResponseBand() const { return {0, height / 2, width, height / 2 - 100}; }
    QRect ResultBand() const { return {0, height / 4, width, height / 2}; }

    // The ground colour in all four corners: no frame, no title bar, no
    // panel, nothing of another window.
    bool CoversTheScreen(const QImage& image) const {
        // The size is compared first, so the corner reads stay inside the picture.
        return image.size() == QSize(width, height) && image.pixelColor(0, 0) == GROUND_BLUE &&
               image.pixelColor(width - 1, height - 1) == GROUND_BLUE &&
               image.pixelColor(width - 1, 0) == GROUND_BLUE &&
               image.pixelColor(0, height - 1) == GROUND_BLUE;
    }
    bool IsBoard(const QImage& image) const {
        // Demands more blue than one whole cell's 22500 pixels.
        return CoversTheScreen(image) && CountColour(image, FullScreen(), CELL_BLUE) > 150 * 150;
    }
    bool IsClue(const QImage& image) const {
        // Between 1 and 50 yellow pixels in the countdown band, the picture is neither clue nor
        // result.
        return CoversTheScreen(image) && CountColour(image, FullScreen(), CELL_BLUE) == 0 &&
               CountColour(image, CountdownBand(), YELLOW) > 50;
    }
    bool IsResult(const QImage& image) const {
        return CoversTheScreen(image) && CountColour(image, FullScreen(), CELL_BLUE) == 0 &&
               CountColour(image, CountdownBand(), YELLOW) == 0 &&
               CountColour(image, ResultBand(), YELLOW) > 500;
    }
    bool ResponseShown(const QImage& image) const {
        return IsClue(image) && CountColour(image, ResponseBand(), YELLOW) > 50;
    }
    bool CellPlayed(const QImage& image, int cell) const {
        // Leaves out a 6-pixel rim, so all 138 x 138 inner pixels must be blue.
        const QRect inside = Cell(cell).adjusted(6, 6, -6, -6);
        return CountColour(image, inside, YELLOW) == 0 &&
               CountColour(image, inside, CELL_BLUE) == inside.width() * inside.height();
    }
    bool CellShowsValue(const QImage& image, int cell) const {
        return CountColour(image, Cell(cell), YELLOW) > 300;
    }
    QImage ScoreBox(const QImage& image, int team) const { return image.copy(Score(team)); }
};
