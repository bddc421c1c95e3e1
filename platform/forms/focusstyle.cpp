#include "platform/forms/focusstyle.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

class TFocusStyle : public QProxyStyle {
 public:
  TFocusStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

  void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget) const override {
    if (Element == PE_FrameFocusRect) {
      if (Option->state & State_KeyboardFocusChange) DrawDottedFrame(*Option, Painter);
      return;
    }
    if (Element == PE_PanelButtonCommand && (Option->state & State_HasFocus)) {
      // The dotted frame marks the focus; the face stays as it is without it (a button's face
      // also shows whether it is the default one).
      const auto without_focus = [&](auto Plain) {
        Plain.state &= ~State_HasFocus;
        QProxyStyle::drawPrimitive(Element, &Plain, Painter, Widget);
      };
      if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(Option)) {
        without_focus(*button);
      } else {
        without_focus(*Option);
      }
      return;
    }
    QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
  }

  void drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option,
                          QPainter* Painter, const QWidget* Widget) const override {
    QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
    // A scroll bar with the focus shows it on its thumb, which the arrow keys move.
    if (Control == CC_ScrollBar && (Option->state & State_HasFocus) &&
        (Option->state & State_KeyboardFocusChange)) {
      QStyleOptionFocusRect frame;
      frame.QStyleOption::operator=(*Option);
      frame.rect =
          subControlRect(Control, Option, SC_ScrollBarSlider, Widget).adjusted(2, 2, -2, -2);
      DrawDottedFrame(frame, Painter);
    }
  }

  void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                   const QWidget* Widget) const override {
    QProxyStyle::drawControl(Element, Option, Painter, Widget);
    // Fusion marks a focused button by its face alone; the frame goes inside the face.
    if (Element == CE_PushButtonBevel && (Option->state & State_HasFocus) &&
        (Option->state & State_KeyboardFocusChange)) {
      QStyleOptionFocusRect frame;
      frame.QStyleOption::operator=(*Option);
      frame.rect = Option->rect.adjusted(4, 4, -4, -4);
      DrawDottedFrame(frame, Painter);
    }
  }

 private:
  // Every other pixel of the rectangle's edge, in the text colour; over a background that the
  // option names (a chosen list item's highlight), in black or white, whichever stands out.
  static void DrawDottedFrame(const QStyleOption& Option, QPainter* Painter) {
    const QRect r = Option.rect;
    if (r.width() < 2 || r.height() < 2) return;
    QColor colour = Option.palette.color(QPalette::WindowText);
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFocusRect*>(&Option);
        frame != nullptr && frame->backgroundColor.isValid()) {
      colour = qGray(frame->backgroundColor.rgb()) < 128 ? Qt::white : Qt::black;
    }
    Painter->save();
    Painter->setRenderHint(QPainter::Antialiasing, false);
    Painter->setPen(colour);
    for (int x = r.left(); x <= r.right(); ++x) {
      if (((x + r.top()) & 1) == 0) Painter->drawPoint(x, r.top());
      if (((x + r.bottom()) & 1) == 0) Painter->drawPoint(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
      if (((r.left() + y) & 1) == 0) Painter->drawPoint(r.left(), y);
      if (((r.right() + y) & 1) == 0) Painter->drawPoint(r.right(), y);
    }
    Painter->restore();
  }
};

}  // namespace

namespace forms_internal {

QStyle* NewFormsStyle() { return new TFocusStyle; }

}  // namespace forms_internal
