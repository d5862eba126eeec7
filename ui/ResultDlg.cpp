#include "ResultDlg.h"

#include "ColorEdit.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"
#include "SoundCue.h"

#include <QKeyEvent>
#include <QPushButton>

CResultDlg::CResultDlg(CGameRoom& room) : CScreenDlg(room) {
    setObjectName(QStringLiteral("ResultDlg"));
    setFont(ScreenFonts::ResultFont());
    m_btnOK = AddHiddenOkButton();
    m_editResult = new CColorEdit(RESULT_BOX_ID, this);
    const auto refresh = [this] {
        SetScores(Room().Night().Scores(), Room().Night().Names());
        ShowResult();
    };
    connect(&room.Signals(), &CGameNightSignals::ScoresChanged, this, refresh);
    connect(&room.Signals(), &CGameNightSignals::TeamNamesChanged, this, refresh);
}

void CResultDlg::SetScores(const TeamScores& scores, const TeamNames& names) {
    m_strResult = QString::fromStdString(TeamNaming::MakeResultText(scores, names));
    m_bNamed = TeamNaming::AnyNamed(names);
}

void CResultDlg::OnInitDialog() {
    Room().Cues().PlayCue(SoundCue::Result);
    ShowResult();
}

// With names, or as the host asked for fitted or wrapped screens, the text is
// shown whole; otherwise a text too wide shows its beginning, as a clue does.
void CResultDlg::ShowResult() {
    const RoomView& view = RoomViewNow();
    m_editResult->SetWhole(m_bNamed || view.bFit || view.bWrap);
    m_editResult->SetText(m_strResult);
}

bool CResultDlg::OnKeyPress(QKeyEvent& event) {
    const bool bUndo = event.key() == Qt::Key_Z && (event.modifiers() & Qt::ControlModifier) &&
                       !(event.modifiers() & Qt::ShiftModifier);
    if (!bUndo)
        return CloseOnEnterOrEscape(event);
    // With no step to take back, Ctrl+Z does nothing here.
    if (!event.isAutoRepeat() && Room().Night().UndoFromResult()) {
        Room().Cues().StopCues();
        done(UNDONE);
    }
    return true;
}

void CResultDlg::OnFirstShow() {
    LayOut();
    m_editResult->setFocus();
}

void CResultDlg::LayOut() {
    const ScreenLayout::Frame frame = RoomFrame();
    setFont(frame.Font(ScreenFonts::ResultFont()));
    m_editResult->setGeometry(frame.Place(ScreenLayout::ResultRect(frame.layout)));
    ShowResult();
}
