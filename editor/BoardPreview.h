#pragma once

#include "RoomView.h"
#include "ScreenLayout.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>

// The projector's screen at the chosen size, scaled into the pane: either the
// clue screen of the selected cell, with its response revealed under it, or
// the board with its category headers. Each text is drawn by the game's own
// text box in the game's fonts and colours; where the screen cuts a text off,
// a red bar marks the cut.
class CBoardPreview final : public QWidget {
    Q_OBJECT

public:
    enum class Mode { Clue, Board };

    explicit CBoardPreview(QWidget* parent = nullptr);

    void SetScreen(QSize screen);
    // As the game draws the room with --fit and --wrap.
    void SetRoomView(RoomView view);
    void SetMode(Mode mode);
    void SetCell(const QString& clue, const QString& response);
    void SetCategory(int column, const QString& name);
    // Before the reveal the response box is empty, as the room sees it.
    void SetRevealed(bool bRevealed);
    bool IsRevealed() const { return m_bRevealed; }
    // Pixels of the pane per pixel of the screen; 0 scales it to fit.
    void SetZoom(double zoom);
    double Zoom() const { return m_dZoom; }
    // The scale at which the screen is drawn now.
    double ShownScale() const;

    // The screen as the room would see it, at full size.
    QImage RenderScreen() const;

    static QColor CutColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void RenderClue(QImage& image) const;
    void RenderBoard(QImage& image) const;
    void ApplyZoom();

    QSize m_screen = ScreenLayout::STANDARD_SCREEN;
    Mode m_mode = Mode::Clue;
    QString m_strClue;
    QString m_strResponse;
    std::array<QString, 4> m_categories;
    bool m_bRevealed = true;
    double m_dZoom = 0;
    RoomView m_view;
};
