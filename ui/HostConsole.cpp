/*
 * Builds and runs the host's window: a picture of the room, the board, the scores, the open clue
 * with its response, the keys that act now and the steps played. Signals from the night and the
 * room start a short timer, and Refresh then rereads the state through m_room and fills the
 * widgets. LayOutParts and its helpers give the boxes their sizes, which has to happen before
 * FitText fits texts to them. Cell clicks leave through the night's signals, score steps, undo and
 * redo go straight to the night, and keys typed here are copied to the room's screen.
 */
#include "HostConsole.h"

#include "BuzzAnswerKeys.h"
#include "DisplayText.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "HostConsoleFit.h"
#include "HostConsoleTexts.h"
#include "HostKeyTable.h"
#include "RoomMiniature.h"
#include "ScoresDlg.h"
#include "ScreenDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <numeric>

namespace {

using HostConsoleFit::FitText;

// Point sizes that the texts start from; most are handed to FitText together with SMALLEST_POINTS
// as the lower end.
constexpr int LARGE_POINTS = 26;
constexpr int COUNTDOWN_POINTS = 36;
constexpr int SCORE_POINTS = 16;
// The team's score a little larger than its name.
constexpr int SCORE_VALUE_POINTS = 20;
// Read from an arm's length on a laptop's screen.
constexpr int CATEGORY_POINTS = 16;
constexpr int CELL_POINTS = 20;
constexpr int TITLE_POINTS = 20;
// No text of the console gets smaller than this to fit its box; what does
// not fit even so is cut, and shows whole in its tooltip.
constexpr int SMALLEST_POINTS = 8;
// Pixels at the window's edge and between panels; GAP below is the smaller distance inside one
// panel.
constexpr int MARGIN = 8;
// The share of the window's height above the scores.
constexpr int TOP_SHARE_PERCENT = 45;
// Between the parts of one panel.
constexpr int GAP = 4;
// The most lines the keys' help has, during a clue with buzzers.
constexpr int KEY_LINES = 9;
// A category name takes up to two lines of its heading.
constexpr int CATEGORY_LINES = 2;
// A penalty for every team, with their names, takes two lines.
constexpr int PENALTY_LINES = 2;
// The response's share of the clue panel when both texts are long.
constexpr int RESPONSE_SHARE_PERCENT = 40;

// The type of the lines round the clue and its response: the title, the
// response's mark, the countdown and the lines under it.
struct ClueType {
    int title;
    int mark;
    int countdown;
    int line;
};
// The fields are title, mark, countdown and line, in that order; LayOutClue chooses between this
// set and the compact one, and RefreshClue follows its choice.
constexpr ClueType FULL_TYPE{TITLE_POINTS, SCORE_POINTS, COUNTDOWN_POINTS, SCORE_POINTS};
// On a short panel (a laptop with the buzzers' panel) the lines round them
// get smaller, so that the clue and the response keep this share of it.
constexpr ClueType COMPACT_TYPE{13, 12, 22, 12};
constexpr int TEXTS_SHARE_PERCENT = 40;

// With points 0 and no bold the label keeps its default font. The label takes no focus, so a click
// on it does not move the keyboard away from the window.
QLabel* PlainLabel(QWidget* parent, int points = 0, bool bBold = false) {
    auto* label = new QLabel(parent);
    // Texts from the question file are never markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::NoFocus);
    if (points > 0 || bBold) {
        QFont font = label->font();
        if (points > 0)
            font.setPointSize(points);
        font.setBold(bBold);
        label->setFont(font);
    }
    return label;
}

// Without word wrap only a line break in the text itself starts a new line, so a long name cannot
// grow past the height reserved for it.
QLabel* LineLabel(QWidget* parent, int points, bool bBold) {
    QLabel* label = PlainLabel(parent, points, bBold);
    label->setWordWrap(false);
    return label;
}

void SetPoints(QWidget& widget, int points, bool bBold) {
    QFont font = widget.font();
    font.setPointSize(points);
    font.setBold(bBold);
    widget.setFont(font);
}

// The height of that many lines of the widget's font at that size.
int LinesHeight(const QWidget& widget, int points, bool bBold, int lines = 1) {
    QFont font = widget.font();
    font.setPointSize(points);
    font.setBold(bBold);
    // For 3 lines this measures "X\nX\nX", so the spacing between lines is counted as well. The
    // rectangle is far larger than any box, so that it does not limit the result.
    const QString text = QStringList(lines, QStringLiteral("X")).join(QLatin1Char('\n'));
    return QFontMetrics(font).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, text).height();
}

// What the text needs, broken onto lines as wide as width, at that size.
int WrappedHeight(const QWidget& widget, int points, bool bBold, int width, const QString& text) {
    QFont font = widget.font();
    font.setPointSize(points);
    font.setBold(bBold);
    // The width is kept at 1 or more, since a panel not yet laid out or squeezed to nothing may
    // pass 0. The tall rectangle leaves the height free to grow with the wrapped lines.
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), Qt::TextWordWrap, text)
        .height();
}

// The left edge and the width of part index of count parts side by side.
std::pair<int, int> Share(int width, int count, int index, int gap) {
    // Both edges come from the same formula, so rounding does not add up: neighbours stand exactly
    // gap apart and the last part ends at width. For width 100, count 6 and gap 4, part 0 covers 0
    // to 13, part 1 covers 17 to 30 and part 5 covers 86 to 100. A part narrower than its gap gets
    // width 0.
    const int left = index * (width + gap) / count;
    const int right = (index + 1) * (width + gap) / count - gap;
    return {left, std::max(0, right - left)};
}

QString FromBoardBytes(const char* bytes) {
    return QString::fromStdString(DisplayText::BoardBytesToUtf8(bytes));
}

QString HelpLine(HostAction action) {
    return QString::fromStdString(HostKeyTable::HelpLine(action));
}

// "Undo (Ctrl+Z)": a button named with its keys.
QString WithKeys(const char* text, HostAction action) {
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(text),
                                         QString::fromStdString(HostKeyTable::KeyNames(action)));
}

// The Window colour of a label is drawn only when the label fills its own background, which
// CreateCluePanel turns on for the response's mark.
void PaintGround(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, colour);
    label.setPalette(palette);
}

} // namespace

// The ground behind the response's mark, amber while the response is hidden and green once it is
// shown; RefreshClue picks one from bResponseShown.
const QColor CHostConsole::HIDDEN_MARK(255, 176, 0);
const QColor CHostConsole::SHOWN_MARK(0, 170, 60);

// Qt::Window makes this a window of its own even when it has a parent. The controls are built
// before the signals are connected, so a refresh started by a signal finds every widget in place.
CHostConsole::CHostConsole(CGameRoom& room, QWidget* parent)
    : QWidget(parent, Qt::Window), m_room(room) {
    setObjectName(QStringLiteral("HostConsole"));
    setWindowTitle(tr("Quizmora - host's view"));
    // The host's questions come here, where the host looks.
    room.Questions().SetConsole(this);
    CreateControls();
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(REFRESH_DELAY_MS);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CHostConsole::Refresh);
    // A timer already running is left alone, not started again. A burst of signals therefore ends
    // in one Refresh, and a steady stream of them cannot keep pushing it back.
    const auto refreshSoon = [this] {
        if (!m_refreshTimer.isActive())
            m_refreshTimer.start();
    };
    CRoomEvents& events = room.Events();
    connect(&events, &CRoomEvents::ScreenOpened, this, refreshSoon);
    connect(&events, &CRoomEvents::ScreenClosed, this, refreshSoon);
    connect(&events, &CRoomEvents::Changed, this, refreshSoon);
    CGameNightSignals& nightSignals = room.Signals();
    // These signals take no arguments and so share one pointer type, which lets a single loop
    // connect them. QuestionChanged and CellChanged carry a value and are connected on their own
    // below; refreshSoon ignores that value.
    for (auto change : {&CGameNightSignals::BoardChanged, &CGameNightSignals::ScoresChanged,
                        &CGameNightSignals::ClueOpened, &CGameNightSignals::ClueChanged,
                        &CGameNightSignals::ClueClosed, &CGameNightSignals::GameEnded,
                        &CGameNightSignals::HistoryChanged, &CGameNightSignals::TeamNamesChanged})
        connect(&nightSignals, change, this, refreshSoon);
    connect(&nightSignals, &CGameNightSignals::QuestionChanged, this, refreshSoon);
    connect(&nightSignals, &CGameNightSignals::CellChanged, this, refreshSoon);
}

// LayOutParts touches the picture, the panels, the team boxes and the keys' label, so all of them
// must exist before it runs. Refresh comes last because it fits texts to the sizes set there.
void CHostConsole::CreateControls() {
    m_miniature = new CRoomMiniature(m_room, this);
    m_boardPanel = CreateBoardPanel();
    m_scoresPanel = CreateScoresPanel();
    m_labelKeys = PlainLabel(this, SCORE_POINTS);
    m_labelKeys->setObjectName(QStringLiteral("Keys"));
    m_labelKeys->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CreateCluePanel();
    CreateResultPanel();
    m_historyPanel = CreateHistoryPanel();
    LayOutParts();
    Refresh();
}

// Takes the panel in as a child of the console and makes room for it along the bottom. setParent
// hides a widget, so show is needed at the end, once the panel has its place.
void CHostConsole::AddPanel(QWidget* panel) {
    panel->setParent(this);
    m_panels.push_back(panel);
    LayOutParts();
    Refresh();
    panel->show();
}

// Boxes first, texts second: FitText chooses its type by the size of the box, so a Refresh ahead
// of LayOutParts would fit the texts to the old sizes.
void CHostConsole::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutParts();
    // The texts fitted anew to their boxes' new sizes.
    Refresh();
}

void CHostConsole::LayOutParts() {
    // Panels of their own (the buzzers') along the bottom.
    int bottom = height() - MARGIN;
    // Taken from the last to the first, so the panels read downwards in the order they were added.
    // Each gets the height it asks for, up to a quarter of the window: in a window 800 high, a
    // panel asking for 300 gets 200 and stands from 592 to 792, and the area above it ends at 584.
    for (auto panel = m_panels.rbegin(); panel != m_panels.rend(); ++panel) {
        const int panelHeight = std::min((*panel)->sizeHint().height(), height() / 4);
        bottom -= panelHeight;
        (*panel)->setGeometry(MARGIN, bottom, width() - 2 * MARGIN, panelHeight);
        bottom -= MARGIN;
    }
    const QRect area(MARGIN, MARGIN, std::max(0, width() - 2 * MARGIN),
                     std::max(0, bottom - MARGIN));
    // Above: the room's picture in its own shape, and the board beside it;
    // the scores across the window under both.
    const int scoresHeight = ScoresHeight();
    // A little less than half for the board, so that the clue has room.
    const int topHeight =
        std::max(0, area.height() - scoresHeight - 2 * MARGIN) * TOP_SHARE_PERCENT / 100;
    // The picture takes the width its shape gives for topHeight, but at most two fifths of the
    // area. The height is then worked out again from the width, so a picture held back by the
    // width keeps its shape and is lower than the board beside it.
    const int miniatureWidth =
        std::min(area.width() * 2 / 5, m_miniature->widthForHeight(topHeight));
    const int miniatureHeight = m_miniature->heightForWidth(miniatureWidth);
    m_miniature->setGeometry(area.x(), area.y(), miniatureWidth, miniatureHeight);
    const int boardLeft = area.x() + miniatureWidth + MARGIN;
    // QRect's right() and bottom() name the last pixel inside, one less than the edge, hence the +
    // 1 here and in the heights below.
    m_boardPanel->setGeometry(boardLeft, area.y(), area.right() + 1 - boardLeft, topHeight);
    LayOutBoard();
    const int scoresTop = area.y() + topHeight + MARGIN;
    m_scoresPanel->setGeometry(area.x(), scoresTop, area.width(), scoresHeight);
    LayOutScores();
    // Below: the clue being played or the result, and the keys that act now.
    const int belowTop = scoresTop + scoresHeight + MARGIN;
    // What the top and the scores leave. With an area from 8 to 584 and scores 80 high, the top
    // gets 45 percent of 480, which is 216; the scores then start at 232, this part at 320, and
    // 264 remain.
    const int belowHeight = std::max(0, area.bottom() + 1 - belowTop);
    const int clueWidth = area.width() * 3 / 5;
    // The clue and the result share one rectangle. They are never both visible, because each is
    // shown in a different phase of the night.
    m_cluePanel->setGeometry(area.x(), belowTop, clueWidth, belowHeight);
    m_resultPanel->setGeometry(area.x(), belowTop, clueWidth, belowHeight);
    // The keys in room for their longest list where the window has it, the
    // night's steps under them.
    const int keysLeft = area.x() + clueWidth + MARGIN;
    const int keysWidth = std::max(0, area.width() - clueWidth - MARGIN);
    // The help gets its full nine lines, but no more than three fifths of the height, so that on a
    // low window the history under it still has room.
    const int keysHeight =
        std::min(belowHeight * 3 / 5, LinesHeight(*this, SCORE_POINTS, false, KEY_LINES));
    m_labelKeys->setGeometry(keysLeft, belowTop, keysWidth, keysHeight);
    const int historyTop = belowTop + keysHeight + MARGIN;
    m_historyPanel->setGeometry(keysLeft, historyTop, keysWidth,
                                std::max(0, area.bottom() + 1 - historyTop));
}

// Places the headings and cells by hand from the panel's size, so it must run after the panel's
// geometry is set. On a panel lower than the headings the cells get height 0, not a negative one.
void CHostConsole::LayOutBoard() {
    // Columns of one width, whatever the names, the cells and the scores
    // say: the cells stand right under their headings.
    const int headingHeight = LinesHeight(*this, CATEGORY_POINTS, true, CATEGORY_LINES);
    const int cellsTop = headingHeight + GAP;
    const int cellsHeight = std::max(0, m_boardPanel->height() - cellsTop);
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        const auto [left, width] = Share(m_boardPanel->width(), COLUMN_COUNT, column, GAP);
        m_labelCategory[column]->setGeometry(left, 0, width, headingHeight);
        for (int row = 0; row < ROW_COUNT; ++row) {
            // The rows use the same Share as the columns, so the last row ends at the panel's
            // lower edge whatever the rounding.
            const auto [top, height] = Share(cellsHeight, ROW_COUNT, row, GAP);
            m_btnCell[CellOf(column, row)]->setGeometry(left, cellsTop + top, width, height);
        }
    }
}

// Adds up what LayOutScores later takes away: the padding above and below, the name's line, a gap
// and a row that holds both the score and its buttons. The two must change together, or the row is
// cut. Team 0's frame and button stand for the others, so the scores panel has to exist already.
int CHostConsole::ScoresHeight() const {
    const int inside = m_frameTeam[0]->frameWidth() + GAP / 2;
    return 2 * inside + LinesHeight(*this, SCORE_POINTS, true) + GAP +
           std::max(LinesHeight(*this, SCORE_VALUE_POINTS, true),
                    m_btnScoreStep[0][0]->sizeHint().height());
}

void CHostConsole::LayOutScores() {
    // The widest of all the buttons sets the width for each, so that they line up alike in every
    // team's box.
    int buttonWidth = 0;
    for (const auto& steps : m_btnScoreStep) {
        for (const QPushButton* button : steps)
            buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    }
    for (int team = 0; team < TEAM_COUNT; ++team) {
        const auto [boxLeft, boxWidth] = Share(m_scoresPanel->width(), TEAM_COUNT, team, MARGIN);
        QFrame* box = m_frameTeam[team];
        box->setGeometry(boxLeft, 0, boxWidth, m_scoresPanel->height());
        const QRect inside =
            box->rect().adjusted(box->frameWidth() + GAP, box->frameWidth() + GAP / 2,
                                 -box->frameWidth() - GAP, -box->frameWidth() - GAP / 2);
        const int nameHeight = LinesHeight(*this, SCORE_POINTS, true);
        m_labelTeam[team]->setGeometry(inside.x(), inside.y(), inside.width(), nameHeight);
        const int rowTop = inside.y() + nameHeight + GAP;
        const int rowHeight = std::max(0, inside.bottom() + 1 - rowTop);
        // The pair of buttons takes at most half the box, so the score keeps the rest. With
        // buttons 60 wide the pair wants 124; in a box 200 wide inside it gets 100, and each
        // button is 48 wide.
        const int buttons = std::min(inside.width() / 2, 2 * buttonWidth + GAP);
        const int oneButton = (buttons - GAP) / 2;
        const int buttonsLeft = inside.right() + 1 - buttons;
        m_labelScore[team]->setGeometry(inside.x(), rowTop,
                                        std::max(0, buttonsLeft - GAP - inside.x()), rowHeight);
        // Index 0 is the step down and index 1 the step up, as CreateScoresPanel stores them.
        m_btnScoreStep[team][0]->setGeometry(buttonsLeft, rowTop, oneButton, rowHeight);
        m_btnScoreStep[team][1]->setGeometry(buttonsLeft + oneButton + GAP, rowTop, oneButton,
                                             rowHeight);
    }
}

// Shares the clue panel's height among its seven parts and decides whether they use the compact
// type. RefreshClue calls it only with a clue open, since clue.cell picks the texts that are
// measured here.
void CHostConsole::LayOutClue() {
    const ClueState& clue = m_room.Night().Clue();
    const int width = m_cluePanel->width();
    // The heights of the five parts other than the clue and the response, for one set of type
    // sizes. Their order is the one in which they are unpacked below, so a change here needs the
    // same change there.
    const auto heights = [this](const ClueType& type) {
        return std::array<int, 5>{LinesHeight(*this, type.title, true),
                                  LinesHeight(*this, type.mark, true) + GAP,
                                  LinesHeight(*this, type.countdown, true),
                                  LinesHeight(*this, type.line, false, PENALTY_LINES),
                                  LinesHeight(*this, type.line, true)};
    };
    // The sum starts from six gaps, the spaces between seven parts stacked in a column.
    const auto sum = [](const std::array<int, 5>& parts) {
        return std::accumulate(parts.begin(), parts.end(), 6 * GAP);
    };
    std::array<int, 5> parts = heights(FULL_TYPE);
    // With a panel 500 high the two texts must keep 200. If the full type and its gaps take 320,
    // only 180 are left and the compact type is used instead.
    m_bCompactClue =
        m_cluePanel->height() - sum(parts) < m_cluePanel->height() * TEXTS_SHARE_PERCENT / 100;
    if (m_bCompactClue)
        parts = heights(COMPACT_TYPE);
    const auto [titleHeight, markHeight, countdownHeight, penaltiesHeight, soundHeight] = parts;
    const int texts = std::max(0, m_cluePanel->height() - sum(parts));
    // The mark's text is set without FitText, so its type has to be chosen here.
    SetPoints(*m_labelResponseState, (m_bCompactClue ? COMPACT_TYPE : FULL_TYPE).mark, true);
    // The response right under its mark, in room for all of it in large
    // type where the clue leaves that; else the two share.
    const QString clueText = FromBoardBytes(m_room.Night().Board().clues[clue.cell]);
    const QString response = FromBoardBytes(m_room.Night().Board().responses[clue.cell]);
    const int clueNeeds = WrappedHeight(*this, LARGE_POINTS, false, width, clueText);
    const int responseNeeds = WrappedHeight(*this, LARGE_POINTS, true, width, response);
    // The response gets what it needs, up to the larger of its 40 percent share and what the clue
    // leaves. With 300 for both, a clue needing 100 and a response needing 250 get 100 and 200; a
    // clue needing 260 and a response needing 150 get 180 and 120. A short response takes just its
    // own height, and the clue has the rest.
    const int responseHeight =
        std::min(responseNeeds, std::max(texts * RESPONSE_SHARE_PERCENT / 100, texts - clueNeeds));
    const int clueHeight = texts - responseHeight;
    int top = 0;
    // Each call puts its part under the one before, so the order of the calls is the order on the
    // panel.
    const auto place = [&](QWidget* part, int height) {
        part->setGeometry(0, top, width, height);
        top += height + GAP;
    };
    place(m_labelClueTitle, titleHeight);
    place(m_labelClue, clueHeight);
    place(m_labelResponseState, markHeight);
    place(m_labelResponse, responseHeight);
    place(m_labelCountdown, countdownHeight);
    place(m_labelPenalties, penaltiesHeight);
    place(m_labelSound, soundHeight);
}

// Creates the headings and cells without a layout; LayOutBoard sets their places. The panel is
// their Qt parent and deletes them with itself.
QWidget* CHostConsole::CreateBoardPanel() {
    auto* panel = new QWidget(this);
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        QLabel* category = PlainLabel(panel, CATEGORY_POINTS, true);
        // At the bottom of its heading, a name of one line stands right above its cells like a
        // name of two.
        category->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        m_labelCategory[column] = category;
    }
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        auto* button = new QPushButton(panel);
        button->setObjectName(QStringLiteral("ConsoleCell%1").arg(cell));
        // The keyboard stays the console's, so keys reach the room.
        button->setFocusPolicy(Qt::NoFocus);
        SetPoints(*button, CELL_POINTS, true);
        // The cell's number is copied into the lambda, as the loop's variable is gone by the time
        // of a click.
        connect(button, &QPushButton::clicked, this, [this, cell] { ClickCell(cell); });
        m_btnCell[cell] = button;
    }
    return panel;
}

// Builds one box per team with a name, a score and two step buttons. ScoresHeight and LayOutScores
// give them their sizes, so nothing here sets a position.
QWidget* CHostConsole::CreateScoresPanel() {
    auto* panel = new QWidget(this);
    for (int team = 0; team < TEAM_COUNT; ++team) {
        // A box of its own, so that long names never run into each other.
        auto* box = new QFrame(panel);
        box->setFrameShape(QFrame::StyledPanel);
        m_frameTeam[team] = box;
        m_labelTeam[team] = LineLabel(box, SCORE_POINTS, true);
        m_labelTeam[team]->setObjectName(QStringLiteral("ConsoleTeam%1").arg(team + 1));
        m_labelScore[team] = LineLabel(box, SCORE_VALUE_POINTS, true);
        m_labelScore[team]->setObjectName(QStringLiteral("ConsoleScore%1").arg(team + 1));
        // The score mended where it shows, by a clue's value down or up;
        // the scores dialog takes a typed amount.
        for (const int sign : {-1, 1}) {
            auto* button =
                new QPushButton(sign < 0 ? QStringLiteral("-$%1").arg(CScoresDlg::SCORE_STEP)
                                         : QStringLiteral("+$%1").arg(CScoresDlg::SCORE_STEP),
                                box);
            // Team numbers in object names count from 1: team 0 with sign -1 becomes
            // "ConsoleScore1Down".
            button->setObjectName(
                QStringLiteral("ConsoleScore%1%2").arg(team + 1).arg(sign < 0 ? "Down" : "Up"));
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QPushButton::clicked, this, [this, team, sign] {
                m_room.Night().ChangeScore(team, sign * CScoresDlg::SCORE_STEP);
            });
            // The index has to match the order in which LayOutScores places the pair, down on the
            // left and up on the right.
            m_btnScoreStep[team][sign < 0 ? 0 : 1] = button;
        }
    }
    return panel;
}

// The parts have no layout because their heights depend on the clue's texts; LayOutClue places
// them each time an open clue is refreshed. The panel stays hidden until then.
QWidget* CHostConsole::CreateCluePanel() {
    m_cluePanel = new QWidget(this);
    m_labelClueTitle = LineLabel(m_cluePanel, TITLE_POINTS, true);
    m_labelClueTitle->setObjectName(QStringLiteral("ClueTitle"));
    m_labelClue = PlainLabel(m_cluePanel, LARGE_POINTS);
    m_labelClue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelResponseState = LineLabel(m_cluePanel, SCORE_POINTS, true);
    // Without this the colour given by PaintGround would not be drawn.
    m_labelResponseState->setAutoFillBackground(true);
    m_labelResponse = PlainLabel(m_cluePanel, LARGE_POINTS, true);
    m_labelResponse->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelCountdown = LineLabel(m_cluePanel, COUNTDOWN_POINTS, true);
    m_labelPenalties = PlainLabel(m_cluePanel, SCORE_POINTS);
    m_labelPenalties->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelSound = LineLabel(m_cluePanel, SCORE_POINTS, true);
    m_labelSound->setObjectName(QStringLiteral("SoundPlaying"));
    m_labelSound->hide();
    m_cluePanel->hide();
    return m_cluePanel;
}

// Unlike the clue panel this one uses a layout, since its shares do not depend on the texts.
QWidget* CHostConsole::CreateResultPanel() {
    m_resultPanel = new QWidget(this);
    auto* column = new QVBoxLayout(m_resultPanel);
    column->setContentsMargins(0, 0, 0, 0);
    m_labelResult = PlainLabel(m_resultPanel, TITLE_POINTS, true);
    m_labelResult->setObjectName(QStringLiteral("ConsoleResult"));
    m_labelResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* heading = LineLabel(m_resultPanel, SCORE_POINTS, false);
    heading->setText(tr("Final scores"));
    m_labelFinalScores = LineLabel(m_resultPanel, LARGE_POINTS, true);
    m_labelFinalScores->setObjectName(QStringLiteral("FinalScores"));
    m_labelFinalScores->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both texts fit their boxes, whatever their lengths, by their type.
    m_labelResult->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_labelFinalScores->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The heading keeps its own height and the two texts split what is left by their stretch, 1 to
    // 2: of 300 pixels the result gets 100 and the final scores 200.
    column->addWidget(m_labelResult, 1);
    column->addWidget(heading);
    column->addWidget(m_labelFinalScores, 2);
    m_resultPanel->hide();
    return m_resultPanel;
}

// With a null screen the window is maximised wherever Qt places it.
void CHostConsole::ShowOn(QScreen* screen) {
    if (screen != nullptr) {
        setScreen(screen);
        // Where no window manager maximises, the window still fills the screen.
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
}

// The console's test for the board's phase. It decides whether cells take clicks, and together
// with IsClueOpen whether the undo, redo and score buttons can be used.
bool CHostConsole::BoardIsShowing() const {
    return m_room.Night().Phase() == NightPhase::Board;
}

bool CHostConsole::ResultIsShowing() const {
    return m_room.Night().Phase() == NightPhase::Result;
}

// The cells are also disabled outside the board's phase, but that happens in a delayed Refresh, so
// a click can arrive on a button still enabled from before.
void CHostConsole::ClickCell(int cell) {
    // While a clue or the result is up the board takes no clicks.
    if (!BoardIsShowing())
        return;
    // The console does not open the clue itself; CellChosen goes out and the board plays the cell.
    m_room.Signals().ChooseCell(cell);
}

// The list and its buttons stand side by side in a layout, and the stretch of 1 gives the list all
// the width the buttons do not need.
QWidget* CHostConsole::CreateHistoryPanel() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    m_listHistory = new QListWidget(panel);
    m_listHistory->setObjectName(QStringLiteral("History"));
    m_listHistory->setFocusPolicy(Qt::NoFocus);
    // A step reads whole, on as many lines as it takes, never past the edge.
    m_listHistory->setWordWrap(true);
    m_listHistory->setTextElideMode(Qt::ElideNone);
    // Items are laid out again when the list changes size; otherwise wrapped steps would keep the
    // line breaks of the old width.
    m_listHistory->setResizeMode(QListView::Adjust);
    m_listHistory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(m_listHistory, 1);
    auto* buttons = new QVBoxLayout;
    m_btnUndo = new QPushButton(WithKeys("Undo", HostAction::Undo), panel);
    m_btnUndo->setObjectName(QStringLiteral("Undo"));
    m_btnRedo = new QPushButton(WithKeys("Redo", HostAction::Redo), panel);
    m_btnRedo->setObjectName(QStringLiteral("Redo"));
    m_btnScores = new QPushButton(WithKeys("Scores and names...", HostAction::ChangeScores), panel);
    m_btnScores->setObjectName(QStringLiteral("ChangeScores"));
    for (QPushButton* button : {m_btnUndo, m_btnRedo, m_btnScores}) {
        // The keyboard stays the console's, so keys reach the room.
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    connect(m_btnUndo, &QPushButton::clicked, this, [this] { m_room.Night().Undo(); });
    connect(m_btnRedo, &QPushButton::clicked, this, [this] { m_room.Night().Redo(); });
    connect(m_btnScores, &QPushButton::clicked, this,
            [this] { m_room.Questions().ChangeScores(); });
    return panel;
}

// Rebuilds the list by replaying the night's steps from its starting names on a fresh tally, so
// that each line can tell how things stood after its step. Steps beyond Standing() are not listed.
void CHostConsole::RefreshHistory() {
    const CGameNight& night = m_room.Night();
    const CNightHistory& history = night.History();
    NightTally tally;
    tally.names = history.StartNames();
    m_listHistory->clear();
    for (std::size_t at = 0; at < history.Standing(); ++at) {
        const NightStep& step = history.Steps()[at];
        // A copy, taken before Apply can change the names: StepLine is given the names from before
        // the step and the tally from after it.
        const TeamNames namesBefore = tally.names;
        NightSteps::Apply(step, tally);
        // The number goes in first, so a percent sign in the step's own text is not taken for a
        // place marker.
        m_listHistory->addItem(QStringLiteral("%1. %2").arg(at + 1).arg(
            HostConsoleTexts::StepLine(step, namesBefore, tally, night.Board())));
    }
    m_listHistory->scrollToBottom();
    // Both tests are needed: the board's phase alone does not say that no clue is open. Outside
    // this time undo, redo, the scores dialog and the score steps are all switched off.
    const bool bBetweenClues = BoardIsShowing() && !night.IsClueOpen();
    m_btnUndo->setEnabled(bBetweenClues && history.CanUndo());
    m_btnRedo->setEnabled(bBetweenClues && history.CanRedo());
    m_btnScores->setEnabled(bBetweenClues);
    for (const auto& steps : m_btnScoreStep) {
        for (QPushButton* button : steps)
            button->setEnabled(bBetweenClues);
    }
}

// Reads everything anew instead of following single changes, so it does not matter which signal
// asked for it or how many signals were merged into one call.
void CHostConsole::Refresh() {
    RefreshBoard();
    RefreshScores();
    RefreshClue();
    RefreshResult();
    RefreshHistory();
    m_miniature->update();
}

// Carries out a refresh that is still waiting, for a caller that needs the widgets up to date at
// once. The timer is stopped first, or it would fire later and do the same work again; with
// nothing waiting the call does nothing.
void CHostConsole::FlushRefresh() {
    if (!m_refreshTimer.isActive())
        return;
    m_refreshTimer.stop();
    Refresh();
}

void CHostConsole::RefreshBoard() {
    const CGameNight& night = m_room.Night();
    const bool bBoardShowing = BoardIsShowing();
    for (int column = 0; column < COLUMN_COUNT; ++column)
        FitText(*m_labelCategory[column], FromBoardBytes(night.Board().categories[column]),
                CATEGORY_POINTS, SMALLEST_POINTS);
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const bool bPlayed = night.IsCellPlayed(cell);
        m_btnCell[cell]->setText(bPlayed ? tr("played")
                                         : QStringLiteral("$%1").arg(CellValue(cell)));
        // A played cell stays off for good unless the night takes the play back; an unplayed one
        // is on only while the board is showing.
        m_btnCell[cell]->setEnabled(bBoardShowing && !bPlayed);
    }
}

void CHostConsole::RefreshScores() {
    const CGameNight& night = m_room.Night();
    for (int team = 0; team < TEAM_COUNT; ++team) {
        FitText(*m_labelTeam[team], HostConsoleTexts::TeamName(night.Names(), team), SCORE_POINTS,
                SMALLEST_POINTS);
        FitText(*m_labelScore[team], QString::fromStdString(FormatDollars(night.Score(team))),
                SCORE_VALUE_POINTS, SMALLEST_POINTS);
    }
}

// Shows the open clue with its response, countdown, penalties and sound, or hides the panel when
// no clue is open. The keys' help is filled before the early return, because it has something to
// say in the other phases too.
void CHostConsole::RefreshClue() {
    const CGameNight& night = m_room.Night();
    const bool bOpen = night.Phase() == NightPhase::Clue && night.IsClueOpen();
    m_cluePanel->setVisible(bOpen);
    FitText(*m_labelKeys, KeysNow(), SCORE_POINTS, SMALLEST_POINTS);
    if (!bOpen)
        return;
    // Must come before the texts: it sets the boxes they are fitted to and m_bCompactClue, which
    // chooses their type.
    LayOutClue();
    const ClueType& type = m_bCompactClue ? COMPACT_TYPE : FULL_TYPE;
    const ClueState& clue = night.Clue();
    const TeamNames& names = night.Names();
    // The category and the clue's value, two spaces apart, as in "RIVERS  $400".
    FitText(*m_labelClueTitle,
            FromBoardBytes(night.Board().categories[CellColumn(clue.cell)]) +
                QStringLiteral("  $%1").arg(clue.value),
            type.title, SMALLEST_POINTS);
    FitText(*m_labelClue, FromBoardBytes(night.Board().clues[clue.cell]), LARGE_POINTS,
            SMALLEST_POINTS);
    FitText(*m_labelResponse, FromBoardBytes(night.Board().responses[clue.cell]), LARGE_POINTS,
            SMALLEST_POINTS);
    const bool bShown = clue.bResponseShown;
    m_labelResponseState->setText(QString::fromLatin1(bShown ? RESPONSE_SHOWN : RESPONSE_HIDDEN));
    PaintGround(*m_labelResponseState, bShown ? SHOWN_MARK : HIDDEN_MARK);
    FitText(*m_labelCountdown,
            QString::number(clue.countShown) + QStringLiteral("  ") +
                HostConsoleTexts::CountdownState(clue, names),
            type.countdown, SMALLEST_POINTS);
    FitText(*m_labelPenalties, HostConsoleTexts::PenaltiesText(clue, names), type.line,
            SMALLEST_POINTS);
    FitText(*m_labelSound, HostConsoleTexts::SoundText(clue, names), type.line, SMALLEST_POINTS);
    // Hiding the line does not give up its height, which LayOutClue reserves in any case, so the
    // clue and response do not jump when a sound starts or ends.
    m_labelSound->setVisible(clue.IsWaitingForSound());
}

// Fills the result panel in the result's phase and hides it otherwise. A panel just made visible
// may not have been laid out yet, so the layout is activated by hand before the boxes' sizes are
// used.
void CHostConsole::RefreshResult() {
    const bool bResult = ResultIsShowing();
    m_resultPanel->setVisible(bResult);
    if (!bResult)
        return;
    // Laid out before its texts are fitted to it.
    if (QLayout* layout = m_resultPanel->layout(); layout != nullptr)
        layout->activate();
    const CGameNight& night = m_room.Night();
    FitText(*m_labelResult,
            QString::fromStdString(TeamNaming::MakeResultText(night.Scores(), night.Names())),
            TITLE_POINTS, SMALLEST_POINTS);
    FitText(*m_labelFinalScores, HostConsoleTexts::FinalScores(night.Scores(), night.Names()),
            LARGE_POINTS, SMALLEST_POINTS);
}

// Goes from the narrowest state to the widest, and the first that fits gives the text: an open
// question, the result, the teams' joining, the board, and last an open clue. The order matters,
// as the later tests can also be true in the earlier states.
QString CHostConsole::KeysNow() const {
    // The question has the keys until it is answered, here.
    switch (m_room.Night().OpenQuestion()) {
    case HostQuestion::None:
        break;
    case HostQuestion::Resume:
        return tr("A question is open: resume the kept game?");
    case HostQuestion::ScoresAndNames:
        return tr("A question is open: the scores and the names");
    case HostQuestion::Confirmation:
        return tr("A question is open: a notice to confirm");
    }
    // The line about Ctrl+Z appears only when there is a step to take back.
    if (ResultIsShowing())
        return m_room.Night().History().CanUndo()
                   ? HelpLine(HostAction::CloseResult) +
                         QStringLiteral("\nCtrl+Z: back to the board, the last step taken back")
                   : HelpLine(HostAction::CloseResult);
    const CGameNight& night = m_room.Night();
    // Asked before the board's test, which is true whenever no clue is open and would offer cells
    // to click while teams are still joining.
    if (night.Phase() == NightPhase::Joining)
        return tr("Enter: start the game\nEscape: end the game");
    if (!night.IsClueOpen() || BoardIsShowing()) {
        return QStringList{QStringLiteral("Click a cell to open its clue in the room"),
                           HelpLine(HostAction::Undo),
                           HelpLine(HostAction::Redo),
                           HelpLine(HostAction::ChangeScores),
                           HelpLine(HostAction::EndGame),
                           HelpLine(HostAction::Quit)}
            .join(QLatin1Char('\n'));
    }
    const ClueState& clue = night.Clue();
    QStringList keys;
    // The buzzers' own lines come first, then the keys for the clue as it stands. KEY_LINES
    // reserves the height for the longest such list, so another line here may call for a larger
    // value there.
    for (const std::string& line : BuzzAnswerKeys::HelpLines(clue, night.Names()))
        keys << QString::fromStdString(line);
    // Once the clue is answered the keys to award and penalise are no longer listed, nor the one
    // to reveal the response. The penalty's line ends with what it costs, such as "(-$400)".
    if (!clue.bAnswered) {
        keys << HostConsoleTexts::TeamKeysLine(HostAction::Award, night.Names())
             << HostConsoleTexts::TeamKeysLine(HostAction::Penalise, night.Names()) +
                    QStringLiteral(" (-$%1)").arg(clue.value);
        if (!clue.bResponseShown)
            keys << HelpLine(HostAction::Reveal);
    }
    // A paused countdown can still be stopped, so either state lists the key.
    if (clue.bCounting || clue.bCountPaused)
        keys << HelpLine(HostAction::Stop);
    keys << HelpLine(HostAction::Jeer) << HelpLine(HostAction::CloseClue);
    return keys.join(QLatin1Char('\n'));
}

// The native window exists only once the widget has been created for showing, so the filter is
// installed here and not in the constructor. m_bWatchingKeys keeps later shows from installing it
// again.
void CHostConsole::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_bWatchingKeys || windowHandle() == nullptr)
        return;
    windowHandle()->installEventFilter(this);
    m_bWatchingKeys = true;
}

// Watches the native window, where keys arrive before Qt hands them to any widget. Presses and
// releases are both passed on; other events take their normal course.
bool CHostConsole::eventFilter(QObject* watched, QEvent* event) {
    const bool bKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched != windowHandle() || !bKey)
        return QWidget::eventFilter(watched, event);
    // Typed here, a key acts in the room as if typed on the room's screen.
    CScreenDlg* showing = m_room.Events().Showing();
    if (showing != nullptr && showing->window()->windowHandle() != nullptr) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A new event with the same contents, since the original is still being delivered to this
        // window. sendEvent returns only after delivery and does not take ownership, so the copy
        // can live on the stack.
        QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                       key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                       key.isAutoRepeat(), key.count());
        QCoreApplication::sendEvent(showing->window()->windowHandle(), &copy);
    }
    // The key counts as handled even when no room screen was there to receive it, so it does not
    // act on the console's own widgets.
    return true;
}

// An ignored close event leaves the window open; hide() sends no such event and still works.
void CHostConsole::closeEvent(QCloseEvent* event) {
    // The game is run from the room's keys; losing this view mid-game would
    // leave the host blind.
    event->ignore();
}
