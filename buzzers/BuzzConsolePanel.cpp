/*
 * Shows the state of the buzzers in four labels and keeps two of them current. The constructor
 * fills the code and the address once from the service, then registers the panel as an observer
 * and draws the members and presses for the first time; later notifications rebuild those two
 * texts whole from the buzzers and the night. Both are held by reference, so they must outlive the
 * panel.
 */
#include "BuzzConsolePanel.h"

#include "BuzzNight.h"
#include "BuzzQrCode.h"
#include "BuzzService.h"
#include "GameNight.h"
#include "TeamNames.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include <array>

namespace {

// Each module of the console's code, in pixels: small, and still read from
// across a table.
constexpr int CODE_MODULE = 3;

QLabel* PlainLabel(QWidget* parent, const QString& name, int points) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Without this, a name that looks like HTML could be drawn as rich text instead of as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setPointSize(points);
    label->setFont(font);
    return label;
}

} // namespace

CBuzzConsolePanel::CBuzzConsolePanel(CBuzzNight& buzzers, const CGameNight& night,
                                     const BuzzService& service, QWidget* parent)
    : QWidget(parent), m_buzzers(buzzers), m_night(night) {
    setObjectName("BuzzConsolePanel");
    auto* layout = new QGridLayout(this);
    // The console keeps its own margin round the panel.
    layout->setContentsMargins(0, 0, 0, 0);
    m_labelCode = new QLabel(this);
    m_labelCode->setObjectName("BuzzCode");
    m_labelCode->setPixmap(QPixmap::fromImage(BuzzQrCode::Make(service.Url(), CODE_MODULE)));
    layout->addWidget(m_labelCode, 0, 0, 3, 1);
    m_labelAddress = PlainLabel(this, "BuzzAddress", 14);
    m_labelAddress->setText(service.IsOnLocalNetwork()
                                ? "Buzzers: " + service.Url()
                                : "Buzzers: " + service.Url() + " (only this machine can join)");
    layout->addWidget(m_labelAddress, 0, 1);
    m_labelMembers = PlainLabel(this, "BuzzMembers", 12);
    layout->addWidget(m_labelMembers, 1, 1);
    m_labelPresses = PlainLabel(this, "BuzzPresses", 18);
    layout->addWidget(m_labelPresses, 2, 1);
    layout->setColumnStretch(1, 1);
    // The labels must exist by now, because a notification writes straight into them.
    m_buzzers.AddObserver(this);
    ShowMembers();
    ShowPresses();
}

CBuzzConsolePanel::~CBuzzConsolePanel() {
    // Otherwise the buzzers would keep a pointer to a destroyed panel.
    m_buzzers.RemoveObserver(this);
}

void CBuzzConsolePanel::ShowMembers() {
    std::array<QStringList, TEAM_COUNT> names;
    for (const auto& [device, member] : m_buzzers.Members()) {
        // The range is checked before team is used as an index, so a member with team -1 is left
        // out, as is one who is not present.
        if (member.team >= 0 && member.team < TEAM_COUNT && member.bPresent)
            names[member.team] << QString::fromStdString(member.name);
    }
    QStringList lines;
    for (int team = 0; team < TEAM_COUNT; ++team)
        lines << QString::fromStdString(TeamNaming::ShownName(m_night.Names(), team)) + ": " +
                     (names[team].isEmpty() ? QString("none") : names[team].join(", "));
    m_labelMembers->setText(lines.join("   "));
}

void CBuzzConsolePanel::ShowPresses() {
    const QString order = QString::fromStdString(m_buzzers.PressOrder());
    m_labelPresses->setText(order.isEmpty() ? QString("No buzz yet") : order);
}
