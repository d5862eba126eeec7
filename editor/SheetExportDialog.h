#pragma once

#include "BoardTransfer.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// Export Host's Sheet: where the PDF goes, offered beside the board with
// the board's name, and the paper it is laid out for.
class CSheetExportDialog final : public QDialog {
    Q_OBJECT

public:
    CSheetExportDialog(QWidget* parent, const QString& path, const QPageSize& paper);

    CBoardTransfer::SheetChoice Choice() const;
    QLineEdit* PathEdit() const { return m_pPath; }
    QComboBox* PaperBox() const { return m_pPaper; }

    static std::optional<CBoardTransfer::SheetChoice> Ask(QWidget* parent, const QString& path,
                                                          const QPageSize& paper);

private:
    void Browse();

    QLineEdit* m_pPath;
    QComboBox* m_pPaper;
};
