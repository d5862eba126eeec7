#pragma once

#include "BoardDocument.h"
#include "FileChooser.h"
#include "RoomView.h"
#include "SaveFlow.h"
#include "ScreenLayout.h"

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <vector>

class CBoardForm;
class CBoardPreview;
class CBoardSteps;
class CBoardTransfer;
class CProblemList;
class QScrollArea;
class QSplitter;
class CRecentFiles;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;

// The board editor's one window: the form laid out like the board, the
// preview of the projector's screen, the findings of the opened file and a
// status line that names the first problem.
class CEditorWindow final : public QMainWindow {
    Q_OBJECT

public:
    using FileChooser = CFileChooser::Ask;

    explicit CEditorWindow(QWidget* parent = nullptr);

    // Opens the file, or, when there is none of that name, starts a new board
    // that saves there.
    void StartWithFile(const QString& path);
    bool OpenFile(const QString& path);

    // Tests answer for the host here; the file dialogs are the default.
    void SetFileChooser(FileChooser chooser);

    CBoardForm* Form() const { return m_pForm; }
    CBoardPreview* Preview() const { return m_pPreview; }
    CProblemList* FindingsList() const { return m_pFindings; }
    QString StatusText() const;
    const QString& CurrentPath() const { return m_saveFlow.TrackedPath(); }
    QSize Screen() const { return m_screen; }
    void SetScreen(QSize screen);
    QStringList RecentFiles() const;
    // 0 fits the preview to its pane; remembered for the next window.
    void SetPreviewZoom(double zoom);
    CBoardSteps* Steps() const { return m_pSteps; }
    CBoardTransfer* Transfer() const { return m_pTransfer; }
    const CBoardDocument& Document() const { return m_document; }

    // Puts lines kept from an earlier editor on the board, as unsaved
    // changes to path (empty for a board with no file yet), and shows the
    // room as that editor's preview did.
    void RestoreUnsaved(const QString& path,
                        const std::array<QString, BoardLines::LINE_COUNT>& lines,
                        RoomView view = {});
    // The room as the preview's check boxes show it.
    RoomView ChosenRoomView() const;
    void SetRoomView(RoomView view);

signals:
    // The board has come to have unsaved changes, or no longer has any.
    void ModifiedChanged(bool bModified);

public slots:
    void NewBoard();
    void Open();
    bool Save();
    bool SaveAs();
    void Play();
    // Says so when another program has changed or removed the file since it
    // was loaded or saved here, and offers to reload it.
    void CheckFileOnDisk();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyRoomView();
    void CreateFileMenu();
    void CreateEditMenu();
    void CreateViewMenu();
    void CreateBoardSteps();
    void AddTransferEntries(QMenu* file);
    void AddBoardStepEntries(QMenu* edit);
    void StepAtFocus(bool (CBoardSteps::*step)(int, int), int direction);
    void ApplyLines(const std::array<QString, BoardLines::LINE_COUNT>& lines, int focusLine);
    void ShowBroughtFindings(const std::vector<Finding>& findings);
    void CreateScreenChoice();
    void CreateFindingsPane();
    bool MaySetAsideChanges();
    bool SaveTo(const QString& path);
    bool MayPlayAsItIs();
    void LoadIntoForm();
    void ShowFindings(const std::vector<Finding>& findings);
    void OnEdited(int line);
    void ShowLineInPreview(int line);
    void UpdateStatus();
    bool IsEmpty() const;
    void UpdateTitle();
    void ShowSavedLines();
    QString RoleOf(int line) const;

    CBoardDocument m_document;
    CSaveFlow m_saveFlow{m_document, this};
    CFileChooser m_chooser;
    QSize m_screen = ScreenLayout::STANDARD_SCREEN;

    CBoardForm* m_pForm = nullptr;
    CBoardPreview* m_pPreview = nullptr;
    CProblemList* m_pFindings = nullptr;
    QScrollArea* m_pPreviewPane = nullptr;
    QLabel* m_pStatus = nullptr;
    QComboBox* m_pScreenChoice = nullptr;
    QCheckBox* m_pFitChoice = nullptr;
    QCheckBox* m_pWrapChoice = nullptr;
    CRecentFiles* m_pRecent = nullptr;
    CBoardSteps* m_pSteps = nullptr;
    CBoardTransfer* m_pTransfer = nullptr;
    bool m_bShownModified = false;
    QSplitter* m_pSplitter = nullptr;
    bool m_bPanesSized = false;
};
