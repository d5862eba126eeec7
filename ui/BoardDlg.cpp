#include "BoardDlg.h"

#include "CellButton.h"
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "HostKeys.h"
#include "QuestionReader.h"
#include "ResultDlg.h"
#include "RoomEvents.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"
#include "ScreenMetrics.h"
#include "SoundCue.h"
#include "TextFileStream.h"
#include "VirtualKeys.h"

#include <QKeyEvent>
#include <QMessageBox>

#include <cstdlib>

bool g_bBitmapsLoaded = false;

CBoardDlg::CBoardDlg(QWidget* parent) : CScreenDlg(parent, Qt::Window) {
    setObjectName(QStringLiteral("BoardDlg"));
    setWindowTitle(QStringLiteral("Quizmora"));
    setFont(ScreenFonts::BoardFont());
    CreateControls();
}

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
    setWindowIcon(m_hIcon);
    ResetGameState(m_played);
    PlayCue(SoundCue::BoardOpening);
    m_btnCell[0]->setFocus();
}

void CBoardDlg::OnFirstShow() {
    LoadImages();
    LoadQuestionFile();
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
    if (g_bBitmapsLoaded && !m_bmpPlayed.isNull())
        return;
    for (int row = 0; row < ROW_COUNT; ++row)
        m_bmpRow[row].load(ScreenLayout::CellImagePath(row));
    m_bmpPlayed.load(ScreenLayout::PlayedImagePath());
    g_bBitmapsLoaded = true;
}

void CBoardDlg::LoadQuestionFile() {
    CTextFileStream stream;
    if (!stream.Open(m_strQuestionPath.toStdString()))
        ExitWithMessage(QStringLiteral("Unable to load file"));
    QuestionReader::ReadBoardText(stream, m_boardText);
}

void CBoardDlg::ExitWithMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Error"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    std::exit(0);
}

void CBoardDlg::LayoutColumn(int column) {
    const ScreenLayout::Frame frame = ScreenMetrics::RoomFrame();
    setFont(frame.Font(ScreenFonts::BoardFont()));
    CColorEdit* header = m_editCategory[column];
    header->setGeometry(frame.Place(ScreenLayout::HeaderRect(frame.layout, column)));
    header->show();
    header->SetBoardBytes(m_boardText.categories[column]);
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
    if (IsCellPlayed(m_played, cell))
        return &m_bmpPlayed;
    return &m_bmpRow[CellRow(cell)];
}

void CBoardDlg::LayoutScores() {
    PlaceScoreBoxes();
    RefreshScores();
}

void CBoardDlg::PlaceScoreBoxes() {
    const ScreenLayout::Frame frame = ScreenMetrics::RoomFrame();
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
    m_teamNames = names;
    // A name wider than its box is drawn smaller; without names the boxes
    // are as they always were.
    for (CColorEdit* box : m_editScore)
        box->SetShrinkToFit(TeamNaming::AnyNamed(names));
    RefreshScores();
}

void CBoardDlg::RefreshScores() {
    for (int team = 0; team < TEAM_COUNT; ++team) {
        m_editScore[team]->SetText(QString::fromStdString(
            TeamNaming::FormatScoreCaption(m_teamNames, team + 1, g_teamScores[team])));
    }
    emit CRoomEvents::Instance().Changed();
}

void CBoardDlg::EndGameIfAllPlayed() {
    if (!AllCellsPlayed(m_played))
        return;
    RunResultScreen();
    done(0);
}

void CBoardDlg::PlayCell(int cell) {
    if (IsCellPlayed(m_played, cell))
        return;
    CClueDlg clue(ProcessCuePlayer(), g_teamScores, this);
    clue.SetResponse(m_boardText.responses[cell]);
    clue.SetClue(m_boardText.clues[cell]);
    clue.SetValue(CellValue(cell));
    clue.exec();
    m_btnCell[cell]->SetImage(&m_bmpPlayed);
    CompleteCell(m_played, cell, clue.AwardedTeam());
    RefreshScores();
    EndGameIfAllPlayed();
}

bool CBoardDlg::OnKeyRelease(QKeyEvent& event) {
    if (HostKeys::VirtualKeyOf(event) != VirtualKey::X)
        return false;
    RunResultScreen();
    done(0);
    return true;
}

void CBoardDlg::RunResultScreen() {
    CResultDlg result(this);
    result.SetScores(g_teamScores, m_teamNames);
    result.exec();
}
