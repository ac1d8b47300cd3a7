/* KVAux: the dialog library of the Kelvane host. C exports and host records.
 * Every export switches to the library's own state for the duration of the
 * call, never lets an exception escape, and returns its documented result. */
#ifndef KVAUX_KVAUX_H
#define KVAUX_KVAUX_H

#include <limits.h>
#include <stdint.h>

#include "export.h"
#include "records.h"

KVAUX_EXTERN_C_BEGIN

/* ---- Frame -------------------------------------------------------------- */

/* One entry of the host callback table: called with one integer argument,
 * its result ignored. The table stays owned by the host and must outlive
 * the library; slot N is the N-th entry. */
typedef int (*KVAuxHostCallback)(int);
#define KVAUX_CALLBACK_LAYER_PREVIEW 117
#define KVAUX_CALLBACK_DISPLAY_MODE 120

KVAUX_API void KVAux_SetCallbacks(KVAuxHostCallback* table);

/* A message of the host's own event loop, offered to the library's modeless
 * windows for keyboard navigation. `window` is the native window id the
 * message is aimed at; key events carry an X11 keysym and modifiers. */
enum {
  KVAUX_MSG_OTHER = 0,
  KVAUX_MSG_KEYDOWN = 1,
  KVAUX_MSG_KEYUP = 2
};
enum {
  KVAUX_MOD_SHIFT = 1,
  KVAUX_MOD_CONTROL = 2,
  KVAUX_MOD_ALT = 4
};
typedef struct KVAuxHostMessage {
  uintptr_t window;
  uint32_t type;
  uint32_t keysym;
  uint32_t modifiers;
} KVAuxHostMessage;

/* 1 when one of the library's modeless windows consumed the message. */
KVAUX_API int KVAux_IsDialogMessage(const KVAuxHostMessage* message);

/* Component entry points. The library registers no component classes:
 * DllGetClassObject answers "class not available" (0x80040111) and clears
 * the out pointer, DllRegisterServer succeeds (0), DllCanUnloadNow answers
 * 0 when no window of the library is open and 1 otherwise. */
KVAUX_API int32_t DllGetClassObject(const void* classId, const void* interfaceId, void** object);
KVAUX_API int32_t DllCanUnloadNow(void);
KVAUX_API int32_t DllRegisterServer(void);

/* ---- Units and decimals ------------------------------------------------- */

/* 0 inch, 1 metric. */
KVAUX_API void KVAux_vSetUnits(int units);
KVAUX_API void KVAux_vSetDecimals(int decimals);
KVAUX_API int KVAux_GetDecimals(void);

/* ---- Parameter dialogs ------------------------------------------------- */

/* Each call shows one modal dialog over the values passed and returns 1
 * after OK with the edited values written back, or 0 (Cancel, a null
 * required pointer, no window possible) with every value untouched. Reals
 * are lengths, angles in degrees and tolerances; choices are 0-based. */

/* Curves, points and arrays. Size mode 1: the host keeps a radius and the
 * user edits the diameter; any non-zero mode labels the field "Diameter". */
KVAUX_API int KVAux_nGetKnotValue(double* value);
KVAUX_API int KVAux_nGetArcSize(double* size, uint32_t sizeMode, double* startAngle, double* endAngle,
                                uint32_t* direction);
KVAUX_API int KVAux_nGetCircleSize(double* size, uint32_t sizeMode);
KVAUX_API int KVAux_nGetEllipseCntr(double* major, double* minor, double* angle);
KVAUX_API int KVAux_nGetFillet(double* radius, uint32_t* create);
KVAUX_API int KVAux_nGetChamfer(double* first, double* second);
KVAUX_API int KVAux_nGetLineAtAngle(LineAtAngleRecord* record);
KVAUX_API int KVAux_nGetLineStringElems(uint32_t* mode);
KVAUX_API int KVAux_nGetCrtLnRctOpts(uint32_t* method, double* width, double* length, double* filletRadius);
KVAUX_API int KVAux_nGetBlendSpline(double* firstFullness, double* secondFullness);
KVAUX_API int KVAux_nGetXSectSpline(double* increment, double* tolerance);
KVAUX_API int KVAux_nGetOffset(double* offset);
KVAUX_API int KVAux_nGetSplineOffset(SplineOffsetRecord* record);
KVAUX_API int KVAux_nGetSplarc(SplarcRecord* record);
KVAUX_API int KVAux_nGetSplineSpiralHelix(SpiralHelixRecord* record);
KVAUX_API int KVAux_nGetCreateNCurve(NurbCurveRecord* record);
KVAUX_API int KVAux_nGetDigitizeNCurve(uint32_t* knots, uint32_t* degree, uint32_t* showPolygon);
KVAUX_API int KVAux_nGetDigitizeNCurve1(uint32_t* leastSquares, uint32_t* checkPointsPerSpan, double* deviation);
KVAUX_API int KVAux_nGetJoinCurve(uint32_t* tangent, uint32_t* edgeTangency);
KVAUX_API int KVAux_nGetEdCurveTangency(uint32_t* edgeTangency);
KVAUX_API int KVAux_nGetChainOptions(ChainOptionsRecord* record);
KVAUX_API int KVAux_nGetCircularArray(CircularArrayRecord* record);
KVAUX_API int KVAux_nGetRectangularArray(RectangularArrayRecord* record);
KVAUX_API int KVAux_nGetCreatePtsDistance(double* distance);
KVAUX_API int KVAux_nGetCreateVectorAngle(double* angle);
KVAUX_API int KVAux_nGetCrvProjSrf(double* maximumError, uint32_t* direction);
KVAUX_API int KVAux_nGetCrtPtsPrjCurve(ProjectOnCurveRecord* record);
KVAUX_API int KVAux_nGetCrtPtsPrjSurface(ProjectOnSurfaceRecord* record);
/* xyz: X, Y, Z. frame: 0 world, 1 view, 2 construction view. With
 * customLabels the three labels (required then) name the fields and the Z
 * field is hidden. With allowPolar, *polar (required then) selects polar
 * entry and receives the final choice (1 polar, 0 Cartesian). */
KVAUX_API int KVAux_nGetPoint(double* xyz, int32_t frame, int32_t customLabels, const char* xLabel,
                              const char* yLabel, const char* zLabel, int32_t allowPolar, int32_t* polar);

/* Surfaces. */
KVAUX_API int KVAux_nGetBlendSurface(BlendSurfaceRecord* record);
KVAUX_API int KVAux_nGetCreateNSurface(NurbSurfaceRecord* record);
/* Rows and columns are neither shown nor changed. */
KVAUX_API int KVAux_nGetCreateNSurfaceLMesh(NurbSurfaceRecord* record);
KVAUX_API int KVAux_nGetDigitizeNSurface(uint32_t* knotsU, uint32_t* degreeU, uint32_t* knotsV, uint32_t* degreeV,
                                         uint32_t* showPolygon);
KVAUX_API int KVAux_nGetCrtSurfOptions(SurfaceOptionsRecord* record);
/* mode (read only) 1 offers None, Nodes; 2 None, Nodes, Elements; any
 * other None, Elements. */
KVAUX_API int KVAux_nGetSurfSyncOptions(uint32_t* mode, uint32_t* synchronize);
KVAUX_API int KVAux_nGetSurfExt(double* length, uint32_t* cap, uint32_t* drafted, double* draftAngle);
KVAUX_API int KVAux_nGetSurfRev(double* startAngle, double* endAngle);
KVAUX_API int KVAux_nGetDCRotMode(uint32_t* mode);
/* Returns 1 after OK and after Cancel (the flag then as passed); 0 only for
 * a null flag. */
KVAUX_API int KVAux_nUseCntLines(uint32_t* flag);
KVAUX_API int KVAux_nGetCrossSectOptions(CrossSectionRecord* record);
KVAUX_API int KVAux_nGetCreateOptions(CreateOptionsRecord* record);
KVAUX_API int KVAux_nGetFilletSurface(uint32_t* rollingBall, uint32_t* variableRadius, double* radius,
                                      uint32_t* trimSurface, uint32_t* createEdgeCurves);
KVAUX_API int KVAux_nGetVariableFillet(uint32_t* start, uint32_t* end, uint32_t* constantBetweenSameRadius);
KVAUX_API int KVAux_nGetVarFilletRadius(double* radius);
KVAUX_API int KVAux_nGetTrimBreakSurface(uint32_t* direction, uint32_t* projectDirection);
KVAUX_API int KVAux_nGetSrfTrimClsOpts(uint32_t* classification);
KVAUX_API int KVAux_nGetSrfTrimOpts(uint32_t* projectDirection);
KVAUX_API int KVAux_nGetSurfaceOffset(double* distance, uint32_t* side);
KVAUX_API int KVAux_nGetJoinSurface(uint32_t* tangent, uint32_t* edgeTangency, uint32_t* method,
                                    double* angleTolerance);
KVAUX_API int KVAux_nGetEdSurfTangency(uint32_t* alignEdges, uint32_t* edgeTangency, uint32_t* method,
                                       double* angleTolerance);
KVAUX_API int KVAux_nGetTangency(TangencyRecord* record);
KVAUX_API int KVAux_nGetSurfaceTwistType(uint32_t* type);
KVAUX_API int KVAux_nGetInfoSurfSpline(uint32_t* twistVectors, uint32_t* basisType);
KVAUX_API int KVAux_nGetSurfDisplayCurves(uint32_t* countU, uint32_t* countV);
KVAUX_API int KVAux_nGetSurfDgenDlg(SurfaceCheckRecord* record);
KVAUX_API int KVAux_nGetTolSurfPoints(SurfacePointsRecord* record);

/* Primitive solids. An orientation of 2 shows "CView", any other value
 * "Specify"; it is returned unchanged unless the user picks one (2 or 3). */
KVAUX_API int KVAux_nGetPrimitiveCone(PrimitiveConeRecord* record);
KVAUX_API int KVAux_nGetPrimitiveCuboid(PrimitiveCuboidRecord* record);
KVAUX_API int KVAux_nGetPrimitiveCylinder(PrimitiveCylinderRecord* record);
KVAUX_API int KVAux_nGetPrimitiveWedge(PrimitiveWedgeRecord* record);
KVAUX_API int KVAux_nGetPrimitivePlane(PrimitivePlaneRecord* record);
KVAUX_API int KVAux_nGetPrimitiveSphere(PrimitiveSphereRecord* record);
KVAUX_API int KVAux_nGetPrimitiveTorus(PrimitiveTorusRecord* record);

/* Transforms and analysis. With showCount 0 the count is neither shown nor
 * written back. */
KVAUX_API int KVAux_nGetXFormCopy(XFormCopyRecord* record, int32_t showCount);
KVAUX_API int KVAux_nGetScaleFactor(double* factor);
KVAUX_API int KVAux_nGetDisplayScale(double* scale);
KVAUX_API int KVAux_nGetRotationAngle(double* angle);
KVAUX_API int KVAux_nGetMagnitude(double* magnitude);
/* x, y and z are output only: the fields start at the unit vector of the
 * mode (0 X, 1 Y, 2 Z; 3 "Define" starts at Z; above 3 counts as 2). */
KVAUX_API int KVAux_nGetVectorKeyin(uint32_t* mode, double* x, double* y, double* z);
KVAUX_API int KVAux_nGetEdIncrement(uint32_t* sections, uint32_t* breakOriginal, uint32_t* pointsAtBreaks,
                                    uint32_t* chordsBetweenBreaks);
KVAUX_API int KVAux_nGetEdExplode(uint32_t* convertTo, uint32_t* extraSegments);
/* allowParameter 1 adds the type "Parameter". */
KVAUX_API int KVAux_nGetEdExtendOptions(uint32_t* mode, double* length, uint32_t* type, uint32_t allowParameter);
KVAUX_API int KVAux_nGetAlignOptions(uint32_t* align, uint32_t* to);
KVAUX_API int KVAux_nGetMinMaxDistance(CheckPointRecord* record);
KVAUX_API int KVAux_nGetCurvature(CheckPointRecord* record);
KVAUX_API int KVAux_nGetMaxDeviation(double* deviation);
KVAUX_API int KVAux_nGetDepth(uint32_t* fromSelectedLocation, double* depth);
KVAUX_API int KVAux_nGetSBLMethod(uint32_t* method);
KVAUX_API int KVAux_nGetDeldupTolerance(DeldupToleranceRecord* record);
/* Also sets the library's number of decimals (2 to 8) on OK. */
KVAUX_API int KVAux_nGetToleranceOptions(ToleranceRecord* record);
/* "Snap & Grid Options"; the snap-locked field is never written. */
KVAUX_API int KVAux_SnapGridOptions(SnapGridRecord* record);

/* ---- Options ------------------------------------------------------------ */

/* The options dialog over the host's record, edited in place: the whole
 * tree at the last page used, at "Shading", or at "Solidworks/Parasolid".
 * Each returns 1 whatever the user pressed, 0 for a null record or when no
 * window can be shown. */
KVAUX_API int KVAux_GetOptions(OptionsRecord* record);
KVAUX_API int KVAux_nGetShadeOptionsNew(OptionsRecord* record);
KVAUX_API int KVAux_nGetSolidOptions(OptionsRecord* record);
/* Only the verification pages, over a copy of the record; nothing is
 * written back (the settings go to the Settings file on OK). */
KVAUX_API int KVAux_GetVerifyOptions(VerificationRecord* record);
/* Dimension styles. The hub calls its entries' actions and never writes its
 * record; it raises the process priority for its loop. Geometry, text and
 * annotation run at normal priority (as children of the hub's window when
 * its actions call them) and write their records back on OK. */
KVAUX_API int KVAux_nDimStyle(const DimStyleRecord* record);
KVAUX_API int KVAux_nDimGeom(DimGeomRecord* record);
KVAUX_API int KVAux_nDimText(DimTextRecord* record);
KVAUX_API int KVAux_nDimAnnotation(DimAnnotationRecord* record);

/* "Create Curve": opens on the page of the curve type (the first page for a
 * type outside 0 to 4) and on OK writes the type of the page then active. */
KVAUX_API int KVAux_nGetCreateIsoCurve(CreateIsoCurveRecord* record);

/* ---- Colours ------------------------------------------------------------ */

/* Loads the colour schemes of COLORS.INI (found case-insensitively) in the
 * host program's folder, or in `folder`, and copies the current scheme into
 * the host's palette buffer; its SurfaceArrow entry is -1 when the arrow
 * takes its element's colour. A missing file gives the built-in schemes in
 * black. Returns 1, or 0 for a null argument. */
KVAUX_API int KVAux_ColorsInit(SchemePalette* palette);
KVAUX_API int KVAux_ColorsInitFromPath(const char* folder, SchemePalette* palette);
/* Nothing to release; returns 1. */
KVAUX_API int KVAux_ColorsFinal(void);
/* The "UseCurColorForToolpath" setting. */
KVAUX_API int32_t KVAux_GetUseCurClrForToolpath(void);
/* Sets the VerificationStock entry of the scheme the colour pages edit;
 * returns 1. */
KVAUX_API int KVAux_ChangeVeriStockColorFromScheme(int32_t index);
/* Non-zero shows the scheme made from the opened file's colours (the colour
 * library's palette); zero puts back the scheme shown before. */
KVAUX_API void KVAux_vSetFromFileScheme(uint8_t on);

/* ---- Messages ----------------------------------------------------------- */

/* A completion callback of a modeless message window: no arguments, no
 * result. It runs on the host's thread once the window is gone and may
 * open a new window. */
typedef void (*KVAuxCompletion)(void);

/* Button flags: bit 0 keeps OK, bit 1 keeps Cancel; with bit 2 a button
 * whose bit is clear reads "Yes" (OK) or "No" (Cancel), without it the
 * button is hidden. 3 OK and Cancel, 1 OK, 2 Cancel, 4 Yes and No, 0 none.
 * Texts are UTF-8; a null text shows as empty. `parent` is a native window
 * id or 0. */

/* 1 OK or Yes; 2 Cancel, No, Escape or closing; -1 without a window. */
KVAUX_API int KVAux_nDoModalMessage(uintptr_t parent, const char* title, const char* text, int buttonFlags);
KVAUX_API int KVAux_nDoModalMessageID(uintptr_t parent, int titleId, const char* text, int buttonFlags);
/* One modeless message window: a second call changes its caption and body
 * (not its buttons) and replaces both callbacks. With warnings switched off
 * by the user the OK callback runs at once and nothing is shown. 1 shown,
 * updated or answered; 0 without a window. */
KVAUX_API int KVAux_nDoModelessMessage(uintptr_t parent, const char* title, const char* text, int buttonFlags,
                                       KVAuxCompletion onOk, KVAuxCompletion onCancel);
KVAUX_API int KVAux_nDoModelessMessageID(uintptr_t parent, int titleId, const char* text, int buttonFlags,
                                         KVAuxCompletion onOk, KVAuxCompletion onCancel);
/* A text over a list of lines; lines added while the modal list runs go
 * into it. */
KVAUX_API int KVAux_nDoModalMessageList(uintptr_t parent, const char* title, const char* text, int buttonFlags);
KVAUX_API int KVAux_nDoModalMessageListID(uintptr_t parent, int titleId, const char* text, int buttonFlags);
/* One modeless list window, without owner; a second call changes caption
 * and text and empties the list. */
KVAUX_API int KVAux_nDoModelessMessageList(uintptr_t parent, const char* title, const char* text, int buttonFlags,
                                           KVAuxCompletion onOk, KVAuxCompletion onCancel);
KVAUX_API int KVAux_nDoModelessMessageListID(uintptr_t parent, int titleId, const char* text, int buttonFlags,
                                             KVAuxCompletion onOk, KVAuxCompletion onCancel);
/* Index of the new line, or -1 for a null text or without a list window. */
KVAUX_API int KVAux_nAddToMessageList(const char* line);
/* A small window with one text, without owner, until Enter, Escape or
 * KVAux_vUnPopMessage. 1 shown or updated, 0 for a null text or without a
 * window. */
KVAUX_API int KVAux_nPopMessage(uintptr_t parent, const char* text);
KVAUX_API void KVAux_vUnPopMessage(void);
/* "Do you want to save the changes you made to <name>? ": 0 save, 1 discard,
 * 2 cancel or closed. A null name shows as empty. */
KVAUX_API int KVAux_nGetSaveDiscardChanges(const char* name);

/* ---- Progress ----------------------------------------------------------- */

/* A 400 x 50 window centred over `hostWindow` (the screen for 0) with the
 * title and a bar from 0 to 100, painted and advanced by a thread of its
 * own while the host's thread is busy. With seconds > 0 the bar starts at
 * `start` and steps once a second to 100 until the first update. A second
 * open while the window is up only changes the centring window. Returns 1. */
KVAUX_API int KVAux_ProgressBar_Open(uintptr_t hostWindow, const char* title, int16_t start, int32_t seconds);
/* Posts the position (0 to 100) and returns at once; 0. */
KVAUX_API int KVAux_ProgressBar_Update(int32_t position);
/* 1 if a bar was open, else 0. */
KVAUX_API int KVAux_ProgressBar_Close(void);

/* ---- Plotting ------------------------------------------------------------ */

/* "Plotter Options": number of pens (1-32767), paper size index (0 "A", 1
 * "B", 2 "C", 3 "D", 4 "E", 5 "a6" ... 11 "a0") and plotter tolerance. 1
 * after OK with the three written back (an index outside 0-11 stays as
 * passed unless the user picked a size); 0 after Cancel, for a null pointer
 * or without a window. */
KVAUX_API int KVAux_nGetPlotterOptions(int32_t* pens, int32_t* paperSize, double* tolerance);

/* ---- Solid-model import ------------------------------------------------- */

/* A path buffer of the host: the platform's maximum path length in bytes,
 * the terminating NUL included (PATH_MAX on Linux). */
#define KVAUX_MAX_PATH 4096
#ifdef PATH_MAX
KVAUX_RECORD_ASSERT(KVAUX_MAX_PATH == PATH_MAX, "KVAUX_MAX_PATH is the platform's PATH_MAX");
#endif

/* The read options of a Solidworks or Parasolid file ("Solidworks/Parasolid").
 * 1 after OK with every field written back (colour slots hold their index
 * in the low 16 bits, the words at bytes 72 and 80 stay as passed); 0 after
 * Cancel, for a null record or without a window. */
KVAUX_API int KVAux_nGetReadSolidworks(ReadOptionsRecord* record);

/* What to do about an assembly component whose file is missing. `path` is a
 * buffer of KVAUX_MAX_PATH bytes holding the missing file's path (bytes in
 * the file system's encoding, read up to its NUL or KVAUX_MAX_PATH bytes).
 * `owner` is a native window id or 0; while that window is disabled (a modal
 * dialog over it) the prompt waits for it. Afterwards *choice is 0 with the
 * picked file's path in `path` ("&Browse"), 1 "&Postpone", 2 "&Disable", 4
 * closed or Escape, the three latter with the prompt's message in `path`;
 * the text is cut at a character boundary to fit, always terminated.
 * Without a window *choice is 4 and `path` untouched; a null argument shows
 * nothing and writes nothing. */
KVAUX_API void kvAux_GetMissingPartDlgOpt(uintptr_t owner, char* path, int32_t* choice);
/* ---- Layers --------------------------------------------------------------- */

/* Names of layers and styles are UTF-8. A layer name is at most 128 bytes;
 * buffers receiving one hold KVAUX_LAYER_NAME_SIZE bytes. Texts handed in
 * are read up to that length only. */
#define KVAUX_LAYER_NAME_SIZE 129

/* Told the new current layer whenever the user changes it in the dialog. */
typedef void (*KVAuxCurrentLayerCallback)(int32_t layer);

/* Feed: one call per host layer; 1 added, 0 for a null argument. */
KVAUX_API int KVAux_nAddSELayer(const char* name, const int32_t* number, const int32_t* visible,
                                const int32_t* selectable);
/* The "Layers" dialog over the fed layers. `restricted` disables the
 * commands that create, delete, move or copy. 1 OK or Apply (current layer
 * written; `applied` 1 after Apply, else 0), 2 move (code 1) or copy (code 2)
 * geometry to `target`, 0 Cancel or a null current or target pointer. A null
 * `moveCopyCode` disables the move and copy commands; `onCurrent` and
 * `applied` may be null. With `noPreview` 0 the dialog uses the host's
 * callback slots 117 and 120 to preview layers. */
KVAUX_API int KVAux_nGetSELayer(uint8_t restricted, int32_t* currentLayer, int32_t* target, int32_t* moveCopyCode,
                                KVAuxCurrentLayerCallback onCurrent, uint8_t* applied, uint8_t noPreview);
/* Drain: the fed layer with that initial number (it stays listed). */
KVAUX_API int KVAux_nGetSEChangedLayer(const int32_t* initialNumber, char* name, int32_t* number, int32_t* visible,
                                       int32_t* selectable, int32_t* deleted);
/* The fed layer with that initial number: its deleted flag; the layer is
 * dropped from the list. */
KVAUX_API int KVAux_nGetSEDeletedLayer(const int32_t* initialNumber, int32_t* deleted);
/* The next layer created in the dialog (deleted ones are skipped); 0 when
 * none is left. */
KVAUX_API int KVAux_nGetSENewLayer(int32_t* number, char* name, int32_t* visible, int32_t* selectable);
/* Empties both lists; 0. */
KVAUX_API int KVAux_nSELayersFinal(void);
/* "Layer Invisible" before geometry is created (creating != 0) or deleted
 * on an invisible layer. 1 confirmed or suppressed for this session, 0
 * closed otherwise; `keepWarning` becomes 0 when the user turns the warning
 * off for good. */
KVAUX_API int KVAux_nLayerInvisible(int32_t layer, int32_t creating, int32_t* keepWarning);
KVAUX_API int KVAux_nGetTurnOffInvisLayerWarning(void);
KVAUX_API void KVAux_SetTurnOffInvisLayerWarning(int32_t off);

/* ---- Styles --------------------------------------------------------------- */

/* A style name is at most 31 bytes; name buffers hold KVAUX_STYLE_NAME_SIZE. */
#define KVAUX_STYLE_NAME_SIZE 32

KVAUX_API int KVAux_nAddSetStyle(const char* name, const int32_t* number);
/* "Styles": 1 OK (number written), 0 otherwise; empties the style list. */
KVAUX_API int KVAux_nGetCurrentStyle(int32_t* number);
/* "Delete Styles": 1 OK (flags kept for draining), 0 Cancel (list emptied). */
KVAUX_API int KVAux_nAskDeleteStyles(void);
/* The style with that number: its delete flag; the style leaves the list. */
KVAUX_API int KVAux_nGetDeletedStyle(const int32_t* number, int32_t* deleted);
KVAUX_API int KVAux_nSetStylesFinal(void);
KVAUX_API int KVAux_nGetStyleNameRef(char* name, int32_t* number);
KVAUX_API int KVAux_nChangeStyleName(char* name);

/* ---- Views ---------------------------------------------------------------- */

/* A view name is at most KVAUX_VIEW_NAME_MAX_EDIT (29) bytes of UTF-8; name
 * buffers passed to the view name exports hold KVAUX_VIEW_NAME_BUFFER_SIZE
 * bytes. */
#define KVAUX_VIEW_NAME_BUFFER_SIZE 30

/* "Views" over `count` records of `views` (room for `capacity`, at least 20
 * and at least twice the count). Mode 1 starts in the construction view
 * field. 1 OK: numbers, records and count written back; the answers of the
 * view created last go to makeCurrent, makeConstruction and coordinates (0
 * world, 1 view). */
KVAUX_API int KVAux_nGetSEView(int32_t* currentView, int32_t* constructionView, const int32_t* mode,
                               ViewRecord* views, int32_t* count, int32_t capacity, int32_t* makeCurrent,
                               int32_t* makeConstruction, int32_t* coordinates);
/* As KVAux_nGetSEView; noNew 1 disables "&New". */
KVAUX_API int KVAux_nGetSEViewEx(int32_t* currentView, int32_t* constructionView, const int32_t* mode,
                                 ViewRecord* views, int32_t* count, int32_t capacity, int32_t* makeCurrent,
                                 int32_t* makeConstruction, int32_t* coordinates, int32_t noNew);
KVAUX_API int KVAux_nGetViewNameRef(char* name, int32_t* number);
KVAUX_API int KVAux_nChangeViewName(char* name);
KVAUX_API int KVAux_nGetNewViewChangeTo(char* name, int32_t* number, int32_t* workOffset, int32_t* makeCurrent,
                                        int32_t* makeConstruction, int32_t* coordinates);
/* "Create View Rotation": the chosen view's number and a ccw angle in
 * degrees; 1 OK, 0 otherwise. */
KVAUX_API int KVAux_RotateView(const ViewRecord* views, const int32_t* count, int32_t capacity, int32_t* number,
                               double* angle);

/* ---- Masks --------------------------------------------------------------- */

/* Screen-pick modes of the mask sheet. */
#define KVAUX_MASK_PICK_ELEMENT 0   /* `index`: the element type's bit number (bit value 1 << index) */
#define KVAUX_MASK_PICK_COLOR 1     /* `index`: the colour, 0 to 63 */
#define KVAUX_MASK_PICK_LINE_FONT 2 /* `index`: the line font's bit value, 1 to 64 */
#define KVAUX_MASK_PICK_SIZE 3      /* `value`: a radius */

/* Lets the user pick in the host's graphics window while no window of the
 * library is shown. Returns 0 when something was picked (in `index` or
 * `value`, per the mode), 1 when the pick was cancelled, 2 to close the
 * sheet as Cancel. Values outside the mode's range are ignored. */
typedef int32_t (*KVAuxMaskPickCallback)(int32_t* index, double* value, int32_t mode);

/* "KELVANE Mask Selection Settings" over the host's KVAUX_MASK_COUNT masks.
 * A null `pick` or a non-zero `noPicks` disables every pick button.
 * `currentLayer` (may be null) is marked current in "Select Layer", which
 * lists the layers fed with KVAux_nAddSELayer. `owner` is the native id of
 * the host window the sheet is placed over (0 for none). `pageIndex` (may be
 * null) names the page shown first (anything but 0 to 4 opens the first) and
 * receives the active page on OK. 1 OK (the records of the pages shown
 * written), 0 Cancel or a null `masks` (the records untouched). */
KVAUX_API int KVAux_GetMaskSettings(MaskRecord* masks, KVAuxMaskPickCallback pick, uint8_t noPicks,
                                    const int32_t* currentLayer, uintptr_t owner, int32_t* pageIndex);

/* ---- Toolbars ----------------------------------------------------------- */

/* Draws the new-style image of a host toolbar bitmap (see
 * KVAuxConvertRecord). 1 when the image was drawn (or, with checkOnly,
 * found), 0 otherwise: no settings file, no "ImagesPath", new style off, an
 * unmapped id, no such PNG, or a target missing, empty or larger than its
 * bitmap. Needs no display. */
KVAUX_API int KVAux_ConvertToolbar(KVAuxConvertRecord* record);
/* Does nothing; -1. */
KVAUX_API int KVAux_EnableDisableToolbarCmd(void);

/* ---- Simulation and display ---------------------------------------------- */

/* "Shade Options" over the record: 1 after OK (every shown field and the
 * smooth-edge flag as 0 or 1 written back), 0 after Cancel or for null. */
KVAUX_API int KVAux_nGetShadeOptions(ShadeOptionsRecord* options);
/* "Translucency" with its top-left corner at the screen point (Qt's logical
 * coordinates, kept on screen). The percentage is written back however the
 * window ends; 1, or 0 for a null record. */
KVAUX_API int KVAux_nGetSlicePreviewInfo(int32_t screenX, int32_t screenY, SlicePreviewInfo* info);
/* "Material Extents Box": 1 after OK (set box and offsets written back), 0
 * after Cancel or for null. */
KVAUX_API int KVAux_nGetMaterialExtBox(MaterialExtentsRecord* extents);
/* "Rainfall Color": 1 after OK (all three written back), 0 after Cancel or
 * when any pointer is null. */
KVAUX_API int KVAux_nGetColorRainfall(RainfallColorsRecord* colors, int32_t* samplingCurves,
                                      double* surfaceTolerance);

KVAUX_EXTERN_C_END

#endif
