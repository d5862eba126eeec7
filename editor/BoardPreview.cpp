/*
 * Paints the projector's screen into an image at its real size and then scales that image into the
 * widget. The setters only store what they are given and ask for a repaint; painting renders the
 * clue or the board from that state, and both draw their texts through one helper. Because scaling
 * comes last, where a text is cut off depends on the screen and the room view, not on the zoom.
 */
#include "BoardPreview.h"

#include "CluePlay.h"
#include "ColorEdit.h"
#include "Colors.h"
#include "GameState.h"
#include "ScreenFit.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <optional>

namespace {

constexpr int CUT_MARK_WIDTH = 6;
// 96 dots per inch over 0.0254 metres per inch is 3779.5, rounded up.
constexpr int DOTS_PER_METRE_AT_96_DPI = 3780;
// Fitted, the screen follows the pane down to this: any pane it is shown in
// holds it whole, cut-off marks and all.
constexpr QSize FIT_MINIMUM(128, 96);

// Draws text in a game text box at rect; a board text that the screen cuts
// off gets its mark.
void DrawBox(QPainter& painter, const QRect& rect, const QFont& font, const QString& text,
             std::optional<ScreenFit::Box> fitBox, QSize screen, RoomView view = {}) {
    // A text box made for this one drawing: it is set up, rendered into the painter and gone when
    // the function returns.
    CColorEdit edit(0);
    edit.setFont(font);
    edit.resize(rect.size());
    edit.SetText(text);
    // Only board texts wrap. The countdown and the scores come without a fit box and stay on one
    // line whatever the room view says.
    edit.SetWrap(view.bWrap && fitBox);
    if (fitBox == ScreenFit::Box::Category)
        edit.SetMaxLines(ScreenFit::CATEGORY_LINES);
    // DrawWindowBackground is left out of the flags, so the box's window background is not laid
    // over the picture.
    edit.render(&painter, rect.topLeft(), QRegion(), QWidget::DrawChildren);
    if (!fitBox || text.isEmpty() || ScreenFit::Measure(*fitBox, text, screen, view).bFits)
        return;
    // The mark is one line high, or as high as the box if that is less. It ends flush with the
    // right edge: for a box at x 100, 200 px wide, right() is 299, so the mark starts at 294 and
    // covers 294 to 299.
    const int lineHeight = QFontMetrics(font).height();
    painter.fillRect(rect.right() + 1 - CUT_MARK_WIDTH, rect.top(), CUT_MARK_WIDTH,
                     std::min(lineHeight, rect.height()), CBoardPreview::CutColour());
}

} // namespace

CBoardPreview::CBoardPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BoardPreview"));
    setMinimumSize(FIT_MINIMUM);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QColor CBoardPreview::CutColour() {
    return QColor(255, 0, 0);
}

void CBoardPreview::SetScreen(QSize screen) {
    m_screen = screen;
    // A zoomed widget's fixed size is worked out from the screen's size, so a new screen needs it
    // worked out again.
    ApplyZoom();
    update();
}

void CBoardPreview::SetRevealed(bool bRevealed) {
    m_bRevealed = bRevealed;
    update();
}

void CBoardPreview::SetZoom(double zoom) {
    m_dZoom = zoom;
    ApplyZoom();
    update();
}

// A zoom above 0 fixes the size: 0.5 of a 1024x768 screen is 512x384. Zero or less means fitted,
// and as a fixed size sets both minimum and maximum, both must be released here or the widget
// would stay at its last zoom.
void CBoardPreview::ApplyZoom() {
    if (m_dZoom > 0) {
        setFixedSize((QSizeF(m_screen) * m_dZoom).toSize());
        return;
    }
    setMinimumSize(FIT_MINIMUM);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

double CBoardPreview::ShownScale() const {
    if (m_dZoom > 0)
        return m_dZoom;
    return std::min(static_cast<double>(width()) / m_screen.width(),
                    static_cast<double>(height()) / m_screen.height());
}

void CBoardPreview::SetMode(Mode mode) {
    m_mode = mode;
    update();
}

void CBoardPreview::SetCell(const QString& clue, const QString& response) {
    m_strClue = clue;
    m_strResponse = response;
    update();
}

void CBoardPreview::SetCategory(int column, const QString& name) {
    m_categories[static_cast<std::size_t>(column)] = name;
    update();
}

QImage CBoardPreview::RenderScreen() const {
    QImage image(m_screen, QImage::Format_RGB32);
    // Set by hand, so that the picture's resolution does not depend on the display the editor runs
    // on.
    image.setDotsPerMeterX(DOTS_PER_METRE_AT_96_DPI);
    image.setDotsPerMeterY(DOTS_PER_METRE_AT_96_DPI);
    image.fill(BACKGROUND_BLUE);
    if (m_mode == Mode::Clue)
        RenderClue(image);
    else
        RenderBoard(image);
    return image;
}

void CBoardPreview::SetRoomView(RoomView view) {
    m_view = view;
    update();
}

// The response box is drawn even before the reveal, but with an empty text, which also keeps a
// cut-off mark from giving away that a long response is waiting. The countdown shows its starting
// number.
void CBoardPreview::RenderClue(QImage& image) const {
    QPainter painter(&image);
    const ScreenLayout::Frame frame = ScreenLayout::FrameFor(m_screen, m_view.bFit);
    const QFont font = frame.Font(ScreenFonts::ClueFont());
    DrawBox(painter, frame.Place(ScreenLayout::ClueRect(frame.layout)), font, m_strClue,
            ScreenFit::Box::Clue, m_screen, m_view);
    DrawBox(painter, frame.Place(ScreenLayout::ResponseRect(frame.layout)), font,
            m_bRevealed ? m_strResponse : QString(), ScreenFit::Box::Response, m_screen, m_view);
    DrawBox(painter, frame.Place(ScreenLayout::CountdownRect(frame.layout)), font,
            QString::number(CluePlay::START_COUNT), std::nullopt, m_screen);
}

// Headers are judged for fit and can get a mark; the score captions are not. Cell pictures are
// stretched to their rectangles, hence the smooth transform.
void CBoardPreview::RenderBoard(QImage& image) const {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ScreenLayout::Frame frame = ScreenLayout::FrameFor(m_screen, m_view.bFit);
    const QFont font = frame.Font(ScreenFonts::BoardFont());
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        DrawBox(painter, frame.Place(ScreenLayout::HeaderRect(frame.layout, column)), font,
                m_categories[static_cast<std::size_t>(column)], ScreenFit::Box::Category, m_screen,
                m_view);
        for (int row = 0; row < ROW_COUNT; ++row) {
            painter.drawPixmap(
                frame.Place(ScreenLayout::CellRect(frame.layout, CellOf(column, row))),
                QPixmap(ScreenLayout::CellImagePath(row)));
        }
    }
    // Teams count from 0 here but from 1 in their captions, and each is shown with a score of 0.
    for (int team = 0; team < TEAM_COUNT; ++team) {
        DrawBox(painter, frame.Place(ScreenLayout::ScoreRect(frame.layout, team)), font,
                QString::fromStdString(FormatScoreCaption(team + 1, 0)), std::nullopt, m_screen);
    }
}

void CBoardPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Covers the strips that the picture leaves free when the pane has another shape than the
    // screen.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QImage screen = RenderScreen();
    // With a zoom, the widget already has the scaled size. Fitted, a 1024x768 screen in an 800x800
    // pane becomes 800x600 and is centred at 0, 100.
    const QSize scaled = m_dZoom > 0 ? size() : screen.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2),
                       scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, screen);
}
