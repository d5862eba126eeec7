/*
 * Keeps the board document, the form, the preview, the problem list, the undo steps and the save
 * flow in step with one another. Typing arrives through OnEdited, which writes the line to the
 * document and then refreshes the rest from it; board steps arrive through ApplyLines, which does
 * the same for a whole board. Opening, restoring and starting anew replace the document, forget
 * the undo steps, give the save flow the new path and only then reload the form. OpenFile does not
 * ask about unsaved changes; Open, the recent files, NewBoard, RestoreUnsaved and closing ask
 * MaySetAsideChanges first.
 */
#include "EditorWindow.h"

#include "BoardForm.h"
#include "BoardLines.h"
#include "BoardPreview.h"
#include "BoardSteps.h"
#include "BoardTransfer.h"
#include "EditorBox.h"
#include "EditorPlacement.h"
#include "PlayLauncher.h"
#include "ProblemList.h"
#include "RecentFiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QSettings>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include <algorithm>

namespace {

const QString ZOOM_KEY = QStringLiteral("previewZoom");
constexpr double ZOOM_STEP = 1.25;
constexpr double MIN_ZOOM = 0.1;
constexpr double MAX_ZOOM = 4.0;
// Long enough to read what a step did, then the line names problems again.
constexpr int TOLD_MS = 10000;

// Projector and monitor sizes a host is likely to meet.
const QSize SCREEN_SIZES[] = {{800, 600},   {1024, 768},  {1280, 720}, {1280, 800},
                              {1280, 1024}, {1366, 768},  {1600, 900}, {1920, 1080},
                              {1920, 1200}, {2560, 1440}, {3840, 2160}};

} // namespace

// The order counts. The board steps come before the menus, whose undo and transfer entries point
// at them, and the findings pane comes before NewBoard, which fills it. The form's signals are
// connected once the widgets their slots use exist.
CEditorWindow::CEditorWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("EditorWindow"));
    m_pForm = new CBoardForm;
    m_pPreview = new CBoardPreview;
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter = splitter;
    splitter->addWidget(m_pForm);
    m_pPreviewPane = new QScrollArea;
    m_pPreviewPane->setObjectName(QStringLiteral("PreviewPane"));
    m_pPreviewPane->setAlignment(Qt::AlignCenter);
    m_pPreviewPane->setWidget(m_pPreview);
    splitter->addWidget(m_pPreviewPane);
    // These shares, 3 to 2, govern how later changes of the window's width are split; the first
    // widths are set in showEvent.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    setCentralWidget(splitter);
    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QStringLiteral("StatusLine"));
    // It names the category, and a category may look like markup.
    m_pStatus->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(m_pStatus, 1);
    CreateBoardSteps();
    CreateFileMenu();
    CreateEditMenu();
    CreateViewMenu();
    CreateScreenChoice();
    CreateFindingsPane();
    // With nothing stored this reads 0, which means fitting the pane. A stored value out of range
    // is clamped and written back by SetPreviewZoom.
    SetPreviewZoom(QSettings().value(ZOOM_KEY, 0.0).toDouble());
    connect(m_pForm, &CBoardForm::Edited, this, &CEditorWindow::OnEdited);
    connect(m_pForm, &CBoardForm::Focused, this, &CEditorWindow::ShowLineInPreview);
    NewBoard();
}

// Open and SaveAs both get their paths through m_chooser, so the function given here answers for
// both.
void CEditorWindow::SetFileChooser(FileChooser chooser) {
    m_chooser.SetAsk(std::move(chooser));
}

void CEditorWindow::CreateFileMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New"), QKeySequence::New, this, &CEditorWindow::NewBoard);
    file->addAction(QStringLiteral("&Open..."), QKeySequence::Open, this, &CEditorWindow::Open);
    m_pRecent = new CRecentFiles(file->addMenu(QStringLiteral("Open &Recent")), this);
    // OpenFile replaces the board without a question, so the question is asked here.
    connect(m_pRecent, &CRecentFiles::Chosen, this, [this](const QString& path) {
        if (MaySetAsideChanges())
            OpenFile(path);
    });
    file->addSeparator();
    file->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, &CEditorWindow::Save);
    file->addAction(QStringLiteral("Save &As..."), QKeySequence(QStringLiteral("Shift+Ctrl+S")),
                    this, &CEditorWindow::SaveAs);
    file->addSeparator();
    AddTransferEntries(file);
    file->addSeparator();
    file->addAction(QStringLiteral("&Play"), QKeySequence(QStringLiteral("F5")), this,
                    &CEditorWindow::Play);
    file->addSeparator();
    // Quit closes the window rather than the application, so closeEvent still asks about unsaved
    // changes.
    file->addAction(QStringLiteral("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q")), this,
                    &QWidget::close);
}

void CEditorWindow::CreateEditMenu() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // Every binding the platform has for them, as the fields had: Redo is
    // Ctrl+Y on some desktops, Shift+Ctrl+Z on others.
    edit->addAction(QStringLiteral("&Undo"), m_pSteps->Stack(), &QUndoStack::undo)
        ->setShortcuts(QKeySequence::Undo);
    edit->addAction(QStringLiteral("&Redo"), m_pSteps->Stack(), &QUndoStack::redo)
        ->setShortcuts(QKeySequence::Redo);
    AddBoardStepEntries(edit);
}

void CEditorWindow::CreateViewMenu() {
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(QStringLiteral("Preview the &Clue"), QKeySequence(QStringLiteral("Ctrl+1")),
                    this, [this] { m_pPreview->SetMode(CBoardPreview::Mode::Clue); });
    view->addAction(QStringLiteral("Preview the &Board"), QKeySequence(QStringLiteral("Ctrl+2")),
                    this, [this] { m_pPreview->SetMode(CBoardPreview::Mode::Board); });
    QAction* reveal = view->addAction(QStringLiteral("Show the &Response"),
                                      QKeySequence(QStringLiteral("Ctrl+R")), this,
                                      [this](bool bOn) { m_pPreview->SetRevealed(bOn); });
    reveal->setObjectName(QStringLiteral("RevealAction"));
    reveal->setCheckable(true);
    // The entry is connected to triggered, which setChecked does not raise, so this only makes the
    // tick match the preview and does not call SetRevealed.
    reveal->setChecked(m_pPreview->IsRevealed());
    view->addSeparator();
    view->addAction(QStringLiteral("&Actual Size"), QKeySequence(QStringLiteral("Ctrl+0")), this,
                    [this] { SetPreviewZoom(1.0); });
    // Steps from the scale on screen, not from the stored zoom, which is 0 while the preview fits
    // the pane. A preview fitted at 0.8 goes to 1.0 (0.8 * 1.25).
    view->addAction(QStringLiteral("Zoom &In"), QKeySequence::ZoomIn, this,
                    [this] { SetPreviewZoom(m_pPreview->ShownScale() * ZOOM_STEP); });
    view->addAction(QStringLiteral("Zoom &Out"), QKeySequence::ZoomOut, this,
                    [this] { SetPreviewZoom(m_pPreview->ShownScale() / ZOOM_STEP); });
    view->addAction(QStringLiteral("&Fit in the Pane"), QKeySequence(QStringLiteral("Ctrl+9")),
                    this, [this] { SetPreviewZoom(0); });
}

void CEditorWindow::SetPreviewZoom(double zoom) {
    zoom = zoom <= 0 ? 0.0 : std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
    m_pPreview->SetZoom(zoom);
    // When fitting, the pane has to stretch the preview to its own size; at a fixed zoom it must
    // leave the preview's size alone and scroll it instead.
    m_pPreviewPane->setWidgetResizable(zoom == 0);
    QSettings().setValue(ZOOM_KEY, zoom);
}

void CEditorWindow::CreateScreenChoice() {
    QToolBar* bar = addToolBar(QStringLiteral("Screen"));
    bar->setObjectName(QStringLiteral("ScreenBar"));
    bar->addWidget(new QLabel(QStringLiteral("Projector screen: "), bar));
    m_pScreenChoice = new QComboBox(bar);
    m_pScreenChoice->setObjectName(QStringLiteral("ScreenChoice"));
    for (const QSize& size : SCREEN_SIZES)
        m_pScreenChoice->addItem(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()),
                                 size);
    // Done before the signal is connected, so building the bar does not run SetScreen. A size that
    // is not in the list gives -1, which leaves the box with nothing chosen.
    m_pScreenChoice->setCurrentIndex(m_pScreenChoice->findData(m_screen));
    bar->addWidget(m_pScreenChoice);
    connect(m_pScreenChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetScreen(m_pScreenChoice->itemData(index).toSize()); });
    // As the game shows the room when started with these options.
    m_pFitChoice = new QCheckBox(QStringLiteral("Filling the screen (--fit)"), bar);
    m_pFitChoice->setObjectName(QStringLiteral("FitChoice"));
    m_pWrapChoice = new QCheckBox(QStringLiteral("Long clues on more lines (--wrap)"), bar);
    m_pWrapChoice->setObjectName(QStringLiteral("WrapChoice"));
    bar->addWidget(m_pFitChoice);
    bar->addWidget(m_pWrapChoice);
    for (QCheckBox* choice : {m_pFitChoice, m_pWrapChoice})
        connect(choice, &QCheckBox::toggled, this, &CEditorWindow::ApplyRoomView);
}

void CEditorWindow::CreateFindingsPane() {
    auto* dock = new QDockWidget(QStringLiteral("Problems"), this);
    dock->setObjectName(QStringLiteral("FindingsDock"));
    // Movable only: without the closable and floatable features the host cannot close the list or
    // detach it from the window.
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    // The list gets a function for the roles, not finished texts, because a role depends on the
    // category, which can change with each edit.
    m_pFindings = new CProblemList(
        *m_pForm, [this](int line) { return RoleOf(line); }, dock);
    dock->setWidget(m_pFindings);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    // The form is what the host works in; the problems get a few lines.
    resizeDocks({dock}, {120}, Qt::Vertical);
    connect(m_pFindings, &CProblemList::LineChosen, m_pForm, &CBoardForm::FocusLine);
}

// The two check boxes are where the window keeps the room view; no member copies it, so this
// cannot be called before CreateScreenChoice.
RoomView CEditorWindow::ChosenRoomView() const {
    return {m_pFitChoice->isChecked(), m_pWrapChoice->isChecked()};
}

// Works through the check boxes: each one whose state changes raises toggled and so runs
// ApplyRoomView. If both change, it runs twice, the first time with the old wrap setting.
void CEditorWindow::SetRoomView(RoomView view) {
    m_pFitChoice->setChecked(view.bFit);
    m_pWrapChoice->setChecked(view.bWrap);
}

void CEditorWindow::ApplyRoomView() {
    const RoomView view = ChosenRoomView();
    m_pForm->SetRoomView(view);
    m_pPreview->SetRoomView(view);
    UpdateStatus();
}

// Reached from the combo box and by direct calls. Setting the index raises currentIndexChanged,
// which calls this again with the same size; that inner call finds the index already current, so
// it goes no deeper. A size not in the list is still used for the form and the preview, and the
// box keeps its old choice.
void CEditorWindow::SetScreen(QSize screen) {
    m_screen = screen;
    const int index = m_pScreenChoice->findData(screen);
    if (index >= 0 && index != m_pScreenChoice->currentIndex())
        m_pScreenChoice->setCurrentIndex(index);
    m_pForm->SetScreen(screen);
    m_pPreview->SetScreen(screen);
    UpdateStatus();
}

void CEditorWindow::NewBoard() {
    if (!MaySetAsideChanges())
        return;
    m_document.Clear();
    // The steps belong to the board just dropped; undoing one would put its lines on the new
    // board.
    m_pSteps->Forget();
    // An empty path makes the board untitled: Save then asks for a name, and ShowFindings leaves
    // out its row about the file following the format.
    m_saveFlow.Track({});
    LoadIntoForm();
    ShowFindings({});
    UpdateTitle();
}

void CEditorWindow::Open() {
    // Discard drops nothing by itself, so if the chooser is then cancelled, the board and its
    // unsaved changes are still there.
    if (!MaySetAsideChanges())
        return;
    const QString path = m_chooser.ToOpen(this, CurrentPath(), m_pRecent->LastFolder());
    if (!path.isEmpty())
        OpenFile(path);
}

// Loads into a document of its own first, so a file that cannot be opened leaves the current
// board, its undo steps and its path as they were.
bool CEditorWindow::OpenFile(const QString& path) {
    CBoardDocument document;
    const CBoardDocument::LoadResult result = document.Load(path);
    if (!result.bOpened) {
        // Path and problem go in with one arg call, so a %2 inside a file name is not taken for a
        // place marker.
        EditorBox::Tell(this, QStringLiteral("OpenProblem"), QMessageBox::Warning,
                        QStringLiteral("Cannot Open"),
                        QStringLiteral("%1 cannot be opened. %2")
                            .arg(QDir::toNativeSeparators(path), result.problem));
        return false;
    }
    m_document = document;
    m_pSteps->Forget();
    // Made absolute, so that a later change of the working directory does not matter. It has to
    // come before ShowFindings, UpdateTitle and Remember, which depend on CurrentPath.
    m_saveFlow.Track(QFileInfo(path).absoluteFilePath());
    LoadIntoForm();
    ShowFindings(result.findings);
    UpdateTitle();
    m_pRecent->Remember(CurrentPath());
    return true;
}

// Expects the empty board the constructor left. A name with no file behind it only becomes the
// board's path: the fields stay as they are, and the title and the next save use that name.
void CEditorWindow::StartWithFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        m_saveFlow.Track(QFileInfo(CFileChooser::WithSuffix(path)).absoluteFilePath());
        UpdateTitle();
        return;
    }
    OpenFile(path);
}

void CEditorWindow::RestoreUnsaved(const QString& path,
                                   const std::array<QString, BoardLines::LINE_COUNT>& lines,
                                   RoomView view) {
    if (!MaySetAsideChanges())
        return;
    SetRoomView(view);
    // Against the file as it is now, so that a save shows what changes.
    CBoardDocument::LoadResult loaded;
    // The empty path is tested first, so an untitled board loads nothing. Unlike OpenFile, this
    // loads straight into m_document: a failed load is cleared, and the loop below overwrites
    // every line in either case.
    if (path.isEmpty() || !(loaded = m_document.Load(path)).bOpened)
        m_document.Clear();
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        m_document.SetLine(line, lines[static_cast<std::size_t>(line)]);
    // Comes after the load and the lines, so that the restored board counts as unsaved whatever
    // those left behind, and closing asks about it.
    m_document.MarkUnsaved();
    m_pSteps->Forget();
    m_saveFlow.Track(path);
    LoadIntoForm();
    ShowFindings(loaded.findings);
    UpdateTitle();
}

// Copies the whole document to the fields and the preview's categories, so m_document must already
// hold the new board.
void CEditorWindow::LoadIntoForm() {
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        m_pForm->Field(line)->Load(m_document.Line(line));
    m_pForm->SetScreen(m_screen);
    for (int column = 0; column < COLUMN_COUNT; ++column)
        m_pPreview->SetCategory(column, m_document.Line(BoardLines::CategoryLine(column)));
    ShowLineInPreview(BoardLines::ClueLine(0));
    m_pForm->FocusLine(0);
    UpdateStatus();
}

// A save may cut a line to its limit; the field then shows what the file
// holds. Fields that are unchanged keep their undo history.
void CEditorWindow::ShowSavedLines() {
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        if (m_pForm->Field(line)->Text() != m_document.Line(line))
            m_pForm->Field(line)->Load(m_document.Line(line));
    }
    // Needed even if no field was reloaded, since the status line and the problem list are
    // refreshed only here after a save.
    UpdateStatus();
}

void CEditorWindow::ShowFindings(const std::vector<Finding>& findings) {
    QVector<CProblemList::SourceItem> items;
    for (const auto& finding : findings) {
        // A finding's line counts from 1; a finding with 0 belongs to no single line and gets no
        // prefix.
        const QString where =
            finding.line > 0 ? QStringLiteral("Line %1: ").arg(finding.line) : QString();
        items.push_back({where + QLatin1String(SeverityName(finding.severity)) +
                             QStringLiteral(": ") + QString::fromStdString(finding.text),
                         finding.line});
    }
    // Said only of a board with a path: a new board has no file to judge.
    if (findings.empty() && !CurrentPath().isEmpty())
        items.push_back({QStringLiteral("The file follows the format: nothing to say."), 0});
    m_pFindings->SetSourceItems(items);
}

void CEditorWindow::OnEdited(int line) {
    // The old text has to come from the document, before SetLine: the field already holds the new
    // one.
    const QString before = m_document.Line(line);
    m_document.SetLine(line, m_pForm->Field(line)->Text());
    // Takes the new text from the document, not from the field, so the undo step holds what the
    // document kept.
    m_pSteps->RecordTyping(line, before, m_document.Line(line));
    // A category needs its own update, because for a line outside a cell ShowLineInPreview only
    // switches to the board and passes on no text.
    if (BoardLines::KindOfLine(line) == BoardLines::Kind::Category)
        m_pPreview->SetCategory(BoardLines::ColumnOfLine(line), m_document.Line(line));
    ShowLineInPreview(line);
    UpdateTitle();
    UpdateStatus();
}

// A clue and its response share a cell, so either line shows the same clue screen. A negative cell
// means the line belongs to none, as with a category, and the whole board is shown.
void CEditorWindow::ShowLineInPreview(int line) {
    const int cell = BoardLines::CellOfLine(line);
    if (cell < 0) {
        m_pPreview->SetMode(CBoardPreview::Mode::Board);
        return;
    }
    m_pPreview->SetCell(m_document.Line(BoardLines::ClueLine(cell)),
                        m_document.Line(BoardLines::ResponseLine(cell)));
    m_pPreview->SetMode(CBoardPreview::Mode::Clue);
}

QString CEditorWindow::RoleOf(int line) const {
    // The bytes need a named owner, since the string_view only points at them while RoleOfLine
    // reads.
    const QByteArray category =
        m_document.Line(BoardLines::CategoryLine(BoardLines::ColumnOfLine(line))).toUtf8();
    return QString::fromStdString(BoardLines::RoleOfLine(
        std::string_view(category.constData(), static_cast<std::size_t>(category.size())), line));
}

void CEditorWindow::UpdateStatus() {
    // Allows a call before CreateFindingsPane has made the list.
    if (m_pFindings != nullptr)
        m_pFindings->Refresh();
    const int line = m_pForm->FirstProblemLine();
    // Tested before the next case, or a board with nothing typed would be reported as having every
    // line within its limit.
    if (line < 0 && IsEmpty()) {
        m_pStatus->setText(QStringLiteral("The board is empty: type its categories, clues and "
                                          "responses, or import or paste a board."));
        return;
    }
    if (line < 0) {
        m_pStatus->setText(QStringLiteral("Every line is within its limit and fits a %1x%2 screen.")
                               .arg(m_screen.width())
                               .arg(m_screen.height()));
        return;
    }
    m_pStatus->setText(QStringLiteral("Line %1, %2: %3")
                           .arg(line + 1)
                           .arg(RoleOf(line), m_pForm->Field(line)->Problem()));
}

bool CEditorWindow::IsEmpty() const {
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        // A single space counts as text, so a board holding one is not empty.
        if (!m_document.Line(line).isEmpty())
            return false;
    }
    return true;
}

QString CEditorWindow::StatusText() const {
    return m_pStatus->text();
}

void CEditorWindow::UpdateTitle() {
    const QString name =
        CurrentPath().isEmpty() ? QStringLiteral("Untitled") : QFileInfo(CurrentPath()).fileName();
    const QString readOnly = m_saveFlow.IsReadOnly() ? QStringLiteral(" [read-only]") : QString();
    // Qt shows its modified mark in place of [*] while setWindowModified is true, and nothing
    // otherwise.
    setWindowTitle(name + readOnly + QStringLiteral("[*] - Quizmora Editor"));
    setWindowModified(m_document.IsModified());
    // Emits only when the state differs from the one last announced, so this may run after each
    // keystroke. Code that changes the document must call it, or listeners keep the old state.
    if (m_document.IsModified() != m_bShownModified) {
        m_bShownModified = m_document.IsModified();
        emit ModifiedChanged(m_bShownModified);
    }
}

// True means the caller may replace or close the board: nothing was unsaved, the save worked, or
// the host chose Discard.
bool CEditorWindow::MaySetAsideChanges() {
    if (!m_document.IsModified())
        return true;
    switch (EditorBox::Ask(this, QStringLiteral("UnsavedChanges"), QMessageBox::Warning,
                           QStringLiteral("Unsaved Changes"),
                           QStringLiteral("The board has changes that are not saved. Save them?"),
                           {{QMessageBox::Save, QStringLiteral("&Save")},
                            {QMessageBox::Discard, QStringLiteral("&Discard")},
                            {QMessageBox::Cancel, QStringLiteral("&Cancel")}},
                           QMessageBox::Save)) {
    case QMessageBox::Save:
        // A save that fails or is cancelled gives false, so the caller stops and the changes stay
        // on the board.
        return Save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// MaySetAsideChanges and Play go on only when this gives true, that is, when SaveTo reports the
// file as saved.
bool CEditorWindow::Save() {
    // A file that may not be written is saved somewhere else.
    if (CurrentPath().isEmpty() || m_saveFlow.IsReadOnly())
        return SaveAs();
    return SaveTo(CurrentPath());
}

bool CEditorWindow::SaveAs() {
    const QString chosen = m_chooser.ToSave(this, CurrentPath(), m_pRecent->LastFolder());
    return !chosen.isEmpty() && SaveTo(chosen);
}

// True only for Saved. Reload also gives false, although the file is then opened again: the host's
// board was not written, so a close or a Play waiting on it must not go on.
bool CEditorWindow::SaveTo(const QString& path) {
    switch (m_saveFlow.Save(path)) {
    case CSaveFlow::Outcome::Saved: {
        // The findings of the file as opened no longer hold; those of the
        // file as saved do.
        CBoardDocument saved;
        // This copy is read back only for its findings; m_document remains the board being edited.
        ShowFindings(saved.Load(path).findings);
        ShowSavedLines();
        UpdateTitle();
        m_pRecent->Remember(path);
        return true;
    }
    case CSaveFlow::Outcome::Reload:
        OpenFile(CurrentPath());
        return false;
    case CSaveFlow::Outcome::Cancelled:
    case CSaveFlow::Outcome::Failed:
        break;
    }
    // The title also shows the read-only state, which may be different after the attempt.
    UpdateTitle();
    return false;
}

// Runs after the window becomes active, when another program may have changed the file. The save
// flow decides; on Reload the file replaces the board and its undo steps are forgotten.
void CEditorWindow::CheckFileOnDisk() {
    if (m_saveFlow.CheckDisk() == CSaveFlow::DiskCheck::Reload)
        OpenFile(CurrentPath());
    UpdateTitle();
}

// Empty fields and texts the screen cuts off are what a room would notice.
bool CEditorWindow::MayPlayAsItIs() {
    int empty = 0;
    int cutOff = 0;
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        empty += m_pForm->Field(line)->Text().isEmpty() ? 1 : 0;
        cutOff += m_pForm->Field(line)->HasProblem() ? 1 : 0;
    }
    if (empty == 0 && cutOff == 0)
        return true;
    // With two empty fields and one too long, the parts join to "2 fields are empty and 1 field
    // does not fit (over the limit ...)".
    QStringList parts;
    if (empty > 0)
        parts << (empty == 1 ? QStringLiteral("1 field is empty")
                             : QStringLiteral("%1 fields are empty").arg(empty));
    // The + binds before the <<, so the bracket follows both the singular and the plural wording.
    if (cutOff > 0)
        parts << (cutOff == 1 ? QStringLiteral("1 field does not fit")
                              : QStringLiteral("%1 fields do not fit").arg(cutOff)) +
                     QStringLiteral(" (over the limit or too wide for a %1x%2 screen)")
                         .arg(m_screen.width())
                         .arg(m_screen.height());
    // Cancel is the default, so a hasty Enter does not put a faulty board in front of the room.
    return EditorBox::Ask(this, QStringLiteral("PlayProblems"), QMessageBox::Question,
                          QStringLiteral("Play This Board?"),
                          parts.join(QStringLiteral(" and ")) +
                              QStringLiteral(". The room sees the board as it is. Play it all the "
                                             "same?"),
                          {{QMessageBox::Yes, QStringLiteral("&Play")},
                           {QMessageBox::Cancel, QStringLiteral("&Cancel")}},
                          QMessageBox::Cancel) == QMessageBox::Yes;
}

void CEditorWindow::Play() {
    // Asked before anything is saved, so backing out here leaves the file untouched.
    if (!MayPlayAsItIs())
        return;
    const bool bOnDisk = !CurrentPath().isEmpty() && QFileInfo::exists(CurrentPath());
    // The game is given a path, not the lines, so the board must be on disk first. An unmodified
    // board may still have no file: it is new, or the file has been deleted since.
    if ((m_document.IsModified() || !bOnDisk) && !Save())
        return;
    // The path is asked for again here, because the save above may have gone through SaveAs and
    // chosen another.
    if (!CPlayLauncher::Launch(CurrentPath())) {
        EditorBox::Tell(this, QStringLiteral("PlayProblem"), QMessageBox::Warning,
                        QStringLiteral("Cannot Play"),
                        QStringLiteral("The game, quizmora, could not be started."));
    }
}

void CEditorWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open after Cancel or a save that did not succeed.
    if (MaySetAsideChanges())
        event->accept();
    else
        event->ignore();
}

// The panes are sized here and not in the constructor, since the splitter has no settled width
// before the window is shown. A spontaneous show comes from the window system, such as a return
// from being minimised.
void CEditorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once: later the host's own split stands.
    if (!m_bPanesSized && !event->spontaneous()) {
        m_bPanesSized = true;
        // A splitter 1280 wide gives the form 768 and the preview 512. At 1000, two fifths would
        // be only 400, so the preview gets 480 and the form 520; at 800, half is the most it may
        // take, so each gets 400.
        m_pSplitter->setSizes(EditorPlacement::PaneWidths(m_pSplitter->width()));
    }
}

// The event comes both when the window gains activation and when it loses it; isActiveWindow lets
// only the gain through. The timer is bound to this window, so nothing is called if the window is
// gone by then.
void CEditorWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Asked once the focus has settled, not inside the change itself.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &CEditorWindow::CheckFileOnDisk);
}

QStringList CEditorWindow::RecentFiles() const {
    return m_pRecent->Files();
}

void CEditorWindow::CreateBoardSteps() {
    // Copies the lines from the document, not from the fields, so steps and exports work on the
    // board a save would start from.
    const auto read = [this] {
        CBoardSteps::Lines lines;
        for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
            lines[static_cast<std::size_t>(line)] = m_document.Line(line);
        return lines;
    };
    m_pSteps = new CBoardSteps(
        read, [this](const CBoardSteps::Lines& lines, int focus) { ApplyLines(lines, focus); },
        this);
    // Path, screen and room view are passed as functions, so a transfer gets the values of that
    // moment. They must not be called during construction: the check boxes behind ChosenRoomView
    // are made later, in CreateScreenChoice.
    m_pTransfer = new CBoardTransfer(
        this, *m_pSteps, read, [this] { return CurrentPath(); }, [this] { return m_screen; },
        [this] { return ChosenRoomView(); });
    connect(m_pTransfer, &CBoardTransfer::Brought, this, &CEditorWindow::ShowBroughtFindings);
    // The message covers the status line for ten seconds; m_pStatus then shows again with its text
    // kept up to date meanwhile.
    connect(m_pTransfer, &CBoardTransfer::Told, this,
            [this](const QString& text) { statusBar()->showMessage(text, TOLD_MS); });
    // The result tells the form whether the pasted text was taken as a board; false means that it
    // was not.
    m_pForm->SetPasteHandler([this](const QString& text) { return m_pTransfer->PasteBoard(text); });
}

void CEditorWindow::AddTransferEntries(QMenu* file) {
    file->addAction(QStringLiteral("&Import CSV..."), m_pTransfer, &CBoardTransfer::ImportCsv);
    file->addAction(QStringLiteral("&Export CSV..."), m_pTransfer, &CBoardTransfer::ExportCsv);
    file->addAction(QStringLiteral("Import &XLSX..."), m_pTransfer, &CBoardTransfer::ImportXlsx);
    file->addAction(QStringLiteral("Expor&t XLSX..."), m_pTransfer, &CBoardTransfer::ExportXlsx);
    file->addAction(QStringLiteral("Export Host's &Sheet (PDF)..."), m_pTransfer,
                    &CBoardTransfer::ExportSheet);
    file->addAction(QStringLiteral("Print Host's S&heet..."), QKeySequence::Print, m_pTransfer,
                    &CBoardTransfer::PrintSheet);
}

void CEditorWindow::AddBoardStepEntries(QMenu* edit) {
    edit->addSeparator();
    edit->addAction(QStringLiteral("&Paste Board"), QKeySequence(QStringLiteral("Shift+Ctrl+V")),
                    this, [this] {
                        // Only the clipboard without a board is reported here; what a paste brings
                        // in is reported through Brought and Told.
                        if (!m_pTransfer->PasteBoard(QGuiApplication::clipboard()->text()))
                            statusBar()->showMessage(
                                QStringLiteral("The clipboard holds no board: %1 rows of four "
                                               "cells, or one column of %2 lines.")
                                    .arg(CELL_COUNT)
                                    .arg(BoardLines::LINE_COUNT),
                                5000);
                    });
    edit->addSeparator();
    edit->addAction(QStringLiteral("Move Category &Left"), QKeySequence(QStringLiteral("Alt+Left")),
                    this, [this] { StepAtFocus(&CBoardSteps::MoveCategory, -1); });
    edit->addAction(QStringLiteral("Move Category R&ight"),
                    QKeySequence(QStringLiteral("Alt+Right")), this,
                    [this] { StepAtFocus(&CBoardSteps::MoveCategory, +1); });
    edit->addAction(QStringLiteral("Move Cell &Up"), QKeySequence(QStringLiteral("Alt+Up")), this,
                    [this] { StepAtFocus(&CBoardSteps::MoveCell, -1); });
    edit->addAction(QStringLiteral("Move Cell &Down"), QKeySequence(QStringLiteral("Alt+Down")),
                    this, [this] { StepAtFocus(&CBoardSteps::MoveCell, +1); });
}

// Lets the four move entries share one check: with no field focused the line is negative and
// nothing happens. A direction of -1 is left or up, +1 is right or down.
void CEditorWindow::StepAtFocus(bool (CBoardSteps::*step)(int, int), int direction) {
    const int line = m_pForm->FocusedLine();
    if (line >= 0)
        (m_pSteps->*step)(line, direction);
}

// A board step puts its lines on the board: only the fields it changes are
// loaded anew, and the focus goes where the host will look.
void CEditorWindow::ApplyLines(const CBoardSteps::Lines& lines, int focusLine) {
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        const QString& text = lines[static_cast<std::size_t>(line)];
        // A line is skipped only when document and field both hold the text already; if just one
        // differs, both are set again.
        if (m_document.Line(line) == text && m_pForm->Field(line)->Text() == text)
            continue;
        // No RecordTyping here, unlike in OnEdited: the lines come from a board step, and
        // recording them as typing would add a second step for the same change.
        m_document.SetLine(line, text);
        m_pForm->Field(line)->Load(text);
    }
    for (int column = 0; column < COLUMN_COUNT; ++column)
        m_pPreview->SetCategory(column, m_document.Line(BoardLines::CategoryLine(column)));
    // Moved only after the fields are loaded, so the focus lands on a field that already shows its
    // new text.
    m_pForm->FocusLine(focusLine);
    ShowLineInPreview(focusLine);
    UpdateTitle();
    UpdateStatus();
}

// What a pasted block or an imported table brought in, by its own lines.
void CEditorWindow::ShowBroughtFindings(const std::vector<Finding>& findings) {
    QVector<CProblemList::SourceItem> items;
    // These line numbers count the lines of the table, which need not match the board's, so each
    // item carries 0 and points at no field.
    for (const auto& finding : findings) {
        items.push_back({QStringLiteral("Table line %1: %2: %3")
                             .arg(finding.line)
                             .arg(QLatin1String(SeverityName(finding.severity)),
                                  QString::fromStdString(finding.text)),
                         0});
    }
    for (const int line : m_pTransfer->SpacedLines()) {
        items.push_back({QStringLiteral("Line %1, %2: its line breaks are now spaces, as a save "
                                        "writes them; the game shows one line.")
                             .arg(line + 1)
                             .arg(RoleOf(line)),
                         line + 1});
    }
    // Takes the place of the findings of the opened or saved file, which described the board
    // before the transfer.
    m_pFindings->SetSourceItems(items);
}
