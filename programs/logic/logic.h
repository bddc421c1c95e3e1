#pragma once
// TLogic: the logic display. It holds a buffer of 8-, 16- or 32-bit samples (little-endian) and
// shows up to 32 channels (channel n = bit n of a sample) as traces (Diagram) or the samples as
// rows of hexadecimal, binary and character text (TextDisp), with a pointer, a marker, a trigger
// mark, status readouts, eight footer buttons that scroll and zoom, and a zoom rectangle.
//
// Before the first paint the setters only store; from then on a setter that changes the view
// redraws. Whatever changes the number of samples, every position (view, pointer, marker) is
// brought back inside the buffer at once.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/stringlist.h"
#include "platform/graphics/bitmap.h"
#include "programs/logic/display.h"

enum class TModus { Diagram, TextDisp };
enum class TLogSize { Size8, Size16, Size32 };

// The channels and samples chosen by the last zoom rectangle.
struct TPendingZoom {
  int32_t ChanFirst = 2;
  int32_t ChanLast = 5;
  int32_t Start = 20;
  int32_t End = 80;
  bool operator==(const TPendingZoom&) const = default;
};

// Where the footer's parts lie (all empty without a footer). A box is given with the sunken
// frame on its edges; its inside holds the readouts.
struct TFooterLayout {
  std::array<TRect, 8> Buttons;   // B1..B8 as drawn, outline included
  std::array<TRect, 3> Boxes;     // P, M, D
  std::array<TRect, 3> BoxUpper;  // P, M, D: cycles
  std::array<TRect, 3> BoxLower;  // P, M, D: times
  TRect HexBox;
  TRect HexField;  // inside HexBox
  TRect BarBox;
  TRect BufferBar;  // inside BarBox
  // The box letters "P", "M", "D": where each is written, and their size.
  std::array<TPoint, 3> Letters;
  int LetterSize = 0;
  bool operator==(const TFooterLayout&) const = default;
};

// The display's areas with the logic display's own parts: the name column beside the rows, the
// text view's rows per page less one (r), and the footer.
struct TLogicLayout : TDisplayLayout {
  int TextRows = 0;
  TFooterLayout Footer;
  bool operator==(const TLogicLayout&) const = default;
};

class TLogic : public TDisplay {
 public:
  static constexpr int kRowHeight = 13;

  explicit TLogic(TComponent* AOwner);
  ~TLogic() override;

  // Bytes in the buffer, 100..64000; a new size gives a zero-filled buffer.
  int32_t BufferSize() const { return static_cast<int32_t>(FBuffer.size()); }
  void SetBufferSize(int32_t Value);
  int32_t BufferCount() const { return FBufferCount; }
  TLogSize LogSize() const { return FLogSize; }
  void SetLogSize(TLogSize Value);
  // 7, 15 or 31.
  int32_t HighestChannel() const;
  int32_t ChanFirst() const { return FChanFirst; }
  void SetChanFirst(int32_t Value);
  int32_t ChanLast() const { return FChanLast; }
  void SetChanLast(int32_t Value);
  // Always 32 lines, each at most 255 bytes. A change repaints.
  const TStringList& ChanNamen() const { return FChanNamen; }
  void SetChanNamen(const TStringList& Value);
  void SetChanName(int Channel, const std::string& Name);
  TModus Modus() const { return FModus; }
  void SetModus(TModus Value);
  double TimeBase() const { return FTimeBase; }
  void SetTimeBase(double Value);
  int32_t DispStartPos() const { return FDispStartPos; }
  void SetDispStartPos(int32_t Value);
  int32_t DispEndPos() const { return FDispEndPos; }
  void SetDispEndPos(int32_t Value);
  double DispStartTime() const { return FDispStartPos * FTimeBase; }
  void SetDispStartTime(double Value);
  double DispEndTime() const { return FDispEndPos * FTimeBase; }
  void SetDispEndTime(double Value);
  int32_t TriggerPos() const { return FTriggerPos; }
  void SetTriggerPos(int32_t Value);
  int32_t PointerPos() const { return FPointerPos; }
  void SetPointerPos(int32_t Value);
  double PointerTime() const { return FPointerPos * FTimeBase; }
  void SetPointerTime(double Value);
  bool PointerEnable() const { return FPointerEnable; }
  void SetPointerEnable(bool Value);
  int32_t MarkerPos() const { return FMarkerPos; }
  void SetMarkerPos(int32_t Value);
  double MarkerTime() const { return FMarkerPos * FTimeBase; }
  void SetMarkerTime(double Value);
  bool MarkerEnable() const { return FMarkerEnable; }
  void SetMarkerEnable(bool Value);

  TColor ColDisplay() const { return FColDisplay; }
  void SetColDisplay(TColor Value);
  TColor ColGrid() const { return FColGrid; }
  void SetColGrid(TColor Value);
  TColor ColCurve() const { return FColCurve; }
  void SetColCurve(TColor Value);
  TColor ColText() const { return FColText; }
  void SetColText(TColor Value);
  TColor ColTextDisp() const { return FColTextDisp; }
  void SetColTextDisp(TColor Value);
  TColor ColTrigger() const { return FColTrigger; }
  void SetColTrigger(TColor Value);
  TColor ColPointer() const { return FColPointer; }
  void SetColPointer(TColor Value);
  TColor ColMarker() const { return FColMarker; }
  void SetColMarker(TColor Value);

  // Whether the zoom rectangle can be drawn.
  bool ZoomEnable = true;

  // A bit pattern, last character bit 0: '1' and '0' must match, anything else is free.
  const std::string& MatchValue() const { return FMatchValue; }
  void SetMatchValue(const std::string& Value);
  uint32_t MatchMask() const { return FMatchMask; }
  uint32_t MatchBits() const { return FMatchBits; }
  int32_t MatchAdr() const { return FMatchAdr; }
  void SetMatchAdr(int32_t Value);
  // The first sample from MatchAdr on that matches the pattern: MatchAdr and PointerPos move to
  // it. -1 when there is none (nothing changes) or before the first paint.
  int32_t NextMatch();

  // A snapshot of the display area / the whole control, held until ReleasePrint.
  TBitmap* PrintDisp();
  TBitmap* PrintAll();
  void ReleasePrint();

  // Fired when a zoom rectangle spanning two channel rows or more was drawn.
  TNotifyEvent onZoomSet;
  // Fired after every full redraw.
  TNotifyEvent onRefresh;

  // The low 8, 16 or 32 bits by LogSize; indices outside the buffer are ignored.
  void WriteSample(int32_t Index, uint32_t Value);
  // 0 outside the buffer.
  uint32_t ReadSample(int32_t Index) const;
  const TPendingZoom& PendingZoom() const { return FPendingZoom; }
  // Channels and view := the pending zoom.
  void ApplyZoom();
  TRect GetDisplayRect() const { return FDrawn.Disp; }

  // Full redraw (once painted).
  void RefreshDisplay();
  // True when the file was read; a malformed file is reported and refused (nothing changes).
  // A file that cannot be opened or read raises EInOutError.
  bool LoadFromFile(const std::string& FileName);
  // Replaces the file whole or not at all; a failure raises EInOutError.
  bool SaveToFile(const std::string& FileName);

  void StepBack();
  void StepForward();
  void PageBack();
  void PageForward();
  // Auto-repeat of a held scroll button; the tick service calls it.
  void RepeatTick();

  // The layout for the size, the frame and the display type now, from them alone: a paint draws
  // by it, the mouse finds buttons, samples and channels by it.
  TLogicLayout Layout() const;
  // The layout the last paint drew, which the drawing between paints keeps to.
  const TLogicLayout& PaintedLayout() const { return FDrawn; }
  // Where the last paint put the footer's parts (empty before the first paint).
  const TFooterLayout& Footer() const { return FDrawn.Footer; }
  // Rows per text page less one (r), as the last paint laid them out (0 before).
  int32_t TextRows() const { return FDrawn.TextRows; }
  // The three texts of a sample's row in the text view: number and hexadecimal, binary digits,
  // characters (shown only where the row is wide enough).
  void TextRowTexts(int32_t Sample, std::string& A, std::string& B, std::string& C) const;
  // A time as the readouts show it: hh:mm:ss above 60 seconds, else with a unit prefix.
  std::string TimeText(double Seconds) const;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  // Keeps every position inside the buffer and the channels inside the sample size.
  void NormaliseView();
  void NormaliseChannels();
  // The channels / the samples of the pending zoom, kept within their limits.
  void TakeZoomedChannels();
  void TakeZoomedSamples();
  // Before a full redraw: what the setters only stored before the first paint comes within its
  // limits, a switch of the view (Modus) takes its new range (the pending zoom in the diagram, a
  // page around the pointer in the text view), and the pointer comes into the view.
  void SettleView();
  void KeepPointerInView();
  int32_t TimeToIndex(double Time) const;
  uint32_t CountFor(TLogSize Size) const;
  void Refresh();
  void ReportCorruptFile(const std::string& FileName);

  // Painting (logic_paint.cpp, logic_traces.cpp, logic_text.cpp), by the painted layout; none of
  // it changes the view.
  void Redraw();
  void DrawFooter();
  void DrawNameColumn();
  // The diagram as a full redraw draws it (background, trigger band, baselines, traces), within
  // Area of the display.
  void DrawDiagram(const TRect& Area);
  void DrawTraces(TCanvas& C, const TRect& Area);
  // The text view as a full redraw draws it (the rows' backgrounds, then their texts), within
  // the pixel rows Top..Bottom of the display; RedrawTextRow: where one row reaches.
  void DrawTextView(int Top, int Bottom);
  void RedrawTextRow(int32_t Sample);
  // The trigger mark and the texts of one row of the text view.
  void DrawTextRow(int32_t Sample);
  // A row's texts in the text view's font (the third one empty where the row is too narrow for
  // it), and how wide they are together.
  int LayOutTextRow(int32_t Sample, std::string& A, std::string& B, std::string& C);
  // The readouts, and the pointer's or the marker's line or text row where it moved.
  void UpdatePointer();
  void UpdateMarker();
  void UpdateMarks();  // both, the readouts drawn once
  void PlacePointer();
  void PlaceMarker();
  void DrawMarkLine(int X, TColor Color);
  // Where the samples' runs lie in the diagram on the screen: Offset(i) pixels from the run of
  // the anchor (the view's start at the last full redraw); Column(i) the column where sample i's
  // run begins (the view's end: the last column).
  struct TRunColumns {
    int Left = 0, Width = 0;  // D.Left, dw
    int32_t Anchor = 0, End = 0;
    double Step = 0;
    int64_t Base = 0;  // Offset of the view's start
    int64_t Offset(int32_t Pos) const;
    int Column(int32_t Pos) const;
  };
  TRunColumns RunColumns() const;
  int RunColumn(int32_t Pos) const { return RunColumns().Column(Pos); }
  // The pointer's or marker's line: one column right of where its sample's run begins.
  int MarkColumn(int32_t Pos) const { return RunColumn(Pos) + 1; }
  // The zoom rectangle between its corners, in XOR: drawn twice, it is gone.
  void DrawZoomRect();
  // Footer button Index's frame, sunken while it is held, raised when let go.
  void DrawButton(int Index, bool Held);
  // The picture of a step of one sample just made, back (down) or forward: the rest moves
  // within the display, and what the step changed is drawn as a full redraw draws it.
  void ShiftDiagram(bool Back);
  void ShiftText(bool Down);
  void DrawStatus();
  void DrawBufferBar();
  // Row height s and baseline y of row k in the diagram.
  double RowHeight() const;
  int RowBaseline(int K) const;

  // Mouse and buttons (logic_mouse.cpp), by the layout for the size now.
  void PressButton(int Index, TShiftState Shift);
  int32_t SampleAt(const TLogicLayout& L, int X, int Y) const;
  void PlaceMarks(const TLogicLayout& L, TShiftState Shift, int X, int Y);
  void FinishZoom(const TLogicLayout& L);

  std::vector<uint8_t> FBuffer;
  int32_t FBufferCount = 1000;
  TLogSize FLogSize = TLogSize::Size32;
  int32_t FChanFirst = 0;
  int32_t FChanLast = 15;
  TStringList FChanNamen;
  TModus FModus = TModus::Diagram;
  double FTimeBase = 1e-5;
  int32_t FDispStartPos = 0;
  int32_t FDispEndPos = 50;
  int32_t FTriggerPos = 4;
  int32_t FPointerPos = 20;
  bool FPointerEnable = true;
  int32_t FMarkerPos = 7;
  bool FMarkerEnable = true;
  TColor FColDisplay = 0x000000;
  TColor FColGrid = 0x808080;
  TColor FColCurve = 0xFFFF00;
  TColor FColText = 0x000000;
  TColor FColTextDisp = 0xE8FFFF;
  TColor FColTrigger = 0x0080FF;
  TColor FColPointer = 0x00FF00;
  TColor FColMarker = 0x00FFFF;
  std::string FMatchValue;
  uint32_t FMatchMask = 0;
  uint32_t FMatchBits = 0;
  int32_t FMatchAdr = 0;
  TPendingZoom FPendingZoom;
  std::unique_ptr<TBitmap> FPrint;
  int32_t FRepeatId = -1;
  int FHoldRefresh = 0;  // while loading a file: one redraw at the end

  // The view is to take the new view's range at the next full redraw (set by Modus).
  bool FRecentre = false;

  // Painting state.
  TLogicLayout FDrawn;
  // What the footer's readouts and buffer bar show now; cleared when the footer is painted anew.
  struct TReadoutShown {
    std::string Text;
    TColor Color = 0;
    int Width = 0;  // of the text, in pixels
  };
  // What the readouts' texts and colours are made of: where these are as they were, so is what
  // the readouts show.
  struct TStatusInputs {
    int32_t Pointer = 0, Marker = 0;
    uint32_t Sample = 0;  // at the pointer
    TLogSize Size = TLogSize::Size32;
    double TimeBase = 0;
    TColor PointerColor = 0, MarkerColor = 0, CurveColor = 0;
    char Separator = '.';  // of the times' decimals
    bool operator==(const TStatusInputs&) const = default;
  };
  struct TReadoutsShown {
    TColor Background = 0;
    int FontSize = 0;
    TStatusInputs Inputs;
    std::array<TReadoutShown, 7> Readouts;
  };
  std::optional<TReadoutsShown> FStatusShown;
  std::optional<std::pair<int, int>> FBufferBarShown;
  // The diagram's columns are counted from the view's start at the last full redraw: a step
  // moves the picture by the whole pixels between the columns of the old and the new start, so
  // steps back and forth never drift from where the samples lie.
  int32_t FRunAnchor = 0;
  // How far the steps have moved the baselines' dots (pixels to the left), so that the dots a
  // redraw draws lie where the moved ones do.
  int FGridShift = 0;
  // Diagram: the column of the line now on screen (-1: none); TextDisp: the row's sample.
  int FPointerDrawn = -1;
  int FMarkerDrawn = -1;
  // The level changes of one pixel column of the traces, for all channels at once: which bits
  // rise, which fall, and the levels after the column.
  struct TColumnFlips {
    int X;
    uint32_t Exit, Rise, Fall;
  };
  // Working memory of the redraw and the scroll step, kept from one to the next: fetched anew
  // each time, their pages went back to the system and came back zero-filled on every redraw.
  std::vector<uint32_t> FTraceSamples;
  std::vector<int> FTraceColumns;
  std::vector<TColumnFlips> FTraceFlips;
  std::vector<TPoint> FTracePath;

  // Mouse state.
  std::array<bool, 8> FHeld{};
  bool FZoomActive = false;
  TPoint FZoomAnchor;
  TPoint FZoomCorner;
  TPoint FLastMouse{-1, -1};
};
