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

#pragma pack(pop)

#endif
