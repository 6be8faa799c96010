/*
 * Draws each tool icon with QPainter into a transparent 48-pixel pixmap. The pixmap is marked with
 * device pixel ratio 2, so it shows at 24 logical pixels. Draw switches on the ToolIcon and
 * combines small helpers (person, sheet, house, pencil, shield, tick) in the 48-unit grid. Every
 * helper except Pencil sets pen and brush and leaves them set, so later drawing in the same case
 * inherits them. The order of the calls decides which shape covers which.
 */
#include "entry/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tessaly {

namespace {

constexpr int kSize = 48;  // drawn at twice the shown size, for sharp icons on any screen

const QColor kInk(0x33, 0x3b, 0x4a);
const QColor kBlue(0x2f, 0x6f, 0xc0);
const QColor kRed(0xc0, 0x39, 0x2b);
const QColor kGreen(0x2e, 0x8b, 0x57);
const QColor kPaper(0xfa, 0xfa, 0xfa);

// The head is a circle of radius 6*scale, 9*scale above `at`. The body is a closed curve from
// (-11,12) to (11,12), scaled. At (16,30) with scale 1, the head is centred at (16,21) and the
// body spans x 5 to 27, down to y 42.
void Person(QPainter& p, QPointF at, double scale, const QColor& colour) {
  p.setPen(QPen(kInk, 2.5));
  p.setBrush(colour);
  p.drawEllipse(at + QPointF(0, -9 * scale), 6 * scale, 6 * scale);
  QPainterPath body;
  body.moveTo(at + QPointF(-11 * scale, 12 * scale));
  body.cubicTo(at + QPointF(-11 * scale, -2 * scale), at + QPointF(11 * scale, -2 * scale),
               at + QPointF(11 * scale, 12 * scale));
  body.closeSubpath();
  p.drawPath(body);
}

void Sheet(QPainter& p, QRectF r) {
  p.setPen(QPen(kInk, 2.5));
  p.setBrush(kPaper);
  p.drawRect(r);
}

// Unlike Person, the house is drawn unscaled: 22 by 16 walls, a 30-wide roof rising 14 above `at`,
// and an ink-filled door drawn last. It leaves the brush set to kInk.
void House(QPainter& p, QPointF at, const QColor& roof) {
  p.setPen(QPen(kInk, 2.5));
  p.setBrush(kPaper);
  p.drawRect(QRectF(at.x() - 11, at.y() - 2, 22, 16));
  QPolygonF top;
  top << at + QPointF(-15, 0) << at + QPointF(0, -14) << at + QPointF(15, 0);
  p.setBrush(roof);
  p.drawPolygon(top);
  p.setBrush(kInk);
  p.drawRect(QRectF(at.x() - 3, at.y() + 5, 6, 9));
}

// The painter is moved to the tip and rotated -45 degrees so the body runs up and to the right.
// save and restore keep that transform and the wood colour from reaching later drawing.
void Pencil(QPainter& p, QPointF tip, const QColor& colour) {
  p.save();
  p.translate(tip);
  p.rotate(-45);
  p.setPen(QPen(kInk, 2.5));
  p.setBrush(colour);
  p.drawRect(QRectF(6, -4, 26, 8));
  QPolygonF point;
  point << QPointF(0, 0) << QPointF(6, -4) << QPointF(6, 4);
  p.setBrush(QColor(0xf0, 0xd0, 0xa0));
  p.drawPolygon(point);
  p.restore();
}

// The outline runs from the top centre straight down to 20% of the height on the right, curves to
// the bottom centre and back up the left side, then closes.
void Shield(QPainter& p, QRectF r, const QColor& colour) {
  QPainterPath s;
  s.moveTo(r.center().x(), r.top());
  s.lineTo(r.right(), r.top() + r.height() * 0.2);
  s.cubicTo(r.right(), r.top() + r.height() * 0.7, r.center().x() + r.width() * 0.2, r.bottom(),
            r.center().x(), r.bottom());
  s.cubicTo(r.center().x() - r.width() * 0.2, r.bottom(), r.left(), r.top() + r.height() * 0.7,
            r.left(), r.top() + r.height() * 0.2);
  s.closeSubpath();
  p.setPen(QPen(kInk, 2.5));
  p.setBrush(colour);
  p.drawPath(s);
}

// The pen width grows with the scale, and round caps and joins soften the stroke. The brush is
// cleared, and it stays cleared for anything drawn after.
void Tick(QPainter& p, QPointF at, double scale, const QColor& colour) {
  p.setPen(QPen(colour, 4 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPolygonF t;
  t << at + QPointF(-7 * scale, 0) << at + QPointF(-2 * scale, 5 * scale)
    << at + QPointF(8 * scale, -6 * scale);
  p.drawPolyline(t);
}

void Draw(QPainter& p, ToolIcon icon) {
  switch (icon) {
    case ToolIcon::kPrint:
      Sheet(p, QRectF(14, 5, 20, 14));
      // Only the brush changes here; the pen is still kInk at 2.5, left by Sheet. The body covers
      // the lower part of the first sheet, and the second sheet is drawn over the body.
      p.setBrush(QColor(0x9a, 0xa4, 0xb4));
      p.drawRoundedRect(QRectF(5, 17, 38, 18), 3, 3);
      Sheet(p, QRectF(13, 29, 22, 14));
      p.setPen(QPen(kInk, 2));
      p.drawLine(QPointF(17, 34), QPointF(31, 34));
      p.drawLine(QPointF(17, 38), QPointF(27, 38));
      break;
    case ToolIcon::kOverride:
      Sheet(p, QRectF(4, 26, 30, 14));
      Pencil(p, QPointF(16, 32), kRed);
      break;
    case ToolIcon::kCancelOverride:
      Sheet(p, QRectF(4, 26, 30, 14));
      Pencil(p, QPointF(16, 32), QColor(0x9a, 0xa4, 0xb4));
      // A red cross drawn over the top right corner.
      p.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(30, 6), QPointF(44, 20));
      p.drawLine(QPointF(44, 6), QPointF(30, 20));
      break;
    case ToolIcon::kExemptions:
      Shield(p, QRectF(9, 4, 30, 40), kGreen);
      Tick(p, QPointF(24, 23), 1.3, Qt::white);
      break;
    // A cylinder: the body rectangle, a bottom ellipse, then a pen-less rectangle in the body's
    // fill that hides the ellipse's upper outline. The sides are redrawn, two lower-half arcs form
    // bands, and a blue ellipse makes the top. Arc angles are in sixteenths of a degree: starting
    // at 180 and spanning 180 gives the lower half.
    case ToolIcon::kMasterCreditors: {
      p.setPen(QPen(kInk, 2.5));
      p.setBrush(QColor(0xd8, 0xe4, 0xf4));
      const QRectF body(8, 10, 32, 30);
      p.drawRect(body);
      p.drawEllipse(QRectF(8, 34, 32, 10));
      p.setPen(Qt::NoPen);
      // Its width of 9.5 to 38.5 stays inside the side lines at x 8 and 40, which are stroked
      // again right after.
      p.drawRect(QRectF(9.5, 30, 29, 8));
      p.setPen(QPen(kInk, 2.5));
      p.drawLine(QPointF(8, 10), QPointF(8, 39));
      p.drawLine(QPointF(40, 10), QPointF(40, 39));
      p.drawArc(QRectF(8, 18, 32, 10), 180 * 16, 180 * 16);
      p.drawArc(QRectF(8, 26, 32, 10), 180 * 16, 180 * 16);
      p.setBrush(kBlue);
      p.drawEllipse(QRectF(8, 5, 32, 10));
      break;
    }
    case ToolIcon::kCopyCreditor:
      Sheet(p, QRectF(22, 4, 20, 24));
      Sheet(p, QRectF(27, 9, 18, 22));
      Person(p, QPointF(16, 30), 1.0, kBlue);
      break;
    case ToolIcon::kPasteCreditor:
      p.setPen(QPen(kInk, 2.5));
      p.setBrush(QColor(0xc8, 0xa0, 0x6a));
      p.drawRoundedRect(QRectF(22, 6, 22, 30), 3, 3);
      Sheet(p, QRectF(26, 12, 14, 20));
      p.setBrush(kInk);
      p.drawRect(QRectF(28, 3, 10, 6));
      Person(p, QPointF(16, 30), 1.0, kBlue);
      break;
    case ToolIcon::kCutCreditor:
      Person(p, QPointF(16, 30), 1.0, kBlue);
      p.setPen(QPen(kInk, 2.5));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(26, 30, 9, 9));
      p.drawEllipse(QRectF(36, 30, 9, 9));
      // The two blades start at the handle rings and cross above them.
      p.drawLine(QPointF(32, 31), QPointF(42, 6));
      p.drawLine(QPointF(39, 31), QPointF(29, 6));
      break;
    case ToolIcon::kGetProperty:
      House(p, QPointF(17, 30), kBlue);
      // A green arrow pointing down, to the right of the house.
      p.setPen(QPen(kGreen, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(QPointF(34, 6), QPointF(34, 24));
      p.drawLine(QPointF(27, 17), QPointF(34, 24));
      p.drawLine(QPointF(41, 17), QPointF(34, 24));
      break;
    case ToolIcon::kExemptProperty:
      House(p, QPointF(17, 30), kBlue);
      Shield(p, QRectF(29, 4, 16, 22), kGreen);
      Tick(p, QPointF(37, 14), 0.7, Qt::white);
      break;
  }
}

}  // namespace

QIcon DrawToolIcon(ToolIcon icon) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  {
    // The painter lives in this block so that painting ends before the pixmap is changed and
    // wrapped in the icon.
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, icon);
  }
  // The ratio is set after painting, so all coordinates above are in 48-pixel units while the icon
  // reports a 24-by-24 size.
  pixmap.setDevicePixelRatio(2.0);
  return QIcon(pixmap);
}

}  // namespace tessaly
