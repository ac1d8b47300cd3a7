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
/* Under C++ the check uses the static_assert keyword with a message. Both branches take the same
   two arguments, so every assertion below reads alike in either language and stops the build, not
   the run, when a layout drifts. */
#define KVAUX_RECORD_ASSERT(condition, message) static_assert(condition, message)
#else
/* C11 spells the same check _Static_assert, a keyword that needs no header, so this file does not
   depend on the static_assert macro from assert.h. */
#define KVAUX_RECORD_ASSERT(condition, message) _Static_assert(condition, message)
#endif

#pragma pack(push, 2)

/* ---- Colour scheme palette --------------------------------------------- */

#define KVAUX_PALETTE_COLORS 2048
#define KVAUX_PALETTE_FILE_COLORS 64
/* Must equal SchemeEntity_Count. The assertion after SchemePalette ties the enumeration to this
   array length, so adding an enumerator without raising this number fails the build. */
#define KVAUX_PALETTE_ENTITY_COLORS 36

/* Positions in SchemePalette.entityColors. */
enum SchemeEntityColor {
  /* The enumerators run consecutively from 0, so each name is the index of its slot in
     entityColors: SchemeEntity_RubberBandBox is 1, SchemeEntity_SketchGrid is 25 and
     SchemeEntity_EdmThreadPoint is 35. */
  SchemeEntity_Blip = 0,
  SchemeEntity_RubberBandBox,
  /* The slots are int32_t rather than uint32_t, which is what lets this position hold -1 next to
     ordinary colour values. */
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
  /* Keeps position 26 taken, so every entry after it keeps its index and the host's slot numbers
     do not shift. */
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
  /* This is not a colour slot. Its value, 36, is the number of named positions, and the assertion
     below compares it with KVAUX_PALETTE_ENTITY_COLORS. */
  SchemeEntity_Count
};

/* A scheme's palette; also the host's palette buffer and the colour palette
 * area of the options record. Colours hold red in bits 0-7, green in bits
 * 8-15 and blue in bits 16-23. */
typedef struct SchemePalette {
  /* 2048 colours of 4 bytes fill bytes 0 to 8191, which is why MaxColors sits at 8192. Under the
     bit layout above, pure red is 0x000000FF and pure blue is 0x00FF0000. */
  uint32_t colors[KVAUX_PALETTE_COLORS];
  int32_t MaxColors;
  /* 36 signed slots indexed by SchemeEntityColor, from byte 8196 to 8339. 8196 + 36 * 4 = 8340,
     the asserted size, so the record carries no tail padding. */
  int32_t entityColors[KVAUX_PALETTE_ENTITY_COLORS];
} SchemePalette;

KVAUX_RECORD_ASSERT(SchemeEntity_Count == KVAUX_PALETTE_ENTITY_COLORS, "entity colour count");
/* With 2-byte packing the size is the plain sum 8192 + 4 + 144. Changing either array length
   breaks this assertion and the palette's placement in OptionsRecord. */
KVAUX_RECORD_ASSERT(sizeof(SchemePalette) == 8340, "SchemePalette size");
KVAUX_RECORD_ASSERT(offsetof(SchemePalette, MaxColors) == 8192, "SchemePalette.MaxColors");
KVAUX_RECORD_ASSERT(offsetof(SchemePalette, entityColors) == 8196, "SchemePalette.entityColors");

/* ---- Hotkeys -------------------------------------------------------------- */

#define KVAUX_HOTKEY_SHIFT 1u
/* Each modifier has its own bit, so combinations are sums: Shift with Ctrl is 1 | 4 = 5, and all
   three modifiers give 7. */
#define KVAUX_HOTKEY_ALT 2u
#define KVAUX_HOTKEY_CTRL 4u

/* One keyboard or mouse shortcut handed to the host. */
typedef struct HotkeyBinding {
  /* Three 32-bit fields with no gaps make 12 bytes under any packing, as the assertions after the
     struct confirm. */
  uint32_t commandIndex;  /* 0 to 52 */
  uint32_t keyCode;       /* virtual-key number, 0 for an unknown key name */
  uint32_t modifierFlags; /* KVAUX_HOTKEY_* combined */
} HotkeyBinding;

/* The host's std::list stores these records by value, so any change to this 12-byte layout changes
   what both sides read for every binding. */
KVAUX_RECORD_ASSERT(sizeof(HotkeyBinding) == 12, "HotkeyBinding size");
KVAUX_RECORD_ASSERT(offsetof(HotkeyBinding, keyCode) == 4, "HotkeyBinding.keyCode");
KVAUX_RECORD_ASSERT(offsetof(HotkeyBinding, modifierFlags) == 8, "HotkeyBinding.modifierFlags");

/* ---- Toolbars ------------------------------------------------------------ */

/* An image the host owns: `height` rows of `width` pixels, row r starting
 * `stride` bytes after `pixels`. Format KVAUX_BITMAP_ARGB32 (the only one):
 * one native-endian 32-bit word per pixel, 0xAARRGGBB, premultiplied by
 * alpha, the layout of cairo's CAIRO_FORMAT_ARGB32 and Qt's
 * QImage::Format_ARGB32_Premultiplied, so a host passes its surface's data
 * as it is. It stands for a platform bitmap handle: the library reads the
 * image strip of a toolbar from it and draws converted button strips into
 * it, never past `height` rows of `width` pixels. */
#define KVAUX_BITMAP_ARGB32 0

/* Four 32-bit fields come first, then the pixel pointer at 16. The asserted size of 24 holds only
   where pointers are 8 bytes, so this header builds only for such targets. */
typedef struct KVAuxBitmap {
  int32_t width;
  int32_t height;
  /* Row r begins at pixels + r * stride. For width 16 and stride 64 the rows are packed, and pixel
     (3, 2) is at byte 2 * 64 + 3 * 4 = 140. A larger stride leaves unused bytes at the end of each
     row. */
  int32_t stride;
  /* Must hold KVAUX_BITMAP_ARGB32, the one format this header defines. */
  int32_t format;
  /* The host keeps ownership. The buffer must span at least (height - 1) * stride + 4 * width
     bytes: 16 rows of 16 pixels with stride 64 need 15 * 64 + 64 = 1024. */
  uint8_t* pixels;
} KVAuxBitmap;

KVAUX_RECORD_ASSERT(sizeof(KVAuxBitmap) == 24, "KVAuxBitmap size");
KVAUX_RECORD_ASSERT(offsetof(KVAuxBitmap, stride) == 8, "KVAuxBitmap.stride");
KVAUX_RECORD_ASSERT(offsetof(KVAuxBitmap, format) == 12, "KVAuxBitmap.format");
KVAUX_RECORD_ASSERT(offsetof(KVAuxBitmap, pixels) == 16, "KVAuxBitmap.pixels");

/* Button states and styles, with the toolbar control's numbers. */
#define KVAUX_TBSTATE_CHECKED 0x01
#define KVAUX_TBSTATE_PRESSED 0x02
#define KVAUX_TBSTATE_ENABLED 0x04
#define KVAUX_TBSTATE_HIDDEN 0x08
#define KVAUX_TBSTATE_INDETERMINATE 0x10
#define KVAUX_TBSTATE_WRAP 0x20
#define KVAUX_TBSTATE_ELLIPSES 0x40
#define KVAUX_TBSTATE_MARKED 0x80
/* Style 0 is a plain push button. Unlike the states, the styles can overlap: KVAUX_BTNS_CHECKGROUP
   (0x06) is KVAUX_BTNS_CHECK | KVAUX_BTNS_GROUP. */
#define KVAUX_BTNS_BUTTON 0x00
/* A button with this style is the one saved as "-" in the toolbar layout string, and it carries no
   command id there. */
#define KVAUX_BTNS_SEP 0x01
#define KVAUX_BTNS_CHECK 0x02
#define KVAUX_BTNS_GROUP 0x04
#define KVAUX_BTNS_CHECKGROUP 0x06
#define KVAUX_BTNS_DROPDOWN 0x08
#define KVAUX_BTNS_AUTOSIZE 0x10
#define KVAUX_BTNS_NOPREFIX 0x20
#define KVAUX_BTNS_SHOWTEXT 0x40
#define KVAUX_BTNS_WHOLEDROPDOWN 0x80

/* One button of a host toolbar (32 bytes). `image` indexes the toolbar's
 * image strip (images of the record's width side by side); `data` and
 * `text` (UTF-8, may be null) belong to the host and are handed back as
 * they are. A separator has style KVAUX_BTNS_SEP. */
typedef struct KVAuxToolbarButton {
  /* Index into the image strip. With images 16 pixels wide, image 3 starts at pixel column 3 * 16
     = 48 of the strip. */
  int32_t image;
  int32_t command;
  /* state and style are single bytes at 8 and 9, holding the KVAUX_TBSTATE_* and KVAUX_BTNS_*
     values respectively. */
  uint8_t state;
  uint8_t style;
  /* Fills bytes 10 to 15 so data starts at 16. This keeps both pointer-sized fields on 8-byte
     boundaries and the record at 32 bytes. */
  uint8_t reserved[6];
  /* Returned to the host exactly as given, at offset 16. Its meaning is the host's alone. */
  uintptr_t data;
  /* At 24, ending the record at 32. The pointer is copied, not the text, so the host must keep the
     text alive as long as it uses the returned records. */
  const char* text;
} KVAuxToolbarButton;

KVAUX_RECORD_ASSERT(sizeof(KVAuxToolbarButton) == 32, "KVAuxToolbarButton size");
KVAUX_RECORD_ASSERT(offsetof(KVAuxToolbarButton, command) == 4, "KVAuxToolbarButton.command");
KVAUX_RECORD_ASSERT(offsetof(KVAuxToolbarButton, state) == 8, "KVAuxToolbarButton.state");
KVAUX_RECORD_ASSERT(offsetof(KVAuxToolbarButton, style) == 9, "KVAuxToolbarButton.style");
KVAUX_RECORD_ASSERT(offsetof(KVAuxToolbarButton, data) == 16, "KVAuxToolbarButton.data");
KVAUX_RECORD_ASSERT(offsetof(KVAuxToolbarButton, text) == 24, "KVAuxToolbarButton.text");

/* The length of settingsPath: 48 + 512 = 560, where bitmapId begins. */
#define KVAUX_CONVERT_PATH_SIZE 512

/* What KVAux_ConvertToolbar draws: the PNG that the settings file's images
 * folder holds for a host bitmap id, blended over the button face into the
 * first `width` x `height` pixels of `target` (one button image, or three
 * side by side: normal, hot, disabled). The library reads no byte past
 * this record's 588. */
typedef struct KVAuxConvertRecord {
  /* Bytes 0 to 7 carry no named field. They place hostWindow at 8 and target at 16. */
  uint8_t reserved0[8];
  uintptr_t hostWindow;
  KVAuxBitmap* target;
  /* Spans the whole drawn region. When threeStates is set it covers all three images side by side,
     so three 16-pixel images need a width of 48. */
  int32_t width;
  int32_t height;
  /* A 32-bit word at 32 between height and backgroundRed, which keeps the three colour channels at
     36, 40 and 44. */
  int32_t reserved1;
  /* The button-face colour the PNG is blended over, one 32-bit value per channel. */
  int32_t backgroundRed;
  int32_t backgroundGreen;
  int32_t backgroundBlue;
  /* A path that fills all 512 bytes needs no terminator, so code reading this field must stop at
     the field's end, not only at a NUL. */
  char settingsPath[KVAUX_CONVERT_PATH_SIZE]; /* need not be terminated */
  /* At 560, right after the path. It selects which PNG in the settings file's images folder is
     drawn. */
  int32_t bitmapId;
  int32_t smallImages;   /* non-zero: the small-image table; zero: the large one */
  int32_t rebuildTables; /* non-zero: derive the mapping tables again first */
  int32_t checkOnly;     /* non-zero: only check that the image loads */
  /* A word at 576 between checkOnly (572) and drawAllPixels (580). */
  int32_t reserved2;
  int32_t drawAllPixels; /* non-zero: draw fully transparent pixels too */
  /* The last field, 584 to 587. With it the record ends exactly at the 588 bytes the library
     reads. */
  int32_t threeStates;   /* non-zero: fill all three thirds of the strip */
} KVAuxConvertRecord;

/* 584 + 4 = 588. A host may pass a larger buffer, but only these 588 bytes take part. */
KVAUX_RECORD_ASSERT(sizeof(KVAuxConvertRecord) == 588, "KVAuxConvertRecord size");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, hostWindow) == 8, "KVAuxConvertRecord.hostWindow");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, target) == 16, "KVAuxConvertRecord.target");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, width) == 24, "KVAuxConvertRecord.width");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, height) == 28, "KVAuxConvertRecord.height");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, backgroundRed) == 36, "KVAuxConvertRecord.backgroundRed");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, backgroundGreen) == 40, "KVAuxConvertRecord.backgroundGreen");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, backgroundBlue) == 44, "KVAuxConvertRecord.backgroundBlue");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, settingsPath) == 48, "KVAuxConvertRecord.settingsPath");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, bitmapId) == 560, "KVAuxConvertRecord.bitmapId");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, smallImages) == 564, "KVAuxConvertRecord.smallImages");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, rebuildTables) == 568, "KVAuxConvertRecord.rebuildTables");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, checkOnly) == 572, "KVAuxConvertRecord.checkOnly");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, drawAllPixels) == 580, "KVAuxConvertRecord.drawAllPixels");
KVAUX_RECORD_ASSERT(offsetof(KVAuxConvertRecord, threeStates) == 584, "KVAuxConvertRecord.threeStates");

/* ---- Layer set -------------------------------------------------------------- */

#define KVAUX_LAYER_COUNT 1040
/* 17 words of 64 bits give 1088 bits, enough for 1040 layers. The top 48 bits of the last word
   stand for no layer. */
#define KVAUX_LAYER_SET_WORDS 17

/* One bit per layer number 0 to 1039: layer n is bit n % 64 of word n / 64. */
typedef struct LayerSet {
  /* Layer 130 is bit 2 of word 2 (130 / 64 = 2, 130 % 64 = 2). Layer 1039, the highest, is bit 15
     of word 16. */
  uint64_t words[KVAUX_LAYER_SET_WORDS];
} LayerSet;

/* 17 * 8 = 136 bytes with no padding. The set is copied into MaskRecord at offset 60. */
KVAUX_RECORD_ASSERT(sizeof(LayerSet) == 136, "LayerSet size");

/* ---- Masks -------------------------------------------------------------- */

#define KVAUX_MASK_COUNT 5
/* Room for 32768 bytes of text plus its NUL. */
#define KVAUX_MASK_NAME_SIZE 32769

/* One selection mask of the host; the host passes an array of five. Sizes
 * are diameters, -1 for no limit. */
typedef struct MaskRecord {
  uint32_t kind;           /* 1: hole mask; anything else: general mask */
  uint32_t optionFlags;    /* centreline and the arc and circle limit modes */
  uint32_t availableTypes; /* element flags the host offers; read only */
  uint32_t elementFlags;
  /* 64 bits, so only colours 0 to 63 can be marked here. Colour 5 is bit 5, value 0x20. */
  uint64_t colorFlags;     /* bit n: colour n may be picked */
  /* Line font 1 is bit 0 (value 1) and line font 7 is bit 6 (value 0x40). Bits 7 and up name no
     font. */
  uint32_t lineFontFlags;  /* bits 0-6: line fonts 1-7 */
  /* The four limits sit at 28, 36, 44 and 52, none a multiple of 8. Under the 2-byte packing they
     follow the 4-byte lineFontFlags with no gap. */
  double circleMin;
  double circleMax;
  double arcMin;
  double arcMax;
  /* The whole 136-byte LayerSet is embedded here, from 60 to 195. */
  LayerSet layers;
  /* A lone byte at 196. Because name is an array of char, no pad byte follows, and name starts at
     the odd offset 197. */
  uint8_t extraFlag;
  /* Ends at 197 + 32769 = 32966. That is already even, so the packing adds no tail byte. */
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
  /* Bytes 4 to 35. The field after it starts at 36, as its name reserved36 records. */
  char name[KVAUX_VIEW_NAME_SIZE]; /* NUL-terminated */
  int32_t reserved36;    /* 0 for views created in the dialog */
  int32_t reserved40;
  int32_t number;        /* current reference number */
  int32_t deleted;
  int32_t changed;
  int32_t isNew;         /* created in the dialog */
  /* The last field, at 60, ending the record at 64. */
  int32_t workOffset;
} ViewRecord;

/* 4 + 32 + 7 * 4 = 64 bytes: the leading number, the name, and seven 32-bit words. */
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
  /* A host word at 12 that keeps EnableBackstep at 16. It is carried through, never interpreted. */
  int32_t Reserved12;
  int32_t EnableBackstep;
  int32_t StockSel;             /* 1 solid, 2 translucent, 3 wireframe */
  int32_t ToolSel;              /* 1 solid, 2 translucent, 3 wireframe */
  /* A signed field holding the unsigned KVAUX_PAUSE_* bits. Every defined bit is below 0x80, so
     the sign bit never takes part. */
  int32_t PauseEvents;          /* KVAUX_PAUSE_* */
  int32_t VerifyMode;           /* 0 pixel, 1 standard, 2 true solids, 3 samplecut */
  int32_t ToolDisplaySelection; /* 0 moves, 1 end of operation, 2 tool change */
  int32_t ToolDisplayNumMoves;  /* 1-9999 */
  int32_t ImageQuality;         /* 1-10 */
  int32_t ShowShadows;
  /* Its absolute place inside OptionsRecord is pinned separately, at KVAUX_OPTIONS_NC_END + 52, so
     the host and the library agree on the byte they test. */
  int32_t VerificationLock;     /* set by the host; only its first byte counts */
  int32_t ShowHolder;
  int32_t CycleColors;
  int32_t VerifySoftwareRender;
  /* 20 host bytes from 68 to 87, carried through unchanged. They push RenderingRefreshRate to 88. */
  uint8_t Reserved68[20];
  int32_t RenderingRefreshRate; /* 1-10 */
  int32_t Reserved92;
  /* At 96, a multiple of 8 here, though inside OptionsRecord its absolute offset follows
     KVAUX_OPTIONS_NC_END. */
  double StlTolerance;          /* 0.1-10.0 */
} VerificationRecord;

/* 96 + 8 = 104. OptionsRecord places solidworksRead exactly 104 bytes after the verification area. */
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
  /* Ten 32-bit switches fill bytes 0 to 39, so the three tolerances that follow start at 40, 48
     and 56. */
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
  /* bodyColor and wireframeColor sit at 64 and 68, just after the three tolerances. */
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
  /* The last field, 104 to 107, bringing the record to 108 bytes. */
  int32_t sketchLayer;
} ReadOptionsRecord;

/* 104 + 4 = 108. The options record's settingsPath begins 104 + 108 = 212 bytes after its
   verification area. */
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
  /* A 16-bit colour at 12. With 2-byte packing the doubles follow at 14 with no gap, where natural
     alignment would have put them at 16. */
  uint16_t singleColor;
  /* Seven doubles run from 14 to 69, so surfaceTolerance, the seventh, sits at 62. */
  double ambientLight;
  double materialFinish;
  double materialDiffusion;
  double lightX;
  double lightY;
  double lightZ;
  double surfaceTolerance;
  int32_t samplingCurves; /* 1-32767 */
  /* underColor and overColor are 16-bit at 74 and 76, so translucency starts at 78. */
  uint16_t underColor;
  uint16_t overColor;
  double translucency;
  uint8_t hostFlag;   /* the host's; carried through */
  uint8_t metric;
  /* The third of the single bytes at 86, 87 and 88. Since 89 is odd, one pad byte follows and
     stockTranslucency lands at 90, giving 90 + 8 = 98. */
  uint8_t smoothEdge;
  double stockTranslucency;
} ShadeOptionsRecord;

/* 98 bytes, not a multiple of 8. The record fills OptionsRecord from 342 to 439. */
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
  /* Each point is three doubles, 24 bytes: the current box fills 0 to 47, the set box 48 to 95,
     and the offsets sit at 96 and 104. */
  double currentLowerLeft[3];
  double currentUpperRight[3];
  double lowerLeft[3];
  double upperRight[3];
  double xyOffset;
  double zOffset;
} MaterialExtentsRecord;

/* Fourteen doubles, 14 * 8 = 112, with no padding. */
KVAUX_RECORD_ASSERT(sizeof(MaterialExtentsRecord) == 112, "MaterialExtentsRecord size");
KVAUX_RECORD_ASSERT(offsetof(MaterialExtentsRecord, lowerLeft) == 48, "MaterialExtentsRecord.lowerLeft");
KVAUX_RECORD_ASSERT(offsetof(MaterialExtentsRecord, xyOffset) == 96, "MaterialExtentsRecord.xyOffset");

/* ---- Slice preview and rainfall colours ---------------------------------- */

/* The host's slice preview information: only the translucency percentage
 * (0-100) at byte 8 is the library's; the bytes around it are the host's. */
typedef struct SlicePreviewInfo {
  /* The host's first 8 bytes. They are neither read nor written. */
  uint8_t hostData[8];
  /* No size is asserted. Only this field's offset is fixed, and the host bytes after it are not
     described here. */
  int32_t translucency;
} SlicePreviewInfo;
KVAUX_RECORD_ASSERT(offsetof(SlicePreviewInfo, translucency) == 8, "SlicePreviewInfo.translucency");

/* Palette indices of a rainfall display in the low 16 bits of each slot; the
 * high 16 bits are the host's and are never written. */
typedef struct RainfallColorsRecord {
  /* A slot holding 0x00070003 carries palette index 3 and host bits 0x0007. A write replaces only
     the low half. */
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
  /* A lone byte at 16. The 2-byte packing rounds the size only to even, giving 18 rather than the
     24 natural alignment would give. */
  uint8_t extendUsing;
} SplineOffsetRecord;
KVAUX_RECORD_ASSERT(sizeof(SplineOffsetRecord) == 18, "SplineOffsetRecord size");
KVAUX_RECORD_ASSERT(offsetof(SplineOffsetRecord, maxDeviation) == 8, "SplineOffsetRecord.maxDeviation");
KVAUX_RECORD_ASSERT(offsetof(SplineOffsetRecord, extendUsing) == 16, "SplineOffsetRecord.extendUsing");

typedef struct SplarcRecord {
  double tolerance;
  double minRadius;
  double maxRadius;
  /* Two 32-bit words at 24 and 28 after three doubles, for 32 bytes. */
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
  /* A 4-byte type first moves every double to an offset 4 past a multiple of 8: 4, 12, 20, 28, 36
     and 44. */
  int32_t type;
  double startRadius;
  double startAngle;
  double endRadius;
  double radialPitch;
  double helicalPitch;
  double helicalLength;
  /* axialDirection and rotation sit at 52 and 56, ending the record at 60. */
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
  /* A double at 16 after four 32-bit words, then showPolygon at 24. The size stays 28, since no
     tail padding to 8 is added. */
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
  /* At 12 after three 32-bit words, for 20 bytes. Two whole copies of this record sit inside
     CrossSectionRecord. */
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
  /* A byte at 28 followed by one pad byte at 29, so circleRadius starts at 30 and the record ends
     at 38. */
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
  /* Same pattern as in CircularArrayRecord: the byte at 32, a pad at 33, circleRadius at 34, total
     42. */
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
  /* Eight 32-bit words fill 0 to 31, so vectorLength sits at 32 and pointAtEnd at 40. */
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
  /* Thirteen 32-bit words fill 0 to 51, so vectorLength sits at 52 and pointAtEnd at 60, for 64
     bytes. */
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
  /* The three doubles sit at 4, 12 and 20 behind the 4-byte type, for 28 bytes. */
  double angleTolerance;
  double firstFullness;
  double secondFullness;
} BlendSurfaceRecord;
KVAUX_RECORD_ASSERT(sizeof(BlendSurfaceRecord) == 28, "BlendSurfaceRecord size");
KVAUX_RECORD_ASSERT(offsetof(BlendSurfaceRecord, angleTolerance) == 4, "BlendSurfaceRecord.angleTolerance");
KVAUX_RECORD_ASSERT(offsetof(BlendSurfaceRecord, firstFullness) == 12, "BlendSurfaceRecord.firstFullness");
KVAUX_RECORD_ASSERT(offsetof(BlendSurfaceRecord, secondFullness) == 20, "BlendSurfaceRecord.secondFullness");

/* Seven 32-bit words, 28 bytes, with no padding. */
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
  /* At 28 after three 32-bit words, ending at 36. */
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
  /* sections and grid are whole 20-byte ChainOptionsRecords at 12 and 32, so 32 + 20 = 52. Any
     change to ChainOptionsRecord moves grid and this record's size. */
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
  /* At 16 after two doubles, for 20 bytes. */
  int32_t createRationals;
} CreateOptionsRecord;
KVAUX_RECORD_ASSERT(sizeof(CreateOptionsRecord) == 20, "CreateOptionsRecord size");
KVAUX_RECORD_ASSERT(offsetof(CreateOptionsRecord, filletMaximumStep) == 8, "CreateOptionsRecord.filletMaximumStep");
KVAUX_RECORD_ASSERT(offsetof(CreateOptionsRecord, createRationals) == 16, "CreateOptionsRecord.createRationals");

typedef struct TangencyRecord {
  int32_t createNormals;
  double angleTolerance;
  /* At 12 after the double at 4, for 16 bytes. */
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
  /* The two doubles at 16 and 24 follow four 32-bit words, for 32 bytes. */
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
  /* The five 32-bit words fill 8 to 27 after the leading double, so offset sits at 28 and the
     record ends at 36. */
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
  /* Each primitive starts with a 4-byte orientation, so its doubles sit at 4 + 8k: this cone's
     five doubles end at 44. */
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

/* Four doubles after orientation end at 4 + 32 = 36. */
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

/* The same field for field as PrimitiveCylinderRecord: orientation, height, radius and two angles
   at the same offsets, 36 bytes. */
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

/* Three doubles after orientation end at 28. */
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

/* Six doubles after orientation end at 4 + 48 = 52. */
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
  /* An unsigned 32-bit word at 12, ending the record at 16. */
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
  /* Two unsigned counts at 16 and 20 after the double at 8, for 24 bytes. */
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
  /* At 16 after two doubles, for 20 bytes. */
  int32_t considerOpposite;
} DeldupToleranceRecord;
KVAUX_RECORD_ASSERT(sizeof(DeldupToleranceRecord) == 20, "DeldupToleranceRecord size");
KVAUX_RECORD_ASSERT(offsetof(DeldupToleranceRecord, distanceTolerance) == 8, "DeldupToleranceRecord.distanceTolerance");
KVAUX_RECORD_ASSERT(offsetof(DeldupToleranceRecord, considerOpposite) == 16, "DeldupToleranceRecord.considerOpposite");

typedef struct ToleranceRecord {
  /* A 4-byte float first, so the two doubles sit at 4 and 12. The record is 20 bytes, not the 24
     natural alignment would give. */
  float chainingTolerance;
  double systemTolerance;
  double viewTolerance;
} ToleranceRecord;
KVAUX_RECORD_ASSERT(sizeof(ToleranceRecord) == 20, "ToleranceRecord size");
KVAUX_RECORD_ASSERT(offsetof(ToleranceRecord, systemTolerance) == 4, "ToleranceRecord.systemTolerance");
KVAUX_RECORD_ASSERT(offsetof(ToleranceRecord, viewTolerance) == 12, "ToleranceRecord.viewTolerance");

/* ---- Snap and grid -------------------------------------------------------- */

/* The snap and grid options; also the snap and grid area of the options
 * record. Check boxes are 0 or 1. */
typedef struct SnapGridRecord {
  /* Twelve 32-bit switches fill 0 to 47, so the grid intervals start at 48 and 56. */
  int32_t enableSnap;
  int32_t snapEndPoint;
  int32_t snapMiddlePoint;
  int32_t snapIntersection;
  int32_t snapCenterPoint;
  int32_t snapQuadrant;
  int32_t snapPerpendicular;
  int32_t snapTangentPoint;
  int32_t snapVertHoriz;
  int32_t snap45Degree;
  int32_t snapCurve;
  int32_t snapGrid;
  double gridIntervalX;
  double gridIntervalY;
  /* The multipliers sit at 64 and 68 and displayGrid at 72, which puts snapLocked at 76 and
     gridType at 80, for 84 bytes. */
  uint32_t displayMultiplierX;
  uint32_t displayMultiplierY;
  int32_t displayGrid;
  int32_t snapLocked; /* read only: non-zero disables "Enable snap" */
  int32_t gridType;   /* 1 point grid, 2 line grid */
} SnapGridRecord;
KVAUX_RECORD_ASSERT(sizeof(SnapGridRecord) == 84, "SnapGridRecord size");
KVAUX_RECORD_ASSERT(offsetof(SnapGridRecord, gridIntervalX) == 48, "SnapGridRecord.gridIntervalX");
KVAUX_RECORD_ASSERT(offsetof(SnapGridRecord, displayMultiplierX) == 64, "SnapGridRecord.displayMultiplierX");
KVAUX_RECORD_ASSERT(offsetof(SnapGridRecord, snapLocked) == 76, "SnapGridRecord.snapLocked");
KVAUX_RECORD_ASSERT(offsetof(SnapGridRecord, gridType) == 80, "SnapGridRecord.gridType");

/* ---- Options ---------------------------------------------------------------- */

/* Texts in the options record are UTF-8, terminated inside their field; the
 * sizes are in bytes. */
#define KVAUX_OPTIONS_LAYER_NAME_BYTES 30
#define KVAUX_OPTIONS_STARTUP_DIR_BYTES 128
#define KVAUX_OPTIONS_SETTINGS_PATH_BYTES 260

/* The general area: start-up and general system values. The bytes named
 * host... belong to the host and are carried through. */
typedef struct OptionsGeneral {
  int32_t autosaveMinutes;
  int32_t defaultView;         /* 1-based */
  int32_t defaultCView;
  int32_t defaultLayer;
  /* 30 bytes from 16 end at 45, so the host block after it starts at 46, as its name records. */
  char defaultLayerName[KVAUX_OPTIONS_LAYER_NAME_BYTES];
  /* Host bytes 46 to 145, carried through. They put analyzeAdvanced at 146. */
  uint8_t host46[100];
  int32_t analyzeAdvanced;
  /* Host bytes 150 to 153, between analyzeAdvanced and defaultMachineDatum. */
  uint8_t host150[4];
  int32_t defaultMachineDatum;
  /* 128 bytes from 158 to 285. showAdvancedMasking follows at 286. */
  char startupDirectory[KVAUX_OPTIONS_STARTUP_DIR_BYTES];
  int32_t showAdvancedMasking;
  int32_t originLocation;      /* 0 lower left, 1 upper left, 2 upper right, 3 lower right, 4 center */
  int32_t lineFont;
  int32_t openFileAsSaved;
  int32_t saveWithoutPrompt;
} OptionsGeneral;
/* 302 + 4 = 306, which is exactly where OptionsRecord.print begins. */
KVAUX_RECORD_ASSERT(sizeof(OptionsGeneral) == 306, "OptionsGeneral size");
KVAUX_RECORD_ASSERT(offsetof(OptionsGeneral, defaultLayerName) == 16, "OptionsGeneral.defaultLayerName");
KVAUX_RECORD_ASSERT(offsetof(OptionsGeneral, analyzeAdvanced) == 146, "OptionsGeneral.analyzeAdvanced");
KVAUX_RECORD_ASSERT(offsetof(OptionsGeneral, defaultMachineDatum) == 154, "OptionsGeneral.defaultMachineDatum");
KVAUX_RECORD_ASSERT(offsetof(OptionsGeneral, startupDirectory) == 158, "OptionsGeneral.startupDirectory");
KVAUX_RECORD_ASSERT(offsetof(OptionsGeneral, showAdvancedMasking) == 286, "OptionsGeneral.showAdvancedMasking");
KVAUX_RECORD_ASSERT(offsetof(OptionsGeneral, saveWithoutPrompt) == 302, "OptionsGeneral.saveWithoutPrompt");

typedef struct OptionsPrint {
  int32_t Image;
  double LineWidth;
  /* Four one-byte switches at 12 to 15 fill the record to 16 with no pad byte. */
  uint8_t ScaleToFitPaper;
  uint8_t WhiteBackground;
  uint8_t DrawBorder;
  uint8_t SwapWhitePen;
} OptionsPrint;
KVAUX_RECORD_ASSERT(sizeof(OptionsPrint) == 16, "OptionsPrint size");
KVAUX_RECORD_ASSERT(offsetof(OptionsPrint, ScaleToFitPaper) == 12, "OptionsPrint.ScaleToFitPaper");

typedef struct OptionsToolpathDisplay {
  int32_t displayTool;      /* 0 no, 1 yes, 2 2D circles, 3 with holder */
  int32_t toolDisplayMode;  /* 0 during cutting, 1 upon redraw, 2 off */
  int32_t normalVector;
  int32_t alternateColors;
  int32_t drawRapids;
  int32_t toolWait;         /* 0-9 */
  int32_t commitWithoutAsking;
  int32_t warnExistingPost;
  int32_t showSlices;
  int32_t trailingPercent;
} OptionsToolpathDisplay;
/* Ten 32-bit words, 40 bytes. The area runs from 440 to 479 in OptionsRecord. */
KVAUX_RECORD_ASSERT(sizeof(OptionsToolpathDisplay) == 40, "OptionsToolpathDisplay size");

/* The display system area. The reserved fields belong to the host. */
typedef struct OptionsDisplaySystem {
  double popupTime;
  double manualViewRotation;
  int32_t constructionViewIndicator;
  int32_t viewRotationSteps;
  int32_t maxViewRotationSteps;  /* set by the host; read only */
  int32_t pointSizeType;         /* 0 % screen, 1 constant, 2 pixels */
  int32_t dialogTabColor;
  double pointSize;
  int32_t textDimDisplay;        /* 0 in view only, 1 always */
  int32_t showArcCenter;
  int32_t crossHair;
  /* Host bytes 56 to 63 that keep screenWidth at 64. */
  uint8_t reserved56[8];
  double screenWidth;
  double screenHeight;
  double highlightTime;
  /* Host bytes 88 to 95 after highlightTime. They put smallIcons at 96. */
  uint8_t reserved88[8];
  int32_t smallIcons;
  int32_t viewIndicator;
  /* Host bytes 104 to 107. They put keyboardRotation at the unaligned offset 108. */
  uint8_t reserved104[4];
  double keyboardRotation;
  double zoomFactor;
  int32_t stockDialogAtStartup;
  int32_t decimals;
  double viewIndicatorFactor;
  double selectionProximity;
  int32_t selectionProximityType; /* 0 % screen, 1 constant, 2 pixels */
  int32_t enterScreenSize;        /* stored only */
  double measuredScreenWidth;     /* loaded only */
  double measuredScreenHeight;    /* loaded only */
  /* At 172, after the two measured sizes at 156 and 164, ending the area at 176. */
  int32_t showMarker;
} OptionsDisplaySystem;
KVAUX_RECORD_ASSERT(sizeof(OptionsDisplaySystem) == 176, "OptionsDisplaySystem size");
KVAUX_RECORD_ASSERT(offsetof(OptionsDisplaySystem, pointSize) == 36, "OptionsDisplaySystem.pointSize");
KVAUX_RECORD_ASSERT(offsetof(OptionsDisplaySystem, screenWidth) == 64, "OptionsDisplaySystem.screenWidth");
KVAUX_RECORD_ASSERT(offsetof(OptionsDisplaySystem, smallIcons) == 96, "OptionsDisplaySystem.smallIcons");
KVAUX_RECORD_ASSERT(offsetof(OptionsDisplaySystem, keyboardRotation) == 108, "OptionsDisplaySystem.keyboardRotation");
KVAUX_RECORD_ASSERT(offsetof(OptionsDisplaySystem, selectionProximityType) == 148,
                    "OptionsDisplaySystem.selectionProximityType");
KVAUX_RECORD_ASSERT(offsetof(OptionsDisplaySystem, showMarker) == 172, "OptionsDisplaySystem.showMarker");

typedef struct OptionsChamfer {
  double first;
  double second;
} OptionsChamfer;
KVAUX_RECORD_ASSERT(sizeof(OptionsChamfer) == 16, "OptionsChamfer size");

typedef struct OptionsCreateSurfaces {
  /* Two doubles, then gridU and gridV at 16 and 20, so parametricTolerance sits at 24 and the last
     three words at 48, 52 and 56. */
  double intersectionTolerance;
  double maxEvaluationStepover;
  int32_t gridU;
  int32_t gridV;
  double parametricTolerance;
  double arrowShaftSize;
  double arrowHeadSize;
  int32_t surfaceSelection;  /* 0 patch edges, 1 arrows only */
  int32_t trimmingMode;
  int32_t promptBoundariesWhenUntrimming;
} OptionsCreateSurfaces;
KVAUX_RECORD_ASSERT(sizeof(OptionsCreateSurfaces) == 60, "OptionsCreateSurfaces size");
KVAUX_RECORD_ASSERT(offsetof(OptionsCreateSurfaces, parametricTolerance) == 24,
                    "OptionsCreateSurfaces.parametricTolerance");

typedef struct OptionsSurfFillet {
  int32_t rollingBall;     /* 1 on */
  int32_t variableRadius;  /* 1 on */
  int32_t trimSurface;     /* 0 none, 1 both, 2 first, 3 second */
  int32_t createEdgeCurves;/* 1 on */
  /* At 16 after four 32-bit words, for 24 bytes. */
  double radius;
} OptionsSurfFillet;
KVAUX_RECORD_ASSERT(sizeof(OptionsSurfFillet) == 24, "OptionsSurfFillet size");

typedef struct OptionsSurfGrid {
  /* The same size and field offsets as CrossSectionRecord: a word, a double at 4, a 20-byte block
     at 12, and a chain-shaped block at 32. The middle block here is kept as host bytes. */
  int32_t maintainShape;
  double maxGap;
  /* Host bytes 12 to 31, carried through. They put chainFlatOnly at 32. */
  uint8_t host12[20];
  int32_t chainFlatOnly;
  int32_t limitTangentAngle;
  int32_t hostFlag;
  double angle;
} OptionsSurfGrid;
KVAUX_RECORD_ASSERT(sizeof(OptionsSurfGrid) == 52, "OptionsSurfGrid size");
KVAUX_RECORD_ASSERT(offsetof(OptionsSurfGrid, chainFlatOnly) == 32, "OptionsSurfGrid.chainFlatOnly");
KVAUX_RECORD_ASSERT(offsetof(OptionsSurfGrid, angle) == 44, "OptionsSurfGrid.angle");

/* The NC areas whose inner layout belongs to the NC-defaults library: fixed
 * opaque blocks with room to spare, so the areas after them never move. */
#define KVAUX_NC_LATHE_ROWS_BYTES 256
#define KVAUX_NC_LATHE_VALUES_BYTES 128
#define KVAUX_NC_LATHE_BLOCKS_BYTES 1024
#define KVAUX_NC_FOUR_AXIS_BYTES 512
#define KVAUX_NC_FIVE_AXIS_BYTES 512
#define KVAUX_NC_DEFAULTS_BYTES 2048
#define KVAUX_NC_TOOLS_BYTES 2048

/* One view of the host's list behind the work offset area: its name is
 * read within its 32 bytes (NUL-terminated or not); the bytes after it are
 * the host's. */
typedef struct OptionsWorkOffsetView {
  /* The same size as ViewRecord, with name at 4 and workOffset at 60 in both records. */
  int32_t viewNumber;
  char viewName[KVAUX_VIEW_NAME_SIZE];
  /* Host bytes 36 to 59, left untouched. */
  uint8_t host36[24];
  int32_t workOffset;
} OptionsWorkOffsetView;
KVAUX_RECORD_ASSERT(sizeof(OptionsWorkOffsetView) == 64, "OptionsWorkOffsetView size");
KVAUX_RECORD_ASSERT(offsetof(OptionsWorkOffsetView, viewName) == 4, "OptionsWorkOffsetView.viewName");
KVAUX_RECORD_ASSERT(offsetof(OptionsWorkOffsetView, workOffset) == 60, "OptionsWorkOffsetView.workOffset");

/* With 2-byte packing the list pointer follows the flag directly, so the
 * count's offset depends on the pointer size. A null list or a count of 0
 * or less means no views. */
typedef struct OptionsWorkOffset {
  int32_t useAssociatedWorkOffset;
  /* On a 64-bit target the pointer occupies 4 to 11, viewCount sits at 12 and the area is 16
     bytes. With 4-byte pointers these are 4 to 7, 8 and 12. */
  OptionsWorkOffsetView* views; /* the host's list; not owned */
  /* A count of 3 with a non-null list covers views[0] to views[2], 3 * 64 = 192 bytes of the
     host's memory. */
  int32_t viewCount;
} OptionsWorkOffset;
KVAUX_RECORD_ASSERT(offsetof(OptionsWorkOffset, views) == 4, "OptionsWorkOffset.views");
KVAUX_RECORD_ASSERT(offsetof(OptionsWorkOffset, viewCount) == 4 + sizeof(void*), "OptionsWorkOffset.viewCount");
KVAUX_RECORD_ASSERT(sizeof(OptionsWorkOffset) == 8 + sizeof(void*), "OptionsWorkOffset size");

/* Two 32-bit words whose 8 bytes are the "+ 8" before the final 24 in KVAUX_OPTIONS_NC_END. */
typedef struct OptionsTwoAxis {
  int32_t first;
  int32_t second;
} OptionsTwoAxis;

typedef struct OptionsOperationsManager {
  int32_t closeOnShow;
  int32_t closeOnBackplot;
  int32_t closeOnHide;
  int32_t commentBits;
  int32_t acknowledgeUpdate;
  int32_t acknowledgeRegenerate;
} OptionsOperationsManager;
/* Six 32-bit words, 24 bytes: the last term of KVAUX_OPTIONS_NC_END. */
KVAUX_RECORD_ASSERT(sizeof(OptionsOperationsManager) == 24, "OptionsOperationsManager size");
KVAUX_RECORD_ASSERT(offsetof(OptionsOperationsManager, closeOnBackplot) == 4, "OptionsOperationsManager.closeOnBackplot");
KVAUX_RECORD_ASSERT(offsetof(OptionsOperationsManager, closeOnHide) == 8, "OptionsOperationsManager.closeOnHide");
KVAUX_RECORD_ASSERT(offsetof(OptionsOperationsManager, commentBits) == 12, "OptionsOperationsManager.commentBits");
KVAUX_RECORD_ASSERT(offsetof(OptionsOperationsManager, acknowledgeUpdate) == 16,
                    "OptionsOperationsManager.acknowledgeUpdate");
KVAUX_RECORD_ASSERT(offsetof(OptionsOperationsManager, acknowledgeRegenerate) == 20,
                    "OptionsOperationsManager.acknowledgeRegenerate");

/* All option values of the host, one area per option page, in this order.
 * The settings path is the Settings file the options dialog uses when the
 * library has none yet. */
typedef struct OptionsRecord {
  OptionsGeneral general;
  OptionsPrint print;
  ToleranceRecord tolerances;
  ShadeOptionsRecord shading;
  OptionsToolpathDisplay toolpath;
  OptionsDisplaySystem displaySystem;
  SnapGridRecord snapGrid;
  OptionsChamfer chamfer;
  OptionsCreateSurfaces createSurfaces;
  OptionsSurfFillet fillet;
  OptionsSurfGrid surfaceGrid;
  /* 8340 bytes from 892 to 9231, so units lands at 9232. */
  SchemePalette palette;
  uint8_t units; /* 0 inch, 1 metric */
  /* Spells out the one byte the packing would add anyway, so latheRows begins at the even offset
     9234. */
  uint8_t unitsPad;
  uint8_t latheRows[KVAUX_NC_LATHE_ROWS_BYTES];
  uint8_t latheValues[KVAUX_NC_LATHE_VALUES_BYTES];
  uint8_t latheBlocks[KVAUX_NC_LATHE_BLOCKS_BYTES];
  uint8_t fourAxis[KVAUX_NC_FOUR_AXIS_BYTES];
  uint8_t fiveAxis[KVAUX_NC_FIVE_AXIS_BYTES];
  /* At 11666, right after the four- and five-axis blocks. Its pointer-dependent size shifts every
     area after it between 32-bit and 64-bit builds. */
  OptionsWorkOffset workOffset;
  uint8_t ncDefaults[KVAUX_NC_DEFAULTS_BYTES];
  uint8_t ncTools[KVAUX_NC_TOOLS_BYTES];
  OptionsTwoAxis twoAxis;
  OptionsOperationsManager operationsManager;
  VerificationRecord verification;
  /* The update-mode word lies at KVAUX_OPTIONS_NC_END + 104 + 80 = KVAUX_OPTIONS_NC_END + 184,
     which is 15994 on a 64-bit target. */
  ReadOptionsRecord solidworksRead; /* its word at 80 is the Read page's update mode */
  /* 260 bytes at KVAUX_OPTIONS_NC_END + 212, ending the record. */
  char settingsPath[KVAUX_OPTIONS_SETTINGS_PATH_BYTES];
} OptionsRecord;

/* Each term is an area's size in record order: 9234 is latheRows' offset, 1408 the three lathe
   blocks, 1024 the four- and five-axis blocks, 8 + sizeof(void*) the work offset area, 4096 the NC
   defaults and tools, 8 twoAxis and 24 the operations manager. On a 64-bit target it is 15810. */
#define KVAUX_OPTIONS_NC_END (9234 + 1408 + 1024 + 8 + sizeof(void*) + 4096 + 8 + 24)
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, print) == 306, "OptionsRecord.print");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, tolerances) == 322, "OptionsRecord.tolerances");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, shading) == 342, "OptionsRecord.shading");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, toolpath) == 440, "OptionsRecord.toolpath");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, displaySystem) == 480, "OptionsRecord.displaySystem");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, snapGrid) == 656, "OptionsRecord.snapGrid");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, chamfer) == 740, "OptionsRecord.chamfer");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, createSurfaces) == 756, "OptionsRecord.createSurfaces");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, fillet) == 816, "OptionsRecord.fillet");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, surfaceGrid) == 840, "OptionsRecord.surfaceGrid");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, palette) == 892, "OptionsRecord.palette");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, units) == 9232, "OptionsRecord.units");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, latheRows) == 9234, "OptionsRecord.latheRows");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, latheValues) == 9490, "OptionsRecord.latheValues");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, latheBlocks) == 9618, "OptionsRecord.latheBlocks");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, fourAxis) == 10642, "OptionsRecord.fourAxis");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, fiveAxis) == 11154, "OptionsRecord.fiveAxis");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, workOffset) == 11666, "OptionsRecord.workOffset");
/* With 8-byte pointers this is 11674 + 8 = 11682: the 16-byte work offset area after 11666. */
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, ncDefaults) == 11674 + sizeof(void*), "OptionsRecord.ncDefaults");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, operationsManager) == KVAUX_OPTIONS_NC_END - 24,
                    "OptionsRecord.operationsManager");
/* Places the verification area directly after the operations manager, at 15810 on a 64-bit target. */
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, verification) == KVAUX_OPTIONS_NC_END, "OptionsRecord.verification");
/* Pins the lock word absolutely, at 15810 + 52 = 15862 on a 64-bit target. */
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, verification) + offsetof(VerificationRecord, VerificationLock) ==
                        KVAUX_OPTIONS_NC_END + 52, "OptionsRecord verification lock");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, solidworksRead) == KVAUX_OPTIONS_NC_END + 104,
                    "OptionsRecord.solidworksRead");
KVAUX_RECORD_ASSERT(offsetof(OptionsRecord, settingsPath) == KVAUX_OPTIONS_NC_END + 212,
                    "OptionsRecord.settingsPath");
/* KVAUX_OPTIONS_NC_END + 104 + 108 + 260 = KVAUX_OPTIONS_NC_END + 472, which is 16282 bytes on a
   64-bit target. */
KVAUX_RECORD_ASSERT(sizeof(OptionsRecord) == KVAUX_OPTIONS_NC_END + 472, "OptionsRecord size");
/* ---- Dimension styles --------------------------------------------------- */

/* The hub's buttons call back into the host on its user-interface thread:
 * each entry holds a label (UTF-8, may be null), an action (may be null)
 * and the context the action is called with. Pointer-sized fields. */
typedef void (*KVAuxDimStyleAction)(void* context);
/* Three pointer-sized fields, 24 bytes with 8-byte pointers, so the whole DimStyleRecord takes
   120. */
typedef struct DimStyleEntry {
  const char* label;
  KVAuxDimStyleAction action;
  /* Handed to the action unchanged on each press. The library gives it no meaning of its own. */
  void* context;
} DimStyleEntry;
KVAUX_RECORD_ASSERT(sizeof(DimStyleEntry) == 3 * sizeof(void*), "DimStyleEntry size");
KVAUX_RECORD_ASSERT(offsetof(DimStyleEntry, action) == sizeof(void*), "DimStyleEntry.action");
KVAUX_RECORD_ASSERT(offsetof(DimStyleEntry, context) == 2 * sizeof(void*), "DimStyleEntry.context");

/* The style entry's label is the current style name; the new entry's label
 * is shown on "&New" (a null new action hides the button); the labels of
 * the last three are not used. */
typedef struct DimStyleRecord {
  DimStyleEntry style;
  DimStyleEntry newStyle;
  DimStyleEntry geometry;
  DimStyleEntry text;
  DimStyleEntry annotation;
} DimStyleRecord;
KVAUX_RECORD_ASSERT(sizeof(DimStyleRecord) == 5 * sizeof(DimStyleEntry), "DimStyleRecord size");
KVAUX_RECORD_ASSERT(offsetof(DimStyleRecord, newStyle) == sizeof(DimStyleEntry), "DimStyleRecord.newStyle");
KVAUX_RECORD_ASSERT(offsetof(DimStyleRecord, geometry) == 2 * sizeof(DimStyleEntry), "DimStyleRecord.geometry");
KVAUX_RECORD_ASSERT(offsetof(DimStyleRecord, text) == 3 * sizeof(DimStyleEntry), "DimStyleRecord.text");
KVAUX_RECORD_ASSERT(offsetof(DimStyleRecord, annotation) == 4 * sizeof(DimStyleEntry), "DimStyleRecord.annotation");

/* Colour slots carry a 16-bit palette index, written back zero-extended. */
typedef struct DimGeomRecord {
  /* A double at 0, three 32-bit words at 8 to 19, and leadLength at 20. The doubles after it keep
     landing 4 past a multiple of 8. */
  double dimensionScale;
  int32_t suppressFirstDimensionLine;
  int32_t suppressSecondDimensionLine;
  int32_t forceLineInside;
  double leadLength;
  int32_t dimensionLineColorMode;  /* 0 inherit, 1 colour */
  /* Written back zero-extended: index 300 returns as 0x0000012C, whatever the high bits held
     before. */
  int32_t dimensionLineColor;  /* palette index in the low 16 bits */
  int32_t suppressFirstExtensionLine;
  int32_t suppressSecondExtensionLine;
  double originGap;
  double extension;
  int32_t extensionLineColorMode;  /* 0 inherit, 1 colour */
  int32_t extensionLineColor;  /* palette index in the low 16 bits */
  int32_t drawArrowhead;
  double arrowHeight;
  double arrowWidth;
  int32_t drawCenterMark;  /* 0 none, 1 mark, 2 line */
  /* At 92, ending the record at 100. */
  double markLength;
} DimGeomRecord;
KVAUX_RECORD_ASSERT(sizeof(DimGeomRecord) == 100, "DimGeomRecord size");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, suppressFirstDimensionLine) == 8, "DimGeomRecord.suppressFirstDimensionLine");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, suppressSecondDimensionLine) == 12, "DimGeomRecord.suppressSecondDimensionLine");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, forceLineInside) == 16, "DimGeomRecord.forceLineInside");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, leadLength) == 20, "DimGeomRecord.leadLength");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, dimensionLineColorMode) == 28, "DimGeomRecord.dimensionLineColorMode");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, dimensionLineColor) == 32, "DimGeomRecord.dimensionLineColor");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, suppressFirstExtensionLine) == 36, "DimGeomRecord.suppressFirstExtensionLine");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, suppressSecondExtensionLine) == 40, "DimGeomRecord.suppressSecondExtensionLine");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, originGap) == 44, "DimGeomRecord.originGap");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, extension) == 52, "DimGeomRecord.extension");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, extensionLineColorMode) == 60, "DimGeomRecord.extensionLineColorMode");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, extensionLineColor) == 64, "DimGeomRecord.extensionLineColor");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, drawArrowhead) == 68, "DimGeomRecord.drawArrowhead");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, arrowHeight) == 72, "DimGeomRecord.arrowHeight");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, arrowWidth) == 80, "DimGeomRecord.arrowWidth");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, drawCenterMark) == 88, "DimGeomRecord.drawCenterMark");
KVAUX_RECORD_ASSERT(offsetof(DimGeomRecord, markLength) == 92, "DimGeomRecord.markLength");

/* Called with a zeroed buffer of KVAUX_FONT_NAME_BUFFER bytes that holds the
 * current font name (UTF-8); returns 1 after writing the chosen name into
 * it, 0 to keep the current one. */
#define KVAUX_FONT_NAME_BUFFER 1024
/* The buffer starts zeroed, so a chosen name of up to 1023 bytes keeps a terminator. A picker
   returning 0 should leave the buffer's name alone. */
typedef int (*KVAuxFontPicker)(char* buffer);
/* The font name and the picker are never written; the fields before them are
 * written back on OK. */
typedef struct DimTextRecord {
  /* A double at 0 and three 32-bit words at 8 to 19. The later doubles sit at 20, 28 and 40. */
  double dimensionLineGap;
  int32_t textAlignment;
  int32_t extensionLinePosition;
  int32_t dimensionLinePosition;
  double verticalGap;
  double textHeight;
  int32_t blockSpacing;
  double spacing;
  int32_t textColorMode;  /* 0 inherit, 1 colour */
  int32_t textColor;  /* palette index in the low 16 bits */
  /* Always at 56, whatever the pointer size. pickFont follows it, so with 8-byte pointers the
     record is 72 bytes. */
  const char* fontName;  /* UTF-8; read only, may be null */
  KVAuxFontPicker pickFont;  /* may be null */
} DimTextRecord;
KVAUX_RECORD_ASSERT(sizeof(DimTextRecord) == 56 + 2 * sizeof(void*), "DimTextRecord size");
KVAUX_RECORD_ASSERT(offsetof(DimTextRecord, textAlignment) == 8, "DimTextRecord.textAlignment");
KVAUX_RECORD_ASSERT(offsetof(DimTextRecord, extensionLinePosition) == 12, "DimTextRecord.extensionLinePosition");
KVAUX_RECORD_ASSERT(offsetof(DimTextRecord, dimensionLinePosition) == 16, "DimTextRecord.dimensionLinePosition");
KVAUX_RECORD_ASSERT(offsetof(DimTextRecord, verticalGap) == 20, "DimTextRecord.verticalGap");
KVAUX_RECORD_ASSERT(offsetof(DimTextRecord, textHeight) == 28, "DimTextRecord.textHeight");
KVAUX_RECORD_ASSERT(offsetof(DimTextRecord, blockSpacing) == 36, "DimTextRecord.blockSpacing");
KVAUX_RECORD_ASSERT(offsetof(DimTextRecord, spacing) == 40, "DimTextRecord.spacing");
KVAUX_RECORD_ASSERT(offsetof(DimTextRecord, textColorMode) == 48, "DimTextRecord.textColorMode");
KVAUX_RECORD_ASSERT(offsetof(DimTextRecord, textColor) == 52, "DimTextRecord.textColor");
KVAUX_RECORD_ASSERT(offsetof(DimTextRecord, fontName) == 56, "DimTextRecord.fontName");
KVAUX_RECORD_ASSERT(offsetof(DimTextRecord, pickFont) == 56 + sizeof(void*), "DimTextRecord.pickFont");

/* Precisions are digits after the decimal point, 0 to 32767. */
typedef struct DimAnnotationRecord {
  /* A precision of 3 shows three digits after the point, as in 1.250. */
  int32_t dimensionPrecision;
  int32_t anglePrecision;
  /* At 8 after the two precisions. The later doubles sit at 24, 32 and 40. */
  double closestRoundOff;
  int32_t angleFormat;
  int32_t tolerances;  /* 0 none, 1 symmetrical, 2 deviation */
  double upperTolerance;
  double lowerTolerance;
  double textHeightFactor;
  int32_t tolerancePrecision;
  /* At 52, ending the record at 56. */
  int32_t verticalJustification;
} DimAnnotationRecord;
KVAUX_RECORD_ASSERT(sizeof(DimAnnotationRecord) == 56, "DimAnnotationRecord size");
KVAUX_RECORD_ASSERT(offsetof(DimAnnotationRecord, anglePrecision) == 4, "DimAnnotationRecord.anglePrecision");
KVAUX_RECORD_ASSERT(offsetof(DimAnnotationRecord, closestRoundOff) == 8, "DimAnnotationRecord.closestRoundOff");
KVAUX_RECORD_ASSERT(offsetof(DimAnnotationRecord, angleFormat) == 16, "DimAnnotationRecord.angleFormat");
KVAUX_RECORD_ASSERT(offsetof(DimAnnotationRecord, tolerances) == 20, "DimAnnotationRecord.tolerances");
KVAUX_RECORD_ASSERT(offsetof(DimAnnotationRecord, upperTolerance) == 24, "DimAnnotationRecord.upperTolerance");
KVAUX_RECORD_ASSERT(offsetof(DimAnnotationRecord, lowerTolerance) == 32, "DimAnnotationRecord.lowerTolerance");
KVAUX_RECORD_ASSERT(offsetof(DimAnnotationRecord, textHeightFactor) == 40, "DimAnnotationRecord.textHeightFactor");
KVAUX_RECORD_ASSERT(offsetof(DimAnnotationRecord, tolerancePrecision) == 48, "DimAnnotationRecord.tolerancePrecision");
KVAUX_RECORD_ASSERT(offsetof(DimAnnotationRecord, verticalJustification) == 52, "DimAnnotationRecord.verticalJustification");

/* ---- Curves from surfaces ------------------------------------------------ */

/* The reals after the first int32 fields sit at offsets that are not multiples
 * of 8: the 2-byte packing is the contract. */
typedef struct CreateIsoCurveRecord {
  /* Five 32-bit words fill 0 to 19. flowIncrement sits at 20 and the following words at 28 and 32. */
  int32_t curveType;  /* 0 boundary, 1 flow, 2 rest, 3 steep/shallow, 4 pencil */
  int32_t boundaryChoice;
  int32_t creationChoice;
  int32_t flowType;
  int32_t flowDirection;
  double flowIncrement;
  int32_t splineCount;
  int32_t projectDirection;
  /* Ten doubles in a row, from 36 to 115, each 4 past a multiple of 8. */
  double steepMinimumAngle;
  double steepMaximumAngle;
  double gridTolerance;
  double steepOverlap;
  double steepStockToLeave;
  double steepSurfaceTolerance;
  double pencilStockToLeave;
  double pencilSurfaceTolerance;
  double pencilCurveTolerance;
  double pencilThresholdAngle;
  int32_t restVariant;  /* read only: 1 the resolution variant, else the model variant */
  int32_t compareAlong;  /* 0 surface normal, 1 machine axis */
  int32_t curveSmoothness;  /* 0 none, 1 average, 2 very smooth */
  /* At 128, after three 32-bit words from 116. The remaining doubles sit at 136, 144 and 152. */
  double restOverlap;
  double modelResolution;
  double comparisonTolerance;
  double restSurfaceTolerance;
  /* Four 32-bit switches fill 160 to 175, ending the record at 176. */
  int32_t saveUndercutBoundaries;
  int32_t saveToolOffsetNormals;
  int32_t saveFinalOffsetCurves;
  int32_t saveIntermediateOffsetCurves;
} CreateIsoCurveRecord;
KVAUX_RECORD_ASSERT(sizeof(CreateIsoCurveRecord) == 176, "CreateIsoCurveRecord size");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, boundaryChoice) == 4, "CreateIsoCurveRecord.boundaryChoice");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, creationChoice) == 8, "CreateIsoCurveRecord.creationChoice");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, flowType) == 12, "CreateIsoCurveRecord.flowType");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, flowDirection) == 16, "CreateIsoCurveRecord.flowDirection");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, flowIncrement) == 20, "CreateIsoCurveRecord.flowIncrement");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, splineCount) == 28, "CreateIsoCurveRecord.splineCount");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, projectDirection) == 32, "CreateIsoCurveRecord.projectDirection");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, steepMinimumAngle) == 36, "CreateIsoCurveRecord.steepMinimumAngle");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, steepMaximumAngle) == 44, "CreateIsoCurveRecord.steepMaximumAngle");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, gridTolerance) == 52, "CreateIsoCurveRecord.gridTolerance");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, steepOverlap) == 60, "CreateIsoCurveRecord.steepOverlap");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, steepStockToLeave) == 68, "CreateIsoCurveRecord.steepStockToLeave");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, steepSurfaceTolerance) == 76, "CreateIsoCurveRecord.steepSurfaceTolerance");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, pencilStockToLeave) == 84, "CreateIsoCurveRecord.pencilStockToLeave");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, pencilSurfaceTolerance) == 92, "CreateIsoCurveRecord.pencilSurfaceTolerance");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, pencilCurveTolerance) == 100, "CreateIsoCurveRecord.pencilCurveTolerance");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, pencilThresholdAngle) == 108, "CreateIsoCurveRecord.pencilThresholdAngle");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, restVariant) == 116, "CreateIsoCurveRecord.restVariant");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, compareAlong) == 120, "CreateIsoCurveRecord.compareAlong");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, curveSmoothness) == 124, "CreateIsoCurveRecord.curveSmoothness");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, restOverlap) == 128, "CreateIsoCurveRecord.restOverlap");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, modelResolution) == 136, "CreateIsoCurveRecord.modelResolution");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, comparisonTolerance) == 144, "CreateIsoCurveRecord.comparisonTolerance");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, restSurfaceTolerance) == 152, "CreateIsoCurveRecord.restSurfaceTolerance");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, saveUndercutBoundaries) == 160, "CreateIsoCurveRecord.saveUndercutBoundaries");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, saveToolOffsetNormals) == 164, "CreateIsoCurveRecord.saveToolOffsetNormals");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, saveFinalOffsetCurves) == 168, "CreateIsoCurveRecord.saveFinalOffsetCurves");
KVAUX_RECORD_ASSERT(offsetof(CreateIsoCurveRecord, saveIntermediateOffsetCurves) == 172, "CreateIsoCurveRecord.saveIntermediateOffsetCurves");
#pragma pack(pop)

#endif
