#include "BoardDlg.h"

#include "CellButton.h"
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "HostKeys.h"
#include "NightFileLoad.h"
#include "QuestionReader.h"
#include "ResultDlg.h"
#include "RoomWindow.h"
#include "ScoresDlg.h"
#include "ScreenFit.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"
#include "SoundCue.h"
#include "TextFileStream.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <memory>

CBoardDlg::CBoardDlg(CGameRoom& room) : CScreenDlg(room) {
    setObjectName(QStringLiteral("BoardDlg"));
    setFont(ScreenFonts::BoardFont());
    CreateControls();
    CGameNightSignals& nightSignals = room.Signals();
    connect(&nightSignals, &CGameNightSignals::ScoresChanged, this, &CBoardDlg::RefreshScores);
    connect(&nightSignals, &CGameNightSignals::CellChanged, this,
            [this](int cell) { m_btnCell[cell]->SetImage(ImageOfCell(cell)); });
    connect(&nightSignals, &CGameNightSignals::CellChosen, this, &CBoardDlg::ChooseCell);
    connect(&nightSignals, &CGameNightSignals::TeamNamesChanged, this, &CBoardDlg::ShowTeamNames);
    ShowTeamNames();
}

CBoardDlg::~CBoardDlg() = default;

void CBoardDlg::CreateControls() {
    // Created in the order of the original template, which is the tab order.
    m_btnCell[0] = new CCellButton(CellButtonId(0), this);
    for (int team = 0; team < TEAM_COUNT; ++team)
        m_editScore[team] = new CColorEdit(SCORE_BOX_IDS[team], this);
    for (int cell = 1; cell < CELL_COUNT; ++cell)
        m_btnCell[cell] = new CCellButton(CellButtonId(cell), this);
    for (int column = 0; column < COLUMN_COUNT; ++column)
        m_editCategory[column] = new CColorEdit(HEADER_IDS[column], this);
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        connect(m_btnCell[cell], &QPushButton::clicked, this, [this, cell] { PlayCell(cell); });
}

void CBoardDlg::OnInitDialog() {
    PrepareImages();
    Room().Window().setWindowIcon(m_hIcon);
    Room().Cues().PlayCue(SoundCue::BoardOpening);
    m_btnCell[0]->setFocus();
}

void CBoardDlg::OnFirstShow() {
    LoadImages();
    if (const QString problem = LoadQuestionFile(); !problem.isEmpty()) {
        // Told once the board's run is under way, which the message then ends.
        QTimer::singleShot(0, this, [this, problem] { CloseWithMessage(problem); });
        return;
    }
    for (int column = 0; column < COLUMN_COUNT; ++column)
        LayoutColumn(column);
    LayoutScores();
}

void CBoardDlg::PrepareImages() {
    LoadIcon();
    LoadImages();
}

void CBoardDlg::LoadIcon() {
    if (!m_hIcon.isNull())
        return;
    m_hIcon.addFile(QStringLiteral(":/images/icon32.png"), QSize(32, 32));
    m_hIcon.addFile(QStringLiteral(":/images/icon16.png"), QSize(16, 16));
}

void CBoardDlg::LoadImages() {
    if (!m_bmpPlayed.isNull())
        return;
    for (int row = 0; row < ROW_COUNT; ++row)
        m_bmpRow[row].load(ScreenLayout::CellImagePath(row));
    m_bmpPlayed.load(ScreenLayout::PlayedImagePath());
}

QString CBoardDlg::LoadQuestionFile() {
    const std::string path = m_strQuestionPath.toStdString();
    if (NightFileLoad::IsNightPath(path)) {
        const NightFileLoad::Result night = NightFileLoad::Load(path);
        if (!night.program)
            return QString::fromStdString(night.fault->Text());
        // The room has no screens yet for a round's end, a wager or the
        // final: a sound night is not half played.
        return QStringLiteral("This night file is sound, but this version of Quizmora cannot "
                              "play a night of rounds yet. Its question files play one at a "
                              "time.");
    }
    CTextFileStream stream;
    if (!stream.Open(path))
        return tr("Unable to load file");
    const auto board = std::make_unique<BoardText>();
    QuestionReader::ReadBoardText(stream, *board);
    Room().Night().SetBoard(*board);
    return {};
}

void CBoardDlg::CloseWithMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, tr("Error"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // The game ends as when the host quits the board.
    reject();
}

void CBoardDlg::LayoutColumn(int column) {
    const ScreenLayout::Frame frame = RoomFrame();
    setFont(frame.Font(ScreenFonts::BoardFont()));
    CColorEdit* header = m_editCategory[column];
    // With --wrap a long name takes a second line of its header, in smaller
    // type where it must, as the checker and the host's sheet judge it.
    header->SetWrap(RoomViewNow().bWrap);
    header->SetMaxLines(ScreenFit::CATEGORY_LINES);
    header->setGeometry(frame.Place(ScreenLayout::HeaderRect(frame.layout, column)));
    header->show();
    header->SetBoardBytes(Room().Night().Board().categories[column]);
    for (int row = 0; row < ROW_COUNT; ++row) {
        const int cell = CellOf(column, row);
        CCellButton* button = m_btnCell[cell];
        button->setGeometry(frame.Place(ScreenLayout::CellRect(frame.layout, cell)));
        button->show();
        button->SetImage(ImageOfCell(cell));
    }
}

const QPixmap* CBoardDlg::ImageOfCell(int cell) const {
    // A played cell keeps its blank look whenever the board is laid out.
    if (Room().Night().IsCellPlayed(cell))
        return &m_bmpPlayed;
    return &m_bmpRow[CellRow(cell)];
}

void CBoardDlg::LayoutScores() {
    PlaceScoreBoxes();
    RefreshScores();
}

void CBoardDlg::PlaceScoreBoxes() {
    const ScreenLayout::Frame frame = RoomFrame();
    for (int team = 0; team < TEAM_COUNT; ++team) {
        m_editScore[team]->setGeometry(frame.Place(ScreenLayout::ScoreRect(frame.layout, team)));
        m_editScore[team]->show();
    }
}

void CBoardDlg::LayOut() {
    // Only the places: the texts, images and scores stand as they are.
    for (int column = 0; column < COLUMN_COUNT; ++column)
        LayoutColumn(column);
    PlaceScoreBoxes();
}

void CBoardDlg::SetTeamNames(const TeamNames& names) {
    Room().Night().SetTeamNames(names);
}

void CBoardDlg::ShowTeamNames() {
    // A name wider than its box is drawn smaller; without names the boxes
    // are as they always were.
    for (CColorEdit* box : m_editScore)
        box->SetShrinkToFit(TeamNaming::AnyNamed(Room().Night().Names()));
    RefreshScores();
}

void CBoardDlg::RefreshScores() {
    const CGameNight& night = Room().Night();
    for (int team = 0; team < TEAM_COUNT; ++team) {
        m_editScore[team]->SetText(QString::fromStdString(
            TeamNaming::FormatScoreCaption(night.Names(), team + 1, night.Score(team))));
    }
}

void CBoardDlg::EndGameIfAllPlayed() {
    if (!Room().Night().AllCellsPlayed())
        return;
    OpenResultScreen();
}

void CBoardDlg::PlayCell(int cell) {
    CGameNight& night = Room().Night();
    if (!night.OpenClue(cell))
        return;
    // The last clue's page goes only now, long after it closed.
    m_pClue = std::make_unique<CClueDlg>(Room());
    m_pClue->SetResponse(night.Board().responses[cell]);
    m_pClue->SetClue(night.Board().clues[cell]);
    connect(m_pClue.get(), &QDialog::finished, this, &CBoardDlg::OnClueClosed);
    m_pClue->Open();
}

void CBoardDlg::OnClueClosed() {
    // The night marks the cell played and adds the award.
    Room().Night().CloseClue();
    RefreshScores();
    EndGameIfAllPlayed();
}

void CBoardDlg::ChooseCell(int cell) {
    // As a click on the board does, it gives the cell the focus first.
    m_btnCell[cell]->setFocus(Qt::MouseFocusReason);
    m_btnCell[cell]->click();
}

bool CBoardDlg::OnKeyPress(QKeyEvent& event) {
    // Ctrl+Z takes the last step of the night back, Ctrl+Shift+Z does it
    // again; neither makes a sound.
    if (event.key() != Qt::Key_Z || !(event.modifiers() & Qt::ControlModifier))
        return false;
    if (event.isAutoRepeat())
        return true;
    CGameNight& night = Room().Night();
    if (event.modifiers() & Qt::ShiftModifier)
        night.Redo();
    else
        night.Undo();
    return true;
}

bool CBoardDlg::OnKeyRelease(QKeyEvent& event) {
    const HostKey* key = HostKeys::KeyOf(event);
    // Ctrl+S and Meta+S are the desktop's, not the scores'.
    const bool bPlain = !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (key != nullptr && key->action == HostAction::ChangeScores && bPlain) {
        Room().Questions().ChangeScores();
        return true;
    }
    if (key == nullptr || key->action != HostAction::EndGame)
        return false;
    OpenResultScreen();
    return true;
}

void CBoardDlg::OpenResultScreen() {
    CGameNight& night = Room().Night();
    night.EndGame();
    // Made anew each time the night reaches it, from the scores as they are.
    m_pResult = std::make_unique<CResultDlg>(Room());
    m_pResult->SetScores(night.Scores(), night.Names());
    connect(m_pResult.get(), &QDialog::finished, this, &CBoardDlg::OnResultClosed);
    m_pResult->Open();
}

void CBoardDlg::OnResultClosed(int result) {
    if (result == CResultDlg::UNDONE)
        return;
    Room().Night().Finish();
    done(0);
}
