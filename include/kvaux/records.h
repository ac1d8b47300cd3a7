/* KVAux: the host-owned records whose byte layout the library and the host
 * share. Every record is packed to 2-byte alignment, so a 32-bit value or a
 * double may start at any even offset and a lone byte before a wider field
 * is followed by exactly one pad byte. The assertions below pin each size
 * and every offset the host relies on. Valid as C11 and as C++20. */
#ifndef KVAUX_RECORDS_H
#define KVAUX_RECORDS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define KVAUX_RECORD_ASSERT(condition, message) static_assert(condition, message)
#else
#define KVAUX_RECORD_ASSERT(condition, message) _Static_assert(condition, message)
#endif

#pragma pack(push, 2)

/* ---- Colour scheme palette --------------------------------------------- */

#define KVAUX_PALETTE_COLORS 2048
#define KVAUX_PALETTE_FILE_COLORS 64
#define KVAUX_PALETTE_ENTITY_COLORS 36

/* Positions in SchemePalette.entityColors. */
enum SchemeEntityColor {
  SchemeEntity_Blip = 0,
  SchemeEntity_RubberBandBox,
  SchemeEntity_SurfaceArrow, /* -1: the arrow takes its element's colour */
  SchemeEntity_ViewAxisText,
  SchemeEntity_CrossHairCursor,
  SchemeEntity_LeadMoveWarn,
  SchemeEntity_LeadMoveError,
  SchemeEntity_SlicePreviewPart,
  SchemeEntity_SlicePreviewSlice,
  SchemeEntity_GradientTop,
  SchemeEntity_GradientBottom,
  SchemeEntity_DrawColor,
  SchemeEntity_ToolColor,
  SchemeEntity_RapidMove,
  SchemeEntity_FeedMove,
  SchemeEntity_VerificationShank,
  SchemeEntity_VerificationCrash,
  SchemeEntity_VerificationStock,
  SchemeEntity_VerificationFixture,
  SchemeEntity_VerificationHolder,
  SchemeEntity_SurfaceHighlight,
  SchemeEntity_AlternateSurfaceHighlight,
  SchemeEntity_ChainHighlight,
  SchemeEntity_AlternateChainHighlight,
  SchemeEntity_VerificationTool,
  SchemeEntity_SketchGrid,
  SchemeEntity_Reserved,
  SchemeEntity_MaterialHighlight,
  SchemeEntity_AlternateMaterialHighlight,
  SchemeEntity_BoundaryCheckSurface,
  SchemeEntity_BoundaryCheckSurface2,
  SchemeEntity_BoundaryCheckSurface3,
  SchemeEntity_BoundaryCheckSurface4,
  SchemeEntity_AltBoundaryCheckSurface,
  SchemeEntity_EdmStartPoint,
  SchemeEntity_EdmThreadPoint,
  SchemeEntity_Count
};

/* A scheme's palette; also the host's palette buffer and the colour palette
 * area of the options record. Colours hold red in bits 0-7, green in bits
 * 8-15 and blue in bits 16-23. */
typedef struct SchemePalette {
  uint32_t colors[KVAUX_PALETTE_COLORS];
  int32_t MaxColors;
  int32_t entityColors[KVAUX_PALETTE_ENTITY_COLORS];
} SchemePalette;

KVAUX_RECORD_ASSERT(SchemeEntity_Count == KVAUX_PALETTE_ENTITY_COLORS, "entity colour count");
KVAUX_RECORD_ASSERT(sizeof(SchemePalette) == 8340, "SchemePalette size");
KVAUX_RECORD_ASSERT(offsetof(SchemePalette, MaxColors) == 8192, "SchemePalette.MaxColors");
KVAUX_RECORD_ASSERT(offsetof(SchemePalette, entityColors) == 8196, "SchemePalette.entityColors");

/* ---- Hotkeys -------------------------------------------------------------- */

#define KVAUX_HOTKEY_SHIFT 1u
#define KVAUX_HOTKEY_ALT 2u
#define KVAUX_HOTKEY_CTRL 4u

/* One keyboard or mouse shortcut handed to the host. */
typedef struct HotkeyBinding {
  uint32_t commandIndex;  /* 0 to 52 */
  uint32_t keyCode;       /* virtual-key number, 0 for an unknown key name */
  uint32_t modifierFlags; /* KVAUX_HOTKEY_* combined */
} HotkeyBinding;

KVAUX_RECORD_ASSERT(sizeof(HotkeyBinding) == 12, "HotkeyBinding size");
KVAUX_RECORD_ASSERT(offsetof(HotkeyBinding, keyCode) == 4, "HotkeyBinding.keyCode");
KVAUX_RECORD_ASSERT(offsetof(HotkeyBinding, modifierFlags) == 8, "HotkeyBinding.modifierFlags");

/* ---- Layer set -------------------------------------------------------------- */

#define KVAUX_LAYER_COUNT 1040
#define KVAUX_LAYER_SET_WORDS 17

/* One bit per layer number 0 to 1039: layer n is bit n % 64 of word n / 64. */
typedef struct LayerSet {
  uint64_t words[KVAUX_LAYER_SET_WORDS];
} LayerSet;

KVAUX_RECORD_ASSERT(sizeof(LayerSet) == 136, "LayerSet size");

/* ---- Masks -------------------------------------------------------------- */

#define KVAUX_MASK_COUNT 5
#define KVAUX_MASK_NAME_SIZE 32769

/* One selection mask of the host; the host passes an array of five. Sizes
 * are diameters, -1 for no limit. */
typedef struct MaskRecord {
  uint32_t kind;           /* 1: hole mask; anything else: general mask */
  uint32_t optionFlags;    /* centreline and the arc and circle limit modes */
  uint32_t availableTypes; /* element flags the host offers; read only */
  uint32_t elementFlags;
  uint64_t colorFlags;     /* bit n: colour n may be picked */
  uint32_t lineFontFlags;  /* bits 0-6: line fonts 1-7 */
  double circleMin;
  double circleMax;
  double arcMin;
  double arcMax;
  LayerSet layers;
  uint8_t extraFlag;
  char name[KVAUX_MASK_NAME_SIZE]; /* NUL-terminated */
} MaskRecord;

KVAUX_RECORD_ASSERT(sizeof(MaskRecord) == 32966, "MaskRecord size");
KVAUX_RECORD_ASSERT(offsetof(MaskRecord, optionFlags) == 4, "MaskRecord.optionFlags");
KVAUX_RECORD_ASSERT(offsetof(MaskRecord, availableTypes) == 8, "MaskRecord.availableTypes");
KVAUX_RECORD_ASSERT(offsetof(MaskRecord, elementFlags) == 12, "MaskRecord.elementFlags");
KVAUX_RECORD_ASSERT(offsetof(MaskRecord, colorFlags) == 16, "MaskRecord.colorFlags");
KVAUX_RECORD_ASSERT(offsetof(MaskRecord, lineFontFlags) == 24, "MaskRecord.lineFontFlags");
KVAUX_RECORD_ASSERT(offsetof(MaskRecord, circleMin) == 28, "MaskRecord.circleMin");
KVAUX_RECORD_ASSERT(offsetof(MaskRecord, circleMax) == 36, "MaskRecord.circleMax");
KVAUX_RECORD_ASSERT(offsetof(MaskRecord, arcMin) == 44, "MaskRecord.arcMin");
KVAUX_RECORD_ASSERT(offsetof(MaskRecord, arcMax) == 52, "MaskRecord.arcMax");
KVAUX_RECORD_ASSERT(offsetof(MaskRecord, layers) == 60, "MaskRecord.layers");
KVAUX_RECORD_ASSERT(offsetof(MaskRecord, extraFlag) == 196, "MaskRecord.extraFlag");
KVAUX_RECORD_ASSERT(offsetof(MaskRecord, name) == 197, "MaskRecord.name");

/* ---- Views -------------------------------------------------------------- */

#define KVAUX_VIEW_NAME_SIZE 32
#define KVAUX_VIEW_NAME_MAX_EDIT 29

/* One named view; the host fills both number fields with the view's number. */
typedef struct ViewRecord {
  int32_t initialNumber; /* below 9: a standard view */
  char name[KVAUX_VIEW_NAME_SIZE]; /* NUL-terminated */
  int32_t reserved36;    /* 0 for views created in the dialog */
  int32_t reserved40;
  int32_t number;        /* current reference number */
  int32_t deleted;
  int32_t changed;
  int32_t isNew;         /* created in the dialog */
  int32_t workOffset;
} ViewRecord;

KVAUX_RECORD_ASSERT(sizeof(ViewRecord) == 64, "ViewRecord size");
KVAUX_RECORD_ASSERT(offsetof(ViewRecord, name) == 4, "ViewRecord.name");
KVAUX_RECORD_ASSERT(offsetof(ViewRecord, reserved36) == 36, "ViewRecord.reserved36");
KVAUX_RECORD_ASSERT(offsetof(ViewRecord, reserved40) == 40, "ViewRecord.reserved40");
KVAUX_RECORD_ASSERT(offsetof(ViewRecord, number) == 44, "ViewRecord.number");
KVAUX_RECORD_ASSERT(offsetof(ViewRecord, deleted) == 48, "ViewRecord.deleted");
KVAUX_RECORD_ASSERT(offsetof(ViewRecord, changed) == 52, "ViewRecord.changed");
KVAUX_RECORD_ASSERT(offsetof(ViewRecord, isNew) == 56, "ViewRecord.isNew");
KVAUX_RECORD_ASSERT(offsetof(ViewRecord, workOffset) == 60, "ViewRecord.workOffset");

/* ---- Verification ------------------------------------------------------- */

/* PauseEvents bits. */
#define KVAUX_PAUSE_END_OF_OPERATION 0x01u
#define KVAUX_PAUSE_NEXT_TOOL 0x02u
#define KVAUX_PAUSE_NEXT_MOVE 0x04u
#define KVAUX_PAUSE_RAPID_MOVES 0x08u
#define KVAUX_PAUSE_NEXT_CRASH 0x10u
#define KVAUX_PAUSE_NEXT_Z_LEVEL 0x20u
#define KVAUX_PAUSE_NEXT_PLUNGE 0x40u

/* The machining verification settings: the verification area of the options
 * record and the record of the verification-only options call. The reserved
 * words belong to the host and are carried through. */
typedef struct VerificationRecord {
  int32_t SaveStock;
  int32_t BeepOnCrash;
  int32_t AnimationSpeed;       /* 1-40 */
  int32_t Reserved12;
  int32_t EnableBackstep;
  int32_t StockSel;             /* 1 solid, 2 translucent, 3 wireframe */
  int32_t ToolSel;              /* 1 solid, 2 translucent, 3 wireframe */
  int32_t PauseEvents;          /* KVAUX_PAUSE_* */
  int32_t VerifyMode;           /* 0 pixel, 1 standard, 2 true solids, 3 samplecut */
  int32_t ToolDisplaySelection; /* 0 moves, 1 end of operation, 2 tool change */
  int32_t ToolDisplayNumMoves;  /* 1-9999 */
  int32_t ImageQuality;         /* 1-10 */
  int32_t ShowShadows;
  int32_t VerificationLock;     /* set by the host; only its first byte counts */
  int32_t ShowHolder;
  int32_t CycleColors;
  int32_t VerifySoftwareRender;
  uint8_t Reserved68[20];
  int32_t RenderingRefreshRate; /* 1-10 */
  int32_t Reserved92;
  double StlTolerance;          /* 0.1-10.0 */
} VerificationRecord;

KVAUX_RECORD_ASSERT(sizeof(VerificationRecord) == 104, "VerificationRecord size");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, BeepOnCrash) == 4, "VerificationRecord.BeepOnCrash");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, AnimationSpeed) == 8, "VerificationRecord.AnimationSpeed");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, EnableBackstep) == 16, "VerificationRecord.EnableBackstep");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, StockSel) == 20, "VerificationRecord.StockSel");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, ToolSel) == 24, "VerificationRecord.ToolSel");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, PauseEvents) == 28, "VerificationRecord.PauseEvents");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, VerifyMode) == 32, "VerificationRecord.VerifyMode");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, ToolDisplaySelection) == 36,
                    "VerificationRecord.ToolDisplaySelection");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, ToolDisplayNumMoves) == 40,
                    "VerificationRecord.ToolDisplayNumMoves");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, ImageQuality) == 44, "VerificationRecord.ImageQuality");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, ShowShadows) == 48, "VerificationRecord.ShowShadows");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, VerificationLock) == 52,
                    "VerificationRecord.VerificationLock");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, ShowHolder) == 56, "VerificationRecord.ShowHolder");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, CycleColors) == 60, "VerificationRecord.CycleColors");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, VerifySoftwareRender) == 64,
                    "VerificationRecord.VerifySoftwareRender");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, RenderingRefreshRate) == 88,
                    "VerificationRecord.RenderingRefreshRate");
KVAUX_RECORD_ASSERT(offsetof(VerificationRecord, StlTolerance) == 96, "VerificationRecord.StlTolerance");

/* ---- Solid-model read options ------------------------------------------ */

/* The read options of solid-model files; also the Solidworks read area of
 * the options record. Colour fields hold a palette index in their low 16
 * bits. */
typedef struct ReadOptionsRecord {
  int32_t readSolidBodies;
  int32_t useBodyColors;
  int32_t readWireframeGeometry;
  int32_t useWireframeGeometryColors;
  int32_t assemblyComponentsOnSeparateLayers;
  int32_t assemblyGeometryOnSeparateLayers;
  int32_t addCenterlinesAndPointsToCylinder;
  int32_t repairBodies;
  int32_t singlePartLayer;
  int32_t singlePartGeometryLayer;
  double projectionTolerance;
  double repairTolerance;
  double trimBodyEdge;
  uint32_t bodyColor;
  uint32_t wireframeColor;
  int32_t reserved72;          /* the host's */
  int32_t projectionMethod;    /* 0 UV, 1 XYZ */
  int32_t toolpathUpdateMode;  /* unused by the read options themselves; the
                                  options record keeps the Read page's
                                  toolpath update mode (0-2) here */
  int32_t checkForDesignChanges;
  int32_t readSketchGeometry;
  int32_t useSolidworksColors;
  int32_t useSolidworksLayers;
  uint32_t sketchColor;
  int32_t sketchLayer;
} ReadOptionsRecord;

KVAUX_RECORD_ASSERT(sizeof(ReadOptionsRecord) == 108, "ReadOptionsRecord size");
KVAUX_RECORD_ASSERT(offsetof(ReadOptionsRecord, singlePartLayer) == 32, "ReadOptionsRecord.singlePartLayer");
KVAUX_RECORD_ASSERT(offsetof(ReadOptionsRecord, projectionTolerance) == 40,
                    "ReadOptionsRecord.projectionTolerance");
KVAUX_RECORD_ASSERT(offsetof(ReadOptionsRecord, trimBodyEdge) == 56, "ReadOptionsRecord.trimBodyEdge");
KVAUX_RECORD_ASSERT(offsetof(ReadOptionsRecord, bodyColor) == 64, "ReadOptionsRecord.bodyColor");
KVAUX_RECORD_ASSERT(offsetof(ReadOptionsRecord, reserved72) == 72, "ReadOptionsRecord.reserved72");
KVAUX_RECORD_ASSERT(offsetof(ReadOptionsRecord, projectionMethod) == 76, "ReadOptionsRecord.projectionMethod");
KVAUX_RECORD_ASSERT(offsetof(ReadOptionsRecord, toolpathUpdateMode) == 80,
                    "ReadOptionsRecord.toolpathUpdateMode");
KVAUX_RECORD_ASSERT(offsetof(ReadOptionsRecord, checkForDesignChanges) == 84,
                    "ReadOptionsRecord.checkForDesignChanges");
KVAUX_RECORD_ASSERT(offsetof(ReadOptionsRecord, sketchColor) == 100, "ReadOptionsRecord.sketchColor");
KVAUX_RECORD_ASSERT(offsetof(ReadOptionsRecord, sketchLayer) == 104, "ReadOptionsRecord.sketchLayer");

/* ---- Shade options ------------------------------------------------------ */

/* How shaded surfaces are sorted, shaded, coloured and lit; also the shading
 * area of the options record. Colour fields are colour choice indices. */
typedef struct ShadeOptionsRecord {
  int32_t sortType;   /* 0 quick, 1 full */
  int32_t shadeType;  /* 0 quick, 1 smooth */
  int32_t colorMode;  /* 0 single, 1 multiple */
  uint16_t singleColor;
  double ambientLight;
  double materialFinish;
  double materialDiffusion;
  double lightX;
  double lightY;
  double lightZ;
  double surfaceTolerance;
  int32_t samplingCurves; /* 1-32767 */
  uint16_t underColor;
  uint16_t overColor;
  double translucency;
  uint8_t hostFlag;   /* the host's; carried through */
  uint8_t metric;
  uint8_t smoothEdge;
  double stockTranslucency;
} ShadeOptionsRecord;

KVAUX_RECORD_ASSERT(sizeof(ShadeOptionsRecord) == 98, "ShadeOptionsRecord size");
KVAUX_RECORD_ASSERT(offsetof(ShadeOptionsRecord, singleColor) == 12, "ShadeOptionsRecord.singleColor");
KVAUX_RECORD_ASSERT(offsetof(ShadeOptionsRecord, ambientLight) == 14, "ShadeOptionsRecord.ambientLight");
KVAUX_RECORD_ASSERT(offsetof(ShadeOptionsRecord, surfaceTolerance) == 62,
                    "ShadeOptionsRecord.surfaceTolerance");
KVAUX_RECORD_ASSERT(offsetof(ShadeOptionsRecord, samplingCurves) == 70, "ShadeOptionsRecord.samplingCurves");
KVAUX_RECORD_ASSERT(offsetof(ShadeOptionsRecord, underColor) == 74, "ShadeOptionsRecord.underColor");
KVAUX_RECORD_ASSERT(offsetof(ShadeOptionsRecord, overColor) == 76, "ShadeOptionsRecord.overColor");
KVAUX_RECORD_ASSERT(offsetof(ShadeOptionsRecord, translucency) == 78, "ShadeOptionsRecord.translucency");
KVAUX_RECORD_ASSERT(offsetof(ShadeOptionsRecord, hostFlag) == 86, "ShadeOptionsRecord.hostFlag");
KVAUX_RECORD_ASSERT(offsetof(ShadeOptionsRecord, metric) == 87, "ShadeOptionsRecord.metric");
KVAUX_RECORD_ASSERT(offsetof(ShadeOptionsRecord, smoothEdge) == 88, "ShadeOptionsRecord.smoothEdge");
KVAUX_RECORD_ASSERT(offsetof(ShadeOptionsRecord, stockTranslucency) == 90,
                    "ShadeOptionsRecord.stockTranslucency");

/* ---- Material extents --------------------------------------------------- */

/* Points are X, Y, Z. The current box is supplied by the host and read only;
 * the set box and the two offsets are written back on OK. */
typedef struct MaterialExtentsRecord {
  double currentLowerLeft[3];
  double currentUpperRight[3];
  double lowerLeft[3];
  double upperRight[3];
  double xyOffset;
  double zOffset;
} MaterialExtentsRecord;

KVAUX_RECORD_ASSERT(sizeof(MaterialExtentsRecord) == 112, "MaterialExtentsRecord size");
KVAUX_RECORD_ASSERT(offsetof(MaterialExtentsRecord, lowerLeft) == 48, "MaterialExtentsRecord.lowerLeft");
KVAUX_RECORD_ASSERT(offsetof(MaterialExtentsRecord, xyOffset) == 96, "MaterialExtentsRecord.xyOffset");

/* ---- Slice preview and rainfall colours ---------------------------------- */

/* The host's slice preview information: only the translucency percentage
 * (0-100) at byte 8 is the library's; the bytes around it are the host's. */
typedef struct SlicePreviewInfo {
  uint8_t hostData[8];
  int32_t translucency;
} SlicePreviewInfo;
KVAUX_RECORD_ASSERT(offsetof(SlicePreviewInfo, translucency) == 8, "SlicePreviewInfo.translucency");

/* Palette indices of a rainfall display in the low 16 bits of each slot; the
 * high 16 bits are the host's and are never written. */
typedef struct RainfallColorsRecord {
  uint32_t above;
  uint32_t below;
  uint32_t transition;
} RainfallColorsRecord;
KVAUX_RECORD_ASSERT(sizeof(RainfallColorsRecord) == 12, "RainfallColorsRecord size");

/* ---- Parameter dialogs ------------------------------------------------- */

/* Curves, points, arrays. */

typedef struct LineAtAngleRecord {
  double angle;
  double length;
} LineAtAngleRecord;
KVAUX_RECORD_ASSERT(sizeof(LineAtAngleRecord) == 16, "LineAtAngleRecord size");
KVAUX_RECORD_ASSERT(offsetof(LineAtAngleRecord, length) == 8, "LineAtAngleRecord.length");

/* extendUsing: 0 arcs, 1 lines. */
typedef struct SplineOffsetRecord {
  double cornerAngle;
  double maxDeviation;
  uint8_t extendUsing;
} SplineOffsetRecord;
KVAUX_RECORD_ASSERT(sizeof(SplineOffsetRecord) == 18, "SplineOffsetRecord size");
KVAUX_RECORD_ASSERT(offsetof(SplineOffsetRecord, maxDeviation) == 8, "SplineOffsetRecord.maxDeviation");
KVAUX_RECORD_ASSERT(offsetof(SplineOffsetRecord, extendUsing) == 16, "SplineOffsetRecord.extendUsing");

typedef struct SplarcRecord {
  double tolerance;
  double minRadius;
  double maxRadius;
  int32_t checkPointsPerSpan;
  int32_t fitAreaLeastSquares;
} SplarcRecord;
KVAUX_RECORD_ASSERT(sizeof(SplarcRecord) == 32, "SplarcRecord size");
KVAUX_RECORD_ASSERT(offsetof(SplarcRecord, minRadius) == 8, "SplarcRecord.minRadius");
KVAUX_RECORD_ASSERT(offsetof(SplarcRecord, maxRadius) == 16, "SplarcRecord.maxRadius");
KVAUX_RECORD_ASSERT(offsetof(SplarcRecord, checkPointsPerSpan) == 24, "SplarcRecord.checkPointsPerSpan");
KVAUX_RECORD_ASSERT(offsetof(SplarcRecord, fitAreaLeastSquares) == 28, "SplarcRecord.fitAreaLeastSquares");

/* type: 0 both, 1 spiral, 2 helix; axialDirection: 0 towards, 1 away; rotation: 0 CCW, 1 CW. */
typedef struct SpiralHelixRecord {
  int32_t type;
  double startRadius;
  double startAngle;
  double endRadius;
  double radialPitch;
  double helicalPitch;
  double helicalLength;
  int32_t axialDirection;
  int32_t rotation;
} SpiralHelixRecord;
KVAUX_RECORD_ASSERT(sizeof(SpiralHelixRecord) == 60, "SpiralHelixRecord size");
KVAUX_RECORD_ASSERT(offsetof(SpiralHelixRecord, startRadius) == 4, "SpiralHelixRecord.startRadius");
KVAUX_RECORD_ASSERT(offsetof(SpiralHelixRecord, startAngle) == 12, "SpiralHelixRecord.startAngle");
KVAUX_RECORD_ASSERT(offsetof(SpiralHelixRecord, endRadius) == 20, "SpiralHelixRecord.endRadius");
KVAUX_RECORD_ASSERT(offsetof(SpiralHelixRecord, radialPitch) == 28, "SpiralHelixRecord.radialPitch");
KVAUX_RECORD_ASSERT(offsetof(SpiralHelixRecord, helicalPitch) == 36, "SpiralHelixRecord.helicalPitch");
KVAUX_RECORD_ASSERT(offsetof(SpiralHelixRecord, helicalLength) == 44, "SpiralHelixRecord.helicalLength");
KVAUX_RECORD_ASSERT(offsetof(SpiralHelixRecord, axialDirection) == 52, "SpiralHelixRecord.axialDirection");
KVAUX_RECORD_ASSERT(offsetof(SpiralHelixRecord, rotation) == 56, "SpiralHelixRecord.rotation");

typedef struct NurbCurveRecord {
  int32_t method;
  int32_t knots;
  int32_t degree;
  int32_t checkPointsPerSpan;
  double optimizeDeviation;
  int32_t showPolygon;
} NurbCurveRecord;
KVAUX_RECORD_ASSERT(sizeof(NurbCurveRecord) == 28, "NurbCurveRecord size");
KVAUX_RECORD_ASSERT(offsetof(NurbCurveRecord, knots) == 4, "NurbCurveRecord.knots");
KVAUX_RECORD_ASSERT(offsetof(NurbCurveRecord, degree) == 8, "NurbCurveRecord.degree");
KVAUX_RECORD_ASSERT(offsetof(NurbCurveRecord, checkPointsPerSpan) == 12, "NurbCurveRecord.checkPointsPerSpan");
KVAUX_RECORD_ASSERT(offsetof(NurbCurveRecord, optimizeDeviation) == 16, "NurbCurveRecord.optimizeDeviation");
KVAUX_RECORD_ASSERT(offsetof(NurbCurveRecord, showPolygon) == 24, "NurbCurveRecord.showPolygon");

/* reserved: returned unchanged. */
typedef struct ChainOptionsRecord {
  int32_t chainPlanar;
  int32_t limitTangentAngle;
  int32_t reserved;
  double angleTolerance;
} ChainOptionsRecord;
KVAUX_RECORD_ASSERT(sizeof(ChainOptionsRecord) == 20, "ChainOptionsRecord size");
KVAUX_RECORD_ASSERT(offsetof(ChainOptionsRecord, limitTangentAngle) == 4, "ChainOptionsRecord.limitTangentAngle");
KVAUX_RECORD_ASSERT(offsetof(ChainOptionsRecord, reserved) == 8, "ChainOptionsRecord.reserved");
KVAUX_RECORD_ASSERT(offsetof(ChainOptionsRecord, angleTolerance) == 12, "ChainOptionsRecord.angleTolerance");

typedef struct CircularArrayRecord {
  int32_t count;
  double radius;
  double totalAngle;
  double startAngle;
  uint8_t makeCircles;
  double circleRadius;
} CircularArrayRecord;
KVAUX_RECORD_ASSERT(sizeof(CircularArrayRecord) == 38, "CircularArrayRecord size");
KVAUX_RECORD_ASSERT(offsetof(CircularArrayRecord, radius) == 4, "CircularArrayRecord.radius");
KVAUX_RECORD_ASSERT(offsetof(CircularArrayRecord, totalAngle) == 12, "CircularArrayRecord.totalAngle");
KVAUX_RECORD_ASSERT(offsetof(CircularArrayRecord, startAngle) == 20, "CircularArrayRecord.startAngle");
KVAUX_RECORD_ASSERT(offsetof(CircularArrayRecord, makeCircles) == 28, "CircularArrayRecord.makeCircles");
KVAUX_RECORD_ASSERT(offsetof(CircularArrayRecord, circleRadius) == 30, "CircularArrayRecord.circleRadius");

typedef struct RectangularArrayRecord {
  int32_t countX;
  int32_t countY;
  double distanceX;
  double distanceY;
  double angle;
  uint8_t makeCircles;
  double circleRadius;
} RectangularArrayRecord;
KVAUX_RECORD_ASSERT(sizeof(RectangularArrayRecord) == 42, "RectangularArrayRecord size");
KVAUX_RECORD_ASSERT(offsetof(RectangularArrayRecord, countY) == 4, "RectangularArrayRecord.countY");
KVAUX_RECORD_ASSERT(offsetof(RectangularArrayRecord, distanceX) == 8, "RectangularArrayRecord.distanceX");
KVAUX_RECORD_ASSERT(offsetof(RectangularArrayRecord, distanceY) == 16, "RectangularArrayRecord.distanceY");
KVAUX_RECORD_ASSERT(offsetof(RectangularArrayRecord, angle) == 24, "RectangularArrayRecord.angle");
KVAUX_RECORD_ASSERT(offsetof(RectangularArrayRecord, makeCircles) == 32, "RectangularArrayRecord.makeCircles");
KVAUX_RECORD_ASSERT(offsetof(RectangularArrayRecord, circleRadius) == 34, "RectangularArrayRecord.circleRadius");

typedef struct ProjectOnCurveRecord {
  int32_t method;
  int32_t direction;
  int32_t createProjectedPoint;
  int32_t normalVector;
  int32_t tangent;
  int32_t curvature;
  int32_t firstDerivative;
  int32_t secondDerivative;
  double vectorLength;
  int32_t pointAtEnd;
} ProjectOnCurveRecord;
KVAUX_RECORD_ASSERT(sizeof(ProjectOnCurveRecord) == 44, "ProjectOnCurveRecord size");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnCurveRecord, direction) == 4, "ProjectOnCurveRecord.direction");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnCurveRecord, createProjectedPoint) == 8, "ProjectOnCurveRecord.createProjectedPoint");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnCurveRecord, normalVector) == 12, "ProjectOnCurveRecord.normalVector");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnCurveRecord, tangent) == 16, "ProjectOnCurveRecord.tangent");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnCurveRecord, curvature) == 20, "ProjectOnCurveRecord.curvature");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnCurveRecord, firstDerivative) == 24, "ProjectOnCurveRecord.firstDerivative");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnCurveRecord, secondDerivative) == 28, "ProjectOnCurveRecord.secondDerivative");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnCurveRecord, vectorLength) == 32, "ProjectOnCurveRecord.vectorLength");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnCurveRecord, pointAtEnd) == 40, "ProjectOnCurveRecord.pointAtEnd");

typedef struct ProjectOnSurfaceRecord {
  int32_t method;
  int32_t direction;
  int32_t createProjectedPoint;
  int32_t normalVector;
  int32_t uTangent;
  int32_t vTangent;
  int32_t uCurvature;
  int32_t vCurvature;
  int32_t uFirstDerivative;
  int32_t vFirstDerivative;
  int32_t uSecondDerivative;
  int32_t vSecondDerivative;
  int32_t uCrossV;
  double vectorLength;
  int32_t pointAtEnd;
} ProjectOnSurfaceRecord;
KVAUX_RECORD_ASSERT(sizeof(ProjectOnSurfaceRecord) == 64, "ProjectOnSurfaceRecord size");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, direction) == 4, "ProjectOnSurfaceRecord.direction");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, createProjectedPoint) == 8, "ProjectOnSurfaceRecord.createProjectedPoint");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, normalVector) == 12, "ProjectOnSurfaceRecord.normalVector");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, uTangent) == 16, "ProjectOnSurfaceRecord.uTangent");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, vTangent) == 20, "ProjectOnSurfaceRecord.vTangent");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, uCurvature) == 24, "ProjectOnSurfaceRecord.uCurvature");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, vCurvature) == 28, "ProjectOnSurfaceRecord.vCurvature");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, uFirstDerivative) == 32, "ProjectOnSurfaceRecord.uFirstDerivative");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, vFirstDerivative) == 36, "ProjectOnSurfaceRecord.vFirstDerivative");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, uSecondDerivative) == 40, "ProjectOnSurfaceRecord.uSecondDerivative");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, vSecondDerivative) == 44, "ProjectOnSurfaceRecord.vSecondDerivative");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, uCrossV) == 48, "ProjectOnSurfaceRecord.uCrossV");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, vectorLength) == 52, "ProjectOnSurfaceRecord.vectorLength");
KVAUX_RECORD_ASSERT(offsetof(ProjectOnSurfaceRecord, pointAtEnd) == 60, "ProjectOnSurfaceRecord.pointAtEnd");

/* Surfaces. */

typedef struct BlendSurfaceRecord {
  int32_t type;
  double angleTolerance;
  double firstFullness;
  double secondFullness;
} BlendSurfaceRecord;
KVAUX_RECORD_ASSERT(sizeof(BlendSurfaceRecord) == 28, "BlendSurfaceRecord size");
KVAUX_RECORD_ASSERT(offsetof(BlendSurfaceRecord, angleTolerance) == 4, "BlendSurfaceRecord.angleTolerance");
KVAUX_RECORD_ASSERT(offsetof(BlendSurfaceRecord, firstFullness) == 12, "BlendSurfaceRecord.firstFullness");
KVAUX_RECORD_ASSERT(offsetof(BlendSurfaceRecord, secondFullness) == 20, "BlendSurfaceRecord.secondFullness");

typedef struct NurbSurfaceRecord {
  int32_t method;
  int32_t rows;
  int32_t columns;
  int32_t knotsU;
  int32_t degreeU;
  int32_t knotsV;
  int32_t degreeV;
} NurbSurfaceRecord;
KVAUX_RECORD_ASSERT(sizeof(NurbSurfaceRecord) == 28, "NurbSurfaceRecord size");
KVAUX_RECORD_ASSERT(offsetof(NurbSurfaceRecord, rows) == 4, "NurbSurfaceRecord.rows");
KVAUX_RECORD_ASSERT(offsetof(NurbSurfaceRecord, columns) == 8, "NurbSurfaceRecord.columns");
KVAUX_RECORD_ASSERT(offsetof(NurbSurfaceRecord, knotsU) == 12, "NurbSurfaceRecord.knotsU");
KVAUX_RECORD_ASSERT(offsetof(NurbSurfaceRecord, degreeU) == 16, "NurbSurfaceRecord.degreeU");
KVAUX_RECORD_ASSERT(offsetof(NurbSurfaceRecord, knotsV) == 20, "NurbSurfaceRecord.knotsV");
KVAUX_RECORD_ASSERT(offsetof(NurbSurfaceRecord, degreeV) == 24, "NurbSurfaceRecord.degreeV");

typedef struct SurfaceOptionsRecord {
  uint32_t displayCurvesU;
  uint32_t displayCurvesV;
  double parametricTolerance;
  int32_t crossSectionOrientation;
  int32_t directingCurveSelection;
  int32_t constantBetweenSimilar;
  double similarityTolerance;
} SurfaceOptionsRecord;
KVAUX_RECORD_ASSERT(sizeof(SurfaceOptionsRecord) == 36, "SurfaceOptionsRecord size");
KVAUX_RECORD_ASSERT(offsetof(SurfaceOptionsRecord, displayCurvesV) == 4, "SurfaceOptionsRecord.displayCurvesV");
KVAUX_RECORD_ASSERT(offsetof(SurfaceOptionsRecord, parametricTolerance) == 8, "SurfaceOptionsRecord.parametricTolerance");
KVAUX_RECORD_ASSERT(offsetof(SurfaceOptionsRecord, crossSectionOrientation) == 16, "SurfaceOptionsRecord.crossSectionOrientation");
KVAUX_RECORD_ASSERT(offsetof(SurfaceOptionsRecord, directingCurveSelection) == 20, "SurfaceOptionsRecord.directingCurveSelection");
KVAUX_RECORD_ASSERT(offsetof(SurfaceOptionsRecord, constantBetweenSimilar) == 24, "SurfaceOptionsRecord.constantBetweenSimilar");
KVAUX_RECORD_ASSERT(offsetof(SurfaceOptionsRecord, similarityTolerance) == 28, "SurfaceOptionsRecord.similarityTolerance");

typedef struct CrossSectionRecord {
  int32_t constantBetweenSimilar;
  double maximumGap;
  ChainOptionsRecord sections;
  ChainOptionsRecord grid;
} CrossSectionRecord;
KVAUX_RECORD_ASSERT(sizeof(CrossSectionRecord) == 52, "CrossSectionRecord size");
KVAUX_RECORD_ASSERT(offsetof(CrossSectionRecord, maximumGap) == 4, "CrossSectionRecord.maximumGap");
KVAUX_RECORD_ASSERT(offsetof(CrossSectionRecord, sections) == 12, "CrossSectionRecord.sections");
KVAUX_RECORD_ASSERT(offsetof(CrossSectionRecord, grid) == 32, "CrossSectionRecord.grid");

typedef struct CreateOptionsRecord {
  double intersectFilletTolerance;
  double filletMaximumStep;
  int32_t createRationals;
} CreateOptionsRecord;
KVAUX_RECORD_ASSERT(sizeof(CreateOptionsRecord) == 20, "CreateOptionsRecord size");
KVAUX_RECORD_ASSERT(offsetof(CreateOptionsRecord, filletMaximumStep) == 8, "CreateOptionsRecord.filletMaximumStep");
KVAUX_RECORD_ASSERT(offsetof(CreateOptionsRecord, createRationals) == 16, "CreateOptionsRecord.createRationals");

typedef struct TangencyRecord {
  int32_t createNormals;
  double angleTolerance;
  uint32_t checkPoints;
} TangencyRecord;
KVAUX_RECORD_ASSERT(sizeof(TangencyRecord) == 16, "TangencyRecord size");
KVAUX_RECORD_ASSERT(offsetof(TangencyRecord, angleTolerance) == 4, "TangencyRecord.angleTolerance");
KVAUX_RECORD_ASSERT(offsetof(TangencyRecord, checkPoints) == 12, "TangencyRecord.checkPoints");

/* color: a palette index in the low 16 bits. */
typedef struct SurfaceCheckRecord {
  int32_t unused;
  int32_t degenerateLayer;
  int32_t crossedNormalLayer;
  int32_t color;
  double evaluationError;
  double checkTolerance;
} SurfaceCheckRecord;
KVAUX_RECORD_ASSERT(sizeof(SurfaceCheckRecord) == 32, "SurfaceCheckRecord size");
KVAUX_RECORD_ASSERT(offsetof(SurfaceCheckRecord, degenerateLayer) == 4, "SurfaceCheckRecord.degenerateLayer");
KVAUX_RECORD_ASSERT(offsetof(SurfaceCheckRecord, crossedNormalLayer) == 8, "SurfaceCheckRecord.crossedNormalLayer");
KVAUX_RECORD_ASSERT(offsetof(SurfaceCheckRecord, color) == 12, "SurfaceCheckRecord.color");
KVAUX_RECORD_ASSERT(offsetof(SurfaceCheckRecord, evaluationError) == 16, "SurfaceCheckRecord.evaluationError");
KVAUX_RECORD_ASSERT(offsetof(SurfaceCheckRecord, checkTolerance) == 24, "SurfaceCheckRecord.checkTolerance");

/* createElements: 0 points, 1 lines, 2 both, 3 none; colours in the low 16 bits. */
typedef struct SurfacePointsRecord {
  double tolerance;
  int32_t createElements;
  int32_t inToleranceColor;
  int32_t aboveColor;
  int32_t belowColor;
  int32_t direction;
  double offset;
} SurfacePointsRecord;
KVAUX_RECORD_ASSERT(sizeof(SurfacePointsRecord) == 36, "SurfacePointsRecord size");
KVAUX_RECORD_ASSERT(offsetof(SurfacePointsRecord, createElements) == 8, "SurfacePointsRecord.createElements");
KVAUX_RECORD_ASSERT(offsetof(SurfacePointsRecord, inToleranceColor) == 12, "SurfacePointsRecord.inToleranceColor");
KVAUX_RECORD_ASSERT(offsetof(SurfacePointsRecord, aboveColor) == 16, "SurfacePointsRecord.aboveColor");
KVAUX_RECORD_ASSERT(offsetof(SurfacePointsRecord, belowColor) == 20, "SurfacePointsRecord.belowColor");
KVAUX_RECORD_ASSERT(offsetof(SurfacePointsRecord, direction) == 24, "SurfacePointsRecord.direction");
KVAUX_RECORD_ASSERT(offsetof(SurfacePointsRecord, offset) == 28, "SurfacePointsRecord.offset");

/* Primitive solids: orientation 2 places the shape in the construction view, 3 lets the user place it. */

typedef struct PrimitiveConeRecord {
  int32_t orientation;
  double height;
  double majorRadius;
  double minorRadius;
  double startAngle;
  double endAngle;
} PrimitiveConeRecord;
KVAUX_RECORD_ASSERT(sizeof(PrimitiveConeRecord) == 44, "PrimitiveConeRecord size");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveConeRecord, height) == 4, "PrimitiveConeRecord.height");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveConeRecord, majorRadius) == 12, "PrimitiveConeRecord.majorRadius");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveConeRecord, minorRadius) == 20, "PrimitiveConeRecord.minorRadius");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveConeRecord, startAngle) == 28, "PrimitiveConeRecord.startAngle");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveConeRecord, endAngle) == 36, "PrimitiveConeRecord.endAngle");

typedef struct PrimitiveCuboidRecord {
  int32_t orientation;
  double angle;
  double length;
  double width;
  double height;
} PrimitiveCuboidRecord;
KVAUX_RECORD_ASSERT(sizeof(PrimitiveCuboidRecord) == 36, "PrimitiveCuboidRecord size");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveCuboidRecord, angle) == 4, "PrimitiveCuboidRecord.angle");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveCuboidRecord, length) == 12, "PrimitiveCuboidRecord.length");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveCuboidRecord, width) == 20, "PrimitiveCuboidRecord.width");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveCuboidRecord, height) == 28, "PrimitiveCuboidRecord.height");

typedef struct PrimitiveCylinderRecord {
  int32_t orientation;
  double height;
  double radius;
  double startAngle;
  double endAngle;
} PrimitiveCylinderRecord;
KVAUX_RECORD_ASSERT(sizeof(PrimitiveCylinderRecord) == 36, "PrimitiveCylinderRecord size");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveCylinderRecord, height) == 4, "PrimitiveCylinderRecord.height");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveCylinderRecord, radius) == 12, "PrimitiveCylinderRecord.radius");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveCylinderRecord, startAngle) == 20, "PrimitiveCylinderRecord.startAngle");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveCylinderRecord, endAngle) == 28, "PrimitiveCylinderRecord.endAngle");

typedef struct PrimitiveWedgeRecord {
  int32_t orientation;
  double height;
  double radius;
  double startAngle;
  double endAngle;
} PrimitiveWedgeRecord;
KVAUX_RECORD_ASSERT(sizeof(PrimitiveWedgeRecord) == 36, "PrimitiveWedgeRecord size");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveWedgeRecord, height) == 4, "PrimitiveWedgeRecord.height");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveWedgeRecord, radius) == 12, "PrimitiveWedgeRecord.radius");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveWedgeRecord, startAngle) == 20, "PrimitiveWedgeRecord.startAngle");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveWedgeRecord, endAngle) == 28, "PrimitiveWedgeRecord.endAngle");

typedef struct PrimitivePlaneRecord {
  int32_t orientation;
  double angle;
  double length;
  double width;
} PrimitivePlaneRecord;
KVAUX_RECORD_ASSERT(sizeof(PrimitivePlaneRecord) == 28, "PrimitivePlaneRecord size");
KVAUX_RECORD_ASSERT(offsetof(PrimitivePlaneRecord, angle) == 4, "PrimitivePlaneRecord.angle");
KVAUX_RECORD_ASSERT(offsetof(PrimitivePlaneRecord, length) == 12, "PrimitivePlaneRecord.length");
KVAUX_RECORD_ASSERT(offsetof(PrimitivePlaneRecord, width) == 20, "PrimitivePlaneRecord.width");

typedef struct PrimitiveSphereRecord {
  int32_t orientation;
  double radius;
  double majorStartAngle;
  double majorEndAngle;
  double minorStartAngle;
  double minorEndAngle;
} PrimitiveSphereRecord;
KVAUX_RECORD_ASSERT(sizeof(PrimitiveSphereRecord) == 44, "PrimitiveSphereRecord size");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveSphereRecord, radius) == 4, "PrimitiveSphereRecord.radius");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveSphereRecord, majorStartAngle) == 12, "PrimitiveSphereRecord.majorStartAngle");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveSphereRecord, majorEndAngle) == 20, "PrimitiveSphereRecord.majorEndAngle");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveSphereRecord, minorStartAngle) == 28, "PrimitiveSphereRecord.minorStartAngle");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveSphereRecord, minorEndAngle) == 36, "PrimitiveSphereRecord.minorEndAngle");

typedef struct PrimitiveTorusRecord {
  int32_t orientation;
  double majorRadius;
  double minorRadius;
  double majorStartAngle;
  double majorEndAngle;
  double minorStartAngle;
  double minorEndAngle;
} PrimitiveTorusRecord;
KVAUX_RECORD_ASSERT(sizeof(PrimitiveTorusRecord) == 52, "PrimitiveTorusRecord size");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveTorusRecord, majorRadius) == 4, "PrimitiveTorusRecord.majorRadius");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveTorusRecord, minorRadius) == 12, "PrimitiveTorusRecord.minorRadius");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveTorusRecord, majorStartAngle) == 20, "PrimitiveTorusRecord.majorStartAngle");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveTorusRecord, majorEndAngle) == 28, "PrimitiveTorusRecord.majorEndAngle");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveTorusRecord, minorStartAngle) == 36, "PrimitiveTorusRecord.minorStartAngle");
KVAUX_RECORD_ASSERT(offsetof(PrimitiveTorusRecord, minorEndAngle) == 44, "PrimitiveTorusRecord.minorEndAngle");

/* Transforms and analysis. */

typedef struct XFormCopyRecord {
  int32_t count;
  int32_t copyToColor;
  int32_t copyToLayer;
  uint32_t otherLayer;
} XFormCopyRecord;
KVAUX_RECORD_ASSERT(sizeof(XFormCopyRecord) == 16, "XFormCopyRecord size");
KVAUX_RECORD_ASSERT(offsetof(XFormCopyRecord, copyToColor) == 4, "XFormCopyRecord.copyToColor");
KVAUX_RECORD_ASSERT(offsetof(XFormCopyRecord, copyToLayer) == 8, "XFormCopyRecord.copyToLayer");
KVAUX_RECORD_ASSERT(offsetof(XFormCopyRecord, otherLayer) == 12, "XFormCopyRecord.otherLayer");

/* surface: read only; tolerance: the tolerance or the radius. */
typedef struct CheckPointRecord {
  int32_t surface;
  int32_t createPoints;
  double tolerance;
  uint32_t majorCheckPoints;
  uint32_t minorCheckPoints;
} CheckPointRecord;
KVAUX_RECORD_ASSERT(sizeof(CheckPointRecord) == 24, "CheckPointRecord size");
KVAUX_RECORD_ASSERT(offsetof(CheckPointRecord, createPoints) == 4, "CheckPointRecord.createPoints");
KVAUX_RECORD_ASSERT(offsetof(CheckPointRecord, tolerance) == 8, "CheckPointRecord.tolerance");
KVAUX_RECORD_ASSERT(offsetof(CheckPointRecord, majorCheckPoints) == 16, "CheckPointRecord.majorCheckPoints");
KVAUX_RECORD_ASSERT(offsetof(CheckPointRecord, minorCheckPoints) == 20, "CheckPointRecord.minorCheckPoints");

typedef struct DeldupToleranceRecord {
  double angleTolerance;
  double distanceTolerance;
  int32_t considerOpposite;
} DeldupToleranceRecord;
KVAUX_RECORD_ASSERT(sizeof(DeldupToleranceRecord) == 20, "DeldupToleranceRecord size");
KVAUX_RECORD_ASSERT(offsetof(DeldupToleranceRecord, distanceTolerance) == 8, "DeldupToleranceRecord.distanceTolerance");
KVAUX_RECORD_ASSERT(offsetof(DeldupToleranceRecord, considerOpposite) == 16, "DeldupToleranceRecord.considerOpposite");

typedef struct ToleranceRecord {
  float chainingTolerance;
  double systemTolerance;
  double viewTolerance;
} ToleranceRecord;
KVAUX_RECORD_ASSERT(sizeof(ToleranceRecord) == 20, "ToleranceRecord size");
KVAUX_RECORD_ASSERT(offsetof(ToleranceRecord, systemTolerance) == 4, "ToleranceRecord.systemTolerance");
KVAUX_RECORD_ASSERT(offsetof(ToleranceRecord, viewTolerance) == 12, "ToleranceRecord.viewTolerance");
#pragma pack(pop)

#endif
