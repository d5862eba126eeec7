#pragma once

#include "BoardDocument.h"

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class CBoardForm;
class CBoardSteps;
class CBoardTransfer;
class CBoardPreview;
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
    // Asks for a file name to open (bSave false) or to save as; empty for none.
    using FileChooser = std::function<QString(QWidget* parent, bool bSave)>;

    static constexpr int RECENT_FILE_COUNT = 8;

    explicit CEditorWindow(QWidget* parent = nullptr);

    // Opens the file, or, when there is none of that name, starts a new board
    // that saves there.
    void StartWithFile(const QString& path);
    bool OpenFile(const QString& path);

    // Tests answer for the host here; the file dialogs are the default.
    void SetFileChooser(FileChooser chooser);

    CBoardForm* Form() const { return m_pForm; }
    CBoardPreview* Preview() const { return m_pPreview; }
    QListWidget* FindingsList() const { return m_pFindings; }
    QString StatusText() const;
    const QString& CurrentPath() const { return m_strPath; }
    QSize Screen() const { return m_screen; }
    void SetScreen(QSize screen);
    QStringList RecentFiles() const;
    CBoardSteps* Steps() const { return m_pSteps; }
    CBoardTransfer* Transfer() const { return m_pTransfer; }

public slots:
    void NewBoard();
    void Open();
    bool Save();
    bool SaveAs();
    void Play();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void CreateBoardSteps();
    void AddTransferEntries(QMenu* file);
    void AddBoardStepEntries(QMenu* edit);
    void ApplyLines(const std::array<QString, BoardLines::LINE_COUNT>& lines, int focusLine);
    void ShowBroughtFindings(const std::vector<CQuestionFileDiagnosis::Finding>& findings);
    void CreateScreenChoice();
    void CreateFindingsPane();
    bool MaySetAsideChanges();
    bool ConfirmNormalForm();
    bool SaveTo(const QString& path);
    void LoadIntoForm();
    void ShowFindings(const std::vector<CQuestionFileDiagnosis::Finding>& findings);
    void OnEdited(int line);
    void ShowLineInPreview(int line);
    void UpdateStatus();
    void UpdateTitle();
    void ShowSavedLines();
    QString RoleOf(int line) const;
    void RememberRecent(const QString& path);
    void RebuildRecentMenu();
    static QString DefaultFileChooser(QWidget* parent, bool bSave);

    CBoardDocument m_document;
    QString m_strPath;
    QSize m_screen{1024, 768};
    FileChooser m_chooseFile;

    CBoardForm* m_pForm = nullptr;
    CBoardPreview* m_pPreview = nullptr;
    QListWidget* m_pFindings = nullptr;
    QLabel* m_pStatus = nullptr;
    QComboBox* m_pScreenChoice = nullptr;
    QMenu* m_pRecentMenu = nullptr;
    CBoardSteps* m_pSteps = nullptr;
    CBoardTransfer* m_pTransfer = nullptr;
};
