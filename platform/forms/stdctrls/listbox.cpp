/*
 * Implements the list box control over a QListWidget. Items live in a TStringList whose changes
 * run ItemsChanged: it sorts when Sorted, drops an index past the end and calls Sync. SyncWidget
 * then rebuilds the Qt items only if their texts differ, sets the current row and picks the item
 * delegate by style. In owner-draw styles, OwnerDrawDelegate paints each item through DrawItemAt
 * and DrawItem on the control's canvas, attached for that moment to an item-sized bitmap. A
 * selection by the user travels from currentRowChanged to UserSelected and Click.
 */
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/base/strings.h"
#include "platform/forms/application.h"
#include "platform/forms/qtglue.h"
#include "platform/forms/stdctrls/stdctrls.h"
#include "platform/forms/stdctrls/wrapped.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/surface_access.h"

namespace {

// Owner-drawn items: each item is drawn by the list box on its canvas over a bitmap of the item's
// size, then shown.
class OwnerDrawDelegate : public QStyledItemDelegate {
 public:
  // The delegate does not own the list box it draws for.
  OwnerDrawDelegate(TCustomListBox* List, QObject* Parent)
      : QStyledItemDelegate(Parent), FList(List) {}

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override {
    const QRect q = Option.rect;
    if (q.isEmpty()) return;
    TBitmap item;
    item.SetSize(q.width(), q.height());
    TCanvas* canvas = FList->Canvas();
    const TRect rect = Bounds(q.x(), q.y(), q.width(), q.height());
    // The origin -q.x(), -q.y() lets DrawItem work in list coordinates while the pixels land in
    // the small bitmap. For an item at (0,34), text drawn at (2,34) lands at (2,0).
    SurfaceAccess::Attach(*canvas, SurfaceAccess::Surface(item), TPoint{-q.x(), -q.y()}, rect);
    TOwnerDrawState state;
    if (Option.state & QStyle::State_Selected) state += odSelected;
    if (Option.state & QStyle::State_HasFocus) state += odFocused;
    if (!(Option.state & QStyle::State_Enabled)) state += odDisabled;
    DispatchGuarded([&] { FList->DrawItemAt(Index.row(), rect, state); });
    // The canvas is detached before reading, so it never keeps pointing at the local bitmap, which
    // is destroyed when paint returns.
    SurfaceAccess::Attach(*canvas, TSurface{});
    const TSurface s = SurfaceAccess::Surface(item);
    // Stride counts pixels, while QImage wants bytes per line, hence the factor 4. The image wraps
    // the bitmap's memory without copying and is drawn before the bitmap goes away.
    const QImage view(reinterpret_cast<const uchar*>(s.Bits), s.Width, s.Height, s.Stride * 4,
                      QImage::Format_RGB32);
    Painter->drawImage(q.topLeft(), view);
  }

  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QSize size = QStyledItemDelegate::sizeHint(Option, Index);
    // Width comes from Qt, height from ItemHeight.
    size.setHeight(FList->ItemHeight());
    return size;
  }

 private:
  TCustomListBox* FList;
};

// A list that does not choose an item by itself when it gets the focus: only the user does.
class ListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  // When an item is already current, focusing behaves as usual.
  void focusInEvent(QFocusEvent* E) override {
    if (currentRow() >= 0) {
      QListWidget::focusInEvent(E);
      return;
    }
    // Qt may make a row current on focus; with signals blocked, no selection reaches the control,
    // and the row is reset to none.
    QSignalBlocker block(this);
    QListWidget::focusInEvent(E);
    setCurrentRow(-1);
  }

  // With no item chosen, the focus shows round the first item's place, where the arrow keys
  // start.
  void paintEvent(QPaintEvent* E) override {
    QListWidget::paintEvent(E);
    // Draws only when focused with no current item, and only while the window shows keyboard
    // focus.
    if (!hasFocus() || currentRow() >= 0 || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
      return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_KeyboardFocusChange;
    // With no items, the frame marks a strip one text line high at the top.
    frame.rect = count() > 0 ? visualItemRect(item(0))
                             : QRect(0, 0, viewport()->width(), fontMetrics().height());
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
};

}  // namespace

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWidgetControl(AOwner),
      FItems(std::make_unique<TStringList>()),
      FCanvas(std::make_unique<TCanvas>()) {
  SetBounds(0, 0, 121, 97);
  SetColor(clWindow);
  // Every change to the items, including each Clear and Add while sorting, runs ItemsChanged.
  FItems->OnChange = [this](TObject*) { ItemsChanged(); };
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::SetItems(const TStringList* Value) {
  if (Value != nullptr) FItems->Assign(*Value);
}

void TCustomListBox::ItemsChanged() {
  // FSorting stops the re-entry: the Clear and Add calls below return early at the FSorting check.
  if (FSorted && !FSorting) {
    std::vector<std::string> lines;
    for (int i = 0; i < FItems->Count(); ++i) lines.push_back(FItems->Strings(i));
    // The comparison ignores case and the sort is stable: "b","A","a" gives "A","a","b".
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
      return AnsiUpperCase(a) < AnsiUpperCase(b);
    });
    FSorting = true;
    FItems->Clear();
    for (const std::string& line : lines) FItems->Add(line);
    FSorting = false;
  }
  if (FSorting) return;
  // An index still in range is kept even if sorting moved its item.
  if (FItemIndex >= FItems->Count()) FItemIndex = -1;
  Sync();
}

void TCustomListBox::SetItemIndex(int Value) {
  // Any index outside the items becomes -1, e.g. 5 with three items.
  FItemIndex = Value >= 0 && Value < FItems->Count() ? Value : -1;
  Sync();
}

void TCustomListBox::SetStyle(TListBoxStyle Value) {
  FStyle = Value;
  Sync();
}

void TCustomListBox::SetItemHeight(int Value) {
  // A height of zero or less is ignored, but the widget is still synced.
  if (Value > 0) FItemHeight = Value;
  Sync();
}

void TCustomListBox::SetSorted(bool Value) {
  if (Value == FSorted) return;
  FSorted = Value;
  // Turning sorting off keeps the current order.
  if (Value) ItemsChanged();
}

int TCustomListBox::ColorRole() const { return QPalette::Base; }

QWidget* TCustomListBox::MakeWidget(QWidget* Parent) {
  auto* list = new ListWidget(Parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int row) {
    // A row the control already holds fires no Click.
    if (row != FItemIndex) DispatchGuarded([this, row] { UserSelected(row); });
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                   [this](QListWidgetItem*) { DispatchGuarded([this] { DblClick(); }); });
  return list;
}

void TCustomListBox::SyncWidget(QWidget* Widget) {
  auto* list = static_cast<QListWidget*>(Widget);
  QSignalBlocker block(list);
  const bool owner_draw = FStyle != lbStandard;
  // The delegate is swapped only when the style changes between standard and owner-drawn.
  if (owner_draw && dynamic_cast<OwnerDrawDelegate*>(list->itemDelegate()) == nullptr) {
    list->setItemDelegate(new OwnerDrawDelegate(this, list));
  } else if (!owner_draw && dynamic_cast<OwnerDrawDelegate*>(list->itemDelegate()) != nullptr) {
    list->setItemDelegate(new QStyledItemDelegate(list));
  }
  const QStringList lines = forms_internal::QtLines(*FItems);
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
  // Clearing the list only when the texts differ leaves it undisturbed when nothing changed.
  if (shown != lines) {
    list->clear();
    list->addItems(lines);
  }
  list->setCurrentRow(FItemIndex);
  // Repaints even when no texts changed, since owner-drawn items may depend on other state.
  list->viewport()->update();
}

void TCustomListBox::UserSelected(int Index) {
  // FItemIndex is set before Click, so handlers see the new index.
  FItemIndex = Index;
  Click();
}

void TCustomListBox::DrawItemAt(int Index, TRect Rect, TOwnerDrawState State) {
  FCanvas->SetFont(Font());
  // A selected item gets the highlight brush and text color before DrawItem runs, also for an
  // OnDrawItem handler.
  FCanvas->Brush()->SetColor(State.Contains(odSelected) ? clHighlight : Color());
  if (State.Contains(odSelected)) FCanvas->Font()->SetColor(clHighlightText);
  DrawItem(Index, Rect, State);
}

void TCustomListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  // A handler replaces the default drawing entirely, including the background fill.
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  FCanvas->FillRect(Rect);
  if (Index >= 0 && Index < FItems->Count()) {
    // The text starts two pixels in; an index with no item only gets the fill.
    FCanvas->TextOut(Rect.Left + 2, Rect.Top, FItems->Strings(Index));
  }
}

void TCustomListBox::WndProc(TMessage& Message) {
  if (Message.Msg == WM_GETDLGCODE) {
    // The list keeps arrow keys and characters for itself instead of leaving them to dialog
    // navigation.
    Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
    return;
  }
  TWidgetControl::WndProc(Message);
}
