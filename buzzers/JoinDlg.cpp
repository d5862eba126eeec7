/*
 * Shows where to join the game and who has joined, and renews each part when its source changes:
 * the address through SetAddress, the team names on the room's signal, the members on the buzzers'
 * observer call. The constructor creates the labels and gives them their first texts. LayOut then
 * sets fonts and boxes and shows the address again, because its line break and the size of its
 * code depend on them. Joining is open from OnInitDialog until done.
 */
#include "JoinDlg.h"

#include "BuzzNight.h"
#include "BuzzQrCode.h"
#include "BuzzService.h"
#include "BuzzTeamColors.h"
#include "Colors.h"
#include "FittedLabel.h"
#include "GameNight.h"
#include "GameNightSignals.h"
#include "GameRoom.h"
#include "ScreenFit.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"
#include "TeamNames.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace {

// Yellow text at the top of its box is what the labels start with; the constructor replaces both
// the colour and the alignment for the team labels.
QLabel* PlainLabel(QWidget* parent, const QString& name) {
    auto* label = new CFittedLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, TEXT_YELLOW);
    label->setPalette(palette);
    return label;
}

void PlaceLabel(QLabel* label, const ScreenLayout::Frame& frame, const QRect& box,
                const QFont& font) {
    label->setFont(frame.Font(font));
    label->setGeometry(frame.Place(box));
}

// The address on one line where it fits there in type no smaller than the
// fitting allows; else broken after the port, where a reader expects it.
QString AddressLines(const QString& url, const QFont& font, int width) {
    // The height is left unbounded, so the width alone decides whether one line is enough.
    if (ScreenFit::FitWhole(url, font, QSize(width, QWIDGETSIZE_MAX)).lines.size() == 1)
        return url;
    const qsizetype slash = url.lastIndexOf(QLatin1Char('/'));
    // With no slash, or nothing after the last one, there is no second part to move down, so the
    // address stays whole.
    if (slash < 0 || slash + 1 == url.size())
        return url;
    // The slash stays on the first line: host:8080/abc becomes host:8080/ above abc.
    return url.left(slash + 1) + QLatin1Char('\n') + url.mid(slash + 1);
}

} // namespace

CJoinDlg::CJoinDlg(CGameRoom& room, CBuzzNight& buzzers, const BuzzService& service)
    : CScreenDlg(room), m_buzzers(buzzers), m_service(service), m_strAddress(service.Url()),
      m_bOnLocalNetwork(service.IsOnLocalNetwork()) {
    setObjectName(QStringLiteral("JoinDlg"));
    m_labelAddress = PlainLabel(this, "JoinAddress");
    m_labelHint = PlainLabel(this, "JoinHint");
    m_labelHint->setText(tr("Scan the code or open the address, then pick your team"));
    m_labelCode = new QLabel(this);
    m_labelCode->setObjectName("JoinCode");
    m_labelCode->setAlignment(Qt::AlignCenter);
    for (int team = 0; team < TEAM_COUNT; ++team) {
        m_labelTeam[team] = PlainLabel(this, QString("JoinTeam%1").arg(team + 1));
        m_labelTeam[team]->setAlignment(Qt::AlignCenter);
        // A label paints no background of its own by default; without this the team's colour set
        // below would not show behind the white text.
        m_labelTeam[team]->setAutoFillBackground(true);
        QPalette palette = m_labelTeam[team]->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(BUZZ_TEAM_COLORS[team]));
        palette.setColor(QPalette::WindowText, Qt::white);
        m_labelTeam[team]->setPalette(palette);
        m_labelMembers[team] = PlainLabel(this, QString("JoinMembers%1").arg(team + 1));
    }
    m_labelWaiting = PlainLabel(this, "JoinWaiting");
    m_labelStart = PlainLabel(this, "JoinStart");
    m_labelStart->setText(tr("Enter: start the game"));
    ShowAddress();
    ShowTeamNames();
    connect(&room.Signals(), &CGameNightSignals::TeamNamesChanged, this, &CJoinDlg::ShowTeamNames);
    // The labels must exist by now, because a change among the members writes to them. ShowMembers
    // is called once by hand, so that members who joined earlier are listed without waiting for a
    // change.
    m_buzzers.AddObserver(this);
    ShowMembers();
}

CJoinDlg::~CJoinDlg() {
    // The buzzers would otherwise go on calling a destroyed dialog. The signal connection needs no
    // such step: Qt drops it with its receiver.
    m_buzzers.RemoveObserver(this);
}

bool CJoinDlg::OnKeyPress(QKeyEvent& event) {
    return CloseOnEnterOrEscape(event);
}

void CJoinDlg::OnInitDialog() {
    Room().Night().BeginJoining();
}

// Qt's accept and reject both come through here, so joining ends whichever way the dialog closes,
// and before the base class finishes closing it.
void CJoinDlg::done(int result) {
    Room().Night().EndJoining();
    CScreenDlg::done(result);
}

void CJoinDlg::OnFirstShow() {
    LayOut();
}

void CJoinDlg::SetAddress(const QString& url, bool bOnLocalNetwork) {
    m_strAddress = url;
    m_bOnLocalNetwork = bOnLocalNetwork;
    ShowAddress();
}

void CJoinDlg::ShowAddress() {
    // The label's present font and width decide the break, so this has to run again whenever
    // either changes.
    const QString address =
        AddressLines(m_strAddress, m_labelAddress->font(), m_labelAddress->width());
    m_labelAddress->setText(
        m_bOnLocalNetwork ? address : address + '\n' + tr("(only this machine can join)"));
    const QImage code = BuzzQrCode::Make(m_strAddress, 1);
    // A null image has width 0, which the division below could not take.
    if (code.isNull())
        return;
    // The image made at scale 1 gives the code's width in modules. With a label 400 high and a
    // code 37 wide, 400 / 37 gives 10 whole pixels a module. A label lower than the code would
    // give 0, hence the minimum of 1.
    const int side = m_labelCode->height();
    const int modules = code.width();
    m_labelCode->setPixmap(
        QPixmap::fromImage(BuzzQrCode::Make(m_strAddress, std::max(1, side / modules))));
}

void CJoinDlg::ShowTeamNames() {
    for (int team = 0; team < TEAM_COUNT; ++team)
        m_labelTeam[team]->setText(
            QString::fromStdString(TeamNaming::ShownName(Room().Night().Names(), team)));
}

void CJoinDlg::LayOut() {
    using namespace ScreenLayout;
    const Frame frame = RoomFrame();
    const QSize size = frame.layout;
    const QFont large = ScreenFonts::ClueFont();
    const QFont small = ScreenFonts::BoardFont();
    PlaceLabel(m_labelAddress, frame, JoinAddressRect(size), large);
    PlaceLabel(m_labelHint, frame, JoinHintRect(size), small);
    m_labelCode->setGeometry(frame.Place(JoinCodeRect(size)));
    // Must follow the placing of the address label and the code's box, whose font, width and
    // height it reads.
    ShowAddress();
    for (int team = 0; team < TEAM_COUNT; ++team) {
        PlaceLabel(m_labelTeam[team], frame, JoinTeamRect(size, team), large);
        PlaceLabel(m_labelMembers[team], frame, JoinMembersRect(size, team), small);
    }
    PlaceLabel(m_labelWaiting, frame, JoinWaitingRect(size), small);
    PlaceLabel(m_labelStart, frame, JoinStartRect(size), small);
}

void CJoinDlg::ShowMembers() {
    std::array<QStringList, TEAM_COUNT> lines;
    QStringList waiting;
    for (const auto& [device, member] : m_buzzers.Members()) {
        const QString name = QString::fromStdString(member.name);
        // Keeps the index into lines within range. A member without a team is worth naming only
        // while present, since the text asks for a button press.
        if (member.team < 0 || member.team >= TEAM_COUNT) {
            if (member.bPresent)
                waiting << name;
            continue;
        }
        // A member with a team stays listed after being unplugged, marked as such, so the team
        // still sees who belongs to it.
        lines[member.team] << (member.bPresent ? name : tr("%1 (unplugged)").arg(name));
    }
    for (int team = 0; team < TEAM_COUNT; ++team)
        m_labelMembers[team]->setText(lines[team].join('\n'));
    m_labelWaiting->setText(
        waiting.isEmpty() ? QString()
                          : tr("Press a button to choose a team: %1").arg(waiting.join(", ")));
}
