#include "HostConsole.h"

#include "BoardDlg.h"
#include "CellButton.h"
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "DisplayText.h"
#include "ResultDlg.h"
#include "RoomEvents.h"
#include "RoomMiniature.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int LARGE_POINTS = 26;
constexpr int COUNTDOWN_POINTS = 36;
constexpr int SCORE_POINTS = 16;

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

QString FromBoardBytes(const char* bytes) {
    return QString::fromStdString(DisplayText::BoardBytesToUtf8(bytes));
}

QString ScoreText(int team) {
    return QString::fromStdString(FormatScoreCaption(team + 1, g_teamScores[team]))
        .replace(QStringLiteral("\r\n"), QStringLiteral("  "));
}

QString CountdownState(const CClueDlg& clue) {
    const CluePlay& play = clue.Play();
    if (play.m_bAnswered)
        return QStringLiteral("Team %1 answered").arg(play.m_nTeam + 1);
    if (clue.CountdownRunning())
        return QStringLiteral("counting down");
    return play.m_nSecondsLeft < 0 ? QStringLiteral("time is up") : QStringLiteral("stopped");
}

QString PenaltiesText(const CClueDlg& clue) {
    QStringList teams;
    for (int team = 0; team < TEAM_COUNT; ++team) {
        const int times = clue.Penalties()[team];
        if (times > 0) {
            teams << QStringLiteral("Team %1 -$%2")
                         .arg(team + 1)
                         .arg(static_cast<qint64>(times) * clue.Play().m_nValue);
        }
    }
    if (teams.isEmpty())
        return QStringLiteral("Penalised on this clue: nobody");
    return QStringLiteral("Penalised on this clue: ") + teams.join(QStringLiteral(", "));
}

void PaintGround(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, colour);
    label.setPalette(palette);
}

} // namespace

const QColor CHostConsole::HIDDEN_MARK(255, 176, 0);
const QColor CHostConsole::SHOWN_MARK(0, 170, 60);

CHostConsole::CHostConsole(CBoardDlg& board, QWidget* parent)
    : QWidget(parent, Qt::Window), m_board(board) {
    setObjectName(QStringLiteral("HostConsole"));
    setWindowTitle(QStringLiteral("Quizmora - host's view"));
    CreateControls();
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(REFRESH_DELAY_MS);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CHostConsole::Refresh);
    const auto refreshSoon = [this] {
        if (!m_refreshTimer.isActive())
            m_refreshTimer.start();
    };
    CRoomEvents& events = CRoomEvents::Instance();
    connect(&events, &CRoomEvents::Changed, this, refreshSoon);
    connect(&events, &CRoomEvents::ScreenOpened, this, refreshSoon);
    connect(&events, &CRoomEvents::ScreenClosed, this, refreshSoon);
}

void CHostConsole::CreateControls() {
    auto* layout = new QGridLayout(this);
    m_miniature = new CRoomMiniature(this);
    layout->addWidget(m_miniature, 0, 0);
    layout->addWidget(CreateBoardPanel(), 0, 1);
    m_labelKeys = PlainLabel(this, SCORE_POINTS);
    m_labelKeys->setObjectName(QStringLiteral("Keys"));
    layout->addWidget(CreateCluePanel(), 1, 0);
    layout->addWidget(m_labelKeys, 1, 1, Qt::AlignTop);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(1, 1);
    Refresh();
}

void CHostConsole::AddPanel(QWidget* panel) {
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(panel, grid->rowCount(), 0, 1, 2);
}

QWidget* CHostConsole::CreateBoardPanel() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        m_labelCategory[column] = PlainLabel(panel, 0, true);
        m_labelCategory[column]->setAlignment(Qt::AlignCenter);
        grid->addWidget(m_labelCategory[column], 0, column);
    }
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        auto* button = new QPushButton(panel);
        button->setObjectName(QStringLiteral("ConsoleCell%1").arg(cell));
        // The keyboard stays the console's, so keys reach the room.
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(40);
        connect(button, &QPushButton::clicked, this, [this, cell] { ClickCell(cell); });
        grid->addWidget(button, 1 + CellRow(cell), CellColumn(cell));
        m_btnCell[cell] = button;
    }
    for (int team = 0; team < TEAM_COUNT; ++team) {
        m_labelScore[team] = PlainLabel(panel, SCORE_POINTS, true);
        m_labelScore[team]->setWordWrap(false);
        m_labelScore[team]->setObjectName(QStringLiteral("ConsoleScore%1").arg(team + 1));
        grid->addWidget(m_labelScore[team], 1 + team, COLUMN_COUNT);
    }
    return panel;
}

QWidget* CHostConsole::CreateCluePanel() {
    m_cluePanel = new QWidget(this);
    auto* column = new QVBoxLayout(m_cluePanel);
    m_labelClue = PlainLabel(m_cluePanel, LARGE_POINTS);
    m_labelResponseState = PlainLabel(m_cluePanel, SCORE_POINTS, true);
    m_labelResponseState->setAutoFillBackground(true);
    m_labelResponse = PlainLabel(m_cluePanel, LARGE_POINTS, true);
    m_labelCountdown = PlainLabel(m_cluePanel, COUNTDOWN_POINTS, true);
    m_labelPenalties = PlainLabel(m_cluePanel, SCORE_POINTS);
    for (QLabel* label :
         {m_labelClue, m_labelResponseState, m_labelResponse, m_labelCountdown, m_labelPenalties})
        column->addWidget(label);
    column->addStretch(1);
    return m_cluePanel;
}

void CHostConsole::ShowOn(QScreen* screen) {
    if (screen != nullptr) {
        setScreen(screen);
        // Where no window manager maximises, the window still fills the screen.
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
}

bool CHostConsole::BoardIsShowing() const {
    return CRoomEvents::Instance().Showing() == &m_board;
}

void CHostConsole::ClickCell(int cell) {
    // While a clue or the result is up the board takes no clicks.
    if (!BoardIsShowing())
        return;
    CCellButton* button = m_board.m_btnCell[cell];
    // A click on the board gives its cell the focus first.
    button->setFocus(Qt::MouseFocusReason);
    button->click();
}

void CHostConsole::Refresh() {
    RefreshBoard();
    RefreshClue(qobject_cast<const CClueDlg*>(CRoomEvents::Instance().Showing()));
    m_miniature->update();
}

void CHostConsole::FlushRefresh() {
    if (!m_refreshTimer.isActive())
        return;
    m_refreshTimer.stop();
    Refresh();
}

void CHostConsole::RefreshBoard() {
    const bool bBoardShowing = BoardIsShowing();
    for (int column = 0; column < COLUMN_COUNT; ++column)
        m_labelCategory[column]->setText(FromBoardBytes(m_board.m_boardText.categories[column]));
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const bool bPlayed = IsCellPlayed(m_board.m_played, cell);
        m_btnCell[cell]->setText(bPlayed ? QStringLiteral("played")
                                         : QStringLiteral("$%1").arg(CellValue(cell)));
        m_btnCell[cell]->setEnabled(bBoardShowing && !bPlayed);
    }
    for (int team = 0; team < TEAM_COUNT; ++team)
        m_labelScore[team]->setText(ScoreText(team));
}

void CHostConsole::RefreshClue(const CClueDlg* clue) {
    m_cluePanel->setVisible(clue != nullptr);
    m_labelKeys->setText(KeysNow(clue));
    if (clue == nullptr)
        return;
    m_labelClue->setText(clue->m_editClue->Text());
    m_labelResponse->setText(clue->m_editResponse->Text());
    const bool bShown = clue->ResponseShown();
    m_labelResponseState->setText(QString::fromLatin1(bShown ? RESPONSE_SHOWN : RESPONSE_HIDDEN));
    PaintGround(*m_labelResponseState, bShown ? SHOWN_MARK : HIDDEN_MARK);
    m_labelCountdown->setText(clue->m_editCountdown->Text() + QStringLiteral("  ") +
                              CountdownState(*clue));
    m_labelPenalties->setText(PenaltiesText(*clue));
}

QString CHostConsole::KeysNow(const CClueDlg* clue) const {
    const CScreenDlg* showing = CRoomEvents::Instance().Showing();
    if (qobject_cast<const CResultDlg*>(showing) != nullptr)
        return QStringLiteral("Enter or Escape: end the game");
    if (clue == nullptr) {
        return QStringLiteral("Click a cell to open its clue in the room\n"
                              "X: end the game and show the result\n"
                              "Escape: quit at once, without a result");
    }
    QStringList keys;
    if (!clue->Play().m_bAnswered) {
        keys << QStringLiteral("1 2 3 4: the team answered right")
             << QStringLiteral("Q W E R: team 1, 2, 3, 4 answered wrong (-$%1)")
                    .arg(clue->Play().m_nValue);
        if (!clue->ResponseShown())
            keys << QStringLiteral("5: show the response to the room");
    }
    if (clue->CountdownRunning())
        keys << QStringLiteral("Space: stop the countdown");
    keys << QStringLiteral("B: wrong-answer sound")
         << QStringLiteral("Enter or Escape: back to the board");
    return keys.join(QLatin1Char('\n'));
}

void CHostConsole::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_bWatchingKeys || windowHandle() == nullptr)
        return;
    windowHandle()->installEventFilter(this);
    m_bWatchingKeys = true;
}

bool CHostConsole::eventFilter(QObject* watched, QEvent* event) {
    const bool bKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched != windowHandle() || !bKey)
        return QWidget::eventFilter(watched, event);
    // Typed here, a key acts in the room as if typed on the room's screen.
    CScreenDlg* showing = CRoomEvents::Instance().Showing();
    if (showing != nullptr && showing->windowHandle() != nullptr) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                       key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                       key.isAutoRepeat(), key.count());
        QCoreApplication::sendEvent(showing->windowHandle(), &copy);
    }
    return true;
}

void CHostConsole::closeEvent(QCloseEvent* event) {
    // The game is run from the room's keys; losing this view mid-game would
    // leave the host blind.
    event->ignore();
}
