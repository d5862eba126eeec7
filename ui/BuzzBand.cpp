/*
 * Shows the winner of the buzz as a coloured label, following the night's buzzers as their
 * observer. Each notice of a change leads to ShowWinner, which reads the winner afresh and keeps
 * no copy of it.
 */
#include "BuzzBand.h"

#include "BuzzNight.h"
#include "BuzzTeamColors.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "RoomScreen.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"
#include "TeamNames.h"

#include <algorithm>

CBuzzBand::CBuzzBand(CGameRoom& room, CBuzzNight& buzzers, QWidget* parent)
    : QLabel(parent), m_room(room), m_pBuzzers(&buzzers) {
    setObjectName(QStringLiteral("BuzzWinner"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the team's colour that ShowWinner puts in the
    // palette.
    setAutoFillBackground(true);
    hide();
    m_pBuzzers->AddObserver(this);
    LayOut();
    // A team may have won before this band began to observe.
    ShowWinner();
}

CBuzzBand::~CBuzzBand() {
    if (m_pBuzzers != nullptr)
        m_pBuzzers->RemoveObserver(this);
}

void CBuzzBand::OnBuzzersGone() {
    // Cleared so that neither the destructor nor ShowWinner reaches for buzzers that are gone.
    m_pBuzzers = nullptr;
    hide();
}

void CBuzzBand::LayOut() {
    // The band above the clue, which nothing else on the screen uses.
    const ScreenLayout::Frame frame = m_room.Screen().Frame();
    setGeometry(frame.Place(ScreenLayout::BuzzBandRect(frame.layout)));
    QFont bandFont = frame.Font(ScreenFonts::ClueFont());
    bandFont.setBold(true);
    // At least 1, since Qt takes no pixel size of zero or less.
    bandFont.setPixelSize(
        std::max(1, frame.Place(QRect(0, 0, 1, ScreenLayout::BUZZ_BAND_TEXT_HEIGHT)).height()));
    setFont(bandFont);
}

void CBuzzBand::ShowWinner() {
    const int team = m_pBuzzers != nullptr ? m_pBuzzers->Winner() : NO_TEAM;
    // The range check also guards the index into the colour table below.
    if (team < 0 || team >= TEAM_COUNT) {
        hide();
        m_room.Events().NoteChanged();
        return;
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Window,
                     QColor::fromRgb(BUZZ_TEAM_COLORS[static_cast<std::size_t>(team)]));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setText(QString::fromStdString(TeamNaming::ShownName(m_room.Night().Names(), team)));
    show();
    raise();
    m_room.Events().NoteChanged();
}
