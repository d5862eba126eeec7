// The yardstick for the latency benchmarks: the host's flow of the game
// (chooser, board, clue, reveal, back) written the plain way with stock Qt
// Widgets, with no sound. Same colours and places as the game, so the same
// screen readings find each step.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

// The same values as GameScreens::GROUND and YELLOW, since the screen tests compare pixels with
// them: 100, 100, 255 is 0x6464FF. Change both places together.
const QColor GROUND(100, 100, 255);
const QColor YELLOW(255, 255, 0);

void Paint(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, GROUND);
    palette.setColor(QPalette::WindowText, YELLOW);
    widget->setPalette(palette);
    // A child widget does not fill its own background by default, so without this the Window
    // colour would have no effect on a label.
    widget->setAutoFillBackground(true);
}

QLabel* Label(const QString& text, QWidget* parent, int points, QRect where) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(points);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(where);
    Paint(label);
    return label;
}

// One clue over the full screen, run with exec() from a cell's click. The countdown starts in the
// constructor; the response shows when it reaches zero or when key 5 is released, whichever comes
// first, and Return or Enter closes the dialog.
class CClue final : public QDialog {
public:
    CClue(const QString& clue, const QString& response, QWidget* parent) : QDialog(parent) {
        Paint(this);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const int middle = screen.height() / 2;
        Label(clue, this, 48, {0, 100, screen.width(), middle - 100});
        // On a screen 1080 high the clue takes 100 to 540, the response 540 to 980 and the count
        // the last 100, the strip where IsClue looks for yellow.
        m_pResponse = Label(response, this, 48, {0, middle, screen.width(), middle - 100});
        m_pResponse->hide();
        m_pCount =
            Label(QStringLiteral("15"), this, 48, {0, screen.height() - 100, screen.width(), 100});
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // The first tick, after one second, shows 14; the fifteenth shows 0 and stops the
            // timer, which would otherwise count on below zero.
            m_pCount->setText(QString::number(--m_nLeft));
            if (m_nLeft == 0) {
                m_timer.stop();
                m_pResponse->show();
            }
        });
        m_timer.start(1000);
        setGeometry(QRect(QPoint(0, 0), screen));
        setWindowState(Qt::WindowFullScreen);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            accept();
        else
            QDialog::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_5)
            m_pResponse->show();
        QDialog::keyReleaseEvent(event);
    }

private:
    QLabel* m_pResponse;
    QLabel* m_pCount;
    QTimer m_timer;
    // Must agree with the "15" the count label starts with.
    int m_nLeft = 15;
};

} // namespace

int main(int, char** argv) {
    // Qt sees only the program's name. QApplication keeps a reference to this count, so it has to
    // outlive the application.
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    QFileDialog chooser(nullptr, QStringLiteral("Open Question File"));
    // AnyFile also accepts a name that does not exist; the open below then fails and the program
    // ends.
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setDefaultSuffix(QStringLiteral("qzm"));
    chooser.setNameFilter(QStringLiteral("Quizmora Files (*.qzm)"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    if (chooser.exec() != QDialog::Accepted)
        return 0;
    QFile file(chooser.selectedFiles().value(0));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QStringList lines;
    while (lines.size() < 36 && !file.atEnd())
        lines << QString::fromUtf8(file.readLine()).trimmed();
    // Four column titles and two lines for each of 16 cells make 36. A short file is padded with
    // empty lines so that the indexes below stay in range.
    while (lines.size() < 36)
        lines << QString();

    QDialog board;
    Paint(&board);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const int column = screen.width() / 5;
    for (int c = 0; c < 4; ++c) {
        Label(lines[c], &board, 24, {c * column, 25, column, 75});
        for (int row = 0; row < 4; ++row) {
            const int cell = 4 * c + row;
            auto* button = new QPushButton(&board);
            button->setFlat(true);
            button->setIcon(
                QIcon(QStringLiteral(QUIZMORA_SOURCE_DIR "/res/cell%1.png").arg(100 * (row + 1))));
            button->setIconSize({150, 150});
            // Centred in its column, where CellX and CellY point: at a width of 1920 a column is
            // 384, the button starts 117 in and its centre is at 192.
            button->setGeometry(c * column + (column - 150) / 2, 100 + 150 * row, 150, 150);
            // Cells count down each column: column 2, row 1 is cell 9, with its clue in lines[22]
            // and response in lines[23]. The button and cell are copied because they end with each
            // loop pass; lines and board outlive board.exec().
            QObject::connect(button, &QPushButton::clicked, &board, [&, button, cell] {
                CClue clue(lines[4 + 2 * cell], lines[5 + 2 * cell], &board);
                clue.exec();
                button->setIcon(QIcon(QStringLiteral(QUIZMORA_SOURCE_DIR "/res/played.png")));
            });
        }
    }
    for (int team = 0; team < 4; ++team)
        Label(QStringLiteral("Team %1\n$0").arg(team + 1), &board, 24,
              {4 * column, 100 + 150 * team, column, 150});
    board.setGeometry(QRect(QPoint(0, 0), screen));
    board.setWindowState(Qt::WindowFullScreen);
    board.exec();
    return 0;
}
