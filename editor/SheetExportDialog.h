#pragma once

#include "BoardTransfer.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// Export Host's Sheet: where the PDF goes, offered beside the board with
// the board's name, and the paper it is laid out for. A PDF already there
// is replaced only when the host says so.
class CSheetExportDialog final : public QDialog {
    Q_OBJECT

public:
    CSheetExportDialog(QWidget* parent, const QString& path, const QPageSize& paper);

    CBoardTransfer::SheetChoice Choice() const;
    QLineEdit* PathEdit() const { return m_pPath; }
    QComboBox* PaperBox() const { return m_pPaper; }

    static std::optional<CBoardTransfer::SheetChoice> Ask(QWidget* parent, const QString& path,
                                                          const QPageSize& paper);

public slots:
    // Asks before a sheet already there is replaced.
    void accept() override;

private:
    void Browse();
    bool MayWrite(const QString& path);

    QLineEdit* m_pPath;
    QComboBox* m_pPaper;
};
