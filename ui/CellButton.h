#pragma once

#include <QPushButton>

class QPixmap;

// A flat push button that shows one 150 x 150 image in place of a caption.
class CCellButton final : public QPushButton {
    Q_OBJECT

public:
    CCellButton(int controlId, QWidget* parent);

    // The button keeps a pointer; the image belongs to the board.
    void SetImage(const QPixmap* image);
    const QPixmap* Image() const { return m_pImage; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap* m_pImage = nullptr;
};
