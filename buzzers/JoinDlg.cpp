#include "JoinDlg.h"

#include "BuzzNight.h"
#include "BuzzQrCode.h"
#include "BuzzService.h"
#include "BuzzTeamColors.h"
#include "Colors.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"
#include "TeamNames.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace {

QLabel* PlainLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, TEXT_YELLOW);
    label->setPalette(palette);
    return label;
}

} // namespace

CJoinDlg::CJoinDlg(CGameRoom& room, CBuzzNight& buzzers, const BuzzService& service,
                   QWidget* parent)
    : CScreenDlg(room, parent, Qt::Dialog), m_buzzers(buzzers), m_service(service) {
    setObjectName(QStringLiteral("JoinDlg"));
    m_labelAddress = PlainLabel(this, "JoinAddress");
    m_labelAddress->setText(service.IsOnLocalNetwork()
                                ? service.Url()
                                : service.Url() + "\n(only this machine can join)");
    m_labelCode = new QLabel(this);
    m_labelCode->setObjectName("JoinCode");
    m_labelCode->setAlignment(Qt::AlignCenter);
    for (int team = 0; team < TEAM_COUNT; ++team) {
        m_labelTeam[team] = PlainLabel(this, QString("JoinTeam%1").arg(team + 1));
        m_labelTeam[team]->setAlignment(Qt::AlignCenter);
        m_labelTeam[team]->setAutoFillBackground(true);
        QPalette palette = m_labelTeam[team]->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(BUZZ_TEAM_COLORS[team]));
        palette.setColor(QPalette::WindowText, Qt::white);
        m_labelTeam[team]->setPalette(palette);
        m_labelTeam[team]->setText(
            QString::fromStdString(TeamNaming::ShownName(room.Night().Names(), team)));
        m_labelMembers[team] = PlainLabel(this, QString("JoinMembers%1").arg(team + 1));
    }
    m_labelWaiting = PlainLabel(this, "JoinWaiting");
    m_buzzers.AddObserver(this);
    ShowMembers();
}

CJoinDlg::~CJoinDlg() {
    m_buzzers.RemoveObserver(this);
}

bool CJoinDlg::OnKeyPress(QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return event.key() == Qt::Key_Escape;
    accept();
    return true;
}

void CJoinDlg::OnInitDialog() {
    Room().Night().BeginJoining();
}

void CJoinDlg::done(int result) {
    Room().Night().EndJoining();
    CScreenDlg::done(result);
}

void CJoinDlg::OnFirstShow() {
    LayOut();
}

void CJoinDlg::LayOut() {
    const ScreenLayout::Frame frame = RoomFrame();
    const QSize size = frame.layout;
    m_labelAddress->setFont(frame.Font(ScreenFonts::ClueFont()));
    m_labelAddress->setGeometry(frame.Place(ScreenLayout::JoinAddressRect(size)));
    const QRect codeBox = ScreenLayout::JoinCodeRect(size);
    m_labelCode->setGeometry(frame.Place(codeBox));
    const QImage code = BuzzQrCode::Make(m_service.Url(), 1);
    if (!code.isNull()) {
        const int side = frame.Place(codeBox).height();
        const int modules = code.width();
        m_labelCode->setPixmap(
            QPixmap::fromImage(BuzzQrCode::Make(m_service.Url(), std::max(1, side / modules))));
    }
    m_labelWaiting->setFont(frame.Font(ScreenFonts::BoardFont()));
    m_labelWaiting->setGeometry(frame.Place(ScreenLayout::JoinWaitingRect(size)));
    for (int team = 0; team < TEAM_COUNT; ++team) {
        m_labelTeam[team]->setFont(frame.Font(ScreenFonts::ClueFont()));
        m_labelTeam[team]->setGeometry(frame.Place(ScreenLayout::JoinTeamRect(size, team)));
        m_labelMembers[team]->setFont(frame.Font(ScreenFonts::BoardFont()));
        m_labelMembers[team]->setGeometry(frame.Place(ScreenLayout::JoinMembersRect(size, team)));
    }
}

void CJoinDlg::ShowMembers() {
    std::array<QStringList, TEAM_COUNT> lines;
    QStringList waiting;
    for (const auto& [device, member] : m_buzzers.Members()) {
        const QString name = QString::fromStdString(member.name);
        if (member.team < 0 || member.team >= TEAM_COUNT) {
            if (member.bPresent)
                waiting << name;
            continue;
        }
        lines[member.team] << (member.bPresent ? name : name + " (unplugged)");
    }
    for (int team = 0; team < TEAM_COUNT; ++team)
        m_labelMembers[team]->setText(lines[team].join('\n'));
    m_labelWaiting->setText(
        waiting.isEmpty() ? QString() : "Press a button to choose a team: " + waiting.join(", "));
}
