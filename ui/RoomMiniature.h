#pragma once

#include <QPixmap>
#include <QWidget>

class CGameRoom;

// A live picture of what the room sees, drawn by the room's own screens at a
// smaller scale, so the layout, the fonts and the colours are theirs.
class CRoomMiniature final : public QWidget {
    Q_OBJECT

public:
    explicit CRoomMiniature(CGameRoom& room, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    int widthForHeight(int height) const;

    // Where the room's screen lands in this widget: all of it when the
    // widget has the room's shape to a pixel.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize RoomSize() const;

    CGameRoom& m_room;
    // The room as last drawn here.
    QPixmap m_picture;
};
