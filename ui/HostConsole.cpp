#include "HostConsole.h"

#include "BuzzAnswerKeys.h"
#include "DisplayText.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "HostKeyTable.h"
#include "RoomMiniature.h"
#include "ScoresDlg.h"
#include "ScreenDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int LARGE_POINTS = 26;
constexpr int SMALLEST_CLUE_POINTS = 12;
constexpr int COUNTDOWN_POINTS = 36;
constexpr int SCORE_POINTS = 16;
// Read from an arm's length on a laptop's screen.
constexpr int CATEGORY_POINTS = 16;
constexpr int CELL_POINTS = 20;
constexpr int TITLE_POINTS = 20;
constexpr int MARGIN = 8;
// The most lines the keys' help has, during a clue.
constexpr int KEY_LINES = 6;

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

void SetPoints(QWidget& widget, int points, bool bBold) {
    QFont font = widget.font();
    font.setPointSize(points);
    font.setBold(bBold);
    widget.setFont(font);
}

// The clue in the largest type, down to a smallest, that fits its box.
void FitClueText(QLabel& label, const QString& text) {
    QFont font = label.font();
    for (int points = LARGE_POINTS; points > SMALLEST_CLUE_POINTS; --points) {
        font.setPointSize(points);
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, label.width(), 1 << 20),
                                                             Qt::TextWordWrap, text);
        if (needed.height() <= label.height() && needed.width() <= label.width())
            break;
    }
    label.setFont(font);
    label.setText(text);
}

QString FromBoardBytes(const char* bytes) {
    return QString::fromStdString(DisplayText::BoardBytesToUtf8(bytes));
}

QString ScoreText(const CGameNight& night, int team) {
    return QString::fromStdString(
               TeamNaming::FormatScoreCaption(night.Names(), team + 1, night.Score(team)))
        .replace(QStringLiteral("\r\n"), QStringLiteral("  "));
}

QString TeamName(const TeamNames& names, int team) {
    return QString::fromStdString(TeamNaming::ShownName(names, team));
}

QString CountdownState(const ClueState& clue, const TeamNames& names) {
    if (clue.bAnswered)
        return TeamName(names, clue.awardedTeam) + QStringLiteral(" answered");
    if (clue.bCounting)
        return QStringLiteral("counting down");
    if (clue.bCountPaused)
        return QStringLiteral("paused for the answer");
    return clue.secondsLeft < 0 ? QStringLiteral("time is up") : QStringLiteral("stopped");
}

QString PenaltiesText(const ClueState& clue, const TeamNames& names) {
    QStringList teams;
    for (int team = 0; team < TEAM_COUNT; ++team) {
        const int times = clue.penalties[team];
        if (times > 0) {
            teams << QStringLiteral("%1 -$%2")
                         .arg(TeamName(names, team))
                         .arg(static_cast<qint64>(times) * clue.value);
        }
    }
    if (teams.isEmpty())
        return QStringLiteral("Penalised on this clue: nobody");
    return QStringLiteral("Penalised on this clue: ") + teams.join(QStringLiteral(", "));
}

// "Award to Owls: its sound is playing", while the room waits for it.
QString SoundText(const CGameNight& night, const ClueState& clue) {
    const QString team =
        clue.waitTeam == NO_TEAM
            ? QString()
            : QString::fromStdString(TeamNaming::ShownName(night.Names(), clue.waitTeam));
    QString step;
    switch (clue.wait) {
    case ClueWait::None:
        return {};
    case ClueWait::TimeOut:
        step = QStringLiteral("Time is up");
        break;
    case ClueWait::Award:
        step = QStringLiteral("Award to %1").arg(team);
        break;
    case ClueWait::Penalty:
        step = QStringLiteral("Penalty to %1 (-$%2)").arg(team).arg(clue.value);
        break;
    case ClueWait::Jeer:
        step = QStringLiteral("Wrong-answer sound");
        break;
    }
    return step + QStringLiteral(": its sound is playing");
}

QString HelpLine(HostAction action) {
    return QString::fromStdString(HostKeyTable::HelpLine(action));
}

// "Undo (Ctrl+Z)": a button named with its keys.
QString WithKeys(const char* text, HostAction action) {
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(text),
                                         QString::fromStdString(HostKeyTable::KeyNames(action)));
}

std::string Money(std::int64_t amount) {
    return (amount < 0 ? "-$" : "$") + std::to_string(amount < 0 ? -amount : amount);
}

// "Capitals $200: Owls won $200; Foxes -$200. Scores: Owls $200, Foxes -$200, ..."
std::string StepLine(const NightStep& step, const TeamNames& names, const NightTally& after,
                     const BoardText& board) {
    std::string line;
    switch (step.kind) {
    case NightStep::Kind::Clue: {
        line = DisplayText::BoardBytesToUtf8(board.categories[CellColumn(step.cell)]) + " $" +
               std::to_string(step.value) + ": ";
        line += step.awardedTeam == NO_TEAM
                    ? std::string("nobody won")
                    : TeamNaming::ShownName(names, step.awardedTeam) + " won " + Money(step.value);
        for (int team = 0; team < TEAM_COUNT; ++team) {
            if (step.penalties[team] > 0)
                line += "; " + TeamNaming::ShownName(names, team) + " " +
                        Money(-std::int64_t{step.penalties[team]} * step.value);
        }
        break;
    }
    case NightStep::Kind::Score:
        line = TeamNaming::ShownName(names, step.team) + "'s score changed by " +
               (step.amount > 0 ? "+" : "") + Money(step.amount);
        break;
    case NightStep::Kind::Name:
        line = TeamNaming::ShownName(names, step.team) + " renamed " +
               TeamNaming::ShownName(after.names, step.team);
        break;
    }
    line += ". Scores:";
    for (int team = 0; team < TEAM_COUNT; ++team)
        line += (team == 0 ? " " : ", ") + TeamNaming::ShownName(after.names, team) + " " +
                Money(after.scores[team]);
    return line;
}

void PaintGround(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, colour);
    label.setPalette(palette);
}

} // namespace

const QColor CHostConsole::HIDDEN_MARK(255, 176, 0);
const QColor CHostConsole::SHOWN_MARK(0, 170, 60);

CHostConsole::CHostConsole(CGameRoom& room, QWidget* parent)
    : QWidget(parent, Qt::Window), m_room(room) {
    setObjectName(QStringLiteral("HostConsole"));
    setWindowTitle(QStringLiteral("Quizmora - host's view"));
    // The host's questions come here, where the host looks.
    room.Questions().SetConsole(this);
    CreateControls();
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(REFRESH_DELAY_MS);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CHostConsole::Refresh);
    const auto refreshSoon = [this] {
        if (!m_refreshTimer.isActive())
            m_refreshTimer.start();
    };
    CRoomEvents& events = room.Events();
    connect(&events, &CRoomEvents::ScreenOpened, this, refreshSoon);
    connect(&events, &CRoomEvents::ScreenClosed, this, refreshSoon);
    connect(&events, &CRoomEvents::Changed, this, refreshSoon);
    CGameNightSignals& nightSignals = room.Signals();
    for (auto change : {&CGameNightSignals::BoardChanged, &CGameNightSignals::ScoresChanged,
                        &CGameNightSignals::ClueOpened, &CGameNightSignals::ClueChanged,
                        &CGameNightSignals::ClueClosed, &CGameNightSignals::GameEnded,
                        &CGameNightSignals::HistoryChanged, &CGameNightSignals::TeamNamesChanged})
        connect(&nightSignals, change, this, refreshSoon);
    connect(&nightSignals, &CGameNightSignals::QuestionChanged, this, refreshSoon);
    connect(&nightSignals, &CGameNightSignals::CellChanged, this, refreshSoon);
}

void CHostConsole::CreateControls() {
    m_miniature = new CRoomMiniature(m_room, this);
    m_boardPanel = CreateBoardPanel();
    m_labelKeys = PlainLabel(this, SCORE_POINTS);
    m_labelKeys->setObjectName(QStringLiteral("Keys"));
    m_labelKeys->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CreateCluePanel();
    m_historyPanel = CreateHistoryPanel();
    LayOutParts();
    Refresh();
}

void CHostConsole::AddPanel(QWidget* panel) {
    panel->setParent(this);
    m_panels.push_back(panel);
    LayOutParts();
    panel->show();
}

void CHostConsole::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutParts();
}

void CHostConsole::LayOutParts() {
    // Panels of their own (the buzzers') along the bottom.
    int bottom = height() - MARGIN;
    for (auto panel = m_panels.rbegin(); panel != m_panels.rend(); ++panel) {
        const int panelHeight = std::min((*panel)->sizeHint().height(), height() / 4);
        bottom -= panelHeight;
        (*panel)->setGeometry(MARGIN, bottom, width() - 2 * MARGIN, panelHeight);
        bottom -= MARGIN;
    }
    const QRect area(MARGIN, MARGIN, std::max(0, width() - 2 * MARGIN),
                     std::max(0, bottom - MARGIN));
    // Above: the room's picture in its own shape, and the board beside it.
    const int topHeight = area.height() / 2;
    const int miniatureWidth =
        std::min(area.width() * 2 / 5, m_miniature->widthForHeight(topHeight));
    const int miniatureHeight = m_miniature->heightForWidth(miniatureWidth);
    m_miniature->setGeometry(area.x(), area.y(), miniatureWidth, miniatureHeight);
    const int boardLeft = area.x() + miniatureWidth + MARGIN;
    m_boardPanel->setGeometry(boardLeft, area.y(), area.right() + 1 - boardLeft, topHeight);
    // Below: the clue being played, and the keys that act now.
    const int belowTop = area.y() + topHeight + MARGIN;
    const int belowHeight = std::max(0, area.bottom() + 1 - belowTop);
    const int clueWidth = area.width() * 3 / 5;
    m_cluePanel->setGeometry(area.x(), belowTop, clueWidth, belowHeight);
    // The keys in room for their longest list, the night's steps under them.
    const int keysLeft = area.x() + clueWidth + MARGIN;
    const int keysWidth = area.width() - clueWidth - MARGIN;
    const int keysHeight =
        std::min(belowHeight, KEY_LINES * m_labelKeys->fontMetrics().lineSpacing());
    m_labelKeys->setGeometry(keysLeft, belowTop, keysWidth, keysHeight);
    const int historyTop = belowTop + keysHeight + MARGIN;
    m_historyPanel->setGeometry(keysLeft, historyTop, keysWidth,
                                std::max(0, area.bottom() + 1 - historyTop));
}

QWidget* CHostConsole::CreateBoardPanel() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        QLabel* category = PlainLabel(panel, CATEGORY_POINTS, true);
        category->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // Two lines' room, whatever the names: the cells stand right under,
        // in columns of one width.
        category->setFixedHeight(2 * QFontMetrics(category->font()).lineSpacing());
        category->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        grid->addWidget(category, 0, column);
        m_labelCategory[column] = category;
    }
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        auto* button = new QPushButton(panel);
        button->setObjectName(QStringLiteral("ConsoleCell%1").arg(cell));
        // The keyboard stays the console's, so keys reach the room.
        button->setFocusPolicy(Qt::NoFocus);
        SetPoints(*button, CELL_POINTS, true);
        button->setMinimumHeight(40);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        connect(button, &QPushButton::clicked, this, [this, cell] { ClickCell(cell); });
        grid->addWidget(button, 1 + CellRow(cell), CellColumn(cell));
        m_btnCell[cell] = button;
    }
    for (int team = 0; team < TEAM_COUNT; ++team) {
        m_labelScore[team] = PlainLabel(panel, SCORE_POINTS, true);
        m_labelScore[team]->setWordWrap(false);
        m_labelScore[team]->setObjectName(QStringLiteral("ConsoleScore%1").arg(team + 1));
        grid->addWidget(m_labelScore[team], 1 + team, COLUMN_COUNT);
        // The score mended where it shows, by a clue's value down or up;
        // the scores dialog takes a typed amount.
        for (const int sign : {-1, 1}) {
            auto* button =
                new QPushButton(sign < 0 ? QStringLiteral("-$%1").arg(CScoresDlg::SCORE_STEP)
                                         : QStringLiteral("+$%1").arg(CScoresDlg::SCORE_STEP),
                                panel);
            button->setObjectName(
                QStringLiteral("ConsoleScore%1%2").arg(team + 1).arg(sign < 0 ? "Down" : "Up"));
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QPushButton::clicked, this, [this, team, sign] {
                m_room.Night().ChangeScore(team, sign * CScoresDlg::SCORE_STEP);
            });
            grid->addWidget(button, 1 + team, COLUMN_COUNT + (sign < 0 ? 1 : 2));
            m_btnScoreStep[team][sign < 0 ? 0 : 1] = button;
        }
    }
    for (int row = 1; row <= ROW_COUNT; ++row)
        grid->setRowStretch(row, 1);
    for (int column = 0; column < COLUMN_COUNT; ++column)
        grid->setColumnStretch(column, 1);
    return panel;
}

QWidget* CHostConsole::CreateCluePanel() {
    m_cluePanel = new QWidget(this);
    // Hidden while no clue is open, it keeps its place for the next.
    QSizePolicy policy = m_cluePanel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_cluePanel->setSizePolicy(policy);
    auto* column = new QVBoxLayout(m_cluePanel);
    column->setContentsMargins(0, 0, 0, 0);
    m_labelClueTitle = PlainLabel(m_cluePanel, TITLE_POINTS, true);
    m_labelClueTitle->setObjectName(QStringLiteral("ClueTitle"));
    m_labelClue = PlainLabel(m_cluePanel, LARGE_POINTS);
    m_labelClue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The clue takes what the others leave, and its type fits it in.
    m_labelClue->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_labelResponseState = PlainLabel(m_cluePanel, SCORE_POINTS, true);
    m_labelResponseState->setAutoFillBackground(true);
    m_labelResponse = PlainLabel(m_cluePanel, LARGE_POINTS, true);
    m_labelCountdown = PlainLabel(m_cluePanel, COUNTDOWN_POINTS, true);
    m_labelPenalties = PlainLabel(m_cluePanel, SCORE_POINTS);
    m_labelSound = PlainLabel(m_cluePanel, SCORE_POINTS, true);
    m_labelSound->setObjectName(QStringLiteral("SoundPlaying"));
    m_labelSound->hide();
    column->addWidget(m_labelClueTitle);
    column->addWidget(m_labelClue, 1);
    for (QLabel* label :
         {m_labelResponseState, m_labelResponse, m_labelCountdown, m_labelPenalties, m_labelSound})
        column->addWidget(label);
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
    return m_room.Night().Phase() == NightPhase::Board;
}

bool CHostConsole::ResultIsShowing() const {
    return m_room.Night().Phase() == NightPhase::Result;
}

void CHostConsole::ClickCell(int cell) {
    // While a clue or the result is up the board takes no clicks.
    if (!BoardIsShowing())
        return;
    m_room.Signals().ChooseCell(cell);
}

QWidget* CHostConsole::CreateHistoryPanel() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    m_listHistory = new QListWidget(panel);
    m_listHistory->setObjectName(QStringLiteral("History"));
    m_listHistory->setFocusPolicy(Qt::NoFocus);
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

void CHostConsole::RefreshHistory() {
    const CGameNight& night = m_room.Night();
    const CNightHistory& history = night.History();
    NightTally tally;
    tally.names = history.StartNames();
    m_listHistory->clear();
    for (std::size_t at = 0; at < history.Standing(); ++at) {
        const NightStep& step = history.Steps()[at];
        const TeamNames namesBefore = tally.names;
        NightSteps::Apply(step, tally);
        m_listHistory->addItem(QStringLiteral("%1. %2").arg(at + 1).arg(
            QString::fromStdString(StepLine(step, namesBefore, tally, night.Board()))));
    }
    m_listHistory->scrollToBottom();
    const bool bBetweenClues = BoardIsShowing() && !night.IsClueOpen();
    m_btnUndo->setEnabled(bBetweenClues && history.CanUndo());
    m_btnRedo->setEnabled(bBetweenClues && history.CanRedo());
    m_btnScores->setEnabled(bBetweenClues);
    for (const auto& steps : m_btnScoreStep) {
        for (QPushButton* button : steps)
            button->setEnabled(bBetweenClues);
    }
}

void CHostConsole::Refresh() {
    RefreshBoard();
    RefreshClue();
    RefreshHistory();
    m_miniature->update();
}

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
        m_labelCategory[column]->setText(FromBoardBytes(night.Board().categories[column]));
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const bool bPlayed = night.IsCellPlayed(cell);
        m_btnCell[cell]->setText(bPlayed ? QStringLiteral("played")
                                         : QStringLiteral("$%1").arg(CellValue(cell)));
        m_btnCell[cell]->setEnabled(bBoardShowing && !bPlayed);
    }
    for (int team = 0; team < TEAM_COUNT; ++team)
        m_labelScore[team]->setText(ScoreText(night, team));
}

void CHostConsole::RefreshClue() {
    const CGameNight& night = m_room.Night();
    const bool bOpen = night.Phase() == NightPhase::Clue && night.IsClueOpen();
    m_cluePanel->setVisible(bOpen);
    m_labelKeys->setText(KeysNow());
    if (!bOpen)
        return;
    const ClueState& clue = night.Clue();
    m_labelClueTitle->setText(FromBoardBytes(night.Board().categories[CellColumn(clue.cell)]) +
                              QStringLiteral("  $%1").arg(clue.value));
    FitClueText(*m_labelClue, FromBoardBytes(night.Board().clues[clue.cell]));
    m_labelResponse->setText(FromBoardBytes(night.Board().responses[clue.cell]));
    const bool bShown = clue.bResponseShown;
    m_labelResponseState->setText(QString::fromLatin1(bShown ? RESPONSE_SHOWN : RESPONSE_HIDDEN));
    PaintGround(*m_labelResponseState, bShown ? SHOWN_MARK : HIDDEN_MARK);
    m_labelCountdown->setText(QString::number(clue.countShown) + QStringLiteral("  ") +
                              CountdownState(clue, night.Names()));
    m_labelPenalties->setText(PenaltiesText(clue, night.Names()));
    m_labelSound->setText(SoundText(night, clue));
    m_labelSound->setVisible(clue.IsWaitingForSound());
}

QString CHostConsole::KeysNow() const {
    // The question has the keys until it is answered, here.
    switch (m_room.Night().OpenQuestion()) {
    case HostQuestion::None:
        break;
    case HostQuestion::Resume:
        return QStringLiteral("A question is open: resume the kept game?");
    case HostQuestion::ScoresAndNames:
        return QStringLiteral("A question is open: the scores and the names");
    case HostQuestion::Confirmation:
        return QStringLiteral("A question is open: a notice to confirm");
    }
    if (ResultIsShowing())
        return m_room.Night().History().CanUndo()
                   ? HelpLine(HostAction::CloseResult) +
                         QStringLiteral("\nCtrl+Z: back to the board, the last step taken back")
                   : HelpLine(HostAction::CloseResult);
    const CGameNight& night = m_room.Night();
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
    for (const std::string& line : BuzzAnswerKeys::HelpLines(clue, night.Names()))
        keys << QString::fromStdString(line);
    if (!clue.bAnswered) {
        keys << HelpLine(HostAction::Award)
             << HelpLine(HostAction::Penalise) + QStringLiteral(" (-$%1)").arg(clue.value);
        if (!clue.bResponseShown)
            keys << HelpLine(HostAction::Reveal);
    }
    if (clue.bCounting || clue.bCountPaused)
        keys << HelpLine(HostAction::Stop);
    keys << HelpLine(HostAction::Jeer) << HelpLine(HostAction::CloseClue);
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
    CScreenDlg* showing = m_room.Events().Showing();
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
