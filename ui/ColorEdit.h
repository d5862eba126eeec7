#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// A read-only text box, yellow on blue, with no border: each line centred,
// never wrapped, and a line wider than the box shown from its beginning. The
// text is always plain; markup shows as the characters it is made of.
class CColorEdit final : public QWidget {
    Q_OBJECT

public:
    explicit CColorEdit(int controlId, QWidget* parent = nullptr);

    // "\r\n" (or a lone CR or LF) breaks the line.
    void SetText(const QString& text);
    // Bytes from a question file, decoded for display.
    void SetBoardBytes(const char* bytes);
    const QString& Text() const { return m_strText; }
    const QStringList& Lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The box looks the same with the focus as without.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    QString m_strText;
    QStringList m_lines;
};
