/*
 * Paints the background picture and the icon with QPainter, without loading image files.
 * DrawBackground() works out how far the requested size exceeds the default, paints the gradient
 * and passes each shifted panel to DrawPanel(), which works from the outer frame inwards, so later
 * fills cover earlier ones. The icon is drawn on a fixed grid scaled to the requested size, and
 * AppIcon() repeats that for each size it offers. Text and pixmaps need a running GUI application.
 */
#include "ui/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/DialogLook.h"

namespace scalindo::ui {
namespace {

constexpr int kRim = 6;        // light rim around a panel's inside
constexpr int kStrip = 22;     // height of a title strip
constexpr double kRadius = 9;  // the panels' curved corners

void DrawPanel(QPainter& painter, const BackgroundPanel& panel, int panelRight,
               const QColor& inside) {
    // The panel measures are inclusive, hence the + 1. At the default size the first panel (40 to
    // 246) gets a frame at (30, 12) of 814 x 241 pixels.
    const QRectF outer(kPanelLeft - kRim, panel.top - kStrip - kRim,
                       panelRight - kPanelLeft + 1 + 2 * kRim,
                       panel.bottom - panel.top + 1 + kStrip + 2 * kRim);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(70, 70, 70), 1));
    painter.setBrush(QColor(168, 168, 168));
    // Moving in by half a pixel puts the one-pixel outline on pixel centres, so it stays sharp and
    // within the frame.
    painter.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);

    // The title strip: the top of the panel, darker, with its own rounded top corners.
    const QRectF strip(outer.left() + 3, outer.top() + 3, outer.width() - 6, kStrip);
    QLinearGradient shade(strip.topLeft(), strip.bottomLeft());
    shade.setColorAt(0, QColor(96, 96, 96));
    shade.setColorAt(1, QColor(62, 62, 62));
    QPainterPath stripPath;
    // The strip lies 3 pixels inside the frame, so a radius 3 smaller keeps the two curves
    // parallel.
    stripPath.addRoundedRect(strip, kRadius - 3, kRadius - 3);
    painter.setPen(Qt::NoPen);
    painter.fillPath(stripPath, shade);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // A size in pixels, not points, keeps the title within the 22-pixel strip whatever the
    // screen's resolution.
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The title is translated at drawing time, so a finished picture keeps its language until it
    // is drawn again.
    painter.drawText(strip.adjusted(12, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("Window", panel.title));

    // The inside, exactly the panel colour and square-edged, so that controls merge with it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A QRect made from two corner points includes both, so the first panel's inside is 802 x 207
    // pixels by default.
    painter.fillRect(QRect(QPoint(kPanelLeft, panel.top), QPoint(panelRight, panel.bottom)),
                     inside);
}

}  // namespace

QImage DrawBackground(QSize size, const QColor& panelInside) {
    // A smaller request still gives the default size, so the extra width and height below are
    // never negative.
    const int width = std::max(size.width(), kBackgroundWidth);
    const int height = std::max(size.height(), kBackgroundHeight);
    const int moreWidth = width - kBackgroundWidth;
    const int moreHeight = height - kBackgroundHeight;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient background(0, 0, width * 0.35, height);
    background.setColorAt(0, QColor(78, 78, 80));
    background.setColorAt(1, QColor(34, 34, 36));
    painter.fillRect(image.rect(), background);
    bool first = true;
    // Taken by value, because the table is constant and the measures are changed for this picture
    // only.
    for (BackgroundPanel panel : kBackgroundPanels) {
        // The first panel grows down; the others move down below it.
        panel.bottom += moreHeight;
        // For a height of 700 the extra is 94: the first panel runs from 40 to 340 and the second
        // from 383 to 444, which keeps the gap between them.
        if (!first) {
            panel.top += moreHeight;
        }
        first = false;
        DrawPanel(painter, panel, kPanelRight + moreWidth, panelInside);
    }
    return image;
}

QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this fill the corners outside the rounded tile
    // would show them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Pen widths scale too: at 64 pixels the one-unit outline is two pixels wide.
    painter.scale(size / 32.0, size / 32.0);  // drawn on a 32-unit grid

    // A blue tile.
    QLinearGradient tile(0, 0, 0, 32);
    tile.setColorAt(0, QColor(74, 144, 226));
    tile.setColorAt(1, QColor(28, 82, 160));
    painter.setPen(QPen(QColor(18, 52, 104), 1));
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);

    // A small photograph: white frame, sky, sun and hills.
    const QRectF photo(5, 6, 17, 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(photo);
    painter.setBrush(QColor(176, 216, 246));
    painter.drawRect(photo.adjusted(1.5, 1.5, -1.5, -1.5));
    painter.setBrush(QColor(255, 204, 51));
    painter.drawEllipse(QPointF(17, 10.5), 2, 2);
    // The hills stand on the lower edge of the sky, which spans 6.5 to 20.5 across and ends at
    // 18.5 after the white frame is taken off.
    QPainterPath hills;
    hills.moveTo(6.5, 18.5);
    hills.lineTo(11, 12.5);
    hills.lineTo(14, 16);
    hills.lineTo(16, 14);
    hills.lineTo(20.5, 18.5);
    hills.closeSubpath();
    painter.setBrush(QColor(60, 160, 80));
    painter.drawPath(hills);

    // The resize arrow towards the bottom-right corner.
    QPen arrow(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(arrow);
    painter.drawLine(QPointF(18, 18), QPointF(26.5, 26.5));
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    // The shaft stops at 26.5, so its round cap (radius 1.2) stays inside the head and the tip at
    // (28, 28) remains pointed.
    QPolygonF head;
    head << QPointF(28, 28) << QPointF(19.5, 27) << QPointF(27, 19.5);
    painter.drawPolygon(head);
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    // Each size is drawn afresh from the shapes instead of being scaled from one bitmap.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
    }
    return icon;
}

}  // namespace scalindo::ui
